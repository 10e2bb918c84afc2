// Development tool: the pictures of the help's short course. Opens the sample diary in the
// language of the settings, as the program shows it, and writes small pictures of the windows the
// course walks through into a folder (data/Help/<language>/images).
// tools/course-pictures.sh runs it on a virtual screen for each language.
//
// Usage: hnxcourseshots <folder>

#include "hnxbackupconfigdialog.h"
#include "hnxentryselectorwidget.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxphotomanagerwidget.h"
#include "hnxprojectdatawidget.h"
#include "hnxresources.h"
#include "hnxshottool.h"
#include "hnxtipswidget.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>

namespace
{
// The help shows the pictures at about half the screen's width; a palette of colours keeps a
// window's flat areas small on disk.
bool savePicture(QWidget *widget, const QString &file, int width = 640)
{
    QImage picture = widget->grab().toImage();
    if (picture.width() > width)
        picture = picture.scaledToWidth(width, Qt::SmoothTransformation);
    picture = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return picture.save(file, "PNG", 0);
}
} // namespace

int main(int argc, char *argv[])
{
    hnxInitResources();
    QApplication app(argc, argv);
    // In the language the settings choose, as the program shows itself.
    const HNXShotTool tool(app);
    if (!tool.ok())
        return 2;
    const QDir &out = tool.out();

    // A box that waits for an answer would stop the tool for good: name it and give up.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &app, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            qCritical("hnxcourseshots: unexpected window \"%s\"", qPrintable(modal->windowTitle()));
            QCoreApplication::exit(1);
            ::exit(1);
        }
    });
    watchdog.start(5000);

    HNXMainWindow window;
    g_mainWindow = &window;
    window.resize(1280, 800);
    window.show();
    HNXShotTool::settle(300);

    HNXTipsWidget welcome(&window, true);
    welcome.show();
    HNXShotTool::settle(200);
    bool ok = savePicture(&welcome, out.filePath(QStringLiteral("kurs-start.png")), 480);
    welcome.hide();

    window.openSampleProject();
    HNXShotTool::settle(500);

    if (HNXProjectDataWidget *projectData = window.projectData()) {
        projectData->setCurrentTab(0);
        projectData->show();
        HNXShotTool::settle(300);
        ok = savePicture(projectData, out.filePath(QStringLiteral("kurs-projektdaten.png"))) && ok;
        projectData->hide();
    }

    // The report form on the tabs of the day's work: weather, workforce, defects.
    auto *entry = window.findChild<HNXEntryWidget *>(QStringLiteral("widgetEntry"));
    auto *tabs = entry ? entry->findChild<QTabWidget *>(QStringLiteral("tabWidget")) : nullptr;
    if (!tabs)
        return 1;
    const struct {
        int tab;
        const char *file;
    } pages[] = {{0, "kurs-bautenstand.png"}, {1, "kurs-anwesende.png"}, {2, "kurs-stoerungen.png"}};
    for (const auto &page : pages) {
        tabs->setCurrentIndex(page.tab);
        HNXShotTool::settle(300);
        ok = savePicture(&window, out.filePath(QString::fromLatin1(page.file))) && ok;
    }

    // The defect photos of the sample's report, the first one shown.
    for (auto *manager : window.findChildren<HNXPhotoManagerWidget *>()) {
        if (manager->category() != 2)
            continue;
        manager->setSelectedRow(0);
        manager->show();
        HNXShotTool::settle(300);
        ok = savePicture(manager, out.filePath(QStringLiteral("kurs-fotos.png"))) && ok;
        manager->hide();
        break;
    }

    // The choice of reports that "Drucken → Baubericht" asks for.
    HNXEntrySelectorWidget reports(false, &window);
    reports.show();
    HNXShotTool::settle(200);
    ok = savePicture(&reports, out.filePath(QStringLiteral("kurs-drucken.png")), 480) && ok;
    reports.hide();

    HNXBackupConfigDialog backup(&window);
    backup.show();
    HNXShotTool::settle(200);
    ok = savePicture(&backup, out.filePath(QStringLiteral("kurs-backups.png")), 480) && ok;
    backup.hide();

    g_mainWindow = nullptr;
    window.closeDocument(false);
    return ok ? 0 : 1;
}
