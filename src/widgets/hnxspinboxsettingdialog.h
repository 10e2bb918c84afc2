#pragma once

#include <QDialog>

class HNXSetting;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The pattern of the small settings dialogs of the Einstellungen menu: a help text, one labelled
// spin box and the buttons "Standardeinstellung", "OK" and "Abbrechen". The spin box shows the
// setting whenever the dialog is shown; only OK writes it.
class HNXSpinBoxSettingDialog : public QDialog
{
    Q_OBJECT

public:
    QSpinBox *spinBox() const { return m_spinBox; }

public slots:
    void default_clicked();
    void save_clicked();

protected:
    // shownDefault: what the dialog shows for a missing setting and for "Standardeinstellung".
    HNXSpinBoxSettingDialog(QWidget *parent, const HNXSetting &setting, int shownDefault);
    // Builds the help text and the spin box row into column, and the button row below content.
    void build(QVBoxLayout *column, QLayout *content, const QString &help, const QString &label, int widthInCharacters,
               int minimum, int maximum, int step);
    void showEvent(QShowEvent *event) override;

    QPushButton *pushButtonDefault = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;

private:
    const HNXSetting &m_setting;
    int m_shownDefault;
    QSpinBox *m_spinBox = nullptr;
};
