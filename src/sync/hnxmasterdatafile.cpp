#include "hnxmasterdatafile.h"

#include "hnxdiaryreplace.h"
#include "hnxsafefile.h"

#include "hnxdocument.h"
#include "hnxsqltransaction.h"
#include "hnxtablecopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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

bool HNXMasterDataFile::write(HNXDocument *document, const QString &target, QString *error, QString *kept)
{
    // Built under a private name beside the target and put in its place by the one replace: an
    // older file stays whole on failure, and a journal or log an app's SQLite left beside the old
    // file is kept aside with it, so that the next reader gets the new file, not the old one
    // played back from its journal.
    const QString partial = HNXDiaryReplace::stagingFile(target, error);
    if (partial.isEmpty())
        return false;
    const QString connection = QStringLiteral("MASTERDATA_EXPORT_") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(partial);
        ok = db.open();
        if (!ok)
            *error = db.lastError().text();
        else
            ok = fill(db, QFileInfo(document->filepath()).fileName(), error);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QFile::remove(partial + QStringLiteral("-journal"));
    if (!ok) {
        QFile::remove(partial);
        return false;
    }
    HNXDiaryReplace::Request request;
    request.target = target;
    request.judge = HNXDiaryReplace::Judge::None;
    // It shares its diary's lock file name but is no diary.
    request.checkHeld = false;
    const HNXDiaryReplace::Result result = HNXDiaryReplace::replace(partial, request);
    HNXSafeFile::releaseHeldFiles();
    const QString besides = HNXDiaryReplace::keptText(target, result);
    if (!result.ok()) {
        *error = tr("Die Datei %1 konnte nicht geschrieben werden.").arg(target) + QLatin1Char('\n') + result.why() +
                 (besides.isEmpty() ? QString() : QStringLiteral("\n\n") + besides);
        return false;
    }
    if (kept)
        *kept = besides;
    return true;
}
