#include "hnxexchangefile.h"

#include "hnxdiarygate.h"
#include "hnxsqlnames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <atomic>

#include <sqlite3.h>

namespace
{
std::atomic<int> g_workBudget{HNXExchangeFile::DefaultWorkBudget};

// Virtual machine steps between two looks at the clock.
constexpr int kStepsPerLook = 1000;

// The file's header marks WAL mode, or SQLite left a log or journal beside it: a read-only open
// cannot use either.
bool needsPrivateCopy(const QString &path)
{
    if (QFileInfo::exists(path + QStringLiteral("-wal")) || QFileInfo::exists(path + QStringLiteral("-journal")))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith(QByteArray("SQLite format 3\0", 16)) &&
           (header.at(18) == 2 || header.at(19) == 2);
}
} // namespace

// Only the time SQLite itself spends on the file counts: between two rows a statement hands out,
// and between statements, the import does its own work (and may wait for the user's answer).
struct HNXExchangeFile::Budget {
    QElapsedTimer clock;
    qint64 limit = 0; // nanoseconds
    qint64 used = 0;
    qint64 mark = 0;
    bool inside = false;
    bool exceeded = false;

    void enter()
    {
        inside = true;
        mark = clock.nsecsElapsed();
    }
    void leave()
    {
        if (inside)
            used += clock.nsecsElapsed() - mark;
        inside = false;
    }

    static int progress(void *context)
    {
        auto *budget = static_cast<Budget *>(context);
        if (budget->inside)
            budget->leave();
        budget->enter();
        budget->exceeded = budget->exceeded || budget->used > budget->limit;
        return budget->exceeded ? 1 : 0;
    }

    static int trace(unsigned event, void *context, void *, void *)
    {
        auto *budget = static_cast<Budget *>(context);
        if (event == SQLITE_TRACE_STMT)
            budget->enter();
        else
            budget->leave(); // a row handed out, or the statement ended
        return 0;
    }
};

HNXExchangeFile::HNXExchangeFile(const QString &connectionName) : m_connectionName(connectionName) {}

HNXExchangeFile::~HNXExchangeFile()
{
    close();
}

int HNXExchangeFile::workBudget()
{
    return g_workBudget;
}

void HNXExchangeFile::setWorkBudget(int milliseconds)
{
    g_workBudget = milliseconds;
}

const QStringList &HNXExchangeFile::reportTables()
{
    static const QStringList tables{QStringLiteral("entry_attendee"),
                                    QStringLiteral("entry_workforce"),
                                    QStringLiteral("entry_time_recording"),
                                    QStringLiteral("entry_progress"),
                                    QStringLiteral("entry_photo"),
                                    QStringLiteral("entry_task"),
                                    QStringLiteral("entry_constructionmeasure"),
                                    QStringLiteral("entry_constructionmaterial"),
                                    QStringLiteral("entry_scheduleddelivery"),
                                    QStringLiteral("entry_telephone_notice"),
                                    QStringLiteral("entry_concern"),
                                    QStringLiteral("entry_equipment")};
    return tables;
}

QString HNXExchangeFile::diaryNameOf(const QString &path, QString *error)
{
    HNXExchangeFile file(QStringLiteral("REPORT_EXCHANGE_DB_") + QUuid::createUuid().toString(QUuid::Id128));
    if (!file.open(path, error) || !file.tablesThatAreNone().isEmpty())
        return QString();
    QSqlQuery query(file.database());
    const QString name = query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'database'")) && query.next()
                             ? query.value(0).toString()
                             : QString();
    query.finish();
    return name;
}

bool HNXExchangeFile::open(const QString &path, QString *error)
{
    close();
    // A pipe or device under the name would keep the open waiting for data that never ends.
    if (!QFileInfo(path).isFile()) {
        *error = QCoreApplication::translate("HNXReportSynchronisation", "Datei fehlt");
        return false;
    }
    QString source = path;
    bool readOnly = true;
    if (needsPrivateCopy(path)) {
        // A pipe or device under a side file's name would keep the copy waiting for ever.
        if (!HNXDiaryGate::sideFilesUsable(path, error))
            return false;
        m_copyFolder = std::make_unique<QTemporaryDir>();
        source = m_copyFolder->filePath(QStringLiteral("exchange.mfx"));
        QString copyError;
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            QFile part(path + suffix);
            if (copyError.isEmpty() && (suffix.isEmpty() || part.exists()) && !part.copy(source + suffix))
                copyError = part.errorString();
        }
        if (!m_copyFolder->isValid() || !copyError.isEmpty()) {
            *error = copyError.isEmpty() ? m_copyFolder->errorString() : copyError;
            m_copyFolder.reset();
            return false;
        }
        // The copy is ours: SQLite may bring it up to date from its log.
        readOnly = false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(source);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            *error = db.lastError().text();
        } else if (sqlite3 *handle = hnxSqliteHandle(db)) {
            m_budget = std::make_unique<Budget>();
            m_budget->limit = qint64(workBudget()) * 1000000;
            m_budget->clock.start();
            sqlite3_progress_handler(handle, kStepsPerLook, &Budget::progress, m_budget.get());
            sqlite3_trace_v2(handle, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_PROFILE, &Budget::trace,
                             m_budget.get());
            // The file's tables are read by our column names: one it lacks must fail the read, not
            // be taken as its own name in text.
            hnxRefuseQuotedTexts(db);
            QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            m_open = true;
        } else {
            *error = db.driverName();
        }
    }
    if (!m_open)
        close();
    return m_open;
}

void HNXExchangeFile::close()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (sqlite3 *handle = db.isOpen() ? hnxSqliteHandle(db) : nullptr) {
                sqlite3_progress_handler(handle, 0, nullptr, nullptr);
                sqlite3_trace_v2(handle, 0, nullptr, nullptr);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_open = false;
    m_budget.reset();
    m_copyFolder.reset();
}

QSqlDatabase HNXExchangeFile::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool HNXExchangeFile::budgetExceeded() const
{
    return m_budget && m_budget->exceeded;
}

QStringList HNXExchangeFile::tablesThatAreNone() const
{
    QStringList names{QStringLiteral("meta"),  QStringLiteral("entry"), QStringLiteral("image"),
                      QStringLiteral("audio"), QStringLiteral("hnx"),   QStringLiteral("company")};
    names += reportTables();
    QStringList quoted;
    for (const QString &name : qAsConst(names))
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    QSqlQuery query(database());
    // Names compare as SQLite compares them, without regard to letter case.
    if (!query.exec(QStringLiteral("SELECT name, type, sql FROM main.sqlite_master WHERE lower(name) IN (%1)")
                        .arg(quoted.join(QLatin1Char(',')))))
        return {QStringLiteral("sqlite_master")};
    QStringList none;
    while (query.next()) {
        const bool virtualTable =
            query.value(2).toString().simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
        if (query.value(1).toString() != QLatin1String("table") || virtualTable)
            none << query.value(0).toString();
    }
    if (query.lastError().isValid() || budgetExceeded())
        none << QStringLiteral("sqlite_master");
    return none;
}
