/*
 * Runs the start-up steps of the program under Qt Test: mapping a stored language number to
 * locale, names and dictionary, starting the spell checker, taking the file to open, seeding a
 * word list, restarting, starting helpers and drawing the splash picture. Many cases are tables: a
 * slot ending in _data fills the rows, and the slot without that ending runs once per row. Cases
 * set the scene through the persistent settings, call the function under test, then check its
 * result together with the settings it left behind. ScriptedPrompt records the messages shown
 * during a call, so it is created before that call. Started programs are replaced by shell scripts
 * that write their arguments to a file, which the test then waits for.
 */
#include "hnxpaths.h"
#include "hnxsettingkeys.h"
#include "hnxstartup.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "spellchecker.h"
#include "winregkey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTranslator>

namespace
{
// Registry path of the program settings. The registry cases read and write through it what
// HNXSettingKeys and QSettings see under the plain key names, so both ways must lead to the same
// store.
const QString Branch = QStringLiteral("Software\\Velquist - Software\\Merkfolio");

// A stand-in program that writes its arguments, one per line, into a file.
QString writeStandIn(const QString &path, const QString &outFile)
{
    QFile f(path);
    // A null string tells the caller that no script was written; otherwise the path comes back
    // unchanged.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // The script writes to a .part file and renames it at the end, so outFile appears only when it
    // is complete and waitForLines cannot read half of it. The quoted "$@" keeps an argument with
    // a space on one line. The path stands in single quotes, so it may hold spaces but no single
    // quote.
    f.write(
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n").arg(outFile).toUtf8());
    // Closed before anyone starts it: the text must be flushed, and Linux refuses to execute a
    // file that is still open for writing.
    f.close();
    // The execute bit lets the script be started directly by its path, through its first line.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList waitForLines(const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    // qWait keeps the event loop running between the looks at the disk, which a plain sleep would
    // not do.
    while (!QFile::exists(file) && timer.elapsed() < 10000)
        QTest::qWait(20);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<not started>")};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // Each argument ends with a newline, so splitting "-s\n" gives "-s" and an empty rest. Just
    // that one rest is dropped; an empty last argument would still show as an empty entry.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Reads the "centry" values of a stored array in their order. A group that does not exist gives
// size 0 and so an empty list. Group and array are closed again in reverse order, so the caller's
// settings object is back at the level it had before.
QStringList readArray(QSettings &settings, const QString &group)
{
    settings.beginGroup(group);
    const int n = settings.beginReadArray("values");
    QStringList out;
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        out << settings.value("centry").toString();
    }
    settings.endArray();
    settings.endGroup();
    return out;
}
} // namespace

// A failed QCOMPARE or QVERIFY leaves the slot at once. Clean-up that must happen in any case
// therefore has to stand before the checks, as helpersStartOnlyFromTheProgramFolder does with its
// script.
class TestStartup : public HNXTestCase
{
    Q_OBJECT
private slots:
    // One number decides three things: the Qt locale, the program's own name for the language and
    // a suffix for its texts. The name cannot be derived from the locale: el_GR goes with "gr" and
    // ro_RO with "rm". The "own texts" rows share the locale of their plain language but carry
    // "_user", and their name may differ, as 42 gives "de_DE" and 53 gives "de".
    void localeOfLanguageValue_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("English") << 31 << "en_GB"
                                 << "en_GB"
                                 << "";
        QTest::newRow("Finnish") << 36 << "fi_FI"
                                 << "fi"
                                 << "";
        QTest::newRow("German") << 42 << "de_DE"
                                << "de_DE"
                                << "";
        QTest::newRow("Greek") << 43 << "el_GR"
                               << "gr"
                               << "";
        QTest::newRow("USA") << 51 << "en_US"
                             << "usa"
                             << "";
        QTest::newRow("USA, own texts") << 52 << "en_US"
                                        << "usa"
                                        << "_user";
        QTest::newRow("German, own texts") << 53 << "de_DE"
                                           << "de"
                                           << "_user";
        QTest::newRow("Spanish, own texts") << 54 << "es_ES"
                                            << "es"
                                            << "_user";
        QTest::newRow("English, own texts") << 55 << "en_GB"
                                            << "en"
                                            << "_user";
        QTest::newRow("Romanian") << 95 << "ro_RO"
                                  << "rm"
                                  << "";
        QTest::newRow("Russian") << 96 << "ru_RU"
                                 << "ru"
                                 << "";
        QTest::newRow("Spanish") << 111 << "es_ES"
                                 << "es_ES"
                                 << "";
        // Without an entry of its own a language still gets a usable locale, and its program name
        // is then the locale name.
        QTest::newRow("French, no own entry") << 37 << "fr_FR"
                                              << "fr_FR"
                                              << "";
    }

    void localeOfLanguageValue()
    {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(QString, programName);
        QFETCH(QString, suffix);
        const QLocale l = HNXStartup::localeForLanguage(language);
        QCOMPARE(l.name(), locale);
        // The name depends on the number and on the locale just found, so the locale is checked
        // first; a wrong one would make this comparison misleading.
        QCOMPARE(HNXStartup::programLanguageName(language, l), programName);
        QCOMPARE(HNXStartup::programTranslationSuffix(language), suffix);
    }

    // An empty name stands for a language without a dictionary. Plain and "own texts" numbers
    // share one dictionary: 42 and 53 both lead to DE.
    void dictionaryOfLanguageValue_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << 42 << "DE";
        QTest::newRow("German, own texts") << 53 << "DE";
        QTest::newRow("English") << 31 << "EN";
        QTest::newRow("English, own texts") << 55 << "EN";
        QTest::newRow("USA") << 51 << "USA";
        QTest::newRow("USA, own texts") << 52 << "USA";
        QTest::newRow("Spanish") << 111 << "ES";
        QTest::newRow("Greek") << 43 << "GR";
        QTest::newRow("Russian") << 96 << "RU";
        QTest::newRow("Finnish has none") << 36 << "";
        QTest::newRow("French has none") << 37 << "";
    }

    void dictionaryOfLanguageValue()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        // The folder "/u" need not exist, because the paths are only put together and compared
        // here. For 51 the user dictionary becomes /u/hnx_userDict_USA.txt.
        const HNXStartup::Dictionary d = HNXStartup::dictionaryFor(language, "/u");
        QCOMPARE(d.known, !name.isEmpty());
        if (name.isEmpty()) {
            // Without an entry, base is the program folder itself and not the stem of a file name,
            // so callers must look at known before they add an extension.
            QCOMPARE(d.base, QDir::cleanPath(QCoreApplication::applicationDirPath()));
            QVERIFY(d.userDictionary.isEmpty());
        } else {
            QCOMPARE(d.base, HNXPaths::besideProgram("Dictionaries/hnx_" + name));
            QCOMPARE(d.userDictionary, "/u/hnx_userDict_" + name + ".txt");
        }
    }

    // The build puts the German dictionary beside the program under the name start-up looks for.
    void germanDictionaryIsInstalledBesideTheProgram()
    {
        // The user folder may stay empty here because only base is used.
        const QString base = HNXStartup::dictionaryFor(42, QString()).base;
        QVERIFY2(QFile::exists(base + ".dic"), qPrintable(base));
        QVERIFY(QFile::exists(base + ".aff"));
    }

    void spellCheckerAtStart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("files");   // "real": the installed dictionary; else files made in a temp folder
        QTest::addColumn<QVariant>("active"); // the setting, invalid when unset
        QTest::addColumn<bool>("created");
        QTest::addColumn<bool>("activeAfter");
        QTest::addColumn<QString>("problem"); // start of the reported text, empty for none
        QTest::newRow("German") << 42 << "real" << QVariant() << true << true << "";
        QTest::newRow("German, switched off") << 53 << "real" << QVariant(false) << true << false << "";
        QTest::newRow("Finnish: none, nothing said") << 36 << "real" << QVariant() << false << false << "";
        // An empty files column leaves the temporary folder empty, so both dictionary files are
        // missing.
        QTest::newRow("no dictionary file") << 42 << "" << QVariant() << false << false << "Wörterbuch-Datei ";
        QTest::newRow("affix file missing") << 42 << "dic" << QVariant() << false << false << "Wörterbuch-Datei ";
        // Both files exist but cannot be used. The checker is still created and active, although a
        // problem is reported.
        QTest::newRow("dictionary unusable") << 42 << "dic aff" << QVariant() << true << true
                                             << "Fehler beim Initialisieren des Moduls Rechtschreibprüfung.";
    }

    void spellCheckerAtStart()
    {
        QFETCH(int, language);
        QFETCH(QString, files);
        QFETCH(QVariant, active);
        QFETCH(bool, created);
        QFETCH(bool, activeAfter);
        QFETCH(QString, problem);
        ScriptedPrompt prompt;
        // An invalid value leaves the setting unwritten, so those rows run with its default. The
        // first row shows that this default is on.
        if (active.isValid())
            HNXSettingKeys::spellCheckerActive.setValue(active);
        QTemporaryDir dir;
        HNXStartup::Dictionary dictionary = HNXStartup::dictionaryFor(language, dir.path());
        // Anything but "real" moves base into the temporary folder, so the installed dictionary
        // cannot hide a missing or broken file.
        if (files != "real") {
            dictionary.base = dir.filePath("hnx_DE");
            // Without SkipEmptyParts an empty column would give one empty extension and create a
            // file called "hnx_DE.".
            for (const QString &ext : files.split(' ', Qt::SkipEmptyParts)) {
                QFile f(dictionary.base + "." + ext);
                QVERIFY(f.open(QIODevice::WriteOnly));
                // Both files get the same content. What counts is the encoding line in the .aff
                // file, which names an encoding that does not exist.
                f.write("SET NO-SUCH-ENCODING\n1\nWort\n");
            }
        }
        std::unique_ptr<SpellChecker> checker;
        const QString reported = HNXStartup::startSpellChecker(language, dictionary, checker);
        QCOMPARE(bool(checker), created);
        // The global pointer must follow the owner in both outcomes: the same object when one was
        // created, null when none was.
        QCOMPARE(g_spellChecker, checker.get());
        if (checker)
            QCOMPARE(checker->isActive(), activeAfter);
        if (problem.isEmpty())
            QVERIFY2(reported.isEmpty(), qPrintable(reported));
        else
            QVERIFY2(reported.startsWith(problem), qPrintable(reported));
        // A dictionary that cannot be read has told why, naming the encoding and the file.
        if (files == "dic aff") {
            QVERIFY(prompt.sawTexts(QStringList{QString::fromUtf8("Die Zeichenkodierung NO-SUCH-ENCODING des "
                                                                   "Wörterbuchs %1 wird nicht unterstützt.")
                                                     .arg(dictionary.base + ".aff")}));
        } else {
            QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('|')));
        }
        // With the .dic file in place the text names the .aff file; with both missing it names the
        // .dic file.
        if (files == "dic")
            QVERIFY(reported.contains("hnx_DE.aff"));
        if (files.isEmpty())
            QVERIFY(reported.contains("hnx_DE.dic"));
        // Applies to both German rows: a checker that is switched off must accept a correct word
        // too.
        if (files == "real" && created)
            QVERIFY(checker->spell(QString::fromUtf8("Baustelle")));
        // The checker dies with this slot. Clearing the global pointer keeps later cases from
        // reaching a deleted object; languageWithoutDictionaryStartsQuietly expects it to be null.
        g_spellChecker = nullptr;
    }

    // A language without a dictionary entry starts without spell checking and without a word;
    // never a message about a file beside the program.
    void languageWithoutDictionaryStartsQuietly()
    {
        ScriptedPrompt prompt;
        std::unique_ptr<SpellChecker> checker;
        const HNXStartup::Dictionary dictionary = HNXStartup::dictionaryFor(37, QString());
        QCOMPARE(HNXStartup::startSpellChecker(37, dictionary, checker), QString());
        QVERIFY(!checker);
        QVERIFY(!g_spellChecker);
        QVERIFY(prompt.messages().isEmpty());
    }

    // A missing dictionary is said once, naming the file in the dictionary folder; a later start
    // stays quiet until the dictionary was there again and went missing anew.
    void missingDictionaryIsSaidOnce()
    {
        QTemporaryDir dir;
        HNXStartup::Dictionary dictionary = HNXStartup::dictionaryFor(51, dir.path());
        // The subfolder is never created, so neither file can be found.
        dictionary.base = dir.filePath("Dictionaries/hnx_USA");
        const QString expected = QString::fromUtf8("Wörterbuch-Datei %1.dic exisitert nicht.").arg(dictionary.base);
        std::unique_ptr<SpellChecker> checker;
        QCOMPARE(HNXStartup::startSpellChecker(51, dictionary, checker), expected);
        // The same call now returns nothing. The first report is remembered outside the checker,
        // which is still null here.
        QCOMPARE(HNXStartup::startSpellChecker(51, dictionary, checker), QString());
        QVERIFY(!checker);

        // A successful start for 42 is enough to forget the report made for 51. The sequence is
        // missing and said, missing and quiet, German found, missing and said again.
        const HNXStartup::Dictionary real = HNXStartup::dictionaryFor(42, dir.path());
        QCOMPARE(HNXStartup::startSpellChecker(42, real, checker), QString());
        QVERIFY(checker);
        // Back to the state of a new start, with neither owner nor global pointer set, before the
        // missing dictionary is tried again.
        checker.reset();
        g_spellChecker = nullptr;
        QCOMPARE(HNXStartup::startSpellChecker(51, dictionary, checker), expected);
    }

    // The system language decides only when the program offers it; C, POSIX and languages the
    // program does not offer start it in German, and so does a stored code it does not know.
    void programLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("stored German") << QVariant(42) << 42;
        QTest::newRow("stored USA, own texts") << QVariant(52) << 52;
        QTest::newRow("stored Finnish") << QVariant(36) << 36;
        QTest::newRow("stored C") << QVariant(int(QLocale::C)) << 42;
        QTest::newRow("stored nothing useful") << QVariant(0) << 42;
        // French has a locale, as the first table shows, but is not offered as a program language
        // and so falls back to 42.
        QTest::newRow("stored French") << QVariant(int(QLocale::French)) << 42;
    }
    void programLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        HNXSettingKeys::language.setValue(stored);
        QCOMPARE(HNXSettingKeys::programLanguage(), expected);
        // Every expected value other than 36 and 52 is compared with German. A new row expecting
        // another language needs its own branch here.
        QCOMPARE(HNXStartup::localeForLanguage(expected).language(), expected == 36   ? QLocale::Finnish
                                                                     : expected == 52 ? QLocale::English
                                                                                      : QLocale::German);
    }

    // Asking for the folder is what creates it; the test makes no directory itself.
    void userDictionaryFolderIsCreated()
    {
        const QString folder = HNXStartup::userDictionaryFolder();
        QVERIFY(folder.startsWith(QDir::homePath()));
        QVERIFY(folder.endsWith("/Dictionaries"));
        QVERIFY(QDir(folder).exists());
    }

    // The first argument is the program and never counts as a file. "named" is kept apart from
    // "path" because a start can name a diary that has no path yet, as the last row does.
    void fileNamedAtStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QVariant>("reopen"); // invalid: no reopen key
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exchange");
        const QVariant none;
        QTest::newRow("no argument") << QStringList{"hnx"} << none << false << "" << false;
        QTest::newRow("one diary") << QStringList{"hnx", "/p/Bau.mf2"} << none << true << "/p/Bau.mf2" << false;
        // The exchange import is recognised by the ending .mfx in small letters alone; the rest of
        // the name, dots included, plays no part.
        QTest::newRow("exchange file") << QStringList{"hnx", "/p/Bau.2024-01-01_10-00-00.mfx"} << none << true
                                       << "/p/Bau.2024-01-01_10-00-00.mfx" << true;
        QTest::newRow("exchange suffix in capitals opens as diary")
            << QStringList{"hnx", "/p/Bau.MFX"} << none << true << "/p/Bau.MFX" << false;
        QTest::newRow("-file form") << QStringList{"hnx", "-file", "/p/B.mf2"} << none << true << "/p/B.mf2" << false;
        QTest::newRow("-file after others")
            << QStringList{"hnx", "-x", "-file", "/p/B.mfx", "-y"} << none << true << "/p/B.mfx" << true;
        // A single argument is taken as the file name whatever it says. Only with more arguments
        // does "-file" work as a switch, and then it needs a name after it.
        QTest::newRow("single -file is a file name") << QStringList{"hnx", "-file"} << none << true << "-file" << false;
        QTest::newRow("-file without name") << QStringList{"hnx", "-x", "-file"} << none << false << "" << false;
        // Several arguments without "-file" are ambiguous, so none of them is opened.
        QTest::newRow("two without -file") << QStringList{"hnx", "a.mf2", "b.mf2"} << none << false << "" << false;
        QTest::newRow("reopen wins over argument")
            << QStringList{"hnx", "/p/B.mf2"} << QVariant("/q/Alt.mf2") << true << "/q/Alt.mf2" << false;
        // An empty string is still a valid value, so the key is written and found. That makes it
        // different from "none", which leaves the key out.
        QTest::newRow("reopen of an untitled diary")
            << QStringList{"hnx"} << QVariant(QString("")) << true << "" << false;
    }

    void fileNamedAtStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QVariant, reopen);
        QFETCH(bool, named);
        QFETCH(QString, path);
        QFETCH(bool, exchange);
        // The key is written only for a valid value, so the other rows run as a normal start does.
        if (reopen.isValid())
            HNXSettingKeys::reopenFilename.setValue(reopen);
        const HNXStartup::StartFile start = HNXStartup::takeFileNamedAtStart(arguments);
        QCOMPARE(start.named, named);
        QCOMPARE(start.path, path);
        QCOMPARE(start.exchangeImport, exchange);
        QVERIFY(!HNXSettingKeys::reopenFilename.exists()); // read once, then gone
    }

    // Group B is the older place of the list and group A the newer one. The rows cover neither
    // list present, only the older one, and both.
    void timeRecordingWordList_data()
    {
        QTest::addColumn<QStringList>("oldList");  // group B before; empty: none
        QTest::addColumn<QStringList>("newList");  // group A before; empty: none
        QTest::addColumn<QStringList>("expected"); // group A after
        QTest::addColumn<bool>("oldRemoved");
        QTest::addColumn<int>("oldRegIdx"); // written with the lists before; -1: not written
        QTest::addColumn<int>("regIdx");    // group A after, when it was made; -1: not written
        const QStringList defaults{"Personen", "Bauleiter", "Polier/e", "Vorarbeiter", "Facharbeiter", "Helfer"};
        // The defaults are used only when neither list exists. The 3 has no effect in this row,
        // since nothing is written for empty lists.
        QTest::newRow("fresh store") << QStringList() << QStringList() << defaults << true << 3 << 1;
        // Blank entries are dropped during the move and the order of the others is kept. The
        // position 3 moves along with the list.
        QTest::newRow("older list moves") << QStringList{"Meister", "  ", "Azubi"} << QStringList()
                                          << QStringList{"Meister", "Azubi"} << true << 3 << 3;
        // A position that was not stored is not invented during the move.
        QTest::newRow("older list without a position")
            << QStringList{"Meister"} << QStringList() << QStringList{"Meister"} << true << -1 << -1;
        // A list of blanks still counts as an existing list: it moves and ends up empty, and the
        // defaults do not step in.
        QTest::newRow("only blanks") << QStringList{" ", ""} << QStringList() << QStringList() << true << 3 << 3;
        // An existing newer list wins, and the older one is then left in place as well.
        QTest::newRow("existing list untouched")
            << QStringList{"Alt"} << QStringList{"Eigene"} << QStringList{"Eigene"} << false << 3 << 3;
    }

    void timeRecordingWordList()
    {
        QFETCH(QStringList, oldList);
        QFETCH(QStringList, newList);
        QFETCH(QStringList, expected);
        QFETCH(bool, oldRemoved);
        QFETCH(int, oldRegIdx);
        QFETCH(int, regIdx);
        const QString groupA = "completer_42/Zeiterfassung/Personen";
        const QString groupB = "completer_42/Bau-Besetzung/Personen";
        {
            QSettings s;
            auto write = [&s, oldRegIdx](const QString &group, const QStringList &values) {
                // Nothing at all is written for an empty list, not even its flags, so the group is
                // really absent as the table means it.
                if (values.isEmpty())
                    return;
                s.beginGroup(group);
                // Stored as off so that the check at the end can tell a moved flag, 0, from a
                // fresh one, 1.
                s.setValue("enabled", false);
                if (oldRegIdx >= 0)
                    s.setValue("regIdx", oldRegIdx);
                s.beginWriteArray("values", values.size());
                for (int i = 0; i < values.size(); ++i) {
                    s.setArrayIndex(i);
                    s.setValue("centry", values.at(i));
                }
                s.endArray();
                s.endGroup();
            };
            write(groupB, oldList);
            write(groupA, newList);
        }
        HNXStartup::ensureTimeRecordingWordList(42);
        QSettings s;
        QCOMPARE(readArray(s, groupA), expected);
        QCOMPARE(s.childGroups().contains("completer_42"), true);
        s.beginGroup(groupB);
        // Group B must be empty after a move and also when it was never written. Only the row with
        // both lists expects keys here: oldRemoved is false and oldList is not empty.
        QCOMPARE(s.allKeys().isEmpty(), oldRemoved || oldList.isEmpty());
        s.endGroup();
        // Flags are compared only where the call made group A itself; for an existing list the
        // entries alone are checked.
        if (newList.isEmpty()) {
            // moved lists keep their flags, fresh ones are switched on for the first tab
            QCOMPARE(s.value(groupA + "/enabled").toInt(), oldList.isEmpty() ? 1 : 0);
            // The default -1 stands for a key that is not there, matching the -1 in the table.
            QCOMPARE(s.value(groupA + "/regIdx", -1).toInt(), regIdx);
        }
    }

    void restartOnlyOnItsExitCode_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("normal end") << 0 << false;
        QTest::newRow("failure") << 1 << false;
        QTest::newRow("restart") << 1000 << true;
    }

    void restartOnlyOnItsExitCode()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, restarted);
        QTemporaryDir dir;
        const QString out = dir.filePath("args.txt");
        const QString program = writeStandIn(dir.filePath("hnx"), out);
        // The space in the file name shows whether the arguments reach the new process as a list
        // and are not split again.
        const QStringList arguments{"-file", dir.filePath("Bau stelle.mf2")};
        QCOMPARE(HNXStartup::restartIfRequested(exitCode, program, arguments), restarted);
        if (restarted)
            QCOMPARE(waitForLines(out), arguments);
        else {
            // A process started by mistake would need a moment to write its file, so its absence
            // is checked only after a short wait.
            QTest::qWait(100);
            QVERIFY(!QFile::exists(out));
        }
    }

    // Helper programs are taken from the program folder only, never from the search path.
    void helpersStartOnlyFromTheProgramFolder()
    {
        QTemporaryDir dir;
        // The process id keeps test runs that share one program folder from using the same script
        // name.
        const QString name = QStringLiteral("stand-in-helper-%1").arg(QCoreApplication::applicationPid());
        const QString out = dir.filePath("helper.txt");
        // the same name on the search path is not used
        writeStandIn(dir.filePath(name), out);
        const QByteArray path = qgetenv("PATH");
        // The temporary folder goes to the front, so any lookup along the search path would find
        // the script there. The refusal below therefore comes from the rule and not from a missing
        // file.
        qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
        QProcess process;
        QVERIFY(!HNXStartup::startHelper(process, name, {"-s"}));
        // Restored before the second half, so that the script in the program folder is the only
        // one left to be found by name.
        qputenv("PATH", path);

        const QString inProgramFolder = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        writeStandIn(inProgramFolder, out);
        // The result is kept and checked only after the script is removed, because a failed check
        // here would leave it behind in the program folder.
        const bool started = HNXStartup::startHelper(process, name, {"-s"});
        // Waiting before the removal gives the shell time to read and run the script.
        const QStringList received = waitForLines(out);
        QFile::remove(inProgramFolder);
        QVERIFY(started);
        QCOMPARE(received, QStringList{"-s"});
        // A QProcess destroyed while running kills its program, so the end is awaited. The state
        // is asked first because waitForFinished returns false for a process that has already
        // ended.
        QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(int(hnxtest::hangGuard())));
    }

    // The splash picture carries no words of one language: the program writes them, under the
    // name and under the version, in the language it starts in; another translation writes
    // other words there.
    void splashWordsInTheLanguage()
    {
        // The two text areas, in pixels of the 560 by 320 picture. The first spans x 163 to 542
        // and y 116 to 141, the second x 24 to 535 and y 294 to 311, so both lie inside it.
        const QRect under[] = {QRect(163, 116, 380, 26), QRect(24, 294, 512, 18)};
        // The words are light on the picture's dark blue.
        const auto lightPixels = [](const QImage &image, const QRect &box) {
            int n = 0;
            // bottom() and right() of a QRect are the last pixels inside it, hence the <= in both
            // loops.
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    n += qRed(image.pixel(x, y)) > 170 ? 1 : 0;
            return n;
        };
        const QImage bare(QStringLiteral(":/HNXMainWindow/Resources/splash.jpg"));
        // Also catches a picture that failed to load, whose size would be 0 by 0, before single
        // pixels are read from it.
        QCOMPARE(bare.size(), QSize(560, 320));
        const QImage german = HNXStartup::splashPicture().toImage();
        class Words : public QTranslator
        {
        public:
            // A QTranslator with no file loaded calls itself empty, and Qt can ignore an empty one
            // when it is installed.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                // A null string means "no translation here", so texts of other contexts keep their
                // normal wording.
                if (qstrcmp(context, "Main") != 0)
                    return QString();
                // Every other text of this context gets the second wording, so both areas of the
                // picture change.
                return qstrcmp(source, "Das digitale Bautagebuch") == 0 ? QStringLiteral("El diario de obra digital")
                                                                        : QStringLiteral("Iniciando el programa …");
            }
        } words;
        QCoreApplication::installTranslator(&words);
        const QImage translated = HNXStartup::splashPicture().toImage();
        // Removed as soon as the picture is drawn, so the words of this test reach no other text.
        QCoreApplication::removeTranslator(&words);
        for (const QRect &box : under) {
            // The empty picture must have no light pixel in the area; otherwise the counts below
            // would not prove that words were drawn.
            QCOMPARE(lightPixels(bare, box), 0);
            QVERIFY(lightPixels(german, box) > 100);
            QVERIFY(lightPixels(translated, box) > 100);
            // Enough light pixels show only that something was written; the difference shows that
            // the words really changed.
            QVERIFY(german.copy(box) != translated.copy(box));
        }
    }

    void sqliteDriverIsRequired()
    {
        ScriptedPrompt prompt;
        QVERIFY(HNXStartup::sqliteAvailable(QSqlDatabase::drivers()));
        QVERIFY(prompt.messages().isEmpty());
        // The driver list is passed in, so a Qt without SQLite can be played through on a machine
        // that has it.
        QVERIFY(!HNXStartup::sqliteAvailable({"QPSQL", "QMYSQL"}));
        // Exactly one message, because the successful call before added none.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
        QVERIFY(prompt.text(0).startsWith("Ihre QT-Installation unterstützt SQLITE nicht."));
    }

    void registryKeyReadsTheProgramSettings()
    {
        HNXSettingKeys::language.setValue(111);
        QCOMPARE(WinRegKey::readDword(HKEY_CURRENT_USER, Branch, "language"), DWORD(111));
        HNXSettingKeys::language.remove();
        // A missing value reads as 0, so readDword alone cannot tell it from a stored 0.
        QCOMPARE(WinRegKey::readDword(HKEY_CURRENT_USER, Branch, "language"), DWORD(0));

        QVERIFY(WinRegKey::writeDword(HKEY_CURRENT_USER, Branch, "language", 42));
        QCOMPARE(HNXSettingKeys::language.toInt(), 42);

        // A subkey of the branch corresponds to a settings group, so a value written there shows
        // up in a setting the program reads by its own key.
        QVERIFY(WinRegKey::writeDword(HKEY_CURRENT_USER, Branch + "\\file", "FileSize", 300));
        QCOMPARE(HNXSettingKeys::fileSizeLimit.toInt(), 300);
    }

    void registryKeyTextBuffer_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fits");
        QTest::newRow("199 code units") << 199 << true;
        QTest::newRow("200 code units") << 200 << false;
        QTest::newRow("empty") << 0 << true;
    }

    void registryKeyTextBuffer()
    {
        QFETCH(int, length);
        QFETCH(bool, fits);
        // This letter is one UTF-16 code unit but two bytes in UTF-8. The longest row that fits
        // has 199 units and 398 bytes, so the limit is shown to count code units.
        const QString text(length, QChar(0x00e4));
        QSettings().setValue("Reports/userReportDir", text);
        WinRegKey key;
        QCOMPARE(key.create(HKEY_CURRENT_USER, Branch + "\\Reports"), LONG(WinRegKey::Success));
        // The preset text shows that a read which fails leaves the caller's string alone.
        QString read = "unchanged";
        QCOMPARE(key.readString("userReportDir", read), LONG(fits ? WinRegKey::Success : WinRegKey::MoreData));
        QCOMPARE(read, fits ? text : QString("unchanged"));
        // The short form returns no code: a text that is too long comes back as an empty string,
        // just as an empty value does.
        QCOMPARE(key.readString("userReportDir"), fits ? text : QString());
        QCOMPARE(key.readString("missing", read), LONG(WinRegKey::FileNotFound));
    }

    void registryKeyLifecycle()
    {
        WinRegKey key;
        QString text;
        // On a key that was never opened the number read falls back to 0, while the calls that
        // return a code report the invalid handle.
        QCOMPARE(key.readDword("language"), DWORD(0));
        QCOMPARE(key.readString("language", text), LONG(WinRegKey::InvalidHandle));
        QCOMPARE(key.writeDword("language", 1), LONG(WinRegKey::InvalidHandle));
        // A path outside the program's branch is refused, and the key stays closed afterwards.
        QCOMPARE(key.create(HKEY_CURRENT_USER, "Merkfolio"), LONG(WinRegKey::InvalidParameter));
        QVERIFY(!key.isOpen());
        QCOMPARE(key.create(HKEY_CURRENT_USER, Branch), LONG(WinRegKey::Success));
        QVERIFY(key.isOpen());
        QCOMPARE(key.create(HKEY_CURRENT_USER, Branch), LONG(WinRegKey::Success)); // re-open releases the old key
        key.close();
        QVERIFY(!key.isOpen());
        key.close(); // closing twice is harmless, and so is the destructor afterwards
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included here, after the class.
HNX_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
