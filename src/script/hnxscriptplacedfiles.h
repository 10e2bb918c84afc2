#pragma once

#include "hnxscriptioapi.h"

#include <QPointer>
#include <QScriptEngine>
#include <QString>

class HNXScriptRunFiles;

// The files of a layout that runs inside the program (one of the program's own), written as the
// files of a layout of the user's own are: through the run's placement (HNXScriptRunFiles), staged
// beside their places, counted, and named all or none once the run has ended well. While the
// object lives it is the file service of the scripts' file objects; the album's page the layout
// asks to be shown waits until it has its name.
class HNXScriptPlacedFiles : public HNXScriptFileService
{
public:
    // `albumFolder`: the folder whose pages may be shown once placed; `script`: the layout, as the
    // run's messages name it.
    HNXScriptPlacedFiles(HNXScriptRunFiles *files, const QString &albumFolder, const QString &script);
    // The service before this one is the service again.
    ~HNXScriptPlacedFiles() override;
    HNXScriptPlacedFiles(const HNXScriptPlacedFiles &) = delete;
    HNXScriptPlacedFiles &operator=(const HNXScriptPlacedFiles &) = delete;

    Opened open(const QString &path, int mode) override;
    Copied copy(const QString &source, const QString &target, QString *refusal) override;
    QString picture(int id, bool thumbnail, bool upload) override;
    bool showLater(const QString &path) override;

    // The engine whose evaluation ends where the placement ends the run (a bound, a file not
    // written whole, the user's stop), as the script helper's run ends there unanswered.
    void setEngine(QScriptEngine *engine) { m_engine = engine; }
    // The first album page the layout asked to be shown (empty: none).
    QString pageToShow() const { return m_page; }
    // Ends the evaluation once the placement has ended the run.
    void endIfEnded();
    // Why a write was refused where the placement gave no words of the system: the run's bound.
    QString boundText() const;

private:
    HNXScriptRunFiles *m_files;
    QString m_album;
    QString m_albumCanonical;
    QString m_script;
    QString m_page;
    HNXScriptFileService *m_previous;
    QPointer<QScriptEngine> m_engine;
};
