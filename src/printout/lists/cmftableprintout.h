#pragma once

#include "cmfcompanyidentity.h"
#include "cmfprintout.h"

#include <QBitArray>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;
class QSqlQuery;

using ListFilter = QBitArray;
using ListSort = QBitArray;
using TableRow = QVector<QString>;
// A firm as a list shows it: its fields (trimmed, keyed by column name) as the company formats
// take them, with what tells it from other firms of its name.
using Firm = CMfCompanyIdentity::Shown;

// One photo of the annex: what is known before its picture is read.
struct PhotoInfo {
    int id = 0;
    int type = 0;
    int width = 0;
    int height = 0;
};

// Base of the category list printouts that print one kind of report item across many reports as
// a table. A derived printout reads its rows (ready-made cell texts, displayed cells first, key
// cells behind them) into rows; the base sorts them, fits the font and the column widths to the
// text, lays the rows out page by page (splitting a row between pages at its paragraphs) and,
// for the four-column kinds, adds thumbnails under the rows and the photo annex.
class CMfTablePrintout : public CMfPrintout
{
    Q_OBJECT

public:
    CMfTablePrintout(QObject *parent, int currentEntryId, const QString &title);

    void printThreeColumnTable(int mode, const ListFilter &filter, const QList<int> &companyIds, QString fileName,
                               double share1, double share2, double share3, QString startDir);
    void printFourColumnTable(int mode, const ListFilter &filter, const QList<int> &companyIds, QString fileName,
                              double share1, double share2, double share3, double share4, QString startDir);
    bool beginOutput(int mode, QString startDir, const QString &fileName, bool askUser);
    // Something to print: a row, or a photo of the annex sections.
    bool hasContent() const;
    // What the list says at its end of the items no firm can claim; empty when there are none.
    QString unassignedNote() const;

    // Orders rows by a criterion of the defect, obstruction and delay lists; an unknown
    // criterion keeps the order of reading.
    void sortRows(int criterion, const ListSort &sort);
    // Orders rows by date or company.
    void sortRows(const ListSort &sort);

    static QString companyFilter(QString alias, const QList<int> &companyIds);
    static QString formatDate(const QString &isoDate);
    static QString formatTime(const QString &isoTime);
    // The short locale date text of an ISO date; empty for none.
    static QString shortDate(const QString &isoDate);
    // The key cell of a date: the stored date as "yyyy-MM-dd", which sorts across centuries
    // where the two-digit year of the short text does not; empty for none.
    static QString sortDate(const QString &isoDate);

    // Width of the widest word of a column.
    int minimumColumnWidth(QPainter *painter, int column);
    // Shares total among the columns in proportion, no column below its minimum; false when the
    // minimums do not fit.
    static bool shareWidths(int total, const QVector<int> &minimums, const QVector<double> &shares,
                            QVector<int> &widths);
    // The paragraphs of the displayed cells with a word wider than the column, broken into the
    // lines they print as; the words that fit stay whole.
    void breakWideWords(QPainter *painter, int columns);
    int rowHeight(QPainter *painter, int row, int columns);
    bool layoutRows(QPainter *painter, int columns, int *row, int *para, bool measureOnly,
                    QVector<QImage> *pendingThumbnails);

    // Photos under a row and the annex.
    QVector<QImage> loadThumbnails(int relationId);
    bool rowHasThumbnails(const TableRow &row) const;
    // The first line of thumbnails fits below a row ending heightAfterRow below the page top.
    bool rowFitsWithThumbnails(const TableRow &row, int heightAfterRow, QVector<QImage> pending);
    void drawPendingThumbnails(QPainter *painter, int *used, bool measureOnly, QVector<QImage> *pending);
    int printPhotoSection(QPainter *painter, QString title, int section, bool measureOnly);
    int drawSectionTitle(QPainter *painter, QString title, bool measureOnly);
    bool readPhoto(int photoId, QImage *image, QList<TextCell> *cells, int section);
    // The pages of a section: per page its layout code and its photos.
    static QList<QPair<int, QList<PhotoInfo>>> planPhotoPages(const QList<PhotoInfo> &photos);
    // Lays out and, with draw, draws one photo page; whether its photos and captions fit readable
    // (captions at the smallest size at the least).
    bool layoutPhotoPage(QPainter *painter, int code, const QList<PhotoInfo> &photos, int titleHeight, int section,
                         bool draw = true);
    void drawCaptionInBox(QPainter *painter, const QRect &box, QString text);
    // The lines of a caption that drawCaptionInBox (or, split, drawSplitCaption) leaves out of
    // the box, with the one it ends in "usw...".
    QStringList captionLinesLeftOut(QPainter *painter, const QRect &box, const QString &text, bool split);
    void drawSplitCaption(QPainter *painter, const QRect &box, QString text);
    // The lines of a caption as they are drawn into the box: as many as it holds, a split one
    // its first line and its tail before the rest of its head, the last line before what is
    // left out ending in "usw..."; leftOut gets the lines not drawn whole.
    QStringList boxedCaption(QPainter *painter, const QRect &box, const QString &text, bool split,
                             QStringList *leftOut);
    void drawBoxedCaption(QPainter *painter, const QRect &box, const QString &text, bool split);
    // The caption of a photo with the marker before its title: the title, date and company are
    // drawn whole, the headline and description as far as there is room.
    QString captionWithDatedTail(const QList<TextCell> &cells);
    // The lines of a caption in a box of width: its paragraphs wrapped at blanks, a word wider
    // than the box hyphenated over lines of its own; an empty paragraph stays an empty line.
    QStringList captionLines(QPainter *painter, int width, const QString &text);
    // The lines of a marker caption below its marker: the photo's title, date and company,
    // which are always drawn whole.
    int captionTailLines(QPainter *painter, int width, const QString &text);

    // Texts for rows.
    static QMap<QString, QString> companyFields(const QSqlQuery &query);
    // The columns of the firm of an item joined as table company, for the end of a select list
    // (with the comma before them), and the joins they need after that of company.
    static QString firmColumns();
    static QString firmJoins();
    // The firms chosen: the ids with the frozen copies that count with them.
    static QList<int> chosenFirms(const QList<int> &companyIds);
    // The prefix followed by the date text; empty for no date.
    static QString prefixed(const QString &prefix, const QString &date);

    // Key columns of the comparators (only one table printout exists at a time).
    static int dateColumn;
    static int untilDateColumn;
    static int companyColumn;
    static int itemIdColumn;
    static int imageCountColumn;

    int lastRelationId = 0;
    int relationPhotoIndex = 0;
    int currentEntryId = 0;
    int columnWidths[4] = {0, 0, 0, 0};
    int lineHeight = 0;
    int halfLineHeight = 0;
    int gap = 0;
    int halfGap = 0;
    int cellCount = 0;
    QMap<int, QList<PhotoInfo>> photosWithDefect;
    int photosWithDefectCount = 0;
    QMap<int, QList<PhotoInfo>> photosWithoutDefect;
    int photosWithoutDefectCount = 0;
    bool imagesInList = false;
    double thumbnailHeightInches = 1.6;
    double thumbnailWidthInches = 1.6;
    // Photos whose picture could not be read during this run (named once at its end).
    // The pages of each photo section as the measuring pass found them: a page whose photos do
    // not fit readable together is split into pages of one photo.
    QHash<int, QList<QPair<int, QList<PhotoInfo>>>> photoPagePlans;
    QSet<int> unreadablePhotos;
    // Lines of the current paragraph of each column already printed (a paragraph taller than a page).
    int paragraphLine[4] = {0, 0, 0, 0};
    // Set when the table fit gave up (font below 6 points).
    bool formatFailed = false;
    // Items read on copies no firm can claim: apart under their report's name, or, with firms
    // chosen, left out as they could be a chosen firm's as well as another's.
    int unassignedItems = 0;
    bool unassignedUnderNoFirm = false;
    // How the note counts them: "1 Eintrag", "%1 Einträge".
    QString unassignedOne;
    QString unassignedMany;

protected:
    // Runs a reader query: appends condition texts for date range and scope, binds, executes and
    // turns each result row into a table row; reports a database error; false on an error.
    bool runQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                  const QString &scopeCondition, const QString &companyCondition,
                  const std::function<void(const QSqlQuery &)> &onRow, const QString &className,
                  const QString &functionName, int line);
    bool runRowQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                     const QString &scopeCondition, const QString &companyCondition,
                     const std::function<TableRow(const QSqlQuery &)> &makeRow, const QString &className, int line);
    // A reader query of items with a firm (its select list ends in firmColumns), over the items of
    // the firms chosen (their ids and copies in alias.company_id) when chosen is set: every item's
    // firm is settled first, and each row is made with its firm as it is now, so that a firm's
    // items on locked reports (its frozen copies) stand under the firm's name of now. Items no
    // firm can claim are counted for the note.
    bool runFirmRowQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                         const QString &scopeCondition, const QString &alias, bool chosen, const QList<int> &companyIds,
                         const std::function<TableRow(const QSqlQuery &, const Firm &)> &makeRow,
                         const QString &className, int line);

    // Lays the rows out in columns columns, the page width shared among them, and prints them with
    // the photo annex of the four-column kinds.
    void printTable(int mode, int columns, const QVector<double> &shares, const QString &fileName,
                    const QString &startDir);

private:
    // Runs a reader query as runQuery does, handing the executed query to read.
    bool execQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                   const QString &scopeCondition, const QString &companyCondition,
                   const std::function<void(QSqlQuery &)> &read, const QString &className, const QString &functionName,
                   int line);
    QImage placeholderImage(int width, int height);
    // The firm a photo of the annex names (its company row and that row's own fields), as the
    // rows name it: the firms of all the annex's photos are settled at the first call.
    Firm annexFirm(int companyId, const Firm &own);
    CMfCompanyIdentity annexFirms;
    bool annexFirmsSettled = false;
    // How far down the last page of the table its rows reach.
    int lastPageUsed = 0;
    void drawNote(QPainter *painter, int y, const QString &note);
    int cachedThumbnailsId = -1;
    QVector<QImage> cachedThumbnails;
    void reportUnreadablePhotos();
    bool drawParagraph(QPainter *painter, int x, int y, int width, const QString &text, int room, bool measureOnly,
                       int *height);
};
