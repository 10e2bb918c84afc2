#pragma once

#include "hnxdeadline.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HNXClock;
class QTemporaryDir;

// An exchange file (.mfx) of the mobile app opened for reading on a connection of its own. The
// file comes from outside, so what it can make SQLite do is bounded: the work of its connection
// and the checks of its pictures have a time budget (a statement running past it is interrupted,
// even inside one long step, and so is every later one); what the import does besides reading
// the file (writing the diary, waiting for the user's answer) stands outside the budget,
// and a file in WAL mode, or with a journal beside it, is read from a private copy that SQLite
// may bring up to date, as a read-only open of such a file fails or misses the log.
class HNXExchangeFile
{
public:
    explicit HNXExchangeFile(const QString &connectionName);
    ~HNXExchangeFile();
    HNXExchangeFile(const HNXExchangeFile &) = delete;
    HNXExchangeFile &operator=(const HNXExchangeFile &) = delete;

    // False with the reason in error (the driver's text where it gave one). A file opened to be
    // imported is noted as read (HNXFileAsRead) while it is copied, so that its removal after the
    // save finds out whether it is still that file; a look at a file (its reports counted, its
    // diary named) notes nothing.
    enum class Use { Import, Look };
    bool open(const QString &path, QString *error, Use use = Use::Import);
    // The last open failed only because the private copy would not fit where it is made: nothing
    // is said about the file itself, a later run may read it.
    bool lackedRoom() const { return m_lackedRoom; }
    // Removes the connection and any private copy.
    void close();
    QSqlDatabase database() const;
    bool isOpen() const { return m_open; }

    // The tables the import reads that the file holds as something else (a view, a virtual
    // table) or with generated or hidden columns; empty when every one it holds is a plain table.
    // A view may compute rows without end, a generated column a value of any cost.
    QStringList tablesThatAreNone() const;

    // The connection's work has run past the budget; its statements fail from then on.
    bool budgetExceeded() const;
    // The program's own checks of the file's data (its pictures) count into the budget from
    // beginCheck to endCheck; beginCheck gives the time by which the check must end.
    HNXDeadline beginCheck();
    void endCheck();

    // While one lives, the file's budget stands still, also while a statement of the file is open:
    // the import writes into the diary or waits for the user's answer, which is no work on the
    // file (a slow disk or a box left open must not stop it). A null file is allowed.
    class Pause
    {
    public:
        explicit Pause(HNXExchangeFile *file);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        HNXExchangeFile *m_file;
    };

    // Milliseconds SQLite may work on one file's connection in all (tests shorten it).
    static int workBudget();
    static void setWorkBudget(int milliseconds);
    static constexpr int DefaultWorkBudget = 60000;
    // The clock the budget is measured on (tests drive one of their own); null: the steady clock.
    static void setClock(const HNXClock *clock);
    // The bytes free in the file system of a folder, -1 when unknown; the file system's own count
    // unless tests put in theirs (null: back to that).
    using FreeSpace = std::function<qint64(const QString &folder)>;
    static void setFreeSpace(FreeSpace freeSpace);
    // What is kept free beside a private copy for everything else that writes there.
    static constexpr qint64 KeptFree = qint64(64) << 20;

    // The file name of the diary an exchange file belongs to (meta key "database"); empty when the
    // file is none. error receives the reason when the file did not open.
    static QString diaryNameOf(const QString &path, QString *error);

    // The per-report tables of an exchange file, in the order the import copies them.
    static const QStringList &reportTables();

private:
    struct Budget;
    QString m_connectionName;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
    std::unique_ptr<Budget> m_budget;
    bool m_open = false;
    bool m_lackedRoom = false;
};
