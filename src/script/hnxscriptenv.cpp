#include "hnxscriptenv.h"

#include "cmfprintout.h"
#include "cmftexts.h"
#include "hnxallentrytablemodel.h"
#include "hnxclock.h"
#include "hnxdiaryfolder.h"
#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxpaths.h"
#include "hnxprintdialog.h"
#include "hnxprintfile.h"
#include "hnxprompt.h"
#include "hnxregularfile.h"
#include "hnxscriptbuiltins.h"
#include "hnxscriptconfinement.h"
#include "hnxscriptdocument.h"
#include "hnxscriptguiapi.h"
#include "hnxscriptioapi.h"
#include "hnxscriptplacedfiles.h"
#include "hnxscriptrunfiles.h"
#include "hnxscriptrunfolder.h"
#include "hnxscriptwatch.h"
#include "hnxshowfile.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"
#include "hnxsystemerror.h"
#include "printmanager.h"
#include "printqtbackend.h"
#include "scriptprintobjects.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPicture>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScriptEngine>
#include <QSet>
#include <QStandardPaths>
#include <QTextCodec>

#include <memory>
#include <sqlite3.h>

namespace
{
QMap<QString, QString> g_printTextReplacements;
HNXScriptEnv::PrintTextMapProvider g_printTextMapProvider;
QString g_fontScriptDir;
QString g_scriptsDir;
int g_scriptTimeLimit = 0;
const HNXClock *g_previewClock = nullptr;
qint64 g_scriptMemoryLimit = 0;

// The script code of a file may run this long; far more than any layout or exchange script needs
// for its own work, which is little beside the pictures and files it asks the program for.
constexpr int DefaultScriptTimeLimit = 30000;
// The memory a run may take beyond what the program held at its start; layouts and exchange
// scripts need a small part of it.
constexpr qint64 DefaultScriptMemoryLimit = qint64(1) << 30;
// The longest text of the diary the preview of a report shows: some three hundred pages, what
// its layout does well within a script's time.
constexpr int PreviewTextCharacters = 1 << 20;
// A text as a double-quoted JavaScript string literal.
QString jsString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (u < 0x20 || u == 0x2028 || u == 0x2029 || u == 0x7f)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString decodeText(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 ? text : QString::fromLatin1(bytes);
}

// Rows changed in the diary so far on its connection (also by statements later rolled back).
qint64 diaryChanges()
{
    sqlite3 *handle = hnxSqliteHandle(HNXDocument::database());
    return handle ? sqlite3_total_changes(handle) : 0;
}

QString documentTempDir(HNXDocument *document)
{
    return document ? QFileInfo(document->getFreeTempFile(QStringLiteral("tmp"))).absolutePath() : QString();
}

// The album's own folder is a write root only when it is a real place on this machine. After an
// upload it is the folder name on the server ("fotos_images"), which names nothing here.
QStringList albumRoots(HNXDocument *document)
{
    if (!document || !QDir::isAbsolutePath(document->photoAlbumDir()))
        return {};
    return {document->photoAlbumDir()};
}

// An album folder reached through a link another user could have made or changed is refused
// before any run: the box names the link (false then).
bool albumFolderAllowed(HNXDocument *document)
{
    const QStringList roots = albumRoots(document);
    const QString refused = roots.isEmpty() ? QString() : HNXDiaryFolder(roots.first()).linkRefusal();
    if (refused.isEmpty())
        return true;
    HNXPrompt::warning(nullptr, HNXScriptEnv::tr("Fotoalbum"), refused);
    return false;
}
} // namespace

HNXScriptEnv::HNXScriptEnv(QObject *parent) : QObject(parent) {}

HNXScriptEnv::~HNXScriptEnv() = default;

QString HNXScriptEnv::scriptsDir()
{
    return g_scriptsDir.isEmpty() ? HNXPaths::besideProgram(QStringLiteral("Scripts")) : g_scriptsDir;
}

void HNXScriptEnv::setScriptsDir(const QString &dir)
{
    g_scriptsDir = dir;
}

QString HNXScriptEnv::fontScriptDir()
{
    if (!g_fontScriptDir.isEmpty())
        return g_fontScriptDir;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/Scripts");
}

void HNXScriptEnv::setFontScriptDir(const QString &dir)
{
    g_fontScriptDir = dir;
}

void HNXScriptEnv::setPrintTextMapProvider(PrintTextMapProvider provider)
{
    g_printTextMapProvider = std::move(provider);
}

void HNXScriptEnv::setScriptTimeLimit(int milliseconds)
{
    g_scriptTimeLimit = qMax(0, milliseconds);
}

int HNXScriptEnv::scriptTimeLimit()
{
    return g_scriptTimeLimit > 0 ? g_scriptTimeLimit : DefaultScriptTimeLimit;
}

void HNXScriptEnv::setPreviewClock(const HNXClock *clock)
{
    g_previewClock = clock;
}

void HNXScriptEnv::setScriptMemoryLimit(qint64 bytes)
{
    g_scriptMemoryLimit = qMax(qint64(0), bytes);
}

qint64 HNXScriptEnv::scriptMemoryLimit()
{
    return g_scriptMemoryLimit > 0 ? g_scriptMemoryLimit : DefaultScriptMemoryLimit;
}

void HNXScriptEnv::evaluateFile(QScriptEngine *engine, QString name, QString dir)
{
    ScriptFailure failure;
    if (!evaluateFile(engine, name, dir, false, &failure))
        emit scriptErrorOccured(failure.file, failure.line, failure.message);
}

bool HNXScriptEnv::evaluateFile(QScriptEngine *engine, const QString &name, const QString &dir, bool bounded,
                                ScriptFailure *failure, qint64 memoryBaseline)
{
    const QString path =
        dir.isEmpty() ? QDir::cleanPath(scriptsDir() + QLatin1Char('/') + name) : dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!HNXRegularFile::openForReading(file)) {
        *failure = {path, 0, tr("Die Script-Datei %1 wurde nicht gefunden!").arg(path)};
        return false;
    }
    const QString program = QString::fromUtf8(file.readAll());
    file.close();
    std::unique_ptr<HNXScriptWatch> watch(
        bounded ? new HNXScriptWatch(engine, scriptTimeLimit(), scriptMemoryLimit(), memoryBaseline) : nullptr);
    engine->evaluate(program, QString(), 1);
    if (watch && watch->aborted()) {
        const int line = watch->line();
        const bool ceiling = watch->ceilingReached();
        const bool memory = watch->memoryExceeded();
        const bool text = watch->textTooLong();
        watch.reset();
        engine->clearExceptions();
        const QString message =
            text ? tr("Das Script %1 hat einen Text von mehr als %2 Zeichen zusammengesetzt und wurde abgebrochen.")
                       .arg(path)
                       .arg(HNXScriptBuiltIns::maxTextCharacters())
            : memory ? tr("Das Script %1 brauchte mehr als %2 MB Speicher und wurde abgebrochen.")
                           .arg(path)
                           .arg(scriptMemoryLimit() >> 20)
            : ceiling
                ? tr("Das Script %1 lief samt der Arbeit, die es dem Programm auftrug, länger als %2 Sekunden und "
                     "wurde abgebrochen.")
                      .arg(path)
                      .arg((qint64(scriptTimeLimit()) * HNXScriptWatch::CeilingFactor + 999) / 1000)
                : tr("Das Script %1 lief länger als %2 Sekunden und wurde abgebrochen.")
                      .arg(path)
                      .arg((scriptTimeLimit() + 999) / 1000);
        *failure = {path, line, message};
        return false;
    }
    watch.reset();
    if (engine->hasUncaughtException()) {
        const int line = engine->uncaughtExceptionLineNumber();
        const QString message = engine->uncaughtException().toString() + QStringLiteral("\n\n") +
                                engine->uncaughtExceptionBacktrace().join(QLatin1Char('\n'));
        engine->clearExceptions();
        *failure = {path, line, message};
        return false;
    }
    return true;
}

bool HNXScriptEnv::evaluateRun(QScriptEngine &engine, const QList<ScriptFile> &files, HNXScriptDocument *scriptDocument,
                               bool bounded, bool stopAtFailure)
{
    // Held weakly: the engine owns the object and a script may let it go.
    const QPointer<HNXScriptDocument> guardedDocument(scriptDocument);
    // Everything a bounded run does to the diary lies in one level of its own (a transaction, or a
    // savepoint in one already open): a run that fails or is stopped leaves nothing behind, also
    // of what its scripts changed outside a transaction of theirs.
    HNXDocument *document = bounded && scriptDocument ? scriptDocument->document() : nullptr;
    const int depthBefore = document ? document->transactionDepth() : 0;
    // The user's pending edits survive a roll-back of the run's level as well.
    const HNXScriptDocument::KeptEdits pendingEdits =
        document ? HNXScriptDocument::pendingEditsOf(document) : HNXScriptDocument::KeptEdits();
    const bool runLevel = document && document->beginTransaction();
    const qint64 changesBefore = document ? diaryChanges() : 0;
    if (bounded)
        HNXScriptBuiltIns::bound(&engine);
    // The run's memory is measured from here, over all its files.
    const qint64 memoryBaseline = HNXScriptWatch::residentMemory();
    bool ok = true;
    ScriptFailure last;
    QString lastPath;
    for (const ScriptFile &file : files) {
        if (!last.file.isNull()) {
            emit scriptErrorOccured(last.file, last.line, last.message);
            last = ScriptFailure();
        }
        lastPath = file.dir.isEmpty() ? QDir::cleanPath(scriptsDir() + QLatin1Char('/') + file.name)
                                      : file.dir + QLatin1Char('/') + file.name;
        if (!evaluateFile(&engine, file.name, file.dir, bounded, &last, memoryBaseline)) {
            ok = false;
            if (stopAtFailure)
                break;
        }
    }
    auto tell = [&](const QString &text) {
        if (last.file.isNull())
            last = {lastPath, 0, text};
        else
            last.message += QStringLiteral("\n\n") + text;
    };
    // What the scripts began on the diary and did not end is undone once the run is over, however
    // it ended; the diary can be saved again. The user hears of it with the run's last error.
    const bool openUndone = guardedDocument && guardedDocument->undoOpenChanges();
    if (openUndone) {
        ok = false;
        tell(tr("Das Script hat eine Änderung des Merkfolios nicht abgeschlossen; seine Änderungen wurden "
                "rückgängig gemacht."));
    }
    if (document) {
        const bool changed = diaryChanges() != changesBefore;
        if (runLevel) {
            // Levels above the run's that a script left open without its document object go first.
            while (document->transactionDepth() > depthBefore + 1)
                document->rollbackTransaction();
            if (!ok) {
                document->rollbackTransaction();
                if (changed)
                    HNXScriptDocument::reloadModels(document, pendingEdits);
                if (changed && !openUndone)
                    tell(tr("Die Änderungen des Scripts am Merkfolio wurden rückgängig gemacht."));
            } else if (!document->endTransaction()) {
                ok = false;
                HNXScriptDocument::reloadModels(document, pendingEdits);
                tell(tr("Die Änderungen des Scripts konnten nicht in das Merkfolio geschrieben werden und wurden "
                        "rückgängig gemacht."));
            }
        } else if (!ok && changed) {
            tell(tr("Die Änderungen, die das Script am Merkfolio vorgenommen hat, sind geblieben."));
        }
    }
    if (!last.file.isNull())
        emit scriptErrorOccured(last.file, last.line, last.message);
    return ok;
}

QScriptValue HNXScriptEnv::scriptTr(QScriptContext *context, QScriptEngine *)
{
    const int count = context->argumentCount();
    if (count < 1 || count > 2)
        return context->throwError(tr("Ein oder zwei Parameter erwartet (%1)").arg(count));
    if (!context->argument(0).isString())
        return context->throwError(tr("Der erste Parameter muss ein String sein"));
    if (count == 2 && !context->argument(1).isString())
        return context->throwError(tr("Der zweite Parameter muss ein String sein"));
    // Handed over as UTF-8, the encoding the translator expects, so that umlauts survive
    // when no translation exists.
    const QByteArray source = context->argument(0).toString().toUtf8();
    const QByteArray disambiguation = count == 2 ? context->argument(1).toString().toUtf8() : QByteArray();
    const QString translated =
        QCoreApplication::translate("Scripts", source.constData(), count == 2 ? disambiguation.constData() : nullptr);
    const QString replacement = g_printTextReplacements.value(translated);
    return QScriptValue(replacement.isEmpty() ? translated : replacement);
}

void HNXScriptEnv::registerTr(QScriptEngine *engine)
{
    g_printTextReplacements.clear();
    engine->globalObject().setProperty(QStringLiteral("tr"), engine->newFunction(&HNXScriptEnv::scriptTr));
    g_printTextReplacements = printTextReplacements();
}

QMap<QString, QString> HNXScriptEnv::printTextReplacements()
{
    return g_printTextMapProvider ? g_printTextMapProvider() : printTextMap();
}

void HNXScriptEnv::registerTask(QScriptEngine *engine, QList<int> entryIds, int entryId)
{
    QScriptValue task = engine->newObject();
    task.setProperty(QStringLiteral("entry_id"), entryId);
    QScriptValue ids = engine->newArray(uint(entryIds.size()));
    for (int i = 0; i < entryIds.size(); ++i)
        ids.setProperty(quint32(i), entryIds.at(i));
    task.setProperty(QStringLiteral("entry_ids"), ids);
    engine->globalObject().setProperty(QStringLiteral("task"), task);
}

HNXScriptIoAPI *HNXScriptEnv::registerIoApi(QScriptEngine *engine)
{
    auto *api = new HNXScriptIoAPI;
    QScriptValue flags = engine->newObject();
    const std::pair<const char *, int> values[] = {{"ReadOnly", 1}, {"WriteOnly", 2}, {"ReadWrite", 3},
                                                   {"Append", 4},   {"Truncate", 8},  {"Text", 16}};
    for (const auto &v : values)
        flags.setProperty(QLatin1String(v.first), v.second);
    QScriptValue io = engine->newObject();
    io.setProperty(QStringLiteral("api"), engine->newQObject(api, QScriptEngine::ScriptOwnership));
    io.setProperty(QStringLiteral("flags"), flags);
    engine->globalObject().setProperty(QStringLiteral("io"), io);
    return api;
}

void HNXScriptEnv::registerGuiApi(QScriptEngine *engine, HNXScriptIoAPI *ioApi)
{
    QScriptValue flags = engine->newObject();
    flags.setProperty(QStringLiteral("Ok"), int(QMessageBox::Ok));
    flags.setProperty(QStringLiteral("Cancel"), int(QMessageBox::Cancel));
    flags.setProperty(QStringLiteral("Yes"), int(QMessageBox::Yes));
    flags.setProperty(QStringLiteral("No"), int(QMessageBox::No));
    QScriptValue gui = engine->newObject();
    gui.setProperty(QStringLiteral("api"),
                    engine->newQObject(new HNXScriptGuiAPI(ioApi), QScriptEngine::ScriptOwnership));
    gui.setProperty(QStringLiteral("flags"), flags);
    engine->globalObject().setProperty(QStringLiteral("gui"), gui);
}

void HNXScriptEnv::createFontScript()
{
    QDir().mkpath(fontScriptDir());
    QSaveFile out(fontScriptDir() + QStringLiteral("/fontcreate.js"));
    if (!out.open(QIODevice::WriteOnly))
        return; // the previous file, if any, is evaluated
    QString script;
    QFile fonts(QDir::cleanPath(scriptsDir() + QStringLiteral("/fonts.txt")));
    if (!fonts.open(QIODevice::ReadOnly)) {
        script = QStringLiteral("function createFonts() {\n");
        const struct {
            const char *name;
            int size;
            bool bold, italic;
        } defaults[] = {{"f1", 70, true, false},  {"f2", 37, false, false}, {"f2b", 37, true, false},
                        {"f2i", 37, false, true}, {"f3", 41, true, false},  {"f4", 20, false, false},
                        {"f5", 30, false, false}};
        for (const auto &f : defaults) {
            script += QStringLiteral("  print.manager.createFont(\"%1\", \"Arial\", [print.flags.UNIT_LOMETRIC, %2], "
                                     "%3, %4);\n")
                          .arg(QLatin1String(f.name))
                          .arg(f.size)
                          .arg(QLatin1String(f.bold ? "true" : "false"), QLatin1String(f.italic ? "true" : "false"));
        }
    } else {
        static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+\\s*$"));
        script = QStringLiteral(" function createFonts() { \n");
        while (!fonts.atEnd()) {
            QByteArray raw = fonts.readLine(1000);
            if (raw.size() >= 999 && !raw.endsWith('\n'))
                break; // an overlong line ends the list
            while (raw.endsWith('\n') || raw.endsWith('\r'))
                raw.chop(1);
            const QString line = decodeText(raw);
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
                continue;
            const QStringList fields = line.split(QLatin1Char(','));
            // Names and families go into the script as string literals; a size that is not a
            // number would be script code, so such a line is left out.
            if (fields.size() < 5 || !number.match(fields.at(2)).hasMatch())
                continue;
            auto flag = [](const QString &field) {
                return field.startsWith(QLatin1Char('0')) ? QStringLiteral("false") : QStringLiteral("true");
            };
            script += QStringLiteral("  print.manager.createFont(%1, %2, [print.flags.UNIT_LOMETRIC, %3], %4, %5);\n")
                          .arg(jsString(fields.at(0)), jsString(fields.at(1)), fields.at(2), flag(fields.at(3)),
                               flag(fields.at(4)));
        }
    }
    script += QStringLiteral("}\n");
    out.write(script.toUtf8());
    out.commit();
}

HNXScriptDocument *HNXScriptEnv::setUpFileRun(QScriptEngine &engine, HNXDocument *document, const QStringList &roots,
                                              const QString &confinedOutput, const QString &pictures)
{
    registerTr(&engine);
    HNXScriptDocument *scriptDocument = HNXScriptDocument::registerScriptDocument(&engine, document);
    HNXScriptIoAPI *io = registerIoApi(&engine);
    if (confinedOutput.isEmpty()) {
        io->allowFolder(documentTempDir(document));
    } else {
        // The pictures the document writes for the script are read from its folder; in the script
        // helper the program names them in a folder of the run's, and reads them out of the diary.
        if (pictures.isEmpty())
            io->allowReadFolder(documentTempDir(document));
        else
            io->allowFolder(pictures);
        if (scriptDocument)
            scriptDocument->setOutputFolder(confinedOutput);
    }
    for (const QString &root : roots)
        io->allowFolder(root);
    io->allowReadFolder(scriptsDir(), false);
    if (scriptDocument)
        scriptDocument->setFiles(io);
    registerGuiApi(&engine, io);
    return scriptDocument;
}

bool HNXScriptEnv::runImportExport(int deviceKind, int mode, HNXDocument *document, int entryId)
{
    QScriptEngine engine;
    HNXScriptDocument *scriptDocument = setUpFileRun(engine, document, {});
    registerTask(&engine, {}, entryId);
    QList<ScriptFile> files{{QStringLiteral("common.js"), QString()},
                            {QStringLiteral("importexport-common.js"), QString()}};
    if (deviceKind == 1 && mode == 0)
        files.append({QStringLiteral("import-pocketpc-entry.js"), QString()});
    else if (deviceKind == 1 && mode == 2)
        files.append({QStringLiteral("export-pocketpc-entry.js"), QString()});
    else if (deviceKind == 1 && mode == 3)
        files.append({QStringLiteral("export-pocketpc-companylist.js"), QString()});
    // Each file builds on the ones before: after a failed one the run ends there.
    return evaluateRun(engine, files, scriptDocument, true, true);
}

bool HNXScriptEnv::runPhotoAlbum(HNXDocument *document, int layoutIndex)
{
    static const char *const layouts[] = {"photoalbum-tab.js", "photoalbum.js", "photoalbum-ot.js"};
    QString layoutFile;
    QString layoutDir;
    if (!albumFolderAllowed(document))
        return false;
    if (layoutIndex >= 0 && layoutIndex <= 2) {
        layoutFile = QLatin1String(layouts[layoutIndex]);
    } else if (layoutIndex == 3) {
        const QString chosen = HNXPrompt::getOpenFileName(nullptr, tr("Layout-Datei auswählen"), scriptsDir(),
                                                          tr("Fotoalbum Layout Dateien (*.js)"));
        if (chosen.isEmpty())
            return false;
        const QFileInfo info(QDir::fromNativeSeparators(chosen));
        layoutFile = info.fileName();
        layoutDir = info.absolutePath();
    } else {
        return false;
    }
    const QList<ScriptFile> files{{QStringLiteral("common.js"), QString()}, {layoutFile, layoutDir}};
    if (!document) {
        // Without a diary the scripts have nothing to make an album of, and no place to write it.
        QScriptEngine engine;
        evaluateRun(engine, files, setUpFileRun(engine, nullptr, {}), true, true);
        return true;
    }
    // A layout of the user's own runs confined wherever its file lies; the program's own run here.
    // Without a folder of the user's, the album gets a temporary folder of its own.
    runAlbum(document, files, false, layoutIndex == 3 || HNXScriptConfinement::isOutside(layoutDir));
    return true;
}

QString HNXScriptEnv::albumFolder(HNXDocument *document)
{
    // The album's own folder when it has one here, else a fresh folder among the document's
    // temporary files.
    QString output = albumRoots(document).value(0);
    if (output.isEmpty() && document) {
        output = document->getFreeTempFile(QString());
        if (!QDir().mkpath(output)) {
            emit scriptErrorOccured(output, 0, tr("Der Ordner %1 konnte nicht angelegt werden.").arg(output));
            return QString();
        }
    }
    return output;
}

QString HNXScriptEnv::runPhotoAlbumUpload(HNXDocument *document, QString layoutFileName, QString layoutDir,
                                          bool *failed, bool ownLayout)
{
    const bool allowed = albumFolderAllowed(document);
    if (failed)
        *failed = !allowed;
    if (!allowed)
        return QString();
    const QString dir = layoutDir.isEmpty() ? scriptsDir() : layoutDir;
    const QString layoutPath = dir + QLatin1Char('/') + layoutFileName;
    const QString common = QDir::cleanPath(scriptsDir() + QStringLiteral("/common.js"));
    QFile commonFile(common);
    if (!HNXRegularFile::openForReading(commonFile))
        return common;
    QFile layoutFile(layoutPath);
    if (!HNXRegularFile::openForReading(layoutFile))
        return layoutPath;
    commonFile.close();
    layoutFile.close();
    const QList<ScriptFile> files{{QStringLiteral("common.js"), QString()}, {layoutFileName, dir}};
    bool ok = false;
    if (document) {
        ok = runAlbum(document, files, true, ownLayout || HNXScriptConfinement::isOutside(dir));
    } else {
        QScriptEngine engine;
        ok = evaluateRun(engine, files, setUpFileRun(engine, nullptr, {}), true, true);
    }
    if (failed)
        *failed = !ok;
    return QString();
}

HNXScriptEnv::ConfinedOutput HNXScriptEnv::runConfinedFiles(HNXDocument *document, const QList<ScriptFile> &files,
                                                            const QString &output, const QString &pictures)
{
    ConfinedOutput result;
    QScriptEngine engine;
    HNXScriptDocument *scriptDocument = setUpFileRun(engine, document, {output}, output, pictures);
    result.ok = evaluateRun(engine, files, scriptDocument, true, true);
    if (scriptDocument)
        result.firstPage = scriptDocument->lastOutputFile();
    return result;
}

QString HNXScriptEnv::lastScript(const QList<ScriptFile> &files)
{
    if (files.isEmpty())
        return QString();
    return (files.last().dir.isEmpty() ? scriptsDir() : files.last().dir) + QLatin1Char('/') + files.last().name;
}

bool HNXScriptEnv::runAlbum(HNXDocument *document, const QList<ScriptFile> &files, bool upload, bool confined)
{
    // The album's own folder when it has one here, else a fresh folder of the run's own among the
    // document's temporary files.
    const bool ownFolder = albumRoots(document).isEmpty();
    const QString output = albumFolder(document);
    if (output.isEmpty())
        return false;
    HNXScriptConfinement::Outcome outcome;
    if (confined) {
        QList<HNXScriptConfinement::File> confinedFiles;
        for (const ScriptFile &file : files)
            confinedFiles.append({file.name, file.dir});
        outcome = HNXScriptConfinement::run(document, confinedFiles, output,
                                            [this](const QString &file, int line, const QString &message) {
                                                emit scriptErrorOccured(file, line, message);
                                            });
    } else {
        outcome = runPlaced(document, files, output);
    }
    // Once the pages are taken from it for an upload, the run's own folder goes with what else the
    // run placed there (the program wrote all of it); an album to be viewed stays.
    const auto removeOutput = qScopeGuard([ownFolder, upload, output, &outcome] {
        if (!ownFolder || !upload)
            return;
        for (const QString &file : outcome.placed)
            HNXDiaryFolder::removeAt(file);
        QString name;
        HNXDiaryFolder::of(output, &name).removeFolder(name);
    });
    if (!upload || !outcome.ok)
        return outcome.ok;
    return takeUploadPages(document, outcome, lastScript(files));
}

HNXScriptConfinement::Outcome HNXScriptEnv::runPlaced(HNXDocument *document, const QList<ScriptFile> &files,
                                                      const QString &output)
{
    HNXScriptConfinement::Outcome outcome;
    const QString script = lastScript(files);
    // The pictures of the diary the run asks for are named in a folder of the run's own and read
    // out of the diary, as for a run in the script helper.
    const HNXScriptRunFolder scratch;
    const HNXDiaryFolder album(output);
    const HNXDiaryFolder pictures =
        scratch.isValid() ? HNXDiaryFolder(scratch.path()).subfolder(QStringLiteral("pictures"), true, 0700)
                          : HNXDiaryFolder();
    if (!album.isOpen() || !pictures.isOpen()) {
        emit scriptErrorOccured(
            script, 0,
            HNXScriptConfinement::tr("Das Script %1 konnte nicht gestartet werden: %2")
                .arg(script, scratch.isValid() ? HNXSystemError::text(album.isOpen() ? pictures.error() : album.error())
                                               : scratch.errorString()));
        return outcome;
    }
    HNXScriptRunFiles runFiles(document, album, output, pictures, HNXScriptConfinement::diskLimit(),
                               HNXScriptConfinement::fileLimit());
    bool ok = false;
    HNXScriptPlacedFiles placed(&runFiles, output, script);
    {
        QScriptEngine engine;
        placed.setEngine(&engine);
        HNXScriptDocument *scriptDocument = setUpFileRun(engine, document, {output}, output, pictures.path());
        const QPointer<HNXScriptDocument> guardedDocument(scriptDocument);
        ok = evaluateRun(engine, files, scriptDocument, true, true);
        if (guardedDocument)
            outcome.firstPage = guardedDocument->lastOutputFile();
    }
    // The engine is gone, and with it every stream of the run: all it wrote is in.
    // A run that ended well gives its files their names, all or none; any other leaves none of
    // them, gone before its box is shown.
    const HNXScriptRunFiles::Bound bound = runFiles.exceeded();
    const QString failure = runFiles.failure();
    QString notPlaced;
    const bool succeeded = ok && bound == HNXScriptRunFiles::Bound::None && failure.isEmpty() && !runFiles.stopped() &&
                           runFiles.place(&notPlaced);
    if (!succeeded) {
        const QString removed = HNXScriptConfinement::removedText(runFiles);
        runFiles.remove();
        // A script that failed has told its error already, which names what ended it; one whose
        // run the placement ended while it went on (it caught the error) is told here.
        QString why = notPlaced;
        if (ok && bound != HNXScriptRunFiles::Bound::None)
            why = placed.boundText();
        else if (ok && !failure.isEmpty())
            why = failure;
        if (!why.isEmpty())
            emit scriptErrorOccured(script, 0, why + removed);
        return outcome;
    }
    outcome.ok = true;
    outcome.placed = runFiles.placed();
    outcome.pageCount = document->photoAlbumPageCountSetting();
    outcome.uploadImages = runFiles.uploadImages();
    outcome.uploadThumbnails = runFiles.uploadThumbnails();
    if (!placed.pageToShow().isEmpty())
        HNXShowFile::open(placed.pageToShow());
    return outcome;
}

bool HNXScriptEnv::takeUploadPages(HNXDocument *document, const HNXScriptConfinement::Outcome &outcome,
                                   const QString &script)
{
    // The pages lie side by side as the upload expects them ("_1.html" ... in place of ".html").
    const auto page = [](const QString &firstPage, int i) {
        return i == 0 ? firstPage : firstPage.left(firstPage.size() - 5) + QStringLiteral("_%1.html").arg(i);
    };
    // The page count is the layout's word: it is judged against the pages the run placed, which
    // bound every step here and in the upload, whatever figure the layout gave.
    const QSet<QString> placed(outcome.placed.begin(), outcome.placed.end());
    int made = 0;
    if (outcome.firstPage.endsWith(QLatin1String(".html")))
        while (made < placed.size() && placed.contains(page(outcome.firstPage, made)))
            ++made;
    // A layout that set no count made one page.
    const int pages = qMax(1, outcome.pageCount);
    if (made > 0 && pages > made) {
        document->setPhotoAlbumPageCountSetting(0);
        emit scriptErrorOccured(script, 0,
                                tr("Das Layout %1 gibt %2 Seiten an, hat aber nur %3 geschrieben. Das Fotoalbum "
                                   "wurde nicht erstellt.")
                                    .arg(script)
                                    .arg(outcome.pageCount)
                                    .arg(made));
        return false;
    }
    document->setPhotoAlbumPageCountSetting(made > 0 ? pages : 0);
    if (made > 0) {
        // The pages become the document's album output under names of its own.
        const QString first = document->getFreeTempFile(QStringLiteral("html"));
        for (int i = 0; i < pages; ++i) {
            QFile from(page(outcome.firstPage, i));
            if (!from.rename(page(first, i))) {
                emit scriptErrorOccured(
                    script, 0,
                    HNXScriptIoAPI::notWrittenText(page(first, i), HNXSystemError::fromQt(from.errorString())));
                return false;
            }
        }
    }
    for (const int id : outcome.uploadImages)
        document->imageTempFileForUpload(id);
    for (const int id : outcome.uploadThumbnails)
        document->thumbnailTempFileForUpload(id);
    return true;
}

bool HNXScriptEnv::runPrint(int output, int kind, HNXDocument *document, QList<int> entryIds, QString fileName,
                            QStringList *pages, QString searchText, bool caseSensitive, bool wholeWord)
{
    if (!document)
        return false;
    std::unique_ptr<QPicture> picture;
    std::unique_ptr<QPrinter> printer;
    QPaintDevice *device = nullptr;
    if (output == ScriptPrintToPictures) {
        picture = std::make_unique<QPicture>();
        device = picture.get();
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setFullPage(true);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        device = printer.get();
    }
    if (output == ScriptPrintToPdfChosen) {
        const QString project =
            document->modelHnx() ? document->modelHnx()->valueById(1, QStringLiteral("name"), Qt::EditRole).toString()
                                 : QString();
        QString proposed = tr("%1.pdf").arg(project);
        HNXAllEntryTableModel *all = document->modelEntryAll();
        const int row = (all && !entryIds.isEmpty()) ? all->rowById(entryIds.first()) : -1;
        if ((kind == 0 || kind == 1) && row >= 0)
            proposed = tr("%1 - Bericht %2.pdf")
                           .arg(project, all->value(row, QStringLiteral("number"), Qt::EditRole).toString());
        else if (kind == 2)
            proposed = tr("%1 - Formular.pdf").arg(project);
        fileName = getSaveFileNameRemembered(nullptr, tr("PDF erzeugen"), proposed, tr("PDF (*.pdf)"), nullptr, {}, 0);
    }
    QString target;
    if (output == ScriptPrintToPdfFile || output == ScriptPrintToPdfChosen) {
        if (fileName.isEmpty())
            return false;
        target = fileName;
    } else if (output == ScriptPrintToPrinter) {
        printer->setOutputFormat(QPrinter::NativeFormat);
        if (!HNXPrintDialog::exec(printer.get(), CMfPrintout::acceptsPdfFile))
            return false;
        target = printer->outputFileName();
    }
    // A file is made privately and placed through its folder's door when the pages are done.
    std::unique_ptr<HNXPrintFile> printFile;
    if (!target.isEmpty()) {
        target = QFileInfo(target).absoluteFilePath();
        if (!CMfPrintout::acceptsPdfFile(target))
            return false;
        printFile = std::make_unique<HNXPrintFile>(target);
        if (!printFile->stage(printer.get())) {
            CMfPrintout::showPdfNotWritten(target, QString());
            return false;
        }
    }

    auto savePicture = [&](QPicture &pic) {
        const QString file = document->getFreeTempFile(QStringLiteral("pic"));
        if (pic.save(file) && pages)
            pages->append(file);
    };
    {
        QScriptEngine engine;
        registerTr(&engine);
        HNXScriptDocument *scriptDocument = HNXScriptDocument::registerScriptDocument(&engine, document);
        print::adapter::PrintQTAdapter adapter(device);
        {
            print::PrintManager manager(&adapter);
            print::scriptenv::registerPrintObject(&engine, &manager);
            registerTask(&engine, entryIds, -1);
            if (!searchText.isNull())
                manager.setHighlightText(searchText);
            manager.caseSensitive = caseSensitive;
            manager.wholeWord = wholeWord;

            createFontScript();
            QList<ScriptFile> files{{QStringLiteral("common.js"), QString()},
                                    {QStringLiteral("fontcreate.js"), fontScriptDir()},
                                    {QStringLiteral("print-common.js"), QString()}};
            if (kind == 0 || kind == 1)
                files.append({QStringLiteral("print-entries.js"), QString()});
            else if (kind == 2)
                files.append({QStringLiteral("print-emptyform.js"), QString()});
            else if (kind == 3)
                files.append({QStringLiteral("print-companylist.js"), QString()});
            // The preview of a search hit runs while the user waits in the main window: its
            // scripts, and then its layout and page printing, each get the time limit of a script.
            const bool preview = output == ScriptPrintToPictures;
            // A text of the diary longer than the preview can lay out in that time reaches the
            // scripts cut, with room left for what they join to it.
            const QPointer<HNXScriptDocument> guardedDocument(scriptDocument);
            const int longestText =
                int(qMin(qint64(PreviewTextCharacters), HNXScriptBuiltIns::maxTextCharacters() / 4));
            if (preview && scriptDocument)
                scriptDocument->setLongestText(longestText);
            evaluateRun(engine, files, scriptDocument, preview, false);
            QStringList cuts;
            if (preview && guardedDocument && guardedDocument->longestCutText() > 0)
                cuts << tr("Ein Text des Berichts ist mit %1 Zeichen zu lang für die Druck-Ansicht; sie zeigt nur "
                           "seine ersten %2 Zeichen.")
                            .arg(guardedDocument->longestCutText())
                            .arg(longestText);

            if (preview)
                manager.setDeadline(HNXDeadline(g_previewClock ? *g_previewClock : HNXClock::steady(),
                                                qint64(scriptTimeLimit()) * 1000000));
            manager.prepare();
            const int count = manager.pageCount();
            for (int i = 0; i < count && !manager.timedOut(); ++i) {
                if (i > 0) {
                    if (picture) {
                        auto next = std::make_unique<QPicture>();
                        adapter.setDevice(next.get()); // ends painting on the previous page
                        savePicture(*picture);
                        picture = std::move(next);
                    } else {
                        printer->newPage();
                    }
                }
                manager.printPage(i);
            }
            if (manager.timedOut())
                cuts << tr("Die Seiten der Druck-Ansicht brauchten länger als %1 Sekunden und wurden "
                           "nicht alle erstellt.")
                            .arg((scriptTimeLimit() + 999) / 1000);
            if (!cuts.isEmpty())
                emit previewCut(cuts.join(QStringLiteral("\n\n")));
        }
        // The engine goes last: the script objects it owns point into the manager.
    }
    if (picture)
        savePicture(*picture);
    if (printFile) {
        printer.reset(); // ends the file
        QString why;
        if (!printFile->place(&why)) {
            CMfPrintout::showPdfNotWritten(target, why);
            return false;
        }
    }
    if (output == ScriptPrintToPdfChosen)
        HNXShowFile::open(target);
    return true;
}
