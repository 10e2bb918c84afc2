#pragma once

#include "cmfcompanyidentity.h"
#include "cmfprintoutreport.h"

#include <QBitArray>
#include <QDate>
#include <QHash>
#include <QPair>

class QSqlQuery;

// The staffing and hour list: for every daily report of a chosen scope a heading with its date
// and totals and a table of its workforce rows with their time records and subtotals; on
// request a last section with the hours per company over all chosen reports.
class CMfPrintoutTimeRecording : public CMfPrintoutReport
{
    Q_OBJECT

public:
    // Hours of one company over the chosen reports; companyId 0 for rows without company.
    struct CompanyHours {
        int companyId = 0;
        QString company;
        double hours = 0.0;
        QDate firstDate;
        QDate lastDate;
        // The name told apart from the other firms of its name, as it is printed.
        QString label;
        // Copies no firm can claim.
        bool apart = false;
    };
    // Column widths in device pixels: persons, type, time, breaks, hours, company.
    struct Widths {
        int persons = 30;
        int type = 100;
        int time = 100;
        int breaks = 70;
        int hours = 150;
        int company = 0;
    };
    using Entry = QPair<int, QString>;

    CMfPrintoutTimeRecording(QObject *parent, int currentEntryId, QList<int> entryIds);

    bool print(bool toPdf, const QBitArray &selection, const QBitArray &sorting, bool dateFilter, QDate fromDate,
               QDate toDate, const QList<int> &companyIds, const int &companyOutput, QString fileName,
               QString startDir);
    void getEntries2Print(const QBitArray &selection, const QBitArray &sorting, bool dateFilter, QDate fromDate,
                          QDate toDate, QList<Entry> *entries);
    int getTimeRecordingData(int entryId, CellColumn &companies, CellColumn &persons, CellColumn &types,
                             CellColumn &times, CellColumn &breaks, CellColumn &hours, const QBitArray &selection,
                             const QList<int> &companyIds, double *manHours);
    void getTimeRecordingCompanyData(const QBitArray &selection, bool dateFilter, QDate fromDate, QDate toDate,
                                     const QList<int> &companyIds, QList<CompanyHours> *rows);
    QDate getInspectionDate(int entryId);

    void measureColumns(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                        const QList<Entry> &entries, Widths *widths, Widths *least = nullptr);
    // The column widths in the body font: every column as wide as its widest line where the
    // company column keeps its widest word; else the narrow columns wrap at blanks, each as wide
    // as its widest word at the least. False when even that is too wide (the words then broken).
    // `smaller`, when given, gets the size (below the current one) at which the words measured
    // would fit, were they as much narrower as their font is smaller.
    bool fitColumns(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                    const QList<Entry> &entries, Widths *widths, int *smaller = nullptr);
    void printPages(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                    const QList<Entry> &entries, const Widths &widths);
    void printReportBlock(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                          const Entry &entry, const Widths &widths);
    // following: the height that must fit below the block for it to stay on this page.
    bool printHeadingBlock(QPainter *painter, QList<TextCell> &cells, int following = 0);
    bool printStaffingTable(QPainter *painter, const CellColumn tables[6], const Widths &widths);
    void printCompanyTotals(QPainter *painter);
    void printCompanyTable(QPainter *painter, const CellColumn &names, const CellColumn &periods,
                           const CellColumn &hours);

    int currentReportId = 0;

    // Tests: the most reports' staffing tables held at once since the last reset.
    static int mostStaffingHeld();
    static void resetMostStaffingHeld();

private:
    // Counts the staffing tables alive, for mostStaffingHeld.
    struct HeldStaffing {
        HeldStaffing();
        HeldStaffing(const HeldStaffing &);
        HeldStaffing &operator=(const HeldStaffing &) = default;
        ~HeldStaffing();
    };
    // One report's staffing table as read for one use (widths, measuring, drawing).
    struct Staffing {
        CellColumn tables[6];
        int persons = 0;
        double manHours = 0.0;
        HeldStaffing held;
    };
    // One report's table while its rows are read: the workforce row being read and its sums.
    struct StaffingReader {
        Staffing staffing;
        QList<TextCell> group[5]; // persons, type, time, breaks, hours
        int groupPersons = 0;
        double groupHours = 0.0;
        bool groupOpen = false;
        int groupId = 0;
    };
    // The hours by firm with the firms settled in firms.
    void readCompanyHours(const QBitArray &selection, bool dateFilter, QDate fromDate, QDate toDate,
                          const QList<int> &companyIds, QList<CompanyHours> *rows, CMfCompanyIdentity &firms);
    // What the list says of the hours no firm can claim; empty when there are none.
    QString unassignedHours(const QBitArray &selection, bool dateFilter, QDate fromDate, QDate toDate,
                            const QList<int> &chosenIds);
    QString staffingSql(const QBitArray &selection, const QList<int> &companyIds);
    void addStaffingRow(const QSqlQuery &query, bool withoutCompany, StaffingReader &reader);
    void closeStaffingGroup(StaffingReader &reader);
    Staffing staffing(int entryId, const QBitArray &selection, const QList<int> &companyIds);
    bool allBlank(const CellColumn tables[6]);
    void breakListPage(QPainter *painter);
    int rowHeight(QPainter *painter, const CellColumn tables[6], int row, const Widths &widths);

    // The cells of one table row as drawn: with wrapColumns the narrow columns broken into
    // their lines in their widths.
    void tableRow(QPainter *painter, const CellColumn tables[6], int row, const Widths &widths,
                  QList<TextCell> cells[6]);

    bool totalsFollow = false;
    // The narrow columns are too narrow for their lines: they wrap at blanks.
    bool wrapColumns = false;
    // The firm of each row stands across the table above the row's narrow columns.
    bool stackColumns = false;
    // fitColumns may stack the columns where they do not fit side by side.
    bool stackAllowed = false;
    // The largest size from size down to floor at which the columns fit, set on the list with
    // their widths; 0 (the list at some size between) where none does.
    int fittingSize(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                    const QList<Entry> &entries, int size, int floor, Widths *widths);
    // The reports' order chosen: firms of one name follow each other in it.
    bool datesAscending = true;
    // The day (with its day name) whose staffing table is being printed; empty between tables.
    QString continuedDay;
    // The hours by firm, read before the passes and drawn as read.
    QList<CompanyHours> companyTotals;
    // The firms of the run's staffing rows, settled with the hours by firm: a day's block names
    // each firm as the totals do.
    CMfCompanyIdentity runFirms;
};
