#include "hnxstartup.h"

#include "hnxcompleterlists.h"
#include "hnxdesktop.h"
#include "hnxdiaryfolder.h"
#include "hnxfonts.h"
#include "hnxmainwindow.h"
#include "hnxmemory.h"
#include "hnxpaths.h"
#include "hnxprompt.h"
#include "hnxresources.h"
#include "hnxscreenfit.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxtempfolder.h"
#include "hnxtitleroom.h"
#include "keypresseater.h"
#include "myproxystyle.h"
#include "spellchecker.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <vector>

namespace
{

struct Main {
    Q_DECLARE_TR_FUNCTIONS(Main)
};

// Language values of the setting "language": QLocale::Language numbers and the program's variants.
enum Language {
    English = 31,
    Finnish = 36,
    German = 42,
    Greek = 43,
    EnglishUsa = 51,
    EnglishUsaUser = 52,
    GermanUser = 53,
    SpanishUser = 54,
    EnglishUser = 55,
    Romanian = 95,
    Russian = 96,
    Spanish = 111,
};

} // namespace

QPixmap HNXStartup::splashPicture()
{
    QPixmap picture(QStringLiteral(":/HNXMainWindow/Resources/splash.jpg"));
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The picture (560 x 320) leaves room for a line under the name and one under the version;
    // a longer translation is set smaller to fit.
    const auto write = [&painter](const QRect &box, int pixels, const QColor &colour, const QString &text) {
        QFont font(QStringLiteral("DejaVu Sans"));
        for (font.setPixelSize(pixels); font.pixelSize() > 8; font.setPixelSize(font.pixelSize() - 1))
            if (QFontMetrics(font).horizontalAdvance(text) <= box.width())
                break;
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    write(QRect(163, 116, 380, 26), 17, QColor(0xd8, 0xe8, 0xf5), Main::tr("Das digitale Bautagebuch"));
    write(QRect(24, 294, 512, 18), 12, QColor(255, 255, 255, 200), Main::tr("Programm wird gestartet …"));
    return picture;
}

QLocale HNXStartup::localeForLanguage(int language)
{
    switch (language) {
    case English:
    case EnglishUser:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case EnglishUsa:
    case EnglishUsaUser: // the USA variant with the user's own texts is American English as well
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case GermanUser:
        return QLocale(QLocale::German, QLocale::Germany);
    case SpanishUser:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    default:
        return QLocale(QLocale::Language(language), QLocale::AnyCountry);
    }
}

QString HNXStartup::programLanguageName(int language, const QLocale &locale)
{
    switch (language) {
    case Finnish:
        return QStringLiteral("fi");
    case Greek:
        return QStringLiteral("gr");
    case EnglishUsa:
    case EnglishUsaUser:
        return QStringLiteral("usa");
    case GermanUser:
        return QStringLiteral("de");
    case SpanishUser:
        return QStringLiteral("es");
    case EnglishUser:
        return QStringLiteral("en");
    case Romanian:
        return QStringLiteral("rm");
    case Russian:
        return QStringLiteral("ru");
    default:
        break;
    }
    const QString name = locale.name();
    return name == QLatin1String("en_US") ? QStringLiteral("en") : name;
}

QString HNXStartup::programTranslationSuffix(int language)
{
    switch (language) {
    case EnglishUsaUser:
    case GermanUser:
    case SpanishUser:
    case EnglishUser:
        return QStringLiteral("_user");
    default:
        return QString();
    }
}

std::vector<std::unique_ptr<QTranslator>> HNXStartup::installTranslators(int language)
{
    std::vector<std::unique_ptr<QTranslator>> keep;
    const QString locale = QLocale().name();
    const QString translations = HNXPaths::besideProgram(QStringLiteral("Translations"));
    const QString programName = HNXStartup::programLanguageName(language, QLocale());

    auto load = [&](const QString &file, const QString &folder, bool onlyWhenLoaded) {
        auto translator = std::make_unique<QTranslator>();
        const bool loaded = translator->load(file, folder);
        if (loaded || !onlyWhenLoaded) {
            QCoreApplication::installTranslator(translator.get());
            keep.push_back(std::move(translator));
        }
        return loaded;
    };
    // Qt's own texts ship beside the program or, as on Linux, with the system's Qt ("qt_" takes
    // in "qtbase_"). The program's own translations of Qt's texts come after them, so that they
    // fill what Qt's lack and leave the rest to Qt's.
    const QString systemTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString qt = QStringLiteral("qt_") + locale;
    if (!load(qt, translations, true) && !load(qt, systemTranslations, true))
        load(QStringLiteral("qtbase_") + locale, systemTranslations, true);
    load(QStringLiteral("qtBase_") + locale, translations, true);
    load(QStringLiteral("ncreport_") + programName, HNXPaths::besideProgram(QStringLiteral("NCreport/i18n")), false);
    load(QStringLiteral("hnx_") + programName + HNXStartup::programTranslationSuffix(language), translations, false);
    return keep;
}

HNXStartup::Dictionary HNXStartup::dictionaryFor(int language, const QString &userDictionaryFolder)
{
    QString name;
    switch (language) {
    case English:
    case EnglishUser:
        name = QStringLiteral("EN");
        break;
    case German:
    case GermanUser:
        name = QStringLiteral("DE");
        break;
    case Greek:
        name = QStringLiteral("GR");
        break;
    case EnglishUsa:
    case EnglishUsaUser: // like its translation, the American variant with the user's texts
        name = QStringLiteral("USA");
        break;
    case SpanishUser:
    case Spanish:
        name = QStringLiteral("ES");
        break;
    case Romanian:
        name = QStringLiteral("RM");
        break;
    case Russian:
        name = QStringLiteral("RU");
        break;
    default:
        break;
    }
    Dictionary d;
    d.known = !name.isEmpty();
    if (!d.known) {
        d.base = QDir::cleanPath(HNXPaths::programDir());
        return d;
    }
    d.base = HNXPaths::besideProgram(QStringLiteral("Dictionaries/hnx_") + name);
    d.userDictionary = userDictionaryFolder + QStringLiteral("/hnx_userDict_") + name + QStringLiteral(".txt");
    return d;
}

QString HNXStartup::userDictionaryFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isNull())
        return folder;
    folder += QStringLiteral("/Dictionaries");
    if (!HNXDiaryFolder::made(folder, 0700).isOpen())
        HNXPrompt::critical(
            nullptr, Main::tr("Fehler"),
            Main::tr("Ordner %1 \nzum Speichern der Wörterbücher konnte nicht angelegt werden!").arg(folder));
    return folder;
}

QString HNXStartup::startSpellChecker(int language, const Dictionary &dictionary,
                                      std::unique_ptr<SpellChecker> &spellChecker)
{
    // A language without a dictionary of its own (Finnish) runs without spell checking, unasked.
    if (language == Finnish || !dictionary.known)
        return QString();
    // The files are looked for as the spell checker reads them, in lower case.
    const QString dic = dictionary.base + QStringLiteral(".dic");
    const QString aff = dictionary.base + QStringLiteral(".aff");
    const bool dicFound = QFile::exists(dic);
    const bool affFound = QFile::exists(aff);
    bool loaded = false;
    if (dicFound && affFound) {
        spellChecker = std::make_unique<SpellChecker>(dictionary.userDictionary);
        loaded = spellChecker->load(dictionary.base);
        g_spellChecker = spellChecker.get();
        g_spellChecker->setActive(HNXSettingKeys::spellCheckerActive.toBool());
        HNXSettingKeys::missingDictionaryReported.remove();
    } else {
        // A missing dictionary is said once; spell checking stays off until it is installed.
        const QString missing = QDir::toNativeSeparators(dicFound ? aff : dic);
        if (HNXSettingKeys::missingDictionaryReported.toString() == missing)
            return QString();
        HNXSettingKeys::missingDictionaryReported.setValue(missing);
        return Main::tr("Wörterbuch-Datei %1 exisitert nicht.").arg(missing);
    }
    if (!loaded)
        return Main::tr("Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den "
                        "Softwarehersteller.");
    return QString();
}

HNXStartup::StartFile HNXStartup::takeFileNamedAtStart(const QStringList &arguments)
{
    StartFile start;
    if (HNXSettingKeys::reopenFilename.exists()) {
        start.named = true;
        start.path = HNXSettingKeys::reopenFilename.toString();
        HNXSettingKeys::reopenFilename.remove();
        return start;
    }
    QString path;
    if (arguments.size() == 2) {
        path = arguments.at(1);
    } else {
        for (int i = 0; i + 1 < arguments.size(); ++i)
            if (arguments.at(i) == QLatin1String("-file")) {
                path = arguments.at(i + 1);
                break;
            }
    }
    if (path.isNull())
        return start;
    start.named = true;
    start.path = path;
    start.exchangeImport = QLatin1Char('.') + QFileInfo(path).suffix() == QLatin1String(".mfx");
    return start;
}

void HNXStartup::ensureTimeRecordingWordList(int language)
{
    const QString base = HNXSettingKeys::completerGroup(language) + QLatin1Char('/');
    const QString persons = Main::tr("Personen");
    const QString groupA = base + Main::tr("Zeiterfassung") + QLatin1Char('/') + persons;
    const QString groupB = base + Main::tr("Bau-Besetzung") + QLatin1Char('/') + persons;
    const QString values = QLatin1String(HNXSettingKeys::listValuesArray);
    const QString entry = QLatin1String(HNXSettingKeys::listEntryKey);
    const QString enabledKey = QLatin1String(HNXSettingKeys::listEnabledKey);
    const QString regIdxKey = QLatin1String(HNXSettingKeys::listRegIdxKey);

    QSettings settings;
    settings.beginGroup(groupA);
    const int existing = settings.beginReadArray(values);
    settings.endArray();
    settings.endGroup();
    if (existing > 0)
        return;

    settings.beginGroup(groupB);
    const int older = settings.beginReadArray(values);
    settings.endArray();
    QStringList kept = readCompleterEntries(settings);
    const bool enabled = settings.value(enabledKey, true).toBool();
    const int regIdx = settings.value(regIdxKey, -1).toInt();
    settings.endGroup();

    settings.beginGroup(groupA);
    if (older > 0) {
        // a list from an older version moves to its new place
        settings.setValue(enabledKey, enabled ? 1 : 0);
        if (regIdx >= 0)
            settings.setValue(regIdxKey, regIdx);
    } else {
        settings.setValue(enabledKey, 1);
        settings.setValue(regIdxKey, 1);
        kept = QStringList{Main::tr("Personen"),    Main::tr("Bauleiter"),    Main::tr("Polier/e"),
                           Main::tr("Vorarbeiter"), Main::tr("Facharbeiter"), Main::tr("Helfer")};
    }
    settings.beginWriteArray(values, kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(entry, kept.at(i));
    }
    settings.endArray();
    settings.endGroup();
    if (older > 0)
        settings.remove(groupB);
}

bool HNXStartup::sqliteAvailable(const QStringList &drivers)
{
    if (drivers.contains(QStringLiteral("QSQLITE")))
        return true;
    HNXPrompt::critical(nullptr, Main::tr("Fehler"),
                        Main::tr("Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den "
                                 "Softwarehersteller."));
    return false;
}

bool HNXStartup::startHelper(QProcess &process, const QString &name, const QStringList &arguments)
{
    const QString program = QDir(HNXPaths::programDir()).absoluteFilePath(name);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return false;
    process.start(program, arguments, QIODevice::ReadWrite);
    return process.waitForStarted(3000);
}

bool HNXStartup::restartIfRequested(int exitCode, const QString &program, const QStringList &arguments)
{
    if (exitCode != RestartExitCode)
        return false;
    return HNXDesktop::startDetached(program, arguments);
}

void HNXStartup::prepareApplication()
{
    QApplication::setStyle(new MyProxyStyle);
    // The form's menus ask for the Windows dialog font; here it is the desktop's own font.
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QApplication::font().family());
    hnxInstallFontSubstitutes(); // "Arial" and the other Windows fonts of the printouts
    if (QScreen *screen = QGuiApplication::primaryScreen())
        g_dpiScaleFactor = float(screen->logicalDotsPerInchX() / 96.0);
    QCoreApplication::addLibraryPath(QDir::cleanPath(HNXPaths::programDir() + QStringLiteral("/./plugins")));
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velquist.de"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
    // Installed first, the screen's bounds are looked at last, after a title's room.
    HNXScreenFit::installForApplication();
    HNXTitleRoom::installForApplication();
}

void HNXStartup::showMainWindow(HNXMainWindow &mainWindow)
{
    QSettings settings;
    if (!mainWindow.restoreGeometry(HNXSettingKeys::mainWindowGeometry.value(settings).toByteArray())) {
        // First start: most of the screen, centred, instead of the smallest size that fits.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            const QSize size = (available.size() * 9 / 10).expandedTo(mainWindow.minimumSizeHint());
            mainWindow.resize(size.boundedTo(available.size()));
            mainWindow.move(available.center() - mainWindow.rect().center());
        }
    }
    mainWindow.restoreState(HNXSettingKeys::mainWindowState.value(settings).toByteArray(), 0);
    // What was remembered may not fit this screen or this language's width; once shown, the
    // window manager's frame counts too.
    mainWindow.keepOnScreen();
    // A panel left floating comes back once the window it belongs to is up: shown before it, a
    // window manager may give it neither its title nor its size.
    QList<QDockWidget *> floating;
    for (QDockWidget *dock : mainWindow.findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (dock->isFloating() && !dock->isHidden()) {
            dock->hide();
            floating << dock;
        }
    mainWindow.show();
    QTimer::singleShot(0, &mainWindow, [&mainWindow, floating] {
        for (QDockWidget *dock : floating)
            dock->show();
        mainWindow.keepOnScreen();
    });
}

int HNXStartup::run(int argc, char *argv[])
{
    HNXMemory::keepFreedPictureMemory();
    hnxInitResources();
    QApplication app(argc, argv);
    prepareApplication();

    // The companion program runs beside this one and ends with it; its absence is harmless.
    QProcess companion;
    startHelper(companion, QStringLiteral("Sentrel"), {});

    // A word-list size a damaged file stored would otherwise cost every list read from here on.
    healCompleterListSizes();
    // What killed runs of the program left of their private folders (and the runs of the script
    // helper in them) goes in the background, which a temporary folder of many entries would
    // otherwise hold up.
    HNXTempFolder::removeLeftovers();
    QSettings settings;
    const int language = HNXSettingKeys::programLanguage();
    QLocale::setDefault(localeForLanguage(language));
    const std::vector<std::unique_ptr<QTranslator>> translators = installTranslators(language);

    QSplashScreen splash(splashPicture());
    splash.setWindowFlags(splash.windowFlags() | Qt::WindowStaysOnTopHint);
    splash.show();
    QTimer::singleShot(4000, &splash, &QWidget::close);

    const Dictionary dictionary = dictionaryFor(language, userDictionaryFolder());
    std::unique_ptr<SpellChecker> spellChecker;
    const QString dictionaryProblem = startSpellChecker(language, dictionary, spellChecker);
    HNXSettingKeys::spellCheckerDialogX.setValue(settings, 200);
    HNXSettingKeys::spellCheckerDialogY.setValue(settings, 0);

    QProcess updateChecker;
    startHelper(updateChecker, QStringLiteral("freshcheck"), {QStringLiteral("-s")});

    // Without SQLite no diary can be opened: the program ends with a failure code.
    if (!sqliteAvailable(QSqlDatabase::drivers()))
        return 1;

    HNXMainWindow mainWindow;
    g_mainWindow = &mainWindow;
    showMainWindow(mainWindow);
    splash.raise(); // stays above the window also where no window manager keeps it on top
    mainWindow.nameCopiesOfLostDiaries();

    const StartFile start = takeFileNamedAtStart(QCoreApplication::arguments());
    if (start.named)
        mainWindow.openFileNamedAtStart(start.path, start.exchangeImport);

    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    if (!start.named) {
        if (HNXSettingKeys::showWelcomePageOnStart.toBool())
            QTimer::singleShot(2000, &mainWindow, &HNXMainWindow::displayWelcomePage);
        else if (HNXSettingKeys::showTipsOnStart.toBool())
            QTimer::singleShot(2000, &mainWindow, &HNXMainWindow::displayTip);
    }

    // Lives as long as the event loop below and leaves with this function.
    KeyPressEater keyPressEater;
    QCoreApplication::instance()->installEventFilter(&keyPressEater);
    if (!dictionaryProblem.isEmpty())
        HNXPrompt::warning(nullptr, Main::tr("Fehler"), dictionaryProblem);

    ensureTimeRecordingWordList(language);

    const int result = QApplication::exec();
    restartIfRequested(result, QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    g_mainWindow = nullptr;
    g_spellChecker = nullptr; // the object goes with this function, after the window
    return result;
}
