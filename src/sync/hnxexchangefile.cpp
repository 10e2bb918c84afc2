#include "hnxexchangefile.h"

#include "hnxclock.h"
#include "hnxdiarygate.h"
#include "hnxfileasread.h"
#include "hnxsqlnames.h"
#include "hnxsystemerror.h"
#include "hnxtempfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sqlite3.h>

namespace
{
std::atomic<int> g_workBudget{HNXExchangeFile::DefaultWorkBudget};
std::atomic<const HNXClock *> g_clock{nullptr};
HNXExchangeFile::FreeSpace g_freeSpace;

qint64 freeSpaceIn(const QString &folder)
{
    if (g_freeSpace)
        return g_freeSpace(folder);
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

qint64 megabytes(qint64 bytes)
{
    return (qMax<qint64>(bytes, 0) + (1 << 20) - 1) >> 20;
}

// Virtual machine steps between two looks at the clock.
constexpr int kStepsPerLook = 1000;

// The watchdog looks at the clock at least this often while SQLite works on the file.
constexpr qint64 kWatchIntervalNs = 20 * 1000000;

} // namespace

// The time counts while a statement of the file's connection runs (from its start to its end,
// rows handed out meanwhile included) and while the program checks the file's data (its
// pictures), unless the import has paused it; between statements the import does its own work
// and may wait for the user's answer.
// The progress handler stops a statement at SQLite's next jump once the budget is spent; as one
// step of SQLite's program may take long (a computed value, a sort), a watchdog thread looks at
// the clock meanwhile and interrupts the connection.
struct HNXExchangeFile::Budget {
    const HNXClock *clock = nullptr;
    sqlite3 *handle = nullptr;
    qint64 limit = 0; // nanoseconds
    std::mutex lock;
    std::condition_variable wake;
    std::thread watchdog;
    // Guarded by lock:
    qint64 used = 0;
    qint64 mark = 0;
    QSet<void *> running; // statements begun and not yet ended
    int checks = 0;
    int pauses = 0;
    bool stopping = false;
    std::atomic<bool> exceeded{false};

    ~Budget() { stop(); }

    qint64 now() const { return clock->nanoseconds(); }
    bool inside() const { return pauses == 0 && (!running.isEmpty() || checks > 0); }
    qint64 usedNow() const { return used + (inside() ? now() - mark : 0); }

    void check()
    {
        if (!exceeded && usedNow() > limit)
            exceeded = true;
    }

    // Applies a change of what runs and books the time up to it.
    template <typename Change> void change(Change apply)
    {
        std::lock_guard<std::mutex> guard(lock);
        check();
        const bool wasInside = inside();
        apply();
        if (wasInside && !inside())
            used += now() - mark;
        else if (!wasInside && inside())
            mark = now();
        check();
    }

    // Work of the kind named by what begins (a statement, or null for a check of the program's own).
    void begin(void *statement)
    {
        change([&] {
            if (statement)
                running.insert(statement);
            else
                ++checks;
        });
    }

    void end(void *statement)
    {
        change([&] {
            if (statement)
                running.remove(statement);
            else
                checks = qMax(0, checks - 1);
        });
    }

    void start()
    {
        watchdog = std::thread([this]() {
            std::unique_lock<std::mutex> guard(lock);
            while (!stopping) {
                check();
                // sqlite3_interrupt may be called from any thread; it ends the running step at
                // its next jump, and every statement started while one is still running.
                if (exceeded && !running.isEmpty())
                    sqlite3_interrupt(handle);
                const qint64 left = inside() ? limit - usedNow() : kWatchIntervalNs;
                wake.wait_for(guard, std::chrono::nanoseconds(qBound<qint64>(1000000, left, kWatchIntervalNs)));
            }
        });
    }

    // Before the connection closes: no interrupt may reach it afterwards.
    void stop()
    {
        if (!watchdog.joinable())
            return;
        {
            std::lock_guard<std::mutex> guard(lock);
            stopping = true;
        }
        wake.notify_all();
        watchdog.join();
    }

    static int progress(void *context)
    {
        auto *budget = static_cast<Budget *>(context);
        {
            std::lock_guard<std::mutex> guard(budget->lock);
            budget->check();
        }
        return budget->exceeded ? 1 : 0;
    }

    static int trace(unsigned event, void *context, void *statement, void *)
    {
        auto *budget = static_cast<Budget *>(context);
        if (event == SQLITE_TRACE_STMT) {
            budget->begin(statement);
            // A statement begun after the budget ran out ends at its first jump.
            if (budget->exceeded)
                sqlite3_interrupt(budget->handle);
        } else {
            budget->end(statement);
        }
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

void HNXExchangeFile::setClock(const HNXClock *clock)
{
    g_clock = clock;
}

void HNXExchangeFile::setFreeSpace(FreeSpace freeSpace)
{
    g_freeSpace = std::move(freeSpace);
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
    if (!file.open(path, error, Use::Look) || !file.tablesThatAreNone().isEmpty())
        return QString();
    QSqlQuery query(file.database());
    const QString name = query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'database'")) && query.next()
                             ? query.value(0).toString()
                             : QString();
    query.finish();
    return name;
}

bool HNXExchangeFile::open(const QString &path, QString *error, Use use)
{
    close();
    m_lackedRoom = false;
    // A pipe or device under the name would keep the open waiting for data that never ends.
    if (!QFileInfo(path).isFile()) {
        *error = QCoreApplication::translate("HNXReportSynchronisation", "Datei fehlt");
        return false;
    }
    // SQLite opens a copy of the file in a folder of our own, never the file itself: a journal or
    // log beside it is judged by our own code first, and what SQLite does with it stays there.
    m_copyFolder = std::make_unique<QTemporaryDir>(HNXTempFolder::nameTemplate(QStringLiteral("exchange")));
    const QString source = m_copyFolder->filePath(QStringLiteral("exchange.mfx"));
    if (!m_copyFolder->isValid()) {
        *error = HNXSystemError::fromQt(m_copyFolder->errorString());
        m_copyFolder.reset();
        return false;
    }
    // The copy is made only where it fits, with room to spare: a file of any size from outside
    // would otherwise fill the disk. A side file counts twice, as a log played into the copy
    // makes it grow by as much.
    qint64 needed = QFileInfo(path).size() + KeptFree;
    for (const QString &side : HNXDiaryGate::presentSideFiles(path))
        needed += 2 * QFileInfo(side).size();
    const qint64 free = freeSpaceIn(m_copyFolder->path());
    if (free >= 0 && free < needed) {
        *error = QCoreApplication::translate("HNXReportSynchronisation",
                                             "Für ihre Kopie ist im Ordner für temporäre Dateien\n%1\nnicht genug "
                                             "Platz frei (nötig sind %2 MB, frei sind %3 MB).")
                     .arg(QDir::toNativeSeparators(QFileInfo(m_copyFolder->path()).absolutePath()))
                     .arg(megabytes(needed))
                     .arg(free >> 20);
        m_lackedRoom = true;
        m_copyFolder.reset();
        return false;
    }
    // The file is removed after a save only if it is still the one read here.
    HNXFileAsRead::Reading reading;
    if (HNXDiaryGate::copyToPrivate(path, source, error, use == Use::Import ? &reading : nullptr) !=
        HNXDiaryGate::PrivateCopy::Made) {
        m_copyFolder.reset();
        return false;
    }
    if (use == Use::Import)
        HNXFileAsRead::remember(path, reading);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        // Opened only inside the private folder of the copy.
        db.setDatabaseName(source);
        if (!db.open()) {
            *error = db.lastError().text();
        } else if (sqlite3 *handle = hnxSqliteHandle(db)) {
            m_budget = std::make_unique<Budget>();
            m_budget->handle = handle;
            m_budget->limit = qint64(workBudget()) * 1000000;
            const HNXClock *clock = g_clock;
            m_budget->clock = clock ? clock : &HNXClock::steady();
            sqlite3_progress_handler(handle, kStepsPerLook, &Budget::progress, m_budget.get());
            sqlite3_trace_v2(handle, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &Budget::trace, m_budget.get());
            // The file's tables are read by our column names: one it lacks must fail the read, not
            // be taken as its own name in text.
            hnxRefuseQuotedTexts(db);
            m_budget->start();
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
    if (m_budget)
        m_budget->stop();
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

HNXDeadline HNXExchangeFile::beginCheck()
{
    if (!m_budget)
        return HNXDeadline(HNXClock::steady(), 0);
    m_budget->begin(nullptr);
    std::lock_guard<std::mutex> guard(m_budget->lock);
    return HNXDeadline(*m_budget->clock, m_budget->limit - m_budget->usedNow());
}

void HNXExchangeFile::endCheck()
{
    if (m_budget)
        m_budget->end(nullptr);
}

HNXExchangeFile::Pause::Pause(HNXExchangeFile *file) : m_file(file && file->m_budget ? file : nullptr)
{
    if (m_file)
        m_file->m_budget->change([this] { ++m_file->m_budget->pauses; });
}

HNXExchangeFile::Pause::~Pause()
{
    if (m_file && m_file->m_budget)
        m_file->m_budget->change([this] { --m_file->m_budget->pauses; });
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
    QStringList none, tables;
    while (query.next()) {
        const bool virtualTable =
            query.value(2).toString().simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
        if (query.value(1).toString() != QLatin1String("table") || virtualTable)
            none << query.value(0).toString();
        else
            tables << query.value(0).toString();
    }
    if (query.lastError().isValid())
        none << QStringLiteral("sqlite_master");
    query.finish();
    // A generated column computes its value at every read of a row, at any cost the file sets;
    // the app writes none (nor any other hidden column), so such a table makes no exchange file.
    // table_info leaves these columns out: only table_xinfo shows them.
    for (const QString &table : qAsConst(tables)) {
        bool plain = query.exec(QStringLiteral("PRAGMA main.table_xinfo(%1)").arg(hnxQuotedName(table)));
        while (plain && query.next())
            plain = query.value(6).toLongLong() == 0;
        if (!plain || query.lastError().isValid())
            none << table;
        query.finish();
    }
    if (budgetExceeded())
        none << QStringLiteral("sqlite_master");
    return none;
}
