/*
 * Searches the daily reports with a matcher and counts the hits per report and section. run()
 * indexes the rows of both company models by id, tests the fields of the report's own row, then
 * goes through the section tables listed in sources(). These are read through the document's
 * models or by one SQL query per source, with unsaved changes taken from the models. Company
 * columns hold ids, which companyMatches() looks up in the indexes, remembering the answer. The
 * indexes, answers and pending pairs are shared members, so the helpers depend on run() having
 * prepared them.
 */
#include "hnxreportsearch.h"

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxlogging.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace
{

using ModelAccessor = HNXSqlTableModel *(HNXDocument::*)(int);

// company marks a column that holds a company id; its value goes to companyMatches(), the others
// straight to the matcher. Without the flag the search would test the bare number.
struct Field {
    const char *name;
    bool company;
};

// The macro just marks the texts for translation; sectionTitle() translates them when asked. The
// position is the section number that entryFields and Source::section use too, so a change of
// order must be made in all three.
const char *const sectionTitles[HNXReportSearch::SectionCount] = {
    QT_TRANSLATE_NOOP("HNXSearchWidget", "Bautenstand"),   QT_TRANSLATE_NOOP("HNXSearchWidget", "Anwesende"),
    QT_TRANSLATE_NOOP("HNXSearchWidget", "Störungen"),     QT_TRANSLATE_NOOP("HNXSearchWidget", "Vermerke"),
    QT_TRANSLATE_NOOP("HNXSearchWidget", "Bauablauf"),     QT_TRANSLATE_NOOP("HNXSearchWidget", "Baustoffe"),
    QT_TRANSLATE_NOOP("HNXSearchWidget", "Planlieferung"), QT_TRANSLATE_NOOP("HNXSearchWidget", "Geräte und Maschinen"),
};

// Fields of the report's own row, per section.
const QVector<QVector<const char *>> entryFields = {
    {"user_id", "inspection_date", "inspection_time_from", "inspection_time_to", "env_time", "env_weather1",
     "env_weather2", "env_weather3", "env_temperature", "env_humidity", "progress", "special_incidents"},
    {},
    {"deficiencies"},
    {"tests", "notice"},
    {"interventions"},
    {},
    {},
    {},
};
// Index of "Baustoffe" in sectionTitles. Its list in entryFields is empty; the sample flag is a
// yes/no value and is handled separately in countEntryFields().
const int materialSampleSection = 5;

// The value of the column "type" that a model of that table kind is filtered to, or -1.
int typeOfKind(int kind)
{
    // Some kinds share a table, and the column tells their rows apart: in entry_progress 1 is a
    // delay, 2 an obstruction, 3 an acceptance and 4 a deficiency, while in entry_task 1 is a
    // directive and 2 an auxiliary service. A number has a meaning only together with its table.
    switch (kind) {
    case HNXSqlTableModel::Delay:
    case HNXSqlTableModel::Directive:
        return 1;
    case HNXSqlTableModel::Obstruction:
    case HNXSqlTableModel::AuxiliaryService:
        return 2;
    case HNXSqlTableModel::Acceptance:
        return 3;
    case HNXSqlTableModel::Deficiency:
        return 4;
    default:
        // For sources whose table is not shared; countTableRows() then leaves out the WHERE
        // clause.
        return -1;
    }
}

} // namespace

// One section table with both ways to reach it: model gives the rows of one report, table and
// tableKind serve the query over all reports. Both ways go by the same fields.
struct HNXReportSearch::Source {
    int section;
    const char *table;
    int tableKind;
    ModelAccessor model;
    QVector<Field> fields;
};

const QVector<HNXReportSearch::Source> &HNXReportSearch::sources()
{
    // Built once and kept, since a source's position is its identity: m_pending stores it, and
    // countTableRows() derives it from the element's address. Sources with the same section, such
    // as the four of section 2, add to one count.
    static const QVector<HNXReportSearch::Source> list = {
        {0,
         "entry_progress",
         HNXSqlTableModel::Acceptance,
         &HNXDocument::modelEntryAcceptance,
         {{"description", false}, {"company_id", true}}},
        {1,
         "entry_attendee",
         HNXSqlTableModel::Attendee,
         &HNXDocument::modelEntryAttendee,
         {{"company_id", true}, {"comment", false}}},
        {1,
         "entry_workforce",
         HNXSqlTableModel::Workforce,
         &HNXDocument::modelEntryWorkforce,
         {{"company_id", true},
          {"comment", false},
          {"person_count", false},
          {"person_type", false},
          {"man_hours", false}}},
        {2,
         "entry_progress",
         HNXSqlTableModel::Obstruction,
         &HNXDocument::modelEntryObstruction,
         {{"description", false}, {"company_id", true}}},
        {2,
         "entry_progress",
         HNXSqlTableModel::Deficiency,
         &HNXDocument::modelEntryDfcy,
         {{"roomname", false}, {"roombook_number", false}, {"description", false}, {"company_id", true}}},
        {2,
         "entry_progress",
         HNXSqlTableModel::Delay,
         &HNXDocument::modelEntryDelay,
         {{"description", false}, {"company_id", true}}},
        {2,
         "entry_concern",
         HNXSqlTableModel::Concern,
         &HNXDocument::modelEntryConcern,
         {{"description", false}, {"company_id", true}}},
        {3,
         "entry_task",
         HNXSqlTableModel::AuxiliaryService,
         &HNXDocument::modelEntryAuxiliaryservice,
         {{"description", false}, {"company_id", true}}},
        {3,
         "entry_telephone_notice",
         HNXSqlTableModel::TelephoneNotice,
         &HNXDocument::modelEntryTelephoneNotice,
         {{"description", false}, {"company_id", true}, {"time", false}}},
        {4,
         "entry_constructionmeasure",
         HNXSqlTableModel::ConstructionMeasure,
         &HNXDocument::modelEntryConstructionmeasure,
         {{"description", false}, {"timefrom", false}, {"timeto", false}, {"company_id", true}}},
        {4,
         "entry_task",
         HNXSqlTableModel::Directive,
         &HNXDocument::modelEntryDirective,
         {{"description", false}, {"company_id", true}}},
        {5,
         "entry_constructionmaterial",
         HNXSqlTableModel::ConstructionMaterial,
         &HNXDocument::modelEntryConstructionmaterial,
         {{"material", false},
          {"quantity", false},
          {"unit", false},
          {"process", false},
          {"company_id", true},
          {"material_temperature", false},
          {"conditions", false},
          {"workflow", false},
          {"note", false}}},
        {6,
         "entry_scheduleddelivery",
         HNXSqlTableModel::ScheduledDelivery,
         &HNXDocument::modelEntryScheduleddelivery,
         {{"deliverynumber", false},
          {"deliveryindex", false},
          {"deliverydate", false},
          {"company_id", true},
          {"comment", false}}},
        {7,
         "entry_equipment",
         HNXSqlTableModel::Equipment,
         &HNXDocument::modelEntryEquipment,
         {{"equipment", false},
          {"operating_zone", false},
          {"company_id", true},
          {"entry_time", false},
          {"exit_time", false},
          {"operating_time", false},
          {"downtime", false},
          {"downtime_reasons", false},
          {"comment", false}}},
    };
    return list;
}

int HNXReportSearch::ReportHits::total() const
{
    int sum = 0;
    for (int c : counts)
        sum += c;
    return sum;
}

// The document may be null; run() then returns an empty list. The counting methods use m_document
// unchecked and lean on that test.
HNXReportSearch::HNXReportSearch(HNXDocument *document, const HNXSearchMatcher &matcher)
    : m_document(document), m_matcher(matcher)
{
}

QString HNXReportSearch::sectionTitle(int section)
{
    if (section < 0 || section >= SectionCount)
        return QString();
    return QCoreApplication::translate("HNXSearchWidget", sectionTitles[section]);
}

QVector<HNXReportSearch::ReportHits> HNXReportSearch::run()
{
    QVector<ReportHits> result;
    HNXAllEntryTableModel *all = m_document ? m_document->modelEntryAll() : nullptr;
    if (!all)
        return result;
    // Loads the rows still outstanding, so that rowCount() covers all reports and not just those
    // fetched so far.
    all->fetchAll();
    const int rows = all->rowCount();
    if (rows == 0)
        return result;

    // Companies may have changed since an earlier run, so neither remembered answers nor row
    // numbers may be carried over.
    m_companyHits.clear();
    m_company1Rows.clear();
    m_company2Rows.clear();
    m_pending.clear();
    for (auto [model, index] : {qMakePair(m_document->modelCompany1(), &m_company1Rows),
                                qMakePair(m_document->modelCompany2(), &m_company2Rows)}) {
        if (!model)
            continue;
        model->fetchAll();
        const int idColumn = model->fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < model->rowCount(); ++r) {
            const int id = model->index(r, idColumn).data(Qt::EditRole).toInt();
            // If an id occurs twice in a model, its first row counts.
            if (!index->contains(id))
                index->insert(id, r);
        }
    }

    // One element per report, with or without hits, so that a row number is also the index into
    // hits.
    QVector<ReportHits> hits(rows);
    QHash<int, int> rowOfEntry;
    const int idColumn = all->fieldIndex(QStringLiteral("id"));
    for (int row = 0; row < rows; ++row) {
        ReportHits &h = hits[row];
        h.row = row;
        h.entryId = all->index(row, idColumn).data(Qt::EditRole).toInt();
        rowOfEntry.insert(h.entryId, row);
        for (int section = 0; section < SectionCount; ++section)
            h.counts[section] += countEntryFields(section, row);
    }

    const QVector<Source> &list = sources();
    // Going through the models asks for one model per source and report: with 14 sources and 100
    // reports that is 1400 models. The other branch needs 14 queries, plus models for reports with
    // unsaved changes.
    if (m_readThroughModels) {
        for (ReportHits &h : hits)
            for (const Source &source : list)
                countModelRows(source, h.entryId, h);
    } else {
        // Unsaved changes are not in the database yet. With attendees of report 12 changed, the
        // pair (1, 12) is noted, 1 being the source's index; the query then skips that report's
        // rows and the model supplies them, so nothing is counted twice. The pairs must be
        // complete before the first query runs.
        const QList<HNXSqlTableModel *> dirty = m_document->modelsWithPendingChanges();
        for (HNXSqlTableModel *model : dirty) {
            for (int i = 0; i < list.size(); ++i) {
                if (list.at(i).tableKind != model->tableKind())
                    continue;
                model->fetchAll();
                if (model->rowCount() > 0)
                    m_pending.insert(qMakePair(i, model->value(0, QStringLiteral("entry_id"), Qt::EditRole).toInt()));
            }
        }
        for (const Source &source : list)
            countTableRows(source, rowOfEntry, hits);
        for (const QPair<int, int> &p : qAsConst(m_pending)) {
            // A changed model can belong to a report that is not among the rows searched; it is
            // passed over.
            const int row = rowOfEntry.value(p.second, -1);
            if (row >= 0)
                countModelRows(list.at(p.first), p.second, hits[row]);
        }
    }

    // The result keeps the order of modelEntryAll(), and row still refers to that model, not to a
    // position in the result.
    for (const ReportHits &h : qAsConst(hits))
        if (h.total() > 0)
            result << h;
    return result;
}

int HNXReportSearch::countEntryFields(int section, int row)
{
    HNXAllEntryTableModel *all = m_document->modelEntryAll();
    int count = 0;
    for (const char *field : entryFields.at(section)) {
        const int column = all->fieldIndex(QLatin1String(field));
        // Counts matching fields, not occurrences: a word found twice in "progress" adds 1. A
        // field the model doesn't have is skipped.
        if (column >= 0 && m_matcher.matchesValue(all->index(row, column).data(Qt::EditRole)))
            ++count;
    }
    if (section == materialSampleSection) {
        const bool sample = all->value(row, QStringLiteral("construction_material_sample"), Qt::EditRole).toBool();
        // A yes/no value has no text to search, so a set flag stands for the translated word,
        // which makes reports with a sample findable by it.
        if (m_matcher.matchesText(sample ? QCoreApplication::translate("HNXSearchWidget", "Probekörper") : QString()))
            ++count;
    }
    return count;
}

bool HNXReportSearch::matchCompanyRow(HNXSqlTableModel *model, int row) const
{
    // One matching column is enough, so a company is a single hit even if its name and its type
    // both match.
    for (const char *field : {"lastname", "company", "type"})
        if (m_matcher.matchesValue(model->value(row, QLatin1String(field), Qt::EditRole)))
            return true;
    return false;
}

bool HNXReportSearch::companyMatches(const QVariant &idValue)
{
    bool ok = false;
    const int id = idValue.toInt(&ok);
    // The null test is needed besides ok: a NULL from an integer column can convert to 0 without
    // an error and would be looked up as id 0.
    if (!ok || idValue.isNull())
        return false;
    // The same company tends to recur in many rows; its columns are compared once per run. Ids
    // found in neither model are remembered as false as well.
    const auto cached = m_companyHits.constFind(id);
    if (cached != m_companyHits.constEnd())
        return cached.value();
    bool hit = false;
    // An id present in both models is judged by the first one alone.
    if (m_company1Rows.contains(id))
        hit = matchCompanyRow(m_document->modelCompany1(), m_company1Rows.value(id));
    else if (m_company2Rows.contains(id))
        hit = matchCompanyRow(m_document->modelCompany2(), m_company2Rows.value(id));
    m_companyHits.insert(id, hit);
    return hit;
}

void HNXReportSearch::countModelRows(const Source &source, int entryId, ReportHits &hits)
{
    // source.model is a pointer to a member function of HNXDocument, called here for the one
    // report.
    HNXSqlTableModel *model = (m_document->*source.model)(entryId);
    if (!model)
        return;
    model->fetchAll();
    for (int row = 0; row < model->rowCount(); ++row)
        for (const Field &field : source.fields) {
            const QVariant v = model->value(row, QLatin1String(field.name), Qt::EditRole);
            // Each matching cell counts by itself: a row whose description and company both match
            // adds 2.
            if (field.company ? companyMatches(v) : m_matcher.matchesValue(v))
                ++hits.counts[source.section];
        }
}

void HNXReportSearch::countTableRows(const Source &source, const QHash<int, int> &rowOfEntry, QVector<ReportHits> &hits)
{
    // first() below needs an element.
    if (hits.isEmpty())
        return;
    // The declared types come from the document's model of that table.
    HNXSqlTableModel *typeModel = (m_document->*source.model)(hits.first().entryId);
    // One unknown column would make the whole SELECT fail, so the list is cut down to the columns
    // the table really has.
    const QSqlRecord columns = HNXDocument::database().record(QLatin1String(source.table));
    QVector<Field> fields;
    QVector<int> types;
    // entry_id takes place 0, which shifts the fields by one: fields.at(i) is read from
    // query.value(i + 1).
    QStringList select{QStringLiteral("entry_id")};
    for (const Field &field : source.fields) {
        const QString name = QLatin1String(field.name);
        if (!columns.contains(name))
            continue; // the model would find no such field either
        fields << field;
        types << (typeModel ? typeModel->fieldType(typeModel->fieldIndex(name)) : int(QVariant::Invalid));
        select << name;
    }
    if (fields.isEmpty())
        return;

    // Valid only for a reference into sources() itself; a copy of a Source would give a
    // meaningless index. For entry_workforce, the third element, it is 2.
    const int sourceIndex = int(&source - sources().constData());
    const int type = typeOfKind(source.tableKind);
    QSqlQuery query(HNXDocument::database());
    // The rows are read once from front to back, so Qt need not keep them for going back. It has
    // to be set before exec().
    query.setForwardOnly(true);
    // For delays this selects entry_id, description and company_id from entry_progress where type
    // is 1. The value is bound under the same condition that adds the placeholder, so the two must
    // stay in step.
    query.prepare(QStringLiteral("SELECT %1 FROM %2%3")
                      .arg(select.join(QLatin1String(", ")), hnxQuotedName(QLatin1String(source.table)),
                           type >= 0 ? QStringLiteral(" WHERE type = ?") : QString()));
    if (type >= 0)
        query.addBindValue(type);
    // A failed query is logged and this source adds nothing; the counts so far stay, and run()
    // goes on with the next source.
    if (!query.exec()) {
        qCDebug(lcEntry) << "search:" << source.table << query.lastError().text();
        return;
    }
    while (query.next()) {
        const int entryId = query.value(0).toInt();
        const int row = rowOfEntry.value(entryId, -1);
        // Leaves out rows of reports not being searched and those that run() will count from their
        // changed models.
        if (row < 0 || m_pending.contains(qMakePair(sourceIndex, entryId)))
            continue;
        int &count = hits[row].counts[source.section];
        for (int i = 0; i < fields.size(); ++i) {
            // Brings the raw database value to the type declared in the model before it is
            // matched.
            const QVariant v = HNXSqlTableModel::normalisedValue(types.at(i), query.value(i + 1));
            if (fields.at(i).company ? companyMatches(v) : m_matcher.matchesValue(v))
                ++count;
        }
    }
}
