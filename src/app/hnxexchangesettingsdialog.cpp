/*
 * Lets the user write the settings to a file, read them from one, or read them from the folder of
 * automatic backups. The radio buttons select the action and accept_clicked() runs it, closing the
 * dialog only if it succeeded. The file format is left to HNXSettingsFile; this class asks for
 * file names, obtains consent before settings are overwritten and turns results into messages.
 * Functions that return false after an error have already told the user, except
 * saveSettingsFile(), which only hands back the reason.
 */
#include "hnxexchangesettingsdialog.h"

#include "hnxprompt.h"
#include "hnxsettingsfile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

HNXExchangeSettingsDialog::HNXExchangeSettingsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Einstellungen speichern/laden"));
    m_save = new QRadioButton(tr("Einstellungen speichern"), this);
    m_load = new QRadioButton(tr("Einstellungen laden"), this);
    m_restore = new QRadioButton(tr("automatische Sicherung der Einstellungen wiederherstellen"), this);
    // One button is checked from the start, and the three exclude each other as siblings.
    // accept_clicked() relies on this: neither save nor load checked means restore.
    m_save->setChecked(true);

    // The buttons are created without a parent; the dialog takes ownership when their row is added
    // to its layout.
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"));
    auto *cancel =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")), tr("Abbrechen"));
    ok->setDefault(true);
    // OK leads to accept_clicked() and not to accept(), so a failed or cancelled action leaves the
    // dialog open for another try.
    connect(ok, &QPushButton::clicked, this, &HNXExchangeSettingsDialog::accept_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_save);
    layout->addWidget(m_load);
    layout->addStretch();
    layout->addWidget(m_restore);
    layout->addLayout(buttons);
}

bool HNXExchangeSettingsDialog::saveSettingsFile(const QString &fileName, QString *why)
{
    return HNXSettingsFile::save(fileName, why);
}

// The folder where the file dialogs open: the documents folder, or the home folder if there is
// none. The empty path is tested first because QDir takes an empty path as the current directory,
// which would pass the exists() test.
QString HNXExchangeSettingsDialog::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

// Returns false both for a cancelled file choice and for a failed save, but only the failure
// brings a message.
bool HNXExchangeSettingsDialog::saveSettingsInteractive()
{
    const QString fileName = HNXPrompt::getSaveFileName(this, tr("Einstellungen speichern"), startFolder(),
                                                        tr("Settings Exchange Files (*.sxf)"));
    if (fileName.isEmpty())
        return false;
    QString why;
    if (saveSettingsFile(fileName, &why))
        return true;
    // The file name is filled in before the reason is appended, so a percent sign within the
    // reason is not taken for a placeholder.
    HNXPrompt::critical(
        this, tr("Fehler"),
        tr("Die Einstellungen konnten nicht in %1 gespeichert werden.").arg(QDir::toNativeSeparators(fileName)) +
            (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
    return false;
}

// Works in a fixed order: consent, start folder, file choice, load, report. Nothing is read before
// the user has agreed and picked a file. The flag changes the folder offered and is passed on to
// the loader; even for a backup the user picks the file.
bool HNXExchangeSettingsDialog::loadSettingsFile(bool fromAutomaticBackup)
{
    if (HNXPrompt::question(this, tr("Einstellungen laden"),
                            tr("Vorhandene Einstellungen werden überschrieben und gehen verloren.\nMöchten Sie "
                               "dennoch Einstellungen laden?"),
                            QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;

    QString folder = startFolder();
    if (fromAutomaticBackup) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // A missing backup folder means there is nothing to restore, so the user is told at once
        // and gets no file dialog.
        if (!QDir(folder).exists()) {
            HNXPrompt::critical(this, tr("Fehler"), tr("Es existieren keine gespeicherten Einstellungen."));
            return false;
        }
    }
    const QString fileName =
        HNXPrompt::getOpenFileName(this, tr("Einstellungen laden"), folder, tr("Settings Exchange Files (*.sxf)"));
    if (fileName.isEmpty())
        return false;

    const HNXSettingsFile::LoadResult result = HNXSettingsFile::load(fileName, fromAutomaticBackup);
    // These messages come before the status is looked at, one for each reported line, so they
    // appear even if the load then turns out to have failed.
    for (int line : result.unknownTypeLines)
        HNXPrompt::critical(nullptr, tr("Fehler"),
                            tr("unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).").arg(line));
    switch (result.status) {
    case HNXSettingsFile::LoadResult::CannotOpen:
        // A filled notAFile says what was found in place of an ordinary file. Both texts go into a
        // single arg() call, which replaces them in one pass; with chained calls a file name
        // containing %2 would be altered by the second.
        if (!result.notAFile.isEmpty())
            HNXPrompt::critical(this, tr("Fehler"),
                                tr("Unter dem Namen %1 liegt %2, keine gewöhnliche Datei. Merkfolio hat daraus nichts "
                                   "gelesen; es wurden keine Einstellungen geladen.")
                                    .arg(QDir::toNativeSeparators(fileName), result.notAFile));
        else
            HNXPrompt::critical(
                this, tr("Fehler"),
                tr("Die Datei %1 konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    case HNXSettingsFile::LoadResult::UnexpectedEnd:
        HNXPrompt::critical(this, tr("Fehler"), tr("unerwartetes Dateiende in Zeile %1!").arg(result.line));
        return false;
    case HNXSettingsFile::LoadResult::NoSettings:
        HNXPrompt::critical(this, tr("Fehler"),
                            tr("Die Datei %1 enthält keine Einstellungen.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    case HNXSettingsFile::LoadResult::Ok:
        break;
    }
    // Rejected entries do not make the load fail: with 3 of them the user reads a warning naming
    // 3, and the function still returns true, which closes the dialog.
    if (result.rejectedKeys > 0)
        HNXPrompt::warning(this, tr("Einstellungen laden"),
                           tr("%1 Einträge der Datei betreffen keine Wortlisten oder Drucktexte und wurden nicht "
                              "übernommen.")
                               .arg(result.rejectedKeys));
    return true;
}

void HNXExchangeSettingsDialog::accept_clicked()
{
    bool done = false;
    if (m_save->isChecked())
        done = saveSettingsInteractive();
    else if (m_load->isChecked())
        done = loadSettingsFile(false);
    else
        done = loadSettingsFile(true);
    if (done)
        accept();
}
