#include "cmfprintfirmlist.h"

#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxtableview.h"

#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
const char *const ClassName = "CMfPrintFirmList";
// The columns of an entry, in entry order.
const char *const EntryColumns[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                    "city", "telephone", "telefax",  "mobile",  "email"};
enum Field { Type, FirstName, LastName, Company, Street, Plz, City, Telephone, Telefax, Mobile, Email };

QString joined(const QString &first, const QString &second)
{
    return first.isEmpty() ? second : first + QLatin1Char(' ') + second;
}
} // namespace

const QColor CMfPrintFirmList::firmListShadeColor = QColor::fromRgba(0xFFEBEBEB);

CMfPrintFirmList::CMfPrintFirmList(QObject *parent) : CMfPrintout(parent, tr("Firmenliste"))
{
    normalFont = bodyFont;
    boldFont = bodyFont;
    boldFont.setWeight(QFont::Bold);
}

CMfPrintFirmList::~CMfPrintFirmList() = default;

QString CMfPrintFirmList::sortField(const QString &field)
{
    for (const char *column : EntryColumns)
        if (field == QLatin1String(column))
            return field;
    return QStringLiteral("pos");
}

bool CMfPrintFirmList::beginOutput(int mode, QString startDir, const QString &fileName, bool askUser)
{
    setOutputMode(mode);
    if (!createPrinter())
        return false;
    if (mode == OutputPdf)
        return setupPdfOutput(fileName, askUser, PdfDirCompanyList, startDir);
    return setupOutput(fileName, askUser);
}

bool CMfPrintFirmList::readCategory(int category, const QString &field, const QString &order)
{
    QSqlQuery query(HNXDocument::database());
    // Only a known column name reaches the statement (the sort state is process-wide).
    query.prepare(QStringLiteral("SELECT * FROM company WHERE category==%1 ORDER BY %2%3")
                      .arg(category)
                      .arg(sortField(field), order));
    if (query.exec()) {
        int columns[11];
        for (int i = 0; i < 11; ++i)
            columns[i] = query.record().indexOf(QLatin1String(EntryColumns[i]));
        while (query.next()) {
            QVector<QString> entry(11);
            for (int i = 0; i < 11; ++i)
                entry[i] = columns[i] < 0 ? QString() : query.value(columns[i]).toString().simplified();
            rows << entry;
        }
    }
    showSqlError(query.lastError(), QLatin1String(ClassName), QStringLiteral("read_data"), __LINE__);
    return query.lastError().type() == QSqlError::NoError;
}

bool CMfPrintFirmList::read_data()
{
    QString order = g_companyListSortOrder1 == 1 ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    if (!readCategory(1, g_companyListSortField1, order))
        return false;
    if (g_companyListSortOrder2 == 0)
        order = QStringLiteral(" ASC");
    else if (g_companyListSortOrder2 == 1)
        order = QStringLiteral(" DESC");
    return readCategory(2, g_companyListSortField2, order);
}

void CMfPrintFirmList::measureBlockHeight(QPainter *painter)
{
    painter->save();
    painter->setFont(boldFont);
    const int bold = lineRect(painter, MeasureText).height();
    painter->setFont(normalFont);
    const int normal = lineRect(painter, MeasureText).height();
    painter->restore();
    blockHeight = bold + 5 * normal;
}

void CMfPrintFirmList::measureColumnWidths(QPainter *painter)
{
    typeWidth = int(bodyWidth * 0.2);
    companyWidth = int(bodyWidth * 0.4) - ColumnGap;
    contactWidth = bodyWidth - 2 * ColumnGap - typeWidth - companyWidth;

    int a1 = 0, a2 = 0, a3 = 0;
    const auto widest = [this, painter](int &width, const QString &text) {
        width = qMax(width, lineRect(painter, text).width());
    };
    painter->save();
    for (const QVector<QString> &e : qAsConst(rows)) {
        painter->setFont(boldFont);
        widest(a1, e[Type]);
        widest(a2, e[Company]);
        widest(a3, joined(e[FirstName], e[LastName]));
        painter->setFont(normalFont);
        widest(a2, e[Street]);
        widest(a2, joined(e[Plz], e[City]));
        widest(a3, tr("Telefon:") + QLatin1Char(' ') + e[Telephone]);
        widest(a3, tr("Telefax:") + QLatin1Char(' ') + e[Telefax]);
        widest(a3, tr("Handy:") + QLatin1Char(' ') + e[Mobile]);
        widest(a3, tr("E-mail:") + QLatin1Char(' ') + e[Email]);
    }
    painter->restore();
    if (a1 <= typeWidth && a2 <= companyWidth && a3 <= contactWidth)
        return;
    const int w = bodyWidth - 2 * ColumnGap;
    if (a1 + a2 + a3 < w) {
        const int rest = (w - a1 - a2 - a3) / 3;
        typeWidth = a1 + rest;
        companyWidth = a2 + rest;
        contactWidth = a3 + rest;
    } else {
        typeWidth = a1;
        companyWidth = a2;
        contactWidth = w - a1 - a2;
    }
}

int CMfPrintFirmList::blocksPerPage() const
{
    return blockHeight > 0 ? qMax(1, bodyHeight / blockHeight) : 1;
}

void CMfPrintFirmList::print(int mode, QString fileName, const QString &startDir)
{
    if (!beginOutput(mode != OutputPrinter ? OutputPdf : OutputPrinter, startDir, fileName, true))
        return;
    if (!read_data())
        return;
    QPainter painter;
    if (!beginPainting(painter))
        return;
    measureBlockHeight(&painter);
    measureColumnWidths(&painter);

    const int perPage = blocksPerPage();
    pageCount = rows.size() / perPage + (rows.size() % perPage ? 1 : 0);
    pageNumber = 0;
    for (int first = 0; first < rows.size(); first += perPage) {
        ++pageNumber;
        drawHeader(&painter);
        drawPage(rows.mid(first, perPage), &painter);
        drawFooter(&painter);
        if (first + perPage < rows.size())
            newPage(&painter);
    }
    painter.end();
    finishOutput();
}

void CMfPrintFirmList::measureLineHeights(QPainter *painter, const QList<QVector<QString>> &entries, int *boldHeight,
                                          int *normalHeight)
{
    int hB = 0, hN = 0;
    painter->save();
    for (const QVector<QString> &e : entries) {
        painter->setFont(boldFont);
        hB = qMax(hB, painter->boundingRect(QRect(), 0, e[Type]).height());
        hB = qMax(hB, painter->boundingRect(QRect(), 0, e[Company]).height());
        painter->setFont(normalFont);
        hN = qMax(hN, painter->boundingRect(QRect(), 0, e[Street]).height());
        hN = qMax(hN, painter->boundingRect(QRect(), 0, joined(e[Plz], e[City])).height());
    }
    painter->restore();
    *boldHeight = hB;
    *normalHeight = hN;
}

void CMfPrintFirmList::drawPage(const QList<QVector<QString>> &entries, QPainter *painter)
{
    int hB = 0, hN = 0;
    measureLineHeights(painter, entries, &hB, &hN);
    const int d = QFontMetrics(boldFont, painter->device()).descent();
    const int x1 = leftMargin;
    const int x2 = x1 + typeWidth + ColumnGap;
    const int x3 = x2 + companyWidth + ColumnGap;
    const int right = pageSize().width() - rightMargin;
    int y = bodyTop;
    painter->save();
    for (const QVector<QString> &e : entries) {
        painter->setFont(boldFont);
        clipToPage(painter);
        painter->fillRect(QRect(x1, y, bodyWidth, hB), firmListShadeColor);
        drawLineText(painter, QRect(x1, y, typeWidth, hB), e[Type]);
        drawLineText(painter, QRect(x2, y, companyWidth, hB), e[Company]);
        drawLineText(painter, QRect(x3, y, contactWidth, hB), joined(e[FirstName], e[LastName]));
        y += hB;
        clipToPage(painter);
        painter->drawLine(x1, y + d, right, y + d);
        // The address lines start below the rule, not through it; the block keeps its height.
        const int blockEnd = y + 5 * hN;
        y += d + painter->pen().width();

        painter->setFont(normalFont);
        const QString lines2[4] = {e[Street], joined(e[Plz], e[City]), QString(), QString()};
        const QString lines3[4] = {
            tr("Telefon:") + QLatin1Char(' ') + e[Telephone], tr("Telefax:") + QLatin1Char(' ') + e[Telefax],
            tr("Handy:") + QLatin1Char(' ') + e[Mobile], tr("E-mail:") + QLatin1Char(' ') + e[Email]};
        for (int line = 0; line < 4; ++line) {
            if (!lines2[line].isEmpty())
                drawLineText(painter, QRect(x2, y, companyWidth, hN), lines2[line]);
            drawLineText(painter, QRect(x3, y, contactWidth, hN), lines3[line]);
            y += hN;
        }
        y = blockEnd;
    }
    painter->restore();
}
