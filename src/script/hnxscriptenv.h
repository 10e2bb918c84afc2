#pragma once

#include "hnxscriptconfinement.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class HNXClock;
class HNXDocument;
class QScriptContext;
class QScriptEngine;
class QScriptValue;
class HNXScriptDocument;
class HNXScriptIoAPI;

// Runs the program's JavaScript files from "../Scripts/" beside the program, each run in a
// fresh engine. Script errors are reported through scriptErrorOccured, never thrown.
class HNXScriptEnv : public QObject
{
    Q_OBJECT
public:
    enum ScriptPrintOutput {
        ScriptPrintToPrinter = 0,
        ScriptPrintToPdfFile = 1,
        ScriptPrintToPdfChosen = 2,
        ScriptPrintToPictures = 3
    };

    explicit HNXScriptEnv(QObject *parent = nullptr);
    ~HNXScriptEnv() override;

    // False when a script failed, was stopped or left a change of the diary open (then undone).
    bool runImportExport(int deviceKind, int mode, HNXDocument *document, int entryId);
    bool runPhotoAlbum(HNXDocument *document, int layoutIndex);
    // `failed` (when given) tells whether a script that ran failed, was stopped or left a change
    // of the diary open: the album is then not to be used. `ownLayout`: the user chose the layout
    // as one of their own; it runs confined wherever its file lies.
    QString runPhotoAlbumUpload(HNXDocument *document, QString layoutFileName, QString layoutDir,
                                bool *failed = nullptr, bool ownLayout = false);
    bool runPrint(int output, int kind, HNXDocument *document, QList<int> entryIds, QString fileName,
                  QStringList *pages, QString searchText, bool caseSensitive, bool wholeWord);

    void evaluateFile(QScriptEngine *engine, QString name, QString dir);
    void createFontScript();
    void registerTr(QScriptEngine *engine);
    void registerTask(QScriptEngine *engine, QList<int> entryIds, int entryId);
    static HNXScriptIoAPI *registerIoApi(QScriptEngine *engine);
    static void registerGuiApi(QScriptEngine *engine, HNXScriptIoAPI *io);

    static QString scriptsDir();
    // Another scripts folder in place of the one beside the program (empty: back to that one).
    static void setScriptsDir(const QString &dir);
    // "fontcreate.js" is rewritten by every print run, so it lives in the user's cache, not beside the program.
    static QString fontScriptDir();
    static void setFontScriptDir(const QString &dir);
    // How long the script code of one file of an import, export or photo-album run may run,
    // in milliseconds, before its evaluation is stopped and reported; time spent in the program's
    // own work the script asked for (pictures, files, dialogs) does not count, up to a ceiling of
    // many times the limit (the user's time in the script's dialogs not counted). 0: the default.
    static void setScriptTimeLimit(int milliseconds);
    static int scriptTimeLimit();
    // The clock the search preview's layout and page printing are timed by (null: the machine's
    // steady clock); it must outlive the runs that read it.
    static void setPreviewClock(const HNXClock *clock);
    // How much memory a bounded run may take beyond what the program held at its start, in
    // bytes, before its script is stopped and reported. 0: the default.
    static void setScriptMemoryLimit(qint64 bytes);
    static qint64 scriptMemoryLimit();

    // The printed texts the user replaced (default text -> replacement); the printout settings'
    // map unless another source is set.
    using PrintTextMapProvider = std::function<QMap<QString, QString>()>;
    static void setPrintTextMapProvider(PrintTextMapProvider provider);

signals:
    void scriptErrorOccured(QString file, int linenumber, QString message);
    // The search preview's pages took longer than the time limit and were not all made; the
    // pages made so far are delivered.
    void previewCut(QString message);

private:
    friend class HNXScriptConfinement;
    struct ScriptFailure {
        QString file;
        int line = 0;
        QString message;
    };
    struct ScriptFile {
        QString name;
        QString dir; // empty: the scripts folder
    };
    static QScriptValue scriptTr(QScriptContext *context, QScriptEngine *engine);
    // Evaluates one file, under the time limit when `bounded`; false when it could not be read,
    // threw or was stopped, with what went wrong in `failure`.
    bool evaluateFile(QScriptEngine *engine, const QString &name, const QString &dir, bool bounded,
                      ScriptFailure *failure, qint64 memoryBaseline = -1);
    // Evaluates the files in turn (up to the first that fails when `stopAtFailure`), reports the
    // errors and undoes the changes of the diary the scripts began and did not end. False when a
    // file failed or changes were undone.
    bool evaluateRun(QScriptEngine &engine, const QList<ScriptFile> &files, HNXScriptDocument *scriptDocument,
                     bool bounded, bool stopAtFailure);
    // `confinedOutput`: the one folder the scripts may write into (in the script helper, through the
    // program); `pictures`: where the program names the pictures they ask for there (empty: the
    // document's temporary folder, where it writes them).
    HNXScriptDocument *setUpFileRun(QScriptEngine &engine, HNXDocument *document, const QStringList &roots,
                                    const QString &confinedOutput = QString(), const QString &pictures = QString());
    // The user's printed texts in place of the default ones.
    static QMap<QString, QString> printTextReplacements();
    // In the script helper: runs an album's files, which the program writes into `output`.
    struct ConfinedOutput {
        bool ok = false;
        QString firstPage;
    };
    ConfinedOutput runConfinedFiles(HNXDocument *document, const QList<ScriptFile> &files, const QString &output,
                                    const QString &pictures);
    // In the program: runs an album's files, in the script helper when `confined`, else in this
    // process; either way the program writes the run's files and places them all or none once the
    // run has ended well. With `upload`, the pages it made become the document's album output and
    // its pictures are prepared for the upload.
    bool runAlbum(HNXDocument *document, const QList<ScriptFile> &files, bool upload, bool confined);
    // Runs an album's files in this process, their files written through the run's placement into
    // `output` (the album's folder).
    HNXScriptConfinement::Outcome runPlaced(HNXDocument *document, const QList<ScriptFile> &files,
                                            const QString &output);
    // The pages an upload's run placed become the document's album output; the page count the
    // layout gave is judged against them first. False (and told) when it gives more than it made.
    bool takeUploadPages(HNXDocument *document, const HNXScriptConfinement::Outcome &outcome, const QString &script);
    // The last of the files, as the run's messages name it.
    static QString lastScript(const QList<ScriptFile> &files);
    // The folder an album is made in: the user's album folder, else a fresh temporary one; empty
    // (and told) when it cannot be made.
    QString albumFolder(HNXDocument *document);
};
