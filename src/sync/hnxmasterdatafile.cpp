#include "hnxmasterdatafile.h"

#include "hnxdiaryreplace.h"
#include "hnxlockfile.h"
#include "hnxsafefile.h"

#include "hnxdocument.h"
#include "hnxsqltransaction.h"
#include "hnxsystemerror.h"
#include "hnxtablecopy.h"
#include "hnxtempfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace
{
// Copies the rows of a diary query into a table of the file; asText writes every value as text
// (NULL as an empty text), the form the app reads its company list in.
bool copyRows(QSqlDatabase &to, const QString &table, const QString &select, bool asText, QString *error)
{
    const HNXTableCopy::Result result = HNXTableCopy::copyRows(HNXDocument::database(), select, {}, to, table,
                                                               asText ? HNXTableCopy::AsText : HNXTableCopy::KeepTypes);
    if (!result.ok)
        *error = result.error;
    return result.ok;
}

bool fill(QSqlDatabase &db, const QString &diaryName, QString *error)
{
    QFile schema(QStringLiteral(":/HNXDatabase/Resources/masterdataDB_create.sql"));
    if (!schema.open(QIODevice::ReadOnly)) {
        *error = schema.errorString();
        return false;
    }
    // Every early return below rolls the half-written file back.
    HNXSqlTransaction transaction(db);
    if (!transaction.isActive()) {
        *error = transaction.error().text();
        return false;
    }
    QSqlQuery query(db);
    for (const QString &piece : QString::fromUtf8(schema.readAll()).split(QLatin1Char(';'))) {
        if (!piece.trimmed().isEmpty() && !query.exec(piece.trimmed())) {
            *error = query.lastError().text();
            return false;
        }
    }
    for (const auto &meta : {qMakePair(QStringLiteral("fileversion"), QStringLiteral("0.1")),
                             qMakePair(QStringLiteral("database"), diaryName)}) {
        query.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :value)"));
        query.bindValue(QStringLiteral(":key"), meta.first);
        query.bindValue(QStringLiteral(":value"), meta.second);
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
    }
    if (!copyRows(
            db, QStringLiteral("company"),
            QStringLiteral("SELECT id, category, type, firstname, lastname, company, street, plz, city, telephone, "
                           "telefax, mobile, email, pos FROM company"),
            true, error) ||
        !copyRows(db, QStringLiteral("hnx"),
                  QStringLiteral("SELECT id, name, headline_left, headline_center, headline_right, footer_left, "
                                 "footer_center, footer_right, createdate FROM hnx"),
                  false, error) ||
        !copyRows(db, QStringLiteral("locked_reports"),
                  QStringLiteral("SELECT id, user_id, creation_date FROM entry WHERE locked != 0"), false, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.error().text();
        return false;
    }
    return true;
}
} // namespace

QString HNXMasterDataFile::fileNameFor(const QString &diaryPath)
{
    return QFileInfo(diaryPath).completeBaseName() + QStringLiteral(".mdd");
}

bool HNXMasterDataFile::write(HNXDocument *document, const QString &target, QString *error, QString *kept,
                              Place place)
{
    // The target is looked at once, through its folder's door. Anything but this user's plain file
    // under its name (a link, which is never written through, a pipe, a folder, a second name,
    // another user's file) refuses the write, as every route refuses it that writes where the
    // user says; only in the shared folder, whose file names are the program's, is it kept aside
    // and named. SQLite builds the file in a private folder of the program, never under a name in
    // the target's folder, where another user could give that name to a link; it is copied in
    // through the door under a fresh name and put in place by the one replace: an older file
    // stays whole on failure, and a journal or log an app's SQLite left beside the old file is
    // kept aside with it, so that the next reader gets the new file, not the old one played back
    // from its journal.
    HNXDiaryReplace::Request request;
    request.target = target;
    request.kind = place == Place::SharedFolder ? HNXDiaryReplace::Target::KeepAside
                                                : HNXDiaryReplace::Target::OwnFile;
    request.judge = HNXDiaryReplace::Judge::None;
    // Held while it is written: the diary of the same name beside it, when one is open there,
    // belongs to the run that holds it (this run's own diary is its document's).
    request.callerHolds = true;
    HNXDiaryReplace::Result judged;
    request.place = HNXDiaryReplace::judgeTarget(request, &judged);
    auto failed = [&](const QString &why) {
        *error = tr("Die Datei %1 konnte nicht geschrieben werden.").arg(target) + QLatin1Char('\n') + why;
        return false;
    };
    if (!request.place.isValid())
        return failed(judged.why());
    // A lock file's name is no master-data file's: written there, it would take the place of the
    // lock by which a diary of that name is held.
    if (HNXLockFile::pathFor(request.place.name) == request.place.name)
        return failed(HNXLockFile::lockFileNameText());
    const QTemporaryDir privateFolder(HNXTempFolder::nameTemplate(QStringLiteral("masterdata")));
    if (!privateFolder.isValid())
        return failed(HNXSystemError::fromQt(privateFolder.errorString()));
    // Written only inside the program's private folder.
    const QString built = privateFolder.filePath(QFileInfo(target).fileName());
    const QString connection = QStringLiteral("MASTERDATA_EXPORT_") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(built);
        ok = db.open();
        if (!ok)
            why = db.lastError().text();
        else
            ok = fill(db, QFileInfo(document->filepath()).fileName(), &why);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!ok)
        return failed(why);
    bool noRoom = false;
    HNXDiaryReplace::Result result = HNXDiaryReplace::replaceWithCopyOf(built, request, &noRoom);
    HNXSafeFile::releaseHeldFiles();
    result.oddFiles = judged.oddFiles + result.oddFiles;
    const QString besides = HNXDiaryReplace::keptText(target, result);
    if (!result.ok()) {
        const QString reason = noRoom ? tr("Auf dem Datenträger ist nicht genug Platz frei.") : result.why();
        return failed(reason + (besides.isEmpty() ? QString() : QStringLiteral("\n\n") + besides));
    }
    if (kept)
        *kept = besides;
    return true;
}
