/*
 * Produces the input for report print tests and reads the result back: SQL scripts become a diary
 * file, report ids become a PDF, and the PDF's text becomes a list of page numbers. The helpers
 * keep no state between calls, so each result depends on the paths and files passed in.
 */
#include "reportfixture.h"

#include "cmfprintoutreport.h"
#include "hnxtest.h"
#include "printtestutil.h"
#include "storefixture.h"

#include <QImage>
#include <QRegularExpression>

namespace reportfixture
{
QString buildDiary(const QString &path, const QString &extraSql, bool withBase)
{
    // The schema leads the list so that its tables exist before base.sql fills them.
    QStringList files{storefixture::currentSchema()};
    if (withBase)
        files << hnxtest::fixture(QStringLiteral("reportprint/base.sql"));
    return storefixture::build(path, files, extraSql);
}

QString writeJpeg(const QString &path, int width, int height, Qt::GlobalColor colour)
{
    return printtest::writeJpeg(path, width, height, colour);
}

QString imageRowSql(int id, const QString &file, int width, int height)
{
    // The thumbnail is a single zero byte declared as a 1 by 1 JPEG, a placeholder and not a
    // decodable picture.
    return QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                          "thumbnail_width, thumbnail_height) VALUES (%1, readfile('%2'), 'image/jpeg', %3, %4, x'00', "
                          "'image/jpeg', 1, 1);\n")
        .arg(id)
        .arg(file)
        .arg(width)
        .arg(height);
}

bool printPdf(const QList<int> &ids, const QString &pdf)
{
    CMfPrintoutReport report(nullptr, ids);
    report.print(CMfPrintoutReport::PrintToPdfFile, pdf, false, QString());
    return report.lastRunSucceeded();
}

QStringList pageLines(const QString &pdf)
{
    QStringList lines;
    const QStringList pages = printtest::pdfText(pdf).split(QLatin1Char('\f'));
    const QRegularExpression pageLine(QStringLiteral("Seite (\\d+/\\d+)"));
    for (const QString &page : pages) {
        // A form feed after the last page leaves an empty piece, which must not count as a page.
        if (page.trimmed().isEmpty())
            continue;
        // The page line stands at the foot; the title block repeats it at the top.
        QStringList found;
        auto it = pageLine.globalMatch(page);
        while (it.hasNext())
            found << it.next().captured(1);
        // A page with "Seite 2/5" at top and foot yields "2/5" once. A page with text but no page
        // line adds an empty entry, so the gap stays visible.
        lines << (found.isEmpty() ? QString() : found.last());
    }
    return lines;
}
} // namespace reportfixture
