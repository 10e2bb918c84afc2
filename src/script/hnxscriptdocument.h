#pragma once

#include <QObject>
#include <QPointer>
#include <QScriptable>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include "hnxscriptioapi.h"
#include "hnxsqltablemodel.h"

class HNXDocument;
class QScriptContext;
class QScriptEngine;

// The open diary as scripts see it (the global object "document").
class HNXScriptDocument : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    explicit HNXScriptDocument(HNXDocument *document) : m_document(document) {}
    // Creates the run's document object (owned by the engine) and installs it as "document";
    // null without a document.
    static HNXScriptDocument *registerScriptDocument(QScriptEngine *engine, HNXDocument *document);
    // Rolls back the transaction levels the script began and did not end, and has the models read
    // the diary again, with the edits the user had pending when the script began its change put
    // back; false when there were none.
    bool undoOpenChanges();
    // The edits not yet submitted, per model: the user's, which a roll-back of a script's work must
    // not take with it.
    struct KeptEdits {
        QList<QPointer<HNXSqlTableModel>> models;
        QList<QList<HNXSqlTableModel::PendingEdit>> edits;
    };
    static KeptEdits pendingEditsOf(HNXDocument *document);
    // Has the document's models read the diary again, after changes were rolled back, with the
    // kept edits put back.
    static void reloadModels(HNXDocument *document, const KeptEdits &kept = KeptEdits());
    HNXDocument *document() const { return m_document; }
    // A run in the script helper: the temporary files the script asks for are named in this
    // folder (the album's).
    void setOutputFolder(const QString &folder) { m_outputFolder = folder; }
    // The run's files: createImage takes only the pictures they allow (the diary's and the album's).
    void setFiles(HNXScriptIoAPI *files) { m_files = files; }
    QString lastOutputFile() const { return m_lastOutputFile; }
    // A diary opened only to read is not changed: the script gets an error that says so (true).
    static bool refusesChange(const HNXDocument *document, QScriptContext *context);
    // The cells the script reads give it texts of at most that many characters (0: whole); a
    // longer text is cut, and the longest length cut so far is noted (0 when none was).
    void setLongestText(int characters) { m_longestText = characters; }
    QVariant shortened(const QVariant &value);
    qint64 longestCutText() const { return m_longestCutText; }

    Q_INVOKABLE QObject *modelMeta();
    Q_INVOKABLE QObject *modelHnx();
    Q_INVOKABLE QObject *modelCompany1();
    Q_INVOKABLE QObject *modelCompany2();
    Q_INVOKABLE QObject *modelEntryAll();
    Q_INVOKABLE QObject *modelEntryAttendee(int entry_id);
    Q_INVOKABLE QObject *modelEntryWorkforce(int entry_id);
    Q_INVOKABLE QObject *modelEntryTimeRecording(int entry_id);
    Q_INVOKABLE QObject *modelEntryDelay(int entry_id);
    Q_INVOKABLE QObject *modelEntryObstruction(int entry_id);
    Q_INVOKABLE QObject *modelEntryDfcy(int entry_id);
    Q_INVOKABLE QObject *modelEntryAcceptance(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto1(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto2(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto3(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto4(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto5(int entry_id);
    Q_INVOKABLE QObject *modelEntryDirective(int entry_id);
    Q_INVOKABLE QObject *modelEntryAuxiliaryservice(int entry_id);
    Q_INVOKABLE QObject *modelEntryConstructionmeasure(int entry_id);
    Q_INVOKABLE QObject *modelEntryConstructionmaterial(int entry_id);
    Q_INVOKABLE QObject *modelEntryScheduleddelivery(int entry_id);
    Q_INVOKABLE QObject *modelEntryTelephoneNotice(int entry_id);
    Q_INVOKABLE QObject *modelEntryConcern(int entry_id);
    Q_INVOKABLE QObject *modelEntryEquipment(int entry_id);
    Q_INVOKABLE int appendCompany1();
    Q_INVOKABLE int appendCompany2();
    Q_INVOKABLE int appendEntry();
    Q_INVOKABLE int appendEntryAttendee(int entry_id);
    Q_INVOKABLE int appendEntryWorkforce(int entry_id);
    Q_INVOKABLE int appendEntryDelay(int entry_id);
    Q_INVOKABLE int appendEntryObstruction(int entry_id);
    Q_INVOKABLE int appendEntryDfcy(int entry_id);
    Q_INVOKABLE int appendEntryAcceptance(int entry_id);
    Q_INVOKABLE int appendEntryDirective(int entry_id);
    Q_INVOKABLE int appendEntryAuxiliaryservice(int entry_id);
    Q_INVOKABLE int appendEntryConstructionmeasure(int entry_id);
    Q_INVOKABLE int appendEntryConstructionmaterial(int entry_id);
    Q_INVOKABLE int appendEntryScheduleddelivery(int entry_id);
    Q_INVOKABLE int appendEntryTelephoneNotice(int entry_id);
    Q_INVOKABLE int appendEntryConcern(int entry_id);
    Q_INVOKABLE int appendEntryEquipment(int entry_id);
    Q_INVOKABLE int appendEntryTimeRecording(int entry_id, int workforce_id);
    Q_INVOKABLE int appendEntryPhoto1(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto2(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto3(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto4(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto5(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int createImage(const QString &imagepath);
    Q_INVOKABLE bool deleteImage(int id);
    Q_INVOKABLE QVariantMap getImageMetadata(int id);
    Q_INVOKABLE QString getImagePath(int id);
    Q_INVOKABLE QString getImagePath4Upload(int id);
    Q_INVOKABLE QString getImageThumbnailPath(int id);
    Q_INVOKABLE QString getImageThumbnailPath4Upload(int id);
    Q_INVOKABLE QString getPhotoAlbumDir();
    Q_INVOKABLE QString getPhotoAlbumFileName();
    Q_INVOKABLE QString getPhotoAlbumFileSuffix();
    Q_INVOKABLE int checkPhotoAlbumEntryId(int entryId);
    Q_INVOKABLE int getPhotoAlbumPhotosPerPage();
    Q_INVOKABLE void setPhotoAlbumPageCnt(int photoAlbumPageCnt);
    Q_INVOKABLE QString getTranslation(int idx);
    Q_INVOKABLE QString getFreeTempFile(const QString &suffix);
    // Whether a level was begun (a locked or lost transaction begins none; its end does nothing).
    Q_INVOKABLE bool beginTransaction();
    Q_INVOKABLE void endTransaction();
    // An amount (hours, quantities) with two decimals, as the printout writes it.
    Q_INVOKABLE QString number2Locale(const QVariant &value);
    // The report's weather line (weather, temperature, humidity, time of measuring) as the
    // printout writes it; empty for a report that is not there.
    Q_INVOKABLE QString weatherLine(int entry_id);
    // An ISO date ("2026-12-10") in the default locale's short form, as the printouts write dates;
    // any other text comes back as it is.
    Q_INVOKABLE QString date2Locale(const QString &isoDate);
    // The program's language as a page names it ("de", "el", "en-GB").
    Q_INVOKABLE QString getLanguage();
    Q_INVOKABLE void setTimeRecordingData4PocketPcImport(int entryID, int workforceRow, int count1,
                                                         const QVariant &type1, int count2, const QVariant &type2,
                                                         int count3, const QVariant &type3);
    Q_INVOKABLE QString entryNumberWithUserId(int row);

private:
    QObject *wrap(HNXSqlTableModel *model);
    bool refusesChange() { return refusesChange(m_document, context()); }
    // The picture's (or its thumbnail's) file in the document's temporary folder; for an upload
    // its name only.
    QString preparedFile(int id, bool thumbnail, bool upload);
    HNXDocument *m_document;
    // Per open beginTransaction() of the script: whether the document began it, so that an end
    // never closes a level of the document's own that the script did not open.
    QVector<bool> m_began;
    // The edits pending when the script began its outermost level.
    KeptEdits m_kept;
    QString m_outputFolder;
    QPointer<HNXScriptIoAPI> m_files;
    QString m_lastOutputFile;
    int m_longestText = 0;
    qint64 m_longestCutText = 0;
};
