// Sends the photo files of an album of 200 small photos to a local FTP server the way the album
// upload does (log in, list, create and enter the photo folder, one put per file) and compares
// it with curl uploading the same files in one connection.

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
constexpr int Photos = 200;

QStringList writePhotos(const QString &folder)
{
    QStringList files;
    for (int i = 0; i < Photos; ++i) {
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

qint64 uploadWithCurl(const QStringList &files, const QString &folder, quint16 port)
{
    QStringList names;
    for (const QString &file : files)
        names << file;
    QElapsedTimer timer;
    timer.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("--ftp-create-dirs"),
                                        QStringLiteral("-u"), QStringLiteral("merk:geheim"), QStringLiteral("-T"),
                                        QLatin1Char('{') + names.join(QLatin1Char(',')) + QLatin1Char('}'),
                                        QStringLiteral("ftp://127.0.0.1:%1/%2/").arg(port).arg(folder)});
    if (!curl.waitForFinished(600000) || curl.exitCode() != 0) {
        std::fprintf(stderr, "curl: %s\n", curl.readAllStandardError().constData());
        return -1;
    }
    return timer.elapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    // The port goes into the settings: keep them in the run's own folder.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QDir().mkpath(dir.filePath(QStringLiteral("fotos")));
    const QStringList files = writePhotos(dir.filePath(QStringLiteral("fotos")));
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
    qint64 curl = -1;
    for (int round = 0; round < 3; ++round) {
        const qint64 o = uploadWithHandler(files, QStringLiteral("album%1_images").arg(round));
        const qint64 c = uploadWithCurl(files, QStringLiteral("curl%1_images").arg(round), server.port());
        if (o < 0 || c < 0)
            return 1;
        ours = ours < 0 ? o : qMin(ours, o);
        curl = curl < 0 ? c : qMin(curl, c);
    }
    std::printf("photos: %d files, %lld bytes\n", Photos, bytes);
    std::printf("album upload (FTP layer): %lld ms\n", ours);
    std::printf("curl -T, one connection: %lld ms\n", curl);
    std::printf("ratio: %.2f\n", curl > 0 ? double(ours) / double(curl) : 0.0);
    return 0;
}
