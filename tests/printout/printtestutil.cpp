/*
 * Turns printed output into plain values that tests can compare. The PDF functions start Poppler's
 * command-line tools through run() and parse what they print; positions of words are in points,
 * measured from the top left of the page, and page numbers start at 1. The checks return lists of
 * messages, where an empty list means nothing was found; they build on each other, from pdfWords()
 * and pdfPageImages() through textLayerFaults() to FooterTexts::faults(). Recorded QPicture files
 * take another path: they are replayed into a paint engine that collects text items and draws
 * nothing.
 */
#include "printtestutil.h"

#include "hnxfonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace
{
// A failure only produces a warning. The caller still gets whatever reached standard output, often
// an empty string, so the parsers have to cope with that: pdfPageCount() turns it into -1,
// pdfWords() into an empty list.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The exit code is read only once the program has finished. A program still running after 60
    // seconds is killed when process is destroyed.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << program << arguments << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

namespace printtest
{
void registerTestFonts()
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    for (const char *file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
        // A negative id means the font could not be loaded. Stopping here keeps tests from
        // measuring text in some other font with other widths.
        if (QFontDatabase::addApplicationFont(folder + QLatin1String(file)) < 0)
            qFatal("test font %s is missing (package fonts-liberation)", file);
    }
    hnxInstallFontSubstitutes();
}

// Hands back the path it was given, so the call can stand directly as an argument where a file
// name is needed.
QString writeJpeg(const QString &path, int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "JPEG", 90);
    return path;
}

// readfile() belongs to the sqlite3 command-line shell, so the statement has to be run there. File
// and size are each used twice, since arg() replaces every occurrence of a place marker: the row
// gets the same picture in both of its sets of columns.
QString pictureSql(int id, const QString &file, int width, int height)
{
    return QStringLiteral("INSERT INTO image VALUES (%1, readfile('%2'), 'image/jpeg', %3, %4, readfile('%2'), "
                          "'image/jpeg', %3, %4);\n")
        .arg(id)
        .arg(file)
        .arg(width)
        .arg(height);
}

// Returns -1 when there is no "Pages:" line, so a PDF that could not be read differs from any real
// count.
int pdfPageCount(const QString &pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfPageSize(const QString &pdf)
{
    // The dot does not match a line break, so the capture ends with the line, as in "595.276 x
    // 841.89 pts (A4)". Without a page range pdfinfo reports the first page.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString pdfText(const QString &pdf)
{
    // The final "-" sends the text to standard output, where run() picks it up; otherwise
    // pdftotext would write a file beside the PDF.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString pdfText(const QString &pdf, int page, TextOrder order)
{
    QStringList arguments{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
                          QStringLiteral("-")};
    // Options have to come before the file name, hence prepend and not append.
    if (order == TextOrder::Layout)
        arguments.prepend(QStringLiteral("-layout"));
    return run(QStringLiteral("pdftotext"), arguments);
}

// Pages are rendered to pdftoppm's own uncompressed format: the same pixels as PNG, without the
// compression that took most of the rendering time.
QImage pdfPageImage(const QString &pdf, int page, int dpi)
{
    // The directory is deleted on return. The image is read completely by the QImage constructor
    // before that, so it outlives its file.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile no page number is added to the name, so the result is page.ppm whatever the
    // length of the document.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".ppm"));
}

QVector<QImage> pdfPageImages(const QString &pdf, int dpi)
{
    // Holds the rendered files only until they are loaded; all of them go when the function
    // returns.
    QTemporaryDir dir;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), pdf, dir.filePath(QStringLiteral("page"))});
    // page-1.ppm or page-01.ppm ..., by the number of pages
    QMap<int, QImage> byNumber;
    const QRegularExpression number(QStringLiteral("page-(\\d+)\\.ppm"));
    for (const QString &file : QDir(dir.path()).entryList({QStringLiteral("page-*.ppm")})) {
        const QRegularExpressionMatch m = number.match(file);
        if (m.hasMatch())
            byNumber.insert(m.captured(1).toInt(), QImage(dir.filePath(file)));
    }
    // QMap returns its values in key order, so with every page rendered the image of page n is at
    // index n - 1. textLayerFaults() relies on that.
    return byNumber.values().toVector();
}

QList<PdfImage> pdfImages(const QString &pdf)
{
    QList<PdfImage> images;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    // The first two lines are the column headings and the dashes under them.
    for (const QString &line : lines.mid(2)) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // Index 13 is the last one read, so 14 fields are needed; this also drops the empty line
        // at the end. Masks have other types, such as smask, and are not counted.
        if (f.size() < 14 || f.at(2) != QLatin1String("image"))
            continue;
        PdfImage image;
        image.page = f.at(0).toInt();
        // Printed size is pixels divided by pixels per inch, times 25.4: 300 pixels at 150 ppi are
        // 50.8 mm. The lower limit of 1 avoids dividing by zero.
        image.millimetres = QSizeF(f.at(3).toDouble() * 25.4 / qMax(1.0, f.at(12).toDouble()),
                                   f.at(4).toDouble() * 25.4 / qMax(1.0, f.at(13).toDouble()));
        images << image;
    }
    return images;
}

// The box is in points and page must have been rendered at the same dpi, or the wrong area is
// counted. A box outside the image gives 0.
int colouredPixels(const QImage &page, const QRectF &box, int dpi)
{
    // Drawn in by a pixel on each side to keep out what touches the border. At 100 dpi, 72 to 144
    // points become pixels 100 to 200, of which 101 to 199 are counted.
    const QRect pixels(QPoint(int(box.left() * dpi / 72.0) + 1, int(box.top() * dpi / 72.0) + 1),
                       QPoint(int(box.right() * dpi / 72.0) - 1, int(box.bottom() * dpi / 72.0) - 1));
    int coloured = 0;
    const QRect area = pixels.intersected(page.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The spread between the strongest and weakest channel tells colour from grey: black,
            // white and grey have 0, pure red has 255. The comparison adds 1 or 0.
            coloured += qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue())) > 100;
        }
    return coloured;
}

// Pages are numbered by counting the page elements as they go by, so a word belongs to the page
// opened last. Broken or empty output ends the loop as well, because atEnd() is also true after a
// parse error.
QList<PdfWord> pdfWords(const QString &pdf)
{
    QList<PdfWord> words;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            // Taken before readElementText(), which moves the reader on to the end tag, where the
            // attributes are gone.
            const QXmlStreamAttributes a = xml.attributes();
            PdfWord word;
            word.page = page;
            word.box =
                QRectF(QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()),
                       QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()));
            word.text = xml.readElementText();
            words << word;
        }
    }
    return words;
}

// Compares each pair once and expects boxes in points. Words on different pages never count as
// overlapping.
QStringList overlappingWords(const QList<PdfWord> &words)
{
    QStringList found;
    const double tolerance = 0.5; // points; rounding of the glyph boxes
    for (int i = 0; i < words.size(); ++i)
        for (int j = i + 1; j < words.size(); ++j) {
            const PdfWord &a = words.at(i), &b = words.at(j);
            // Two words share a line when their centres are less than half the smaller height
            // apart: with heights 10 and 8 the limit is 4 points.
            const double height = qMin(a.box.height(), b.box.height());
            const bool sameLine = a.page == b.page && qAbs(a.box.center().y() - b.box.center().y()) < height / 2;
            // Negative when there is a gap. Words from 10 to 50 and from 49 to 80 overlap by 1
            // point, which is over the tolerance and reported.
            const double overlap = qMin(a.box.right(), b.box.right()) - qMax(a.box.left(), b.box.left());
            if (sameLine && overlap > tolerance)
                found << QStringLiteral("%1 | %2 (page %3)").arg(a.text, b.text).arg(a.page);
        }
    return found;
}
// Compares the text layer with the rendered pages: words must not overlap, must lie on the paper,
// and must have visible ink where the text layer puts them.
QStringList textLayerFaults(const QString &pdf)
{
    QStringList faults;
    const QList<PdfWord> words = pdfWords(pdf);
    const int dpi = 100;
    const QVector<QImage> images = pdfPageImages(pdf, dpi);
    // The test for an empty list also catches a page count of 0, which would otherwise equal the
    // number of images.
    if (images.size() != pdfPageCount(pdf) || images.isEmpty())
        faults << QStringLiteral("%1 pages rendered, not %2").arg(images.size()).arg(pdfPageCount(pdf));
    for (int page = 1; page <= images.size(); ++page) {
        QList<PdfWord> onPage;
        for (const PdfWord &word : words)
            if (word.page == page)
                onPage << word;
        faults << overlappingWords(onPage);
        const QImage &image = images.at(page - 1);
        // The paper size is worked back from whole pixels: 827 pixels at 100 dpi are 595.44
        // points. The half point allowed below covers such rounding.
        const QSizeF paper(image.width() * 72.0 / dpi, image.height() * 72.0 / dpi);
        for (const PdfWord &word : qAsConst(onPage)) {
            const QRectF box = word.box;
            if (box.left() < -0.5 || box.top() < -0.5 || box.right() > paper.width() + 0.5 ||
                box.bottom() > paper.height() + 0.5)
                faults << QStringLiteral("\"%1\" past the paper's edge (page %2, %3 %4 %5 %6 pt)")
                              .arg(word.text)
                              .arg(page)
                              .arg(box.left())
                              .arg(box.top())
                              .arg(box.right())
                              .arg(box.bottom());
            // The last fifth of the word (3 points at the least), a little inside its box.
            const double from = box.right() - qMax(box.width() / 5, 3.0);
            // Only the end is examined, because a word cut off on the right still has ink at its
            // start. A word 50 points wide ending at 100 is examined from 90, which is pixels 125
            // to 137 at 100 dpi.
            const QRect end(QPoint(int(from * dpi / 72.0), int(box.top() * dpi / 72.0) + 1),
                            QPoint(int(box.right() * dpi / 72.0) - 1, int(box.bottom() * dpi / 72.0) - 1));
            bool ink = false;
            const QRect area = end.intersected(image.rect());
            for (int y = area.top(); y <= area.bottom() && !ink; ++y)
                for (int x = area.left(); x <= area.right() && !ink; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // One dark channel is enough, so coloured text counts as ink too: pure red has
                    // a minimum of 0. The search stops at the first such pixel.
                    ink = qMin(c.red(), qMin(c.green(), c.blue())) < 180;
                }
            // Words of 2 points or less, such as a thin stroke, are too narrow for this test and
            // are not reported.
            if (!ink && box.width() > 2)
                faults << QStringLiteral("\"%1\" is in the text but not seen (page %2)").arg(word.text).arg(page);
        }
    }
    return faults;
}

// Call this from a test's _data function. The column names and types must stay the same as those
// FooterTexts::fetch() asks for.
void footerTextRows()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("shortened");
    // The cut by length can fall inside a word: this text ends in "790" and the right one in "07".
    // FooterTexts::faults() looks for these remains like any other word.
    const QString left = QStringLiteral("Architekturbüro Brenner + Wolf Partnerschaftsgesellschaft mbB, Kaiser-Joseph-"
                                        "Straße 268, 79098 Freiburg im Breisgau")
                             .left(92);
    const QString centre =
        QStringLiteral("Bauvorhaben Neubau Wohn- und Geschäftshaus mit Tiefgarage, Lindenweg 12, 79112 Freiburg, "
                       "Bauabschnitt 2 Rohbau und Ausbau, Bauherr Stadtbau Freiburg GmbH")
            .left(139);
    const QString right =
        QStringLiteral("Bauleitung Lindenweg 12, 79112 Freiburg, Telefon 0761 1234567, Telefax 0761 12345").left(73);
    QTest::newRow("long lines") << left << centre << right << false;
    QTest::newRow("centre wider than the body") << QStringLiteral("Architekturbüro Brenner + Wolf") << centre
                                                << QStringLiteral("Lindenweg 12, 79112 Freiburg") << false;
    QTest::newRow("lines of their own") << QStringLiteral("Architekturbüro Brenner + Wolf\nKaiser-Joseph-Straße 268\n"
                                                          "79098 Freiburg")
                                        << QStringLiteral("Bauvorhaben Lindenweg 12\nBauabschnitt 2")
                                        << QStringLiteral("Telefon 0761 1234567\nTelefax 0761 1234568") << false;
    // The only row with shortened set, so faults() demands an ellipsis on each page here.
    QTest::newRow("more lines than a footer shows") << QStringLiteral("Zeile1\nZeile2\nZeile3\nZeile4\nZeile5\nZeile6")
                                                    << QStringLiteral("Mitte") << QStringLiteral("rechts") << true;
    // A word wider than its side: broken over lines inside it, clear of the centre's lines beside.
    QTest::newRow("side word wider than its side")
        << QStringLiteral("Bauleitung www.architekturbuero-brenner-wolf-partnerschaftsgesellschaft-freiburg-im-"
                          "breisgau.example/bautagebuch/lindenweg")
        << QStringLiteral("Bauvorhaben Lindenweg 12\nBauabschnitt 2 Rohbau\nBauherr Stadtbau Freiburg")
        << QStringLiteral("Telefon 0761 1234567") << false;
}

// Does what QFETCH does, but fills members where the macro would declare local variables. It works
// only while a data row is current, and each type must match its addColumn() call, since the
// pointer is cast unchecked.
FooterTexts FooterTexts::fetch()
{
    FooterTexts texts;
    texts.left = *static_cast<QString *>(QTest::qData("left", qMetaTypeId<QString>()));
    texts.centre = *static_cast<QString *>(QTest::qData("centre", qMetaTypeId<QString>()));
    texts.right = *static_cast<QString *>(QTest::qData("right", qMetaTypeId<QString>()));
    texts.shortened = *static_cast<bool *>(QTest::qData("shortened", qMetaTypeId<bool>()));
    return texts;
}

// The UPDATE has no WHERE clause, so it sets the footer in every row of hnx.
QString FooterTexts::sql() const
{
    // Builds an SQL expression with line breaks as char(10) and quotes doubled: the lines a and
    // b's become 'a' || char(10) || 'b''s'. An empty text gives ''.
    const auto literal = [](const QString &text) {
        QStringList lines;
        for (QString line : text.split(QLatin1Char('\n')))
            lines << QLatin1Char('\'') + line.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        return lines.join(QStringLiteral(" || char(10) || "));
    };
    // All three texts go into a single arg() call, so a percent sign with a digit inside one of
    // them is not taken for a place marker.
    return QStringLiteral("UPDATE hnx SET footer_left = %1, footer_center = %2, footer_right = %3;\n")
        .arg(literal(left), literal(centre), literal(right));
}

// Adds to the general text checks that each page shows all the footer's words, or the ellipsis
// where shortening is expected. The same footer is looked for on every page.
QStringList FooterTexts::faults(const QString &pdf) const
{
    QStringList faults = textLayerFaults(pdf);
    const QList<PdfWord> words = pdfWords(pdf);
    const int pages = pdfPageCount(pdf);
    // Line breaks count as white space here, so it does not matter where the print wraps the
    // texts.
    const QStringList wanted = QStringList({left, centre, right})
                                   .join(QLatin1Char(' '))
                                   .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int page = 1; page <= pages; ++page) {
        QStringList shown;
        bool marked = false;
        for (const PdfWord &word : words) {
            if (word.page != page)
                continue;
            shown << word.text;
            marked = marked || word.text.contains(QChar(0x2026));
        }
        if (shortened && !marked)
            faults << QStringLiteral("no \u2026 on page %1").arg(page);
        // Shortened text lacks words, so a page with the ellipsis is not searched for missing
        // ones.
        if (marked)
            continue;
        QStringList missing;
        // Each hit is taken out of shown, so a word wanted twice must be printed twice: "79112"
        // stands in both the centre and the right text of the first row.
        for (const QString &word : wanted)
            if (!shown.removeOne(word))
                missing << word;
        // A word wider than its column stands in pieces, one a line, from the top down.
        QList<PdfWord> pieces;
        // After the exact matches, shown holds only words not yet accounted for; these are the
        // candidates for pieces of a broken word.
        for (const PdfWord &word : words)
            if (word.page == page && shown.contains(word.text))
                pieces << word;
        std::sort(pieces.begin(), pieces.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.box.top() < b.box.top(); });
        // Pieces are taken off the front of the word in order: "abcdef" with "abc" above "def"
        // leaves nothing and counts as found. A piece that does not fit the front is passed over.
        for (const QString &word : qAsConst(missing)) {
            QString rest = word;
            for (const PdfWord &piece : qAsConst(pieces))
                if (!piece.text.isEmpty() && rest.startsWith(piece.text))
                    rest.remove(0, piece.text.size());
            if (!rest.isEmpty())
                faults << QStringLiteral("\"%1\" missing on page %2").arg(word).arg(page);
        }
    }
    return faults;
}

// The result is indexed by page number; entry 0 is an empty filler. A page without text keeps 0
// points.
QVector<PdfSmallestText> pdfSmallestTexts(const QString &pdf)
{
    QVector<PdfSmallestText> smallest(1);
    QHash<QString, int> sizes;
    // Zoom 1 keeps font sizes in points, where pdftohtml's default would enlarge them. Images are
    // left out with -i.
    QXmlStreamReader xml(
        run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"),
                                          QStringLiteral("1"), QStringLiteral("-stdout"), QStringLiteral("-q"), pdf}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            smallest.append(PdfSmallestText());
        } else if (xml.name() == QLatin1String("fontspec")) {
            // Texts refer to their font only by id, so the sizes are collected as the fontspec
            // elements come by and looked up for each text.
            sizes.insert(a.value(QLatin1String("id")).toString(), a.value(QLatin1String("size")).toInt());
        } else if (xml.name() == QLatin1String("text") && smallest.size() > 1) {
            const int points = sizes.value(a.value(QLatin1String("font")).toString());
            // Bold, italic and linked text sits in child elements, at which a plain
            // readElementText() would stop with an error.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            PdfSmallestText &page = smallest.last();
            // Zero points means no text has been recorded for the page yet. Among equal sizes the
            // first text stays.
            if (!text.isEmpty() && (page.points == 0 || points < page.points))
                page = {points, text};
        }
    }
    return smallest;
}

// Finds the footer by its page number, a word such as "2/5". The result is indexed by page, with
// -1 where there is none; if several words on a page match, the last one counts.
QVector<double> footerTops(const QList<PdfWord> &words, int pages)
{
    QVector<double> tops(pages + 1, -1.0);
    const QRegularExpression pageLine(QStringLiteral("^\\d+/\\d+$"));
    for (const PdfWord &word : words)
        if (word.page >= 0 && word.page <= pages && pageLine.match(word.text).hasMatch())
            tops[word.page] = word.box.top();
    return tops;
}
// Takes only words that lie wholly between left and right; one that crosses either edge is left
// out.
QString columnText(const QList<PdfWord> &words, int page, double left, double right)
{
    QList<PdfWord> column;
    for (const PdfWord &word : words)
        if (word.page == page && word.box.left() >= left && word.box.right() <= right)
            column << word;
    // Reading order: by line first, then from left to right. With heights of 10, centres at 100
    // and 103 are on one line, since 3 is less than 5, and the left edge decides.
    std::sort(column.begin(), column.end(), [](const PdfWord &a, const PdfWord &b) {
        const double height = qMin(a.box.height(), b.box.height());
        if (qAbs(a.box.center().y() - b.box.center().y()) >= height / 2)
            return a.box.center().y() < b.box.center().y();
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const PdfWord &word : column)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}
// The leftmost "am" or "vom" on the page marks where the period column begins, and the words
// wholly left of it are the names. Spaces are removed, so wrapping between words does not change
// the result. Messages are added to faults, which must not be null; without a period the result is
// a null string.
QString totalsNames(const QString &pdf, int page, QStringList *faults)
{
    QList<PdfWord> words;
    double periodX = -1;
    for (const PdfWord &word : pdfWords(pdf)) {
        if (word.page != page)
            continue;
        words << word;
        if ((word.text == QLatin1String("am") || word.text == QLatin1String("vom")) &&
            (periodX < 0 || word.box.left() < periodX))
            periodX = word.box.left();
        if (word.box.right() > 590) // A4 is 595 points wide
            *faults << QStringLiteral("off the paper: %1").arg(word.text);
    }
    *faults << overlappingWords(words);
    if (periodX < 0)
        return QString();
    return columnText(words, page, 0, periodX).remove(QLatin1Char(' '));
}

namespace
{
// Records text items in the order they are painted. Each shape passes through filled(), which
// notes whether its fill has the marking colour, and the next text item uses up that note.
class TextEngine : public QPaintEngine
{
public:
    QStringList texts;
    // The texts drawn right after a shape filled with the marking colour.
    QStringList marked;
    // Has to be set before playback, because the colours are compared while the shapes arrive.
    QColor marking;
    // Every feature: shapes come here as shapes, not drawn into images by the painter.
    TextEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        // The state passed in describes changes only, so the brush is taken over when flagged and
        // kept for the shapes that follow.
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    // Pictures are ignored and leave the note for the next text untouched.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath &) override { filled(); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { filled(); }
    void drawRects(const QRectF *, int) override { filled(); }
    void drawRects(const QRect *, int) override { filled(); }
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        texts << item.text();
        if (m_nextMarked)
            marked << item.text();
        // One filled shape marks one text item at most; a second text after it is not marked.
        m_nextMarked = false;
    }
    Type type() const override { return User; }

private:
    // Assigned afresh for each shape, so a later shape with another fill, or none, cancels an
    // earlier mark.
    void filled() { m_nextMarked = m_brush.style() == Qt::SolidPattern && m_brush.color() == marking; }
    QBrush m_brush;
    bool m_nextMarked = false;
};

class TextDevice : public QPaintDevice
{
public:
    // Mutable because paintEngine() is const yet has to return a pointer through which the engine
    // can be changed.
    mutable TextEngine engine;
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    // Describes an A4 page in hundredths of a millimetre: 2540 units per inch are 100 per
    // millimetre, so 210 mm make 21000 units. Pixel sizes, millimetres and resolution must be
    // changed together to stay consistent.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 21000;
        case PdmHeight:
            return 29700;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 2540;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};
} // namespace

namespace
{
// The returned engine is part of page, so the caller must keep page alive while reading from it.
// If the picture cannot be loaded, nothing is played and the lists stay empty.
TextEngine &playPicture(const QString &pictureFile, TextDevice &page)
{
    QPicture picture;
    if (picture.load(pictureFile)) {
        // The painter lives only in this block, so painting has ended before the results are read.
        QPainter painter(&page);
        painter.drawPicture(0, 0, picture);
    }
    return page.engine;
}
} // namespace

QStringList pictureTexts(const QString &pictureFile)
{
    TextDevice page;
    return playPicture(pictureFile, page).texts;
}

// Returns the texts that directly follow a solid shape in the given colour, for instance the label
// on a highlighted field. The colour must match exactly, including its alpha.
QStringList pictureMarkedTexts(const QString &pictureFile, const QColor &marking)
{
    TextDevice page;
    page.engine.marking = marking;
    return playPicture(pictureFile, page).marked;
}

} // namespace printtest
