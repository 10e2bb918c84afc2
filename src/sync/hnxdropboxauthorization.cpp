/*
 * Walks the user through a three-step token exchange on a QDropbox client that the caller
 * supplies. authorize asks for a request token, then confirmAuthorization opens the browser page
 * and waits for the user's answer before it asks for the access token. Failures travel through the
 * client's error state, which authorize turns into a Result; the class itself keeps nothing
 * between calls.
 */
#include "hnxdropboxauthorization.h"

#include "hnxdesktop.h"
#include "hnxhelpers.h"
#include "hnxlogging.h"
#include "hnxprompt.h"
#include "qdropbox.h"

#include <QDebug>

int HNXDropboxAuthorization::authorize(QDropbox *client, int signatureMethod, QWidget *parent)
{
    Q_UNUSED(parent)
    setWaitCursor();
    client->requestToken(true);
    if (client->error() != QDropbox::NoError) {
        // Both ways out of the token request restore the cursor, so the prompt never opens under a
        // wait cursor.
        restoreCursor();
        qCDebug(lcShell) << "error on token request";
        return RequestTokenFailed;
    }
    restoreCursor();
    client->setSignatureMethod(signatureMethod);
    if (!confirmAuthorization(client, nullptr))
        return Cancelled;
    // A true answer only means that the user pressed the first button and the access token was
    // requested; whether it was granted shows in the client's error.
    if (client->error() == QDropbox::NoError)
        return Authorized;
    if (client->error() == QDropbox::TokenExpired)
        return AccessRefused;
    // The client's error texts carry neither key, secret nor a signed address.
    qCDebug(lcShell) << "Error:" << client->error() << "-" << client->errorString();
    return OtherError;
}

bool HNXDropboxAuthorization::confirmAuthorization(QDropbox *client, QWidget *parent)
{
    HNXDesktop::openUrl(client->authorizeLink());
    const int choice = HNXPrompt::custom(
        parent, QMessageBox::Information, tr("Dropbox Autorisierung"),
        tr("Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren.\nIhr Internet-Browser wird nun "
           "geöffnet und Sie werden gebeten, die Software zu autorisieren.\nDropbox wird dann einen Unterordner für "
           "den Austausch der Velquist-Dateien\nmit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.\n\n"
           "Klicken Sie auf 'Autorisierung abgeschlossen', wenn Sie die Autorisierung abgeschlossen haben.\n"),
        {tr("Autorisierung abgeschlossen"), tr("Abbrechen")}, 0, 1);
    // Buttons count from 0, so any answer but the first ends here, before an access token is
    // requested.
    if (choice != 0)
        return false;
    client->requestAccessToken(true);
    return true;
}
