/*
 * Stores imported address records in the company table and carries the dialog parts the imports
 * share. fillRow() picks a record's fields by the user's assignment and cuts them to the column
 * widths; a RowSource hands such rows one by one to appendAndSubmit(), which inserts them in one
 * transaction and then reads both lists again. finishFileImport() runs this for a dialog, tells
 * the result and closes it. The values of a row are views, so the texts behind them must last
 * until the row has been inserted.
 */
#include "hnxcompanyimport.h"

#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <sqlite3.h>

#include <memory>

namespace CompanyImportField
{
namespace
{
// The position is the field code, and it also decides the statement parameter in
// appendAndSubmit(), so the order must match both the codes and the columns of the INSERT. Widths
// count QChar units. The type has no text here because choiceText() chooses it by target.
const struct {
    const char *column;
    int width;
    const char *text;
} Fields[Count] = {
    {"type", 64, nullptr},
    {"firstname", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Vorname")},
    {"lastname", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Nachname")},
    {"company", 128, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Firma")},
    {"street", 128, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Straße")},
    {"plz", 16, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "PLZ")},
    {"city", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Stadt")},
    {"telephone", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Telefon")},
    {"telefax", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Fax")},
    {"mobile", 64, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Handy")},
    {"email", 128, QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "E-Mail")},
};
} // namespace

QString columnName(int code)
{
    // Asked for every field of every imported record: the names are made once.
    static const QVector<QString> names = [] {
        QVector<QString> all;
        for (const auto &field : Fields)
            all << QLatin1String(field.column);
        return all;
    }();
    return code >= 0 && code < Count ? names.at(code) : QString();
}

// An unknown code has width 0, so cutToWidth() leaves nothing of its text.
int width(int code)
{
    return code >= 0 && code < Count ? Fields[code].width : 0;
}

QString choiceText(int code, int target)
{
    // Handled before the table is used, whose text for the type is null. Target 1 gives "Typ", 2
    // gives "Gewerk" and any other value the combined wording.
    if (code == Type) {
        const char *text = target == 1   ? QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Typ")
                           : target == 2 ? QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Gewerk")
                                         : QT_TRANSLATE_NOOP("HNXCompanyImportSelectDialog", "Typ/Gewerk");
        return QCoreApplication::translate("HNXCompanyImportSelectDialog", text);
    }
    return code > 0 && code < Count ? QCoreApplication::translate("HNXCompanyImportSelectDialog", Fields[code].text)
                                    : QString();
}

QStringView cutToWidth(QStringView text, int code, int *cutCounter)
{
    // Counts fields, not records: a postal code of 20 characters keeps its first 16 and adds one,
    // and a second long field in the same record adds another.
    const int w = width(code);
    if (text.size() <= w)
        return text;
    if (cutCounter)
        ++*cutCounter;
    return text.left(w);
}

QString fieldText(const QStringList &record, int column, int code, int *cutCounter)
{
    if (column < 0 || column >= record.size())
        return QString::fromLatin1("");
    const QString &text = record.at(column);
    // A text that fits is returned as it is, sharing its data; only a cut one is built anew.
    return text.size() > width(code) ? cutToWidth(text, code, cutCounter).toString() : text;
}
} // namespace CompanyImportField

namespace
{

// The connection's last error as the driver reports one; none without a connection (the user is
// still told that nothing was imported).
QSqlError sqliteError(sqlite3 *db)
{
    if (!db)
        return QSqlError();
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    return QSqlError(text, text, QSqlError::StatementError, QString::number(sqlite3_errcode(db)));
}
} // namespace

// Returns the number of rows added, which is 0 when the source has none, or -1 after the user was
// told of the failure. The class name, function name and line serve only the SQL error message.
int HNXCompanyImport::appendAndSubmit(HNXDocument *document, const RowSource &rows, QWidget *parent,
                                      const QString &className, const QString &functionName, int line)
{
    setWaitCursor();
    // Index 0 is the list with category 1, index 1 the one with category 2. Either model may be
    // null.
    HNXSqlTableModel *models[2] = {document->modelCompany1(), document->modelCompany2()};
    QSqlError error;
    // Edits still pending in the lists are stored first, as every submit of the lists does; the
    // lists are read again after the import, which would drop them.
    bool ok = true;
    for (HNXSqlTableModel *model : models)
        if (ok && model && model->hasPendingChanges() && !model->submitAllLogged()) {
            ok = false;
            error = model->lastError();
        }

    int added = 0;
    // The rows go in by one prepared statement inside one transaction: appending them to the
    // list models one by one costs time that grows with the square of the list.
    if (ok) {
        // The guard lives only in this block, so it is gone before the lists are read again or a
        // message is shown.
        TransactionGuard transaction(document);
        if (!transaction.isActive()) {
            ok = false;
            error = QSqlError(document->transactionError(), QString(), QSqlError::TransactionError);
        }
        QSqlDatabase db = HNXDocument::database();
        QSqlQuery query(db);
        // Takes the result of prepare(), so a statement that cannot be prepared and one that fails
        // to run leave their error in the same place.
        const auto run = [&query, &error](bool prepared) {
            if (prepared && query.exec())
                return true;
            error = query.lastError();
            return false;
        };
        int counter = 0;
        bool counterRow = false;
        // The row may be missing; counterRow remembers this and decides at the end between UPDATE
        // and INSERT.
        ok = ok && run(query.prepare(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = 'company'")));
        if (ok && query.next()) {
            counter = query.value(0).toInt();
            counterRow = true;
        }
        int pos[2] = {0, 0};
        for (int l = 0; l < 2 && ok; ++l) {
            // The negative category counts too, so new rows come after those as well: with
            // positions up to 12 in category 1 and up to 15 in -1, the first imported row gets 16.
            ok = query.prepare(QStringLiteral("SELECT COALESCE(MAX(pos), 0) FROM company WHERE category IN (?, ?)"));
            query.bindValue(0, l + 1);
            query.bindValue(1, -(l + 1));
            ok = run(ok) && query.next();
            if (ok)
                pos[l] = query.value(0).toInt();
        }
        // No existing id may be given again, whatever the counter says.
        if (ok) {
            // With a counter of 40 and a highest id of 57 the new rows begin at 58. An empty table
            // gives 0, so the counter alone decides.
            ok = run(query.prepare(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM company"))) && query.next();
            if (ok)
                counter = qMax(counter, query.value(0).toInt());
        }
        query.finish();

        // The rows are bound straight from the texts they view, through SQLite's own interface:
        // the driver's bound values would make a string and a variant of every field first.
        sqlite3 *connection = hnxSqliteHandle(db);
        sqlite3_stmt *prepared = nullptr;
        if (ok && (!connection ||
                   sqlite3_prepare_v2(connection,
                                      "INSERT INTO company (id, category, type, firstname, lastname, company, street, "
                                      "plz, city, telephone, telefax, mobile, email, pos) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                      -1, &prepared, nullptr) != SQLITE_OK)) {
            ok = false;
            error = sqliteError(connection);
        }
        // Finalizes the statement on every way out of the block.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> insert(prepared, &sqlite3_finalize);
        // A null pointer would be bound as SQL NULL; this keeps an empty field an empty text.
        static const char16_t empty[] = u"";
        Row row;
        // ok is tested first, so after a failed insert no further row is fetched.
        while (ok && rows(row)) {
            // Any value other than 1 goes to the second list.
            const int list = row.list == 1 ? 0 : 1;
            sqlite3_bind_int(prepared, 1, ++counter);
            sqlite3_bind_int(prepared, 2, list + 1);
            for (int c = 0; c < CompanyImportField::Count; ++c) {
                const QStringView value = row.values[c];
                // The eleven codes 0 to 10 fill parameters 3 to 13, between id and category before
                // and pos after them. The length is in bytes, so "Ulm" is passed as 6.
                // SQLITE_STATIC means SQLite makes no copy: the text has to stay unchanged until
                // the step below is done.
                sqlite3_bind_text16(prepared, 3 + c, value.isEmpty() ? empty : value.utf16(),
                                    int(value.size() * sizeof(QChar)), SQLITE_STATIC);
            }
            sqlite3_bind_int(prepared, 14, ++pos[list]);
            // An INSERT has no result rows, so anything but SQLITE_DONE is a failure. Its message
            // is read before the connection is used again.
            ok = sqlite3_step(prepared) == SQLITE_DONE;
            if (!ok)
                error = sqliteError(connection);
            sqlite3_reset(prepared);
            ++added;
        }
        // Done with before the commit, and before the texts its last row was bound to go.
        insert.reset();
        if (ok) {
            // Stored in the same transaction as the rows, so counter and ids change together.
            // After 58 and 59 were given, 59 is stored.
            ok = query.prepare(counterRow ? QStringLiteral("UPDATE id_generator SET id_counter = ? WHERE id_table = "
                                                           "'company'")
                                          : QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES "
                                                           "('company', ?)"));
            query.bindValue(0, counter);
            ok = run(ok);
        }
        query.finish();
        if (ok && !transaction.commit()) {
            ok = false;
            error = db.lastError();
        }
    }
    if (ok) {
        // Rows written past the models become visible only by reading the table again.
        for (HNXSqlTableModel *model : models)
            if (model)
                model->select();
        restoreCursor();
        return added;
    }
    // The wait cursor goes before the messages, which wait for the user.
    restoreCursor();
    // Without a valid SQL error, as when there was no connection handle, only the general warning
    // follows.
    if (error.isValid() && error.type() != QSqlError::NoError)
        showSqlError(error, className, functionName, line);
    HNXPrompt::warning(parent, QCoreApplication::translate("HNXCompanyImport", "Import von Adressen"),
                       QCoreApplication::translate("HNXCompanyImport",
                                                   "Die Adressen konnten nicht gespeichert werden. Es wurde keine "
                                                   "Adresse importiert."));
    return -1;
}

void HNXCompanyImport::fillRow(Row &row, int list, const QStringView *fields, int fieldCount,
                               const QMap<int, int> &assignment, int *cutCounter)
{
    // Clears what the previous record left, so a field without an assignment stays empty.
    row = Row();
    row.list = list;
    // The key is the field code, the value the column in the file. With 3 to 0 and 5 to 2, the
    // record "Bau GmbH", "x", "12345" fills company and plz. A record with only two columns leaves
    // plz empty, because column 2 does not exist in it.
    for (auto it = assignment.cbegin(); it != assignment.cend(); ++it)
        if (it.key() >= 0 && it.key() < CompanyImportField::Count && it.value() >= 0 && it.value() < fieldCount)
            row.values[it.key()] = CompanyImportField::cutToWidth(fields[it.value()], it.key(), cutCounter);
}

void HNXCompanyImport::finishFileImport(QDialog *dialog, HNXDocument *document, const RowSource &rows, const int *cut,
                                        const QString &className, int line)
{
    // The rows are fetched and cut during this call, which is why the counter comes as a pointer
    // and is read only afterwards.
    const int count = appendAndSubmit(document, rows, dialog, className, QStringLiteral("slot_pbImport_clicked"), line);
    if (count < 0) {
        // appendAndSubmit() has already told the user, so no second message is needed.
        dialog->reject();
        return;
    }
    g_documentModified = true;
    QWidget *parent = dialog;
    const auto tr = [](const char *text) { return QCoreApplication::translate("HNXCompanyImport", text); };
    HNXPrompt::information(parent, tr("Import von Adressen"),
                           tr("%1 Adressen wurden der Firmenliste hinzugefügt.").arg(count));
    tellCut(parent, *cut);
    dialog->accept();
}

void HNXCompanyImport::tellCut(QWidget *parent, int cut)
{
    if (cut <= 0)
        return;
    const auto tr = [](const char *text) { return QCoreApplication::translate("HNXCompanyImport", text); };
    HNXPrompt::information(
        parent, tr("Import von Adressen"),
        tr("Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.").arg(cut));
}

void HNXCompanyImport::setupDialog(QDialog *dialog, const char *objectName, int width, int height)
{
    // A name the caller has already set is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(objectName));
    dialog->setWindowTitle(QCoreApplication::translate("HNXCompanyImport", "Zuordnung zur Firmenliste"));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-programm.png")));
    dialog->resize(width, height);
}

// Hands both new buttons back through the pointers; connecting them is left to the caller. They
// belong to the dialog, but the row has no parent yet and must be added to a layout. Import is the
// default button, and neither new button takes over that role by gaining focus.
QHBoxLayout *HNXCompanyImport::buttonRow(QDialog *dialog, QPushButton **import, QPushButton **cancel, QPushButton *back)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("HNXCompanyImport", text); };
    auto *row = new QHBoxLayout;
    row->addStretch();
    if (back)
        row->addWidget(back);
    *import = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")),
                              tr("&Importieren"), dialog);
    (*import)->setObjectName(QStringLiteral("pbImport"));
    (*import)->setToolTip(tr("Starten des Imports"));
    (*import)->setAutoDefault(false);
    (*import)->setDefault(true);
    *cancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-beenden.png")),
                              tr("&Abbrechen"), dialog);
    (*cancel)->setObjectName(QStringLiteral("pbCancel"));
    (*cancel)->setToolTip(tr("Abbrechen des Imports"));
    (*cancel)->setAutoDefault(false);
    row->addWidget(*import);
    row->addWidget(*cancel);
    return row;
}
