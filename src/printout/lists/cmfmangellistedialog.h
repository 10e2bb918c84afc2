#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class HNXDateEdit;
class HNXDocument;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QShowEvent;

// The one dialog through which every category list printout starts: report scope, companies,
// date range, sort order and the output options of a list kind. Print and PDF store the choices
// (settings group "MangelPrintDialog", shared by all kinds) and run the printout of the kind.
class CMfMangelListeDialog : public QDialog
{
    Q_OBJECT

public:
    enum ListKind {
        ListDefects = 0,
        ListObstructions = 1,
        ListDelays = 2,
        ListDirectives = 3,
        ListAuxiliaryServices = 4,
        ListMaterials = 5,
        ListMeasures = 6,
        ListDeliveries = 7,
        ListTimeRecording = 8,
        ListEquipment = 9,
    };

    CMfMangelListeDialog(QWidget *parent, int currentEntryId, int kind, HNXDocument *document);
    ~CMfMangelListeDialog() override;

    // Whether the printout of the kind is part of this program.
    static bool kindAvailable(int kind);

    QString projectName;

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void firma_changed(int state);
    void dateFilterChanged(int state);
    void print_clicked();
    void pdf_output_clicked();
    void check_clicked();
    void uncheck_clicked();
    void reverse_clicked();
    void companyListOutputChanged(int state);
    void imagesInListOutputChanged(int state);
    void imagesAsAnnexOutputChanged(int state);
    void unrelatedImagesOutputChanged(int state);

private:
    void read_data();
    // Gives the firm list the width of its entries, as far as the screen allows.
    void fitCompanyList();
    void loadSettings();
    void saveSettings(const QList<int> &ids);
    bool selectedCompanyIds(QList<int> &ids);
    void printList(int mode);
    QString messageCaption() const;

public:
    // Controls, public so that the program's tests can drive them as a user would.
    QGroupBox *selectionGroup = nullptr;
    QGroupBox *companyGroup = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *checkAllButton = nullptr;
    QPushButton *uncheckAllButton = nullptr;
    QPushButton *reverseButton = nullptr;
    QRadioButton *allReportsRadio = nullptr;
    QRadioButton *currentReportRadio = nullptr;
    QCheckBox *onlyCompanyBox = nullptr;
    QCheckBox *withoutCompanyBox = nullptr;
    QCheckBox *dateFilterBox = nullptr;
    QLabel *fromLabel = nullptr;
    QLabel *toLabel = nullptr;
    HNXDateEdit *fromDate = nullptr;
    HNXDateEdit *toDate = nullptr;
    QRadioButton *dateCriterionRadio = nullptr;
    QRadioButton *secondDateRadio = nullptr;
    QRadioButton *ascendingRadio = nullptr;
    QRadioButton *descendingRadio = nullptr;
    QRadioButton *companyNameRadio = nullptr;
    QListWidget *companyList = nullptr;
    int currentEntryId = 0;
    int kind = 0;
    QCheckBox *companyListBox = nullptr;
    QCheckBox *imagesInListBox = nullptr;
    QCheckBox *imagesAsAnnexBox = nullptr;
    QCheckBox *unrelatedImagesBox = nullptr;
    int companyListOutput = 0;
    bool imagesInListOutput = true;
    bool imagesAsAnnexOutput = true;
    bool unrelatedImagesOutput = true;
    HNXDocument *document = nullptr;
};
