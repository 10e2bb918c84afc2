#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class HNXDocument;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Diktate verwalten": exports the dictations of the chosen reports (the current one, all, or
// a range of report numbers) as mp3 files into a folder, or deletes them from the diary.
class HNXEntrySelectorWidget4Audio : public QDialog
{
    Q_OBJECT

public:
    HNXEntrySelectorWidget4Audio(HNXDocument *document, int currentRow, QWidget *parent);
    ~HNXEntrySelectorWidget4Audio() override;

public slots:
    void on_pbExportDictations_clicked();
    void on_pbDeleteDictations_clicked();
    void on_pbCancel_clicked();
    void slot_entryNumberEdited();

private:
    // The chosen reports as (number text, report id), ordered by number text; reports sharing a
    // number text all stay in, in the order of their ids.
    using Selection = QList<QPair<QString, int>>;
    void buildForm();
    void fillNumberFields();
    Selection collectSelectedEntries() const;
    // Diary name, report number and user id, as a plain file name.
    QString exportFileName(int entryId, const QString &number) const;
    bool warnIfEmpty(const Selection &selection);

    QRadioButton *radioButtonEntry4 = nullptr;
    QRadioButton *radioButtonEntry1 = nullptr;
    QRadioButton *radioButtonEntry5 = nullptr;
    QLineEdit *lineEditEntry5From = nullptr;
    QLineEdit *lineEditEntry5To = nullptr;
    QCheckBox *cbCompletedDictationsOnly = nullptr;
    QPushButton *pbExportDictations = nullptr;
    QPushButton *pbDeleteDictations = nullptr;
    QPushButton *pbCancel = nullptr;

    HNXDocument *document = nullptr;
    int currentRow = -1;
};
