#pragma once

#include <QObject>

class QDropbox;
class QWidget;

// The one-time authorisation of the program for the user's Dropbox account: request token,
// confirmation in the browser, access token. Dropbox then creates the program's app folder;
// the tokens are not kept.
class HNXDropboxAuthorization : public QObject
{
    Q_OBJECT

public:
    enum Result { Authorized = 0, Cancelled = 1, RequestTokenFailed = 2, AccessRefused = 3, OtherError = 4 };

    HNXDropboxAuthorization() = default;

    int authorize(QDropbox *client, int signatureMethod, QWidget *parent);
    bool confirmAuthorization(QDropbox *client, QWidget *parent);
};
