#include "cmfconfigdialog.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxmainwindow.h"
#include "hnxstartup.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "printtestutil.h"
#include "reportfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString windowName(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
}

// Looks at every window that opens while it lives: a modal dialog once it is on the screen (then,
// where asked, presses buttons of it that lead to further windows, and closes it as a user who
// cancels), other windows when asked.
class WindowWatch : public QObject
{
public:
    struct Seen {
        QString className;
        QString name;
        QRect frame;
    };
    QList<Seen> seen;
    // Buttons (by object name) to press in a dialog of a class before it is closed.
    QHash<QString, QStringList> explore;
    // Where set, asked first of each new modal window: true when it went on through it as a user
    // would, else the window is closed as one who cancels.
    std::function<bool(QWidget *)> goOn;

    WindowWatch()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                known.insert(w);
        QTimer::singleShot(20, this, &WindowWatch::poll);
    }

    // Windows shown since the last look that are not modal (the help, a floating panel).
    void lookAtOpenWindows()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || known.contains(w) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            record(w);
            w->close();
        }
    }

private:
    QSet<QWidget *> known;
    QHash<QWidget *, int> looks;

    void record(QWidget *w)
    {
        known.insert(w);
        seen << Seen{QLatin1String(w->metaObject()->className()), windowName(w), w->frameGeometry()};
    }

    void poll()
    {
        // The next look comes also while a dialog opened from here runs.
        QTimer::singleShot(20, this, &WindowWatch::poll);
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const int look = ++looks[modal];
        if (known.contains(modal)) {
            // One that would not go as a user cancels it.
            if (look % 50 == 0)
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->done(QDialog::Rejected);
            return;
        }
        // Once it is on the screen and its layout has settled.
        if (!modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed() || look < 3)
            return;
        record(modal);
        const QPointer<QWidget> alive(modal);
        for (const QString &name : explore.value(QLatin1String(modal->metaObject()->className()))) {
            auto *button = alive ? modal->findChild<QAbstractButton *>(name) : nullptr;
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            button->click();
            QTest::qWait(20);
            lookAtOpenWindows();
        }
        if (!alive || (goOn && goOn(modal)))
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QAbstractButton *no = box->escapeButton();
            for (QAbstractButton *b : box->buttons())
                if (!no && (box->buttonRole(b) == QMessageBox::RejectRole || box->buttonRole(b) == QMessageBox::NoRole))
                    no = b;
            if (no) {
                no->click();
                return;
            }
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
};

// True on an X11 screen of 1024 x 768 (Xvfb, without a window manager). Elsewhere the current
// test row runs again in a program of its own on such a screen and passes or fails there.
bool onSmallScreen()
{
    const QSize small(1024, 768);
    if (hnxtest::onXvfbScreen(small))
        return true;
    hnxtest::runRowOnXvfb(small);
    return false;
}

// Whether another process finds the file locked: it asks for a read lock of its own on the whole
// file, which the holder's lock refuses, as a second instance's probe does.
bool heldForAnotherProcess(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            ::_exit(2);
        struct flock lock = {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        ::_exit(::fcntl(fd, F_SETLK, &lock) == 0 ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything that happens to one name in a folder while it lives: made, removed, renamed from or
// to, written. A check between two commands misses a file removed and made anew; this does not.
class NameWatch
{
public:
    NameWatch(const QString &folder, const QString &name) : m_name(QFile::encodeName(name))
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB);
    }
    ~NameWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    // What happened to the name since the last call.
    QStringList events()
    {
        QStringList found;
        alignas(struct inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (const char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(p);
                if (event->len && QByteArray(event->name) == m_name) {
                    static const std::pair<uint32_t, const char *> kinds[] = {
                        {IN_CREATE, "made"},       {IN_DELETE, "removed"}, {IN_MOVED_FROM, "renamed away"},
                        {IN_MOVED_TO, "replaced"}, {IN_MODIFY, "written"}, {IN_ATTRIB, "changed"}};
                    for (const auto &kind : kinds)
                        if (event->mask & kind.first)
                            found << QLatin1String(kind.second);
                }
                p += sizeof(struct inotify_event) + event->len;
            }
        }
        found.removeDuplicates();
        return found;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
};

// The commands of a menu and its sub-menus.
void collectActions(const QMenu *menu, QList<QAction *> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (a->menu())
            collectActions(a->menu(), out);
        else
            out << a;
    }
}
} // namespace

class TestSmallScreen : public HNXWindowTestCase
{
    Q_OBJECT

    // The window as the program starts it on the screen, over the sample diary or the new one.
    bool startWindow(bool sample)
    {
        openWindow();
        HNXStartup::showMainWindow(*w);
        if (!QTest::qWaitForWindowExposed(w.get()))
            return false;
        if (sample)
            w->openSampleProject();
        QTest::qWait(50);
        return true;
    }

    // The enabled commands of the menus, and those of the tool bar that no menu holds, less those
    // named in left.
    QList<QPair<QString, std::function<void()>>> menuCommands(const QStringList &left)
    {
        QList<QAction *> actions;
        for (const QAction *entry : w->menuBar()->actions())
            if (entry->menu())
                collectActions(entry->menu(), actions);
        for (const QToolBar *bar : w->findChildren<QToolBar *>())
            for (QAction *action : bar->actions())
                if (!action->isSeparator() && action->isVisible() && !action->menu() && !actions.contains(action))
                    actions << action;
        QList<QPair<QString, std::function<void()>>> commands;
        for (QAction *action : actions)
            if (action->isEnabled() && !left.contains(action->objectName()))
                commands.append({action->objectName(), [action] { action->trigger(); }});
        return commands;
    }

    // Runs each command and looks at every window it opens on the way (and, in the photo panels
    // and the project data, at those their buttons open): each lies whole on the screen.
    // afterEach (where set) looks at what each command left; fitsScreen: each window must lie
    // whole on the screen; goOn: see WindowWatch.
    void walk(const QList<QPair<QString, std::function<void()>>> &commands, QStringList &classesSeen,
              const std::function<void(const QString &)> &afterEach = {}, bool fitsScreen = true,
              const std::function<bool(QWidget *)> &goOn = {})
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList off;
        for (const auto &command : commands) {
            WindowWatch watch;
            watch.explore.insert(QStringLiteral("HNXPhotoManagerWidget"),
                                 {QStringLiteral("pushButtonStartPhotoEditor"),
                                  QStringLiteral("pushButtonEinstellungen"), QStringLiteral("pushButtonSketchSize"),
                                  QStringLiteral("toolButtonAddImages"), QStringLiteral("toolButtonExportImages")});
            watch.explore.insert(QStringLiteral("HNXProjectDataWidget"), {QStringLiteral("pbImport")});
            watch.goOn = goOn;
            command.second();
            QTest::qWait(20);
            watch.lookAtOpenWindows();
            if (afterEach)
                afterEach(command.first);
            for (const auto &s : watch.seen) {
                classesSeen << s.className;
                if (fitsScreen && !area.contains(s.frame))
                    off << QStringLiteral("%1: %2 at %3").arg(command.first, s.name, rectText(s.frame));
            }
        }
        QVERIFY2(off.isEmpty(),
                 qPrintable(QStringLiteral("outside %1:\n").arg(rectText(area)) + off.join(QLatin1Char('\n'))));
    }

private slots:
    // As the program starts: its style, and its windows kept on the screen.
    void initTestCase() { HNXStartup::prepareApplication(); }

    // On a 1024 x 768 screen, in German and in Finnish, every window the program opens lies whole
    // on the screen, title bar and buttons included: those of every command of the menus and the
    // tool bar (the project data among them), and those of every button of the report editor's tabs (the photo
    // panels, "Skizze erstellen", "Foto bearbeiten" from the photo panels, the list printouts, the
    // enlarged tables, the help).
    void dialogsFitTheScreen_data()
    {
        QTest::addColumn<int>("language"); // the program's language setting
        QTest::addColumn<bool>("menus");   // else the editor's buttons
        // Finnish: the language whose texts are widest.
        for (const auto &language : {std::make_pair("German", 42), std::make_pair("Finnish", 36)}) {
            QTest::addRow("%s, menus", language.first) << language.second << true;
            QTest::addRow("%s, editor", language.first) << language.second << false;
        }
    }
    void dialogsFitTheScreen()
    {
        QFETCH(int, language);
        QFETCH(bool, menus);
        if (!onSmallScreen())
            return;
        const ProgramLanguage shown(language);
        RecordingDesktop desktop;
        QVERIFY(startWindow(true));
        QList<QPair<QString, std::function<void()>>> commands;
        if (menus) {
            // Leaving the program, and asking the maker's server.
            commands = menuCommands({QStringLiteral("actionFileExit"), QStringLiteral("actionUpdateTest")});
            QVERIFY(commands.size() > 50);
        } else {
            auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            QVERIFY(tabs);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                for (QAbstractButton *button : tabs->widget(tab)->findChildren<QAbstractButton *>()) {
                    // Adding and removing rows opens nothing.
                    if (button->objectName() == QLatin1String("buttonAdd") ||
                        button->objectName() == QLatin1String("buttonDelete"))
                        continue;
                    commands.append({tabs->tabText(tab) + QLatin1Char('/') + button->objectName(), [tabs, tab, button] {
                                         tabs->setCurrentIndex(tab);
                                         if (button->isVisible() && button->isEnabled())
                                             button->click();
                                     }});
                }
            }
        }
        QStringList seen;
        walk(commands, seen);
        if (menus) {
            QVERIFY2(seen.size() > 50, qPrintable(seen.join(QLatin1Char(' '))));
            QVERIFY(seen.contains(QStringLiteral("HNXProjectDataWidget")));
        } else {
            QCOMPARE(seen.count(QStringLiteral("HNXPhotoManagerWidget")), 5);
            // Three sketches, and the photos of the categories whose panel holds one.
            QVERIFY2(seen.count(QStringLiteral("HNXImageEditorWidget")) >= 4, qPrintable(seen.join(QLatin1Char(' '))));
        }
    }

    // The font dialog of the printouts on a 1024 x 768 screen: the four print fonts set to 72 pt
    // one after the other (the largest size the font dialog offers), the dialog lies whole on the
    // screen after each, its OK and Abbrechen in view.
    void fontDialogFitsAtLargeFonts()
    {
        if (!onSmallScreen())
            return;
        QVERIFY(startWindow(false));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList faults;
        bool seen = false;
        printtest::onNextDialog<CMfConfigDialog>([&](CMfConfigDialog *dialog) {
            seen = true;
            const auto look = [&](const QString &when) {
                QTest::qWait(100);
                if (!area.contains(dialog->frameGeometry()))
                    faults << QStringLiteral("%1: the dialog at %2").arg(when, rectText(dialog->frameGeometry()));
                for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
                    if (button->text() != QLatin1String("&OK") && button->text() != QLatin1String("&Abbrechen"))
                        continue;
                    const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
                    if (!button->isVisible() || !area.contains(shown))
                        faults << QStringLiteral("%1: %2 at %3").arg(when, button->text(), rectText(shown));
                }
            };
            look(QStringLiteral("shown"));
            for (const char *name : {"Kopfzeile", "Überschriften", "Normaltext", "Fußzeile"}) {
                QPushButton *choose = nullptr;
                for (QPushButton *button : dialog->findChildren<QPushButton *>())
                    if (button->text() == QString::fromUtf8(name))
                        choose = button;
                QVERIFY2(choose, name);
                printtest::onNextDialog<QFontDialog>([](QFontDialog *fonts) {
                    QFont font = fonts->currentFont();
                    font.setPointSize(72);
                    fonts->setCurrentFont(font);
                    fonts->accept();
                });
                choose->click();
                look(QString::fromUtf8(name) + QStringLiteral(" at 72 pt"));
            }
            // To look at: HNX_KEEP_PAGES names a folder for the screen's picture.
            if (qEnvironmentVariableIsSet("HNX_KEEP_PAGES"))
                QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("HNX_KEEP_PAGES") +
                                                                     QStringLiteral("/fontdialog-72pt.png"));
        });
        w->findChild<QAction *>(QStringLiteral("actionSchriftarten"))->trigger();
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("outside %1:\n").arg(rectText(area)) + faults.join(QLatin1Char('\n'))));
    }

    // As the window starts on the screen with the report list and the calendar beside the
    // editor, the editor shows itself whole in its width: its eight tabs side by side, every
    // button of every tab (among them "Bericht abschließen", the help buttons and the tables'
    // enlarge, add and delete buttons) in view with its text whole, and the workforce table shows
    // its hours.
    void editorButtonsInViewAtStart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("sample"); // the sample diary, else the new one of the start
        for (const auto &language :
             {std::make_pair("German", 42), std::make_pair("Finnish", 36), std::make_pair("Spanish", 111)}) {
            QTest::addRow("%s, new diary", language.first) << language.second << false;
            QTest::addRow("%s, sample diary", language.first) << language.second << true;
        }
    }
    void editorButtonsInViewAtStart()
    {
        QFETCH(int, language);
        QFETCH(bool, sample);
        if (!onSmallScreen())
            return;
        const ProgramLanguage shown(language);
        QVERIFY(startWindow(sample));
        for (const char *name : {"dockEntryList", "dockEntryDate"}) {
            const auto *dock = w->findChild<QDockWidget *>(QLatin1String(name));
            QVERIFY2(dock && dock->isVisible() && !dock->isFloating(), name);
        }
        auto *area = w->centralWidget()->findChild<QScrollArea *>();
        auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *finish = w->findChild<QPushButton *>(QStringLiteral("pushButtonFinish"));
        QVERIFY(area && tabs && finish && finish->isVisible());
        // The buttons of the tab shown, and the header's, outside the editor's view.
        const auto hiddenButtons = [&] {
            const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
            QStringList hidden;
            QList<QAbstractButton *> buttons = tabs->currentWidget()->findChildren<QAbstractButton *>();
            buttons << finish;
            for (const QAbstractButton *button : buttons) {
                const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
                if (button->isVisible() && !view.contains(shown))
                    hidden << QStringLiteral("%1 (%2) at %3 outside %4")
                                  .arg(button->objectName(), button->toolTip(), rectText(shown), rectText(view));
            }
            return hidden;
        };
        // The eight tabs side by side in the bar, none behind scroll arrows.
        const QTabBar *bar = tabs->tabBar();
        for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
            QVERIFY(!arrow->isVisible());
        for (int tab = 0; tab < tabs->count(); ++tab)
            QVERIFY2(bar->rect().contains(bar->tabRect(tab)),
                     qPrintable(tabs->tabText(tab) + QLatin1Char(' ') + rectText(bar->tabRect(tab))));
        int tables = 0;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QStringList hidden;
            QTRY_VERIFY2_WITH_TIMEOUT((hidden = hiddenButtons()).isEmpty(),
                                      qPrintable(tabs->tabText(tab) + ": " + hidden.join(QStringLiteral("; "))),
                                      int(hnxtest::hangGuard()));
            QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(area->verticalScrollBar()->maximum(), 0);
            int buttons = 0;
            for (const QAbstractButton *button : tabs->currentWidget()->findChildren<QAbstractButton *>())
                buttons += button->isVisible() ? 1 : 0;
            QVERIFY(buttons >= 4); // a help button and a table's three at least
            tables += tabs->currentWidget()->findChildren<HNXTableView *>().size();
            // Whole by its layout, not by texts cut short.
            const QStringList clipped = hnxtest::clippedTexts(tabs->currentWidget());
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        }
        QCOMPARE(tables, 14);

        // The workforce table on its tab: the hours column whole in the table's view.
        auto *workforce = w->findChild<HNXTableView *>(QStringLiteral("entrydataWorkforce"));
        QVERIFY(workforce);
        tabs->setCurrentWidget(workforce->parentWidget());
        QTest::qWait(20);
        const int hours = workforce->fieldIndex("man_hours");
        QVERIFY(hours >= 0 && !workforce->isColumnHidden(hours));
        const QHeaderView *header = workforce->horizontalHeader();
        const int left = header->sectionViewportPosition(hours);
        QVERIFY2(left >= 0 && left + header->sectionSize(hours) <= workforce->viewport()->width() &&
                     header->sectionSize(hours) >= header->sectionSizeHint(hours),
                 qPrintable(QStringLiteral("hours at %1, %2 wide; view %3 wide")
                                .arg(left)
                                .arg(header->sectionSize(hours))
                                .arg(workforce->viewport()->width())));
    }

    // With a diary open and changed, every command of the menus and the tool bar runs, and where
    // it asks, the user goes on as one who exports: saves the diary, picks a file to write, builds
    // the photo album; printing and PDFs from the report list's pie menu too. After each command
    // the diary's lock file is still there and still held: another process's probe finds it taken.
    // The diary's lock file is watched while each command runs, not only looked at after it: it is
    // neither removed, renamed, replaced nor written, and another process still finds it held.
    // Files are saved under numbered names, or under the names the program proposes in the
    // diary's own folder (where they share the diary's stem); questions are cancelled, or
    // answered as one who presses the default button.
    void lockFileStaysThroughEveryCommand_data()
    {
        QTest::addColumn<bool>("proposedNames");
        QTest::addColumn<bool>("acceptQuestions");
        QTest::addRow("numbered names, questions cancelled") << false << false;
        QTest::addRow("proposed names in the diary's folder, questions cancelled") << true << false;
        QTest::addRow("proposed names in the diary's folder, questions accepted") << true << true;
    }
    void lockFileStaysThroughEveryCommand()
    {
        QFETCH(bool, proposedNames);
        QFETCH(bool, acceptQuestions);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString diary = folder.filePath(QStringLiteral("Rathaus.mf2"));
        const QString built = reportfixture::buildDiary(diary, QString());
        QVERIFY2(built.isEmpty(), qPrintable(built));
        RecordingDesktop desktop;
        openWindow();
        QVERIFY(showWindow());
        QCOMPARE(w->openDocument(diary, true, true), 0);
        HNXDocument *document = doc();
        const QString lockPath = document->lockFilePath();
        QVERIFY(!lockPath.isEmpty());
        QVERIFY(heldForAnotherProcess(lockPath));
        const QByteArray lockLines = fileBytes(lockPath);
        NameWatch lockWatch(folder.path(), QFileInfo(lockPath).fileName());
        QVERIFY(lockWatch.isValid());
        // Unsaved work, which the first export saves.
        QVERIFY(QSqlQuery(HNXDocument::database())
                    .exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('geschrieben', 'ja')")));
        g_documentModified = true;

        // Commands that leave the diary (closing it, opening another, the program's end) or ask the
        // maker's server; and those that replace the window's diary.
        const QStringList left = {"actionFileExit",  "actionUpdateTest",      "actionFileNew",   "actionFileOpen",
                                  "actionFileClose", "actionOpenDemoProject", "actionFileSaveAs"};
        QList<QPair<QString, std::function<void()>>> commands = menuCommands(left);
        QVERIFY(commands.size() > 40);
        auto *list = w->findChild<HNXEntryListWidget *>();
        QVERIFY(list);
        commands.append({QStringLiteral("pie menu: print"), [list] { emit list->doEntryAllPrint(0); }});
        commands.append({QStringLiteral("pie menu: PDF"), [list] { emit list->doEntryAllPdf(0); }});

        int written = 0;
        const auto goOn = [&](QWidget *modal) {
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                if (files->acceptMode() != QFileDialog::AcceptSave)
                    return false;
                const QFileInfo proposed(files->selectedFiles().value(0));
                const QString suffix = proposed.suffix().isEmpty() ? QStringLiteral("pdf") : proposed.suffix();
                const QString name = proposedNames && !proposed.fileName().isEmpty()
                                         ? proposed.fileName()
                                         : QStringLiteral("ausgabe-%1.%2").arg(++written).arg(suffix);
                files->selectFile(folder.filePath(name));
                static_cast<QDialog *>(files)->accept();
                return true;
            }
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // Saving before an export.
                if (QAbstractButton *save = box->button(QMessageBox::Save)) {
                    save->click();
                    return true;
                }
                if (acceptQuestions && box->defaultButton()) {
                    box->defaultButton()->click();
                    return true;
                }
                return false;
            }
            if (QLatin1String(modal->metaObject()->className()) == QLatin1String("HNXPhotoAlbumDialog")) {
                modal->findChild<QComboBox *>(QStringLiteral("comboBoxLayout"))->setCurrentIndex(0);
                modal->findChild<QAbstractButton *>(QStringLiteral("pushButtonOk"))->click();
                return true;
            }
            if (acceptQuestions && qobject_cast<QDialog *>(modal)) {
                for (QPushButton *button : modal->findChildren<QPushButton *>())
                    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                        button->click();
                        return true;
                    }
            }
            return false;
        };
        QStringList lost;
        // Opening the diary anew (from a list of files) ends its run and starts another: its lock
        // file is made anew, and must be there and held after it like after any other command.
        bool reopens = false;
        const auto afterEach = [&](const QString &command) {
            const QStringList happened = lockWatch.events();
            if (!happened.isEmpty() && !reopens)
                lost << command + QStringLiteral(": the lock file was ") + happened.join(QStringLiteral(", "));
            if (!document->isValid() || document->filepath() != diary) {
                lost << command + QStringLiteral(": the diary is no longer open");
                return;
            }
            if (!QFileInfo::exists(lockPath))
                lost << command + QStringLiteral(": the lock file is gone");
            else if (!heldForAnotherProcess(lockPath))
                lost << command + QStringLiteral(": the lock file is not held");
            else if (!reopens && fileBytes(lockPath) != lockLines)
                lost << command + QStringLiteral(": the lock file's lines changed");
        };
        QStringList seen;
        walk(commands, seen, afterEach, false, goOn);
        // Commands the walk added to the menus (the export's entry in the list of files to
        // synchronise): they open this diary anew.
        QList<QPair<QString, std::function<void()>>> added;
        QList<QAction *> actions;
        for (const QAction *entry : w->menuBar()->actions())
            if (entry->menu())
                collectActions(entry->menu(), actions);
        for (QAction *action : qAsConst(actions))
            if (action->isEnabled() && action->data().toString() == diary)
                added.append({QStringLiteral("menu entry ") + action->text(), [action] { action->trigger(); }});
        QVERIFY(!added.isEmpty());
        reopens = true;
        walk(added, seen, afterEach, false, goOn);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
        QVERIFY2(seen.contains(QStringLiteral("HNXPhotoAlbumDialog")), qPrintable(seen.join(QLatin1Char(' '))));
        // The first export saved the diary; the album and the pie menu's print reached the desktop.
        QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT value FROM meta WHERE key = 'geschrieben';")).trimmed(),
                 QStringLiteral("ja"));
        QStringList opened;
        for (const HNXDesktopRequest &request : desktop.requests)
            opened << QFileInfo(request.url.toLocalFile() + request.path).suffix();
        QVERIFY2(opened.contains(QStringLiteral("html")) && opened.contains(QStringLiteral("pdf")),
                 qPrintable(opened.join(QLatin1Char(' '))));
    }
};

HNX_TEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
