/*
 * Exercises the photo manager widget on a diary made by setUp(), which adds two reports. Photos
 * get in through the widget's own buttons or as rows written by SQL; panel() opens the widget on
 * report 7, and the checks read its table model, the recorded messages and the database. Stored
 * and exported pictures are measured with outside tools, so that the program's own decoder does
 * not vouch for itself. Settings and the modified flag are global state that tests change and
 * read. Rows added by SQL have to be there before panel(), and a scripted prompt before the click
 * it answers.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnximageexportname.h"
#include "hnxphotomanagerwidget.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hostilepictures.h"
#include "photofixtures.h"
#include "turnedpictures.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSqlQuery>

#include <sys/resource.h>
#include <unistd.h>

// The photo manager on real diaries: pictures made by ImageMagick and exiftool, stored pictures
// taken out with sqlite3's writefile() and measured by identify.

using namespace photofixtures;

namespace
{
const int kReport = 7;

QPixmap colouredPicture(int w, int h, const QColor &colour)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

// Linux gives ru_maxrss in KiB, and it is the highest value so far: it does not fall when memory
// is freed. A difference of two readings shows only growth beyond the earlier peak, so a test that
// had used much memory before would hide a later rise. That is why the test using it has to run
// first.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

class TestPhotos : public HNXTestCase
{
    Q_OBJECT

    HNXDocument m_doc;
    QTemporaryDir m_tmp;

    void addReport(int id, const QString &number, const QString &userId)
    {
        QVERIFY(doctest::exec(
            QString("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                    "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                    "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                    "print_telephone_notice, user_id) VALUES (%1, 0, '%2', '2021-03-05', '08:00:00', '16:00:00', "
                    "'08:00:00', '', '', '', '', '', '', '', 0, 0, 0, '%3')")
                .arg(id)
                .arg(number, userId)));
        // The INSERT went past the model; without this new select() the report would be missing
        // there and rowById() could not find it.
        m_doc.modelEntryAll()->select();
    }

    // A photo row; imageId -1 stores NULL.
    void addPhotoRow(int id, int category, int pos, int imageId, const QString &caption, int relation = -1)
    {
        // The place markers do not follow the order of the parameters: pos fills %3 and category
        // %4, the type column. An imageId below 1 is written as the bare word NULL, giving a photo
        // without a picture. The caption stands between plain quotes, so it must not hold an
        // apostrophe. The SQL goes past an open photo model, which is why tests call this before
        // panel().
        QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, date, relation_id) VALUES (%1, %2, %3, %4, %5, '%6', '', "
                                      "'2021-03-01', %7)")
                                  .arg(id)
                                  .arg(kReport)
                                  .arg(pos)
                                  .arg(category)
                                  .arg(imageId > 0 ? QString::number(imageId) : QStringLiteral("NULL"))
                                  .arg(caption)
                                  .arg(relation)));
    }

    // The document is handed over first; setEntry() then picks category and report in it. The
    // widget has no parent and belongs to the caller: as a local of the test it is gone before
    // tearDown() closes the diary it works on.
    std::unique_ptr<HNXPhotoManagerWidget> panel(int category)
    {
        auto p = std::make_unique<HNXPhotoManagerWidget>(category, nullptr);
        p->slotDocumentOpened(&m_doc);
        p->setEntry(category, kReport);
        return p;
    }

    QString column(HNXSqlTableModel *model, const char *field)
    {
        // SQL table models load rows in portions and rowCount() counts the loaded ones, so the
        // rest is fetched first. Dates are written in ISO form, which keeps the expected strings
        // independent of the language. The values are joined by commas in table order, such as
        // 1,2,3 for pos.
        model->fetchAll();
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QVariant v = model->value(row, field, Qt::EditRole);
            out << (v.userType() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
        }
        return out.join(',');
    }

    // The stored picture (or thumbnail) of an image row, written out by sqlite3 and measured.
    QString stored(int imageId, const char *blob)
    {
        // The diary is copied first, so that the outside sqlite3 works on a file of its own and
        // not on the one the program has open. blob is a column name, image or thumbnail, and goes
        // into the SQL as it is. The answer looks like JPEG 225x300; if sqlite3 fails it is empty,
        // and the comparison in the test fails. The temporary folder goes away on return.
        QTemporaryDir dir;
        const QString copy = doctest::snapshot(m_doc, dir);
        const QString out = dir.filePath(QStringLiteral("blob.jpg"));
        int code = -1;
        hnxtest::sqlite3(
            copy, QString("SELECT writefile('%1', %2) FROM image WHERE id = %3").arg(out, blob).arg(imageId), &code);
        return code == 0 ? identify(out) : QString();
    }

    void selectRows(HNXPhotoManagerWidget &p, const QList<int> &rows)
    {
        // Rows are counted from 0 as the view shows them. Each select() adds to the selection, and
        // Rows widens it from one cell to the whole line. The last row is made current with
        // NoUpdate, so that moving the current cell does not change the selection just built. An
        // empty list leaves nothing selected.
        QAbstractItemModel *model = p.tableView()->model();
        QItemSelectionModel *selection = p.tableView()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(model->index(row, 5), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!rows.isEmpty())
            selection->setCurrentIndex(model->index(rows.last(), 5), QItemSelectionModel::NoUpdate);
    }

protected:
    void setUp() override
    {
        QVERIFY(m_tmp.isValid());
        QVERIFY(m_doc.create());
        addReport(kReport, "012a", QString());
        addReport(8, "013", QString());
        HNXSettingKeys::fotoImageSize.setValue(300); // the smallest size the setting allows
        g_documentModified = false;
    }
    void tearDown() override { QVERIFY(m_doc.close()); }

private slots:
    // First, while the process's peak memory is still low.
    void hugeJpegIsDecodedScaled()
    {
        const QString big = m_tmp.filePath("gross.jpg");
        // 10000 x 10000, the largest picture taken.
        QVERIFY(streamedJpeg(big, 10000, 10000, "/dev/zero", 30));
        HNXSettingKeys::fotoImageSize.setValue(1000);
        auto p = panel(1);
        // Read after the widget exists, so that building it is not counted. The limit is in KiB:
        // 120 * 1024 is 120 MiB, far below the 400 MB of 10000 x 10000 pixels at 4 bytes each.
        const long before = peakResidentKiB();
        QCOMPARE(p->addPhotoFiles({big}, {"gross.jpg"}), 1);
        const long grown = peakResidentKiB() - before;
        // Decoded whole it would take 400 MB; scaled, a few.
        QVERIFY2(grown < 120 * 1024, qPrintable(QString("peak grew by %1 KiB").arg(grown)));
        const int imageId = p->photoModel()->value(0, "photo_image_id", Qt::EditRole).toInt();
        QCOMPARE(stored(imageId, "image"), QString("JPEG 1000x1000"));
        QCOMPARE(stored(imageId, "thumbnail"), QString("JPEG 240x240"));
    }

    // A camera's 24-megapixel photo is far below the limit and taken as always.
    void cameraPhotoIsTaken()
    {
        const QString photo = m_tmp.filePath("kamera.jpg");
        // Random data does not compress well, so the file is large as well as the picture. 6000 x
        // 4000 brought to a long edge of 1200 is a factor of 0.2, hence 1200x800. The caption is
        // the bare file name without its folder.
        QVERIFY(streamedJpeg(photo, 6000, 4000, "/dev/urandom", 50));
        HNXSettingKeys::fotoImageSize.setValue(1200);
        auto p = panel(1);
        ScriptedPrompt prompt;
        prompt.answerFile("Fotos auswählen", photo);
        p->on_toolButtonAddImages_clicked();
        QVERIFY(prompt.sawTexts(QStringList()));
        QCOMPARE(column(p->photoModel(), "caption"), QString("kamera.jpg"));
        const int imageId = p->photoModel()->value(0, "photo_image_id", Qt::EditRole).toInt();
        QCOMPARE(stored(imageId, "image"), QString("JPEG 1200x800"));
    }

    // Files whose header claims a huge picture, or whose data end early, are refused by name
    // before they can keep the program busy or be stored with a grey remainder; the good file
    // of the same choice is stored, the refused one leaves no photo and no picture behind.
    void hostilePicturesAreRefused_data()
    {
        using namespace hostilepictures;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("told");
        // Different refusals have different texts, and a row names the one it expects. This limit
        // is on pixels, not bytes: 12000 x 12000 is 144 megapixels and refused, while the 10000 x
        // 10000 of hugeJpegIsDecodedScaled() is exactly 100 and taken.
        const QString tooLarge =
            QStringLiteral("Das Bild \"%1\" ist mit %2 Pixeln zu groß; Bilder bis 100 Megapixel können übernommen "
                           "werden.");
        const QString cut = QStringLiteral("Das Bild \"%1\" ist unvollständig: die Datei endet, bevor das Bild zu "
                                           "Ende ist.");
        const QString unreadable =
            QStringLiteral("Diese Dateien konnten nicht als Bild gelesen werden und wurden nicht übernommen:\n%1");
        QTest::newRow("PNG claiming 30000 x 30000") << "riesig.png" << pngClaiming(30000, 30000)
                                                    << tooLarge.arg("riesig.png", "30000 × 30000");
        QTest::newRow("JPEG claiming 65000 x 65000") << "riesig.jpg" << jpegClaiming(65000, 65000)
                                                     << tooLarge.arg("riesig.jpg", "65000 × 65000");
        QTest::newRow("JPEG claiming 12000 x 12000") << "gross.jpg" << jpegClaiming(12000, 12000)
                                                     << tooLarge.arg("gross.jpg", "12000 × 12000");
        QTest::newRow("JPEG cut short") << "halb.jpg" << cutShort(noisyJpeg(400, 300, false), 0.6)
                                        << cut.arg("halb.jpg");
        QTest::newRow("progressive JPEG cut short") << "halb.jpeg" << cutShort(noisyJpeg(400, 300, true), 0.8)
                                                    << cut.arg("halb.jpeg");
        // The shortened PNG is expected to be reported as unreadable, the shortened JPEG and BMP
        // files as incomplete: the text depends on the format.
        QTest::newRow("PNG cut short") << "halb.png" << cutShort(noisyPng(200, 100), 0.5) << unreadable.arg("halb.png");
        QTest::newRow("BMP cut short") << "halb.bmp" << cutShort(noisyBmp(200, 100), 0.7) << cut.arg("halb.bmp");
        QTest::newRow("JPEG whose Huffman table holds more codes than fit")
            << "tabelle.jpg" << overfullHuffmanTable(noisyJpeg(400, 300, false)) << unreadable.arg("tabelle.jpg");
        // The text begins with a blank right after the marker bytes. A hex escape in C++ runs on
        // over the hex digits that follow it, so a letter such as a or f in that place would
        // change the last byte.
        QTest::newRow("garbage after a JPEG start")
            << "muell.jpg" << QByteArray("\xFF\xD8\xFF\xE0 nur Text, kein Bild") << unreadable.arg("muell.jpg");
        // Cut short, with an end mark put back: in the middle of a scan, or between the scans of
        // a progressive JPEG (which would leave a whole but coarse picture).
        const QByteArray end("\xFF\xD9", 2);
        QTest::newRow("JPEG cut short, end mark put back")
            << "ende.jpg" << cutShort(noisyJpeg(400, 300, false), 0.6) + end << cut.arg("ende.jpg");
        QTest::newRow("progressive JPEG cut short, end mark put back")
            << "grob.jpg" << cutShort(noisyJpeg(400, 300, true), 0.5) + end << cut.arg("grob.jpg");
        // The header's size is within bounds, but the data hold the blocks of 16 x 16 pixels only.
        QTest::newRow("JPEG claiming more than its data hold")
            << "streifen.jpg" << jpegClaiming(1600, 1200) << cut.arg("streifen.jpg");
        QTest::newRow("progressive JPEG repeating a scan 5000 times")
            << "schleife.jpg" << jpegRepeatingLastScan(2048, 2048, 5000)
            << QStringLiteral("Das Bild \"schleife.jpg\" ist in mehr als 100 Durchgängen gespeichert; so aufwendig "
                              "gespeicherte Bilder werden nicht übernommen.");
        const QString notAPhoto = QStringLiteral("Die Datei \"%1\" ist kein Foto: übernommen werden Bilder im Format "
                                                 "JPEG, PNG, BMP, GIF und TIFF.");
        // A drawing would fetch the picture file it names into the diary.
        QTest::newRow("SVG named .jpg")
            << "zeichnung.jpg"
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"400\" height=\"300\"><image xlink:href=\"gut.jpg\" width=\"400\" "
                          "height=\"300\"/></svg>")
            << notAPhoto.arg("zeichnung.jpg");
        QTest::newRow("XPM named .png") << "text.png"
                                        << QByteArray("/* XPM */\nstatic char *x[] = {\"2 1 1 1\", \". c #ff0000\", "
                                                      "\"..\"};\n")
                                        << notAPhoto.arg("text.png");
    }
    void hostilePicturesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        QVERIFY(!content.isEmpty());
        const QString good = m_tmp.filePath("gut.jpg");
        QVERIFY(jpeg(good, 40, 30));
        const QString hostile = m_tmp.filePath(name);
        QVERIFY(hostilepictures::write(hostile, content));

        auto p = panel(1);
        ScriptedPrompt prompt;
        // The refused file comes first in the choice, so storing gut.jpg shows that the run goes
        // on after it. gut.jpg also lies in the same folder as the SVG row's drawing, so the
        // reference in that drawing names a picture that exists.
        prompt.answerFile("Fotos auswählen", QStringList{hostile, good});
        prompt.answer("Bilder hinzufügen", QMessageBox::Ok);
        QElapsedTimer timer;
        timer.start();
        p->on_toolButtonAddImages_clicked();
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString("took %1 ms").arg(timer.elapsed())));

        QVERIFY(prompt.sawTexts(QStringList{told}));
        QCOMPARE(prompt.title(0), QString("Bilder hinzufügen"));
        QCOMPARE(column(p->photoModel(), "caption"), QString("gut.jpg"));
        const QString kept = p->photoModel()->value(0, "photo_image_id", Qt::EditRole).toString();
        // group_concat lists the ids of all pictures in the diary. If that equals the id of the
        // kept photo, there is a single picture, so the refused file left none behind that no
        // photo row refers to.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(id) FROM image"), kept);
        QCOMPARE(stored(kept.toInt(), "image"), QString("JPEG 40x30")); // smaller than the photo size
    }

    // Photos of every kind the file dialog offers are taken by their content, whatever their name
    // says, and JPEGs of every coding a camera or a program writes (made here by ImageMagick and
    // libjpeg's own tools from noise, so that every block carries data) are whole.
    void photoKindsAreTakenByContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("make"); // a shell command writing %1 from the noise picture %2
        // make.arg(path, noise) fills both kinds of command, as it puts path into the lowest
        // marker left and noise into the next. In the convert commands these are %1 and %2. Here
        // %1 is used up by the cjpeg options, so %2 is the output and %3 the input.
        const QString cjpeg = QStringLiteral("cjpeg %1 '%3' > '%2'");
        QTest::newRow("PNG named .jpg") << "png.jpg" << "convert '%2' png:'%1'";
        QTest::newRow("GIF") << "bild.gif" << "convert '%2' '%1'";
        QTest::newRow("TIFF") << "bild.tif" << "convert '%2' '%1'";
        QTest::newRow("BMP named .png") << "bmp.png" << "convert '%2' bmp:'%1'";
        QTest::newRow("JPEG named .bmp") << "jpeg.bmp" << cjpeg.arg("-quality 90");
        QTest::newRow("progressive JPEG") << "prog.jpg" << cjpeg.arg("-progressive");
        QTest::newRow("progressive grey JPEG") << "grau.jpg" << cjpeg.arg("-progressive -grayscale");
        QTest::newRow("optimised Huffman tables") << "opt.jpg" << cjpeg.arg("-optimize -sample 1x1");
        QTest::newRow("restart after every row") << "rst.jpg" << cjpeg.arg("-restart 1");
        QTest::newRow("restart after every block, progressive") << "rstb.jpg" << cjpeg.arg("-restart 1B -progressive");
        QTest::newRow("4:2:2 sampling") << "422.jpg" << cjpeg.arg("-sample 2x1");
        QTest::newRow("arithmetic coding") << "arith.jpg" << cjpeg.arg("-arithmetic");
    }
    void photoKindsAreTakenByContent()
    {
        QFETCH(QString, name);
        QFETCH(QString, make);
        // Noise of an odd size, so that the last blocks of a row and column are partly filled.
        const QString noise = m_tmp.filePath("rauschen.ppm");
        // A PPM header for 403 x 301 pixels, followed by 403 * 301 * 3 = 363909 random bytes,
        // three for each pixel. The braces join both outputs into one file. 403 is 25 * 16 + 3 and
        // 301 is 18 * 16 + 13, so neither edge ends on a full block.
        QVERIFY(shell(QString("{ printf 'P6\\n403 301\\n255\\n'; head -c %1 /dev/urandom; } > '%2'")
                          .arg(403 * 301 * 3)
                          .arg(noise)));
        const QString path = m_tmp.filePath(name);
        QVERIFY(shell(make.arg(path, noise)));

        auto p = panel(1);
        ScriptedPrompt prompt;
        prompt.answerFile("Fotos auswählen", QStringList{path});
        QElapsedTimer timer;
        timer.start();
        p->on_toolButtonAddImages_clicked();
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString("took %1 ms").arg(timer.elapsed())));
        QVERIFY(prompt.sawTexts(QStringList()));
        QCOMPARE(column(p->photoModel(), "caption"), name);
        const int imageId = p->photoModel()->value(0, "photo_image_id", Qt::EditRole).toInt();
        // Whatever kind came in is stored as JPEG. The long edge shrinks from 403 to the 300 set
        // in setUp(), and 301 * 300 / 403 is 224.07, hence 224.
        QCOMPARE(stored(imageId, "image"), QString("JPEG 300x224"));
    }

    // A photo the mobile app brought in is stored as the phone wrote it, turned upright only by
    // its EXIF orientation, with a thumbnail made from the same stored pixels that has none of
    // its own: the preview shows it upright, so does the thumbnail in its row's tool tip, and
    // so does the file it is exported to.
    void phonePhotoIsShownUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("turned right (6)") << 6;
        QTest::newRow("turned left (8)") << 8;
    }
    void phonePhotoIsShownUpright()
    {
        QFETCH(int, orientation);
        // Written by a prepared statement and not by createImage(), so the bytes reach the diary
        // unchanged. Width and height are those of the stored pixels, 40 x 30; upright the picture
        // is 30 x 40. The thumbnail is made with orientation 1, which means no turn, so the
        // program has to learn the turn from the picture itself.
        QSqlQuery insert(HNXDocument::database());
        insert.prepare("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                       "thumbnail_width, thumbnail_height) VALUES (50, :image, 'image/jpeg', 40, 30, :thumbnail, "
                       "'image/jpeg', 40, 30)");
        insert.bindValue(":image", turnedpictures::phoneJpeg(orientation));
        insert.bindValue(":thumbnail", turnedpictures::phoneJpeg(1));
        QVERIFY(insert.exec());
        addPhotoRow(60, 1, 1, 50, "handy.jpg");
        auto p = panel(1);
        p->resize(800, 600);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        p->tableView()->setCurrentIndex(p->tableView()->model()->index(0, 5));
        QCOMPARE(p->previewImageId(), 50);
        auto *view = p->findChild<QGraphicsView *>();
        QVERIFY(view);
        const QString expected = turnedpictures::uprightRedCorner(orientation);
        const turnedpictures::Drawn shown = turnedpictures::drawnPhoto(view->grab().toImage());
        QVERIFY2(shown.upright(), qPrintable(QString("shown %1 x %2").arg(shown.box.width()).arg(shown.box.height())));
        QCOMPARE(shown.redCorner, expected);

        // The tool tip holds the thumbnail inlined as base64. The first section() drops everything
        // up to and including the base64 mark, the second cuts at the quote that ends the
        // attribute, and the rest is decoded as a JPG.
        const QString tip = p->tableView()->model()->index(0, 5).data(Qt::ToolTipRole).toString();
        const QString base64 = tip.section(QStringLiteral("base64,"), 1).section(QLatin1Char('"'), 0, 0);
        const QImage thumbnail = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "JPG");
        QVERIFY2(!thumbnail.isNull(), qPrintable(tip.left(80)));
        const turnedpictures::Drawn tipped = turnedpictures::drawnPhoto(thumbnail);
        QVERIFY2(tipped.upright(),
                 qPrintable(QString("thumbnail %1 x %2").arg(tipped.box.width()).arg(tipped.box.height())));
        QCOMPARE(tipped.redCorner, expected);

        // Exported, it is written with its pixels upright, so that no reader turns it twice.
        const QString exported = m_tmp.filePath(QString("handy-%1.jpg").arg(orientation));
        QCOMPARE(m_doc.saveImageToFile(50, exported), 0);
        // identify reports the pixels as they lie in the file. 30x40 means that the pixels
        // themselves were turned; a plain copy with its orientation tag would read 40x30.
        QCOMPARE(identify(exported), QString("JPEG 30x40"));
        QCOMPARE(turnedpictures::drawnPhoto(QImage(exported)).redCorner, expected);
    }

    // A picture that came in from outside unchecked (the mobile app's exchange file) and claims
    // 144 megapixels is not decoded for the preview: nothing is shown, and at once.
    void storedHugePictureIsNotPreviewed()
    {
        QSqlQuery insert(HNXDocument::database());
        insert.prepare("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                       "thumbnail_width, thumbnail_height) VALUES (50, :image, 'image/jpeg', 12000, 12000, :image, "
                       "'image/jpeg', 12000, 12000)");
        // The same bytes serve as picture and thumbnail, since :image stands twice in the
        // statement, and the size columns repeat the header's claim. The file dialog would refuse
        // such a picture, but this one is already in the diary, so the limit has to hold for the
        // preview as well.
        insert.bindValue(":image", hostilepictures::jpegClaiming(12000, 12000));
        QVERIFY(insert.exec());
        addPhotoRow(60, 1, 1, 50, "app.jpg");
        auto p = panel(1);
        QElapsedTimer timer;
        timer.start();
        p->tableView()->setCurrentIndex(p->tableView()->model()->index(0, 5));
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString("took %1 ms").arg(timer.elapsed())));
        QCOMPARE(p->previewImageId(), -1);
        QVERIFY(!p->hasPreview());
        QCOMPARE(p->photoModel()->value(0, "caption", Qt::EditRole).toString(), QString("app.jpg"));
    }

    void addFilesStoresUprightSizedPhotosWithDates()
    {
        // A folder with an umlaut: EXIF date and orientation must still be read.
        QDir(m_tmp.path()).mkpath("Fotos ä");
        const QString dir = m_tmp.filePath("Fotos ä");
        const QString upright = dir + "/hoch.jpg";
        QVERIFY(jpeg(upright, 800, 600));
        // The # hands exiftool the bare number 6. The file is 800 x 600, so upright it is 600 x
        // 800. The photo date is another day than the file date set next, and so late in the
        // evening that a shift to a later time zone would show as 2 March.
        QVERIFY(exif(upright, {"-Orientation#=6", "-DateTimeOriginal=2021:03:01 23:30:00"}));
        // Has to follow exif(), because rewriting the file gives it a new modification time. In
        // the same way the touch on exifdefekt.jpg below comes after the bytes were inserted.
        QVERIFY(shell(QString("touch -d '2021-03-05 10:00' '%1'").arg(upright)));
        const QString scan = dir + "/scan.jpg";
        QVERIFY(jpeg(scan, 600, 600));
        QVERIFY(shell(QString("touch -d '2020-05-06 12:00' '%1'").arg(scan)));
        const QString broken = dir + "/kaputt.jpg";
        {
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Bild, nur Text");
        }
        // An EXIF block whose directory offset points far outside the file.
        const QString badExif = dir + "/exifdefekt.jpg";
        QVERIFY(jpeg(badExif, 200, 100));
        {
            QFile f(badExif);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray bytes = f.readAll();
            f.close();
            // The segment length 0x0012 is 18 and counts itself: 2 bytes, 6 for the Exif mark and
            // 10 for the hex string after it. The explicit 6 is needed, as QByteArray would
            // otherwise stop at the first zero byte and the length would be wrong.
            const QByteArray app1 = QByteArray::fromHex("ffe10012") + QByteArray("Exif\0\0", 6) +
                                    QByteArray::fromHex("4d4d002a7ffffff0ffff");
            bytes.insert(2, app1);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        QVERIFY(shell(QString("touch -d '2019-01-02 08:00' '%1'").arg(badExif)));

        auto p = panel(1);
        ScriptedPrompt prompt;
        prompt.answerFile("Fotos auswählen", QStringList{upright, scan, broken, badExif});
        p->on_toolButtonAddImages_clicked();

        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.caption(0), QString("Fotos auswählen"));
        QCOMPARE(prompt.fileRequests().first().filter, QString("Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"));
        HNXSqlTableModel *model = p->photoModel();
        // Three of the four files are taken, in the order chosen. hoch.jpg gets its EXIF day;
        // scan.jpg has no photo date and exifdefekt.jpg no readable one, so both get the day the
        // file was last changed. The positions run 1, 2, 3 without a gap, although the refused
        // file stood third.
        QCOMPARE(column(model, "caption"), QString("hoch.jpg,scan.jpg,exifdefekt.jpg"));
        QCOMPARE(column(model, "date"), QString("2021-03-01,2020-05-06,2019-01-02"));
        QCOMPARE(column(model, "pos"), QString("1,2,3"));
        // The file that is no picture: no row, and one message naming it after the run.
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(prompt.text(0).contains("kaputt.jpg"));
        QVERIFY(!prompt.text(0).contains("scan.jpg"));
        QVERIFY(g_documentModified);

        const int turned = model->value(0, "photo_image_id", Qt::EditRole).toInt();
        // 600 x 800 becomes 225 x 300 (600 * 300 / 800) and, for the thumbnail's edge of 240, 180
        // x 240. Had the orientation been ignored, width and height would be the other way round.
        QCOMPARE(stored(turned, "image"), QString("JPEG 225x300"));
        QCOMPARE(stored(turned, "thumbnail"), QString("JPEG 180x240"));
        const int square = model->value(1, "photo_image_id", Qt::EditRole).toInt();
        QCOMPARE(stored(square, "image"), QString("JPEG 300x300"));
        QCOMPARE(doctest::query(m_doc, QString("SELECT image_width, image_height, thumbnail_width, thumbnail_height "
                                               "FROM image WHERE id = %1")
                                           .arg(turned)),
                 QString("225|300|180|240"));
        // The first new photo is current and shown.
        QCOMPARE(p->tableView()->currentIndex().row(), 0);
    }

    void folderIsAddedInNameOrder()
    {
        const QString dir = m_tmp.filePath("ordner");
        QDir().mkpath(dir);
        for (const char *name : {"b.jpg", "A.JPG", "IMG_10.png", "IMG_9.png"})
            QVERIFY(jpeg(dir + "/" + name, 40, 30));
        QFile notes(dir + "/notizen.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();

        auto p = panel(3);
        ScriptedPrompt prompt;
        prompt.answerFile("Fotos-Ordner wählen", dir);
        p->on_toolButtonAddFolder_clicked();
        QCOMPARE(prompt.caption(0), QString("Fotos-Ordner wählen"));
        // Plain character order: capitals come before small letters, so b.jpg is last, and names
        // are compared digit by digit, so IMG_10 stands before IMG_9. The text file is left out,
        // and the ending .JPG counts like .jpg.
        QCOMPARE(column(p->photoModel(), "caption"), QString("A.JPG,IMG_10.png,IMG_9.png,b.jpg"));
        QCOMPARE(column(p->photoModel(), "type"), QString("3,3,3,3"));
        QVERIFY(g_documentModified);

        // A cancelled folder choice adds nothing and changes nothing.
        g_documentModified = false;
        prompt.cancelFile("Fotos-Ordner wählen");
        p->on_toolButtonAddFolder_clicked();
        QCOMPARE(prompt.fileRequests().size(), 2);
        QCOMPARE(column(p->photoModel(), "caption"), QString("A.JPG,IMG_10.png,IMG_9.png,b.jpg"));
        QVERIFY(!g_documentModified);
    }

    void followingTheReportEditorIsNoEdit()
    {
        addPhotoRow(1, 1, 1, m_doc.createImage(colouredPicture(64, 48, Qt::red)), "Rohbau");
        // Built without panel(), because here row changes steer the widget and not setEntry(). The
        // slot takes a row of the report model, not an id, hence rowById(). An opened diary alone
        // leaves the widget disabled; a report's row enables it and -1 disables it again. Report 8
        // has no photos, so the count drops to 0.
        HNXPhotoManagerWidget p(1, nullptr);
        p.slotDocumentOpened(&m_doc);
        QVERIFY(!p.isEnabled());
        const int row7 = m_doc.modelEntryAll()->rowById(kReport);
        const int row8 = m_doc.modelEntryAll()->rowById(8);
        p.slot_entryWidget_currentRowChanged(row7);
        QVERIFY(p.isEnabled());
        QCOMPARE(p.photoCount(), 1);
        p.slot_entryWidget_currentRowChanged(row8);
        QCOMPARE(p.photoCount(), 0);
        p.slot_entryWidget_currentRowChanged(-1);
        QVERIFY(!p.isEnabled());
        QVERIFY(!g_documentModified);
        p.slot_entryWidget_currentRowChanged(row7);
        p.slotDocumentClosed(&m_doc);
        QVERIFY(!p.isEnabled());
        QCOMPARE(p.photoModel(), nullptr);
    }

    void removingKeepsOrderSharedPicturesAndDefectCounts()
    {
        // Picture a is used by photos 1 and 3, b and c by one photo each. Photos 1 and 3 also
        // belong to defect 900, whose image_cnt is set to 2 by hand to match them.
        const int a = m_doc.createImage(colouredPicture(64, 48, Qt::red));
        const int b = m_doc.createImage(colouredPicture(64, 48, Qt::green));
        const int c = m_doc.createImage(colouredPicture(64, 48, Qt::blue));
        QVERIFY(doctest::exec(QString("INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                                      "roombook_number, pos, image_cnt) VALUES (900, %1, 4, 'Riss', '', '', 1, 2)")
                                  .arg(kReport)));
        addPhotoRow(1, 2, 1, a, "erstes", 900);
        addPhotoRow(2, 2, 2, b, "zweites");
        addPhotoRow(3, 2, 3, a, "drittes", 900);
        addPhotoRow(4, 2, 4, c, "viertes");
        auto p = panel(2);
        HNXSqlTableModel *defects = m_doc.modelEntryDfcy(kReport);
        ScriptedPrompt prompt;

        // Abort keeps everything.
        selectRows(*p, {0, 1});
        prompt.answer("Sie haben 2 Bilder zum Löschen ausgewählt.", QMessageBox::Abort);
        p->on_toolButtonRemoveImages_clicked();
        QCOMPARE(p->photoModel()->rowCount(), 4);
        QCOMPARE(
            prompt.text(-1),
            QString("Sie haben 2 Bilder zum Löschen ausgewählt.\nSollen diese Bilder tatsächlich gelöscht werden?"));
        QCOMPARE(prompt.title(-1), QString("Bild löschen"));

        prompt.answer("Sie haben 2 Bilder zum Löschen ausgewählt.", QMessageBox::Ok);
        p->on_toolButtonRemoveImages_clicked();
        QCOMPARE(column(p->photoModel(), "caption"), QString("drittes,viertes"));
        // The two photos left had positions 3 and 4 and are numbered anew from 1. The next line
        // asks the database, so the new numbers are stored and not just held in the model.
        QCOMPARE(column(p->photoModel(), "pos"), QString("1,2"));
        QCOMPARE(doctest::query(m_doc, "SELECT pos FROM entry_photo ORDER BY pos"), QString("1\n2"));
        // Picture a is still shown by the third row; b had no other user.
        QCOMPARE(doctest::query(m_doc, "SELECT id FROM image ORDER BY id"), QString("%1\n%2").arg(a).arg(c));
        QCOMPARE(defects->value(defects->rowById(900), "image_cnt", Qt::EditRole).toInt(), 1);
        QVERIFY(g_documentModified);

        selectRows(*p, {0});
        prompt.answer("Sie haben 1 Bild zum Löschen ausgewählt.", QMessageBox::Ok);
        p->on_toolButtonRemoveImages_clicked();
        QCOMPARE(prompt.text(-1),
                 QString("Sie haben 1 Bild zum Löschen ausgewählt.\nSoll dieses Bild tatsächlich gelöscht werden?"));
        // With photo 3 the last user of picture a is gone, so a is deleted as well and c is left.
        // The defect's count reaches 0.
        QCOMPARE(doctest::query(m_doc, "SELECT id FROM image ORDER BY id"), QString::number(c));
        QCOMPARE(defects->value(defects->rowById(900), "image_cnt", Qt::EditRole).toInt(), 0);

        prompt.answer("Sollen tatsächlich ALLE Bilder gelöscht werden?", QMessageBox::Ok);
        p->on_toolButtonRemoveAll_clicked();
        QCOMPARE(prompt.text(-1), QString("Sollen tatsächlich ALLE Bilder gelöscht werden?"));
        QCOMPARE(p->photoModel()->rowCount(), 0);
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM image"), QString("0"));
    }

    // A caption the diary refuses to store is told when the user scrolls to a photo or closes the
    // manager, and stays pending for the next attempt.
    void refusedCaptionIsTold_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("scroll") << false;
        QTest::newRow("close") << true;
    }
    void refusedCaptionIsTold()
    {
        QFETCH(bool, close);
        addPhotoRow(1, 1, 1, m_doc.createImage(colouredPicture(64, 48, Qt::red)), "alt");
        auto p = panel(1);
        QVERIFY(doctest::exec("CREATE TRIGGER refuse BEFORE UPDATE ON entry_photo BEGIN SELECT RAISE(ABORT, "
                              "'gesperrt'); END"));
        HNXSqlTableModel *model = p->photoModel();
        // setValue() succeeds although the trigger is in place, because the model holds the change
        // back for now; the database is asked at the scroll or the close.
        QVERIFY(model->setValue(0, "caption", QStringLiteral("neu")));
        ScriptedPrompt prompt;
        if (close)
            p->close();
        else
            p->slotScroll2Row(0, 0);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("entry_photo")),
                 qPrintable(prompt.text(0)));
        // The stored caption is still the old one. Once the trigger is dropped, submitAllLogged()
        // writes the new caption without it being set again, which shows that the refused change
        // was kept.
        QCOMPARE(doctest::query(m_doc, "SELECT caption FROM entry_photo WHERE id = 1"), QStringLiteral("alt"));
        QVERIFY(doctest::exec("DROP TRIGGER refuse"));
        QVERIFY(model->submitAllLogged());
        QCOMPARE(doctest::query(m_doc, "SELECT caption FROM entry_photo WHERE id = 1"), QStringLiteral("neu"));
    }

    void rotatingStoresTheTurnedPicture_data()
    {
        // The slots are given by name and called through invokeMethod(), which looks them up at
        // run time: after a rename the code would still compile and the test would fail. A quarter
        // turn makes 48 x 64 of 64 x 48, a half turn keeps the size.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QSize>("size");
        QTest::newRow("left") << "slot_rotateImageLeft" << QSize(48, 64);
        QTest::newRow("right") << "slot_rotateImageRight" << QSize(48, 64);
        QTest::newRow("half") << "slot_flipImage" << QSize(64, 48);
    }

    void rotatingStoresTheTurnedPicture()
    {
        QFETCH(QString, slot);
        QFETCH(QSize, size);
        // The red block painted into the upper left corner of the blue picture shows which way it
        // was turned; the size alone could not tell left from right.
        QPixmap source = colouredPicture(64, 48, Qt::blue);
        {
            QPainter painter(&source);
            painter.fillRect(0, 0, 16, 12, Qt::red);
        }
        const int id = m_doc.createImage(source);
        addPhotoRow(1, 1, 1, id, "Rohbau");
        auto p = panel(1);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        p->tableView()->setCurrentIndex(p->tableView()->model()->index(0, 5));
        QVERIFY(p->hasPreview());
        QVERIFY(QMetaObject::invokeMethod(p.get(), qPrintable(slot)));
        QVariantMap meta;
        QVERIFY(m_doc.getImageMetadata(id, meta));
        QCOMPARE(QSize(meta["image_width"].toInt(), meta["image_height"].toInt()), size);
        QCOMPARE(p->previewImageId(), id);
        // The red corner went where the turn takes it.
        const QImage turned = m_doc.imagePixmap(id).toImage();
        // The point is taken a little inside the edge. Turned left, the upper left corner goes to
        // the lower left: (2, 61) in a 48 x 64 picture. Turned right it goes to the upper right,
        // (45, 2), and after a half turn to the lower right, (61, 45).
        const QPoint corner = slot == "slot_rotateImageLeft"    ? QPoint(2, turned.height() - 3)
                              : slot == "slot_rotateImageRight" ? QPoint(turned.width() - 3, 2)
                                                                : QPoint(turned.width() - 3, turned.height() - 3);
        QVERIFY(qRed(turned.pixel(corner)) > 200 && qBlue(turned.pixel(corner)) < 80);
    }

    void droppedBlockStaysSelectedAndShown()
    {
        QList<int> ids;
        for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)})
            ids << m_doc.createImage(colouredPicture(64, 48, colour));
        for (int i = 0; i < 4; ++i)
            addPhotoRow(i + 1, 1, i + 1, ids.at(i), QString("f%1").arg(i + 1));
        auto p = panel(1);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        HNXSqlTableModel *model = p->photoModel();
        QVERIFY(!g_documentModified);
        const int caption = model->fieldIndex("caption");
        // mimeData() hands its object to the caller, so the unique_ptr has to free it. One cell
        // from each row is enough to name rows 2 and 3.
        std::unique_ptr<QMimeData> mime(model->mimeData({model->index(2, caption), model->index(3, caption)}));
        // Row and column -1 with a valid parent is how Qt passes a drop onto an item, here the
        // first row. The block lands in front of it in its old order, so f1, f2, f3, f4 becomes
        // f3, f4, f1, f2.
        QVERIFY(model->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, model->index(0, caption)));
        QCoreApplication::processEvents();
        QCOMPARE(column(model, "caption"), QString("f3,f4,f1,f2"));
        QVERIFY(g_documentModified);
        QCOMPARE(column(model, "pos"), QString("1,2,3,4"));
        // selectedRows() reports rows that are selected as a whole. Pairing row and caption shows
        // that the selection moved with the photos; had it stayed at the old places, the list
        // would read 2:f1 and 3:f2.
        const QModelIndexList rows = p->tableView()->selectionModel()->selectedRows(5);
        QStringList selected; // the moved pictures stay chosen at their new place
        for (const QModelIndex &row : rows)
            selected << QStringLiteral("%1:%2").arg(row.row()).arg(model->index(row.row(), caption).data().toString());
        selected.sort();
        QCOMPARE(selected, (QStringList{"0:f3", "1:f4"}));
        QCOMPARE(p->previewImageId(), ids.at(2));
    }

    void exportFileNames_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<int>("photoId");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        // The folder and the last ending of the diary's path are dropped, so the dot inside Haus
        // A.neu stays. The photo id is padded to four digits.
        QTest::newRow("sub-number") << "/x/Haus A.neu.mf2"
                                    << "012a"
                                    << "" << 7 << 1 << "Haus A.neu_Bericht_012a_Leistungsstand_0007";
        // The number ends at the blank, so the b is lost, and the user id follows after a hyphen.
        // A photo id of more than four digits is written whole.
        QTest::newRow("blank and user") << "/x/P.mf2"
                                        << "12 b"
                                        << "u1" << 12345 << 2 << "P_Bericht_12-u1_Mängel_12345";
        QTest::newRow("no digits") << "/x/P.mf2"
                                   << "A5"
                                   << "" << 3 << 3 << "P_Bericht__Behinderungen_0003";
        QTest::newRow("untitled") << ""
                                  << "012a (Entwurf)"
                                  << "" << 37 << 2 << "Bericht_012a_Mängel_0037";
        // The one character after the digits is kept, the 3 behind it is not. Category 9 has no
        // name, so its part is left out together with its underscore.
        QTest::newRow("hyphen") << ""
                                << "12-3"
                                << "" << 1 << 9 << "Bericht_12-_0001";
        // Slashes turn into underscores while the dots stay; without a slash they cannot lead to
        // another folder.
        QTest::newRow("user id with folders") << ""
                                              << "5"
                                              << "../../etc/x" << 1 << 4 << "Bericht_5-.._.._etc_x_Baumaßnahmen_0001";
    }

    void exportFileNames()
    {
        QFETCH(QString, diary);
        QFETCH(QString, number);
        QFETCH(QString, userId);
        QFETCH(int, photoId);
        QFETCH(int, category);
        QFETCH(QString, name);
        QCOMPARE(HNXImageExportName::fileName(diary, number, userId, photoId, category), name);
        // targetInside() gives a path for a name that stays in the folder and an empty string for
        // one that leaves it. The last row's name passes although it holds two dots, as they are
        // no step of their own.
        QVERIFY(!HNXImageExportName::targetInside(m_tmp.path(), name + ".png").isEmpty());
        QVERIFY(HNXImageExportName::targetInside(m_tmp.path(), "../x.png").isEmpty());
        QCOMPARE(HNXImageExportName::extension(0), QString(".png"));
        QCOMPARE(HNXImageExportName::extension(4), QString(".bmp"));
    }

    void eachExportFormatIsWritten_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("identified");
        QTest::newRow("png") << 1 << "PNG 64x48";
        QTest::newRow("jpg") << 2 << "JPEG 64x48";
        QTest::newRow("tif") << 3 << "TIFF 64x48";
        QTest::newRow("bmp") << 4 << "BMP3 64x48";
        QTest::newRow("unknown") << 7 << "PNG 64x48";
    }

    void eachExportFormatIsWritten()
    {
        QFETCH(int, format);
        QFETCH(QString, identified);
        const int id = m_doc.createImage(colouredPicture(64, 48, Qt::red));
        // saveImageToFile() is given no format: it goes by the ending, which extension() derives
        // from the number. 7 is none of the four formats and comes out as PNG.
        const QString target = m_tmp.filePath("bild" + HNXImageExportName::extension(format));
        QCOMPARE(m_doc.saveImageToFile(id, target), 0);
        QCOMPARE(identify(target), identified);
        // The return value tells the cases apart: 0 written, 1 no picture with this id, 2 target
        // cannot be written. The path of the last case runs through the file just written as if it
        // were a folder, so it cannot exist. The remove() at the end succeeds only if the good
        // file outlived both failures.
        QCOMPARE(m_doc.saveImageToFile(id + 100, target), 1);
        // A target that cannot be written leaves nothing behind.
        QCOMPARE(m_doc.saveImageToFile(id, target + "/nicht/da.png"), 2);
        QVERIFY(QFile::remove(target));
    }

    void exportSeveralAsksAtClashes()
    {
        // A report whose user id from the mobile app would climb out of the export folder.
        QVERIFY(doctest::exec(QString("UPDATE entry SET user_id = '../../ausbruch' WHERE id = %1").arg(kReport)));
        m_doc.modelEntryAll()->select();
        QList<int> ids;
        for (int i = 0; i < 3; ++i) {
            ids << m_doc.createImage(colouredPicture(64, 48, Qt::red));
            addPhotoRow(11 + i, 1, i + 1, ids.last(), QString("f%1").arg(i + 1));
        }
        // Folder a lies two levels above ziel, as many as the user id has steps up. Its files are
        // counted after the export, where one that had climbed out would show.
        const QString outside = m_tmp.filePath("a");
        const QString folder = outside + "/b/ziel";
        QVERIFY(QDir().mkpath(folder));
        auto p = panel(1);
        // Row 1, counted from 0, is photo 12. The name comes without an ending, as that depends on
        // the format chosen later. The file made below under this name plus .jpg lets the second
        // of three photos clash.
        const QString name12 = p->exportFileName(QString(), 1);
        QCOMPARE(name12, QString("Bericht_012a-.._.._ausbruch_Leistungsstand_0012"));
        QFile existing(folder + "/" + name12 + ".jpg");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("alt");
        existing.close();

        ScriptedPrompt prompt;
        selectRows(*p, {0, 1, 2});
        // The answer is a place counted from 0, not a format number: 1 is JPG here, though JPG has
        // the format number 2, and the 0 used further down is PNG.
        prompt.answer("Wählen Sie das Dateiformat für den Bilder-Export", 1);          // format: JPG
        prompt.answerFile("Export-Ordner wählen", folder); // folder
        prompt.answer("Es existiert bereits eine Datei", 1, false);   // keep the existing file, ask again next time
        p->on_toolButtonExportImages_clicked();
        QVERIFY(prompt.saw("Es existiert bereits eine Datei\n" + name12 + "\nim Zielordner."));
        // Photos 11 and 13 are written; 12 keeps the file already there and is not counted. Two
        // new files and the old one make three in the folder.
        QCOMPARE(prompt.text(-1), QString("2 Bilder wurden exportiert."));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
        QCOMPARE(identify(folder + "/" + p->exportFileName(QString(), 2) + ".jpg"), QString("JPEG 64x48"));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("alt"));
        existing.close();
        QCOMPARE(QDir(outside).entryList(QDir::Files).size(), 0);
        QCOMPARE(HNXSettingKeys::imageExportPath.toString(), folder);

        // Again into the same folder: "Datei behalten" for all asks once and skips all three.
        prompt.clear();
        prompt.answer("Wählen Sie das Dateiformat für den Bilder-Export", 0);
        prompt.answerFile("Export-Ordner wählen", folder);
        prompt.answer("3 Bilder wurden exportiert.", QMessageBox::Ok);
        p->on_toolButtonExportImages_clicked();
        auto questions = [&prompt] {
            int asked = 0;
            for (const HNXMessageRequest &m : prompt.messages())
                asked += m.text.startsWith("Es existiert bereits") ? 1 : 0;
            return asked;
        };
        QCOMPARE(questions(), 0); // PNG this time: no clash at all
        QCOMPARE(prompt.text(-1), QString("3 Bilder wurden exportiert."));
        prompt.clear();
        prompt.answer("Wählen Sie das Dateiformat für den Bilder-Export", 0);
        prompt.answerFile("Export-Ordner wählen", folder);
        prompt.answer("Es existiert bereits eine Datei", 1, true);
        p->on_toolButtonExportImages_clicked();
        QCOMPARE(questions(), 1);
        QCOMPARE(prompt.text(-1), QString("Es wurden keine Bilder exportiert."));

        // A folder that cannot take files: each photo reports its failure, none is counted.
        prompt.clear();
        prompt.answer("Wählen Sie das Dateiformat für den Bilder-Export", 0);
        // The path leads through a regular file, so no such folder can be made, not even with root
        // rights.
        prompt.answerFile("Export-Ordner wählen", folder + "/" + name12 + ".jpg/unmöglich");
        p->on_toolButtonExportImages_clicked();
        QVERIFY(prompt.saw("Fehler beim Export der Datei"));
        QCOMPARE(prompt.text(-1), QString("Es wurden keine Bilder exportiert."));

        // Nothing selected.
        prompt.clear();
        p->tableView()->selectionModel()->clearSelection();
        p->on_toolButtonExportImages_clicked();
        QVERIFY(prompt.sawTexts(QStringList{"Sie haben kein Bild ausgewählt!"}));
    }

    void exportOneCompletesTheName()
    {
        const int id = m_doc.createImage(colouredPicture(64, 48, Qt::red));
        addPhotoRow(1, 1, 1, id, "f1");
        auto p = panel(1);
        selectRows(*p, {0});
        // The ending is compared as written: .PNG in capitals does not count as .png, so the name
        // is completed to foto.PNG.png.
        const QString typed = m_tmp.filePath("foto.PNG");
        ScriptedPrompt prompt;
        QString proposal;
        // Set in place of a scripted file answer, because the test also has to see the proposed
        // name and to report a chosen filter. selectedFilterResult may be null, so it is checked
        // before it is written to. Both strings are captured by reference, so the handler must not
        // be called once this test has ended.
        HNXPrompt::setFileHandler([&](const HNXFileRequest &r) {
            proposal = r.directory;
            if (r.selectedFilterResult)
                *r.selectedFilterResult = "Portable Network Graphics (*.png)";
            return QStringList{typed};
        });
        p->on_toolButtonExportImages_clicked();
        QVERIFY(proposal.endsWith("/Bericht_012a_Leistungsstand_0001"));
        QCOMPARE(identify(typed + ".png"), QString("PNG 64x48"));
        QVERIFY(prompt.messages().isEmpty());

        // The completed name exists now: the question, and "Abbrechen" writes nothing.
        QVERIFY(QFile::remove(typed + ".png"));
        QFile old(typed + ".png");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        prompt.answer("Bilder Export", 1);
        p->on_toolButtonExportImages_clicked();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0), QString("Die Datei\n%1\nexistiert bereits.\n").arg(typed + ".png"));
        QCOMPARE(QFileInfo(typed + ".png").size(), 0);
    }

    // The completed name of a single export holds a link another user put there (to nowhere, or
    // to a file of the user's): no question, nothing made or replaced where it points, and the
    // box says what lies there.
    void exportOneIntoALink_data()
    {
        QTest::addColumn<bool>("toNowhere");
        QTest::newRow("link to nowhere") << true;
        QTest::newRow("link to a file of the user's") << false;
    }
    void exportOneIntoALink()
    {
        QFETCH(bool, toNowhere);
        const int id = m_doc.createImage(colouredPicture(64, 48, Qt::red));
        addPhotoRow(1, 1, 1, id, "f1");
        auto p = panel(1);
        selectRows(*p, {0});
        const QString pointed = m_tmp.filePath(toNowhere ? "nirgends.png" : "eigenes.png");
        QFile::remove(pointed);
        if (!toNowhere) {
            QFile own(pointed);
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write("eigenes Bild");
        }
        const QString typed = m_tmp.filePath("verlinkt");
        QFile::remove(typed + ".png");
        // The link is laid under the completed name, not the one returned by the file dialog.
        // QFileInfo::exists() follows links and says false for one that leads nowhere, so a plain
        // test for existence would take that name for free.
        QCOMPARE(::symlink(QFile::encodeName(pointed).constData(), QFile::encodeName(typed + ".png").constData()), 0);
        ScriptedPrompt prompt;
        HNXPrompt::setFileHandler([&](const HNXFileRequest &r) {
            if (r.selectedFilterResult)
                *r.selectedFilterResult = "Portable Network Graphics (*.png)";
            return QStringList{typed};
        });
        p->on_toolButtonExportImages_clicked();
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(prompt.text(0).startsWith("Fehler beim Export der Datei\n" + typed + ".png\n\n"));
        QVERIFY(prompt.text(0).contains("eine Verknüpfung"));
        QVERIFY(prompt.sawTexts({prompt.text(0)}));
        QCOMPARE(QFileInfo(typed + ".png").symLinkTarget(), pointed);
        if (toNowhere) {
            QVERIFY(!QFileInfo::exists(pointed));
        } else {
            QFile own(pointed);
            QVERIFY(own.open(QIODevice::ReadOnly));
            QCOMPARE(own.readAll(), QByteArray("eigenes Bild"));
        }
        QVERIFY(QFile::remove(typed + ".png"));
    }

    void columnWidthsFollowTheDialogAndAreRemembered()
    {
        addPhotoRow(1, 1, 1, m_doc.createImage(colouredPicture(64, 48, Qt::red)), "f1");
        // One entry for each column, 0 where none is to be given room. The other three add up to
        // 370 and count as shares: with 740 pixels free, the caption would get 200 * 740 / 370 =
        // 400, column 7 would get 200 and column 8 would get 140. They are stored before panel(),
        // so that the widget finds them when it is built.
        HNXSettingKeys::imageManagerColumns.setValue(
            QStringList{"0", "0", "0", "0", "0", "200", "0", "100", "70", "0"});
        HNXSettingKeys::imageManagerRows.setValue(QStringList{"40"});
        auto p = panel(1);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        HNXTableView *table = p->tableView();
        // The room left for columns: the table's width less row header, scroll bar and 2 pixels. A
        // lambda, because it has to be worked out again after the dialog has grown.
        auto free = [table] {
            return table->width() - table->verticalHeader()->width() - table->verticalScrollBar()->width() - 2;
        };
        QCOMPARE(table->rowHeight(0), 40);
        const int caption = table->columnWidth(5);
        // One pixel is allowed for rounding. Column 7 has half the caption's share, so its doubled
        // width may be off by 2.
        QVERIFY(qAbs(caption - int(200.0 * free() / 370 + 0.5)) <= 1);
        QVERIFY(qAbs(table->columnWidth(7) * 2 - caption) <= 2);
        QCOMPARE(table->columnWidth(0), 0);

        // Wider dialog, wider columns, same proportions.
        p->resize(p->width() + 300, p->height());
        QCoreApplication::processEvents();
        QVERIFY(table->columnWidth(5) > caption);
        int sum = 0;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            sum += table->isColumnHidden(c) ? 0 : table->columnWidth(c);
        QVERIFY2(qAbs(sum - free()) <= 3, qPrintable(QString("%1 of %2").arg(sum).arg(free())));

        // OK writes the group of categories 1, 3, 4, 5; the defect photos keep theirs. Looking
        // is no edit: the diary stays unmodified.
        p->on_pushButtonOk_clicked();
        QVERIFY(!g_documentModified);
        const QStringList widths = HNXSettingKeys::imageManagerColumns.toStringList();
        QCOMPARE(widths.size(), p->photoModel()->columnCount());
        QCOMPARE(widths.at(5).toInt(), table->columnWidth(5));
        QVERIFY(!HNXSettingKeys::imageManagerColumnsDfcy.exists());

        // The defect photos: their defect column stands right after the caption, their sizes
        // are their own.
        addPhotoRow(2, 2, 1, -1, "Riss");
        auto defects = panel(2);
        defects->show();
        QVERIFY(QTest::qWaitForWindowExposed(defects.get()));
        QHeaderView *header = defects->tableView()->horizontalHeader();
        // The visual index is a column's place on screen. Moving a column changes that and not the
        // field's number in the model, so both sides are looked up by field name.
        QCOMPARE(header->visualIndex(defects->photoModel()->fieldIndex("relation_id")),
                 header->visualIndex(defects->photoModel()->fieldIndex("caption")) + 1);
        defects->on_pushButtonOk_clicked();
        QVERIFY(HNXSettingKeys::imageManagerColumnsDfcy.exists());
        QCOMPARE(HNXSettingKeys::imageManagerColumns.toStringList(), widths);
    }

    // At its first opening, with no widths remembered, the photo table shows its titles and the
    // photos' captions (file names, as added) whole beside the empty comment and firm columns.
    void captionsShowWholeAtFirstOpening()
    {
        const QStringList captions = {"photo1234.jpg", "photo1235.jpg", "photo1236.jpg"};
        for (int i = 0; i < captions.size(); ++i)
            addPhotoRow(i + 1, 1, i + 1, m_doc.createImage(colouredPicture(64, 48, Qt::red)), captions.at(i));
        auto p = panel(1);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QCoreApplication::processEvents();
        HNXTableView *table = p->tableView();
        const int caption = p->photoModel()->fieldIndex("caption");
        QStringList shown;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            shown << table->model()->index(r, caption).data().toString();
        QCOMPARE(shown, captions);
        QStringList cut;
        // An entry begins with its column number and a colon. A clipped caption counts in any
        // case, another column when the clipped text holds its title.
        for (const QString &clipped : hnxtest::clippedCells(table)) {
            const int column = clipped.section(QLatin1Char(':'), 0, 0).toInt();
            // a cell's text of another column (the date's stored form) is not what the cell shows
            if (column == caption || clipped.contains(table->model()->headerData(column, Qt::Horizontal).toString()))
                cut << clipped;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // the dates as the cells show them, in the language's short form
        const int date = p->photoModel()->fieldIndex("date");
        // Qt's item views leave the focus frame margin plus one pixel on each side of a cell's
        // text, so the column needs the text's width and twice that.
        const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            // Formatted with the program's default locale. 2021-03-01 has to come out as 01.03.21,
            // so the test expects German date settings.
            const QString shown =
                QLocale().toString(table->model()->index(r, date).data().toDate(), QLocale::ShortFormat);
            QCOMPARE(shown, QStringLiteral("01.03.21"));
            QVERIFY2(table->fontMetrics().horizontalAdvance(shown) + margins <= table->columnWidth(date),
                     qPrintable(QStringLiteral("%1 of %2")
                                    .arg(table->fontMetrics().horizontalAdvance(shown) + margins)
                                    .arg(table->columnWidth(date))));
        }
    }

    // Every button keeps its whole text, with the drawing buttons the program shows, at the
    // dialog's first size and at the smallest the user can drag it to.
    void buttonsShowTheirWholeText_data()
    {
        QTest::addColumn<bool>("drawingButtons");
        QTest::addColumn<bool>("smallest");
        QTest::newRow("first size") << true << false;
        QTest::newRow("smallest") << true << true;
        QTest::newRow("smallest without drawing") << false << true;
    }
    void buttonsShowTheirWholeText()
    {
        QFETCH(bool, drawingButtons);
        QFETCH(bool, smallest);
        addPhotoRow(1, 1, 1, m_doc.createImage(colouredPicture(64, 48, Qt::red)), "f1");
        auto p = panel(1);
        // The two drawing buttons are shown or hidden before show(), so that the layout works out
        // its first and smallest size with the right set of buttons.
        for (const char *name : {"pushButtonStartPhotoEditor", "pushButtonSketchSize"})
            p->findChild<QWidget *>(QLatin1String(name))->setVisible(drawingButtons);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        // Qt does not make a window smaller than its layout's minimum, so asking for 1 x 1 gives
        // the smallest size a user could reach by dragging.
        if (smallest)
            p->resize(1, 1);
        QCoreApplication::processEvents();
        const QStringList clipped = hnxtest::clippedTexts(p.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

HNX_TEST_MAIN(TestPhotos)
#include "tst_photos.moc"
