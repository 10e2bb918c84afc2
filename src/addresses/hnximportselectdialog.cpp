/*
 * Lets the user pick where addresses come from, another diary or an address file, and runs the
 * import for that source. The two buttons only hand over to static functions, which can also run
 * without this dialog: each asks for a file, opens its own import dialog and reports true once
 * that dialog was accepted. Both then set masterDataChanged.addressesImported in the document;
 * leaving early leaves that mark untouched. The chooser closes after either import and passes the
 * result on as accepted or rejected.
 */
#include "hnximportselectdialog.h"

#include "hnxcompanyimportdialog.h"
#include "hnxcompanyimportmfodialog.h"
#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxprompt.h"

#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

HNXImportSelectDialog::HNXImportSelectDialog(HNXDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document)
{
    setWindowTitle(tr("Quelle wählen"));
    setMinimumWidth(160);
    auto *layout = new QVBoxLayout(this);
    const auto button = [this, layout](const QString &text, const char *icon) {
        auto *b =
            new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/%1").arg(QLatin1String(icon))), text, this);
        // Push buttons in a QDialog are auto-default, so without this Enter would press one of
        // them.
        b->setAutoDefault(false);
        layout->addWidget(b);
        return b;
    };
    QPushButton *diary = button(tr("&Anderes Merkfolio"), "icon-programm.png");
    diary->setObjectName(QStringLiteral("btnImportMfoData"));
    QPushButton *file = button(tr("&Externe Adress-Datei"), "icon-baubericht-export-ppc-firmen.png");
    file->setObjectName(QStringLiteral("btnImportExternalData"));
    QPushButton *cancel = button(tr("&Abbrechen"), "icon-allgemein-cancel.png");
    connect(diary, &QPushButton::clicked, this, &HNXImportSelectDialog::btnImportMfoData_clicked);
    connect(file, &QPushButton::clicked, this, &HNXImportSelectDialog::btnImportExternalData_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool HNXImportSelectDialog::importFromDiary(HNXDocument *document, QWidget *parent)
{
    const QString path =
        getOpenFileNameRemembered(parent, tr("Merkfolio-Datei auswählen"), QString(), tr("Merkfolio (*.mf2)"), nullptr,
                                  QFileDialog::Options(), FileDialogPurpose::DBOpenPath);
    if (path.isEmpty())
        return false;
    HNXCompanyImportMfoDialog dialog(document, parent);
    // Zero means the diary could be opened; any other value ends the import before its dialog is
    // shown.
    if (dialog.openImportDatabase(path) != 0)
        return false;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document->masterDataChanged.addressesImported = true;
    return true;
}

bool HNXImportSelectDialog::importFromAddressFile(HNXDocument *document, QWidget *parent)
{
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents path can be empty or name a folder that does not exist yet; the home folder
    // then takes its place.
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    const QString path =
        HNXPrompt::getOpenFileName(parent, tr("Zu importierende Adressdatei auswählen"), start,
                                   tr("Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)"));
    if (path.isEmpty())
        return false;
    // A file that cannot be read for what it is ends the import here, before any dialog shows it.
    const QString problem = HNXCompanyImportDialog::fileProblem(path);
    if (!problem.isEmpty()) {
        HNXPrompt::warning(parent, HNXCompanyImportDialog::tr("Dateifehler"), problem);
        return false;
    }
    HNXCompanyImportDialog dialog(document, path, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document->masterDataChanged.addressesImported = true;
    return true;
}

void HNXImportSelectDialog::btnImportMfoData_clicked()
{
    // A cancelled file choice counts as no import too, so the chooser closes then instead of
    // offering the other source.
    if (importFromDiary(document, this))
        accept();
    else
        reject();
}

void HNXImportSelectDialog::btnImportExternalData_clicked()
{
    if (importFromAddressFile(document, this))
        accept();
    else
        reject();
}
