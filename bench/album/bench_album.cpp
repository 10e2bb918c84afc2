// Uploads a photo album the way a user does it: a diary whose reports hold small photos, the
// "Fotoalbum hochladen" dialog filled in and its "Hochladen" button clicked, timed until the
// dialog reports success. The album (its page, every photo and its thumbnail) goes to a local FTP
// server. The bound is Python's ftplib storing the same files (taken from the server afterwards,
// so byte for byte what the dialog sent) in one session to the same server.
//
// With "eigen", the album is built instead by a layout of the user's own, a copy of the built-in
// table layout, which runs in the script helper (the program writes its page, its photos and the
// pictures they are copied from), as "Fotoalbum öffnen" builds it; the bound is the built-in
// layout building the same album in the program, which writes the same files.
//
//   bench_album [photos (100); each photo is sent with its thumbnail, so 100 photos make 201 files]
//               [eigen]

#include "benchkit.h"
#include "ftpserver.h"
#include "hnxallentrytablemodel.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxprompt.h"
#include "hnxscriptenv.h"
#include "hnxsettingkeys.h"
#include "memorycredentialstore.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace
{
const int PhotosPerReport = 4;

QByteArray jpeg(int width, int height, int i)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 7) % 360, 200, 220));
    QPainter(&image).drawText(10, height / 2, QStringLiteral("Foto %1").arg(i));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Reports 1.. with PhotosPerReport photos each (the last one fewer); returns the report ids.
QList<int> generate(int photos)
{
    QList<int> ids;
    QSqlDatabase db = HNXDocument::database();
    db.transaction();
    QSqlQuery q(db);
    for (const char *table : {"entry", "entry_photo", "image"})
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return {};
    for (int p = 0; p < photos; ++p) {
        const int report = p / PhotosPerReport + 1;
        if (p % PhotosPerReport == 0) {
            q.prepare(QStringLiteral(
                "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                "deficiencies, tests, interventions, special_incidents, construction_material_sample, notice, "
                "print_notice, print_telephone_notice, user_id) VALUES (?, 1, ?, '2024-03-04', '07:00', '16:00', "
                "'08:00', 'sonnig', '', '', '12', '60', 'Decke betoniert.', '', '', '', '', 0, '', 1, 1, '')"));
            q.addBindValue(report);
            q.addBindValue(QStringLiteral("%1").arg(report, 3, 10, QLatin1Char('0')));
            if (!BenchKit::exec(q))
                return {};
            ids << report;
        }
        q.prepare(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                 "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', 160, "
                                 "120, ?, 'image/jpeg', 80, 60)"));
        q.addBindValue(p + 1);
        q.addBindValue(jpeg(160, 120, p));
        q.addBindValue(jpeg(80, 60, p));
        if (!BenchKit::exec(q))
            return {};
        q.prepare(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, "
                                 "company_id, date) VALUES (?, ?, ?, 1, ?, 'Ansicht Nord', '', 1, '2024-03-04')"));
        q.addBindValue(p + 1);
        q.addBindValue(report);
        q.addBindValue(p % PhotosPerReport + 1);
        q.addBindValue(p + 1);
        if (!BenchKit::exec(q))
            return {};
    }
    return db.commit() ? ids : QList<int>();
}

// Fills the dialog in and clicks "Hochladen"; returns milliseconds until the dialog closed after
// its success message, or -1 when it did not.
qint64 uploadWithDialog(HNXDocument &document, const QList<int> &ids, const QString &page)
{
    HNXPhotoAlbumUploadDialog dialog(nullptr, &document, ids);
    dialog.findChild<QLineEdit *>(QStringLiteral("host_"))->setText(QStringLiteral("127.0.0.1"));
    dialog.findChild<QLineEdit *>(QStringLiteral("userID_"))->setText(QStringLiteral("merk"));
    dialog.findChild<QLineEdit *>(QStringLiteral("password_"))->setText(QStringLiteral("geheim"));
    dialog.findChild<QLineEdit *>(QStringLiteral("filename_"))->setText(page);
    auto *upload = dialog.findChild<QPushButton *>(QStringLiteral("upload_"));
    bool finished = false;
    // Waits the way the program's own event loop does, asleep until something is due, so that
    // each hop of the upload through the main thread is taken as soon as it comes (QTest::qWaitFor
    // sleeps 10 ms between its passes and would put that on the upload's bill). The button comes
    // back when an attempt ends without success; a rare look at it is enough for that.
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, [&] {
        finished = true;
        loop.quit();
    });
    QTimer failed;
    QObject::connect(&failed, &QTimer::timeout, [&] {
        if (upload->isEnabled())
            loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    upload->click();
    failed.start(200);
    if (!finished)
        loop.exec();
    const qint64 ms = timer.elapsed();
    return finished && dialog.result() == QDialog::Accepted ? ms : -1;
}

// The album's page and the files of its photo folder on the server, relative to the server's root.
QStringList albumFiles(const QString &root, const QString &album)
{
    QStringList files;
    if (QFileInfo(root + QLatin1Char('/') + album + QStringLiteral(".html")).isFile())
        files << album + QStringLiteral(".html");
    QDirIterator it(root + QLatin1Char('/') + album + QStringLiteral("_images"), QDir::Files);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The same files stored by Python's ftplib in one session below a fresh folder; the
// interpreter's start is not timed.
qint64 uploadWithFtplib(const QString &root, const QStringList &files, const QString &folder, quint16 port)
{
    static const char script[] = R"(import ftplib, os, sys, time
port, root, folder, files = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
start = time.monotonic()
ftp = ftplib.FTP()
ftp.connect('127.0.0.1', port)
ftp.login('merk', 'geheim')
ftp.mkd(folder)
made = set()
for path in files:
    sub = os.path.dirname(path)
    if sub and sub not in made:
        ftp.mkd(folder + '/' + sub)
        made.add(sub)
    with open(os.path.join(root, path), 'rb') as f:
        ftp.storbinary('STOR ' + folder + '/' + path, f)
ftp.quit()
print(int((time.monotonic() - start) * 1000))
)";
    // The system's Python, as the server runs on.
    QString interpreter = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (interpreter.isEmpty())
        interpreter = QStringLiteral("python3");
    QProcess python;
    python.start(interpreter,
                 QStringList{QStringLiteral("-c"), QString::fromLatin1(script), QString::number(port), root, folder} +
                     files);
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "ftplib: %s\n", python.readAllStandardError().constData());
        return -1;
    }
    return python.readAllStandardOutput().trimmed().toLongLong();
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// The files of a folder by name, with their bytes.
QMap<QString, QByteArray> folderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(it.fileName(), file.readAll());
    }
    return files;
}

// Builds the album with the layout (0: the built-in table; 3: the user's own file) into a fresh
// folder; milliseconds until "Fotoalbum öffnen" came back, -1 when the album was not opened.
qint64 buildAlbum(HNXDocument &document, int layout, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return -1;
    document.setPhotoAlbumOutput(folder, QStringLiteral("album"), QStringLiteral("html"));
    int opened = 0;
    HNXDesktop::setHandler([&opened](const HNXDesktopRequest &) {
        ++opened;
        return true;
    });
    HNXScriptEnv env;
    QObject::connect(&env, &HNXScriptEnv::scriptErrorOccured,
                     [](const QString &file, int line, const QString &message) {
                         BenchKit::fail(QStringLiteral("%1 line %2: %3").arg(file).arg(line).arg(message));
                     });
    QElapsedTimer timer;
    timer.start();
    const bool ran = env.runPhotoAlbum(&document, layout);
    const qint64 ms = timer.elapsed();
    HNXDesktop::setHandler({});
    return ran && opened == 1 ? ms : -1;
}

// The album built by a layout of the user's own against the built-in one; the process's exit code.
int ownLayout(HNXDocument &document, int photos, const QString &root)
{
    const QString layout = root + QStringLiteral("/eigen/photoalbum-tab.js");
    if (!QDir().mkpath(root + QStringLiteral("/eigen")) ||
        !QFile::copy(HNXScriptEnv::scriptsDir() + QStringLiteral("/photoalbum-tab.js"), layout)) {
        std::fprintf(stderr, "bench_album: the layout could not be copied\n");
        return 1;
    }
    HNXPrompt::setFileHandler([layout](const HNXFileRequest &) { return QStringList{layout}; });
    QList<double> ours, bound;
    for (int round = 0; round < 3 && !BenchKit::failed(); ++round) {
        const QString own = root + QStringLiteral("/eigen%1").arg(round);
        const QString builtIn = root + QStringLiteral("/eingebaut%1").arg(round);
        const qint64 o = buildAlbum(document, 3, own);
        const qint64 b = buildAlbum(document, 0, builtIn);
        const QMap<QString, QByteArray> made = folderFiles(own);
        // The page and every photo, as the built-in layout makes them.
        if (o < 0 || b < 0 || made.size() != photos + 1 || made != folderFiles(builtIn)) {
            BenchKit::fail(QStringLiteral("the albums differ or are incomplete (%1 files)").arg(made.size()));
            break;
        }
        ours << double(o);
        bound << double(b);
    }
    if (BenchKit::failed())
        return BenchKit::exitCode();
    const double o = BenchKit::median(ours);
    const double b = BenchKit::median(bound);
    std::printf("album: %d photos, %d files\n", photos, photos + 1);
    std::printf("a layout of the user's own, in the script helper (median of %d): %.0f ms\n", int(ours.size()), o);
    std::printf("the built-in layout, in the program (median of %d): %.0f ms\n", int(bound.size()), b);
    std::printf("ratio: %.2f\n", o / qMax(1.0, b));
    return BenchKit::exitCode();
}
} // namespace

int main(int argc, char *argv[])
{
    // The port and the form's fields go into the settings: keep them in the run's own folder.
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    const int photos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const bool own = argc > 2 && QLatin1String(argv[2]) == QLatin1String("eigen");
    if (photos < 1 || (argc > 2 && !own)) {
        std::fprintf(stderr, "usage: bench_album [photos >= 1] [eigen]\n");
        return 2;
    }
    MemoryCredentialStore passwords;
    // Nobody is there to answer: the success message is closed with "Beenden", any other box is
    // a failed run.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        if (r.kind == HNXMessageRequest::Custom && r.customButtons.size() == 2)
            return 1;
        BenchKit::fail(QStringLiteral("message \"%1\": %2").arg(r.title, r.text));
        return int(r.kind == HNXMessageRequest::Custom ? r.escapeCustomButton : QMessageBox::No);
    });

    QTemporaryDir dir;
    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "bench_album: no diary could be made\n");
        return 1;
    }
    const QList<int> ids = generate(photos);
    if (ids.isEmpty())
        return 1;
    // The report list the dialog counts the photos of, as after opening the diary.
    document.modelEntryAll()->select();
    document.modelEntryAll()->fetchAll();
    if (own)
        return ownLayout(document, photos, dir.path());

    FtpServer server(dir.filePath(QStringLiteral("server/root")));
    const QString error = server.start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    HNXSettingKeys::ftpPort.setValue(server.port());

    QList<double> ours, bound;
    QStringList sent;
    qint64 bytes = 0;
    for (int round = 0; round < 3 && !BenchKit::failed(); ++round) {
        const QString album = QStringLiteral("album%1").arg(round);
        const qint64 o = uploadWithDialog(document, ids, album + QStringLiteral(".html"));
        sent = albumFiles(server.root(), album);
        // The page and, in its photo folder, every photo with its thumbnail.
        if (o < 0 || sent.size() != 2 * photos + 1 || !sent.contains(album + QStringLiteral(".html"))) {
            BenchKit::fail(
                QStringLiteral("the album upload did not store its page and every photo (%1 files)").arg(sent.size()));
            break;
        }
        for (const QString &file : document.uploadFiles())
            if (!sameBytes(file, server.root() + QStringLiteral("/%1_images/").arg(album) + QFileInfo(file).fileName()))
                BenchKit::fail(QStringLiteral("%1 did not arrive as it was sent").arg(QFileInfo(file).fileName()));
        const QString baseline = QStringLiteral("ftplib%1").arg(round);
        const qint64 b = uploadWithFtplib(server.root(), sent, baseline, server.port());
        if (b < 0) {
            BenchKit::fail(QStringLiteral("ftplib did not store the album"));
            break;
        }
        for (const QString &file : qAsConst(sent))
            if (!sameBytes(server.root() + QLatin1Char('/') + file,
                           server.root() + QLatin1Char('/') + baseline + QLatin1Char('/') + file))
                BenchKit::fail(QStringLiteral("ftplib did not store %1").arg(file));
        ours << double(o);
        bound << double(b);
    }
    if (BenchKit::failed())
        return BenchKit::exitCode();
    for (const QString &file : qAsConst(sent))
        bytes += QFileInfo(server.root() + QLatin1Char('/') + file).size();
    const double o = BenchKit::median(ours);
    const double b = BenchKit::median(bound);
    std::printf("album: %d photos, %d files, %lld bytes\n", photos, int(sent.size()), static_cast<long long>(bytes));
    std::printf("\"Hochladen\" clicked until the success message (median of %d): %.0f ms\n", int(ours.size()), o);
    std::printf("ftplib, the same files in one session (median of %d): %.0f ms\n", int(bound.size()), b);
    std::printf("ratio: %.2f\n", o / qMax(1.0, b));
    return BenchKit::exitCode();
}
