/*
 * Runs the queries of a report template on an open diary and fills the placeholders of its texts
 * from the results. run() holds two guards on the connection while it reads, one for query-only
 * mode and one for time and value size, and copies the rows into tables kept in memory. expand()
 * and holds() then resolve names through lookup() from those tables, the parameters and the run
 * variables, without going back to the database. So run() has to succeed before texts are expanded
 * for a report.
 */
#include "hnxreportdata.h"

#include "hnxreporttemplate.h"
#include "hnxsqlnames.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <climits>

namespace
{
// Switches the connection to query-only for the lifetime of the guard: even a statement that
// slips past the first-word check cannot change the diary. The previous state is restored.
class QueryOnlyGuard
{
public:
    explicit QueryOnlyGuard(QSqlDatabase database) : db(database)
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA query_only")) && query.next())
            wasOn = query.value(0).toInt() != 0;
        query.finish();
        active = query.exec(QStringLiteral("PRAGMA query_only = 1"));
    }
    ~QueryOnlyGuard()
    {
        // A connection that was already query-only stays so; only a state this guard changed is
        // undone.
        if (!wasOn)
            QSqlQuery(QStringLiteral("PRAGMA query_only = 0"), db);
    }
    // A copy would restore the connection a second time, and too early.
    QueryOnlyGuard(const QueryOnlyGuard &) = delete;
    QueryOnlyGuard &operator=(const QueryOnlyGuard &) = delete;

    bool active = false;

private:
    QSqlDatabase db;
    bool wasOn = false;
};

// Bounds the work of the queries while the guard lives: SQLite stops a statement once the time
// is up (its progress handler), and no single value may grow beyond the byte bound. The
// connection's own settings come back afterwards.
class QueryBudgetGuard
{
public:
    QueryBudgetGuard(QSqlDatabase database, int seconds, qint64 maxBytes) : handle(hnxSqliteHandle(database))
    {
        timer.start();
        deadline = qint64(seconds) * 1000;
        // Without a SQLite handle neither bound is set, and the destructor has nothing to restore.
        if (!handle)
            return;
        // SQLite calls progress() about every 1000 steps of its virtual machine and hands back
        // this pointer, so the guard must stay at its address; hence it cannot be copied.
        sqlite3_progress_handler(handle, 1000, &QueryBudgetGuard::progress, this);
        // sqlite3_limit returns the limit it replaces, which the destructor puts back. The bound
        // is capped because the function takes an int.
        previousLength = sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, int(qMin<qint64>(maxBytes, INT_MAX)));
    }
    ~QueryBudgetGuard()
    {
        if (!handle)
            return;
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, previousLength);
    }
    QueryBudgetGuard(const QueryBudgetGuard &) = delete;
    QueryBudgetGuard &operator=(const QueryBudgetGuard &) = delete;

    bool expired() const { return timedOut || timer.elapsed() > deadline; }

private:
    static int progress(void *self)
    {
        auto *guard = static_cast<QueryBudgetGuard *>(self);
        // Once set, timedOut stays set. A result other than 0 makes SQLite interrupt the
        // statement, which run() then sees as a query error.
        if (guard->timer.elapsed() > guard->deadline)
            guard->timedOut = true;
        return guard->timedOut ? 1 : 0;
    }

    sqlite3 *handle;
    QElapsedTimer timer;
    qint64 deadline = 0;
    int previousLength = 0;
    bool timedOut = false;
};

// Bytes a value takes in the kept rows, roughly.
qint64 valueBytes(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        // A QString holds two bytes per UTF-16 unit, so "abc" counts as 6; numbers and other types
        // count as a flat 16.
        return 2 * qint64(value.toString().size());
    case QMetaType::QByteArray:
        return value.toByteArray().size();
    default:
        return 16;
    }
}

QString withoutLeadingComments(QString sql)
{
    for (;;) {
        sql = sql.trimmed();
        if (sql.startsWith(QLatin1String("--"))) {
            const int end = sql.indexOf(QLatin1Char('\n'));
            sql = end < 0 ? QString() : sql.mid(end + 1);
        } else if (sql.startsWith(QLatin1String("/*"))) {
            const int end = sql.indexOf(QLatin1String("*/"), 2);
            sql = end < 0 ? QString() : sql.mid(end + 2);
        } else {
            return sql;
        }
    }
}
// A date in the order and separators of the program's language, with the full year that a sheet
// kept on file needs (the short formats of most languages have two digits only).
QString languageDate(const QDate &date)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // "dd.MM.yy" becomes "dd.MM.yyyy". A format that already has four digits is left alone, since
    // the replacement would double them.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}
} // namespace

bool HNXReportData::isReadingStatement(const QString &sql)
{
    static const QRegularExpression firstWord(QStringLiteral("^([A-Za-z]+)\\b"));
    const QString word = firstWord.match(withoutLeadingComments(sql)).captured(1).toUpper();
    // WITH can also introduce an INSERT, UPDATE or DELETE in SQLite, so this check alone does not
    // prove that a statement reads; run() relies on the query-only mode besides.
    return word == QLatin1String("SELECT") || word == QLatin1String("WITH");
}

bool HNXReportData::run(const HNXReportTemplate &report, QSqlDatabase database, QString *errorText)
{
    // Parameters and tables start afresh on each run, so pointers from table() taken before are
    // invalid. The variables are kept and only overwritten by name.
    parameters.clear();
    tables.clear();
    for (const auto &parameter : report.parameters)
        parameters.insert(parameter.first, parameter.second);
    variables.insert(QStringLiteral("date"), languageDate(QDate::currentDate()));
    variables.insert(QStringLiteral("title"), report.title);

    auto fail = [errorText](const QString &text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    // A template of fixed texts works without an open diary.
    if (report.queries.isEmpty())
        return true;
    if (!database.isOpen())
        return fail(tr("Es ist keine Merkfolio-Datei geöffnet."));
    QueryOnlyGuard guard(database);
    if (!guard.active)
        return fail(
            tr("Die Merkfolio-Datei kann nicht nur zum Lesen benutzt werden:\n%1").arg(database.lastError().text()));

    // Finds ":name" but neither the second colon of "::name" nor a colon that follows a letter or
    // digit, as in "a:b".
    static const QRegularExpression placeholder(QStringLiteral("(?<![:A-Za-z0-9_]):([A-Za-z_][A-Za-z0-9_]*)"));
    QueryBudgetGuard budget(database, MaxSeconds, MaxBytes);
    auto failed = [&](const HNXReportQuery &q, const QSqlError &error) {
        // An interrupted statement reports an ordinary SQL error; the budget tells whether time
        // was the cause, so that the user gets the fitting message.
        if (budget.expired())
            return fail(tr("Die Abfrage \"%1\" der Berichtsvorlage wurde abgebrochen: die Abfragen einer "
                           "Berichtsvorlage dürfen zusammen höchstens %2 Sekunden dauern.")
                            .arg(q.name)
                            .arg(MaxSeconds));
        return fail(tr("Die Abfrage \"%1\" der Berichtsvorlage ist fehlgeschlagen:\n%2").arg(q.name, error.text()));
    };
    // Both counters stand outside the loop because the limits hold for all queries of the template
    // together.
    int rowCount = 0;
    qint64 byteCount = 0;
    for (const HNXReportQuery &q : report.queries) {
        if (!isReadingStatement(q.sql))
            return fail(tr("Die Abfrage \"%1\" der Berichtsvorlage darf nur lesen (SELECT).").arg(q.name));
        QSqlQuery query(database);
        // The rows are copied below, so the driver need not cache them for moving backwards.
        query.setForwardOnly(true);
        if (!query.prepare(q.sql))
            return fail(
                tr("Die Abfrage \"%1\" der Berichtsvorlage ist fehlerhaft:\n%2").arg(q.name, query.lastError().text()));
        auto names = placeholder.globalMatch(q.sql);
        while (names.hasNext()) {
            const QString name = names.next().captured(1);
            // An unknown name stops the run with a message here instead of leaving the parameter
            // unbound. A name used twice is simply bound again to the same value.
            if (!parameters.contains(name))
                return fail(tr("Die Abfrage \"%1\" der Berichtsvorlage nennt den unbekannten Parameter :%2.")
                                .arg(q.name, name));
            query.bindValue(QLatin1Char(':') + name, parameters.value(name));
        }
        if (!query.exec())
            return failed(q, query.lastError());
        HNXReportTable table;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            table.columns << record.fieldName(i);
        while (query.next()) {
            // Row 100000 is still kept, the next one ends the run.
            if (++rowCount > MaxRows)
                return fail(tr("Die Abfragen der Berichtsvorlage liefern mehr als %1 Zeilen (bei Abfrage \"%2\"); "
                               "so viele kann ein Bericht nicht fassen.")
                                .arg(QLocale().toString(MaxRows), q.name));
            QVector<QVariant> row(record.count());
            for (int i = 0; i < record.count(); ++i) {
                row[i] = query.value(i);
                byteCount += valueBytes(row.at(i));
            }
            if (byteCount > MaxBytes)
                return fail(tr("Die Abfragen der Berichtsvorlage liefern mehr als %1 MB Daten (bei Abfrage \"%2\"); "
                               "so viel kann ein Bericht nicht fassen.")
                                .arg(MaxBytes / (1024 * 1024))
                                .arg(q.name));
            table.rows << row;
        }
        // next() also returns false when an error or the time limit ends the reading. Without this
        // check a truncated result would pass as complete.
        if (query.lastError().isValid())
            return failed(q, query.lastError());
        tables.insert(q.name, table);
    }
    return true;
}

// The pointer leads into the hash and is valid only while tables is unchanged; Row contexts carry
// it along.
const HNXReportTable *HNXReportData::table(const QString &name) const
{
    const auto it = tables.constFind(name);
    return it == tables.constEnd() ? nullptr : &it.value();
}

// Resolves one name by its form: a leading colon means a parameter, a dot the first row of a
// query, anything else a column of the current row or else a variable. Missing tables, rows and
// columns all give an empty text.
QString HNXReportData::lookup(const QString &name, const Row &row) const
{
    auto cell = [](const HNXReportTable *table, int index, const QString &column) -> QString {
        if (!table || index < 0 || index >= table->rows.size())
            return QString();
        const int c = table->columns.indexOf(column);
        return c < 0 ? QString() : table->rows.at(index).at(c).toString();
    };
    if (name.startsWith(QLatin1Char(':')))
        return parameters.value(name.mid(1));
    const int dot = name.indexOf(QLatin1Char('.'));
    // Split at the first dot: "a.b" reads column "b" from row 0 of query "a", whatever row is
    // being printed.
    if (dot > 0)
        return cell(table(name.left(dot)), 0, name.mid(dot + 1));
    // A column hides a variable of the same name, even when its value is empty.
    if (row.table && row.table->columns.contains(name))
        return cell(row.table, row.index, name);
    return variables.value(name);
}

// Goes through the text once and appends the values as they are, so a "${" inside a diary entry is
// printed and not expanded again.
QString HNXReportData::expand(const QString &text, const Row &row) const
{
    QString out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        // Has to be tested before "${": "$${x}" then yields the literal "${x}", as the rest is
        // copied character by character.
        if (text.midRef(i, 3) == QLatin1String("$${")) {
            out += QLatin1String("${");
            i += 3;
            continue;
        }
        if (text.midRef(i, 2) == QLatin1String("${")) {
            // Without a closing brace the "${" is copied as plain text.
            const int end = text.indexOf(QLatin1Char('}'), i + 2);
            if (end > 0) {
                out += lookup(text.mid(i + 2, end - i - 2).trimmed(), row);
                i = end + 1;
                continue;
            }
        }
        out += text.at(i++);
    }
    return out;
}

bool HNXReportData::holds(const QString &condition, const Row &row) const
{
    QString c = condition.trimmed();
    if (c.isEmpty())
        return true;
    bool negate = false;
    // The "!" is taken off before expansion, so a value that itself begins with "!" does not
    // negate. With "!${n}" and n = "0" the value is false and the condition holds.
    if (c.startsWith(QLatin1Char('!'))) {
        negate = true;
        c = c.mid(1);
    }
    const QString value = expand(c, row).trimmed();
    const bool truth = !value.isEmpty() && value != QLatin1String("0") && value.toLower() != QLatin1String("false");
    return truth != negate;
}
