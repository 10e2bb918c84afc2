/*
 * Answers the program's message boxes, file dialogs and desktop requests from a script or records
 * them, and supplies helpers for the test environment, layout and system state. The handler of a
 * ScriptedPrompt logs a request, compares it with the first waiting answer and notes whether it
 * was expected. Looking methods such as saw() and text() mark logged boxes as seen. verify() then
 * turns misplaced or unused answers and unseen requests into a test failure.
 */
#include "hnxtest.h"

#include <unistd.h>

#include <QStyle>

#include <QHeaderView>

#include <QStyledItemDelegate>
#include <QTableView>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <cstdlib>

namespace
{
// Falls back in steps: the box's own default if it is possible, then OK for a standard box, then
// the answer that closing gives, then the first possible one, or -1 if there is none.
int defaultAnswer(const HNXMessageRequest &r)
{
    const QList<int> possible = HNXPrompt::possibleAnswers(r);
    const int preferred = r.kind == HNXMessageRequest::Custom ? r.defaultCustomButton : int(r.defaultButton);
    if (possible.contains(preferred))
        return preferred;
    if (r.kind != HNXMessageRequest::Custom && possible.contains(int(QMessageBox::Ok)))
        return int(QMessageBox::Ok);
    int closed = 0;
    if (HNXPrompt::closingAnswer(r, &closed))
        return closed;
    return possible.value(0, -1);
}

// A button of the box, named as the test would write it.
QString buttonName(const HNXMessageRequest &r, int answer)
{
    if (r.kind == HNXMessageRequest::Custom)
        return answer >= 0 && answer < r.customButtons.size()
                   ? QStringLiteral("%1 ('%2')").arg(answer).arg(r.customButtons.at(answer))
                   : QString::number(answer);
    const QMetaObject &box = QMessageBox::staticMetaObject;
    const char *key = box.enumerator(box.indexOfEnumerator("StandardButtons")).valueToKey(answer);
    return key ? QString::fromLatin1(key) : QString::number(answer);
}
} // namespace

// Checks a scripted answer against what the box can really give before using it. The first fault
// found is warned about and kept for verify(), and the box gets its default answer instead.
int ScriptedPrompt::given(const HNXMessageRequest &r, const Answer &a)
{
    const QString box = QStringLiteral("'%1': %2").arg(r.title, r.text);
    const QList<int> possible = HNXPrompt::possibleAnswers(r);
    QString fault;
    int answer = a.button;
    // closingAnswer() replaces the Closed marker in answer, so the next test checks the real
    // button value.
    if (a.button == Closed && !HNXPrompt::closingAnswer(r, &answer)) {
        fault = QStringLiteral("the box %1 cannot be closed without a choice").arg(box);
    } else if (!possible.contains(answer)) {
        QStringList offered;
        for (int p : possible)
            offered << buttonName(r, p);
        fault = QStringLiteral("the answer %1 is none the box %2 can give (%3)")
                    .arg(buttonName(r, answer), box, offered.join(QStringLiteral(", ")));
    } else if (a.checkBox >= 0 && r.checkBoxText.isEmpty()) {
        fault = QStringLiteral("the answer with the check box %1 is for a box without one: %2")
                    .arg(a.checkBox == 1 ? QStringLiteral("ticked") : QStringLiteral("unticked"), box);
    }
    if (!fault.isEmpty()) {
        qWarning("%s", qPrintable(fault));
        m_misplaced << fault;
        return defaultAnswer(r);
    }
    if (a.checkBox >= 0 && r.checkBoxChecked)
        *r.checkBoxChecked = a.checkBox == 1;
    return answer;
}

// Each request adds one entry to m_messages and one to m_messageSeen (files likewise), so every
// return path must append its mark or the indexes drift apart.
ScriptedPrompt::ScriptedPrompt()
{
    HNXPrompt::setMessageHandler([this](const HNXMessageRequest &r) {
        m_messages << r;
        // A notice uses up no scripted answer, even if its title would match one, and needs no
        // look.
        if (r.kind == HNXMessageRequest::Notice) {
            m_messageSeen << true;
            return defaultAnswer(r);
        }
        // answer(0, true) of the former interface still compiles, its 0 read as an empty name.
        if (!m_answers.isEmpty() && m_answers.first().box.isEmpty())
            m_misplaced << QStringLiteral("a scripted answer %1 names no box (it came to '%2': %3)")
                               .arg(m_answers.first().button)
                               .arg(r.title, r.text);
        // Only the first answer is tried, so boxes must come in scripted order. An answer with an
        // empty name matches any box and is used up here, though already recorded as misplaced.
        if (!m_answers.isEmpty() && (r.title.contains(m_answers.first().box) || r.text.contains(m_answers.first().box))) {
            m_messageSeen << true;
            return given(r, m_answers.takeFirst());
        }
        // A tolerated box may come between the scripted ones.
        if (tolerated(r.title)) {
            m_messageSeen << true;
            return defaultAnswer(r);
        }
        // The answer stays in the queue: it may still meet its box later, and verify() reports it
        // if not.
        if (!m_answers.isEmpty()) {
            const Answer &next = m_answers.first();
            const QString fault = QStringLiteral("the answer %1 for the box '%2' came to another box: '%3': %4")
                                      .arg(next.button)
                                      .arg(next.box, r.title, r.text);
            qWarning("%s", qPrintable(fault));
            m_misplaced << fault;
        }
        m_messageSeen << false;
        return defaultAnswer(r);
    });
    HNXPrompt::setFileHandler([this](const HNXFileRequest &r) {
        m_files << r;
        if (!m_fileAnswers.isEmpty() && r.caption.contains(m_fileAnswers.first().dialog)) {
            m_fileSeen << true;
            return m_fileAnswers.takeFirst().paths;
        }
        if (tolerated(r.caption)) {
            m_fileSeen << true;
            return QStringList();
        }
        if (!m_fileAnswers.isEmpty()) {
            const QString fault = QStringLiteral("the file answer for the dialog '%1' came to another dialog: '%2'")
                                      .arg(m_fileAnswers.first().dialog, r.caption);
            qWarning("%s", qPrintable(fault));
            m_misplaced << fault;
        }
        m_fileSeen << false;
        return QStringList();
    });
}

ScriptedPrompt::~ScriptedPrompt()
{
    // The handlers capture this, so they go before the members do.
    HNXPrompt::setMessageHandler({});
    HNXPrompt::setFileHandler({});
    verify();
}

bool ScriptedPrompt::tolerated(const QString &title) const
{
    // An empty entry is skipped because contains() is true for an empty string, which would
    // tolerate every title.
    for (const QString &t : m_tolerated)
        if (!t.isEmpty() && title.contains(t))
            return true;
    return false;
}

QStringList ScriptedPrompt::texts() const
{
    QStringList out;
    for (const HNXMessageRequest &m : m_messages)
        out << m.text;
    return out;
}

bool ScriptedPrompt::saw(const QString &fragment) const
{
    bool found = false;
    // The loop runs on after a hit, so every matching box is marked as seen.
    for (int i = 0; i < m_messages.size(); ++i)
        if (m_messages.at(i).text.contains(fragment) || m_messages.at(i).title.contains(fragment)) {
            m_messageSeen[i] = true;
            found = true;
        }
    return found;
}

bool ScriptedPrompt::sawTexts(const QStringList &expected) const
{
    const QStringList actual = texts();
    if (actual != expected) {
        qWarning("the boxes said:\n   %s\nnot:\n   %s", qPrintable(actual.join(QStringLiteral("\n   "))),
                 qPrintable(expected.join(QStringLiteral("\n   "))));
        return false;
    }
    m_messageSeen.fill(true);
    return true;
}

// Negative indexes count from the end: with three boxes, -1 gives 2 and -4 gives -1, which is
// refused. The pointer leads into m_messages, so it must not be kept past the next box or clear().
const HNXMessageRequest *ScriptedPrompt::lookAt(int index) const
{
    const int i = index < 0 ? m_messages.size() + index : index;
    if (i < 0 || i >= m_messages.size())
        return nullptr;
    m_messageSeen[i] = true;
    return &m_messages.at(i);
}

QString ScriptedPrompt::text(int index) const
{
    const HNXMessageRequest *box = lookAt(index);
    return box ? box->text : QString();
}

QString ScriptedPrompt::title(int index) const
{
    const HNXMessageRequest *box = lookAt(index);
    return box ? box->title : QString();
}

bool ScriptedPrompt::sawFile(const QString &fragment) const
{
    bool found = false;
    for (int i = 0; i < m_files.size(); ++i)
        if (m_files.at(i).caption.contains(fragment)) {
            m_fileSeen[i] = true;
            found = true;
        }
    return found;
}

QString ScriptedPrompt::caption(int index) const
{
    const int i = index < 0 ? m_files.size() + index : index;
    if (i < 0 || i >= m_files.size())
        return QString();
    m_fileSeen[i] = true;
    return m_files.at(i).caption;
}

// Adds up misplaced answers, unused ones and unseen boxes and dialogs, and returns true only if
// there are none.
bool ScriptedPrompt::verify()
{
    QStringList faults = m_misplaced;
    for (const Answer &a : qAsConst(m_answers))
        faults << QStringLiteral("scripted answer %1 was left for a box '%2' that never came").arg(a.button).arg(a.box);
    for (const FileAnswer &f : qAsConst(m_fileAnswers))
        faults << QStringLiteral("scripted file answer '%1' was left for a file dialog '%2' that never came")
                      .arg(f.paths.join(u','), f.dialog);
    for (int i = 0; i < m_messages.size(); ++i)
        if (!m_messageSeen.at(i))
            faults << QStringLiteral("a box the test neither answered nor looked at: '%1': %2")
                          .arg(m_messages.at(i).title, m_messages.at(i).text);
    for (int i = 0; i < m_files.size(); ++i)
        if (!m_fileSeen.at(i))
            faults << QStringLiteral("a file dialog the test neither answered nor looked at: '%1'")
                          .arg(m_files.at(i).caption);
    // Everything is settled before the verdict, so a later call, such as the destructor's after
    // clear(), does not report it twice.
    m_answers.clear();
    m_fileAnswers.clear();
    m_misplaced.clear();
    m_messageSeen.fill(true);
    m_fileSeen.fill(true);
    // A test that has already failed returned early; what it left says nothing more.
    if (faults.isEmpty() || QTest::currentTestFailed())
        return faults.isEmpty();
    // qFail() only records the failure; QFAIL would need a void function, as it returns without a
    // value.
    QTest::qFail(qPrintable(faults.join(QStringLiteral("\n   "))), __FILE__, __LINE__);
    return false;
}

void ScriptedPrompt::clear()
{
    verify();
    m_messages.clear();
    m_files.clear();
    m_messageSeen.clear();
    m_fileSeen.clear();
}

RecordingDesktop::RecordingDesktop(bool result)
{
    HNXDesktop::setHandler([this, result](const HNXDesktopRequest &r) {
        requests << r;
        return result;
    });
}

RecordingDesktop::RecordingDesktop(std::initializer_list<HNXDesktopRequest::Kind> kinds)
{
    // The kinds listed here fail and others succeed. They are copied into a QList because an
    // initializer_list's elements last only for the constructor call.
    HNXDesktop::setHandler([this, failing = QList<HNXDesktopRequest::Kind>(kinds)](const HNXDesktopRequest &r) {
        requests << r;
        return !failing.contains(r.kind);
    });
}

RecordingDesktop::~RecordingDesktop()
{
    HNXDesktop::setHandler({});
}

namespace hnxtest
{

// Must run before the application object is built, since Qt picks its platform from
// QT_QPA_PLATFORM at that point.
void prepareEnvironment()
{
    // One private home per test process, removed at exit.
    static QTemporaryDir *home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/hnxtest-XXXXXX"));
    const QByteArray h = home->path().toLocal8Bit();
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_RUNTIME_DIR", h + "/.runtime");
    QDir().mkpath(home->path() + QStringLiteral("/.runtime"));
    QFile::setPermissions(home->path() + QStringLiteral("/.runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A platform already set is kept, which lets the xcb chosen by runRowOnXvfb() reach its child.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Deleting the object removes the folder; a crash skips this and leaves it behind.
    std::atexit([] { delete home; });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velquist.de"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
}

// Runs the command-line program on file and returns what it printed, even after an error. A
// nonzero exit is otherwise only a warning, so a caller that depends on success must pass
// exitCode.
QString sqlite3(const QString &file, const QString &sql, int *exitCode)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    if (p.exitCode() != 0 || p.exitStatus() != QProcess::NormalExit)
        qWarning("sqlite3 %s: %s", qPrintable(file), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString sourceDir()
{
    const QByteArray env = qgetenv("HNX_SOURCE_DIR");
    return env.isEmpty() ? QString() : QString::fromLocal8Bit(env);
}

QString fixture(const QString &relativePath)
{
    return sourceDir() + QStringLiteral("/tests/fixtures/") + relativePath;
}

// Runs the current test row again in a child process on a virtual screen. A row asks
// onXvfbScreen() first: false in the parent leads here, true in the child leads to the real work.
void runRowOnXvfb(const QSize &screen)
{
    // The variable is set for the child, so finding it here means the child got another screen;
    // failing now avoids starting children without end.
    QVERIFY2(qEnvironmentVariable("HNX_XVFB_ROW").isEmpty(), "the virtual screen is not the one asked for");
    const QString function = QLatin1String(QTest::currentTestFunction());
    const QString tag = QLatin1String(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HNX_XVFB_ROW"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 %1x%2x24").arg(screen.width()).arg(screen.height()),
                 QCoreApplication::applicationFilePath(), function + QLatin1Char(':') + tag});
    QVERIFY2(child.waitForStarted(), "xvfb-run is missing");
    QVERIFY(child.waitForFinished(300000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // Exit code 0 is not enough, because a skipped row also ends with it. The log must hold a PASS
    // line ending in ::function(tag).
    const QByteArray passedRow = QStringLiteral("::%1(%2)").arg(function, tag).toUtf8();
    bool passed = false;
    for (const QByteArray &line : output.split('\n'))
        passed = passed || (line.startsWith("PASS   : ") && line.endsWith(passedRow));
    QVERIFY2(passed, output.constData());
}

bool onXvfbScreen(const QSize &screen)
{
    return !qEnvironmentVariable("HNX_XVFB_ROW").isEmpty() &&
           QGuiApplication::platformName() == QLatin1String("xcb") &&
           QGuiApplication::primaryScreen()->size() == screen;
}

QStringList clippedTexts(const QWidget *top)
{
    QStringList clipped;
    // isVisibleTo() asks whether the widget would show along with top, so top itself need not be
    // shown. A label 80 wide that needs 95 is listed as QLabel 'Total' 80/95.
    auto check = [&](const QWidget *widget, const QString &text) {
        if (text.isEmpty() || !widget->isVisibleTo(top))
            return;
        const int needed = widget->sizeHint().width();
        if (widget->width() < needed)
            clipped << QStringLiteral("%1 '%2' %3/%4")
                           .arg(QLatin1String(widget->metaObject()->className()), text)
                           .arg(widget->width())
                           .arg(needed);
    };
    for (const QAbstractButton *button : top->findChildren<QAbstractButton *>())
        check(button, button->text());
    // Wrapping labels are left out since their text can break into more lines, and picture labels
    // since they show no text.
    for (const QLabel *label : top->findChildren<QLabel *>())
        if (!label->wordWrap() && label->pixmap(Qt::ReturnByValue).isNull())
            check(label, label->text());
    return clipped;
}

// Lists header and cell texts wider than their column. With asShown the delegate's formatted text
// is measured, otherwise the plain text of the value.
QStringList clippedCells(const QTableView *view, bool asShown)
{
    QStringList clipped;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return clipped;
    const QHeaderView *header = view->horizontalHeader();
    // A cell's text sits between the style's margins on both sides.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    auto report = [&](int column, const QString &text, int needed) {
        const int width = view->columnWidth(column);
        if (width < needed)
            clipped << QStringLiteral("%1: '%2' %3/%4").arg(column).arg(text).arg(width).arg(needed);
    };
    for (int c = 0; c < model->columnCount(); ++c) {
        // A hidden column has width 0 and would be reported for each text.
        if (view->isColumnHidden(c))
            continue;
        report(c, model->headerData(c, Qt::Horizontal).toString(), header->sectionSizeHint(c));
        // A delegate set for the column goes before the view's own. If it is no
        // QStyledItemDelegate the cast gives null, and the plain value text is measured.
        const auto *delegate = qobject_cast<const QStyledItemDelegate *>(
            view->itemDelegateForColumn(c) ? view->itemDelegateForColumn(c) : view->itemDelegate());
        for (int r = 0; r < model->rowCount(); ++r) {
            const QVariant value = model->index(r, c).data();
            const QString text = asShown && delegate ? delegate->displayText(value, view->locale()) : value.toString();
            if (!text.isEmpty())
                report(c, text, view->fontMetrics().horizontalAdvance(text) + margins);
        }
    }
    return clipped;
}
} // namespace hnxtest

int hnxtest::countRed(const QImage &image)
{
    int n = 0;
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c) {
            const QColor p = image.pixelColor(c, r);
            // The limits are strict: (201, 79, 79) counts as red, (200, 0, 0) does not.
            if (p.red() > 200 && p.green() < 80 && p.blue() < 80)
                ++n;
        }
    return n;
}

// Stops the run if a test class hides the init() or cleanup() of HNXTestCase. Test objects that do
// not inherit that class are left alone.
void hnxtest::checkTestObject(const QObject *testObject)
{
    if (!testObject->inherits("HNXTestCase"))
        return;
    const QMetaObject *meta = testObject->metaObject();
    for (const char *slot : {"init()", "cleanup()"}) {
        const int index = meta->indexOfMethod(slot);
        if (index >= 0 && qstrcmp(meta->method(index).enclosingMetaObject()->className(), "HNXTestCase") != 0)
            qFatal("%s declares %s: put its steps into setUp()/tearDown(), so that the common reset still runs",
                   meta->className(), slot);
    }
}

// True only for root. On CI the lack of root is a recorded failure, elsewhere just a note; in both
// cases the caller gets false and has to leave out its check.
bool hnxtest::secondUserAvailable()
{
    if (::geteuid() == 0)
        return true;
    if (qEnvironmentVariableIsSet("CI"))
        QTest::qFail("CI must run the suite as root: only root can act as a second user here", __FILE__, __LINE__);
    else
        qInfo("not checked: acting as a second user takes root");
    return false;
}

bool hnxtest::runsAsRoot()
{
    return ::geteuid() == 0;
}

// Reads the boot time in seconds since 1970 from the kernel's btime line: btime 1700000000 gives
// 1700000000. 0 means the file could not be opened or has no such line.
qint64 hnxtest::systemStart()
{
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : stat.readAll().split('\n'))
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}
