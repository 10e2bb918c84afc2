#pragma once

#include <QDialog>

class QLineEdit;

// Told after an album went up: its web address, with a button that opens it in the browser.
class HNXPhotoAlbumUploadSuccessDialog : public QDialog
{
    Q_OBJECT
public:
    HNXPhotoAlbumUploadSuccessDialog(QWidget *parent, const QString &url);

    int exec() override;

public slots:
    void startBrowser_clicked();

private:
    QLineEdit *m_url = nullptr;
    QString m_text;
};
