#pragma once

#include "cmfprintout.h"

#include <QColor>
#include <QFont>

// Prints the two address lists of the open diary, persons first, then trades and firms, as
// blocks of five lines under the page title "Firmenliste": a bold line on a grey band (type,
// company, name), a rule and four lines of address and means of contact. The order within
// each list follows the last sort of its address table.
class CMfPrintFirmList : public CMfPrintout
{
    Q_OBJECT

public:
    explicit CMfPrintFirmList(QObject *parent);
    ~CMfPrintFirmList() override;

    void print(int mode, QString fileName, const QString &startDir);
    bool beginOutput(int mode, QString startDir, const QString &fileName, bool askUser);
    bool read_data();
    void measureBlockHeight(QPainter *painter);
    void measureColumnWidths(QPainter *painter);
    // The column widths made to hold the columns' words where they can; whether they do, and
    // whether every block fits the body.
    void fitsTheBody(QPainter *painter, bool *wordsFit, bool *blocksFit);
    void measureLineHeights(QPainter *painter, const QList<QVector<QString>> &entries, int *boldHeight,
                            int *normalHeight);
    void drawPage(const QList<QVector<QString>> &entries, QPainter *painter);

    // The sort field of an address list as it may appear in ORDER BY: a column of table
    // company the address tables sort by, else "pos".
    static QString sortField(const QString &field);

    static constexpr int ColumnGap = 30;
    static const QColor firmListShadeColor;

    QFont normalFont;
    QFont boldFont;
    int typeWidth = 0;
    int companyWidth = 0;
    int contactWidth = 0;
    int boldLineHeight = 0;
    int normalLineHeight = 0;

private:
    // The lines of one block as they print: a text wider than its column wraps, every other
    // text is one line. Pagination and drawing both lay a block out through this.
    struct BlockLines {
        QStringList title[3];
        QStringList company[4];
        QStringList contact[4];
        int titleLines() const;
        int addressLines(int line) const;
        // Height of the block with the title lines in boldHeight and the rest in normalHeight.
        int height(int boldHeight, int normalHeight) const;
    };
    QStringList cellLines(QPainter *painter, int width, const QString &text);
    BlockLines blockLines(QPainter *painter, const QVector<QString> &e);
    bool readCategory(int category, const QString &field, const QString &order);
};
