// Rows of the two address lists (persons, companies) with their frozen copies, and of the
// mail address lists.
#include "hnxcompanycategory.h"
#include "hnxcompanycopyorigin.h"
#include "hnxdocument.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QSqlRecord>

namespace
{

QVariant emptyCompanyText()
{
    return QStringLiteral("");
}

int appendListRow(HNXSqlTableModel *model, int category, const QString &type)
{
    if (!model)
        return -1;
    model->fetchAll();
    const QVariant none = emptyCompanyText();
    return model->appendRow({{QStringLiteral("category"), category},
                             {QStringLiteral("type"), type.isNull() ? none : QVariant(type)},
                             {QStringLiteral("firstname"), none},
                             {QStringLiteral("lastname"), none},
                             {QStringLiteral("company"), none},
                             {QStringLiteral("street"), none},
                             {QStringLiteral("plz"), none},
                             {QStringLiteral("city"), none},
                             {QStringLiteral("telephone"), none},
                             {QStringLiteral("telefax"), none},
                             {QStringLiteral("mobile"), none},
                             {QStringLiteral("email"), none},
                             // Frozen copies share the list's order, so they count here too.
                             {QStringLiteral("pos"), model->maxPos() + 1}});
}

} // namespace

int HNXDocument::appendCompany1(const QString &type)
{
    return appendListRow(m_modelCompany1, int(CompanyCategory::Person), type);
}

int HNXDocument::appendCompany2()
{
    return appendListRow(m_modelCompany2, int(CompanyCategory::Company), QString());
}

int HNXDocument::appendAddressList()
{
    if (!m_modelAddressList)
        return -1;
    m_modelAddressList->fetchAll();
    return m_modelAddressList->appendRow({{QStringLiteral("name"), tr("Neue Adressliste")}});
}

int HNXDocument::appendAddressListItem(int addresslist_id)
{
    // Items of no list would never be shown nor removed again.
    if (!m_modelAddressList || addresslist_id <= 0)
        return -1;
    HNXSqlTableModel *model = modelAddressListItem(addresslist_id);
    if (!model)
        return -1;
    model->fetchAll();
    const QVariant none = emptyCompanyText();
    return model->appendRow({{QStringLiteral("addresslist_id"), addresslist_id},
                             {QStringLiteral("active"), false},
                             {QStringLiteral("bcc"), true},
                             {QStringLiteral("type"), none},
                             {QStringLiteral("lastname"), none},
                             {QStringLiteral("company"), none},
                             {QStringLiteral("email"), none}});
}

int HNXDocument::copyCompany(int row, int list)
{
    if (list != 1 && list != 2)
        return -1;
    HNXSqlTableModel *model = list == 1 ? m_modelCompany1 : m_modelCompany2;
    if (!model)
        return -1;
    model->fetchAll();
    if (row < 0 || row >= model->rowCount())
        return -1;
    const int sourceId = model->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
    if (sourceId <= 0)
        return -1;
    // The copy and the record of its firm are written together or not at all.
    TransactionGuard guard(this);
    if (!guard.isActive())
        return -1;

    QHash<QString, QVariant> source;
    const QSqlRecord record = model->record();
    for (int column = 0; column < record.count(); ++column) {
        const QString field = record.fieldName(column);
        if (field != QLatin1String("id") && field != QLatin1String("pos"))
            source.insert(field, model->value(row, field, Qt::EditRole));
    }
    const int copy = list == 1 ? appendCompany1(QString()) : appendCompany2();
    if (copy < 0)
        return -1;
    source.insert(QStringLiteral("category"),
                  list == 1 ? int(CompanyCategory::PersonCopy) : int(CompanyCategory::CompanyCopy));
    bool ok = true;
    for (auto it = source.cbegin(); it != source.cend(); ++it)
        ok = model->setValue(copy, it.key(), it.value(), Qt::EditRole) && ok;
    const int id = model->value(copy, QStringLiteral("id"), Qt::EditRole).toInt();
    // The record goes first: the copy, still pending, is dropped again when either fails.
    if (!ok || id <= 0 || !HNXCompanyCopyOrigin::record(database(), id, sourceId) || !model->submitAllLogged() ||
        !guard.commit()) {
        // A copy that did not reach the diary must not stay behind to be written half later.
        model->revertRow(copy);
        return -1;
    }
    return id;
}

bool HNXDocument::copyReferencedCompanies(QMap<int, int> &ids)
{
    bool ok = true;
    // Companies first, then persons; a key found in neither list keeps -1.
    const struct {
        HNXSqlTableModel *model;
        int list;
        int copyCategory;
    } lists[] = {{m_modelCompany2, 2, int(CompanyCategory::CompanyCopy)},
                 {m_modelCompany1, 1, int(CompanyCategory::PersonCopy)}};
    for (const auto &l : lists) {
        if (!l.model)
            continue;
        l.model->fetchAll();
        // Each copy re-reads the list; the rows to visit are fixed by their ids beforehand.
        QList<int> toCopy;
        for (int r = 0; r < l.model->rowCount(); ++r) {
            const int id = l.model->value(r, QStringLiteral("id"), Qt::EditRole).toInt();
            const int category = l.model->value(r, QStringLiteral("category"), Qt::EditRole).toInt();
            if (ids.contains(id) && category != l.copyCategory)
                toCopy << id;
        }
        for (int id : qAsConst(toCopy)) {
            const int copyId = copyCompany(l.model->rowById(id), l.list);
            if (copyId >= 0)
                ids[id] = copyId;
            else
                ok = false;
        }
    }
    return ok;
}
