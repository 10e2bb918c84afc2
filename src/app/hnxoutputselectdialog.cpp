/*
 * Asks whether output goes to the printer or into a PDF file, with one button for each and one to
 * cancel. The two output slots store the choice in selectedOutput and accept the dialog, and the
 * caller reads it after exec(). A cancelled dialog leaves selectedOutput at 0, which also means
 * print, so the result of exec() has to be checked first.
 */
#include "hnxoutputselectdialog.h"

#include "hnxprompt.h"

#include <QPushButton>
#include <QVBoxLayout>

HNXOutputSelectDialog::HNXOutputSelectDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Ausgabe wählen"));
    setMinimumWidth(160);
    btnPdfOutput = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-pdf.png")),
                                   tr("&PDF speichern"), this);
    btnPrint = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-drucken-firmenliste.png")),
                               tr("&Drucken"), this);
    btnCancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                tr("&Abbrechen"), this);
    auto *layout = new QVBoxLayout(this);
    for (QPushButton *button : {btnPdfOutput, btnPrint, btnCancel}) {
        // Keeps the Enter key from pressing a button by itself, so an output needs a deliberate
        // choice.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(btnPrint, &QPushButton::clicked, this, &HNXOutputSelectDialog::btnPrint_clicked);
    connect(btnPdfOutput, &QPushButton::clicked, this, &HNXOutputSelectDialog::btnPdfOutput_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int HNXOutputSelectDialog::exec()
{
    if (!HNXPrompt::isScripted())
        return QDialog::exec();
    // The answer is the position in this list: 0 is PDF and 1 is print, the reverse of
    // selectedOutput. Calling the slots does the translation, so answer 0 ends with selectedOutput
    // 1.
    const int answer = HNXPrompt::custom(parentWidget(), QMessageBox::Question, windowTitle(), QString(),
                                         {btnPdfOutput->text(), btnPrint->text(), btnCancel->text()}, 0, 2);
    if (answer == 0)
        btnPdfOutput_clicked();
    else if (answer == 1)
        btnPrint_clicked();
    else
        reject();
    // QDialog::exec() did not run on this path. accept() or reject() has set the result code that
    // is returned here.
    return result();
}

void HNXOutputSelectDialog::btnPrint_clicked()
{
    // Set before accept(), which ends the dialog and lets the caller go on.
    selectedOutput = 0;
    accept();
}

void HNXOutputSelectDialog::btnPdfOutput_clicked()
{
    selectedOutput = 1;
    accept();
}
