#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The print dialog of every printout. Its "print to file" entry names a file, and Qt's own check
// of that name when the user confirms opens it to append, following a link or waiting on a pipe
// before the program sees the name. Here the name is judged instead (the caller says why a file
// may not be written, an own file is replaced only when the user agrees), and the caller has the
// file made privately and placed through the door (HNXPrintFile). Where the dialog is not built
// as this expects, print to file is not offered.
class HNXPrintDialog
{
    Q_DECLARE_TR_FUNCTIONS(HNXPrintDialog)

public:
    // True when a file may be written under the absolute path file; otherwise it has told the
    // user why (a box over dialog).
    using Judge = std::function<bool(const QString &file, QWidget *dialog)>;
    // Replaces the dialog (tests): gets the printer, returns true for "print".
    using Handler = std::function<bool(QPrinter *)>;

    // Runs the dialog over printer; true for "print". After it, a non-empty output file name of
    // the printer is the file the user chose to print to, judged when the dialog was confirmed.
    static bool exec(QPrinter *printer, const Judge &judge);
    static void setHandler(Handler handler);
};
