#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class HNXDocument;
class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

// "Firmenliste export": which lists, which fields in which order and which separator; the choice
// is kept in the setting "exportoptions_companylist". Export writes a text file of the lists.
class HNXExportoptionsDialog : public QDialog
{
    Q_OBJECT
public:
    HNXExportoptionsDialog(HNXDocument *document, QWidget *parent = nullptr);
    ~HNXExportoptionsDialog() override;

    // The exportable columns and their labels, in the dialog's order.
    static QStringList fieldColumns();
    static QString labelForField(const QString &column);
    static QString fieldForLabel(const QString &label, int *position = nullptr);

    // The lines of the lists (mask bit 0 persons, bit 1 companies; frozen copies left out), a
    // value quoted as CSV does when it holds the separator, a quote or a line break.
    static QString companyListText(HNXDocument *document, int mask, QChar separator, const QStringList &columns);
    static QString quotedValue(const QString &value, QChar separator);

    // Asks for the file and writes it; false when nothing was written (errors are told).
    bool exportCompanyList();

public slots:
    void on_add_clicked();
    void on_listWidgetAvail_itemDoubleClicked(QListWidgetItem *item);
    void on_substract_clicked();
    void on_listWidgetSelected_itemDoubleClicked(QListWidgetItem *item);
    void on_up_clicked();
    void on_down_clicked();
    void on_ok_clicked();
    void on_cancel_clicked();

private:
    void setupUi();

    HNXDocument *document;
    int mask = 3;
    QChar separator = QLatin1Char(';');
    QList<int> selectedFields;

    QCheckBox *checkBoxCat1 = nullptr;
    QCheckBox *checkBoxCat2 = nullptr;
    QListWidget *listWidgetAvail = nullptr;
    QListWidget *listWidgetSelected = nullptr;
    QComboBox *comboBoxSeperator = nullptr;
    QPushButton *okButton = nullptr;
};

// The lists in the line format of the old handheld (".mfm"): type, company, last name, list
// number and an empty line per address. Asks for the file; false when nothing was written.
QString pocketPCCompanyListText(HNXDocument *document);
bool exportPocketPCCompanyList(QWidget *parent, HNXDocument *document);
// Writes text to a file the user chose, replacing it whole or not at all; a failure is told.
bool writeExportFile(QWidget *parent, const QString &path, const QString &text);
