#pragma once

#include "hnxpicturereader.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class HNXAllEntryTableModel;
class HNXDiaryOwner;
class HNXSqlTableModel;
class QSqlRecord;
class QTemporaryDir;

// The open diary: one SQLite connection "MFODOC" on a working copy, the table models over it,
// the diary's temporary files, and the operations on its rows, pictures and settings. One
// object lives for the program's run and is reused for every diary created or opened.
//
// The class is spread over several source files by topic (lifecycle and transactions here,
// models, images, and more as the document grows).
class HNXDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool state_valid READ isValid)
    Q_PROPERTY(bool state_new READ isNew)
    Q_PROPERTY(bool state_modified READ isModified)
    Q_PROPERTY(QString filepath READ filepath)
    Q_PROPERTY(QString filepath_working_copy READ filepathWorkingCopy)
    Q_PROPERTY(bool state_saved READ isSaved)

public:
    // The master data changed since they were last exported for the mobile app.
    struct MasterDataChanged {
        bool addressesImported = false;
        bool companiesEdited = false;
        bool companyOrderChanged = false;
        bool reportsLocked = false;
        bool projectDataEdited = false;
        bool any() const
        {
            return addressesImported || companiesEdited || companyOrderChanged || reportsLocked || projectDataEdited;
        }
    };

    explicit HNXDocument(QObject *parent = nullptr);
    ~HNXDocument() override;

    // A new, untitled diary in a private working copy. False when a diary is still open or the
    // diary could not be made (then nothing of it is left behind).
    bool create();
    // False when no diary is open or the working copy could not be deleted.
    bool close();

    // Opening and saving (hnxdocument_open.cpp, hnxdocument_save.cpp).
    // Opens the diary through its working copy. reportFailure is set on entry and cleared
    // where open has told the user why it refused; the caller reports the other failures.
    bool open(const QString &path, bool *reportFailure);
    // Opens a copy of a diary that no one changes for as long as it is open (the script runner's),
    // only to read: no working copy, no lock file, nothing written beside it, SQLite's temporary
    // tables in memory. Its models read; every change of it fails. False with SQLite's words.
    bool openReadOnly(const QString &path, QString *error);
    bool isReadOnly() const { return m_readOnly; }
    // Empty path: save to the diary's own file; otherwise save as path. 0 saved, 1 declined or
    // refused, 2 error (the user has been told).
    int save(const QString &path);
    // The document connection on the working copy again after a failed save.
    void reopenDatabase();
    bool backupSettings();
    // The one-time repair of working-time rows; what it deleted from reports is told at the end
    // of the open.
    bool repairTimeRecording();
    static QHash<QString, QString> parseTableColumns(const QString &createStatement);
    QHash<QString, QHash<QString, QString>> readTableSchemas();

    static QSqlDatabase &database();
    static const char *connectionName() { return "MFODOC"; }
    // The schema statements are read from this resource; tests may point it elsewhere.
    static QString schemaResource();
    static void setSchemaResource(const QString &path);

    // Nested transactions: the outermost pair is an exclusive transaction, inner pairs are
    // savepoints. beginTransaction is false when no transaction or savepoint was opened (the file
    // is locked, or SQLite already undid the outer transaction on its own, after a full disk for
    // instance); then nothing is to be ended. endTransaction keeps the work of its level (false
    // when the final commit failed, which undoes the whole transaction); rollbackTransaction
    // undoes it.
    bool beginTransaction();
    bool endTransaction();
    void rollbackTransaction();
    int transactionDepth() const { return m_transactionDepth; }
    // Why the last beginTransaction failed (SQLite's words).
    QString transactionError() const { return m_transactionError; }
    // Whether SQLite has a transaction open on the diary's connection.
    static bool transactionOpenInSqlite();

    bool isValid() const { return stateValid; }
    bool isNew() const { return stateNew; }
    bool isSaved() const { return stateSaved; }
    // Unsaved edits are tracked by g_documentModified, not here.
    bool isModified() const { return true; }
    bool isSampleProject() const { return sampleProject; }
    // Opening extended the file's structure (newer tables or columns); cleared by the next save.
    bool isStructureExtended() const { return structureExtended; }
    // SQLite found the diary damaged: the user is told once per opening (with the backups beside
    // the diary), and from then on nothing is saved over the diary or its backups.
    void noteDamage();
    // Asks SQLite whether the diary's pages are whole (reads the whole file).
    bool checkDamaged() const;
    bool isDamaged() const { return m_damaged; }
    QString filepath() const { return m_filepath; }
    // What lies under the diary's name now when it was replaced or moved since it was opened (the
    // save then refuses to write there); empty while the name leads to the diary, and for a new one.
    QString fileReplacedText() const;
    QString filepathWorkingCopy() const { return m_filepathWorkingCopy; }
    QString lockFilePath() const { return m_lockFilePath; }
    // The user whose file lies under the open diary's lock name: the diary is open only to read
    // (a save goes elsewhere). Empty otherwise.
    QString foreignLockOwner() const;

    QString fileVersion() const { return m_fileVersion; }
    void readFileVersion();
    bool setFileVersion(const QString &version);
    QDateTime masterDataImportVersion() const;
    bool setMasterDataImportVersion(const QDateTime &time);
    int noFileSizeWarning() const;
    bool setNoFileSizeWarning();
    bool hasExportedTo() const;
    // Where the master data of this diary went to a successor diary first; null when never.
    QString exportedTo() const;
    // Records the successor's path unless one is recorded already (the first successor stays named).
    bool setExportedTo(const QString &path);
    // The diary was read in an earlier file format and has not been saved in the current one since.
    bool olderFileFormat() const { return convertedFromOlderVersion; }
    void setOlderFileFormat(bool older) { convertedFromOlderVersion = older; }
    bool hasUserIds() const;

    // Names in the document's private temporary folder; nothing is created on disk.
    QString getFreeTempFile(const QString &suffix);
    static QString uniqueTempFileName(const QString &suffix);
    // Whether path lies among the program's temporary files, which are removed when it ends.
    static bool isTemporary(const QString &path);
    void removeFileOnSave(const QString &path);
    QStringList filesToRemoveOnSaveList() const { return filesToRemoveOnSave; }

    MasterDataChanged masterDataChanged;
    // The address lists were edited in the project data since its last submit.
    bool companyListEdited = false;
    void resetMasterDataChanged() { masterDataChanged = MasterDataChanged(); }

    // Models
    void initModels();
    void initAddressListItemModel(int addresslist_id);
    void initEntryModels(int entry_id);
    void releaseModels();
    // Every model holding edits that were not submitted (a save must not drop them unnoticed).
    QList<HNXSqlTableModel *> modelsWithPendingChanges() const;
    // Reads every model's rows to the end, so that no statement of a model is under way.
    void finishModelQueries();

    HNXSqlTableModel *modelMeta() const { return m_modelMeta; }
    HNXSqlTableModel *modelHnx() const { return m_modelHnx; }
    HNXSqlTableModel *modelAddressList() const { return m_modelAddressList; }
    HNXSqlTableModel *modelCompany1() const { return m_modelCompany1; }
    HNXSqlTableModel *modelCompany2() const { return m_modelCompany2; }
    HNXAllEntryTableModel *modelEntryAll() const { return m_modelEntryAll; }
    HNXSqlTableModel *modelExternalEntryNumber() const { return m_modelExternalEntryNumber; }
    HNXSqlTableModel *modelAddressListItem(int addresslist_id);

    // The models of one report that were built so far (none are built here).
    QList<HNXSqlTableModel *> existingEntryModels(int entry_id) const;
    // Lets go of the models of a report unless one of them holds edits not yet submitted: a
    // report that was only looked at keeps nothing, and the next request builds them anew. They
    // are deleted on the return to the event loop, so that a pointer the running call still
    // holds stays valid until then. False (the models kept) when edits are pending.
    bool releaseEntryModels(int entry_id);
    HNXSqlTableModel *modelEntryAttendee(int entry_id);
    HNXSqlTableModel *modelEntryWorkforce(int entry_id);
    HNXSqlTableModel *modelEntryTimeRecording(int entry_id);
    HNXSqlTableModel *modelEntryDelay(int entry_id);
    HNXSqlTableModel *modelEntryObstruction(int entry_id);
    HNXSqlTableModel *modelEntryDfcy(int entry_id);
    HNXSqlTableModel *modelEntryAcceptance(int entry_id);
    HNXSqlTableModel *modelEntryPhoto1(int entry_id);
    HNXSqlTableModel *modelEntryPhoto2(int entry_id);
    HNXSqlTableModel *modelEntryPhoto3(int entry_id);
    HNXSqlTableModel *modelEntryPhoto4(int entry_id);
    HNXSqlTableModel *modelEntryPhoto5(int entry_id);
    HNXSqlTableModel *modelEntryDirective(int entry_id);
    HNXSqlTableModel *modelEntryAuxiliaryservice(int entry_id);
    HNXSqlTableModel *modelEntryTelephoneNotice(int entry_id);
    HNXSqlTableModel *modelEntryConcern(int entry_id);
    HNXSqlTableModel *modelEntryConstructionmeasure(int entry_id);
    HNXSqlTableModel *modelEntryConstructionmaterial(int entry_id);
    HNXSqlTableModel *modelEntryScheduleddelivery(int entry_id);
    HNXSqlTableModel *modelEntryEquipment(int entry_id);

    // Report numbers (hnxdocument_numbers.cpp). row is a row of modelEntryAll(); a row outside it
    // reads as an empty number (digit count -1, empty text, value 0).
    int entryNumberDigitCount(int row) const;
    static int digitCount(const QString &number);
    QString entryNumberText(int row) const;
    int entryNumberValue(int row) const;
    QChar entryNumberLetter(int row) const;
    QString entryNumberWithUserId(int row) const;
    QString externalEntryNumberText(int row) const;
    // Row of the report with the highest number (-1 when none), its value and letter.
    int findHighestEntryNumber(int *number, QChar *letter);
    int highestEntryNumberValue();
    // Pads every number to 4 or 5 digits and submits; false when the submit failed.
    bool widenEntryNumbers(int digits);
    // Adds or removes the draft marker as the row's locked value says; not submitted.
    void updateDraftMarker(int row);
    // The same for every report: in one statement on the stored rows, after which the model reads
    // them again, unless the model holds edits of its own (then in the model, not submitted).
    void updateDraftMarkers();

    // Daily reports and their section rows (hnxdocument_rows.cpp). The append operations return
    // the new row of the model, pending until the caller submits it, or -1.
    int appendEntry();
    int appendEntryAttendee(int entry_id);
    int appendEntryWorkforce(int entry_id);
    int appendEntryTimeRecording(int entry_id, int workforce_id);
    int appendEntryDelay(int entry_id);
    int appendEntryObstruction(int entry_id);
    int appendEntryAcceptance(int entry_id);
    int appendEntryDfcy(int entry_id);
    int appendEntryDirective(int entry_id);
    int appendEntryAuxiliaryservice(int entry_id);
    int appendEntryConstructionmeasure(int entry_id);
    int appendEntryConstructionmaterial(int entry_id);
    int appendEntryScheduleddelivery(int entry_id);
    int appendEntryTelephoneNotice(int entry_id);
    int appendEntryConcern(int entry_id);
    int appendEntryEquipment(int entry_id);
    int appendEntryPhoto1(int entry_id, const QDate &date, const QString &caption, int photo_image_id);
    int appendEntryPhoto2(int entry_id, const QDate &date, const QString &caption, int photo_image_id);
    int appendEntryPhoto3(int entry_id, const QDate &date, const QString &caption, int photo_image_id);
    int appendEntryPhoto4(int entry_id, const QDate &date, const QString &caption, int photo_image_id);
    int appendEntryPhoto5(int entry_id, const QDate &date, const QString &caption, int photo_image_id);
    // The following run in one transaction each and leave the diary and the models as they were
    // when a step fails; they submit what they write.
    // Copies the report of that row of modelEntryAll(); returns the new report's id (entry.id), or -1.
    int copyEntry(int row);
    bool removeEntry(int row);
    bool lockEntry(int row, bool locked);
    // Points the report's rows to frozen copies of the persons and companies they name.
    bool freezeEntryCompanies(int row);
    void collectEntryCompanyIds(int row, QMap<int, int> &ids);
    bool remapEntryCompanyIds(int row, const QMap<int, int> &ids);
    // Photo rows showing that picture; -1 when the query failed.
    static int photoImageUsageCount(int imageId);

    // Address-list rows (hnxdocument_companies.cpp); appends are pending like the report rows.
    int appendCompany1(const QString &type);
    int appendCompany2();
    int appendAddressList();
    int appendAddressListItem(int addresslist_id);
    // Frozen copy of a row of list 1 or 2, submitted; the copy's id or -1.
    int copyCompany(int row, int list);
    // Copies every listed id that is a live list row; ids maps each to its copy (-1: none).
    // False when a copy could not be made.
    bool copyReferencedCompanies(QMap<int, int> &ids);

    // Pictures and dictations
    // A picture as stored in the image table: JPEG at full quality; empty when it cannot be encoded.
    static QByteArray encodeJpeg(const QImage &image);
    int createImage(const QPixmap &pixmap);
    // -1 when the file is not stored; outcome then says why (unreadable, too large, cut short).
    int createImageFromFile(const QString &path, HNXPictureReader::Result *outcome = nullptr);
    // The same for a picture file's bytes, read by the caller from a file it opened itself.
    int createImageFromData(const QByteArray &bytes);
    // EXIF DateTimeOriginal of a picture file; invalid when the file has none.
    static QDateTime exifDateTimeOriginal(const QString &path);
    int replaceImage(int id, const QPixmap &pixmap, bool scale);
    // 0 written, 1 no picture, 2 not written (why: the words for the user).
    int saveImageToFile(int id, const QString &path, QString *why = nullptr);
    QByteArray imageData(int id) const;
    QByteArray thumbnailData(int id) const;
    // The thumbnail's bytes for a reader that turns a picture only by its own EXIF data (a
    // script's page, a browser): a thumbnail that shows its picture turned only through the
    // picture's orientation comes turned upright.
    QByteArray uprightThumbnailData(int id) const;
    QList<int> imageIds() const;
    bool getImageMetadata(int id, QVariantMap &metadata) const;
    QPixmap imagePixmap(int id) const;
    QPixmap thumbnailPixmap(int id) const;
    QString imageTempFile(int id);
    QString thumbnailTempFile(int id);
    QString imageTempFileForUpload(int id);
    QString thumbnailTempFileForUpload(int id);
    // The name of the file those write for the picture (or its thumbnail).
    static QString imageTempFileName(int id, bool thumbnail);
    QStringList uploadFiles() const;
    void clearUploadImages();
    bool deleteImage(int id);
    bool deleteAudio(int id);
    int deletedImageCount() const { return m_deletedImageCount; }
    int deletedAudioCount() const { return m_deletedAudioCount; }
    void decreaseDeletedImageCount();
    void resetDeletedAudioCount() { m_deletedAudioCount = 0; }
    void resetDeletedCounts() { m_deletedImageCount = m_deletedAudioCount = 0; }

    // Photo-album state shared by the upload dialog and the album scripts.
    QString photoAlbumDir() const { return m_photoAlbumDir; }
    QString photoAlbumFileName() const { return m_photoAlbumFileName; }
    QString photoAlbumFileSuffix() const { return m_photoAlbumFileSuffix; }
    QList<int> photoAlbumEntryIds() const { return m_photoAlbumEntryIds; }
    void setPhotoAlbumEntryIds(const QList<int> &ids) { m_photoAlbumEntryIds = ids; }
    void setPhotoAlbumOutput(const QString &dir, const QString &fileName, const QString &suffix)
    {
        m_photoAlbumDir = dir;
        m_photoAlbumFileName = fileName;
        m_photoAlbumFileSuffix = suffix;
    }
    QString lastScriptTempFile() const { return m_lastScriptTempFile; }
    // Forgotten before an album build, so that a layout that obtains no page leaves it empty.
    void clearLastScriptTempFile() { m_lastScriptTempFile.clear(); }
    // Folder of the files prepared for an upload (the document's temporary folder).
    QString tempFolderPath() const { return tempFolder; }
    void setPhotoAlbumPhotosPerPage(int count) { photoAlbumPhotosPerPage = count; }
    int photoAlbumPhotosPerPageSetting() const { return photoAlbumPhotosPerPage; }
    void setPhotoAlbumPageCountSetting(int count) { photoAlbumPageCount = count; }
    int photoAlbumPageCountSetting() const { return photoAlbumPageCount; }

signals:
    void documentOpened(HNXDocument *document);
    void documentClosed(HNXDocument *document);
    void checkForSubmit();
    void showUserIds(HNXDocument *document);

public slots:
    void sqlTableIdGenerator(int row, QSqlRecord &record);

private:
    enum EntryModelKind {
        Attendee,
        Workforce,
        TimeRecording,
        Delay,
        Obstruction,
        Dfcy,
        Acceptance,
        Photo1,
        Photo2,
        Photo3,
        Photo4,
        Photo5,
        Directive,
        Auxiliaryservice,
        TelephoneNotice,
        Concern,
        Constructionmeasure,
        Constructionmaterial,
        Scheduleddelivery,
        Equipment,
        EntryModelKindCount
    };

    // Rows a new diary starts with beyond the project row (default persons, first report),
    // added inside create's transaction; false undoes the whole create.
    bool addDefaultRows();
    class ModelRestore;
    struct SectionInfo;
    static const QList<SectionInfo> &copiedSections();
    QList<HNXSqlTableModel *> companySectionModels(int entry_id);
    QList<HNXSqlTableModel *> allSectionModels(int entry_id);
    int appendSectionRow(EntryModelKind kind, int entry_id, QHash<QString, QVariant> values);
    int appendProgressRow(EntryModelKind kind, int entry_id, int type);
    int appendTaskRow(EntryModelKind kind, int entry_id, int type);
    int appendEntryPhoto(int category, int entry_id, const QDate &date, const QString &caption, int photo_image_id);
    // id of the report in that row of modelEntryAll(), -1 for no such row.
    int entryIdOfRow(int row);
    QString entryNumber(int row) const;
    // Word lists every diary needs in the user's settings, made sure of after create.
    void ensureDefaultWordLists();

    QList<HNXSqlTableModel *> allModels() const;
    void abandonCreate();
    void closeConnection();
    // MFODOC on the working copy under exclusive locking, holding the lock from now on. A first
    // opening takes it by a write (which also proves the copy writable); a reconnection of a copy
    // known to be writable only takes it, without writing. errorText and writeFailed on false.
    enum LockBy { LockByWrite, LockWithoutWrite };
    bool connectWorkingCopy(const QString &workingCopy, LockBy lockBy, QString *errorText, bool *writeFailed);
    void offerCompaction();
    // Writes the edits still held in the models; false (the user told, the edits still pending)
    // when one of them could not be written.
    bool submitPendingModels();
    // Whether saving to path (empty: the diary's own file) would write over the damaged diary
    // or one of its backups.
    bool wouldOverwriteDamagedFiles(const QString &path) const;
    void freezeLockedEntriesOfOldFiles();
    // On each connection: the origins of frozen copies made without a record are looked for
    // when first needed; where that cannot be arranged, now. False on a database error.
    bool traceCopyOrigins(QString *error);
    HNXSqlTableModel *entryModel(EntryModelKind kind, int entry_id);
    HNXSqlTableModel *buildEntryModel(EntryModelKind kind, int entry_id);
    int metaRow(const QString &key) const;
    bool setMetaValue(const QString &key, const QString &value);
    QString writeTempFile(int id, bool thumbnail);
    QString tempFileForUpload(int id, bool thumbnail);

    bool convertedFromOlderVersion = false;
    QStringList filesToRemoveOnSave;
    HNXSqlTableModel *m_modelMeta = nullptr;
    HNXSqlTableModel *m_modelHnx = nullptr;
    HNXSqlTableModel *m_modelAddressList = nullptr;
    QMap<int, HNXSqlTableModel *> m_modelsAddressListItem;
    HNXSqlTableModel *m_modelCompany1 = nullptr;
    HNXSqlTableModel *m_modelCompany2 = nullptr;
    HNXSqlTableModel *m_modelExternalEntryNumber = nullptr;
    HNXAllEntryTableModel *m_modelEntryAll = nullptr;
    QMap<int, HNXSqlTableModel *> m_entryModels[EntryModelKindCount];
    // Models let go of that wait for the event loop to delete them.
    QList<QPointer<HNXSqlTableModel>> m_releasedEntryModels;
    bool stateValid = false;
    bool stateNew = true;
    bool stateSaved = false;
    QString m_filepath;
    QString m_filepathWorkingCopy;
    QString tempFolder;
    QHash<int, QString> imageTempFiles;
    QHash<int, QString> thumbnailTempFiles;
    QStringList tempFiles;
    QMap<int, QString> uploadImageFiles;
    QMap<int, QString> uploadThumbnailFiles;
    QString m_photoAlbumDir;
    QString m_photoAlbumFileName;
    QString m_photoAlbumFileSuffix;
    QString m_lastScriptTempFile;
    int photoAlbumPhotosPerPage = 0;
    int photoAlbumPageCount = 0;
    QList<int> m_photoAlbumEntryIds;
    int m_deletedImageCount = 0;
    int m_deletedAudioCount = 0;
    int m_transactionDepth = 0;
    QString m_transactionError;
    QString m_fileVersion;
    bool structureExtended = false;
    bool sampleProject = false;
    bool m_damaged = false;
    bool m_readOnly = false;
    // What the time-recording repair of this open took out, told once the open is done.
    QString m_timeRecordingNotice;
    QString m_lockFilePath;
    // Private folder for the working copy of a new diary and every temporary file, so that no
    // name in the shared temp folder can be guessed or taken over.
    std::unique_ptr<QTemporaryDir> m_privateDir;
    // Holds the open diary's lock, its working copy and every replace of it from open to close.
    std::unique_ptr<HNXDiaryOwner> m_owner;
};

// The one document of the process, set by its constructor.
extern HNXDocument *currentDocument;
