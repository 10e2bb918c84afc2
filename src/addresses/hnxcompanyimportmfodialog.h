#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

class HNXDocument;
class QTableWidget;

// Copies addresses from another diary: reads its persons and companies once (the file is opened
// read-only and closed again at once), lets the user pick rows and appends them to the lists.
class HNXCompanyImportMfoDialog : public QDialog
{
    Q_OBJECT
public:
    HNXCompanyImportMfoDialog(HNXDocument *document, QWidget *parent);
    ~HNXCompanyImportMfoDialog() override;

    // 0 ready to run; -1 no name, -2 not opened, -3 no usable table company, -4 rows unreadable,
    // -5 both lists empty. Every failure but -1 has been told to the user.
    int openImportDatabase(const QString &fileName);

    const QList<QStringList> &persons() const { return m_persons; }
    const QList<QStringList> &companies() const { return m_companies; }
    bool orderedById() const { return orderById; }
    // Whether the check box of a row is checked (table 0 persons, 1 companies).
    bool isPicked(int table, int row) const;
    void setPicked(int table, int row, bool on);

public slots:
    void slot_pbSelectAllPersons_clicked();
    void slot_pbClearPersonSelection_clicked();
    void slot_pbSelectAllCompanies_clicked();
    void slot_pbClearCompanySelection_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();
    int checkCompanyTable();
    QHash<QString, QString> readCompanyColumns();
    bool readCompanyRows(QList<QStringList> &list, int category);
    void closeImportDatabase();
    void fillTable(QTableWidget *table, const QList<QStringList> &rows, bool persons);
    void setAllPicked(QTableWidget *table, int count, bool on);

    QSqlDatabase importDatabase;
    HNXDocument *document;
    QList<QStringList> m_persons;
    QList<QStringList> m_companies;
    bool orderById = false;
    QTableWidget *twSelectPersons = nullptr;
    QTableWidget *twSelectCompanies = nullptr;
};
