/*
 * Builds test databases by feeding SQL scripts to the sqlite3 program, compares their layouts, and
 * runs the helper program that plays another instance. The functions that make databases meet in
 * build(), which returns the complaint as text, so an empty string means success. Helper processes
 * get a mode and a path as arguments and answer on standard output, which killedStagedCopy() and
 * SecondInstance read. OwnTemporaryFolder changes the environment of the whole process, and
 * helpers started while one stands inherit its TMPDIR.
 */
#include "storefixture.h"

#include "hnxtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace storefixture
{

QString currentSchema()
{
    return hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/database_create.sql");
}

QString sql(const QString &name)
{
    return hnxtest::fixture(QStringLiteral("store/") + name);
}

QString build(const QString &path, const QStringList &sqlFiles, const QString &extraSql)
{
    // An old database here would make the CREATE statements meet existing tables. It is gone even
    // when an SQL file then turns out unreadable.
    QFile::remove(path);
    // A fixture is built on a fresh file that no crash test depends on: without a sync per
    // statement the same bytes are written in a fraction of the time.
    QString script = QStringLiteral("PRAGMA synchronous = OFF;\n");
    for (const QString &file : sqlFiles) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + file;
        // The added newline keeps a file that ends in a "--" comment from swallowing the first
        // statement of the next one.
        script += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
    }
    script += extraSql;
    QProcess p;
    // With -bail sqlite3 stops at the first failing statement instead of running the rest on a
    // half-built database.
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-bail"), path});
    p.write(script.toUtf8());
    // sqlite3 reads its script until end of input, so without this it would wait for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Anything on the error output counts as failure, even with exit code 0.
    if (p.exitCode() != 0 || !err.isEmpty())
        return err.isEmpty() ? QStringLiteral("sqlite3 failed") : err;
    return QString();
}

QString buildCurrent(const QString &path, const QString &extraSql)
{
    return build(path, {currentSchema()}, extraSql);
}

QMap<QString, QStringList> tableInfo(const QString &file)
{
    QMap<QString, QStringList> tables;
    const QString out = hnxtest::sqlite3(
        file, QStringLiteral("SELECT m.name, p.name, p.type, p.\"notnull\", p.pk, IFNULL(p.dflt_value, '') FROM "
                             "sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' AND m.name <> "
                             "'sqlite_sequence' ORDER BY m.name, p.name;"));
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('|'));
        // A row "meta|key|TEXT|0|1|" splits into six parts, the last one empty, and is stored
        // under "meta" as "key|TEXT|0|1|". Joining the rest again keeps a default that itself
        // contains "|".
        if (f.size() >= 6)
            tables[f.at(0)] << f.mid(1).join(QLatin1Char('|'));
    }
    return tables;
}

QStringList schemaDifferences(const QString &migrated, const QString &fresh)
{
    QStringList differences;
    QMap<QString, QStringList> have = tableInfo(migrated);
    QMap<QString, QStringList> want = tableInfo(fresh);
    // Made in a diary when its first report is locked (a migration that locks reports makes it),
    // not part of a new diary's layout.
    have.remove(QStringLiteral("company_copy_origin"));
    want.remove(QStringLiteral("company_copy_origin"));
    if (have.keys() != want.keys())
        differences << QStringLiteral("tables: %1 instead of %2")
                           .arg(have.keys().join(QLatin1Char(',')), want.keys().join(QLatin1Char(',')));
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        // A table missing from the migrated file gives an empty list here, so it is reported by
        // its column count as well as by the table names.
        const QStringList haveColumns = have.value(it.key());
        if (haveColumns.size() != it.value().size())
            differences << QStringLiteral("%1: %2 columns instead of %3")
                               .arg(it.key())
                               .arg(haveColumns.size())
                               .arg(it.value().size());
        // Columns are paired by position in name order, so one missing column can shift those
        // after it and report them too. The shorter list sets the bound.
        for (int i = 0; i < qMin(haveColumns.size(), it.value().size()); ++i) {
            const QStringList h = haveColumns.at(i).split(QLatin1Char('|'));
            const QStringList w = it.value().at(i).split(QLatin1Char('|'));
            // Only a default the fresh layout has is demanded: wanted "0" against none differs,
            // while wanted none accepts whatever the migrated column has.
            const bool defaultOk = w.at(4).isEmpty() || w.at(4) == h.at(4);
            if (h.mid(0, 4) != w.mid(0, 4) || !defaultOk)
                differences
                    << QStringLiteral("%1: %2 instead of %3").arg(it.key(), haveColumns.at(i), it.value().at(i));
        }
    }
    return differences;
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    return fa.readAll() == fb.readAll();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

bool fillDisk(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(16 * 1024, 'x');
    // The flush pushes QFile's buffer to the file system, so a full disk shows in this round. The
    // filler stays after the return, which keeps the space taken.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return true;
}

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/store_helper");
}

OwnTemporaryFolder::OwnTemporaryFolder() : OwnTemporaryFolder(QString()) {}

// The former value is read before TMPDIR is overwritten below. Objects that overlap must go in
// reverse order of their making, or an outdated folder is restored.
OwnTemporaryFolder::OwnTemporaryFolder(const QString &folder) : m_former(qgetenv("TMPDIR")), m_path(folder)
{
    static int made = 0;
    if (m_path.isEmpty()) {
        m_path = QDir::homePath() + QStringLiteral("/temp-%1").arg(++made);
        QDir().mkpath(m_path);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("TMPDIR", QFile::encodeName(m_path));
}

OwnTemporaryFolder::~OwnTemporaryFolder()
{
    // A null value means TMPDIR was not set at all; one set to an empty string is put back as
    // empty.
    if (m_former.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_former);
}

QString killedStagedCopy(const QString &target, const QString &mode)
{
    QProcess helper;
    helper.start(helperPath(), {mode, target});
    // Its work is judged by what it tells on its error output (a mark each hundred stagings): only
    // a wait in which it tells nothing is taken for a hang, however busy the machine and its disk.
    bool finished = false;
    // Each read drains the error output, so told is the running total of bytes. If three dots
    // arrive during the first wait, told becomes 3 and the loop waits again; a further wait
    // without output leaves 3 and ends it.
    for (qint64 told = 0; !(finished = helper.waitForFinished(int(hnxtest::hangGuard())));) {
        const qint64 now = told + helper.readAllStandardError().size();
        if (now == told)
            break;
        told = now;
    }
    // An end by SIGKILL counts as CrashExit, whereas a helper that gave up returns normally and
    // yields no path.
    if (!finished || helper.exitStatus() != QProcess::CrashExit)
        return QString();
    const QString copy = QString::fromLocal8Bit(helper.readAllStandardOutput()).trimmed();
    return QFileInfo::exists(copy) ? copy : QString();
}

SecondInstance::SecondInstance(const QString &mode, const QString &path)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(environment);
    m_process.start(helperPath(), {mode, path});
    // Waits for the first output, so the helper has reported before a test goes on. If nothing
    // comes within 20 seconds, the first line stays empty.
    if (m_process.waitForReadyRead(20000))
        m_firstLine = m_process.readLine().trimmed();
}

SecondInstance::~SecondInstance()
{
    // The end of input is the signal on which the holding modes let go and exit. A mode that does
    // not read its input is killed after ten seconds, and the last wait collects it.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

QString query(const QString &file, const QString &sql)
{
    return hnxtest::sqlite3(file, sql).trimmed();
}

} // namespace storefixture
