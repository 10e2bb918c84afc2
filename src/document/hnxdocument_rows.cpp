// Daily reports and the rows of their sections: appending, copying, removing and locking.
#include "hnxallentrytablemodel.h"
#include "hnxcompleterlists.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxprompt.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QDate>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

using Values = QHash<QString, QVariant>;

namespace
{

// Field names that appear in more than one place below. entry_id ties a section row to its report,
// and pos holds its position within the section.
const QString kId = QStringLiteral("id");
const QString kEntryId = QStringLiteral("entry_id");
const QString kPos = QStringLiteral("pos");
const QString kCompanyId = QStringLiteral("company_id");

// The null helpers return a QVariant that has a type but no value, so isNull() is true and the
// field is stored as NULL. A plain 0 would read as a figure someone had entered.
QVariant nullInt()
{
    return QVariant(QVariant::Int);
}
QVariant nullDate()
{
    return QVariant(QVariant::Date);
}
QVariant nullTime()
{
    return QVariant(QVariant::Time);
}
QVariant nullDouble()
{
    return QVariant(QVariant::Double);
}
QVariant nullText()
{
    return QVariant(QVariant::String);
}
QVariant emptyText()
{
    return QStringLiteral("");
}

// Every value of a row by field name (edit role), leaving out the given fields.
Values rowValues(HNXSqlTableModel *model, int row, const QStringList &except)
{
    Values values;
    // The field list comes from the model's own record, so a column added to the table is copied
    // without a change here. A column that must not travel with a copy has to be named in the
    // exception list.
    const QSqlRecord record = model->record();
    for (int column = 0; column < record.count(); ++column) {
        const QString field = record.fieldName(column);
        if (!except.contains(field))
            values.insert(field, model->value(row, field, Qt::EditRole));
    }
    return values;
}

// Writes into the model only; the caller submits. QHash has no defined order, so no field may
// depend on another being written first.
bool writeValues(HNXSqlTableModel *model, int row, const Values &values)
{
    bool ok = true;
    // setValue stands before "&& ok" so that it still runs after an earlier field has failed. The
    // other way round, the first failure would skip all remaining fields.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ok = model->setValue(row, it.key(), it.value(), Qt::EditRole) && ok;
    return ok;
}

} // namespace

// Models a multi-step change touched. Unless released, the destructor puts each back as it was
// before the change: the table as stored (the transaction has been rolled back by then) with the
// edits the user had pending before, and nothing of what the change itself did. Declare it before
// the TransactionGuard: the rollback must happen before the re-reading.
class HNXDocument::ModelRestore
{
public:
    ~ModelRestore()
    {
        if (!m_armed)
            return;
        // The two lists run in parallel: edits at index i belong to the model at index i. A model
        // destroyed in the meantime has become a null QPointer and is passed over.
        for (int i = 0; i < m_models.size(); ++i)
            if (m_models.at(i))
                m_models.at(i)->revertTo(m_edits.at(i));
    }
    // Takes the snapshot of pending edits at the moment of the call, so a model must be added
    // before the change first touches it. Adding it again keeps the first snapshot, and a null
    // model is ignored.
    void add(HNXSqlTableModel *model)
    {
        if (!model || m_models.contains(model))
            return;
        m_models << model;
        m_edits << model->pendingEdits();
    }
    void release() { m_armed = false; }

private:
    QList<QPointer<HNXSqlTableModel>> m_models;
    QList<QList<HNXSqlTableModel::PendingEdit>> m_edits;
    // Stays true on every early return, so a failed step needs no clean-up code of its own. Only
    // release(), called after the last step has succeeded, turns the destructor into a no-op.
    bool m_armed = true;
};

// ---------------------------------------------------------------------------------------------
// Sections

struct HNXDocument::SectionInfo {
    EntryModelKind kind;
    int (HNXDocument::*append)(int entry_id); // null for time recording and photos
};

// Order in which a copy and a removal visit the sections.
const QList<HNXDocument::SectionInfo> &HNXDocument::copiedSections()
{
    // Workforce and time recording are absent because copyEntry must translate workforce ids
    // between them, and photos because a copy takes none. The member pointers let copyEntry create
    // each row with the defaults of its section.
    static const QList<SectionInfo> sections{
        {Attendee, &HNXDocument::appendEntryAttendee},
        {Delay, &HNXDocument::appendEntryDelay},
        {Obstruction, &HNXDocument::appendEntryObstruction},
        {Dfcy, &HNXDocument::appendEntryDfcy},
        {Acceptance, &HNXDocument::appendEntryAcceptance},
        {Directive, &HNXDocument::appendEntryDirective},
        {Auxiliaryservice, &HNXDocument::appendEntryAuxiliaryservice},
        {Constructionmeasure, &HNXDocument::appendEntryConstructionmeasure},
        {Constructionmaterial, &HNXDocument::appendEntryConstructionmaterial},
        {Scheduleddelivery, &HNXDocument::appendEntryScheduleddelivery},
        {TelephoneNotice, &HNXDocument::appendEntryTelephoneNotice},
        {Concern, &HNXDocument::appendEntryConcern},
        {Equipment, &HNXDocument::appendEntryEquipment},
    };
    return sections;
}

QList<HNXSqlTableModel *> HNXDocument::companySectionModels(int entry_id)
{
    // Every section with a company_id column: all but the time recording.
    QList<HNXSqlTableModel *> models;
    // Runs over the whole enum, so a new section kind is included automatically. If it has no
    // company_id column, it must be excluded here like the time recording.
    for (int kind = 0; kind < EntryModelKindCount; ++kind)
        if (kind != TimeRecording)
            models << entryModel(EntryModelKind(kind), entry_id);
    return models;
}

// Gives copyEntry and removeEntry the full set to register with a ModelRestore before they touch
// any section row.
QList<HNXSqlTableModel *> HNXDocument::allSectionModels(int entry_id)
{
    QList<HNXSqlTableModel *> models;
    for (int kind = 0; kind < EntryModelKindCount; ++kind)
        models << entryModel(EntryModelKind(kind), entry_id);
    return models;
}

// Common end point of the section append methods. It takes the section's defaults by value, adds
// the report id and position, and returns the new row's index in the section model, or -1 if there
// is no report or model.
int HNXDocument::appendSectionRow(EntryModelKind kind, int entry_id, Values values)
{
    // Rows of no report would never be shown nor removed again.
    if (!m_modelEntryAll || entry_id <= 0)
        return -1;
    HNXSqlTableModel *model = entryModel(kind, entry_id);
    if (!model)
        return -1;
    // Qt's SQL models may load a long result in portions. Without fetching the rest, the row count
    // could be too low and a new photo would get a position already taken.
    model->fetchAll();
    // Relies on Photo1 to Photo5 being consecutive in the enum, with no other kind between them.
    const bool photo = kind >= Photo1 && kind <= Photo5;
    values.insert(kEntryId, entry_id);
    // Photos are numbered by count: with three rows present the next gets 4. Other sections
    // continue from the highest position, so if maxPos() returns 5 the new row gets 6, even when
    // gaps mean there are only three rows.
    values.insert(kPos, photo ? model->rowCount() + 1 : model->maxPos() + 1);
    return model->appendRow(values);
}

int HNXDocument::appendEntryAttendee(int entry_id)
{
    return appendSectionRow(Attendee, entry_id, {{kCompanyId, nullInt()}, {QStringLiteral("comment"), emptyText()}});
}

int HNXDocument::appendEntryWorkforce(int entry_id)
{
    return appendSectionRow(Workforce, entry_id,
                            {{kCompanyId, nullInt()},
                             {QStringLiteral("comment"), emptyText()},
                             {QStringLiteral("person_count"), 0},
                             {QStringLiteral("person_type"), emptyText()},
                             {QStringLiteral("man_hours"), nullDouble()}});
}

// A working time belongs to one workforce row, so that row must already have its id. An id of zero
// or less is refused, since the time would be attached to nothing.
int HNXDocument::appendEntryTimeRecording(int entry_id, int workforce_id)
{
    if (workforce_id <= 0)
        return -1;
    return appendSectionRow(TimeRecording, entry_id,
                            {{QStringLiteral("workforce_id"), workforce_id},
                             {QStringLiteral("person_count"), 0},
                             {QStringLiteral("person_type"), emptyText()},
                             {QStringLiteral("time_from"), nullTime()},
                             {QStringLiteral("time_to"), nullTime()},
                             {QStringLiteral("breaks"), nullInt()},
                             {QStringLiteral("hours"), nullDouble()}});
}

// Four sections share these fields and differ in the type value: 1 for Delay, 2 for Obstruction, 3
// for Acceptance and 4 for Dfcy. The numbers are stored with the rows, so they must not be changed
// or reassigned.
int HNXDocument::appendProgressRow(EntryModelKind kind, int entry_id, int type)
{
    return appendSectionRow(kind, entry_id,
                            {{QStringLiteral("type"), type},
                             {QStringLiteral("roomname"), emptyText()},
                             {QStringLiteral("roombook_number"), emptyText()},
                             {QStringLiteral("description"), emptyText()},
                             {kCompanyId, nullInt()},
                             {QStringLiteral("date"), nullDate()},
                             {QStringLiteral("image_cnt"), 0}});
}

int HNXDocument::appendEntryDelay(int entry_id)
{
    return appendProgressRow(Delay, entry_id, 1);
}
int HNXDocument::appendEntryObstruction(int entry_id)
{
    return appendProgressRow(Obstruction, entry_id, 2);
}
int HNXDocument::appendEntryAcceptance(int entry_id)
{
    return appendProgressRow(Acceptance, entry_id, 3);
}
int HNXDocument::appendEntryDfcy(int entry_id)
{
    return appendProgressRow(Dfcy, entry_id, 4);
}

// Works like appendProgressRow for two sections: type 1 is Directive, type 2 is Auxiliaryservice.
// The numbers overlap with those of the progress rows but are a separate series.
int HNXDocument::appendTaskRow(EntryModelKind kind, int entry_id, int type)
{
    return appendSectionRow(
        kind, entry_id,
        {{QStringLiteral("type"), type}, {QStringLiteral("description"), emptyText()}, {kCompanyId, nullInt()}});
}

int HNXDocument::appendEntryDirective(int entry_id)
{
    return appendTaskRow(Directive, entry_id, 1);
}
int HNXDocument::appendEntryAuxiliaryservice(int entry_id)
{
    return appendTaskRow(Auxiliaryservice, entry_id, 2);
}

int HNXDocument::appendEntryConstructionmeasure(int entry_id)
{
    // Read once, so that both ends of the new time span are identical and the row starts with a
    // duration of zero.
    const QTime now = QTime::currentTime();
    return appendSectionRow(Constructionmeasure, entry_id,
                            {{QStringLiteral("description"), emptyText()},
                             {QStringLiteral("timefrom"), now},
                             {QStringLiteral("timeto"), now},
                             {QStringLiteral("location"), nullText()},
                             {QStringLiteral("kks"), nullText()},
                             {kCompanyId, nullInt()}});
}

int HNXDocument::appendEntryConstructionmaterial(int entry_id)
{
    return appendSectionRow(Constructionmaterial, entry_id,
                            {{QStringLiteral("material"), emptyText()},
                             {QStringLiteral("unit"), emptyText()},
                             {QStringLiteral("process"), emptyText()},
                             {QStringLiteral("note"), emptyText()},
                             {QStringLiteral("conditions"), emptyText()},
                             {QStringLiteral("workflow"), emptyText()},
                             {QStringLiteral("document"), emptyText()},
                             {QStringLiteral("quantity"), nullDouble()},
                             {QStringLiteral("material_temperature"), 0},
                             {kCompanyId, nullInt()}});
}

// The delivery date starts as today. When copyEntry creates the row, this default is overwritten
// with the date of the source row straight afterwards.
int HNXDocument::appendEntryScheduleddelivery(int entry_id)
{
    return appendSectionRow(Scheduleddelivery, entry_id,
                            {{QStringLiteral("deliverynumber"), emptyText()},
                             {QStringLiteral("deliveryindex"), emptyText()},
                             {QStringLiteral("comment"), emptyText()},
                             {QStringLiteral("document"), emptyText()},
                             {QStringLiteral("deliverydate"), QDate::currentDate()},
                             {kCompanyId, nullInt()}});
}

int HNXDocument::appendEntryTelephoneNotice(int entry_id)
{
    return appendSectionRow(TelephoneNotice, entry_id,
                            {{QStringLiteral("description"), emptyText()},
                             {kCompanyId, nullInt()},
                             {QStringLiteral("time"), QTime::currentTime()}});
}

int HNXDocument::appendEntryConcern(int entry_id)
{
    return appendSectionRow(Concern, entry_id, {{QStringLiteral("description"), emptyText()}, {kCompanyId, nullInt()}});
}

int HNXDocument::appendEntryEquipment(int entry_id)
{
    return appendSectionRow(Equipment, entry_id,
                            {{QStringLiteral("equipment"), emptyText()},
                             {QStringLiteral("operating_zone"), emptyText()},
                             {QStringLiteral("downtime_reasons"), emptyText()},
                             {QStringLiteral("comment"), emptyText()},
                             {QStringLiteral("entry_time"), nullTime()},
                             {QStringLiteral("exit_time"), nullTime()},
                             {QStringLiteral("operating_time"), nullInt()},
                             {QStringLiteral("downtime"), nullInt()},
                             {kCompanyId, nullInt()}});
}

int HNXDocument::appendEntryPhoto(int category, int entry_id, const QDate &date, const QString &caption,
                                  int photo_image_id)
{
    // The category is turned into an enum value by adding it to Photo1, so 3 gives Photo1 + 2,
    // which is Photo3. Anything outside 1 to 5 would select a section that is not a photo section.
    if (category < 1 || category > 5)
        return -1;
    // An image id of zero or less is stored as NULL, which photoImageUsageCount does not count. A
    // null caption is replaced so that the field is not stored as NULL.
    return appendSectionRow(
        EntryModelKind(Photo1 + category - 1), entry_id,
        {{QStringLiteral("type"), category},
         {QStringLiteral("photo_image_id"), photo_image_id > 0 ? QVariant(photo_image_id) : nullInt()},
         {QStringLiteral("caption"), caption.isNull() ? emptyText() : QVariant(caption)},
         {QStringLiteral("comment"), emptyText()},
         {kCompanyId, nullInt()},
         {QStringLiteral("date"), date},
         {QStringLiteral("relation_id"), -1}});
}

int HNXDocument::appendEntryPhoto1(int entry_id, const QDate &date, const QString &caption, int photo_image_id)
{
    return appendEntryPhoto(1, entry_id, date, caption, photo_image_id);
}

int HNXDocument::appendEntryPhoto2(int entry_id, const QDate &date, const QString &caption, int photo_image_id)
{
    return appendEntryPhoto(2, entry_id, date, caption, photo_image_id);
}

int HNXDocument::appendEntryPhoto3(int entry_id, const QDate &date, const QString &caption, int photo_image_id)
{
    return appendEntryPhoto(3, entry_id, date, caption, photo_image_id);
}

int HNXDocument::appendEntryPhoto4(int entry_id, const QDate &date, const QString &caption, int photo_image_id)
{
    return appendEntryPhoto(4, entry_id, date, caption, photo_image_id);
}

int HNXDocument::appendEntryPhoto5(int entry_id, const QDate &date, const QString &caption, int photo_image_id)
{
    return appendEntryPhoto(5, entry_id, date, caption, photo_image_id);
}

// ---------------------------------------------------------------------------------------------
// Reports

int HNXDocument::entryIdOfRow(int row)
{
    // Turns a row index into the report's id, or -1 for a missing model, a row out of range or an
    // id that is not positive. Callers keep the id because it still identifies the report after
    // rows have moved.
    if (!m_modelEntryAll)
        return -1;
    m_modelEntryAll->fetchAll();
    if (row < 0 || row >= m_modelEntryAll->rowCount())
        return -1;
    const int id = m_modelEntryAll->value(row, kId, Qt::EditRole).toInt();
    return id > 0 ? id : -1;
}

// Picks the next number, raises the project's report counter and adds a report row with defaults.
// It returns the row index, not the id, or -1 if a limit, the user or the database stops it. Both
// callers here submit the report model afterwards.
int HNXDocument::appendEntry()
{
    if (!m_modelEntryAll || !m_modelHnx)
        return -1;
    m_modelEntryAll->fetchAll();
    const int highest = highestEntryNumberValue();
    if (highest >= HNXEntryNumber::MaxNumber) {
        HNXPrompt::critical(nullptr, tr("Bauberichtnummer ungültig "),
                            tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
                               "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an."));
        return -1;
    }
    // After 999 comes 1000, which needs a fourth digit, so the existing numbers are widened first.
    // The next line does the same for the step from 9999 to 10000. If widening fails, no report is
    // added.
    if (highest == 999 && !widenEntryNumbers(4))
        return -1;
    if (highest == 9999 && !widenEntryNumbers(5))
        return -1;

    // Read only after the widening, so that the new number follows the digit count now in use, but
    // never has fewer digits than MinWidth. The cast gives qMax two arguments of the same type.
    const int width = qMax(int(HNXEntryNumber::MinWidth), entryNumberDigitCount(0));
    if (m_modelExternalEntryNumber) {
        m_modelExternalEntryNumber->fetchAll();
        QStringList external;
        // One text is added per row without skipping any, so the index returned by
        // findExternalClash is also the row of the clashing predecessor. Filtering rows here would
        // make the warning name the wrong file.
        for (int row = 0; row < m_modelExternalEntryNumber->rowCount(); ++row)
            external << externalEntryNumberText(row);
        QString shown;
        const int clash = HNXEntryNumber::findExternalClash(highest + 1, width, external, &shown);
        if (clash >= 0) {
            const QString predecessor =
                m_modelExternalEntryNumber->value(clash, QStringLiteral("filepath"), Qt::EditRole).toString();
            const auto answer = HNXPrompt::question(
                nullptr, tr("Warnung"),
                tr("Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!\nNummer trotzdem vergeben?")
                    .arg(shown, predecessor),
                QMessageBox::Yes | QMessageBox::No);
            // Closing the dialog counts as a refusal as well. The question comes before the
            // counter is raised, so a refused number leaves the counter as it was.
            if (answer != QMessageBox::Yes)
                return -1;
        }
    }

    const QString counter = QStringLiteral("entrycounter");
    m_modelHnx->fetchAll();
    // The counter is kept in the project row with id 1. A NULL reads as 0, so the first report
    // sets it to 1.
    const int count = m_modelHnx->valueById(1, counter, Qt::EditRole).toInt();
    // Other edits of the project row are the user's: a failure takes back only the counter.
    ModelRestore restore;
    restore.add(m_modelHnx);
    if (!m_modelHnx->setValueById(1, counter, count + 1, Qt::EditRole) || !m_modelHnx->submitAllLogged())
        return -1;
    // The counter is now stored and no longer this object's concern. Within copyEntry the outer
    // ModelRestore also holds the project model and puts it back if a later step of the copy
    // fails.
    restore.release();

    // Date and time are read once, so the inspection start, inspection end and weather time of a
    // new report agree exactly.
    const QDate today = QDate::currentDate();
    const QTime now = QTime::currentTime();
    return m_modelEntryAll->appendRow({
        {QStringLiteral("locked"), 0},
        {QStringLiteral("persistent_document"), QVariant(QVariant::ByteArray)},
        {QStringLiteral("persistent_document_ct"), nullText()},
        {QStringLiteral("number"), HNXEntryNumber::newDraftNumber(highest + 1, width)},
        {QStringLiteral("inspection_date"), today},
        {QStringLiteral("inspection_time_from"), now},
        {QStringLiteral("inspection_time_to"), now},
        {QStringLiteral("env_time"), now},
        {QStringLiteral("env_weather1"), emptyText()},
        {QStringLiteral("env_weather2"), emptyText()},
        {QStringLiteral("env_weather3"), emptyText()},
        {QStringLiteral("env_temperature"), emptyText()},
        {QStringLiteral("env_humidity"), emptyText()},
        {QStringLiteral("progress"), emptyText()},
        {QStringLiteral("deficiencies"), emptyText()},
        {QStringLiteral("tests"), emptyText()},
        {QStringLiteral("interventions"), emptyText()},
        {QStringLiteral("special_incidents"), emptyText()},
        {QStringLiteral("notice"), emptyText()},
        {QStringLiteral("construction_material_sample"), false},
        {QStringLiteral("print_notice"), true},
        {QStringLiteral("print_telephone_notice"), true},
        {QStringLiteral("progress_audio_id"), 0},
        {QStringLiteral("user_id"), emptyText()},
        {QStringLiteral("creation_date"), QVariant(QVariant::DateTime)},
        {QStringLiteral("import_version"), QVariant(QVariant::DateTime)},
        {QStringLiteral("exported_by_app"), 0},
    });
}

// Copies a report with all its sections except the photos and returns the new report's id, whereas
// appendEntry returns a row. All steps share one transaction, and any early return lets the guard
// and the ModelRestore undo everything.
int HNXDocument::copyEntry(int row)
{
    const int sourceId = entryIdOfRow(row);
    if (sourceId < 0)
        return -1;
    // Read the source before anything moves: appending may widen and re-read every number.
    const Values source =
        rowValues(m_modelEntryAll, row,
                  {kId, QStringLiteral("number"), QStringLiteral("progress_audio_id"), QStringLiteral("user_id"),
                   QStringLiteral("creation_date"), QStringLiteral("exported_by_app"), QStringLiteral("import_version"),
                   QStringLiteral("locked")});

    ModelRestore restore;
    restore.add(m_modelEntryAll);
    restore.add(m_modelHnx);
    TransactionGuard guard(this);
    if (!guard.isActive())
        return -1;

    const int newRow = appendEntry();
    if (newRow < 0)
        return -1;
    const int newId = m_modelEntryAll->value(newRow, kId, Qt::EditRole).toInt();
    // The source values replace the defaults from appendEntry, such as today's inspection date.
    // Fields left out of the source keep those defaults: the copy has its own number and starts
    // unlocked even if the source was locked.
    if (newId <= 0 || !writeValues(m_modelEntryAll, newRow, source) || !m_modelEntryAll->submitAllLogged())
        return -1;

    // These models can be registered only now, because the id of the new report did not exist
    // before. No section row has been added to it yet.
    for (HNXSqlTableModel *model : allSectionModels(newId))
        restore.add(model);
    // The position is deliberately not in this list: each copied row takes over the position of
    // its source row, replacing the one given by the append method.
    const QStringList notCopied{kId, kEntryId};
    for (const SectionInfo &section : copiedSections()) {
        HNXSqlTableModel *from = entryModel(section.kind, sourceId);
        HNXSqlTableModel *to = entryModel(section.kind, newId);
        from->fetchAll();
        for (int r = 0; r < from->rowCount(); ++r) {
            // Appending first gives the row its own id and the new report's id. Writing the source
            // values over it leaves both untouched, because they are in the exception list.
            const int copy = (this->*section.append)(newId);
            if (copy < 0 || !writeValues(to, copy, rowValues(from, r, notCopied)))
                return -1;
        }
        if (!to->submitAllLogged())
            return -1;
    }

    // Workforce rows take their working times along, attached to the new rows.
    HNXSqlTableModel *workforceFrom = entryModel(Workforce, sourceId);
    HNXSqlTableModel *workforceTo = entryModel(Workforce, newId);
    HNXSqlTableModel *timesFrom = entryModel(TimeRecording, sourceId);
    HNXSqlTableModel *timesTo = entryModel(TimeRecording, newId);
    workforceFrom->fetchAll();
    timesFrom->fetchAll();
    const QString workforceId = QStringLiteral("workforce_id");
    for (int r = 0; r < workforceFrom->rowCount(); ++r) {
        const int copy = appendEntryWorkforce(newId);
        if (copy < 0 || !writeValues(workforceTo, copy, rowValues(workforceFrom, r, notCopied)))
            return -1;
        const int oldWorkforce = workforceFrom->value(r, kId, Qt::EditRole).toInt();
        // The new id is needed before the workforce rows are submitted, since the times refer to
        // it. Example: if workforce row 12 is copied as row 40, each time with workforce_id 12 is
        // appended again with workforce_id 40.
        const int newWorkforce = workforceTo->value(copy, kId, Qt::EditRole).toInt();
        for (int t = 0; t < timesFrom->rowCount(); ++t) {
            if (timesFrom->value(t, workforceId, Qt::EditRole).toInt() != oldWorkforce)
                continue;
            const int time = appendEntryTimeRecording(newId, newWorkforce);
            // workforce_id is left out here as well; otherwise the copied time would point back to
            // the workforce row of the source report.
            if (time < 0 || !writeValues(timesTo, time, rowValues(timesFrom, t, {kId, kEntryId, workforceId})))
                return -1;
        }
    }
    // Workforce rows are submitted before the times that refer to them.
    if (!workforceTo->submitAllLogged() || !timesTo->submitAllLogged())
        return -1;

    // The copy has no photos, so no defect can count any.
    HNXSqlTableModel *defects = entryModel(Dfcy, newId);
    for (int r = 0; r < defects->rowCount(); ++r)
        defects->setValue(r, QStringLiteral("image_cnt"), 0, Qt::EditRole);
    if (!defects->submitAllLogged())
        return -1;

    if (!guard.commit())
        return -1;
    // Released only after the commit has succeeded. If the commit fails, the models must go back
    // to their earlier state together with the database.
    restore.release();
    return newId;
}

bool HNXDocument::removeEntry(int row)
{
    const int id = entryIdOfRow(row);
    if (id < 0)
        return false;
    // Read now because the report row is gone by the time its recording is deleted.
    const int audioId = m_modelEntryAll->value(row, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();

    ModelRestore restore;
    restore.add(m_modelEntryAll);
    const QList<HNXSqlTableModel *> sections = allSectionModels(id);
    for (HNXSqlTableModel *model : sections)
        restore.add(model);
    TransactionGuard guard(this);
    if (!guard.isActive())
        return false;

    static const EntryModelKind plainSections[] = {Attendee,
                                                   Workforce,
                                                   TimeRecording,
                                                   Delay,
                                                   Obstruction,
                                                   Dfcy,
                                                   Acceptance,
                                                   Directive,
                                                   Auxiliaryservice,
                                                   Constructionmeasure,
                                                   Constructionmaterial,
                                                   Scheduleddelivery,
                                                   TelephoneNotice,
                                                   Concern,
                                                   Equipment};
    for (EntryModelKind kind : plainSections) {
        HNXSqlTableModel *model = entryModel(kind, id);
        model->fetchAll();
        // An empty section is not asked to remove zero rows, but it is still submitted below.
        if (model->rowCount() > 0)
            model->removeRows(0, model->rowCount());
        if (!model->submitAllLogged())
            return false;
    }

    const QString imageField = QStringLiteral("photo_image_id");
    for (int kind = Photo1; kind <= Photo5; ++kind) {
        HNXSqlTableModel *photos = entryModel(EntryModelKind(kind), id);
        photos->fetchAll();
        // Rows go one by one from the end, each submitted before the next count. If two rows of
        // this section share a picture used nowhere else, the first pass counts 2 and keeps it,
        // and the second counts 1 and deletes it. Removing both rows after counting would leave
        // the picture behind.
        while (photos->rowCount() > 0) {
            const int last = photos->rowCount() - 1;
            const int imageId = photos->value(last, imageField, Qt::EditRole).toInt();
            // Counted before the row goes: 1 means only this row used the picture.
            const int uses = imageId > 0 ? photoImageUsageCount(imageId) : 0;
            photos->removeRows(last, 1);
            if (!photos->submitAllLogged())
                return false;
            // An unknown count (-1) keeps the picture: another row may still show it.
            if (imageId > 0 && uses >= 0 && uses < 2 && !deleteImage(imageId))
                return false;
        }
    }

    if (audioId > 0 && !deleteAudio(audioId))
        return false;

    // The row is looked up again by id, because its index may have changed since the method was
    // called. The report goes last, after everything that refers to it.
    const int entryRow = m_modelEntryAll->rowById(id);
    if (entryRow < 0 || !m_modelEntryAll->removeRows(entryRow, 1) || !m_modelEntryAll->submitAllLogged())
        return false;
    if (!guard.commit())
        return false;
    restore.release();
    return true;
}

// Sets or clears the lock and freezes the companies used by the report, in one transaction. The
// freezing runs in both directions, not only when locking.
bool HNXDocument::lockEntry(int row, bool locked)
{
    const int id = entryIdOfRow(row);
    if (id < 0)
        return false;
    // The freezing may set a flag in this member. ModelRestore covers only models, so the old
    // flags are kept here and put back by hand on failure.
    const MasterDataChanged flagsBefore = masterDataChanged;

    ModelRestore restore;
    restore.add(m_modelEntryAll);
    // The freezing copies companies, so the company lists are registered along with the report and
    // its sections.
    restore.add(m_modelCompany1);
    restore.add(m_modelCompany2);
    for (HNXSqlTableModel *model : companySectionModels(id))
        restore.add(model);
    TransactionGuard guard(this);
    if (!guard.isActive())
        return false;

    m_modelEntryAll->setValue(row, QStringLiteral("locked"), locked ? 1 : 0, Qt::EditRole);
    updateDraftMarker(row);
    // The freezing re-reads other models only; the report's row stays where it is.
    if (!freezeEntryCompanies(row) || !m_modelEntryAll->submitAllLogged() || !guard.commit()) {
        masterDataChanged = flagsBefore;
        return false;
    }
    restore.release();
    return true;
}

// Passes one id map through three steps: collect the company ids used by the report, copy those
// companies, then point the section rows at the result. The copying must come first so that the
// remapping has its targets. It opens no transaction itself; lockEntry provides one.
bool HNXDocument::freezeEntryCompanies(int row)
{
    const int id = entryIdOfRow(row);
    if (id < 0)
        return false;
    QMap<int, int> ids;
    collectEntryCompanyIds(row, ids);
    if (!copyReferencedCompanies(ids) || !remapEntryCompanyIds(row, ids))
        return false;
    // A report that refers to no company changes no master data, so the flag stays as it was.
    if (!ids.isEmpty())
        masterDataChanged.reportsLocked = true;
    return true;
}

void HNXDocument::collectEntryCompanyIds(int row, QMap<int, int> &ids)
{
    const int id = entryIdOfRow(row);
    if (id < 0)
        return;
    // All sections fill the same map, so a company id used as a key by several of them still has a
    // single entry.
    for (HNXSqlTableModel *model : companySectionModels(id))
        model->collectCompanyIds(ids);
}

bool HNXDocument::remapEntryCompanyIds(int row, const QMap<int, int> &ids)
{
    const int id = entryIdOfRow(row);
    if (id < 0)
        return false;
    // The loop goes on after a failure and reports it at the end. A partly remapped report is
    // undone by the rollback in lockEntry.
    bool ok = true;
    for (HNXSqlTableModel *model : companySectionModels(id)) {
        model->remapCompanyIds(ids);
        // The remapping submits; what is still pending did not reach the diary.
        ok = !model->hasPendingChanges() && ok;
    }
    return ok;
}

// Counts over all reports and photo categories, since a picture may be shared between them.
// Returns -1 if the query fails, which removeEntry must be able to tell apart from 0.
int HNXDocument::photoImageUsageCount(int imageId)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT count(photo_image_id) FROM entry_photo WHERE photo_image_id = :imageID"));
    query.bindValue(QStringLiteral(":imageID"), imageId);
    if (!query.exec())
        return -1;
    return query.next() ? query.value(0).toInt() : 0;
}

// ---------------------------------------------------------------------------------------------
// A new diary

bool HNXDocument::addDefaultRows()
{
    // Each step runs only if the ones before it succeeded, so the first failure ends the work.
    // Both append methods return a row index, and the first row is 0, hence the test for >= 0.
    bool ok = true;
    for (const QString &type : {tr("Bauherr"), tr("Bauleitung"), tr("Architekt")})
        ok = ok && appendCompany1(type) >= 0;
    ok = ok && m_modelCompany1->submitAllLogged();
    ok = ok && appendEntry() >= 0 && m_modelEntryAll->submitAllLogged();
    return ok;
}

void HNXDocument::ensureDefaultWordLists()
{
    // Unit of building materials, room name and room-book number of defects; lists the user
    // already has stay as they are.
    writeNewDiaryCompleterLists();
}
