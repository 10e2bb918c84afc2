#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks for one new person or company of the address lists. It creates no rows: the caller
// reads the values after exec() returned Accepted.
class HNXCompanyDialog : public QDialog
{
    Q_OBJECT
public:
    enum CompanyDialogMode { AddCompany = 1, AddPerson = 2, AddPersonOrCompany = 3 };

    HNXCompanyDialog(int mode, QWidget *parent);

    QString company() const { return m_company; }
    QString name() const { return m_name; }
    QString type() const { return m_type; }
    int category() const { return m_category; }

public slots:
    void on_pBt_ok_clicked();
    void on_pBt_cancel_clicked();
    void on_rdBt_addPerson_toggled(bool checked);
    void on_rdBt_addCompany_toggled(bool checked);

private:
    void setupUi();

    QGroupBox *gBx_changeType = nullptr;
    QRadioButton *rdBt_addPerson = nullptr;
    QRadioButton *rdBt_addCompany = nullptr;
    QLabel *lbl_company = nullptr;
    QLabel *lbl_name = nullptr;
    QLabel *lbl_type = nullptr;
    QLineEdit *le_company = nullptr;
    QLineEdit *le_name = nullptr;
    QLineEdit *le_type = nullptr;
    QPushButton *pBt_ok = nullptr;
    QPushButton *pBt_cancel = nullptr;

    QString m_company;
    QString m_name;
    QString m_type;
    int m_category = 2;
};
