/*
 * Holds the diary being worked on as an SQLite working copy behind one shared connection, and runs
 * its life from create() to close(). create() fills a new file from the schema resource inside one
 * transaction and sets the document's state only after the commit; close() lets go of models,
 * connection and files, in that order. Transactions nest by a depth counter: the outermost level
 * is a real transaction, the inner ones are savepoints, so begin must be paired with exactly one
 * end or rollback. The rest hands out temporary file names, numbers new rows from a counter table
 * and keeps single values as rows of the meta table.
 */
#include "hnxdocument.h"

#include "hnxallentrytablemodel.h"
#include "hnxdatabaseerror.h"
#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiaryowner.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxresources.h"
#include "hnxshell.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"
#include "hnxtempfolder.h"
#include "transactionguard.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

// The document constructed last. The message filter and the static functions for temporary files
// read it, so they must cope with null.
HNXDocument *currentDocument = nullptr;

namespace
{
// Handed out by reference so that setSchemaResource() can replace the path; the next create()
// reads the new one.
QString &schemaPath()
{
    static QString path = QStringLiteral(":/HNXDatabase/Resources/database_create.sql");
    return path;
}

// The number is the depth before the savepoint is opened. beginTransaction() builds the name
// before it counts up, the two closing methods after they count down, so all three arrive at the
// same name for a level.
QString savepointName(int depth)
{
    return QStringLiteral("hnx_level_%1").arg(depth);
}

// Must stay equal to HNXDiaryFile::currentVersion(), which isNewerVersion() compares with by
// default. With 0.4 here and 0.3 there, a diary just made would count as newer than the program.
const QString kFileVersion = QStringLiteral("0.3");
} // namespace

HNXDocument::HNXDocument(QObject *parent)
    : QObject(parent), m_privateDir(new QTemporaryDir(HNXTempFolder::nameTemplate(QStringLiteral("document")))),
      m_owner(new HNXDiaryOwner)
{
    hnxInitResources();
    currentDocument = this;
    // SQLite's own words for a damaged file reach the user through many boxes that show a
    // statement's error; they become the one notice in German.
    // Texts about another damaged file (an import, say) pass as they are.
    HNXPrompt::setMessageFilter([](const HNXMessageRequest &request) {
        // Returning false lets the message through unchanged, true swallows it. The text is tested
        // first because it is cheap; checkDamaged() reads through the database and is skipped once
        // damage has been noted.
        if (!currentDocument || !HNXDatabaseError::isDamageText(request.text))
            return false;
        if (!currentDocument->isDamaged() && !currentDocument->checkDamaged())
            return false;
        currentDocument->noteDamage();
        return true;
    });
}

HNXDocument::~HNXDocument()
{
    for (const QString &file : qAsConst(tempFiles))
        QFile::remove(file);
    // A document made later has already put itself and its filter in place; those must outlive
    // this one.
    if (currentDocument == this) {
        currentDocument = nullptr;
        HNXPrompt::setMessageFilter({});
    }
}

// Asks SQLite itself whether the open diary is damaged. quick_check(1) stops at the first problem
// and yields the single row "ok" when it finds none. If the check cannot run, only an error that
// means damage counts, so another failure of the statement is not reported as a damaged file.
// Without an open diary the answer is false.
bool HNXDocument::checkDamaged() const
{
    if (!stateValid || !database().isOpen())
        return false;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")))
        return HNXDatabaseError::isDamage(query.lastError());
    return query.next() && query.value(0).toString() != QLatin1String("ok");
}

void HNXDocument::noteDamage()
{
    if (m_damaged)
        return;
    // Set before the box is shown, so that a further damage report arriving while it is up returns
    // at once. create() clears it for the next diary.
    m_damaged = true;
    if (QGuiApplication::overrideCursor())
        restoreCursor();
    HNXPrompt::warning(hnxMessageParent(), tr("Datei beschädigt"), HNXDatabaseError::damageText(m_filepath));
}

// Returns a reference because create() and closeConnection() assign a new handle to it. All
// documents share this one connection, so two diaries cannot be open through it at the same time.
QSqlDatabase &HNXDocument::database()
{
    // Never destroyed: a connection must not be torn down after the SQL driver has gone.
    static QSqlDatabase *db = new QSqlDatabase;
    return *db;
}

QString HNXDocument::schemaResource()
{
    return schemaPath();
}

void HNXDocument::setSchemaResource(const QString &path)
{
    schemaPath() = path;
}

// Makes a new, unnamed diary; refuses while one is open. Until the commit has succeeded stateValid
// stays false, and each failure after the connection is opened closes it again and removes the
// working copy.
bool HNXDocument::create()
{
    if (stateValid)
        return false;
    convertedFromOlderVersion = false;
    // A new diary is never the sample, even when the sample was the diary open before it.
    sampleProject = false;
    filesToRemoveOnSave.clear();
    m_lockFilePath.clear();
    m_damaged = false;
    // A new diary is held by nobody until it is saved under a name.
    m_owner.reset(new HNXDiaryOwner);

    // The working copy is made in the program's private folder: without one there is nowhere to
    // make it, and the user is told why (the one box of a failed create).
    if (!HNXTempFolder::process().isValid()) {
        HNXPrompt::critical(hnxMessageParent(), tr("Fehler"), HNXTempFolder::process().errorString());
        return false;
    }
    const QString workingCopy = uniqueTempFileName(QString());
    // The connection name is fixed, so an earlier connection under it has to go before
    // addDatabase() uses the name again.
    closeConnection();
    database() = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(connectionName()));
    database().setDatabaseName(workingCopy);
    if (!database().open()) {
        HNXPrompt::critical(hnxMessageParent(), tr("Datenbankfehler"), database().lastError().text());
        closeConnection();
        HNXDiaryFolder::removeAt(workingCopy);
        return false;
    }
    // In this mode SQLite keeps its file lock between transactions until the connection is closed,
    // so no other program can write the working copy in between.
    QSqlQuery(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), database());

    // Returns false so that a caller can show the box and clear ok in one assignment.
    auto failed = [&]() {
        HNXPrompt::critical(hnxMessageParent(), tr("interner Fehler"), tr("Datenbank-Initialisierung fehlgeschlagen."));
        return false;
    };
    // The inner block ends the guard's life, and that of the queries, before abandonCreate()
    // closes the connection they work on.
    bool ok = true;
    {
        TransactionGuard guard(this);
        QFile schema(schemaPath());
        if (!guard.isActive() || !schema.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ok = failed();
        } else {
            QTextStream in(&schema);
            in.setCodec("UTF-8");
            // The script is cut at each semicolon, with no regard to quotes or trigger bodies, so
            // a statement in the schema must not contain one. "A; B;" gives three parts, the last
            // of them empty and skipped.
            const QStringList statements = in.readAll().split(QLatin1Char(';'));
            for (const QString &part : statements) {
                const QString statement = part.trimmed();
                if (statement.isEmpty())
                    continue;
                QSqlQuery query(database());
                if (!query.exec(statement)) {
                    qWarning() << "schema statement failed:" << query.lastError().text();
                    ok = failed();
                    break;
                }
            }
        }
        if (ok) {
            // The models work on the tables, so they come after the schema has run. Their first
            // rows are still part of the guard's transaction: schema and start rows are kept
            // together or not at all.
            initModels();
            m_fileVersion = kFileVersion;
            m_modelMeta->appendRow(
                {{QStringLiteral("key"), QStringLiteral("fileversion")}, {QStringLiteral("value"), kFileVersion}});
            // The time-recording repair is for rows of earlier versions: a diary made here has none,
            // and its own rows must never be judged by it.
            m_modelMeta->appendRow({{QStringLiteral("key"), QStringLiteral("timeRecordingRepair")},
                                    {QStringLiteral("value"), QStringLiteral("done")}});
            // The single row describing the diary. Its id is given here, and sqlTableIdGenerator()
            // leaves an id other than 0 as it is.
            m_modelHnx->appendRow({{QStringLiteral("id"), 1},
                                   {QStringLiteral("name"), tr("Neues Merkfolio")},
                                   {QStringLiteral("logo_image_id"), QVariant()},
                                   {QStringLiteral("logo_align"), 2},
                                   {QStringLiteral("headline_left"), tr("Neues Merkfolio")},
                                   {QStringLiteral("headline_center"), QStringLiteral("")},
                                   {QStringLiteral("headline_right"), QStringLiteral("")},
                                   {QStringLiteral("footer_left"), tr("Velquist")},
                                   {QStringLiteral("footer_center"), tr("Merkfolio")},
                                   {QStringLiteral("footer_right"), tr("www.velquist.de")},
                                   {QStringLiteral("createdate"), QDate::currentDate()},
                                   {QStringLiteral("entrycounter"), 0},
                                   {QStringLiteral("email_subject"), QStringLiteral("")},
                                   {QStringLiteral("email_body"), QStringLiteral("")},
                                   {QStringLiteral("display_empty_categories"), false}});
            // Every step is checked: a diary with half its start rows is no diary.
            ok = m_modelMeta->submitAllLogged() && m_modelHnx->submitAllLogged() && addDefaultRows();
            if (!ok)
                failed();
        }
        if (ok && !guard.commit()) {
            qWarning() << "commit failed:" << database().lastError().text();
            ok = failed();
        }
    }
    if (!ok) {
        // The models and the connection must let go of the working copy before its file is
        // removed.
        abandonCreate();
        HNXDiaryFolder::removeAt(workingCopy);
        return false;
    }

    stateValid = true;
    // Report ids an album upload chose in the diary open before would pick other reports here.
    m_photoAlbumEntryIds.clear();
    stateNew = true;
    stateSaved = false;
    m_filepath.clear();
    m_filepathWorkingCopy = workingCopy;
    tempFolder = uniqueTempFileName(QString());
    QDir().mkpath(tempFolder);
    // Sent after the paths and flags are set, so that listeners find a complete document.
    emit documentOpened(this);
    ensureDefaultWordLists();
    // Cleared after the listeners and the default word lists have run: whatever they wrote is part
    // of the new diary and must not count as an unsaved change.
    g_documentModified = false;
    resetMasterDataChanged();
    return true;
}

// Undoes a create() that got as far as the connection. The depth goes back to 0 with the
// connection: were it left at 1, the next beginTransaction() would find no transaction open in
// SQLite and refuse.
void HNXDocument::abandonCreate()
{
    releaseModels();
    closeConnection();
    m_transactionDepth = 0;
}

// The shared handle is emptied before removeDatabase(), because Qt warns that a connection is
// still in use while a copy of its handle exists. For the same reason models and queries on it
// must be gone first; callers with models run releaseModels() before this. Does no harm when no
// connection exists.
void HNXDocument::closeConnection()
{
    const QString name = QLatin1String(connectionName());
    if (database().isValid())
        database().close();
    database() = QSqlDatabase();
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}

// Closes the diary without saving it. False means either that none was open or that its files
// could not be removed; in the second case the diary is closed all the same.
bool HNXDocument::close()
{
    if (!stateValid)
        return false;
    // Sent first, while the connection, the models and stateValid still stand, so that listeners
    // can read the diary one last time.
    emit documentClosed(this);
    stateValid = false;
    for (const QString &file : qAsConst(imageTempFiles))
        QFile::remove(file);
    imageTempFiles.clear();
    for (const QString &file : qAsConst(thumbnailTempFiles))
        QFile::remove(file);
    thumbnailTempFiles.clear();
    // rmdir() takes only an empty folder, so it comes after the image files have been removed; a
    // folder that still holds something stays.
    if (!tempFolder.isEmpty())
        QDir().rmdir(tempFolder);
    tempFolder.clear();
    uploadImageFiles.clear();
    uploadThumbnailFiles.clear();
    releaseModels();
    closeConnection();
    m_transactionDepth = 0;

    const QString workingCopy = m_filepathWorkingCopy;
    // A copy opened only to read has neither.
    if (m_readOnly) {
        m_readOnly = false;
        return true;
    }
    // An opened or saved diary's working copy and lock go with its owner; a new diary's working
    // copy lies in the private temporary folder.
    const bool removed = m_owner->workingCopy().isEmpty() ? (!HNXDiaryFolder::place(workingCopy).seen.exists ||
                                                             HNXDiaryFolder::removeAt(workingCopy)) &&
                                                                HNXDiaryFile::removeSideFiles(workingCopy)
                                                          : m_owner->release();
    if (!removed) {
        HNXPrompt::warning(hnxMessageParent(), tr("Dateifehler"),
                           tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(QDir::toNativeSeparators(workingCopy)));
        return false;
    }
    m_lockFilePath.clear();
    return true;
}

// Opens one more level. The first call runs BEGIN EXCLUSIVE at depth 0, the second SAVEPOINT
// hnx_level_1 at depth 1. The depth rises only on success, so a failed call must not be followed
// by an end or a rollback: that would close the level around it.
bool HNXDocument::beginTransaction()
{
    QSqlQuery query(database());
    if (m_transactionDepth > 0 && !transactionOpenInSqlite()) {
        // SQLite rolled the outer transaction back by itself: a savepoint now would start a new
        // transaction of its own, and the outer levels would no longer undo what it keeps.
        m_transactionError = QStringLiteral("the transaction was rolled back after an error");
        qWarning() << "no savepoint is opened:" << m_transactionError;
        return false;
    }
    const QString statement = m_transactionDepth == 0
                                  ? QStringLiteral("BEGIN EXCLUSIVE TRANSACTION")
                                  : QStringLiteral("SAVEPOINT ") + savepointName(m_transactionDepth);
    if (!query.exec(statement)) {
        m_transactionError = query.lastError().text();
        qWarning() << statement << "failed:" << m_transactionError;
        return false;
    }
    ++m_transactionDepth;
    return true;
}

// SQLite leaves autocommit mode at BEGIN and returns to it when the transaction ends, also when it
// rolls back by itself after an error such as a full disk. A missing handle counts as no
// transaction.
bool HNXDocument::transactionOpenInSqlite()
{
    sqlite3 *handle = hnxSqliteHandle(database());
    return handle && sqlite3_get_autocommit(handle) == 0;
}

// Closes the innermost level: from depth 2 it releases hnx_level_1, from depth 1 it commits. The
// level is used up even when this returns false, so the caller must not roll it back afterwards;
// at a depth still above 0 that would undo the outer level.
bool HNXDocument::endTransaction()
{
    if (m_transactionDepth <= 0)
        return false;
    --m_transactionDepth;
    QSqlQuery query(database());
    if (m_transactionDepth > 0)
        return query.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepointName(m_transactionDepth));
    if (query.exec(QStringLiteral("COMMIT TRANSACTION")))
        return true;
    qWarning() << "COMMIT failed:" << query.lastError().text();
    // A transaction that cannot be committed must not stay open under the next one.
    QSqlQuery(QStringLiteral("ROLLBACK TRANSACTION"), database());
    return false;
}

void HNXDocument::rollbackTransaction()
{
    if (m_transactionDepth <= 0)
        return;
    --m_transactionDepth;
    QSqlQuery query(database());
    if (m_transactionDepth > 0) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it takes
        // it off SQLite's stack, so that stack and depth agree again.
        query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepointName(m_transactionDepth));
        query.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepointName(m_transactionDepth));
    } else {
        query.exec(QStringLiteral("ROLLBACK TRANSACTION"));
    }
}

// Gives a new row its id from the counter kept for its table in id_generator. It finds the table
// through sender(), so it works only as a slot of an HNXSqlTableModel and does nothing when called
// directly. An id already set is kept and does not move the counter. On failure the record stays
// without an id.
void HNXDocument::sqlTableIdGenerator(int /*row*/, QSqlRecord &record)
{
    auto *model = qobject_cast<HNXSqlTableModel *>(sender());
    if (!model)
        return;
    const QVariant current = record.value(QStringLiteral("id"));
    if (!current.isNull() && current.toInt() != 0)
        return;
    const QString table = model->tableName();
    // Reading and raising the counter form one unit. Inside a running transaction this is a
    // savepoint, so if the outer level is undone, the counter goes back with the row.
    TransactionGuard guard(this);
    if (!guard.isActive()) {
        qWarning() << "id generator: no transaction for" << table;
        return;
    }
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"));
    query.bindValue(QStringLiteral(":tablename"), table);
    if (!query.exec()) {
        qWarning() << "id generator:" << query.lastError().text();
        return;
    }
    // A counter of 41 gives 42, which is also stored. The first row of a table without a counter
    // gets 1, the same number the INSERT below writes; the two must agree.
    int newId = 1;
    QSqlQuery write(database());
    if (query.next()) {
        newId = query.value(1).toInt() + 1;
        write.prepare(QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"));
        write.bindValue(QStringLiteral(":newid"), newId);
    } else {
        write.prepare(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 1)"));
    }
    query.finish();
    write.bindValue(QStringLiteral(":tablename"), table);
    if (!write.exec() || !guard.commit()) {
        qWarning() << "id generator:" << write.lastError().text();
        return;
    }
    // Qt leaves fields not marked as generated out of the statement it builds, so without the mark
    // the new id would not be written.
    record.setGenerated(QStringLiteral("id"), true);
    record.setValue(QStringLiteral("id"), newId);
}

// Only finds a name that is free at this moment; the caller makes the file or folder. Time 1000,
// random number 7 and suffix jpg give mfo_temp.1000.7.jpg. A null suffix adds nothing, while an
// empty one that is not null still adds the dot.
QString HNXDocument::uniqueTempFileName(const QString &suffix)
{
    // While no document exists, the process's own folder; without one, a name nothing can be made
    // under (never one at the root).
    QString folder = (currentDocument && currentDocument->m_privateDir->isValid())
                         ? currentDocument->m_privateDir->path()
                         : HNXTempFolder::process().path();
    if (folder.isEmpty())
        folder = QStringLiteral("/dev/null");
    QString name;
    do {
        name = folder + QStringLiteral("/mfo_temp.") + QString::number(QDateTime::currentMSecsSinceEpoch()) +
               QLatin1Char('.') + QString::number(QRandomGenerator::global()->bounded(1 << 30));
        if (!suffix.isNull())
            name += QLatin1Char('.') + suffix;
    } while (QFileInfo::exists(name));
    return name;
}

// Both sides are compared as canonical paths, so links and ".." do not mislead the test. A file
// that does not exist has no canonical path and is never temporary. Both folders that
// uniqueTempFileName() may use are tried.
bool HNXDocument::isTemporary(const QString &path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    QStringList folders;
    if (HNXTempFolder::process().isValid())
        folders << HNXTempFolder::process().path();
    if (currentDocument && currentDocument->m_privateDir->isValid())
        folders << currentDocument->m_privateDir->path();
    for (const QString &folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The slash keeps a neighbour out: /tmp/ab starts with /tmp/a but does not lie in it.
        if (!root.isEmpty() && file.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

// The name is noted before the file exists, and the file is removed with the document object, not
// by close().
QString HNXDocument::getFreeTempFile(const QString &suffix)
{
    const QString name = uniqueTempFileName(suffix);
    tempFiles << name;
    m_lastScriptTempFile = name;
    return name;
}

// Only notes the path. create() empties the list, so a request made for the former diary does not
// carry over to the new one.
void HNXDocument::removeFileOnSave(const QString &path)
{
    filesToRemoveOnSave << path;
}

// Returns the first row with the key, or -1 when there is none or no model. All rows are fetched
// first, so that a row not loaded yet is not taken for missing; setMetaValue() would then add the
// key a second time.
int HNXDocument::metaRow(const QString &key) const
{
    if (!m_modelMeta)
        return -1;
    m_modelMeta->fetchAll();
    for (int row = 0, n = m_modelMeta->rowCount(); row < n; ++row)
        if (m_modelMeta->value(row, QStringLiteral("key"), Qt::EditRole).toString() == key)
            return row;
    return -1;
}

bool HNXDocument::setMetaValue(const QString &key, const QString &value)
{
    if (!m_modelMeta)
        return false;
    const int row = metaRow(key);
    const bool written =
        row >= 0 ? m_modelMeta->setValue(row, QStringLiteral("value"), value)
                 : m_modelMeta->appendRow({{QStringLiteral("key"), key}, {QStringLiteral("value"), value}}) >= 0;
    // The submit stands first so that it runs even when the edit failed; success needs both.
    return m_modelMeta->submitAllLogged() && written;
}

// Without a fileversion row m_fileVersion keeps its former value; with several the last one wins,
// unlike metaRow(), which takes the first.
void HNXDocument::readFileVersion()
{
    if (!m_modelMeta)
        return;
    m_modelMeta->fetchAll();
    for (int row = 0, n = m_modelMeta->rowCount(); row < n; ++row)
        if (m_modelMeta->value(row, QStringLiteral("key"), Qt::EditRole).toString() == QLatin1String("fileversion"))
            m_fileVersion = m_modelMeta->value(row, QStringLiteral("value"), Qt::EditRole).toString();
}

// Changes the rows already there and, unlike setMetaValue(), adds none. m_fileVersion is not
// touched; readFileVersion() brings it up to date.
bool HNXDocument::setFileVersion(const QString &version)
{
    if (!m_modelMeta)
        return false;
    m_modelMeta->fetchAll();
    for (int row = 0, n = m_modelMeta->rowCount(); row < n; ++row)
        if (m_modelMeta->value(row, QStringLiteral("key"), Qt::EditRole).toString() == QLatin1String("fileversion"))
            m_modelMeta->setValue(row, QStringLiteral("value"), version);
    return m_modelMeta->submitAllLogged();
}

QDateTime HNXDocument::masterDataImportVersion() const
{
    // metaRow() also gives -1 without a model, so a row of 0 or more means m_modelMeta can be
    // used. The other getters here rely on this too.
    const int row = metaRow(QStringLiteral("masterDataImportVersion"));
    if (row < 0)
        return QDateTime();
    return QDateTime::fromString(m_modelMeta->value(row, QStringLiteral("value"), Qt::EditRole).toString(),
                                 QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

// Uses the same format as the getter, with neither fractions of a second nor a time zone:
// 10:15:30.250 comes back as 10:15:30, in local time. An invalid time writes nothing, keeps the
// stored value and counts as success.
bool HNXDocument::setMasterDataImportVersion(const QDateTime &time)
{
    if (!time.isValid())
        return true;
    return setMetaValue(QStringLiteral("masterDataImportVersion"),
                        time.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
}

int HNXDocument::noFileSizeWarning() const
{
    const int row = metaRow(QStringLiteral("NoFileSizeWarning"));
    return row < 0 ? 0 : m_modelMeta->value(row, QStringLiteral("value"), Qt::EditRole).toInt();
}

bool HNXDocument::setNoFileSizeWarning()
{
    return setMetaValue(QStringLiteral("NoFileSizeWarning"), QStringLiteral("1"));
}

// The row alone decides, even when its value is empty.
bool HNXDocument::hasExportedTo() const
{
    return metaRow(QStringLiteral("exportedTo")) >= 0;
}

QString HNXDocument::exportedTo() const
{
    const int row = metaRow(QStringLiteral("exportedTo"));
    return row < 0 ? QString() : m_modelMeta->value(row, QStringLiteral("value"), Qt::EditRole).toString();
}

// The first path stays: once the row exists, a later call changes nothing and still returns true.
bool HNXDocument::setExportedTo(const QString &path)
{
    return hasExportedTo() || setMetaValue(QStringLiteral("exportedTo"), path);
}

// Fetches all rows first, since an id may stand in the last one, and stops at the first that is
// not empty. A NULL reads as an empty text and does not count.
bool HNXDocument::hasUserIds() const
{
    if (!m_modelEntryAll)
        return false;
    HNXSqlTableModel *model = m_modelEntryAll;
    model->fetchAll();
    for (int row = 0, n = model->rowCount(); row < n; ++row)
        if (!model->value(row, QStringLiteral("user_id"), Qt::EditRole).toString().isEmpty())
            return true;
    return false;
}

// Stops at 0, so an extra call cannot make the count negative.
void HNXDocument::decreaseDeletedImageCount()
{
    if (m_deletedImageCount > 0)
        --m_deletedImageCount;
}
