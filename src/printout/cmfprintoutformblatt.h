#pragma once

#include "cmfprintout.h"

#include <QStringList>

// The blank daily-report form to fill in by hand: the page frame, a form head with report
// number, page and inspection date labels, and the 21 section headings with four ruled lines in
// two columns each.
class CMfPrintoutFormblatt : public CMfPrintout
{
    Q_OBJECT
public:
    explicit CMfPrintoutFormblatt(QObject *parent);
    ~CMfPrintoutFormblatt() override;

    // 0 (OutputPrinter): on a printer; any other value: a PDF file.
    void print(int mode);

    QStringList headings;
    QString reportNumberLabel;
    QString pageText;
    QString inspectionLabel;
    int headHeight = 0;
    int blockHeight = 0;
    int blockGap = 0;
    int columnWidth = 0;
    int leftColumnX = 0;
    int rightColumnX = 0;

    // Space between the two ruled columns, device pixels.
    static constexpr int ColumnSpace = 150;

protected:
    // The steps of print, for printouts that paint the same pages elsewhere.
    void measureBlock(QPainter *painter);
    int countPages();
    bool printPage(QPainter *painter, int &index);
    void drawFormHead(QPainter *painter);
    void drawSection(QPainter *painter, int x, int y, int index);
};
