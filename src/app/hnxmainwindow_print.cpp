// Printing daily reports: the current report printed, saved as PDF or shown as pages, several
// reports chosen in the report selection, and the print and PDF items of the report list.

#include "cmfprintoutreport.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentryselectorwidget.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxprompt.h"

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSqlRecord>

#include <algorithm>

namespace
{
// A NULL field comes back as an empty string.
QString fieldText(HNXSqlTableModel *model, int row, const char *field)
{
    return model->record(row).value(QLatin1String(field)).toString();
}
} // namespace

// Takes the name from the row whose id is 1, wherever it stands in the model. Without a model or
// such a row the name is empty.
QString HNXMainWindow::projectName() const
{
    HNXSqlTableModel *model = document->modelHnx();
    if (!model)
        return QString();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->record(row).value(QStringLiteral("id")).toInt() == 1)
            return fieldText(model, row, "name");
    return QString();
}

QString HNXMainWindow::documentFolder() const
{
    return QFileInfo(document->filepath()).absolutePath();
}

// The reports go to the printout in the order of ids. The name and the diary's folder are passed
// on for PDF output only; the other modes get empty strings.
void HNXMainWindow::printEntries(const QList<int> &ids, int mode, const QString &pdfName)
{
    CMfPrintoutReport report(this, ids);
    if (mode == CMfPrintoutReport::PrintToPdfFile)
        report.print(mode, pdfName, true, documentFolder());
    else
        report.print(mode, QString(), true, QString());
}

// Turns a row of the report list into an id and prints that one report. A row outside the model is
// ignored, so callers may pass a row from a signal unchecked.
void HNXMainWindow::printEntryOfRow(int row, int mode)
{
    HNXAllEntryTableModel *model = document->modelEntryAll();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    const int id = model->record(row).value(QStringLiteral("id")).toInt();
    QString pdfName;
    if (mode == CMfPrintoutReport::PrintToPdfFile)
        pdfName = CMfPrintout::suggestedFileName(projectName(), [&](const QString &project) {
            // The project name arrives through the callback, so suggestedFileName() decides what
            // text goes into %1.
            return tr("%1 - Bericht %2.pdf").arg(project, document->entryNumberWithUserId(row));
        });
    printEntries({id}, mode, pdfName);
}

void HNXMainWindow::on_actionFilePrintCurEntry_triggered()
{
    if (!document->isValid() || !document->modelEntryAll())
        return;
    ui.widgetEntry->actionAskForSubmit();
    // The row is read after the form has dealt with its input, so a change of the list in that
    // step can't leave an old row here. Without a current report the command ends silently.
    const int row = currentEntryRow();
    if (row >= 0)
        printEntryOfRow(row, CMfPrintoutReport::PrintViaPdfViewer);
}

void HNXMainWindow::on_actionFilePreviewEntry_triggered()
{
    if (!document->isValid() || !document->modelEntryAll())
        return;
    ui.widgetEntry->actionAskForSubmit();
    // Unlike printing and PDF, the preview uses the variant that warns when no report is current.
    const int row = currentEntryRowOrWarn();
    if (row < 0)
        return;
    printEntryOfRow(row, CMfPrintoutReport::PrintToPreview);
}

void HNXMainWindow::on_actionFilePDFCurEntry_triggered()
{
    if (!document->isValid() || !document->modelEntryAll())
        return;
    ui.widgetEntry->actionAskForSubmit();
    const int row = currentEntryRow();
    if (row >= 0)
        printEntryOfRow(row, CMfPrintoutReport::PrintToPdfFile);
}

// Prints the reports picked in the selection dialog, which starts with kind 4, the current report.
// A result of -1 brings the warning; 0 is a cancelled dialog and needs no message.
void HNXMainWindow::on_actionFilePrintEntries_triggered()
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    QList<int> ids;
    int output = 0;
    QString pdfName;
    const int result =
        selectEntries(ids, 4, tr("Bitte wählen Sie hier die Bautagesberichte aus:"), false, &output, &pdfName);
    if (result == -1) {
        warnNoReportSelected();
        return;
    }
    if (result == 1)
        printEntries(ids, output == 1 ? CMfPrintoutReport::PrintToPdfFile : CMfPrintoutReport::PrintViaPdfViewer,
                     pdfName);
}

// The row comes from the report list and need not be the current report.
void HNXMainWindow::slot_dockWidgetEntryList_doEntryAllPrint(int row)
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    if (row >= 0)
        printEntryOfRow(row, CMfPrintoutReport::PrintViaPdfViewer);
}

void HNXMainWindow::slot_dockWidgetEntryList_doEntryAllPdf(int row)
{
    if (!document->isValid())
        return;
    ui.widgetEntry->actionAskForSubmit();
    if (document->modelEntryAll() && row >= 0)
        printEntryOfRow(row, CMfPrintoutReport::PrintToPdfFile);
}

// Returns 1 with the chosen ids, -1 if no report matched and 0 if the dialog was cancelled. On
// cancel, ids and the two output values stay as the caller set them; both pointers may be null.
int HNXMainWindow::selectEntries(QList<int> &ids, int initialKind, QString infoText, bool okOnly, int *output,
                                 QString *pdfFileName)
{
    HNXAllEntryTableModel *model = document->modelEntryAll();
    HNXEntrySelectorWidget dialog(okOnly, this);
    dialog.setInfoText(infoText);

    const int rows = model ? model->rowCount() : 0;
    // The numbers are compared as text, so the start values are the two extremes and the first
    // report normally replaces both. Text order equals number order only while the numbers are
    // padded to one width.
    QString highest = QStringLiteral("00000");
    QString lowest = QStringLiteral("99999");
    for (int row = 0; row < rows; ++row) {
        const QString number = document->entryNumberText(row);
        if (number > highest)
            highest = number;
        if (number < lowest)
            lowest = number;
    }
    // Makes "00042" into "42" for the input field; the last character stays, so "000" becomes "0".
    const auto withoutLeadingZeros = [](QString text) {
        while (text.size() > 1 && text.startsWith(QLatin1Char('0')))
            text.remove(0, 1);
        return text;
    };
    // A kind outside 1 to 5 falls back to 4, the current report.
    dialog.setSelectionKind(initialKind >= 1 && initialKind <= 5 ? initialKind : 4);
    dialog.setNumberFrom(withoutLeadingZeros(lowest));
    dialog.setNumberTo(withoutLeadingZeros(highest));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // A dialog with only an OK button reports 0 for printing, whatever pdfRequested holds.
    if (output)
        *output = okOnly ? 0 : (dialog.pdfRequested ? 1 : 0);

    // A typed number is as wide as the diary's numbers: "5" means "005".
    const int width = document->entryNumberDigitCount(0);
    const auto widened = [width](QString text) {
        while (HNXDocument::digitCount(text) < width)
            text.prepend(QLatin1Char('0'));
        return text;
    };
    const QString from = widened(dialog.numberFrom());
    const QString to = widened(dialog.numberTo());

    ids.clear();
    // The chosen reports by number text, so that they come out in number order; reports that
    // share a number (an exchange import may keep one) are all printed, in the list's order.
    QList<QPair<QString, int>> chosen;
    const int kind = dialog.selectionKind();
    QString firstNumber, lastNumber, firstUser, lastUser, fromUser, toUser;
    for (int row = 0; row < rows; ++row) {
        // The stored number is the sort key, while the text from entryNumberText() serves the
        // range check and the file name.
        const QString number = fieldText(model, row, "number");
        const int id = model->record(row).value(QStringLiteral("id")).toInt();
        const QString text = document->entryNumberText(row);
        const QString user = fieldText(model, row, "user_id");
        switch (kind) {
        case 1:
            chosen.append({number, id});
            break;
        case 2:
            if (model->record(row).value(QStringLiteral("locked")).toInt() == 1)
                chosen.append({number, id});
            break;
        case 3:
            // A NULL in the field converts to 0, so such a report counts as open.
            if (model->record(row).value(QStringLiteral("locked")).toInt() == 0)
                chosen.append({number, id});
            break;
        case 4:
            if (row == currentEntryRow())
                chosen.append({number, id});
            break;
        case 5:
            // Both ends belong to the range. If the start is greater than the end nothing matches,
            // and the method returns -1.
            if (text >= from && text <= to)
                chosen.append({number, id});
            break;
        default:
            break;
        }
        // The first and last rows are remembered for the file name of kind 1. With a single report
        // both conditions hold for the same row.
        if (row == 0) {
            firstNumber = text;
            firstUser = user;
        }
        if (row == rows - 1) {
            lastNumber = text;
            lastUser = user;
        }
        // The user id for each end of the range, needed in the file name of kind 5. If several
        // reports share the number the last one counts; if none has it, the id stays empty.
        if (text == from)
            fromUser = user;
        if (text == to)
            toUser = user;
    }

    // The name is made only when PDF was chosen and the caller wants it. This comes before the
    // test for an empty choice, so the name can be set even if -1 is returned.
    if (output && *output == 1 && pdfFileName) {
        // Every name begins with the project's, made fit to be a file name.
        const auto named = [this](const std::function<QString(const QString &)> &compose) {
            return CMfPrintout::suggestedFileName(projectName(), compose);
        };
        const auto withUser = [](const QString &number, const QString &user) {
            // Number "012" with user "2" becomes "012-2"; without a user id the number stands
            // alone.
            return user.isEmpty() ? number : number + QLatin1Char('-') + user;
        };
        switch (kind) {
        case 1:
            // The list may run from the newest report to the oldest. With "012" first and "003"
            // last, numbers and users are swapped together, and the name reads 003-012.
            if (lastNumber < firstNumber) {
                std::swap(firstNumber, lastNumber);
                std::swap(firstUser, lastUser);
            }
            *pdfFileName = named([&](const QString &project) {
                return tr("%1 - Berichte %2-%3.pdf")
                    .arg(project, withUser(firstNumber, firstUser), withUser(lastNumber, lastUser));
            });
            break;
        case 2:
            *pdfFileName =
                named([](const QString &project) { return tr("%1 - geschlossene Berichte.pdf").arg(project); });
            break;
        case 3:
            *pdfFileName = named([](const QString &project) { return tr("%1 - Entwürfe.pdf").arg(project); });
            break;
        case 4:
            *pdfFileName = named([&](const QString &project) {
                return tr("%1 - Bericht %2.pdf").arg(project, document->entryNumberWithUserId(currentEntryRow()));
            });
            break;
        case 5:
            *pdfFileName = named([&](const QString &project) {
                return tr("%1 - Berichte %2-%3.pdf").arg(project, withUser(from, fromUser), withUser(to, toUser));
            });
            break;
        default:
            break;
        }
    }
    if (chosen.isEmpty())
        return -1;
    // Only the number is compared, and the stable sort keeps equal ones in place: ("003", 7),
    // ("001", 9), ("003", 4) gives the ids 9, 7, 4. A plain sort could exchange 7 and 4.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.first < b.first; });
    for (const auto &report : qAsConst(chosen))
        ids << report.second;
    return 1;
}
