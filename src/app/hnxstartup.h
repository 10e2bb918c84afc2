#pragma once

#include <QLocale>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

class QProcess;
class SpellChecker;

// The program's start-up and its restart, in the order the program comes up (see run()). The
// steps that decide something are separate functions so that they can be checked on their own.
class HNXMainWindow;

class HNXStartup
{
public:
    // Exit code of the event loop that asks for a restart (the language change).
    static constexpr int RestartExitCode = 1000;

    // The whole program: what main() runs. Returns the exit code.
    static int run(int argc, char *argv[]);

    // The application-wide set-up after the application object exists: style, screen scale,
    // plug-in folder, organisation and application names.
    static void prepareApplication();

    // Gives the main window its remembered size, place and docks (at the first start most of the
    // screen), within this screen, and shows it.
    static void showMainWindow(HNXMainWindow &mainWindow);

    // The splash screen's picture with its words in the program's language (the translators
    // installed).
    static QPixmap splashPicture();

    // Locale for the setting "language": the real QLocale::Language numbers and the program's own
    // variants 51 to 55.
    static QLocale localeForLanguage(int language);
    // Name and suffix of the program's own translation file "hnx_" + name + suffix; the name is
    // also that of the report kit's translation file.
    static QString programLanguageName(int language, const QLocale &locale);
    static QString programTranslationSuffix(int language);
    // Installs Qt's and the program's translators for the language, the program's own last so
    // that its texts win; the caller keeps them for as long as they are to apply.
    static std::vector<std::unique_ptr<QTranslator>> installTranslators(int language);

    // Spell-checking dictionary of a language: the base path of its ".dic"/".aff" files beside the
    // program (the program folder itself when the language has none) and the user dictionary file.
    struct Dictionary {
        QString base;
        QString userDictionary;
        bool known = false; // the language has a dictionary entry
    };
    static Dictionary dictionaryFor(int language, const QString &userDictionaryFolder);
    // "<data location>/Dictionaries", created when missing; a failure is reported.
    static QString userDictionaryFolder();
    // Creates the spell checker when the language's dictionary files exist (never for Finnish),
    // makes it g_spellChecker and switches it on or off as the settings say. Returns the one
    // dictionary problem to report once the window is shown; empty when there is none, for a
    // language without a dictionary entry and for a missing file that was reported before.
    static QString startSpellChecker(int language, const Dictionary &dictionary,
                                     std::unique_ptr<SpellChecker> &spellChecker);

    // The diary named at start: the file left by a restart ("file/reopenFilename", removed here),
    // else the single argument, else the argument after "-file". An ".mfx" file is an exchange
    // file to import, any other file a diary to open.
    struct StartFile {
        bool named = false;
        QString path;
        bool exchangeImport = false;
    };
    static StartFile takeFileNamedAtStart(const QStringList &arguments);

    // False, after telling the user, when the SQLite driver is not among the given drivers.
    static bool sqliteAvailable(const QStringList &drivers);

    // Creates the default person types of the time recording's word list when it is missing.
    static void ensureTimeRecordingWordList(int language);

    // Starts a helper program that ships beside the program (companion, update checker) as a
    // child process, by its absolute path and only when it is there. False when not started.
    static bool startHelper(QProcess &process, const QString &name, const QStringList &arguments);

    // Starts the program again, detached, with the given arguments; only for the restart code.
    static bool restartIfRequested(int exitCode, const QString &program, const QStringList &arguments);
};
