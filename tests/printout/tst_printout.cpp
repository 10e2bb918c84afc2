#include "cmfconfig.h"
#include "cmfprintout.h"
#include "cmfprintoutformblatt.h"
#include "cmfprintpreview.h"
#include "cmftexts.h"
#include "hnxdocument.h"
#include "hnxprintfile.h"
#include "hnxprinttextmodel.h"
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "oddfiles.h"
#include "ownnamespace.h"
#include "pipeunblocker.h"
#include "printtestutil.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace
{
const QStringList FormHeadings = {"Wetter:",
                                  "Anwesende:",
                                  "Bau-Besetzung:",
                                  "Leistungsstand:",
                                  "Besondere Vorkommnisse:",
                                  "Abnahmen:",
                                  "Mängel:",
                                  "Verzüge:",
                                  "Behinderungen:",
                                  "Wichtige Baumaßnahmen:",
                                  "Weisungen:",
                                  "Eingriffe in Tragwerke:",
                                  "Zusatzleistungen:",
                                  "Bedenkenanmeldungen:",
                                  "Prüfungen / Messungen:",
                                  "Telefonnotizen:",
                                  "Sonstige Notizen:",
                                  "Baustoffe:",
                                  "Probekörper:",
                                  "Pläne und Dokumente:",
                                  "Geräte und Maschinen:"};

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

int storeImage(const QByteArray &bytes)
{
    QSqlQuery q(HNXDocument::database());
    q.prepare("INSERT INTO image(image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
              "thumbnail_width, thumbnail_height) VALUES(:b, 'image/png', 1, 1, :b2, 'image/png', 1, 1)");
    q.bindValue(":b", bytes);
    q.bindValue(":b2", bytes);
    if (!q.exec())
        return -1;
    return q.lastInsertId().toInt();
}

bool exec(const QString &sql)
{
    QSqlQuery q(HNXDocument::database());
    return q.exec(sql);
}

// Bounding box of the pixels that are clearly red.
QRect redBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) > 200 && qGreen(line[x]) < 60 && qBlue(line[x]) < 60)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Rows where a grey ruled line crosses x, x + 40 and x + 80 (runs of adjacent rows count once).
QList<int> greyRows(const QImage &image, int x)
{
    auto grey = [&](int px, int y) {
        const QRgb p = image.pixel(px, y);
        return qAbs(qRed(p) - qGreen(p)) < 8 && qAbs(qGreen(p) - qBlue(p)) < 8 && qRed(p) < 200 && qRed(p) > 40;
    };
    QList<int> rows;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool line = grey(x, y) && grey(x + 40, y) && grey(x + 80, y);
        if (line && !inLine)
            rows << y;
        inLine = line;
    }
    return rows;
}

// The printer target of a test: the print dialog "chooses" a PDF file at printer resolution.
struct PrinterToFile {
    explicit PrinterToFile(const QString &file)
    {
        CMfPrintout::setPrintDialogHandler([file, this](QPrinter *printer) {
            ++asked;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return accept;
        });
    }
    ~PrinterToFile() { CMfPrintout::setPrintDialogHandler({}); }
    int asked = 0;
    bool accept = true;
};

// Lets a writer that waits on a pipe go once the hang guard has passed: the pipe is opened for
// reading and what comes is drained, so that a fault that writes into it ends the run. waited():
// the run was still going then.
class PipeReader
{
public:
    explicit PipeReader(const QString &pipe)
        : m_thread([this, name = QFile::encodeName(pipe)] {
              QElapsedTimer timer;
              timer.start();
              int fd = -1;
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (timer.elapsed() < hnxtest::hangGuard())
                      continue;
                  m_waited = true;
                  if (fd < 0)
                      fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                  char buffer[4096];
                  while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
                  }
              }
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    ~PipeReader()
    {
        m_stop = true;
        m_thread.join();
    }
    bool waited() const { return m_waited; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_waited{false};
    std::thread m_thread;
};

// Answers every box Qt shows by itself (not through the program's prompts) with its "Yes" or
// default button, and records its text.
struct QtBoxes {
    QtBoxes()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->defaultButton())->click();
        });
        timer.start(10);
    }
    QTimer timer;
    QStringList texts;
};

} // namespace

class TestPrintout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { printtest::registerTestFonts(); }

    void init()
    {
        QVERIFY(m_doc.create());
        QVERIFY(exec("UPDATE hnx SET headline_left='Projekt Nord', headline_center='Neubau Halle 3', "
                     "headline_right='Bauleitung Süd', footer_left='Fußtext links', footer_center='Mitte', "
                     "footer_right='rechts unten', logo_image_id=0, logo_align=0, logo2_image_id=0, logo2_align=0"));
        CMfConfig *config = CMfConfig::instance();
        config->leftMargin = 20;
        config->rightMargin = 15;
        config->topMargin = 10;
        config->bottomMargin = 15;
        config->setDefaultFonts();
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
    }

    void cleanup()
    {
        if (m_doc.isValid())
            QVERIFY(m_doc.close());
    }

    // The blank form written to PDF: A4, every heading, the form head, "Seite i/N" on every page
    // with N the page count pdfinfo reports, the project's header and footer texts.
    void blankFormToPdf()
    {
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString target = m_tmp->filePath("Formblatt");
        prompt.answerFile("Speichern als PDF-Dokument", target);
        {
            CMfPrintoutFormblatt form(nullptr);
            form.print(CMfPrintout::OutputPdf);
            QVERIFY(form.outputFinished);
        }
        const QString pdf = target + ".pdf";
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Formblatt.pdf"});
        QVERIFY(printtest::pdfPageSize(pdf).contains("A4"));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY(pages >= 2);
        const QString all = printtest::pdfText(pdf);
        for (const QString &heading : FormHeadings)
            QVERIFY2(all.contains(heading), qPrintable(heading));
        for (int page = 1; page <= pages; ++page) {
            const QString text = printtest::pdfText(pdf, page);
            QVERIFY(text.contains("Baubericht-Nr.:"));
            QVERIFY(text.contains("Baubegehung vom:"));
            // Once in the form head and once in the page line.
            QCOMPARE(text.count(QString("Seite %1/%2").arg(page).arg(pages)), 2);
            for (const char *frame :
                 {"Projekt Nord", "Neubau Halle 3", "Bauleitung Süd", "Fußtext links", "Mitte", "rechts unten"})
                QVERIFY2(text.contains(QString::fromUtf8(frame)), frame);
        }
        // "Arial" of the print fonts is set in Liberation Sans.
        QProcess fonts;
        fonts.start("pdffonts", {pdf});
        QVERIFY(fonts.waitForFinished(30000));
        const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
        QVERIFY2(fontList.contains("LiberationSans-Bold") && fontList.contains("LiberationSans"), qPrintable(fontList));
        // The user chose the file, so it is opened in the PDF viewer.
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().url.toLocalFile(), pdf);
        QVERIFY(prompt.messages().isEmpty());
    }

    // Printer target: the print dialog's printer at 300 dpi gives the same pages.
    void blankFormToPrinter()
    {
        const QString file = m_tmp->filePath("printer.pdf");
        PrinterToFile printerTarget(file);
        RecordingDesktop desktop;
        {
            CMfPrintoutFormblatt form(nullptr);
            form.print(CMfPrintout::OutputPrinter);
            QVERIFY(form.outputFinished);
            QCOMPARE(form.logoMaxHeight, 295); // 25 mm at 300 dpi
        }
        QCOMPARE(printerTarget.asked, 1);
        const int pages = printtest::pdfPageCount(file);
        QVERIFY(pages >= 2);
        QVERIFY(printtest::pdfText(file, pages).contains(QString("Seite %1/%1").arg(pages)));
        QVERIFY(desktop.requests.isEmpty());

        // Cancelling the print dialog prints nothing.
        QFile::remove(file);
        printerTarget.accept = false;
        CMfPrintoutFormblatt form(nullptr);
        form.print(CMfPrintout::OutputPrinter);
        QVERIFY(!form.outputFinished);
        QVERIFY(!QFile::exists(file));
    }

    // A replaced heading prints in the user's words; sections never straddle pages and the count
    // of the first pass is the count printed.
    void blankFormPagination()
    {
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        int weatherRow = -1;
        for (int r = 0; r < model->rowCount() && weatherRow < 0; ++r)
            if (model->index(r, 0).data().toString() == QLatin1String("Wetter:"))
                weatherRow = r;
        QVERIFY2(weatherRow >= 0, "the heading Wetter: is among the print texts");
        const QModelIndex row = model->index(weatherRow, 1);
        QVERIFY(model->setData(row, "Witterung:"));

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answerFile("Speichern als PDF-Dokument", m_tmp->filePath("form.pdf"));
        CMfPrintoutFormblatt form(nullptr);
        form.print(1);
        CMfTexts::resetToDefaults();
        const QString pdf = m_tmp->filePath("form.pdf");
        QCOMPARE(printtest::pdfPageCount(pdf), form.pageCount);
        QVERIFY(printtest::pdfText(pdf, 1).contains("Witterung:"));
        QVERIFY(!printtest::pdfText(pdf).contains("Wetter:"));
        // Sections that fit on a page, with the form head on each.
        const int perPage = (form.bodyHeight - form.headHeight + form.blockGap) / (form.blockHeight + form.blockGap);
        QCOMPARE(form.pageCount, (FormHeadings.size() + perPage - 1) / perPage);
    }

    // Logo placement and the ruled lines, read back as pixels.
    void blankFormPixels()
    {
        const int logo = storeImage(pngOf(solid(400, 100, Qt::red)));
        QVERIFY(logo > 0);
        QVERIFY(exec(QString("UPDATE hnx SET logo_image_id=%1, logo_align=1").arg(logo)));
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_tmp->filePath("pixels.pdf");
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        CMfPrintoutFormblatt form(nullptr);
        form.print(1);
        const QImage page = printtest::pdfPageImage(pdf, 1, 150);
        if (qEnvironmentVariableIsSet("HNX_KEEP_PAGES"))
            page.save(qEnvironmentVariable("HNX_KEEP_PAGES") + "/blankform-1.png");
        QCOMPARE(page.width(), 1240);
        // The logo: 4:1, scaled into the 25 mm logo height, left at the left margin below the headlines.
        const QRect box = redBox(page);
        QVERIFY(!box.isEmpty());
        // The configured margins hold from the paper edge: 20 mm left, 10 mm top at 150 dpi.
        QVERIFY2(qAbs(box.left() - 118) <= 1, qPrintable(QString::number(box.left())));
        QVERIFY(qAbs(box.height() - form.logoMaxHeight) <= 2);
        QVERIFY(qAbs(box.width() - 4 * form.logoMaxHeight) <= 3);
        QVERIFY2(qAbs(box.top() - (59 + form.headlineHeight)) <= 2, qPrintable(QString::number(box.top())));
        // Four ruled lines per section in each column, all below the form head.
        const int sectionsOnPage1 =
            (form.bodyHeight - form.headHeight + form.blockGap) / (form.blockHeight + form.blockGap);
        // The picture shows the paper; the painter's origin is the printable page's corner.
        const int dx = box.left() - form.leftMargin;
        const int dy = box.top() - form.topMargin - form.headlineHeight;
        const QList<int> left = greyRows(page, dx + form.leftColumnX + form.columnWidth - 120);
        const QList<int> right = greyRows(page, dx + form.rightColumnX + form.columnWidth - 120);
        QCOMPARE(left.size(), 4 * sectionsOnPage1);
        QCOMPARE(right, left);
        QVERIFY(left.first() > dy + form.bodyTop + form.headHeight);
        QVERIFY(left.last() <= dy + form.bodyBottom);
        // Four lines 1.5 line heights apart, then the next section's heading and lines.
        const int h = form.blockGap;
        QVERIFY(qAbs(left.at(1) - left.at(0) - int(1.5 * h)) <= 1);
        QVERIFY(qAbs(left.at(4) - left.at(3) - (form.blockGap + form.blockHeight - 3 * int(1.5 * h))) <= 2);
        // Between the columns there is no line.
        QVERIFY(greyRows(page, dx + form.leftColumnX + form.columnWidth + 10).isEmpty());
    }

    // Whether there is a logo decides, not its position: with margin 0 a left logo at x 0 is drawn.
    void leftLogoAtPageEdge()
    {
        CMfConfig::instance()->leftMargin = 0;
        const int logo = storeImage(pngOf(solid(200, 200, Qt::red)));
        QVERIFY(exec(QString("UPDATE hnx SET logo_image_id=%1, logo_align=1").arg(logo)));
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_tmp->filePath("edge.pdf");
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        CMfPrintoutFormblatt form(nullptr);
        form.print(1);
        QCOMPARE(form.leftMargin, 0);
        const QRect box = redBox(printtest::pdfPageImage(pdf, 1, 150));
        QVERIFY(!box.isEmpty());
        // At the edge of the printable page, far left of where the 20 mm margin would put it.
        QVERIFY2(box.left() < 40, qPrintable(QString::number(box.left())));
    }

    // Two logos: the second on the same side moves one place on.
    void logoAlignment_data()
    {
        QTest::addColumn<int>("align1");
        QTest::addColumn<int>("align2");
        QTest::addColumn<int>("expected2");
        QTest::newRow("left,left") << 1 << 1 << 2;
        QTest::newRow("centre,centre") << 2 << 2 << 3;
        QTest::newRow("right,right") << 3 << 3 << 1;
        QTest::newRow("left,right") << 1 << 3 << 3;
        QTest::newRow("none,none") << 0 << 0 << 0;
    }
    void logoAlignment()
    {
        QFETCH(int, align1);
        QFETCH(int, align2);
        QFETCH(int, expected2);
        QVERIFY(exec(QString("UPDATE hnx SET logo_align=%1, logo2_align=%2").arg(align1).arg(align2)));
        CMfPrintout printout(nullptr, QString());
        QCOMPARE(printout.logoAlign, align1);
        QCOMPARE(printout.logo2Align, expected2);
    }

    // Bad header data: each prints the form, draws no logo, and asks nothing.
    void badHeaderData_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("storeLogo");
        QTest::addColumn<QString>("headline");
        QTest::newRow("no hnx row") << "DELETE FROM hnx" << true << "";
        QTest::newRow("logo id points nowhere")
            << "UPDATE hnx SET logo_image_id=9999, logo_align=1" << false << "Projekt Nord";
        QTest::newRow("logo bytes do not decode")
            << "UPDATE hnx SET logo_image_id=%1, logo_align=1" << false << "Projekt Nord";
        QTest::newRow("alignment 0") << "UPDATE hnx SET logo_image_id=%2, logo_align=0" << true << "Projekt Nord";
        QTest::newRow("alignment 4") << "UPDATE hnx SET logo_image_id=%2, logo_align=4" << true << "Projekt Nord";
    }
    void badHeaderData()
    {
        QFETCH(QString, sql);
        QFETCH(QString, headline);
        const int garbage = storeImage("this is not a picture");
        const int good = storeImage(pngOf(solid(300, 100, Qt::red)));
        QVERIFY(exec(sql.contains("%1")   ? sql.arg(garbage)
                     : sql.contains("%2") ? QString(sql).replace("%2", QString::number(good))
                                          : sql));
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_tmp->filePath("bad.pdf");
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        CMfPrintoutFormblatt form(nullptr);
        QVERIFY(form.logoImage.isNull() || form.logoAlign < 1 || form.logoAlign > 3);
        form.print(1);
        QVERIFY(form.outputFinished);
        QVERIFY(prompt.messages().isEmpty());
        QVERIFY(redBox(printtest::pdfPageImage(pdf, 1, 75)).isEmpty());
        const QString text = printtest::pdfText(pdf, 1);
        QVERIFY(text.contains("Baubericht-Nr.:"));
        if (!headline.isEmpty())
            QVERIFY(text.contains(headline));
        else
            QVERIFY(!text.contains("Projekt Nord"));
    }

    // The PDF file name: ".pdf" appended unless there, the folder remembered per kind.
    void pdfFileNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "Bericht"
                                   << "Bericht.pdf";
        QTest::newRow("upper-case suffix") << "Bericht.PDF"
                                           << "Bericht.PDF";
        QTest::newRow("other suffix") << "Bericht.txt"
                                      << "Bericht.txt.pdf";
    }
    void pdfFileNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QSettings().remove("PDFExport");
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QDir(m_tmp->path()).mkdir("sub");
        prompt.answerFile("Speichern als PDF-Dokument", m_tmp->filePath("sub/" + typed));
        CMfPrintout printout(nullptr, "Titel");
        printout.setOutputMode(CMfPrintout::OutputPdf);
        QVERIFY(printout.createPrinter());
        QVERIFY(printout.setupPdfOutput("Vorschlag.pdf", true, CMfPrintout::PdfDirEntry, QString()));
        // No folder remembered yet: the documents folder with the suggested name.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString expectedStart =
            QDir::toNativeSeparators((QFileInfo(documents).isDir() ? documents : QDir::homePath()) + "/Vorschlag.pdf");
        QCOMPARE(prompt.fileRequests().first().directory, expectedStart);
        QCOMPARE(prompt.caption(0), QString("Speichern als PDF-Dokument"));
        QCOMPARE(printout.pdfFile, m_tmp->filePath("sub/" + written));
        QCOMPARE(QSettings().value("PDFExport/stdEntryPDFDir").toString(), m_tmp->filePath("sub"));
        QCOMPARE(printout.pdfFolder, m_tmp->filePath("sub"));
        QPainter painter(printout.paintDevice());
        painter.drawText(100, 100, "Inhalt");
        painter.end();
        printout.finishOutput();
        QVERIFY(printout.outputFinished);
        QVERIFY(printtest::pdfText(m_tmp->filePath("sub/" + written)).contains("Inhalt"));
    }

    // A file that cannot be replaced: the Part's message, no output, the old state untouched; asked
    // again with the dialog.
    void pdfFileCannotBeReplaced()
    {
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString blocked = m_tmp->filePath("blocked.pdf");
        QVERIFY(QDir().mkpath(blocked + "/inside")); // a folder of that name cannot be replaced by a file
        {
            CMfPrintout printout(nullptr, QString());
            printout.setOutputMode(CMfPrintout::OutputPdf);
            printout.createPrinter();
            QVERIFY(!printout.setupPdfOutput(blocked, false, CMfPrintout::PdfDirEntry, QString()));
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QString("Dateifehler"));
            QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
            // The Part's words, then what lies there.
            QVERIFY(prompt.text(0).startsWith(
                QString("Die Datei\n%1\nexistiert bereits und kann nicht überschrieben werden.\nÜberprüfen "
                        "Sie\n- ob die Datei bereits geöffnet ist\n- Ihre Schreibrechte für die Datei.\n\n")
                    .arg(blocked)));
            QVERIFY(prompt.text(0).contains("lag ein Ordner"));
        }
        // Through the blank form with the dialog: refused, asked again, written to the second choice.
        prompt.clear();
        prompt.answerFile("Speichern als PDF-Dokument", blocked);
        prompt.answerFile("Speichern als PDF-Dokument", m_tmp->filePath("second.pdf"));
        {
            CMfPrintout printout(nullptr, QString());
            printout.setOutputMode(CMfPrintout::OutputPdf);
            printout.createPrinter();
            QVERIFY(printout.setupPdfOutput(QString(), true, CMfPrintout::PdfDirEntry, m_tmp->path()));
            QCOMPARE(prompt.fileRequests().size(), 2);
            QCOMPARE(prompt.fileRequests().at(1).directory, blocked);
            QCOMPARE(printout.pdfFile, m_tmp->filePath("second.pdf"));
            QCOMPARE(prompt.texts().size(), 1); // the refusal of the first choice, as above
            QVERIFY(prompt.text(0).startsWith(QStringLiteral("Die Datei\n%1\nexistiert bereits").arg(blocked)));
        }
        // The form without the repeat: nothing printed.
        prompt.clear();
        prompt.answerFile("Speichern als PDF-Dokument", blocked);
        CMfPrintoutFormblatt form(nullptr);
        CMfConfig::instance()->pdfDirectory = m_tmp->path();
        form.pdfFolder = m_tmp->path();
        form.print(1);
        QVERIFY(!form.outputFinished);
        QVERIFY(prompt.saw("existiert bereits"));
        QVERIFY(QFileInfo(blocked).isDir());
        QVERIFY(desktop.requests.isEmpty());
    }

    // A shared folder (sticky and open to all) where another user put something under the PDF's
    // name, before the run or while it paints: nothing is written through it or replaced, no pipe
    // holds the run, and the box says what lies there.
    void pdfTargetHoldingSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("duringRun");
        QTest::addColumn<QString>("told");
        const QList<QPair<QString, QString>> kinds{{"fifo", "eine Pipe"},
                                                   {"link to nowhere", "eine Verknüpfung"},
                                                   {"link to a victim", "eine Verknüpfung"},
                                                   {"folder", "ein Ordner"},
                                                   {"hard link to a victim", "eine Datei mit weiteren Namen"},
                                                   {"foreign", "gehört dem Benutzer"},
                                                   {"own file another program holds locked", "ist in Gebrauch"}};
        for (const auto &kind : kinds)
            for (bool during : {false, true})
                QTest::newRow(qPrintable(kind.first + (during ? ", while the run paints" : ", before the run")))
                    << kind.first << during << kind.second;
    }
    void pdfTargetHoldingSomethingElse()
    {
        QFETCH(QString, kind);
        QFETCH(bool, duringRun);
        QFETCH(QString, told);
        if (kind == "foreign" && !hnxtest::secondUserAvailable())
            return;
        const QString folder = sharedFolder();
        const QString victim = m_tmp->filePath("Eigenes.mf2");
        writeBytes(victim, "eigene Datei");
        const QString nowhere = m_tmp->filePath("nirgends.pdf");
        const QString target = folder + "/Bericht.pdf";
        struct stat planted;
        int lockHolder = -1;
        const auto release = qScopeGuard([&lockHolder] {
            if (lockHolder >= 0)
                ::close(lockHolder);
        });
        auto plant = [&] {
            if (kind.startsWith("own file")) {
                // As a running instance holds its diary's lock file.
                writeBytes(target, "gesperrt");
                lockHolder = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC);
                return lockHolder >= 0 && ::flock(lockHolder, LOCK_EX | LOCK_NB) == 0 &&
                       ::lstat(QFile::encodeName(target).constData(), &planted) == 0;
            }
            if (kind != "foreign")
                return oddfiles::plant(kind, target, victim, nowhere, &planted);
            writeBytes(target, "fremd");
            return ::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0 &&
                   ::lstat(QFile::encodeName(target).constData(), &planted) == 0;
        };
        if (!duringRun)
            QVERIFY(plant());

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        {
            const PipeUnblocker unblocker(kind == "fifo" ? QStringList{target} : QStringList(),
                                          int(hnxtest::hangGuard()));
            CMfPrintout printout(nullptr, QString());
            printout.setOutputMode(CMfPrintout::OutputPdf);
            QVERIFY(printout.createPrinter());
            const bool prepared = printout.setupPdfOutput(target, false, CMfPrintout::PdfDirEntry, QString());
            if (duringRun) {
                QVERIFY(prepared);
                QPainter painter(printout.paintDevice());
                painter.drawText(100, 100, "Inhalt");
                painter.end();
                QVERIFY(plant());
                printout.finishOutput();
                QVERIFY(!printout.outputFinished);
            } else {
                QVERIFY(!prepared);
            }
            QVERIFY2(!unblocker.unblockedReader(), "the print waited on the pipe");
        }
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Dateifehler"));
        const QString head = duringRun ? QString("Die PDF-Datei\n%1\nwurde nicht geschrieben.").arg(target)
                                       : QString("Die Datei\n%1\nexistiert bereits").arg(target);
        QVERIFY2(prompt.text(0).startsWith(head), qPrintable(prompt.text(0)));
        QVERIFY2(prompt.text(0).contains(told), qPrintable(prompt.text(0)));
        QVERIFY(oddfiles::unnamedMove(target, planted, {}, QString(), false).isEmpty());
        QCOMPARE(readBytes(victim), QByteArray("eigene Datei"));
        QVERIFY(!QFileInfo::exists(nowhere));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"Bericht.pdf"});
        QVERIFY(desktop.requests.isEmpty());
    }

    // A PDF of the user's own that only they may write (not read) is replaced as any other of
    // theirs: its locks are looked at through a descriptor to write.
    void pdfOverOwnFileOnlyToWrite()
    {
        const QString target = sharedFolder() + "/Bericht.pdf";
        writeBytes(target, "alt");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0200) == 0);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const bool finished = printWord(target);
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        QVERIFY(finished);
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0600) == 0);
        QVERIFY(printtest::pdfText(target).contains("Inhalt"));
    }

    // "Drucken" and, in Qt's own print dialog, print to a file in a shared folder (sticky and open
    // to all): what lies under the name is judged when the user confirms the dialog, before any
    // file is opened. A link, even one to nothing, or a pipe is refused with a box that says what
    // lies there and the dialog stays open; nothing is written through it, no file appears where
    // a link points and no pipe holds the run. A new name gets the printout; an own file is
    // replaced only when the user agrees.
    void printDialogPrintToFile_data()
    {
        QTest::addColumn<QString>("kind"); // what lies under the name: "" nothing, "own" an own file
        QTest::addColumn<int>("replace");  // the answer to the question whether to replace an own file
        QTest::addColumn<QString>("told");
        QTest::newRow("new name") << "" << 0 << "";
        QTest::newRow("own file, replaced") << "own" << int(QMessageBox::Yes) << "existiert bereits";
        QTest::newRow("own file, kept") << "own" << int(QMessageBox::No) << "existiert bereits";
        QTest::newRow("link to a file of the user's") << "link to a victim" << 0 << "eine Verknüpfung";
        QTest::newRow("link to nowhere") << "link to nowhere" << 0 << "eine Verknüpfung";
        QTest::newRow("pipe") << "fifo" << 0 << "eine Pipe";
    }
    void printDialogPrintToFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, replace);
        QFETCH(QString, told);
        const QString folder = sharedFolder();
        const QString target = folder + "/Bericht.pdf";
        const QString victim = m_tmp->filePath("Eigenes.mf2");
        writeBytes(victim, "eigene Datei");
        const QString nowhere = m_tmp->filePath("nirgends.pdf");
        struct stat planted;
        if (kind == "own")
            writeBytes(target, "alter Bericht");
        else if (!kind.isEmpty())
            QVERIFY(oddfiles::plant(kind, target, victim, nowhere, &planted));

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (replace)
            prompt.answer("existiert bereits", replace);
        QtBoxes qtBoxes;
        bool stayedOpen = false;
        printToFileInDialog(target, &stayedOpen);
        bool printed = false;
        {
            const PipeReader reader(kind == "fifo" ? target : QString());
            CMfPrintoutFormblatt form(nullptr);
            form.print(CMfPrintout::OutputPrinter);
            printed = form.outputFinished;
            QVERIFY2(!reader.waited(), "the print waited (on the pipe)");
        }
        QVERIFY2(qtBoxes.texts.isEmpty(), qPrintable(qtBoxes.texts.join('\n')));
        const bool wanted = kind.isEmpty() || replace == QMessageBox::Yes;
        QCOMPARE(printed, wanted);
        QCOMPARE(stayedOpen, !wanted);
        if (told.isEmpty()) {
            QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
        } else {
            QCOMPARE(prompt.messages().size(), 1);
            QVERIFY2(prompt.text(0).startsWith(QString("Die Datei\n%1\nexistiert bereits").arg(target)),
                     qPrintable(prompt.text(0)));
            QVERIFY2(prompt.text(0).contains(told), qPrintable(prompt.text(0)));
            if (!replace)
                QCOMPARE(prompt.title(0), QString("Dateifehler"));
        }
        if (wanted) {
            const int pages = printtest::pdfPageCount(target);
            QVERIFY(pages >= 2);
            QVERIFY(printtest::pdfText(target, pages).contains(QString("Seite %1/%1").arg(pages)));
        } else if (kind == "own") {
            QCOMPARE(readBytes(target), QByteArray("alter Bericht"));
        } else {
            QVERIFY(oddfiles::unnamedMove(target, planted, {}, QString(), false).isEmpty());
        }
        QCOMPARE(readBytes(victim), QByteArray("eigene Datei"));
        QVERIFY(!QFileInfo::exists(nowhere));
        const bool something = !kind.isEmpty() || wanted;
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 something ? QStringList{"Bericht.pdf"} : QStringList());
        QVERIFY(desktop.requests.isEmpty());
    }

    // "Drucken" to a file whose name is swapped for a link to a file of the user's right after
    // the dialog judged it and was confirmed: nothing is written through the link (the PDF is made
    // privately and placed through the door, which finds the link), the link stays as it is, and
    // the box says what lies there.
    void printDialogFileSwappedAfterOk_data()
    {
        QTest::addColumn<bool>("own"); // an own file lay there, which the user agreed to replace
        QTest::newRow("new name") << false;
        QTest::newRow("own file, replaced") << true;
    }
    void printDialogFileSwappedAfterOk()
    {
        QFETCH(bool, own);
        const QString folder = sharedFolder();
        const QString target = folder + "/Bericht.pdf";
        const QString victim = m_tmp->filePath("Eigenes.mf2");
        writeBytes(victim, "eigene Datei");
        const QString nowhere = m_tmp->filePath("nirgends.pdf");
        if (own)
            writeBytes(target, "alter Bericht");
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        if (own)
            prompt.answer("existiert bereits", QMessageBox::Yes);
        QtBoxes qtBoxes;
        bool stayedOpen = true;
        struct stat planted;
        bool swapped = false;
        printToFileInDialog(target, &stayedOpen, [&] {
            swapped = (!own || QFile::remove(target)) &&
                      oddfiles::plant("link to a victim", target, victim, nowhere, &planted);
        });
        {
            CMfPrintoutFormblatt form(nullptr);
            form.print(CMfPrintout::OutputPrinter);
            QVERIFY(!form.outputFinished);
        }
        QVERIFY(!stayedOpen);
        QVERIFY(swapped);
        QVERIFY2(qtBoxes.texts.isEmpty(), qPrintable(qtBoxes.texts.join('\n')));
        QCOMPARE(readBytes(victim), QByteArray("eigene Datei"));
        QVERIFY(oddfiles::unnamedMove(target, planted, {}, QString(), false).isEmpty());
        QCOMPARE(prompt.messages().size(), own ? 2 : 1);
        QCOMPARE(prompt.title(-1), QString("Dateifehler"));
        QVERIFY2(prompt.text(-1).startsWith(QString("Die PDF-Datei\n%1\nwurde nicht geschrieben.").arg(target)),
                 qPrintable(prompt.text(-1)));
        QVERIFY2(prompt.text(-1).contains("eine Verknüpfung"), qPrintable(prompt.text(-1)));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"Bericht.pdf"});
        QVERIFY(desktop.requests.isEmpty());
    }

    // "Drucken" to a file over the user's own PDF (they agree to replace it) on a disk with no
    // room left: the old PDF stays byte for byte, nothing else is left in the folder, and the
    // user is told.
    void printDialogOverOwnFileOnAFullDisk()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString target = m_tmp->filePath("voll/Bericht.pdf");
        QByteArray old;
        const std::unique_ptr<TestMount> disk = ownPdfOnFullDisk(target, &old);
        QVERIFY(disk);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answer("existiert bereits", QMessageBox::Yes);
        QtBoxes qtBoxes;
        bool stayedOpen = true;
        printToFileInDialog(target, &stayedOpen);
        {
            CMfPrintoutFormblatt form(nullptr);
            form.print(CMfPrintout::OutputPrinter);
            QVERIFY(!form.outputFinished);
        }
        QVERIFY(!stayedOpen);
        QVERIFY2(qtBoxes.texts.isEmpty(), qPrintable(qtBoxes.texts.join('\n')));
        QCOMPARE(prompt.messages().size(), 2);
        checkNotWrittenForRoom(prompt, target, old);
        QVERIFY(desktop.requests.isEmpty());
    }

    // A PDF while the program's private folder is swapped for another of its name, with the
    // printer's file in it a link to a file of the user's: by another user in a temporary folder
    // everyone may write without the sticky bit (where the program makes no private folder), or
    // within the user's own. The printer writes into its own folder all the same, the PDF comes
    // out whole and the user's file stays as it was.
    void pdfWhilePrivateFolderSwapped_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("temporary folder open to all, another user swaps") << true;
        QTest::newRow("the user's own temporary folder, swapped within") << false;
    }
    void pdfWhilePrivateFolderSwapped()
    {
        QFETCH(bool, shared);
        if (shared && !hnxtest::secondUserAvailable())
            return;
        // The other user reaches the temporary folder.
        QCOMPARE(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0755), 0);
        const QString temp = m_tmp->filePath("tmp");
        QVERIFY(QDir().mkdir(temp));
        QCOMPARE(::chmod(QFile::encodeName(temp).constData(), shared ? 0777 : 0700), 0);
        const QString victim = m_tmp->filePath("Eigenes.mf2");
        writeBytes(victim, "eigene Datei");
        const QByteArray former = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp));
        const auto restore = qScopeGuard([&former] {
            qputenv("TMPDIR", former);
            HNXPrintFile::setStageWatcher({});
        });
        bool swapped = false;
        HNXPrintFile::setStageWatcher([&](const QString &printerFolder, const QString &file) {
            const QString own = QFileInfo(printerFolder).absolutePath();
            const QStringList swap{"sh", "-c",
                                   QString("mv '%1' '%1.weg' && mkdir -p '%2' && ln -s '%3' '%2/%4'")
                                       .arg(own, printerFolder, victim, file)};
            const QStringList asOther{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
            const QStringList command = shared ? asOther + swap : swap;
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedChannels);
            process.start(command.first(), command.mid(1));
            swapped =
                process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        });
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString target = m_tmp->filePath("Bericht.pdf");
        QVERIFY2(printWord(target), qPrintable(prompt.texts().join('\n')));
        QCOMPARE(swapped, !shared);
        QCOMPARE(readBytes(victim), QByteArray("eigene Datei"));
        QVERIFY(printtest::pdfText(target).contains("Inhalt"));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('\n')));
    }

    // On a disk with no room left, a PDF printed over the user's own PDF of that name is not
    // written: the old one stays byte for byte, no other name is left in the folder, nothing is
    // opened, and the user is told.
    void pdfOverOwnFileOnAFullDisk()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString target = m_tmp->filePath("voll/Bericht.pdf");
        QByteArray old;
        const std::unique_ptr<TestMount> disk = ownPdfOnFullDisk(target, &old);
        QVERIFY(disk);
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        QVERIFY(!printWord(target));
        QCOMPARE(prompt.messages().size(), 1);
        checkNotWrittenForRoom(prompt, target, old);
        QVERIFY(desktop.requests.isEmpty());
    }

    // While the run paints, the shared folder holds no file of it under a name another user could
    // know beforehand (from the process id and the target's name) and take: what lies under such
    // a name is neither removed nor written through, and the PDF comes out whole.
    void pdfRunPutsNoNameIntoTheFolder_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"fifo", "link to a victim", "folder"})
            QTest::newRow(kind) << QString(kind);
    }
    void pdfRunPutsNoNameIntoTheFolder()
    {
        QFETCH(QString, kind);
        const QString folder = sharedFolder();
        const QString victim = m_tmp->filePath("Eigenes.mf2");
        writeBytes(victim, "eigene Datei");
        const QString predictable = QString("%1/.%2-%3.pdf.part")
                                        .arg(folder)
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(qHash(QString("Bericht.pdf")), 0, 16);
        struct stat planted;
        QVERIFY(oddfiles::plant(kind, predictable, victim, QString(), &planted));
        const QStringList before =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        {
            const PipeUnblocker unblocker(kind == "fifo" ? QStringList{predictable} : QStringList(),
                                          int(hnxtest::hangGuard()));
            CMfPrintout printout(nullptr, QString());
            printout.setOutputMode(CMfPrintout::OutputPdf);
            QVERIFY(printout.createPrinter());
            QVERIFY(printout.setupPdfOutput(folder + "/Bericht.pdf", false, CMfPrintout::PdfDirEntry, QString()));
            QPainter painter(printout.paintDevice());
            painter.drawText(100, 100, "Inhalt");
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     before);
            painter.end();
            printout.finishOutput();
            QVERIFY(printout.outputFinished);
            QVERIFY2(!unblocker.unblockedReader(), "the print waited on the pipe");
        }
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.text(0)));
        QVERIFY(printtest::pdfText(folder + "/Bericht.pdf").contains("Inhalt"));
        QVERIFY(oddfiles::unnamedMove(predictable, planted, {}, QString(), false).isEmpty());
        QCOMPARE(readBytes(victim), QByteArray("eigene Datei"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 before + QStringList{"Bericht.pdf"});
    }

    // A run that did not finish writes nothing over the old file and opens nothing.
    void unfinishedRunLeavesNothing()
    {
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        const QString pdf = m_tmp->filePath("old.pdf");
        {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        prompt.answerFile("Speichern als PDF-Dokument", pdf);
        {
            CMfPrintout printout(nullptr, QString());
            printout.setOutputMode(CMfPrintout::OutputPdf);
            printout.createPrinter();
            QVERIFY(printout.setupOutput(QString(), true));
            QPainter painter(printout.paintDevice());
            painter.drawText(100, 100, "halb");
            painter.end();
            // no finishOutput: the caller gave up
        }
        QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old contents"));
        QVERIFY(desktop.requests.isEmpty());
        // The destructor still saved the print configuration with the run's folder.
        QCOMPARE(QSettings().value("Printout/PDF directory").toString(), m_tmp->path());
    }

    // A preview run of two pages: pictures in a private folder, 1024 pixels wide plus the border,
    // the dialog pages through them wrapping at the ends and deletes them when it closes.
    void previewRun()
    {
        RecordingDesktop desktop;
        QStringList seen;
        QStringList labels;
        printtest::onNextDialog<CMfPrintPreview>([&](CMfPrintPreview *preview) {
            seen = preview->pageFiles;
            if (qEnvironmentVariableIsSet("HNX_KEEP_PAGES")) {
                QFile::copy(seen.value(0), qEnvironmentVariable("HNX_KEEP_PAGES") + "/preview-1.jpeg");
                preview->grab().save(qEnvironmentVariable("HNX_KEEP_PAGES") + "/preview-dialog.png");
            }
            QLabel *pageLabel = nullptr;
            for (QLabel *l : preview->findChildren<QLabel *>())
                if (l->text().startsWith("Seite"))
                    pageLabel = l;
            QVERIFY(pageLabel);
            labels << pageLabel->text();
            preview->next();
            labels << pageLabel->text();
            preview->next();
            labels << pageLabel->text();
            preview->previous();
            labels << pageLabel->text();
        });
        CMfPrintout printout(nullptr, "Vorschau");
        QVERIFY(printout.beginOutput(CMfPrintout::OutputPreview, QString(), false));
        QCOMPARE(printout.pageImage.size(), printout.pageSize());
        QPainter painter(printout.paintDevice());
        printout.initPageLayout(&painter);
        printout.pageCount = 2;
        for (int page = 1; page <= 2; ++page) {
            printout.pageNumber = page;
            printout.drawHeader(&painter);
            printout.drawFooter(&painter);
            if (page == 1)
                printout.newPage(&painter);
        }
        painter.end();
        printout.finishOutput();
        QVERIFY(printout.outputFinished);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.at(0).endsWith("picture_0001.jpeg"));
        QVERIFY(seen.at(1).endsWith("picture_0002.jpeg"));
        QVERIFY(!seen.at(0).startsWith(QDir::tempPath() + "/picture"));
        QCOMPARE(labels, (QStringList{"Seite 1/2", "Seite 2/2", "Seite 1/2", "Seite 2/2"}));
        for (const QString &file : seen)
            QVERIFY(!QFile::exists(file));
        QVERIFY(printout.pageFiles.isEmpty());
        QVERIFY(desktop.requests.isEmpty());
    }

    // The picture of a preview page: 1024 wide plus the scaled unprintable border, page centred.
    void previewPagePicture()
    {
        CMfPrintout printout(nullptr, QString());
        QVERIFY(printout.beginOutput(CMfPrintout::OutputPreview, QString(), false));
        printout.pageImage.fill(Qt::black);
        QVERIFY(printout.savePreviewPage());
        const QImage picture(printout.pageFiles.first());
        const double factor = 1024.0 / printout.pageImage.width();
        const int borderX = qMax(0, int((printout.paperRect.width() - printout.pageImage.width()) * factor));
        QCOMPARE(picture.width(), 1024 + borderX);
        const QRgb middle = picture.pixel(picture.width() / 2, picture.height() / 2);
        QVERIFY(qGray(middle) < 40);
        const QString file = printout.pageFiles.first();
        // The dialog owns the files: a run object that is destroyed without showing them removes its folder.
        QVERIFY(QFile::exists(file));
    }

    // A preview page that cannot be written is told, and no preview with a page missing is shown.
    void previewPageThatCannotBeWritten()
    {
        ScriptedPrompt prompt;
        bool shown = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *preview = qobject_cast<CMfPrintPreview *>(QApplication::activeModalWidget())) {
                shown = true;
                preview->close();
            }
        });
        closer.start(10);
        CMfPrintout printout(nullptr, "Vorschau");
        QVERIFY(printout.beginOutput(CMfPrintout::OutputPreview, QString(), false));
        QPainter painter(printout.paintDevice());
        printout.newPage(&painter);
        QCOMPARE(printout.pageFiles.size(), 1);
        // The second page's name is taken by a folder.
        const QString second = QFileInfo(printout.pageFiles.first()).dir().filePath("picture_0002.jpeg");
        QVERIFY(QDir().mkpath(second + "/belegt"));
        painter.end();
        printout.finishOutput();
        QVERIFY(!printout.outputFinished);
        QVERIFY(!shown);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QVERIFY2(prompt.text(0).contains(second), qPrintable(prompt.text(0)));
    }

    // A printout stores only the folder of its PDF: what the settings got meanwhile (a settings
    // import, say) stays.
    void runStoresOnlyItsPdfFolder()
    {
        CMfConfig::instance()->save();
        const QString imported = QFont("Liberation Serif", 13).toString();
        QSettings().setValue(HNXSettingKeys::printoutBodyFont.key(), imported);
        QSettings().setValue(HNXSettingKeys::printoutLeftMargin.key(), 31);
        {
            CMfPrintout printout(nullptr, QString());
            printout.pdfFolder = m_tmp->path();
        }
        QSettings settings;
        QCOMPARE(settings.value(HNXSettingKeys::printoutBodyFont.key()).toString(), imported);
        QCOMPARE(settings.value(HNXSettingKeys::printoutLeftMargin.key()).toInt(), 31);
        QCOMPARE(settings.value(HNXSettingKeys::printoutPdfDirectory.key()).toString(), m_tmp->path());
        CMfConfig::instance()->reload();
    }

    void previewDialogBeforeShown()
    {
        CMfPrintPreview preview(nullptr, {});
        QLabel *pageLabel = nullptr;
        for (QLabel *l : preview.findChildren<QLabel *>())
            if (l->text().startsWith("Seite"))
                pageLabel = l;
        QVERIFY(pageLabel);
        QCOMPARE(pageLabel->text(), QString("Seite 0/0"));
        QCOMPARE(preview.windowTitle(), QString("Druck-Ansicht"));
        preview.next();
        preview.previous();
        QCOMPARE(preview.currentPage, 0);
    }

    // Page frame geometry and text operations.
    void pageLineReplacement()
    {
        HNXPrintTextModel *model = CMfTexts::instance()->model;
        int row = -1;
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->rows.at(i).defaultText == "Seite ${page.cur}/${page.count}")
                row = i;
        QVERIFY(row >= 0);
        model->rows[row].printedText = "Blatt ${page.cur}";
        CMfPrintout printout(nullptr, QString());
        printout.pageNumber = 3;
        printout.pageCount = 7;
        QCOMPARE(printout.pageLineText(CMfTexts::text(CMfTexts::TextPageLine)), QString("Blatt 3"));
        QCOMPARE(printout.pageLineText("ohne"), QString("ohne"));
        CMfTexts::resetToDefaults();
        QCOMPARE(printout.pageLineText(CMfTexts::text(CMfTexts::TextPageLine)), QString("Seite 3/7"));
    }

    void headerWithoutContent()
    {
        QVERIFY(exec("UPDATE hnx SET headline_left='', headline_center='', headline_right=''"));
        for (const QString &title : {QString(), QString("Firmenliste")}) {
            CMfPrintout printout(nullptr, title);
            QVERIFY(printout.beginOutput(CMfPrintout::OutputPreview, QString(), false));
            QPainter painter(printout.paintDevice());
            printout.initPageLayout(&painter);
            painter.setFont(printout.titleFont);
            const int titleLine = title.isEmpty() ? 0 : printout.lineRect(&painter, "Xy").height();
            QCOMPARE(printout.titleLineHeight, titleLine);
            QCOMPARE(printout.bodyTop, printout.topMargin + 37 + 2 * titleLine - 1);
        }
    }

    // Margins count from the paper edge; one smaller than half the unprintable border gives 0.
    void marginsFromConfiguration_data()
    {
        QTest::addColumn<int>("millimetres");
        QTest::newRow("20 mm") << 20;
        QTest::newRow("1 mm") << 1;
        QTest::newRow("0 mm") << 0;
    }
    void marginsFromConfiguration()
    {
        QFETCH(int, millimetres);
        CMfConfig::instance()->leftMargin = millimetres;
        CMfPrintout printout(nullptr, QString());
        QVERIFY(printout.beginOutput(CMfPrintout::OutputPreview, QString(), false));
        const int border = printout.paperRect.width() - printout.pageImage.width();
        const double perMm = 150 * 0.03937007874015748;
        QCOMPARE(printout.leftMargin, int(qMax(0.0, millimetres - border * 0.5 / perMm) * perMm));
        if (millimetres * perMm < border / 2)
            QCOMPARE(printout.leftMargin, 0);
        QCOMPARE(printout.logoMaxHeight, 147); // 25 mm at 150 dpi
    }

    // The page line of a daily report carries the signature text at the right edge of the body.
    void signatureLine()
    {
        RecordingDesktop desktop;
        const QString pdf = m_tmp->filePath("signature.pdf");
        {
            QFile old(pdf); // replaced without a question
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        {
            CMfPrintout printout(nullptr, QString());
            printout.printSignatureLine = true;
            printout.setOutputMode(CMfPrintout::OutputPdf);
            printout.createPrinter();
            QVERIFY(printout.setupPdfOutput(pdf, false, 0, QString()));
            QVERIFY(!printout.openPdfWhenDone);
            QPainter painter(printout.paintDevice());
            printout.initPageLayout(&painter);
            printout.pageNumber = printout.pageCount = 1;
            printout.drawFooter(&painter);
            painter.end();
            printout.finishOutput();
            QVERIFY(printout.outputFinished);
            printout.finishOutput(); // a second call does nothing
        }
        QVERIFY(desktop.requests.isEmpty()); // not chosen by the user: not opened
        const QStringList lines = printtest::pdfText(pdf).split('\n');
        bool found = false;
        for (const QString &line : lines)
            if (line.contains("Seite 1/1") && line.indexOf("Unterschrift Bauleitung") > line.indexOf("Seite 1/1"))
                found = true;
        QVERIFY(found);
    }

    void wrapWords()
    {
        CMfPrintout printout(nullptr, QString());
        QImage image(400, 100, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(QFont("Arial", 10));
        const int width = printout.lineRect(&painter, "ab cd").width() + 1;
        QCOMPARE(printout.wrapWords(&painter, width, "eins Donaudampfschifffahrt zwei"),
                 (QStringList{"eins", "Donaudampfschifffahrt", "zwei"}));
        QCOMPARE(printout.wrapWords(&painter, width, "ab cd ef gh"), (QStringList{"ab cd", "ef gh"}));
        QCOMPARE(printout.wrapWords(&painter, width, ""), QStringList());
        // Breaking wide words: only the wide word is broken, every line fits, nothing is lost.
        const QStringList broken = printout.wrapWords(&painter, width, "eins Donaudampfschifffahrt zwei", true);
        QVERIFY2(broken.size() > 3, qPrintable(broken.join('|')));
        QCOMPARE(broken.first(), QStringLiteral("eins"));
        QCOMPARE(broken.join(QString()), QStringLiteral("einsDonaudampfschifffahrtzwei"));
        for (const QString &line : broken)
            QVERIFY2(printout.lineRect(&painter, line).width() <= width, qPrintable(line));
    }

    // A printout measures the same texts many times; every answer must be the one Qt's layout
    // gives for that font, box, flags and device, whatever was measured before it.
    void measuringRepeatedTexts()
    {
        CMfPrintout printout(nullptr, QString());
        QImage screen(800, 600, QImage::Format_RGB32);
        QImage page(800, 600, QImage::Format_RGB32);
        page.setDotsPerMeterX(5906); // 150 dpi, as the printouts' pages
        page.setDotsPerMeterY(5906);
        QPainter onScreen(&screen), onPage(&page);
        QFont bold("Arial", 10);
        bold.setBold(true);
        const QString text = "8,50 Mannstunden Facharbeiter Baufirma 1 GmbH";
        struct Case {
            QPainter *painter;
            QFont font;
            QRect rect;
            int flags;
            qreal scale;
        };
        const int wrap = CMfPrintout::CellFlags;
        const QList<Case> cases = {
            {&onScreen, QFont("Arial", 10), QRect(0, 0, 120, 0), wrap, 1},
            {&onScreen, QFont("Arial", 10), QRect(37, 411, 120, 0), wrap, 1}, // moved
            {&onScreen, bold, QRect(37, 411, 120, 0), wrap, 1},               // other weight
            {&onScreen, QFont("Arial", 12), QRect(37, 411, 120, 0), wrap, 1}, // other size
            {&onScreen, QFont("Arial", 10), QRect(37, 411, 60, 0), wrap, 1},  // narrower: more lines
            {&onScreen, QFont("Arial", 10), QRect(37, 411, 120, 0), CMfPrintout::LineFlags, 1},
            {&onPage, QFont("Arial", 10), QRect(37, 411, 120, 0), wrap, 1}, // other resolution
            {&onPage, QFont("Arial", 10), QRect(37, 411, 120, 0), wrap, 2}, // scaled painter
            {&onScreen, QFont("Arial", 10), QRect(0, 0, 120, 0), wrap, 1},  // the first again
        };
        QSet<QString> distinct;
        for (const Case &c : cases) {
            c.painter->resetTransform();
            c.painter->scale(c.scale, c.scale);
            c.painter->setFont(c.font);
            const QRect expected = c.painter->boundingRect(c.rect, c.flags, text);
            QCOMPARE(printout.textRect(c.painter, c.rect, text, c.flags), expected);
            QCOMPARE(printout.lineRect(c.painter, text).size(),
                     c.painter->boundingRect(QRect(), CMfPrintout::LineFlags, text).size());
            distinct.insert(QString("%1x%2").arg(expected.width()).arg(expected.height()));
        }
        // The cases do measure differently, so a stale answer would show.
        QVERIFY(distinct.size() >= 5);
    }

    void captions_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("colon");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("lines");
        QTest::newRow("all five") << QStringList{"a", "b", "c", "d", "e"} << true << "a: b\n$c\nd, e"
                                  << "a, b\nc, d\ne";
        QTest::newRow("no colon") << QStringList{"a", "b", "c", "d", "e"} << false << "a b\n$c\nd, e"
                                  << "a, b\nc, d\ne";
        QTest::newRow("first empty") << QStringList{"", "b", "c", "d", "e"} << true << "b\n$c\nd, e"
                                     << ", b\nc, d\ne";
        QTest::newRow("second empty") << QStringList{"a", "", "c", "d", ""} << true << "a\n$c\nd"
                                      << "a\nc, d";
        QTest::newRow("fewer than five") << QStringList{" a", "b "} << true << "a\nb"
                                         << "a\nb";
    }
    void captions()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, colon);
        QFETCH(QString, photo);
        QFETCH(QString, lines);
        QList<TextCell> cells;
        for (const QString &f : fields)
            cells << TextCell(f);
        CMfPrintout printout(nullptr, QString());
        QCOMPARE(printout.formatPhotoCaption(cells, colon), photo);
        QCOMPARE(printout.formatCaptionLines(cells), lines);
    }

    void dateWithDayName()
    {
        CMfPrintout printout(nullptr, QString());
        QCOMPARE(printout.dateWithDayName("2015-03-02"),
                 QString("Montag, ") + QLocale().toString(QDate(2015, 3, 2), QLocale::ShortFormat));
        QVERIFY(printout.dateWithDayName("2015-02-30").isNull());
        QVERIFY(printout.dateWithDayName("").isNull());
        QVERIFY(printout.dateWithDayName("gestern").isNull());
    }

private:
    HNXDocument m_doc;
    std::unique_ptr<QTemporaryDir> m_tmp;
    int m_shared = 0;

    // A folder every user may put names into, as a project folder shared on one computer.
    QString sharedFolder()
    {
        const QString folder = m_tmp->filePath(QString("geteilt %1").arg(++m_shared));
        if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 01777) != 0)
            return QString();
        return folder;
    }
    // In the next print dialog: print to a file named target, and OK; stayedOpen: whether the
    // dialog stayed open after OK; confirmed runs once it has closed.
    static void printToFileInDialog(const QString &target, bool *stayedOpen,
                                    const std::function<void()> &confirmed = {})
    {
        printtest::onNextDialog<QPrintDialog>([target, stayedOpen, confirmed](QPrintDialog *dialog) {
            auto *printers = dialog->findChild<QComboBox *>("printers");
            auto *fileName = dialog->findChild<QLineEdit *>("filename");
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(printers && fileName && buttons);
            // Print to file is the last entry (the only one without printers).
            printers->setCurrentIndex(printers->count() - 1);
            QVERIFY(fileName->isEnabled());
            fileName->setText(target);
            buttons->button(QDialogButtonBox::Ok)->click();
            *stayedOpen = dialog->isVisible();
            if (!*stayedOpen && confirmed)
                confirmed();
        });
    }
    // Fills the disk of path's folder with a file at path.
    static bool fillFolder(const QString &path)
    {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return true;
    }
    // The user's own PDF at target (its content in old), on a small disk mounted at its folder and
    // then filled up; null where that disk could not be had.
    static std::unique_ptr<TestMount> ownPdfOnFullDisk(const QString &target, QByteArray *old)
    {
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            return nullptr;
        auto disk = std::make_unique<TestMount>(TestMount::SmallDisk, folder, "1m");
        if (!disk->isMounted()) {
            qWarning().noquote() << disk->error();
            return nullptr;
        }
        *old = "%PDF-1.4 alter Bericht\n" + QByteArray(300000, 'x');
        writeBytes(target, *old);
        if (readBytes(target) != *old || !fillFolder(folder + "/Füllung"))
            return nullptr;
        return disk;
    }
    // That a PDF to target, over the user's own (old), was not written for want of room: the last
    // box says so, the old PDF stays byte for byte, and nothing else is left in the folder.
    static void checkNotWrittenForRoom(const ScriptedPrompt &prompt, const QString &target, const QByteArray &old)
    {
        QCOMPARE(prompt.title(-1), QString("Dateifehler"));
        QVERIFY2(prompt.text(-1).startsWith(QString("Die PDF-Datei\n%1\nwurde nicht geschrieben.").arg(target)),
                 qPrintable(prompt.text(-1)));
        QCOMPARE(readBytes(target), old);
        QCOMPARE(QDir(QFileInfo(target).absolutePath())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"Bericht.pdf", "Füllung"}));
    }
    // A run that writes a PDF of the word "Inhalt" to target without asking; whether it finished.
    static bool printWord(const QString &target)
    {
        CMfPrintout printout(nullptr, QString());
        printout.setOutputMode(CMfPrintout::OutputPdf);
        if (!printout.createPrinter() || !printout.setupPdfOutput(target, false, CMfPrintout::PdfDirEntry, QString()))
            return false;
        QPainter painter(printout.paintDevice());
        painter.drawText(100, 100, "Inhalt");
        painter.end();
        printout.finishOutput();
        return printout.outputFinished;
    }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    static QByteArray readBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
};

HNX_TEST_MAIN(TestPrintout)
#include "tst_printout.moc"
