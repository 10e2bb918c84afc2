#pragma once

#include "hnxsearchmatcher.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

class HNXDocument;
class HNXSqlTableModel;

// Searches every daily report of the open diary section by section, as the full-text search
// dock lists it: the report's own fields and the rows of its section tables, with company ids
// matched through the two address lists.
//
// The section tables are read with one query per table for all reports; a report whose section
// model holds edits not yet submitted is read through that model instead, so the search sees
// what the editor shows.
class HNXReportSearch
{
public:
    enum { SectionCount = 8 };

    struct ReportHits {
        int row = -1; // row in the all-reports model
        int entryId = 0;
        int counts[SectionCount] = {};
        int total() const;
    };

    HNXReportSearch(HNXDocument *document, const HNXSearchMatcher &matcher);

    // Translated title of a section of the report form, in search order.
    static QString sectionTitle(int section);

    // Reports with hits, in the row order of the all-reports model.
    QVector<ReportHits> run();

    // Reads every section through the document's per-report models, as the editor sees them
    // (one model per report and table: slow on large diaries; the table reads must agree).
    void setReadThroughModels(bool on) { m_readThroughModels = on; }

private:
    struct Source;
    static const QVector<Source> &sources();
    bool companyMatches(const QVariant &id);
    bool matchCompanyRow(HNXSqlTableModel *model, int row) const;
    int countEntryFields(int section, int row);
    void countTableRows(const Source &source, const QHash<int, int> &rowOfEntry, QVector<ReportHits> &hits);
    void countModelRows(const Source &source, int entryId, ReportHits &hits);

    HNXDocument *m_document;
    HNXSearchMatcher m_matcher;
    bool m_readThroughModels = false;
    QHash<int, bool> m_companyHits;
    QHash<int, int> m_company1Rows;
    QHash<int, int> m_company2Rows;
    // (source index, entry id) pairs whose model has pending edits
    QSet<QPair<int, int>> m_pending;
};
