/*
 * Runs the print engine from end to end and checks the result in one of two ways: it prints to a
 * PDF and reads that back with command line tools, or it lays out onto a QPicture and inspects the
 * positioned items. Each run follows one order: a device, an adapter on it, a manager on the
 * adapter, then fonts, colours, pages and layouts under names, then the items, then prepare().
 * Pages and work counters are read only after that call. The tests share just a temporary
 * directory. The last four tests bound counted work instead of time, so the speed of the machine
 * doesn't decide them.
 */
#include "drivenclock.h"
#include "fixeditems.h"
#include "flowitems.h"
#include "flowtableitem.h"
#include "hnxtest.h"
#include "hostilepictures.h"
#include "layout.h"
#include "layoutoutput.h"
#include "pageoutput.h"
#include "printmanager.h"
#include "printqtbackend.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <memory>

using namespace print;
using print::helper::Position;
using print::helper::Scale;

namespace
{

// A word as the PDF shows it. Pages count from 1 and y grows downwards from the top of the paper,
// so a box can be compared directly with pt() of a frame edge.
struct Word {
    QString text;
    int page;
    double xMin, yMin, xMax, yMax; // points
};

// Words of a PDF with their boxes, from pdftotext -bbox.
QList<Word> pdfWords(const QString &pdf)
{
    // If pdftotext cannot be started the output is empty and so is the returned list; the callers
    // then fail in their own comparisons.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<Word> words;
    int page = 0;
    // One pattern finds both page starts and words, so walking the matches in document order is
    // enough to know the page of each word. Only the word branch fills the five captures. Entities
    // such as &amp; are not decoded, so the words of a test should keep to characters that HTML
    // leaves as they are.
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words << Word{
            m.captured(5),           page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble()};
    }
    return words;
}

// Hundredths of a millimetre to points: 2000 is 20 mm and gives about 56.7.
double pt(int himetric)
{
    return himetric / 100.0 * 72.0 / 25.4;
}

// One print run onto a PDF: build() fills the manager, then every page is printed.
template <typename Build> int renderPdf(const QString &file, Build build)
{
    // Full page mode makes positions count from the edge of the paper instead of the printer's
    // margin. The tests need this when they compare pt(2000) with a frame that begins at 20 mm.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    adapter::PrintQTAdapter adapter(&printer);
    int pages = 0;
    {
        // The inner scope ends the manager before the adapter and the printer it was built on. All
        // three are gone when the function returns, so the callers read the file only after the
        // call.
        PrintManager manager(&adapter);
        build(manager);
        manager.prepare();
        // Flowing content decides its number of pages during prepare(), so the count is taken
        // after it.
        pages = manager.pageCount();
        for (int i = 0; i < pages; ++i) {
            // The printer already stands on its first page. A newPage() before page 0 would put an
            // empty sheet in front and shift every page number read back from the PDF.
            if (i > 0)
                printer.newPage();
            manager.printPage(i);
        }
    }
    return pages;
}

// Defines the names "black" and "f" that text() refers to. The font size is 40 tenths of a
// millimetre, so 4 mm.
void standardFonts(PrintManager &m)
{
    m.createColor(QStringLiteral("black"), Qt::black);
    m.createFont(QStringLiteral("f"), QStringLiteral("Arial"), Scale(UNIT_LOMETRIC, 40), false, false);
}

// The item refers to font and colour by name only, so an unknown font can be given here and shows
// its effect in the layout pass; everyPassEnds uses that. The caller hands the raw pointer on to
// an output or a table, and keeps it if a table refuses it. The highlight flag is needed by the
// tests that search for hits.
output::flow::FlowTextItem *text(const QString &content, const QString &font = QStringLiteral("f"))
{
    auto *t = new output::flow::FlowTextItem;
    t->font = font;
    t->color = QStringLiteral("black");
    t->content = content;
    t->highlight = true;
    return t;
}

// Takes the full width and a fixed height without any font, so the number of pages a test expects
// can be worked out exactly.
output::flow::FlowSpaceItem *space(int height)
{
    auto *s = new output::flow::FlowSpaceItem;
    s->width = Scale(UNIT_PERCENT, 100);
    s->height = Scale(UNIT_HIMETRIC, height);
    return s;
}

// The standard fonts and a flowing output whose every page has the one frame.
output::LayoutOutput *oneFrameOutput(PrintManager &m, const Position &frame)
{
    standardFonts(m);
    m.createPage(QStringLiteral("p"));
    // The last name is the element where the text starts and has to match the one created next. An
    // element's own second name is the frame in which the text goes on; with an empty one the text
    // moves to the next page.
    m.createLayout(QStringLiteral("L"), QStringLiteral("L"), QStringLiteral("p"), QStringLiteral("b"))
        ->createElement(QStringLiteral("b"), QString(), frame);
    return m.createOutputLayout(QStringLiteral("L"));
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the suffix _data first to get
// its rows. Every test builds its own manager, so names and counters of one don't reach another.
// The directory lives as long as the object, and a test with several rows writes over its files
// from the row before.
class TstPrintEngine : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void conversion_data();
    void conversion();
    void duplicateNamesKeepTheFirst();
    void pageNumberGroupsInPdf();
    void textFlowsAcrossFramesAndPages();
    void imageBesideText();
    void tableCellOverflowsIntoNextFrame();
    void fitText();
    void highlightRanges_data();
    void highlightRanges();
    void highlightOnPicture();
    void everyPassEnds_data();
    void everyPassEnds();
    void picturesGoThroughTheReader_data();
    void picturesGoThroughTheReader();
    void longTablesTakeLinearWork_data();
    void longTablesTakeLinearWork();
    void longWordIsBrokenInLinearWork_data();
    void longWordIsBrokenInLinearWork();
    void manyHitsTakeLinearWork();
    void hitSearchEndsAtTheDeadline();
};

// Native units are hundredths of a millimetre: 12 mm are 1200, 7 tenths of a millimetre are 70. A
// percentage has no size without something to relate it to, so it gives 0, as do the undefined
// unit and the number 42, which stands for a unit that does not exist.
void TstPrintEngine::conversion_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("native");
    QTest::newRow("mm") << 12 << int(UNIT_MILLIMETRE) << 1200;
    QTest::newRow("cm") << 3 << int(UNIT_CENTIMETRE) << 3000;
    QTest::newRow("lometric") << 7 << int(UNIT_LOMETRIC) << 70;
    QTest::newRow("point") << 10 << int(UNIT_POINT) << 3530;
    QTest::newRow("percent") << 50 << int(UNIT_PERCENT) << 0;
    QTest::newRow("undefined") << 50 << int(UNIT_UNDEFINED) << 0;
    QTest::newRow("no unit") << 50 << 42 << 0;
}

void TstPrintEngine::conversion()
{
    QFETCH(int, value);
    QFETCH(int, unit);
    QFETCH(int, native);
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager manager(&adapter);
    QCOMPARE(manager.toNative(value, unit), native);
    // With a second scale as its base a percentage can be converted: 50 percent of 17000 is 8500.
    QCOMPARE(manager.toNative(Scale(UNIT_PERCENT, 50), Scale(UNIT_HIMETRIC, 17000)), 8500);
    // Nothing was added or prepared, and asking for the count must still work and give 0.
    QCOMPARE(manager.pageCount(), 0);
}

void TstPrintEngine::duplicateNamesKeepTheFirst()
{
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager manager(&adapter);
    auto *first = manager.createColor(QStringLiteral("c"), Qt::red);
    auto *second = manager.createColor(QStringLiteral("c"), Qt::blue);
    // The second call gives back an object of its own, so its caller has something to work with,
    // but the name keeps leading to the first, red one.
    QVERIFY(first != second);
    QCOMPARE(manager.color(QStringLiteral("c"))->color, QColor(Qt::red));
}

void TstPrintEngine::pageNumberGroupsInPdf()
{
    // Three outputs of 2, 3 and 1 pages, the second starting a new group; every page of a
    // flowing output carries the page line of its template.
    const QString pdf = dir.filePath(QStringLiteral("groups.pdf"));
    const int pages = renderPdf(pdf, [](PrintManager &m) {
        standardFonts(m);
        auto *tpl = m.createPage(QStringLiteral("tpl"));
        // The flag before the last one turns variables into values. It is true for the page line
        // and false for the "raw" text below, which has to keep its placeholder.
        tpl->createText(Position(UNIT_MILLIMETRE, 20, 270, 190, 280), QStringLiteral("f"), QStringLiteral("black"),
                        ALIGN_LEFT, VALIGN_TOP, QStringLiteral("Seite ${page.cur}/${page.count}"), true, true);
        tpl->createText(Position(UNIT_MILLIMETRE, 20, 250, 190, 260), QStringLiteral("f"), QStringLiteral("black"),
                        ALIGN_LEFT, VALIGN_TOP, QStringLiteral("raw ${page.cur}"), false, true);
        auto *layout =
            m.createLayout(QStringLiteral("L"), QStringLiteral("L"), QStringLiteral("tpl"), QStringLiteral("body"));
        layout->createElement(QStringLiteral("body"), QString(), Position(UNIT_MILLIMETRE, 20, 20, 190, 200));
        for (int count : {2, 3, 1}) {
            auto *out = m.createOutputLayout(QStringLiteral("L"));
            // Only the output of three pages starts a new group. The last output has no reset and
            // joins it, so the groups hold 2 and 3 + 1 = 4 pages and the printed totals are 2 and
            // 4.
            out->setResetPageNumber(count == 3);
            // The frame reaches from 20 to 200 mm and is 18000 high, so each space fills one page
            // and count items make count pages.
            for (int i = 0; i < count; ++i)
                out->addItem(space(18000));
        }
    });
    QCOMPARE(pages, 6);
    QStringList lines;
    for (const Word &w : pdfWords(pdf)) {
        // pdftotext splits at blanks, so "Seite 1/2" comes as two words: the first is used for the
        // position, the one with the slash for the numbers. The "raw" line has no slash and stays
        // out of the list. The tolerance of 3 points is about a millimetre.
        if (w.text.startsWith(QLatin1String("Seite"))) {
            QVERIFY(qAbs(w.xMin - pt(2000)) < 3);
            QVERIFY(w.yMin > pt(27000) - 3 && w.yMax < pt(28000) + 3);
        }
        if (w.text.contains(QLatin1Char('/')))
            lines << QStringLiteral("%1:%2").arg(w.page).arg(w.text);
    }
    QCOMPARE(lines, QStringList({"1:1/2", "2:2/2", "3:1/4", "4:2/4", "5:3/4", "6:4/4"}));
    // Without variable substitution the placeholder stays.
    QVERIFY(QProcess::execute(
                QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("pdftotext %1 - | grep -q 'raw \\${page.cur}'").arg(pdf)}) == 0);
}

void TstPrintEngine::textFlowsAcrossFramesAndPages()
{
    // Two frames side by side per page; a long numbered text fills the left frame, then the right,
    // then goes on to the next page's left frame.
    QStringList words;
    // Numbered words show at once which one is lost, doubled or out of order.
    for (int i = 0; i < 700; ++i)
        words << QStringLiteral("w%1").arg(i);
    const QString pdf = dir.filePath(QStringLiteral("flow.pdf"));
    const int pages = renderPdf(pdf, [&](PrintManager &m) {
        standardFonts(m);
        m.createPage(QStringLiteral("p"));
        auto *layout =
            m.createLayout(QStringLiteral("L"), QStringLiteral("L"), QStringLiteral("p"), QStringLiteral("left"));
        // The second name sends the text on to the frame "right"; that one names no follower, so
        // after it the text needs a new page.
        layout->createElement(QStringLiteral("left"), QStringLiteral("right"),
                              Position(UNIT_MILLIMETRE, 20, 20, 100, 120));
        layout->createElement(QStringLiteral("right"), QString(), Position(UNIT_MILLIMETRE, 110, 20, 190, 120));
        m.createOutputLayout(QStringLiteral("L"))->addItem(text(words.join(QLatin1Char(' '))));
    });
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const auto found = pdfWords(pdf);
    QCOMPARE(found.size(), words.size()); // every word printed once
    int expected = 0;
    int lastPage = 1;
    bool sawRight = false;
    for (const Word &w : found) {
        QCOMPARE(w.text, words.at(expected++));
        QVERIFY(w.yMin >= pt(2000) - 2 && w.yMax <= pt(12000) + 2);
        // 105 mm lies in the gap between the left frame, which ends at 100, and the right one,
        // which begins at 110, so the left edge of a word tells its frame without doubt.
        const bool right = w.xMin > pt(10500);
        QVERIFY(right ? w.xMax <= pt(19000) + 2 : w.xMax <= pt(10000) + 2);
        if (right)
            sawRight = true;
        // Clearing the flag at each change of page makes every page that is left prove that its
        // own right frame was used.
        if (w.page != lastPage) {
            QVERIFY(sawRight); // a page is left only after its right frame
            QVERIFY(!right);
            sawRight = false;
            lastPage = w.page;
        }
    }
    // The last word stands on the last page, so no empty page was added at the end.
    QCOMPARE(lastPage, pages);
}

void TstPrintEngine::imageBesideText()
{
    // The picture is twice as wide as high. Only its width is set below, so the height has to
    // follow from this ratio: 40 percent of the 17000 wide frame is 6800, half of that 3400.
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString png = dir.filePath(QStringLiteral("img.png"));
    QVERIFY(img.save(png));
    QStringList words;
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("x%1").arg(i);
    const QString pdf = dir.filePath(QStringLiteral("image.pdf"));
    renderPdf(pdf, [&](PrintManager &m) {
        standardFonts(m);
        m.createPage(QStringLiteral("p"));
        m.createLayout(QStringLiteral("L"), QStringLiteral("L"), QStringLiteral("p"), QStringLiteral("b"))
            ->createElement(QStringLiteral("b"), QString(), Position(UNIT_MILLIMETRE, 20, 20, 190, 270));
        auto *out = m.createOutputLayout(QStringLiteral("L"));
        auto *image = new output::flow::FlowImageItem;
        image->path = png;
        image->output::common::ImageItem::width = Scale(UNIT_PERCENT, 40); // 6800 wide, 3400 high
        out->addItem(image);
        out->addItem(text(words.join(QLatin1Char(' '))));
        // What follows this item has to start below the picture, which the check on "after"
        // confirms.
        out->addItem(new output::flow::FlowNewSpaceItem);
        out->addItem(text(QStringLiteral("after")));
    });
    const auto found = pdfWords(pdf);
    const double imageRight = pt(2000 + 6800);
    const double imageBottom = pt(2000 + 3400);
    bool sawBeside = false, sawBelowFullWidth = false;
    for (const Word &w : found) {
        if (w.text == QLatin1String("after")) {
            QVERIFY(w.yMin >= imageBottom - 1);
            continue;
        }
        // A word that ends above the picture's bottom edge must start to the right of it. One that
        // begins below the edge and left of the picture's right side proves that the lines are
        // wide again. Words that cross the edge are not judged.
        if (w.yMax <= imageBottom) {
            QVERIFY2(w.xMin >= imageRight - 1, qPrintable(w.text));
            sawBeside = true;
        } else if (w.yMin >= imageBottom && w.xMin < imageRight) {
            sawBelowFullWidth = true;
        }
    }
    QVERIFY(sawBeside);
    QVERIFY(sawBelowFullWidth);
}

void TstPrintEngine::tableCellOverflowsIntoNextFrame()
{
    QStringList words;
    for (int i = 0; i < 300; ++i)
        words << QStringLiteral("c%1").arg(i);
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager m(&adapter);
    auto *out = oneFrameOutput(m, Position(UNIT_MILLIMETRE, 10, 10, 110, 60));
    auto *table = new output::flow::FlowTableItem;
    table->width = Scale(UNIT_PERCENT, 100);
    // Three columns of 50 percent ask for more than the table has, so they are scaled down to a
    // third each.
    for (int i = 0; i < 3; ++i)
        QVERIFY(table->addColumn(Scale(UNIT_PERCENT, 50)));
    QVERIFY(table->addRow());
    // Once a row exists the columns are fixed and another one is refused. So columns come first,
    // then a row, then the items of that row by column number.
    QVERIFY(!table->addColumn(Scale(UNIT_PERCENT, 10)));
    table->setDrawBorder(true);
    table->setBorder(QStringLiteral("black"), Scale(UNIT_HIMETRIC, 10));
    QVERIFY(table->addItem(0, text(QStringLiteral("short"))));
    QVERIFY(table->addItem(1, text(words.join(QLatin1Char(' ')))));
    // A refused item stays the caller's.
    std::unique_ptr<output::flow::FlowTextItem> dropped(text(QStringLiteral("dropped")));
    // The columns are numbered 0 to 2, so 3 is refused.
    QVERIFY(!table->addItem(3, dropped.get()));
    out->addItem(table);
    QVERIFY(m.prepare());
    QVERIFY(out->pages().size() >= 2);
    // Columns scaled to 3333 each; the second cell continues on the next page.
    const auto *first = out->pages().at(0);
    QStringList firstTexts;
    QList<int> verticals;
    // Set by a line that is not vertical, wherever it lies on the page.
    bool horizontalAtBottom = false;
    for (auto *item : first->items()) {
        if (auto *t = dynamic_cast<output::fixed::FixedTextItem *>(item))
            firstTexts << t->content.trimmed();
        if (auto *l = dynamic_cast<output::fixed::FixedLineItem *>(item)) {
            if (l->position.left == l->position.right)
                verticals << l->position.left;
            else
                horizontalAtBottom = true;
        }
    }
    QVERIFY(firstTexts.contains(QStringLiteral("short")));
    // The frame starts at 1000 and is 10000 wide. Each column gets 10000 / 3 = 3333 in whole
    // units, so the right border lies at 1000 + 3 * 3333 = 10999, one unit short of the frame.
    QCOMPARE(verticals, QList<int>({1000, 4333, 7666, 10999}));
    QVERIFY(horizontalAtBottom);
    const auto *second = out->pages().at(1);
    auto *t = dynamic_cast<output::fixed::FixedTextItem *>(second->items().first());
    QVERIFY(t);
    // The overflow keeps the left edge of its column, 1000 + 3333, and starts at the top of the
    // frame.
    QCOMPARE(t->position.left, 4333);
    QCOMPARE(t->position.top, 1000);
}

void TstPrintEngine::fitText()
{
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager m(&adapter);
    standardFonts(m);
    QVERIFY(m.prepare());
    auto &b = adapter.backend();
    Scale w;
    // The measured width of two words is the base for the next check, so the test doesn't depend
    // on the metrics of the font that is installed.
    QVERIFY(b.textWidth(m, QStringLiteral("f"), QStringLiteral("abc abc"), w));
    unsigned count = 0;
    QVERIFY(
        b.fitText(m, QStringLiteral("f"), QStringLiteral("abc abc abc"), Scale(UNIT_HIMETRIC, w.value + 50), count));
    // Two words and the blank between them are 7 characters. The blank at which the line breaks is
    // counted with the line, which gives 8, and the next line then starts with a letter.
    QCOMPARE(count, 8u);
    QVERIFY(b.fitText(m, QStringLiteral("f"), QStringLiteral("abc\nabc"), Scale(UNIT_HIMETRIC, 100000), count));
    // A line break ends the line however much room is left, and is counted too: "abc" and the
    // break are 4.
    QCOMPARE(count, 4u);
    QVERIFY(b.fitText(m, QStringLiteral("f"), QString(200, QLatin1Char('m')), Scale(UNIT_HIMETRIC, 3000), count));
    // A word without a blank that is too wide is cut inside the word.
    QVERIFY(count >= 1 && count < 200);
    QVERIFY(b.fitText(m, QStringLiteral("f"), QStringLiteral("m"), Scale(UNIT_HIMETRIC, 1), count));
    // One character is taken even if the width is too small for it. With 0 a caller that goes on
    // with the rest of the text would never get further.
    QCOMPARE(count, 1u);
    QVERIFY(!b.fitText(m, QStringLiteral("nofont"), QStringLiteral("x"), Scale(UNIT_HIMETRIC, 100), count));
    // 70 tenths of a millimetre: pixel size 616.
    m.createFont(QStringLiteral("f1"), QStringLiteral("Arial"), Scale(UNIT_LOMETRIC, 70), true, false);
    // The adapter hands out its backend by the general type; the font getters used below belong to
    // the Qt one, so it has to be cast.
    auto &qt = static_cast<backend::PrintQTBackend &>(b);
    helper::Font f1(QStringLiteral("f1"));
    f1.size = Scale(UNIT_LOMETRIC, 70);
    f1.bold = true;
    QVERIFY(qt.createFont(m, f1));
    QCOMPARE(qt.font(QStringLiteral("f1"))->pixelSize(), 616);
    QCOMPARE(qt.font(QStringLiteral("f1"))->weight(), int(QFont::Bold));
}

void TstPrintEngine::highlightRanges_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWord");
    // The hits in the order of the text, joined with a bar. For whole words a hit followed by a
    // letter doesn't count, so "Betonierung" and "πλάκας" are left out. The Greek and umlaut rows
    // make sure that ignoring case works beyond ASCII.
    QTest::addColumn<QString>("marked");
    QTest::newRow("any case") << "Beton und BETON, beton"
                              << "beton" << false << false << "Beton|BETON|beton";
    QTest::newRow("whole word") << "Beton Betonierung beton"
                                << "Beton" << false << true << "Beton|beton";
    QTest::newRow("greek, any case") << QStringLiteral("πλάκα, Πλάκα und ΠΛΆΚΑ") << QStringLiteral("πλάκα") << false
                                     << false << QStringLiteral("πλάκα|Πλάκα|ΠΛΆΚΑ");
    QTest::newRow("umlauts, any case") << QStringLiteral("Übergabe ÜBERGABE übergabe") << QStringLiteral("übergabe")
                                       << false << false << QStringLiteral("Übergabe|ÜBERGABE|übergabe");
    QTest::newRow("greek whole word") << QStringLiteral("Πλάκα πλάκας πλάκα") << QStringLiteral("πλάκα") << false
                                      << true << QStringLiteral("Πλάκα|πλάκα");
    QTest::newRow("case sensitive") << "Beton beton"
                                    << "beton" << true << false << "beton";
}

void TstPrintEngine::highlightRanges()
{
    QFETCH(QString, content);
    QFETCH(QString, needle);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWord);
    QFETCH(QString, marked);
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager m(&adapter);
    standardFonts(m);
    m.createColor(QStringLiteral("hl"), QColor(255, 255, 0));
    m.setFlowHighlightColor(QStringLiteral("hl"));
    m.setHighlightText(needle);
    m.caseSensitive = caseSensitive;
    m.wholeWord = wholeWord;
    m.createPage(QStringLiteral("p"));
    m.createLayout(QStringLiteral("L"), QString(), QStringLiteral("p"), QStringLiteral("b"))
        ->createElement(QStringLiteral("b"), QString(), Position(UNIT_MILLIMETRE, 10, 10, 200, 200));
    auto *out = m.createOutputLayout(QStringLiteral("L"));
    out->addItem(text(content));
    QVERIFY(m.prepare());
    QStringList lit;
    QString all;
    // A line is cut into separate items where a hit begins and ends, and a hit carries the
    // highlight colour as its own: "Beton und BETON" gives "Beton", " und " and "BETON". The loop
    // relies on the page holding text items only.
    for (auto *item : out->pages().at(0)->items()) {
        auto *t = dynamic_cast<output::fixed::FixedTextItem *>(item);
        all += t->content;
        if (t->color == QLatin1String("hl"))
            lit << t->content;
    }
    QCOMPARE(lit.join(QLatin1Char('|')), marked);
    QCOMPARE(all, content); // every character drawn once
}

void TstPrintEngine::highlightOnPicture()
{
    // A yellow hit is a yellow rectangle with black text; a dark blue text has no background.
    QPicture picture;
    {
        // Adapter and manager go out of scope before the picture is played back, because a
        // QPicture is complete only when painting on it has ended.
        adapter::PrintQTAdapter adapter(&picture);
        PrintManager m(&adapter);
        standardFonts(m);
        m.createColor(QStringLiteral("hl"), QColor(255, 255, 0));
        m.createColor(QStringLiteral("navy"), QColor(0, 0, 128));
        auto *out = m.createOutputPage(QString());
        out->createText(Position(UNIT_MILLIMETRE, 50, 50, 150, 100), QStringLiteral("f"), QStringLiteral("hl"),
                        ALIGN_LEFT, VALIGN_TOP, QStringLiteral("Treffer"), false, true);
        out->createText(Position(UNIT_MILLIMETRE, 50, 150, 150, 200), QStringLiteral("f"), QStringLiteral("navy"),
                        ALIGN_LEFT, VALIGN_TOP, QStringLiteral("Text"), false, true);
        out->createLine(Position(UNIT_MILLIMETRE, 10, 250, 200, 250), QStringLiteral("navy"), Scale());
        QVERIFY(m.prepare());
        QCOMPARE(m.pageCount(), 1);
        QVERIFY(m.printPage(0));
    }
    // An A4 sheet with one pixel per millimetre, so the positions given above can be used as pixel
    // coordinates.
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(0.01, 0.01); // picture units are hundredths of a millimetre: one pixel per millimetre
        p.drawPicture(0, 0, picture);
    }
    // The point lies inside the text's box, 50 to 150 across and 50 to 100 down, but far from the
    // word at its top left. Yellow here means that the whole box is filled. The next point is in
    // the same place in the dark text's box, the third one left of where the line begins.
    QCOMPARE(image.pixelColor(140, 90), QColor(255, 255, 0));
    QCOMPARE(image.pixelColor(140, 190), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 250), QColor(Qt::white));
    bool navyLine = false;
    // The line is thin and may fall on a neighbouring row or be blended with the white, so several
    // rows and a range of colour are accepted. White fails on red, black on blue.
    for (int y = 248; y <= 251; ++y)
        navyLine |= image.pixelColor(100, y).blue() > 100 && image.pixelColor(100, y).red() < 100;
    QVERIFY(navyLine);
}

// Each kind is something that cannot be placed as asked. A pass that tries again on a new page
// without end would never finish.
void TstPrintEngine::everyPassEnds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("unknown font") << "font";
    QTest::newRow("line taller than frame") << "tall";
    QTest::newRow("image that cannot be loaded") << "image";
    QTest::newRow("image taller than frame") << "bigimage";
    QTest::newRow("layout without start element") << "nostart";
    QTest::newRow("missing layout") << "nolayout";
}

void TstPrintEngine::everyPassEnds()
{
    QFETCH(QString, kind);
    // At full width, 9000, this picture would be 90000 high in a frame of 2000.
    QImage big(100, 1000, QImage::Format_RGB32);
    big.fill(Qt::red);
    const QString bigPng = dir.filePath(QStringLiteral("big.png"));
    big.save(bigPng);
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager m(&adapter);
    standardFonts(m);
    m.createFont(QStringLiteral("huge"), QStringLiteral("Arial"), Scale(UNIT_CENTIMETRE, 5), false, false);
    m.createPage(QStringLiteral("p"));
    m.createLayout(QStringLiteral("L"), QStringLiteral("L"), QStringLiteral("p"),
                   kind == QLatin1String("nostart") ? QString() : QStringLiteral("b"))
        ->createElement(QStringLiteral("b"), QString(), Position(UNIT_MILLIMETRE, 10, 10, 100, 30));
    auto *out = m.createOutputLayout(kind == QLatin1String("nolayout") ? QStringLiteral("X") : QStringLiteral("L"));
    if (kind == QLatin1String("font")) {
        out->addItem(text(QStringLiteral("lost"), QStringLiteral("nofont")));
    } else if (kind == QLatin1String("tall")) {
        out->addItem(text(QStringLiteral("Ri Ri"), QStringLiteral("huge")));
    } else if (kind.endsWith(QLatin1String("image"))) {
        // Both "image" and "bigimage" come here. The file none.png is never written, so the first
        // one cannot be loaded.
        auto *image = new output::flow::FlowImageItem;
        image->path = kind == QLatin1String("image") ? dir.filePath(QStringLiteral("none.png")) : bigPng;
        image->output::common::ImageItem::width = Scale(UNIT_PERCENT, 100);
        out->addItem(image);
    } else {
        out->addItem(text(QStringLiteral("x")));
    }
    out->addItem(text(QStringLiteral("tail")));
    QVERIFY(m.prepare());
    // The upper limit catches a pass that ends but adds page after page for an item that doesn't
    // fit.
    QVERIFY2(m.pageCount() >= 1 && m.pageCount() <= 5, qPrintable(QString::number(m.pageCount())));
    // The texts are trimmed because a line keeps the blank at which it was broken.
    QStringList texts;
    for (auto *page : out->pages())
        for (auto *item : page->items())
            if (auto *t = dynamic_cast<output::fixed::FixedTextItem *>(item))
                texts << t->content.trimmed();
    if (kind == QLatin1String("tall"))
        QVERIFY(texts.contains(QStringLiteral("Ri"))); // cut, not lost
    // An item that fails must not take the following ones with it. Without a layout or a start
    // element there is no frame for text, so those two kinds only have to end with a sensible page
    // count.
    if (kind != QLatin1String("nostart") && kind != QLatin1String("nolayout"))
        QVERIFY2(texts.contains(QStringLiteral("tail")), qPrintable(texts.join(',')));
    if (kind == QLatin1String("bigimage")) {
        // Tried once normally, then placed on the next page cut at the frame bottom.
        QCOMPARE(out->pages().first()->items().size(), 0);
        auto *image = dynamic_cast<output::fixed::FixedImageItem *>(out->pages().at(1)->items().first());
        QVERIFY(image);
        // 1000 and 3000 are the top and bottom of the frame.
        QCOMPARE(image->position.top, 1000);
        QCOMPARE(image->position.bottom, 3000);
    }
}

void TstPrintEngine::picturesGoThroughTheReader_data()
{
    // 30000 x 30000 are 900 million pixels, 3.6 GB at four bytes each, so a claim in the header
    // has to be judged before anything is decoded. The ordinary photo shows that the reader
    // doesn't simply refuse everything.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("images");
    QTest::newRow("a photo") << hostilepictures::noisyJpeg(400, 300, false) << 1;
    QTest::newRow("a PNG claiming 30000 x 30000 pixels") << hostilepictures::pngClaiming(30000, 30000) << 0;
    QTest::newRow("a JPEG claiming 30000 x 30000 pixels") << hostilepictures::jpegClaiming(30000, 30000) << 0;
}

// The pictures of a layout are measured and decoded by the program's picture reader: one whose
// header claims more pixels than the reader takes is left out at once, and the text around it
// is printed.
void TstPrintEngine::picturesGoThroughTheReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, images);
    // The suffix says nothing about the format, so it has to be recognised from the content.
    const QString path = dir.filePath(QStringLiteral("picture.img"));
    QVERIFY(hostilepictures::write(path, bytes));
    const QString pdf = dir.filePath(QStringLiteral("picture.pdf"));
    QElapsedTimer clock;
    clock.start();
    renderPdf(pdf, [&](PrintManager &m) {
        standardFonts(m);
        m.createPage(QStringLiteral("p"));
        m.createLayout(QStringLiteral("L"), QStringLiteral("L"), QStringLiteral("p"), QStringLiteral("b"))
            ->createElement(QStringLiteral("b"), QString(), Position(UNIT_MILLIMETRE, 20, 20, 190, 270));
        auto *out = m.createOutputLayout(QStringLiteral("L"));
        out->addItem(text(QStringLiteral("davor")));
        auto *image = new output::flow::FlowImageItem;
        image->path = path;
        image->output::common::ImageItem::width = Scale(UNIT_PERCENT, 40);
        out->addItem(image);
        out->addItem(new output::flow::FlowNewSpaceItem);
        out->addItem(text(QStringLiteral("danach")));
    });
    // Covers the rendering alone, as the PDF tools run later. The limit is wide: it only has to
    // tell leaving a picture out from working through its claimed pixels.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QStringList words;
    for (const Word &w : pdfWords(pdf))
        words << w.text;
    QVERIFY2(words.contains(QStringLiteral("davor")) && words.contains(QStringLiteral("danach")),
             qPrintable(words.join(QLatin1Char(' '))));
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(list.waitForFinished(30000));
    // Two lines of headings, then one line per picture.
    const QStringList lines =
        QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size() - 2, images);
}

// The layout pass of a long table (an imported report of many rows in the preview) takes work in
// proportion to its rows: each row is looked at a few times, not once for every page before it
// as by a pass that looks at every remaining row for each page.
void TstPrintEngine::longTablesTakeLinearWork_data()
{
    QTest::addColumn<bool>("nested"); // the rows in a table inside the one cell of an outer table
    QTest::newRow("table in the flow") << false;
    QTest::newRow("table in a table cell") << true;
}

void TstPrintEngine::longTablesTakeLinearWork()
{
    QFETCH(bool, nested);
    // Three rows a page, so that the pages are many; the rows hold spaces, nothing to measure.
    auto layoutPass = [nested](int rows, int *pages) {
        QPicture picture;
        adapter::PrintQTAdapter adapter(&picture);
        PrintManager m(&adapter);
        // The frame is 9000 high and a row 2500, so three rows take 7500 and a fourth doesn't fit.
        auto *out = oneFrameOutput(m, Position(UNIT_MILLIMETRE, 10, 10, 110, 100));
        auto *table = new output::flow::FlowTableItem;
        table->width = Scale(UNIT_PERCENT, 100);
        table->addColumn(Scale(UNIT_PERCENT, 100));
        for (int i = 0; i < rows; ++i) {
            table->addRow();
            table->addItem(0, space(2500));
        }
        if (nested) {
            auto *outer = new output::flow::FlowTableItem;
            outer->width = Scale(UNIT_PERCENT, 100);
            outer->addColumn(Scale(UNIT_PERCENT, 100));
            outer->addRow();
            outer->addItem(0, table);
            out->addItem(outer);
        } else {
            out->addItem(table);
        }
        // The counter belongs to the class and keeps running over all tables and tests, so only
        // the difference across prepare() is the work of this pass.
        const qint64 before = output::flow::FlowTableItem::rowsLookedAt();
        const bool prepared = m.prepare();
        *pages = prepared ? m.pageCount() : -1;
        return output::flow::FlowTableItem::rowsLookedAt() - before;
    };
    for (const int rows : {20000, 80000}) {
        int pages = 0;
        const qint64 work = layoutPass(rows, &pages);
        // Neither number divides by three: 20000 rows fill 6666 pages and leave two rows for one
        // more. A row count that is a multiple of three would need the formula without the + 1. A
        // failed pass reports -1 and stops here.
        QCOMPARE(pages, rows / 3 + 1);
        // Looking at all remaining rows for every page would take about 20000 * 6667 / 2, some 67
        // million looks, against the 160000 allowed.
        QVERIFY2(work <= 8 * rows, qPrintable(QStringLiteral("%1 rows looked at %2 times").arg(rows).arg(work)));
    }
}

// One word without a blank (an imported progress text) is broken into lines whose measuring
// costs a few times the word's length, not the word's length again for each of its letters; the
// lines together give the word back, each as wide as the frame allows.
void TstPrintEngine::longWordIsBrokenInLinearWork_data()
{
    QTest::addColumn<QString>("content");
    // The wide "m" gives lines of few characters and the narrow "i" lines of many. The second text
    // also goes from breaks at blanks to breaks inside a word.
    QTest::newRow("one word") << QString(1200, QLatin1Char('m'));
    QTest::newRow("words, then one long word")
        << QStringLiteral("Beginn der Arbeiten ").repeated(20) + QString(1200, QLatin1Char('i'));
}

void TstPrintEngine::longWordIsBrokenInLinearWork()
{
    QFETCH(QString, content);
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager m(&adapter);
    auto *out = oneFrameOutput(m, Position(UNIT_MILLIMETRE, 10, 10, 110, 280));
    out->addItem(text(content));
    const auto &backend = static_cast<backend::PrintQTBackend &>(adapter.backend());
    QVERIFY(m.prepare());
    // This counter belongs to the backend of this test, so it needs no starting value, but it must
    // be read after prepare().
    const qint64 measured = backend.measuredCharacters();
    // For 1200 letters the limit is 76800. Measuring the growing word again for each letter would
    // come to about 720000.
    QVERIFY2(measured <= 64 * content.size(),
             qPrintable(QStringLiteral("%1 characters measured for %2").arg(measured).arg(content.size())));
    QString printed;
    int lines = 0;
    for (const auto *page : out->pages())
        for (auto *item : page->items())
            if (auto *t = dynamic_cast<output::fixed::FixedTextItem *>(item)) {
                printed += t->content;
                ++lines;
            }
    QCOMPARE(printed, content);
    // Makes sure that the word really was broken many times; a single line would meet the checks
    // above without testing anything.
    QVERIFY(lines > 10);
}

// A long text with a hit every six characters: finding and marking the hits costs a few times
// the layout of the same text without hits, not one pass over the text per hit or per line; and
// either layout reads a bounded stretch of the text for each line, not the whole rest of it.
void TstPrintEngine::manyHitsTakeLinearWork()
{
    const QString content = QStringLiteral("Beton ").repeated(66667);
    struct Run {
        qint64 work = 0;
        int marked = 0;
        QString printed;
    };
    const auto layOut = [&content](const QString &needle) {
        // Returned as it is when prepare() fails. The empty text then fails the comparison with
        // the content.
        Run run;
        QPicture picture;
        adapter::PrintQTAdapter adapter(&picture);
        PrintManager m(&adapter);
        m.createColor(QStringLiteral("hl"), QColor(255, 255, 0));
        m.setFlowHighlightColor(QStringLiteral("hl"));
        m.setHighlightText(needle);
        auto *out = oneFrameOutput(m, Position(UNIT_MILLIMETRE, 10, 10, 200, 280));
        out->addItem(text(content));
        if (!m.prepare())
            return run;
        const auto &backend = static_cast<backend::PrintQTBackend &>(adapter.backend());
        // Both counters are added, so that work cannot leave the one and go unnoticed in the
        // other.
        run.work = m.textWork() + backend.measuredCharacters();
        for (const auto *page : out->pages())
            for (auto *item : page->items())
                if (auto *t = dynamic_cast<output::fixed::FixedTextItem *>(item)) {
                    run.printed += t->content;
                    // A marked item with a blank in it counts as -1 instead of its length, so a
                    // mark that runs over from one hit to the next spoils the total.
                    if (t->color == QLatin1String("hl"))
                        run.marked += t->content.count(QLatin1Char(' ')) == 0 ? t->content.size() : -1;
                }
        return run;
    };
    // This word doesn't occur in the text, but it is searched for all the same, so both runs
    // include a search and differ only in their hits.
    const Run plain = layOut(QStringLiteral("Zement"));
    const Run hits = layOut(QStringLiteral("beton"));
    QCOMPARE(plain.printed, content);
    QCOMPARE(hits.printed, content);
    QCOMPARE(plain.marked, 0);
    // 66667 hits of 5 letters are 333335. The needle is in lower case and the text is not, so the
    // hits also rely on case being ignored by default.
    QCOMPARE(hits.marked, 66667 * 5); // every hit, and no blank between two
    QVERIFY(plain.work > 0);
    QVERIFY2(hits.work <= 3 * plain.work,
             qPrintable(QStringLiteral("%1 with hits, %2 without").arg(hits.work).arg(plain.work)));
    // A line is about a hundred characters here; the rest of the text is 400000.
    constexpr qint64 PerCharacter = 128;
    // With 4000 lines of a hundred characters, reading the rest of the text for each line would
    // take about 800 million characters; the limit is about 51 million.
    QVERIFY2(plain.work <= PerCharacter * content.size(),
             qPrintable(QStringLiteral("%1 for %2 characters").arg(plain.work).arg(content.size())));
}

// The search for the hits of a long text looks at the deadline as it goes: a pass whose time is up
// stops within the text, not after reading all of it. The clock moves only when it is looked at.
void TstPrintEngine::hitSearchEndsAtTheDeadline()
{
    // About 4.2 million characters without a single "b", so no hit ends the search early and only
    // the deadline can stop it.
    const QString content(4 << 20, QLatin1Char('a'));
    const DrivenClock clock(1);
    QPicture picture;
    adapter::PrintQTAdapter adapter(&picture);
    PrintManager m(&adapter);
    m.createColor(QStringLiteral("hl"), QColor(255, 255, 0));
    m.setFlowHighlightColor(QStringLiteral("hl"));
    m.setHighlightText(QStringLiteral("b"));
    auto *out = oneFrameOutput(m, Position(UNIT_MILLIMETRE, 10, 10, 200, 280));
    out->addItem(text(content));
    // Has to be set before prepare(), which does the search. As the clock moves by being looked
    // at, the time runs out after the same number of looks on every machine.
    m.setDeadline(HNXDeadline(clock, 8));
    QVERIFY(!m.prepare());
    // Tells a pass that ran out of time from one that failed for another reason, as prepare()
    // returns false for both.
    QVERIFY(m.timedOut());
    // A quarter of the text leaves room for a search that looks at the clock only once per
    // stretch, but not for one that looks after reading it all.
    QVERIFY2(m.textWork() < content.size() / 4,
             qPrintable(QStringLiteral("%1 of %2 characters read").arg(m.textWork()).arg(content.size())));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc code is included at the end, where the
// class is already known.
HNX_TEST_MAIN(TstPrintEngine)
#include "tst_printengine.moc"
