/*
 * Lets the user choose which entries of a building diary go into a printed list and sends that
 * list to the printer or into a PDF. One dialog serves ten kinds of list: the kind picks the
 * texts, the options on view and the printout class. When shown, it fills the firm list from the
 * database, then applies the stored settings, which tick firms by id and so need the list filled,
 * then widens the list to its entries. Both output buttons lead to one method that collects the
 * choices, stores them and hands them to a printout living just for that call.
 */
#include "cmfmangellistedialog.h"

#include "cmfcategorylistprintout.h"
#include "cmfmangelprintout.h"
#include "cmfprintoutequipment.h"
#include "cmfprintouttimerecording.h"
#include "cmfsettings.h"
#include "hnxcompanyformat.h"
#include "hnxdateedit.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "listchoices.h"

#include <QBitArray>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Prefix of the settings keys, as in "MangelPrintDialog/Firms". The kinds share it, so what is
// stored while printing one list is the preset of the next, whichever kind that is.
const char *const Group = "MangelPrintDialog/";

// Source texts of one kind, looked up as Kinds[kind], so the rows must stay in the order of the
// kind numbers. QT_TRANSLATE_NOOP merely marks a text for extraction; the translation happens
// where tr() is called on it. An & in a text marks the key that reaches the control from the
// keyboard.
struct KindTexts {
    const char *title;
    // Null where the window title also heads the message boxes; messageCaption() then falls back
    // to title.
    const char *caption;
    // Goes with the project name into the suggested file name, hence the leading blank and the
    // extension.
    const char *suffix;
    const char *group;
    const char *all;
    const char *current;
    const char *only;
    // Worded "Auch ..." (also) for the last two kinds, where firma_changed clears and locks this
    // box while chosen firms are asked for.
    const char *without;
};

// clang-format off
const KindTexts Kinds[] = {
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Mängelliste drucken"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Mängelliste drucken"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Mängelliste.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Mängel"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Mängel aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Mängel aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Mängel der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Mängel &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Liste der Behinderungen drucken"), nullptr, QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Behinderungen.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Behinderungen"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Behinderungen aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Behinderungen aus &aktuellem Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Behinderungen der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Behinderungen &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Liste der Verzüge drucken"), nullptr, QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Verzüge.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Verzüge"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Verzüge aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Verzüge aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Verzüge der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Verzüge &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Liste der Weisungen drucken"), nullptr, QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Weisungen.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Weisungen"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Weisungen aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Weisungen aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Weisungen der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Weisungen &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Liste der Zusatzleistungen drucken"), nullptr, QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Zusatzleistungen.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Zusatzleistungen"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Zusatzleistungen aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Zusatzleistungen aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Zusatzleistungen der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Zusatzleistungen &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Liste der Baustoffe drucken"), nullptr, QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Baustoffe.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Baustoffe"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Baustoffe aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Baustoffe aus &aktuellem Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Baustoffe der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Baustoffe &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Liste der wichtigen Baumaßnahmen drucken"), nullptr, QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Baumaßnahmen.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Baumaßnahmen"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Baumaßnahmen aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Baumaßnahmen aus &aktuellem Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Baumaßnahmen der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Baumaßnahmen &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Liste der Pläne und Dokumente drucken"), nullptr, QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Pläne_Dokumente.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Pläne und Dokumente"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Pläne und Dokumente aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Pläne und Dokumente aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Pläne und Dokumente der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Pläne und Dokumente &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Baubesetzung und Stundenlisten"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Baubesetzung drucken"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Baubesetzung.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Baubesetzung"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Baubesetzung aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Baubesetzung aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Baubesetzung der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auch Baubesetzung &ohne Firmenzuordnung")},
    {QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Geräteeinsatz"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Geräteeinsatz drucken"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", " Geräteeinsatz.pdf"),
     QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auswahl der Geräte und Maschinen"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "&Geräte und Maschinen aller Bauberichte"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Geräte und Maschinen aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Nur Geräte und Maschinen der &Firma"), QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Auch Geräte und Maschinen &ohne Firmenzuordnung")},
};
// clang-format on

// What the table kinds 0 to 7 say instead of printing an empty page.
const char *const EmptyTexts[] = {
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine Mängel!"),
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine Behinderungen!"),
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine Verzüge!"),
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine Weisungen!"),
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine Zusatzleistungen!"),
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine Baustoffe!"),
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine wichtigen Baumaßnahmen!"),
    QT_TRANSLATE_NOOP("CMfMangelListeDialog", "Die Auswahl enthält keine Pläne und Dokumente!"),
};

// Shares of the page width of the defect list's columns.
const QVector<double> DefectShares = {0.28, 0.28, 0.2, 0.24};

// The lists of the kinds 1 to 7, in the order of the kinds.
const CategoryList *const CategoryListOf[] = {nullptr,
                                              &CategoryLists::Obstructions,
                                              &CategoryLists::Delays,
                                              &CategoryLists::Directives,
                                              &CategoryLists::AuxiliaryServices,
                                              &CategoryLists::Materials,
                                              &CategoryLists::Measures,
                                              &CategoryLists::Deliveries};

// Returned without a parent; the layout it is added to passes it to the widget that the layout
// belongs to.
QFrame *sunkenLine()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Keeps the kind usable as an index into the tables above: a number out of range, such as -1,
// becomes 0 and thus the defect list.
int validKind(int kind)
{
    return kind >= 0 && kind <= CMfMangelListeDialog::ListEquipment ? kind : 0;
}
} // namespace

// Both output buttons and printList depend on this answer.
bool CMfMangelListeDialog::kindAvailable(int kind)
{
    return kind >= ListDefects && kind <= ListEquipment;
}

// Creates the widgets, sets the defaults, lays everything out and connects the signals last. Firms
// and stored settings are not read here but when the dialog is shown.
CMfMangelListeDialog::CMfMangelListeDialog(QWidget *parent, int currentEntryId, int kind, HNXDocument *document)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), currentEntryId(currentEntryId),
      kind(validKind(kind)), document(document)
{
    setModal(true);
    // The parameter kind hides the member and has not been through validKind, so the body reads
    // this->kind throughout. With -1 passed in, the member is 0, while the parameter would reach
    // in front of the table.
    const KindTexts &texts = Kinds[this->kind];
    selectionGroup = new QGroupBox(tr(texts.group));
    companyGroup = new QGroupBox(tr("Firmen"));
    cancelButton =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")), tr("&Abbrechen"));
    printButton = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/Datei-drucken-mangelliste.png")),
                                  tr("&Drucken"));
    pdfButton =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-pdf.png")), tr("&PDF speichern"));
    checkAllButton = new QPushButton(tr("Alle wählen"));
    uncheckAllButton = new QPushButton(tr("Auswahl aufheben"));
    reverseButton = new QPushButton(tr("Auswahl umkehren"));
    allReportsRadio = new QRadioButton(tr(texts.all));
    currentReportRadio = new QRadioButton(tr(texts.current));
    onlyCompanyBox = new QCheckBox(tr(texts.only));
    withoutCompanyBox = new QCheckBox(tr(texts.without));
    dateFilterBox = new QCheckBox(tr("Nach &Datum"));
    fromLabel = new QLabel(tr("von"));
    toLabel = new QLabel(tr("bis"));
    fromDate = new HNXDateEdit;
    toDate = new HNXDateEdit;
    fromDate->setMinimumWidth(75);
    toDate->setMinimumWidth(75);
    // Defects, obstructions and delays can be sorted by recording date, by a second date or by
    // firm, the other tables by date or firm. saveSettings and loadSettings test the same bound to
    // pick their key, so the three places must change together.
    const bool threeCriteria = this->kind <= ListDelays;
    // The options that a kind does without stay hidden outside any layout; the dialog owns them
    // all the same, so that they go with it.
    dateCriterionRadio = new QRadioButton(threeCriteria ? tr("Nach Erfassungsdatum") : tr("Nach Datum"), this);
    secondDateRadio =
        new QRadioButton(this->kind == ListDelays ? tr("Nach Aufarbeitungsdatum") : tr("Nach Beseitigungsdatum"), this);
    ascendingRadio = new QRadioButton(tr("Aufsteigend"));
    descendingRadio = new QRadioButton(tr("Absteigend"));
    companyNameRadio = new QRadioButton(tr("Nach Firmenname"), this);
    companyList = new QListWidget;
    // An entry wider than the room the screen leaves the list wraps at its blanks, in view.
    companyList->setWordWrap(true);
    // Without dots at the end of a long text, wrapping has to keep it readable. Adjust lays the
    // entries out again when the list changes its width, so that the line breaks follow, and the
    // horizontal bar is not needed.
    companyList->setTextElideMode(Qt::ElideNone);
    companyList->setResizeMode(QListView::Adjust);
    companyList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    companyListBox =
        new QCheckBox(this->kind == ListTimeRecording ? tr("&Zusätzliche Firmenliste mit Gesamtstundenanzahl")
                                                      : tr("&Zusätzliche Firmenliste mit Gesamtleistungszeiten"),
                      this);
    imagesInListBox = new QCheckBox(tr("Ausgabe der Bilder innerhalb der Liste"), this);
    imagesAsAnnexBox = new QCheckBox(tr("Ausgabe der Bilder als Anhang"), this);
    unrelatedImagesBox = new QCheckBox(tr("Bilder ohne Mangelzuordnung"), this);
    setWindowTitle(tr(texts.title));

    // Defaults (before the connections, so that no slot runs now).
    const bool listOutput = this->kind == ListTimeRecording || this->kind == ListEquipment;
    // These values hold as long as nothing is stored, since loadSettings changes just what it
    // finds.
    imagesInListBox->setChecked(true);
    imagesAsAnnexBox->setChecked(true);
    unrelatedImagesBox->setChecked(true);
    companyListBox->setChecked(listOutput);
    currentReportRadio->setChecked(true);
    dateCriterionRadio->setChecked(true);
    ascendingRadio->setChecked(true);
    // Matches the unticked box for chosen firms; firma_changed enables these four once it is
    // ticked.
    for (QWidget *w : std::initializer_list<QWidget *>{companyList, checkAllButton, uncheckAllButton, reverseButton})
        w->setEnabled(false);
    // Without stored dates the range is today alone. The fields stay locked until the date filter
    // is ticked.
    fromDate->setDate(QDate::currentDate());
    toDate->setDate(QDate::currentDate());
    fromDate->setEnabled(false);
    toDate->setEnabled(false);
    // Holds a Qt::CheckState as a number, 2 for ticked and 0 for not, because the slot that keeps
    // it up to date stores the signal's state unchanged. No slot is connected yet, so the first
    // value is set by hand.
    companyListOutput = companyListBox->isChecked() ? Qt::Checked : 0;
    // Must equal the three ticks set above, for the same reason.
    imagesInListOutput = imagesAsAnnexOutput = unrelatedImagesOutput = true;

    // Selection group.
    auto *scope = new QButtonGroup(this);
    // Makes the two choices exclude each other by group, independent of the other radio buttons of
    // the dialog.
    scope->addButton(currentReportRadio);
    scope->addButton(allReportsRadio);
    auto *selection = new QVBoxLayout(selectionGroup);
    selection->addWidget(currentReportRadio);
    selection->addWidget(allReportsRadio);
    selection->addWidget(sunkenLine());
    selection->addWidget(onlyCompanyBox);
    selection->addWidget(withoutCompanyBox);
    selection->addWidget(sunkenLine());
    selection->addWidget(dateFilterBox);
    auto *dates = new QHBoxLayout;
    dates->addWidget(fromLabel);
    dates->addWidget(fromDate);
    dates->addStretch();
    dates->addWidget(toLabel);
    dates->addWidget(toDate);
    selection->addLayout(dates);

    // Sort group.
    auto *sortGroup = new QGroupBox(tr("Sortierung"));
    auto *sortGrid = new QGridLayout(sortGroup);
    sortGrid->setColumnMinimumWidth(0, 10);
    // Criterion and direction sit in the same group box, and radio buttons of one parent exclude
    // each other by default. Without two button groups, choosing "Absteigend" would clear the
    // chosen criterion.
    auto *criteria = new QButtonGroup(this);
    auto *direction = new QButtonGroup(this);
    direction->addButton(ascendingRadio);
    direction->addButton(descendingRadio);
    // Counts the rows actually used, as the criteria differ by kind. Three criteria take rows 0 to
    // 2, the line row 3 and the directions rows 4 and 5; two criteria end with the directions in
    // rows 3 and 4; without criteria these are rows 0 and 1.
    int gridRow = 0;
    if (!listOutput) {
        criteria->addButton(dateCriterionRadio);
        sortGrid->addWidget(dateCriterionRadio, gridRow++, 0, 1, 2);
        if (threeCriteria) {
            criteria->addButton(secondDateRadio);
            sortGrid->addWidget(secondDateRadio, gridRow++, 0, 1, 2);
        }
        criteria->addButton(companyNameRadio);
        sortGrid->addWidget(companyNameRadio, gridRow++, 0, 1, 2);
        sortGrid->addWidget(sunkenLine(), gridRow++, 0, 1, 2);
    }
    sortGrid->addWidget(ascendingRadio, gridRow++, 0, 1, 2);
    sortGrid->addWidget(descendingRadio, gridRow++, 0, 1, 2);
    // As a child of the dialog outside its layouts, the button would otherwise appear in the top
    // left corner over the other widgets.
    if (!threeCriteria)
        secondDateRadio->hide();
    // The hidden criteria still have a state, which is saved, loaded and passed to the printouts
    // like that of visible ones.
    if (listOutput) {
        dateCriterionRadio->hide();
        secondDateRadio->hide();
        companyNameRadio->hide();
    }

    // This layout and its group boxes have no parent until the main layout of the dialog takes
    // them in further down; from then on the dialog owns them.
    auto *left = new QVBoxLayout;
    left->addWidget(selectionGroup);
    left->addWidget(sortGroup);
    if (listOutput) {
        auto *output = new QGroupBox(tr("Ausgabe"));
        auto *outputLayout = new QVBoxLayout(output);
        outputLayout->addWidget(companyListBox);
        left->addWidget(output);
    } else {
        companyListBox->hide();
    }
    // Only the defect list has pictures to choose. For the other kinds the three boxes are hidden
    // and keep their defaults, as loadSettings and saveSettings pass over them too.
    if (this->kind == ListDefects) {
        auto *images = new QGroupBox(tr("Bilder"));
        auto *imagesLayout = new QVBoxLayout(images);
        imagesLayout->addWidget(imagesInListBox);
        imagesLayout->addWidget(imagesAsAnnexBox);
        imagesLayout->addWidget(unrelatedImagesBox);
        left->addWidget(images);
    } else {
        imagesInListBox->hide();
        imagesAsAnnexBox->hide();
        unrelatedImagesBox->hide();
    }
    left->addStretch();

    auto *companies = new QVBoxLayout(companyGroup);
    companies->addWidget(companyList);
    auto *companyButtons = new QHBoxLayout;
    companyButtons->setSpacing(0);
    companyButtons->addStretch();
    companyButtons->addWidget(checkAllButton);
    companyButtons->addWidget(uncheckAllButton);
    companyButtons->addWidget(reverseButton);
    companyButtons->addStretch();
    companies->addLayout(companyButtons);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    // The stretch of 1 gives extra width to the firms, while the choices on the left keep theirs.
    // fitCompanyList relies on this when it makes the dialog wider.
    columns->addWidget(companyGroup, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pdfButton);
    buttons->addWidget(printButton);
    buttons->addWidget(cancelButton);
    auto *main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);

    if (!kindAvailable(this->kind)) {
        printButton->setEnabled(false);
        pdfButton->setEnabled(false);
    }

    // From here on, setChecked in loadSettings runs these slots as well, and it does so only when
    // the state really changes. stateChanged carries a Qt::CheckState, so the slots compare with
    // Qt::Checked or with 0.
    connect(onlyCompanyBox, &QCheckBox::stateChanged, this, &CMfMangelListeDialog::firma_changed);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(checkAllButton, &QPushButton::clicked, this, &CMfMangelListeDialog::check_clicked);
    connect(uncheckAllButton, &QPushButton::clicked, this, &CMfMangelListeDialog::uncheck_clicked);
    connect(reverseButton, &QPushButton::clicked, this, &CMfMangelListeDialog::reverse_clicked);
    connect(pdfButton, &QPushButton::clicked, this, &CMfMangelListeDialog::pdf_output_clicked);
    connect(printButton, &QPushButton::clicked, this, &CMfMangelListeDialog::print_clicked);
    connect(dateFilterBox, &QCheckBox::stateChanged, this, &CMfMangelListeDialog::dateFilterChanged);
    // The other kinds hide this box, and their companyListOutput changes in loadSettings alone.
    if (listOutput)
        connect(companyListBox, &QCheckBox::stateChanged, this, &CMfMangelListeDialog::companyListOutputChanged);
    if (this->kind == ListDefects) {
        connect(imagesInListBox, &QCheckBox::stateChanged, this, &CMfMangelListeDialog::imagesInListOutputChanged);
        connect(imagesAsAnnexBox, &QCheckBox::stateChanged, this, &CMfMangelListeDialog::imagesAsAnnexOutputChanged);
        connect(unrelatedImagesBox, &QCheckBox::stateChanged, this,
                &CMfMangelListeDialog::unrelatedImagesOutputChanged);
    }
}

CMfMangelListeDialog::~CMfMangelListeDialog() = default;

// Heading of the message boxes. Time recording has its own, "Baubesetzung drucken" under the
// window title "Baubesetzung und Stundenlisten"; delays have none and use their title.
QString CMfMangelListeDialog::messageCaption() const
{
    const KindTexts &texts = Kinds[kind];
    return tr(texts.caption ? texts.caption : texts.title);
}

// The order matters: read_data empties and refills the list, loadSettings ticks entries that must
// exist by then, and fitCompanyList measures them and needs the geometry of a dialog already on
// view. Each run rebuilds the entries, so ticks not stored before are lost.
void CMfMangelListeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    read_data();
    loadSettings();
    fitCompanyList();
}

// Widens and does not shrink. Example: the entries want 600 pixels, the list has 250 of a dialog
// 600 wide, so the rest takes 350. A screen 1920 wide leaves room for 1570, the list gets its 600
// and the dialog grows to about 950. On a screen 800 wide the room is 450, and longer entries
// wrap.
void CMfMangelListeDialog::fitCompanyList()
{
    // The list widens to its longest entry as far as the screen leaves room beside the choices;
    // the room it lacks beyond that, its entries take in lines.
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown || companyList->count() == 0)
        return;
    // The width of the vertical scroll bar is included even while none is shown, so that its
    // appearance does not push the longest entry into a second line.
    const int frame = 2 * companyList->frameWidth() +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, companyList) +
                      2 * companyList->spacing();
    const int wanted = companyList->sizeHintForColumn(0) + frame;
    // Whatever the window takes up beside the list, its own borders included.
    const int others = frameGeometry().width() - companyList->width();
    const int room = shown->availableGeometry().width() - others;
    const int width = qMin(wanted, room);
    // A list that is already wide enough keeps its size, and so does the dialog.
    if (width <= companyList->width())
        return;
    // A minimum width rather than a resize, because the layout would undo a size set on the list
    // directly. Activating the layout makes the new minimum count in minimumSizeHint() on the next
    // line instead of at the next event.
    companyList->setMinimumWidth(width);
    layout()->activate();
    // Takes the larger value in each direction, so neither width nor height gets smaller.
    resize(size().expandedTo(minimumSizeHint()));
    // Kept on the screen as a whole.
    const QRect area = shown->availableGeometry();
    QRect frameRect = frameGeometry();
    // Shifts the window left by what sticks out on the right, but not past the left edge of the
    // screen. With an area from 0 to 1919 and a frame from 1200 to 2149, it moves by min(230,
    // 1200) = 230 pixels.
    if (frameRect.right() > area.right())
        move(pos() - QPoint(qMin(frameRect.right() - area.right(), frameRect.left() - area.left()), 0));
}

// Refills the list with the rows of company in category 2, one entry per firm. Each entry carries
// the firm's id under Qt::UserRole, by which loadSettings and selectedCompanyIds identify it; the
// text serves for display only.
void CMfMangelListeDialog::read_data()
{
    companyList->clear();
    QSqlQuery query(HNXDocument::database());
    // Each firm by its name and trade; firms of one name and trade also by their town, then by
    // what else differs, and firms alike in every field by their number, as the lists print them.
    const QStringList columns{QStringLiteral("type"),    QStringLiteral("firstname"), QStringLiteral("lastname"),
                              QStringLiteral("company"), QStringLiteral("street"),    QStringLiteral("plz"),
                              QStringLiteral("city"),    QStringLiteral("telephone"), QStringLiteral("telefax"),
                              QStringLiteral("mobile"),  QStringLiteral("email")};
    QList<int> ids;
    QHash<int, QMap<QString, QString>> firms;
    if (query.exec(QStringLiteral("SELECT id,%1 FROM company WHERE category=2").arg(columns.join(QLatin1Char(','))))) {
        while (query.next()) {
            const int id = query.value(0).toInt();
            // Keeps the order of the query, in which the entries appear later. The hash has no
            // order of its own.
            ids << id;
            QMap<QString, QString> &fields = firms[id];
            // The id is value 0 of the row, so column i of the list above is value 1 + i: "type"
            // is value 1, "email" value 11.
            for (int i = 0; i < columns.size(); ++i)
                fields.insert(columns.at(i), query.value(1 + i).toString().trimmed());
        }
    }
    // Stands after the loop, so it also sees an error that ended the fetching early. After a clean
    // read the error passed on is one without content.
    showSqlError(query.lastError(), QStringLiteral("CMfMangelListeDialog"), QStringLiteral("read_data"), 1133);
    // Numbered in the order of their ids, as the printouts number them.
    QList<int> byId = ids;
    std::sort(byId.begin(), byId.end());
    QList<QPair<int, QMap<QString, QString>>> numbered;
    for (int id : qAsConst(byId))
        numbered << qMakePair(id, firms.value(id));
    // Needs all firms at once, because what sets a firm apart depends on the others: a town is
    // called for only when another firm shares its name and trade.
    const QHash<int, FirmDistinction> distinctions = firmDistinctions(numbered);
    for (int id : qAsConst(ids)) {
        const QMap<QString, QString> &fields = firms[id];
        // A firm without an entry in the result is shown with its trade and the number 0.
        const FirmDistinction distinction = distinctions.value(id, {{QStringLiteral("type")}, 0});
        const QString text = withDistinction(fields.value(QStringLiteral("company")).simplified(),
                                             distinctionValues(fields, distinction.columns), distinction.number);
        // A firm that yields no text would be a blank line to tick, so it gets no entry and cannot
        // be chosen.
        if (text.isEmpty())
            continue;
        auto *item = new QListWidgetItem(text, companyList);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An entry shows a check box only once it has a check state, so Unchecked has to be set
        // explicitly.
        item->setCheckState(Qt::Unchecked);
    }
}

// ---------------------------------------------------------------------------------------------
// Slots

void CMfMangelListeDialog::check_clicked()
{
    for (int i = 0; i < companyList->count(); ++i)
        companyList->item(i)->setCheckState(Qt::Checked);
}

void CMfMangelListeDialog::uncheck_clicked()
{
    for (int i = 0; i < companyList->count(); ++i)
        companyList->item(i)->setCheckState(Qt::Unchecked);
}

void CMfMangelListeDialog::reverse_clicked()
{
    for (int i = 0; i < companyList->count(); ++i) {
        QListWidgetItem *item = companyList->item(i);
        // The entries know just these two states, so whatever is not Checked becomes Checked.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// Opens the firm list with its buttons while chosen firms are asked for. For time recording and
// equipment, entries without a firm do not go together with chosen firms; for the other kinds both
// boxes can be ticked at once.
void CMfMangelListeDialog::firma_changed(int state)
{
    const bool on = state == Qt::Checked;
    for (QWidget *w : std::initializer_list<QWidget *>{companyList, checkAllButton, uncheckAllButton, reverseButton})
        w->setEnabled(on);
    if (kind == ListTimeRecording || kind == ListEquipment) {
        withoutCompanyBox->setEnabled(!on);
        // Locking alone is not enough: a disabled box still reports its tick, which printList
        // would pass on and saveSettings would store. Unticking the firm choice later unlocks the
        // box but does not bring the tick back.
        if (on)
            withoutCompanyBox->setChecked(false);
    }
}

// The locked fields keep their dates, which are still saved; printList leaves them out while the
// filter is off.
void CMfMangelListeDialog::dateFilterChanged(int state)
{
    fromDate->setEnabled(state == Qt::Checked);
    toDate->setEnabled(state == Qt::Checked);
}

void CMfMangelListeDialog::companyListOutputChanged(int state)
{
    // Passes on the state number itself, so ticked is 2 here and not 1.
    companyListOutput = state;
}

void CMfMangelListeDialog::imagesInListOutputChanged(int state)
{
    imagesInListOutput = state != 0;
}

void CMfMangelListeDialog::imagesAsAnnexOutputChanged(int state)
{
    imagesAsAnnexOutput = state != 0;
    // Pictures without a defect appear as a choice only with the annex. The lock leaves tick and
    // unrelatedImagesOutput as they are, so both values go to buildPhotoAnnex.
    unrelatedImagesBox->setEnabled(state == Qt::Checked);
}

void CMfMangelListeDialog::unrelatedImagesOutputChanged(int state)
{
    unrelatedImagesOutput = state != 0;
}

void CMfMangelListeDialog::print_clicked()
{
    printList(CMfPrintout::OutputPrinter);
}

void CMfMangelListeDialog::pdf_output_clicked()
{
    printList(CMfPrintout::OutputPdf);
}

// ---------------------------------------------------------------------------------------------
// Companies and settings

bool CMfMangelListeDialog::selectedCompanyIds(QList<int> &ids)
{
    // Each ticked firm is one firm: its own row, never another firm's of the same name. The
    // printouts add the frozen copies that count with it.
    ids.clear();
    // Goes by the id of the entry, not by its text. The ids come out in the order of the list,
    // each one once.
    for (int i = 0; i < companyList->count(); ++i) {
        const QListWidgetItem *item = companyList->item(i);
        const int id = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked && !ids.contains(id))
            ids << id;
    }
    // False means that nothing is ticked, on which printList stops with a message.
    return !ids.isEmpty();
}

// Stores the choices for the next dialog of any kind. The caller passes the ids of the ticked
// firms, or an empty list while the box for chosen firms is off.
void CMfMangelListeDialog::saveSettings(const QList<int> &ids)
{
    CMfSettings settings(nullptr);
    auto write = [&](const char *key, const QVariant &value) {
        writeSetting(settings, QLatin1String(Group) + QLatin1String(key), value);
    };
    write("Current Report", currentReportRadio->isChecked());
    write("Selected Firma", onlyCompanyBox->isChecked());
    // Written only with the box ticked. A print without this filter thus leaves the firms stored
    // earlier in place instead of replacing them with an empty list.
    if (onlyCompanyBox->isChecked())
        write("Firms", intListToStringList(ids));
    write("Anonymous", withoutCompanyBox->isChecked());
    // Two keys, because the values mean different things: "Sort Criteria" is 0, 1 or 2, "Sort By
    // Date" is true or false. Under one key, a stored 2 (by firm) would read as true and so as by
    // date.
    if (kind <= ListDelays)
        write("Sort Criteria", dateCriterionRadio->isChecked() ? 0 : (secondDateRadio->isChecked() ? 1 : 2));
    else
        write("Sort By Date", dateCriterionRadio->isChecked());
    write("Sort Ascending", ascendingRadio->isChecked());
    write("dateFilter", dateFilterBox->isChecked());
    write("fromDate", fromDate->date());
    write("toDate", toDate->date());
    write("companyOutput", companyListBox->isChecked());
    // The other kinds have these boxes hidden at their defaults and would overwrite what was
    // chosen for the defect list.
    if (kind == ListDefects) {
        write("imagesInListOutput", imagesInListBox->isChecked());
        write("imagesAsAnnexOutput", imagesAsAnnexBox->isChecked());
        write("unrelatedImagesOutput", unrelatedImagesBox->isChecked());
    }
}

// Applies what is stored over the defaults of the constructor; a missing key leaves its control
// alone. The slots are connected by now, so the order of the steps counts.
void CMfMangelListeDialog::loadSettings()
{
    CMfSettings settings(nullptr);
    // Shared by all reads below, so a value must be used before the next key is read.
    QVariant value;
    auto read = [&](const char *key) {
        return readSetting(settings, QLatin1String(Group) + QLatin1String(key), value);
    };
    // The checked button of an exclusive group cannot be unchecked by itself. With false stored,
    // the first call therefore does nothing, and checking the other button makes the change. The
    // same holds for the direction below.
    if (read("Current Report")) {
        currentReportRadio->setChecked(value.toBool());
        allReportsRadio->setChecked(!value.toBool());
    }
    if (read("Selected Firma")) {
        // Runs firma_changed at once, which unlocks the firm list and, for time recording and
        // equipment, locks the box for entries without a firm. It must come before "Anonymous" is
        // read.
        onlyCompanyBox->setChecked(value.toBool());
        if (read("Firms")) {
            // Ids that no longer name a trade of this diary check nothing.
            QList<int> ids;
            for (const QString &text : value.toStringList()) {
                bool ok = false;
                // Without the check of ok, a text that is not a number would count as id 0.
                const int id = text.toInt(&ok, 10);
                if (ok)
                    ids << id;
            }
            for (int i = 0; i < companyList->count(); ++i) {
                QListWidgetItem *item = companyList->item(i);
                item->setCheckState(ids.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    if (read("Anonymous")) {
        // As the kinds share the keys, a defect list may have stored both boxes as ticked. Here
        // the box is then already locked by firma_changed, and the stored true must not tick it
        // again.
        if (kind == ListTimeRecording || kind == ListEquipment)
            withoutCompanyBox->setChecked(value.toBool() && withoutCompanyBox->isEnabled());
        else
            withoutCompanyBox->setChecked(value.toBool());
    }
    if (kind <= ListDelays) {
        if (read("Sort Criteria")) {
            // The numbers are those saveSettings writes; any other number leaves the choice as it
            // is.
            switch (value.toInt()) {
            case 0:
                dateCriterionRadio->setChecked(true);
                break;
            case 1:
                secondDateRadio->setChecked(true);
                break;
            case 2:
                companyNameRadio->setChecked(true);
                break;
            default:
                break;
            }
        }
    } else if (read("Sort By Date")) {
        dateCriterionRadio->setChecked(value.toBool());
        companyNameRadio->setChecked(!value.toBool());
    }
    if (read("Sort Ascending")) {
        ascendingRadio->setChecked(value.toBool());
        descendingRadio->setChecked(!value.toBool());
    }
    // Ticking the box also unlocks the date fields through dateFilterChanged.
    if (read("dateFilter"))
        dateFilterBox->setChecked(value.toBool());
    // A stored value that is not a valid date leaves today's date in the field.
    if (read("fromDate") && value.toDate().isValid())
        fromDate->setDate(value.toDate());
    if (read("toDate") && value.toDate().isValid())
        toDate->setDate(value.toDate());
    if (read("companyOutput")) {
        companyListBox->setChecked(value.toBool());
        // Set directly, since the slot is connected for two kinds only and does not run when the
        // stored state equals the present one.
        companyListOutput = companyListBox->isChecked() ? Qt::Checked : 0;
    }
    if (kind == ListDefects) {
        if (read("imagesInListOutput"))
            imagesInListBox->setChecked(value.toBool());
        if (read("imagesAsAnnexOutput"))
            imagesAsAnnexBox->setChecked(value.toBool());
        if (read("unrelatedImagesOutput"))
            unrelatedImagesBox->setChecked(value.toBool());
        // Read back from the boxes because their slots run only on a change. Of the boxes, the one
        // for pictures without a defect also has to be locked to match the annex, as
        // imagesAsAnnexOutputChanged does.
        imagesInListOutput = imagesInListBox->isChecked();
        imagesAsAnnexOutput = imagesAsAnnexBox->isChecked();
        unrelatedImagesOutput = unrelatedImagesBox->isChecked();
        unrelatedImagesBox->setEnabled(imagesAsAnnexOutput);
    }
}

// ---------------------------------------------------------------------------------------------
// Printing

namespace
{
// A list without entries would be a blank page: it is told instead, and no file is asked for;
// items that could be a chosen firm's but no firm can claim are told with it.
bool tellWhenEmpty(const CMfTablePrintout &printout, const QString &caption, int kind)
{
    if (printout.hasContent())
        return false;
    // Empty when there is nothing to add; otherwise it follows the message after a blank line.
    const QString note = printout.unassignedNote();
    // A free function has no tr(), so the context is named here and must match the one the texts
    // were marked with. EmptyTexts has entries for the kinds 0 to 7, so the two kinds after them
    // must not come here.
    HNXPrompt::information(nullptr, caption,
                           QCoreApplication::translate("CMfMangelListeDialog", EmptyTexts[kind]) +
                               (note.isEmpty() ? QString() : QStringLiteral("\n\n") + note));
    return true;
}

} // namespace

// Common path of both buttons; mode tells printer from PDF. The choices are collected and stored
// first, then the kind decides which printout reads, sorts and prints.
void CMfMangelListeDialog::printList(int mode)
{
    if (!kindAvailable(kind))
        return;
    QBitArray filter(3);
    filter.setBit(ListChoice::FilterCurrentReport, currentReportRadio->isChecked());
    filter.setBit(ListChoice::FilterWithoutCompany, withoutCompanyBox->isChecked());
    filter.setBit(ListChoice::FilterSelectedCompanies, onlyCompanyBox->isChecked());
    QList<int> ids;
    // The ids are gathered only with the box ticked and stay empty otherwise. Returning before
    // saveSettings keeps an empty choice from replacing the stored firms and leaves the dialog
    // open for another try.
    if (onlyCompanyBox->isChecked() && !selectedCompanyIds(ids)) {
        HNXPrompt::information(nullptr, messageCaption(), tr("Sie haben keine Firma gewählt!"));
        return;
    }
    const bool dateFilter = dateFilterBox->isChecked();
    // Both dates stay null without the filter; dateFilter tells the printouts whether they count.
    QDate from;
    QDate to;
    if (dateFilter) {
        from = fromDate->date();
        to = toDate->date();
    }
    QBitArray sort(2);
    sort.setBit(ListChoice::SortByDate, dateCriterionRadio->isChecked());
    sort.setBit(ListChoice::SortAscending, ascendingRadio->isChecked());
    // The same buttons in a second form, for the lists with three criteria. With the second date
    // chosen, the SortByDate bit is off just as it is for the firm name, so the bits alone could
    // not tell these two apart.
    const int criterion = dateCriterionRadio->isChecked() ? ListChoice::SortByRecordingDate
                          : secondDateRadio->isChecked()  ? ListChoice::SortBySecondDate
                                                          : ListChoice::SortByCompanyName;
    // Stored before anything is read, so the choices are kept even when the list turns out empty.
    saveSettings(ids);

    const QString fileName = CMfPrintout::suggestedFileName(projectName, tr(Kinds[kind].suffix));
    // The folder of the open diary, where saving starts; empty without a document.
    const QString folder = document ? QFileInfo(document->filepath()).absolutePath() : QString();
    // Only the defect list takes its shares from here; the others have theirs in their description.
    const QVector<double> &shares = DefectShares;
    switch (kind) {
    case ListDefects: {
        // A local of this case: it is destroyed at the end of the block and leaves its parent, the
        // dialog, by itself.
        CMfMangelPrintout printout(this, currentEntryId);
        if (printout.read_data(filter, dateFilter, from, to, ids, imagesAsAnnexOutput)) {
            printout.sortRows(criterion, sort);
            // Follows the sorting and comes before the check for content, so that what the annex
            // adds is in place when tellWhenEmpty asks.
            printout.buildPhotoAnnex(filter, dateFilter, from, to, ids, imagesAsAnnexOutput, unrelatedImagesOutput);
            // Has to be set before the print call, which takes no argument for it.
            printout.imagesInList = imagesInListOutput;
            if (!tellWhenEmpty(printout, messageCaption(), kind))
                printout.printFourColumnTable(mode, filter, ids, fileName, shares[0], shares[1], shares[2], shares[3],
                                              folder);
        }
        break;
    }
    case ListObstructions:
    case ListDelays:
    case ListDirectives:
    case ListAuxiliaryServices:
    case ListMaterials:
    case ListMeasures:
    case ListDeliveries: {
        // The null at index 0 is not reached, as the defect list has its own case. The printout
        // keeps a reference to the description, which is a global object and outlives it.
        CMfCategoryListPrintout printout(this, currentEntryId, *CategoryListOf[kind]);
        // A failed read ends here without the message for an empty list, because tellWhenEmpty is
        // then not called.
        if (!printout.read_data(filter, dateFilter, from, to, ids) || tellWhenEmpty(printout, messageCaption(), kind))
            break;
        printout.sortAsChosen(criterion, sort);
        printout.print(mode, fileName, folder);
        break;
    }
    case ListTimeRecording: {
        // Reading, sorting and output happen in the one print call. Its first argument is a yes or
        // no, true for the PDF, unlike the equipment printout below, which takes the mode itself.
        CMfPrintoutTimeRecording printout(this, currentEntryId, QList<int>());
        if (!printout.print(mode != CMfPrintout::OutputPrinter, filter, sort, dateFilter, from, to, ids,
                            companyListOutput, fileName, folder))
            return;
        break;
    }
    case ListEquipment: {
        CMfPrintoutEquipment printout(this, currentEntryId, QList<int>());
        if (!printout.print(mode, filter, sort, dateFilter, from, to, ids, companyListOutput, fileName, folder))
            return;
        break;
    }
    default:
        return;
    }
    // Closes the dialog after output, and also after the message that a table list is empty.
    accept();
}
