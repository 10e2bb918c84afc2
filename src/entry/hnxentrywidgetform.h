/*
 * Holds the widgets of the report editor as public pointers and declares the code that builds
 * them. setupUi() is given the host widget, and afterwards the members are the way to reach the
 * controls. The building is split by tab, with private helpers for the pieces that tabs have in
 * common, such as captions, help buttons and section tables. The class is no QObject and declares
 * no destructor, so the lifetime of the widgets rests on Qt's parent-child ownership.
 */
#pragma once

#include <QCoreApplication>
#include <QList>

// Forward declarations are enough here, as the class just stores and returns pointers. Code that
// calls methods of these widgets must include their headers itself.
class HNXCompleterLineEdit;
class HNXDateEdit;
class HNXSpellCheckerCompleterTextEdit;
class HNXTableView;
class HNXTimeEdit;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The daily report form: header line, eight tabs with the report's own fields and its fourteen
// section tables. Widgets carry the object names the editor and its slots address them by;
// texts are in the translation context "HNXEntryWidgetClass".
class HNXEntryWidgetForm
{
    // Gives the class a static tr() although it is no QObject. The context is fixed here and not
    // taken from the class name, so renaming the class keeps the translations, while changing this
    // argument loses those filed under the old context.
    Q_DECLARE_TR_FUNCTIONS(HNXEntryWidgetClass)

public:
    // The least width of the acceptances table; a narrow editor's (see HNXEntryWidget::setNarrow).
    static constexpr int AcceptanceWidth = 380;
    // With 160 instead of 380, this table asks for 220 pixels less in a narrow editor.
    static constexpr int NarrowAcceptanceWidth = 160;
    // The form's margins left and right of its tabs; a narrow editor's.
    static constexpr int Margin = 11;
    // Counted on both sides, 2 instead of 11 leaves the tabs 18 pixels more width.
    static constexpr int NarrowMargin = 2;

    // Must run before a widget member is used, as they all start out null.
    void setupUi(QWidget *form);
    // Needs the widgets to exist, so setupUi() has to come first. Kept apart from the building,
    // the texts can be set again after a language change without a second set of widgets.
    void retranslateUi(QWidget *form);

    // Header
    QGridLayout *gridLayout = nullptr;
    QLabel *labelEntryInfo = nullptr;
    QPushButton *pushButtonSave = nullptr;
    QPushButton *pushButtonRevert = nullptr;
    QPushButton *pushButtonFinish = nullptr;
    QTabWidget *tabWidget = nullptr;

    // Tab "Bautenstand"
    QWidget *tabData1 = nullptr;
    QPushButton *pushButton_help1 = nullptr;
    QLabel *label_30 = nullptr;
    QLabel *label = nullptr;
    HNXDateEdit *entrydataInspectionDate = nullptr;
    QLabel *label_2 = nullptr;
    HNXTimeEdit *entrydataInspectionTimeFrom = nullptr;
    QLabel *label_4 = nullptr;
    HNXTimeEdit *entrydataInspectionTimeTo = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_6 = nullptr;
    HNXCompleterLineEdit *entrydataEnvWeather1 = nullptr;
    QLabel *label_7 = nullptr;
    QLineEdit *entrydataEnvTemperature = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_31 = nullptr;
    HNXCompleterLineEdit *entrydataEnvWeather2 = nullptr;
    QLabel *label_8 = nullptr;
    QLineEdit *entrydataEnvHumidity = nullptr;
    QLabel *label_11 = nullptr;
    QLabel *label_32 = nullptr;
    HNXCompleterLineEdit *entrydataEnvWeather3 = nullptr;
    QLabel *label_9 = nullptr;
    HNXTimeEdit *entrydataEnvTime = nullptr;
    QLabel *label_12 = nullptr;
    QLabel *label_19 = nullptr;
    HNXTableView *entrydataAcceptance = nullptr;
    QLabel *label_15 = nullptr;
    QPushButton *pbAudio = nullptr;
    QPushButton *pushButtonPhotos1 = nullptr;
    QPushButton *pushButtonSketch1 = nullptr;
    HNXSpellCheckerCompleterTextEdit *entrydataProgress = nullptr;
    QLabel *label_33 = nullptr;
    HNXSpellCheckerCompleterTextEdit *entrydataSpecialIncident = nullptr;

    // Tab "Anwesende"
    QWidget *tabData2 = nullptr;
    QPushButton *pushButton_help2 = nullptr;
    QLabel *label_14 = nullptr;
    HNXTableView *entrydataAttendees = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *labelWorkforceCount = nullptr;
    QPushButton *pbPrintTimeRecording = nullptr;
    HNXTableView *entrydataWorkforce = nullptr;

    // Tab "Störungen"
    QWidget *tabData3 = nullptr;
    QPushButton *pushButton_help3 = nullptr;
    QLabel *label_16 = nullptr;
    QPushButton *pushButtonPhotos2 = nullptr;
    QPushButton *pushButtonSketch2 = nullptr;
    QPushButton *pbPrintDfcyList = nullptr;
    HNXTableView *entrydataDfcy = nullptr;
    QLabel *label_18 = nullptr;
    QPushButton *pbPrintDelayList = nullptr;
    HNXTableView *entrydataDelay = nullptr;
    QLabel *label_25 = nullptr;
    QPushButton *pushButtonPhotos3 = nullptr;
    QPushButton *pushButtonSketch3 = nullptr;
    QPushButton *pbPrintObstructionList = nullptr;
    HNXTableView *entrydataObstruction = nullptr;

    // Tab "Bauablauf"
    QWidget *tabData5 = nullptr;
    // The 5 is not a position: this tab is declared before tabData4. The number less one is the
    // section index in HNXReportSearch, where "Bauablauf" is 4 and "Vermerke" is 3.
    QPushButton *pushButton_help5 = nullptr;
    QLabel *label_22 = nullptr;
    QPushButton *pushButtonPhotos4 = nullptr;
    QPushButton *pbPrintMeasureList = nullptr;
    HNXTableView *entrydataConstructionMeasures = nullptr;
    QLabel *label_23 = nullptr;
    QPushButton *pbPrintDirectiveList = nullptr;
    HNXTableView *entrydataDirective = nullptr;
    QLabel *label_24 = nullptr;
    HNXSpellCheckerCompleterTextEdit *entrydataIntervention = nullptr;

    // Tab "Vermerke"
    QWidget *tabData4 = nullptr;
    QPushButton *pushButton_help4 = nullptr;
    QLabel *label_21 = nullptr;
    QPushButton *pbPrintAuxiliaryServiceList = nullptr;
    HNXTableView *entrydataAuxiliaryService = nullptr;
    QLabel *label_34 = nullptr;
    QCheckBox *entrydataPrintTelephoneNotice = nullptr;
    HNXTableView *entrydataTelephoneNotice = nullptr;
    QLabel *label_5 = nullptr;
    HNXTableView *entrydataConcern = nullptr;
    QLabel *label_20 = nullptr;
    HNXSpellCheckerCompleterTextEdit *entrydataTests = nullptr;
    QLabel *label_35 = nullptr;
    QCheckBox *entrydataPrintNotice = nullptr;
    HNXSpellCheckerCompleterTextEdit *entrydataNotice = nullptr;

    // Tab "Baustoffe"
    QWidget *tabData6 = nullptr;
    QPushButton *pushButton_help6 = nullptr;
    QLabel *label_36 = nullptr;
    QPushButton *pushButtonPhotos5 = nullptr;
    QPushButton *pbPrintMaterialList = nullptr;
    HNXTableView *entrydataConstructionMaterial = nullptr;
    QCheckBox *entrydataConstructionMaterialSample = nullptr;
    QLabel *label_26 = nullptr;

    // Tab "Pläne und Dokumente"
    QWidget *tabData7 = nullptr;
    QPushButton *pushButton_help7 = nullptr;
    QLabel *label_27 = nullptr;
    QPushButton *pbPrintDeliveryList = nullptr;
    HNXTableView *entrydataScheduledDelivery = nullptr;

    // Tab "Geräte und Maschinen"
    QWidget *tabdata8 = nullptr;
    // The page of this tab is tabdata8, with a small d, unlike the other seven. C++ names and Qt
    // object names both tell case apart, so the spelling matters wherever the page is addressed.
    QPushButton *pushButton_help8 = nullptr;
    QLabel *label_28 = nullptr;
    QPushButton *pbPrintEquipmentList = nullptr;
    HNXTableView *entrydataEquipment = nullptr;

private:
    // Has no parent argument, unlike the helpers below, so the page has to get its owner another
    // way; a QTabWidget takes over a page that is added to it.
    QWidget *newTab(const char *name);
    QLabel *caption(QWidget *parent, const char *name);
    QLabel *rowLabel(QWidget *parent, const char *name);
    // Leaving out pointingHand means true; a caller passes false just for a button that should
    // differ.
    QPushButton *helpButton(QWidget *parent, const char *name, bool pointingHand = true);
    QPushButton *listButton(QWidget *parent, const char *name);
    QPushButton *mediaButton(QWidget *parent, const char *name, const char *icon);
    HNXTableView *sectionView(QWidget *parent, const char *name);
    HNXSpellCheckerCompleterTextEdit *textEdit(QWidget *parent, const char *name);
    // A caption row: caption, then stretch, then the buttons, left to right.
    QHBoxLayout *captionRow(QLabel *captionLabel, const QList<QWidget *> &buttons);

    // The setupTab methods take no arguments and return nothing, so they can share widgets only
    // through the members. What they build on, such as tabWidget, must be set before they are
    // called.
    void setupTabProgress();
    void setupTabAttendees();
    void setupTabDisturbances();
    void setupTabWorkflow();
    void setupTabNotes();
    void setupTabMaterials();
    void setupTabDeliveries();
    void setupTabEquipment();
    // A keyboard order can link only widgets that exist, so this belongs after the setupTab
    // methods.
    void setTabOrder(QWidget *form);
};
