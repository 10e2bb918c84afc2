#include "documenttestutil.h"
#include "hnxdocument.h"
#include "hnxmasterdatafile.h"
#include "hnxtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The master-data file for the mobile app, read back with the sqlite3 program.
class TestMasterDataFile : public QObject
{
    Q_OBJECT

private slots:
    void writesHeaderCompaniesAndClosedReports();
    void failureKeepsOldFile();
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
        QDir(dir.path()).entryList({QStringLiteral("*.mdd*"), QStringLiteral(".mdd*")}, QDir::Files | QDir::Hidden),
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
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".mdd*")}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(doctest::exec(QStringLiteral("ALTER TABLE company_old RENAME TO company")));
    document.close();
}

HNX_TEST_MAIN(TestMasterDataFile)
#include "tst_masterdatafile.moc"
