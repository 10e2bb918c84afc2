#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

class HNXAdressTableView;
class HNXDocument;
class HNXSqlTableModel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

// E-mails one daily report as a PDF file to the marked entries of an address list kept in the
// diary, with subject and text kept as templates in the project row. Edits of lists, entries and
// texts stay pending until the dialog is accepted and are dropped when it is rejected.
class HNXMailDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HNXMailDialog(QWidget *parent);

    void setEntryId(int entryId) { this->entryId = entryId; }
    int currentAddressListId() const { return addressListId; }

    static QString defaultSubject();
    static QString defaultText();

public slots:
    void slotDocumentOpened(HNXDocument *document);
    void slotDocumentClosed(HNXDocument *document);
    void actionRevert();
    void actionSubmit();
    void revertMailContent();
    void on_pushButtonImportCompanies_clicked();
    void on_tableViewAddresslist_clicked(QModelIndex index);
    void on_tableViewAddresslist_signalButtonAddClicked();
    void on_tableViewAddresslist_signalButtonDeleteClicked();
    void on_tableViewAddresslistItem_signalButtonAddClicked();
    void on_pushButtonRevertMailContent_clicked();
    void on_pushButtonClose_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonSend_clicked();

private:
    bool sendReport(int addressListId);
    void clearItemTable();
    // The entry models of every address list, pending new lists included.
    QList<HNXSqlTableModel *> itemModels() const;
    int hnxRow() const;
    // The placeholders of the templates filled for the report.
    QString fillPlaceholders(QString text) const;
    QString projectName() const;
    int entryRow() const;

    HNXDocument *document = nullptr;
    int entryId = -1;
    int addressListId = -1;

    QGroupBox *groupBox;
    QGroupBox *groupBox_2;
    QLineEdit *lineEditMailSubject;
    QTextEdit *textEditMailContent;
    QPushButton *pushButtonRevertMailContent;
    HNXAdressTableView *tableViewAddresslist;
    HNXAdressTableView *tableViewAddresslistItem;
    QPushButton *pushButtonImportCompanies;
    QPushButton *pushButtonSend;
    QPushButton *pushButtonClose;
    QPushButton *pushButtonCancel;
};
