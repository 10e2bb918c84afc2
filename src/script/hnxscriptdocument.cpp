/*
 * Gives a layout script the global object "document", through which it reads the diary's tables,
 * appends rows, takes in and prepares pictures, and gets texts, dates and amounts in the user's
 * language. Models reach the script only inside wrappers, and the methods that append rows or
 * create and delete pictures ask refusesChange before they touch the document. A script's
 * transactions are noted in m_began, and the pending edits of the models from before the outermost
 * one in m_kept. If a run ends with transactions open, undoOpenChanges rolls them back and has the
 * models read again with those edits in place.
 */
#include "hnxscriptdocument.h"

#include "cmfreportformat.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxscriptioapi.h"
#include "hnxscriptsqltablemodel.h"
#include "hnxsqltablemodel.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QScriptContext>
#include <QScriptEngine>
#include <QTime>

// Makes the object and sets it as a property of the engine's global object. The engine owns it and
// deletes it, so the caller must not delete the returned pointer nor use it after the engine has
// gone. Without a document nothing is set, and null is returned.
HNXScriptDocument *HNXScriptDocument::registerScriptDocument(QScriptEngine *engine, HNXDocument *document)
{
    if (!document)
        return nullptr; // scripts that use it fail with an error of their own
    auto *scriptDocument = new HNXScriptDocument(document);
    engine->globalObject().setProperty(QStringLiteral("document"),
                                       engine->newQObject(scriptDocument, QScriptEngine::ScriptOwnership));
    return scriptDocument;
}

// Unwinds m_began from the newest begin to the oldest. Only entries that are true stand for a
// begin the document accepted, so only these are rolled back. With m_began holding true, false,
// the false is taken off without effect, then the true causes one rollback and the result is true.
// The result is false, and no model is read again, when nothing had to be rolled back.
bool HNXScriptDocument::undoOpenChanges()
{
    bool undone = false;
    while (!m_began.isEmpty()) {
        if (m_began.takeLast()) {
            m_document->rollbackTransaction();
            undone = true;
        }
    }
    // The kept edits are taken out of the member before the early return, so that edits of this
    // run cannot be put back by a later one.
    const KeptEdits kept = m_kept;
    m_kept = KeptEdits();
    if (!undone)
        return false;
    reloadModels(m_document, kept);
    return true;
}

// Fills two lists in step: the edits at one index belong to the model at the same index.
// reloadModels finds the edits by that index, so an entry must be added to both lists or to
// neither.
HNXScriptDocument::KeptEdits HNXScriptDocument::pendingEditsOf(HNXDocument *document)
{
    KeptEdits kept;
    for (HNXSqlTableModel *model : document->modelsWithPendingChanges()) {
        kept.models << model;
        kept.edits << model->pendingEdits();
    }
    return kept;
}

void HNXScriptDocument::reloadModels(HNXDocument *document, const KeptEdits &kept)
{
    // The models may show rows that are no longer in the file. Models kept for the user's pending
    // edits (also those of reports not shown) read the file again with those edits put back, even
    // when the script submitted them into the change now undone.
    QList<HNXSqlTableModel *> models{document->modelMeta(), document->modelHnx(), document->modelCompany1(),
                                     document->modelCompany2()};
    // The ids are read from the rows the model still holds from before the reload, so the models
    // of an entry that the rollback removed are reached too. The model of all entries joins the
    // list after its rows have been gone through.
    if (HNXAllEntryTableModel *all = document->modelEntryAll()) {
        for (int row = 0; row < all->rowCount(); ++row)
            models << document->existingEntryModels(all->value(row, QStringLiteral("id"), Qt::EditRole).toInt());
        models << all;
    }
    // Adds the models with kept edits that the lists above did not bring, and skips those already
    // there, so that none of them is handled a second time because of its edits.
    for (int i = 0; i < kept.models.size(); ++i)
        if (kept.models.at(i) && !models.contains(kept.models.at(i)))
            models << kept.models.at(i);
    for (HNXSqlTableModel *model : qAsConst(models)) {
        if (!model)
            continue;
        // An index of -1 means that the model had no pending edits before the change, and a plain
        // select is enough. For the others a select alone would leave out what the user had typed
        // but not yet stored, so they go through revertTo with their edits.
        const int index = kept.models.indexOf(model);
        if (index >= 0)
            model->revertTo(kept.edits.at(index));
        else
            model->select();
    }
}

// True tells the caller to return its own failure value at once, without touching the document.
// The script gets an error it can catch only when a context is given; with a null context the
// change is refused silently. A null document counts as not refusing, so callers must deal with
// that case themselves.
bool HNXScriptDocument::refusesChange(const HNXDocument *document, QScriptContext *context)
{
    if (!document || !document->isReadOnly())
        return false;
    if (context)
        context->throwError(tr(
            "Das Layout kann das Merkfolio nicht ändern: Es läuft mit einer Kopie, die nur zum Lesen geöffnet ist."));
    return true;
}

// Each call makes a new wrapper, so a script that asks twice for one model holds two different
// objects and should not compare them to tell models apart.
QObject *HNXScriptDocument::wrap(HNXSqlTableModel *model)
{
    // A document without that model gives null to the script rather than a dangling object.
    return model ? new HNXScriptSqlTableModel(model, this) : nullptr;
}

QObject *HNXScriptDocument::modelMeta()
{
    return wrap(m_document->modelMeta());
}
QObject *HNXScriptDocument::modelHnx()
{
    return wrap(m_document->modelHnx());
}
QObject *HNXScriptDocument::modelCompany1()
{
    return wrap(m_document->modelCompany1());
}
QObject *HNXScriptDocument::modelCompany2()
{
    return wrap(m_document->modelCompany2());
}
QObject *HNXScriptDocument::modelEntryAll()
{
    return wrap(m_document->modelEntryAll());
}

// The pattern of the methods for an entry's models down to modelEntryEquipment: initEntryModels
// comes first, so that the entry's models are set up before one of them is looked up. Without it
// the lookup could find no model, and the script would get null.
QObject *HNXScriptDocument::modelEntryAttendee(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryAttendee(entry_id));
}

QObject *HNXScriptDocument::modelEntryWorkforce(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryWorkforce(entry_id));
}

QObject *HNXScriptDocument::modelEntryTimeRecording(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryTimeRecording(entry_id));
}

QObject *HNXScriptDocument::modelEntryDelay(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryDelay(entry_id));
}

QObject *HNXScriptDocument::modelEntryObstruction(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryObstruction(entry_id));
}

QObject *HNXScriptDocument::modelEntryDfcy(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryDfcy(entry_id));
}

QObject *HNXScriptDocument::modelEntryAcceptance(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryAcceptance(entry_id));
}

QObject *HNXScriptDocument::modelEntryPhoto1(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryPhoto1(entry_id));
}

QObject *HNXScriptDocument::modelEntryPhoto2(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryPhoto2(entry_id));
}

QObject *HNXScriptDocument::modelEntryPhoto3(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryPhoto3(entry_id));
}

QObject *HNXScriptDocument::modelEntryPhoto4(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryPhoto4(entry_id));
}

QObject *HNXScriptDocument::modelEntryPhoto5(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryPhoto5(entry_id));
}

QObject *HNXScriptDocument::modelEntryDirective(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryDirective(entry_id));
}

QObject *HNXScriptDocument::modelEntryAuxiliaryservice(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryAuxiliaryservice(entry_id));
}

QObject *HNXScriptDocument::modelEntryConstructionmeasure(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryConstructionmeasure(entry_id));
}

QObject *HNXScriptDocument::modelEntryConstructionmaterial(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryConstructionmaterial(entry_id));
}

QObject *HNXScriptDocument::modelEntryScheduleddelivery(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryScheduleddelivery(entry_id));
}

QObject *HNXScriptDocument::modelEntryTelephoneNotice(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryTelephoneNotice(entry_id));
}

QObject *HNXScriptDocument::modelEntryConcern(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryConcern(entry_id));
}

QObject *HNXScriptDocument::modelEntryEquipment(int entry_id)
{
    m_document->initEntryModels(entry_id);
    return wrap(m_document->modelEntryEquipment(entry_id));
}

// The pattern of the append methods from here on: a read-only document is refused with -1 before
// anything is written, otherwise the document's own result is passed on unchanged. A script must
// test for a negative result before it uses it as a row.
int HNXScriptDocument::appendCompany1()
{
    if (refusesChange())
        return -1;
    return m_document->appendCompany1(QString());
}
int HNXScriptDocument::appendCompany2()
{
    if (refusesChange())
        return -1;
    return m_document->appendCompany2();
}
int HNXScriptDocument::appendEntry()
{
    if (refusesChange())
        return -1;
    return m_document->appendEntry();
}
int HNXScriptDocument::appendEntryAttendee(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryAttendee(entry_id);
}
int HNXScriptDocument::appendEntryWorkforce(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryWorkforce(entry_id);
}
int HNXScriptDocument::appendEntryDelay(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryDelay(entry_id);
}
int HNXScriptDocument::appendEntryObstruction(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryObstruction(entry_id);
}
int HNXScriptDocument::appendEntryDfcy(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryDfcy(entry_id);
}
int HNXScriptDocument::appendEntryAcceptance(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryAcceptance(entry_id);
}
int HNXScriptDocument::appendEntryDirective(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryDirective(entry_id);
}
int HNXScriptDocument::appendEntryAuxiliaryservice(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryAuxiliaryservice(entry_id);
}
int HNXScriptDocument::appendEntryConstructionmeasure(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryConstructionmeasure(entry_id);
}
int HNXScriptDocument::appendEntryConstructionmaterial(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryConstructionmaterial(entry_id);
}
int HNXScriptDocument::appendEntryScheduleddelivery(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryScheduleddelivery(entry_id);
}
int HNXScriptDocument::appendEntryTelephoneNotice(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryTelephoneNotice(entry_id);
}
int HNXScriptDocument::appendEntryConcern(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryConcern(entry_id);
}
int HNXScriptDocument::appendEntryEquipment(int entry_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryEquipment(entry_id);
}

// The workforce_id is the value of the workforce row's "id" column, not the row's position in its
// model; setTimeRecordingData4PocketPcImport shows how one is got from the other.
int HNXScriptDocument::appendEntryTimeRecording(int entry_id, int workforce_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryTimeRecording(entry_id, workforce_id);
}

// The script chooses the caption and the picture but not the date: here and in the four methods
// that follow, the photo is dated with the current day of the computer's clock.
int HNXScriptDocument::appendEntryPhoto1(int entry_id, const QString &caption, int photo_image_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryPhoto1(entry_id, QDate::currentDate(), caption, photo_image_id);
}

int HNXScriptDocument::appendEntryPhoto2(int entry_id, const QString &caption, int photo_image_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryPhoto2(entry_id, QDate::currentDate(), caption, photo_image_id);
}

int HNXScriptDocument::appendEntryPhoto3(int entry_id, const QString &caption, int photo_image_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryPhoto3(entry_id, QDate::currentDate(), caption, photo_image_id);
}

int HNXScriptDocument::appendEntryPhoto4(int entry_id, const QString &caption, int photo_image_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryPhoto4(entry_id, QDate::currentDate(), caption, photo_image_id);
}

int HNXScriptDocument::appendEntryPhoto5(int entry_id, const QString &caption, int photo_image_id)
{
    if (refusesChange())
        return -1;
    return m_document->appendEntryPhoto5(entry_id, QDate::currentDate(), caption, photo_image_id);
}

// The document never gets the path the script names. The run's files turn the path into bytes, and
// the document stores these, so m_files decides which pictures a script can take in.
int HNXScriptDocument::createImage(const QString &imagepath)
{
    if (refusesChange())
        return -1;
    // Without the run's files (a run that has none) no picture of the machine is taken.
    const QByteArray bytes = m_files ? m_files->pictureData(imagepath) : QByteArray();
    // Empty data stands for two cases alike: the run has no files object, or that object gave
    // nothing for the path. Either way no picture is created.
    if (bytes.isEmpty())
        return -1;
    return m_document->createImageFromData(bytes);
}
bool HNXScriptDocument::deleteImage(int id)
{
    if (refusesChange())
        return false;
    return m_document->deleteImage(id);
}

// The map is filled by the document. When it puts nothing in, the script gets an empty map and no
// error, and has to look for the keys it needs.
QVariantMap HNXScriptDocument::getImageMetadata(int id)
{
    QVariantMap metadata;
    m_document->getImageMetadata(id, metadata);
    return metadata;
}

// The one place where the four path methods below meet; they differ only in the two flags. For id
// 7, getImageThumbnailPath4Upload calls this with true, true and ends in picture(7, true, true) of
// the file service, or in thumbnailTempFileForUpload(7) where there is no service. The service is
// asked first, since in such a run the document must not write a temporary file by itself.
QString HNXScriptDocument::preparedFile(int id, bool thumbnail, bool upload)
{
    // Where the run writes nothing itself, the program writes the picture for it.
    if (HNXScriptFileService *service = HNXScriptIoAPI::fileService())
        return service->picture(id, thumbnail, upload);
    if (upload)
        return thumbnail ? m_document->thumbnailTempFileForUpload(id) : m_document->imageTempFileForUpload(id);
    return thumbnail ? m_document->thumbnailTempFile(id) : m_document->imageTempFile(id);
}

QString HNXScriptDocument::getImagePath(int id)
{
    return preparedFile(id, false, false);
}
QString HNXScriptDocument::getImagePath4Upload(int id)
{
    return preparedFile(id, false, true);
}
QString HNXScriptDocument::getImageThumbnailPath(int id)
{
    return preparedFile(id, true, false);
}
QString HNXScriptDocument::getImageThumbnailPath4Upload(int id)
{
    return preparedFile(id, true, true);
}
QString HNXScriptDocument::getPhotoAlbumDir()
{
    return m_document->photoAlbumDir();
}
QString HNXScriptDocument::getPhotoAlbumFileName()
{
    return m_document->photoAlbumFileName();
}
QString HNXScriptDocument::getPhotoAlbumFileSuffix()
{
    return m_document->photoAlbumFileSuffix();
}

// Gives 1 when the entry is among those chosen for the album and 0 otherwise. The list of ids is
// fetched anew at each call.
int HNXScriptDocument::checkPhotoAlbumEntryId(int entryId)
{
    return m_document->photoAlbumEntryIds().contains(entryId) ? 1 : 0;
}

int HNXScriptDocument::getPhotoAlbumPhotosPerPage()
{
    return m_document->photoAlbumPhotosPerPageSetting();
}
// Passes the count on without asking refusesChange, so a document open only for reading does not
// stop a script here.
void HNXScriptDocument::setPhotoAlbumPageCnt(int count)
{
    m_document->setPhotoAlbumPageCountSetting(count);
}

// The numbers are what scripts pass in, so a text must keep its number and a new one needs a new
// number. The German texts are also the keys by which tr finds a translation; changing one loses
// its translations until they are renewed. Placeholders such as %1 are returned as they stand for
// the script to fill. Texts 15 and 17, like 16 and 18, differ in a single word and are not
// duplicates. An unknown number gives a null string.
QString HNXScriptDocument::getTranslation(int idx)
{
    switch (idx) {
    case 1:
        return tr("zur&uumlck");
    case 2:
        return tr("weiter");
    case 3:
        return tr("Fotoalbum: ");
    case 4:
        return tr("Mängel:");
    case 5:
        return tr("Verzüge:");
    case 6:
        return tr("Wichtige Baumaßnahmen:");
    case 7:
        return tr("Prüfungen / Messungen:");
    case 8:
        return tr("Arbeitsabläufe: %1");
    case 9:
        return tr("Probekörper:");
    case 10:
        return tr("Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.");
    case 11:
        return tr("Pläne und Dokumente:");
    case 12:
        return tr("Übergeben an: %1");
    case 13:
        return tr("Geräte und Maschinen:");
    case 14:
        return tr("Stillstandsgründe: ");
    case 15:
        return tr("Foto %1 von %2 von Mängel");
    case 16:
        return tr("Foto %1 von %2 von Wichtige Baumaßnahmen");
    case 17:
        return tr("Foto %1 von %2 aus Mängel");
    case 18:
        return tr("Foto %1 von %2 aus Wichtige Baumaßnahmen");
    case 19:
        return tr("Bilder zur Mängelerfassung");
    case 20:
        return tr("Bild %1 von %2 von Mängel");
    case 21:
        return tr("Bilder zu Wichtige Baumaßnahmen");
    case 22:
        return tr("Bild %1 von %2 von Wichtige Baumaßnahmen");
    default:
        return QString();
    }
}

// Cuts only values that hold a QString, and only while m_longestText is above 0; numbers, byte
// arrays and short texts come back as they were, with their type.
QVariant HNXScriptDocument::shortened(const QVariant &value)
{
    if (m_longestText <= 0 || value.userType() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    if (text.size() <= m_longestText)
        return value;
    // Remembers the greatest full length among the texts cut, not the length of what was returned.
    // With a limit of 1000, texts of 1500 and then 1200 characters both come back with 1000, and
    // this stays at 1500.
    m_longestCutText = qMax(m_longestCutText, qint64(text.size()));
    return text.left(m_longestText);
}

// The document chooses the name. Where an output folder is set, only the last part of that name is
// kept and placed in the folder: "/tmp/a1.html" with the folder "/out/album" becomes
// "/out/album/a1.html".
QString HNXScriptDocument::getFreeTempFile(const QString &suffix)
{
    const QString name = m_document->getFreeTempFile(suffix);
    if (m_outputFolder.isEmpty())
        return name;
    // Noted only for names in the output folder; without one the method has already returned, and
    // m_lastOutputFile keeps its earlier value.
    m_lastOutputFile = m_outputFolder + QLatin1Char('/') + QFileInfo(name).fileName();
    return m_lastOutputFile;
}
bool HNXScriptDocument::beginTransaction()
{
    // The edits must be caught before the outermost begin, because the script may submit them
    // within its transaction and they would then no longer be pending. A nested begin leaves them
    // alone, or it would replace the user's state by one the script has already changed.
    if (m_began.isEmpty())
        m_kept = pendingEditsOf(m_document);
    const bool began = m_document->beginTransaction();
    // A begin that failed is noted as well, so that each end of the script meets its own begin. If
    // the outer begin succeeds and the inner one fails, the list holds true, false: the first end
    // takes off the false and leaves the document alone, the second ends the real transaction.
    m_began << began;
    return began;
}
void HNXScriptDocument::endTransaction()
{
    // An end without a begin does nothing. takeLast stands in the condition on purpose: the entry
    // is removed whether or not the document has a transaction to end for it.
    if (!m_began.isEmpty() && m_began.takeLast())
        m_document->endTransaction();
    // With the outermost transaction ended there is nothing left to undo, so the kept edits are
    // dropped; the next outermost begin collects them afresh.
    if (m_began.isEmpty())
        m_kept = KeptEdits();
}

// A value that cannot be read as a number counts as 0 and is formatted as such.
QString HNXScriptDocument::number2Locale(const QVariant &value)
{
    return CMfReportFormat::amountText(value.toDouble());
}

// Looks the entry up by its id in the model of all entries and hands its stored fields to the
// report's own formatter, so that album and printout word the weather alike. An unknown id or a
// missing model gives a null string.
QString HNXScriptDocument::weatherLine(int entry_id)
{
    HNXAllEntryTableModel *all = m_document->modelEntryAll();
    const int row = all ? all->rowById(entry_id) : -1;
    if (row < 0)
        return QString();
    const auto text = [all, row](const char *field) {
        return all->value(row, QLatin1String(field), Qt::EditRole).toString();
    };
    // The model may give the time as a time; the printout reads the stored text.
    const QVariant stored = all->value(row, QStringLiteral("env_time"), Qt::EditRole);
    // A time value is turned into ISO text with seconds, five past seven into "07:05:00"; anything
    // else is taken as the text it already is.
    const QString time = stored.type() == QVariant::Time ? stored.toTime().toString(Qt::ISODate) : stored.toString();
    return CMfReportFormat::weatherLine(text("env_weather1"), text("env_weather2"), text("env_weather3"),
                                        text("env_temperature"), text("env_humidity"), time);
}

// Gives the language tag of the default locale, such as "de", the same locale that date2Locale
// formats with.
QString HNXScriptDocument::getLanguage()
{
    return QLocale().bcp47Name();
}

// Only the first ten characters are parsed, so a date with a time works too: "2024-03-05T10:30:00"
// is read as "2024-03-05". A text that is no date comes back whole, not cut to ten characters.
QString HNXScriptDocument::date2Locale(const QString &isoDate)
{
    const QDate date = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : isoDate;
}

// Writes up to three groups of people as time recordings of one workforce row, then sums them up
// in that row. The entry is given by its id, the workforce by its row in the entry's model. No
// transaction is begun here, so undoOpenChanges can take these changes back only if the script
// began one before the call.
void HNXScriptDocument::setTimeRecordingData4PocketPcImport(int entryID, int workforceRow, int count1,
                                                            const QVariant &type1, int count2, const QVariant &type2,
                                                            int count3, const QVariant &type3)
{
    if (refusesChange())
        return;
    m_document->initEntryModels(entryID);
    HNXSqlTableModel *workforce = m_document->modelEntryWorkforce(entryID);
    HNXSqlTableModel *timeRecording = m_document->modelEntryTimeRecording(entryID);
    // Everything is checked before the first write, so a wrong row or a missing model leaves the
    // entry as it was.
    if (!workforce || !timeRecording || workforceRow < 0 || workforceRow >= workforce->rowCount())
        return;
    // The recordings refer to the workforce by its id, since a row number is only a position in
    // the model.
    const int workforceId = workforce->value(workforceRow, QStringLiteral("id"), Qt::EditRole).toInt();
    const std::pair<int, QVariant> groups[] = {{count1, type1}, {count2, type2}, {count3, type3}};
    for (const auto &group : groups) {
        if (group.first <= 0)
            continue;
        const int row = m_document->appendEntryTimeRecording(entryID, workforceId);
        // A negative result gives no row to write to, so the group's values are not set and the
        // next group follows.
        if (row < 0)
            continue;
        timeRecording->setValue(row, QStringLiteral("person_count"), group.first, Qt::EditRole);
        timeRecording->setValue(row, QStringLiteral("person_type"), group.second, Qt::EditRole);
    }
    const QString t1 = type1.toString(), t2 = type2.toString(), t3 = type3.toString();
    QString types = t1;
    // Puts the comma only between two types, so that an empty first type leaves no comma at the
    // start.
    auto append = [&types](const QString &part) {
        if (!types.isEmpty())
            types += QStringLiteral(", ");
        types += part;
    };
    // A group without people names no type of its own.
    if (count2 > 0 && !t2.isEmpty() && t2 != t1)
        append(t2);
    // The third type is compared with the second only if the second group has people, because
    // otherwise the second type was never added. Counts of 2, 0 and 3 with the types "Maurer",
    // "Helfer" and "Helfer" give "Maurer, Helfer" and 5 people; with 1 person in the second group
    // the text is the same, as the third type is then a repeat, and the sum is 6.
    if (count3 > 0 && !t3.isEmpty() && t3 != t1 && (count2 <= 0 || t3 != t2))
        append(t3);
    workforce->setValue(workforceRow, QStringLiteral("person_count"), count1 + count2 + count3, Qt::EditRole);
    workforce->setValue(workforceRow, QStringLiteral("person_type"), types, Qt::EditRole);
}

// Takes a row, unlike the methods above that take an entry's id.
QString HNXScriptDocument::entryNumberWithUserId(int row)
{
    return m_document->entryNumberWithUserId(row);
}
