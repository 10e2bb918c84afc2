/*
 * Fetches a version list from a server, compares it with the list in the program folder and
 * reports the outcome in a dialog. run() works in a fixed order: configuration, local lists,
 * request, comparison, report. Problems are gathered as bits in one integer, so several can be
 * shown together. Marker files and a copy of the server's list in the data folder carry the user's
 * choices from one automatic run to the next. readConfigEntries() has to fill m_configEntries
 * before updatePage() can find a page.
 */
#include "freshcheck.h"

#include "freshchecklines.h"
#include "freshcheckprompt.h"

#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

namespace
{
const char *const ConfigFile = "config.txt";
const char *const VersionsFile = "versions.txt";
const char *const KnownVersionsFile = "versions_known.txt";
const char *const FailureMessageFile = "msg1.txt";
const char *const UpToDateMessageFile = "msg2.txt";
// Written as the whole content of a marker file and searched for anywhere in it, so both sides
// must keep the same bytes.
const char *const NoMessages = "no messages";
// How much of the server's list is kept for "versions_known.txt".
const int KeptListSize = 2000;

// One text per language: German, English, Spanish.
struct Texts {
    // Indexed by the Language value minus one, so the order of the texts must follow that enum.
    const char *text[3];
};

// In the order of the error bits.
const Texts ErrorLines[] = {
    {{"- Die Datei 'config.txt' fehlt im Programmordner.\r\n",
      "- The file 'config.txt' does not exist in program folder.\r\n",
      "- El archivo 'config.txt' no está en la carpeta del programa.\r\n"}},
    {{"- Die Datei 'config.txt' ist ungültig.\r\n", "- The file 'config.txt' is corrupted.\r\n",
      "- El archivo 'config.txt' no es válido.\r\n"}},
    {{"- Die Datei 'versions.txt' fehlt im Programmordner.\r\n",
      "- The file 'versions.txt' does not exist in program folder.\r\n",
      "- El archivo 'versions.txt' no está en la carpeta del programa.\r\n"}},
    {{"- Es wurde keine Internet-Verbindung gefunden.\r\n", "- No internet connection found.\r\n",
      "- No hay acceso al internet.\r\n"}},
    {{"- Der Update-Server ist nicht erreichbar.\r\n", "- The update server is not available.\r\n",
      "- El servidor no está disponible.\r\n"}},
    {{"- Die Server-Datei ist ungültig.\r\n", "- The server file is corrupted.\r\n",
      "- El archivo del servidor no es válido.\r\n"}},
    {{"- Die Datei 'versions.txt' ist ungültig.\r\n", "- The file 'versions.txt' is corrupted.\r\n",
      "- El archivo 'versions.txt' no es válido.\r\n"}},
};

const Texts FailedHeading = {{"Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:",
                              "The check for updates failed due to the following errors:",
                              "La prueba de actualizaciones falló por los siguientes errores:"}};
const Texts UpToDateText = {{"Ihre Programme sind auf dem aktuellen Stand.", "Your programs are up to date.",
                             "Su programa está en el último estado."}};
const Texts DontShowAgain = {{"&Nicht mehr anzeigen", "&Don't show again", "&No mostrar este aviso de nuevo"}};
const Texts PageNotOpened = {{"Die Update-Seite %1 konnte nicht geöffnet werden.",
                              "The update page %1 could not be opened.",
                              "No se pudo abrir la página de actualizaciones %1."}};
const Texts NoUpdatePage = {{"Es ist keine Update-Seite eingerichtet (Eintrag 'pageUrl' in 'config.txt').",
                             "No update page is configured (entry 'pageUrl' in 'config.txt').",
                             "No hay ninguna página de actualizaciones configurada (entrada 'pageUrl' en "
                             "'config.txt')."}};
const Texts NoUpdateServer = {{"Es ist kein Update-Server eingerichtet (erste Zeile von 'config.txt').",
                               "No update server is configured (first line of 'config.txt').",
                               "No hay ningún servidor de actualizaciones configurado (primera línea de "
                               "'config.txt')."}};
// The entries of "config.txt" naming the update page of each dialog language; the German one
// serves every language without a page of its own.
const char *const PageKeys[] = {"pageUrl", "pageUrlEnglish", "pageUrlSpanish"};

// A language outside 1 to 3 falls back to index 0, the German text, so the array is never read out
// of bounds. The texts are UTF-8 because the Spanish and German ones contain accented letters.
QString text(const Texts &texts, int language)
{
    const int index = language >= FreshCheck::German && language <= FreshCheck::Spanish ? language - 1 : 0;
    return QString::fromUtf8(texts.text[index]);
}

// Local lines that name no product of this platform's installation.
bool skipped(const QByteArray &line)
{
    // The test for an empty line has to come first, because at(0) needs at least one byte. A
    // leading space or ";" drops the line, while "MacOS" drops it wherever it stands.
    return line.isEmpty() || QChar(QLatin1Char(line.at(0))).isSpace() || line.startsWith(';') || line.contains("MacOS");
}
} // namespace

FreshCheck::FreshCheck(const QString &programFolder, const QString &dataFolder, int language)
    : m_programFolder(programFolder), m_dataFolder(dataFolder), m_language(language)
{
}

// Only the beginning of the joined arguments counts: "-s" and "-start" both give true, "x -s"
// gives false. The list must therefore not begin with the program's own path.
bool FreshCheck::isAutomatic(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' ')).startsWith(QLatin1String("-s"));
}

// Values not listed here, including the 0 of a missing setting, give German.
int FreshCheck::languageForSetting(int value)
{
    switch (value) {
    case 31:
    case 51:
    case 55:
        return English;
    case 54:
    case 111:
        return Spanish;
    default:
        return German;
    }
}

// A stored value that is not a number becomes 0 in toInt() and so ends up as German, like a
// missing one.
int FreshCheck::detectLanguage()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velquist - Software"),
                             QStringLiteral("Merkfolio"));
    return languageForSetting(settings.value(QStringLiteral("language"), 0).toInt());
}

// Results 0 and 1 leave a usable folder and 2 and 3 do not, which is why dataFolder() tests for ">
// 1". mkdir() creates a single level, so the parent has to exist already.
int FreshCheck::ensureDirectory(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir() ? 1 : 2;
    return QDir().mkdir(path) ? 0 : 3;
}

// Works from the outside in, since ensureDirectory() adds one level at a time: mkpath() secures
// the base, then come the maker's folder and "Update" inside it. The first level that fails sends
// all data files to the program folder.
QString FreshCheck::dataFolder(const QString &programFolder)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty() || !QDir().mkpath(base))
        return programFolder;
    const QString maker = base + QStringLiteral("/Velquist - Software");
    if (ensureDirectory(maker) > 1)
        return programFolder;
    const QString update = maker + QStringLiteral("/Update");
    return ensureDirectory(update) > 1 ? programFolder : update;
}

// Bit n selects ErrorLines[n], so the array and the Error enum must be extended together. For
// example, errors = 5 (1 + 4) joins the lines for a missing "config.txt" and a missing
// "versions.txt".
QString FreshCheck::errorText(int errors, int language)
{
    QString result;
    for (int bit = 0; bit < int(sizeof ErrorLines / sizeof ErrorLines[0]); ++bit)
        if (errors & (1 << bit))
            result += text(ErrorLines[bit], language);
    return result;
}

// Missing stands for every failure to open the file, not just for its absence.
FreshCheck::ReadResult FreshCheck::readFile(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Missing;
    *content = file.read(MaxFileSize + 1);
    // One byte more than the limit was requested, which reveals an oversized file without loading
    // it all: 16384 bytes still count as Read, 16385 as TooLarge.
    return content->size() > MaxFileSize ? TooLarge : Read;
}

// TooLarge has two causes here: the file exceeds MaxFileSize, or one of its first n lines is too
// long. In the second case lines is filled all the same, so callers must look at the result before
// using it.
FreshCheck::ReadResult FreshCheck::readLines(const QString &folder, const QString &name, int n,
                                             QList<QByteArray> *lines) const
{
    QByteArray content;
    const ReadResult result = readFile(folder + QLatin1Char('/') + name, &content);
    if (result != Read)
        return result;
    bool tooLong = false;
    *lines = FreshCheckLines::split(content, n, &tooLong);
    return tooLong ? TooLarge : Read;
}

// A marker file that is missing, unreadable or too large does not silence anything, so in doubt
// the message is shown.
bool FreshCheck::saysNoMessages(const QString &name) const
{
    QByteArray content;
    return readFile(m_dataFolder + QLatin1Char('/') + name, &content) == Read && content.contains(NoMessages);
}

// QSaveFile replaces the old file only in commit(). If opening or writing fails, the previous
// content stays as it was.
bool FreshCheck::writeDataFile(const QString &name, const QByteArray &content) const
{
    QSaveFile file(m_dataFolder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

void FreshCheck::removeDataFile(const QString &name) const
{
    QFile::remove(m_dataFolder + QLatin1Char('/') + name);
}

void FreshCheck::readConfigEntries()
{
    m_configEntries.clear();
    QByteArray content;
    if (readFile(m_programFolder + QLatin1Char('/') + QLatin1String(ConfigFile), &content) != Read)
        return;
    const QList<QByteArray> lines = content.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const int equals = lines.at(i).indexOf('=');
        // Requires at least one character before the "=". Only the first "=" separates, so
        // "pageUrl=host/p?a=b" keeps "host/p?a=b" as its value. When a key is repeated, the last
        // line wins.
        if (equals > 0)
            m_configEntries.insert(lines.at(i).left(equals).trimmed(),
                                   QString::fromUtf8(lines.at(i).mid(equals + 1).trimmed()));
    }
}

// An entry that is present but empty is treated like a missing one, so both fall back to the
// German page.
QString FreshCheck::updatePage() const
{
    const int index = m_language >= German && m_language <= Spanish ? m_language - 1 : 0;
    const QString own = m_configEntries.value(PageKeys[index]);
    return own.isEmpty() ? m_configEntries.value(PageKeys[0]) : own;
}

// Returns 0 in every case but one: an automatic check that failed while its message is silenced
// returns -1. Problems with the local files do not end the check early, so one dialog can list
// them along with those of the server.
int FreshCheck::run(bool automatic)
{
    int errors = 0;

    QList<QByteArray> config;
    // Three lines are asked for only to test that they exist. "host/list" followed by two line
    // feeds passes, because the text after the last line feed counts as an empty third line.
    const ReadResult configRead = readLines(m_programFolder, QLatin1String(ConfigFile), 3, &config);
    if (configRead == Missing)
        errors |= ConfigMissing;
    else if (configRead == TooLarge || config.size() < 3)
        errors |= ConfigInvalid;
    readConfigEntries();

    // An installation without an update server says so instead of failing at every start.
    if (configRead == Read && config.value(0).trimmed().isEmpty()) {
        const QString notice = text(NoUpdateServer, m_language);
        // The automatic mode writes to standard output instead of opening a dialog, so a start
        // without a configured server is not interrupted.
        if (automatic) {
            std::fprintf(stdout, "%s\n", notice.toLocal8Bit().constData());
            return 0;
        }
        FreshCheckPrompt::Request request;
        request.kind = FreshCheckPrompt::Information;
        request.text = notice;
        FreshCheckPrompt::ask(request);
        return 0;
    }

    QList<QByteArray> local;
    const ReadResult versionsRead = readLines(m_programFolder, QLatin1String(VersionsFile), 20, &local);
    if (versionsRead == Missing)
        errors |= VersionsMissing;
    else if (versionsRead == TooLarge)
        errors |= VersionsInvalid;

    // A list of our own that cannot be read whole is ignored: the user is told again.
    QList<QByteArray> known;
    // The manual mode does not even read the list, so it compares with the installed versions and
    // shows updates the user has dismissed before.
    const bool knownRead = automatic && readLines(m_dataFolder, QLatin1String(KnownVersionsFile), 20, &known) == Read;

    QByteArray body;
    // An oversized "config.txt" names no trustworthy address; a short one is still tried.
    if (configRead == Read) {
        const FreshCheckHttp::Reply reply = m_http.getUrl(config.value(0));
        const int headerEnd = reply.data.indexOf("\r\n\r\n");
        // Without any data the three server bits are set together (8 + 16 + 32 = 56), so the user
        // sees all three lines.
        if (reply.length < 1)
            errors |= NoConnection | ServerUnavailable | ServerFileInvalid;
        else {
            // Only the status line counts: an error page may well mention "200 OK" in its text.
            if (!reply.data.left(reply.data.indexOf("\r\n")).contains("200 OK"))
                errors |= ServerUnavailable;
            // Without the blank line that ends the headers there is no body to compare, and a
            // reply that was cut off could lack products. Each of these cases rejects the whole
            // list.
            if (headerEnd < 0 || reply.tooLarge || reply.incomplete)
                errors |= ServerFileInvalid;
        }
        // The 4 skips the two line ends that close the headers.
        body = headerEnd < 0 ? QByteArray() : reply.data.mid(headerEnd + 4);
    }

    QString updateText;
    QByteArray keptList;
    // Versions are compared only when nothing has gone wrong so far. An incomplete "config.txt"
    // therefore still leads to a request, but its list is not used.
    if (!errors) {
        keptList = body.left(KeptListSize);
        bool tooLong = false;
        const QList<QByteArray> server = FreshCheckLines::split(body, 12, &tooLong);
        if (tooLong)
            errors |= ServerFileInvalid;
        for (const QByteArray &line : qAsConst(local)) {
            if (errors || skipped(line) || !FreshCheckLines::hasVersion(line))
                continue;
            QByteArray reference = line;
            // A version the user has dismissed takes the place of the installed one in the
            // comparison. With "A:1.0" installed and "A:1.1" both in the kept list and on the
            // server, nothing is reported; once the server says "A:1.2", the update is offered
            // again.
            const int knownIndex = knownRead ? FreshCheckLines::findKeyIndex(known, line) : -1;
            if (knownIndex >= 0)
                reference = known.at(knownIndex);
            const int serverIndex = FreshCheckLines::findKeyIndex(server, line);
            // A product the server does not list, or lists without a ":", is passed over silently
            // and is not an error.
            if (serverIndex < 0 || !FreshCheckLines::hasVersion(reference) ||
                !FreshCheckLines::hasVersion(server.at(serverIndex)))
                continue;
            const QByteArray serverVersion = FreshCheckLines::version(server.at(serverIndex));
            // This is a test for different bytes, not for a higher number, so an older version on
            // the server is reported as well. The line shows the installed version and not the
            // dismissed one: "A:1.0" against "A:1.2" gives "A", "1.0" and "Update: 1.2", separated
            // by tabs.
            if (FreshCheckLines::version(reference) != serverVersion)
                updateText += QString::fromUtf8(FreshCheckLines::key(line) + "\t " + FreshCheckLines::version(line) +
                                                "\t Update: " + serverVersion + "\r\n");
        }
        if (errors)
            updateText.clear();
    }

    QString failureText;
    if (errors) {
        // Checked before any dialog is prepared. The different exit code is the only trace a
        // silenced failure leaves.
        if (automatic && saysNoMessages(QLatin1String(FailureMessageFile)))
            return -1;
        failureText = errorText(errors, m_language);
    }

    FreshCheckPrompt::Request request;
    request.checkBoxText = text(DontShowAgain, m_language);
    // A manual check offers no check box, since its result is always shown and there is nothing to
    // silence.
    request.checkBoxVisible = automatic;

    if (!updateText.isEmpty()) {
        request.kind = FreshCheckPrompt::Updates;
        request.text = updateText;
        const FreshCheckPrompt::Answer answer = FreshCheckPrompt::ask(request);
        // Closing the window decides nothing: no list is kept and no page opens. Cancelling with
        // the box checked does keep the list, so the user can dismiss an update without visiting
        // the page.
        if (answer.button != FreshCheckPrompt::Closed) {
            if (automatic && answer.checked)
                writeDataFile(QLatin1String(KnownVersionsFile), keptList);
            const QString page = updatePage();
            // The empty page is tested first, so openUrl() is called only with a configured
            // address. Either failure leads to a warning that says which one it was.
            if (answer.button == FreshCheckPrompt::Accepted &&
                (page.isEmpty() || !FreshCheckPrompt::openUrl(QUrl(page)))) {
                FreshCheckPrompt::Request warning;
                warning.kind = FreshCheckPrompt::Warning;
                warning.text =
                    page.isEmpty() ? text(NoUpdatePage, m_language) : text(PageNotOpened, m_language).arg(page);
                FreshCheckPrompt::ask(warning);
            }
        }
        // Happens whichever way the dialog ended, even when it was just closed.
        if (automatic) {
            // an update brings the other two messages back
            removeDataFile(QLatin1String(FailureMessageFile));
            removeDataFile(QLatin1String(UpToDateMessageFile));
        }
        return 0;
    }

    QString messageFile;
    if (!failureText.isEmpty()) {
        request.kind = FreshCheckPrompt::CheckFailed;
        request.heading = text(FailedHeading, m_language);
        request.text = failureText;
        messageFile = QLatin1String(FailureMessageFile);
    } else {
        if (automatic && saysNoMessages(QLatin1String(UpToDateMessageFile)))
            return 0;
        // knownRead is true only in the automatic mode. A user who has dismissed an update is not
        // told at every start that the programs are up to date.
        if (knownRead)
            return 0;
        request.kind = FreshCheckPrompt::UpToDate;
        request.heading = text(UpToDateText, m_language);
        messageFile = QLatin1String(UpToDateMessageFile);
    }
    const FreshCheckPrompt::Answer answer = FreshCheckPrompt::ask(request);
    // Only OK changes the marker file; closing the window leaves the earlier choice in place.
    // Accepting with the box unchecked removes the marker, so the message appears again next time.
    if (automatic && answer.button == FreshCheckPrompt::Accepted) {
        if (answer.checked)
            writeDataFile(messageFile, NoMessages);
        else
            removeDataFile(messageFile);
    }
    return 0;
}
