#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class HNXReportTemplate;

// The rows of one template query.
struct HNXReportTable {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
};

// What a template run reads from the diary: the template's parameters and the result of each of
// its queries. The queries run strictly reading (only SELECT or WITH, on a connection switched to
// query-only for the run) with the parameters bound, never spliced into the text.
class HNXReportData
{
    Q_DECLARE_TR_FUNCTIONS(HNXReportData)

public:
    bool run(const HNXReportTemplate &report, QSqlDatabase database, QString *errorText);

    // A placeholder context: the row of a detail query that is being printed, if any.
    struct Row {
        const HNXReportTable *table = nullptr;
        int index = -1;
    };
    // Fills in "${column}" (the current row, else a run variable), "${query.column}" (first row
    // of that query), "${:parameter}"; "$${" stands for a literal "${". Unknown names give "".
    QString expand(const QString &text, const Row &row) const;
    // Whether a "when" condition holds: empty holds; "!" in front negates; the expanded text
    // holds unless it is empty, "0" or "false".
    bool holds(const QString &condition, const Row &row) const;

    const HNXReportTable *table(const QString &name) const;

    QHash<QString, QString> parameters;
    QHash<QString, QString> variables; // page, pages, date
    QHash<QString, HNXReportTable> tables;

    // Whether a statement only reads: its first word is SELECT or WITH (after comments).
    static bool isReadingStatement(const QString &sql);

    // What a template's queries may cost together: the rows kept, the bytes of their values and
    // the time the queries run. A query without end or with millions of rows stops with a
    // message instead of holding the program.
    static constexpr int MaxRows = 100000;
    static constexpr qint64 MaxBytes = 64 * 1024 * 1024;
    static constexpr int MaxSeconds = 10;

private:
    QString lookup(const QString &name, const Row &row) const;
};
