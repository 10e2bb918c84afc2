#pragma once

#include "hnxaddresstext.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class HNXCompanyImportSelectComboBox;
class HNXDocument;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Second step of the address-file import: the target list and which file column fills which
// field. For one list it imports every record from the chosen start; for both lists the record
// targets decide per record.
class HNXCompanyImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    HNXCompanyImportSelectDialog(HNXDocument *document, const HNXAddressText &records, int columnCount, int firstRecord,
                                 QWidget *parent);

    void showRecord(int index);
    void updateTypeChoiceText();
    void updateAssignedChoices();
    void updateChoiceColours();
    bool isChoiceAssigned(int position) const { return assignedChoices.value(position, false); }
    // A column's combo box left: its choice is taken from every other column.
    void settleChoice(HNXCompanyImportSelectComboBox *box);
    // Field code -> file column of the current choices (a later column wins).
    QMap<int, int> assignment() const;
    int currentRecord() const { return m_currentRecord; }
    int target() const { return m_target; }

public slots:
    void slot_pbFirstRecord_clicked();
    void slot_pbNextRecord_clicked();
    void slot_pbPrevRecord_clicked();
    void slot_pbCancel_clicked();
    void slot_pbImport_clicked();
    void slot_rbCompany1_clicked();
    void slot_rbCompany2_clicked();
    void slot_rbAssignRecords_clicked();

private:
    void setupUi();
    void createFieldComboBoxes();
    void updateRecordLabel();
    HNXCompanyImportSelectComboBox *comboAt(int row) const;

    HNXDocument *document;
    HNXAddressText records;
    int m_columnCount;
    int firstRecord;
    int m_currentRecord = 0;
    QString recordLabelText;
    int m_target = 2;
    QMap<int, bool> assignedChoices;

    QRadioButton *rbCompany1 = nullptr;
    QRadioButton *rbCompany2 = nullptr;
    QRadioButton *rbAssignRecords = nullptr;
    QLabel *lblActRowIdx = nullptr;
    QPushButton *pbFirstRecord = nullptr;
    QPushButton *pbPrevRecord = nullptr;
    QPushButton *pbNextRecord = nullptr;
    QTableWidget *twAssignTable = nullptr;
    QPushButton *pbImport = nullptr;
    QPushButton *pbCancel = nullptr;
};
