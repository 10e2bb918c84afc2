#include "hnxscriptioapi.h"

#include "hnxdiaryfolder.h"
#include "hnxlockfile.h"
#include "hnxoutputfile.h"
#include "hnxregularfile.h"
#include "hnxscripttext.h"
#include "hnxsystemerror.h"

#include <QDir>
#include <QFileInfo>
#include <QScriptContext>
#include <QScriptEngine>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool g_pathChecks = true;
int g_refused = 0;
// Refusals logged by name; a script refused again and again adds nothing more to the log.
constexpr int LoggedRefusals = 10;
HNXScriptFileService *g_fileService = nullptr;
// What a copy reads and writes at a time.
constexpr qint64 CopyPiece = qint64(1) << 20;

using HNXScriptText::hasControlCharacter;

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

bool sameFile(int a, int b)
{
    struct stat sa;
    struct stat sb;
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The real location of a path that may not exist yet, as the program's own writes reach it: links
// (on the way and under the last name) are followed only where no other user could have made or
// changed them.
QString resolved(const QString &path)
{
    return HNXDiaryFolder::reachedPath(
        QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path)));
}
} // namespace

HNXScriptIoStream::HNXScriptIoStream(QIODevice *device, const QString &path, QObject *parent)
    : QObject(parent), m_device(device), m_path(path), m_stream(new QTextStream(device))
{
    device->setParent(this);
}

HNXScriptIoStream::~HNXScriptIoStream()
{
    delete m_stream; // writes out what is buffered
}

void HNXScriptIoStream::write(const QString &text)
{
    *m_stream << text;
    // Written through at once, so that a failure reaches the script at the call that caused it.
    flush();
}

void HNXScriptIoStream::throwIfWriteFailed()
{
    const auto *file = qobject_cast<QFileDevice *>(m_device);
    if (m_stream->status() != QTextStream::WriteFailed && (!file || file->error() == QFileDevice::NoError))
        return;
    const QString message = tr("Die Datei %1 konnte nicht geschrieben werden:\n%2")
                                .arg(QDir::toNativeSeparators(m_path), HNXSystemError::fromQt(m_device->errorString()));
    m_stream->resetStatus();
    if (auto *writable = qobject_cast<QFileDevice *>(m_device))
        writable->unsetError();
    if (context())
        context()->throwError(message);
    else
        qWarning("%s", qPrintable(message));
}

QString HNXScriptIoStream::read(int maxlen)
{
    return m_stream->read(qMax(0, maxlen));
}

QString HNXScriptIoStream::readAll()
{
    return m_stream->readAll();
}

QString HNXScriptIoStream::readLine()
{
    return m_stream->readLine();
}

bool HNXScriptIoStream::seek(int pos)
{
    return m_stream->seek(pos);
}

int HNXScriptIoStream::pos()
{
    return int(m_stream->pos());
}

bool HNXScriptIoStream::atEnd()
{
    return m_stream->atEnd();
}

void HNXScriptIoStream::flush()
{
    m_stream->flush();
    throwIfWriteFailed();
}

namespace
{
QString folderPath(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// A folder the run may write into is reached as the program's own writes reach theirs: a link on
// its path that another user could have made or changed is not followed (-1 then).
int openRoot(const QString &folder, bool write)
{
    if (!write)
        return ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const HNXDiaryFolder door(folder);
    return door.isOpen() ? ::openat(door.descriptor(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
}
} // namespace

// Only an absolute folder can be a root: a bare name such as the album folder an upload names on
// the server ("fotos_images") would resolve against whatever the working folder is at the time.
void HNXScriptIoAPI::allowFolder(const QString &folder)
{
    addRoot(folder, true, true);
}

void HNXScriptIoAPI::allowReadFolder(const QString &folder, bool pictures)
{
    addRoot(folder, false, pictures);
}

// The folder is opened now and only now: a name the script gives later is opened beneath this
// descriptor, also when the folder's path leads elsewhere by then (the folder moved away and a
// link put in its place).
void HNXScriptIoAPI::addRoot(const QString &folder, bool write, bool pictures)
{
    if (!QDir::isAbsolutePath(folder))
        return;
    m_roots.append({folderPath(folder), QDir(folder).canonicalPath(), write, pictures, openRoot(folder, write)});
}

void HNXScriptIoAPI::allowFile(const QString &file)
{
    const QString target = file.isEmpty() || hasControlCharacter(file) ? QString() : resolved(file);
    if (!target.isEmpty())
        m_files << target;
}

int HNXScriptIoAPI::openBeneathRoot(const QString &path, int flags, bool write, bool picturesOnly)
{
    const QString target = absoluteClean(path);
    // A file the user picked in one of the run's dialogs, by its real name.
    if (!m_files.isEmpty()) {
        const QString real = resolved(target);
        if (!real.isEmpty() && m_files.contains(real)) {
            // Opened through the door of its folder: the path is not resolved again.
            QString name;
            return HNXDiaryFolder::of(real, &name).open(name, flags | O_CLOEXEC, 0666);
        }
    }
    int error = EACCES;
    for (Root &root : m_roots) {
        if ((write && !root.write) || (picturesOnly && !root.pictures))
            continue;
        for (const QString &base : {root.path, root.canonical}) {
            if (base.isEmpty() || !target.startsWith(base + QLatin1Char('/')))
                continue;
            // A folder that did not exist when it was allowed is opened once, at its first use.
            if (root.fd < 0)
                root.fd = openRoot(root.path, root.write);
            if (root.fd < 0)
                continue;
            const int fd =
                HNXRegularFile::openBeneath(root.fd, QFile::encodeName(target.mid(base.size() + 1)), flags, 0666);
            if (fd >= 0)
                return fd;
            error = errno;
        }
    }
    errno = error;
    return -1;
}

int HNXScriptIoAPI::openFile(const QString &path, QIODevice::OpenMode mode)
{
    return openFile(path, mode, true);
}

QString HNXScriptIoAPI::ownerRefusal(const QString &path, uint owner)
{
    return tr("Die Datei\n%1\ngehört dem Benutzer %2. Das Script darf nur eigene Dateien beschreiben; sie blieb, wie "
              "sie war.")
        .arg(QDir::toNativeSeparators(path), HNXLockFile::ownerName(owner));
}

QString HNXScriptIoAPI::notWrittenText(const QString &path, const QString &why)
{
    return tr("Die Datei\n%1\nwurde nicht geschrieben: %2").arg(QDir::toNativeSeparators(path), why);
}

QString HNXScriptIoAPI::oddTargetRefusal(const QString &path, int code)
{
    HNXDiaryFolder::Look found;
    found.exists = ::lstat(QFile::encodeName(absoluteClean(path)).constData(), &found.st) == 0;
    if (found.exists && !found.plain())
        return HNXDiaryFolder::oddFileText(path, found, QString());
    if (code == ELOOP)
        return notWrittenText(path, HNXSystemError::text(code));
    return QString();
}

QString HNXScriptIoAPI::takeRefusal()
{
    QString refusal;
    std::swap(refusal, m_refusal);
    m_refusalForeign = false;
    return refusal;
}

int HNXScriptIoAPI::openFile(const QString &path, QIODevice::OpenMode mode, bool truncateNow)
{
    m_refusal.clear();
    m_refusalForeign = false;
    const bool write = mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate);
    const bool writes = mode & (QIODevice::WriteOnly | QIODevice::Append);
    if (path.isEmpty() || (g_pathChecks && hasControlCharacter(path))) {
        noteRefused("open", path);
        return -1;
    }
    int flags = O_NONBLOCK | O_CLOEXEC;
    if (writes)
        flags |= ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | ((mode & QIODevice::Append) ? O_APPEND : 0);
    else
        flags |= O_RDONLY;
    // Never O_TRUNC: what the name leads to is looked at before anything of it changes.
    const auto attempt = [&](int extra) {
        if (!g_pathChecks)
            return ::open(QFile::encodeName(path).constData(), flags | extra, 0666);
        return openBeneathRoot(path, flags | extra, write, false);
    };
    int fd = attempt(0);
    bool made = false;
    if (fd < 0 && errno == ENOENT && writes) {
        fd = attempt(O_CREAT | O_EXCL);
        made = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = attempt(0);
    }
    if (fd < 0) {
        if (errno != ENOENT) {
            noteRefused("open", path);
            if (write)
                m_refusal = oddTargetRefusal(path, errno);
        }
        return -1;
    }
    struct stat st = {};
    // As QFile does: writing alone starts the file anew unless it appends.
    const bool truncate =
        truncateNow && writes &&
        ((mode & QIODevice::Truncate) || (!(mode & QIODevice::Append) && !(mode & QIODevice::ReadOnly)));
    // A file some program holds locked (an open diary, its lock file) is in use: not written.
    const bool held = write && !made && HNXRegularFile::lockedElsewhere(fd);
    const bool looked = ::fstat(fd, &st) == 0;
    // Another user's file stays his, whatever its mode lets others do: he could change the page
    // the user opens or uploads.
    const bool foreign = looked && write && !made && st.st_uid != ::geteuid();
    if (!looked || !S_ISREG(st.st_mode) || (write && st.st_nlink != 1) || held || foreign ||
        (truncate && ::ftruncate(fd, 0) != 0) || !HNXRegularFile::clearNonBlocking(fd)) {
        if (foreign) {
            noteRefused("open (another user's file)", path);
            m_refusal = ownerRefusal(path, st.st_uid);
            m_refusalForeign = true;
        } else if (write && looked && (!S_ISREG(st.st_mode) || st.st_nlink != 1)) {
            noteRefused("open (no plain file)", path);
            m_refusal = HNXDiaryFolder::oddFileText(path, HNXDiaryFolder::Look{true, 0, st}, QString());
        } else if (held) {
            noteRefused("open (held locked by a program)", path);
            m_refusal = HNXOutputFile::heldText(path);
        }
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray HNXScriptIoAPI::pictureData(const QString &path)
{
    int fd = -1;
    if (!g_pathChecks) {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } else if (!path.isEmpty() && !hasControlCharacter(path)) {
        fd = openBeneathRoot(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, false, true);
    }
    QFile file;
    struct stat st;
    // Read from the file that was opened: its name is not looked up again.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxPictureBytes ||
        !HNXRegularFile::clearNonBlocking(fd) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        noteRefused("picture", path);
        return QByteArray();
    }
    const QByteArray bytes = file.read(MaxPictureBytes + 1);
    return bytes.size() > MaxPictureBytes ? QByteArray() : bytes;
}

// Each run's refusals are logged anew.
HNXScriptIoAPI::HNXScriptIoAPI()
{
    g_refused = 0;
}

HNXScriptIoAPI::~HNXScriptIoAPI()
{
    for (const QPointer<HNXScriptIoStream> &stream : qAsConst(m_streams))
        delete stream.data();
    for (const Root &root : qAsConst(m_roots))
        if (root.fd >= 0)
            ::close(root.fd);
}

int HNXScriptIoAPI::openStreams()
{
    m_streams.removeAll(QPointer<HNXScriptIoStream>());
    return m_streams.size();
}

bool HNXScriptIoAPI::forService(const QString &target) const
{
    if (!g_fileService || !g_pathChecks)
        return false;
    for (const Root &root : m_roots)
        if (root.write && (target.startsWith(root.path + QLatin1Char('/')) ||
                           (!root.canonical.isEmpty() && target.startsWith(root.canonical + QLatin1Char('/')))))
            return true;
    return false;
}

QIODevice *HNXScriptIoAPI::openDevice(const QString &path, QIODevice::OpenMode mode)
{
    m_refusal.clear();
    m_refusalForeign = false;
    const QString target = path.isEmpty() || hasControlCharacter(path) ? QString() : absoluteClean(path);
    if (!target.isEmpty() && forService(target)) {
        const HNXScriptFileService::Opened opened = g_fileService->open(target, int(mode));
        m_refusal = opened.refusal;
        m_refusalForeign = opened.foreign;
        if (!opened.device && !opened.refusal.isEmpty())
            noteRefused("open", path);
        return opened.device;
    }
    const int fd = openFile(path, mode);
    if (fd < 0)
        return nullptr;
    auto *file = new QFile;
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        delete file;
        return nullptr;
    }
    return file;
}

QScriptValue HNXScriptIoAPI::openFileStream(const QString &filepath, int mode)
{
    if (!engine())
        return QScriptValue();
    // Streams the script let go are closed when the engine collects them; that is done here when
    // the run's share is used up, so that a loop opening files never runs out of descriptors.
    if (openStreams() >= MaxOpenStreams)
        engine()->collectGarbage();
    if (openStreams() >= MaxOpenStreams)
        return context()->throwError(
            tr("Das Script hält zu viele Dateien zugleich offen (höchstens %1).").arg(MaxOpenStreams));
    QIODevice *device = openDevice(filepath, QIODevice::OpenMode(mode));
    // Another user's file ends the run with the reason: what the run made would not be whole.
    if (!device && m_refusalForeign)
        return context()->throwError(takeRefusal());
    if (!device)
        return QScriptValue(QScriptValue::NullValue);
    auto *stream = new HNXScriptIoStream(device, filepath, nullptr);
    m_streams << stream;
    return engine()->newQObject(stream, QScriptEngine::ScriptOwnership);
}

bool HNXScriptIoAPI::copyFile(const QString &source, const QString &target)
{
    // A target that is not written ends the run with the reason: an album without one of its
    // pictures would pass for made.
    const auto refused = [this] {
        if (!m_refusal.isEmpty() && context())
            context()->throwError(takeRefusal());
        return false;
    };
    m_refusal.clear();
    m_refusalForeign = false;
    const QString targetPath = target.isEmpty() || hasControlCharacter(target) ? QString() : absoluteClean(target);
    const bool service = !targetPath.isEmpty() && forService(targetPath);
    if (service && !source.isEmpty() && !hasControlCharacter(source)) {
        switch (g_fileService->copy(absoluteClean(source), targetPath, &m_refusal)) {
        case HNXScriptFileService::Copied::Done:
            return true;
        case HNXScriptFileService::Copied::Refused:
            return refused();
        case HNXScriptFileService::Copied::NotMine:
            break;
        }
    }
    const int in = openFile(source, QIODevice::ReadOnly);
    if (in < 0)
        return false;
    QFile from;
    if (!from.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(in);
        return false;
    }
    if (service) {
        // The source is read here; the service writes the copy.
        const std::unique_ptr<QIODevice> out(openDevice(target, QIODevice::WriteOnly | QIODevice::Truncate));
        if (!out)
            return refused();
        while (!from.atEnd()) {
            const QByteArray chunk = from.read(CopyPiece);
            if (chunk.isEmpty() || out->write(chunk) != chunk.size())
                return false;
        }
        return true;
    }
    const int out = openFile(target, QIODevice::WriteOnly, false);
    if (out < 0)
        return refused();
    QFile to;
    if (!to.open(out, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(out);
        return false;
    }
    // A file copied onto itself stays as it is.
    if (sameFile(in, out))
        return true;
    if (::ftruncate(out, 0) != 0)
        return false;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(CopyPiece);
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            return false;
    }
    return to.flush();
}

void HNXScriptIoAPI::setFileService(HNXScriptFileService *service)
{
    g_fileService = service;
}

HNXScriptFileService *HNXScriptIoAPI::fileService()
{
    return g_fileService;
}

void HNXScriptIoAPI::setPathChecks(bool on)
{
    g_pathChecks = on;
}

void HNXScriptIoAPI::noteRefused(const char *what, const QString &path)
{
    ++g_refused;
    if (g_refused <= LoggedRefusals)
        qWarning("script file %s outside the run's folders refused: %s", what, qPrintable(path.left(300)));
    else if (g_refused == LoggedRefusals + 1)
        qWarning("further refusals of script file names are not logged");
}
