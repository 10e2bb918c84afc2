// Development tool: shows the main window as the program does and writes pictures of it, of
// every menu of the menu bar opened in turn, of the small settings dialogs, the help and the about
// box, into a folder.
// tools/screenshot.sh runs it on a virtual screen.
//
// Usage: hnxshot <folder>

#include "hnxallentrytablemodel.h"
#include "hnxbackupconfigdialog.h"
#include "hnxcompanyimportdialog.h"
#include "hnxcompanyimportmfodialog.h"
#include "hnxcompanyimportselectdialog.h"
#include "hnxdocument.h"
#include "hnxexchangesettingsdialog.h"
#include "hnxexportoptionsdialog.h"
#include "hnxfilesizeconfigdialog.h"
#include "hnxfilesizedialog.h"
#include "hnxfotoconfigdialog.h"
#include "hnxhelpwindow.h"
#include "hnximageeditorwidget.h"
#include "hnximageexportselectordialog.h"
#include "hnximagefileformatdialog.h"
#include "hnxlanguagewidget.h"
#include "hnxmainwindow.h"
#include "hnxphotoalbumdialog.h"
#include "hnxphotoalbumuploaddialog.h"
#include "hnxphotoalbumuploadsuccessdialog.h"
#include "hnxphotomanagerwidget.h"
#include "hnxprompt.h"
#include "hnxprojectdatawidget.h"
#include "hnxresources.h"
#include "hnxshottool.h"
#include "hnxsynclistdialog.h"
#include "hnxsyncshorthelpdialog.h"
#include "hnxtipswidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
// Takes the screen itself instead of rendering one widget, so open menus, window frames and
// whatever lies behind are in the picture. QWidget::grab, used for the single dialogs, shows none
// of that.
bool grabScreen(const QString &file)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}
} // namespace

// Each step shows a window, lets it settle, saves its picture and hides it again. A picture that
// cannot be saved does not end the run: ok turns false and the exit code becomes 1. In the later
// steps "&& ok" stands behind the save on purpose, since the other way round one failure would
// skip every save after it.
int main(int argc, char *argv[])
{
    hnxInitResources();
    QApplication app(argc, argv);
    // In the language the settings choose, as the program shows itself.
    const HNXShotTool tool(app);
    // Exit code 2 keeps a failed setup apart from the 1 of a picture that was not saved.
    if (!tool.ok())
        return 2;
    const QDir &out = tool.out();

    HNXMainWindow window;
    // The global points at an object on this stack, so it is set back to null near the end, before
    // the document is closed.
    g_mainWindow = &window;
    window.show();
    HNXShotTool::settle(500);
    bool ok = window.grab().save(out.filePath(QStringLiteral("mainwindow.png")));

    // Each menu of the bar, and the sub-menus that hold entries, opened where the user sees them.
    int index = 0;
    for (QAction *entry : window.menuBar()->actions()) {
        // An action without a menu is skipped before the counter moves, so the numbers in the file
        // names count menus and not entries of the bar.
        QMenu *menu = entry->menu();
        if (!menu)
            continue;
        // The geometry is relative to the menu bar, while popup() expects screen coordinates.
        const QPoint at = window.menuBar()->mapToGlobal(window.menuBar()->actionGeometry(entry).bottomLeft());
        // popup() returns at once; exec() would hold the tool here until somebody closed the menu.
        menu->popup(at);
        HNXShotTool::settle(200);
        // The counter is raised here and reused for the sub-menus below, so the first menu and its
        // sub-menus all start with "menu-1-" and differ by object name.
        ok = grabScreen(out.filePath(QStringLiteral("menu-%1-%2.png").arg(++index).arg(menu->objectName()))) && ok;
        for (QAction *inner : menu->actions()) {
            QMenu *sub = inner->menu();
            if (!sub || !inner->isVisible() || sub->actions().isEmpty())
                continue;
            // Opens the sub-menu at the right edge of its entry. The parent menu has to stay open
            // for this: the position is mapped through it and the picture shows both, which is why
            // it is hidden only after the loop.
            sub->popup(menu->mapToGlobal(menu->actionGeometry(inner).topRight()));
            HNXShotTool::settle(200);
            ok = grabScreen(out.filePath(QStringLiteral("menu-%1-%2.png").arg(index).arg(sub->objectName()))) && ok;
            sub->hide();
        }
        menu->hide();
    }

    // The dialogs are children of the window but live on the stack. They are declared after it and
    // so destroyed before it, which takes them out of its child list before it would delete them.
    // show() is used because exec() would wait for an answer.
    HNXBackupConfigDialog backup(&window);
    backup.show();
    HNXShotTool::settle(200);
    ok = backup.grab().save(out.filePath(QStringLiteral("dialog-backups.png"))) && ok;
    backup.hide();
    HNXFileSizeConfigDialog sizeLimit(&window);
    sizeLimit.show();
    HNXShotTool::settle(200);
    ok = sizeLimit.grab().save(out.filePath(QStringLiteral("dialog-file-size-limit.png"))) && ok;
    sizeLimit.hide();
    // The text is looked up in the main window's translation context, and 123 is just a figure for
    // the picture: "%1 MB" becomes "123 MB".
    HNXFileSizeDialog sizeNotice(
        &window, QCoreApplication::translate("HNXMainWindow", "Diese Datei hat eine Größe von %1 MB.\nSie können "
                                                              "eine Folgedatei anlegen, indem Sie die Stammdaten "
                                                              "exportieren.")
                     .arg(123));
    sizeNotice.show();
    HNXShotTool::settle(200);
    ok = sizeNotice.grab().save(out.filePath(QStringLiteral("dialog-file-size-notice.png"))) && ok;
    sizeNotice.hide();
    HNXFotoConfigDialog photos(&window);
    photos.show();
    HNXShotTool::settle(200);
    ok = photos.grab().save(out.filePath(QStringLiteral("dialog-photo-size.png"))) && ok;
    photos.hide();
    HNXExchangeSettingsDialog exchange(&window);
    exchange.show();
    HNXShotTool::settle(200);
    ok = exchange.grab().save(out.filePath(QStringLiteral("dialog-settings-exchange.png"))) && ok;
    exchange.hide();
    HNXLanguageWidget language(&window);
    language.show();
    HNXShotTool::settle(200);
    ok = language.grab().save(out.filePath(QStringLiteral("dialog-language.png"))) && ok;
    language.hide();
    for (bool welcome : {false, true}) {
        // Building the tips variant already moves the stored tip forward, so the tip in the
        // picture depends on the settings: with 4 stored it shows "Nr. 6:".
        HNXTipsWidget tips(&window, welcome);
        tips.show();
        HNXShotTool::settle(200);
        const QString name = welcome ? QStringLiteral("dialog-welcome.png") : QStringLiteral("dialog-tips.png");
        ok = tips.grab().save(out.filePath(name)) && ok;
        tips.hide();
    }

    // The help at the page of one of the report form's help buttons, and the about box.
    window.openHelp(HNXMainWindow::helpTopicForButton(3));
    HNXShotTool::settle(500);
    // With no help window there is no picture, and ok stays as it is.
    if (QWidget *help = window.helpWindowObject()) {
        ok = help->grab().save(out.filePath(QStringLiteral("help.png"))) && ok;
        help->hide();
    }
    // Armed before the action is triggered, because a modal box with its own event loop would keep
    // trigger() from returning. The timer then fires inside that loop, takes the picture and
    // closes the box, which lets the run go on.
    QTimer::singleShot(300, &window, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            ok = box->grab().save(out.filePath(QStringLiteral("dialog-about.png"))) && ok;
            box->close();
        }
    });
    window.findChild<QAction *>(QStringLiteral("actionHelpInfoDialog"))->trigger();

    // The sample diary, as "Musterprojekt öffnen" shows it.
    window.openSampleProject();
    HNXShotTool::settle(500);
    ok = window.grab().save(out.filePath(QStringLiteral("sample-project.png"))) && ok;

    // The project data window of the sample on each of its three tabs, and where it lies on the
    // screen.
    if (HNXProjectDataWidget *projectData = window.projectData()) {
        // Writes projectdata-0.png to projectdata-2.png. The window stays open between the tabs
        // and is hidden only after the screen picture, which needs it in place.
        for (int tab = 0; tab < 3; ++tab) {
            projectData->setCurrentTab(tab);
            projectData->show();
            HNXShotTool::settle(300);
            ok = projectData->grab().save(out.filePath(QStringLiteral("projectdata-%1.png").arg(tab))) && ok;
        }
        ok = grabScreen(out.filePath(QStringLiteral("screen-projectdata.png"))) && ok;
        projectData->hide();
    }
    // The report editor's tabs as the sample shows them in the window.
    if (auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            HNXShotTool::settle(150);
            ok = window.grab().save(out.filePath(QStringLiteral("editor-tab-%1.png").arg(tab))) && ok;
        }
        // Back to the first tab, since the screen pictures further down can show the main window
        // behind the dialogs.
        tabs->setCurrentIndex(0);
    }

    // The address import from a file, its field assignment, and the export options.
    QTemporaryDir addressDir;
    // The directory and its content are removed when addressDir goes out of scope at the end of
    // main, so the file exists for as long as the import dialogs do.
    QFile addressFile(addressDir.filePath(QStringLiteral("adressen.csv")));
    if (addressFile.open(QIODevice::WriteOnly)) {
        // \xdf is the sharp s in Latin-1, so the file is not valid UTF-8. The literal is split
        // after it because a hex escape takes in every hex digit that follows, and the "e" would
        // become part of it. "Stein; Sohn" carries the separator inside quotes and must stay one
        // field.
        addressFile.write(QByteArray("Gewerk;Firma;Stra\xdf"
                                     "e;PLZ;Ort\r\nMaurer;\"Stein; Sohn\";Hauptstra\xdf"
                                     "e 1;"
                                     "79100;Freiburg\r\nMaler;Farbe & Co;Weg 2;79102;Freiburg\r\n"));
        // Closing flushes the buffered text to disk before the dialog opens the file by its name.
        addressFile.close();
        HNXCompanyImportDialog reading(window.currentDocumentObject(), addressFile.fileName(), &window);
        // click() acts like the user and emits clicked(), which setChecked() would not.
        reading.findChild<QRadioButton *>(QStringLiteral("rbSemicolon"))->click();
        reading.show();
        HNXShotTool::settle(300);
        ok = reading.grab().save(out.filePath(QStringLiteral("address-import-file.png"))) && ok;
        reading.hide();
        // Takes over the text and column count from the first dialog, so that one is only hidden
        // and its separator has to be chosen before.
        HNXCompanyImportSelectDialog assign(window.currentDocumentObject(), reading.addressText(),
                                            reading.columnCount(), 1, &window);
        assign.show();
        HNXShotTool::settle(300);
        ok = assign.grab().save(out.filePath(QStringLiteral("address-import-fields.png"))) && ok;
        assign.hide();
    }
    HNXCompanyImportMfoDialog fromDiary(window.currentDocumentObject(), &window);
    // 0 is the value on which the dialog is shown; with another result the picture is left out and
    // ok is not touched.
    if (fromDiary.openImportDatabase(HNXMainWindow::sampleProjectPath()) == 0) {
        fromDiary.show();
        HNXShotTool::settle(300);
        ok = fromDiary.grab().save(out.filePath(QStringLiteral("address-import-diary.png"))) && ok;
        fromDiary.hide();
    }
    HNXExportoptionsDialog exportOptions(window.currentDocumentObject(), &window);
    exportOptions.show();
    HNXShotTool::settle(300);
    ok = exportOptions.grab().save(out.filePath(QStringLiteral("address-export.png"))) && ok;
    exportOptions.hide();
    // The photo manager of the progress photos with three pictures, the first one shown.
    QTemporaryDir pictures;
    QStringList files;
    const QColor colours[] = {QColor(70, 130, 180), QColor(160, 82, 45), QColor(85, 107, 47)};
    for (int i = 0; i < 3; ++i) {
        // The second picture is upright, 1200 by 1600, and the other two are 1200 by 900, so the
        // manager shows both orientations.
        QImage picture(1200, i == 1 ? 1600 : 900, QImage::Format_RGB32);
        picture.fill(colours[i]);
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 120));
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Foto %1").arg(i + 1));
        // Ends the painting before the image is written, so the saved file holds the finished
        // drawing.
        painter.end();
        files << pictures.filePath(QStringLiteral("Baustelle-%1.jpg").arg(i + 1));
        // The format follows from the .jpg suffix. The files lie in a temporary directory that
        // lasts until main ends.
        picture.save(files.last());
    }
    for (auto *manager : window.findChildren<HNXPhotoManagerWidget *>()) {
        // The managers are told apart by category alone; this one takes the three files and the
        // others are passed over.
        if (manager->category() != 1)
            continue;
        manager->addPhotoFiles(files, {});
        manager->setSelectedRow(0);
        manager->show();
        HNXShotTool::settle(300);
        ok = manager->grab().save(out.filePath(QStringLiteral("dialog-photo-manager.png"))) && ok;
        ok = grabScreen(out.filePath(QStringLiteral("screen-photo-manager.png"))) && ok;
        manager->hide();
    }
    // "Skizze erstellen" on the screen; the warning on fonts the system lacks is left out.
    HNXPrompt::setMessageFilter([](const HNXMessageRequest &) { return true; });
    {
        QPixmap sheet(800, 600);
        sheet.fill(Qt::white);
        HNXImageEditorWidget sketch(window.currentDocumentObject(), -1, window.currentEntryId(), sheet, 1, &window);
        sketch.show();
        HNXShotTool::settle(400);
        ok = grabScreen(out.filePath(QStringLiteral("screen-sketch.png"))) && ok;
        sketch.hide();
    }
    // Reset only after the inner block has ended, so the editor is both built and destroyed while
    // the filter is in force.
    HNXPrompt::setMessageFilter({});
    HNXImageExportSelectorDialog selector(&window);
    selector.show();
    HNXShotTool::settle(200);
    ok = selector.grab().save(out.filePath(QStringLiteral("dialog-image-export.png"))) && ok;
    selector.hide();
    HNXImageFileFormatDialog format(&window);
    format.show();
    HNXShotTool::settle(200);
    ok = format.grab().save(out.filePath(QStringLiteral("dialog-image-format.png"))) && ok;
    format.hide();

    // The photo-album dialogs over the diary with the photos above.
    HNXPhotoAlbumDialog album(&window, window.currentDocumentObject());
    album.show();
    HNXShotTool::settle(200);
    ok = album.grab().save(out.filePath(QStringLiteral("dialog-photo-album.png"))) && ok;
    album.hide();
    // One report is enough for the dialog: the id in the first row of the entry model, read with
    // the edit role.
    const QList<int> reports{
        window.currentDocumentObject()->modelEntryAll()->value(0, QStringLiteral("id"), Qt::EditRole).toInt()};
    HNXPhotoAlbumUploadDialog upload(&window, window.currentDocumentObject(), reports);
    upload.show();
    HNXShotTool::settle(200);
    ok = upload.grab().save(out.filePath(QStringLiteral("dialog-photo-album-upload.png"))) && ok;
    upload.hide();
    // The address is sample text for the picture. The upload dialog above was only shown and
    // hidden, so nothing has been sent.
    HNXPhotoAlbumUploadSuccessDialog uploaded(&window,
                                              QStringLiteral("http://domain.de/projekte/projekt-1/fotos.html"));
    uploaded.show();
    HNXShotTool::settle(200);
    ok = uploaded.grab().save(out.filePath(QStringLiteral("dialog-photo-album-uploaded.png"))) && ok;
    uploaded.hide();

    // Dialogs that were given the current document still exist on the stack but are hidden by now.
    // A new picture that needs the document belongs above this point; what follows works with the
    // window alone.
    g_mainWindow = nullptr;
    window.closeDocument(false);
    // The Dropbox synchronisation's list and short help.
    window.addToSyncFileList(QDir::home().filePath(QStringLiteral("Baustelle Nord.mf2")), QDateTime::currentDateTime());
    HNXSyncListDialog syncList(&window);
    // The list dialog has its own pointer to the main window besides the parent, and it is set
    // before the dialog is shown.
    syncList.mainWindow = &window;
    syncList.show();
    HNXShotTool::settle(200);
    ok = syncList.grab().save(out.filePath(QStringLiteral("dialog-sync-list.png"))) && ok;
    syncList.hide();
    window.clearSyncFileList(false);
    HNXSyncShortHelpDialog shortHelp(&window);
    shortHelp.setWindowTitle(QObject::tr("Kurzanleitung Dropbox Synchronisation"));
    // Only the text for mobile devices is pictured; the dialog has no text of its own choosing and
    // would not show this one without the call.
    shortHelp.setText(HNXSyncShortHelpDialog::mobileText());
    shortHelp.show();
    HNXShotTool::settle(200);
    ok = shortHelp.grab().save(out.filePath(QStringLiteral("dialog-sync-help.png"))) && ok;
    shortHelp.hide();

    // Qt's own file and print dialogs, in the language's texts.
    QFileDialog fileDialog(&window, QString(), QDir::homePath(), QStringLiteral("Merkfolio (*.mf2)"));
    fileDialog.setViewMode(QFileDialog::Detail);
    fileDialog.show();
    HNXShotTool::settle(500);
    ok = fileDialog.grab().save(out.filePath(QStringLiteral("dialog-qt-file.png"))) && ok;
    fileDialog.hide();
    QPrinter printer;
    // The print dialog works on the printer through a pointer, so the printer is declared first
    // and destroyed after it.
    QPrintDialog print(&printer, &window);
    print.show();
    HNXShotTool::settle(500);
    ok = print.grab().save(out.filePath(QStringLiteral("dialog-qt-print.png"))) && ok;
    print.hide();
    return ok ? 0 : 1;
}
