// Spell checking: the Hunspell service with the real German dictionary and a tiny Latin-1 one,
// the highlighter's marks, the editors' context menus and the interactive check.
#include "hnxtest.h"
#include "oddfiles.h"

#include "hnxpaths.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxspellcheckerdialog.h"
#include "hnxspellcheckerhighlighter.h"
#include "hnxspellcheckersupport.h"
#include "hnxspellcheckertextedit.h"
#include "hnxtestcase.h"
#include "spellanswertable.h"
#include "spellchecker.h"
#include "spelldialoganswerer.h"
#include "stubshell.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <hunspell/hunspell.hxx>

#include <functional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using Range = QPair<int, int>; // start, length
// Lets a list of ranges be a column value in a test table, as the highlighter rows with their
// expected marks need it.
Q_DECLARE_METATYPE(QList<Range>)

namespace
{

// Path of the German dictionary without an extension. Callers append ".aff", ".dic" or the
// upper-case forms, while SpellChecker::load() takes the base as it is.
QString germanBase()
{
    return HNXPaths::besideProgram(QStringLiteral("Dictionaries")) + QStringLiteral("/hnx_DE");
}

// A file that cannot be opened yields the text "<missing>" and not an empty array, so a comparison
// with an expected empty or filled file cannot pass by accident.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the whole content; the bytes are flushed when f goes out of scope. QVERIFY in a helper
// leaves the helper alone: the failure is recorded, but the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Misspelling marks the highlighter set in a document, block by block, as document positions.
QList<Range> marks(QTextDocument *document)
{
    // A syntax highlighter keeps its formats in each block's layout, not in the document's
    // character formats, so they are read from there. Layout ranges count from the start of their
    // block. In "Testt\nund Testt" the second block begins at 6 and its mark at 4, which gives
    // document position 10.
    QList<Range> out;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        for (const QTextLayout::FormatRange &r : b.layout()->formats()) {
            if (r.format.underlineStyle() == QTextCharFormat::WaveUnderline && r.format.underlineColor() == Qt::red)
                out << Range(b.position() + r.start, r.length);
        }
    }
    // Sorted by start, then length, so that the comparisons do not depend on the order in which
    // the highlighter set its formats within a block.
    std::sort(out.begin(), out.end());
    return out;
}

// Every n-th word of the German dictionary that is letters only, without its affix flags.
QStringList dictionaryWords(int every)
{
    // If the dictionary cannot be opened the list is empty. The tests that use it therefore check
    // a minimum size first, or they would pass without having compared a word.
    QFile file(germanBase() + QStringLiteral(".dic"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    file.readLine(); // the word count
    for (int line = 0; !file.atEnd(); ++line) {
        // "Haus/ABC" becomes "Haus". An entry without a slash keeps its line end through
        // section(), which is why the result is trimmed.
        const QString word = QString::fromUtf8(file.readLine()).section(QLatin1Char('/'), 0, 0).trimmed();
        // At least two letters are required, so a caller may drop one at size() / 2 and still has
        // a word left that is not empty.
        if (line % every == 0 && word.size() > 1 &&
            std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
            out << word;
    }
    return out;
}

// Hunspell on its own, asked directly, as the reference for the checker's answers.
class PlainHunspell
{
public:
    // Hunspell takes the two paths as C strings. The temporary byte arrays live until the
    // constructor call is over, which is long enough as the paths are needed for opening the
    // files.
    PlainHunspell()
        : hunspell((germanBase() + QStringLiteral(".aff")).toLocal8Bit().constData(),
                   (germanBase() + QStringLiteral(".dic")).toLocal8Bit().constData())
    {
    }
    // toStdString() yields UTF-8, which fits because the German dictionary is UTF-8, as
    // germanDictionary() checks. With a dictionary in another encoding this reference would give
    // wrong answers.
    bool spell(const QString &word) { return hunspell.spell(word.toStdString()); }

private:
    Hunspell hunspell;
};

// Takes file access rights away from root too, for the time it lives.
class NoPrivileges
{
public:
    // Root passes permission checks that stop other users, so a test for missing write access
    // would not fail as intended in a run as root. On Linux a file system user id other than 0
    // takes that privilege away for file access only. For an ordinary user nothing is changed.
    NoPrivileges() : m_root(geteuid() == 0)
    {
        if (m_root)
            setfsuid(65534);
    }
    // Setting the id back to 0 restores root's file access, so keep the object's scope as small as
    // the call under test. The clean-up of the temporary folder needs the rights again.
    ~NoPrivileges()
    {
        if (m_root)
            setfsuid(0);
    }

private:
    bool m_root;
};

// The main window as the spell-checking editors see it.
using FakeShell = hnxtest::WindowShell;

// Flattens a menu to its labels, with "---" for a separator, so that entries and their order can
// be compared as one list.
QStringList actionTexts(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("---") : a->text());
    return out;
}

// The result is in viewport coordinates and needs a laid-out editor, so the callers show it first.
// The caret rectangle sits on the border between two characters; two pixels to the right the point
// falls into the character behind the position. For position 6 in "Die Fliesenlegr" that is the
// "i".
QPoint pointOfPosition(QTextEdit *edit, int position)
{
    QTextCursor c(edit->document());
    c.setPosition(position);
    return edit->cursorRect(c).center() + QPoint(2, 0);
}

} // namespace

// The tests share one fixture: a temporary folder, a user dictionary path in it and a German
// checker, which setUp() also publishes as g_spellChecker. The editors and their highlighters
// reach the checker through that global, so a test can take it away by clearing the pointer while
// m_checker still owns the object. The service tests mostly build further checkers of their own,
// the later groups drive editors, menus and the check dialog.
class TestSpell : public HNXTestCase
{
    Q_OBJECT

protected:
    void setUp() override;
    void tearDown() override;

private slots:
    void initTestCase();

    // the service
    void germanDictionary();
    void latin1Dictionary();
    void unusableDictionary_data();
    void unusableDictionary();
    void userDictionaryReadAndCreated();
    void userDictionaryAppend();
    void userDictionaryReadOnly();
    void userDictionaryCannotOpen();
    void userDictionaryIsDevice();
    void userDictionaryNeverWrittenThrough_data();
    void userDictionaryNeverWrittenThrough();
    void ignoreWordStaysInMemory();
    void answersAsTheDictionaryGivesThem();
    void answerTableBounds();
    void upperCaseFileNamesBesideProgram();

    // highlighter
    void highlightRanges_data();
    void highlightRanges();
    void highlightFollowsOnOffAndMainWindow();
    void highlightWithoutSpellChecker();
    void highlightPixels();
    void highlightLongText();
    void highlightInsideAcceptedJoinedToken();

    // context menu
    void contextMenu_data();
    void contextMenu();
    void contextMenuShownOnRightClick();
    void replaceKeepsCaret_data();
    void replaceKeepsCaret();
    void addToDictionaryFromMenu();

    // interactive check
    void checkWithoutErrors_data();
    void checkWithoutErrors();
    void checkIgnoreOnceAndAll();
    void checkReplaceAll();
    void checkAbortAndLeadingDigits();
    void checkReplaceWithoutSuggestionDeletes();
    void checkAddToDictionaryAndPosition();
    void checkWithoutSpellChecker();

private:
    // Lies inside m_dir, so each new folder brings a new user dictionary. Tests read this file to
    // see what was really stored.
    QString m_userDict;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The owner of the checker; g_spellChecker is only a plain pointer to it and has to be cleared
    // before this is reset.
    std::unique_ptr<SpellChecker> m_checker;
    // Stays null except in the test that needs a main window. It is deleted in tearDown(), after
    // that test's editors, which are local variables, are gone.
    FakeShell *m_shell = nullptr;
};

void TestSpell::initTestCase()
{
    // A failure here makes Qt Test skip the whole class, and the message names the path that was
    // looked for. Without the dictionary nearly each later test would fail for the same reason.
    QVERIFY2(SpellChecker::dictionaryFilesExist(germanBase()), qPrintable(germanBase()));
}

void TestSpell::setUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The file does not exist yet at this point. load() below creates it empty, and several tests
    // rely on its size being 0 until a word is added.
    m_userDict = m_dir->filePath(QStringLiteral("hnx_userDict_DE.txt"));
    m_checker = std::make_unique<SpellChecker>(m_userDict);
    // On failure the macro returns at once, so g_spellChecker is not set to a checker that could
    // not load.
    QVERIFY(m_checker->load(germanBase()));
    g_spellChecker = m_checker.get();
}

// Takes things down in reverse: first the global pointers, then the objects they pointed to, last
// the folder with the user dictionary. An editor or highlighter must not find a pointer to a
// destroyed checker.
void TestSpell::tearDown()
{
    g_spellChecker = nullptr;
    // Forgotten before it goes, not after.
    g_mainWindow = nullptr;
    delete m_shell;
    m_shell = nullptr;
    m_checker.reset();
    // Gives the owner write access back after userDictionaryReadOnly() took it away. If there is
    // no such file the call merely fails, and its result is not needed. The folder is null if
    // setUp() never came to create it.
    if (m_dir)
        QFile::setPermissions(m_userDict, QFile::ReadOwner | QFile::WriteOwner);
    m_dir.reset();
}

// ---- the service ------------------------------------------------------------------------------

void TestSpell::germanDictionary()
{
    // Debian's affix file has an empty line before its SET line: the encoding still is UTF-8.
    QCOMPARE(m_checker->encodingName(), QStringLiteral("UTF-8"));
    QVERIFY(m_checker->isReady());
    for (const char *word : {"Mängel", "Größe", "Straße", "Überstunden", "Baustelle"})
        QVERIFY2(m_checker->spell(QString::fromUtf8(word)), word);
    // The misspelling used throughout the tests is "Fliesenleger" without its last "e". This line
    // makes sure that the installed dictionary really rejects it.
    QVERIFY(!m_checker->spell(QStringLiteral("Fliesenlegr")));
    // Only membership is checked, since the full list and its order depend on the installed
    // dictionary.
    QVERIFY(m_checker->suggest(QStringLiteral("Fliesenlegr")).contains(QStringLiteral("Fliesenleger")));
    QVERIFY(m_checker->suggest(QStringLiteral("Mängl")).contains(QStringLiteral("Mängel")));
    QVERIFY(m_checker->suggest(QString()).isEmpty());
    // The on/off state is the editors' business; the service checks either way.
    m_checker->setActive(false);
    QVERIFY(!m_checker->spell(QStringLiteral("Fliesenlegr")));
}

// Words travel as UTF-16 in Qt and have to be converted to the dictionary's encoding and the
// suggestions back again. In ISO8859-1 the "ß" is one byte, in UTF-8 two, so a checker that
// ignored the SET line would reject "Größe" or garble it in suggestions.
void TestSpell::latin1Dictionary()
{
    SpellChecker latin1{QString()};
    QVERIFY(latin1.load(hnxtest::fixture(QStringLiteral("spell/latin1"))));
    QCOMPARE(latin1.encodingName(), QStringLiteral("ISO8859-1"));
    QVERIFY(latin1.spell(QStringLiteral("Größe")));
    QVERIFY(latin1.spell(QStringLiteral("Überstunden")));
    QVERIFY(!latin1.spell(QStringLiteral("Grösse")));
    QCOMPARE(latin1.suggest(QStringLiteral("Grösse")), QStringList{"Größe"});
    latin1.addToUserDictionary(QStringLiteral("Fußpfette")); // no user dictionary: in memory only
    QVERIFY(latin1.spell(QStringLiteral("Fußpfette")));
}

// An empty byte array means that the file is not written at all. An empty message column means
// that load() has to fail without a box; otherwise the one warning must contain the text.
void TestSpell::unusableDictionary_data()
{
    QTest::addColumn<QByteArray>("affix");
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << QByteArray() << QByteArray() << QString();
    QTest::newRow("no word list") << QByteArray("SET UTF-8\n") << QByteArray() << QString();
    // The empty line before SET has to be skipped here as well. The warning names the encoding, so
    // the reader of it learns what is wrong with the dictionary.
    QTest::newRow("unknown encoding") << QByteArray("\nSET FOO-99\n") << QByteArray("1\nHaus\n")
                                      << QStringLiteral("FOO-99");
}

void TestSpell::unusableDictionary()
{
    QFETCH(QByteArray, affix);
    QFETCH(QByteArray, words);
    QFETCH(QString, message);

    const QString base = m_dir->filePath(QStringLiteral("broken"));
    if (!affix.isEmpty())
        writeFile(base + ".aff", affix);
    if (!words.isEmpty())
        writeFile(base + ".dic", words);
    // Created before load(), because the warning about the encoding comes up during that call and
    // has to be recorded.
    ScriptedPrompt prompt;
    SpellChecker broken(m_userDict);
    // A failed load leaves an object that can still be called. It accepts each word, so a
    // highlighter using it marks nothing.
    QVERIFY(!broken.load(base));
    QVERIFY(!broken.isReady());
    // Nothing is marked and nothing is offered; no crash on any call.
    QVERIFY(broken.spell(QStringLiteral("Hauss")));
    QVERIFY(broken.suggest(QStringLiteral("Hauss")).isEmpty());
    broken.ignoreWord(QStringLiteral("Hauss"));
    if (message.isEmpty()) {
        QVERIFY(prompt.messages().isEmpty());
    } else {
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().at(0).kind, HNXMessageRequest::Warning);
        QVERIFY(prompt.text(0).contains(message));
    }
}

void TestSpell::userDictionaryReadAndCreated()
{
    const QString path = m_dir->filePath(QStringLiteral("eigene.txt"));
    // The empty line in the middle checks that reading goes on behind it: "Fugenband" after it
    // must be known too.
    writeFile(path, "Estrichleger\n\nFugenband\n");
    SpellChecker withWords(path);
    QVERIFY(withWords.load(germanBase()));
    QVERIFY(withWords.spell(QStringLiteral("Estrichleger")));
    QVERIFY(withWords.spell(QStringLiteral("Fugenband")));
    QVERIFY(!m_checker->spell(QStringLiteral("Estrichleger"))); // another checker does not know them

    // The checker of init() found no file and created it empty.
    QVERIFY(QFileInfo::exists(m_userDict));
    QCOMPARE(QFileInfo(m_userDict).size(), 0);
}

void TestSpell::userDictionaryAppend()
{
    m_checker->addToUserDictionary(QStringLiteral("Estrichleger"));
    m_checker->addToUserDictionary(QStringLiteral("Dachgeschoßausbau"));
    QVERIFY(m_checker->spell(QStringLiteral("Estrichleger")));
    // Stored are one word per line, in UTF-8, in the order of adding and with a line end after the
    // last one, so the next word can simply be appended.
    QCOMPARE(readFile(m_userDict), QByteArray("Estrichleger\nDachgeschoßausbau\n"));
    // A new run reads them back.
    SpellChecker next(m_userDict);
    QVERIFY(next.load(germanBase()));
    QVERIFY(next.spell(QStringLiteral("Dachgeschoßausbau")));
}

void TestSpell::userDictionaryReadOnly()
{
    // The fixture's checker has already created this file empty. It is filled now and read by a
    // second checker, as the first one would not notice the new content.
    writeFile(m_userDict, "Estrichleger\n");
    QFile::setPermissions(m_userDict, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    SpellChecker checker(m_userDict);
    QVERIFY(checker.load(germanBase()));
    QVERIFY(checker.spell(QStringLiteral("Estrichleger")));

    ScriptedPrompt prompt;
    {
        // Only the append runs without root's rights. Loading took place before, and the rights
        // are back when the file is read again for the last comparison.
        NoPrivileges asUser;
        checker.addToUserDictionary(QStringLiteral("Fugenbnd"));
    }
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
    QCOMPARE(prompt.text(0), QStringLiteral("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n(Evtl. fehlende "
                                            "Schreibrechte)\nHinzufügen des Wortes nicht möglich!")
                                 .arg(m_userDict));
    // The service reports the problem itself and knows no editor, so the box has no parent window.
    QVERIFY(prompt.messages().at(0).parent == nullptr);
    QVERIFY(checker.spell(QStringLiteral("Fugenbnd"))); // accepted for this run all the same
    QCOMPARE(readFile(m_userDict), QByteArray("Estrichleger\n"));
}

void TestSpell::userDictionaryCannotOpen()
{
    // Its folder is a file: it can neither be read nor created.
    const QString blocker = m_dir->filePath(QStringLiteral("kein-ordner"));
    writeFile(blocker, "x");
    // A path below a plain file cannot be opened or created by anyone, root included, so this test
    // does not need NoPrivileges.
    const QString path = blocker + QStringLiteral("/hnx_userDict_DE.txt");
    ScriptedPrompt prompt;
    SpellChecker checker(path);
    // Trouble with the user dictionary does not make load() fail: the box is shown, and the German
    // words are checked as usual.
    QVERIFY(checker.load(germanBase()));
    QVERIFY(prompt.sawTexts(
        QStringList{QStringLiteral("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden").arg(path)}));
    QVERIFY(checker.spell(QStringLiteral("Baustelle")));
}

void TestSpell::userDictionaryIsDevice()
{
    // A device is never read as word list; a word that cannot be written is reported.
    ScriptedPrompt prompt;
    // On Linux each write to this device fails for lack of space. The first box comes from load(),
    // which refuses the device as a word list, the second from the attempt to add a word.
    SpellChecker checker(QStringLiteral("/dev/full"));
    QVERIFY(checker.load(germanBase()));
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Anwender-Wörterbuch in /dev/full konnte nicht geöffnet werden")),
             qPrintable(prompt.text(0)));
    checker.addToUserDictionary(QStringLiteral("Fugenbnd"));
    QCOMPARE(prompt.messages().size(), 2);
    QVERIFY(prompt.text(1).contains(QStringLiteral("Hinzufügen des Wortes nicht möglich!")));
    QVERIFY(checker.spell(QStringLiteral("Fugenbnd")));
}

void TestSpell::userDictionaryNeverWrittenThrough_data()
{
    // One row for each kind of odd file the helper can make, named after the kind, so a kind added
    // there is tested here without further changes.
    QTest::addColumn<QString>("kind");
    for (const QString &kind : oddfiles::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Anything but a plain file of the user's under the user dictionary's name (a link, one to
// nowhere, a pipe, a folder, a second name of a file elsewhere) is neither read nor written
// through, nor is anything made where it leads: the word is known for the run and the boxes say
// the dictionary could not be used.
void TestSpell::userDictionaryNeverWrittenThrough()
{
    QFETCH(QString, kind);
    const QString folder = m_dir->filePath(QStringLiteral("odd-") + QString(kind).replace(QLatin1Char(' '), '-'));
    QVERIFY(QDir().mkpath(folder));
    // Both targets lie beside the folder and not in it, as the suffix is added to the folder's own
    // path. The kind is part of their names, so the rows do not share files.
    const QString victim = folder + QStringLiteral("-fremd.txt");
    writeFile(victim, "fremd\n");
    const QString nowhere = folder + QStringLiteral("-nirgends.txt");
    const QString path = folder + QStringLiteral("/hnx_userDict_DE.txt");
    struct stat planted;
    QVERIFY(oddfiles::plant(kind, path, victim, nowhere, &planted));
    ScriptedPrompt prompt;
    {
        // The checker is gone before the files are compared, so anything written as late as in its
        // destructor would be noticed as well.
        SpellChecker checker(path);
        QVERIFY(checker.load(germanBase()));
        checker.addToUserDictionary(QStringLiteral("Fugenbnd"));
        QVERIFY(checker.spell(QStringLiteral("Fugenbnd")));
    }
    QCOMPARE(readFile(victim), QByteArray("fremd\n"));
    QVERIFY(!QFileInfo::exists(nowhere));
    // Exactly two boxes: one from load(), one from the attempt to add the word. Asking for the
    // word afterwards brings up no further one.
    QCOMPARE(prompt.messages().size(), 2);
    QVERIFY2(
        prompt.text(0).startsWith(QStringLiteral("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden").arg(path)),
        qPrintable(prompt.text(0)));
    QVERIFY2(prompt.text(1).contains(QStringLiteral("Hinzufügen des Wortes nicht möglich!")),
             qPrintable(prompt.text(1)));
}

void TestSpell::ignoreWordStaysInMemory()
{
    QVERIFY(!m_checker->spell(QStringLiteral("Fliesenlegr")));
    m_checker->ignoreWord(QStringLiteral("Fliesenlegr"));
    QVERIFY(m_checker->spell(QStringLiteral("Fliesenlegr")));
    QCOMPARE(QFileInfo(m_userDict).size(), 0);
}

void TestSpell::answersAsTheDictionaryGivesThem()
{
    // Thousands of words, each also with a letter dropped (mostly wrong then), and words beyond
    // Latin-1: every answer is Hunspell's own for that word, when asked first, when it comes from
    // the answers kept, and after the answers were dropped because the dictionary learnt a word.
    QStringList words;
    for (const QString &word : dictionaryWords(8)) {
        words << word;
        // Drops the letter at half the length: "Haus" becomes "Has". Some results are words again,
        // which does no harm since the reference decides what is right.
        words << QString(word).remove(word.size() / 2, 1);
    }
    QVERIFY2(words.size() > 16000, qPrintable(QString::number(words.size())));
    // The last word added must stay "Fliesenlegr", because the step with ignoreWord() changes just
    // the last expected answer.
    words << QString::fromUtf8("\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1") << QString::fromUtf8("\xE2\x82\xACuro")
          << QString::fromUtf8("\xF0\x9D\x90\x80\xF0\x9D\x90\x80") << QStringLiteral("Ma\u00df")
          << QStringLiteral("Stra\u00dfe") << QStringLiteral("\u00dcberstunden") << QStringLiteral("Fliesenlegr");
    PlainHunspell reference;
    QStringList expected;
    for (const QString &word : words)
        expected << (reference.spell(word) ? QStringLiteral("right ") : QStringLiteral("wrong ")) + word;
    // Makes sure that the reference itself tells words apart. If it had loaded nothing, equal but
    // meaningless answers could agree.
    QVERIFY(expected.contains(QStringLiteral("right Stra\u00dfe")));
    QVERIFY(expected.contains(QStringLiteral("wrong Fliesenlegr")));

    const auto answers = [&] {
        QStringList out;
        for (const QString &word : words)
            out << (m_checker->spell(word) ? QStringLiteral("right ") : QStringLiteral("wrong ")) + word;
        return out;
    };
    // The same list is asked twice: the first round fills the kept answers, the second has to get
    // the same results from them.
    QCOMPARE(answers(), expected);
    QCOMPARE(answers(), expected);
    // Learning the word has to drop the kept answers, or the "wrong" stored for it in the first
    // round would be returned again. All other answers must remain as they were.
    m_checker->ignoreWord(QStringLiteral("Fliesenlegr"));
    expected.last() = QStringLiteral("right Fliesenlegr");
    QCOMPARE(answers(), expected);
}

void TestSpell::answerTableBounds()
{
    SpellAnswerTable table;
    // The table expects the caller to bring the hash. These two helpers compute it the same way
    // for storing and for looking up, which is needed to find a word again.
    const auto find = [&](const QString &word) { return table.find(word, SpellAnswerTable::hashOf(word)); };
    const auto insert = [&](const QString &word, bool correct) {
        table.insert(word, SpellAnswerTable::hashOf(word), correct);
    };
    QCOMPARE(find(QStringLiteral("Haus")), SpellAnswerTable::Unknown);

    // Words of any length keep their own answer; one that differs only at its end is not theirs.
    const QString longWord(70000, QLatin1Char('q'));
    insert(longWord, true);
    insert(QStringLiteral("Haus"), true);
    insert(QStringLiteral("Hau"), false);
    // The empty word is a key like the others: once stored as incorrect it is found as Wrong and
    // must not be taken for an unused place, which would give Unknown.
    insert(QString(), false);
    QCOMPARE(find(longWord), SpellAnswerTable::Right);
    // Changes only the last of the 70000 characters, at index 69999. A table that compared a
    // shortened word or cut its length to 16 bits could hand out the answer of the long word here.
    QCOMPARE(find(QString(longWord).replace(69999, 1, QLatin1Char('r'))), SpellAnswerTable::Unknown);
    QCOMPARE(find(QStringLiteral("Haus")), SpellAnswerTable::Right);
    QCOMPARE(find(QStringLiteral("Hau")), SpellAnswerTable::Wrong);
    QCOMPARE(find(QStringLiteral("Hausb")), SpellAnswerTable::Unknown);
    QCOMPARE(find(QString()), SpellAnswerTable::Wrong);

    // Full, it starts afresh with the word that did not fit.
    table.clear();
    // Fills the table to its limit with different words, each third one correct. For i = 0 the
    // remainder is 0, so "w0" is Right; 199999 leaves 1 when divided by 3, so "w199999" is Wrong.
    for (int i = 0; i < SpellAnswerTable::maxWords; ++i)
        insert(QStringLiteral("w%1").arg(i), i % 3 == 0);
    QCOMPARE(table.size(), SpellAnswerTable::maxWords);
    QCOMPARE(find(QStringLiteral("w0")), SpellAnswerTable::Right);
    QCOMPARE(find(QStringLiteral("w199999")), SpellAnswerTable::Wrong);
    // One word more than fits: the table is emptied and holds just this one, so size() is 1 and
    // "w0" has become Unknown. Forgetting costs only another question to the dictionary, whereas a
    // wrong answer would stay visible.
    insert(QStringLiteral("Haus"), true);
    QCOMPARE(table.size(), 1);
    QCOMPARE(find(QStringLiteral("w0")), SpellAnswerTable::Unknown);
    QCOMPARE(find(QStringLiteral("Haus")), SpellAnswerTable::Right);
}

void TestSpell::upperCaseFileNamesBesideProgram()
{
    // The start-up looks for ".DIC" and ".AFF"; on Linux both spellings must exist.
    QVERIFY(QFileInfo::exists(germanBase() + QStringLiteral(".DIC")));
    QVERIFY(QFileInfo::exists(germanBase() + QStringLiteral(".AFF")));
    QVERIFY(!SpellChecker::dictionaryFilesExist(m_dir->filePath(QStringLiteral("hnx_FI"))));
    // The given name is turned into a path in the Dictionaries folder, and that folder has to
    // exist already, or the user dictionary could not be created in it.
    const QString user = SpellChecker::userDictionaryFile(QStringLiteral("hnx_userDict_DE.txt"));
    QVERIFY(user.endsWith(QStringLiteral("/Dictionaries/hnx_userDict_DE.txt")));
    QVERIFY(QFileInfo(QFileInfo(user).path()).isDir());
}

// ---- highlighter ------------------------------------------------------------------------------

void TestSpell::highlightRanges_data()
{
    // Each expected pair is start and length in the whole document, counted in UTF-16 units. In
    // "Das ist ein Testt." the word starts at 12 and has 5 characters; the full stop behind it is
    // not marked.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Range>>("expected");

    QTest::newRow("one misspelling") << "Das ist ein Testt." << QList<Range>{{12, 5}};
    QTest::newRow("three times") << "Testt und Testt und Testt" << QList<Range>{{0, 5}, {10, 5}, {20, 5}};
    QTest::newRow("blanks kept") << "Das  ist   Testt" << QList<Range>{{11, 5}};
    QTest::newRow("umlauts are letters") << "Mängel und Größe an der Straße" << QList<Range>();
    QTest::newRow("misspelt umlaut word") << "Die Mängl" << QList<Range>{{4, 5}};
    // A comma between letters does not end a word, so the token is judged and marked as a whole: 4
    // + 1 + 6 = 11 characters. In the next row a blank follows the comma, and the comma stays
    // outside the mark.
    QTest::newRow("comma joins words") << "Haus,Garten ist da" << QList<Range>{{0, 11}};
    QTest::newRow("comma after a word") << "Fliesenlegr, Maler" << QList<Range>{{0, 11}};
    QTest::newRow("caret inside") << "Ha^us ist da" << QList<Range>{{0, 5}};
    QTest::newRow("caret alone") << "^ und ^^ und a^" << QList<Range>();
    // Nothing is marked although the last part is misspelt: what follows a backslash is not judged
    // by itself. It is marked only if the same word also stands alone in the paragraph, as the
    // later row with "C:\\Testt" shows.
    QTest::newRow("backslash starts a word") << "Pfad C:\\Programme\\Fliesenlegr" << QList<Range>();
    QTest::newRow("one character") << "a b c x" << QList<Range>();
    // A plain number is passed over, but digits in front of letters belong to the marked word:
    // "3te" is marked from 9 with length 3. The interactive check differs and shows only "te".
    QTest::newRow("number") << "2024 und 3te" << QList<Range>{{9, 3}};
    QTest::newRow("80 characters") << QString(80, 'q') << QList<Range>{{0, 80}};
    QTest::newRow("empty") << "" << QList<Range>();
    QTest::newRow("blanks only") << "   \t " << QList<Range>();
    QTest::newRow("two paragraphs") << "Testt\nund Testt" << QList<Range>{{0, 5}, {10, 5}};
    // A misspelt word is marked wherever it stands as a whole word, also inside a joined token.
    QTest::newRow("inside a comma-joined token") << "Testt und Haus,Testt" << QList<Range>{{0, 5}, {10, 10}};
    // The joined token is rejected as one word and marked from 10 over 10 characters. The mark for
    // the "Testt" in it must not replace or shorten that range.
    QTest::newRow("inside a caret-joined token") << "Baustelle Testt^Haus Testt" << QList<Range>{{10, 10}, {21, 5}};
    QTest::newRow("behind a backslash") << "Testt C:\\Testt" << QList<Range>{{0, 5}, {9, 5}};
    QTest::newRow("underscore joins words") << "Haus_Garten" << QList<Range>{{0, 11}};
    QTest::newRow("superscript digit belongs to the word") << "Haus\u00b2 und Ma\u00df" << QList<Range>{{0, 5}};
    QTest::newRow("quotation marks are not letters")
        << "\u00abTestt\u00bb und \u201eM\u00e4ngl\u201c" << QList<Range>{{1, 5}, {13, 5}};
    QTest::newRow("Greek letters") << "\u03a9\u03bc\u03ad\u03b3\u03b1\u03b1 und Haus" << QList<Range>{{0, 6}};
    // The combining accent has a position of its own and does not split the word: the second word
    // starts at 5 and counts 6 characters.
    QTest::newRow("combining accent") << "Caf\u00e9 Cafe\u0301e" << QList<Range>{{5, 6}};
    // Each of the two letters takes two UTF-16 units, so the mark is 4 long. A check that looked
    // at single units would not recognise them as letters.
    QTest::newRow("letters beyond 16 bits")
        << QString::fromUtf8("\xF0\x9D\x90\x80\xF0\x9D\x90\x80 Haus") << QList<Range>{{0, 4}};
    // The dictionary accepts only the form with "ß", so both other spellings are marked, at 7 with
    // length 7 and at 15 with length 6.
    QTest::newRow("Swiss spelling") << "Stra\u00dfe Strasse Strase" << QList<Range>{{7, 7}, {15, 6}};
}

// Runs the same text through both editor classes, which must mark alike. The marks are read
// straight after setPlainText(), without an event loop in between, so highlighting has to be
// finished when that call returns.
void TestSpell::highlightRanges()
{
    QFETCH(QString, text);
    QFETCH(QList<Range>, expected);
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(text);
    QCOMPARE(marks(edit.document()), expected);

    HNXSpellCheckerCompleterTextEdit completing;
    completing.setPlainText(text);
    QCOMPARE(marks(completing.document()), expected);
}

// Switching the checker on or off does not repaint anything by itself. Connected editors follow
// the main window's signal; others keep their old marks until the pointer enters them or
// slot_rehighlight() is called.
void TestSpell::highlightFollowsOnOffAndMainWindow()
{
    m_shell = new FakeShell;
    // Has to be set before connectToMainWindow(), which takes the window from this global and does
    // nothing without one.
    g_mainWindow = m_shell;
    HNXSpellCheckerTextEdit edit;
    HNXSpellCheckerCompleterTextEdit completing;
    HNXSpellCheckerTextEdit unconnected;
    HNXSpellCheckerSupport::connectToMainWindow(&edit);
    HNXSpellCheckerSupport::connectToMainWindow(&completing);
    HNXSpellCheckerSupport::connectToMainWindow(&edit); // once is enough
    for (QTextEdit *e : {static_cast<QTextEdit *>(&edit), static_cast<QTextEdit *>(&completing),
                         static_cast<QTextEdit *>(&unconnected)})
        e->setPlainText(QStringLiteral("Das ist ein Testt"));
    const QList<Range> marked{{12, 5}};

    g_spellChecker->setActive(false);
    emit m_shell->window.rehighlightAllSpellCheckerWidgets();
    QVERIFY(marks(edit.document()).isEmpty());
    QVERIFY(marks(completing.document()).isEmpty());
    // This editor was never connected, so it still shows the mark although the checker is already
    // off.
    QCOMPARE(marks(unconnected.document()), marked);
    // The pointer entering an editor refreshes it too.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&unconnected, &enter);
    QVERIFY(marks(unconnected.document()).isEmpty());

    g_spellChecker->setActive(true);
    emit m_shell->window.rehighlightAllSpellCheckerWidgets();
    QCOMPARE(marks(edit.document()), marked);
    QCOMPARE(marks(completing.document()), marked);
    unconnected.slot_rehighlight();
    QCOMPARE(marks(unconnected.document()), marked);
}

void TestSpell::highlightWithoutSpellChecker()
{
    // Only the global is cleared; m_checker keeps the object alive until tearDown().
    g_spellChecker = nullptr;
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(QStringLiteral("Das ist ein Testt"));
    QVERIFY(marks(edit.document()).isEmpty());
    HNXSpellCheckerSupport::connectToMainWindow(&edit); // no main window: nothing happens
}

void TestSpell::highlightPixels()
{
    HNXSpellCheckerTextEdit edit;
    // Frame, size and font are fixed so that the position of the word and the thickness of the
    // underline do not depend on the desktop's settings.
    edit.setFrameStyle(QFrame::NoFrame);
    edit.resize(400, 80);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    edit.setFont(font);
    edit.setPlainText(QStringLiteral("Das ist Testt"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The viewport is grabbed and not the whole editor, because cursorRect() gives viewport
    // coordinates and both are compared below.
    const QImage image = edit.viewport()->grab().toImage();

    // Red pixels lie under "Testt" and nowhere under "Das ist ".
    QTextCursor c(edit.document());
    // "Testt" spans the positions 8 to 13 in "Das ist Testt"; the caret's left edge at both gives
    // the horizontal limits of the word.
    c.setPosition(8);
    const int wordLeft = edit.cursorRect(c).left();
    c.setPosition(13);
    const int wordRight = edit.cursorRect(c).left();
    int redInside = 0, redOutside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The limits let through somewhat softened red from the edge of the line, but not the
            // black text or the light background. One pixel of tolerance on each side allows for a
            // wave that reaches slightly beyond the word.
            if (p.red() > 180 && p.green() < 110 && p.blue() < 110)
                (x >= wordLeft - 1 && x <= wordRight + 1 ? redInside : redOutside)++;
        }
    }
    QVERIFY2(redInside > 10, qPrintable(QString::number(redInside)));
    QCOMPARE(redOutside, 0);
}

void TestSpell::highlightLongText()
{
    // A report of thousands of words in paragraphs of fifty, every seventh with a letter
    // dropped: exactly the words Hunspell rejects carry the mark, at their own places.
    PlainHunspell reference;
    QString text;
    QList<Range> expected;
    const QStringList words = dictionaryWords(12);
    QVERIFY2(words.size() > 6000, qPrintable(QString::number(words.size())));
    for (int i = 0; i < words.size(); ++i) {
        QString word = words.at(i);
        // Hits the words 3, 10, 17 and so on.
        if (i % 7 == 3)
            word.remove(word.size() / 2, 1);
        // Whole words are asked as well as shortened ones, since an entry stripped of its affix
        // flags need not be valid alone. One-letter remainders are left out because the
        // highlighter does not judge them. text.size() is taken before the word is appended and so
        // is its start.
        if (word.size() > 1 && !reference.spell(word))
            expected << Range(text.size(), word.size());
        // After each fiftieth word the paragraph ends. Line end and blank both take one position,
        // so offsets in this string equal positions in the document.
        text += word + QLatin1Char(i % 50 == 49 ? '\n' : ' ');
    }
    // Guards against a comparison of two nearly empty lists, which would say nothing about the
    // highlighter.
    QVERIFY2(expected.size() > 500, qPrintable(QString::number(expected.size())));

    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(text);
    QCOMPARE(marks(edit.document()), expected);
    edit.slot_rehighlight(); // the answers now come from what the checker kept
    QCOMPARE(marks(edit.document()), expected);
}

void TestSpell::highlightInsideAcceptedJoinedToken()
{
    // The joined tokens are accepted as they stand, yet where the misspelt word also stands alone
    // in a paragraph, it is marked inside them as a whole word, at their start and at their end;
    // not where it is only part of a word.
    m_checker->ignoreWord(QStringLiteral("Haus,Testt"));
    m_checker->ignoreWord(QStringLiteral("Testt^Dach"));
    m_checker->ignoreWord(QStringLiteral("Haus,Testtx"));
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(QStringLiteral("Testt und Haus,Testt\nTestt^Dach Haus,Testtx Testt\nHaus,Testt"));
    // The second paragraph starts at 21: "Testt" opens its first token there and stands alone at
    // 44, while "Testtx" at 37 is left out as a longer word. The third paragraph, from 50, has no
    // mark, because the misspelt word does not stand alone in it.
    QCOMPARE(marks(edit.document()), (QList<Range>{{0, 5}, {15, 5}, {21, 5}, {44, 5}}));
}

// ---- context menu -----------------------------------------------------------------------------

void TestSpell::contextMenu_data()
{
    QTest::addColumn<bool>("completing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected"); // "suggest", "only-add", "standard+check", "standard"

    // Position 6 lies inside the second word. The first suggestion row and the last row use the
    // same misspelling, so contextMenu() can ask for one fixed word's suggestions.
    QTest::newRow("suggestions") << false << "Die Fliesenlegr kommen" << 6 << false << true << 42 << "suggest";
    QTest::newRow("no suggestions") << false << "Qxzvkjwq" << 2 << false << true << 42 << "only-add";
    QTest::newRow("correct word") << false << "Die Baustelle" << 6 << false << true << 42 << "standard+check";
    // With a selection the editor's own menu comes up, for copying and the like, even though the
    // word under the pointer is misspelt.
    QTest::newRow("selection") << false << "Die Fliesenlegr" << 6 << true << true << 42 << "standard+check";
    QTest::newRow("switched off") << false << "Die Fliesenlegr" << 6 << false << false << 42 << "standard+check";
    // The menu looks at the part under the pointer, here "Haus", which is correct. The highlighter
    // judges the joined token as a whole and marks it, so a marked place can still get the
    // standard menu.
    QTest::newRow("half of Haus,Garten") << false << "Haus,Garten" << 1 << false << true << 42 << "standard+check";
    QTest::newRow("completing, German") << true << "Die Baustelle" << 6 << false << true << 42 << "standard+check";
    QTest::newRow("completing, Finnish") << true << "Die Baustelle" << 6 << false << true << 36 << "standard";
    // The language decides only about the entry for the check. Suggestions for a misspelt word are
    // offered regardless of it.
    QTest::newRow("completing, suggest") << true << "Die Fliesenlegr" << 6 << false << true << 36 << "suggest";
}

void TestSpell::contextMenu()
{
    QFETCH(bool, completing);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, select);
    QFETCH(bool, active);
    QFETCH(int, language);
    QFETCH(QString, expected);

    QSettings().setValue(QStringLiteral("language"), language);
    g_spellChecker->setActive(active);
    std::unique_ptr<QTextEdit> edit;
    if (completing)
        edit = std::make_unique<HNXSpellCheckerCompleterTextEdit>();
    else
        edit = std::make_unique<HNXSpellCheckerTextEdit>();
    edit->resize(400, 100);
    edit->setPlainText(text);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    if (select)
        edit->selectAll();
    // Leaves out the check entry only for the completing editor with language 36; the plain editor
    // gets it with any language.
    const bool withCheck = !completing || language != 36;

    bool suggestionMenu = false;
    // The menu belongs to the caller. It is declared after the editor and therefore destroyed
    // before it. The two texts label the entry for adding a word and the one for the check, and
    // the flag tells which kind of menu was built.
    std::unique_ptr<QMenu> menu(HNXSpellCheckerSupport::createContextMenu(
        edit.get(), pointOfPosition(edit.get(), position), withCheck,
        {QStringLiteral("Zum Wörterbuch hinzufügen"), QStringLiteral("Rechtschreibung prüfen")}, &suggestionMenu));
    const QStringList texts = actionTexts(menu.get());

    if (expected == "suggest") {
        QVERIFY(suggestionMenu);
        // Taken from the checker at run time, so the test holds with any version of the
        // dictionary; what counts is that the menu shows all suggestions in the same order.
        const QStringList suggestions = g_spellChecker->suggest(QStringLiteral("Fliesenlegr"));
        QCOMPARE(texts, suggestions + QStringList({"---", "Zum Wörterbuch hinzufügen"}));
        QVERIFY(menu->actions().first()->font().bold());
        QVERIFY(!menu->actions().last()->font().bold());
    } else if (expected == "only-add") {
        QVERIFY(suggestionMenu);
        QCOMPARE(texts, QStringList{"Zum Wörterbuch hinzufügen"});
    } else {
        QVERIFY(!suggestionMenu);
        QVERIFY(texts.size() > 3); // the editor's own entries
        // The check is appended behind the editor's own entries and set off by a separator, so the
        // last two labels are enough to look at.
        if (expected == "standard+check")
            QCOMPARE(texts.mid(texts.size() - 2), (QStringList{"---", "Rechtschreibung prüfen"}));
        else
            QVERIFY(!texts.contains(QStringLiteral("Rechtschreibung prüfen")));
    }
}

void TestSpell::contextMenuShownOnRightClick()
{
    HNXSpellCheckerCompleterTextEdit edit;
    edit.resize(400, 100);
    edit.setPlainText(QStringLiteral("Die Fliesenlegr kommen"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QStringList seen;
    // Queued before the event is sent, because the editor is expected to come back from the right
    // click only when its menu is closed. The timer fires while the menu is open, picks the entry
    // and closes it. If no menu appears, "seen" stays empty and the check below fails.
    QTimer::singleShot(50, [&seen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = actionTexts(menu);
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Fliesenleger"))
                a->trigger();
        menu->close();
    });
    const QPoint at = pointOfPosition(&edit, 7);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit.viewport()->mapToGlobal(at));
    QApplication::sendEvent(edit.viewport(), &event);
    QVERIFY(event.isAccepted());
    QVERIFY(seen.contains(QStringLiteral("Fliesenleger")));
    QCOMPARE(edit.toPlainText(), QStringLiteral("Die Fliesenleger kommen"));
    QVERIFY(marks(edit.document()).isEmpty());
}

// The caret keeps its place up to and including the start of the word, and moves with the change
// in length behind that. Inside the word 8 becomes 9, although the added letter comes only later
// in the word.
void TestSpell::replaceKeepsCaret_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("expected");
    // "Die Fliesenlegr kommen": the word spans 4..15; "Fliesenleger" is one character longer.
    QTest::newRow("before the word") << 2 << 2;
    QTest::newRow("at the word's start") << 4 << 4;
    QTest::newRow("inside the word") << 8 << 9;
    QTest::newRow("behind the word") << 20 << 21;
}

void TestSpell::replaceKeepsCaret()
{
    QFETCH(int, caret);
    QFETCH(int, expected);
    HNXSpellCheckerTextEdit edit;
    edit.resize(400, 100);
    edit.setPlainText(QStringLiteral("Die Fliesenlegr kommen"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTextCursor c = edit.textCursor();
    c.setPosition(caret);
    edit.setTextCursor(c);
    // This menu is only built, not shown, so its action can be triggered after the editor has
    // handled the event. The flag for the kind of menu is optional and left out with nullptr.
    std::unique_ptr<QMenu> menu(HNXSpellCheckerSupport::createContextMenu(
        &edit, pointOfPosition(&edit, 9), true, {QStringLiteral("add"), QStringLiteral("check")}, nullptr));
    // The editor remembers where the menu was asked for.
    QContextMenuEvent request(QContextMenuEvent::Mouse, pointOfPosition(&edit, 9));
    // Sending the event opens the editor's own menu. The queued call closes it without choosing an
    // entry, so the text is still unchanged when the action of the other menu is triggered.
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    QApplication::sendEvent(edit.viewport(), &request);
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Fliesenleger"))
            a->trigger();
    QCOMPARE(edit.toPlainText(), QStringLiteral("Die Fliesenleger kommen"));
    QCOMPARE(edit.textCursor().position(), expected);
}

void TestSpell::addToDictionaryFromMenu()
{
    HNXSpellCheckerCompleterTextEdit edit;
    edit.resize(400, 100);
    edit.setPlainText(QStringLiteral("Der Estrichlegr kommt, der Estrichlegr geht"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTextCursor c = edit.textCursor();
    // The caret stands far from the word that is clicked, so a menu that moved it or left the word
    // selected would be found out at the end.
    c.setPosition(2);
    edit.setTextCursor(c);
    QCOMPARE(marks(edit.document()).size(), 2);

    QTimer::singleShot(50, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The entry for adding a word is the last one in a suggestion menu, behind the separator.
        menu->actions().last()->trigger();
        menu->close();
    });
    // Position 30 lies in the second "Estrichlegr", which starts at 27. Adding it has to remove
    // the mark of the first one at 4 too, so the whole document is highlighted again.
    const QPoint at = pointOfPosition(&edit, 30);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, at);
    QApplication::sendEvent(edit.viewport(), &event);

    QCOMPARE(readFile(m_userDict), QByteArray("Estrichlegr\n"));
    QVERIFY(marks(edit.document()).isEmpty());
    QCOMPARE(edit.textCursor().position(), 2);
    QVERIFY(!edit.textCursor().hasSelection());
}

// ---- interactive check ------------------------------------------------------------------------

void TestSpell::checkWithoutErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("all accepted") << "Die Baustelle ist 2024 fertig.";
    QTest::newRow("numbers and signs") << "12,5 % -3 +4 (7)";
}

void TestSpell::checkWithoutErrors()
{
    QFETCH(QString, text);
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(text);
    QTextCursor c = edit.textCursor();
    // Put in the middle, so that a run which moves the caret to the start or the end of the text
    // and leaves it there is noticed.
    c.setPosition(text.size() / 2);
    edit.setTextCursor(c);
    ScriptedPrompt prompt;
    // With no answers prepared, the dialog must not come up at all; the list of stops stays empty.
    DialogAnswerer answerer({});
    edit.slot_checkSpelling();
    QVERIFY(answerer.stops.isEmpty());
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(prompt.title(0), QStringLiteral("Rechtschreibprüfung"));
    QCOMPARE(prompt.text(0), QStringLiteral("Die Rechtschreibprüfung konnte keinen Fehler finden."));
    // Unlike the boxes of the service, this one belongs to the editor the check was started from.
    QCOMPARE(prompt.messages().at(0).parent, &edit);
    QCOMPARE(edit.textCursor().position(), text.size() / 2);
}

void TestSpell::checkIgnoreOnceAndAll()
{
    const QString text = QStringLiteral("Der Fliesenlegr kommt. Ein Fliesenlegr geht. Kein Fliesenlegr.");
    {
        HNXSpellCheckerTextEdit edit;
        edit.setPlainText(text);
        ScriptedPrompt prompt;
        // Each entry holds the button to press, the replacement text to type and the place to move
        // the dialog to; empty braces leave a value alone. Three occurrences need three answers,
        // as ignoring once does not teach the checker anything.
        DialogAnswerer answerer({{"btnIgnoreOnce", {}, {}}, {"btnIgnoreOnce", {}, {}}, {"btnIgnoreOnce", {}, {}}});
        edit.slot_checkSpelling();
        QCOMPARE(answerer.stops.size(), 3);
        QCOMPARE(answerer.stops.at(0).word, QStringLiteral("<b>Fliesenlegr</b>"));
        QCOMPARE(answerer.stops.at(0).suggestions, g_spellChecker->suggest(QStringLiteral("Fliesenlegr")));
        // The replacement field is filled in advance with the first suggestion.
        QCOMPARE(answerer.stops.at(0).replacement, answerer.stops.at(0).suggestions.first());
        QVERIFY(prompt.sawTexts(QStringList{"Die Rechtschreibprüfung ist beendet."}));
        QCOMPARE(edit.toPlainText(), text);
    }
    // Now with the completing editor. The word is still unknown at this point because the first
    // part only ignored it once, so one "ignore all" has to spare the other two stops.
    HNXSpellCheckerCompleterTextEdit edit;
    edit.setPlainText(text);
    ScriptedPrompt prompt;
    DialogAnswerer answerer({{"btnIgnoreAll", {}, {}}});
    edit.slot_checkSpelling();
    QCOMPARE(answerer.stops.size(), 1);
    QVERIFY(g_spellChecker->spell(QStringLiteral("Fliesenlegr"))); // for the rest of the run
    QCOMPARE(QFileInfo(m_userDict).size(), 0);
    QVERIFY(prompt.sawTexts(QStringList{"Die Rechtschreibprüfung ist beendet."}));
}

void TestSpell::checkReplaceAll()
{
    // Covers the search of "replace all": it starts at the current stop, ignores case and takes
    // whole words only. The first word lies before that stop and stays, "FLIESENLEGR" is replaced,
    // and "Fliesenlegrs" is a word of its own and gets the third stop.
    const QString text = QStringLiteral("fliesenlegr eins. Fliesenlegr zwei, FLIESENLEGR drei; Fliesenlegrs vier");
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(text);
    ScriptedPrompt prompt;
    // The first stop is left alone, at the second every later whole word is replaced.
    DialogAnswerer answerer(
        {{"btnIgnoreOnce", {}, {}}, {"btnReplaceAll", QStringLiteral("Fliesenleger"), {}}, {"btnIgnoreOnce", {}, {}}});
    edit.slot_checkSpelling();
    QCOMPARE(edit.toPlainText(),
             QStringLiteral("fliesenlegr eins. Fliesenleger zwei, Fliesenleger drei; Fliesenlegrs vier"));
    QCOMPARE(answerer.stops.size(), 3);
    QCOMPARE(answerer.stops.at(2).word, QStringLiteral("<b>Fliesenlegrs</b>"));
    QVERIFY(prompt.sawTexts(QStringList{"Die Rechtschreibprüfung ist beendet."}));
    // The later replacements form one undo step.
    edit.undo();
    // One undo brings back "FLIESENLEGR" but not the word at the stop itself, whose replacement is
    // a separate step.
    QCOMPARE(edit.toPlainText(),
             QStringLiteral("fliesenlegr eins. Fliesenleger zwei, FLIESENLEGR drei; Fliesenlegrs vier"));
}

void TestSpell::checkAbortAndLeadingDigits()
{
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(QStringLiteral("Am 3te Tag 2024 kam der Fliesenlegr."));
    ScriptedPrompt prompt;
    {
        // "2024" causes no stop, and "3te" is shown without its digit, so two answers suffice.
        DialogAnswerer answerer({{"btnIgnoreOnce", {}, {}}, {"btnCancel", {}, {}}});
        edit.slot_checkSpelling();
        QCOMPARE(answerer.stops.size(), 2);
        QCOMPARE(answerer.stops.at(0).word, QStringLiteral("<b>te</b>"));
        QCOMPARE(answerer.stops.at(1).word, QStringLiteral("<b>Fliesenlegr</b>"));
        QVERIFY(prompt.sawTexts(QStringList{"Die Rechtschreibprüfung ist beendet."}));
        // The check marks the current word with an extra selection, which must not remain after a
        // cancel.
        QVERIFY(edit.extraSelections().isEmpty());
    }

    // Cancel at the first stop ends the run at once.
    edit.setPlainText(QStringLiteral("Fliesenlegr Fliesenlegr"));
    DialogAnswerer cancelAtOnce({{"btnCancel", {}, {}}});
    edit.slot_checkSpelling();
    QCOMPARE(cancelAtOnce.stops.size(), 1);
    // The prompt has already recorded the box of the first run, so the last text is the one that
    // belongs to this run.
    QCOMPARE(prompt.texts().last(), QStringLiteral("Die Rechtschreibprüfung ist beendet."));
    QVERIFY(prompt.saw("Die Rechtschreibprüfung ist beendet."));
}

void TestSpell::checkReplaceWithoutSuggestionDeletes()
{
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(QStringLiteral("vor Qxzvkjwq nach"));
    ScriptedPrompt prompt;
    // No text is typed and there is no suggestion to fill the field, so the word is replaced by
    // nothing. The blanks around it both remain.
    DialogAnswerer answerer({{"btnReplaceOnce", {}, {}}});
    edit.slot_checkSpelling();
    QCOMPARE(answerer.stops.size(), 1);
    QVERIFY(answerer.stops.at(0).suggestions.isEmpty());
    QVERIFY(answerer.stops.at(0).replacement.isEmpty());
    QCOMPARE(edit.toPlainText(), QStringLiteral("vor  nach"));
    QVERIFY(prompt.sawTexts(QStringList{"Die Rechtschreibprüfung ist beendet."}));
}

void TestSpell::checkAddToDictionaryAndPosition()
{
    // Makes sure that no position is stored yet, or the first stop would not open at the default
    // place expected below.
    QCOMPARE(QSettings().value(QStringLiteral("spellCheckerDialogX"), 200).toInt(), 200);
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(QStringLiteral("Estrichlegr und Fugenbnd und Estrichlegr"));
    ScriptedPrompt prompt;
    // The first answer also moves the dialog to (300, 150). The second stop has to open there, and
    // afterwards both coordinates are found in the settings.
    DialogAnswerer answerer({{"btnAdd2Dictionary", {}, QPoint(300, 150)}, {"btnIgnoreOnce", {}, {}}});
    edit.slot_checkSpelling();
    QCOMPARE(answerer.stops.size(), 2); // the added word passes later
    QCOMPARE(answerer.stops.at(0).position, QPoint(200, 0));
    QCOMPARE(answerer.stops.at(1).position, QPoint(300, 150));
    QVERIFY(prompt.sawTexts(QStringList{"Die Rechtschreibprüfung ist beendet."}));
    QCOMPARE(readFile(m_userDict), QByteArray("Estrichlegr\n"));
    QCOMPARE(QSettings().value(QStringLiteral("spellCheckerDialogX")).toInt(), 300);
    QCOMPARE(QSettings().value(QStringLiteral("spellCheckerDialogY")).toInt(), 150);
}

// Without a checker the slots return quietly: no dialog, and not even the box that reports the end
// of a check.
void TestSpell::checkWithoutSpellChecker()
{
    g_spellChecker = nullptr;
    HNXSpellCheckerTextEdit edit;
    edit.setPlainText(QStringLiteral("Fliesenlegr"));
    ScriptedPrompt prompt;
    DialogAnswerer answerer({});
    edit.slot_checkSpelling();
    QVERIFY(answerer.stops.isEmpty());
    QVERIFY(prompt.messages().isEmpty());
    edit.slot_add2Dictionary(); // does nothing
    // The file was created empty in setUp() and must not have received a word.
    QCOMPARE(QFileInfo(m_userDict).size(), 0);
}

HNX_TEST_MAIN(TestSpell)
#include "tst_spell.moc"
