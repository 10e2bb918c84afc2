#include "hnxreportsynchronisation.h"

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxexchangefile.h"
#include "hnxfilelineedit.h"
#include "hnxhelpers.h"
#include "hnxpicturereader.h"
#include "hnxprompt.h"
#include "hnxreportsynchronisationresult.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <limits>
#include <memory>

namespace
{
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

// "yyyy-MM-ddThh:mm:ss", read without the time zone: the values are only compared with each
// other and written back in the same form.
QDateTime readDateTime(const QVariant &value)
{
    const QString text = value.toString();
    if (text.size() != 19 || text.at(10) != QLatin1Char('T'))
        return QDateTime();
    // Every report's creation time is read, and the stored ones of the diary on each match: the
    // usual all-digit form is taken apart directly, as Qt's format parser is slow (it reads the
    // time zone each time); anything else goes through that parser, as it always did.
    int fields[6];
    bool digits = true;
    for (int i = 0, at = 0; i < 6 && digits; ++i) {
        const int width = i == 0 ? 4 : 2;
        int field = 0;
        for (int k = 0; k < width; ++k) {
            const QChar c = text.at(at + k);
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            field = field * 10 + c.digitValue();
        }
        fields[i] = field;
        const QChar separator = i < 2 ? QLatin1Char('-') : i == 2 ? QLatin1Char('T') : QLatin1Char(':');
        digits = digits && (i == 5 || text.at(at + width) == separator);
        at += width + 1;
    }
    QDate date;
    QTime time;
    if (digits) {
        date = QDate(fields[0], fields[1], fields[2]);
        time = QTime(fields[3], fields[4], fields[5]);
    } else {
        date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        time = QTime::fromString(text.mid(11), QStringLiteral("hh:mm:ss"));
    }
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// A time the file or the diary names that lies at most a day ahead of this computer's clock
// (time zones and clocks that are a little off included).
bool notAheadOfClock(const QDateTime &time)
{
    return time <= QDateTime::currentDateTime().addDays(1);
}

// Why a picture and its thumbnail from an exchange file are not taken; empty when they are. The
// bytes are stored as they are, so the check wants no pixels: a JPEG (what the app writes) is
// judged by its header and the structure of its scans in one read of its bytes; a picture of
// another format is decoded. The check ends by the deadline.
QString pictureRefusal(const QByteArray &picture, const QByteArray &thumbnail, const QString &name,
                       const HNXDeadline &deadline)
{
    auto check = [&](const QByteArray &bytes) {
        HNXPictureReader::Options options;
        options.judgeOnly = true;
        options.deadline = deadline;
        return HNXPictureReader::readData(bytes, options);
    };
    const HNXPictureReader::Result read = check(picture);
    if (read.status != HNXPictureReader::Ok)
        return HNXPictureReader::refusal(read, name);
    // The program stores a thumbnail with every picture; a file's may be left empty.
    if (thumbnail.isEmpty())
        return QString();
    return HNXPictureReader::refusal(check(thumbnail), name);
}

// Columns of a diary table besides id and entry_id, with whether they refuse NULL and are numeric.
struct ColumnInfo {
    QString name;
    bool notNull;
    bool numeric;
};

// A diary's schema does not change while it is open: each table of a working copy is asked once.
QList<ColumnInfo> diaryColumns(const QString &table)
{
    static QHash<QString, QList<ColumnInfo>> known;
    const QString key = HNXDocument::database().databaseName() + QLatin1Char('\n') + table;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return found.value();
    QList<ColumnInfo> columns;
    QSqlQuery query(HNXDocument::database());
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(hnxQuotedName(table))))
        return columns;
    while (query.next()) {
        const QString name = query.value(1).toString();
        if (name == QLatin1String("id") || name == QLatin1String("entry_id") || name == QLatin1String("import_version"))
            continue;
        const QString type = query.value(2).toString().toUpper();
        columns << ColumnInfo{name, query.value(3).toInt() != 0,
                              type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL"))};
    }
    if (!columns.isEmpty())
        known.insert(key, columns);
    return columns;
}

// The mobile app leaves NOT NULL texts empty as NULL; the diary needs an empty text or 0 there.
QVariant substituted(const QVariant &value, const ColumnInfo &column)
{
    if (!value.isNull() || !column.notNull)
        return value;
    return column.numeric ? QVariant(0) : QVariant(QString(QLatin1String("")));
}

// The column names for a statement.
QString joinedNames(const QList<ColumnInfo> &columns)
{
    QStringList names;
    for (const ColumnInfo &c : columns)
        names << hnxQuotedName(c.name);
    return names.join(QStringLiteral(", "));
}

// The column list for reading our columns from a table of the file. A column the file's table
// lacks (a file of an older app) is read as NULL under its name, which the NOT NULL columns then
// take as empty; a table the file lacks keeps every name, so that its read fails and is reported.
QString readNames(const QSqlDatabase &file, const QString &table, const QList<ColumnInfo> &columns)
{
    QSet<QString> present;
    QSqlQuery query(file);
    if (query.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(hnxQuotedName(table))))
        while (query.next())
            present.insert(query.value(1).toString().toLower());
    if (present.isEmpty())
        return joinedNames(columns);
    QStringList names;
    for (const ColumnInfo &c : columns)
        names << (present.contains(c.name.toLower()) ? hnxQuotedName(c.name)
                                                       : QStringLiteral("NULL AS ") + hnxQuotedName(c.name));
    return names.join(QStringLiteral(", "));
}

// The per-report tables in the order they are copied.
const QStringList &copiedTables()
{
    return HNXExchangeFile::reportTables();
}
} // namespace

struct HNXReportSynchronisation::Report {
    qint64 id = 0;
    QSqlRecord record;
    QString number;
    QString userId;
    QDateTime creationDate;
    bool locked = false;
    // The inspection date was no date and the record holds a replacement.
    bool dateReplaced = false;
};

HNXReportSynchronisation::HNXReportSynchronisation(HNXDocument *document, QObject *parent)
    : QObject(parent), m_document(document),
      m_connectionName(QStringLiteral("REPORT_EXCHANGE_DB_") + QUuid::createUuid().toString(QUuid::Id128))
{
    m_progressBox = new QMessageBox(QMessageBox::Information, tr("Dropbox Synchronisation"),
                                    tr("Dropbox-Synchronisation läuft."), QMessageBox::NoButton);
    m_progressBox->setParent(hnxMessageParent(), m_progressBox->windowFlags());
    // No button shows: the box only stands while the run works.
    QPushButton *button = m_progressBox->addButton(QString(), QMessageBox::AcceptRole);
    button->setMaximumHeight(0);
    m_progressBox->setWindowModality(Qt::ApplicationModal);
    // Wide enough for the longest progress text on one line, so the box does not jump as it counts.
    m_progressBox->setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 20em; }"));
    m_progressBox->setWindowFlags(m_progressBox->windowFlags() & ~Qt::WindowCloseButtonHint &
                                  ~Qt::WindowContextHelpButtonHint);
}

HNXReportSynchronisation::~HNXReportSynchronisation()
{
    delete m_progressBox;
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void HNXReportSynchronisation::showProgress(const QString &title, const QString &text)
{
    if (!title.isNull())
        m_progressBox->setWindowTitle(title);
    if (!text.isNull())
        m_progressBox->setText(text);
    // Under a test's scripted answers no window is shown.
    if (!HNXPrompt::isScripted())
        m_progressBox->show();
    setWaitCursor();
}

void HNXReportSynchronisation::hideProgress()
{
    m_progressBox->hide();
    restoreCursor();
}

void HNXReportSynchronisation::deleteResults(QList<HNXReportSynchronisationResult *> &results)
{
    qDeleteAll(results);
    results.clear();
}

bool HNXReportSynchronisation::isPlainDiaryName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QLatin1String("..")))
        return false;
    return name.endsWith(QLatin1String(".mf2")) && name.size() > 4;
}

int HNXReportSynchronisation::compareFileVersion(const QString &version, bool *valid)
{
    // Major before the first point, minor up to the second; a third part does not count.
    const QStringList parts = version.split(QLatin1Char('.'));
    bool okMajor = false, okMinor = false;
    const int major = parts.value(0).toInt(&okMajor);
    const int minor = parts.value(1).toInt(&okMinor);
    *valid = okMajor && okMinor;
    if (!*valid)
        return 0;
    const int cmpMajor = major - 0, cmpMinor = minor - 1;
    if (cmpMajor != 0)
        return cmpMajor > 0 ? 1 : -1;
    return cmpMinor == 0 ? 0 : (cmpMinor > 0 ? 1 : -1);
}

QStringList HNXReportSynchronisation::exchangeFilesIn(const QString &folder) const
{
    const QString base = QFileInfo(m_document->filepath()).completeBaseName();
    if (base.isEmpty() || folder.isEmpty())
        return {};
    const QString filter = base + QStringLiteral(".") + QStringLiteral("???????????????????") + QStringLiteral(".mfx");
    QDir dir(folder);
    QStringList files;
    for (const QString &name : dir.entryList({filter}, QDir::Files | QDir::CaseSensitive, QDir::Name))
        files << dir.filePath(name);
    return files;
}

QStringList HNXReportSynchronisation::pendingExchangeFiles(const QString &folder) const
{
    return waitingExchangeFiles(folder, false);
}

QStringList HNXReportSynchronisation::stoppedExchangeFiles(const QString &folder) const
{
    return waitingExchangeFiles(folder, true);
}

QStringList HNXReportSynchronisation::waitingExchangeFiles(const QString &folder, bool stoppedOnes) const
{
    QStringList files;
    const QStringList waiting = m_document->filesToRemoveOnSaveList();
    const QStringList found = exchangeFilesIn(folder);
    const QSet<QString> stopped = rememberedAmong(found, HNXSettingKeys::stoppedExchangeFiles);
    // A file refused for its content is not taken again.
    const QSet<QString> refused =
        stoppedOnes ? QSet<QString>() : rememberedAmong(found, HNXSettingKeys::refusedExchangeFiles);
    for (const QString &path : found)
        if (!waiting.contains(path) && !refused.contains(path) && stopped.contains(path) == stoppedOnes)
            files << path;
    return files;
}

void HNXReportSynchronisation::addResult(const QString &path, const QString &number, const QString &newNumber,
                                         const QString &userId, bool flag, int outcome)
{
    m_results << new HNXReportSynchronisationResult(path, number, newNumber, userId, flag, outcome);
}

void HNXReportSynchronisation::reportTableError(const QString &table, const QString &path, const QString &error)
{
    // A read stopped by the file's budget is told once, for the whole file.
    if (m_file && m_file->budgetExceeded())
        return;
    ask([&] {
        return HNXPrompt::critical(hnxMessageParent(), tr("Datenbankfehler"),
                                   tr("Die Tabelle '%1' der Datei\n%2\n konnte nicht importiert werden.\n%3")
                                       .arg(table, QDir::toNativeSeparators(path), error));
    });
}

int HNXReportSynchronisation::ask(const std::function<int()> &box)
{
    HNXExchangeFile::Pause pause(m_file);
    restoreCursor();
    const int answer = box();
    setWaitCursor();
    return answer;
}

HNXReportSynchronisation::ExchangeImportResult
HNXReportSynchronisation::importExchangeDb(const QString &path, int reportTotal, int reportsBefore,
                                           int *reportsProcessed, bool *masterDataChanged)
{
    int processedHere = 0;
    if (!reportsProcessed)
        reportsProcessed = &processedHere;
    *reportsProcessed = 0;
    const QString shown = QDir::toNativeSeparators(path);
    auto refuse = [&](const QString &title, const QString &text, ExchangeImportResult result) {
        ask([&] { return HNXPrompt::warning(hnxMessageParent(), title, text); });
        return result;
    };
    if (!QFileInfo(path).isFile())
        return refuse(tr("Datenbankfehler"), tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(shown, tr("Datei fehlt")),
                      ExchangeImportResult::OpenFailed);

    HNXExchangeFile file(m_connectionName);
    QString openError;
    // Too little room for the private copy says nothing about the file: it stays, is not
    // remembered, and a later run reads it; the run goes on with the next file.
    if (!file.open(path, &openError) && file.lackedRoom())
        return refuse(tr("Synchronisationsfehler"),
                      tr("Die Austauschdatei \n%1\nwurde nicht importiert. %2\n\nSie bleibt liegen und wird bei einer "
                         "späteren Synchronisation erneut gelesen.")
                          .arg(shown, openError),
                      ExchangeImportResult::Rejected);
    if (!file.isOpen())
        return refuse(tr("Datenbankfehler"), tr("Fehler beim Öffnen der Datei\n%1:\n%2").arg(shown, openError),
                      ExchangeImportResult::OpenFailed);
    // A file that ran out of its budget would cost it again at every run: no run over the folder
    // takes it again until it changes; the runs name it, and the import of a chosen file takes it.
    auto overBudget = [&]() {
        file.close();
        rememberFile(path, true);
        return refuse(tr("Synchronisationsfehler"),
                      tr("Das Lesen der Austauschdatei \n%1\ndauert zu lange und wurde abgebrochen.\nDie Datei wurde "
                         "nicht importiert.")
                          .arg(shown),
                      ExchangeImportResult::Rejected);
    };

    QString database, fileVersion, creationText;
    // Tables that are views (which may compute rows without end), virtual tables or tables with
    // computed columns make no exchange file; such a file is not tried again until it changes.
    const bool plainTables = file.tablesThatAreNone().isEmpty();
    if (!plainTables && !file.budgetExceeded())
        rememberFile(path, false);
    bool readable = plainTables;
    {
        QSqlQuery query(file.database());
        auto metaValue = [&](const char *key, QString *value) {
            if (!query.exec(QStringLiteral("SELECT value FROM meta WHERE key = '%1'").arg(QLatin1String(key))))
                return false;
            *value = query.next() ? query.value(0).toString() : QString();
            return true;
        };
        readable = readable && metaValue("database", &database) && metaValue("fileversion", &fileVersion) &&
                   metaValue("creationDateTime", &creationText);
    }
    if (file.budgetExceeded())
        return overBudget();
    if (!readable) {
        file.close();
        return refuse(
            tr("Synchronisationsfehler"),
            tr("Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(shown),
            ExchangeImportResult::Rejected);
    }

    // A version that cannot be compared (a later app's scheme) is let through; only an empty one
    // marks a file that is none.
    bool versionValid = false;
    const int version = compareFileVersion(fileVersion, &versionValid);
    QString refusal;
    if (fileVersion.isEmpty())
        refusal =
            tr("Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(shown);
    else if (version > 0)
        refusal = tr("Das Format der Austauschdatei \n%1\nist mit dieser Version der Merkfolio Software nicht "
                     "kompatibel.\nFür den Import ist ein Update der Merkfolio Software erforderlich.")
                      .arg(shown);
    else if (version < 0)
        refusal = tr("Das Format der Austauschdatei \n%1\nist mit dieser Version der Merkfolio Software nicht "
                     "kompatibel.\nDie Austauschdatei wurde mit einer älteren Version der Merkfolio Software erstellt.")
                      .arg(shown);
    else if (!isPlainDiaryName(database))
        refusal = tr("Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.").arg(shown);
    else if (database != QFileInfo(m_document->filepath()).fileName())
        refusal = tr("Die Datei %1 kann nur in das Merkfolio %2 importiert werden.\n\nBitte beachten Sie, dass "
                     "Merkfolio-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden "
                     "dürfen.")
                      .arg(shown, database);
    const QDateTime creation = QDateTime::fromString(creationText, kDateTimeFormat);
    if (refusal.isEmpty() && !creation.isValid())
        refusal = tr("Das Erstelldatum der Austauschdatei fehlt.\nDie Datei %1 kann nicht importiert werden, da sie "
                     "keine gültige Austauschdatei ist.\n")
                      .arg(shown);
    // The creation time becomes the stamp every later file is measured against: one from the
    // future would turn away all files that follow.
    if (refusal.isEmpty() && !notAheadOfClock(creation))
        refusal = tr("Das Erstelldatum %2 der Austauschdatei \n%1\nliegt in der Zukunft.\nDie Datei kann nicht "
                     "importiert werden. Bitte prüfen Sie Datum und Uhrzeit des mobilen Geräts und dieses Computers.")
                      .arg(shown, creationText);
    if (!refusal.isEmpty()) {
        file.close();
        return refuse(tr("Synchronisationsfehler"), refusal, ExchangeImportResult::Rejected);
    }

    bool entriesRead = true;
    bool kept = true;
    bool changed = false;
    QList<int> touched;
    const int firstResult = m_results.size();
    const int firstCorrection = m_corrections.size();
    // The reports of the file the import did not reach (number and author), for the summary when
    // the file is undone.
    QList<QPair<QString, QString>> unreached;
    m_file = &file;
    {
        QSqlDatabase db = file.database();
        // One transaction for the file, one savepoint per report: a report that fails goes back
        // to its savepoint, a file that runs out of its budget leaves the diary as it was, and
        // the diary's file is synced once, not once per report.
        TransactionGuard fileTransaction(m_document);
        if (fileTransaction.isActive() && hasMasterData(db)) {
            const QDateTime last = m_document->masterDataImportVersion();
            // A stamp from the future came from a file the program no longer takes; it does not count.
            if (last.isValid() && notAheadOfClock(last) && creation < last) {
                refuse(tr("Stammdaten Synchronisation"),
                       tr("Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere "
                          "Stammdaten in das Merkfolio importiert wurden.")
                           .arg(shown),
                       ExchangeImportResult::Ok);
            } else {
                const MasterDataImportResult result = importMasterData(db, path, &changed);
                if (result == ProjectRowMissing)
                    refuse(tr("Synchronisationsfehler"),
                           tr("Fehlerhafte Projektdaten in der Austauschdatei \n%1.\nDie Projektdaten konnten nicht "
                              "importiert werden.")
                               .arg(shown),
                           ExchangeImportResult::MasterDataFailed);
                if (result != Ok || file.budgetExceeded()) {
                    m_file = nullptr;
                    fileTransaction.rollback();
                    db = QSqlDatabase();
                    refreshMasterData();
                    if (file.budgetExceeded()) {
                        undoFile(path, firstResult, firstCorrection, unreached, false);
                        return overBudget();
                    }
                    file.close();
                    return ExchangeImportResult::MasterDataFailed;
                }
                m_document->setMasterDataImportVersion(creation);
            }
        }
        QSqlQuery entries(db);
        QList<ColumnInfo> entryColumns = diaryColumns(QStringLiteral("entry"));
        if (!entries.exec(
                QStringLiteral("SELECT id, %1 FROM entry ORDER BY inspection_date")
                    .arg(readNames(db, QStringLiteral("entry"), entryColumns)))) {
            if (!file.budgetExceeded())
                ask([&] {
                    return HNXPrompt::critical(hnxMessageParent(), tr("Datenbankfehler"),
                                               tr("Die Datei\n%1\n enthält keinen gültigen Bericht.\n%2")
                                                   .arg(shown, entries.lastError().text()));
                });
            entriesRead = false;
        }
        QList<Report> reports;
        while (entriesRead && entries.next()) {
            Report report;
            report.record = entries.record();
            // Ids are read whole: cut to 32 bits, two reports of the file would share their rows.
            report.id = report.record.value(0).toLongLong();
            report.number = report.record.value(QStringLiteral("number")).toString();
            report.userId = report.record.value(QStringLiteral("user_id")).toString();
            report.creationDate = readDateTime(report.record.value(QStringLiteral("creation_date")));
            report.locked = report.record.value(QStringLiteral("locked")).toLongLong() != 0;
            // A date the diary cannot read would sort and print as nonsense: the day the report
            // was made on the device stands in, else the day of the file.
            const QString dateField = QStringLiteral("inspection_date");
            const QString date = report.record.value(dateField).toString();
            if (!date.isEmpty() && !QDate::fromString(date, Qt::ISODate).isValid()) {
                const QDate day = report.creationDate.isValid() ? report.creationDate.date() : creation.date();
                report.record.setValue(dateField, day.toString(Qt::ISODate));
                report.dateReplaced = true;
            }
            reports << report;
        }
        entries.finish();
        if (!file.budgetExceeded())
            indexExchangeRows(db);
        m_highestKnown = false;
        m_storedKeys.clear();
        m_createdByFile.clear();
        indexDiaryReports();
        if (!fileTransaction.isActive()) {
            // The diary takes no change now (it is locked, for instance): none of the file's
            // reports is imported, and the summary says so.
            for (const Report &report : reports)
                if (!report.locked)
                    addResult(path, report.number, QString(), report.userId, false, DatabaseError);
            reports.clear();
            entriesRead = false;
        }
        for (const Report &report : reports) {
            if (file.budgetExceeded()) {
                if (!report.locked)
                    unreached << qMakePair(report.number, report.userId);
                continue;
            }
            ++*reportsProcessed;
            m_progressBox->setText(
                tr("Baubericht %1 von %2 wird importiert ...").arg(reportsBefore + *reportsProcessed).arg(reportTotal));
            if (m_progressBox->isVisible())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (report.locked)
                continue;
            QString newNumber;
            const int id = importEntry(db, path, report, creation, &newNumber);
            if (id > 0)
                touched << id;
        }
        m_statements.clear();
        clearDiaryReportIndex();
        m_rowSources.clear();
        m_emptyTables.clear();
        m_storedKeys.clear();
        m_createdByFile.clear();
        m_file = nullptr;
        if (file.budgetExceeded()) {
            fileTransaction.rollback();
            kept = false;
        } else {
            kept = fileTransaction.commit();
        }
    }
    if (!kept) {
        // Nothing of the file was kept: no report counts as imported.
        touched.clear();
        undoFile(path, firstResult, firstCorrection, unreached, !file.budgetExceeded());
        refreshMasterData();
        changed = false;
        entriesRead = false;
    }
    if (changed && masterDataChanged)
        *masterDataChanged = true;
    refreshModels(touched);
    if (file.budgetExceeded())
        return overBudget();
    file.close();
    return entriesRead ? ExchangeImportResult::Ok : ExchangeImportResult::Rejected;
}

void HNXReportSynchronisation::undoFile(const QString &path, int firstResult, int firstCorrection,
                                        const QList<QPair<QString, QString>> &unreached, bool databaseError)
{
    for (int i = firstResult; i < m_results.size(); ++i) {
        HNXReportSynchronisationResult *r = m_results[i];
        if (r->outcome() != Imported)
            continue;
        m_results[i] =
            new HNXReportSynchronisationResult(r->exchangeFile(), r->number(), QString(), r->userId(), false, FileUndone);
        delete r;
    }
    for (const auto &report : unreached)
        addResult(path, report.first, QString(), report.second, false, FileUndone);
    // What the import replaced in the file's reports is gone with them.
    m_corrections.erase(m_corrections.begin() + qMin(firstCorrection, m_corrections.size()), m_corrections.end());
    m_undoneFiles << UndoneFile{path, databaseError};
}

void HNXReportSynchronisation::refreshMasterData()
{
    for (HNXSqlTableModel *model :
         {m_document->modelMeta(), m_document->modelHnx(), m_document->modelCompany1(), m_document->modelCompany2()})
        if (model)
            model->select();
}

void HNXReportSynchronisation::refreshModels(const QList<int> &entryIds)
{
    if (m_document->modelEntryAll())
        m_document->modelEntryAll()->select();
    if (m_document->modelHnx())
        m_document->modelHnx()->select();
    // Only models already built can show old rows; the others read the new ones when built.
    for (int id : entryIds)
        for (HNXSqlTableModel *model : m_document->existingEntryModels(id))
            model->select();
}

void HNXReportSynchronisation::indexExchangeRows(QSqlDatabase &exchange)
{
    // The file has no index on the report of a row, so every report's read would go through the
    // whole table: a file of many reports took time by the square of their number. A copy of
    // each table in the connection's own temporary store, indexed by report, keeps the values and
    // the column affinities (so every comparison comes out as before) and the order of the rows;
    // a table that cannot be copied that way is read from the file as it stands.
    m_rowSources.clear();
    m_emptyTables.clear();
    QSqlQuery query(exchange);
    for (const QString &table : copiedTables()) {
        // Most files leave several tables empty; those need neither a copy nor a read per report.
        if (query.exec(QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(hnxQuotedName(table))) && !query.next()) {
            m_emptyTables.insert(table);
            continue;
        }
        const QString copy = QStringLiteral("temp.") + hnxQuotedName(QStringLiteral("hnx_rows_") + table);
        // Only the columns the import reads are copied: nothing else of the file is evaluated.
        if (query.exec(QStringLiteral("CREATE TABLE %1 AS SELECT id, entry_id, %2 FROM main.%3")
                           .arg(copy, readNames(exchange, table, diaryColumns(table)), hnxQuotedName(table))) &&
            query.exec(QStringLiteral("CREATE INDEX temp.%1 ON %2 (entry_id)")
                           .arg(hnxQuotedName(QStringLiteral("hnx_rows_by_entry_") + table),
                                hnxQuotedName(QStringLiteral("hnx_rows_") + table))))
            m_rowSources.insert(table, copy);
        else
            query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(copy));
    }
}

QSqlQuery &HNXReportSynchronisation::statement(const QString &key, const QSqlDatabase &db, const QString &sql)
{
    auto found = m_statements.find(key);
    if (found == m_statements.end()) {
        auto query = std::make_shared<QSqlQuery>(db);
        // Every reader goes through its rows once, front to back.
        query->setForwardOnly(true);
        query->prepare(sql);
        found = m_statements.insert(key, query);
    }
    return *found.value();
}

int HNXReportSynchronisation::nextId(const QString &table, int count)
{
    QSqlQuery &query = statement(QStringLiteral("id counter"), HNXDocument::database(),
                                 QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = :t"));
    query.bindValue(QStringLiteral(":t"), table);
    if (!query.exec())
        return -1;
    const bool exists = query.next();
    const qint64 id = exists ? qint64(query.value(0).toInt()) + 1 : 1;
    query.finish();
    QSqlQuery &write =
        exists ? statement(QStringLiteral("id update"), HNXDocument::database(),
                           QStringLiteral("UPDATE id_generator SET id_counter = :id WHERE id_table = :t"))
               : statement(QStringLiteral("id insert"), HNXDocument::database(),
                           QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:t, :id)"));
    // A counter at the end of the range hands out nothing.
    if (id <= 0 || id + count - 1 > std::numeric_limits<int>::max())
        return -1;
    write.bindValue(QStringLiteral(":id"), int(id + count - 1));
    write.bindValue(QStringLiteral(":t"), table);
    return write.exec() ? int(id) : -1;
}

// The table lives in the diary connection's temporary store, never in the diary's file. Its
// columns are the very expressions the search compares, with their affinities, so a lookup finds
// the same reports the search over the whole table found; as the inserts of a report run in the
// same transaction as its rows, a report that goes back to its savepoint takes its entry along.
// It is made once for the connection and emptied after each file, never dropped: SQLite refuses
// to drop a table while any statement of the connection is still reading (the document's models
// leave theirs open over a long list), and a table that stayed would have kept every later file
// from making its own.
bool HNXReportSynchronisation::indexDiaryReports()
{
    QSqlQuery query(HNXDocument::database());
    m_diaryReportIndex =
        query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS temp.hnx_import_reports AS SELECT id, user_id AS "
                                  "author, substr(creation_date, 1, 10) AS day FROM main.entry WHERE 0")) &&
        query.exec(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS temp.hnx_import_reports_by_author ON hnx_import_reports (author, day)")) &&
        query.exec(QStringLiteral("DELETE FROM temp.hnx_import_reports")) &&
        query.exec(QStringLiteral("INSERT INTO temp.hnx_import_reports SELECT id, user_id, substr(creation_date, 1, "
                                  "10) FROM main.entry"));
    if (!m_diaryReportIndex)
        clearDiaryReportIndex();
    return m_diaryReportIndex;
}

void HNXReportSynchronisation::clearDiaryReportIndex()
{
    m_diaryReportIndex = false;
    QSqlQuery query(HNXDocument::database());
    if (query.exec(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = "
                                  "'hnx_import_reports'")) &&
        query.next())
        query.exec(QStringLiteral("DELETE FROM temp.hnx_import_reports"));
}

bool HNXReportSynchronisation::updateDiaryReportIndex(int entryId, bool replaced)
{
    if (!m_diaryReportIndex)
        return true;
    // A new report's id was free, in the diary as in the lookup that follows it.
    if (replaced) {
        QSqlQuery &remove = statement(QStringLiteral("report index remove"), HNXDocument::database(),
                                      QStringLiteral("DELETE FROM temp.hnx_import_reports WHERE id = ?"));
        remove.bindValue(0, entryId);
        if (!remove.exec())
            return false;
    }
    QSqlQuery &add = statement(QStringLiteral("report index add"), HNXDocument::database(),
                               QStringLiteral("INSERT INTO temp.hnx_import_reports SELECT id, user_id, "
                                              "substr(creation_date, 1, 10) FROM main.entry WHERE id = ?"));
    add.bindValue(0, entryId);
    return add.exec();
}

QString HNXReportSynchronisation::reportKey(const Report &report)
{
    if (report.userId.isEmpty() && !report.creationDate.isValid())
        return QStringLiteral("id\n") + QString::number(report.id);
    if (report.userId.isEmpty() || !report.creationDate.isValid())
        return QString();
    return QStringLiteral("author\n") + report.userId + QLatin1Char('\n') +
           report.creationDate.toString(kDateTimeFormat);
}

int HNXReportSynchronisation::findMatchingEntry(const Report &report, QString *number, bool *locked,
                                                QString *importVersion)
{
    // A report of the app is known by its author and creation time; an old-style report, without
    // them on either side, by its id.
    const bool oldStyle = report.userId.isEmpty() && !report.creationDate.isValid();
    if (report.userId.isEmpty() && !oldStyle)
        return -1;
    QSqlQuery &query =
        oldStyle ? statement(QStringLiteral("match by id"), HNXDocument::database(),
                             QStringLiteral("SELECT id, user_id, creation_date, number, locked, import_version FROM "
                                            "entry WHERE id = :key ORDER BY id"))
        : m_diaryReportIndex
            ? statement(QStringLiteral("match by author, indexed"), HNXDocument::database(),
                        QStringLiteral("SELECT entry.id, entry.user_id, entry.creation_date, entry.number, "
                                       "entry.locked, entry.import_version FROM temp.hnx_import_reports AS found "
                                       "JOIN main.entry ON entry.id = found.id WHERE found.author = :key AND "
                                       "found.day = :day ORDER BY entry.id"))
            : statement(QStringLiteral("match by author"), HNXDocument::database(),
                        QStringLiteral("SELECT id, user_id, creation_date, number, locked, import_version FROM "
                                       "entry WHERE user_id = :key AND substr(creation_date, 1, 10) = :day "
                                       "ORDER BY id"));
    query.bindValue(QStringLiteral(":key"), oldStyle ? QVariant(report.id) : QVariant(report.userId));
    if (!oldStyle)
        query.bindValue(QStringLiteral(":day"), report.creationDate.date().toString(QStringLiteral("yyyy-MM-dd")));
    if (!query.exec())
        return -1;
    while (query.next()) {
        const bool rowOldStyle = query.value(1).toString().isEmpty() || !readDateTime(query.value(2)).isValid();
        const bool match = oldStyle ? rowOldStyle : !rowOldStyle && readDateTime(query.value(2)) == report.creationDate;
        if (match) {
            *number = query.value(3).toString();
            *locked = query.value(4).toInt() != 0;
            *importVersion = query.value(5).toString();
            const int id = query.value(0).toInt();
            query.finish();
            return id;
        }
    }
    return -1;
}

// Copies the rows of one per-report table; idMap receives old to new ids where later tables refer
// to them. failed is set when a row breaks the file's rules (a type out of range).
bool HNXReportSynchronisation::copyRows(QSqlDatabase &exchange, const QString &path, const QString &table,
                                        qint64 oldEntryId, int newEntryId, QHash<qint64, int> *idMap, int *failed)
{
    const QString readKey = QStringLiteral("read ") + table;
    const QString writeKey = QStringLiteral("write ") + table;
    // The statements are written out only the first time a file needs them.
    if (!m_statements.contains(readKey)) {
        const QList<ColumnInfo> columns = diaryColumns(table);
        statement(readKey, exchange,
                  QStringLiteral("SELECT id, %1 FROM %2 WHERE entry_id = :entryId")
                      .arg(readNames(exchange, table, columns), m_rowSources.value(table, hnxQuotedName(table))));
        statement(writeKey, HNXDocument::database(),
                  QStringLiteral("INSERT INTO %1 (id, entry_id, %2) VALUES (?, ?%3)")
                      .arg(hnxQuotedName(table), joinedNames(columns), QStringLiteral(", ?").repeated(columns.size())));
    }
    QSqlQuery &read = *m_statements.value(readKey);
    // A read that does not even prepare is still tried, so that its error is reported as before.
    if (m_emptyTables.contains(table) && read.lastError().type() == QSqlError::NoError)
        return true;
    const QList<ColumnInfo> columns = diaryColumns(table);
    read.bindValue(QStringLiteral(":entryId"), oldEntryId);
    if (!read.exec()) {
        reportTableError(table, path, read.lastError().text());
        return false;
    }
    QSqlQuery &write = *m_statements.value(writeKey);
    const bool isProgress = table == QLatin1String("entry_progress");
    const bool isPhoto = table == QLatin1String("entry_photo");
    const bool isTask = table == QLatin1String("entry_task");
    const bool isTimes = table == QLatin1String("entry_time_recording");
    // Where the columns that need a look stand among the values (-1: the table has none).
    auto columnIndex = [&columns](const char *name) {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].name == QLatin1String(name))
                return i;
        return -1;
    };
    const int typeColumn = columnIndex("type");
    const int workforceColumn = columnIndex("workforce_id");
    const int documentColumn = columnIndex("document");
    const int pictureColumn = columnIndex("photo_image_id");
    const int relationColumn = columnIndex("relation_id");
    QVector<QVariant> values(columns.size());
    // The rows are taken in before any is written, so that the table's id counter moves once
    // for all of them rather than once for each.
    struct Row {
        qint64 oldId;
        qint64 type;
        QVector<QVariant> values;
    };
    QVector<Row> rows;
    while (read.next()) {
        // The read names id first, then the columns in their order.
        const qint64 type = typeColumn < 0 ? 0 : read.value(typeColumn + 1).toLongLong();
        if ((isProgress && (type < 1 || type > 4)) || (isPhoto && (type < 1 || type > 5)) ||
            (isTask && (type < 1 || type > 2))) {
            *failed = 1;
            return false;
        }
        for (int i = 0; i < columns.size(); ++i)
            values[i] = substituted(read.value(i + 1), columns[i]);
        if (isTimes) {
            // Working times belong to a workforce row of the same report, or are not copied.
            const int workforce =
                workforceColumn < 0 ? 0 : m_workforceMap.value(values.at(workforceColumn).toLongLong(), 0);
            if (workforce == 0)
                continue;
            values[workforceColumn] = workforce;
        }
        // A document cell names a file in the diary's attachment folder; a path that leaves it
        // (absolute, or through a parent folder) is not taken over.
        const QString document = documentColumn < 0 ? QString() : values.at(documentColumn).toString();
        if (!document.isEmpty() && !HNXFileLineEdit::isPlainAttachmentName(document)) {
            values[documentColumn] = QString(QLatin1String(""));
            m_refusedDocuments << document;
        }
        if (isPhoto) {
            if (pictureColumn >= 0)
                values[pictureColumn] = m_pictureMap.value(values.at(pictureColumn).toLongLong(), 0);
            if (relationColumn >= 0)
                values[relationColumn] = m_defectMap.value(values.at(relationColumn).toLongLong(), 0);
        }
        rows.append(Row{read.value(0).toLongLong(), type, values});
    }
    if (rows.isEmpty())
        return true;
    const int firstId = nextId(table, rows.size());
    if (firstId <= 0)
        return false;
    for (int k = 0; k < rows.size(); ++k) {
        const int id = firstId + k;
        write.bindValue(0, id);
        write.bindValue(1, newEntryId);
        for (int i = 0; i < columns.size(); ++i)
            write.bindValue(i + 2, rows.at(k).values.at(i));
        if (!write.exec())
            return false;
        if (idMap && (!isProgress || rows.at(k).type == 4))
            idMap->insert(rows.at(k).oldId, id);
    }
    return true;
}

int HNXReportSynchronisation::importEntry(QSqlDatabase &exchange, const QString &path, const Report &report,
                                          const QDateTime &creation, QString *newNumber)
{
    QSqlDatabase diary = HNXDocument::database();
    // A second report of the file under the key of one imported from it already would overwrite
    // that one: it is named as not imported instead.
    const QString key = reportKey(report);
    if (!key.isEmpty() && m_storedKeys.contains(key)) {
        addResult(path, report.number, QString(), report.userId, false, DuplicateInFile);
        return -1;
    }
    // A report the app knows by id only, whose id the diary handed out and no longer holds, was deleted.
    if (report.userId.isEmpty()) {
        QSqlQuery counter(diary);
        if (counter.exec(QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = 'entry'")) &&
            counter.next() && counter.value(1).toLongLong() >= report.id) {
            QSqlQuery exists(diary);
            exists.prepare(QStringLiteral("SELECT COUNT(*) FROM entry WHERE id = :id"));
            exists.bindValue(QStringLiteral(":id"), report.id);
            if (exists.exec() && exists.next() && exists.value(0).toInt() == 0) {
                addResult(path, report.number, QString(), QString(), false, AlreadyDeleted);
                return -1;
            }
        }
    }

    m_picturesToDelete.clear();
    m_dictationsToDelete.clear();
    m_refusedDocuments.clear();
    m_refusedPictures.clear();
    m_pictureMap.clear();
    m_defectMap.clear();
    m_workforceMap.clear();

    QString matchNumber, importVersion;
    bool matchLocked = false;
    int matchId = findMatchingEntry(report, &matchNumber, &matchLocked, &importVersion);
    // A report known by its id only that has the id this file gave a new report is another
    // report: the new one was given a free id of the diary.
    if (report.userId.isEmpty() && !report.creationDate.isValid() && m_createdByFile.contains(matchId))
        matchId = -1;
    const bool replace = matchId > 0;
    if (replace) {
        const QDateTime last = QDateTime::fromString(importVersion, kDateTimeFormat);
        // A stamp from the future came from a file the program no longer takes; it does not count.
        if (last.isValid() && notAheadOfClock(last) && creation < last) {
            addResult(path, matchNumber, QString(), report.userId, false, NewerVersionImported);
            return -1;
        }
        if (matchLocked) {
            addResult(path, matchNumber, QString(), report.userId, false, ReportLocked);
            return -1;
        }
    }

    TransactionGuard guard(m_document);
    auto fail = [&](bool flag) {
        // A read of the file left half-way would count into the file's budget until its next use.
        for (const auto &cached : qAsConst(m_statements))
            cached->finish();
        guard.rollback();
        m_highestKnown = false;
        // A report stopped by the file's budget goes with the whole file.
        const bool stopped = m_file && m_file->budgetExceeded();
        addResult(path, report.number, replace ? matchNumber : QString(), report.userId, flag,
                  stopped ? FileUndone : DatabaseError);
        return -1;
    };
    // Without its savepoint the report could not be undone alone (and after SQLite undid the
    // file's transaction by itself, it would be kept outside of it): it is not imported.
    if (!guard.isActive())
        return fail(replace);

    // Widen before the replaced report is cleared, so that the widening never carries its removal.
    HighestReport top = highestReport();
    const int highest = top.value;
    if (highest >= HNXEntryNumber::MaxNumber) {
        ask([] {
            return HNXPrompt::critical(
                nullptr, tr("Bauberichtnummer ungültig "),
                tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
                   "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an."));
        });
        return fail(replace);
    }
    QString number = replace ? matchNumber : report.number;
    if (highest == 999 || highest == 9999) {
        const int digits = highest == 999 ? 4 : 5;
        // The report model is brought up to the reports imported so far before it rewrites them.
        m_document->modelEntryAll()->select();
        if (!m_document->widenEntryNumbers(digits))
            return fail(replace);
        number = HNXEntryNumber::widened(number, digits);
        m_highestKnown = false;
        top = highestReport();
    }
    // A number the rules cannot read (no leading digit, control characters, more digits than a
    // number has) is not kept: the report takes the next free one.
    const bool numberReplaced = !replace && !HNXEntryNumber::isReadable(report.number);
    // Every imported report arrives open, so it carries the draft marker from the start, whether it
    // keeps its number or is renumbered below; the open diary shows it without being reopened.
    number = HNXEntryNumber::withDraftMarker(numberReplaced ? nextNumber(top) : number, false);

    QSqlQuery query(diary);
    int entryId = matchId;
    if (replace) {
        query.prepare(QStringLiteral("SELECT photo_image_id FROM entry_photo WHERE entry_id = :id"));
        query.bindValue(QStringLiteral(":id"), matchId);
        if (!query.exec())
            return fail(true);
        QList<int> images;
        while (query.next())
            images << query.value(0).toInt();
        for (int image : images)
            if (image > 0 && HNXDocument::photoImageUsageCount(image) < 2 && !m_picturesToDelete.contains(image))
                m_picturesToDelete << image;
        query.prepare(QStringLiteral("SELECT progress_audio_id FROM entry WHERE id = :id"));
        query.bindValue(QStringLiteral(":id"), matchId);
        if (!query.exec())
            return fail(true);
        if (query.next() && query.value(0).toInt() > 0)
            m_dictationsToDelete << query.value(0).toInt();
        for (const QString &table : copiedTables() + QStringList{QStringLiteral("entry")}) {
            query.prepare(table == QLatin1String("entry")
                              ? QStringLiteral("DELETE FROM entry WHERE id = :id")
                              : QStringLiteral("DELETE FROM %1 WHERE entry_id = :id").arg(hnxQuotedName(table)));
            query.bindValue(QStringLiteral(":id"), matchId);
            if (!query.exec())
                return fail(true);
        }
    } else {
        entryId = nextId(QStringLiteral("entry"));
        if (entryId <= 0)
            return fail(false);
    }

    // Dictation first: a report that names a missing one is not imported.
    const qint64 fileAudioId = report.record.value(QStringLiteral("progress_audio_id")).toLongLong();
    int audioId = 0;
    if (fileAudioId > 0) {
        QSqlQuery audio(exchange);
        audio.prepare(QStringLiteral(
            "SELECT id, recording, recording_date, recording_time, recording_status FROM audio WHERE id = :audioId;"));
        audio.bindValue(QStringLiteral(":audioId"), fileAudioId);
        if (!audio.exec()) {
            reportTableError(QStringLiteral("audio"), path, audio.lastError().text());
            return fail(false);
        }
        if (!audio.next())
            return fail(false);
        // The values are taken before the diary is written: the file's statement ends first.
        const QSqlRecord recording = audio.record();
        audio.finish();
        query.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                                     "VALUES (:recording, :recording_date, :recording_time, :recording_status)"));
        query.bindValue(QStringLiteral(":recording"),
                        recording.isNull(1) ? QByteArray("") : recording.value(1).toByteArray());
        query.bindValue(QStringLiteral(":recording_date"),
                        recording.isNull(2) ? QString(QLatin1String("")) : recording.value(2));
        query.bindValue(QStringLiteral(":recording_time"),
                        recording.isNull(3) ? QString(QLatin1String("")) : recording.value(3));
        query.bindValue(QStringLiteral(":recording_status"), recording.isNull(4) ? QVariant(0) : recording.value(4));
        if (!query.exec()) {
            reportTableError(QStringLiteral("audio"), path, query.lastError().text());
            return fail(false);
        }
        audioId = query.lastInsertId().toInt();
    } else {
        audioId = 0;
    }

    const QList<ColumnInfo> entryColumns = diaryColumns(QStringLiteral("entry"));
    const QString entryInsertKey = QStringLiteral("entry insert");
    if (!m_statements.contains(entryInsertKey))
        statement(entryInsertKey, diary,
                  QStringLiteral("INSERT INTO entry (id, import_version, %1) VALUES (?, ?%2)")
                      .arg(joinedNames(entryColumns), QStringLiteral(", ?").repeated(entryColumns.size())));
    QSqlQuery &entryInsert = *m_statements.value(entryInsertKey);
    // Bound by position: id, import_version, then the columns as the report's record holds them
    // after its id.
    entryInsert.bindValue(0, entryId);
    entryInsert.bindValue(1, creation.toString(kDateTimeFormat));
    for (int i = 0; i < entryColumns.size(); ++i) {
        const ColumnInfo &c = entryColumns.at(i);
        QVariant value = substituted(report.record.value(i + 1), c);
        if (c.name == QLatin1String("locked") || c.name == QLatin1String("exported_by_app"))
            value = 0;
        else if (c.name == QLatin1String("number"))
            value = number;
        else if (c.name == QLatin1String("progress_audio_id"))
            value = audioId;
        else if (c.name == QLatin1String("creation_date"))
            value =
                report.creationDate.isValid() ? QVariant(report.creationDate.toString(kDateTimeFormat)) : QVariant();
        entryInsert.bindValue(i + 2, value);
    }
    if (!entryInsert.exec() || !updateDiaryReportIndex(entryId, replace))
        return fail(replace);
    if (!replace) {
        QSqlQuery &counter = statement(QStringLiteral("entry counter"), diary,
                                       QStringLiteral("UPDATE hnx SET entrycounter = :id WHERE id = 1"));
        counter.bindValue(QStringLiteral(":id"), entryId);
        if (!counter.exec())
            return fail(false);
    }

    // Pictures of the report's photos; a shared picture is copied once per photo, the last copy counts.
    QSqlQuery &images = statement(
        QStringLiteral("images"), exchange,
        QStringLiteral(
            "SELECT image.id, image.image, image.image_ct, image.image_width, image.image_height, image.thumbnail, "
            "image.thumbnail_ct, image.thumbnail_width, image.thumbnail_height FROM main.image JOIN %1 AS "
            "entry_photo ON image.id = entry_photo.photo_image_id WHERE entry_photo.entry_id = :entryId")
            .arg(m_rowSources.value(QStringLiteral("entry_photo"), QStringLiteral("main.entry_photo"))));
    images.bindValue(QStringLiteral(":entryId"), report.id);
    if (!images.exec()) {
        reportTableError(QStringLiteral("image"), path, images.lastError().text());
        return fail(false);
    }
    QSqlQuery &imageInsert = statement(
        QStringLiteral("image insert"), diary,
        QStringLiteral(
            "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
            "thumbnail_height) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    while (images.next()) {
        // A picture from the file passes the checks of one the user adds: a size within the
        // decoder's bound and data that decode to its end. Else the photo comes without it.
        const qint64 pictureId = images.value(0).toLongLong();
        // The checks count into the file's budget: a file of pictures that are slow to decode is
        // stopped like one of slow queries.
        const HNXDeadline deadline = m_file ? m_file->beginCheck() : HNXDeadline();
        const QString refusal = pictureRefusal(images.value(1).toByteArray(), images.value(5).toByteArray(),
                                               tr("Bild %1").arg(pictureId), deadline);
        if (m_file) {
            m_file->endCheck();
            if (m_file->budgetExceeded())
                return fail(false);
        }
        if (!refusal.isEmpty()) {
            m_refusedPictures << refusal;
            m_pictureMap.remove(pictureId);
            continue;
        }
        // The eight picture columns in the order both statements name them.
        for (int i = 0; i < 8; ++i) {
            QVariant value = images.value(i + 1);
            if (value.isNull())
                value = (i == 0 || i == 4)   ? QVariant(QByteArray(""))
                        : (i == 1 || i == 5) ? QVariant(QString(QLatin1String("")))
                                             : value;
            imageInsert.bindValue(i, value);
        }
        // The bytes are kept as the phone wrote them; a picture its EXIF data turn by a quarter is
        // laid out by the size it is shown at.
        const QByteArray pictureBytes = images.value(1).toByteArray();
        if (HNXPictureReader::orientation(pictureBytes) & QImageIOHandler::TransformationRotate90) {
            const QSize upright = HNXPictureReader::headerSize(pictureBytes);
            if (upright.isValid()) {
                imageInsert.bindValue(2, upright.width());
                imageInsert.bindValue(3, upright.height());
            }
        }
        // The picture is written while the file's statement stands open at its row: writing the
        // diary is no work on the file.
        bool written = false;
        {
            HNXExchangeFile::Pause pause(m_file);
            written = imageInsert.exec();
        }
        if (!written) {
            reportTableError(QStringLiteral("image"), path, imageInsert.lastError().text());
            return fail(false);
        }
        m_pictureMap.insert(pictureId, imageInsert.lastInsertId().toInt());
    }

    int failed = 0;
    for (const QString &table : copiedTables()) {
        QHash<qint64, int> *map = table == QLatin1String("entry_workforce")  ? &m_workforceMap
                                  : table == QLatin1String("entry_progress") ? &m_defectMap
                                                                             : nullptr;
        if (!copyRows(exchange, path, table, report.id, entryId, map, &failed))
            return fail(false);
    }

    if (!replace) {
        const QString chosen = renumbered(report, number, top);
        if (chosen != number) {
            query.prepare(QStringLiteral("UPDATE entry SET number = :number WHERE id = :id"));
            query.bindValue(QStringLiteral(":number"), chosen);
            query.bindValue(QStringLiteral(":id"), entryId);
            if (!query.exec())
                return fail(false);
            number = chosen;
        }
    }

    // The replaced report's pictures and dictation go only once everything else stands.
    for (int image : qAsConst(m_picturesToDelete))
        if (!m_document->deleteImage(image))
            return fail(false);
    for (int audio : qAsConst(m_dictationsToDelete))
        if (!m_document->deleteAudio(audio))
            return fail(false);
    if (!guard.commit())
        return fail(replace);
    // The next report is measured against this one too.
    if (m_highestKnown)
        m_highest.takes(
            number, QDate::fromString(report.record.value(QStringLiteral("inspection_date")).toString(), Qt::ISODate));
    *newNumber = number;
    const QDate inspection =
        QDate::fromString(report.record.value(QStringLiteral("inspection_date")).toString(), Qt::ISODate);
    if (numberReplaced)
        m_corrections << tr("Baubericht vom %1 ohne gültige Nummer: importiert als Bericht %2\n")
                             .arg(QLocale().toString(inspection, QLocale::ShortFormat), shortenedNumber(number));
    if (report.dateReplaced)
        m_corrections << tr("Bericht %1 ohne gültiges Datum: importiert mit dem Datum %2\n")
                             .arg(shortenedNumber(number), QLocale().toString(inspection, QLocale::ShortFormat));
    for (const QString &document : qAsConst(m_refusedDocuments))
        m_corrections << tr("Bericht %1: Dokument %2 liegt nicht im Dokumentordner und wurde nicht übernommen\n")
                             .arg(shortenedNumber(number), document);
    for (const QString &refusal : qAsConst(m_refusedPictures))
        m_corrections
            << tr("Bericht %1: %2 Das Foto wurde ohne Bild übernommen.\n").arg(shortenedNumber(number), refusal);
    addResult(path, numberReplaced ? number : report.number, number, report.userId, false, Imported);
    if (!key.isEmpty())
        m_storedKeys.insert(key);
    if (!replace)
        m_createdByFile.insert(entryId);
    return entryId;
}

QString HNXReportSynchronisation::renumbered(const Report &report, const QString &number, const HighestReport &top)
{
    if (top.value < 0)
        return number;
    const int highestValue = top.value;
    const QChar highestLetter = top.letter;
    const int value = HNXEntryNumber::numberValue(number);
    if (value > highestValue)
        return number;
    if (value == highestValue) {
        const QChar letter = HNXEntryNumber::letter(number);
        if (!letter.isNull() && (highestLetter.isNull() || letter.unicode() > highestLetter.unicode()))
            return number;
    }
    const QDate highestDate = top.inspectionDate;
    const QDate inspection =
        QDate::fromString(report.record.value(QStringLiteral("inspection_date")).toString(), Qt::ISODate);
    if (highestDate > inspection)
        return number;

    const QString proposed = nextNumber(top);
    const QString proposedNumber = HNXEntryNumber::withDraftMarker(proposed, false);
    if (m_treatAllTheSame)
        return m_renumberAnswer ? proposedNumber : number;

    HNXMessageRequest question;
    question.kind = HNXMessageRequest::Custom;
    question.parent = hnxMessageParent();
    question.icon = QMessageBox::Question;
    question.title = tr("Baubericht-Synchronisation");
    question.text = tr("Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten "
                       "Bauberichts-Nummer: %2.\nSoll er fortlaufend nummeriert und in %3 umbenannt werden?")
                        .arg(shortenedNumber(number), HNXEntryNumber::numberText(top.number), proposed);
    question.customButtons = QStringList{tr("Baubericht umbenennen"), tr("Abbrechen")};
    question.defaultCustomButton = 0;
    question.escapeCustomButton = 1;
    question.checkBoxText = tr("Alle weiteren genauso behandeln");
    bool allTheSame = false;
    question.checkBoxChecked = &allTheSame;
    const int choice = ask([&] { return HNXPrompt::message(question); });
    m_treatAllTheSame = allTheSame;
    if (allTheSame)
        m_renumberAnswer = choice == 0;
    return choice == 0 ? proposedNumber : number;
}

QString HNXReportSynchronisation::nextNumber(const HighestReport &top)
{
    if (top.value < 0)
        return HNXEntryNumber::padded(1, HNXEntryNumber::MinWidth);
    return HNXEntryNumber::padded(top.value + 1, qMax(1, HNXEntryNumber::digitCount(top.number)));
}

QString HNXReportSynchronisation::shortenedNumber(const QString &number)
{
    const int digits = HNXEntryNumber::digitCount(number);
    if (digits <= 0)
        return QString();
    if (number.size() <= digits + 1)
        return number;
    return number.left(number.at(digits) == QLatin1Char(' ') ? digits : digits + 1);
}

bool HNXReportSynchronisation::HighestReport::takes(const QString &otherNumber, const QDate &otherDate)
{
    const int otherValue = HNXEntryNumber::numberValue(otherNumber);
    const QChar otherLetter = HNXEntryNumber::letter(otherNumber);
    // The highest value wins; among equals a letter beats none and a later letter an earlier one.
    if (otherValue > value || (otherValue == value && !otherLetter.isNull() &&
                               (letter.isNull() || otherLetter.unicode() > letter.unicode()))) {
        value = otherValue;
        letter = otherLetter;
        number = otherNumber;
        inspectionDate = otherDate;
        return true;
    }
    return false;
}

HNXReportSynchronisation::HighestReport HNXReportSynchronisation::highestReport()
{
    if (m_highestKnown)
        return m_highest;
    m_highest = HighestReport();
    QSqlQuery query(HNXDocument::database());
    if (!query.exec(QStringLiteral("SELECT number, inspection_date FROM entry")))
        return m_highest;
    while (query.next())
        m_highest.takes(query.value(0).toString(), QDate::fromString(query.value(1).toString(), Qt::ISODate));
    m_highestKnown = true;
    return m_highest;
}
