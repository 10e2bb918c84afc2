#pragma once

#include <QDialog>

class QCheckBox;

// The notice that an opened diary has grown large, with the offer to continue in a successor
// diary (OK) and the box against further notices for this file.
class HNXFileSizeDialog : public QDialog
{
    Q_OBJECT

public:
    HNXFileSizeDialog(QWidget *parent, const QString &text);

    // Read after exec(): the box was ticked when a button closed the dialog; closed with OK.
    bool dontShowAgain = false;
    bool exportChosen = false;

public slots:
    void ok_clicked();
    void cancel_clicked();
    void stateChanged(int state);

private:
    QCheckBox *checkBox;
};
