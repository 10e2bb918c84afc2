#include "hnxmainwindow.h"

#include "hnxallentrytablemodel.h"
#include "hnxbackupconfigdialog.h"
#include "hnxdiaryowner.h"
#include "hnxdocument.h"
#include "hnxeditorscrollarea.h"
#include "hnxentrydatewidget.h"
#include "hnxentrylistwidget.h"
#include "hnxfotoconfigdialog.h"
#include "hnximagemanagerwidget.h"
#include "hnxprintpreviewwidget.h"
#include "hnxprompt.h"
#include "hnxsearchwidget.h"
#include "hnxsettingkeys.h"
#include "keypresseater.h"
#include "spellchecker.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
const char *const ResourcePrefix = ":/HNXMainWindow/Resources/";
// The least size of the print view docked beside the editor or in the report list's tabs.
constexpr int DockedPreviewWidth = 240;
constexpr int DockedPreviewHeight = 200;

// Commands whose work belongs to parts of the program that are not built yet. They stay visible
// and disabled; each part enables its commands (removes them here) when it lands.
// clang-format off
const char *const CommandsOfMissingSubsystems[] = {
    // report template designer (not part of the program; its command is hidden as well)
    "actionBerichte_bearbeiten",
};
// clang-format on
} // namespace

HNXMainWindow::HNXMainWindow(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    recentFiles = HNXSettingKeys::recentFileList.toStringList();
    readSyncFileList();
    readManualSynchList();

    ui.setupUi(this);
    // The editor scrolls where a small screen leaves it less than its own width (keepOnScreen).
    editorArea = new HNXEditorScrollArea(ui.centralWidget);
    delete ui.hboxLayout->replaceWidget(ui.widgetBackground, editorArea);
    editorArea->setWidget(ui.widgetBackground);
    // Above the editor, a bar that says why a diary is open only to read.
    auto *editorColumn = new QVBoxLayout;
    editorColumn->setContentsMargins(0, 0, 0, 0);
    editorColumn->setSpacing(4);
    readOnlyBar = new QLabel(ui.centralWidget);
    readOnlyBar->setObjectName(QStringLiteral("readOnlyBar"));
    readOnlyBar->setWordWrap(true);
    // The reason names a user of the system: shown as it stands, never read as markup.
    readOnlyBar->setTextFormat(Qt::PlainText);
    readOnlyBar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readOnlyBar->setStyleSheet(
        QStringLiteral("QLabel { background: #fff3c4; color: #3a2e00; border: 1px solid #d9b84a; padding: 4px; }"));
    readOnlyBar->hide();
    ui.hboxLayout->removeWidget(editorArea);
    editorColumn->addWidget(readOnlyBar);
    editorColumn->addWidget(editorArea, 1);
    ui.hboxLayout->insertLayout(0, editorColumn, 1);

    // Commands that nothing shows again.
    ui.actionViewSaveRevertButtons->setEnabled(false);
    ui.actionViewSaveRevertButtons->setVisible(false);
    ui.actionBerichte_bearbeiten->setVisible(false);
    ui.actionExchangeReport->setVisible(false);
    ui.actionExchangeReport_2->setVisible(false);
    ui.actionExportMasterDataByEmail->setVisible(false);
    ui.actionExportMasterDataBySdCard->setVisible(false);
    ui.actionExportMasterDataByUSB->setVisible(false);
    ui.menuExportMasterData->menuAction()->setVisible(false);

    dockWidgetEntryList = new HNXEntryListWidget;
    dockEntryList = createDock(QStringLiteral("dockEntryList"), tr("Bautagesberichte"), QDockWidget::DockWidgetClosable,
                               Qt::RightDockWidgetArea, dockWidgetEntryList);
    if (!HNXSettingKeys::showDockWidgetEntryList.toBool())
        dockEntryList->close();

    dockEntryDate = createDock(QStringLiteral("dockEntryDate"), tr("Bauberichts-Kalender"),
                               QDockWidget::DockWidgetClosable, Qt::RightDockWidgetArea);
    dockWidgetEntryDate = new HNXEntryDateWidget(dockEntryDate);
    dockEntryDate->setWidget(dockWidgetEntryDate);
    connect(dockEntryList->toggleViewAction(), &QAction::triggered, this,
            &HNXMainWindow::slot_dockEntryListViewActionTriggered);
    if (auto *b = dockEntryList->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        connect(b, &QAbstractButton::clicked, this, &HNXMainWindow::slot_dockEntryListCloseButtonClicked);
    connect(dockEntryDate->toggleViewAction(), &QAction::triggered, this,
            &HNXMainWindow::slot_dockEntryDateViewActionTriggered);
    if (auto *b = dockEntryDate->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        connect(b, &QAbstractButton::clicked, this, &HNXMainWindow::slot_dockEntryDateCloseButtonClicked);
    if (!HNXSettingKeys::showDockWidgetEntryDate.toBool())
        dockEntryDate->close();
    showDockHintPending = true;
    // Must be direct: the calendar reads the answer right after emitting.
    connect(dockWidgetEntryDate, &HNXEntryDateWidget::dateSelected, this,
            &HNXMainWindow::slot_dockWidgetEntryDate_dateSelected, Qt::DirectConnection);

    // Photo panels, one per photo category; they follow the report editor once it is built.
    const QString panelTitles[] = {tr("Bilder Leistungsstand"), tr("Bilder Mängel"), tr("Bilder Behinderungen"),
                                   tr("Bilder Wichtige Baumaßnahmen"), tr("Bilder Baustoffe")};
    HNXImageManagerWidget **panels[] = {&imageManagerProgress, &imageManagerDfcy, &imageManagerObstruction,
                                        &imageManagerMeasures, &imageManagerMaterials};
    installPhotoManager();
    for (int category = 1; category <= 5; ++category) {
        HNXImageManagerWidget *panel = HNXImageManagerWidget::create(category, this);
        panel->setWindowTitle(panelTitles[category - 1]);
        *panels[category - 1] = panel;
    }

    const auto floating =
        QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    dockPrintPreview = createDock(QStringLiteral("dockPrintPreview"), tr("Druck-Ansicht"), floating,
                                  Qt::LeftDockWidgetArea, new HNXPrintPreviewWidget(this));
    dockWidgetPrintPreview = dockPrintPreview->widget();
    // Floating, the print view opens with room for the page; docked, the page scrolls inside, so
    // that the panel finds a place in the report list's tabs on a small screen.
    connect(dockPrintPreview, &QDockWidget::topLevelChanged, this,
            [this, floatingLeast = dockWidgetPrintPreview->minimumSize()](bool floating) {
                dockWidgetPrintPreview->setMinimumSize(floating ? floatingLeast
                                                                : QSize(DockedPreviewWidth, DockedPreviewHeight));
            });
    dockPrintPreview->setFloating(true);
    dockPrintPreview->hide();
    dockWidgetSearch = new HNXSearchWidget;
    dockSearch = createDock(QStringLiteral("dockSearch"), tr("Volltextsuche"), floating, Qt::LeftDockWidgetArea,
                            dockWidgetSearch);
    dockSearch->setFloating(true);
    dockSearch->hide();
    KeyPressEater::ignoreKeysOf(dockSearch); // a search text is no change of the diary

    document = new HNXDocument(this);
    connect(document, &HNXDocument::documentOpened, this, &HNXMainWindow::slotDocumentOpened);
    connect(document, &HNXDocument::documentClosed, this, &HNXMainWindow::slotDocumentClosed);
    connect(document, &HNXDocument::checkForSubmit, this, &HNXMainWindow::slotCheckForSubmit);
    setupProjectData();
    setupPrintLists();
    setupReports();
    // Receivers of documentOpened/documentClosed in this order: the main window, the project data
    // window, the report list, the photo panels (the defect panel first), the report editor, the mail
    // dialog, the search.
    connect(document, &HNXDocument::documentOpened, dockWidgetEntryList, &HNXEntryListWidget::slotDocumentOpened);
    connect(document, &HNXDocument::documentClosed, dockWidgetEntryList, &HNXEntryListWidget::slotDocumentClosed);
    connect(document, &HNXDocument::showUserIds, dockWidgetEntryList, &HNXEntryListWidget::slotShowUserIds);
    connect(dockWidgetEntryList, &HNXEntryListWidget::dateSelected, dockWidgetEntryDate,
            &HNXEntryDateWidget::slot_dateSelected);
    for (HNXImageManagerWidget *panel :
         {imageManagerDfcy, imageManagerProgress, imageManagerObstruction, imageManagerMeasures, imageManagerMaterials})
        connect(document, &HNXDocument::documentOpened, panel, &HNXImageManagerWidget::slotDocumentOpened);
    connectPhotoPanels();
    connectSketches();
    connect(document, &HNXDocument::documentOpened, ui.widgetEntry, &HNXEntryWidget::slotDocumentOpened);
    connect(document, &HNXDocument::documentClosed, ui.widgetEntry, &HNXEntryWidget::slotDocumentClosed);
    connect(ui.widgetEntry, &HNXEntryWidget::currentRowChanged, dockWidgetEntryList,
            &HNXEntryListWidget::slot_entryWidget_currentRowChanged);
    setupMail();
    connect(dockWidgetEntryList, &HNXEntryListWidget::doEntryAllAlterNumber, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryAllAlterNumber);
    connect(dockWidgetEntryList, &HNXEntryListWidget::doEntryAllCopy, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryAllCopy);
    connect(dockWidgetEntryList, &HNXEntryListWidget::doEntryAllDelete, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryAllDelete);
    connect(dockWidgetEntryList, &HNXEntryListWidget::doEntryAllPrint, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryAllPrint);
    connect(dockWidgetEntryList, &HNXEntryListWidget::doEntryAllPdf, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryAllPdf);
    connect(dockWidgetEntryList, &HNXEntryListWidget::rowChangedToLockedEntry, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryDisableDelete);
    connect(dockWidgetEntryList, &HNXEntryListWidget::rowChangedToUnlockedEntry, this,
            &HNXMainWindow::slot_dockWidgetEntryList_doEntryEnableDelete);
    connect(this, &HNXMainWindow::rehighlightAllSpellCheckerWidgets, ui.widgetEntry, &HNXEntryWidget::slot_rehighlight);
    connect(document, &HNXDocument::documentOpened, dockWidgetSearch, &HNXSearchWidget::slotDocumentOpened);
    connect(document, &HNXDocument::documentClosed, dockWidgetSearch, &HNXSearchWidget::slotDocumentClosed);
    connect(dockWidgetSearch, &HNXSearchWidget::entryClicked, this, &HNXMainWindow::slot_dockWidgetSearch_entryClicked);

    disableCommandsOfMissingSubsystems();
    createFrameDialogs();
    enableListPrintCommands();
    updateWindowTitle();
    newDocument();

    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &HNXMainWindow::updateStatusBar);
    clock->start(1000);
    updateStatusBar();

    rebuildRecentFilesMenu();
    updateSyncFilesMenu();

    ui.actionStartSpellChecking->setText(g_spellChecker && g_spellChecker->isActive() ? tr("Rechtschreibprüfung aus")
                                                                                      : tr("Rechtschreibprüfung ein"));
    if (HNXSettingKeys::programLanguage() == 36) { // Finnish has no dictionary
        ui.actionStartSpellChecking->setVisible(false);
        ui.actionStartSpellCheckerDialog->setVisible(false);
    }
    setupCompleters();
    syncAllFiles();
    removeMissingManualSynchFiles();
}

void HNXMainWindow::nameCopiesOfLostDiaries()
{
    // Unsaved work of a crashed run whose diary is no longer where it was stays in view.
    const QStringList lost = HNXDiaryOwner::keepAsideCopiesOfLostDiaries();
    if (!lost.isEmpty())
        HNXPrompt::warning(this, tr("Arbeitskopien früherer Sitzungen"), lost.join(QStringLiteral("\n\n")));
}

HNXMainWindow::~HNXMainWindow()
{
    // ~QWidget deletes the docks only after the members are gone, and a dock still signals as it
    // goes; its signals must not reach this window then.
    for (QDockWidget *dock : findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
        dock->disconnect(this);
}

namespace
{
QRect g_screenArea;
// Set on a floating dock once the program has given it its place.
const char *const FloatingPlaced = "hnxFloatingPlaced";
// Set on a dock that has just left its dock area, until the next pass has looked at its place.
const char *const JustFloated = "hnxJustFloated";
// The least room the report editor keeps, scrolling, on the smallest screen.
constexpr int LeastEditorWidth = 320;
constexpr int LeastEditorHeight = 200;
} // namespace

QDockWidget *HNXMainWindow::createDock(const QString &objectName, const QString &title,
                                       QDockWidget::DockWidgetFeatures features, Qt::DockWidgetArea area,
                                       QWidget *content)
{
    auto *dock = new QDockWidget(title, this);
    dock->setObjectName(objectName); // saveState/restoreState find the dock by it
    dock->setFeatures(features);
    addDockWidget(area, dock);
    // Docking, floating and closing change the room the window needs; the layout has settled
    // once the event loop is reached again.
    const auto later = [this] {
        if (keepOnScreenPending)
            return;
        keepOnScreenPending = true;
        // The layout grows the window for a dock before keepOnScreen runs; the window goes back
        // to this place and size when the dock finds room otherwise.
        geometryBeforeDockChange = geometry();
        QTimer::singleShot(0, this, [this] {
            // The docks keepOnScreen moves itself ask for no second pass.
            keepOnScreen();
            keepOnScreenPending = false;
        });
    };
    // The dock docked or shown last is the one that asks for the room: it is the first to float
    // again when the window lacks room, so that docking one panel does not float another.
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock, later](bool floating) {
        if (!floating)
            lastChangedDock = dock;
        dock->setProperty(JustFloated, floating);
        later();
    });
    connect(dock, &QDockWidget::dockLocationChanged, this, [this, dock, later] {
        if (!dock->isFloating())
            lastChangedDock = dock;
        later();
    });
    connect(dock, &QDockWidget::visibilityChanged, this, [this, dock, later](bool visible) {
        if (visible)
            lastChangedDock = dock;
        // A floating panel shown for the first time opens over the report editor, not over the
        // menus at the screen's corner.
        if (visible && dock->isFloating() && !dock->property(FloatingPlaced).toBool())
            placeFloatingDock(dock);
        later();
    });
    if (!content) {
        content = new QWidget(dock);
        content->setMinimumSize(220, 160);
    }
    dock->setWidget(content);
    return dock;
}

void HNXMainWindow::setScreenArea(const QRect &area)
{
    g_screenArea = area;
}

QRect HNXMainWindow::screenArea() const
{
    if (!g_screenArea.isEmpty())
        return g_screenArea;
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect();
}

void HNXMainWindow::placeFloatingDock(QDockWidget *dock)
{
    const QRect area = screenArea();
    const QWidget *editor = centralWidget();
    if (area.isEmpty() || !editor || !isVisible())
        return;
    dock->setProperty(FloatingPlaced, true);
    // Inside the window, below its menus and tool bar, and whole on the screen where it can be.
    const QPoint corner = editor->mapToGlobal(QPoint(8, 8));
    const QSize outer = dock->frameGeometry().size();
    const int x = qMax(area.left(), qMin(corner.x(), area.right() + 1 - outer.width()));
    const int y = qMax(area.top(), qMin(corner.y(), area.bottom() + 1 - outer.height()));
    dock->move(x, y);
}

void HNXMainWindow::placeDocksFloatedAgain(const QRect &area)
{
    // A panel undocked again comes back where the window system or its last floating place puts
    // it, which may be over this window's menus (the screen's corner of a maximised window) or
    // off the screen; there it goes over the editor like a panel shown for the first time.
    QList<QRect> bars;
    if (menuBar() && menuBar()->isVisible())
        bars << QRect(menuBar()->mapToGlobal(QPoint(0, 0)), menuBar()->size());
    for (const QToolBar *bar : findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->isVisible() && !bar->isFloating())
            bars << QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    for (QDockWidget *dock : findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!dock->property(JustFloated).toBool())
            continue;
        dock->setProperty(JustFloated, false);
        if (!dock->isFloating() || !dock->isVisible())
            continue;
        const QRect outer = dock->frameGeometry();
        const bool overBars =
            std::any_of(bars.cbegin(), bars.cend(), [&outer](const QRect &bar) { return bar.intersects(outer); });
        if (overBars || !area.contains(outer))
            placeFloatingDock(dock);
    }
}

QDockWidget *HNXMainWindow::tabPartner(QDockWidget *dock) const
{
    // The report list, else the calendar: docked for good beside the editor, so a panel that
    // shares their place takes no room of the editor's.
    for (QDockWidget *partner : {dockEntryList, dockEntryDate})
        if (partner && partner != dock && partner->isVisible() && !partner->isFloating())
            return partner;
    return nullptr;
}

void HNXMainWindow::keepOnScreen()
{
    const QRect area = screenArea();
    if (area.isEmpty() || isFullScreen())
        return;
    // Before the window is first shown its layout has not measured anything yet.
    ensurePolished();
    layout()->activate();
    placeDocksFloatedAgain(area);
    // Title bar and borders of the window manager around the window.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = area.size() - frame;
    // What the window needs with the report editor whole, not scrolled.
    const auto needed = [this] { return minimumSizeHint().expandedTo(minimumSize()) + editorArea->hiddenPart(); };
    const auto fits = [&needed, room] {
        const QSize n = needed();
        return n.width() <= room.width() && n.height() <= room.height();
    };
    // The editor narrow only where the screen lacks the room for its usual least width.
    const auto setEditorNarrow = [this](bool narrow) {
        ui.widgetEntry->setNarrow(narrow);
        editorArea->updateGeometry();
        centralWidget()->updateGeometry();
        layout()->invalidate();
        layout()->activate();
    };
    // Never widened on trial: a least size past the screen would end a maximised window's state.
    const auto chooseEditorWidth = [this, &setEditorNarrow, &fits, &needed, room] {
        if (!ui.widgetEntry->isNarrow()) {
            if (fits())
                return;
            const int before = needed().width();
            setEditorNarrow(true);
            // Where it scrolls even so, it scrolls at its usual width.
            if (!fits()) {
                setEditorNarrow(false);
                return;
            }
            editorNarrowSaving = qMax(0, before - needed().width());
        } else {
            const QSize n = needed();
            if (n.width() + editorNarrowSaving <= room.width() && n.height() <= room.height())
                setEditorNarrow(false);
        }
    };
    // The same with the editor scrolled to its least width.
    const auto fitsWithEditorScrolling = [this, &needed, room] {
        const int editor = editorArea->minimumSizeHint().width() + editorArea->hiddenPart().width();
        const QSize n = needed() - QSize(qMax(0, editor - LeastEditorWidth), 0);
        return n.width() <= room.width() && n.height() <= room.height();
    };
    // A dock beside the report editor that leaves the window no room on the screen joins the tabs
    // of the report list (or the calendar); where it does not fit there either, it floats again,
    // as it did before it was docked, over the editor. The one changed last goes first; the docks
    // that cannot float stay.
    QList<QDockWidget *> docks = findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (lastChangedDock && docks.removeOne(lastChangedDock))
        docks.prepend(lastChangedDock);
    bool moved = false;
    for (QDockWidget *dock : docks) {
        if (fits())
            break;
        if (!dock->isVisible() || dock->isFloating() || !dock->features().testFlag(QDockWidget::DockWidgetFloatable))
            continue;
        QDockWidget *partner = tabPartner(dock);
        if (partner) {
            if (!tabifiedDockWidgets(partner).contains(dock)) {
                tabifyDockWidget(partner, dock);
                // The tabs show the panels' titles whole, scrolling where the column is narrow.
                for (QTabBar *tabs : findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
                    tabs->setElideMode(Qt::ElideNone);
                    tabs->setUsesScrollButtons(true);
                }
                dock->show();
                dock->raise();
                layout()->activate();
                moved = true;
            }
            // In the report list's tabs the panel takes hardly any of the editor's room; where the
            // window lacks room even so (the smallest screens), the editor scrolls (below).
            if (fitsWithEditorScrolling())
                continue;
        }
        dock->setFloating(true);
        layout()->activate();
        placeFloatingDock(dock);
        moved = true;
    }
    // Where the panels beside it leave the editor less than its usual width, it goes narrow
    // before it scrolls; once they leave it the room again, back.
    chooseEditorWidth();
    // Where the report list and the calendar leave the editor less than its width (or the menus
    // and bars less than its height), the editor scrolls: the window never needs more than the
    // screen.
    if (fits()) {
        editorArea->setLimit(QSize());
    } else {
        const QSize lack = (needed() - room).expandedTo(QSize(0, 0));
        const QSize editor = editorArea->minimumSizeHint() + editorArea->hiddenPart();
        editorArea->setLimit((editor - lack).expandedTo(QSize(LeastEditorWidth, LeastEditorHeight)));
    }
    // The window's least size follows at once, also while the window is hidden (its layout then
    // waits for no event).
    centralWidget()->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    // The place and size on the screen: a remembered one off it (another screen, another
    // language's width) comes back inside; a window larger than the area keeps its top left corner
    // in view.
    const auto fitted = [&](const QRect &wanted) {
        const QSize size = wanted.size().boundedTo(room).expandedTo(least);
        const QSize outer = size + frame;
        return QRect(QPoint(qMax(area.left(), qMin(wanted.x(), area.right() + 1 - outer.width())),
                            qMax(area.top(), qMin(wanted.y(), area.bottom() + 1 - outer.height()))),
                     size);
    };
    if (isMaximized() && !isVisible()) {
        // Restored maximised at the start: the place it is restored to from maximised, remembered
        // on a larger screen, comes onto this one.
        const QRect normal = normalGeometry();
        const QRect place = fitted(normal);
        if (normal.isValid() && place != normal) {
            const Qt::WindowStates states = windowState();
            setWindowState(states & ~Qt::WindowMaximized);
            resize(place.size());
            move(place.topLeft());
            setWindowState(states);
        }
    } else {
        const QRect wanted = moved && geometryBeforeDockChange.isValid()
                                 ? QRect(geometryBeforeDockChange.topLeft() -
                                             (geometry().topLeft() - frameGeometry().topLeft()),
                                         geometryBeforeDockChange.size())
                                 : QRect(frameGeometry().topLeft(), size());
        const QRect place = fitted(wanted);
        if (place.size() != size())
            resize(place.size());
        if (place.topLeft() != frameGeometry().topLeft())
            move(place.topLeft());
    }
    // The window manager's frame may come only after the window is shown; until its title bar is
    // known, the place is looked at again now and then.
    if (isVisible() && frame.isNull() && framePassesLeft > 0 && !windowFlags().testFlag(Qt::FramelessWindowHint)) {
        --framePassesLeft;
        QTimer::singleShot(100, this, &HNXMainWindow::keepOnScreen);
    }
}

void HNXMainWindow::disableCommandsOfMissingSubsystems()
{
    for (const char *name : CommandsOfMissingSubsystems) {
        if (auto *action = findChild<QAction *>(QLatin1String(name)))
            action->setEnabled(false);
        else
            qWarning() << "HNXMainWindow: no command" << name;
    }
}

// --- services -----------------------------------------------------------------------------------

int HNXMainWindow::currentEntryId() const
{
    return ui.widgetEntry->currentEntryId();
}

int HNXMainWindow::defectPanelEntryId() const
{
    return imageManagerDfcy->currentEntryId();
}

int HNXMainWindow::currentEntryRow() const
{
    return ui.widgetEntry->currentEntryRow();
}

int HNXMainWindow::currentEntryRowOrWarn()
{
    const int row = currentEntryRow();
    if (row < 0)
        warnNoReportSelected();
    return row;
}

void HNXMainWindow::warnNoReportSelected(const QString &title)
{
    HNXPrompt::warning(this, title.isEmpty() ? tr("Hinweis") : title,
                       tr("Sie haben keinen Bautagesbericht ausgewählt!"));
}

// --- recent files -------------------------------------------------------------------------------

void HNXMainWindow::addToRecentFileList(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recentFiles.removeAll(absolute);
    recentFiles.prepend(absolute);
    HNXSettingKeys::recentFileList.setValue(recentFiles);
    rebuildRecentFilesMenu();
}

void HNXMainWindow::removeFromRecentFileList(const QString &path)
{
    recentFiles.removeAll(QFileInfo(path).absoluteFilePath());
    HNXSettingKeys::recentFileList.setValue(recentFiles);
    rebuildRecentFilesMenu();
}

void HNXMainWindow::rebuildRecentFilesMenu()
{
    ui.menuFileRecent->clear();
    const QIcon icon(QLatin1String(ResourcePrefix) + QStringLiteral("icon-datei-oeffnen.png"));
    for (const QString &path : qAsConst(recentFiles)) {
        QAction *action = ui.menuFileRecent->addAction(icon, QFileInfo(path).fileName());
        action->setData(path);
        action->setEnabled(ui.actionFileOpen->isEnabled()); // entries open like File-Open
        connect(action, &QAction::triggered, this, &HNXMainWindow::slot_actionRecentFile_triggered);
    }
}

// --- status bar ---------------------------------------------------------------------------------

void HNXMainWindow::updateStatusBar()
{
    ui.statusBar->showMessage(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat), 0);
}

// --- docks and bars ------------------------------------------------------------------------------

void HNXMainWindow::on_actionViewEntryList_triggered()
{
    if (!dockEntryList)
        return;
    const bool show = dockEntryList->isHidden();
    dockEntryList->setVisible(show);
    HNXSettingKeys::showDockWidgetEntryList.setValue(show);
}

void HNXMainWindow::on_actionEntrySearchByDate_triggered()
{
    const bool show = dockEntryDate->isHidden();
    dockEntryDate->setVisible(show);
    HNXSettingKeys::showDockWidgetEntryDate.setValue(show);
}

void HNXMainWindow::on_actionSettingsSearch_triggered()
{
    dockSearch->setVisible(dockSearch->isHidden());
}

void HNXMainWindow::on_actionViewStatusbar_triggered()
{
    ui.statusBar->setVisible(ui.statusBar->isHidden());
}

void HNXMainWindow::on_actionViewToolbar_triggered()
{
    ui.mainToolBar->setVisible(ui.mainToolBar->isHidden());
}

// Tells once per run how a closed dock comes back.
void HNXMainWindow::showDockHint(QDockWidget *dock)
{
    if (!showDockHintPending)
        return;
    if (dock == dockEntryList)
        HNXPrompt::information(this, tr("Bautagesberichte wieder einschalten"),
                               tr("Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die "
                                  "Symbolleiste oder die Menüleiste wieder einschalten."));
    else
        HNXPrompt::information(this, tr("Bauberichts-Kalender wieder einschalten"),
                               tr("Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die "
                                  "Symbolleiste oder die Menüleiste wieder einschalten."));
    showDockHintPending = false;
}

void HNXMainWindow::slot_dockEntryListCloseButtonClicked()
{
    showDockHint(dockEntryList);
    HNXSettingKeys::showDockWidgetEntryList.setValue(false);
}

void HNXMainWindow::slot_dockEntryDateCloseButtonClicked()
{
    showDockHint(dockEntryDate);
    HNXSettingKeys::showDockWidgetEntryDate.setValue(false);
}

void HNXMainWindow::slot_dockEntryListViewActionTriggered(bool visible)
{
    if (!visible)
        showDockHint(dockEntryList);
    HNXSettingKeys::showDockWidgetEntryList.setValue(visible);
}

void HNXMainWindow::slot_dockEntryDateViewActionTriggered(bool visible)
{
    if (!visible)
        showDockHint(dockEntryDate);
    HNXSettingKeys::showDockWidgetEntryDate.setValue(visible);
}

// --- small commands ------------------------------------------------------------------------------

void HNXMainWindow::on_actionViewSaveRevertButtons_triggered() {}

void HNXMainWindow::on_actionCompleter_triggered() {}

void HNXMainWindow::on_actionFileExit_triggered()
{
    close();
}

void HNXMainWindow::on_actionNumberOfBackups_triggered()
{
    HNXBackupConfigDialog dialog(this);
    dialog.exec();
}

void HNXMainWindow::on_actionFotos_verkleinern_triggered()
{
    HNXFotoConfigDialog::run(this);
}

// --- closing -------------------------------------------------------------------------------------

void HNXMainWindow::closeEvent(QCloseEvent *event)
{
    if (!closeDocument(true)) {
        event->ignore();
        return;
    }
    HNXSettingKeys::mainWindowGeometry.setValue(saveGeometry());
    HNXSettingKeys::mainWindowState.setValue(saveState(0));
    syncCompleterTexts();
    offerDropboxPassAtClose();
    delete dockEntryList;
    dockEntryList = nullptr;
    dockWidgetEntryList = nullptr;
    QMainWindow::closeEvent(event);
}
