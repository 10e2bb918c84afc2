#include "cmfcompanyidentity.h"

#include "hnxcompanycopyorigin.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <climits>

namespace
{
const char *const FieldNames[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                  "city", "telephone", "telefax",  "mobile",  "email"};
const int FieldCount = int(sizeof FieldNames / sizeof *FieldNames);
const int CompanyField = 3;
// Names bound to one reading of the live rows; SQLite takes at most 999 values in older builds.
const int NamesPerReading = 400;

QString fingerprint(int list, const QStringList &fields)
{
    return QString::number(list) + QChar(0x1f) + fields.join(QChar(0x1f));
}

QString idList(const QList<int> &ids)
{
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    return numbers.join(QLatin1Char(','));
}
} // namespace

QString CMfCompanyIdentity::columns(const QString &alias, bool withRecord)
{
    QStringList list{alias + QStringLiteral(".id"), alias + QStringLiteral(".category")};
    for (const char *name : FieldNames)
        list << alias + QLatin1Char('.') + QLatin1String(name);
    if (withRecord)
        list << alias + QStringLiteral("_origin.source_id") << alias + QStringLiteral("_source.category")
             << alias + QStringLiteral("_source.company");
    else
        list << QStringLiteral("NULL") << QStringLiteral("NULL") << QStringLiteral("NULL");
    return list.join(QStringLiteral(", "));
}

QString CMfCompanyIdentity::recordJoin(const QString &alias)
{
    return QStringLiteral(" LEFT JOIN %1 AS %2_origin ON %2_origin.copy_id=%2.id LEFT JOIN company AS %2_source ON "
                          "%2_source.id=%2_origin.source_id")
        .arg(HNXCompanyCopyOrigin::table(), alias);
}

void CMfCompanyIdentity::addRow(const QSqlQuery &query, int first)
{
    if (query.isNull(first))
        return;
    Row row;
    row.id = query.value(first).toInt();
    row.category = query.value(first + 1).toInt();
    for (int i = 0; i < FieldCount; ++i)
        row.fields << query.value(first + 2 + i).toString();
    const int record = first + 2 + FieldCount;
    row.recorded = !query.isNull(record);
    row.source = query.value(record).toInt();
    row.sourceExists = !query.isNull(record + 1);
    row.sourceLive = row.sourceExists && query.value(record + 1).toInt() == -row.category;
    row.sourceName = query.value(record + 2).toString().trimmed();
    m_rows << row;
}

void CMfCompanyIdentity::settle(const Row &row, int firm, const QString &name)
{
    m_firm.insert(row.id, firm);
    // A live firm is known by its own name; a group of copies by that of its newest copy.
    const int rank = firm == row.id && row.category > 0 ? INT_MAX : row.id;
    const auto from = m_nameFrom.constFind(firm);
    if (from == m_nameFrom.constEnd() || *from < rank) {
        m_nameFrom.insert(firm, rank);
        m_names.insert(firm, name);
    }
}

bool CMfCompanyIdentity::resolve(const QSqlDatabase &db)
{
    QList<Row> unrecorded;
    for (const Row &row : qAsConst(m_rows)) {
        const QString own = row.fields.at(CompanyField).trimmed();
        if (row.category >= 0)
            settle(row, row.id, own);
        else if (row.recorded && row.sourceLive)
            settle(row, row.source, row.sourceName);
        else if (row.recorded)
            // The firm is gone (or its id now names no row of the list): its copies stay together.
            settle(row, row.sourceExists ? row.id : row.source, own);
        else
            unrecorded << row;
    }
    if (unrecorded.isEmpty())
        return true;

    // Copies made before the record: the live rows equal to one in every field carry its name.
    QStringList names;
    for (const Row &row : qAsConst(unrecorded))
        if (!names.contains(row.fields.at(CompanyField)))
            names << row.fields.at(CompanyField);
    QHash<QString, QList<int>> liveRows; // fingerprint -> live ids
    QHash<int, QString> liveNames;
    bool ok = true;
    QStringList select{QStringLiteral("id"), QStringLiteral("category")};
    for (const char *name : FieldNames)
        select << QLatin1String(name);
    for (int at = 0; at < names.size(); at += NamesPerReading) {
        const QStringList part = names.mid(at, NamesPerReading);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        QStringList marks;
        for (int i = 0; i < part.size(); ++i)
            marks << QStringLiteral("?");
        query.prepare(QStringLiteral("SELECT %1 FROM company WHERE category > 0 AND company IN (%2)")
                          .arg(select.join(QStringLiteral(", ")), marks.join(QLatin1Char(','))));
        for (const QString &name : part)
            query.addBindValue(name);
        if (!query.exec()) {
            ok = false;
            break;
        }
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < FieldCount; ++i)
                fields << query.value(2 + i).toString();
            const int id = query.value(0).toInt();
            liveRows[fingerprint(query.value(1).toInt(), fields)] << id;
            liveNames.insert(id, fields.at(CompanyField).trimmed());
        }
    }
    QHash<QString, int> apart; // fingerprint -> lowest id of the copies standing apart
    for (const Row &row : qAsConst(unrecorded)) {
        const QString key = fingerprint(-row.category, row.fields);
        const QList<int> live = liveRows.value(key);
        // Equal to two live rows, it could be either: it is not given to one of them.
        if (live.size() == 1) {
            settle(row, live.first(), liveNames.value(live.first()));
            continue;
        }
        const auto group = apart.constFind(key);
        if (group == apart.constEnd() || row.id < *group)
            apart.insert(key, row.id);
    }
    for (const Row &row : qAsConst(unrecorded))
        if (liveRows.value(fingerprint(-row.category, row.fields)).size() != 1)
            settle(row, apart.value(fingerprint(-row.category, row.fields)), row.fields.at(CompanyField).trimmed());
    return ok;
}

int CMfCompanyIdentity::firmOf(int companyId) const
{
    return m_firm.value(companyId, companyId);
}

QString CMfCompanyIdentity::nameOf(int firmId) const
{
    return m_names.value(firmId);
}

QList<int> CMfCompanyIdentity::withCopies(const QSqlDatabase &db, const QList<int> &ids)
{
    QList<int> all = ids;
    if (ids.isEmpty())
        return all;
    QSet<int> known(ids.cbegin(), ids.cend());
    const bool recorded = HNXCompanyCopyOrigin::exists(db);
    QStringList statements;
    if (recorded)
        statements << QStringLiteral("SELECT copy_id FROM %1 WHERE source_id IN (%2)")
                          .arg(HNXCompanyCopyOrigin::table(), idList(ids));
    // Copies made before the record, equal to a chosen row in every field.
    QStringList equal;
    for (const char *name : FieldNames)
        equal << QStringLiteral("c.%1=f.%1").arg(QLatin1String(name));
    statements
        << QStringLiteral("SELECT c.id FROM company AS f JOIN company AS c ON c.category=-f.category AND %1 "
                          "WHERE f.id IN (%2) AND f.category > 0%3")
               .arg(equal.join(QStringLiteral(" AND ")), idList(ids),
                    recorded
                        ? QStringLiteral(" AND c.id NOT IN (SELECT copy_id FROM %1)").arg(HNXCompanyCopyOrigin::table())
                        : QString());
    for (const QString &sql : qAsConst(statements)) {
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
