// Development tool: shows the main window as the program does and writes pictures of it, of
// every menu of the menu bar opened in turn, and of the small settings dialogs, into a folder.
// tools/screenshot.sh runs it on a virtual screen.
//
// Usage: hnxshot <folder>

#include "hnxbackupconfigdialog.h"
#include "hnxfotoconfigdialog.h"
#include "hnximageexportselectordialog.h"
#include "hnximagefileformatdialog.h"
#include "hnxmainwindow.h"
#include "hnxphotomanagerwidget.h"
#include "hnxresources.h"
#include "hnxstartup.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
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

    // The photo manager of the progress photos with three pictures, the first one shown.
    QTemporaryDir pictures;
    QStringList files;
    const QColor colours[] = {QColor(70, 130, 180), QColor(160, 82, 45), QColor(85, 107, 47)};
    for (int i = 0; i < 3; ++i) {
        QImage picture(1200, i == 1 ? 1600 : 900, QImage::Format_RGB32);
        picture.fill(colours[i]);
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 120));
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Foto %1").arg(i + 1));
        painter.end();
        files << pictures.filePath(QStringLiteral("Baustelle-%1.jpg").arg(i + 1));
        picture.save(files.last());
    }
    for (auto *manager : window.findChildren<HNXPhotoManagerWidget *>()) {
        if (manager->category() != 1)
            continue;
        manager->addPhotoFiles(files, {});
        manager->setSelectedRow(0);
        manager->show();
        settle(300);
        ok = manager->grab().save(out.filePath(QStringLiteral("dialog-photo-manager.png"))) && ok;
        manager->hide();
    }
    HNXImageExportSelectorDialog selector(&window);
    selector.show();
    settle(200);
    ok = selector.grab().save(out.filePath(QStringLiteral("dialog-image-export.png"))) && ok;
    selector.hide();
    HNXImageFileFormatDialog format(&window);
    format.show();
    settle(200);
    ok = format.grab().save(out.filePath(QStringLiteral("dialog-image-format.png"))) && ok;
    format.hide();

    g_mainWindow = nullptr;
    window.closeDocument(false);
    return ok ? 0 : 1;
}
