/*
 * Tests how HNXDocument stores, turns, reduces, replaces, exports and deletes pictures, and how it
 * keeps dictations. Pictures enter through createImageFromFile() or createImage(), which return an
 * id, and the slots use that id to read back the bytes, the metadata, the pixmaps or the temporary
 * files. Direct SQL checks the stored columns, and also adds rows that the document's own methods
 * would not produce. ImageMagick's convert and identify serve as a second opinion on orientation,
 * format and size, so these tests need both programs installed.
 */
#include "documenttestutil.h"
#include "hnxdocument.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hostilepictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace
{

// Which corners of a picture are mostly red: bit 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right. Fixtures have a red block in one corner and blue elsewhere.
int redCorners(const QImage &image)
{
    // Samples lie a tenth of the way in from the edges: for 400 x 300 they are (40, 30), (360,
    // 30), (40, 270) and (360, 270). A red block at the bottom right alone gives 1 << 3 = 8.
    int result = 0;
    const int w = image.width(), h = image.height();
    const QPoint samples[] = {{w / 10, h / 10}, {w * 9 / 10, h / 10}, {w / 10, h * 9 / 10}, {w * 9 / 10, h * 9 / 10}};
    for (int i = 0; i < 4; ++i) {
        const QColor c = image.pixelColor(samples[i]);
        // Wide limits rather than exact colors, because JPEG compression changes the values of
        // pixels a little.
        if (c.red() > 128 && c.blue() < 128)
            result |= 1 << i;
    }
    return result;
}

// The fixture as ImageMagick shows it, turned by its orientation or not.
QImage imageMagickView(const QString &file, bool autoOrient, const QString &into)
{
    const QString out = into + "/oracle.png";
    // convert works through its arguments in order, so -auto-orient has to stand after the input
    // file and before the output file.
    QStringList args{file};
    if (autoOrient)
        args << "-auto-orient";
    args << out;
    QProcess p;
    p.start("convert", args);
    // A program that cannot be started also ends up here, and the caller recognizes the failure by
    // the null image.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QImage();
    return QImage(out);
}

// Returns format, width and height as in "PNG 64 48". When identify fails the text does not match
// what the caller expects, so the comparison there reports it.
QString identify(const QString &file)
{
    QProcess p;
    p.start("identify", {"-format", "%m %w %h", file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QImage storedImage(const HNXDocument &doc, int id)
{
    // The buffer only points to these bytes, so they must live until the picture is read.
    QByteArray bytes = doc.imageData(id);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // QImageReader does not apply an EXIF orientation unless told to, so the pixels are returned
    // as they are stored. A picture that was merely marked as turned would be noticed.
    return QImageReader(&buffer, "JPEG").read();
}

} // namespace

// Works on one document, which setUp() creates and tearDown() closes. The slots compare ids and
// counters with values they fetched themselves instead of relying on fixed numbers.
class TestImages : public HNXTestCase
{
    Q_OBJECT
protected:
    void setUp() override { QVERIFY(m_doc.create()); }
    void tearDown() override
    {
        // tempFiles() closes the document itself to see its files disappear, so there may be
        // nothing left to close.
        if (m_doc.isValid())
            QVERIFY(m_doc.close());
    }

private slots:
    void orientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("turned");
        QTest::newRow("1 upright") << 1 << true;
        QTest::newRow("3 upside down") << 3 << true;
        QTest::newRow("6 turned right") << 6 << true;
        QTest::newRow("8 turned left") << 8 << true;
        // Mirrored orientations are stored as they come.
        QTest::newRow("2 mirrored") << 2 << false;
        QTest::newRow("4 mirrored") << 4 << false;
        QTest::newRow("5 mirrored") << 5 << false;
        QTest::newRow("7 mirrored") << 7 << false;
    }

    void orientation()
    {
        QFETCH(int, orientation);
        QFETCH(bool, turned);
        QTemporaryDir dir;
        // An umlaut in the name: the EXIF reader must find the file by its real name.
        const QString file = dir.path() + QString::fromUtf8("/Küche_Ost_%1.jpg").arg(orientation);
        QVERIFY(QFile::copy(hnxtest::fixture(QString("images/orient-%1.jpg").arg(orientation)), file));
        // For the mirrored orientations the picture is converted without turning, so the expected
        // result is the raw pixels of the file.
        const QImage expected = imageMagickView(file, turned, dir.path());
        QVERIFY(!expected.isNull());

        const int id = m_doc.createImageFromFile(file);
        QVERIFY(id > 0);
        const QImage stored = storedImage(m_doc, id);
        QVERIFY(!stored.isNull());
        // Smaller than the photo size: stored at its own size, only turned.
        QCOMPARE(stored.size(), expected.size());
        // The red corner shows the direction of the picture: a turn by 180 degrees moves it from
        // bit 0 to bit 3, even though the size stays the same.
        QCOMPARE(redCorners(stored), redCorners(expected));
        // Without this check, two pictures with no red corner at all would count as equal.
        QVERIFY(redCorners(stored) != 0);
    }

    // A picture from a file is reduced into the photo size ("foto/imagesize"); one that fits
    // keeps its size. Checked on the stored bytes with an independent reader.
    void pictureFromFileIsReducedWithThumbnail_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("setting"); // 0: the default of 1000
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("thumbnail");
        // The thumbnail fits into 240 x 240 and keeps the proportions: 800 x 600 gives 240 x 180.
        QTest::newRow("800x600 keeps its size") << QSize(800, 600) << 0 << QSize(800, 600) << QSize(240, 180);
        QTest::newRow("exactly the photo size") << QSize(1000, 500) << 0 << QSize(1000, 500) << QSize(240, 120);
        // The longer side decides: 2400 becomes 1000, and 1800 * 1000 / 2400 gives 750. In the
        // portrait row below it is the height that becomes 1000.
        QTest::newRow("2400x1800 reduced") << QSize(2400, 1800) << 0 << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("portrait reduced") << QSize(900, 1800) << 0 << QSize(500, 1000) << QSize(120, 240);
        QTest::newRow("setting 300") << QSize(400, 300) << 300 << QSize(300, 225) << QSize(240, 180);
        QTest::newRow("setting 500, smaller picture") << QSize(400, 300) << 500 << QSize(400, 300)
                                                      << QSize(240, 180);
    }
    void pictureFromFileIsReducedWithThumbnail()
    {
        QFETCH(QSize, size);
        QFETCH(int, setting);
        QFETCH(QSize, stored);
        QFETCH(QSize, thumbnail);
        // With 0 nothing is written, so the document falls back to its default photo size.
        if (setting)
            QSettings().setValue("foto/imagesize", setting);
        QTemporaryDir dir;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 160));
        const QString file = dir.path() + "/Foto.jpg";
        QVERIFY(picture.save(file, "JPEG", 85));
        const int id = m_doc.createImageFromFile(file);
        // Removed before the result is checked, because a failing check leaves the function at
        // once and the setting would then apply to later rows.
        QSettings().remove("foto/imagesize");
        QVERIFY(id > 0);
        QVariantMap meta;
        QVERIFY(m_doc.getImageMetadata(id, meta));
        QCOMPARE(QSize(meta.value("image_width").toInt(), meta.value("image_height").toInt()), stored);
        QCOMPARE(QSize(meta.value("thumbnail_width").toInt(), meta.value("thumbnail_height").toInt()), thumbnail);
        // FFD8 is the marker that begins every JPEG stream. It is read from the bytes themselves,
        // so the content type in the column next to it is not simply believed.
        QCOMPARE(doctest::query(m_doc, "SELECT image_ct, thumbnail_ct, hex(substr(image, 1, 2)), "
                                       "hex(substr(thumbnail, 1, 2)) FROM image"),
                 QString("image/jpeg|image/jpeg|FFD8|FFD8"));
        // Written to a file so that identify can measure the stored bytes without Qt or the
        // document taking part.
        QFile out(dir.path() + "/stored.jpg");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(m_doc.imageData(id));
        out.close();
        QCOMPARE(identify(out.fileName()), QString("JPEG %1 %2").arg(stored.width()).arg(stored.height()));
        QCOMPARE(m_doc.thumbnailPixmap(id).size(), thumbnail);
        QCOMPARE(m_doc.imagePixmap(id).size(), stored);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QFile f(hnxtest::fixture("images/landscape-400x300.jpg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray jpeg = f.readAll();
        QTest::newRow("text") << QByteArray("Dies ist kein Bild.\n");
        QTest::newRow("empty") << QByteArray();
        // The first 60 bytes begin like a real JPEG but end before any picture data, so
        // recognizing the format by its start is not enough.
        QTest::newRow("truncated header") << jpeg.left(60);
    }

    void badFiles()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QFile f(dir.path() + "/kaputt.jpg");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // A file that cannot be read as a picture and a file that does not exist both give -1, and
        // the empty id list below shows that no row was left behind.
        QCOMPARE(m_doc.createImageFromFile(f.fileName()), -1);
        QCOMPARE(m_doc.createImageFromFile(dir.path() + "/fehlt.jpg"), -1);
        QVERIFY(m_doc.imageIds().isEmpty());
    }

    void pixmapKeepsItsSize()
    {
        QPixmap big(3000, 2000);
        big.fill(Qt::darkGreen);
        // Unlike a picture from a file, a pixmap is not reduced to the photo size. Only its
        // thumbnail is scaled, here from 3000 x 2000 to 240 x 160.
        const int id = m_doc.createImage(big);
        QVERIFY(id > 0);
        QCOMPARE(m_doc.imagePixmap(id).size(), QSize(3000, 2000));
        QCOMPARE(m_doc.thumbnailPixmap(id).size(), QSize(240, 160));
        QCOMPARE(m_doc.createImage(QPixmap()), -1);
        QCOMPARE(m_doc.imageIds(), QList<int>{id});
    }

    void replace()
    {
        QPixmap small(100, 50);
        small.fill(Qt::red);
        const int id = m_doc.createImage(small);
        QPixmap other(200, 200);
        other.fill(Qt::blue);
        // The id stays the same and 0 means success. The last argument asks for the picture to be
        // reduced to the photo size.
        QCOMPARE(m_doc.replaceImage(id, other, false), 0);
        QCOMPARE(m_doc.imagePixmap(id).size(), QSize(200, 200));
        // Scaling reduces a larger picture into the photo size and leaves a smaller one alone.
        QCOMPARE(m_doc.replaceImage(id, other, true), 0);
        QCOMPARE(m_doc.imagePixmap(id).size(), QSize(200, 200));
        QPixmap large(2000, 1500);
        large.fill(Qt::blue);
        QCOMPARE(m_doc.replaceImage(id, large, true), 0);
        QCOMPARE(m_doc.imagePixmap(id).size(), QSize(1000, 750));
        // The thumbnail is made anew with the picture: the first pixmap was only 100 wide, the
        // large one gives a thumbnail of 240.
        QCOMPARE(doctest::query(m_doc, "SELECT image_ct, thumbnail_width FROM image"), QString("image/jpeg|240"));
        // No such picture: nothing was stored, so no success.
        QCOMPARE(m_doc.replaceImage(id + 100, other, false), -1);
        QCOMPARE(m_doc.replaceImage(id, QPixmap(), false), -1);
    }

    void saveToFile()
    {
        QPixmap pixmap(64, 48);
        pixmap.fill(Qt::yellow);
        const int id = m_doc.createImage(pixmap);
        QTemporaryDir dir;
        // The result is 0 when the file was written, 1 when there is no such picture and 2 when
        // the file cannot be written, here because its folder does not exist. The suffix of the
        // file name chooses the format.
        QCOMPARE(m_doc.saveImageToFile(id, dir.path() + "/bild.png"), 0);
        QCOMPARE(identify(dir.path() + "/bild.png"), QString("PNG 64 48"));
        QCOMPARE(m_doc.saveImageToFile(id + 1, dir.path() + "/nichts.png"), 1);
        QVERIFY(!QFile::exists(dir.path() + "/nichts.png"));
        QCOMPARE(m_doc.saveImageToFile(id, dir.path() + "/kein/ordner/bild.png"), 2);
        QVERIFY(m_doc.imageData(id + 1).isNull());
        // For an unknown id the map must come back exactly as it was passed in, not emptied or
        // partly filled.
        QVariantMap untouched{{"x", 1}};
        QVERIFY(!m_doc.getImageMetadata(id + 1, untouched));
        QCOMPARE(untouched, (QVariantMap{{"x", 1}}));
    }

    // A stored picture that came in unchecked (the mobile app's exchange file) is exported only
    // when it is a whole photo: one that claims 144 megapixels or is a drawing gives "no such
    // picture" at once, and no file.
    void hostileStoredPictureIsNotExported_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("claiming 12000 x 12000") << hostilepictures::jpegClaiming(12000, 12000);
        QTest::newRow("a drawing") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                                                 "height=\"30\"><rect width=\"40\" height=\"30\"/></svg>");
    }
    void hostileStoredPictureIsNotExported()
    {
        QFETCH(QByteArray, bytes);
        // Inserted by SQL, because createImage() would encode a picture of its own. The columns
        // claim an ordinary JPEG of 40 x 30, so only the bytes can tell that it is not one.
        QSqlQuery insert(HNXDocument::database());
        insert.prepare("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                       "thumbnail_width, thumbnail_height) VALUES (50, :image, 'image/jpeg', 40, 30, :image, "
                       "'image/jpeg', 40, 30)");
        insert.bindValue(":image", bytes);
        QVERIFY(insert.exec());
        QTemporaryDir dir;
        // Measures the export alone. Fully decoding the huge picture before refusing it could take
        // long enough to exceed the limit.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(m_doc.saveImageToFile(50, dir.filePath("bild.png")), 1);
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!QFile::exists(dir.filePath("bild.png")));
    }

    void tempFiles()
    {
        QPixmap pixmap(80, 60);
        pixmap.fill(Qt::cyan);
        const int id = m_doc.createImage(pixmap);
        const QString image = m_doc.imageTempFile(id);
        QCOMPARE(QFileInfo(image).fileName(), QString("image-%1.jpg").arg(id));
        QFile f(image);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), m_doc.imageData(id));
        f.close();
        // Written once: the second call only looks it up.
        QVERIFY(QFile::remove(image));
        // The same path is returned although the file is gone, so code that deletes such a file
        // does not get it back by asking again.
        QCOMPARE(m_doc.imageTempFile(id), image);
        QVERIFY(!QFile::exists(image));

        const QString thumb = m_doc.thumbnailTempFile(id);
        QCOMPARE(QFileInfo(thumb).fileName(), QString("image-%1-thumbnail.jpg").arg(id));
        QVERIFY(QFile::exists(thumb));
        // An unknown id gives an empty text, not the path of a file that was never written.
        QCOMPARE(m_doc.imageTempFile(id + 5), QString());

        // The upload variants return the bare file name and also add the file to uploadFiles().
        // The plain variants above return the full path and add nothing.
        QCOMPARE(m_doc.imageTempFileForUpload(id), QString("image-%1.jpg").arg(id));
        const int second = m_doc.createImage(pixmap);
        QCOMPARE(m_doc.thumbnailTempFileForUpload(second), QString("image-%1-thumbnail.jpg").arg(second));
        QCOMPARE(m_doc.imageTempFileForUpload(second), QString("image-%1.jpg").arg(second));
        QCOMPARE(m_doc.imageTempFileForUpload(id + 5), QString());
        const QString folder = QFileInfo(thumb).absolutePath();
        // Pictures come first and thumbnails after them, although the second thumbnail was
        // requested before its picture. The first thumbnail is missing because it was never
        // requested for upload.
        QCOMPARE(m_doc.uploadFiles(),
                 (QStringList{folder + QString("/image-%1.jpg").arg(id), folder + QString("/image-%1.jpg").arg(second),
                              folder + QString("/image-%1-thumbnail.jpg").arg(second)}));
        // A new upload starts with neither pictures nor thumbnails of the last one.
        m_doc.clearUploadImages();
        QVERIFY(m_doc.uploadFiles().isEmpty());

        // Closing removes the temporary files together with their folder, so paths handed out
        // earlier are no longer valid.
        QVERIFY(m_doc.close());
        QVERIFY(!QFile::exists(thumb));
        QVERIFY(!QFileInfo::exists(folder));
    }

    void deletionCounts()
    {
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::black);
        // Later values are compared with this one, so the test does not depend on the counter
        // starting at 0.
        const int before = m_doc.deletedImageCount();
        QList<int> ids;
        for (int i = 0; i < 5; ++i)
            ids << m_doc.createImage(pixmap);
        for (int i = 0; i < 4; ++i)
            QVERIFY(m_doc.deleteImage(ids.at(i)));
        QCOMPARE(m_doc.deletedImageCount(), before + 4);
        QVERIFY(m_doc.deleteImage(ids.at(4)));
        QVERIFY(m_doc.deleteImage(9999)); // no row, still counted
        QCOMPARE(m_doc.deletedImageCount(), before + 6);
        QVERIFY(m_doc.imageIds().isEmpty());
        // Adding a picture from a file lowers the counter by one, from before + 6 to before + 5.
        QVERIFY(m_doc.createImageFromFile(hnxtest::fixture("images/orient-1.jpg")) > 0);
        QCOMPARE(m_doc.deletedImageCount(), before + 5);
        m_doc.decreaseDeletedImageCount();
        QCOMPARE(m_doc.deletedImageCount(), before + 4);
        // Ids are not handed out again after a delete.
        const int next = m_doc.createImage(pixmap);
        // The table was empty before the last two pictures were added. Had SQLite simply continued
        // from the highest existing id, numbering would have begun at 1 again and this check would
        // fail.
        QVERIFY(next > ids.last());
    }

    void dictationsAreKeptByteForByte()
    {
        // 64 KiB of random bytes, so zero bytes and bytes that are not valid text will occur. The
        // first one is set to zero on purpose: stored as a zero-terminated text, the recording
        // would come back empty.
        QByteArray recording(64 * 1024, '\0');
        for (char &c : recording)
            c = char(QRandomGenerator::global()->bounded(256));
        recording[0] = '\0';
        QSqlQuery insert(HNXDocument::database());
        QVERIFY(insert.prepare("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                               "VALUES (:r, :d, :t, 1)"));
        insert.bindValue(":r", recording);
        insert.bindValue(":d", QDate(2020, 1, 2));
        insert.bindValue(":t", QTime(9, 30));
        QVERIFY(insert.exec());
        const int id = insert.lastInsertId().toInt();
        QSqlQuery read(HNXDocument::database());
        QVERIFY(read.exec(QString("SELECT recording FROM audio WHERE id = %1").arg(id)));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toByteArray(), recording);
        read.finish();
        // For a blob, length() counts bytes, so this compares the stored size without going
        // through Qt's conversion.
        QCOMPARE(doctest::query(m_doc, "SELECT length(recording) FROM audio"), QString::number(recording.size()));

        const int before = m_doc.deletedAudioCount();
        // Id 0 is accepted but not counted, unlike the unknown picture id in deletionCounts(),
        // which does raise its counter.
        QVERIFY(m_doc.deleteAudio(0));
        QCOMPARE(m_doc.deletedAudioCount(), before);
        QVERIFY(m_doc.deleteAudio(id));
        QCOMPARE(m_doc.deletedAudioCount(), before + 1);
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM audio"), QString("0"));
        m_doc.resetDeletedAudioCount();
        QCOMPARE(m_doc.deletedAudioCount(), 0);
    }

    void photoToolTipShowsTheThumbnail()
    {
        QPixmap pixmap(300, 150);
        pixmap.fill(Qt::magenta);
        const int imageId = m_doc.createImage(pixmap);
        // The second row refers to picture 999, which does not exist, and must give an empty
        // tooltip.
        QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, date) VALUES (1, 1, 1, 1, %1, '', '', '2020-01-01'), (2, 1, 2, 1, "
                                      "999, '', '', '2020-01-01')")
                                  .arg(imageId)));
        HNXSqlTableModel *photos = m_doc.modelEntryPhoto1(1);
        const QByteArray tip = photos->data(photos->cellIndex(0, 0), Qt::ToolTipRole).toByteArray();
        QVERIFY(tip.startsWith("<img src=\"data:image/jpg;base64,"));
        QVERIFY(tip.endsWith("\"/>"));
        // Cuts out the text between the comma and the closing "/> of three characters. With the
        // comma at index 31 the data starts at 32, and its length is the whole size minus 35.
        const QByteArray base64 = tip.mid(tip.indexOf(',') + 1, tip.size() - tip.indexOf(',') - 4);
        // The size shows that the tooltip holds the thumbnail, 240 x 120, and not the stored
        // picture of 300 x 150.
        QCOMPARE(QImage::fromData(QByteArray::fromBase64(base64)).size(), QSize(240, 120));
        QCOMPARE(photos->data(photos->cellIndex(1, 0), Qt::ToolTipRole).toString(), QString());
    }

private:
    // HNXDocument::database() is called without an object, so direct SQL in the slots reaches this
    // document only while it is open.
    HNXDocument m_doc;
};

HNX_TEST_MAIN(TestImages)
#include "tst_images.moc"
