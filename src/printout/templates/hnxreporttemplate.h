#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPair>
#include <QString>
#include <QVector>

// One drawing element of a band. Positions and sizes are millimetres from the band's top left.
struct HNXReportElement {
    enum Kind { Text, Line, Rect, Image };
    Kind kind = Text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // Text: the content with its placeholders, already in the run's language.
    QString text;
    QString fontFamily;
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    int alignment = 0; // Qt::Alignment
    // A text that wraps and grows downwards, making its band taller.
    bool stretch = false;
    // Line: end point; line and frame width in millimetres.
    double x2 = 0;
    double y2 = 0;
    double penWidth = 0.2;
    bool border = false;
    QString fillColor;
    // Image: the placeholder text that gives the diary's picture id.
    QString imageId;
    // Printed only when this expands to something other than "", "0" or "false" ("!" negates).
    QString when;
};

struct HNXReportBand {
    double height = 0;
    QString when;
    QVector<HNXReportElement> elements;
};

// A piece of the page body in template order: a band printed once, or a band per row of a
// query with an optional heading band printed before the first row.
struct HNXReportSection {
    QString query; // empty: printed once
    QString when;
    bool hasHeader = false;
    HNXReportBand header;
    HNXReportBand band;
};

struct HNXReportQuery {
    QString name;
    QString sql;
};

// A report template of the program's own XML format (docs/report-templates.md), read into
// memory for one language.
class HNXReportTemplate
{
    Q_DECLARE_TR_FUNCTIONS(HNXReportTemplate)

public:
    // Far above any template written by hand or by the designer.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    // Reads the file; on failure returns false and sets errorText to a message for the user.
    // Only a regular file of at most MaxFileBytes is read.
    bool load(const QString &fileName, const QString &language, QString *errorText);
    bool parse(const QByteArray &xml, const QString &language, QString *errorText);

    QString title;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{20, 15, 15, 15}; // millimetres: left, top, right, bottom
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10;
    QList<QPair<QString, QString>> parameters;
    QVector<HNXReportQuery> queries;
    bool hasPageHeader = false;
    HNXReportBand pageHeader;
    bool hasPageFooter = false;
    HNXReportBand pageFooter;
    QVector<HNXReportSection> sections;
};
