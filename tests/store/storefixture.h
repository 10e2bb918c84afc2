#pragma once

#include "ownnamespace.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

// Fixture diaries for the store tests, built by the sqlite3 program from SQL files.
namespace storefixture
{

// The SQL that makes a diary of the current layout.
QString currentSchema();
// A file of tests/fixtures/store.
QString sql(const QString &name);

// Runs the SQL files, then extraSql, on a new database at path; empty result on success,
// else the sqlite3 program's complaint.
QString build(const QString &path, const QStringList &sqlFiles, const QString &extraSql = QString());
// A diary of the current layout with extraSql run on it.
QString buildCurrent(const QString &path, const QString &extraSql = QString());

// Per table: "column|type|notnull|pk|default" lines, by column name, from PRAGMA table_info
// (read by the sqlite3 program).
QMap<QString, QStringList> tableInfo(const QString &file);
// Differences of a migrated file against a new diary: columns must match in name, type, NOT
// NULL and key; a default of the new diary must be there too. Empty when they match.
QStringList schemaDifferences(const QString &migrated, const QString &fresh);

bool sameBytes(const QString &a, const QString &b);
QByteArray readFile(const QString &path); // "<missing>" when it cannot be read
bool writeFile(const QString &path, const QByteArray &content);

// A small tmpfs mounted on a folder for as long as the object lives; stands in for a full disk
// (in the case's own mount namespace, see hnxtest::inOwnMountNamespace).
class TmpfsMount : public TestMount
{
public:
    TmpfsMount(const QString &folder, const QString &size) : TestMount(SmallDisk, folder, size) {}
};
// Fills the file system of folder with one file until nothing more fits.
bool fillDisk(const QString &folder);

// The store helper program (a second program instance) beside the tests.
QString helperPath();

// A temporary folder (TMPDIR) of this process's own while it stands, the former one after: what a
// killed program instance started meanwhile leaves in its folder there (its record of what it
// staged) is met by this process alone, never taken away first by another test program's start.
// Without a folder, a fresh one in the private HOME.
class OwnTemporaryFolder
{
public:
    OwnTemporaryFolder();
    explicit OwnTemporaryFolder(const QString &folder);
    ~OwnTemporaryFolder();
    OwnTemporaryFolder(const OwnTemporaryFolder &) = delete;
    OwnTemporaryFolder &operator=(const OwnTemporaryFolder &) = delete;
    QString path() const { return m_path; }

private:
    QByteArray m_former;
    QString m_path;
};

// The copy a program instance staged for target beside it through the door (as a save, an output
// or a layout's run does) and left when it was killed; its path, empty where none was left. With
// mode "layoutkill" the instance writes target as a run of a layout of the user's own does. A long
// run of the instance is waited for as long as it tells of its work.
QString killedStagedCopy(const QString &target, const QString &mode = QStringLiteral("stagekill"));

// A second program instance started with a mode and a path ("hold" a working copy, "openhold"
// a diary); it keeps what it took until destroyed.
class SecondInstance
{
public:
    SecondInstance(const QString &mode, const QString &path);
    ~SecondInstance();
    QByteArray firstLine() const { return m_firstLine; }

private:
    QProcess m_process;
    QByteArray m_firstLine;
};
QString query(const QString &file, const QString &sql); // sqlite3 output, trimmed
} // namespace storefixture
