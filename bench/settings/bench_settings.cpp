// The settings backup that every save of a diary writes (twelve rotating .sxf files), with the
// word lists filled as a busy site manager's would be, against a plain copy of the same bytes
// written the same safe way: to a new file, synced to disk, renamed over the old. Runs in a
// private settings and data folder.
//
//   bench_settings [rounds (50)] [entries per word list (200)]

#include "benchkit.h"
#include "hnxsettingkeys.h"
#include "hnxsettingsbackup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

int main(int argc, char *argv[])
{
    const QDir home(BenchKit::usePrivateHome());
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int entries = argc > 2 ? std::max(1, atoi(argv[2])) : 200;

    {
        QSettings settings;
        for (int list = 1; list <= 20; ++list) {
            settings.beginWriteArray(HNXSettingKeys::completerGroup(HNXSettingKeys::exchangedLanguageCodes().first()) +
                                     QStringLiteral("/list%1").arg(list));
            for (int i = 0; i < entries; ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("text"), QStringLiteral("Vorschlag %1 für Liste %2").arg(i).arg(list));
            }
            settings.endArray();
        }
    }

    QList<double> backup;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        if (!HNXSettingsBackup::write()) {
            std::fprintf(stderr, "the settings backup failed\n");
            return 1;
        }
        backup.push_back(t.nsecsElapsed() / 1e6);
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QFile newest(HNXSettingsBackup::generationPath(folder, 1));
    if (!newest.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no backup file written\n");
        return 1;
    }
    const QByteArray bytes = newest.readAll();
    if (!bytes.contains(QStringLiteral("Vorschlag %1 ").arg(entries - 1).toLatin1()))
        BenchKit::fail(QStringLiteral("the backup does not hold the word lists"));

    QList<double> copy;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        QFile out(home.filePath(QStringLiteral("copy.sxf.new")));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
            ::fsync(out.handle()) != 0) {
            std::fprintf(stderr, "the plain copy failed\n");
            return 1;
        }
        out.close();
        if (::rename(QFile::encodeName(out.fileName()).constData(),
                     QFile::encodeName(home.filePath(QStringLiteral("copy.sxf"))).constData()) != 0) {
            std::fprintf(stderr, "the plain copy could not be renamed\n");
            return 1;
        }
        copy.push_back(t.nsecsElapsed() / 1e6);
    }
    const double b = BenchKit::median(backup);
    const double c = BenchKit::median(copy);
    std::printf("settings backup of a save (%d KB, median of %d): %.2f ms\n", int(bytes.size() / 1024), rounds, b);
    std::printf("plain write of the same bytes, synced and renamed: %.2f ms\n", c);
    std::printf("ratio backup / plain write: %.2f\n", c > 0 ? b / c : 0.0);
    return BenchKit::exitCode();
}
