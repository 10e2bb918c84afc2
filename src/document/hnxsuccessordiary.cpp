#include "hnxsuccessordiary.h"

#include "hnxdiaryfile.h"
#include "hnxdiarygate.h"
#include "hnxdiaryreplace.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxsafefile.h"
#include "hnxsqltransaction.h"
#include "hnxtablecopy.h"
#include "hnxtempfolder.h"

#include <QDate>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTime>

#include <cerrno>

namespace
{
using Outcome = HNXSuccessorDiary::Outcome;

Outcome sqlFailure(const QString &error)
{
    return {HNXSuccessorDiary::SqlFailure, error, QString()};
}

Outcome exportFailure()
{
    return {HNXSuccessorDiary::ExportFailure, QString(), QString()};
}

Outcome fromCopy(const HNXTableCopy::Result &result)
{
    if (result.ok)
        return {};
    return result.error.isEmpty() ? exportFailure() : sqlFailure(result.error);
}

Outcome createSchema(QSqlDatabase &target)
{
    QFile schema(HNXDocument::schemaResource());
    if (!schema.open(QIODevice::ReadOnly | QIODevice::Text))
        return exportFailure();
    QTextStream in(&schema);
    in.setCodec("UTF-8");
    QSqlQuery query(target);
    for (const QString &part : in.readAll().split(QLatin1Char(';'))) {
        const QString statement = part.trimmed();
        if (!statement.isEmpty() && !query.exec(statement))
            return sqlFailure(query.lastError().text());
    }
    return {};
}

// Runs one statement with bound values on a connection.
Outcome run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return sqlFailure(query.lastError().text());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return sqlFailure(query.lastError().text());
    return {};
}

const char *const HeaderColumns =
    "id, name, logo_image_id, logo_align, logo2_image_id, logo2_align, headline_left, headline_center, "
    "headline_right, footer_left, footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
    "display_empty_categories, projectnumber, projectaddress, projectdescription, show_projectname, "
    "show_projectnumber, show_headleft, show_headcenter, show_headright, show_footerleft, show_footercenter, "
    "show_footerright, show_projectaddress, show_projectdescription, show_address1, show_address2, show_address3, "
    "address1, address2, address3";

// The master data, the numbers used so far and the meta keys, in the order the successor is built.
Outcome copyMasterData(HNXDocument *document, const QSqlDatabase &target)
{
    const QSqlDatabase &source = HNXDocument::database();
    const auto keep = HNXTableCopy::KeepTypes;
    Outcome outcome = fromCopy(HNXTableCopy::copyTable(source, target, QStringLiteral("id_generator"), {}, keep));
    if (outcome.ok())
        outcome = fromCopy(HNXTableCopy::copyRows(
            source,
            QStringLiteral("SELECT key, CASE WHEN key = 'fileversion' THEN ? ELSE value END AS value FROM meta "
                           "WHERE key NOT IN ('exportedTo', 'exportedFrom')"),
            {HNXSuccessorDiary::fileVersion()}, target, QStringLiteral("meta"), keep));
    for (const char *table : {"addresslist", "addresslist_item"})
        if (outcome.ok())
            outcome = fromCopy(HNXTableCopy::copyTable(source, target, QLatin1String(table), {}, keep));
    if (outcome.ok())
        outcome = fromCopy(
            HNXTableCopy::copyRows(source, QStringLiteral("SELECT %1 FROM hnx").arg(QLatin1String(HeaderColumns)), {},
                                   target, QStringLiteral("hnx"), keep));
    // Frozen copies of closed reports (negative categories) belong to those reports only.
    if (outcome.ok())
        outcome = fromCopy(HNXTableCopy::copyTable(source, target, QStringLiteral("company"),
                                                   QStringLiteral("WHERE category > 0"), keep));
    if (!outcome.ok())
        return outcome;

    // The logos of the first header row; both may name the same picture, which is stored once.
    QSqlQuery logos(source);
    if (!logos.exec(QStringLiteral("SELECT logo_image_id, logo2_image_id FROM hnx ORDER BY rowid LIMIT 1")))
        return sqlFailure(logos.lastError().text());
    if (logos.next()) {
        const int first = logos.value(0).toInt();
        const int second = logos.value(1).toInt();
        QVariantList ids;
        if (first > 0)
            ids << first;
        if (second > 0 && second != first)
            ids << second;
        for (const QVariant &id : ids) {
            outcome = fromCopy(HNXTableCopy::copyRows(
                source,
                QStringLiteral("SELECT id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                               "thumbnail_width, thumbnail_height FROM image WHERE id = ?"),
                {id}, target, QStringLiteral("image"), keep));
            if (!outcome.ok())
                return outcome;
        }
    }

    outcome = fromCopy(HNXTableCopy::copyTable(source, target, QStringLiteral("external_entry_number"), {}, keep));
    if (outcome.ok())
        outcome = fromCopy(
            HNXTableCopy::copyRows(source, QStringLiteral("SELECT number, ? AS filepath FROM entry ORDER BY rowid"),
                                   {document->filepath()}, target, QStringLiteral("external_entry_number"), keep));
    if (outcome.ok())
        outcome = run(target, QStringLiteral("INSERT INTO meta (key, value) VALUES ('exportedFrom', ?)"),
                      {document->filepath()});
    return outcome;
}

// The successor's first report: a draft numbered one above the predecessor's highest number.
Outcome addDraftReport(HNXDocument *document, const QSqlDatabase &target)
{
    QSqlQuery counter(HNXDocument::database());
    counter.prepare(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = ?"));
    counter.addBindValue(QStringLiteral("entry"));
    if (!counter.exec())
        return sqlFailure(counter.lastError().text());
    int id = 1;
    Outcome outcome;
    if (counter.next()) {
        id = counter.value(0).toInt() + 1;
        outcome = run(target, QStringLiteral("UPDATE id_generator SET id_counter = ? WHERE id_table = 'entry'"), {id});
    } else {
        outcome =
            run(target, QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES ('entry', 1)"), {});
    }
    if (!outcome.ok())
        return outcome;

    // Date and times bound as the document binds them for a new report, so both store the same text form.
    const QDate today = QDate::currentDate();
    const QTime time = QTime::currentTime();
    const QString empty = QStringLiteral("");
    return run(target,
               QStringLiteral("INSERT INTO entry (id, locked, persistent_document, persistent_document_ct, number, "
                              "inspection_date, inspection_time_from, inspection_time_to, env_time, env_weather1, "
                              "env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
                              "tests, interventions, special_incidents, construction_material_sample, notice, "
                              "print_notice, print_telephone_notice) "
                              "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, 0)"),
               {id, empty, empty,
                HNXEntryNumber::newDraftNumber(document->highestEntryNumberValue() + 1, HNXEntryNumber::MinWidth),
                today, time, time, time, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty});
}
} // namespace

HNXSuccessorDiary::Outcome HNXSuccessorDiary::write(HNXDocument *document, QSqlDatabase target, bool scratchFile)
{
    if (!target.open())
        return exportFailure();
    QSqlQuery(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), target);
    // A journal on disk would protect nothing in a scratch file; kept in memory, it still undoes
    // a failed transaction.
    if (scratchFile)
        QSqlQuery(QStringLiteral("PRAGMA journal_mode = MEMORY"), target);
    HNXSqlTransaction transaction(target);
    if (!transaction.isActive())
        return exportFailure();
    Outcome outcome = createSchema(target);
    if (outcome.ok())
        outcome = copyMasterData(document, target);
    if (outcome.ok())
        outcome = addDraftReport(document, target);
    if (outcome.ok() && !transaction.commit())
        outcome = sqlFailure(transaction.error().text());
    return outcome;
}

HNXSuccessorDiary::Outcome HNXSuccessorDiary::writeFile(HNXDocument *document, const QString &targetPath)
{
    // The target is looked at once, through its folder's door: what lies under its name is the
    // user's own plain file or nothing, never followed. SQLite builds the successor in a private
    // folder of the program, never under a name in the target's folder (another user could give
    // that name to a link there); it is judged there and copied in through the same door.
    HNXDiaryReplace::Request request;
    request.target = targetPath;
    request.kind = HNXDiaryReplace::Target::OwnFile;
    HNXDiaryReplace::Result judged;
    request.place = HNXDiaryReplace::judgeTarget(request, &judged);
    const auto refused = [&targetPath](const HNXDiaryReplace::Result &result) {
        return Outcome{HNXSuccessorDiary::TargetRefused, HNXDiaryReplace::refusedText(targetPath, result), QString()};
    };
    // What lies in the way (whose it is, who holds it) is named; a failure of the system is the export's.
    if (!request.place.isValid())
        return judged.status == HNXDiaryReplace::Result::NotKeptAside ||
                       judged.status == HNXDiaryReplace::Result::InUse
                   ? refused(judged)
                   : exportFailure();
    const QTemporaryDir privateFolder(HNXTempFolder::nameTemplate(QStringLiteral("successor")));
    if (!privateFolder.isValid())
        return exportFailure();
    // Written only inside the program's private folder.
    const QString built = privateFolder.filePath(QStringLiteral("successor.mf2"));
    const QString connection = QStringLiteral("EXPORTDOC");
    Outcome outcome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(built);
        outcome = write(document, db, true);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!outcome.ok())
        return outcome;
    // Only a whole diary takes the target's place, by the replace every route uses: what lay
    // beside the file it replaces is kept aside first (left there, a journal would be played into
    // the successor).
    QString reason;
    if (!HNXDiaryGate::isWholeDiary(built, &reason)) {
        qWarning() << "the successor is no whole diary:" << reason;
        return exportFailure();
    }
    request.judge = HNXDiaryReplace::Judge::None;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(built, request);
    HNXSafeFile::releaseHeldFiles();
    // A file that took the new file's name while it was written is told in words; any other
    // failure of the system is the export's.
    if (result.status == HNXDiaryReplace::Result::Failed && result.errorNumber != ESTALE)
        return exportFailure();
    if (!result.ok())
        return refused(result);
    outcome.kept = HNXDiaryReplace::keptText(targetPath, result);
    return outcome;
}
