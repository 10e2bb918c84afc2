// The report commands of the editor: new, insert under a chosen number, copy, delete, renumber,
// revert and finish. The main window submits pending edits before it calls them.

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentryinsertdialog.h"
#include "hnxentrynumberdialog.h"
#include "hnxentrywidget.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "mfevent.h"
#include "mfeventscontroller.h"


namespace
{

const QString kNumber = QStringLiteral("number");
const QString kEntryCounter = QStringLiteral("entrycounter");

// The letter of a report number as the number dialogs take it: 0 for none or one beyond Latin-1.
char latin1Letter(QChar letter)
{
    return letter.unicode() > 255 ? char(0) : char(letter.unicode());
}

} // namespace

int HNXEntryWidget::rowOfNumber(const QString &number, int exceptRow) const
{
    for (int row = 0, count = entryRowCount(); row < count; ++row)
        if (row != exceptRow && document->entryNumberText(row) == number)
            return row;
    return -1;
}

QString HNXEntryWidget::chooseNumber(HNXEntryNumberChooser &dialog)
{
    dialog.setNumberText(document->entryNumberText(currentRow));
    dialog.setLetter(latin1Letter(document->entryNumberLetter(currentRow)));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    QString number = dialog.numberText().toUpper();
    if (dialog.letter() != 0)
        number += QLatin1Char(dialog.letter());
    return number;
}

bool HNXEntryWidget::numberIsFree(const QString &number, int exceptRow, QWidget *questionParent)
{
    if (rowOfNumber(number, exceptRow) != -1) {
        HNXPrompt::critical(this, tr("Fehler"), tr("Die Nummer %1 ist bereits vergeben!").arg(number));
        return false;
    }
    HNXSqlTableModel *external = document->modelExternalEntryNumber();
    if (!external)
        return true;
    external->fetchAll();
    for (int row = 0; row < external->rowCount(); ++row) {
        if (document->externalEntryNumberText(row) != number)
            continue;
        // Only the first predecessor that used the number asks.
        const QString file = external->value(row, QStringLiteral("filepath"), Qt::EditRole).toString();
        return HNXPrompt::question(
                   questionParent, tr("Warnung"),
                   tr("Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!\nNummer trotzdem vergeben?")
                       .arg(number, file),
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    return true;
}

void HNXEntryWidget::applyNumber(const QString &number)
{
    HNXAllEntryTableModel *all = document->modelEntryAll();
    all->setValue(currentRow, kNumber, number, Qt::EditRole);
    document->updateDraftMarker(currentRow);
    // A number with a letter does not count for the counter.
    bool plain = false;
    const uint value = number.toUInt(&plain);
    HNXSqlTableModel *hnx = document->modelHnx();
    if (plain && value > hnx->valueById(1, kEntryCounter, Qt::EditRole).toUInt())
        hnx->setValueById(1, kEntryCounter, value, Qt::EditRole);
    hnx->submitAllLogged();
    all->submitAllLogged();
    showRow(-1, -1);
    actionGotoNumber(number);
}

int HNXEntryWidget::rowOfHighestNumber() const
{
    int best = -1;
    int bestValue = -1;
    for (int row = 0, count = entryRowCount(); row < count; ++row) {
        const int value = document->entryNumberValue(row);
        if (value > bestValue) {
            best = row;
            bestValue = value;
        }
    }
    return best;
}

int HNXEntryWidget::appendReport()
{
    if (currentRow != -1)
        actionRevert();
    if (document->appendEntry() == -1)
        return -1;
    document->modelEntryAll()->submitAllLogged();
    g_documentModified = true;
    // The new report has the highest number.
    return rowOfHighestNumber();
}

void HNXEntryWidget::actionNew()
{
    if (!document || !document->isValid())
        return;
    const int appended = appendReport();
    if (appended == -1)
        return;
    currentRow = -1;
    actionGotoNumber(document->entryNumberText(appended));
}

void HNXEntryWidget::actionInsert()
{
    if (!document || !document->isValid())
        return;
    HNXEntryInsertDialog dialog(this);
    QString number = chooseNumber(dialog);
    if (number.isEmpty() || !numberIsFree(number, -1, nullptr))
        return;

    const int appended = appendReport();
    if (appended == -1)
        return;
    // The chosen number takes as many digits as the diary's numbers now have: reaching 1000 or
    // 10000 has just widened them all, and in a diary without reports the dialog could not know
    // the width.
    const int width = document->entryNumberDigitCount(appended);
    const int digits = HNXDocument::digitCount(number);
    if (digits >= 0 && digits < width)
        number.prepend(QString(width - digits, QLatin1Char('0')));

    currentRow = -1;
    showRow(appended, -1);
    applyNumber(number);
}

void HNXEntryWidget::actionCopy()
{
    if (!document || currentRow == -1)
        return;
    actionRevert();
    // A copy the document refused (or the user declined at its question) changes nothing.
    const bool documentModified = g_documentModified;
    if (document->copyEntry(currentRow) == -1) {
        showRow(currentRow, -1);
        g_documentModified = documentModified;
        return;
    }
    g_documentModified = true;
    currentRow = -1;
    // The copy has the highest number: last when the numbers ascend down the list.
    if (document->entryNumberValue(0) < document->entryNumberValue(entryRowCount() - 1))
        actionToLast();
    else
        actionToFirst();
}

void HNXEntryWidget::actionDelete()
{
    if (!document || currentRow == -1)
        return;
    if (isRowLocked(currentRow)) {
        HNXPrompt::information(this, tr("Bericht löschen"),
                               tr("Sie können einen abgeschlossenen Bericht nicht löschen!"));
        return;
    }
    if (HNXPrompt::question(this, tr("Bericht löschen"), tr("Möchten Sie den Bericht wirklich löschen?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    actionRevert();
    const int deleted = currentRow;
    const int deletedId = entryIdOfRow(deleted);
    const bool documentModified = g_documentModified;
    if (!document->removeEntry(deleted)) {
        // The document undid the removal: the report stays as it was, and is shown again.
        g_documentModified = documentModified;
        HNXPrompt::critical(this, tr("Fehler"), tr("Beim Löschen des Berichts ist ein Fehler aufgetreten!"));
        currentRow = -1;
        showRow(document->modelEntryAll()->rowById(deletedId), -1);
        return;
    }
    g_documentModified = true;
    emit document->showUserIds(document);

    currentRow = -1;
    const int count = entryRowCount();
    if (count == 0) {
        showRow(-1, -1);
        return;
    }
    const int row = std::min(count - 1, deleted);
    showRow(row, -1);
    MfEventsController::instance()->post(MfEventType::EntryRowChanged, row);
}

void HNXEntryWidget::actionAlterNumber()
{
    // Nothing to renumber: no report shown, or a finished one.
    if (!document || currentRow == -1 || isRowLocked(currentRow))
        return;
    if (!actionAskForSubmit())
        return;
    HNXEntryNumberDialog dialog(this);
    const QString number = chooseNumber(dialog);
    if (number.isEmpty() || !numberIsFree(number, currentRow, this))
        return;
    if (number == document->entryNumberText(currentRow))
        return;
    applyNumber(number);
    g_documentModified = true;
}

void HNXEntryWidget::on_pushButtonRevert_clicked()
{
    if (HNXPrompt::question(this, tr("Änderungen verwerfen"), tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::No)
        actionRevert();
}

void HNXEntryWidget::on_pushButtonFinish_clicked()
{
    if (!mapper || !document || currentRow == -1 || isRowLocked(currentRow))
        return;
    // A report whose edits cannot be written is not finished.
    if (!actionAskForSubmit())
        return;

    HNXAllEntryTableModel *all = document->modelEntryAll();
    const QString audioField = QStringLiteral("progress_audio_id");
    const int audioId = all->value(currentRow, audioField, Qt::EditRole).toInt();
    QString question = tr("Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.");
    if (audioId > 0) {
        const int status = dictationStatus(audioId);
        if (status == 1)
            question += tr("\nDer Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des "
                           "Berichts gelöscht.");
        else if (status == 2)
            question += tr("\nDer Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des "
                           "Berichts gelöscht.");
        else
            question += tr("\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts "
                           "gelöscht.");
    }
    question += tr(" Fortsetzen?");
    if (HNXPrompt::question(this, tr("Bericht abschließen"), question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;

    // The report lets go of its dictation in the same write that locks it; the dictation itself
    // goes only once the report is finished, so a failure leaves both as they were.
    const bool documentModified = g_documentModified;
    if (audioId > 0)
        all->setValue(currentRow, audioField, 0, Qt::EditRole);
    setWaitCursor();
    const bool locked = document->lockEntry(currentRow, true);
    restoreCursor();
    if (!locked) {
        actionRevert();
        g_documentModified = documentModified;
        HNXPrompt::critical(this, tr("Fehler"), tr("Beim Abschließen des Berichts ist ein Fehler aufgetreten!"));
        return;
    }
    if (audioId > 0)
        document->deleteAudio(audioId);
    g_documentModified = true;
    // The lock re-read the reports; the form follows and turns read-only.
    fillMapper();
    modified = false;
    updateGui();
}
