/*
 * Lets the user pick an album layout and runs the script for it on the open document. The
 * constructor builds the form; OK hands the chosen list index to a script environment that lives
 * for that one run, and errors come back from it by signal. They end in showLayoutText, which
 * limits the text's size before it goes into the box. The static box functions need no dialog
 * object, and the upload dialog uses them as well.
 */
#include "hnxphotoalbumdialog.h"

#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxscriptenv.h"
#include "hnxscripttext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// What an error box shows at most of a layout's path and of its message.
constexpr int MaxPath = 1000;
constexpr int MaxMessage = 4000;
constexpr int MaxMessageLines = 40;
} // namespace

HNXPhotoAlbumDialog::HNXPhotoAlbumDialog(QWidget *parent, HNXDocument *document)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_document(document)
{
    setWindowTitle(tr("Fotoalbum öffnen"));
    auto *main = new QVBoxLayout(this);
    main->addWidget(new QLabel(QString(), this));
    main->addWidget(new QLabel(tr("Wählen Sie das Layout des Fotoalbums:"), this));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 20, 4, 10);
    row->addWidget(new QLabel(tr("Fotoalbum-Layout:"), this));
    m_layout = new QComboBox(this);
    m_layout->setObjectName(QStringLiteral("comboBoxLayout"));
    QSizePolicy policy = m_layout->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    m_layout->setSizePolicy(policy);
    // The order matters: ok_clicked passes the bare index to runPhotoAlbum, so a moved entry would
    // start a different layout.
    m_layout->addItems({tr("Foto-Tabelle mit Texten"), tr("Foto-Spalte mit Texten"),
                        tr("Foto-Spalte nur mit Foto-Kommentaren"), tr("Eigenes Layout wählen")});
    row->addWidget(m_layout);
    row->addStretch();
    main->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("pushButtonOk"));
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    main->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &HNXPhotoAlbumDialog::ok_clicked);
}

// Without a valid document no script runs, and the dialog closes as accepted all the same.
void HNXPhotoAlbumDialog::ok_clicked()
{
    if (m_document && m_document->isValid()) {
        const int index = m_layout->currentIndex();
        HNXScriptEnv env;
        // Connected before the run, because errors are reported while runPhotoAlbum is working.
        // The connection ends with env.
        connect(&env, &HNXScriptEnv::scriptErrorOccured, this, &HNXPhotoAlbumDialog::scriptErrorOccured);
        setWaitCursor();
        env.runPhotoAlbum(m_document, index);
        restoreCursor();
    }
    accept();
}

void HNXPhotoAlbumDialog::scriptErrorOccured(QString file, int linenumber, QString message)
{
    showScriptError(this, file, linenumber, message);
}

void HNXPhotoAlbumDialog::showScriptError(QWidget *parent, const QString &file, int linenumber, const QString &message)
{
    // The three values go into one arg call, which fills the places in a single pass. A "%2"
    // inside a path or message therefore stays as it is.
    showLayoutText(parent, tr("Fehler"),
                   tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3")
                       .arg(HNXScriptText::shown(file, MaxPath), QString::number(linenumber),
                            HNXScriptText::shown(message, MaxMessage, MaxMessageLines)));
}

void HNXPhotoAlbumDialog::showLayoutText(QWidget *parent, const QString &title, const QString &text)
{
    HNXMessageRequest box;
    box.kind = HNXMessageRequest::Critical;
    box.parent = parent;
    box.title = title;
    // The limit covers both parts and the fixed words around them: 1000 + 4000 + 200 = 5200
    // characters and 40 + 10 = 50 lines.
    box.text = HNXScriptText::shown(text, MaxPath + MaxMessage + 200, MaxMessageLines + 10);
    box.plainText = true;
    HNXPrompt::message(box);
}
