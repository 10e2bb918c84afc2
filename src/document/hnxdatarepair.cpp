#include "hnxdatarepair.h"

#include "hnxsqltransaction.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace
{

// A time row's person type with what orders it in its dialog.
struct TypedRow {
    int pos = 0;
    int id = 0;
    QString type;
};

// Time rows that belong together: to be re-attached to one workforce row or deleted.
struct TimeRowGroup {
    int entryId = 0;
    int personCount = 0;
    double hours = 0.0;
    QStringList personTypes;
    QList<TypedRow> typed;
    QList<int> ids;
};

struct WorkforceCandidate {
    int workforceId = 0;
    int entryId = 0;
    int personCount = 0;
    double manHours = 0.0;
    QString personTypeText;
};

bool sameHours(double a, double b)
{
    return std::fabs(a - b) <= 0.001;
}

// Equal when every text of each list occurs in the other; order and repetitions do not matter.
bool sameTypes(const QStringList &a, const QStringList &b)
{
    for (const QString &text : a)
        if (!b.contains(text))
            return false;
    for (const QString &text : b)
        if (!a.contains(text))
            return false;
    return true;
}

QStringList splitTypes(const QString &text)
{
    return text.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// The workforce row's persons text as the time-recording dialog writes it: the distinct
// non-empty person types of the rows in their order, joined by ", ".
QString joinedTypes(QList<TypedRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TypedRow &a, const TypedRow &b) { return a.pos != b.pos ? a.pos < b.pos : a.id < b.id; });
    QStringList types;
    for (const TypedRow &row : qAsConst(rows))
        if (!row.type.isEmpty() && !types.contains(row.type))
            types << row.type;
    return types.join(QStringLiteral(", "));
}

// Compared by the dialog's own join first, so that a person type with a comma of its own
// ("Lahtinen, Aho") agrees with the text made from it; then as a set of the parts between
// ", ", as texts of earlier versions were compared.
bool typesAgree(const QString &workforceTypes, const TimeRowGroup &group)
{
    return workforceTypes == joinedTypes(group.typed) ||
           sameTypes(splitTypes(workforceTypes.trimmed()), group.personTypes);
}

} // namespace

HNXDataRepair::HNXDataRepair(const QSqlDatabase &db) : m_db(db) {}

bool HNXDataRepair::fail(const QSqlQuery &query)
{
    m_errorText = query.lastError().text();
    return false;
}

bool HNXDataRepair::repairTimeRecording()
{
    m_errorText.clear();
    m_removed.clear();
    {
        QSqlQuery done(m_db);
        done.prepare(QStringLiteral("SELECT value FROM meta WHERE key = 'timeRecordingRepair'"));
        if (done.exec() && done.next() && done.value(0).toString() == QLatin1String("done"))
            return true;
    }
    if (inTransaction([this] { return timeRecordingSteps(); }))
        return true;
    m_removed.clear();
    return false;
}

bool HNXDataRepair::inTransaction(const std::function<bool()> &steps)
{
    HNXSqlTransaction transaction(m_db);
    if (!transaction.isActive()) {
        m_errorText = transaction.error().text();
        return false;
    }
    if (!steps())
        return false;
    if (!transaction.commit()) {
        m_errorText = transaction.error().text();
        return false;
    }
    return true;
}

bool HNXDataRepair::timeRecordingSteps()
{
    QList<TimeRowGroup> groups;
    QList<int> detach;

    // Rows of one workforce id must come together for the grouping: hence the order.
    auto collect = [&](const QString &sql) {
        QSqlQuery query(m_db);
        if (!query.exec(sql))
            return fail(query);
        bool open = false;
        int previousWorkforce = 0;
        int previousEntry = 0;
        TimeRowGroup group;
        while (query.next()) {
            const int workforceId = query.value(QStringLiteral("workforceId")).toInt();
            const int entryId = query.value(QStringLiteral("entryId")).toInt();
            // A group never spans two reports, even when their rows share a lost workforce id.
            const bool startsGroup = !open || workforceId != previousWorkforce || entryId != previousEntry;
            if (open && startsGroup) {
                groups << group;
                group = TimeRowGroup();
            }
            group.entryId = entryId;
            open = true;
            previousWorkforce = workforceId;
            previousEntry = entryId;
            group.personCount += query.value(QStringLiteral("personCount")).toInt();
            group.hours += query.value(QStringLiteral("manHours")).toDouble();
            const QString type = query.value(QStringLiteral("personType")).toString();
            if (!type.isEmpty())
                group.personTypes << type;
            const int id = query.value(QStringLiteral("id")).toInt();
            group.typed << TypedRow{query.value(QStringLiteral("pos")).toInt(), id, type};
            group.ids << id;
            detach << id;
        }
        if (open)
            groups << group;
        return true;
    };

    const QString columns =
        QStringLiteral("SELECT entry_time_recording.id AS id, entry_time_recording.person_count AS personCount, "
                       "entry_time_recording.person_type AS personType, entry_time_recording.hours AS manHours, "
                       "entry_time_recording.entry_id AS entryId, entry_time_recording.workforce_id AS workforceId, "
                       "entry_time_recording.pos AS pos ");
    const QString order = QStringLiteral(
        " ORDER BY entry_time_recording.entry_id, entry_time_recording.workforce_id, entry_time_recording.id;");
    // Time rows without a workforce row of the same report.
    if (!collect(
            columns +
            QStringLiteral("FROM entry_time_recording LEFT JOIN entry_workforce ON entry_time_recording.workforce_id "
                           "= entry_workforce.id AND entry_time_recording.entry_id = entry_workforce.entry_id WHERE "
                           "entry_workforce.id IS NULL") +
            order))
        return false;
    // Time rows of a workforce row without persons.
    if (!collect(columns +
                 QStringLiteral("FROM entry_time_recording INNER JOIN entry_workforce ON "
                                "entry_time_recording.workforce_id = entry_workforce.id AND "
                                "entry_time_recording.entry_id = entry_workforce.entry_id AND "
                                "entry_workforce.person_count = '0'") +
                 order))
        return false;

    // Workforce rows whose time rows disagree with them: those with persons and a time row of
    // their own report, each compared with all its time rows. One pass over the joined rows,
    // in workforce and time-row order: a query per workforce row would scan every time row
    // once for each workforce row.
    {
        QSqlQuery rows(m_db);
        if (!rows.exec(QStringLiteral(
                "SELECT entry_workforce.id, entry_workforce.person_count, entry_workforce.person_type, "
                "entry_workforce.man_hours, entry_time_recording.id, entry_time_recording.person_count, "
                "entry_time_recording.person_type, entry_time_recording.entry_id, entry_time_recording.hours, "
                "entry_time_recording.entry_id = entry_workforce.entry_id, entry_time_recording.pos FROM "
                "entry_workforce INNER JOIN "
                "entry_time_recording ON entry_time_recording.workforce_id = entry_workforce.id WHERE "
                "entry_workforce.person_count > '0' ORDER BY entry_workforce.id, entry_time_recording.id;")))
            return fail(rows);
        bool more = rows.next();
        while (more) {
            const qint64 workforceId = rows.value(0).toLongLong();
            const int personCount = rows.value(1).toInt();
            const QString personTypes = rows.value(2).toString();
            const double manHours = rows.value(3).toDouble();
            bool ownReport = false;
            TimeRowGroup group;
            do {
                group.ids << rows.value(4).toInt();
                group.personCount += rows.value(5).toInt();
                const QString stored = rows.value(6).toString();
                group.typed << TypedRow{rows.value(10).toInt(), group.ids.last(), stored};
                const QString type = stored.trimmed();
                if (!type.isEmpty())
                    group.personTypes << type;
                group.entryId = rows.value(7).toInt();
                group.hours += rows.value(8).toDouble();
                ownReport = ownReport || rows.value(9).toInt() == 1;
                more = rows.next();
            } while (more && rows.value(0).toLongLong() == workforceId);
            // Rows of other reports only: not this workforce row's set, they are orphans.
            if (!ownReport)
                continue;
            const bool agrees =
                group.personCount == personCount && sameHours(group.hours, manHours) && typesAgree(personTypes, group);
            if (!agrees) {
                groups << group;
                detach << group.ids;
            }
        }
    }

    // Where each row to be detached belongs now, when its workforce row is one of its own report:
    // a row that fits no other workforce row goes back there instead of being deleted.
    QHash<int, qint64> homes;
    if (!detach.isEmpty()) {
        QSqlQuery home(m_db);
        if (!home.exec(QStringLiteral("SELECT t.id, w.id FROM entry_time_recording t JOIN entry_workforce w ON w.id = "
                                      "t.workforce_id AND w.entry_id = t.entry_id WHERE t.workforce_id <> -1;")))
            return fail(home);
        while (home.next())
            homes.insert(home.value(0).toInt(), home.value(1).toLongLong());
    }

    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("UPDATE entry_time_recording SET workforce_id = -1 WHERE id = :id;"));
    for (int id : qAsConst(detach)) {
        update.bindValue(QStringLiteral(":id"), id);
        if (!update.exec())
            return fail(update);
    }

    // Workforce rows left without time rows are the places a detached group may go back to;
    // a group only ever fits one of its own report, so they are kept by report, in their order.
    QHash<int, QList<WorkforceCandidate>> candidates;
    {
        QSqlQuery free(m_db);
        if (free.exec(QStringLiteral(
                "SELECT entry_workforce.id AS id, entry_workforce.person_count AS personCount, "
                "entry_workforce.person_type AS personType, entry_workforce.entry_id AS entryId, "
                "entry_workforce.man_hours AS manHours FROM entry_workforce LEFT JOIN entry_time_recording ON "
                "entry_time_recording.workforce_id = entry_workforce.id WHERE entry_time_recording.id IS NULL "
                "ORDER BY entry_workforce.id;"))) {
            while (free.next()) {
                WorkforceCandidate candidate;
                candidate.workforceId = free.value(QStringLiteral("id")).toInt();
                candidate.entryId = free.value(QStringLiteral("entryId")).toInt();
                candidate.personCount = free.value(QStringLiteral("personCount")).toInt();
                candidate.manHours = free.value(QStringLiteral("manHours")).toDouble();
                candidate.personTypeText = free.value(QStringLiteral("personType")).toString();
                candidates[candidate.entryId] << candidate;
            }
        }
    }

    QSqlQuery attach(m_db);
    attach.prepare(QStringLiteral("UPDATE entry_time_recording SET workforce_id = :workforce WHERE id = :id;"));
    for (const TimeRowGroup &group : qAsConst(groups)) {
        const auto own = candidates.find(group.entryId);
        if (own == candidates.end())
            continue;
        QList<WorkforceCandidate> &places = *own;
        int fit = -1;
        bool ambiguous = false;
        for (int i = 0; i < places.size(); ++i) {
            const WorkforceCandidate &c = places.at(i);
            if (c.personCount == group.personCount && sameHours(c.manHours, group.hours) &&
                typesAgree(c.personTypeText, group)) {
                if (fit >= 0) {
                    ambiguous = true;
                    break;
                }
                fit = i;
            }
        }
        if (fit < 0 || ambiguous)
            continue;
        for (int id : group.ids) {
            attach.bindValue(QStringLiteral(":workforce"), places.at(fit).workforceId);
            attach.bindValue(QStringLiteral(":id"), id);
            if (!attach.exec())
                return fail(attach);
        }
        places.removeAt(fit);
    }

    QSqlQuery back(m_db);
    back.prepare(QStringLiteral("UPDATE entry_time_recording SET workforce_id = :workforce WHERE id = :id AND "
                                "workforce_id = -1;"));
    for (int id : qAsConst(detach)) {
        const auto home = homes.constFind(id);
        if (home == homes.constEnd())
            continue;
        back.bindValue(QStringLiteral(":workforce"), *home);
        back.bindValue(QStringLiteral(":id"), id);
        if (!back.exec())
            return fail(back);
    }

    // What goes is told by report; rows of reports that no longer exist were nowhere to be seen.
    QSqlQuery removed(m_db);
    if (!removed.exec(QStringLiteral(
            "SELECT e.id, e.number, e.user_id, e.inspection_date, COUNT(*), TOTAL(t.hours) FROM entry_time_recording "
            "t JOIN entry e ON e.id = t.entry_id WHERE t.workforce_id = -1 GROUP BY e.id ORDER BY "
            "e.inspection_date, e.id;")))
        return fail(removed);
    while (removed.next())
        m_removed << RemovedTimeRows{removed.value(0).toInt(),    removed.value(1).toString(),
                                     removed.value(2).toString(), removed.value(3).toDate(),
                                     removed.value(4).toInt(),    removed.value(5).toDouble()};
    QSqlQuery remove(m_db);
    if (!remove.exec(QStringLiteral("DELETE FROM entry_time_recording WHERE workforce_id = '-1'")))
        return fail(remove);
    // OR REPLACE: a marker with another value must not make the repair fail at every open.
    QSqlQuery marker(m_db);
    if (!marker.exec(
            QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ( 'timeRecordingRepair', 'done' )")))
        return fail(marker);
    return true;
}

bool HNXDataRepair::repairPhotosAndDefects(bool convertDefectPhotoComments)
{
    m_errorText.clear();
    return inTransaction([this, convertDefectPhotoComments] {
        return renumberPhotos() && alignDefectPhotoCompanies() &&
               (!convertDefectPhotoComments || defectPhotoCommentsToDefects()) && freeTextDefectsToDefects();
    });
}

bool HNXDataRepair::renumberPhotos()
{
    // Photos of each category of each report numbered 1, 2, 3 … in their previous order.
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral(
            "UPDATE entry_photo SET pos = numbered.rn FROM (SELECT p.id AS id, ROW_NUMBER() OVER (PARTITION BY "
            "p.entry_id, p.type ORDER BY p.pos, p.id) AS rn FROM entry_photo p WHERE p.type IN (1, 2, 3, 4, 5) AND "
            "p.entry_id IN (SELECT id FROM entry)) AS numbered WHERE entry_photo.id = numbered.id AND "
            "entry_photo.pos IS NOT numbered.rn;")))
        return fail(query);
    return true;
}

bool HNXDataRepair::alignDefectPhotoCompanies()
{
    // A photo linked to a defect shows the defect's company (0 when it has none).
    const QString defectCompany = QStringLiteral(
        "COALESCE((SELECT CAST(d.company_id AS INTEGER) FROM entry_progress d WHERE d.id = entry_photo.relation_id "
        "AND d.entry_id = entry_photo.entry_id AND d.type = 4 LIMIT 1), 0)");
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("UPDATE entry_photo SET company_id = %1 WHERE type = 2 AND CAST(relation_id AS "
                                   "INTEGER) > 0 AND entry_id IN (SELECT id FROM entry) AND "
                                   "COALESCE(CAST(company_id AS INTEGER), 0) <> %1;")
                        .arg(defectCompany)))
        return fail(query);
    return true;
}

bool HNXDataRepair::defectPhotoCommentsToDefects()
{
    // The commented defect photos and the defect rows of their reports are read once each, both
    // in report order, and walked side by side: a query per report would read both tables whole
    // for every report.
    QSqlQuery photos(m_db);
    photos.setForwardOnly(true);
    if (!photos.exec(QStringLiteral("SELECT p.id, p.entry_id, p.comment, p.company_id FROM entry_photo p JOIN entry e "
                                    "ON e.id = p.entry_id WHERE p.type = 2 AND p.comment IS NOT NULL AND p.comment "
                                    "<> '' ORDER BY p.entry_id, p.pos, p.id;")))
        return fail(photos);
    QSqlQuery defects(m_db);
    defects.setForwardOnly(true);
    if (!defects.exec(QStringLiteral("SELECT entry_id, id, description, company_id, image_cnt, pos FROM entry_progress "
                                     "WHERE type = 4 AND entry_id IN (SELECT entry_id FROM entry_photo WHERE type = 2 "
                                     "AND comment IS NOT NULL AND comment <> '') ORDER BY entry_id, pos, id;")))
        return fail(defects);
    struct Defect {
        int id;
        QString description;
        int companyId;
        int imageCount;
    };
    bool moreDefects = defects.next();
    bool morePhotos = photos.next();
    while (morePhotos) {
        const qint64 entryId = photos.value(1).toLongLong();
        // The report's defect rows, in their order; new ones go after the last position.
        QList<Defect> rows;
        int lastPos = 0;
        while (moreDefects && defects.value(0).toLongLong() < entryId)
            moreDefects = defects.next();
        while (moreDefects && defects.value(0).toLongLong() == entryId) {
            rows.append({defects.value(1).toInt(), defects.value(2).toString(), defects.value(3).toInt(),
                         defects.value(4).toInt()});
            lastPos = qMax(lastPos, defects.value(5).toInt());
            moreDefects = defects.next();
        }
        for (; morePhotos && photos.value(1).toLongLong() == entryId; morePhotos = photos.next()) {
            const int photoId = photos.value(0).toInt();
            const QString comment = photos.value(2).toString();
            const int companyId = photos.value(3).toInt();
            // Later photos with the same comment and company join the defect made for the first.
            auto found = std::find_if(rows.begin(), rows.end(), [&](const Defect &d) {
                return d.description == comment && d.companyId == companyId;
            });
            if (found != rows.end()) {
                QSqlQuery count(m_db);
                count.prepare(QStringLiteral("UPDATE entry_progress SET image_cnt = :count WHERE id = :id;"));
                count.bindValue(QStringLiteral(":count"), ++found->imageCount);
                count.bindValue(QStringLiteral(":id"), found->id);
                if (!count.exec())
                    return fail(count);
            } else {
                int defectId = 0;
                if (!appendDefect(int(entryId), comment, companyId, ++lastPos, &defectId))
                    return false;
                rows.append({defectId, comment, companyId, 1});
                found = rows.end() - 1;
            }
            QSqlQuery link(m_db);
            link.prepare(QStringLiteral("UPDATE entry_photo SET relation_id = :defect, comment = '' WHERE id = :id;"));
            link.bindValue(QStringLiteral(":defect"), found->id);
            link.bindValue(QStringLiteral(":id"), photoId);
            if (!link.exec())
                return fail(link);
        }
    }
    return true;
}

bool HNXDataRepair::freeTextDefectsToDefects()
{
    // All reports at once, in a fixed number of statements: a report at a time, each would look
    // for its highest defect position among all defect rows of the diary.
    const QString pending = QStringLiteral("e.deficiencies IS NOT NULL AND e.deficiencies <> ''");
    QSqlQuery count(m_db);
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM entry e WHERE %1;").arg(pending)) || !count.next())
        return fail(count);
    const int reports = count.value(0).toInt();
    if (reports == 0)
        return true;
    int firstId = 0;
    if (!reserveIds(QStringLiteral("entry_progress"), reports, &firstId))
        return false;
    // Each report's defect goes after its last one; the ids follow the reports' order.
    QSqlQuery insert(m_db);
    insert.prepare(
        QStringLiteral(
            "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, "
            "pos, image_cnt) SELECT :first - 1 + ROW_NUMBER() OVER (ORDER BY e.id), e.id, 4, e.deficiencies, NULL, "
            "NULL, "
            "'', '', COALESCE(last.pos, 0) + 1, 0 FROM entry e LEFT JOIN (SELECT entry_id, MAX(pos) AS pos FROM "
            "entry_progress WHERE type = 4 GROUP BY entry_id) last ON last.entry_id = e.id WHERE %1 ORDER BY e.id;")
            .arg(pending));
    insert.bindValue(QStringLiteral(":first"), firstId);
    if (!insert.exec())
        return fail(insert);
    QSqlQuery clear(m_db);
    if (!clear.exec(QStringLiteral("UPDATE entry SET deficiencies = '' WHERE deficiencies IS NOT NULL AND "
                                   "deficiencies <> '';")))
        return fail(clear);
    return true;
}

bool HNXDataRepair::appendDefect(int entryId, const QString &description, int companyId, int pos, int *id)
{
    if (!nextId(QStringLiteral("entry_progress"), id))
        return false;
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, "
                                  "roomname, roombook_number, pos, image_cnt) VALUES (:id, :entry, 4, :description, "
                                  ":company, NULL, '', '', :pos, 1);"));
    insert.bindValue(QStringLiteral(":id"), *id);
    insert.bindValue(QStringLiteral(":entry"), entryId);
    insert.bindValue(QStringLiteral(":description"), description);
    insert.bindValue(QStringLiteral(":company"), companyId);
    insert.bindValue(QStringLiteral(":pos"), pos);
    if (!insert.exec())
        return fail(insert);
    return true;
}

bool HNXDataRepair::nextId(const QString &table, int *id)
{
    return reserveIds(table, 1, id);
}

bool HNXDataRepair::reserveIds(const QString &table, int count, int *first)
{
    // The same counter the document's models draw their ids from.
    QSqlQuery read(m_db);
    read.prepare(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = :tablename"));
    read.bindValue(QStringLiteral(":tablename"), table);
    if (!read.exec())
        return fail(read);
    QSqlQuery write(m_db);
    const bool known = read.next();
    *first = (known ? read.value(0).toInt() : 0) + 1;
    write.prepare(known ? QStringLiteral("UPDATE id_generator SET id_counter = :last WHERE id_table = :tablename")
                        : QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, :last)"));
    write.bindValue(QStringLiteral(":last"), *first + count - 1);
    write.bindValue(QStringLiteral(":tablename"), table);
    if (!write.exec())
        return fail(write);
    return true;
}
