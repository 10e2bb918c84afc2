#pragma once

#include <QDialog>

class CMfProjectLogoPanel;
class QPushButton;

// "Logo bearbeiten": the two header logos of every printout, one tab each. OK stores both.
class CMfProjectLogoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CMfProjectLogoDialog(QWidget *parent);

    CMfProjectLogoPanel *panel1 = nullptr;
    CMfProjectLogoPanel *panel2 = nullptr;
    QPushButton *settingsButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *okButton = nullptr;

public slots:
    void accept_clicked();
    void settings_clicked();

protected:
    void showEvent(QShowEvent *event) override;
};
