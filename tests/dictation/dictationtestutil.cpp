/*
 * Produces mp3 recordings with command-line tools and fills a diary with reports and dictations. A
 * recording is made on first request and afterwards found by its file name in a temporary folder
 * that lasts as long as the process. Diary writes its rows by SQL, past the document's models, so
 * reload() must follow before rowOf() or a model can find them. onNextModal() stands apart from
 * both and acts on a dialog while its exec() is still running.
 */
#include "dictationtestutil.h"

#include "documenttestutil.h"
#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxtest.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>

namespace dictationtest
{

namespace
{
// False if the program does not finish within 120 s, which includes not starting at all, or if it
// ends with an exit code other than 0.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return false;
    }
    return true;
}

// Calls make only while the file is missing. When make fails the path is null, which bytes() then
// turns into an empty array.
QString made(const QString &name, const std::function<bool(const QString &)> &make)
{
    const QString path = Recordings::dir() + QLatin1Char('/') + name;
    if (!QFile::exists(path) && !make(path))
        return QString();
    return path;
}
} // namespace

QString Recordings::dir()
{
    // Created on the first call and removed with its files at the end of the process, so all tests
    // share the recordings.
    static QTemporaryDir d;
    return d.path();
}

QString Recordings::speech()
{
    return made(QStringLiteral("speech.mp3"), [](const QString &path) {
        const QString wav = dir() + QStringLiteral("/speech.wav");
        // lame reads the wav that espeak-ng writes; the && keeps it from starting when there is
        // none.
        return run(QStringLiteral("espeak-ng"),
                   {QStringLiteral("-v"), QStringLiteral("de"), QStringLiteral("-w"), wav,
                    QStringLiteral("Heute wurde die Bodenplatte im zweiten Bauabschnitt betoniert. Die Schalung "
                                   "der Wände ist fertig, die Bewehrung wird morgen abgenommen.")}) &&
               run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("32"),
                                            QStringLiteral("-m"), QStringLiteral("m"), wav, path});
    });
}

QString Recordings::longSilence()
{
    return made(QStringLiteral("long.mp3"), [](const QString &path) {
        // 3660 s are 61 minutes, enough for a play time with an hour digit, 1:01:00.
        return run(QStringLiteral("sox"),
                   {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"), QStringLiteral("-c"),
                    QStringLiteral("1"), QStringLiteral("-C"), QStringLiteral("8"), path, QStringLiteral("trim"),
                    QStringLiteral("0"), QStringLiteral("3660")});
    });
}

QString Recordings::shortSilence()
{
    return made(QStringLiteral("short.mp3"), [](const QString &path) {
        return run(QStringLiteral("sox"),
                   {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"), QStringLiteral("-c"),
                    QStringLiteral("1"), QStringLiteral("-C"), QStringLiteral("8"), path, QStringLiteral("trim"),
                    QStringLiteral("0"), QStringLiteral("0.5")});
    });
}

QByteArray Recordings::bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Diary::Diary() : document(new HNXDocument)
{
    // A global that outlives the diary, reset so that a change made in one test does not show in
    // the next.
    g_documentModified = false;
    document->create();
    // Removes any report that create() may have put in, leaving the ids free for the tests.
    doctest::exec(QStringLiteral("DELETE FROM entry"));
    reload();
}

Diary::~Diary()
{
    if (document->isValid())
        document->close();
}

bool Diary::addReport(int id, const QString &number, const QString &userId)
{
    // The day runs from 01 to 28 whatever the id, so the date is valid: id 3 gives 2024-05-04, id
    // 28 gives 2024-05-01.
    return entrytest::Fixture::addReport(
        id, number, QStringLiteral("2024-05-%1").arg(id % 28 + 1, 2, 10, QLatin1Char('0')), false, userId);
}

int Diary::addDictationTo(int entryId, const QByteArray &bytes, int status, const QString &date, const QString &time)
{
    QSqlQuery insert(HNXDocument::database());
    insert.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                                  "VALUES (?, ?, ?, ?)"));
    // Bound rather than written into the statement, as a recording holds arbitrary bytes.
    insert.addBindValue(bytes);
    insert.addBindValue(date);
    insert.addBindValue(time);
    insert.addBindValue(status);
    if (!insert.exec()) {
        qWarning() << insert.lastError().text();
        return -1;
    }
    const int id = insert.lastInsertId().toInt();
    doctest::exec(QStringLiteral("UPDATE entry SET progress_audio_id = %1 WHERE id = %2").arg(id).arg(entryId));
    return id;
}

void Diary::reload()
{
    document->modelEntryAll()->select();
    document->modelEntryAll()->fetchAll();
}

int Diary::rowOf(int entryId) const
{
    return document->modelEntryAll()->rowById(entryId);
}

QString Diary::query(const QString &sql) const
{
    return doctest::query(*document, sql);
}

bool Diary::storedEquals(int audioId, const QString &file) const
{
    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/stored.mp3");
    // writefile() belongs to the sqlite3 shell, not to SQL itself, so it has to run through
    // doctest::query and not on the document's connection.
    doctest::query(*document,
                   QStringLiteral("SELECT writefile('%1', recording) FROM audio WHERE id = %2").arg(out).arg(audioId));
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), out, file}) == 0;
}

void onNextModal(std::function<void(QWidget *)> action)
{
    // Call this before the dialog opens: exec() blocks its caller, but its event loop keeps the
    // timer firing.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, action]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the action, which may run an event loop of its own and would otherwise be
        // called again. deleteLater, because this code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

} // namespace dictationtest
