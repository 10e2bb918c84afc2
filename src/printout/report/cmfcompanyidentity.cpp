#include "cmfcompanyidentity.h"

#include "hnxcompanycopyorigin.h"
#include "hnxcompanyformat.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <climits>

namespace
{
const QStringList &fieldNames()
{
    return HNXCompanyCopyOrigin::fields();
}
int fieldCount()
{
    return fieldNames().size();
}
int companyField()
{
    static const int index = fieldNames().indexOf(QStringLiteral("company"));
    return index;
}
// The rank of a live row's fields: a firm is shown as it is now, a group of copies as its newest.
const int AsItIs = INT_MAX;
// Names bound to one reading of the live rows; SQLite takes at most 999 values in older builds.
const int NamesPerReading = 400;

QString idList(const QList<int> &ids)
{
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    return numbers.join(QLatin1Char(','));
}

QStringList readFields(const QSqlQuery &query, int first)
{
    QStringList fields;
    for (int i = 0; i < fieldCount(); ++i)
        fields << query.value(first + i).toString();
    return fields;
}

// The rows of table company of those names (id, category and the fields) that meet the
// condition, in readings of bounded size; false on a database error.
bool readNamed(const QSqlDatabase &db, const QStringList &names, const QString &condition,
               const std::function<void(const QSqlQuery &)> &onRow)
{
    QStringList select{QStringLiteral("id"), QStringLiteral("category")};
    select << fieldNames();
    for (int at = 0; at < names.size(); at += NamesPerReading) {
        const QStringList part = names.mid(at, NamesPerReading);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        QStringList marks;
        for (int i = 0; i < part.size(); ++i)
            marks << QStringLiteral("?");
        query.prepare(QStringLiteral("SELECT %1 FROM company WHERE %2 AND company IN (%3)")
                          .arg(select.join(QStringLiteral(", ")), condition, marks.join(QLatin1Char(','))));
        for (const QString &name : part)
            query.addBindValue(name);
        if (!query.exec())
            return false;
        while (query.next())
            onRow(query);
    }
    return true;
}
} // namespace

QString CMfCompanyIdentity::columns(const QString &alias, bool withRecord)
{
    QStringList list{alias + QStringLiteral(".id AS ") + alias + QStringLiteral("_row_id"),
                     alias + QStringLiteral(".category")};
    for (const QString &name : fieldNames())
        list << alias + QLatin1Char('.') + name;
    // The source's columns named apart: a reader that looks a column up by name finds the row's own.
    const QString source = alias + QStringLiteral("_source");
    if (withRecord) {
        list << alias + QStringLiteral("_origin.source_id AS ") + alias + QStringLiteral("_origin_source")
             << source + QStringLiteral(".category AS ") + source + QStringLiteral("_category");
        for (const QString &name : fieldNames())
            list << source + QLatin1Char('.') + name + QStringLiteral(" AS ") + source + QLatin1Char('_') + name;
    } else {
        for (int i = 0; i < 2 + fieldCount(); ++i)
            list << QStringLiteral("NULL");
    }
    return list.join(QStringLiteral(", "));
}

QString CMfCompanyIdentity::recordJoin(const QString &alias)
{
    return QStringLiteral(" LEFT JOIN %1 AS %2_origin ON %2_origin.copy_id=%2.id LEFT JOIN company AS %2_source ON "
                          "%2_source.id=%2_origin.source_id")
        .arg(HNXCompanyCopyOrigin::table(), alias);
}

int CMfCompanyIdentity::firstColumn(const QSqlQuery &query, const QString &alias)
{
    return query.record().indexOf(alias + QStringLiteral("_row_id"));
}

int CMfCompanyIdentity::columnCount()
{
    return 2 + fieldCount() + 2 + fieldCount();
}

void CMfCompanyIdentity::addRow(const QSqlQuery &query, int first)
{
    if (query.isNull(first))
        return;
    Row row;
    row.id = query.value(first).toInt();
    if (m_added.contains(row.id))
        return;
    row.category = query.value(first + 1).toInt();
    row.fields = readFields(query, first + 2);
    const int record = first + 2 + fieldCount();
    row.recorded = !query.isNull(record);
    row.source = query.value(record).toInt();
    row.sourceExists = !query.isNull(record + 1);
    row.sourceLive = row.sourceExists && query.value(record + 1).toInt() == -row.category;
    if (row.sourceLive)
        row.sourceFields = readFields(query, record + 2);
    m_added.insert(row.id, m_rows.size());
    m_rows << row;
}

void CMfCompanyIdentity::settle(int rowId, int firm, int rank, const QStringList &fields)
{
    m_distinctionsMade = false;
    m_firm.insert(rowId, firm);
    const auto from = m_fieldsFrom.constFind(firm);
    if (from == m_fieldsFrom.constEnd() || *from < rank) {
        m_fieldsFrom.insert(firm, rank);
        m_fields.insert(firm, fields);
    }
}

bool CMfCompanyIdentity::resolve(const QSqlDatabase &db)
{
    const bool settled = settleUnrecorded(db);
    return readNamesakes(db) && settled;
}

bool CMfCompanyIdentity::settleUnrecorded(const QSqlDatabase &db)
{
    QList<Row> unrecorded;
    for (const Row &row : qAsConst(m_rows)) {
        if (row.category >= 0)
            settle(row.id, row.id, AsItIs, row.fields);
        else if (row.recorded && row.sourceLive)
            settle(row.id, row.source, AsItIs, row.sourceFields);
        else if (row.recorded)
            // The firm is gone (or its id now names no row of the list): its copies stay together.
            settle(row.id, row.sourceExists ? row.id : row.source, row.id, row.fields);
        else
            unrecorded << row;
    }
    if (unrecorded.isEmpty())
        return true;

    // Copies made before the record: the live rows equal to one in every field carry its name.
    QStringList names;
    for (const Row &row : qAsConst(unrecorded))
        if (!names.contains(row.fields.at(companyField())))
            names << row.fields.at(companyField());
    QHash<QString, QList<int>> liveRows; // likeness -> live ids
    QHash<int, QStringList> liveFields;
    const bool ok = readNamed(db, names, QStringLiteral("category > 0"), [&](const QSqlQuery &query) {
        const QStringList fields = readFields(query, 2);
        const int id = query.value(0).toInt();
        liveRows[HNXCompanyCopyOrigin::likeness(query.value(1).toInt(), fields)] << id;
        liveFields.insert(id, fields);
    });
    QHash<QString, int> apart; // likeness -> lowest id of the copies standing apart
    for (const Row &row : qAsConst(unrecorded)) {
        const QString key = HNXCompanyCopyOrigin::likeness(-row.category, row.fields);
        const QList<int> live = liveRows.value(key);
        // Equal to two live rows, it could be either: it is not given to one of them.
        if (live.size() == 1) {
            settle(row.id, live.first(), AsItIs, liveFields.value(live.first()));
            continue;
        }
        const auto group = apart.constFind(key);
        if (group == apart.constEnd() || row.id < *group)
            apart.insert(key, row.id);
    }
    for (const Row &row : qAsConst(unrecorded)) {
        const QString key = HNXCompanyCopyOrigin::likeness(-row.category, row.fields);
        if (liveRows.value(key).size() != 1) {
            settle(row.id, apart.value(key), row.id, row.fields);
            m_apart.insert(apart.value(key));
        }
    }
    return ok;
}

bool CMfCompanyIdentity::readNamesakes(const QSqlDatabase &db)
{
    m_distinctionsMade = false;
    m_namesakes.clear();
    // The names as stored and as shown, each bound once.
    QStringList names;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        if (m_apart.contains(it.key()))
            continue;
        const QString stored = it->value(companyField());
        for (const QString &name : {stored, stored.trimmed()})
            if (!name.isEmpty() && !names.contains(name))
                names << name;
    }
    // The firms the lists' dialog offers.
    return readNamed(db, names, QStringLiteral("category = 2"), [&](const QSqlQuery &query) {
        const int id = query.value(0).toInt();
        if (!m_fields.contains(id))
            m_namesakes.insert(id, readFields(query, 2));
    });
}

int CMfCompanyIdentity::firmOf(int companyId) const
{
    return m_firm.value(companyId, companyId);
}

QString CMfCompanyIdentity::nameOf(int firmId) const
{
    return m_fields.value(firmId).value(companyField()).trimmed();
}

QMap<QString, QString> CMfCompanyIdentity::fieldsOf(int firmId) const
{
    QMap<QString, QString> shown;
    const auto fields = m_fields.constFind(firmId);
    if (fields == m_fields.constEnd())
        return shown;
    for (int i = 0; i < fieldCount(); ++i)
        shown.insert(fieldNames().at(i), fields->value(i).trimmed());
    return shown;
}

bool CMfCompanyIdentity::standsApart(int firmId) const
{
    return m_apart.contains(firmId);
}

CMfCompanyIdentity::Shown CMfCompanyIdentity::shownOf(int firmId) const
{
    Shown shown;
    shown.fields = fieldsOf(firmId);
    if (shown.fields.isEmpty())
        return shown;
    if (!m_distinctionsMade) {
        // The firms and the copies no firm can claim are told apart each among their own: the
        // latter say what they are. The firms as they are now are numbered first, in the order of
        // the address list's ids as the dialog numbers them, then the firms that are gone.
        QList<QPair<int, QMap<QString, QString>>> firms, apart;
        QList<QPair<bool, int>> order;
        for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
            order << qMakePair(m_fieldsFrom.value(it.key()) != AsItIs, it.key());
        for (auto it = m_namesakes.cbegin(); it != m_namesakes.cend(); ++it)
            order << qMakePair(false, it.key());
        std::sort(order.begin(), order.end());
        for (const auto &firm : qAsConst(order)) {
            const int id = firm.second;
            QMap<QString, QString> fields;
            const QStringList values = m_fields.contains(id) ? m_fields.value(id) : m_namesakes.value(id);
            for (int i = 0; i < fieldCount(); ++i)
                fields.insert(fieldNames().at(i), values.value(i).trimmed());
            (m_apart.contains(id) ? apart : firms) << qMakePair(id, fields);
        }
        m_distinctions = firmDistinctions(firms);
        m_distinctions.insert(firmDistinctions(apart));
        m_distinctionsMade = true;
    }
    const FirmDistinction distinction = m_distinctions.value(firmId);
    shown.distinction = distinction.columns;
    shown.number = distinction.number;
    shown.apart = m_apart.contains(firmId);
    return shown;
}

namespace
{
QStringList withApart(QStringList words, bool apart)
{
    if (apart)
        words << CMfCompanyIdentity::tr("nicht eindeutig zuzuordnen");
    return words;
}
} // namespace

QString CMfCompanyIdentity::labelOf(int firmId) const
{
    const Shown firm = shownOf(firmId);
    return withDistinction(firm.fields.value(QStringLiteral("company")),
                           withApart(distinctionValues(firm.fields, firm.distinction), firm.apart), firm.number);
}

QString CMfCompanyIdentity::companyText(const Shown &firm, bool lineBreak)
{
    return withDistinction(formatCompanyFields(firm.fields, lineBreak),
                           withApart(companyDistinctionValues(firm.fields, firm.distinction), firm.apart), firm.number);
}

QString CMfCompanyIdentity::personText(const Shown &firm, bool lineBreak)
{
    return withDistinction(formatPersonFields(firm.fields, lineBreak),
                           withApart(personDistinctionValues(firm.fields, firm.distinction), firm.apart), firm.number);
}

QString CMfCompanyIdentity::unassignedNote(const QString &amount, bool underNoFirm)
{
    return underNoFirm ? tr("Keiner Firma eindeutig zuzuordnen und daher bei keiner Firma aufgeführt: %1 aus "
                            "abgeschlossenen Berichten.")
                             .arg(amount)
                       : tr("Keiner Firma eindeutig zuzuordnen und daher getrennt unter dem Namen im Baubericht "
                            "aufgeführt: %1 aus abgeschlossenen Berichten.")
                             .arg(amount);
}

void CMfCompanyIdentity::eachRow(const QSqlDatabase &db, QSqlQuery &query, int first,
                                 const std::function<void(const QSqlQuery &, int firm)> &onRow)
{
    while (query.next())
        addRow(query, first);
    resolve(db);
    query.seek(QSql::BeforeFirstRow);
    while (query.next())
        onRow(query, query.isNull(first) ? 0 : firmOf(query.value(first).toInt()));
}

namespace
{
// The copies made before the record that equal a chosen row in every field: with `alone` those
// that equal no other row of its list (they count with the chosen firm), else those that equal
// another as well (they could be either's).
QString equalCopiesSql(const QList<int> &ids, bool recorded, bool alone)
{
    const auto equal = [](const QString &a, const QString &b) {
        QStringList terms;
        for (const QString &name : fieldNames())
            terms << QStringLiteral("ifnull(%1.%3, '')=ifnull(%2.%3, '')").arg(a, b, name);
        return terms.join(QStringLiteral(" AND "));
    };
    return QStringLiteral("SELECT c.id FROM company AS f JOIN company AS c ON c.category=-f.category AND %1 "
                          "WHERE f.id IN (%2) AND f.category > 0%3 AND %4 (SELECT 1 FROM company AS o "
                          "WHERE o.category=f.category AND o.id<>f.id AND %5)")
        .arg(equal(QStringLiteral("c"), QStringLiteral("f")), idList(ids),
             recorded ? QStringLiteral(" AND c.id NOT IN (SELECT copy_id FROM %1)").arg(HNXCompanyCopyOrigin::table())
                      : QString(),
             alone ? QStringLiteral("NOT EXISTS") : QStringLiteral("EXISTS"),
             equal(QStringLiteral("c"), QStringLiteral("o")));
}

// The ids the statements give, each once, after those already known.
QList<int> collectIds(const QSqlDatabase &db, const QStringList &statements, QList<int> all)
{
    QSet<int> known(all.cbegin(), all.cend());
    for (const QString &sql : statements) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(sql))
            continue;
        while (query.next()) {
            const int id = query.value(0).toInt();
            if (!known.contains(id)) {
                known.insert(id);
                all << id;
            }
        }
    }
    return all;
}
} // namespace

QList<int> CMfCompanyIdentity::withCopies(const QSqlDatabase &db, const QList<int> &ids)
{
    if (ids.isEmpty())
        return ids;
    const bool recorded = HNXCompanyCopyOrigin::lookedFor(db);
    QStringList statements;
    if (recorded)
        statements << QStringLiteral("SELECT copy_id FROM %1 WHERE source_id IN (%2)")
                          .arg(HNXCompanyCopyOrigin::table(), idList(ids));
    // Equal to two, a copy could be either's and counts with neither.
    statements << equalCopiesSql(ids, recorded, true);
    return collectIds(db, statements, ids);
}

QList<int> CMfCompanyIdentity::doubtfulCopies(const QSqlDatabase &db, const QList<int> &ids)
{
    if (ids.isEmpty())
        return ids;
    const bool recorded = HNXCompanyCopyOrigin::lookedFor(db);
    return collectIds(db, {equalCopiesSql(ids, recorded, false)}, {});
}

QList<int> CMfCompanyIdentity::chosenFirms(const QSqlDatabase &db, bool chosen, const QList<int> &ids)
{
    return chosen ? withCopies(db, ids) : ids;
}
