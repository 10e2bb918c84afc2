#pragma once

#include <QDialog>

class QPushButton;

// "Ausgabe wählen": whether a list goes to the printer or into a PDF file.
class HNXOutputSelectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HNXOutputSelectDialog(QWidget *parent);

    // Under a test handler the choice is put to it as a box with the three button texts.
    int exec() override;

    // 0 print, 1 PDF.
    int selectedOutput = 0;
    QPushButton *btnPdfOutput = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void btnPrint_clicked();
    void btnPdfOutput_clicked();
};
