/*
 * Takes the project row and the address lists from an exchange file into the open diary, inside
 * one transaction. Counts on both databases come first and decide whether the import is refused,
 * has nothing to do or needs a question; only then is the diary written. The project row is
 * updated in place, the address rows are deleted and inserted anew, and the id counter is raised
 * to match. After the commit the models are read again and the caller's change flag is set. While
 * a file is being imported, its time budget can end the run during the counts.
 */
#include "hnxdocument.h"
#include "hnxexchangefile.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisation.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

namespace
{
// The statement must deliver its number in the first column. A failed query, for instance on a
// table that does not exist, gives 0 just like an empty table.
int countRows(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : 0;
}

// A null value becomes an empty string that is not a null string: Qt would bind a null QString as
// SQL NULL, while this one is stored as ''.
QString trimmedText(const QVariant &value)
{
    return value.isNull() ? QString(QLatin1String("")) : value.toString().trimmed();
}
} // namespace

bool HNXReportSynchronisation::hasMasterData(QSqlDatabase db)
{
    return countRows(db, QStringLiteral("SELECT Count(*) FROM hnx")) > 0 ||
           countRows(db, QStringLiteral("SELECT Count(*) FROM company")) > 0;
}

// masterDataChanged must point to a bool, as it is written at once. Refusals and the question come
// before the transaction, and each return between its start and the commit leaves it uncommitted,
// so a project row already updated does not stay when the address lists fail.
HNXReportSynchronisation::MasterDataImportResult
HNXReportSynchronisation::importMasterData(QSqlDatabase db, const QString &path, bool *masterDataChanged)
{
    *masterDataChanged = false;
    const QString shown = QDir::toNativeSeparators(path);
    QSqlDatabase diary = HNXDocument::database();
    // A count the file's budget cut short reads as 0: no question or refusal may be drawn from it;
    // the caller tells the user once that the file took too long.
    const auto budgetSpent = [this] { return m_file && m_file->budgetExceeded(); };
    const auto critical = [this](const QString &title, const QString &text) {
        ask([&] { return HNXPrompt::critical(hnxMessageParent(), title, text); });
    };

    // Fewer frozen copies in the file than here: reports were closed after the app last got the lists.
    const int frozenRows = countRows(db, QStringLiteral("SELECT Count(*) FROM company WHERE category < 0"));
    if (budgetSpent())
        return Failed;
    if (frozenRows < countRows(diary, QStringLiteral("SELECT Count(*) FROM company WHERE category IN (-1, -2)"))) {
        critical(tr("Synchronisationsfehler"),
                 tr("Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das "
                    "mobile Gerät nicht durchgeführt wurde.\nBitte aktualisieren Sie zunächst die Stammdaten in der "
                    "App und wiederholen Sie anschließend die Synchronisation."));
        return Refused;
    }
    const int projectRows = countRows(db, QStringLiteral("SELECT Count(*) FROM hnx"));
    const int companyRows = countRows(db, QStringLiteral("SELECT Count(*) FROM company"));
    if (budgetSpent())
        return Failed;
    // No project row and no addresses means that the file brings no master data: that is a success
    // without any change. Addresses without a project row are refused.
    if (projectRows == 0) {
        if (companyRows == 0)
            return Ok;
        critical(tr("Synchronisationsfehler"), tr("Fehler in der Importdatei \n%1\n.Die Stammdatentabelle 'hnx' ist "
                                                  "nicht belegt.\n\n Bitte wenden Sie sich an den Support.")
                                                   .arg(shown));
        return Refused;
    }
    // Stays false when the file has addresses, so the lists are then replaced without a question.
    // With an empty list, any answer but the first button keeps the diary's addresses, yet the
    // project row is still taken over.
    bool keepLists = false;
    if (companyRows == 0) {
        keepLists =
            ask([&] {
                return HNXPrompt::custom(hnxMessageParent(), QMessageBox::Question, tr("Stammdaten Synchronisation"),
                                         tr("Die Firmenliste in der Importdatei ist leer.\nSoll die gesamte "
                                            "Firmenliste des Merkfolios gelöscht werden?"),
                                         {tr("Firmenliste löschen"), tr("Abbrechen")}, 0, 1);
            }) != 0;
    }

    // Opened only after the question above, so that no transaction stands open while the user
    // thinks it over.
    TransactionGuard guard(m_document);
    QSqlQuery read(db);
    if (!guard.isActive() ||
        !read.exec(QStringLiteral("SELECT id, name, headline_left, headline_center, headline_right, footer_left, "
                                  "footer_center, footer_right, createdate FROM hnx"))) {
        // If the guard is not active the query was never run, so the reason has to come from the
        // document instead.
        reportTableError(QStringLiteral("hnx"), path,
                         guard.isActive() ? read.lastError().text() : m_document->transactionError());
        return Failed;
    }
    QSqlQuery write(diary);
    if (read.next()) {
        // The row is taken before the diary is written: the file's statement ends first.
        const QSqlRecord row = read.record();
        read.finish();
        write.prepare(QStringLiteral(
            "UPDATE hnx SET name = :name, headline_left = :headline_left, headline_center = :headline_center, "
            "headline_right = :headline_right, footer_left = :footer_left, footer_center = :footer_center, "
            "footer_right = :footer_right, createdate = :createdate WHERE id = :id"));
        // Placeholders are built from the column names, so each column of the SELECT needs a
        // parameter of the same name in the UPDATE. Columns 1 to 7 are the texts, where null
        // becomes an empty string; id (0) and createdate (8) go over as they are.
        for (int i = 0; i < row.count(); ++i) {
            const QVariant value = row.value(i);
            const bool text = i >= 1 && i <= 7;
            write.bindValue(QLatin1Char(':') + row.fieldName(i),
                            text && value.isNull() ? QVariant(QString(QLatin1String(""))) : value);
        }
        if (!write.exec()) {
            critical(tr("Datenbankfehler"), tr("Die Tabelle 'hnx' der Datei\n%1\n konnte nicht importiert werden.\n%2")
                                                .arg(shown, write.lastError().text()));
            return Failed;
        }
        // The update finds its row by the file's id. If the diary has no project row with that id
        // nothing is changed, and the caller learns it from the result alone, as no box is shown
        // here.
        if (write.numRowsAffected() < 1)
            return ProjectRowMissing;
    }

    if (!keepLists) {
        const QString failedText = tr("Fehler beim Import der Firmenliste der Importdatei\n%1.\nDas Anlegen eines "
                                      "Firmeneintrags ist fehlgeschlagen.\nDie Firmenliste wurde nicht importiert.")
                                       .arg(shown);
        // The same four categories are the ones accepted from the file below; diary rows of any
        // other category stay.
        if (!write.exec(QStringLiteral("DELETE FROM company WHERE category IN (1, -1, 2, -2)"))) {
            critical(tr("Synchronisationsfehler"),
                     tr("Fehler beim Import der Importdatei \n%1.\nDie Firmenliste konnte nicht gelöscht werden.\n\n "
                        "Bitte wenden Sie sich an den Support.")
                         .arg(shown));
            return Failed;
        }
        if (!read.exec(QStringLiteral("SELECT id, type, category, firstname, lastname, company, street, plz, city, "
                                      "telephone, telefax, mobile, email, pos FROM company"))) {
            reportTableError(QStringLiteral("company"), path, read.lastError().text());
            return Failed;
        }
        write.prepare(QStringLiteral(
            "INSERT INTO company (id, type, category, firstname, lastname, company, street, plz, city, telephone, "
            "telefax, mobile, email, pos) VALUES (:id, :type, :category, :firstname, :lastname, :company, :street, "
            ":plz, :city, :telephone, :telefax, :mobile, :email, :pos)"));
        // Starting from 0, negative ids never lower it. It is raised before the category test, so
        // the id of a row that is left out counts as well: with id 5 in category 1 and id 9 in
        // category 7, only 5 is inserted but maxId becomes 9.
        int maxId = 0;
        while (read.next()) {
            const QSqlRecord row = read.record();
            // Read whole: an id or category cut to 32 bits would pass for another one.
            const qint64 id = row.value(0).toLongLong();
            const qint64 category = row.value(2).toLongLong();
            // An id the program's company references cannot hold is not taken, nor counted.
            if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
                continue;
            maxId = qMax(maxId, int(id));
            if (category != 1 && category != -1 && category != 2 && category != -2)
                continue;
            for (int i = 0; i < row.count(); ++i) {
                // Columns 0, 2 and 13 are id, category and pos. The cut to int cannot alter id or
                // category, since both were checked above; a null pos becomes 0. The rest is
                // stored as trimmed text.
                const bool number = i == 0 || i == 2 || i == 13;
                write.bindValue(QLatin1Char(':') + row.fieldName(i),
                                number ? QVariant(row.value(i).toInt()) : QVariant(trimmedText(row.value(i))));
            }
            bool written = false;
            {
                // The file's statement stands open at its row: writing the diary is no work on the file.
                HNXExchangeFile::Pause pause(m_file);
                written = write.exec();
            }
            if (!written) {
                critical(tr("Synchronisationsfehler"), failedText);
                return Failed;
            }
        }
        // Never below ids already handed out: old reports may still point at them.
        QSqlQuery counter(diary);
        // A counter at 40 stays at 40 when the highest id is 25, and moves to 52 when it is 52.
        counter.prepare(QStringLiteral("UPDATE id_generator SET id_counter = MAX(id_counter, :id) WHERE id_table = "
                                       ":tablename;"));
        counter.bindValue(QStringLiteral(":id"), maxId);
        counter.bindValue(QStringLiteral(":tablename"), QStringLiteral("company"));
        bool counted = counter.exec();
        // SQLite also counts a row whose value stays the same, so 0 affected rows means that there
        // is no counter for company yet; one is created at the highest id.
        if (counted && counter.numRowsAffected() < 1) {
            counter.prepare(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, :id)"));
            counter.bindValue(QStringLiteral(":id"), maxId);
            counter.bindValue(QStringLiteral(":tablename"), QStringLiteral("company"));
            counted = counter.exec();
        }
        if (!counted) {
            critical(tr("Datenbankfehler"),
                     tr("Update der Tabelle 'id_generator' ist fehlgeschlagen. (Import-Datei %1)\nDie Firmenliste "
                        "wurde nicht importiert.\n\n%2")
                         .arg(shown, counter.lastError().text()));
            return Failed;
        }
    }
    if (!guard.commit()) {
        critical(tr("Datenbankfehler"),
                 tr("Die Tabelle 'company' der Datei\n%1\n konnte nicht importiert werden.\n%2").arg(shown, QString()));
        return Failed;
    }
    // Read again only after the commit, so the models show what is really stored; a model may be
    // absent. The change flag follows here, so every earlier return reports unchanged master data.
    for (HNXSqlTableModel *model : {m_document->modelHnx(), m_document->modelCompany1(), m_document->modelCompany2()})
        if (model)
            model->select();
    *masterDataChanged = true;
    return Ok;
}
