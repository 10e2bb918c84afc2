#include "hnxscriptplacedfiles.h"

#include "hnxscriptconfinement.h"
#include "hnxscriptrunfiles.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace
{
// The most a read asks of the placement at a time.
constexpr qint64 ReadPiece = qint64(1) << 20;

// A file of the run as the script sees it: what it reads and writes goes through the placement,
// which writes only the staged file and drops one it could not write whole.
class PlacedFile : public QIODevice
{
public:
    PlacedFile(HNXScriptPlacedFiles *service, HNXScriptRunFiles *files, int handle, qint64 size,
               QIODevice::OpenMode mode)
        : m_service(service), m_files(files), m_handle(handle), m_size(size)
    {
        QIODevice::open(mode | QIODevice::Unbuffered);
    }
    ~PlacedFile() override { close(); }
    void close() override
    {
        if (isOpen())
            m_files->close(m_handle);
        QIODevice::close();
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const QByteArray got = m_files->read(m_handle, pos(), qMin(most, ReadPiece));
        const qint64 n = qMin(qint64(got.size()), most);
        std::memcpy(data, got.constData(), size_t(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 length) override
    {
        qint64 size = 0;
        QString why;
        if (!m_files->write(m_handle, pos(), QByteArray::fromRawData(data, int(length)), &size, &why)) {
            // At a bound the run ends here.
            setErrorString(why.isEmpty() ? m_service->boundText() : why);
            m_service->endIfEnded();
            return -1;
        }
        m_size = size;
        return length;
    }

private:
    HNXScriptPlacedFiles *m_service;
    HNXScriptRunFiles *m_files;
    int m_handle;
    qint64 m_size;
};
} // namespace

HNXScriptPlacedFiles::HNXScriptPlacedFiles(HNXScriptRunFiles *files, const QString &albumFolder, const QString &script)
    : m_files(files), m_album(QDir::cleanPath(albumFolder)), m_albumCanonical(QDir(albumFolder).canonicalPath()),
      m_script(script), m_previous(HNXScriptIoAPI::fileService())
{
    HNXScriptIoAPI::setFileService(this);
}

HNXScriptPlacedFiles::~HNXScriptPlacedFiles()
{
    HNXScriptIoAPI::setFileService(m_previous);
}

void HNXScriptPlacedFiles::endIfEnded()
{
    if (m_engine &&
        (m_files->exceeded() != HNXScriptRunFiles::Bound::None || !m_files->failure().isEmpty() || m_files->stopped()))
        m_engine->abortEvaluation();
}

QString HNXScriptPlacedFiles::boundText() const
{
    switch (m_files->exceeded()) {
    case HNXScriptRunFiles::Bound::Bytes:
        return HNXScriptConfinement::boundText(HNXScriptRunBounds::Bytes, m_script);
    case HNXScriptRunFiles::Bound::Files:
        return HNXScriptConfinement::boundText(HNXScriptRunBounds::Entries, m_script);
    case HNXScriptRunFiles::Bound::None:
        break;
    }
    return QString();
}

HNXScriptFileService::Opened HNXScriptPlacedFiles::open(const QString &path, int mode)
{
    const HNXScriptRunFiles::Opened opened = m_files->open(path, mode);
    endIfEnded();
    Opened device;
    if (opened.handle > 0)
        device.device = new PlacedFile(this, m_files, opened.handle, opened.size, QIODevice::OpenMode(mode));
    device.refusal = opened.refusal;
    device.foreign = opened.foreign;
    return device;
}

HNXScriptFileService::Copied HNXScriptPlacedFiles::copy(const QString &source, const QString &target, QString *refusal)
{
    const Copied copied = m_files->copy(source, target, refusal);
    endIfEnded();
    return copied;
}

QString HNXScriptPlacedFiles::picture(int id, bool thumbnail, bool upload)
{
    const QString path = m_files->picture(id, thumbnail, upload);
    endIfEnded();
    return path;
}

bool HNXScriptPlacedFiles::showLater(const QString &path)
{
    // Only a page of the album, and only the first asked for: nothing else of the machine.
    const QFileInfo page(QDir::cleanPath(path));
    const QString suffix = page.suffix().toLower();
    const QString folder = page.absolutePath();
    if (m_page.isEmpty() && (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) &&
        (folder == m_album || (!m_albumCanonical.isEmpty() && folder == m_albumCanonical)))
        m_page = page.absoluteFilePath();
    // Whatever it names, nothing is opened before the run has ended well.
    return true;
}
