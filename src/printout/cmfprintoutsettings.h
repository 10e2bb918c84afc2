#pragma once

#include <QDialog>

class QSpinBox;

// "Druckeinstellungen": the four page margins in millimetres from the paper edge.
class CMfPrintoutSettings : public QDialog
{
    Q_OBJECT
public:
    explicit CMfPrintoutSettings(QWidget *parent);

    QSpinBox *leftMargin = nullptr;
    QSpinBox *rightMargin = nullptr;
    QSpinBox *topMargin = nullptr;
    QSpinBox *bottomMargin = nullptr;

public slots:
    void save_clicked();
    void default_clicked();
};
