/*
 * Builds a flat list of display texts and ids from the address lists and shares one object per
 * family among its callers. forKind() finds or creates that object and then calls refresh(), which
 * compares the source lists, the display formats and a stale flag with what the entries were made
 * from and rebuilds only on a difference. Signals of the source lists merely set the flag, so many
 * changes in a row cost one rebuild at the next request. The widest row is cached separately and
 * measured on demand.
 */
#include "hnxcompanychoices.h"

#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxsqltablemodel.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace
{
int g_builds = 0;
qint64 g_measuredEntries = 0;
qint64 g_textsRead = 0;
} // namespace

HNXCompanyChoices::HNXCompanyChoices(HNXDocument *document, Family family, QObject *parent)
    : QAbstractListModel(parent), m_document(document), m_family(family)
{
}

// The family is the key, not the kind: kind 17 becomes PersonsThenCompanies, whose value 3 gives
// the name companyChoices3, while a kind not named here falls to Companies. The object is looked
// up by that name among the owner's direct children, so the name must stay unique for each family.
HNXCompanyChoices *HNXCompanyChoices::forKind(HNXDocument *document, int kind)
{
    if (!document)
        return nullptr;
    const Family family = kind == 1    ? Family::Persons
                          : kind == 3  ? Family::CompaniesAsPersons
                          : kind == 17 ? Family::PersonsThenCompanies
                                       : Family::Companies;
    // Kept by the list it is made of, so that it goes with the diary's models.
    HNXSqlTableModel *owner = family == Family::Persons ? document->modelCompany1() : document->modelCompany2();
    if (!owner)
        return nullptr;
    const QString name = QStringLiteral("companyChoices%1").arg(int(family));
    auto *choices = owner->findChild<HNXCompanyChoices *>(name, Qt::FindDirectChildrenOnly);
    if (!choices) {
        choices = new HNXCompanyChoices(document, family, owner);
        choices->setObjectName(name);
    }
    choices->refresh();
    return choices;
}

int HNXCompanyChoices::builds()
{
    return g_builds;
}

qint64 HNXCompanyChoices::measuredEntries()
{
    return g_measuredEntries;
}

qint64 HNXCompanyChoices::textsRead()
{
    return g_textsRead;
}

int HNXCompanyChoices::widestRow(const QFont &font)
{
    // -2 means not measured, whereas -1 is a valid result for no entries and is cached like any
    // row.
    if (m_widestRow != -2 && font == m_measuredFont)
        return m_widestRow;
    const QFontMetrics metrics(font);
    int widest = -1;
    int row = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        const int width = metrics.horizontalAdvance(m_entries.at(i).text);
        // Strictly wider, so the first of equally wide entries wins: widths 40, 70, 70 give row 1.
        // Starting at -1 lets even a text of width 0 count.
        if (width > widest) {
            widest = width;
            row = i;
        }
    }
    g_measuredEntries += m_entries.size();
    m_measuredFont = font;
    m_widestRow = row;
    return row;
}

// No signal reports a format change to this class, so the settings are compared as a whole on each
// refresh. A setting that affects the row texts but is absent here would leave old texts in the
// list.
QVector<int> HNXCompanyChoices::formatKey()
{
    return {companyFormatField1(),
            companyFormatField2(),
            companyFormatField3(),
            companyFormatField2InBrackets(),
            companyFormatField3InBrackets(),
            personFormatField1(),
            personFormatField2(),
            personFormatField3(),
            personFormatField4(),
            personFormatField3InBrackets(),
            personFormatField4InBrackets()};
}

void HNXCompanyChoices::watch(HNXSqlTableModel *list)
{
    if (!list)
        return;
    // Only marks; rebuilding here would run in the middle of the source list's own change, and
    // again for each further signal.
    const auto stale = [this] { m_stale = true; };
    m_watching << connect(list, &QAbstractItemModel::dataChanged, this, stale)
               << connect(list, &QAbstractItemModel::rowsInserted, this, stale)
               << connect(list, &QAbstractItemModel::rowsRemoved, this, stale)
               << connect(list, &QAbstractItemModel::rowsMoved, this, stale)
               << connect(list, &QAbstractItemModel::modelReset, this, stale)
               << connect(list, &QAbstractItemModel::layoutChanged, this, stale);
}

void HNXCompanyChoices::refresh()
{
    if (!m_document)
        return;
    const bool withPersons = m_family == Family::Persons || m_family == Family::PersonsThenCompanies;
    const bool withCompanies = m_family != Family::Persons;
    HNXSqlTableModel *persons = withPersons ? m_document->modelCompany1() : nullptr;
    HNXSqlTableModel *companies = withCompanies ? m_document->modelCompany2() : nullptr;
    const QVector<int> formats = formatKey();
    if (!m_stale && persons == m_persons && companies == m_companies && formats == m_formats)
        return;
    // The old connections go first, as a replaced list that still exists would otherwise keep
    // marking the entries stale.
    if (persons != m_persons || companies != m_companies) {
        for (const QMetaObject::Connection &connection : qAsConst(m_watching))
            disconnect(connection);
        m_watching.clear();
        m_persons = persons;
        m_companies = companies;
        watch(persons);
        watch(companies);
    }
    m_formats = formats;
    beginResetModel();
    m_entries.clear();
    m_entries.append({QCoreApplication::translate("HNXItemDelegate", "Neu..."), -1});
    switch (m_family) {
    case Family::Persons:
        append(persons, -1, true);
        break;
    case Family::CompaniesAsPersons:
        append(companies, -2, true);
        break;
    case Family::PersonsThenCompanies:
        append(persons, -1, true);
        append(companies, -2, true);
        break;
    case Family::Companies:
        append(companies, -2, false);
        break;
    }
    m_entries.squeeze();
    m_widestRow = -2;
    // Reading the lists may have fetched their rows: that is no change of the companies.
    m_stale = false;
    endResetModel();
    ++g_builds;
}

void HNXCompanyChoices::append(HNXSqlTableModel *list, int frozenCategory, bool personFormat)
{
    if (!list)
        return;
    // rowCount() counts loaded rows only, so everything must be fetched before the loop.
    list->fetchAll();
    const int category = list->fieldIndex(QStringLiteral("category"));
    const int id = list->fieldIndex(QStringLiteral("id"));
    const int rows = list->rowCount();
    m_entries.reserve(m_entries.size() + rows);
    for (int row = 0; row < rows; ++row) {
        if (list->index(row, category).data(Qt::EditRole).toInt() == frozenCategory)
            continue;
        const QString text = personFormat ? formatPersonRow(list, row, QStringLiteral(" "))
                                          : formatCompanyRow(list, row, QStringLiteral(" "));
        // Skipped rows shift the numbering, so an entry's row is not its row in the address list;
        // the id is the link back.
        if (!text.isEmpty())
            m_entries.append({text, list->index(row, id).data(Qt::EditRole).toInt()});
    }
}

int HNXCompanyChoices::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant HNXCompanyChoices::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        ++g_textsRead;
        return entry.text;
    }
    if (role == Qt::UserRole)
        return entry.id;
    return QVariant();
}

bool HNXCompanyChoices::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > m_entries.size() || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    // New entries are blank with id -1 until setData() fills in text and id, one role per call.
    m_entries.insert(row, count, Entry{QString(), -1});
    m_widestRow = -2;
    endInsertRows();
    return true;
}

bool HNXCompanyChoices::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return false;
    Entry &entry = m_entries[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        entry.text = value.toString();
        m_widestRow = -2;
    } else if (role == Qt::UserRole)
        entry.id = value.toInt();
    else
        return false;
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags HNXCompanyChoices::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The inherited search asks data() for each row it visits; this shortcut compares the ids directly
// for a single exact search from the first row, the kind QComboBox::findData() makes by default.
// Other searches go to the base class, including one with an invalid start, whose row is -1.
QModelIndexList HNXCompanyChoices::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                         Qt::MatchFlags flags) const
{
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    if (role != Qt::UserRole || flags != exact || start.row() != 0 || hits != 1 || !value.isValid() ||
        !value.canConvert<int>())
        return QAbstractListModel::match(start, role, value, hits, flags);
    bool number = false;
    const int id = value.toInt(&number);
    // A value that is no number matches nothing: "12" finds id 12, while "abc" gives an empty
    // result and not an entry with id 0.
    if (number) {
        for (int row = 0; row < m_entries.size(); ++row) {
            if (m_entries.at(row).id == id)
                return {index(row)};
        }
    }
    return {};
}
