/*
 * Removes unreferenced pictures once per diary, runs VACUUM and words the sizes shown for it. The
 * clean-up gathers the ids in use, deletes the other pictures and then stores a mark in table
 * meta, which makes later calls return at once. shrank() takes its units from sizeText(), so its
 * verdict agrees with the shown text.
 */
#include "hnxcompaction.h"
#include "hnxsizes.h"

#include "hnxdocument.h"
#include "hnxsqltablemodel.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace
{
const QString kMarkKey = QStringLiteral("imageDeletion");
const QString kMarkValue = QStringLiteral("done");
// Decimal units, as every size the program shows (see hnxsizes.h).
constexpr qint64 kMegabyte = HnxBytesPerMB;
constexpr qint64 kKilobyte = 1000;
} // namespace

HNXCompaction::CleanUp HNXCompaction::deleteUnusedImages(HNXDocument *document, QString *errorText)
{
    if (!document || !document->modelMeta())
        return CleanUpFailed;
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT count(*) FROM meta WHERE key = ? AND value = ?"));
    query.addBindValue(kMarkKey);
    query.addBindValue(kMarkValue);
    // If the mark cannot be read, the clean-up runs as if there were none.
    if (query.exec() && query.next() && query.value(0).toInt() > 0)
        return CleanedUp;

    auto failed = [&](const QSqlQuery &failing) {
        if (errorText)
            *errorText = failing.lastError().text();
        return CleanUpFailed;
    };
    QSet<int> used;
    // Both queries must succeed before the first deletion: with ids missing from the set, pictures
    // in use would be deleted.
    if (!query.exec(QStringLiteral("SELECT logo_image_id, logo2_image_id FROM hnx")))
        return failed(query);
    // A NULL logo column reads as 0 and adds no id.
    while (query.next())
        for (int column : {0, 1})
            if (query.value(column).toInt() > 0)
                used << query.value(column).toInt();
    if (!query.exec(QStringLiteral("SELECT photo_image_id FROM entry_photo")))
        return failed(query);
    while (query.next())
        used << query.value(0).toInt();
    query.finish();

    for (int id : document->imageIds())
        if (!used.contains(id))
            document->deleteImage(id);

    // Written after the deletions, so a run that ends earlier is repeated at the next call.
    query.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?)"));
    query.addBindValue(kMarkKey);
    query.addBindValue(kMarkValue);
    if (!query.exec()) {
        // Only a warning: the pictures are gone, the clean-up may run once more later.
        if (errorText)
            *errorText = query.lastError().text();
    }
    query.finish();
    // The meta model shows the mark like every other row, unless it holds edits of its own.
    HNXSqlTableModel *meta = document->modelMeta();
    if (!meta->hasPendingChanges()) {
        meta->select();
        meta->fetchAll();
    }
    return CleanedUp;
}

bool HNXCompaction::vacuum(HNXDocument *document, QString *errorText)
{
    if (!document || !document->isValid())
        return false;
    // VACUUM refuses while a statement is under way: the models read what they show to the end.
    document->finishModelQueries();
    QSqlQuery query(HNXDocument::database());
    if (query.exec(QStringLiteral("VACUUM")))
        return true;
    if (errorText)
        *errorText = query.lastError().text();
    return false;
}

QString HNXCompaction::sizeText(qint64 bytes, bool *inKilobytes)
{
    // Whole units, rounded down: 5,900 bytes read as 5 KB.
    const qint64 units = bytes / kMegabyte;
    if (inKilobytes)
        *inKilobytes = units == 0;
    if (units == 0)
        return QStringLiteral("%1 KB").arg(bytes / kKilobyte);
    return QStringLiteral("%1 MB").arg(units);
}

bool HNXCompaction::shrank(qint64 before, qint64 after)
{
    bool beforeKb = false;
    bool afterKb = false;
    sizeText(before, &beforeKb);
    sizeText(after, &afterKb);
    // With different units, only a change from MB to KB is a shrink. With the same unit the
    // rounded numbers decide: 5,900 and 5,100 bytes both read 5 KB, so the result is false.
    if (beforeKb != afterKb)
        return afterKb;
    return beforeKb ? after / kKilobyte < before / kKilobyte : after / kMegabyte < before / kMegabyte;
}
