// Compaction of the open diary: the menu command "Datenbank bereinigen" and the compaction that
// the save offers after many deletions; the one-time clean-up of pictures nothing uses.

#include "hnxcompaction.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxmainwindow.h"
#include "hnxprompt.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

int HNXMainWindow::deleteUnusedImages()
{
    QString error;
    const bool cleanedUp = HNXCompaction::deleteUnusedImages(document, &error) == HNXCompaction::CleanedUp;
    // A failed mark only warns: the pictures are gone all the same.
    if (!error.isEmpty())
        HNXPrompt::warning(this, QStringLiteral("SQL Error"), error);
    return cleanedUp ? 0 : 1;
}

void HNXMainWindow::compactDatabase(bool save)
{
    const QString title = tr("Datenbank bereinigen");
    setWaitCursor();
    // Shown while the work runs and painted once before it; no pause holds the program.
    auto notice = std::make_unique<HNXBusyNotice>(
        this, title,
        tr("Die Datenbank wird jetzt bereinigt.\nDieser Vorgang kann für größere Datenbanken mehrere Minuten "
           "dauern.\n\nUnterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.\n"));
    // Every further box comes after the notice is gone and the cursor is back.
    auto finish = [&notice] {
        notice.reset();
        QApplication::processEvents();
        restoreCursor();
    };
    const qint64 sizeBefore = QFileInfo(document->filepathWorkingCopy()).size();

    const QString failed = tr("Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.");
    if (deleteUnusedImages() != 0) {
        finish();
        HNXPrompt::critical(this, title, failed);
        return;
    }
    QString error;
    if (!HNXCompaction::vacuum(document, &error)) {
        finish();
        HNXPrompt::warning(nullptr, QStringLiteral("SQL Error"), error);
        HNXPrompt::critical(this, title, failed);
        return;
    }
    // The room the deletions left is given back now.
    document->resetDeletedCounts();
    if (save) {
        const int result = document->save(QString());
        if (result != 0) {
            finish();
            if (result == 2)
                HNXPrompt::critical(this, title,
                                    tr("Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!"));
            return;
        }
    }
    finish();
    const qint64 sizeAfter = QFileInfo(document->filepathWorkingCopy()).size();
    const QString text = HNXCompaction::shrank(sizeBefore, sizeAfter)
                             ? tr("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 auf %2 "
                                  "reduziert.")
                                   .arg(HNXCompaction::sizeText(sizeBefore), HNXCompaction::sizeText(sizeAfter))
                             : tr("Die Datenbank wurde erfolgreich bereinigt.\n");
    HNXPrompt::information(this, title, text);
    showManualSynchReminderIfDue();
}

void HNXMainWindow::on_actionCompactDB_triggered()
{
    const QString title = tr("Datenbank bereinigen");
    if (!document->isValid())
        return;
    if (document->isSampleProject()) {
        HNXPrompt::warning(this, title, tr("Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich."));
        return;
    }
    if (HNXPrompt::custom(this, QMessageBox::Information, title,
                          tr(" Verringern der Datenbankgröße durch Bereinigung der Datenbank\n\nBestimmte "
                             "Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der "
                             "Datenbank-Datei.\nDurch das Bereinigen der Datenbank werden die Tabellendaten "
                             "zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.\nDieser "
                             "Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen "
                             "Reduzierung der Dateigröße führen.\n"),
                          {tr("Datenbank bereinigen"), tr("Abbrechen")}, 0, 1) != 0)
        return;
    // An untitled diary has no file to save the compacted diary to until the user names one.
    if (!g_documentModified) {
        compactDatabase(!document->isNew());
        return;
    }
    if (HNXPrompt::custom(this, QMessageBox::Question, title,
                          tr("Das Dokument wurde geändert.\nVor dem Bereinigen der Datenbank werden die Änderungen "
                             "gespeichert.\n"),
                          {tr("Speichern und Bereinigen der Datenbank"), tr("Abbrechen")}, 0, 1) != 0)
        return;
    // Edits the report editor cannot write keep the diary as it is; it has said why.
    if (!ui.widgetEntry->actionAskForSubmit())
        return;
    // An untitled diary has no file of its own yet: it is saved under a name first.
    int result = 0;
    if (document->isNew())
        result = saveDocument(true, true);
    else
        result = document->save(QString());
    if (result == 0) {
        g_documentModified = false;
        compactDatabase(true);
    } else if (result == 2) {
        HNXPrompt::critical(this, title,
                            tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie Datenbank konnte nicht "
                               "bereinigt werden.\n"));
    }
    QApplication::processEvents();
}
