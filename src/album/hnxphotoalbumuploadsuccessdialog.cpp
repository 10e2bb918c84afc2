/*
 * Shows the address of an uploaded album in an editable field and opens it in the browser on
 * request. exec() takes one of two routes: the real dialog, or a message box request when prompts
 * are scripted. Both end in startBrowser_clicked() for the browser and give Accepted then,
 * otherwise Rejected, so a caller need not know which route ran.
 */
#include "hnxphotoalbumuploadsuccessdialog.h"

#include "hnxdesktop.h"
#include "hnxprompt.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The explicit window flags leave out the close button hint.
HNXPhotoAlbumUploadSuccessDialog::HNXPhotoAlbumUploadSuccessDialog(QWidget *parent, const QString &url)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    setWindowTitle(tr("Fotoalbum hochladen"));
    m_text = tr("Das Hochladen des Fotoalbums wurde erfolgreich beendet.\n\nSie haben jetzt die Möglichkeit, den "
                "Browser mit der URL des Fotoalbums zu starten.\n");
    auto *main = new QVBoxLayout(this);
    main->addWidget(new QLabel(m_text, this));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 10, 4, 10);
    row->addWidget(new QLabel(tr("URL:"), this));
    m_url = new QLineEdit(url, this);
    m_url->setObjectName(QStringLiteral("lineEditUrl"));
    m_url->setMinimumSize(300, 20);
    m_url->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    // Puts the cursor at the start, so that an address longer than the field shows its beginning
    // and not its end.
    m_url->setCursorPosition(0);
    row->addWidget(m_url);
    row->addStretch();
    main->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *browser = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")),
                                    tr("Browser starten"), this);
    auto *close = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                  tr("Beenden"), this);
    buttons->addWidget(browser);
    buttons->addWidget(close);
    main->addLayout(buttons);
    connect(browser, &QPushButton::clicked, this, &HNXPhotoAlbumUploadSuccessDialog::startBrowser_clicked);
    // Beenden goes straight to reject(), the same way out as the Escape key, and nothing is
    // opened.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

int HNXPhotoAlbumUploadSuccessDialog::exec()
{
    if (!HNXPrompt::isScripted())
        return QDialog::exec();
    // Under a test handler the dialog is put as a box with its two buttons: 0 starts the browser.
    HNXMessageRequest r;
    r.kind = HNXMessageRequest::Custom;
    // The box belongs to the dialog's parent, as the dialog itself is not shown on this route.
    r.parent = parentWidget();
    r.icon = QMessageBox::Information;
    r.title = windowTitle();
    r.text = m_text;
    r.informativeText = m_url->text();
    r.customButtons = QStringList{tr("Browser starten"), tr("Beenden")};
    // Index 1 is Beenden, so both the default and the escape answer leave the browser closed.
    r.defaultCustomButton = 1;
    r.escapeCustomButton = 1;
    if (HNXPrompt::message(r) == 0) {
        startBrowser_clicked();
        return QDialog::Accepted;
    }
    return QDialog::Rejected;
}

// Reads the field and not the address given to the constructor, so an edit by the user counts.
// accept() then makes a running QDialog::exec() return Accepted.
void HNXPhotoAlbumUploadSuccessDialog::startBrowser_clicked()
{
    HNXDesktop::openUrl(QUrl(m_url->text()));
    accept();
}
