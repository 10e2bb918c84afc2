#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class HNXDocument;
class QTableWidget;

// Third step of the address-file import into both lists: per record, skip it or add it to the
// persons or to the companies. "Zurück" returns to the field assignment.
class HNXCompanyImportSelectRecordsDialog : public QDialog
{
    Q_OBJECT
public:
    HNXCompanyImportSelectRecordsDialog(HNXDocument *document, const QMap<int, int> &assignment,
                                        const QList<QStringList> &records, int firstRecord, QWidget *parent);

    bool backClicked() const { return m_backClicked; }
    void setAllTargets(int target);
    // Target position of a table row (0 skip, 1 persons, 2 companies).
    int targetOfRow(int row) const;
    void setTargetOfRow(int row, int target);

public slots:
    void slot_pbSelectAll2Company1_clicked();
    void slot_pbSelectAll2Company2_clicked();
    void slot_pbClearSelection_clicked();
    void slot_pbBack_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();
    void slot_comboboxIndex_changed(int idx);

private:
    void setupUi();
    void createTargetComboBoxes();
    void fillRecords();

    HNXDocument *document;
    QMap<int, int> assignment;
    QList<QStringList> records;
    int firstRecord;
    int rowCount;
    bool m_backClicked = false;
    QTableWidget *twAssignTable = nullptr;
};
