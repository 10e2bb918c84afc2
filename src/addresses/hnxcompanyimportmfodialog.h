#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "hnxcompanyimportpickmodel.h"

class HNXDocument;
class QTableView;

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

    // Copies of the rows read, in the order of the field codes.
    QList<QStringList> persons() const { return m_persons.all(); }
    QList<QStringList> companies() const { return m_companies.all(); }
    bool orderedById() const { return orderById; }
    // Whether the check box of a row is checked (table 0 persons, 1 companies).
    bool isPicked(int table, int row) const;
    void setPicked(int table, int row, bool on);
    // Texts of a row longer than their column in the address lists; they are read, shown and
    // stored cut to it.
    int cutTexts(int table, int row) const { return m_cut[table == 0 ? 0 : 1].value(row); }

public slots:
    void slot_pbSelectAllPersons_clicked();
    void slot_pbClearPersonSelection_clicked();
    void slot_pbSelectAllCompanies_clicked();
    void slot_pbClearCompanySelection_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

private:
    void setupUi();
    int checkCompanyTable();
    QHash<QString, QString> readCompanyColumns();
    bool readCompanyRows(HNXCompanyImportRows &list, int category);
    void closeImportDatabase();
    HNXCompanyImportPickModel *model(int table) const;

    QSqlDatabase importDatabase;
    // The private folder of the copy SQLite reads.
    std::unique_ptr<QTemporaryDir> m_copyFolder;
    HNXDocument *document;
    HNXCompanyImportRows m_persons;
    HNXCompanyImportRows m_companies;
    bool orderById = false;
    QHash<int, int> m_cut[2]; // row -> its cut texts, for rows that have any
    QTableView *twSelectPersons = nullptr;
    QTableView *twSelectCompanies = nullptr;
    HNXCompanyImportPickModel *m_models[2] = {};
};
