// The program in its translated languages: the translation files built beside the program, the
// translation sources against the program's sources, and the real start-up in each language.
// A start runs this test program again as a child with a private home and the chosen language
// setting; the child starts the program as main() does and writes down every text of the main
// window and of the dialogs it owns.

#include "cmfconfigdialog.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxprogramchild.h"
#include "hnxsqltablemodel.h"
#include "hnxstartup.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtimerecordingwidget.h"
#include "translationlanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QFont>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const char *const ChildVariable = "HNX_TRANSLATION_CHILD";
const char *const LanguageVariable = "HNX_TRANSLATION_LANGUAGE";
// Set: the child measures its window only, in the font a Linux desktop without settings of its
// own gives (Sans Serif, 9 points; the offscreen platform's default is 12 points).
const char *const DesktopFontVariable = "HNX_TRANSLATION_DESKTOP_FONT";

QString translationsDir()
{
    return QDir::cleanPath(qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/../Translations"));
}

// --- the child ---------------------------------------------------------------------------------

// Every text the user can meet in a window and in the widgets and dialogs it keeps.
QStringList windowTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->toolTip() << action->statusTip();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        texts << widget->windowTitle() << widget->toolTip();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            texts << box->title();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->placeholderText();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            if (QAbstractItemModel *model = view->model())
                for (int c = 0; c < model->columnCount(); ++c)
                    texts << model->headerData(c, Qt::Horizontal).toString();
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// The letter after the mnemonic "&" of a text ("&&" is a plain ampersand); null without one.
QChar mnemonic(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// The texts with a mnemonic that one Alt key press chooses among, as "group<TAB>item<TAB>text":
// the visible controls of a window together with its menu bar, and the entries of each menu.
// Groups and items are named by object names (or positions), the same in every language.
QStringList mnemonicLines(QWidget *window, const QString &windowKey)
{
    QStringList lines;
    const auto put = [&lines](const QString &group, const QString &item, const QString &text) {
        if (!mnemonic(text).isNull())
            lines << group + QLatin1Char('\t') + item + QLatin1Char('\t') + text;
    };
    const QString controls = windowKey + QStringLiteral(" controls");
    int unnamed = 0;
    const auto key = [&unnamed](const QObject *object) {
        return object->objectName().isEmpty()
                   ? QStringLiteral("%1#%2").arg(QLatin1String(object->metaObject()->className())).arg(++unnamed)
                   : object->objectName();
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (qobject_cast<QMenu *>(widget) || !widget->isVisibleTo(window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            put(controls, key(widget), button->text());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            put(controls, key(widget), label->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            put(controls, key(widget), box->title());
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                put(controls, key(widget) + QStringLiteral(":%1").arg(i), tabs->tabText(i));
        else if (auto *bar = qobject_cast<QMenuBar *>(widget))
            for (QAction *action : bar->actions())
                if (action->isVisible())
                    put(controls,
                        QStringLiteral("menu ") + key(action->menu() ? static_cast<QObject *>(action->menu()) : action),
                        action->text());
    }
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        const QString group = windowKey + QStringLiteral(" menu ") + key(menu);
        unnamed = 0;
        for (QAction *action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                put(group, key(action), action->text());
    }
    return lines;
}

// Commands that only open a window or dialog on the new diary; each is opened, read and closed.
const char *const DialogCommands[] = {
    "actionFormatCompany",
    "actionFotos_verkleinern",
    "actionSettingsSketchSize",
    "actionPrintoutSettings",
    "actionSchriftarten",
    "actionDrucktexte",
    "actionVorschlagtexte",
    "actionNumberOfBackups",
    "actionExportImportSettings",
    "actionHelpHints",
    "actionShowWelcomePage",
    "actionSettingsLanguage",
    "actionEntryAlterNumber",
    "actionEntryInsert",
    "actionFilePrintEntries",
    "actionFilePrintCompanyList",
    "actionTimeRecording",
    "actionMangelListe",
    "actionDelayList",
    "actionObstructionList",
    "actionMeasureList",
    "actionDirectiveList",
    "actionAuxiliaryServiceList",
    "actionMaterialList",
    "actionDeliveryList",
    "actionEquipment",
    "actionSettingsProjectData",
    "actionSettingsCompanyList",
    "actionSettingsProjectLogo",
    "actionImagesExport",
    "actionDictationManager",
    "actionEntryExportTextCompany",
    "actionEntryImportTextCompany",
    "actionHelpInfoDialog",
    "actionDropboxSyncShortHelpMobile",
    "actionDropboxSyncShortHelpNotebook",
    "actionShowDropboxSyncFiles",
    "actionEntrySendAsEmail",
    "actionViewPhotoAlbum",
    "actionUploadPhotoAlbum",
};

// What the opened windows showed. Modal dialogs run their own event loop, so a timer reads and
// closes them from inside it; it keeps running to the end, so that a window that comes up late
// is closed too and never holds the program up.
struct Harvest {
    QSet<QWidget *> before; // what was up already
    QWidget *window = nullptr;
    QStringList texts;
    QStringList mnemonics;
    QString command; // the one that runs now
    int opened = 0;

    void collect()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == window || before.contains(w) || qobject_cast<QMenu *>(w))
                continue;
            texts << windowTexts(w);
            mnemonics << mnemonicLines(w, command + QLatin1Char(' ') + QLatin1String(w->metaObject()->className()));
            ++opened;
            // HNX_TRANSLATION_SHOTS=<folder> keeps a picture of each, to look at by eye.
            if (qEnvironmentVariableIsSet("HNX_TRANSLATION_SHOTS"))
                w->grab().save(QStringLiteral("%1/%2-%3.png")
                                   .arg(qEnvironmentVariable("HNX_TRANSLATION_SHOTS"))
                                   .arg(opened, 2, 10, QLatin1Char('0'))
                                   .arg(w->metaObject()->className()));
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            w->hide();
        }
    }
};

// The texts of the windows those commands open; the count of windows seen goes to *opened.
QStringList dialogTexts(HNXMainWindow *window, int *opened, QStringList *mnemonics)
{
    static Harvest harvest;
    harvest.window = window;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            harvest.before.insert(w);
    auto *timer = new QTimer(qApp);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [] { harvest.collect(); });
    timer->start();
    for (const char *name : DialogCommands) {
        QAction *action = window->findChild<QAction *>(QLatin1String(name));
        if (!action || !action->isEnabled())
            continue;
        const int openedBefore = harvest.opened;
        harvest.command = QLatin1String(name);
        action->trigger();
        // a busy machine may take a while to bring the window up; waited for asleep between
        // events, as a command that opens no window would otherwise spin for the whole wait
        // (a command that opens none simply runs out the wait)
        static_cast<void>(QTest::qWaitFor([openedBefore] { return harvest.opened != openedBefore; }, 3000));
        harvest.collect();
    }
    *opened = harvest.opened;
    *mnemonics = harvest.mnemonics;
    QStringList texts = harvest.texts;
    texts.removeDuplicates();
    return texts;
}

// What of the time recording the user cannot see: titles or values cut, columns outside the view or
// behind a sideways scroll bar, a dialog larger than the screen. Empty when all shows.
QString timeRecordingFaults(HNXTimeRecordingWidget *dialog, const QString &when)
{
    const QTableView *view = dialog->tableView();
    QStringList faults = hnxtest::clippedCells(view, true);
    const QAbstractItemModel *model = view->model();
    for (int c = 0; model && c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        const int left = view->columnViewportPosition(c);
        if (left < 0 || left + view->columnWidth(c) > view->viewport()->width())
            faults << QStringLiteral("'%1' outside %2..%3 of %4")
                          .arg(model->headerData(c, Qt::Horizontal).toString())
                          .arg(left)
                          .arg(left + view->columnWidth(c))
                          .arg(view->viewport()->width());
    }
    if (view->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("scrolls sideways");
    if (dialog->width() > 1280 || dialog->height() > 800)
        faults << QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height());
    return faults.isEmpty() ? QString() : when + QStringLiteral(": ") + faults.join(QStringLiteral(", "));
}

// The time recording of a staffing row of the sample diary as it opens, and once a new record
// shows its marker and its breaks are being edited: "yes" when every column shows whole.
QString timeRecordingFits(HNXMainWindow *window)
{
    window->openSampleProject();
    HNXDocument *document = window->currentDocumentObject();
    if (!document || !document->isSampleProject())
        return QStringLiteral("no sample");
    HNXAllEntryTableModel *reports = document->modelEntryAll();
    int entryId = 0;
    int workforceId = 0;
    for (int row = 0; row < reports->rowCount() && workforceId == 0; ++row) {
        if (reports->value(row, QStringLiteral("locked"), Qt::EditRole).toInt() == 1)
            continue;
        const int id = reports->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
        HNXSqlTableModel *times = document->modelEntryTimeRecording(id);
        times->select();
        if (times->rowCount() > 0) {
            entryId = id;
            workforceId = times->value(0, QStringLiteral("workforce_id"), Qt::EditRole).toInt();
        }
    }
    if (workforceId == 0)
        return QStringLiteral("no open report with working times in the sample");
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    QString verdict = QStringLiteral("not shown");
    QTimer::singleShot(0, [&] {
        HNXTimeRecordingWidget *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<HNXTimeRecordingWidget *>(w))
                dialog = d->isVisible() ? d : dialog;
        if (!dialog)
            return;
        settle();
        QStringList faults{timeRecordingFaults(dialog, QStringLiteral("opened"))};
        HNXTableView *view = dialog->tableView();
        dialog->slot_addButtonClicked();
        settle();
        // The new record's times, the widest of the day, typed once the columns were laid out.
        QAbstractItemModel *times = view->model();
        const int last = times->rowCount() - 1;
        times->setData(times->index(last, view->fieldIndex("time_from")), QTime(10, 58), Qt::EditRole);
        times->setData(times->index(last, view->fieldIndex("time_to")), QTime(12, 58), Qt::EditRole);
        settle();
        const QModelIndex breaks = times->index(last, view->fieldIndex("breaks"));
        view->setCurrentIndex(breaks);
        view->edit(breaks);
        settle();
        faults << timeRecordingFaults(dialog, QStringLiteral("new record's breaks edited"));
        if (view->horizontalScrollBar()->value() != 0)
            faults << QStringLiteral("scrolled sideways");
        if (qEnvironmentVariableIsSet("HNX_TRANSLATION_SHOTS"))
            dialog->grab().save(
                QStringLiteral("%1/timerecording.png").arg(qEnvironmentVariable("HNX_TRANSLATION_SHOTS")));
        faults.removeAll(QString());
        verdict = faults.isEmpty() ? QStringLiteral("yes") : faults.join(QStringLiteral(" | "));
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    });
    HNXTimeRecordingWidget::recordWorkforceHours(window, document, entryId, workforceId);
    return verdict;
}

void reportAndQuit(HNXMainWindow *window)
{
    QFile out(qEnvironmentVariable(ChildVariable));
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write the child's findings");
    QTextStream s(&out);
    s.setCodec("UTF-8");
    auto put = [&s](const char *key, QString value) {
        s << key << '\t' << value.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace('\n', QLatin1String("\\n"))
          << '\n';
    };
    if (qEnvironmentVariableIsSet(DesktopFontVariable)) {
        // The window on a 1280 x 800 screen: its layout asks for no more than the screen.
        window->resize(1280, 800);
        QCoreApplication::processEvents();
        const QSize least = window->minimumSizeHint();
        put("windowFits",
            window->width() <= 1280 && window->height() <= 800 && least.width() <= 1280 && least.height() <= 800
                ? QStringLiteral("yes")
                : QStringLiteral("no: %1x%2, at least %3x%4")
                      .arg(window->width())
                      .arg(window->height())
                      .arg(least.width())
                      .arg(least.height()));
        put("timeRecordingFits", timeRecordingFits(window));
        out.close();
        window->close();
        return;
    }
    put("title", window->windowTitle());
    put("firstMenu", window->menuBar()->actions().value(0) ? window->menuBar()->actions().at(0)->text() : QString());
    QStringList docks;
    for (const QDockWidget *dock : window->findChildren<QDockWidget *>())
        docks << dock->windowTitle();
    docks.sort();
    put("docks", docks.join(QLatin1Char('|')));
    put("qtCancel", QCoreApplication::translate("QPlatformTheme", "Cancel"));
    // only in the system's Qt translations (qt_es loads qtmultimedia_es), none beside the program
    put("qtMedia", QCoreApplication::translate("QMediaPlayer", "Attempting to play invalid Qt resource"));
    put("messages", hnxtest::programMessages().join(QLatin1String(" | ")));
    // On a 1280 x 800 screen all tabs of the report editor should show side by side, without scroll
    // arrows.
    window->resize(1280, 800);
    QCoreApplication::processEvents();
    if (auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))) {
        const QTabBar *bar = tabs->tabBar();
        const int last = bar->count() - 1;
        bool arrows = false;
        for (const QToolButton *button : bar->findChildren<QToolButton *>())
            arrows = arrows || button->isVisible();
        // and every title whole inside its tab
        QStringList cutTitles;
        for (int i = 0; i <= last; ++i)
            if (bar->fontMetrics().horizontalAdvance(bar->tabText(i)) >= bar->tabRect(i).width())
                cutTitles << bar->tabText(i);
        put("tabsFit", !arrows && last >= 0 && bar->tabRect(last).right() < bar->width() && cutTitles.isEmpty()
                           ? QStringLiteral("yes")
                           : QStringLiteral("no: %1 of %2 %3")
                                 .arg(bar->tabRect(last).right())
                                 .arg(bar->width())
                                 .arg(cutTitles.join(QLatin1Char('|'))));
        // The tables of each tab show their column titles whole.
        QStringList tablesCut;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QTableView *table : tabs->widget(i)->findChildren<QTableView *>())
                if (table->isVisible())
                    for (const QString &cut : hnxtest::clippedCells(table))
                        tablesCut << table->objectName() + QLatin1Char(' ') + cut;
        }
        tabs->setCurrentIndex(0);
        put("tablesCut", tablesCut.join(QLatin1String(" | ")));
    }
    // The report list shows its titles and the reports' numbers with their draft marker whole.
    if (auto *list = window->findChild<QTableView *>(QStringLiteral("tableViewEntriesAll")))
        put("listCut", hnxtest::clippedCells(list).join(QLatin1String(" | ")));
    for (const QString &text : windowTexts(window))
        put("text", text);
    if (qEnvironmentVariableIsSet("HNX_TRANSLATION_SHOTS")) {
        // each tab of the report form in the window, as the user sees it
        if (auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                window->grab().save(
                    QStringLiteral("%1/window-tab%2.png").arg(qEnvironmentVariable("HNX_TRANSLATION_SHOTS")).arg(i));
            }
            tabs->setCurrentIndex(0);
        }
    }
    for (const QString &line : mnemonicLines(window, QStringLiteral("main window")))
        put("mnemonic", line);
    int opened = 0;
    QStringList dialogMnemonics;
    for (const QString &text : dialogTexts(window, &opened, &dialogMnemonics))
        put("text", text);
    for (const QString &line : dialogMnemonics)
        put("mnemonic", line);
    put("dialogs", QString::number(opened));
    put("laterMessages", hnxtest::programMessages().join(QLatin1String(" | ")));
    out.close();
    window->close();
}

// The child starts with the language the test chose.
void chooseLanguage()
{
    QSettings(QStringLiteral("Velquist - Software"), QStringLiteral("Merkfolio"))
        .setValue(QStringLiteral("language"), qEnvironmentVariableIntValue(LanguageVariable));
}

// --- the test ----------------------------------------------------------------------------------

struct Findings {
    QMap<QString, QString> values;
    QStringList texts;
    QStringList mnemonics; // group<TAB>item<TAB>text
    QString output;
    bool finished = false;
};

Findings startProgram(int language, bool desktopFont = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(LanguageVariable), QString::number(language));
    if (desktopFont)
        env.insert(QString::fromLatin1(DesktopFontVariable), QStringLiteral("1"));
    const hnxtest::ChildRun run = hnxtest::runChild(ChildVariable, env, 420000);
    Findings f;
    f.finished = run.finished;
    f.output = run.output;
    for (const QString &line : run.lines) {
        QString value = line.section('\t', 1);
        value.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
        if (line.startsWith(QLatin1String("text\t")))
            f.texts << value;
        else if (line.startsWith(QLatin1String("mnemonic\t")))
            f.mnemonics << value;
        else
            f.values.insert(line.section('\t', 0, 0), value);
    }
    return f;
}

// The messages of a translation source: source text and whether it is still unfinished, and the
// translation where there is one.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<TsMessage> readTs(const QString &path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            current = TsMessage();
            current.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            current.unfinished = type == QLatin1String("unfinished");
            const bool obsolete = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!obsolete)
                messages << current;
        }
    }
    return messages;
}

// The translations that ship complete; each is started in the test below.
const char *const CompleteLanguages[] = {"en", "es", "ru", "gr", "rm", "fi"};

// A text is taken for another language's where that language's dictionary knows more than this
// share (in per cent) of the words its own knows.
constexpr int kinPercent = 100;
// Spanish whose words the Romanian dictionary mostly knows.
const char SpanishAmongRomanian[] = "No se pudo guardar el archivo porque la carpeta no existe.";

QString sourceTs(const QString &language)
{
    return hnxtest::sourceDir() + QStringLiteral("/translations/hnx_") + language + QStringLiteral(".ts");
}

// Makes a translation file of the user's own with lrelease; empty when that failed.
bool writeUserTranslation(const QString &qm, const QString &context, const QString &source, const QString &text)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("user.ts"));
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream(&file) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                       << "<context><name>" << context << "</name><message><source>" << source
                       << "</source><translation>" << text << "</translation></message></context>\n</TS>\n";
    file.close();
    const QString lrelease = QFileInfo(QStringLiteral(HNX_LUPDATE)).absolutePath() + QStringLiteral("/lrelease");
    return QProcess::execute(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}) == 0;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    // The start in the desktop's font, once per language for the checks that measure.
    const Findings &desktopStart(int language)
    {
        static QMap<int, Findings> runs;
        if (!runs.contains(language))
            runs.insert(language, startProgram(language, true));
        return runs[language];
    }

private slots:
    // The built files load and carry the program's texts; American English reads the English.
    void everyFileLoads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("file_menu");
        QTest::addColumn<QString>("draft");
        QTest::newRow("hnx_en") << "hnx_en.qm"
                                << "File"
                                << " (draft)";
        QTest::newRow("hnx_usa") << "hnx_usa.qm"
                                 << "File"
                                 << " (draft)";
        QTest::newRow("hnx_es") << "hnx_es.qm"
                                << "Archivo"
                                << " (borrador)";
        QTest::newRow("hnx_ru") << "hnx_ru.qm"
                                << "Файл"
                                << " (черновик)";
        QTest::newRow("hnx_gr") << "hnx_gr.qm"
                                << "Αρχείο"
                                << " (πρόχειρο)";
        QTest::newRow("hnx_rm") << "hnx_rm.qm"
                                << "Fișier"
                                << " (ciornă)";
        QTest::newRow("hnx_fi") << "hnx_fi.qm"
                                << "Tiedosto"
                                << " (luonnos)";
    }
    void everyFileLoads()
    {
        QFETCH(QString, file);
        QFETCH(QString, file_menu);
        QFETCH(QString, draft);
        QTranslator translator;
        QVERIFY2(translator.load(file, translationsDir()), qPrintable(translationsDir() + QLatin1Char('/') + file));
        QVERIFY(!translator.isEmpty());
        QCOMPARE(translator.translate("HNXMainWindowClass", "Datei"), file_menu);
        QCOMPARE(translator.translate("HNXDocument", " (Entwurf)"), draft);
        // texts with umlauts are found by their UTF-8 source
        QVERIFY(!translator.translate("HNXMainWindowClass", "Öffnen").isEmpty());
    }

    // Qt's own file, print and message dialogs in Greek and Romanian, which Qt's catalogues lack:
    // the built files translate what a user of those dialogs reads. Qt's German catalogue knows
    // each source, so it is Qt's text as Qt looks it up.
    void qtDialogsInGreekAndRomanian_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        const char *const rows[][2] = {
            {"QFileDialog", "Look in:"},
            {"QFileDialog", "File &name:"},
            {"QFileDialog", "Files of type:"},
            {"QFileDialog", "&Open"},
            {"QFileDialog", "&Save"},
            {"QFileDialog", "Detail View"},
            {"QFileDialog", "Create New Folder"},
            {"QFileSystemModel", "Name"},
            {"QFileSystemModel", "Size"},
            {"QFileSystemModel", "Type"},
            {"QFileSystemModel", "Date Modified"},
            {"QFileSystemModel", "My Computer"},
            {"QPrintDialog", "&Print"},
            {"QPrintDialog", "Print to File (PDF)"},
            {"QPrintDialog", "All Pages"},
            {"QPrintWidget", "P&roperties"},
            {"QPrintSettingsOutput", "Copies:"},
            {"QPrintSettingsOutput", "Print range"},
            {"QPageSetupWidget", "Page size:"},
            {"QPageSetupWidget", "Portrait"},
            {"QPageSize", "Custom"},
            {"QPlatformTheme", "Cancel"},
            {"QPlatformTheme", "&Yes"},
            {"QMessageBox", "Show Details..."},
        };
        for (const char *language : {"el", "ro"})
            for (const auto &row : rows)
                QTest::addRow("%s %s %s", language, row[0], row[1])
                    << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
    void qtDialogsInGreekAndRomanian()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        const QString language = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
        QTranslator qt;
        QVERIFY(qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QVERIFY2(!qt.translate(context.toLatin1(), source.toUtf8()).isEmpty(), "not a text of Qt's");
        QTranslator ours;
        QVERIFY(ours.load(QStringLiteral("qtBase_") + language, translationsDir()));
        const QString text = ours.translate(context.toLatin1(), source.toUtf8());
        QVERIFY2(!text.isEmpty() && text != source, qPrintable(text));
    }

    // Qt's own dialogs that the program opens speak its language: the font dialog of the font
    // settings, the colour dialog and the print dialog show their labels as Qt's catalogues give them and, where Qt's
    // lack them, as the program's own give them (Greek and Romanian have no catalogue of Qt's;
    // Spanish and Finnish lack some of the print dialog's), Qt's and the program's at once.
    void qtDialogsSpeakTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("texts");
        // Font, Font style, Size, Effects, Strikeout, Underline, Sample, Writing System.
        const struct {
            const char *name;
            int code;
            const char *font[8];
        } fontDialogs[] = {
            {"German",
             42,
             {"&Schriftart", "Schrifts&til", "&Größe", "Effekte", "Durch&gestrichen", "&Unterstrichen", "Beispiel",
              "&Schriftsystem"}},
            {"English",
             31,
             {"&Font", "Font st&yle", "&Size", "Effects", "Stri&keout", "&Underline", "Sample", "Wr&iting System"}},
            {"Spanish",
             111,
             {"&Tipo de letra", "&Estilo del tipo de letra", "&Tamaño", "Efectos", "&Tachado", "S&ubrayado", "Muestra",
              "Sistema de escr&itura"}},
            {"Russian",
             96,
             {"&Шрифт", "&Начертание", "&Размер", "Эффекты", "Зачёр&кнутый", "П&одчёркнутый", "Пример",
              "&Система письма"}},
            {"Greek",
             43,
             {"&Γραμματοσειρά", "&Στυλ γραμματοσειράς", "&Μέγεθος", "Εφέ", "&Διακριτή διαγραφή", "&Υπογράμμιση",
              "Δείγμα", "Σύστημα γρα&φής"}},
            {"Romanian",
             95,
             {"&Font", "&Stil font", "&Dimensiune", "Efecte", "&Tăiere cu o linie", "S&ubliniere", "Eșantion",
              "S&istem de scriere"}},
            {"Finnish",
             36,
             {"&Fontti", "Fontti&tyyli", "K&oko", "Tehosteet", "&Yliviivaus", "&Alleviivaus", "Näyte",
              "K&irjoitusjärjestelmä"}},
        };
        for (const auto &row : fontDialogs) {
            QStringList texts;
            for (const char *text : row.font)
                texts << QString::fromUtf8(text);
            QTest::addRow("%s, font dialog", row.name) << row.code << "font" << texts;
        }
        // Copies (Qt's), Double Sided Printing and Long side binding (the program's where Qt's
        // lack them).
        const std::pair<const char *, int> printDialogs[] = {{"German", 42}, {"Spanish", 111}, {"Russian", 96},
                                                             {"Greek", 43},  {"Romanian", 95}, {"Finnish", 36}};
        const char *const print[][3] = {
            {"Anzahl Exemplare:", "Beidseitiger Druck", "Lange Seite"},
            {"Copias:", "Impresión a doble cara", "Encuadernación por el lado largo"},
            {"Количество копий:", "Двусторонняя печать", "Переплёт по длинной стороне"},
            {"Αντίγραφα:", "Εκτύπωση διπλής όψης", nullptr},
            {"Exemplare:", "Imprimare față-verso", nullptr},
            {"Kopioita:", "Kaksipuolinen tulostus", "Sidonta pitkältä reunalta"},
        };
        // Hue, Basic colors and Pick Screen Color of the sketch editor's colour dialog.
        const struct {
            const char *name;
            int code;
            const char *colour[3];
        } colourDialogs[] = {
            {"German", 42, {"Farb&ton:", "Grundfar&ben", "&Farbe vom Bildschirm wählen"}},
            {"Spanish", 111, {"&Tono:", "Colores &básicos", "Tomar un color de la &pantalla"}},
            {"Greek", 43, {"&Απόχρωση:", "&Βασικά χρώματα", "&Επιλογή χρώματος από την οθόνη"}},
            {"Romanian", 95, {"&Nuanță:", "Culori de &bază", "&Preluare culoare de pe ecran"}},
        };
        for (const auto &row : colourDialogs) {
            QStringList texts;
            for (const char *text : row.colour)
                texts << QString::fromUtf8(text);
            QTest::addRow("%s, colour dialog", row.name) << row.code << "colour" << texts;
        }
        for (int i = 0; i < int(std::size(printDialogs)); ++i) {
            QStringList texts;
            for (const char *text : print[i])
                if (text)
                    texts << QString::fromUtf8(text);
            QTest::addRow("%s, print dialog", printDialogs[i].first) << printDialogs[i].second << "print" << texts;
        }
    }
    void qtDialogsSpeakTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, dialog);
        QFETCH(QStringList, texts);
        QLocale::setDefault(HNXStartup::localeForLanguage(language));
        const auto german = qScopeGuard([] { QLocale::setDefault(HNXStartup::localeForLanguage(42)); });
        const auto translators = HNXStartup::installTranslators(language);
        // What the dialog's widgets say.
        const auto textsOf = [](const QWidget *top) {
            QStringList shown;
            for (const QWidget *widget : top->findChildren<QWidget *>()) {
                if (const auto *label = qobject_cast<const QLabel *>(widget))
                    shown << label->text();
                if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                    shown << button->text();
                if (const auto *box = qobject_cast<const QGroupBox *>(widget))
                    shown << box->title();
                if (const auto *combo = qobject_cast<const QComboBox *>(widget))
                    for (int i = 0; i < combo->count(); ++i)
                        shown << combo->itemText(i);
            }
            return shown;
        };
        QStringList shown;
        if (dialog == QLatin1String("font")) {
            // As the font settings open it.
            CMfConfigDialog settings(nullptr);
            QTimer hook;
            connect(&hook, &QTimer::timeout, [&] {
                if (auto *fonts = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
                    hook.stop();
                    shown = textsOf(fonts);
                    // To look at: HNX_KEEP_PAGES names a folder for the dialog's picture.
                    if (qEnvironmentVariableIsSet("HNX_KEEP_PAGES"))
                        fonts->grab().save(qEnvironmentVariable("HNX_KEEP_PAGES") +
                                           QStringLiteral("/fontdialog-%1.png").arg(language));
                    fonts->reject();
                }
            });
            hook.start(10);
            settings.contents_clicked();
        } else if (dialog == QLatin1String("colour")) {
            QColorDialog colours;
            colours.setOption(QColorDialog::DontUseNativeDialog);
            shown = textsOf(&colours);
        } else {
            QPrinter printer;
            QPrintDialog print(&printer);
            shown = textsOf(&print);
        }
        for (const QString &text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" not among: ") + shown.join(" | ")));
    }

    // A refresh of the translation sources from the program's sources leaves nothing to
    // translate: every text lupdate finds has its translation in each complete language.
    void sourcesAreFullyTranslated()
    {
        QTemporaryDir dir;
        QStringList copies;
        for (const char *language : CompleteLanguages) {
            const QString copy = dir.filePath(QStringLiteral("hnx_%1.ts").arg(QLatin1String(language)));
            QVERIFY(QFile::copy(sourceTs(QLatin1String(language)), copy));
            copies << copy;
        }
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(HNX_CMAKE),
                    {QStringLiteral("-DSOURCE_DIR=") + hnxtest::sourceDir(),
                     QStringLiteral("-DTS_FILES=") + copies.join(QLatin1Char(';')),
                     QStringLiteral("-DLUPDATE=") + QStringLiteral(HNX_LUPDATE), QStringLiteral("-P"),
                     hnxtest::sourceDir() + QStringLiteral("/cmake/HnxLupdate.cmake")});
        QVERIFY(cmake.waitForFinished(300000));
        QVERIFY2(cmake.exitCode() == 0, cmake.readAll().constData());
        for (const QString &copy : copies) {
            const QList<TsMessage> messages = readTs(copy);
            QVERIFY2(messages.size() > 1000, qPrintable(copy));
            QStringList unfinished;
            for (const TsMessage &m : messages)
                if (m.unfinished)
                    unfinished << m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(unfinished.isEmpty(),
                     qPrintable(QFileInfo(copy).fileName() + QStringLiteral(" lacks ") +
                                QString::number(unfinished.size()) + QStringLiteral(" translations:\n") +
                                unfinished.mid(0, 40).join(QLatin1Char('\n'))));
        }
    }

    // Each translation is in its language: its texts are words of the language's dictionary, as
    // the program's spell check loads it. A text in another language (Romansh among Romanian,
    // German left standing) has most of its words unknown; a text of a language has few, names
    // and abbreviations aside. Neighbouring languages share many words (a Spanish sentence is
    // half Romanian), so a text counts as in its language only where no other language's
    // dictionary of the program knows more of its words than its own. (Short texts whose words two
    // languages share, "Master data export", "Ora de la", are both languages' alike.)
    // A short text, too short to tell its language by its words alone, is another language's when
    // it is that language's translation of the same text, all of its words known to that
    // language and none to its own.
    void everyTextIsInItsLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("planted");        // a text of another language put among the file's
        QTest::addColumn<QStringList>("plantedFor"); // its context and source
        const QStringList saved{QStringLiteral("Planted"), QStringLiteral("Die Datei wurde gespeichert.")};
        QTest::newRow("hnx_en") << "hnx_en.ts" << 31 << QString() << saved;
        QTest::newRow("hnx_es") << "hnx_es.ts" << 111 << QString() << saved;
        QTest::newRow("hnx_ru") << "hnx_ru.ts" << 96 << QString() << saved;
        QTest::newRow("hnx_gr") << "hnx_gr.ts" << 43 << QString() << saved;
        QTest::newRow("hnx_rm") << "hnx_rm.ts" << 95 << QString() << saved;
        QTest::newRow("hnx_fi") << "hnx_fi.ts" << 36 << QString() << saved;
        QTest::newRow("qtBase_el") << "qtBase_el.ts" << 43 << QString() << saved;
        QTest::newRow("qtBase_ro") << "qtBase_ro.ts" << 95 << QString() << saved;
        QTest::newRow("qtBase_es") << "qtBase_es.ts" << 111 << QString() << saved;
        QTest::newRow("qtBase_fi") << "qtBase_fi.ts" << 36 << QString() << saved;
        QTest::newRow("hnx_rm with a Spanish sentence")
            << "hnx_rm.ts" << 95 << QString::fromUtf8(SpanishAmongRomanian) << saved;
        QTest::newRow("hnx_es with the English translation of the same text")
            << "hnx_es.ts" << 111 << QStringLiteral("Open folder")
            << QStringList{QStringLiteral("HNXShowFile"), QStringLiteral("Ordner öffnen")};
    }
    void everyTextIsInItsLanguage()
    {
        QFETCH(QString, file);
        QFETCH(int, language);
        QFETCH(QString, planted);
        QFETCH(QStringList, plantedFor);
        // From three words on a text says which language it is in; fewer may be a name and a unit.
        constexpr int wordsOfAText = 3;
        constexpr int unknownPercentOfAText = 40;
        constexpr int unknownPercentOfAFile = 3;
        TranslationLanguage dictionary(language);
        QVERIFY2(dictionary.fault().isEmpty(), qPrintable(dictionary.fault()));
        std::vector<std::pair<int, std::unique_ptr<TranslationLanguage>>> others;
        for (const int other : {42, 31, 111, 96, 43, 95, 36}) {
            if (other == language)
                continue;
            others.emplace_back(other, std::make_unique<TranslationLanguage>(other));
            QVERIFY2(others.back().second->fault().isEmpty(), qPrintable(others.back().second->fault()));
        }
        QList<TsMessage> messages = readTs(hnxtest::sourceDir() + QStringLiteral("/translations/") + file);
        // Read whole: the program's files hold its many texts, those of Qt's texts fewer.
        QVERIFY2(messages.size() > (file.startsWith(QLatin1String("hnx_")) ? 200 : 10), qPrintable(file));
        if (!planted.isEmpty())
            messages.append(TsMessage{plantedFor.value(0), plantedFor.value(1), planted});
        // The other languages' translations of each text, by file.
        const QString family = file.section(QLatin1Char('_'), 0, 0);
        QList<QPair<int, QHash<QString, QString>>> theirTexts;
        for (const auto &other :
             {std::make_pair("en", 31), std::make_pair("es", 111), std::make_pair("ru", 96), std::make_pair("gr", 43),
              std::make_pair("rm", 95), std::make_pair("fi", 36), std::make_pair("el", 43), std::make_pair("ro", 95)}) {
            const QString name = family + QLatin1Char('_') + QLatin1String(other.first) + QStringLiteral(".ts");
            const QString path = hnxtest::sourceDir() + QStringLiteral("/translations/") + name;
            if (name == file || !QFile::exists(path))
                continue;
            QHash<QString, QString> texts;
            for (const TsMessage &m : readTs(path))
                texts.insert(m.context + QLatin1Char('\n') + m.source, m.translation);
            theirTexts.append({other.second, texts});
        }
        const auto known = [](const TranslationLanguage::Words &words) {
            QSet<QString> all(words.judged.begin(), words.judged.end());
            for (const QString &w : words.unknown)
                all.remove(w);
            return all.size();
        };
        int judged = 0;
        int unknown = 0;
        QStringList foreign;
        for (const TsMessage &m : messages) {
            const TranslationLanguage::Words words = dictionary.judge(m.source, m.translation);
            judged += words.judged.size();
            unknown += words.unknown.size();
            // Distinct words: "%1 inchi x %2 inchi" is one word the dictionary lacks, not two.
            const int distinct = QSet<QString>(words.judged.begin(), words.judged.end()).size();
            const QSet<QString> unknownWords(words.unknown.begin(), words.unknown.end());
            if (distinct < wordsOfAText) {
                // None of its words in its own dictionary (a word of the language beside a loan
                // word, "un socket", is the language's), and not a word of many languages ("E-mail").
                if (distinct == 0 || unknownWords.size() < distinct || m.translation == m.source)
                    continue;
                const QString key = m.context + QLatin1Char('\n') + m.source;
                const auto alike = std::count_if(theirTexts.begin(), theirTexts.end(), [&](const auto &their) {
                    return their.second.value(key) == m.translation;
                });
                if (alike >= 2)
                    continue;
                for (const auto &their : theirTexts) {
                    if (their.second.value(key) != m.translation)
                        continue;
                    const auto other = std::find_if(others.begin(), others.end(),
                                                    [&their](const auto &o) { return o.first == their.first; });
                    if (other == others.end() || !other->second->judge(m.source, m.translation).unknown.isEmpty())
                        continue;
                    foreign << QStringLiteral("the translation of language %1 (%2 unknown): %3")
                                   .arg(their.first)
                                   .arg(words.unknown.join(QLatin1Char(' ')), m.translation.simplified().left(120));
                    break;
                }
                continue;
            }
            if (unknownWords.size() * 100 > distinct * unknownPercentOfAText) {
                foreign << QStringLiteral("%1 of %2 words unknown (%3): %4")
                               .arg(unknownWords.size())
                               .arg(distinct)
                               .arg(words.unknown.join(QLatin1Char(' ')), m.translation.simplified().left(120));
                continue;
            }
            const int own = known(words);
            for (const auto &other : others) {
                const int theirs = known(other.second->judge(m.source, m.translation));
                if (theirs * 100 > own * kinPercent) {
                    foreign << QStringLiteral("%1 of %2 words known to language %3, %4 to its own: %5")
                                   .arg(theirs)
                                   .arg(distinct)
                                   .arg(other.first)
                                   .arg(own)
                                   .arg(m.translation.simplified().left(120));
                    break;
                }
            }
        }
        if (!planted.isEmpty()) {
            const QString plantedText = planted.simplified().left(120);
            const int before = foreign.size();
            foreign.erase(std::remove_if(foreign.begin(), foreign.end(),
                                         [&](const QString &f) { return f.endsWith(plantedText); }),
                          foreign.end());
            QVERIFY2(foreign.size() == before - 1, qPrintable(QStringLiteral("taken for its language: ") + planted));
        }
        QVERIFY2(foreign.isEmpty(),
                 qPrintable(QStringLiteral("%1 has %2 texts not in its language:\n").arg(file).arg(foreign.size()) +
                            foreign.join(QLatin1Char('\n'))));
        QVERIFY2(unknown * 100 <= judged * unknownPercentOfAFile,
                 qPrintable(QStringLiteral("%1: %2 of %3 words unknown").arg(file).arg(unknown).arg(judged)));
        qDebug("%s: %d of %d words unknown", qPrintable(file), unknown, judged);
    }

    // The program started in a language: its window speaks that language, Qt's own dialog texts
    // too, no German text of the program is left in the window or its dialogs, and nothing is
    // said at start. A language the program does not offer stays German, silently.
    void startsInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("ts"); // whose texts must not be left in German; empty: German
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstMenu");
        QTest::addColumn<QString>("dock");
        QTest::addColumn<QString>("qtCancel");
        QTest::addColumn<QString>("qtMedia"); // empty: not checked
        QTest::newRow("English") << 31 << "en"
                                 << "New document - Merkfolio"
                                 << "File"
                                 << "Daily reports"
                                 << "Cancel"
                                 << "";
        QTest::newRow("English USA") << 51 << "en"
                                     << "New document - Merkfolio"
                                     << "File"
                                     << "Daily reports"
                                     << "Cancel"
                                     << "";
        QTest::newRow("Spanish") << 111 << "es"
                                 << "Nuevo documento - Merkfolio"
                                 << "Archivo"
                                 << "Informes diarios"
                                 << "Cancelar"
                                 << "Intentando reproducir un recurso de Qt inválido";
        QTest::newRow("Spanish, user's file missing") << 54 << "es"
                                                      << "Nuevo documento - Merkfolio"
                                                      << "Archivo"
                                                      << "Informes diarios"
                                                      << "Cancelar"
                                                      << "Intentando reproducir un recurso de Qt inválido";
        QTest::newRow("Russian") << 96 << "ru"
                                 << "Новый документ - Merkfolio"
                                 << "Файл"
                                 << "Ежедневные отчёты"
                                 << "Отмена"
                                 << "";
        QTest::newRow("Greek") << 43 << "gr"
                               << "Νέο έγγραφο - Merkfolio"
                               << "Αρχείο"
                               << "Ημερήσιες αναφορές"
                               << "Ακύρωση"
                               << "";
        QTest::newRow("Romanian") << 95 << "rm"
                                  << "Document nou - Merkfolio"
                                  << "Fișier"
                                  << "Rapoarte zilnice"
                                  << "Anulare"
                                  << "";
        QTest::newRow("Finnish") << 36 << "fi"
                                 << "Uusi asiakirja - Merkfolio"
                                 << "Tiedosto"
                                 << "Päiväraportit"
                                 << "Peru"
                                 << "";
        QTest::newRow("French, not offered: German") << 37 << ""
                                                     << "Neues Dokument - Merkfolio"
                                                     << "Datei"
                                                     << "Bautagesberichte"
                                                     << "Abbrechen"
                                                     << "";
    }
    void startsInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, ts);
        QFETCH(QString, title);
        QFETCH(QString, firstMenu);
        QFETCH(QString, dock);
        QFETCH(QString, qtCancel);
        QFETCH(QString, qtMedia);
        const Findings f = startProgram(language);
        QVERIFY2(f.finished, qPrintable(f.output));
        QVERIFY2(!f.values.isEmpty(), qPrintable(f.output));
        QCOMPARE(f.values.value("messages"), QString());
        QCOMPARE(f.values.value("title"), title);
        QCOMPARE(f.values.value("firstMenu"), firstMenu);
        QVERIFY2(f.values.value("docks").split(QLatin1Char('|')).contains(dock), qPrintable(f.values.value("docks")));
        QCOMPARE(f.values.value("qtCancel"), qtCancel);
        // Every language shows all tabs side by side, German with its source wording too.
        QCOMPARE(f.values.value("tabsFit"), QStringLiteral("yes"));
        QVERIFY(f.values.contains("tablesCut"));
        QCOMPARE(f.values.value("tablesCut"), QString());
        if (!qtMedia.isEmpty())
            QCOMPARE(f.values.value("qtMedia"), qtMedia);
        QVERIFY(f.values.contains("listCut"));
        QCOMPARE(f.values.value("listCut"), QString());
        QVERIFY(f.texts.size() > 300);
        QVERIFY2(f.values.value("dialogs").toInt() >= 20, qPrintable(f.values.value("dialogs")));
        if (ts.isEmpty())
            return;
        // German texts with a translation of their own, unless they are a translation too
        QSet<QString> german;
        QSet<QString> translated;
        for (const TsMessage &m : readTs(sourceTs(ts))) {
            if (!m.unfinished && m.translation != m.source)
                german.insert(m.source);
            translated.insert(m.translation);
        }
        german.subtract(translated);
        QStringList left;
        for (const QString &text : f.texts)
            if (german.contains(text))
                left << text;
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left in German:\n") + left.join(QLatin1Char('\n'))));
    }

    // On a 1280 x 800 screen the main window fits whole in every language the program offers:
    // none asks for more width or height than the screen has.
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 42;
        QTest::newRow("English") << 31;
        QTest::newRow("English USA") << 51;
        QTest::newRow("Spanish") << 111;
        QTest::newRow("Russian") << 96;
        QTest::newRow("Greek") << 43;
        QTest::newRow("Romanian") << 95;
        QTest::newRow("Finnish") << 36;
    }
    void windowFitsTheScreen()
    {
        QFETCH(int, language);
        const Findings &f = desktopStart(language);
        QVERIFY2(f.finished, qPrintable(f.output));
        QCOMPARE(f.values.value("windowFits"), QStringLiteral("yes"));
    }

    // The time recording shows every column with its title whole in every language, also while
    // the marker of a new record shows and its breaks are being edited: nothing scrolls sideways
    // and the person count stays in view.
    void timeRecordingFitsItsDialog_data() { windowFitsTheScreen_data(); }
    void timeRecordingFitsItsDialog()
    {
        QFETCH(int, language);
        const Findings &f = desktopStart(language);
        QVERIFY2(f.finished, qPrintable(f.output));
        QCOMPARE(f.values.value("timeRecordingFits"), QStringLiteral("yes"));
    }

    // The settings menu's spell-check item is a command, as the German "Rechtschreibprüfung aus"
    // (switch off, shown while it is on) and "… ein": no translation reads as the state instead
    // ("spell check inactive" while it is on), in the menu's form and where the program sets it.
    void spellCheckItemSaysWhatItDoes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("switchOff");
        QTest::addColumn<QString>("switchOn");
        QTest::newRow("Greek") << "gr"
                               << "Απενεργοποίηση ορθογραφικού ελέγχου"
                               << "Ενεργοποίηση ορθογραφικού ελέγχου";
        QTest::newRow("Romanian") << "rm"
                                  << "Dezactivează verificarea ortografică"
                                  << "Activează verificarea ortografică";
        QTest::newRow("Spanish") << "es"
                                 << "Desactivar corrección ortográfica"
                                 << "Activar corrección ortográfica";
        QTest::newRow("Russian") << "ru"
                                 << "Выключить проверку орфографии"
                                 << "Включить проверку орфографии";
    }
    void spellCheckItemSaysWhatItDoes()
    {
        QFETCH(QString, language);
        QFETCH(QString, switchOff);
        QFETCH(QString, switchOn);
        QStringList found;
        for (const TsMessage &m : readTs(sourceTs(language))) {
            if (m.source == QStringLiteral("Rechtschreibprüfung aus"))
                QVERIFY2(m.translation == switchOff, qPrintable(m.context + QLatin1String(": ") + m.translation));
            else if (m.source == QStringLiteral("Rechtschreibprüfung ein"))
                QVERIFY2(m.translation == switchOn, qPrintable(m.context + QLatin1String(": ") + m.translation));
            else
                continue;
            found << m.context;
        }
        found.sort();
        QCOMPARE(found, QStringList({"HNXMainWindow", "HNXMainWindow", "HNXMainWindowClass"}));
    }

    // A daily report has one name in a language: no Spanish text calls it a "parte" where the
    // program says "informe diario".
    void oneNameForADailyReport_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("otherName");
        QTest::newRow("Spanish") << "es"
                                 << "informe diario"
                                 << R"(\bpartes? (diarios?|abiertos?)\b|\b(el|un|del|al) parte\b)";
    }
    void oneNameForADailyReport()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, otherName);
        const QRegularExpression other(otherName, QRegularExpression::CaseInsensitiveOption);
        int named = 0;
        QStringList others;
        for (const TsMessage &m : readTs(sourceTs(language))) {
            named += m.translation.count(name, Qt::CaseInsensitive);
            if (other.match(m.translation).hasMatch())
                others << m.context + QLatin1String(": ") + m.translation.simplified().left(160);
        }
        QVERIFY(named > 10);
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
    }

    // In English and Spanish no two entries of a menu, and no two controls of a window, share the
    // letter of their mnemonic unless their German texts share it too.
    void mnemonicsStayApart()
    {
        // item -> letter per group, in German
        QMap<QString, QMap<QString, QChar>> german;
        const Findings de = startProgram(42);
        QVERIFY2(de.finished, qPrintable(de.output));
        for (const QString &line : de.mnemonics)
            german[line.section('\t', 0, 0)][line.section('\t', 1, 1)] = mnemonic(line.section('\t', 2));
        // the ten list dialogs and the fonts dialog at least
        QVERIFY2(german.size() >= 11, qPrintable(QStringList(german.keys()).join(QLatin1Char('\n'))));
        QStringList shared;
        for (const int language : {31, 111}) {
            const Findings f = startProgram(language);
            QVERIFY2(f.finished, qPrintable(f.output));
            QVERIFY(f.mnemonics.size() > 50);
            QMap<QString, QList<QStringList>> groups; // group -> [item, text]
            for (const QString &line : f.mnemonics)
                groups[line.section('\t', 0, 0)] << QStringList{line.section('\t', 1, 1), line.section('\t', 2)};
            for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
                const QMap<QString, QChar> &sources = german.value(g.key());
                const QList<QStringList> &items = g.value();
                for (int i = 0; i < items.size(); ++i)
                    for (int j = i + 1; j < items.size(); ++j) {
                        if (mnemonic(items[i][1]) != mnemonic(items[j][1]))
                            continue;
                        const QChar a = sources.value(items[i][0]), b = sources.value(items[j][0]);
                        if (a.isNull() || a != b)
                            shared << QStringLiteral("%1 %2: \"%3\" and \"%4\"")
                                          .arg(language)
                                          .arg(g.key(), items[i][1], items[j][1]);
                    }
            }
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // The "user" variant reads the user's own file beside the program's when there is one.
    void userVariantReadsTheUsersFile()
    {
        const QString qm = translationsDir() + QStringLiteral("/hnx_en_user.qm");
        QVERIFY(!QFile::exists(qm));
        const auto removeFile = qScopeGuard([&qm] { QFile::remove(qm); });
        QVERIFY(writeUserTranslation(qm, QStringLiteral("HNXMainWindowClass"), QStringLiteral("Datei"),
                                     QStringLiteral("My diary")));
        const Findings f = startProgram(55);
        QVERIFY2(f.finished, qPrintable(f.output));
        QCOMPARE(f.values.value("messages"), QString());
        QCOMPARE(f.values.value("firstMenu"), QStringLiteral("My diary"));
        // what the user's file leaves out stays German
        QCOMPARE(f.values.value("title"), QStringLiteral("Neues Dokument - Merkfolio"));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        chooseLanguage();
        if (qEnvironmentVariableIsSet(DesktopFontVariable))
            qAddPreRoutine([] { QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9)); });
        return hnxtest::runProgram(argv[0], reportAndQuit);
    }
    hnxtest::prepareEnvironment();
    // Each language is a real start of the program with its dialogs; on a busy machine all of
    // them together take longer than Qt Test's five minutes for one test function.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3000000");
    QApplication app(argc, argv);
    TestTranslations tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_translations.moc"
