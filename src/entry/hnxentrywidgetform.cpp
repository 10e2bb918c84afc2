/*
 * Builds the daily report form: a header line with the save, revert and finish buttons above a tab
 * widget of eight pages. setupUi is the single entry point; it lays out the frame, runs one setup
 * method per tab and only then sets the texts and the keyboard order, since both of those reach
 * through the member pointers the tab methods fill. Small factory helpers give captions, buttons,
 * tables and text fields a uniform look. Ownership lies with Qt's parent tree, so the members are
 * plain pointers that stay usable only as long as the form lives. Nothing is connected and no
 * model is set here; that is left to the editor, whose on_<name>_clicked slots repeat the object
 * names given here.
 */
#include "hnxentrywidgetform.h"

#include "hnxcompleterlineedit.h"
#include "hnxdateedit.h"
#include "hnxfittingtabwidget.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxtableview.h"
#include "hnxtimeedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// Paths into the compiled Qt resources. They are read with fromLatin1, so they have to stay within
// Latin-1. The dictation icon is only the starting state, because the editor exchanges it as the
// shown report's dictation changes.
const char *const kIconHelp = ":/HNXMainWindow/Resources/icon-hilfe-hilfe.png";
const char *const kIconPdf = ":/HNXMainWindow/Resources/icon-datei-pdf.png";
const char *const kIconPhotos = ":/HNXMainWindow/Resources/icon-fotos.png";
const char *const kIconSketch = ":/HNXMainWindow/Resources/icon-skizze.png";
const char *const kIconDictation = ":/HNXMainWindow/Resources/icon-dictation-none.png";

// Returns the pointer it was given with its concrete type kept, so a widget can be created, named
// and assigned to its typed member in one expression. The name is converted from Latin-1 and is
// case-sensitive wherever it is looked up later.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Passing the tab to the constructor installs the grid as the tab's layout and hands it over to
// the tab, so the callers neither set nor delete it. A tab can have only one layout, hence one
// call per tab.
QGridLayout *tabGrid(QWidget *tab)
{
    auto *grid = new QGridLayout(tab);
    grid->setSpacing(6);
    grid->setContentsMargins(9, 9, 9, 9);
    return grid;
}

// The short fields of the day's data are 52 px wide, time fields wider where the desktop font
// needs it: their text shares the field with the picker button.
void fixWidth(QWidget *widget, int width)
{
    // A fixed width sets minimum and maximum together, so the layout can neither stretch nor
    // squeeze the field afterwards.
    widget->setFixedWidth(width);
}

// Room for a sample text beside the field's button (the time picker, the calendar).
int widthForText(const QWidget *field, const QString &sample, int minimum)
{
    // The text gets 14 + 12 = 26 px on top of its own width. With a minimum of 52, a sample 24 px
    // wide needs 50 and the field stays at 52, while a sample 34 px wide needs 60 and the field
    // grows to 60. The font is measured once, when the form is built, so a later font change does
    // not resize the field.
    const int fieldButton = 14;
    const int frameAndMargins = 12;
    return qMax(minimum, field->fontMetrics().horizontalAdvance(sample) + fieldButton + frameAndMargins);
}

} // namespace

// Appends a page, so the order of the calls is the order of the tabs and fixes the index by which
// a tab is addressed. The page starts without a parent and is taken over by addTab, which means
// tabWidget has to exist first. The title stays empty until retranslateUi sets it.
QWidget *HNXEntryWidgetForm::newTab(const char *name)
{
    auto *tab = named(new QWidget(), name);
    tabWidget->addTab(tab, QString());
    return tab;
}

// The text sits at the bottom of the label, so a caption stays close to the table or field below
// it even when a taller button stretches its row. The font is copied, made bold and set back,
// which keeps the family and size the label inherited.
QLabel *HNXEntryWidgetForm::caption(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// Right-aligned and vertically centred, so the label ends next to the field it describes, whatever
// the length of its text. In a right-to-left layout Qt mirrors this alignment.
QLabel *HNXEntryWidgetForm::rowLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return label;
}

// The button shows an icon and no text, and its fixed 24 x 24 px set the least height of the
// caption rows that hold one. The last argument only chooses the mouse cursor; without the
// pointing hand the button keeps the cursor it inherits.
QPushButton *HNXEntryWidgetForm::helpButton(QWidget *parent, const char *name, bool pointingHand)
{
    auto *button = named(new QPushButton(parent), name);
    button->setIcon(QIcon(QString::fromLatin1(kIconHelp)));
    button->setIconSize(QSize(16, 16));
    button->setFlat(true);
    button->setFixedSize(24, 24);
    if (pointingHand)
        button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Opens a list printout and shows the PDF icon only, so its tooltip from retranslateUi is the one
// text that tells these buttons apart. At 24 px it is as high as the help and media buttons, which
// keeps mixed caption rows level.
QPushButton *HNXEntryWidgetForm::listButton(QWidget *parent, const char *name)
{
    auto *button = named(new QPushButton(parent), name);
    button->setIcon(QIcon(QString::fromLatin1(kIconPdf)));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(28, 24);
    return button;
}

// Only the height is fixed. These buttons carry a text, set later in retranslateUi, and the width
// has to follow it in every language.
QPushButton *HNXEntryWidgetForm::mediaButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = named(new QPushButton(parent), name);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(16, 16));
    button->setFixedHeight(24);
    return button;
}

// Creates the table without a model; the editor supplies one for each report it shows. Expanding
// in both directions lets the table take the room that the stretch factors of its tab give it.
HNXTableView *HNXEntryWidgetForm::sectionView(QWidget *parent, const char *name)
{
    auto *view = named(new HNXTableView(parent), name);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

HNXSpellCheckerCompleterTextEdit *HNXEntryWidgetForm::textEdit(QWidget *parent, const char *name)
{
    auto *edit = named(new HNXSpellCheckerCompleterTextEdit(parent), name);
    // Pasted or dropped text loses its formatting, so the field holds plain text only.
    edit->setAcceptRichText(false);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Tab moves on to the next field instead of entering a tab character. Without this the
    // keyboard order set in setTabOrder would end at the first text field.
    edit->setTabChangesFocus(true);
    return edit;
}

// Puts the caption at the left and the buttons at the right edge, in the order of the list; the
// stretch between them takes the spare width. An empty list is allowed and leaves just the
// caption. The returned layout has no parent yet, so the caller must add it to another layout,
// which then owns it and places its widgets.
QHBoxLayout *HNXEntryWidgetForm::captionRow(QLabel *captionLabel, const QList<QWidget *> &buttons)
{
    auto *row = new QHBoxLayout();
    row->setSpacing(6);
    row->addWidget(captionLabel);
    row->addStretch(1);
    for (QWidget *button : buttons)
        row->addWidget(button, 0, Qt::AlignBottom);
    return row;
}

// Call it once, with an empty form. The frame comes first because newTab needs tabWidget, then the
// tabs, then the texts and the keyboard order.
void HNXEntryWidgetForm::setupUi(QWidget *form)
{
    // A name the caller has already given to the form is kept; the default is used only for an
    // unnamed one.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("HNXEntryWidgetClass"));

    gridLayout = named(new QGridLayout(form), "gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(Margin, 11, Margin, 11);

    labelEntryInfo = named(new QLabel(form), "labelEntryInfo");
    QFont infoFont = labelEntryInfo->font();
    infoFont.setPointSize(11);
    labelEntryInfo->setFont(infoFont);
    // The height is constant, so the tabs do not shift when the header text wraps from one line to
    // two. Both lines have to fit into these 40 px at 11 points, and anything beyond them is cut
    // off.
    labelEntryInfo->setFixedHeight(40);
    labelEntryInfo->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    // The text is always parsed as HTML. Whoever sets it has to escape characters such as < and &
    // in names taken from the diary, or they are read as markup.
    labelEntryInfo->setTextFormat(Qt::RichText);
    // A long project name takes a second line instead of widening the form.
    labelEntryInfo->setWordWrap(true);
    labelEntryInfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    pushButtonSave = named(new QPushButton(form), "pushButtonSave");
    pushButtonSave->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-speichern.png")));
    pushButtonRevert = named(new QPushButton(form), "pushButtonRevert");
    pushButtonRevert->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-datei-beenden.png")));
    pushButtonFinish = named(new QPushButton(form), "pushButtonFinish");
    pushButtonFinish->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")));
    pushButtonFinish->setCursor(Qt::PointingHandCursor);

    tabWidget = named(new HNXFittingTabWidget(form), "tabWidget");
    tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    gridLayout->addWidget(labelEntryInfo, 0, 0);
    gridLayout->addWidget(pushButtonSave, 0, 1, Qt::AlignTop);
    gridLayout->addWidget(pushButtonRevert, 0, 2, Qt::AlignTop);
    gridLayout->addWidget(pushButtonFinish, 0, 3, Qt::AlignTop);
    // The tabs span all four columns of the header row. Only column 0 stretches, so the three
    // buttons keep their natural width and the info label gets whatever is left.
    gridLayout->addWidget(tabWidget, 1, 0, 1, 4);
    gridLayout->setColumnStretch(0, 1);

    setupTabProgress();
    setupTabAttendees();
    setupTabDisturbances();
    // The workflow page is added before the notes page, although its number is higher: tabData5
    // has index 3 and tabData4 index 4. Swapping these two calls would change what a tab index
    // means to callers of actionGoto.
    setupTabWorkflow();
    setupTabNotes();
    setupTabMaterials();
    setupTabDeliveries();
    setupTabEquipment();

    // Has to follow all tab methods, because it writes to the widgets they create. The keyboard
    // order below has the same need, and Qt also wants both widgets of a pair in one window, which
    // holds once the pages belong to tabWidget.
    retranslateUi(form);
    tabWidget->setCurrentIndex(0);
    setTabOrder(form);
}

// Two columns: the day's data above the progress text on the left, acceptances above special
// incidents on the right. Each side is a vertical layout of its own, so the rows of one side do
// not force their heights on the other.
void HNXEntryWidgetForm::setupTabProgress()
{
    tabData1 = newTab("tabData1");
    QGridLayout *grid = tabGrid(tabData1);

    // Left part: the day's data, below it the progress text.
    auto *left = new QVBoxLayout();
    left->setSpacing(6);
    label_30 = caption(tabData1, "label_30");
    label_30->setTextFormat(Qt::RichText);
    // Level with the caption beside it, which shares its row with the help button.
    label_30->setMinimumHeight(24);
    left->addWidget(label_30);

    auto *day = new QGridLayout();
    day->setHorizontalSpacing(6);
    day->setVerticalSpacing(4);
    label = rowLabel(tabData1, "label");
    entrydataInspectionDate = named(new HNXDateEdit(tabData1), "entrydataInspectionDate");
    // A minimum, not a fixed width: the date shares column 1 with the weather fields and grows
    // with them up to the common limit set further down.
    entrydataInspectionDate->setMinimumWidth(widthForText(entrydataInspectionDate, QStringLiteral("00.00.0000"), 80));
    label_2 = rowLabel(tabData1, "label_2");
    entrydataInspectionTimeFrom = named(new HNXTimeEdit(tabData1), "entrydataInspectionTimeFrom");
    label_4 = rowLabel(tabData1, "label_4");
    entrydataInspectionTimeTo = named(new HNXTimeEdit(tabData1), "entrydataInspectionTimeTo");
    label_3 = named(new QLabel(tabData1), "label_3");
    label_6 = rowLabel(tabData1, "label_6");
    entrydataEnvWeather1 = named(new HNXCompleterLineEdit(tabData1), "entrydataEnvWeather1");
    label_7 = rowLabel(tabData1, "label_7");
    entrydataEnvTemperature = named(new QLineEdit(tabData1), "entrydataEnvTemperature");
    label_10 = named(new QLabel(tabData1), "label_10");
    label_31 = rowLabel(tabData1, "label_31");
    entrydataEnvWeather2 = named(new HNXCompleterLineEdit(tabData1), "entrydataEnvWeather2");
    label_8 = rowLabel(tabData1, "label_8");
    entrydataEnvHumidity = named(new QLineEdit(tabData1), "entrydataEnvHumidity");
    label_11 = named(new QLabel(tabData1), "label_11");
    label_32 = rowLabel(tabData1, "label_32");
    entrydataEnvWeather3 = named(new HNXCompleterLineEdit(tabData1), "entrydataEnvWeather3");
    label_9 = rowLabel(tabData1, "label_9");
    entrydataEnvTime = named(new HNXTimeEdit(tabData1), "entrydataEnvTime");
    label_12 = named(new QLabel(tabData1), "label_12");

    // The casts give the list a single element type, which a braced list in a range-for needs.
    // Each field is measured with its own font.
    for (QWidget *w : {static_cast<QWidget *>(entrydataInspectionTimeFrom),
                       static_cast<QWidget *>(entrydataInspectionTimeTo), static_cast<QWidget *>(entrydataEnvTime)})
        fixWidth(w, widthForText(w, QStringLiteral("00:00"), 52));
    // These two are plain line edits without a picker button, so they take the 52 px as they are
    // instead of going through widthForText.
    fixWidth(entrydataEnvTemperature, 52);
    fixWidth(entrydataEnvHumidity, 52);
    for (QWidget *w : {static_cast<QWidget *>(entrydataEnvWeather1), static_cast<QWidget *>(entrydataEnvWeather2),
                       static_cast<QWidget *>(entrydataEnvWeather3)})
        w->setMinimumWidth(80);

    // Columns: label, date or weather, label, time or value, "bis" or unit, time, unit, stretch.
    day->addWidget(label, 0, 0);
    day->addWidget(entrydataInspectionDate, 0, 1);
    day->addWidget(label_2, 0, 2);
    day->addWidget(entrydataInspectionTimeFrom, 0, 3);
    day->addWidget(label_4, 0, 4);
    day->addWidget(entrydataInspectionTimeTo, 0, 5);
    day->addWidget(label_3, 0, 6);
    day->addWidget(label_6, 1, 0);
    day->addWidget(entrydataEnvWeather1, 1, 1);
    day->addWidget(label_7, 1, 2);
    day->addWidget(entrydataEnvTemperature, 1, 3);
    // The unit spans columns 4 to 6, which the first row needs for "bis", the end time and "Uhr".
    // In column 4 alone, a long unit text would widen that column and push the end time away from
    // the start time.
    day->addWidget(label_10, 1, 4, 1, 3);
    day->addWidget(label_31, 2, 0);
    day->addWidget(entrydataEnvWeather2, 2, 1);
    day->addWidget(label_8, 2, 2);
    day->addWidget(entrydataEnvHumidity, 2, 3);
    day->addWidget(label_11, 2, 4, 1, 3);
    day->addWidget(label_32, 3, 0);
    day->addWidget(entrydataEnvWeather3, 3, 1);
    day->addWidget(label_9, 3, 2);
    day->addWidget(entrydataEnvTime, 3, 3);
    day->addWidget(label_12, 3, 4, 1, 3);
    // Wide windows leave the fields at a readable size and the room after them empty.
    day->setColumnStretch(1, 1);
    // Column 7 holds no widget. It shares the spare width with column 1 and takes up what the
    // fields there cannot use once they have reached their maximum of 260 px.
    day->setColumnStretch(7, 1);
    for (QWidget *w : {static_cast<QWidget *>(entrydataInspectionDate), static_cast<QWidget *>(entrydataEnvWeather1),
                       static_cast<QWidget *>(entrydataEnvWeather2), static_cast<QWidget *>(entrydataEnvWeather3)})
        w->setMaximumWidth(260);
    left->addLayout(day);

    label_15 = caption(tabData1, "label_15");
    pbAudio = mediaButton(tabData1, "pbAudio", kIconDictation);
    pushButtonPhotos1 = mediaButton(tabData1, "pushButtonPhotos1", kIconPhotos);
    pushButtonSketch1 = mediaButton(tabData1, "pushButtonSketch1", kIconSketch);
    left->addSpacing(6);
    left->addLayout(captionRow(label_15, {pbAudio, pushButtonPhotos1, pushButtonSketch1}));
    entrydataProgress = textEdit(tabData1, "entrydataProgress");
    // Sets the least width of the whole left side, and with it part of the least width of the
    // form.
    entrydataProgress->setMinimumWidth(402);
    left->addWidget(entrydataProgress, 1);

    // Right part: acceptances, below them the special incidents.
    auto *right = new QVBoxLayout();
    right->setSpacing(6);
    label_19 = caption(tabData1, "label_19");
    pushButton_help1 = helpButton(tabData1, "pushButton_help1");
    right->addLayout(captionRow(label_19, {pushButton_help1}));
    entrydataAcceptance = sectionView(tabData1, "entrydataAcceptance");
    // The usual least width of the right side. The editor's narrow mode lowers it, so this is a
    // starting value and not a constant of the layout.
    entrydataAcceptance->setMinimumWidth(AcceptanceWidth);
    right->addWidget(entrydataAcceptance, 1);
    label_33 = caption(tabData1, "label_33");
    // In a narrow editor the column is narrower than some captions.
    label_19->setWordWrap(true);
    label_33->setWordWrap(true);
    right->addWidget(label_33);
    entrydataSpecialIncident = textEdit(tabData1, "entrydataSpecialIncident");
    right->addWidget(entrydataSpecialIncident, 1);

    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    // The spare width is shared 5 to 3: of 800 px the left side gets about 500 and the right side
    // 300, as long as neither falls below its minimum width.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 3);
}

// One column with the attendees above and the workforce below. The two tables have equal stretch
// and share the height evenly, while the caption rows keep their own height.
void HNXEntryWidgetForm::setupTabAttendees()
{
    tabData2 = newTab("tabData2");
    QGridLayout *grid = tabGrid(tabData2);
    label_14 = caption(tabData2, "label_14");
    pushButton_help2 = helpButton(tabData2, "pushButton_help2");
    grid->addLayout(captionRow(label_14, {pushButton_help2}), 0, 0);
    entrydataAttendees = sectionView(tabData2, "entrydataAttendees");
    grid->addWidget(entrydataAttendees, 1, 0);

    label_13 = caption(tabData2, "label_13");
    labelWorkforceCount = named(new QLabel(tabData2), "labelWorkforceCount");
    labelWorkforceCount->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    pbPrintTimeRecording = listButton(tabData2, "pbPrintTimeRecording");
    // Built by hand because captionRow puts its stretch directly after the caption, whereas the
    // count belongs 12 px behind it. The count label gets no text in retranslateUi; the editor
    // fills it from the shown report.
    auto *row = new QHBoxLayout();
    row->setSpacing(6);
    row->addWidget(label_13);
    row->addSpacing(12);
    row->addWidget(labelWorkforceCount);
    row->addStretch(1);
    row->addWidget(pbPrintTimeRecording, 0, Qt::AlignBottom);
    // Sets the second section apart from the table above it. The grid takes ownership of the
    // spacer.
    grid->addItem(new QSpacerItem(0, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    grid->addLayout(row, 3, 0);
    entrydataWorkforce = sectionView(tabData2, "entrydataWorkforce");
    grid->addWidget(entrydataWorkforce, 4, 0);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(4, 1);
}

// Defects span both columns at the top; below them delays stand on the left and obstructions on
// the right. Captions and tables have separate rows, so the two lower tables start at the same
// height even though their captions carry different buttons.
void HNXEntryWidgetForm::setupTabDisturbances()
{
    tabData3 = newTab("tabData3");
    QGridLayout *grid = tabGrid(tabData3);
    label_16 = caption(tabData3, "label_16");
    pushButtonPhotos2 = mediaButton(tabData3, "pushButtonPhotos2", kIconPhotos);
    pushButtonSketch2 = mediaButton(tabData3, "pushButtonSketch2", kIconSketch);
    pbPrintDfcyList = listButton(tabData3, "pbPrintDfcyList");
    pushButton_help3 = helpButton(tabData3, "pushButton_help3", false);
    grid->addLayout(captionRow(label_16, {pushButtonPhotos2, pushButtonSketch2, pbPrintDfcyList, pushButton_help3}), 0,
                    0, 1, 2);
    entrydataDfcy = sectionView(tabData3, "entrydataDfcy");
    grid->addWidget(entrydataDfcy, 1, 0, 1, 2);

    label_18 = caption(tabData3, "label_18");
    pbPrintDelayList = listButton(tabData3, "pbPrintDelayList");
    grid->addLayout(captionRow(label_18, {pbPrintDelayList}), 2, 0);
    entrydataDelay = sectionView(tabData3, "entrydataDelay");
    grid->addWidget(entrydataDelay, 3, 0);

    label_25 = caption(tabData3, "label_25");
    pushButtonPhotos3 = mediaButton(tabData3, "pushButtonPhotos3", kIconPhotos);
    pushButtonSketch3 = mediaButton(tabData3, "pushButtonSketch3", kIconSketch);
    pbPrintObstructionList = listButton(tabData3, "pbPrintObstructionList");
    grid->addLayout(captionRow(label_25, {pushButtonPhotos3, pushButtonSketch3, pbPrintObstructionList}), 2, 1);
    entrydataObstruction = sectionView(tabData3, "entrydataObstruction");
    grid->addWidget(entrydataObstruction, 3, 1);

    // The tables share the height 3 to 2: of 500 px the defects get about 300 and the lower pair
    // 200. Rows 0 and 2 have no stretch and stay as high as their captions.
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

// Same grid as the disturbances page, with the measures across the top and the directives at the
// lower left. The lower right holds a free text instead of a table.
void HNXEntryWidgetForm::setupTabWorkflow()
{
    tabData5 = newTab("tabData5");
    QGridLayout *grid = tabGrid(tabData5);
    label_22 = caption(tabData5, "label_22");
    pushButtonPhotos4 = mediaButton(tabData5, "pushButtonPhotos4", kIconPhotos);
    pbPrintMeasureList = listButton(tabData5, "pbPrintMeasureList");
    pushButton_help5 = helpButton(tabData5, "pushButton_help5");
    grid->addLayout(captionRow(label_22, {pushButtonPhotos4, pbPrintMeasureList, pushButton_help5}), 0, 0, 1, 2);
    entrydataConstructionMeasures = sectionView(tabData5, "entrydataConstructionMeasures");
    grid->addWidget(entrydataConstructionMeasures, 1, 0, 1, 2);

    label_23 = caption(tabData5, "label_23");
    pbPrintDirectiveList = listButton(tabData5, "pbPrintDirectiveList");
    grid->addLayout(captionRow(label_23, {pbPrintDirectiveList}), 2, 0);
    entrydataDirective = sectionView(tabData5, "entrydataDirective");
    grid->addWidget(entrydataDirective, 3, 0);

    label_24 = caption(tabData5, "label_24");
    // There is no button here, but the row is as high as the print button in the neighbouring
    // cell. As captions align their text to the bottom, both still stand on one line.
    grid->addLayout(captionRow(label_24, {}), 2, 1);
    entrydataIntervention = textEdit(tabData5, "entrydataIntervention");
    grid->addWidget(entrydataIntervention, 3, 1);

    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

// Three columns carry two differently divided rows: at the top services and telephone notes, the
// latter across columns 1 and 2, and at the bottom concerns, tests and notes with one column each.
void HNXEntryWidgetForm::setupTabNotes()
{
    tabData4 = newTab("tabData4");
    QGridLayout *grid = tabGrid(tabData4);

    label_21 = caption(tabData4, "label_21");
    pbPrintAuxiliaryServiceList = listButton(tabData4, "pbPrintAuxiliaryServiceList");
    grid->addLayout(captionRow(label_21, {pbPrintAuxiliaryServiceList}), 0, 0);
    entrydataAuxiliaryService = sectionView(tabData4, "entrydataAuxiliaryService");
    grid->addWidget(entrydataAuxiliaryService, 1, 0);

    label_34 = caption(tabData4, "label_34");
    entrydataPrintTelephoneNotice = named(new QCheckBox(tabData4), "entrydataPrintTelephoneNotice");
    pushButton_help4 = helpButton(tabData4, "pushButton_help4");
    // Built by hand, like the workforce row, so that the print box stands 12 px behind its caption
    // and only the help button moves to the right edge.
    auto *telephoneRow = new QHBoxLayout();
    telephoneRow->setSpacing(6);
    telephoneRow->addWidget(label_34);
    telephoneRow->addSpacing(12);
    telephoneRow->addWidget(entrydataPrintTelephoneNotice, 0, Qt::AlignBottom);
    telephoneRow->addStretch(1);
    telephoneRow->addWidget(pushButton_help4, 0, Qt::AlignBottom);
    grid->addLayout(telephoneRow, 0, 1, 1, 2);
    entrydataTelephoneNotice = sectionView(tabData4, "entrydataTelephoneNotice");
    grid->addWidget(entrydataTelephoneNotice, 1, 1, 1, 2);

    label_5 = caption(tabData4, "label_5");
    grid->addLayout(captionRow(label_5, {}), 2, 0);
    entrydataConcern = sectionView(tabData4, "entrydataConcern");
    grid->addWidget(entrydataConcern, 3, 0);

    label_20 = caption(tabData4, "label_20");
    grid->addLayout(captionRow(label_20, {}), 2, 1);
    entrydataTests = textEdit(tabData4, "entrydataTests");
    grid->addWidget(entrydataTests, 3, 1);

    label_35 = caption(tabData4, "label_35");
    entrydataPrintNotice = named(new QCheckBox(tabData4), "entrydataPrintNotice");
    auto *noticeRow = new QHBoxLayout();
    noticeRow->setSpacing(6);
    noticeRow->addWidget(label_35);
    noticeRow->addSpacing(12);
    noticeRow->addWidget(entrydataPrintNotice, 0, Qt::AlignBottom);
    noticeRow->addStretch(1);
    grid->addLayout(noticeRow, 2, 2);
    entrydataNotice = textEdit(tabData4, "entrydataNotice");
    grid->addWidget(entrydataNotice, 3, 2);

    // Stretch 2 to 1 to 1 makes column 0 as wide as the other two together: of 800 px it gets
    // about 400, the others 200 each. This puts the upper dividing line in the middle, in line
    // with the lower one.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(3, 1);
}

// Only the table row stretches, so the check box and the note below it stay at the bottom of the
// page at their natural height.
void HNXEntryWidgetForm::setupTabMaterials()
{
    tabData6 = newTab("tabData6");
    QGridLayout *grid = tabGrid(tabData6);
    label_36 = caption(tabData6, "label_36");
    pushButtonPhotos5 = mediaButton(tabData6, "pushButtonPhotos5", kIconPhotos);
    pbPrintMaterialList = listButton(tabData6, "pbPrintMaterialList");
    pushButton_help6 = helpButton(tabData6, "pushButton_help6");
    grid->addLayout(captionRow(label_36, {pushButtonPhotos5, pbPrintMaterialList, pushButton_help6}), 0, 0);
    entrydataConstructionMaterial = sectionView(tabData6, "entrydataConstructionMaterial");
    grid->addWidget(entrydataConstructionMaterial, 1, 0);
    entrydataConstructionMaterialSample = named(new QCheckBox(tabData6), "entrydataConstructionMaterialSample");
    grid->addWidget(entrydataConstructionMaterialSample, 2, 0);
    label_26 = named(new QLabel(tabData6), "label_26");
    // The note contains a <br>, which shows as a line break only in rich text. Word wrap keeps the
    // long sentence from setting the least width of the page.
    label_26->setTextFormat(Qt::RichText);
    label_26->setWordWrap(true);
    grid->addWidget(label_26, 3, 0);
    grid->setRowStretch(1, 1);
}

void HNXEntryWidgetForm::setupTabDeliveries()
{
    tabData7 = newTab("tabData7");
    QGridLayout *grid = tabGrid(tabData7);
    label_27 = caption(tabData7, "label_27");
    pbPrintDeliveryList = listButton(tabData7, "pbPrintDeliveryList");
    pushButton_help7 = helpButton(tabData7, "pushButton_help7");
    grid->addLayout(captionRow(label_27, {pbPrintDeliveryList, pushButton_help7}), 0, 0);
    entrydataScheduledDelivery = sectionView(tabData7, "entrydataScheduledDelivery");
    grid->addWidget(entrydataScheduledDelivery, 1, 0);
    grid->setRowStretch(1, 1);
}

void HNXEntryWidgetForm::setupTabEquipment()
{
    // Both the member and the object name are written with a small d, unlike the other pages. A
    // lookup by object name has to use exactly this spelling.
    tabdata8 = newTab("tabdata8");
    QGridLayout *grid = tabGrid(tabdata8);
    label_28 = caption(tabdata8, "label_28");
    pbPrintEquipmentList = listButton(tabdata8, "pbPrintEquipmentList");
    pushButton_help8 = helpButton(tabdata8, "pushButton_help8");
    grid->addLayout(captionRow(label_28, {pbPrintEquipmentList, pushButton_help8}), 0, 0);
    entrydataEquipment = sectionView(tabdata8, "entrydataEquipment");
    grid->addWidget(entrydataEquipment, 1, 0);
    grid->setRowStretch(1, 1);
}

// Lists the widgets in the order the Tab key visits them, which differs from the order of
// creation: the three weather fields come before temperature, humidity and time, and the header
// buttons come last. Fields on a hidden page are skipped while it is hidden. A widget left out of
// the list can still take the focus, but its place in the order is then not fixed here.
void HNXEntryWidgetForm::setTabOrder(QWidget *form)
{
    const QList<QWidget *> order = {tabWidget,
                                    pushButton_help1,
                                    entrydataEnvWeather1,
                                    entrydataEnvWeather2,
                                    entrydataEnvWeather3,
                                    entrydataEnvTemperature,
                                    entrydataEnvHumidity,
                                    entrydataEnvTime,
                                    entrydataAcceptance,
                                    entrydataProgress,
                                    entrydataSpecialIncident,
                                    pushButton_help2,
                                    entrydataAttendees,
                                    entrydataWorkforce,
                                    pushButton_help3,
                                    pushButton_help5,
                                    entrydataConstructionMeasures,
                                    entrydataDirective,
                                    entrydataIntervention,
                                    pushButton_help4,
                                    entrydataPrintTelephoneNotice,
                                    entrydataPrintNotice,
                                    pushButton_help6,
                                    entrydataConstructionMaterial,
                                    entrydataConstructionMaterialSample,
                                    pushButton_help7,
                                    entrydataScheduledDelivery,
                                    pushButtonSave,
                                    pushButtonFinish,
                                    pushButtonRevert};
    // Each call places one widget directly behind its predecessor, so the pairs have to run from
    // front to back to form a chain: first A to B, then B to C. Starting at 1 leaves the first
    // entry as the anchor.
    for (int i = 1; i < order.size(); ++i)
        form->setTabOrder(order.at(i - 1), order.at(i));
}

// Sets texts only and creates nothing, so it can run again after a change of language without
// touching the layout or the field contents. A new widget with a visible text needs its line here,
// or it stays blank.
void HNXEntryWidgetForm::retranslateUi(QWidget *form)
{
    form->setWindowTitle(tr("Bautagesbericht"));

    pushButtonSave->setText(tr("Änderung speichern"));
    pushButtonRevert->setText(tr("Verwerfen"));
    pushButtonFinish->setText(tr("Bericht abschließen"));

    // Pages are found by pointer and not by a fixed index, so the titles stay with their pages if
    // the order in setupUi changes.
    tabWidget->setTabText(tabWidget->indexOf(tabData1), tr("Bautenstand"));
    tabWidget->setTabText(tabWidget->indexOf(tabData2), tr("Anwesende"));
    tabWidget->setTabText(tabWidget->indexOf(tabData3), tr("Störungen"));
    tabWidget->setTabText(tabWidget->indexOf(tabData5), tr("Bauablauf"));
    tabWidget->setTabText(tabWidget->indexOf(tabData4), tr("Vermerke"));
    tabWidget->setTabText(tabWidget->indexOf(tabData6), tr("Baustoffe"));
    tabWidget->setTabText(tabWidget->indexOf(tabData7), tr("Pläne und Dokumente"));
    tabWidget->setTabText(tabWidget->indexOf(tabdata8), tr("Geräte und Maschinen"));

    // Tab "Bautenstand"
    label_30->setText(tr("Tagesdaten:"));
    label->setText(tr("Datum:"));
    entrydataInspectionDate->setToolTip(tr("Datum der Baubegehung"));
    label_2->setText(tr("Uhrzeit von"));
    entrydataInspectionTimeFrom->setToolTip(tr("Beginn der Baubegehung"));
    label_4->setText(tr("bis"));
    entrydataInspectionTimeTo->setToolTip(tr("Ende der Baubegehung"));
    label_3->setText(tr("Uhr"));
    label_6->setText(tr("Wetter:"));
    entrydataEnvWeather1->setToolTip(tr("Bewölkung"));
    label_7->setText(tr("Temperatur:"));
    entrydataEnvTemperature->setToolTip(tr("Temperatur"));
    label_10->setText(tr("°C"));
    label_31->setText(tr("Niederschlag:"));
    entrydataEnvWeather2->setToolTip(tr("Niederschlag"));
    label_8->setText(tr("Luftfeuchtigkeit:"));
    entrydataEnvHumidity->setToolTip(tr("Luftfeuchtigkeit"));
    label_11->setText(tr("%"));
    label_32->setText(tr("Wind:"));
    entrydataEnvWeather3->setToolTip(tr("Wind"));
    label_9->setText(tr("Messzeitpunkt:"));
    entrydataEnvTime->setToolTip(tr("Uhrzeit der Messung"));
    label_12->setText(tr("Uhr"));
    label_19->setText(tr("Abnahmen:"));
    entrydataAcceptance->setToolTip(tr("Von Abnahme betroffene Firmen"));
    label_15->setText(tr("Leistungsstand:"));
    pbAudio->setText(tr("Diktat"));
    pbAudio->setToolTip(tr("Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen"));
    pushButtonPhotos1->setText(tr("Fotos"));
    pushButtonPhotos1->setToolTip(tr("Anklicken um Fotos zu bearbeiten"));
    pushButtonSketch1->setText(tr("Skizze"));
    pushButtonSketch1->setToolTip(tr("Anklicken um eine Skizze zu erstellen"));
    entrydataProgress->setToolTip(tr("Leistungsstand hier eingeben"));
    label_33->setText(tr("Besondere Vorkommnisse:"));
    entrydataSpecialIncident->setToolTip(tr("Sonstige Vorkommnisse hier eingeben"));

    // Tab "Anwesende"
    label_14->setText(tr("Anwesende Personen:"));
    entrydataAttendees->setToolTip(tr("Anwesende \"Am Bau Beteiligte\""));
    label_13->setText(tr("Baustellenbesetzung:"));
    // The print buttons have no text of their own, so this tooltip is what names the list they
    // print.
    pbPrintTimeRecording->setToolTip(tr("Baubesetzung Stundenlisten drucken"));
    entrydataWorkforce->setToolTip(tr("Am Bau präsente Firmen"));

    // Tab "Störungen"
    label_16->setText(tr("Mängel:"));
    pushButtonPhotos2->setText(tr("Fotos"));
    pushButtonPhotos2->setToolTip(tr("Anklicken um Fotos zu bearbeiten"));
    pushButtonSketch2->setText(tr("Skizze"));
    pushButtonSketch2->setToolTip(tr("Anklicken um eine Skizze zu erstellen"));
    pbPrintDfcyList->setToolTip(tr("Mängelliste drucken"));
    entrydataDfcy->setToolTip(tr("firmenbezogene Mängel bei der Ausführung"));
    label_18->setText(tr("Verzüge:"));
    pbPrintDelayList->setToolTip(tr("Liste der Verzüge drucken"));
    entrydataDelay->setToolTip(tr("Im Verzug befindliche Firmen"));
    label_25->setText(tr("Behinderungen:"));
    pushButtonPhotos3->setText(tr("Fotos"));
    pushButtonSketch3->setText(tr("Skizze"));
    pushButtonSketch3->setToolTip(tr("Anklicken um eine Skizze zu erstellen"));
    pbPrintObstructionList->setToolTip(tr("Liste der Behinderungen drucken"));
    entrydataObstruction->setToolTip(tr("Von Behinderung betroffene Firmen"));

    // Tab "Bauablauf"
    label_22->setText(tr("Wichtige Baumaßnahmen:"));
    pushButtonPhotos4->setText(tr("Fotos"));
    pbPrintMeasureList->setToolTip(tr("Liste der wichtige Baumaßnahmen drucken"));
    entrydataConstructionMeasures->setToolTip(tr("Baumaßnahmen eingeben"));
    label_23->setText(tr("Weisungen:"));
    pbPrintDirectiveList->setToolTip(tr("Liste der Weisungen drucken"));
    entrydataDirective->setToolTip(tr("Weisung / Unterlassungs-Aufforderung"));
    label_24->setText(tr("Eingriffe in Tragwerke:"));
    entrydataIntervention->setToolTip(tr("Tragwerkseingriffe hier eingeben"));

    // Tab "Vermerke"
    label_21->setText(tr("Zusatzaufträge:"));
    pbPrintAuxiliaryServiceList->setToolTip(tr("Liste der Zusatzleistungen drucken"));
    entrydataAuxiliaryService->setToolTip(tr("Vergütungsvereinbarung"));
    label_34->setText(tr("Telefonnotizen:"));
    entrydataPrintTelephoneNotice->setText(tr("Drucken"));
    entrydataTelephoneNotice->setToolTip(tr("Telefongespräche hier dokumentieren"));
    label_5->setText(tr("Bedenkenanmeldungen:"));
    entrydataConcern->setToolTip(tr("Von Firmen angemeldete Bedenken"));
    label_20->setText(tr("Prüfungen / Messungen:"));
    entrydataTests->setToolTip(tr("Prüfungen und Messungen hier eingeben"));
    label_35->setText(tr("Sonstige Notizen:"));
    entrydataPrintNotice->setText(tr("Drucken"));
    entrydataNotice->setToolTip(tr("Sonstige Notizen hier eingeben"));

    // Tab "Baustoffe"
    label_36->setText(tr("Baustoffe:"));
    pushButtonPhotos5->setText(tr("Fotos"));
    pbPrintMaterialList->setToolTip(tr("Liste der Baustoffe drucken"));
    entrydataConstructionMaterial->setToolTip(tr("Baustoffe hier eingeben"));
    entrydataConstructionMaterialSample->setText(tr("Probekörper hergestellt."));
    entrydataConstructionMaterialSample->setToolTip(tr("Anklicken wenn Probekörper erstellt"));
    label_26->setText(tr("Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: "
                         "<br>siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle)."));

    // Tab "Pläne und Dokumente"
    label_27->setText(tr("Übergabe von Plänen und Dokumenten:"));
    pbPrintDeliveryList->setToolTip(tr("Liste der übergebenen Pläne und Dokumente drucken"));
    entrydataScheduledDelivery->setToolTip(tr("Planlieferungen hier eingeben"));

    // Tab "Geräte und Maschinen"
    label_28->setText(tr("Geräte und Maschinen:"));
    pbPrintEquipmentList->setToolTip(tr("Liste der Geräte und Maschinen drucken"));
    entrydataEquipment->setToolTip(tr("Geräte und Maschinen hier eingeben"));
}
