#pragma once

#include "cmfprintout.h"

class HNXReportLayout;

// A template run on one of the printouts' outputs (printer, PDF file, preview pages): the page
// frame of the template instead of the program's own, painted by HNXReportLayout.
class HNXReportPrintout : public CMfPrintout
{
    Q_OBJECT

public:
    HNXReportPrintout(QObject *parent, const QString &title, HNXReportLayout &layout);

    // mode: OutputPrinter (asks with the print dialog), OutputPdf (writes fileName without
    // asking) or OutputPreview. True when the output was written.
    bool run(int mode, const QString &fileName, int copies, int resolution);

private:
    HNXReportLayout &layout;
};
