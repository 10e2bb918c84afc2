// Sends the photo files of an album of 200 small photos to a local FTP server the way the album
// upload does (log in, list, create and enter the photo folder, one put per file) and compares
// it with Python's ftplib storing the same files in one session (log in, create and enter the
// folder, one STOR per file).
//
//   bench_album [photos (200)]

#include "benchkit.h"
#include "ftpserver.h"
#include "hnxftphandler.h"
#include "hnxsettingkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace
{
QStringList writePhotos(const QString &folder, int photos)
{
    QStringList files;
    for (int i = 0; i < photos; ++i) {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 7) % 360, 200, 220));
        QPainter(&image).drawText(10, 60, QStringLiteral("Foto %1").arg(i));
        const QString path = QStringLiteral("%1/foto_%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
        image.save(path, "JPEG", 85);
        files << path;
    }
    return files;
}

// Returns milliseconds, or -1 when the upload failed.
qint64 uploadWithHandler(const QStringList &files, const QString &folder)
{
    HNXFtpHandler ftp;
    ftp.setHost(QStringLiteral("ftp://127.0.0.1"));
    ftp.setUserId(QStringLiteral("merk"));
    ftp.setPassword(QStringLiteral("geheim"));
    QEventLoop loop;
    bool failed = false;
    QObject::connect(&ftp, &HNXFtpHandler::ftpError, [&](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        failed = true;
    });
    QObject::connect(&ftp, &HNXFtpHandler::ftpListFinished, [&](bool error, QList<HNXUrlInfo>) {
        if (!error)
            ftp.changeDir(folder);
    });
    QObject::connect(&ftp, &HNXFtpHandler::ftpChangeDirFinished, [&](bool error) {
        if (error) {
            ftp.makeDir(folder);
            return;
        }
        for (const QString &file : files)
            ftp.putFile(file, QFileInfo(file).fileName());
    });
    QObject::connect(&ftp, &HNXFtpHandler::ftpMakeDirFinished, [&](bool error) {
        if (!error)
            ftp.changeDir(folder);
    });
    QObject::connect(&ftp, &HNXFtpHandler::ftpDone, [&](bool error) {
        failed = failed || error;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    ftp.listDir(QStringLiteral("album.html"), true);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    return failed ? -1 : timer.elapsed();
}

// The same files stored by Python's ftplib in one session; the interpreter's start is not timed.
qint64 uploadWithFtplib(const QStringList &files, const QString &folder, quint16 port)
{
    static const char script[] = R"(import ftplib, os, sys, time
port, folder, files = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
start = time.monotonic()
ftp = ftplib.FTP()
ftp.connect('127.0.0.1', port)
ftp.login('merk', 'geheim')
ftp.mkd(folder)
ftp.cwd(folder)
for path in files:
    with open(path, 'rb') as f:
        ftp.storbinary('STOR ' + os.path.basename(path), f)
ftp.quit()
print(int((time.monotonic() - start) * 1000))
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral("-c"), QString::fromLatin1(script), QString::number(port), folder} + files);
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "ftplib: %s\n", python.readAllStandardError().constData());
        return -1;
    }
    return python.readAllStandardOutput().trimmed().toLongLong();
}

// Whether the server's folder holds every file with its bytes.
bool arrived(const QStringList &files, const QString &serverFolder)
{
    for (const QString &file : files) {
        QFile sent(file), stored(serverFolder + QLatin1Char('/') + QFileInfo(file).fileName());
        if (!sent.open(QIODevice::ReadOnly) || !stored.open(QIODevice::ReadOnly) || sent.readAll() != stored.readAll())
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // The port goes into the settings: keep them in the run's own folder.
    BenchKit::usePrivateHome();
    QGuiApplication app(argc, argv);
    const int photos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    if (photos < 1) {
        std::fprintf(stderr, "usage: bench_album [photos >= 1]\n");
        return 2;
    }
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("fotos")));
    const QStringList files = writePhotos(dir.filePath(QStringLiteral("fotos")), photos);
    qint64 bytes = 0;
    for (const QString &file : files)
        bytes += QFileInfo(file).size();

    FtpServer server(dir.filePath(QStringLiteral("server/root")));
    const QString error = server.start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    HNXSettingKeys::ftpPort.setValue(server.port());

    qint64 ours = -1;
    qint64 bound = -1;
    for (int round = 0; round < 3; ++round) {
        const QString album = QStringLiteral("album%1_images").arg(round);
        const QString baseline = QStringLiteral("ftplib%1_images").arg(round);
        const qint64 o = uploadWithHandler(files, album);
        const qint64 b = uploadWithFtplib(files, baseline, server.port());
        if (o < 0 || b < 0)
            return 1;
        if (!arrived(files, server.root() + QLatin1Char('/') + album))
            BenchKit::fail(QStringLiteral("the album upload did not store every photo"));
        if (!arrived(files, server.root() + QLatin1Char('/') + baseline))
            BenchKit::fail(QStringLiteral("ftplib did not store every photo"));
        ours = ours < 0 ? o : qMin(ours, o);
        bound = bound < 0 ? b : qMin(bound, b);
    }
    std::printf("photos: %d files, %lld bytes\n", photos, bytes);
    std::printf("album upload (FTP layer): %lld ms\n", ours);
    std::printf("ftplib, one session: %lld ms\n", bound);
    std::printf("ratio: %.2f\n", double(ours) / double(qMax<qint64>(1, bound)));
    return BenchKit::exitCode();
}
