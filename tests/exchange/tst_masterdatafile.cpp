#include "craftedjournal.h"
#include "documenttestutil.h"
#include "hnxdiaryfolder.h"
#include "hnxdocument.h"
#include "hnxmasterdatafile.h"
#include "hnxsuccessordiary.h"
#include "hnxtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The master-data file for the mobile app, read back with the sqlite3 program.
class TestMasterDataFile : public QObject
{
    Q_OBJECT

private slots:
    void writesHeaderCompaniesAndClosedReports();
    void failureKeepsOldFile();
    void staleJournalBesideEarlierFile();
    void stagedNameSwappedForALink_data();
    void stagedNameSwappedForALink();
};

void TestMasterDataFile::writesHeaderCompaniesAndClosedReports()
{
    QTemporaryDir dir;
    HNXDocument document;
    QVERIFY(document.create());
    QCOMPARE(document.save(dir.path() + QStringLiteral("/Bau.mf2")), 0);
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
        "telefax, mobile, email, pos) VALUES (90, -2, '', '', 'Kopie', 'O''Brien & Co', '', '', '', '', '', '', '', "
        "1)")));
    QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET locked = 1, user_id = 'anna', creation_date = "
                                         "'2024-05-01T08:00:00'")));
    const QString target = dir.path() + QLatin1Char('/') + HNXMasterDataFile::fileNameFor(document.filepath());
    QCOMPARE(QFileInfo(target).fileName(), QStringLiteral("Bau.mdd"));
    QString error;
    QVERIFY2(HNXMasterDataFile::write(&document, target, &error), qPrintable(error));
    QCOMPARE(hnxtest::sqlite3(target, QStringLiteral("SELECT key, value FROM meta ORDER BY rowid")).trimmed(),
             QStringLiteral("fileversion|0.1\ndatabase|Bau.mf2"));
    QCOMPARE(
        hnxtest::sqlite3(target, QStringLiteral("SELECT typeof(email), company FROM company WHERE id = 90")).trimmed(),
        QStringLiteral("text|O'Brien & Co"));
    QCOMPARE(hnxtest::sqlite3(target, QStringLiteral("SELECT COUNT(*) FROM company")).trimmed(),
             doctest::query(document, QStringLiteral("SELECT COUNT(*) FROM company")));
    QCOMPARE(hnxtest::sqlite3(target, QStringLiteral("SELECT COUNT(*) FROM hnx")).trimmed(), QStringLiteral("1"));
    QCOMPARE(hnxtest::sqlite3(target, QStringLiteral("SELECT user_id, creation_date FROM locked_reports")).trimmed(),
             QStringLiteral("anna|2024-05-01T08:00:00"));
    // Nothing but the file is left in the folder.
    QCOMPARE(
        QDir(dir.path())
            .entryList({QStringLiteral("*.mdd*"), QStringLiteral(".mdd*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
        QStringList{QStringLiteral("Bau.mdd")});
    document.close();
}

void TestMasterDataFile::failureKeepsOldFile()
{
    QTemporaryDir dir;
    HNXDocument document;
    QVERIFY(document.create());
    QCOMPARE(document.save(dir.path() + QStringLiteral("/Bau.mf2")), 0);
    const QString target = dir.path() + QStringLiteral("/Bau.mdd");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // A company table the file cannot take (the diary lost a column) fails the copy.
    QVERIFY(doctest::exec(QStringLiteral("ALTER TABLE company RENAME TO company_old")));
    QString error;
    QVERIFY(!HNXMasterDataFile::write(&document, target, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("alt"));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".mdd*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
             QStringList());
    QVERIFY(doctest::exec(QStringLiteral("ALTER TABLE company_old RENAME TO company")));
    document.close();
}

// The app's SQLite left a journal beside the earlier file (a write it did not finish). Left there,
// it would be played into the new file by the next reader, who would get the old company list:
// it is kept aside with the earlier file, and the next reader gets the new companies.
void TestMasterDataFile::staleJournalBesideEarlierFile()
{
    QTemporaryDir dir;
    HNXDocument document;
    QVERIFY(document.create());
    QCOMPARE(document.save(dir.path() + QStringLiteral("/Bau.mf2")), 0);
    const QString target = dir.path() + QStringLiteral("/Bau.mdd");
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
        "telefax, mobile, email, pos) VALUES (77, 2, '', '', '', 'Alt GmbH', '', '', '', '', '', '', '', 9)")));
    QString error;
    QVERIFY2(HNXMasterDataFile::write(&document, target, &error), qPrintable(error));
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray old = earlier.readAll();
    earlier.close();
    quint32 pageSize = 0, pageCount = 0;
    QVERIFY(craftedjournal::pageLayout(target, &pageSize, &pageCount));
    QFile journal(target + QStringLiteral("-journal"));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    QVERIFY(journal.write(craftedjournal::restoring(old, pageSize)) > 0);
    journal.close();

    QVERIFY(doctest::exec(QStringLiteral("UPDATE company SET company = 'Neu GmbH' WHERE id = 77")));
    QString told;
    QVERIFY2(HNXMasterDataFile::write(&document, target, &error, &told), qPrintable(error));
    QCOMPARE(hnxtest::sqlite3(target, QStringLiteral("SELECT company FROM company WHERE id = 77")).trimmed(),
             QStringLiteral("Neu GmbH"));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
    // The earlier file and its journal are kept together under a name ending in ".mdd-kept".
    // file to the dialogs).
    const QStringList kept =
        QDir(dir.path()).entryList({QStringLiteral("Bau.Original-vor-Wiederherstellung-*")}, QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 2);
    QVERIFY(kept.at(0).endsWith(QStringLiteral(".mdd-kept")));
    QCOMPARE(kept.at(1), kept.at(0) + QStringLiteral("-journal"));
    QFile keptFile(dir.filePath(kept.at(0)));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), old);
    // The caller is told what was kept aside and where.
    QVERIFY2(told.contains(QStringLiteral("Bau.mdd-journal")) && told.contains(dir.filePath(kept.at(0))),
             qPrintable(told));
    document.close();
}

void TestMasterDataFile::stagedNameSwappedForALink_data()
{
    QTest::addColumn<QString>("route");  // the "master-data file" or the "successor" diary
    QTest::addColumn<bool>("toNowhere"); // the link leads to no file yet, or to another diary of the user
    for (const char *route : {"master-data file", "successor"}) {
        QTest::addRow("%s, a link to nowhere", route) << QString::fromLatin1(route) << true;
        QTest::addRow("%s, a link to another diary", route) << QString::fromLatin1(route) << false;
    }
}

// Another user of the folder gives the file being written the name of a link the moment it is
// made (as a watcher of the folder can): nothing is written where the link leads, no file is made
// there, the former file stays, and the error says what happened in words. Both files are built
// by SQLite, which follows a link: in a private folder, never under a name in the target's.
void TestMasterDataFile::stagedNameSwappedForALink()
{
    QFETCH(QString, route);
    QFETCH(bool, toNowhere);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    HNXDocument document;
    QVERIFY(document.create());
    QCOMPARE(document.save(dir.path() + QStringLiteral("/Bau.mf2")), 0);
    const bool successor = route == QLatin1String("successor");
    const QString target = dir.path() + (successor ? QStringLiteral("/Folge.mf2") : QStringLiteral("/Bau.mdd"));
    QVERIFY(writeBytes(target, "alt"));
    const QString victim = elsewhere.filePath(QStringLiteral("Anderes.mf2"));
    if (!toNowhere)
        QCOMPARE(hnxtest::sqlite3(victim, QStringLiteral("CREATE TABLE eigene (x); INSERT INTO eigene VALUES (1);")),
                 QString());
    const QByteArray victimBefore = readBytes(victim);
    int swapped = 0;
    HNXDiaryFolder::setStagingWatcher([&](const HNXDiaryFolder &folder, const QString &name) {
        if (folder.path() != QFileInfo(dir.path()).canonicalFilePath())
            return;
        const QByteArray staged = QFile::encodeName(folder.filePath(name));
        if (::unlink(staged.constData()) == 0 &&
            ::symlink(QFile::encodeName(victim).constData(), staged.constData()) == 0)
            ++swapped;
    });
    QString error;
    bool written = false;
    if (successor) {
        const HNXSuccessorDiary::Outcome outcome = HNXSuccessorDiary::writeFile(&document, target);
        written = outcome.ok();
        error = outcome.error;
    } else {
        written = HNXMasterDataFile::write(&document, target, &error);
    }
    HNXDiaryFolder::setStagingWatcher({});
    QCOMPARE(swapped, 1);
    QVERIFY(!written);
    QCOMPARE(QFileInfo::exists(victim), !toNowhere);
    QCOMPARE(readBytes(victim), victimBefore);
    QCOMPARE(readBytes(target), QByteArray("alt"));
    QVERIFY2(error.contains(QStringLiteral("während Merkfolio sie schrieb, eine Verknüpfung statt der Datei")),
             qPrintable(error));
    document.close();
}

HNX_TEST_MAIN(TestMasterDataFile)
#include "tst_masterdatafile.moc"
