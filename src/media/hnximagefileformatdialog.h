#pragma once

#include <QDialog>

class QRadioButton;

// Asks for the file format of a photo export (ImageFileFormat 1 PNG, 2 JPG, 3 TIF, 4 BMP).
class HNXImageFileFormatDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HNXImageFileFormatDialog(QWidget *parent);
    ~HNXImageFileFormatDialog() override;

    int exec() override;

    // 1 until OK is pressed with another choice; Escape keeps the stored value.
    int fileFormat() const { return m_fileFormat; }

private slots:
    void on_pushButtonOK_clicked();

private:
    QRadioButton *radioButtonFormatPNG = nullptr;
    QRadioButton *radioButtonFormatJPG = nullptr;
    QRadioButton *radioButton_FormatTIF = nullptr;
    QRadioButton *radioButtonFormatBMP = nullptr;
    int m_fileFormat = 1;
};
