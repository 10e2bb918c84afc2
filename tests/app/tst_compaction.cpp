/*
 * Drives the main window with scripted answers, then reads the saved diary from outside, so the
 * picture checks see what reached the disk rather than what the open connection holds. Rows are
 * first put into the open document's database by plain SQL, then saved to a temporary file, and
 * the command or a save runs on that diary. Answers have to be queued in a ScriptedPrompt before
 * the call that opens the boxes, and the recorded messages are compared afterwards. The size texts
 * and the shrink decision are tested separately as plain functions of byte counts.
 */
#include "hnxcompaction.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace
{
const QString Title = QStringLiteral("Datenbank bereinigen");

// Runs one statement on the open document's database. A failure is logged with its SQL and
// returned as false, so the caller can stop before testing on half-built data.
bool exec(const QString &sql)
{
    QSqlQuery query(HNXDocument::database());
    if (query.exec(sql))
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

// A picture row of the given size of random bytes; its id.
int addPicture(int bytes)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                 "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (randomblob(?), "
                                 "'image/jpeg', 1, 1, randomblob(100), 'image/jpeg', 1, 1)"));
    // The one bound value sets only the size of the main blob; the thumbnail is fixed at 100
    // random bytes. A failed insert gives -1 instead of an id.
    query.addBindValue(bytes);
    return query.exec() ? query.lastInsertId().toInt() : -1;
}
} // namespace

// Compaction of the open diary through the main window: the menu command with its questions,
// the clean-up of pictures nothing uses (once per diary) and the VACUUM, checked on the saved
// file with the sqlite3 program.
class TestCompaction : public HNXWindowTestCase
{
    Q_OBJECT

private:
    // Shared by the slots, so each diary there has its own file name. The data rows of
    // commandAnswers() all use the same name, and each row saves its diary over the previous one.
    QTemporaryDir tmp;

    // A saved diary with a logo, a photo, two pictures nothing uses and the free room of deleted
    // pictures; ids of the logo and photo pictures and of the unused ones.
    QString makeDiary(const QString &name, QList<int> *used, QList<int> *unused)
    {
        ScriptedPrompt prompt;
        const int logo = addPicture(200000);
        const int photo = addPicture(300000);
        // These fillers give the file its size: 200000 + 300000 + 6 * 250000 is 2,000,000 bytes of
        // pictures. Deleting them leaves free pages in the database, since SQLite does not shrink
        // a file on DELETE by default. The two unused pictures added afterwards need only 300000
        // bytes and fit into that room.
        for (int i = 0; i < 6; ++i)
            addPicture(250000);
        // Relies on the fillers having been inserted after the photo and so having higher ids; the
        // logo and the photo stay.
        if (!exec(QStringLiteral("DELETE FROM image WHERE id > %1").arg(photo)))
            return QString();
        *unused = {addPicture(150000), addPicture(150000)};
        *used = {logo, photo};
        if (!exec(QStringLiteral("UPDATE hnx SET logo_image_id = %1").arg(logo)) ||
            !exec(QStringLiteral("INSERT INTO entry_photo (entry_id, type, pos, photo_image_id, caption, comment, "
                                 "date, relation_id) VALUES (1, 1, 1, %1, '', '', '2024-01-01', -1)")
                      .arg(photo)))
            return QString();
        // The logo id was written by SQL behind the model's back, so the model has to read its row
        // again.
        doc()->modelHnx()->select();
        const QString path = tmp.filePath(name);
        // Queued before the save, which asks for the file name. An empty path is returned when the
        // save does not give 0, and callers check for that.
        prompt.answerFile("Datei speichern", path);
        return w->saveDocument(true, true) == 0 ? path : QString();
    }

    // Lists the pictures in the file as id:length pairs, for example "1:200000,2:300000". The
    // inner query sorts by id so that the joined text can be compared as a whole.
    static QString pictures(const QString &diary)
    {
        return hnxtest::sqlite3(diary, QStringLiteral("SELECT group_concat(id || ':' || length(image)) FROM (SELECT "
                                                      "id, image FROM image ORDER BY id);"))
            .trimmed();
    }

protected:
    void setUp() override { openWindow(); }

private slots:
    void commandOffered()
    {
        auto *action = w->findChild<QAction *>(QStringLiteral("actionCompactDB"));
        QVERIFY(action && action->isEnabled());
    }

    // The command on a saved diary: the file shrinks, is whole, keeps every picture a row uses and
    // loses the unused ones; a second compaction deletes no picture, even an unused new one.
    void compactsSavedDiary()
    {
        QList<int> used, unused;
        // The size and the hex dump of the used pictures are taken before the command runs, as the
        // file is rewritten in place under the same path.
        const QString diary = makeDiary(QStringLiteral("Bau.mf2"), &used, &unused);
        QVERIFY(!diary.isEmpty());
        const qint64 before = QFileInfo(diary).size();
        const QString usedBefore =
            hnxtest::sqlite3(diary, QStringLiteral("SELECT group_concat(hex(image)) FROM image WHERE id IN (%1, %2);")
                                        .arg(used.at(0))
                                        .arg(used.at(1)));

        ScriptedPrompt prompt;
        // Answers are button indexes: 0 is the first custom button, which confirms, and 1 is
        // "Abbrechen".
        prompt.answer(" Verringern der Datenbankgröße durch Bereinigung der", 0); // "Datenbank bereinigen"
        w->findChild<QAction *>(QStringLiteral("actionCompactDB"))->trigger();
        QCOMPARE(prompt.messages().first().customButtons, (QStringList{"Datenbank bereinigen", "Abbrechen"}));
        QVERIFY(prompt.saw("Die Datenbank wurde erfolgreich bereinigt."));
        const HNXMessageRequest notice = prompt.messages().at(1);
        QCOMPARE(notice.kind, HNXMessageRequest::Notice);
        const HNXMessageRequest result = prompt.messages().last();
        QCOMPARE(result.title, Title);
        QVERIFY2(result.text.startsWith(QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße "
                                                       "wurde von 2 MB auf ")) &&
                     result.text.endsWith(QStringLiteral(" KB reduziert.")),
                 qPrintable(result.text));
        // Three boxes in order: the question, the notice and the result.
        QCOMPARE(prompt.messages().size(), 3);

        // About 500000 of 2,000,000 picture bytes remain, so half the old size leaves ample margin
        // for the other tables.
        QVERIFY2(QFileInfo(diary).size() < before / 2,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(QFileInfo(diary).size())));
        QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("PRAGMA integrity_check;")).trimmed(), QStringLiteral("ok"));
        QCOMPARE(pictures(diary), QStringLiteral("%1:200000,%2:300000").arg(used.at(0)).arg(used.at(1)));
        // Lengths alone would not show damaged content, so the bytes are compared too.
        QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT group_concat(hex(image)) FROM image WHERE id IN (%1, "
                                                        "%2);")
                                             .arg(used.at(0))
                                             .arg(used.at(1))),
                 usedBefore);
        // This row is the mark in the diary itself that the picture clean-up has run.
        QCOMPARE(
            hnxtest::sqlite3(diary, QStringLiteral("SELECT value FROM meta WHERE key = 'imageDeletion';")).trimmed(),
            QStringLiteral("done"));
        QVERIFY(!g_documentModified);

        // Done once per diary: a new unused picture stays.
        const int later = addPicture(1000);
        // With the flag set, the command would ask a second question and save first, as
        // commandAnswers() shows; this run is to go straight to the result.
        g_documentModified = false;
        prompt.clear();
        prompt.answer("Die Datenbank wurde erfolgreich bereinigt.", QMessageBox::Ok);
        w->compactDatabase(true);
        QCOMPARE(pictures(diary),
                 QStringLiteral("%1:200000,%2:300000,%3:1000").arg(used.at(0)).arg(used.at(1)).arg(later));
        // No sizes follow the first sentence here, as this run had no large free room to give
        // back.
        QCOMPARE(prompt.text(-1), QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\n"));
    }

    // Each row gives the button indexes in the order of the questions and the total number of
    // boxes. Confirming both questions gives 4: two questions, the notice and the result.
    // Cancelling the second gives 2.
    void commandAnswers_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("compacted");
        QTest::addColumn<int>("boxes");
        QTest::newRow("cancelled") << false << QList<int>{1} << false << 1;
        QTest::newRow("modified: saved, then compacted") << true << QList<int>{0, 0} << true << 4;
        QTest::newRow("modified: second question cancelled") << true << QList<int>{0, 1} << false << 2;
    }

    // The questions of the command; a modified diary is saved first and then compacted.
    void commandAnswers()
    {
        QFETCH(bool, modified);
        QFETCH(QList<int>, answers);
        QFETCH(bool, compacted);
        QFETCH(int, boxes);
        QList<int> used, unused;
        const QString diary = makeDiary(QStringLiteral("Fragen.mf2"), &used, &unused);
        QVERIFY(!diary.isEmpty());
        if (modified) {
            QVERIFY(doc()->modelHnx()->setValue(0, QStringLiteral("name"), QStringLiteral("Rathaus Ost")));
            g_documentModified = true;
        }
        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer("Datenbank bereinigen", answer);
        w->findChild<QAction *>(QStringLiteral("actionCompactDB"))->trigger();
        QCOMPARE(prompt.messages().size(), boxes);
        // The last box tells the result exactly when the diary was compacted.
        QCOMPARE(prompt.saw("Die Datenbank wurde erfolgreich bereinigt."), compacted);
        const QString left = pictures(diary);
        // Pairs are separated by commas, so one comma means 2 pictures, the logo and the photo.
        // Without compaction the two unused ones are still there, which makes 4.
        QCOMPARE(left.count(QLatin1Char(',')) + 1, compacted ? 2 : 4);
        // The name shows whether the save happened: cancelling at the second question must leave
        // the old name in the file, so nothing may be written before that answer.
        if (modified)
            QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT name FROM hnx;")).trimmed(),
                     compacted ? QStringLiteral("Rathaus Ost") : QStringLiteral("Neues Merkfolio"));
    }

    // The save's offer after five deleted pictures compacts the working copy, which that save
    // then writes.
    void offeredBySave()
    {
        QList<int> used, unused;
        const QString diary = makeDiary(QStringLiteral("Angebot.mf2"), &used, &unused);
        QVERIFY(!diary.isEmpty());
        const qint64 before = QFileInfo(diary).size();
        // The five pictures are deleted through the document, not by SQL as in makeDiary(). They
        // are tiny, so the drop in size comes from the room makeDiary() left free.
        for (int i = 0; i < 5; ++i)
            QVERIFY(doc()->deleteImage(addPicture(100)));
        ScriptedPrompt prompt;
        prompt.answer("Es wurden mehrere Bilder gelöscht.", 0); // the offer: "Datenbank bereinigen"
        QCOMPARE(w->saveDocument(false, true), 0);
        QVERIFY(prompt.text(0).startsWith(QStringLiteral("Es wurden mehrere Bilder gelöscht.")));
        // The result names the sizes before and after.
        QVERIFY2(prompt.text(-1).startsWith(QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße "
                                                           "wurde von ")),
                 qPrintable(prompt.text(-1)));
        QVERIFY(QFileInfo(diary).size() < before / 2);
        QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("PRAGMA integrity_check;")).trimmed(), QStringLiteral("ok"));
        QCOMPARE(pictures(diary), QStringLiteral("%1:200000,%2:300000").arg(used.at(0)).arg(used.at(1)));
    }

    void sampleProjectRefused()
    {
        ScriptedPrompt prompt;
        // The row has to be in the database before the save, so that it is in the file when the
        // diary is opened again.
        QVERIFY(exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('isdp', '42')")));
        const QString path = tmp.filePath(QStringLiteral("Muster.mf2"));
        prompt.answerFile("Datei speichern", path);
        QCOMPARE(w->saveDocument(true, true), 0);
        QVERIFY(w->closeDocument(false));
        QCOMPARE(w->openDocument(path, true, true), 0);
        // Drops the boxes of saving and opening, so that the count below covers the command alone:
        // one refusal and no question.
        prompt.clear();
        w->findChild<QAction *>(QStringLiteral("actionCompactDB"))->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0),
                 QStringLiteral("Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich."));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("beforeText");
        QTest::addColumn<QString>("afterText");
        QTest::addColumn<bool>("shrank");
        // Sizes are cut off, not rounded: 999999 bytes is "999 KB", not 1000 KB or 1 MB.
        QTest::newRow("KB below one MB") << qint64(999999) << qint64(999999) << "999 KB"
                                         << "999 KB" << false;
        QTest::newRow("one MB is 1,000,000 bytes") << qint64(1000000) << qint64(900000) << "1 MB"
                                                   << "900 KB" << true;
        // 50000 bytes fewer, yet both sizes read "2 MB", so this does not count as shrinking; a
        // message of 2 MB reduced to 2 MB would make no sense.
        QTest::newRow("same shown number") << qint64(2100000) << qint64(2050000) << "2 MB"
                                           << "2 MB" << false;
        // The shown number falls from 900 to 1 although the file grew, so comparing the numbers
        // without their units would give the wrong answer.
        QTest::newRow("KB to MB") << qint64(900000) << qint64(1100000) << "900 KB"
                                  << "1 MB" << false;
    }

    void sizeTexts()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(QString, beforeText);
        QFETCH(QString, afterText);
        QFETCH(bool, shrank);
        QCOMPARE(HNXCompaction::sizeText(before), beforeText);
        QCOMPARE(HNXCompaction::sizeText(after), afterText);
        QCOMPARE(HNXCompaction::shrank(before, after), shrank);
    }
};

// The moc include after this is needed because the Q_OBJECT class is declared in a .cpp file
// rather than in a header.
HNX_TEST_MAIN(TestCompaction)
#include "tst_compaction.moc"
