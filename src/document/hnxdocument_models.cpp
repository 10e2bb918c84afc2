/*
 * Builds the SQL table models a document works on, keeps them until they are released, and gives
 * them out. Column tables above the methods describe headers, types and relations, and declare()
 * applies them to a model whose table is already set. The document-wide models come from
 * initModels(). Models of one report or one mail list are created on first request and cached by
 * id, so later requests return the same object with its unsaved edits. Releasing comes in two
 * forms: one report's models go through the event loop, while releaseModels() deletes everything
 * at once and must run before the database connection is removed.
 */
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"

#include <QSqlRecord>

namespace
{

using Model = HNXSqlTableModel;

// One column declaration: header (translated in the document's context unless marked
// literal), declared type, relation kind.
struct Column {
    const char *field;
    // Null leaves the header of the column untouched; declare() then sets only its type and
    // relation.
    const char *header;
    // A QVariant type number; QVariant::Invalid leaves the column's type undeclared.
    int type;
    // One of the model's Relation values; 0 stands for none and is skipped by declare().
    int relation;
    bool literalHeader;
};

// The header is translated later, in declare(), so callers pass the source text wrapped in
// QT_TRANSLATE_NOOP with the context "HNXDocument". With another context the lookup through
// HNXDocument::tr() would miss and the German text would stay. Only the pointer is kept, so the
// text must outlive the list, as string literals do.
Column col(const char *field, const char *header, int type = QVariant::Invalid, int relation = 0)
{
    return Column{field, header, type, relation, false};
}

// Fields are addressed by name, so the order of the list need not match the table. Call it after
// setTable(), as the callers here do, since the columns are known to the model only from then on.
void declare(Model *model, const QList<Column> &columns)
{
    // Headers first, then types, then relations: the order the delegate expects them in.
    for (const Column &c : columns)
        if (c.header)
            model->setHeaderData(QString::fromLatin1(c.field), Qt::Horizontal,
                                 c.literalHeader ? QString::fromUtf8(c.header) : HNXDocument::tr(c.header),
                                 Qt::EditRole);
    for (const Column &c : columns)
        if (c.type != QVariant::Invalid)
            model->setFieldType(QString::fromLatin1(c.field), c.type);
    for (const Column &c : columns)
        if (c.relation != 0)
            model->setFieldRelation(QString::fromLatin1(c.field), c.relation);
}

// Plain int copies of the QVariant types, which keep the column tables below short and fit
// Column::type.
const int Int = QVariant::Int;
const int Double = QVariant::Double;
const int Bool = QVariant::Bool;
const int String = QVariant::String;
const int Date = QVariant::Date;
const int Time = QVariant::Time;
const int DateTime = QVariant::DateTime;
const int ByteArray = QVariant::ByteArray;

// "Σ" stays as it is in every language.
Column sigma(const char *field)
{
    // Built without col(), because literalHeader must be true here: declare() then reads the
    // header as UTF-8 and does not pass it to tr().
    return Column{field, "\u03a3", Int, 0, true};
}

// Both address lists read the table "company" and differ only in how the "type" column is headed:
// "Typ" for persons, "Gewerk" for companies. A column added here appears in both models.
QList<Column> companyColumns(const char *typeHeader)
{
    return {col("id", nullptr, Int),
            col("category", nullptr, Int),
            col("type", typeHeader, String),
            col("firstname", QT_TRANSLATE_NOOP("HNXDocument", "Vorname"), String),
            col("lastname", QT_TRANSLATE_NOOP("HNXDocument", "Nachname"), String),
            col("company", QT_TRANSLATE_NOOP("HNXDocument", "Firma"), String),
            col("street", QT_TRANSLATE_NOOP("HNXDocument", "Straße"), String),
            col("plz", QT_TRANSLATE_NOOP("HNXDocument", "PLZ"), String),
            col("city", QT_TRANSLATE_NOOP("HNXDocument", "Stadt"), String),
            col("telephone", QT_TRANSLATE_NOOP("HNXDocument", "Telefon"), String),
            col("telefax", QT_TRANSLATE_NOOP("HNXDocument", "Fax"), String),
            col("mobile", QT_TRANSLATE_NOOP("HNXDocument", "Handy"), String),
            col("email", QT_TRANSLATE_NOOP("HNXDocument", "E-Mail"), String)};
}

// Only number, user_id and inspection_date get a header; the other columns are declared for their
// type alone, so that values are handled as dates, times or flags and not as whatever the database
// returns.
QList<Column> entryColumns()
{
    QList<Column> columns = {col("id", nullptr, Int), col("locked", nullptr, Int),
                             col("persistent_document", nullptr, ByteArray)};
    for (const char *f :
         {"persistent_document_ct", "env_weather1", "env_weather2", "env_weather3", "env_temperature", "env_humidity",
          "progress", "deficiencies", "tests", "interventions", "special_incidents", "notice"})
        columns << col(f, nullptr, String);
    columns << col("number", QT_TRANSLATE_NOOP("HNXDocument", "Baubericht"), String)
            << col("user_id", QT_TRANSLATE_NOOP("HNXDocument", "Autor"), String)
            << col("inspection_date", QT_TRANSLATE_NOOP("HNXDocument", "Datum"), Date);
    for (const char *f : {"inspection_time_from", "inspection_time_to", "env_time"})
        columns << col(f, nullptr, Time);
    for (const char *f : {"construction_material_sample", "print_notice", "print_telephone_notice", "exported_by_app"})
        columns << col(f, nullptr, Bool);
    columns << col("creation_date", nullptr, DateTime) << col("import_version", nullptr, DateTime);
    return columns;
}

// One row for each EntryModelKind. buildEntryModel() uses the kind as the index, so the rows must
// stay in the order of that enum and there must be at least EntryModelKindCount of them. A row
// inserted in only one of the two places would give every later accessor the table and columns of
// its neighbour.
struct EntryModelSetup {
    const char *table;
    // A value of the model class's own enum, numbered independently of EntryModelKind. It is
    // passed to the model's constructor and selects the columns in entryModelColumns().
    int tableKind;
    int type; // the rows of this model within the table; 0: all rows of the report
    // Copied to the model's section unless it is 0, which leaves the model's initial value in
    // place.
    int section;
};

// In the order the models of one report are built.
const EntryModelSetup kEntryModels[] = {
    {"entry_attendee", Model::Attendee, 0, 7},
    {"entry_workforce", Model::Workforce, 0, 8},
    {"entry_time_recording", Model::TimeRecording, 0, 0},
    {"entry_progress", Model::Delay, 1, 3},
    {"entry_progress", Model::Obstruction, 2, 1},
    {"entry_progress", Model::Deficiency, 4, 2},
    {"entry_progress", Model::Acceptance, 3, 4},
    {"entry_photo", Model::Photo1, 1, 0},
    {"entry_photo", Model::Photo2, 2, 0},
    {"entry_photo", Model::Photo3, 3, 0},
    {"entry_photo", Model::Photo4, 4, 0},
    {"entry_photo", Model::Photo5, 5, 0},
    {"entry_task", Model::Directive, 1, 6},
    {"entry_task", Model::AuxiliaryService, 2, 5},
    {"entry_telephone_notice", Model::TelephoneNotice, 0, 9},
    {"entry_concern", Model::Concern, 0, 10},
    {"entry_constructionmeasure", Model::ConstructionMeasure, 0, 0},
    {"entry_constructionmaterial", Model::ConstructionMaterial, 0, 0},
    {"entry_scheduleddelivery", Model::ScheduledDelivery, 0, 0},
    {"entry_equipment", Model::Equipment, 0, 0},
};

// Marked for translation here once; the column lists that share these texts pass the pointer on
// and declare() translates it.
const char *const kBeschreibung = QT_TRANSLATE_NOOP("HNXDocument", "Beschreibung");
const char *const kFirma = QT_TRANSLATE_NOOP("HNXDocument", "Firma");

// Delay, obstruction, deficiency and acceptance are rows of one table, entry_progress, so the same
// fields exist for all four. Room name, room book number and image count get a header for
// deficiencies only, but their types are declared in every case.
QList<Column> progressColumns(int tableKind)
{
    const bool defects = tableKind == Model::Deficiency;
    QList<Column> columns = {
        col("type", nullptr, Int),
        col("roomname", defects ? QT_TRANSLATE_NOOP("HNXDocument", "Raumname") : nullptr, String),
        col("roombook_number", defects ? QT_TRANSLATE_NOOP("HNXDocument", "Raumbuch-Nr.") : nullptr, String),
        col("description", kBeschreibung, String),
        col("company_id", kFirma, Int, defects ? Model::RelationDefectCompany : Model::RelationCompany),
        col("image_cnt", defects ? QT_TRANSLATE_NOOP("HNXDocument", "Bilder") : nullptr, Int)};
    // The same date field means something different for each kind: delays head it "Aufarbeitung",
    // obstructions and deficiencies "Beseitigung". Acceptances do not declare it at all, neither
    // header nor type.
    if (tableKind == Model::Delay)
        columns << col("date", QT_TRANSLATE_NOOP("HNXDocument", "Aufarbeitung"), Date);
    else if (tableKind != Model::Acceptance)
        columns << col("date", QT_TRANSLATE_NOOP("HNXDocument", "Beseitigung"), Date);
    return columns;
}

// The model is needed because the list depends on the columns really present; its table must be
// set first, or fieldIndex() finds nothing and the company columns are left out without any
// message.
QList<Column> photoColumns(Model *model, int tableKind)
{
    QList<Column> columns = {col("pos", QT_TRANSLATE_NOOP("HNXDocument", "Position"), Int),
                             col("type", nullptr, Int),
                             col("photo_image_id", nullptr, Int),
                             col("caption", QT_TRANSLATE_NOOP("HNXDocument", "Titel"), String),
                             col("comment", QT_TRANSLATE_NOOP("HNXDocument", "Kommentar"), String),
                             col("date", QT_TRANSLATE_NOOP("HNXDocument", "Datum"), Date)};
    // Diaries of older layouts may lack the company column of photos.
    if (model->fieldIndex(QStringLiteral("company_id")) >= 0) {
        // Only the second photo group links a picture to a deficiency. It gets its own company
        // relation and the extra relation_id column, while the other four groups use the plain
        // company relation.
        const bool defects = tableKind == Model::Photo2;
        columns << col("company_id", kFirma, Int, defects ? Model::RelationDefectPhotoCompany : Model::RelationCompany);
        if (defects)
            columns << col("relation_id", QT_TRANSLATE_NOOP("HNXDocument", "Mängelbeschreibung"), Int,
                           Model::RelationDefect);
    }
    return columns;
}

// Returns what is particular to a kind; id and entry_id are put in front by buildEntryModel(). A
// kind without a case yields an empty list, so its model would still load rows but have no
// headers, types or relations beyond those two.
QList<Column> entryModelColumns(Model *model, int tableKind)
{
    switch (tableKind) {
    case Model::Attendee:
        return {col("company_id", QT_TRANSLATE_NOOP("HNXDocument", "Anwesende Person"), Int, Model::RelationPerson),
                col("comment", QT_TRANSLATE_NOOP("HNXDocument", "Kommentar"), String)};
    case Model::Workforce:
        return {col("company_id", kFirma, Int, Model::RelationCompany),
                col("comment", QT_TRANSLATE_NOOP("HNXDocument", "Tagewerk"), String), sigma("person_count"),
                col("person_type", QT_TRANSLATE_NOOP("HNXDocument", "Personen"), String),
                col("man_hours", QT_TRANSLATE_NOOP("HNXDocument", "Mannstunden"), Double)};
    case Model::TimeRecording:
        // workforce_id ties a time record to a row of the workforce table and is declared without
        // a header, being a key and not something to read.
        return {col("workforce_id", nullptr, Int),
                sigma("person_count"),
                col("person_type", QT_TRANSLATE_NOOP("HNXDocument", "Personen"), String),
                col("time_from", QT_TRANSLATE_NOOP("HNXDocument", "von"), Time),
                col("time_to", QT_TRANSLATE_NOOP("HNXDocument", "bis"), Time),
                col("breaks", QT_TRANSLATE_NOOP("HNXDocument", "Pausen"), Int, Model::RelationMinutes),
                col("hours", QT_TRANSLATE_NOOP("HNXDocument", "Mannstunden"), Double)};
    case Model::Delay:
    case Model::Obstruction:
    case Model::Deficiency:
    case Model::Acceptance:
        return progressColumns(tableKind);
    case Model::Photo1:
    case Model::Photo2:
    case Model::Photo3:
    case Model::Photo4:
    case Model::Photo5:
        return photoColumns(model, tableKind);
    // Both kinds live in entry_task with the same columns; the type in their setup rows, 1 for
    // directives and 2 for auxiliary services, keeps them apart.
    case Model::Directive:
    case Model::AuxiliaryService:
        return {col("type", nullptr, Int), col("description", kBeschreibung, String),
                col("company_id", kFirma, Int, Model::RelationCompanyAsPerson)};
    case Model::TelephoneNotice:
        return {col("description", kBeschreibung, String),
                col("company_id", kFirma, Int, Model::RelationPersonOrCompany),
                col("time", QT_TRANSLATE_NOOP("HNXDocument", "Uhrzeit"), Time)};
    case Model::Concern:
        return {col("description", kBeschreibung, String), col("company_id", kFirma, Int, Model::RelationCompany)};
    case Model::ConstructionMeasure:
        return {col("description", kBeschreibung, String),
                col("timefrom", QT_TRANSLATE_NOOP("HNXDocument", "Von (Uhrzeit)"), Time),
                col("timeto", QT_TRANSLATE_NOOP("HNXDocument", "Bis (Uhrzeit)"), Time),
                col("location", QT_TRANSLATE_NOOP("HNXDocument", "Ort"), String, Model::RelationLocation),
                col("kks", QT_TRANSLATE_NOOP("HNXDocument", "Notiz"), String, Model::RelationNote),
                col("company_id", kFirma, Int, Model::RelationCompany)};
    case Model::ConstructionMaterial:
        return {col("company_id", kFirma, Int, Model::RelationCompany),
                col("material", QT_TRANSLATE_NOOP("HNXDocument", "Baustoff"), String),
                col("quantity", QT_TRANSLATE_NOOP("HNXDocument", "Menge"), Double),
                col("unit", QT_TRANSLATE_NOOP("HNXDocument", "Einheit"), String),
                col("process", QT_TRANSLATE_NOOP("HNXDocument", "Vorgang"), String),
                col("note", QT_TRANSLATE_NOOP("HNXDocument", "Memo"), String),
                col("material_temperature", QT_TRANSLATE_NOOP("HNXDocument", "°C"), Int),
                col("conditions", QT_TRANSLATE_NOOP("HNXDocument", "Verarbeitung"), String),
                col("workflow", QT_TRANSLATE_NOOP("HNXDocument", "Arbeitsablauf"), String),
                col("document", QT_TRANSLATE_NOOP("HNXDocument", "Dokument"), String)};
    case Model::ScheduledDelivery:
        return {
            col("deliverynumber", QT_TRANSLATE_NOOP("HNXDocument", "Nummer"), String),
            col("deliveryindex", QT_TRANSLATE_NOOP("HNXDocument", "Index"), String),
            col("deliverydate", QT_TRANSLATE_NOOP("HNXDocument", "Datum"), Date),
            col("company_id", QT_TRANSLATE_NOOP("HNXDocument", "Eingegangen bei"), Int, Model::RelationPersonOrCompany),
            col("comment", QT_TRANSLATE_NOOP("HNXDocument", "Kommentar"), String),
            col("document", QT_TRANSLATE_NOOP("HNXDocument", "Dokument"), String)};
    case Model::Equipment:
        return {col("equipment", QT_TRANSLATE_NOOP("HNXDocument", "Gerät"), String),
                col("operating_zone", QT_TRANSLATE_NOOP("HNXDocument", "Einsatzbereich"), String),
                col("company_id", kFirma, Int, Model::RelationCompany),
                col("entry_time", QT_TRANSLATE_NOOP("HNXDocument", "Zugang"), Time),
                col("exit_time", QT_TRANSLATE_NOOP("HNXDocument", "Abgang"), Time),
                col("operating_time", QT_TRANSLATE_NOOP("HNXDocument", "Einsatzzeit"), Int),
                col("downtime", QT_TRANSLATE_NOOP("HNXDocument", "Stillstand"), Int),
                col("downtime_reasons", QT_TRANSLATE_NOOP("HNXDocument", "Stillstandsgründe"), String),
                col("comment", QT_TRANSLATE_NOOP("HNXDocument", "Notiz"), String)};
    default:
        return {};
    }
}

} // namespace

// Each model is built only while its pointer is null. Calling this again therefore keeps existing
// models and their unsaved edits, and after releaseModels() it builds the whole set anew.
void HNXDocument::initModels()
{
    const QSqlDatabase db = database();
    // The order of steps matters. QSqlTableModel::setTable() resets filter and sort, so both are
    // set after it, and fieldIndex("pos") needs the columns setTable() has read. select() comes
    // last of these, so the rows are loaded once, already filtered and sorted.
    auto build = [this, &db](HNXSqlTableModel *model, const char *table, const QList<Column> &columns,
                             const QString &filter, bool sortByPos, bool manualSubmit, bool generateIds) {
        // With OnManualSubmit, edits stay in the model's cache until they are submitted; otherwise
        // the model keeps the strategy it was created with.
        if (manualSubmit)
            model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        model->setTable(QString::fromLatin1(table));
        if (!filter.isEmpty())
            model->setFilter(filter);
        if (sortByPos)
            model->setSort(model->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
        declare(model, columns);
        model->select();
        // primeInsert is emitted while a row is being inserted and passes its record by reference,
        // so the generator can fill in the row before it is stored. The tables meta and
        // external_entry_number declare no id column and are built without it.
        if (generateIds)
            connect(model, &QSqlTableModel::primeInsert, this, &HNXDocument::sqlTableIdGenerator);
        return model;
    };

    if (!m_modelMeta)
        m_modelMeta =
            build(new HNXSqlTableModel(HNXSqlTableModel::Meta, this, db), "meta",
                  {col("key", nullptr, String), col("value", nullptr, String)}, QString(), false, true, false);
    if (!m_modelHnx) {
        QList<Column> columns;
        for (const char *f : {"id", "logo_image_id", "logo_align", "entrycounter"})
            columns << col(f, nullptr, Int);
        for (const char *f : {"name", "headline_left", "headline_center", "headline_right", "footer_left",
                              "footer_center", "footer_right"})
            columns << col(f, nullptr, String);
        columns << col("createdate", nullptr, DateTime) << col("display_empty_categories", nullptr, Bool);
        m_modelHnx =
            build(new HNXSqlTableModel(HNXSqlTableModel::Hnx, this, db), "hnx", columns, QString(), false, true, true);
    }
    if (!m_modelAddressList)
        m_modelAddressList =
            build(new HNXSqlTableModel(HNXSqlTableModel::AddressList, this, db), "addresslist",
                  {col("id", nullptr, Int), col("name", QT_TRANSLATE_NOOP("HNXDocument", "Adressenliste"), String)},
                  QString(), false, true, true);
    // copyCompany() appends a frozen copy through the same model that holds its original, so the
    // filter must admit both categories, here 1 and -1. With only one of them, originals and
    // copies could not be found side by side in one list.
    if (!m_modelCompany1)
        m_modelCompany1 = build(new HNXSqlTableModel(HNXSqlTableModel::Company1, this, db), "company",
                                companyColumns(QT_TRANSLATE_NOOP("HNXDocument", "Typ")),
                                HNXSqlFilter().equals("category", 1).orEquals("category", -1).text(), true, true, true);
    // The same table as the persons' model, restricted to 2 and -2; the two filters do not
    // overlap, so no row is edited through both models.
    if (!m_modelCompany2)
        m_modelCompany2 = build(new HNXSqlTableModel(HNXSqlTableModel::Company2, this, db), "company",
                                companyColumns(QT_TRANSLATE_NOOP("HNXDocument", "Gewerk")),
                                HNXSqlFilter().equals("category", 2).orEquals("category", -2).text(), true, true, true);
    if (!m_modelEntryAll) {
        m_modelEntryAll = new HNXAllEntryTableModel(HNXSqlTableModel::EntryAll, this, db);
        build(m_modelEntryAll, "entry", entryColumns(), QString(), false, true, true);
        // Unlocked reports carry the draft marker, locked ones none.
        updateDraftMarkers();
    }
    // Reuses the kind Meta for another table. It has no sort, no manual submit and no id
    // generator.
    if (!m_modelExternalEntryNumber)
        m_modelExternalEntryNumber =
            build(new HNXSqlTableModel(HNXSqlTableModel::Meta, this, db), "external_entry_number",
                  {col("number", nullptr, String), col("filepath", nullptr, String)}, QString(), false, false, false);
}

// Creates the model of one mail list unless it is cached already. The id is not checked here: one
// that belongs to no list still gets a model, normally an empty one, which is why
// appendAddressListItem() tests the id before coming here.
void HNXDocument::initAddressListItemModel(int addresslist_id)
{
    if (m_modelsAddressListItem.contains(addresslist_id))
        return;
    auto *model = new HNXSqlTableModel(HNXSqlTableModel::AddressListItem, this, database());
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(QStringLiteral("addresslist_item"));
    declare(model, {col("id", nullptr, Int), col("addresslist_id", nullptr, Int),
                    col("active", QT_TRANSLATE_NOOP("HNXDocument", "AN"), Bool, Model::RelationCheckBox),
                    col("bcc", QT_TRANSLATE_NOOP("HNXDocument", "BCC"), Bool, Model::RelationCheckBox),
                    col("type", QT_TRANSLATE_NOOP("HNXDocument", "Typ/Gewerk"), String),
                    col("lastname", QT_TRANSLATE_NOOP("HNXDocument", "Nachname"), String),
                    col("company", QT_TRANSLATE_NOOP("HNXDocument", "Firma"), String),
                    col("email", QT_TRANSLATE_NOOP("HNXDocument", "E-Mail"), String)});
    // Set after setTable(), which would clear it, and before select(), so that only the items of
    // this list are read.
    model->setFilter(HNXSqlFilter().equals("addresslist_id", addresslist_id).text());
    model->select();
    m_modelsAddressListItem.insert(addresslist_id, model);
    connect(model, &QSqlTableModel::primeInsert, this, &HNXDocument::sqlTableIdGenerator);
}

// Creates the model on first use. The document keeps ownership: callers must not delete the
// pointer nor hold it beyond releaseModels().
HNXSqlTableModel *HNXDocument::modelAddressListItem(int addresslist_id)
{
    initAddressListItemModel(addresslist_id);
    return m_modelsAddressListItem.value(addresslist_id);
}

// Returns a loaded model that is not yet registered; initEntryModels() caches it and connects the
// id generator. For the obstructions of report 12, the setup row gives entry_progress, type 2 and
// section 1, so the filter asks for entry_id 12 and type 2.
HNXSqlTableModel *HNXDocument::buildEntryModel(EntryModelKind kind, int entry_id)
{
    const EntryModelSetup &setup = kEntryModels[kind];
    auto *model = new HNXSqlTableModel(setup.tableKind, this, database());
    if (setup.section != 0)
        model->section = setup.section;
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(QString::fromLatin1(setup.table));
    HNXSqlFilter filter;
    filter.equals("entry_id", entry_id);
    // Tables used by a single kind have type 0 and are filtered by report alone; a condition on
    // type there would ask for a column that their column lists do not declare.
    if (setup.type != 0)
        filter.equals("type", setup.type);
    model->setFilter(filter.text());
    model->setSort(model->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    QList<Column> columns = {col("id", nullptr, Int), col("entry_id", nullptr, Int)};
    // Must follow setTable(), because photoColumns() asks the model which fields its table has.
    columns << entryModelColumns(model, setup.tableKind);
    declare(model, columns);
    model->select();
    return model;
}

// Creates all missing kinds for the report at once, not just the one asked for, so the first
// access to a report runs one select per kind. Kinds already cached are skipped and keep their
// edits.
void HNXDocument::initEntryModels(int entry_id)
{
    // isValid() tells whether the connection has a driver, not whether it is open. Without one
    // nothing is cached, and entryModel() returns null.
    if (!database().isValid())
        return;
    for (int kind = 0; kind < EntryModelKindCount; ++kind) {
        if (m_entryModels[kind].contains(entry_id))
            continue;
        HNXSqlTableModel *model = buildEntryModel(EntryModelKind(kind), entry_id);
        m_entryModels[kind].insert(entry_id, model);
        connect(model, &QSqlTableModel::primeInsert, this, &HNXDocument::sqlTableIdGenerator);
    }
}

// The common path of the accessors below. Since it builds what is missing, merely asking creates
// models; existingEntryModels() looks without creating. The result is null when there is no valid
// connection and stays valid only until the report's models are released.
HNXSqlTableModel *HNXDocument::entryModel(EntryModelKind kind, int entry_id)
{
    initEntryModels(entry_id);
    return m_entryModels[kind].value(entry_id);
}

HNXSqlTableModel *HNXDocument::modelEntryAttendee(int entry_id)
{
    return entryModel(Attendee, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryWorkforce(int entry_id)
{
    return entryModel(Workforce, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryTimeRecording(int entry_id)
{
    return entryModel(TimeRecording, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryDelay(int entry_id)
{
    return entryModel(Delay, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryObstruction(int entry_id)
{
    return entryModel(Obstruction, entry_id);
}
// Dfcy is the EntryModelKind, whose setup row names Model::Deficiency: rows of entry_progress with
// type 4.
HNXSqlTableModel *HNXDocument::modelEntryDfcy(int entry_id)
{
    return entryModel(Dfcy, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryAcceptance(int entry_id)
{
    return entryModel(Acceptance, entry_id);
}
// The five photo models share the table entry_photo; the type 1 to 5 in their setup rows decides
// which pictures each one shows.
HNXSqlTableModel *HNXDocument::modelEntryPhoto1(int entry_id)
{
    return entryModel(Photo1, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryPhoto2(int entry_id)
{
    return entryModel(Photo2, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryPhoto3(int entry_id)
{
    return entryModel(Photo3, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryPhoto4(int entry_id)
{
    return entryModel(Photo4, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryPhoto5(int entry_id)
{
    return entryModel(Photo5, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryDirective(int entry_id)
{
    return entryModel(Directive, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryAuxiliaryservice(int entry_id)
{
    return entryModel(Auxiliaryservice, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryTelephoneNotice(int entry_id)
{
    return entryModel(TelephoneNotice, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryConcern(int entry_id)
{
    return entryModel(Concern, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryConstructionmeasure(int entry_id)
{
    return entryModel(Constructionmeasure, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryConstructionmaterial(int entry_id)
{
    return entryModel(Constructionmaterial, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryScheduleddelivery(int entry_id)
{
    return entryModel(Scheduleddelivery, entry_id);
}
HNXSqlTableModel *HNXDocument::modelEntryEquipment(int entry_id)
{
    return entryModel(Equipment, entry_id);
}

// Deletes at once instead of through deleteLater(), because the models' queries have to be gone
// before the connection is. Unsaved edits are lost without a question; modelsWithPendingChanges()
// can be asked beforehand. The pointers are set to null so that initModels() can build again.
void HNXDocument::releaseModels()
{
    delete m_modelMeta;
    m_modelMeta = nullptr;
    delete m_modelHnx;
    m_modelHnx = nullptr;
    delete m_modelAddressList;
    m_modelAddressList = nullptr;
    // qDeleteAll() frees the models but leaves their pointers in the map, so the map has to be
    // cleared, or the next request would return a deleted model.
    qDeleteAll(m_modelsAddressListItem);
    m_modelsAddressListItem.clear();
    delete m_modelCompany1;
    m_modelCompany1 = nullptr;
    delete m_modelCompany2;
    m_modelCompany2 = nullptr;
    delete m_modelExternalEntryNumber;
    m_modelExternalEntryNumber = nullptr;
    delete m_modelEntryAll;
    m_modelEntryAll = nullptr;
    for (auto &map : m_entryModels) {
        qDeleteAll(map);
        map.clear();
    }
    // Their queries must not outlive the connection either.
    for (const QPointer<HNXSqlTableModel> &model : qAsConst(m_releasedEntryModels))
        delete model.data();
    // Entries whose model the event loop has deleted meanwhile are null QPointers, for which
    // delete does nothing. For the others, deleting directly also cancels the pending
    // deleteLater().
    m_releasedEntryModels.clear();
}

// Lists what is currently built and creates nothing. Models given up by releaseEntryModels() are
// not included, even while they wait for their deletion.
QList<HNXSqlTableModel *> HNXDocument::allModels() const
{
    QList<HNXSqlTableModel *> all = {m_modelMeta,     m_modelHnx,      m_modelAddressList,        m_modelCompany1,
                                     m_modelCompany2, m_modelEntryAll, m_modelExternalEntryNumber};
    all << m_modelsAddressListItem.values();
    for (const auto &map : m_entryModels)
        all << map.values();
    // Document-wide models that have not been built yet are null; callers use the entries without
    // checking.
    all.removeAll(nullptr);
    return all;
}

// Looks the report up in each kind's map without building anything; the list is empty for a report
// that was never opened or has been released.
QList<HNXSqlTableModel *> HNXDocument::existingEntryModels(int entry_id) const
{
    QList<HNXSqlTableModel *> models;
    for (const auto &map : m_entryModels)
        if (HNXSqlTableModel *model = map.value(entry_id))
            models << model;
    return models;
}

// All or nothing: every model is checked before the first one is taken out, so false means that
// the report keeps its complete set and no edit is lost.
bool HNXDocument::releaseEntryModels(int entry_id)
{
    const QList<HNXSqlTableModel *> models = existingEntryModels(entry_id);
    for (HNXSqlTableModel *model : models)
        if (model->hasPendingChanges())
            return false;
    // Out of the maps first: a request arriving before the old models are deleted then gets fresh
    // ones, never one that is about to go.
    for (auto &map : m_entryModels)
        map.remove(entry_id);
    for (HNXSqlTableModel *model : models) {
        // A view or a caller further up the stack may still use the model, so its deletion waits
        // for the event loop. Until then it is remembered in m_releasedEntryModels, so that
        // releaseModels() can delete it earlier if the connection closes first.
        model->deleteLater();
        m_releasedEntryModels << model;
    }
    // Drops the entries whose models have been deleted since earlier releases; otherwise the list
    // would grow with each report closed.
    m_releasedEntryModels.removeAll(nullptr);
    return true;
}

// Released models need no look here, since releaseEntryModels() lets go only of those without
// pending changes.
QList<HNXSqlTableModel *> HNXDocument::modelsWithPendingChanges() const
{
    QList<HNXSqlTableModel *> pending;
    for (HNXSqlTableModel *model : allModels())
        if (model->hasPendingChanges())
            pending << model;
    return pending;
}

// A Qt SQL model may load a long result in blocks and keep its select open until the last row is
// read. Fetching the rest in each model leaves no query half read on the connection.
void HNXDocument::finishModelQueries()
{
    for (HNXSqlTableModel *model : allModels())
        model->fetchAll();
}
