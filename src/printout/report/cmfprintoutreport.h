#pragma once

#include "cmfprintout.h"
#include "photoident.h"
#include "textcell.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QSqlQuery;

using CellColumn = QList<QList<TextCell>>;
using PhotoMap = QMap<int, QList<PhotoIdent>>;

// Prints daily reports of the open diary: every report starts on a new page and is laid out
// twice, first only counting its pages, then painting them, so that every page line can name
// the report's own page count. A report is a fixed sequence of sections read straight from the
// diary, followed by pages of its photos. The time-recording and list printouts derive from it
// and reuse its cells, layouts and page break.
class CMfPrintoutReport : public CMfPrintout
{
    Q_OBJECT

public:
    enum PrintMode { PrintViaPdfViewer = 0, PrintToPdfFile = 1, PrintToPreview = 2 };

    CMfPrintoutReport(QObject *parent, QList<int> entryIds);
    ~CMfPrintoutReport() override;

    // --- run -------------------------------------------------------------------------------
    bool beginOutput(int mode, QString startDir, const QString &fileName, bool askUser, int pdfDirKind);
    void print(int mode, const QString &fileName, bool askUser, const QString &startDir);
    bool layoutReport(QPainter *painter);
    // True when the last print call wrote its whole output (the PDF exists under its name).
    bool lastRunSucceeded() const { return runSucceeded; }
    // Where a report printed through the PDF viewer is written: the private folder of this
    // program run, so no other user's file can stand in its place.
    static QString viewerPdfPath();
    // Tests: told of every photo caption wrapped into its lines, with the width it is wrapped in.
    using CaptionWrapObserver = std::function<void(const QString &text, int width)>;
    static void setCaptionWrapObserver(CaptionWrapObserver observer);

    // --- helpers of the readers -----------------------------------------------------------
    bool isEmptyTable(const QList<QList<TextCell>> &rows);
    QString remedyDateLabel(const QString &isoDate);
    QString catchUpDateLabel(const QString &isoDate);
    QString timeText(const QString &isoTime);
    static QString durationText(int minutes);

    // --- title block, page break, list title -----------------------------------------------
    // The title block's fonts for the current report: its own (the title and the bold font) where
    // it takes at most a fifth of the body, else smaller, down to the smallest size.
    void layoutTitleBlock(QPainter *painter);
    void drawTitleBlock(QPainter *painter, int y);
    void nextPage(QPainter *painter);
    void drawListTitle(QPainter *painter, int y);
    QString companyFilter(QString prefix, QString alias, const QList<int> &ids);
    void nextListPage(QPainter *painter);
    // A list's closing paragraph across the body below what is printed, under the list title of
    // the next page where it does not fit; nothing for an empty text.
    void printListNote(QPainter *painter, const QString &note);

    // --- text cells ------------------------------------------------------------------------
    QRect measureCells(QPainter *painter, const QFont &font, int width, const QList<TextCell> &cells);
    QRect measureCellsInRect(QPainter *painter, const QFont &font, const QRect &frame, const QList<TextCell> &cells);
    int drawCells(QPainter *painter, const QFont &font, const QPoint &pos, int width, const QList<TextCell> &cells,
                  int breakAfterLines, int flags, bool sectionFontMetrics);
    // The height drawCells takes for the cells where no page break falls among them, from the
    // same walk over their lines.
    int cellsHeight(QPainter *painter, const QFont &font, int width, const QList<TextCell> &cells, int flags,
                    bool sectionFontMetrics);
    bool startOverflows(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                        const QList<TextCell> &cells);
    int widowBreakLine(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                       const QList<TextCell> &cells);
    bool twoColumnFirstLineOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                     const QList<TextCell> &cells1, int x2, int width2, const QList<TextCell> &cells2);
    bool twoColumnStartOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                 const QList<TextCell> &cells1, int x2, int width2, const QList<TextCell> &cells2);
    int twoColumnWidowBreakLine(QPainter *painter, const QFont &font, int x1, int width1, const QList<TextCell> &cells1,
                                int x2, int width2, const QList<TextCell> &cells2);
    int drawTwoColumnRow(QPainter *painter, const QFont &font, int x1, int width1, const QList<TextCell> &cells1,
                         int x2, int width2, const QList<TextCell> &cells2, int breakAfterLines);
    bool threeColumnFirstLineOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                       const QList<TextCell> &cells1, int x2, int width2, const QList<TextCell> &cells2,
                                       int x3, int width3, const QList<TextCell> &cells3);
    bool threeColumnStartOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                   const QList<TextCell> &cells1, int x2, int width2, const QList<TextCell> &cells2,
                                   int x3, int width3, const QList<TextCell> &cells3);
    int threeColumnWidowBreakLine(QPainter *painter, const QFont &font, int x1, int width1,
                                  const QList<TextCell> &cells1, int x2, int width2, const QList<TextCell> &cells2,
                                  int x3, int width3, const QList<TextCell> &cells3);
    int drawThreeColumnRow(QPainter *painter, const QFont &font, int x1, int width1, const QList<TextCell> &cells1,
                           int x2, int width2, const QList<TextCell> &cells2, int x3, int width3,
                           const QList<TextCell> &cells3, int breakAfterLines);

    // --- section layouts -------------------------------------------------------------------
    int printTextSection(QPainter *painter, const QList<TextCell> &heading, const QList<QList<TextCell>> &rows);
    int printTwoColumnSection(QPainter *painter, const QList<TextCell> &heading, const QList<QList<TextCell>> &left,
                              const QList<QList<TextCell>> &right, int widthMode);
    bool printThreeColumnSection(QPainter *painter, const QList<TextCell> &heading, const QList<QList<TextCell>> &col1,
                                 const QList<QList<TextCell>> &col2, const QList<QList<TextCell>> &col3);
    void drawSeparatorLine(QPainter *painter);
    // The widths of a two-column section's columns (widthMode as printTwoColumnSection takes it)
    // and of a three-column section's; a column narrower than its widest word takes what it
    // lacks from the others where they can give it. False when some word is still too wide.
    bool twoColumnWidths(QPainter *painter, const QList<QList<TextCell>> &left, const QList<QList<TextCell>> &right,
                         int widthMode, int *leftWidth, int *rightWidth);
    bool threeColumnWidths(QPainter *painter, const QList<QList<TextCell>> &col1, const QList<QList<TextCell>> &col2,
                           const QList<QList<TextCell>> &col3, int *w1, int *w2, int *w3);

    // Widths of a table's company column (index 0) and of the narrow columns beside it, in
    // available: the narrow columns as wide as their widest lines (natural) where the company
    // column keeps its widest word (least); else (*wrap) they wrap at blanks, each keeping its
    // widest word and getting of the rest in the measure it lacks of its widest line. False when
    // even the words do not fit: the narrow columns then keep their words and the company column
    // takes the rest, or, where that is less than a quarter, every column gets its part by its
    // widest word; a word wider than its column is broken.
    static bool fitCompanyColumns(int available, int count, const int natural[], const int least[], int widths[],
                                  bool *wrap);
    // The cells of the columns first to last of one table row broken into their lines in their
    // widths (at blanks, a word wider than its column hyphenated), the lines of each record padded
    // to the most any of these columns takes, so that a record's entries stay level.
    void wrapRecordLines(QPainter *painter, QList<TextCell> cells[], int first, int last, const int widths[]);
    // The body font of a list at that size, with the bold and small fonts, the gap and the line
    // height that follow it.
    void setListFontSize(QPainter *painter, int size);
    // The widths of a list's summary table: names at the left, two columns flush right beside
    // them; the right columns wrap at blanks (*wrap) where they do not fit whole.
    void summaryWidths(QPainter *painter, const CellColumn *const columns[3], int w[3], bool *wrap);
    // Where a column of a table row ends for the line above its subtotal (its last cell): a
    // subtotal wrapped over lines moves the line up by its further lines.
    int subtotalEnd(QPainter *painter, const QList<TextCell> &cells, int end, int width, int flags,
                    bool sectionFontMetrics, int oneLine);
    // The cells broken into lines of that width at blanks, a word wider than it hyphenated.
    QList<TextCell> wrappedCells(QPainter *painter, QList<TextCell> cells, int width);
    // The widest word of a column, but for runs wider than half the body even in the smallest
    // font, which are broken at any size.
    int widestWord(QPainter *painter, const QList<QList<TextCell>> &column);
    // The widest word of a column (0 while words wider than their column are broken).
    int columnMinimum(QPainter *painter, const QList<QList<TextCell>> &column);
    // The heading's cells set to fit the heading column: smaller, or hyphenated at its edge.
    QList<TextCell> fittedHeading(QPainter *painter, const QList<TextCell> &heading);
    // The widths of the workforce section's six columns; wrap: the narrow columns wrap at blanks.
    // False when some word is too wide for its column.
    bool workforceWidths(QPainter *painter, const QList<QList<TextCell>> *const columns[6], int w[6], bool *wrap);
    bool printWorkforceSection(QPainter *painter, const QList<TextCell> &heading,
                               const QList<QList<TextCell>> &companies, const QList<QList<TextCell>> &counts,
                               const QList<QList<TextCell>> &types, const QList<QList<TextCell>> &times,
                               const QList<QList<TextCell>> &breaks, const QList<QList<TextCell>> &hours);
    int printProportionalSection(QPainter *painter, const QList<TextCell> &heading, const QList<QList<TextCell>> &col1,
                                 const QList<QList<TextCell>> &col2, const QList<QList<TextCell>> &col3, double ratio1,
                                 double ratio2, double ratio3);
    // Prints a section (print, its result non-zero when printed) in the body font, or, where some
    // word is wider than its column (fits false), in the largest smaller size down to 6 points that
    // lets every word fit, its columns' cells of their own font and the space between columns
    // smaller alike; the run's box names the section as set smaller.
    // With stackedRows, a section whose words do not fit its columns at a size is printed at that
    // size as a text section of the rows stackedRows gives (of the columns as they are at that
    // size), where their words fit so.
    int printInFittingFont(QPainter *painter, const QList<TextCell> &heading, const QVector<CellColumn *> &columns,
                           const std::function<bool()> &fits, const std::function<int()> &print,
                           const std::function<CellColumn()> &stackedRows = {});
    // The items of the columns with each item's cells one under the other, empty cells left out.
    static CellColumn stackedItems(const QVector<const CellColumn *> &columns);
    // The workforce section's six columns as one: each firm with the lines of its rows.
    static CellColumn workforceLines(const QList<const CellColumn *> &columns);
    // The run's box names the section of the current report as set smaller (title: its heading).
    void noteSectionSetSmaller(const QString &title);
    // A section's heading as the run's box names it: without the colon it ends in.
    static QString sectionName(const QString &heading);
    // The space between a section's columns: that of the body font's present size, or, given
    // entryGap, the report's own (entryGap, entryHalfGap). A section set smaller gets the smaller
    // space: the space of a large size would leave the columns of a small one no room.
    void setSectionGap(QPainter *painter, int entryGap = -1, int entryHalfGap = 0);
    int printFittedSection(QPainter *painter, const QString &title, const QString &subtitle,
                           const QList<QList<TextCell>> &col1, const QList<QList<TextCell>> &col2,
                           const QList<QList<TextCell>> &col3, double ratio1, double ratio2, double ratio3);

    // --- section readers -------------------------------------------------------------------
    QString get_inspection_datime();
    QString get_report_number();
    QString pageNumberText();
    void get_weather(int entryId, QList<QList<TextCell>> &weather);
    void get_attendee(int entryId, QList<QList<TextCell>> &persons, QList<QList<TextCell>> &comments);
    void get_telephone_notice(int entryId, QList<QList<TextCell>> &persons, QList<QList<TextCell>> &descriptions,
                              QList<QList<TextCell>> &times);
    int get_workforce(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &counts,
                      QList<QList<TextCell>> &types, QList<QList<TextCell>> &times, QList<QList<TextCell>> &breaks,
                      QList<QList<TextCell>> &hours, double &totalHours);
    void get_progress(int entryId, QList<QList<TextCell>> &text);
    void get_tests(int entryId, QList<QList<TextCell>> &text);
    void get_interventions(int entryId, QList<QList<TextCell>> &text);
    void get_incidents(int entryId, QList<QList<TextCell>> &text);
    void get_notice(int entryId, QList<QList<TextCell>> &text);
    void get_sample(int entryId, QList<QList<TextCell>> &text);
    bool get_printStatus4Notice(int entryId);
    bool get_printStatus4TelephoneNotice(int entryId);
    void get_acceptance(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts);
    void get_advantage(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts,
                       QList<QList<TextCell>> &dates);
    void get_invalidities(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts,
                          QList<QList<TextCell>> &dates);
    void get_defects(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts,
                     QList<QList<TextCell>> &dates);
    void get_concerns(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts);
    void get_tasks(int entryId, int type, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts);
    void get_documents(int entryId, QList<QList<TextCell>> &numbers, QList<QList<TextCell>> &dates,
                       QList<QList<TextCell>> &handovers);
    void get_equipment(int entryId, QList<QList<TextCell>> &equipment, QList<QList<TextCell>> &times,
                       QList<QList<TextCell>> &notes, int &operatingMinutes, int &downtimeMinutes);
    void get_materials(int entryId, QList<QList<TextCell>> &materials);
    void get_measures(int entryId, QList<QList<TextCell>> &items, QList<QList<TextCell>> &times);

    // --- photo pages -----------------------------------------------------------------------
    void get_photo_idents(int entryId, PhotoMap *progress, PhotoMap *defects, PhotoMap *obstructions,
                          PhotoMap *measures, PhotoMap *materials);
    QString photoReference(QMap<int, QList<PhotoIdent>> photos, int category);
    // The pages of one category's photos: per page its layout and its photos, at most `most`
    // photos a page (the layouts of up to that many).
    static QList<QPair<int, QList<PhotoIdent>>> planPhotoPages(const QList<PhotoIdent> &photos, int most = 4);
    // How many photos a page takes at the print settings: four where the body has the room it has
    // at the default margins and body font, fewer where margins or font leave the photos and
    // their captions less room, so that a caption that stands whole at the defaults is not cut
    // at other settings.
    int photosPerPageAtMost() const;
    void printPhotoPages(QPainter *painter, QMap<int, QList<PhotoIdent>> photos, const QString &title);
    int drawPhotoSectionTitle(QPainter *painter, const QString &title);
    void layoutLandscapePage(QPainter *painter, int layout, const QList<PhotoIdent> &photos, int category,
                             int sectionTitleHeight);
    void layoutPortraitPage(QPainter *painter, int layout, const QList<PhotoIdent> &photos, int category,
                            int sectionTitleHeight);
    bool get_photo(int photoId, QImage *image, QList<TextCell> *fields);
    bool getDfcyImage(int photoId, QImage *image, QList<TextCell> *fields);
    // Draws a caption into its box. When the box is too small for all of it, its lines are cut
    // from the end, so that its kept lines (number line, date and firm) stay, and the last line
    // drawn ends in "usw...", inside the box.
    void drawCaption(QPainter *painter, const QRect &rect, const QString &text);
    // A photo's caption text from its reader's five fields, in the form of its place on the page
    // (compact: under a portrait that shares the page with two or three others): what tells the
    // photo apart first, its kept paragraphs marked.
    QString captionText(QList<TextCell> fields, bool compact, bool defect);
    // One line of a caption laid out in its box.
    struct CaptionLine {
        QString text;
        bool kept;
        int height;
    };
    // A caption's lines in a box of that width: its paragraphs wrapped at blanks, a word wider
    // than the box hyphenated, an empty paragraph an empty line.
    QVector<CaptionLine> captionLines(QPainter *painter, int width, const QString &text);
    // How many of a caption's lines drawCaption shows in a box of that height (from line first on).
    static int captionLinesFitting(const QVector<CaptionLine> &lines, int height, int first = 0);
    // The title of a category's photo pages.
    static QString photoCategoryTitle(int category);
    // The size of a caption as drawCaption lays it out.
    QSize captionSize(QPainter *painter, int width, const QString &text);
    // The height a caption's box needs for its kept lines and one line more.
    int captionKeptHeight(QPainter *painter, int width, const QString &text);
    // Whether every word of a caption, and its number line whole, fits in that width.
    bool captionWordsFit(QPainter *painter, int width, const QString &text);

    // --- state -----------------------------------------------------------------------------
    QList<int> entryIds;
    int currentEntryId = -1;
    int gap = 0;
    int halfGap = 0;
    int lineHeight = 0;
    int halfLineHeight = 0;
    int headingWidth = 0;
    QFont boldFont;
    QFont smallFont;
    int titleHeight = 0;
    bool drawPass = false;
    bool sectionPrinted = false;
    int yPos = 0;
    int tableTop = 0;
    int rowBottom = 0;
    bool pageBroken = false;
    // The list printouts: a page break inside a cell (a row taller than a page) continues under
    // the list title, not under a report's title block.
    bool listPageBreaks = false;
    // What a list says at its end of the rows no firm can claim (printListNote).
    QString unassignedNote;
    QSet<int> photoIds[5];

    // One column of a row printed side by side with others.
    struct ColumnWalk {
        int x = 0;
        int width = 0;
        QList<TextCell> cells;
    };

    // While it lives, the section readers prepare each of their statements once, and they find
    // the rows of the run's reports through a map of the connection's own (the diary has no
    // index on its report columns: a query per report would read each table whole). A table is
    // mapped when it is first read.
    class RunStatements
    {
    public:
        explicit RunStatements(const QList<int> &reports);
        ~RunStatements();
        RunStatements(const RunStatements &) = delete;
        RunStatements &operator=(const RunStatements &) = delete;

    private:
        QHash<QString, QSqlQuery> *owned = nullptr;
    };
    // The statement prepared on the document's database; within a run, prepared once.
    static QSqlQuery runQuery(const QString &sql);
    // The rows of one report in an item table: what follows FROM, and the condition on the report
    // (bound as :entry_id). Within a run they are found through the run's map.
    struct ItemSource {
        QString from;
        QString ofReport;
    };
    static ItemSource itemSource(const QString &table);
    // The rows of all the run's reports in an item table through the run's map: what follows FROM
    // and the condition; from is empty when the run has no map of the table.
    static ItemSource runItemSource(const QString &table);
    // The join of the working times of the workforce rows in a query over entry_workforce.
    static QString workingTimesJoin();

private:
    struct TitleBlockText;
    // The texts of the title block placed from y; *bottom: below them.
    QVector<TitleBlockText> placeTitleBlock(QPainter *painter, int y, const QString &number, const QString &date,
                                            const QString &page, int *bottom);
    QFont titleNumberFont; // the report number's font in the title block
    QFont titleTextFont;   // the date's and page text's
    int titleBlockHeight = 0;
    struct PhotoSlot;
    struct PhotoPageWork;
    // One page of the report ends and the next starts (in the measuring pass only counted).
    void breakPage(QPainter *painter);
    // The lines of a cell's text: its paragraphs, and a paragraph taller than a page body
    // split into the lines it wraps to, so that every line fits on some page.
    QStringList cellLines(QPainter *painter, int width, const QString &text, int flags);
    // A paragraph wrapped into the lines it takes in that width, a word wider than that broken.
    QStringList layoutLines(QPainter *painter, int width, const QString &paragraph);
    // The text with each paragraph that has a word wider than width wrapped into its lines.
    QString wrappedText(QPainter *painter, int width, const QString &text, int flags);
    // The box of a line laid out in width; shown: the text as it is to be drawn.
    QRect measureLine(QPainter *painter, int width, const QString &line, int flags, QString *shown = nullptr);
    // Draws a line measured by measureLine and moved to its place, in the column from x in width.
    void drawMeasuredLine(QPainter *painter, const QRect &measured, int x, int width, const QString &shown, int flags);
    int fontLineHeight(QPainter *painter, const QFont &font);
    int contentLeft() const { return leftMargin + headingWidth + gap; }
    int contentWidth() const { return bodyWidth - gap - headingWidth; }
    void drawColumnRule(QPainter *painter, int x, int top, int bottom);
    void drawRowSeparator(QPainter *painter, int y);
    void applyFinalPosition(int headBottom);
    QRect headingBox(QPainter *painter, const QList<TextCell> &heading);
    int drawHeading(QPainter *painter, const QList<TextCell> &heading);
    // The heading of a section whose rows move to the next page as units: on the next page
    // when it does not fit here.
    int placeHeading(QPainter *painter, const QList<TextCell> &heading);
    bool multiColumnStartOverflows(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns);
    bool multiColumnFirstLineOverflows(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns);
    // The lines of cell g of every column (none for a column without it).
    QVector<QStringList> subRowLines(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns, int g);
    struct LineTally;
    struct WalkProbe;
    // Walks a cell list line by line as drawCells prints it, breaking pages where lines do not fit
    // and after breakAfterLines line units; draws in the draw pass. With a probe the walk only
    // measures: it draws nothing and counts the line units it places on each page, so that the
    // checks of a block's start and of its last page see the lines exactly as they are drawn.
    int walkCells(QPainter *painter, const QFont &font, const QPoint &pos, int width, const QList<TextCell> &cells,
                  int breakAfterLines, int flags, bool sectionFontMetrics, WalkProbe *probe);
    // The same for a row of columns side by side (breakAfterLines 0: no such break).
    int drawMultiColumnRow(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns, int breakAfterLines,
                           bool emptyLinesCount, WalkProbe *probe = nullptr);
    // The line count after which a row must break so that no column leaves a single line on the
    // last page, from a measuring walk of the row; -1 for no such break.
    int multiColumnWidow(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns, bool emptyLinesCount);
    void printColumnRows(QPainter *painter, const QList<TextCell> &heading,
                         const QList<const QList<QList<TextCell>> *> &data, QList<ColumnWalk> columns,
                         bool proportional);
    // A photo page of the report in print order: its photos, their arrangement and, on the
    // first page of a category, the category's title.
    struct PlannedPhotoPage {
        QList<PhotoIdent> photos;
        int layout = 0;
        QString title;
    };
    // Reads the photos of a page and starts decoding their pictures in the background. With a
    // page to plan, the page is laid out from the pictures' headers first, so that the pictures
    // are scaled in the background too; drawing lays the page out again from the decoded
    // pictures and scales any picture whose planned size turned out different.
    std::shared_ptr<PhotoPageWork> readPhotoPage(QPainter *painter, const QList<PhotoIdent> &photos, int category,
                                                 const PlannedPhotoPage *plan = nullptr);
    void drawPhotoPage(QPainter *painter, int layout, const QList<PhotoIdent> &photos, int category,
                       int sectionTitleHeight);
    // Where the photos and captions of a page go, from the sizes of its pictures (an invalid
    // size for a picture that cannot be read); the painter's font is the caption font.
    // across: what a photo alone across the body leaves its caption under it.
    enum AcrossRoom {
        PhotoFirst,   // the photo at least its least size, the caption the rest
        CaptionWhole, // the caption whole, the photo the rest (smaller than its least size)
        CaptionKept,  // the caption's kept lines and one more, the photo the rest
    };
    void placePhotos(QPainter *painter, int layout, QVector<PhotoSlot> &places, int category, int sectionTitleHeight,
                     AcrossRoom across = PhotoFirst);
    // placePhotos with the captions' font set on the painter: the small font, or smaller where
    // that leaves a photo too small to see or a caption over another. False when even the
    // smallest font leaves it so; a photo alone across the body then keeps its size, and its
    // caption goes on over the pages after it (captionGoesOn).
    bool placeReadably(QPainter *painter, int layout, QVector<PhotoSlot> &places, int category, int sectionTitleHeight);
    // The photo pages of one category's photos: as planPhotoPages plans them, but a shared page on
    // which a photo would not be readable (placeReadably) gives each of its photos a page of its
    // own. title: the category's title, on its first page.
    QList<QPair<int, QList<PhotoIdent>>> planReadablePhotoPages(QPainter *painter, const QList<PhotoIdent> &photos,
                                                                const QString &title);
    bool photoPageReadable(QPainter *painter, int layout, const QList<PhotoIdent> &photos, const QString &title);
    // Whether a photo alone in that arrangement is drawn smaller than its least size on its
    // shorter side where a page of its own would draw it larger.
    bool photoLeftSmall(QPainter *painter, int layout, const PhotoIdent &photo, const QString &title);
    // The photos of a page with their captions' fields, without their pictures.
    QVector<PhotoSlot> captionSlots(const QList<PhotoIdent> &photos);
    // The pages after a page of one photo across the body that its caption goes on over.
    int captionPagesAfter(QPainter *painter, int layout, const PhotoIdent &photo, const QString &title);
    // Where a caption that goes on over pages of its own stands on them.
    int goingOnTop() const;
    // How many of the caption's lines from first on the page after its photo takes (at least one).
    int linesGoingOn(const QVector<CaptionLine> &lines, int first) const;
    // Draws count of the lines from first, from topLeft down.
    void drawCaptionLines(QPainter *painter, QPoint topLeft, const QVector<CaptionLine> &lines, int first, int count);
    // Draws what the page has room for of the caption that goes on from the photo page before.
    void drawCaptionGoingOn(QPainter *painter, bool lastOfIt);
    // The picture column of the photo readers' queries: none while only captions are read.
    QString pictureColumn() const;
    // A page of one photo at settings that leave photos less room than the defaults: the photo at
    // the top, its caption under it across the body.
    bool photoAloneAcross(int layout, int photos) const;
    int photoSectionTitleHeight(QPainter *painter, const QString &title);
    QFont photoSectionTitleFont(QPainter *painter, const QString &title);
    // The space above a photo section's title and between it and its photos.
    int photoSectionTitleSpace() const;
    QString photoNumberLine(int photoId, int category);

    QHash<int, int> photoIndex; // photo id -> place within its category, from 1
    // The photo captions wrapped so far, by font, resolution, width and text: placing a page tries
    // each caption in a few widths and measures it several times in each, and drawing takes the
    // lines of the width chosen; each is wrapped once.
    QHash<QString, QVector<CaptionLine>> wrappedCaptions;
    // A fitted section whose words are too wide even at the smallest font: its columns take any
    // width, a word wider than its column is broken.
    bool anyColumnWidth = false;
    bool runSucceeded = false;
    // While a photo page is read, the photo readers leave the decoding to the page.
    bool deferDecoding = false;
    // While pages are planned, the photo readers read only the captions' fields.
    bool captionsOnly = false;
    QByteArray deferredPicture;
    std::shared_ptr<PhotoPageWork> prefetched; // the photo page to draw next, already read
    // The photo pages of the report being drawn, all categories in print order, and how many of
    // them are drawn: the page after the last one of a category is the next category's first.
    QList<PlannedPhotoPage> reportPhotoPages;
    int photoPagesDrawn = 0;
    // The caption of the photo page drawn last that goes on over the pages after it: its lines
    // in their font, the first not yet drawn, and what names it in the run's box.
    struct CaptionGoingOn {
        QFont font;
        QVector<CaptionLine> lines;
        int next = 0;
        QString name;
    };
    CaptionGoingOn captionGoingOn;
    // The pages planReadablePhotoPages planned for the report being laid out, by the category's
    // title and photos.
    QHash<QString, QList<QPair<int, QList<PhotoIdent>>>> plannedPhotoPages;
};
