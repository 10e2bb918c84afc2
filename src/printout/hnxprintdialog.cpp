#include "hnxprintdialog.h"

#include "hnxoutputfile.h"
#include "hnxprompt.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace
{
HNXPrintDialog::Handler &handler()
{
    static HNXPrintDialog::Handler function;
    return function;
}
} // namespace

void HNXPrintDialog::setHandler(Handler function)
{
    handler() = std::move(function);
}

bool HNXPrintDialog::exec(QPrinter *printer, const Judge &judge)
{
    if (handler()) {
        if (!handler()(printer))
            return false;
        // What the stand-in chose is judged as a name confirmed in the dialog is.
        const QString chosen = printer->outputFileName();
        return chosen.isEmpty() || judge(QFileInfo(chosen).absoluteFilePath(), nullptr);
    }
    QPrintDialog dialog(printer);
    // The file name field is enabled exactly when print to file is chosen; confirming runs Qt's
    // check of the name, which is taken off the button and replaced by the program's own.
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!buttons || !fileName || !QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr)) {
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return dialog.exec() == QDialog::Accepted;
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName, &judge] {
        if (fileName->isEnabled()) {
            const QString file = QFileInfo(fileName->text()).absoluteFilePath();
            if (!judge(file, &dialog))
                return;
            if (HNXOutputFile(file).taken() &&
                HNXPrompt::question(&dialog, dialog.windowTitle(),
                                    tr("Die Datei\n%1\nexistiert bereits.\nMöchten Sie sie ersetzen?")
                                        .arg(QDir::toNativeSeparators(file)),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        dialog.accept();
    });
    return dialog.exec() == QDialog::Accepted;
}
