#include "cmfconfig.h"
#include "hnxdocument.h"
#include "hnxoutputfile.h"
#include "hnxsettingkeys.h"
#include "hnxsqlnames.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTransform>

#include <libexif/exif-data.h>

namespace
{

const int kThumbnailEdge = 240;
const QString kJpeg = QStringLiteral("image/jpeg");

struct EncodedPicture {
    QByteArray image;
    QSize imageSize;
    QByteArray thumbnail;
    QSize thumbnailSize;
};

// The picture and its thumbnail as stored; false when either cannot be made.
bool encodePicture(const QImage &image, EncodedPicture &out)
{
    const QImage thumbnail =
        image.scaled(kThumbnailEdge, kThumbnailEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (thumbnail.isNull())
        return false;
    out.image = HNXDocument::encodeJpeg(image);
    out.thumbnail = HNXDocument::encodeJpeg(thumbnail);
    out.imageSize = image.size();
    out.thumbnailSize = thumbnail.size();
    return !out.image.isEmpty() && !out.thumbnail.isEmpty();
}

int configuredImageSize()
{
    return HNXSettingKeys::fotoImageSize.toInt();
}

// Reduced into the configured square; a picture that fits already keeps its size, since
// enlarging it adds bytes and no detail.
QImage scaledToSetting(const QImage &image)
{
    const int size = configuredImageSize();
    if (image.width() <= size && image.height() <= size)
        return image;
    return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// EXIF orientation tag of IFD 0 as its number (1 upright, 3, 6, 8 turned); 0 when absent. The
// number is read, not libexif's value text, which differs between libexif versions. Lets the data go.
int exifOrientation(ExifData *data)
{
    if (!data)
        return 0;
    int orientation = 0;
    ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->data && entry->size >= 2)
        orientation = exif_get_short(entry->data, exif_data_get_byte_order(data));
    exif_data_unref(data);
    return orientation;
}

QImage upright(const QImage &image, int orientation)
{
    int degrees = 0;
    switch (orientation) {
    case 3:
        degrees = 180;
        break;
    case 6:
        degrees = 90;
        break;
    case 8:
        degrees = 270;
        break;
    default:
        return image;
    }
    return image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

// The picture's columns an insert and a replacement share (all but the image's content type).
void bindPicture(QSqlQuery &query, const EncodedPicture &picture)
{
    query.bindValue(QStringLiteral(":image"), picture.image);
    query.bindValue(QStringLiteral(":image_width"), picture.imageSize.width());
    query.bindValue(QStringLiteral(":image_height"), picture.imageSize.height());
    query.bindValue(QStringLiteral(":thumbnail"), picture.thumbnail);
    query.bindValue(QStringLiteral(":thumbnail_ct"), kJpeg);
    query.bindValue(QStringLiteral(":thumbnail_width"), picture.thumbnailSize.width());
    query.bindValue(QStringLiteral(":thumbnail_height"), picture.thumbnailSize.height());
}

int insertPicture(const EncodedPicture &picture)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
        "thumbnail_height) VALUES (:image, :image_ct, :image_width, :image_height, :thumbnail, :thumbnail_ct, "
        ":thumbnail_width, :thumbnail_height)"));
    bindPicture(query, picture);
    query.bindValue(QStringLiteral(":image_ct"), kJpeg);
    if (!query.exec()) {
        qWarning() << "storing a picture failed:" << query.lastError().text();
        return -1;
    }
    return query.lastInsertId().toInt();
}

QByteArray selectBlob(const QString &column, int id)
{
    QSqlQuery query(HNXDocument::database());
    // The column is one of two fixed names, never taken from input.
    query.prepare(QStringLiteral("SELECT %1 FROM image WHERE id = :id").arg(column));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

// A large JPEG is decoded straight at the stored size: a 12000 x 9000 photo would otherwise take
// half a gigabyte before it is scaled down.
HNXPictureReader::Options takenOptions()
{
    HNXPictureReader::Options options;
    const int size = configuredImageSize();
    options.fitInto = QSize(size, size);
    // Turned below by the EXIF data the program reads itself, and stored without them.
    options.autoTransform = false;
    return options;
}

// A picture taken from outside, turned upright by its EXIF data (let go here) and scaled.
int storeTaken(HNXDocument *document, const QImage &image, ExifData *exif)
{
    EncodedPicture picture;
    if (!encodePicture(scaledToSetting(upright(image, exifOrientation(exif))), picture))
        return -1;
    document->decreaseDeletedImageCount();
    return insertPicture(picture);
}

// table is one of the two fixed names, never taken from input.
bool deleteById(const QString &table, int id)
{
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE id = :id").arg(hnxQuotedName(table)));
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec();
}

} // namespace

QByteArray HNXDocument::encodeJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

int HNXDocument::createImage(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    if (image.isNull())
        return -1;
    EncodedPicture picture;
    if (!encodePicture(image, picture))
        return -1;
    return insertPicture(picture);
}

int HNXDocument::createImageFromFile(const QString &path, HNXPictureReader::Result *outcome)
{
    HNXPictureReader::Result read = HNXPictureReader::readFile(path, takenOptions());
    QImage image = read.image;
    read.image = QImage();
    if (outcome)
        *outcome = read;
    // A picture cut short is not stored: its missing part would be grey for good.
    if (read.status != HNXPictureReader::Ok)
        return -1;
    return storeTaken(this, image, exif_data_new_from_file(QFile::encodeName(path).constData()));
}

int HNXDocument::createImageFromData(const QByteArray &bytes)
{
    const HNXPictureReader::Result read = HNXPictureReader::readData(bytes, takenOptions());
    if (read.status != HNXPictureReader::Ok)
        return -1;
    return storeTaken(
        this, read.image,
        exif_data_new_from_data(reinterpret_cast<const unsigned char *>(bytes.constData()), unsigned(bytes.size())));
}

QDateTime HNXDocument::exifDateTimeOriginal(const QString &path)
{
    // The file name in the file system's encoding, so that folders with umlauts keep their dates.
    ExifData *data = exif_data_new_from_file(QFile::encodeName(path).constData());
    if (!data)
        return QDateTime();
    QDateTime taken;
    ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL);
    if (entry) {
        char value[32] = {};
        exif_entry_get_value(entry, value, sizeof value);
        taken = QDateTime::fromString(QString::fromLatin1(value).trimmed(), QStringLiteral("yyyy:MM:dd hh:mm:ss"));
    }
    exif_data_unref(data);
    return taken;
}

int HNXDocument::replaceImage(int id, const QPixmap &pixmap, bool scale)
{
    QImage image = pixmap.toImage();
    if (image.isNull())
        return -1;
    if (scale)
        image = scaledToSetting(image);
    EncodedPicture picture;
    if (!encodePicture(image, picture))
        return -1;
    QSqlQuery query(database());
    query.prepare(
        QStringLiteral("UPDATE image SET image = :image, image_width = :image_width, image_height = :image_height, "
                       "thumbnail = :thumbnail, thumbnail_ct = :thumbnail_ct, thumbnail_width = :thumbnail_width, "
                       "thumbnail_height = :thumbnail_height WHERE id = :id"));
    bindPicture(query, picture);
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        qWarning() << "replacing a picture failed:" << query.lastError().text();
        return -1;
    }
    // Nothing replaced is no success: the caller's picture was not stored.
    return query.numRowsAffected() > 0 ? 0 : -1;
}

int HNXDocument::saveImageToFile(int id, const QString &path, QString *why)
{
    // A stored picture may have come from the mobile app unchecked: decoded within the bounds of
    // any outside picture.
    const QImage image = HNXPictureReader::readData(imageData(id)).image;
    if (image.isNull())
        return 1;
    // The suffix chooses the encoder. The file is written through its folder's door: a plain file
    // of the user's is replaced (the caller has asked), a link or anything else there is left
    // alone, and a failed export leaves no broken file.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(image)) {
        if (why)
            *why = writer.errorString();
        return 2;
    }
    buffer.close();
    return HNXOutputFile(path).write(encoded, true, why) ? 0 : 2;
}

QByteArray HNXDocument::imageData(int id) const
{
    return selectBlob(QStringLiteral("image"), id);
}

QByteArray HNXDocument::thumbnailData(int id) const
{
    return selectBlob(QStringLiteral("thumbnail"), id);
}

QList<int> HNXDocument::imageIds() const
{
    QList<int> ids;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT id FROM image")))
        return ids;
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

bool HNXDocument::getImageMetadata(int id, QVariantMap &metadata) const
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT image_ct, image_width, image_height, thumbnail_ct, thumbnail_width, "
                                 "thumbnail_height FROM image WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return false;
    static const char *const keys[] = {"image_ct",     "image_width",     "image_height",
                                       "thumbnail_ct", "thumbnail_width", "thumbnail_height"};
    for (int i = 0; i < 6; ++i)
        metadata.insert(QString::fromLatin1(keys[i]), query.value(i));
    return true;
}

// Stored pictures may have come from the mobile app unchecked: one whose header claims more than
// the reader takes is not shown; one cut short is shown as far as it goes.
QPixmap HNXDocument::imagePixmap(int id) const
{
    const QImage image = HNXPictureReader::readData(imageData(id)).image;
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap HNXDocument::thumbnailPixmap(int id) const
{
    const QImage image = HNXPictureReader::readStoredThumbnail(thumbnailData(id), imageData(id));
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QByteArray HNXDocument::uprightThumbnailData(int id) const
{
    const QByteArray bytes = thumbnailData(id);
    if (bytes.isEmpty() || HNXPictureReader::orientation(bytes) != QImageIOHandler::TransformationNone)
        return bytes;
    const QByteArray picture = imageData(id);
    if (HNXPictureReader::orientation(picture) == QImageIOHandler::TransformationNone)
        return bytes;
    const QImage upright = HNXPictureReader::readStoredThumbnail(bytes, picture);
    const QByteArray encoded = upright.isNull() ? QByteArray() : encodeJpeg(upright);
    return encoded.isEmpty() ? bytes : encoded;
}

QString HNXDocument::writeTempFile(int id, bool thumbnail)
{
    QHash<int, QString> &written = thumbnail ? thumbnailTempFiles : imageTempFiles;
    const auto known = written.constFind(id);
    if (known != written.constEnd())
        return *known;
    if (tempFolder.isEmpty())
        return QString();
    const QByteArray bytes = thumbnail ? uprightThumbnailData(id) : imageData(id);
    if (bytes.isNull())
        return QString();
    const QString path = tempFolder + QLatin1Char('/') + imageTempFileName(id, thumbnail);
    QFile file(path); // the diary's private temporary folder
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.close();
        file.remove();
        return QString();
    }
    written.insert(id, path);
    return path;
}

QString HNXDocument::imageTempFileName(int id, bool thumbnail)
{
    return QStringLiteral("image-%1%2.jpg").arg(id).arg(thumbnail ? QStringLiteral("-thumbnail") : QString());
}

QString HNXDocument::imageTempFile(int id)
{
    return writeTempFile(id, false);
}

QString HNXDocument::thumbnailTempFile(int id)
{
    return writeTempFile(id, true);
}

QString HNXDocument::tempFileForUpload(int id, bool thumbnail)
{
    const QString path = writeTempFile(id, thumbnail);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    (thumbnail ? uploadThumbnailFiles : uploadImageFiles).insert(id, info.absoluteFilePath());
    return info.fileName();
}

QString HNXDocument::imageTempFileForUpload(int id)
{
    return tempFileForUpload(id, false);
}

QString HNXDocument::thumbnailTempFileForUpload(int id)
{
    return tempFileForUpload(id, true);
}

QStringList HNXDocument::uploadFiles() const
{
    return uploadImageFiles.values() + uploadThumbnailFiles.values();
}

void HNXDocument::clearUploadImages()
{
    // Both lists: thumbnails of an earlier upload must not be sent again with the next one.
    uploadImageFiles.clear();
    uploadThumbnailFiles.clear();
}

bool HNXDocument::deleteImage(int id)
{
    if (!deleteById(QStringLiteral("image"), id))
        return false;
    ++m_deletedImageCount;
    return true;
}

bool HNXDocument::deleteAudio(int id)
{
    if (!deleteById(QStringLiteral("audio"), id))
        return false;
    if (id > 0)
        ++m_deletedAudioCount;
    return true;
}
