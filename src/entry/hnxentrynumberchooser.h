#pragma once

#include <QDialog>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QSpinBoxLetter;

// The form and behaviour shared by the two dialogs in which the user chooses a report number:
// a whole number padded to the diary's digit count and an optional index letter a to z.
class HNXEntryNumberChooser : public QDialog
{
    Q_OBJECT

public:
    QString numberText() const;
    char letter() const;
    void setNumberText(QString text);
    void setLetter(char letter);

    // Digits of the diary's report numbers: those of the first report (-1 when it has none, or
    // there is no report), 3 while there is no document at all.
    static int digitCount();

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

protected:
    // formName: the form's class name, the dialog's object name unless it has one.
    HNXEntryNumberChooser(QWidget *parent, const char *formName);
    // Called by the derived dialogs once their texts are set.
    void connectSlots();
    void showEvent(QShowEvent *event) override;

    QGridLayout *gridLayout;
    QLabel *label;
    QLabel *label_2;
    QSpinBox *spinBoxNumber;
    QLabel *label_3;
    QSpinBoxLetter *spinBoxLetter;
    QHBoxLayout *hboxLayout;
    QPushButton *pushButtonOK;
    QPushButton *pushButtonCancel;
};
