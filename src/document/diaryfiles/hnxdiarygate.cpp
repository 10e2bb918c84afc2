#include "hnxdiarygate.h"

#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxlogging.h"
#include "hnxregularfile.h"
#include "hnxsafefile.h"
#include "hnxtempfolder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A journal holds at most the pages of its database and a header per page; a log, pages written
// since its last checkpoint. Beyond this a file beside a diary is no side file of it.
qint64 sideFileLimit(qint64 diarySize)
{
    return 2 * qMax<qint64>(diarySize, 0) + (qint64(64) << 20);
}

QString connectionName(const char *what)
{
    static int serial = 0;
    return QStringLiteral("%1_%2").arg(QLatin1String(what)).arg(++serial);
}

// The last eight bytes of a journal that names a super-journal (a transaction over several
// databases): SQLite deletes the file such a journal names once it has played it back.
const QByteArray &journalMagic()
{
    static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    return magic;
}

// What our own reading found in a side file.
struct SideLook {
    QString fault;     // why SQLite must not meet it; empty when it may
    bool live = false; // SQLite would act on it: a journal with a header, any log
};

// Reads what lies under a side file's name without following a link or waiting on a pipe: it
// must be a regular file within the limit, and a journal must not name a super-journal.
SideLook lookAtSideFile(const QString &path, qint64 limit, QString name = QString())
{
    SideLook look;
    const QByteArray encoded = QFile::encodeName(path);
    if (name.isEmpty())
        name = QFileInfo(path).fileName();
    struct stat info;
    if (::lstat(encoded.constData(), &info) != 0)
        return look;
    const QString notRegular = HNXDiaryGate::tr("%1 ist keine gewöhnliche Datei").arg(name);
    if (!S_ISREG(info.st_mode)) {
        look.fault = notRegular;
        return look;
    }
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        look.fault = errno == ENOENT ? QString() : notRegular;
        return look;
    }
    // Judged by the opened file: the name may have been given to something else meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        look.fault = notRegular;
    } else if (info.st_size > limit) {
        look.fault = HNXDiaryGate::tr("%1 ist zu groß für ein Journal dieser Datei").arg(name);
    } else if (path.endsWith(QLatin1String("-wal"))) {
        look.live = true;
    } else if (path.endsWith(QLatin1String("-journal"))) {
        char first = 0;
        look.live = info.st_size > 0 && ::pread(fd, &first, 1, 0) == 1 && first != 0;
        QByteArray tail(8, '\0');
        if (info.st_size >= 16 && ::pread(fd, tail.data(), 8, info.st_size - 8) == 8 && tail == journalMagic())
            look.fault = HNXDiaryGate::tr("%1 nennt eine weitere Datei, die SQLite beim Anwenden löschen würde; "
                                          "Merkfolio schreibt nie ein solches Journal und wendet es nicht an")
                             .arg(name);
    }
    ::close(fd);
    return look;
}

// Copies a regular file of at most limit bytes; a pipe, a device or a link is refused without
// waiting on it, whatever took the name since it was looked at. reading (when not null) sees the
// bytes as they pass.
bool copyRegular(const QString &source, const QString &target, qint64 limit, bool followLinks = false,
                 HNXFileAsRead::Reading *reading = nullptr)
{
    QFile in(source);
    if (!HNXRegularFile::openForReading(in, limit, followLinks))
        return false;
    // A new file of the private folder, made through its door.
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(target, &name);
    const int fd = folder.createExclusive(name, 0600, O_WRONLY);
    QFile out;
    if (fd < 0 || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (reading)
        reading->begin(in.handle());
    qint64 total = 0;
    for (;;) {
        const QByteArray piece = in.read(1 << 16);
        if (piece.isEmpty()) {
            if (reading)
                reading->end(in.handle());
            return in.error() == QFileDevice::NoError && out.flush();
        }
        // A file that grows while it is read is held to the limit too.
        total += piece.size();
        if (total > limit || out.write(piece) != piece.size())
            return false;
        if (reading)
            reading->addData(piece.constData(), piece.size());
    }
}

// A journal starts with SQLite's journal magic number (or, when it holds nothing to play, a zero
// byte), a write-ahead log with the log's.
bool looksLikeSideFile(const QString &copy)
{
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8);
    if (copy.endsWith(QLatin1String("-wal")))
        return head.startsWith(QByteArray::fromHex("377f0682")) || head.startsWith(QByteArray::fromHex("377f0683"));
    return head.isEmpty() || head.at(0) == '\0' || head == QByteArray::fromHex("d9d505f920a163d7");
}

// A read-only look at a database that takes no lock and makes nothing beside it.
struct ImmutableLook {
    explicit ImmutableLook(const QString &path) : name(connectionName("DIARYGATE"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        // Read-only and immutable: SQLite writes, locks and makes nothing there. Files of a folder
        // others may write are handed in by their descriptor (HNXDiaryFolder::descriptorPath).
        url.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        opened = db.open();
        if (!opened)
            qCDebug(lcDocument) << "cannot look at" << path << db.lastError().text();
    }
    ~ImmutableLook()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
    QString name;
    bool opened = false;
};

// What a database's schema has that no diary has: a required table it lacks (missing), a trigger
// or a view (code). False when the schema cannot be read.
bool readSchema(const QSqlDatabase &db, QString *missing, bool *code)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT type, name FROM sqlite_master"))) {
        qCDebug(lcDocument) << "schema not readable:" << query.lastError().text();
        return false;
    }
    QStringList tables;
    *code = false;
    while (query.next()) {
        const QString type = query.value(0).toString();
        if (type == QLatin1String("table"))
            tables << query.value(1).toString();
        else if (type == QLatin1String("trigger") || type == QLatin1String("view"))
            *code = true;
    }
    *missing = HNXDiaryGate::firstMissingTable(tables);
    return !query.lastError().isValid();
}
} // namespace

const QStringList &HNXDiaryGate::requiredTables()
{
    // The first three in the order open has always tested them; then the others every diary has had
    // from its first version on (those added later are made by the migrations).
    static const QStringList tables{QStringLiteral("hnx"),
                                    QStringLiteral("entry_photo"),
                                    QStringLiteral("entry_scheduleddelivery"),
                                    QStringLiteral("meta"),
                                    QStringLiteral("id_generator"),
                                    QStringLiteral("image"),
                                    QStringLiteral("company"),
                                    QStringLiteral("entry"),
                                    QStringLiteral("entry_attendee"),
                                    QStringLiteral("entry_workforce"),
                                    QStringLiteral("entry_progress"),
                                    QStringLiteral("entry_task"),
                                    QStringLiteral("entry_constructionmeasure"),
                                    QStringLiteral("entry_constructionmaterial"),
                                    QStringLiteral("addresslist"),
                                    QStringLiteral("addresslist_item")};
    return tables;
}

QString HNXDiaryGate::missingTableText(const QString &table)
{
    // The three texts open has always shown keep their own translations.
    if (table == QLatin1String("hnx"))
        return tr("Tabelle hnx fehlt");
    if (table == QLatin1String("entry_photo"))
        return tr("Tabelle entry_photo fehlt");
    if (table == QLatin1String("entry_scheduleddelivery"))
        return tr("Tabelle entry_scheduleddelivery fehlt");
    return tr("Tabelle %1 fehlt").arg(table);
}

QString HNXDiaryGate::firstMissingTable(const QStringList &tableNames)
{
    for (const QString &table : requiredTables())
        if (!tableNames.contains(table, Qt::CaseInsensitive))
            return table;
    return QString();
}

bool HNXDiaryGate::isWholeDiary(const QString &path, QString *reason)
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!HNXDiaryFile::isCompleteDatabase(path))
        return refuse(tr("Die Datei ist keine vollständige SQLite-Datenbank."));
    const ImmutableLook look(path);
    if (!look.opened)
        return refuse(tr("Die Datei lässt sich nicht als Datenbank lesen."));
    QSqlQuery query(look.db());
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok")) {
        qCDebug(lcDocument) << "quick check of" << path << query.value(0).toString() << query.lastError().text();
        return refuse(tr("Die Datenbank ist beschädigt."));
    }
    query.finish();
    QString missing;
    bool code = false;
    if (!readSchema(look.db(), &missing, &code))
        return refuse(tr("Die Datenbank ist beschädigt."));
    if (!missing.isEmpty())
        return refuse(tr("Die Datei ist kein Merkfolio: %1.").arg(missingTableText(missing)));
    if (code)
        return refuse(codeText());
    static const QRegularExpression versionForm(QStringLiteral("^[0-9]+\\.[0-9]+$"));
    if (!query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'fileversion'")) || !query.next() ||
        !versionForm.match(query.value(0).toString()).hasMatch())
        return refuse(tr("Die Datei hat keine Dateiversion eines Merkfolios."));
    if (HNXDiaryFile::isNewerVersion(query.value(0).toString()))
        return refuse(tr("Die Datei wurde mit einer neueren Version der Merkfolio Software erstellt."));
    return true;
}

QString HNXDiaryGate::codeText()
{
    return tr("Die Datei enthält Trigger oder Sichten, die kein Merkfolio enthält.");
}

QString HNXDiaryGate::schemaFault(const QString &path)
{
    const ImmutableLook look(path);
    QString missing;
    bool code = false;
    if (!look.opened || !readSchema(look.db(), &missing, &code))
        return tr("Die Datenbank ist beschädigt.");
    if (!missing.isEmpty())
        return missingTableText(missing);
    return code ? codeText() : QString();
}

QStringList HNXDiaryGate::presentSideFiles(const QString &path)
{
    QStringList present;
    for (const QString &suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        const QFileInfo info(path + suffix);
        if (info.exists() || info.isSymLink())
            present << info.filePath();
    }
    return present;
}

bool HNXDiaryGate::sideFilesUsable(const QString &path, QString *reason)
{
    const qint64 limit = sideFileLimit(QFileInfo(path).size());
    for (const QString &side : presentSideFiles(path)) {
        const QString fault = lookAtSideFile(side, limit).fault;
        if (!fault.isEmpty()) {
            if (reason)
                *reason = fault;
            return false;
        }
    }
    return true;
}

QString HNXDiaryGate::sideFileThatActs(const QString &path, QString *fault)
{
    const qint64 limit = sideFileLimit(QFileInfo(path).size());
    for (const QString &side : HNXDiaryFile::sideFiles(path)) {
        const SideLook look = lookAtSideFile(side, limit);
        // The log's index is read only with a log; as no regular file it is a fault all the same.
        if (!look.fault.isEmpty() || (look.live && !side.endsWith(QLatin1String("-shm")))) {
            if (fault)
                *fault = look.fault;
            return side;
        }
    }
    return QString();
}

HNXDiaryGate::PrivateCopy HNXDiaryGate::copyToPrivate(const QString &path, const QString &copy, QString *reason,
                                                      HNXFileAsRead::Reading *reading)
{
    if (!sideFilesUsable(path, reason))
        return PrivateCopy::Refused;
    const QStringList sides = presentSideFiles(path);
    const qint64 limit = sideFileLimit(QFileInfo(path).size());
    // The file itself as the user named it; its side files only as what lies under their names.
    bool copied = copyRegular(path, copy, std::numeric_limits<qint64>::max(), true, reading);
    for (const QString &side : sides)
        copied = copied && copyRegular(side, copy + side.mid(path.size()), limit);
    if (!copied) {
        *reason = tr("Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.");
        return PrivateCopy::Failed;
    }
    // The copies are judged again: what was read is what SQLite will meet.
    for (const QString &side : sides) {
        const QString fault = lookAtSideFile(copy + side.mid(path.size()), limit, QFileInfo(side).fileName()).fault;
        if (!fault.isEmpty()) {
            *reason = fault;
            HNXDiaryFile::removeSideFiles(copy);
            return PrivateCopy::Refused;
        }
    }
    return PrivateCopy::Made;
}

HNXDiaryGate::Recovery HNXDiaryGate::recoverOnCopy(const QString &path)
{
    Recovery result;
    const QStringList sides = presentSideFiles(path);
    if (sides.isEmpty())
        return result;
    result.sideFile = sides.first();
    result.folder = std::make_shared<QTemporaryDir>(HNXTempFolder::nameTemplate(QStringLiteral("recovery")));
    const QString copy = result.folder->filePath(QStringLiteral("diary.mf2"));
    switch (result.folder->isValid() ? copyToPrivate(path, copy, &result.reason) : PrivateCopy::Failed) {
    case PrivateCopy::Made:
        break;
    case PrivateCopy::Refused:
        result.state = Recovery::Refused;
        return result;
    case PrivateCopy::Failed:
        result.state = Recovery::NoCopy;
        if (!result.folder->isValid())
            result.reason = tr("Die Dateien ließen sich nicht in einen eigenen Ordner kopieren.");
        return result;
    }
    result.state = Recovery::Unusable;
    // SQLite passes over a side file whose header it does not know and leaves the file as it is:
    // what it made of the two would then be the file alone, not a recovery.
    for (const QString &side : sides) {
        if (!looksLikeSideFile(copy + side.mid(path.size()))) {
            result.reason = tr("%1 ist kein Journal von SQLite.").arg(QFileInfo(side).fileName());
            return result;
        }
    }
    QString error;
    const QString name = connectionName("DIARYRECOVERY");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Opened only inside the private folder of the copy.
        db.setDatabaseName(copy);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // The first read plays a hot journal back or reads the log; leaving log mode moves the
            // log's changes into the copy.
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
                error = query.lastError().text();
            query.finish();
            if (error.isEmpty() && (!query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) || !query.next()))
                error = query.lastError().text();
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // What SQLite did not take up is not part of the copy.
    HNXDiaryFile::removeSideFiles(copy);
    if (!error.isEmpty()) {
        qCDebug(lcDocument) << "recovering a copy of" << path << "failed:" << error;
        result.reason = tr("SQLite konnte die Datei daneben nicht anwenden.");
        return result;
    }
    if (!isWholeDiary(copy, &result.reason))
        return result;
    result.state = Recovery::Recovered;
    result.copy = copy;
    return result;
}

QString HNXDiaryGate::asideName(const QString &diaryPath, const QString &label, const QStringList &taken)
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(diaryPath, &name);
    QStringList takenNames;
    for (const QString &path : taken)
        takenNames << QFileInfo(path).fileName();
    return folder.filePath(folder.keptName(name, label, takenNames));
}

bool HNXDiaryGate::isSpentJournal(const QString &journal)
{
    if (!journal.endsWith(QLatin1String("-journal")))
        return false;
    struct stat info;
    const QByteArray encoded = QFile::encodeName(journal);
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1)
        return false;
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    char first = 0;
    const bool spent = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
                       (info.st_size == 0 || (::pread(fd, &first, 1, 0) == 1 && first == 0));
    ::close(fd);
    return spent;
}

QString HNXDiaryGate::setAsidePair(const QString &path)
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(path, &name);
    return folder.keepAside(name, QStringLiteral("Original-vor-Wiederherstellung"), HNXDiaryFolder::Aside::Copy);
}

QString HNXDiaryGate::keepAside(const QString &file, const QString &namedAfter, const QString &label)
{
    QString name;
    QString after;
    const HNXDiaryFolder from = HNXDiaryFolder::of(file, &name);
    const HNXDiaryFolder to = HNXDiaryFolder::of(namedAfter, &after);
    return from.keepAside(name, label, HNXDiaryFolder::Aside::Move, after, &to);
}

QString HNXDiaryGate::recoveryNotice(const QString &diary, const QString &sideFile, Outcome outcome,
                                     const QString &kept, const QString &reason)
{
    QString what;
    switch (outcome) {
    case OpenedRecovered:
        what = tr("Geöffnet wurde der Stand, den SQLite aus beiden zusammen wiederhergestellt hat; er ist jetzt die "
                  "Datei. Prüfen Sie, ob es Ihre Daten sind.");
        break;
    case OpenedAlone:
        what = tr("Was SQLite aus beiden zusammen wiederhergestellt hätte, ist kein vollständiges Merkfolio: %1 "
                  "Geöffnet wurde deshalb die Datei allein, wie sie zuletzt gespeichert wurde. Sie ändert sich erst, "
                  "wenn Sie speichern.")
                   .arg(reason);
        break;
    case OpenedWorkingCopy:
        what = tr("Geöffnet wurde die Arbeitskopie mit den ungespeicherten Änderungen der früheren Sitzung. Die Datei "
                  "selbst ändert sich erst, wenn Sie speichern.");
        break;
    case Replaced:
        what = tr("Sie wird nicht angewendet: Die Datei wird durch den neuen Stand ersetzt.");
        break;
    }
    return tr("Neben der Datei\n%1\nlag %2: Reste eines Schreibvorgangs, der nicht abgeschlossen wurde, oder einer "
              "anderen Datei. Merkfolio selbst schreibt nie über ein solches Journal.\n\n%3\n\nDie Datei, wie sie "
              "war, und %2 wurden unverändert aufbewahrt als\n%4")
        .arg(QDir::toNativeSeparators(diary), QFileInfo(sideFile).fileName(), what, QDir::toNativeSeparators(kept));
}
