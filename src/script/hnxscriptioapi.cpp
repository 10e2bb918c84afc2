#include "hnxscriptioapi.h"

#include "hnxregularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScriptContext>
#include <QScriptEngine>
#include <QTextStream>

namespace
{
// The real location of a path that may not exist yet: the file a link names (also a link whose
// target does not exist yet, which a write would create), its folder resolved through links.
// Empty for a chain of links that does not end.
QString resolved(const QString &path)
{
    QString current = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    for (int hops = 0; QFileInfo(current).isSymLink(); ++hops) {
        const QString target = QFileInfo(current).symLinkTarget();
        if (hops >= 40 || target.isEmpty())
            return QString();
        current = QDir::cleanPath(target);
    }
    const QFileInfo info(current);
    const QString folder = info.absoluteDir().canonicalPath();
    if (folder.isEmpty())
        return info.absoluteFilePath();
    if (info.exists() && !info.canonicalFilePath().isEmpty())
        return info.canonicalFilePath();
    return folder + QLatin1Char('/') + info.fileName();
}
} // namespace

HNXScriptIoStream::HNXScriptIoStream(const QString &path, int mode, QObject *parent)
    : QObject(parent), m_file(new QFile(path, this)), m_path(path)
{
    if (HNXRegularFile::open(*m_file, QIODevice::OpenMode(mode)))
        m_stream = new QTextStream(m_file);
}

HNXScriptIoStream::~HNXScriptIoStream()
{
    delete m_stream; // writes out what is buffered
}

void HNXScriptIoStream::write(const QString &text)
{
    const qint64 before = m_file->size();
    *m_stream << text;
    // Written through at once, so that a failure reaches the script at the call that caused it.
    flush();
    HNXScriptIoAPI::countWritten(m_file->size() - before);
}

void HNXScriptIoStream::throwIfWriteFailed()
{
    if (m_stream->status() != QTextStream::WriteFailed && m_file->error() == QFileDevice::NoError)
        return;
    const QString message = tr("Die Datei %1 konnte nicht geschrieben werden:\n%2")
                                .arg(QDir::toNativeSeparators(m_path), m_file->errorString());
    m_stream->resetStatus();
    m_file->unsetError();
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
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

bool inside(const QString &target, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (target.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}
} // namespace

// Only an absolute folder can be a root: a bare name such as the album folder an upload names on
// the server ("fotos_images") would resolve against whatever the working folder is at the time.
void HNXScriptIoAPI::allowFolder(const QString &folder)
{
    if (QDir::isAbsolutePath(folder))
        m_folders << folderPath(folder);
}

void HNXScriptIoAPI::allowReadFolder(const QString &folder)
{
    if (QDir::isAbsolutePath(folder))
        m_readFolders << folderPath(folder);
}

void HNXScriptIoAPI::allowFile(const QString &file)
{
    const QString target = file.isEmpty() ? QString() : resolved(file);
    if (!target.isEmpty())
        m_files << target;
}

bool HNXScriptIoAPI::isAllowed(const QString &path, bool write) const
{
    if (path.isEmpty())
        return false;
    const QString target = resolved(path);
    if (target.isEmpty())
        return false;
    return m_files.contains(target) || inside(target, m_folders) || (!write && inside(target, m_readFolders));
}

HNXScriptIoAPI::~HNXScriptIoAPI()
{
    for (const QPointer<HNXScriptIoStream> &stream : qAsConst(m_streams))
        delete stream.data();
}

int HNXScriptIoAPI::openStreams()
{
    m_streams.removeAll(QPointer<HNXScriptIoStream>());
    return m_streams.size();
}

QScriptValue HNXScriptIoAPI::openFileStream(const QString &filepath, int mode)
{
    if (!engine())
        return QScriptValue();
    const bool write = mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate);
    if (!isAllowed(filepath, write)) {
        qWarning("script file access outside the run's folders refused: %s", qPrintable(filepath));
        return QScriptValue(QScriptValue::NullValue);
    }
    // Streams the script let go are closed when the engine collects them; that is done here when
    // the run's share is used up, so that a loop opening files never runs out of descriptors.
    if (openStreams() >= MaxOpenStreams)
        engine()->collectGarbage();
    if (openStreams() >= MaxOpenStreams)
        return context()->throwError(
            tr("Das Script hält zu viele Dateien zugleich offen (höchstens %1).").arg(MaxOpenStreams));
    auto *stream = new HNXScriptIoStream(filepath, mode, nullptr);
    if (!stream->isOpen()) {
        delete stream;
        return QScriptValue(QScriptValue::NullValue);
    }
    m_streams << stream;
    return engine()->newQObject(stream, QScriptEngine::ScriptOwnership);
}

bool HNXScriptIoAPI::copyFile(const QString &source, const QString &target)
{
    if (!isAllowed(source, false) || !isAllowed(target, true)) {
        qWarning("script file copy outside the run's folders refused: %s -> %s", qPrintable(source),
                 qPrintable(target));
        return false;
    }
    QFile in(source);
    if (!HNXRegularFile::openForReading(in))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        HNXScriptIoAPI::countWritten(chunk.size());
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
    }
    return out.commit();
}

namespace {
std::function<void(qint64)> &writeCounter()
{
    static std::function<void(qint64)> counter;
    return counter;
}
} // namespace

void HNXScriptIoAPI::setWriteCounter(std::function<void(qint64)> counter)
{
    writeCounter() = std::move(counter);
}

void HNXScriptIoAPI::countWritten(qint64 bytes)
{
    if (bytes > 0 && writeCounter())
        writeCounter()(bytes);
}
