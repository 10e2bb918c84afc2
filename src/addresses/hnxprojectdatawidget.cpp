/*
 * Shows and edits the project row, the two company lists and the output formats in one tabbed
 * window. Opening a document binds its models to the widgets and fills them through
 * actionRevert(); actionSubmit() goes the other way and writes the widgets back to the project
 * model. OK stores and closes unless a row is refused, while Cancel ends in reject(), whose signal
 * runs actionRevert() again. The company lists switch between a narrow filter, set by exec(),
 * printing and importing, and a wide one, set by reverting, closing and an accepted submit. The
 * participant combo boxes share one model that is rebuilt when their tab is shown.
 */
#include "hnxprojectdatawidget.h"

#include "hnxdatabaseerror.h"

#include "allcompanymodel.h"
#include "cmfcompanycombobox4projectdata.h"
#include "hnxcompanytableview.h"
#include "hnxdocument.h"
#include "hnximportselectdialog.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxsettingsfile.h"
#include "hnxshell.h"
#include "hnxspellcheckertextedit.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// A reference, not a copy: clearing it in showEvent() clears the flag in HNXSettingsFile as well.
bool &g_reloadCompanyColumnWidths = HNXSettingsFile::columnWidthsReloadPending;

namespace
{
// The thirteen print flags of the project row with their check boxes' names and texts.
struct ShowFlag {
    // Column of the project row that holds the flag. It cannot be derived from the object name:
    // show_footerleft goes with cb_footleft.
    const char *column;
    const char *objectName;
    const char *text;
};
// The index ties each entry to showBoxes[i]. The layout counts on the order: 0 and 1 are project
// name and number, 2 to 7 the header and footer boxes in rows of three. A new entry also needs the
// 13 in the loops raised.
const ShowFlag ShowFlags[13] = {
    {"show_projectname", "cb_projectname", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Projektname")},
    {"show_projectnumber", "cb_projectnumber", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Projektnummer")},
    {"show_headleft", "cb_headleft", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Kopfzeile links")},
    {"show_headcenter", "cb_headcenter", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Kopfzeile mitte")},
    {"show_headright", "cb_headright", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Kopfzeile rechts")},
    {"show_footerleft", "cb_footleft", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Fußzeile links")},
    {"show_footercenter", "cb_footcenter", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Fußzeile mitte")},
    {"show_footerright", "cb_footright", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Fußzeile rechts")},
    {"show_projectaddress", "cb_projectaddress", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Projektanschrift")},
    {"show_projectdescription", "cb_projectdescription",
     QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Projektbeschreibung")},
    {"show_address1", "cb_address1", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Adresse 1")},
    {"show_address2", "cb_address2", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Adresse 2")},
    {"show_address3", "cb_address3", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Adresse 3")},
};
// Positions in ShowFlags, counted from 0; the second and third address follow as ShowAddress1 + 1
// and + 2, that is 11 and 12. Moving table entries means changing these numbers.
enum { ShowProjectAddress = 8, ShowProjectDescription = 9, ShowAddress1 = 10 };

// The sort order is part of the filter text and has to stay at its end: category 1 comes before
// category 2, and within each the rows go by pos.
const QString ParticipantFilter = QStringLiteral("category = '1' OR category = '2' ORDER BY category ASC, pos ASC");

// Gives tr() the context HNXProjectDataWidgetClass that the QT_TRANSLATE_NOOP marks name. The
// widget's own tr() looks in the context HNXProjectDataWidget and would not find these texts.
struct Form {
    Q_DECLARE_TR_FUNCTIONS(HNXProjectDataWidgetClass)
};
} // namespace

HNXProjectDataWidget::HNXProjectDataWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupUi();
    setEnabled(false);
    setupCompanyTable(tableViewCompanies1);
    setupCompanyTable(tableViewCompanies2);
    // Comes after the resize() in setupUi(), so a stored geometry wins; an empty value changes
    // nothing and the default size stays.
    restoreGeometry(HNXSettingKeys::projectDataGeometry.toByteArray());

    // Whatever ends in reject(), such as the Cancel button or the Escape key, throws the edits
    // away here.
    connect(this, &QDialog::rejected, this, &HNXProjectDataWidget::actionRevert);
    connect(pbPrint, &QPushButton::clicked, this, &HNXProjectDataWidget::sl_printProjectData);
    connect(pbImport, &QPushButton::clicked, this, &HNXProjectDataWidget::sl_importCompanyData);
    connect(tabWidget, &QTabWidget::currentChanged, this, &HNXProjectDataWidget::slot_tabChanged);

    // From here on the stored output formats are the ones the whole program uses.
    loadPersonOutputFormat();
    loadCompanyOutputFormat();
    setPersonFormatWidgets();
    setCompanyFormatWidgets();
    // Connected only after the boxes were filled, so the first fill runs none of these slots. The
    // examples are therefore brought up to date by hand at the end.
    connect(cbxFormat1Field[0], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx1);
    connect(cbxFormat1Field[1], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx2);
    connect(cbxFormat1Field[2], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx3);
    connect(chbxFormat1Field2InBrackets, &QCheckBox::stateChanged, this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat1Field2InBrackets);
    connect(chbxFormat1Field3InBrackets, &QCheckBox::stateChanged, this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat1Field3InBrackets);
    connect(cbxFormat2Field[0], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx1);
    connect(cbxFormat2Field[1], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx2);
    connect(cbxFormat2Field[2], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx3);
    connect(cbxFormat2Field[3], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx4);
    connect(chbxFormat2Field3InBrackets, &QCheckBox::stateChanged, this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat2Field3InBrackets);
    connect(chbxFormat2Field4InBrackets, &QCheckBox::stateChanged, this,
            &HNXProjectDataWidget::slot_updateCompanyOutputFormat2Field4InBrackets);
    updatePersonFormatExample();
    updateCompanyFormatExample();
}

HNXProjectDataWidget::~HNXProjectDataWidget() = default;

void HNXProjectDataWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXProjectDataWidgetClass"));
    setWindowTitle(Form::tr("Projektdaten"));
    // Wide enough for the eleven columns of the address lists to show their titles whole; it
    // still fits a 1280 x 800 screen.
    resize(1180, 620);
    setMinimumSize(665, 500);

    auto *layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->addTab(buildProjectTab(), Form::tr("Projektdaten"));
    tabWidget->addTab(buildCompanyTab(), Form::tr("Firmenliste"));
    tabWidget->addTab(buildFormatTab(), Form::tr("Firmendaten Ausgabeformat"));
    // Chosen before the constructor connects currentChanged, so slot_tabChanged() does not run
    // yet; exec() calls it.
    tabWidget->setCurrentIndex(1);
    layout->addWidget(tabWidget);

    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](QPushButton *&b, const char *name, const char *text, const char *icon) {
        b = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/%1").arg(QLatin1String(icon))),
                            Form::tr(text), this);
        b->setObjectName(QLatin1String(name));
        // Otherwise Enter in a line edit would press one of these buttons, as push buttons in a
        // dialog are auto-default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    };
    button(pbPrint, "pbPrint", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Drucken"),
           "icon-datei-drucken-firmenliste.png");
    button(pbImport, "pbImport", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Firmen importieren"),
           "icon-baubericht-export-ppc-firmen.png");
    buttons->addStretch();
    button(pushButtonOk, "pushButtonOk", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "OK"), "icon-allgemein-ok.png");
    button(pushButtonCancel, "pushButtonCancel", QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Abbrechen"),
           "icon-allgemein-cancel.png");
    layout->addLayout(buttons);

    // Wires slots such as on_pushButtonOk_clicked by object name. It only finds children that
    // already exist under their final names, so it stays the last step, and renaming an object
    // cuts its slot off.
    QMetaObject::connectSlotsByName(this);
}

QWidget *HNXProjectDataWidget::buildProjectTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tab_projectdata"));
    auto *layout = new QVBoxLayout(page);
    const auto lineEdit = [page](const char *name) {
        auto *e = new QLineEdit(page);
        e->setObjectName(QLatin1String(name));
        return e;
    };

    auto *data = new QGroupBox(Form::tr("Projektdaten"), page);
    auto *grid = new QGridLayout(data);
    lineEditProjectname = lineEdit("lineEditProjectname");
    // The column holds at most 64 characters; longer names would be cut by every reader.
    lineEditProjectname->setMaxLength(64);
    lineEditProjectNumber = lineEdit("lineEditProjectNumber");
    grid->addWidget(new QLabel(Form::tr("Projektname:"), data), 0, 0);
    grid->addWidget(lineEditProjectname, 0, 1, 1, 4);
    grid->addWidget(new QLabel(Form::tr("Projektnummer:"), data), 0, 5);
    grid->addWidget(lineEditProjectNumber, 0, 6);
    lineEditHeadlineLeft = lineEdit("lineEditHeadlineLeft");
    lineEditHeadlineCenter = lineEdit("lineEditHeadlineCenter");
    lineEditHeadlineRight = lineEdit("lineEditHeadlineRight");
    lineEditFooterLeft = lineEdit("lineEditFooterLeft");
    lineEditFooterCenter = lineEdit("lineEditFooterCenter");
    lineEditFooterRight = lineEdit("lineEditFooterRight");
    const auto threeEdits = [&](int row, const char *caption, QLineEdit *left, QLineEdit *center, QLineEdit *right) {
        grid->addWidget(new QLabel(Form::tr(caption), data), row, 0);
        QLineEdit *edits[] = {left, center, right};
        const char *captions[] = {QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Links:"),
                                  QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Mitte:"),
                                  QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Rechts:")};
        for (int i = 0; i < 3; ++i) {
            // Each pair takes two columns after the caption in column 0: i = 0 gives 1 and 2, i =
            // 1 gives 3 and 4, i = 2 gives 5 and 6.
            grid->addWidget(new QLabel(Form::tr(captions[i]), data), row, 2 * i + 1);
            grid->addWidget(edits[i], row, 2 * i + 2);
        }
    };
    threeEdits(1, QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Kopfzeile:"), lineEditHeadlineLeft,
               lineEditHeadlineCenter, lineEditHeadlineRight);
    threeEdits(2, QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Fußzeile:"), lineEditFooterLeft, lineEditFooterCenter,
               lineEditFooterRight);
    // The long text wraps in a label beside the check box; a click on it toggles the box.
    checkBoxEmptyCategories = new QCheckBox(data);
    checkBoxEmptyCategories->setObjectName(QStringLiteral("checkBoxEmptyCategories"));
    emptyCategoriesLabel = new QLabel(
        Form::tr("Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe "
                 "anzeigen."),
        data);
    emptyCategoriesLabel->setWordWrap(true);
    // A QLabel has no clicked signal, so eventFilter() watches it for mouse releases.
    emptyCategoriesLabel->installEventFilter(this);
    auto *emptyRow = new QHBoxLayout;
    emptyRow->addWidget(checkBoxEmptyCategories, 0, Qt::AlignTop);
    emptyRow->addWidget(emptyCategoriesLabel, 1);
    grid->addLayout(emptyRow, 3, 0, 1, 7);
    for (int column : {2, 4, 6})
        grid->setColumnStretch(column, 1);
    layout->addWidget(data);

    auto *sheet = new QGroupBox(Form::tr("Daten für Projektdatenblatt wählen"), page);
    auto *sheetGrid = new QGridLayout(sheet);
    for (int i = 0; i < 13; ++i) {
        showBoxes[i] = new QCheckBox(Form::tr(ShowFlags[i].text), sheet);
        showBoxes[i]->setObjectName(QLatin1String(ShowFlags[i].objectName));
    }
    sheetGrid->addWidget(showBoxes[0], 0, 0);
    sheetGrid->addWidget(showBoxes[1], 0, 1);
    // Boxes 2 to 7 fill two rows of three. For i = 4, box 6, the footer centre, goes to row 1 + 4
    // / 3 = 2 and column 4 % 3 = 1.
    for (int i = 0; i < 6; ++i)
        sheetGrid->addWidget(showBoxes[2 + i], 1 + i / 3, i % 3);
    te_projectaddress = new QTextEdit(sheet);
    te_projectaddress->setObjectName(QStringLiteral("te_projectaddress"));
    te_projectaddress->setAcceptRichText(false);
    te_projectdescription = new HNXSpellCheckerTextEdit(sheet);
    te_projectdescription->setObjectName(QStringLiteral("te_projectdescription"));
    te_projectdescription->setAcceptRichText(false);
    for (QTextEdit *edit : {te_projectaddress, static_cast<QTextEdit *>(te_projectdescription)})
        edit->setMaximumHeight(56);
    sheetGrid->addWidget(showBoxes[ShowProjectAddress], 3, 0, Qt::AlignTop);
    sheetGrid->addWidget(te_projectaddress, 3, 1, 2, 2);
    sheetGrid->addWidget(showBoxes[ShowProjectDescription], 5, 0, Qt::AlignTop);
    sheetGrid->addWidget(te_projectdescription, 5, 1, 2, 2);
    layout->addWidget(sheet);

    auto *participants = new QGroupBox(Form::tr("Projektbeteiligte"), page);
    auto *participantGrid = new QGridLayout(participants);
    for (int i = 0; i < 3; ++i) {
        combo_address[i] = new CMfCompanyComboBox4ProjectData(participants);
        combo_address[i]->setObjectName(QStringLiteral("combo_address%1").arg(i + 1));
        // The box was created as a child of the sheet group; adding it to this layout moves it to
        // the participants group.
        participantGrid->addWidget(showBoxes[ShowAddress1 + i], i, 0);
        participantGrid->addWidget(combo_address[i], i, 1);
    }
    participantGrid->setColumnStretch(1, 1);
    layout->addWidget(participants);
    layout->addStretch();

    // Each of these widgets is offered exactly while its check box is checked.
    const QList<QPair<QCheckBox *, QWidget *>> follows = {{showBoxes[ShowProjectAddress], te_projectaddress},
                                                          {showBoxes[ShowProjectDescription], te_projectdescription},
                                                          {showBoxes[ShowAddress1], combo_address[0]},
                                                          {showBoxes[ShowAddress1 + 1], combo_address[1]},
                                                          {showBoxes[ShowAddress1 + 2], combo_address[2]}};
    // toggled comes only when a box changes. The boxes start unchecked, so the widgets are
    // disabled by hand once; after that setChecked() in actionRevert() keeps them in step as well.
    for (const auto &f : follows) {
        f.second->setEnabled(false);
        connect(f.first, &QCheckBox::toggled, f.second, &QWidget::setEnabled);
    }
    return page;
}

bool HNXProjectDataWidget::eventFilter(QObject *watched, QEvent *event)
{
    // toggle() would change a disabled box too, so its state is tested first. The event is not
    // consumed and still goes on to the base class.
    if (watched == emptyCategoriesLabel && event->type() == QEvent::MouseButtonRelease &&
        checkBoxEmptyCategories->isEnabled())
        checkBoxEmptyCategories->toggle();
    return QDialog::eventFilter(watched, event);
}

void HNXProjectDataWidget::setCurrentTab(int tab)
{
    // Any value other than 0 and 1 opens the third tab, so 7 and -1 both give index 2.
    tabWidget->setCurrentIndex(tab == 0 ? 0 : tab == 1 ? 1 : 2);
}

int HNXProjectDataWidget::exec()
{
    // currentChanged is not sent when the window opens on the tab it already had, so the slot is
    // called directly. Print connections made after construction are picked up here too.
    slot_tabChanged(tabWidget->currentIndex());
    narrowListFilters();
    // Cancel puts the program-wide flag back to this value.
    m_modifiedAtExec = g_documentModified;
    return QDialog::exec();
}

void HNXProjectDataWidget::showEvent(QShowEvent *event)
{
    // The reload request is served once, on the next show, and then cleared. Columns are adjusted
    // only where stored widths were applied.
    if (g_reloadCompanyColumnWidths) {
        if (companyModel1 && applyStoredColumnWidths(tableViewCompanies1, true))
            tableViewCompanies1->adjustColumnWidths();
        if (companyModel2 && applyStoredColumnWidths(tableViewCompanies2, false))
            tableViewCompanies2->adjustColumnWidths();
        g_reloadCompanyColumnWidths = false;
    }
    // A plain show() sends no currentChanged, so the combo boxes get their fresh model here.
    if (tabWidget->currentIndex() == 0)
        refreshParticipantModel();
    QDialog::showEvent(event);
    showOutputFormats();
}

void HNXProjectDataWidget::closeEvent(QCloseEvent *event)
{
    widenListFilters();
    saveLayoutSettings();
    event->accept();
}

void HNXProjectDataWidget::slot_tabChanged(int index)
{
    // A printout that nothing carries out is not offered.
    pbPrint->setEnabled(
        index == 0   ? isSignalConnected(QMetaMethod::fromSignal(&HNXProjectDataWidget::si_printProjectdata))
        : index == 1 ? isSignalConnected(QMetaMethod::fromSignal(&HNXProjectDataWidget::si_printCompanyList))
                     : false);
    if (index == 0)
        refreshParticipantModel();
}

// Puts one model under all three combo boxes. The former one is not deleted here;
// refreshParticipantModel() and slotDocumentClosed() do that after the call.
void HNXProjectDataWidget::setParticipantModel(AllCompanyModel *model)
{
    m_participantModel = model;
    for (auto *combo : combo_address) {
        combo->setModel(model);
        combo->setModelColumn(1);
    }
}

// Rebuilds the model from the database and keeps the three choices by company id, as row numbers
// may shift. A company chosen in row 2 that now stands in row 4 is found there again through its
// id.
void HNXProjectDataWidget::refreshParticipantModel()
{
    if (!m_participantModel)
        return;
    int ids[3];
    for (int i = 0; i < 3; ++i)
        ids[i] = companyIdAtRow(m_participantModel, combo_address[i]->currentIndex());
    AllCompanyModel *old = m_participantModel;
    auto *model = new AllCompanyModel(this, HNXDocument::database());
    model->setFilter(ParticipantFilter);
    model->select();
    setParticipantModel(model);
    // Only now, with the combo boxes on the new model, is the old one free to go.
    delete old;
    for (int i = 0; i < 3; ++i)
        combo_address[i]->setCurrentIndex(rowOfCompanyId(model, ids[i]));
}

void HNXProjectDataWidget::slotDocumentOpened(HNXDocument *doc)
{
    document = doc;
    document->companyListEdited = false; // list edits of an earlier diary are gone with it
    companyModel1 = doc->modelCompany1();
    companyModel2 = doc->modelCompany2();
    bindCompanyTable(tableViewCompanies1, companyModel1, true);
    bindCompanyTable(tableViewCompanies2, companyModel2, false);
    auto *model = new AllCompanyModel(this, HNXDocument::database());
    model->setFilter(ParticipantFilter);
    model->select();
    setParticipantModel(model);
    // Needs the participant model in place, as it looks up the rows of the three stored company
    // ids in it.
    actionRevert();
    setEnabled(true);
}

void HNXProjectDataWidget::slotDocumentClosed(HNXDocument *)
{
    // From here on actionSubmit() has nothing to store and returns true, and actionRevert() leaves
    // the fields alone.
    document = nullptr;
    companyModel1 = nullptr;
    companyModel2 = nullptr;
    setEnabled(false);
    // The views let go of the document's models; saveLayoutSettings() recognises this state by the
    // missing model and keeps the stored widths.
    tableViewCompanies1->setModel(nullptr);
    tableViewCompanies2->setModel(nullptr);
    for (QLineEdit *e : {lineEditProjectname, lineEditProjectNumber, lineEditHeadlineLeft, lineEditHeadlineCenter,
                         lineEditHeadlineRight, lineEditFooterLeft, lineEditFooterCenter, lineEditFooterRight})
        e->clear();
    te_projectaddress->clear();
    te_projectdescription->clear();
    // Unchecking also disables the address, description and participant widgets, through the
    // toggled connections made in buildProjectTab().
    for (QCheckBox *box : showBoxes)
        box->setChecked(false);
    AllCompanyModel *old = m_participantModel;
    setParticipantModel(nullptr);
    delete old;
}

void HNXProjectDataWidget::narrowListFilters()
{
    if (companyModel1)
        companyModel1->setFilter(HNXSqlFilter().equals("category", 1).text());
    if (companyModel2)
        companyModel2->setFilter(HNXSqlFilter().equals("category", 2).text());
}

// Admits the negative category next to the positive one: list 1 then holds rows with 1 or -1, list
// 2 rows with 2 or -2. A null model, as after closing the document, is passed over.
void HNXProjectDataWidget::widenListFilters()
{
    if (companyModel1)
        companyModel1->setFilter(HNXSqlFilter().equals("category", 1).orEquals("category", -1).text());
    if (companyModel2)
        companyModel2->setFilter(HNXSqlFilter().equals("category", 2).orEquals("category", -2).text());
}

// Shifts in one bit per button found below the dialog, the last one found ending lowest. Checked,
// unchecked, checked runs through 1 and 2 to 5. The bits depend on the order of the children, so
// two snapshots are only comparable while no button is added or removed in between.
quint64 HNXProjectDataWidget::checkBoxSnapshot() const
{
    quint64 value = 0;
    for (const QAbstractButton *button : findChildren<QAbstractButton *>())
        value = (value << 1) + (button->isChecked() ? 1 : 0);
    return value;
}

// Drops pending list edits and fills the form from the project row. Runs when a document is opened
// and whenever the dialog is rejected.
void HNXProjectDataWidget::actionRevert()
{
    if (companyModel1)
        companyModel1->revertAll();
    if (companyModel2)
        companyModel2->revertAll();
    if (document) {
        HNXSqlTableModel *hnx = document->modelHnx();
        const auto text = [hnx](const char *column) {
            // The project data sit in the row with id 1; reads and writes of the form use that id.
            return hnx->valueById(1, QLatin1String(column), Qt::EditRole).toString();
        };
        lineEditProjectname->setText(text("name"));
        lineEditHeadlineLeft->setText(text("headline_left"));
        lineEditHeadlineCenter->setText(text("headline_center"));
        lineEditHeadlineRight->setText(text("headline_right"));
        lineEditFooterLeft->setText(text("footer_left"));
        lineEditFooterCenter->setText(text("footer_center"));
        lineEditFooterRight->setText(text("footer_right"));
        lineEditProjectNumber->setText(text("projectnumber"));
        // A text longer than its field shows its beginning, not its end.
        for (QLineEdit *e : {lineEditProjectname, lineEditProjectNumber, lineEditHeadlineLeft, lineEditHeadlineCenter,
                             lineEditHeadlineRight, lineEditFooterLeft, lineEditFooterCenter, lineEditFooterRight})
            e->setCursorPosition(0);
        checkBoxEmptyCategories->setCheckState(
            hnx->valueById(1, QStringLiteral("display_empty_categories"), Qt::EditRole).toBool() ? Qt::Checked
                                                                                                 : Qt::Unchecked);
        te_projectaddress->setPlainText(text("projectaddress"));
        te_projectdescription->setPlainText(text("projectdescription"));
        for (int i = 0; i < 13; ++i)
            showBoxes[i]->setChecked(hnx->valueById(1, QLatin1String(ShowFlags[i].column), Qt::EditRole).toBool());
        // The project row stores company ids in address1 to address3; the combo box needs the row
        // that id has in the participant model.
        for (int i = 0; i < 3; ++i)
            combo_address[i]->setCurrentIndex(rowOfCompanyId(
                m_participantModel, hnx->valueById(1, QStringLiteral("address%1").arg(i + 1), Qt::EditRole).toInt()));
    }
    // Taken after the boxes are filled, so that only later clicks count as changes. Cancel resets
    // the format boxes before it calls reject(), so their stored state is in the snapshot too.
    m_checkBoxSnapshot = checkBoxSnapshot();
    widenListFilters();
    // These sort settings are globals; a revert takes both lists back to ascending pos.
    g_companyListSortOrder1 = Qt::AscendingOrder;
    g_companyListSortOrder2 = Qt::AscendingOrder;
    g_companyListSortField1 = QStringLiteral("pos");
    g_companyListSortField2 = QStringLiteral("pos");
}

// Stores the lists first, then the project row, and reports false when one of these models refused
// a row. Without a document there is nothing to store, which counts as success.
bool HNXProjectDataWidget::actionSubmit()
{
    if (!document)
        return true;
    // A refused row is told at once; its edits stay pending, so the next save meets them again.
    bool accepted = true;
    // Skips a null model and does not stop at a refusal: the other models are still submitted, and
    // accepted stays false from then on.
    const auto submit = [&accepted](HNXSqlTableModel *model) {
        if (model && !model->submitAllLogged()) {
            HNXDatabaseError::reportSubmitFailure(model);
            accepted = false;
        }
    };
    submit(companyModel1);
    submit(companyModel2);
    if (document->companyListEdited) {
        document->masterDataChanged.companiesEdited = true;
        document->companyListEdited = false;
    }
    HNXSqlTableModel *hnx = document->modelHnx();
    const auto stored = [hnx](const char *column) {
        return hnx->valueById(1, QLatin1String(column), Qt::EditRole).toString();
    };
    bool nameChanged = false;
    // Compared before the write below, since afterwards the model would hand back the new text.
    if (stored("name") != lineEditProjectname->text()) {
        document->masterDataChanged.projectDataEdited = true;
        nameChanged = true;
    }
    hnx->setValueById(1, QStringLiteral("name"), lineEditProjectname->text(), Qt::EditRole);
    const QList<QPair<const char *, QString>> texts = {{"headline_left", lineEditHeadlineLeft->text()},
                                                       {"headline_center", lineEditHeadlineCenter->text()},
                                                       {"headline_right", lineEditHeadlineRight->text()},
                                                       {"footer_left", lineEditFooterLeft->text()},
                                                       {"footer_center", lineEditFooterCenter->text()},
                                                       {"footer_right", lineEditFooterRight->text()},
                                                       {"projectnumber", lineEditProjectNumber->text()},
                                                       {"projectaddress", te_projectaddress->toPlainText()},
                                                       {"projectdescription", te_projectdescription->toPlainText()}};
    for (const auto &t : texts) {
        // Once the flag is set the comparison is skipped, as it could add nothing; the value is
        // written either way.
        if (!document->masterDataChanged.projectDataEdited && stored(t.first) != t.second)
            document->masterDataChanged.projectDataEdited = true;
        hnx->setValueById(1, QLatin1String(t.first), t.second, Qt::EditRole);
    }
    hnx->setValueById(1, QStringLiteral("display_empty_categories"),
                      checkBoxEmptyCategories->checkState() == Qt::Checked, Qt::EditRole);
    for (int i = 0; i < 13; ++i)
        hnx->setValueById(1, QLatin1String(ShowFlags[i].column), showBoxes[i]->isChecked(), Qt::EditRole);
    for (int i = 0; i < 3; ++i)
        hnx->setValueById(1, QStringLiteral("address%1").arg(i + 1),
                          companyIdAtRow(m_participantModel, combo_address[i]->currentIndex()), Qt::EditRole);
    submit(hnx);
    if (m_participantModel)
        m_participantModel->submitAll();
    // Compares with the state after the last revert, so a box switched on and off again is no
    // change.
    if (checkBoxSnapshot() != m_checkBoxSnapshot)
        g_documentModified = true;
    // Re-filtering reloads the lists: after a refusal the window stays open with the edits.
    if (accepted)
        widenListFilters();
    if (nameChanged)
        emit si_updateEntryWidget();
    return accepted;
}

// Overrides the slot of QDialog so that a refused row keeps the window open.
// on_pushButtonOk_clicked() ends here.
void HNXProjectDataWidget::accept()
{
    if (actionSubmit())
        QDialog::accept();
}

void HNXProjectDataWidget::on_pushButtonOk_clicked()
{
    savePersonOutputFormat();
    saveCompanyOutputFormat();
    saveLayoutSettings();
    accept();
}

void HNXProjectDataWidget::on_pushButtonCancel_clicked()
{
    // Loads the stored formats first and then sets the widgets from them; the other way round the
    // widgets would show the discarded choice.
    loadPersonOutputFormat();
    setPersonFormatWidgets();
    loadCompanyOutputFormat();
    setCompanyFormatWidgets();
    g_documentModified = m_modifiedAtExec;
    saveLayoutSettings();
    reject();
}

void HNXProjectDataWidget::saveLayoutSettings()
{
    HNXSettingKeys::projectDataGeometry.setValue(saveGeometry());
    const auto widths = [](HNXCompanyTableView *view, const HNXSetting &key) {
        if (!view->model())
            return; // nothing shown: no widths to keep
        QStringList list;
        // Starts at column 2, so entry 0 of the stored list belongs to column 2 and entry 3 to
        // column 5. A reader has to add the same offset.
        for (int i = 2, n = view->horizontalHeader()->count(); i < n; ++i)
            list << QString::number(view->horizontalHeader()->sectionSize(i));
        key.setValue(list);
    };
    widths(tableViewCompanies1, HNXSettingKeys::company1ColumnWidths);
    widths(tableViewCompanies2, HNXSettingKeys::company2ColumnWidths);
}

void HNXProjectDataWidget::sl_printProjectData()
{
    actionSubmit();
    // An accepted submit leaves the wide filters on, so they are narrowed again before the print
    // signal goes out.
    narrowListFilters();
    if (tabWidget->currentIndex() == 0)
        emit si_printProjectdata();
    else if (tabWidget->currentIndex() == 1)
        emit si_printCompanyList();
}

void HNXProjectDataWidget::sl_importCompanyData()
{
    actionSubmit();
    narrowListFilters();
    HNXImportSelectDialog dialog(document, this);
    // The result is not needed: the import functions mark the master data themselves.
    dialog.exec();
}

void HNXProjectDataWidget::slot_rehighlight()
{
    te_projectdescription->slot_rehighlight();
}

void HNXProjectDataWidget::on_lineEditHeadlineLeft_editingFinished()
{
    // editingFinished comes with Enter or when the field loses focus, but not for setText(), so
    // filling the form brings up no reminder. An empty header line is compared like any other
    // text.
    if (lineEditHeadlineLeft->text() != lineEditProjectname->text())
        HNXPrompt::information(this, tr("Projektname"),
                               tr("Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren "
                                  "(empfohlen)!"));
}

void HNXProjectDataWidget::on_lineEditProjectname_editingFinished() {}
