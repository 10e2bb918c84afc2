// Development tool: shows the main window as the program does and writes pictures of it, of
// every menu of the menu bar opened in turn, and of the small settings dialogs, into a folder.
// tools/screenshot.sh runs it on a virtual screen.
//
// Usage: hnxshot <folder>

#include "hnxbackupconfigdialog.h"
#include "hnxfotoconfigdialog.h"
#include "hnxprojectdatawidget.h"
#include "hnxmainwindow.h"
#include "hnxresources.h"
#include "hnxstartup.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace
{
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool grabScreen(const QString &file)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}
} // namespace

int main(int argc, char *argv[])
{
    hnxInitResources();
    QApplication app(argc, argv);
    HNXStartup::prepareApplication();
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        qCritical("usage: hnxshot <folder>");
        return 2;
    }
    const QDir out(args.at(1));
    QDir().mkpath(out.path());

    HNXMainWindow window;
    g_mainWindow = &window;
    window.show();
    settle(500);
    bool ok = window.grab().save(out.filePath(QStringLiteral("mainwindow.png")));

    // Each menu of the bar, and the sub-menus that hold entries, opened where the user sees them.
    int index = 0;
    for (QAction *entry : window.menuBar()->actions()) {
        QMenu *menu = entry->menu();
        if (!menu)
            continue;
        const QPoint at = window.menuBar()->mapToGlobal(window.menuBar()->actionGeometry(entry).bottomLeft());
        menu->popup(at);
        settle(200);
        ok = grabScreen(out.filePath(QStringLiteral("menu-%1-%2.png").arg(++index).arg(menu->objectName()))) && ok;
        for (QAction *inner : menu->actions()) {
            QMenu *sub = inner->menu();
            if (!sub || !inner->isVisible() || sub->actions().isEmpty())
                continue;
            sub->popup(menu->mapToGlobal(menu->actionGeometry(inner).topRight()));
            settle(200);
            ok = grabScreen(out.filePath(QStringLiteral("menu-%1-%2.png").arg(index).arg(sub->objectName()))) && ok;
            sub->hide();
        }
        menu->hide();
    }

    HNXBackupConfigDialog backup(&window);
    backup.show();
    settle(200);
    ok = backup.grab().save(out.filePath(QStringLiteral("dialog-backups.png"))) && ok;
    backup.hide();
    HNXFotoConfigDialog photos(&window);
    photos.show();
    settle(200);
    ok = photos.grab().save(out.filePath(QStringLiteral("dialog-photo-size.png"))) && ok;
    photos.hide();

    // The sample diary, as "Musterprojekt öffnen" shows it.
    window.openSampleProject();
    settle(500);
    ok = window.grab().save(out.filePath(QStringLiteral("sample-project.png"))) && ok;

    // The project data window of the sample on each of its three tabs.
    if (HNXProjectDataWidget *projectData = window.projectData()) {
        for (int tab = 0; tab < 3; ++tab) {
            projectData->setCurrentTab(tab);
            projectData->show();
            settle(300);
            ok = projectData->grab().save(out.filePath(QStringLiteral("projectdata-%1.png").arg(tab))) && ok;
        }
        projectData->hide();
    }

    g_mainWindow = nullptr;
    window.closeDocument(false);
    return ok ? 0 : 1;
}
