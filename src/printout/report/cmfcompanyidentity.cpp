#include "cmfcompanyidentity.h"

#include "hnxdocument.h"

#include <QSqlQuery>

namespace
{
const char *const FieldNames[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                  "city", "telephone", "telefax",  "mobile",  "email"};
const int CompanyField = 3;

QString fingerprint(int list, const QStringList &fields)
{
    return QString::number(list) + QChar(0x1f) + fields.join(QChar(0x1f));
}
} // namespace

bool CMfCompanyIdentity::read()
{
    m_rows.clear();
    QStringList columns{QStringLiteral("id"), QStringLiteral("category")};
    for (const char *name : FieldNames)
        columns << QLatin1String(name);
    QSqlQuery query(HNXDocument::database());
    if (!query.exec(QStringLiteral("SELECT %1 FROM company").arg(columns.join(QStringLiteral(", "))))) {
        resolve();
        return false;
    }
    while (query.next()) {
        Row row;
        row.id = query.value(0).toInt();
        const int category = query.value(1).toInt();
        row.list = qAbs(category);
        row.copy = category < 0;
        for (int i = 0; i < int(sizeof FieldNames / sizeof *FieldNames); ++i)
            row.fields << query.value(2 + i).toString().trimmed();
        m_rows << row;
    }
    resolve();
    return true;
}

void CMfCompanyIdentity::resolve()
{
    m_firm.clear();
    m_names.clear();
    // Rows alike in every field, and the firm each such group stands for.
    struct Group {
        QList<int> rows; // indexes into m_rows
        int firm = 0;
        bool live = false;
    };
    QHash<QString, int> groupOf;
    QList<Group> groups;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        const QString key = fingerprint(row.list, row.fields);
        auto it = groupOf.find(key);
        if (it == groupOf.end()) {
            it = groupOf.insert(key, groups.size());
            groups.append(Group());
        }
        Group &group = groups[*it];
        group.rows << i;
        // The firm is its lowest live id; a group of copies only, its lowest id.
        if (!row.copy && (!group.live || row.id < group.firm))
            group.firm = row.id;
        else if (!group.live && row.copy && (group.firm == 0 || row.id < group.firm))
            group.firm = row.id;
        group.live = group.live || !row.copy;
    }
    // Copies that equal no live row: the firm was edited (or renamed) after the lock, or is gone.
    // Such a copy belongs to the one live row of its list that shares the most of its filled-in
    // fields, when it shares at least half of them; a tie, or less, leaves it apart.
    for (Group &group : groups) {
        if (group.live)
            continue;
        const Row &copy = m_rows.at(group.rows.first());
        int filled = 0;
        for (const QString &field : copy.fields)
            filled += !field.isEmpty();
        int best = -1;
        int bestShared = 0;
        bool tie = false;
        for (int g = 0; g < groups.size(); ++g) {
            const Row &live = m_rows.at(groups.at(g).rows.first());
            if (!groups.at(g).live || live.list != copy.list)
                continue;
            int shared = 0;
            for (int f = 0; f < copy.fields.size(); ++f)
                shared += !copy.fields.at(f).isEmpty() && live.fields.at(f) == copy.fields.at(f);
            if (shared > bestShared) {
                best = g;
                bestShared = shared;
                tie = false;
            } else if (shared == bestShared && shared > 0) {
                tie = true;
            }
        }
        if (best >= 0 && !tie && 2 * bestShared >= filled)
            group.firm = groups.at(best).firm;
    }
    for (const Group &group : qAsConst(groups))
        for (int i : group.rows)
            m_firm.insert(m_rows.at(i).id, group.firm);
    for (const Row &row : qAsConst(m_rows))
        if (m_firm.value(row.id) == row.id)
            m_names.insert(row.id, row.fields.at(CompanyField));
}

int CMfCompanyIdentity::firmOf(int companyId) const
{
    return m_firm.value(companyId, companyId);
}

QString CMfCompanyIdentity::nameOf(int firmId) const
{
    return m_names.value(firmId);
}
