#pragma once

#include <QDialog>

class AllCompanyModel;
class CMfCompanyComboBox4ProjectData;
class HNXCompanyTableView;
class HNXDocument;
class HNXSpellCheckerTextEdit;
class HNXSqlTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

// Set after a settings file was loaded: the next showing of the project data re-applies the
// stored column widths of the address tables. Another name of the settings file's own flag, so
// that a load reaches the window.
extern bool &g_reloadCompanyColumnWidths;

// "Projektdaten": the project row of the diary (tab 0), its two address lists (tab 1) and the
// two output formats of persons and companies (tab 2). Built once by the main window, which is
// also when the stored output formats become the process-wide ones. Edits stay pending until
// OK (or printing, or an import) submits them; Cancel reverts.
class HNXProjectDataWidget : public QDialog
{
    Q_OBJECT
public:
    explicit HNXProjectDataWidget(QWidget *parent = nullptr);
    ~HNXProjectDataWidget() override;

    void setCurrentTab(int tab);

    // The output formats in the settings group "CompanyOutputFormats": the one loader and
    // writer of the stored formats.
    static void loadCompanyOutputFormat();
    static void loadPersonOutputFormat();
    static void saveCompanyOutputFormat();
    static void savePersonOutputFormat();

    AllCompanyModel *participantModel() const { return m_participantModel; }

signals:
    void si_printProjectdata();
    void si_printCompanyList();
    void si_updateEntryWidget();

public slots:
    int exec() override;
    // OK closes the window only once everything was stored.
    void accept() override;
    void slotDocumentOpened(HNXDocument *document);
    void slotDocumentClosed(HNXDocument *document);
    // False when the diary refused a row (the user was told).
    bool actionSubmit();
    void actionRevert();
    void slot_rehighlight();
    void slot_tabChanged(int index);
    void sl_printProjectData();
    void sl_importCompanyData();
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_lineEditHeadlineLeft_editingFinished();
    void on_lineEditProjectname_editingFinished();
    void on_tableViewCompanies1_signalButtonAddClicked();
    void on_tableViewCompanies2_signalButtonAddClicked();
    void on_tableViewCompanies1_signalButtonDeleteClicked();
    void on_tableViewCompanies2_signalButtonDeleteClicked();

    void slot_updateCompanyOutputFormat1FieldIdx1(int index);
    void slot_updateCompanyOutputFormat1FieldIdx2(int index);
    void slot_updateCompanyOutputFormat1FieldIdx3(int index);
    void slot_updateCompanyOutputFormat1Field2InBrackets(int state);
    void slot_updateCompanyOutputFormat1Field3InBrackets(int state);
    void slot_updateCompanyOutputFormat2FieldIdx1(int index);
    void slot_updateCompanyOutputFormat2FieldIdx2(int index);
    void slot_updateCompanyOutputFormat2FieldIdx3(int index);
    void slot_updateCompanyOutputFormat2FieldIdx4(int index);
    void slot_updateCompanyOutputFormat2Field3InBrackets(int state);
    void slot_updateCompanyOutputFormat2Field4InBrackets(int state);
    void on_pbFormat1Defaults_clicked();
    void on_pbFormat2Defaults_clicked();

public:
    void showOutputFormats();
    void updateCompanyFormatExample();
    void updatePersonFormatExample();
    // The examples of the field choices (index 0 empty), filled on first use.
    static const QStringList &formatSample();
    static QString companyExampleText(const int fields[3], bool bracket2, bool bracket3);
    static QString personExampleText(const int fields[4], bool bracket3, bool bracket4);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    QWidget *buildProjectTab();
    QWidget *buildCompanyTab();
    QWidget *buildFormatTab();
    void setupCompanyTable(HNXCompanyTableView *view);
    void bindCompanyTable(HNXCompanyTableView *view, HNXSqlTableModel *model, bool list1);
    bool applyStoredColumnWidths(HNXCompanyTableView *view, bool list1);
    void saveLayoutSettings();
    void refreshParticipantModel();
    void setParticipantModel(AllCompanyModel *model);
    void narrowListFilters();
    void widenListFilters();
    quint64 checkBoxSnapshot() const;
    void setPersonFormatWidgets();
    void setCompanyFormatWidgets();
    void deleteSelectedCompany(HNXCompanyTableView *view, HNXSqlTableModel *model);

    HNXDocument *document = nullptr;
    AllCompanyModel *m_participantModel = nullptr;
    HNXSqlTableModel *companyModel1 = nullptr;
    HNXSqlTableModel *companyModel2 = nullptr;
    quint64 m_checkBoxSnapshot = 0;
    bool m_modifiedAtExec = true;

    QTabWidget *tabWidget = nullptr;
    QLineEdit *lineEditProjectname = nullptr;
    QLineEdit *lineEditProjectNumber = nullptr;
    QLineEdit *lineEditHeadlineLeft = nullptr;
    QLineEdit *lineEditHeadlineCenter = nullptr;
    QLineEdit *lineEditHeadlineRight = nullptr;
    QLineEdit *lineEditFooterLeft = nullptr;
    QLineEdit *lineEditFooterCenter = nullptr;
    QLineEdit *lineEditFooterRight = nullptr;
    QTextEdit *te_projectaddress = nullptr;
    HNXSpellCheckerTextEdit *te_projectdescription = nullptr;
    QCheckBox *checkBoxEmptyCategories = nullptr;
    QLabel *emptyCategoriesLabel = nullptr;
    // show_projectname … show_address3, in the column order of the project row
    QCheckBox *showBoxes[13] = {};
    CMfCompanyComboBox4ProjectData *combo_address[3] = {};
    HNXCompanyTableView *tableViewCompanies1 = nullptr;
    HNXCompanyTableView *tableViewCompanies2 = nullptr;
    QComboBox *cbxFormat1Field[3] = {};
    QCheckBox *chbxFormat1Field2InBrackets = nullptr;
    QCheckBox *chbxFormat1Field3InBrackets = nullptr;
    QComboBox *cbxFormat2Field[4] = {};
    QCheckBox *chbxFormat2Field3InBrackets = nullptr;
    QCheckBox *chbxFormat2Field4InBrackets = nullptr;
    QLineEdit *ldtFormat1Example = nullptr;
    QLineEdit *ldtFormat2Example = nullptr;
    QPushButton *pbPrint = nullptr;
    QPushButton *pbImport = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
};
