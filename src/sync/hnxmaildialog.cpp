/*
 * Lets the user pick an address list, edit its entries and the mail texts, and send one report as
 * a PDF attachment. Opening a document binds its models to the two tables; clicking a list stores
 * its id in addressListId and shows its entries below. Accepting the dialog runs actionSubmit and
 * rejecting it runs actionRevert, and both set addressListId back to -1. Sending checks the
 * recipients first, then accepts the dialog, then prints and mails through sendReport. The report
 * is the one whose id was set by setEntryId before.
 */
#include "hnxmaildialog.h"

#include "cmfprintoutreport.h"
#include "hnxadresstableview.h"
#include "hnxallentrytablemodel.h"
#include "hnxdatabaseerror.h"
#include "hnxdocument.h"
#include "hnxmaillauncher.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
// Looks the text up in the context "HNXMailDialogClass", whereas tr() in the methods uses the
// class's own context. The QT_TRANSLATE_NOOP at each call must name this same context, or the
// translation is not found at run time.
QString formText(const char *text)
{
    return QCoreApplication::translate("HNXMailDialogClass", text);
}

// Reads the stored value through EditRole, not the text a view would display. A NULL field comes
// back as an empty string, so callers cannot tell the two apart.
QString text(HNXSqlTableModel *model, int row, const char *field)
{
    return model->value(row, QLatin1String(field), Qt::EditRole).toString();
}

// Follows QVariant's conversion: a number is true when it is not 0, and NULL is false.
bool flag(HNXSqlTableModel *model, int row, const char *field)
{
    return model->value(row, QLatin1String(field), Qt::EditRole).toBool();
}

// Used for three things that must stay in step: the column widths of the entry table, the test for
// duplicates on import and the fields copied on import. The names must exist both in the company
// models and in the address list entries. A fifth name would also need a new width, as 4 columns
// of 25 percent now fill the rest exactly.
const char *const ImportedFields[] = {"type", "lastname", "company", "email"};

void setLayoutMetrics(QLayout *layout)
{
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
}
} // namespace

HNXMailDialog::HNXMailDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HNXMailDialogClass"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "E-Mail senden")));
    resize(781, 479);

    auto *mainLayout = new QVBoxLayout(this);
    setLayoutMetrics(mainLayout);
    auto *groups = new QHBoxLayout;
    groups->setSpacing(6);

    groupBox = new QGroupBox(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "E-Mail")), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(groupBox);
    setLayoutMetrics(grid);
    auto *label3 = new QLabel(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Betreff der E-Mail:")), groupBox);
    label3->setObjectName(QStringLiteral("label_3"));
    grid->addWidget(label3, 0, 0, 1, 3);
    lineEditMailSubject = new QLineEdit(groupBox);
    lineEditMailSubject->setObjectName(QStringLiteral("lineEditMailSubject"));
    grid->addWidget(lineEditMailSubject, 1, 0, 1, 3);
    auto *label4 = new QLabel(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Inhalt der E-Mail:")), groupBox);
    label4->setObjectName(QStringLiteral("label_4"));
    grid->addWidget(label4, 2, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    pushButtonRevertMailContent =
        new QPushButton(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Standardtext wiederherstellen")), groupBox);
    pushButtonRevertMailContent->setObjectName(QStringLiteral("pushButtonRevertMailContent"));
    grid->addWidget(pushButtonRevertMailContent, 2, 2);
    textEditMailContent = new QTextEdit(groupBox);
    textEditMailContent->setObjectName(QStringLiteral("textEditMailContent"));
    // The text is stored and sent through toPlainText, so formatting pasted here would be lost;
    // refusing it shows the user what will be sent.
    textEditMailContent->setAcceptRichText(false);
    grid->addWidget(textEditMailContent, 3, 0, 1, 3);
    groups->addWidget(groupBox);

    groupBox_2 = new QGroupBox(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Empfänger")), this);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    auto *recipients = new QVBoxLayout(groupBox_2);
    setLayoutMetrics(recipients);
    tableViewAddresslist = new HNXAdressTableView(groupBox_2);
    tableViewAddresslist->setObjectName(QStringLiteral("tableViewAddresslist"));
    // The stretch factors 1 here and 3 for the entry table give the entries about three quarters
    // of the spare height.
    recipients->addWidget(tableViewAddresslist, 1);
    tableViewAddresslistItem = new HNXAdressTableView(groupBox_2);
    tableViewAddresslistItem->setObjectName(QStringLiteral("tableViewAddresslistItem"));
    recipients->addWidget(tableViewAddresslistItem, 3);
    auto *importRow = new QHBoxLayout;
    importRow->addStretch();
    pushButtonImportCompanies = new QPushButton(
        formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Firmenliste in aktuelle Adressliste importieren")),
        groupBox_2);
    pushButtonImportCompanies->setObjectName(QStringLiteral("pushButtonImportCompanies"));
    importRow->addWidget(pushButtonImportCompanies);
    recipients->addLayout(importRow);
    groups->addWidget(groupBox_2);
    mainLayout->addLayout(groups);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    // A single ampersand in a button text marks a shortcut key, so "&&" is needed to show one "&".
    pushButtonSend = new QPushButton(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Speichern && Senden")), this);
    pushButtonSend->setObjectName(QStringLiteral("pushButtonSend"));
    buttons->addWidget(pushButtonSend);
    pushButtonClose =
        new QPushButton(formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Speichern && Schließen")), this);
    pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    buttons->addWidget(pushButtonClose);
    buttons->addStretch();
    pushButtonCancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                       formText(QT_TRANSLATE_NOOP("HNXMailDialogClass", "Abbrechen")), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter could
    // trigger Cancel and drop the edits.
    pushButtonCancel->setAutoDefault(false);
    buttons->addWidget(pushButtonCancel);
    mainLayout->addLayout(buttons);

    // Connects the on_<object name>_<signal> slots, for example on_pushButtonSend_clicked to
    // clicked of "pushButtonSend". It finds only children that already exist and have their names,
    // so it must stay below the widget setup, and renaming an object or a slot alone breaks the
    // link without a compile error.
    QMetaObject::connectSlotsByName(this);

    // Stays disabled until slotDocumentOpened has supplied the models.
    setEnabled(false);
    // List names are edited in place.
    tableViewAddresslist->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A list goes together with its entries, so the dialog deletes it, not the view.
    tableViewAddresslist->setDeleteInView(false);
    // Hooked to the dialog's result, not to the buttons, so Escape and the window's close button,
    // which reject the dialog, also drop the edits. The slots run inside accept() and reject(), so
    // their work is done when those calls return.
    connect(this, &QDialog::accepted, this, &HNXMailDialog::actionSubmit);
    connect(this, &QDialog::rejected, this, &HNXMailDialog::actionRevert);
}

// The placeholders must match, letter for letter, those that fillPlaceholders searches for. Both
// sides pass through tr(), so a translation has to change them in both places alike.
QString HNXMailDialog::defaultSubject()
{
    return tr("$Projektname, Bautagesbericht $Nummer vom $Datum");
}

QString HNXMailDialog::defaultText()
{
    return tr("Sehr geehrte Damen und Herren,\n\nmit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer "
              "vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.\n\nMit freundlichen "
              "Grüßen\n\nDie Bauleitung");
}

// The pointer is set first because actionRevert reads the lists and mail texts through it. The
// dialog is enabled last, when tables and texts are filled.
void HNXMailDialog::slotDocumentOpened(HNXDocument *document)
{
    this->document = document;
    tableViewAddresslist->setModel(document->modelAddressList());
    tableViewAddresslist->setFieldHidden(QStringLiteral("id"), true);
    tableViewAddresslist->setFieldWidth(QStringLiteral("name"), HNXTableView::PercentOfRest, 100);
    tableViewAddresslist->adjustColumnWidths();
    clearItemTable();
    actionRevert();
    setEnabled(true);
}

// Clears the pointer first, so slots that test it return early from here on, and takes the
// document's models out of both views. The pending edits are neither submitted nor reverted here.
void HNXMailDialog::slotDocumentClosed(HNXDocument *)
{
    document = nullptr;
    addressListId = -1;
    setEnabled(false);
    tableViewAddresslist->setModel(nullptr);
    tableViewAddresslistItem->setModel(nullptr);
    lineEditMailSubject->clear();
    textEditMailContent->clear();
}

// Changes only the widgets. Callers that drop the chosen list must reset addressListId themselves,
// or adding and sending would still act on a list no longer shown.
void HNXMailDialog::clearItemTable()
{
    tableViewAddresslistItem->setModel(nullptr);
    tableViewAddresslistItem->setEnabled(false);
    pushButtonImportCompanies->setEnabled(false);
}

// The project data sits in the row with id 1. The result is -1 without a document or model, so a
// row of 0 or more also tells callers that both exist.
int HNXMailDialog::hnxRow() const
{
    HNXSqlTableModel *model = document ? document->modelHnx() : nullptr;
    return model ? model->rowById(1) : -1;
}

// Makes the clicked list the current one. The id is read from the model, as a row number is no
// lasting key to a list.
void HNXMailDialog::on_tableViewAddresslist_clicked(QModelIndex index)
{
    if (!document || !index.isValid())
        return;
    addressListId = document->modelAddressList()->value(index.row(), QStringLiteral("id"), Qt::EditRole).toInt();
    HNXSqlTableModel *items = document->modelAddressListItem(addressListId);
    tableViewAddresslistItem->setModel(items);
    tableViewAddresslistItem->setFieldHidden(QStringLiteral("id"), true);
    tableViewAddresslistItem->setFieldHidden(QStringLiteral("addresslist_id"), true);
    tableViewAddresslistItem->setFieldWidth(QStringLiteral("active"), HNXTableView::MinimumWidth,
                                            tableViewAddresslistItem->horizontalHeader()->minimumSectionSize());
    tableViewAddresslistItem->setFieldWidth(QStringLiteral("bcc"), HNXTableView::FixedWidth, 30);
    // Four fields at 25 percent each share what the "active" and "bcc" columns leave over.
    for (const char *field : ImportedFields)
        tableViewAddresslistItem->setFieldWidth(QLatin1String(field), HNXTableView::PercentOfRest, 25);
    tableViewAddresslistItem->adjustColumnWidths();
    tableViewAddresslistItem->setSortingEnabled(false);
    tableViewAddresslistItem->setEnabled(true);
    pushButtonImportCompanies->setEnabled(true);
}

// Adds a list, makes it current and offers to fill it from the companies.
void HNXMailDialog::on_tableViewAddresslist_signalButtonAddClicked()
{
    if (!document)
        return;
    const int row = document->appendAddressList();
    if (row < 0)
        return;
    const QModelIndex name = document->modelAddressList()->modelIndex(row, QStringLiteral("name"));
    tableViewAddresslist->selectionModel()->setCurrentIndex(name, QItemSelectionModel::ClearAndSelect);
    // Called directly because setting the current index from code emits no clicked signal; without
    // it addressListId would still name the previous list, and the import below would fill that
    // one.
    on_tableViewAddresslist_clicked(name);
    // Any answer other than No starts the import.
    if (HNXPrompt::question(this, tr("Adressliste hinzugefügt"),
                            tr("Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::No)
        on_pushButtonImportCompanies_clicked();
}

// Removes the list of the first selected cell together with its entries, after asking.
void HNXMailDialog::on_tableViewAddresslist_signalButtonDeleteClicked()
{
    if (!document || !tableViewAddresslist->selectionModel())
        return;
    const QModelIndexList selected = tableViewAddresslist->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    if (HNXPrompt::question(this, tr("Eintrag entfernen"), tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    HNXSqlTableModel *lists = document->modelAddressList();
    const int row = selected.first().row();
    // Read before the row is removed, since the id is what leads to the entries.
    const int id = lists->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
    HNXSqlTableModel *items = document->modelAddressListItem(id);
    // Loads the remaining rows first, so that rowCount covers the whole list and no entry is left
    // behind without its list.
    items->fetchAll();
    items->removeRows(0, items->rowCount());
    lists->removeRow(row);
    g_documentModified = true;
    // The removed list was possibly the current one, so nothing stays chosen and the user has to
    // click a list again.
    addressListId = -1;
    clearItemTable();
}

void HNXMailDialog::on_tableViewAddresslistItem_signalButtonAddClicked()
{
    if (document && addressListId >= 0)
        document->appendAddressListItem(addressListId);
}

// Appends each company from both company models that the current list does not hold yet, so
// running it twice adds nothing the second time unless entries or companies changed in between.
void HNXMailDialog::on_pushButtonImportCompanies_clicked()
{
    if (!document || addressListId < 0)
        return;
    HNXSqlTableModel *items = document->modelAddressListItem(addressListId);
    items->fetchAll();
    for (HNXSqlTableModel *companies : {document->modelCompany1(), document->modelCompany2()}) {
        companies->fetchAll();
        for (int row = 0; row < companies->rowCount(); ++row) {
            if (companies->value(row, QStringLiteral("category"), Qt::EditRole).toInt() < 0)
                continue; // frozen copies kept for locked reports
            // An entry counts as known only if all four imported fields are equal. A company whose
            // email alone has changed is therefore appended as a further entry, and the old one
            // stays. As rowCount is read anew for each company, rows appended in this run are
            // compared too, so two equal companies give one entry.
            bool known = false;
            for (int item = 0; item < items->rowCount() && !known; ++item) {
                // Assumed equal until a field differs; the outer loop stops at the first full
                // match. With an empty list the loop never runs and known stays false.
                known = true;
                for (const char *field : ImportedFields)
                    known = known && text(items, item, field) == text(companies, row, field);
            }
            if (known)
                continue;
            const int item = document->appendAddressListItem(addressListId);
            // A failed append skips this company only; the import goes on with the next.
            if (item < 0)
                continue;
            for (const char *field : ImportedFields)
                items->setValue(item, QLatin1String(field), text(companies, row, field));
            // Marks the entry as a recipient at once. The BCC mark is not touched here.
            items->setValue(item, QStringLiteral("active"), true);
            g_documentModified = true;
        }
    }
}

// Changes only the two input fields; the project row gets the texts when the dialog is accepted.
void HNXMailDialog::revertMailContent()
{
    lineEditMailSubject->setText(defaultSubject());
    textEditMailContent->setPlainText(defaultText());
}

void HNXMailDialog::on_pushButtonRevertMailContent_clicked()
{
    if (HNXPrompt::question(this, tr("E-Mail zurücksetzen"),
                            tr("Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        revertMailContent();
}

// Dereferences document without a test, so callers must check it and the list model first. The
// lists are loaded completely, or entries of lists not yet fetched would be missed.
QList<HNXSqlTableModel *> HNXMailDialog::itemModels() const
{
    HNXSqlTableModel *lists = document->modelAddressList();
    lists->fetchAll();
    QList<HNXSqlTableModel *> models;
    for (int row = 0; row < lists->rowCount(); ++row)
        models << document->modelAddressListItem(lists->value(row, QStringLiteral("id"), Qt::EditRole).toInt());
    return models;
}

// Drops pending edits and reloads the mail texts; also used to fill the dialog when a document
// opens.
void HNXMailDialog::actionRevert()
{
    addressListId = -1;
    clearItemTable();
    if (!document || !document->modelAddressList())
        return;
    // Entries are reverted before the lists: their models are found through the list ids, and a
    // new list's row disappears once the lists are reverted.
    for (HNXSqlTableModel *items : itemModels())
        items->revertAll();
    document->modelAddressList()->revertAll();

    const int row = hnxRow();
    HNXSqlTableModel *hnx = document->modelHnx();
    const QString subject = row >= 0 ? text(hnx, row, "email_subject") : QString();
    const QString body = row >= 0 ? text(hnx, row, "email_body") : QString();
    // The defaults appear only when both stored texts are empty or there is no project row. With a
    // stored subject and an empty body, the body field stays empty.
    if (subject.isEmpty() && body.isEmpty()) {
        revertMailContent();
    } else {
        lineEditMailSubject->setText(subject);
        textEditMailContent->setPlainText(body);
    }
}

// Submits the entries, the lists and then the project row, going on after a refusal so that one
// refused table does not hold up the others. Only the first refused table is reported, at the end.
void HNXMailDialog::actionSubmit()
{
    addressListId = -1;
    clearItemTable();
    if (!document || !document->modelAddressList())
        return;
    HNXSqlTableModel *lists = document->modelAddressList();
    // Asked before submitting, because a successful submit leaves nothing pending.
    bool changed = lists->hasPendingChanges();
    // A table the diary refuses keeps its edits pending for the next save; the user is told which.
    const HNXSqlTableModel *refused = nullptr;
    for (HNXSqlTableModel *items : itemModels()) {
        changed = changed || items->hasPendingChanges();
        // The submit stands left of the &&, so it runs for each model even when an earlier one was
        // refused; swapping the operands would skip the rest.
        if (!items->submitAllLogged() && !refused)
            refused = items;
    }
    if (!lists->submitAllLogged() && !refused)
        refused = lists;

    const int row = hnxRow();
    // Without a project row there is nowhere to store the texts, but the lists are already
    // submitted, so the modified mark and the report are still due.
    if (row < 0) {
        if (changed)
            g_documentModified = true;
        if (refused)
            HNXDatabaseError::reportSubmitFailure(refused);
        return;
    }
    HNXSqlTableModel *hnx = document->modelHnx();
    const QString subject = lineEditMailSubject->text();
    const QString body = textEditMailContent->toPlainText();
    // Compared first so that unchanged texts do not mark the document as modified. If the stored
    // texts are empty and the defaults are shown, they differ, so accepting the dialog stores the
    // defaults even if the user typed nothing.
    if (subject != text(hnx, row, "email_subject") || body != text(hnx, row, "email_body")) {
        hnx->setValue(row, QStringLiteral("email_subject"), subject);
        hnx->setValue(row, QStringLiteral("email_body"), body);
        changed = true;
    }
    if (!hnx->submitAllLogged() && !refused)
        refused = hnx;
    if (changed)
        g_documentModified = true;
    if (refused)
        HNXDatabaseError::reportSubmitFailure(refused);
}

void HNXMailDialog::on_pushButtonClose_clicked()
{
    accept();
}

void HNXMailDialog::on_pushButtonCancel_clicked()
{
    reject();
}

// Checks the recipients while the dialog is still open, so the user can correct the list after a
// warning.
void HNXMailDialog::on_pushButtonSend_clicked()
{
    if (!document || addressListId < 0) {
        HNXPrompt::warning(this, tr("Hinweis"),
                           tr("Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!"));
        return;
    }
    HNXSqlTableModel *items = document->modelAddressListItem(addressListId);
    items->fetchAll();
    int to = 0;
    int bcc = 0;
    for (int row = 0; row < items->rowCount(); ++row) {
        // Entries that are switched off or have no email count neither as open nor as BCC
        // recipients.
        if (!flag(items, row, "active") || text(items, row, "email").isEmpty())
            continue;
        if (flag(items, row, "bcc"))
            ++bcc;
        else
            ++to;
    }
    if (to == 0 && bcc == 0) {
        HNXPrompt::warning(this, tr("Hinweis"), tr("Sie haben keine Empfänger festgelegt!"));
        return;
    }
    // At least one open recipient is required: 0 open and 5 BCC is turned down, 1 open and 5 BCC
    // goes on.
    if (to == 0) {
        HNXPrompt::warning(this, tr("Hinweis"),
                           tr("Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC "
                              "empfängt!\nEs empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger "
                              "einzutragen."));
        return;
    }
    // Copied because accept() runs actionSubmit, which sets addressListId to -1 before sendReport
    // is called.
    const int list = addressListId;
    accept(); // stores the lists and texts
    sendReport(list);
}

// Gives an empty name when there is no project row.
QString HNXMailDialog::projectName() const
{
    const int row = hnxRow();
    return row >= 0 ? text(document->modelHnx(), row, "name") : QString();
}

// Finds the row of the report set by setEntryId; -1 when there is no document, no model or no such
// entry.
int HNXMailDialog::entryRow() const
{
    HNXAllEntryTableModel *entries = document ? document->modelEntryAll() : nullptr;
    return entries ? entries->rowById(entryId) : -1;
}

// Works on its own copy, so the templates in the input fields keep their placeholders for the next
// report. It needs an open document and a valid entry row, which sendReport checks first. In a
// German locale, "$Nummer vom $Datum" with the number 12 and 3 May 2024 becomes "12 vom 03.05.24".
QString HNXMailDialog::fillPlaceholders(QString text) const
{
    const int row = entryRow();
    const QDate date = document->modelEntryAll()->value(row, QStringLiteral("inspection_date"), Qt::EditRole).toDate();
    text.replace(tr("$Projektname"), projectName());
    text.replace(tr("$Nummer"), document->entryNumberWithUserId(row));
    text.replace(tr("$Datum"), QLocale().toString(date, QLocale::ShortFormat));
    return text;
}

// Prints the report to a temporary PDF, then builds the message and hands it to the mail launcher.
// The list comes as a parameter because the member of the same name is already -1 when
// on_pushButtonSend_clicked calls this. The result is false without a document or entry, or when
// printing or sending fails.
bool HNXMailDialog::sendReport(int addressListId)
{
    if (!document || entryRow() < 0)
        return false;
    const QString pdf = document->getFreeTempFile(QStringLiteral("pdf"));
    CMfPrintoutReport report(this, {entryId});
    report.print(CMfPrintoutReport::PrintToPdfFile, pdf, false, QString());
    // Stops before a message exists, so no mail goes out without its report.
    if (!report.lastRunSucceeded())
        return false; // the printout has told why

    HNXMailMessage message;
    // The input fields still hold their texts here: accept() hides the dialog, and actionSubmit
    // only reads them.
    message.subject = fillPlaceholders(lineEditMailSubject->text());
    message.body = fillPlaceholders(textEditMailContent->toPlainText());
    // The recipient sees this name instead of that of the temporary file. Passing both values to
    // one arg() call fills them in a single pass, so a project name containing "%2" is left as it
    // is.
    const QString attachmentName = tr("%1 - %2.pdf").arg(projectName(), document->entryNumberWithUserId(entryRow()));
    message.attachments << HNXMailAttachment{pdf, attachmentName};

    // Only the entries marked to receive the mail get it, in the way their BCC mark says.
    HNXSqlTableModel *items = document->modelAddressListItem(addressListId);
    items->fetchAll();
    for (int row = 0; row < items->rowCount(); ++row) {
        // Trimmed before the test, so an email field of blanks alone is left out, and blanks
        // around an address do not reach the message.
        const QString email = text(items, row, "email").trimmed();
        if (email.isEmpty() || !flag(items, row, "active"))
            continue;
        (flag(items, row, "bcc") ? message.bcc : message.to) << email;
    }
    return HNXMailLauncher::report(this, HNXMailLauncher::send(message));
}
