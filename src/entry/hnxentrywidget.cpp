/*
 * Shows one report of the open diary in a form and fourteen section tables and writes the edits
 * back to the document's models. Form fields go through the mapper into the report's row, while
 * each table works on a section model fetched by report id. Moves first save through
 * submitBeforeMove and then call showRow, which discards whatever is still pending, swaps the
 * models and announces the new row. The document is borrowed between slotDocumentOpened and
 * slotDocumentClosed. Row numbers can shift when the reports are read again, so the report last
 * shown is remembered by id.
 */
#include "hnxentrywidget.h"

#include "hnxallentrytablemodel.h"
#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxdatabaseerror.h"
#include "hnxdatawidgetmapper.h"
#include "hnxdateedit.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxentrytabtitles.h"
#include "hnxentrywidgetform.h"
#include "hnximagemanagerwidget.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtimeedit.h"
#include "hnxtimerecordingwidget.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>

#include <algorithm>

// Shared by all instances and refilled by each constructor, so the static tabTitle works without a
// widget at hand.
QStringList HNXEntryWidget::tabTitles;

namespace
{

// One visible column of a section table and its width rule (the view's width modes).
struct SectionColumn {
    const char *field;
    int mode;
    // Pixels in a fixed column, otherwise a percentage of the remaining width. A pixel value is a
    // lower limit, since applySectionColumns widens the column to fit its caption.
    int value;
};
constexpr int Px = HNXTableView::FixedWidth;
constexpr int Pct = HNXTableView::PercentOfRest;

const char *const kIconDictationNone = ":/HNXMainWindow/Resources/icon-dictation-none.png";
const char *const kIconDictationPending = ":/HNXMainWindow/Resources/icon-dictation-pending.png";
const char *const kIconDictationCompleted = ":/HNXMainWindow/Resources/icon-dictation-completed.png";

void post(int type, const QVariant &value)
{
    MfEventsController::instance()->post(type, value);
}

} // namespace

// Describes a section by member pointers instead of objects, so that one static table serves any
// widget and any document. The view is resolved against ui and the model against the open document
// at the moment of use.
struct HNXEntryWidget::Section {
    HNXTableView *HNXEntryWidgetForm::*view;
    // Called with a report id, so two reports have separate section models.
    HNXSqlTableModel *(HNXDocument::*model)(int entryId);
    QList<SectionColumn> columns;
};

// The fourteen sections in the order they are configured, submitted and reverted.
const QList<HNXEntryWidget::Section> &HNXEntryWidget::sections()
{
    using F = HNXEntryWidgetForm;
    using D = HNXDocument;
    // Built on the first call and kept for the life of the program. A new section needs an entry
    // here and, for its add button, a pair in the constructor's addSlots. The columns listed are
    // the visible ones; applySectionColumns hides the rest.
    static const QList<Section> list = {
        {&F::entrydataAttendees, &D::modelEntryAttendee, {{"company_id", Pct, 50}, {"comment", Pct, 50}}},
        {&F::entrydataWorkforce,
         &D::modelEntryWorkforce,
         {{"company_id", Pct, 30},
          {"comment", Pct, 30},
          {"person_count", Px, 30},
          {"person_type", Pct, 40},
          {"man_hours", Px, 70}}},
        {&F::entrydataDelay,
         &D::modelEntryDelay,
         {{"description", Pct, 37}, {"company_id", Pct, 37}, {"date", Pct, 16}}},
        {&F::entrydataObstruction,
         &D::modelEntryObstruction,
         {{"description", Pct, 37}, {"company_id", Pct, 37}, {"date", Pct, 16}}},
        {&F::entrydataDfcy,
         &D::modelEntryDfcy,
         {{"roomname", Pct, 15},
          {"roombook_number", Pct, 15},
          {"description", Pct, 40},
          {"company_id", Pct, 30},
          {"date", Px, 70},
          {"image_cnt", Px, 40}}},
        {&F::entrydataAcceptance, &D::modelEntryAcceptance, {{"description", Pct, 50}, {"company_id", Pct, 50}}},
        {&F::entrydataDirective, &D::modelEntryDirective, {{"description", Pct, 50}, {"company_id", Pct, 50}}},
        {&F::entrydataAuxiliaryService,
         &D::modelEntryAuxiliaryservice,
         {{"description", Pct, 50}, {"company_id", Pct, 50}}},
        {&F::entrydataConstructionMeasures,
         &D::modelEntryConstructionmeasure,
         {{"description", Pct, 18},
          {"timefrom", Pct, 14},
          {"timeto", Pct, 14},
          {"location", Pct, 18},
          {"kks", Pct, 18},
          {"company_id", Pct, 18}}},
        {&F::entrydataConstructionMaterial,
         &D::modelEntryConstructionmaterial,
         {{"company_id", Pct, 17},
          {"material", Pct, 21},
          {"quantity", Px, 60},
          {"unit", Px, 60},
          {"process", Pct, 12},
          {"note", Pct, 14},
          {"material_temperature", Px, 35},
          {"conditions", Pct, 12},
          {"workflow", Pct, 12},
          {"document", Pct, 12}}},
        {&F::entrydataScheduledDelivery,
         &D::modelEntryScheduleddelivery,
         {{"deliverynumber", Pct, 10},
          {"deliveryindex", Pct, 10},
          {"deliverydate", Pct, 20},
          {"company_id", Pct, 20},
          {"comment", Pct, 20},
          {"document", Pct, 20}}},
        {&F::entrydataTelephoneNotice,
         &D::modelEntryTelephoneNotice,
         {{"description", Pct, 42}, {"company_id", Pct, 42}, {"time", Pct, 16}}},
        {&F::entrydataConcern, &D::modelEntryConcern, {{"description", Pct, 50}, {"company_id", Pct, 50}}},
        {&F::entrydataEquipment,
         &D::modelEntryEquipment,
         {{"equipment", Pct, 20},
          {"operating_zone", Pct, 21},
          {"company_id", Pct, 20},
          {"entry_time", Px, 50},
          {"exit_time", Px, 50},
          {"operating_time", Px, 60},
          {"downtime", Px, 60},
          {"downtime_reasons", Pct, 22},
          {"comment", Pct, 17}}},
    };
    return list;
}

HNXEntryWidget::HNXEntryWidget(QWidget *parent) : QWidget(parent), ui(new HNXEntryWidgetForm)
{
    setObjectName(QStringLiteral("widgetEntry"));
    ui->setupUi(this);

    // Within ten percent of normal scaling the form's own sizes stay. Otherwise the small fields
    // get a scaled limit: a factor of 1.5 gives 1.5 * 52 * 0.9 = 70.2, cut to 70 pixels. The
    // minimum width takes precedence, so the maximum cannot fall below it.
    if (g_dpiScaleFactor <= 0.9f || g_dpiScaleFactor >= 1.1f) {
        const int width = int(g_dpiScaleFactor * 52 * 0.9);
        for (QWidget *w :
             {static_cast<QWidget *>(ui->entrydataInspectionTimeFrom),
              static_cast<QWidget *>(ui->entrydataInspectionTimeTo),
              static_cast<QWidget *>(ui->entrydataEnvTemperature), static_cast<QWidget *>(ui->entrydataEnvHumidity),
              static_cast<QWidget *>(ui->entrydataEnvTime)})
            w->setMaximumWidth(qMax(width, w->minimumWidth()));
        ui->pushButtonPhotos2->setMaximumHeight(24);
        ui->pushButtonPhotos3->setMaximumHeight(24);
    }

    // The list is static, so without clearing it a second editor would append its captions after
    // those of the first.
    tabTitles.clear();
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        tabTitles << ui->tabWidget->tabText(i);
    // The word lists title their lists by these.
    HNXEntryTabTitles::setTitles(tabTitles);

    // The list printouts (the staffing hours among them) come with their own part of the program.
    unavailableTools = {ui->pbPrintTimeRecording,        ui->pbPrintDfcyList,     ui->pbPrintDelayList,
                        ui->pbPrintObstructionList,      ui->pbPrintMeasureList,  ui->pbPrintDirectiveList,
                        ui->pbPrintAuxiliaryServiceList, ui->pbPrintMaterialList, ui->pbPrintDeliveryList,
                        ui->pbPrintEquipmentList};
    // They stay disabled until enableListPrintButtons names their kinds.
    for (QWidget *tool : qAsConst(unavailableTools))
        tool->setEnabled(false);
    const QList<QPushButton *> listButtons = listPrintButtons();
    // The position in listPrintButtons is the kind that the signal carries; the lambda copies it,
    // as the loop variable is gone by the time of a click.
    for (int kind = 0; kind < listButtons.size(); ++kind)
        connect(listButtons.at(kind), &QPushButton::clicked, this, [this, kind] { emit listPrintRequested(kind); });

    updateGui();

    connect(ui->entrydataConstructionMaterialSample, &QCheckBox::stateChanged, this,
            &HNXEntryWidget::slot_entrydataConstructionMaterialSample_stateChanged);
    connect(ui->entrydataPrintNotice, &QCheckBox::stateChanged, this,
            &HNXEntryWidget::slot_entrydataPrintNotice_stateChanged);
    connect(ui->entrydataPrintTelephoneNotice, &QCheckBox::stateChanged, this,
            &HNXEntryWidget::slot_entrydataPrintTelephoneNotice_stateChanged);
    connect(ui->pushButtonSave, &QPushButton::clicked, this, &HNXEntryWidget::actionSubmit);
    using W = HNXEntryWidget;
    // Pairs each section table with the slot that appends a row to it. These slots do not follow
    // the on_ naming scheme, so connectSlotsByName would not find them.
    const QList<QPair<HNXTableView *, void (W::*)()>> addSlots = {
        {ui->entrydataAttendees, &W::slot_entrydataAttendees_addButtonClicked},
        {ui->entrydataWorkforce, &W::slot_entrydataWorkforce_addButtonClicked},
        {ui->entrydataDelay, &W::slot_entrydataDelay_addButtonClicked},
        {ui->entrydataObstruction, &W::slot_entrydataObstruction_addButtonClicked},
        {ui->entrydataAcceptance, &W::slot_entrydataAcceptance_addButtonClicked},
        {ui->entrydataDfcy, &W::slot_entrydataDfcy_addButtonClicked},
        {ui->entrydataDirective, &W::slot_entrydataDirective_addButtonClicked},
        {ui->entrydataAuxiliaryService, &W::slot_entrydataAuxiliaryService_addButtonClicked},
        {ui->entrydataConstructionMeasures, &W::slot_entrydataConstructionMeasures_addButtonClicked},
        {ui->entrydataConstructionMaterial, &W::slot_entrydataConstructionMaterial_addButtonClicked},
        {ui->entrydataScheduledDelivery, &W::slot_entrydataScheduledDelivery_addButtonClicked},
        {ui->entrydataTelephoneNotice, &W::slot_entrydataTelephoneNotice_addButtonClicked},
        {ui->entrydataConcern, &W::slot_entrydataConcern_addButtonClicked},
        {ui->entrydataEquipment, &W::slot_entrydataEquipment_addButtonClicked},
    };
    for (const auto &addSlot : addSlots)
        connect(addSlot.first, &HNXTableView::signalButtonAddClicked, this, addSlot.second);
    connect(ui->entrydataWorkforce, &HNXTableView::mouseClick4TimeRecording, this,
            &HNXEntryWidget::slot_entrydataWorkforce_startTimeRecording);
    connect(ui->entrydataDfcy, &HNXTableView::mouseClick4DeficienyImageDialog, this,
            &HNXEntryWidget::slot_entrydataDfcy_startImageAssignDialog);

    for (const Section &section : sections())
        setSectionEditable((*ui).*section.view, true);

    setupCompleters();

    // Requests to show a row arrive from the bus in customEvent. The destructor unsubscribes, so
    // that the bus does not keep a pointer to a deleted widget.
    MfEventsController::instance()->subscribe(this, MfEventType::GotoEntryRow);

    // Both stay hidden: the main window's commands submit and revert.
    ui->pushButtonSave->setEnabled(false);
    ui->pushButtonSave->hide();
    ui->pushButtonRevert->setEnabled(false);
    ui->pushButtonRevert->hide();

    // Connects the on_ slots, such as on_pbAudio_clicked, by object name and therefore has to
    // follow setupUi, which creates the named children.
    QMetaObject::connectSlotsByName(this);
}

HNXEntryWidget::~HNXEntryWidget()
{
    MfEventsController::instance()->unsubscribe(this);
    // The models come from the document and may outlive this widget.
    dropModelConnections();
}

// Raises the layout's own minimum where it is smaller: 600 by 300 becomes 870 by 410, or 600 by
// 410 when narrow. A layout that needs more than this keeps its own size.
QSize HNXEntryWidget::minimumSizeHint() const
{
    // A fixed minimum below what the tabs need would cut off their captions on small screens.
    return QWidget::minimumSizeHint().expandedTo(QSize(narrow ? 0 : 870, 410));
}

void HNXEntryWidget::setNarrow(bool on)
{
    if (on == narrow)
        return;
    narrow = on;
    // Narrow, the table keeps room for its two column titles; wherever the window has more room,
    // the tab's stretch gives it more.
    ui->entrydataAcceptance->setMinimumWidth(on ? HNXEntryWidgetForm::NarrowAcceptanceWidth
                                                : HNXEntryWidgetForm::AcceptanceWidth);
    // The form's own margins beside the tabs go too: in languages of long words (Spanish) the
    // first tab's day data take all but these few pixels of a small screen's room.
    const int side = on ? HNXEntryWidgetForm::NarrowMargin : HNXEntryWidgetForm::Margin;
    // Top and bottom margins are carried over unchanged; just the sides depend on the mode.
    const QMargins margins = ui->gridLayout->contentsMargins();
    ui->gridLayout->setContentsMargins(side, margins.top(), side, margins.bottom());
    // The least sizes up to the editor's count at once (the window measures itself right after),
    // not once the layouts' requests have gone round the event loop.
    ui->tabData1->layout()->activate();
    // The order runs from the inside out: the first tab's layout, the tab widget, this widget's
    // layout and then the parent. An outer step taken earlier would still measure the old inner
    // size.
    ui->tabWidget->updateGeometry();
    layout()->activate();
    updateGeometry();
}

QString HNXEntryWidget::tabTitle(int i)
{
    if (i < 0 || i >= tabTitles.size())
        return QString();
    return tabTitles.at(i);
}

bool HNXEntryWidget::hasPreviousEntry() const
{
    return currentRow != -1 && currentRow > 0;
}

bool HNXEntryWidget::hasNextEntry() const
{
    // With five reports, row 4 is the last and has no next one.
    return document && currentRow != -1 && currentRow < entryRowCount() - 1;
}

int HNXEntryWidget::currentEntryId() const
{
    // 0 stands for no report; showRow relies on this when it decides whether models can be
    // released.
    return currentRow == -1 ? 0 : entryIdOfRow(currentRow);
}

int HNXEntryWidget::entryRowCount() const
{
    if (!document || !document->modelEntryAll())
        return 0;
    // Qt's SQL models load long results in portions, so without this the count could stop short
    // and the last reports would be out of reach.
    document->modelEntryAll()->fetchAll();
    return document->modelEntryAll()->rowCount();
}

int HNXEntryWidget::entryIdOfRow(int row) const
{
    if (!document || !document->modelEntryAll())
        return 0;
    return document->modelEntryAll()->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
}

// Whatever cannot be looked up counts as locked: no document, no report model or a negative row.
// Callers that guard a write with this test therefore need no extra check for a missing report.
bool HNXEntryWidget::isRowLocked(int row) const
{
    if (!document || !document->modelEntryAll() || row < 0)
        return true;
    return document->modelEntryAll()->value(row, QStringLiteral("locked"), Qt::EditRole).toInt() != 0;
}

HNXSqlTableModel *HNXEntryWidget::sectionModel(const Section &section, int entryId) const
{
    return (document->*section.model)(entryId);
}

// The row is reset to -1 before the first move, so that showRow does not try to revert a report of
// an earlier document. The mapper needs its mappings before actionToFirst fills the form. The
// defect columns come last because the table gets its model from that move, provided the diary has
// a report.
void HNXEntryWidget::slotDocumentOpened(HNXDocument *openedDocument)
{
    document = openedDocument;
    mapper = new HNXDataWidgetMapper(this);
    currentRow = -1;
    shownEntryId = 0;
    setupMapper();
    actionToFirst();
    arrangeDefectColumns();
}

void HNXEntryWidget::slotDocumentClosed(HNXDocument *)
{
    // Runs while document and mapper are still set, because letting go of the report reverts its
    // models. Edits still pending at this point are discarded, so anything to be kept must be
    // submitted before closing.
    showRow(-1, -1);
    delete mapper;
    mapper = nullptr;
    currentRow = -1;
    document = nullptr;
    // With the document gone the header becomes empty, where showRow had just set the text for no
    // chosen report.
    updateGui();
}

void HNXEntryWidget::setupCompleters()
{
    // Lists of the form's own fields: tab index, list name, table kind 14, column id.
    const int formTable = 14;
    const struct {
        HNXCompleterLineEdit *edit;
        int regIdx;
        QString list;
        int column;
    } lineLists[] = {
        {ui->entrydataEnvWeather1, 0, tr("Witterung Bewölkung"), 1},
        {ui->entrydataEnvWeather2, 0, tr("Witterung Niederschlag"), 2},
        {ui->entrydataEnvWeather3, 0, tr("Witterung Wind"), 3},
    };
    for (const auto &l : lineLists) {
        l.edit->setCompleterParameters(l.regIdx, l.list, formTable, QString(), l.column);
        l.edit->createCompleter();
    }
    const struct {
        HNXSpellCheckerCompleterTextEdit *edit;
        int regIdx;
        QString list;
        int column;
    } textLists[] = {
        {ui->entrydataProgress, 0, tr("Leistungsstand"), 5}, {ui->entrydataTests, 4, tr("Prüfungen"), 6},
        {ui->entrydataIntervention, 3, tr("Eingriffe"), 7},  {ui->entrydataSpecialIncident, 0, tr("Vorkommnisse"), 8},
        {ui->entrydataNotice, 4, tr("Notizen"), 9},
    };
    // The text edit is passed as the completer's parent and so deletes it.
    for (const auto &t : textLists)
        t.edit->setCompleter(new HNXCompleter(t.regIdx, t.list, formTable, QString(), t.column, t.edit));
}

void HNXEntryWidget::setupMapper()
{
    HNXAllEntryTableModel *model = document->modelEntryAll();
    mapper->setModel(model);
    // A field leaving the focus writes its value into the report's row at once.
    mapper->setSubmitPolicy(HNXDataWidgetMapper::AutoSubmit);
    // Binds a column, found by name, to the property through which the widget's value is read and
    // written. The property has to suit the widget: date or time, text for line edits, plainText
    // for text edits and checked for boxes.
    auto map = [this, model](QWidget *widget, const char *field, const char *property) {
        mapper->addMapping(widget, model->fieldIndex(QString::fromLatin1(field)), QByteArray(property));
    };
    map(ui->entrydataInspectionDate, "inspection_date", "date");
    map(ui->entrydataInspectionTimeFrom, "inspection_time_from", "time");
    map(ui->entrydataInspectionTimeTo, "inspection_time_to", "time");
    map(ui->entrydataEnvTime, "env_time", "time");
    map(ui->entrydataEnvWeather1, "env_weather1", "text");
    map(ui->entrydataEnvWeather2, "env_weather2", "text");
    map(ui->entrydataEnvWeather3, "env_weather3", "text");
    map(ui->entrydataEnvTemperature, "env_temperature", "text");
    map(ui->entrydataEnvHumidity, "env_humidity", "text");
    map(ui->entrydataProgress, "progress", "plainText");
    map(ui->entrydataTests, "tests", "plainText");
    map(ui->entrydataIntervention, "interventions", "plainText");
    map(ui->entrydataSpecialIncident, "special_incidents", "plainText");
    map(ui->entrydataNotice, "notice", "plainText");
    map(ui->entrydataConstructionMaterialSample, "construction_material_sample", "checked");
    map(ui->entrydataPrintTelephoneNotice, "print_telephone_notice", "checked");
    map(ui->entrydataPrintNotice, "print_notice", "checked");
}

void HNXEntryWidget::fillMapper()
{
    // Showing a report's values is no edit, though the fields announce one as they are set.
    const bool documentModified = g_documentModified;
    // Also called with an unchanged row after a submit or revert, to bring the model's present
    // values back into the form.
    mapper->setCurrentRow(currentRow);
    g_documentModified = documentModified;
}

void HNXEntryWidget::arrangeDefectColumns()
{
    // The two room columns follow the description, found by name: a diary converted from an
    // older layout has them elsewhere in the table.
    ui->entrydataDfcy->placeFieldsAfter(QStringLiteral("description"),
                                        {QStringLiteral("roomname"), QStringLiteral("roombook_number")});
    // The defect table's visible columns and widths are applied anew after the move; the other
    // sections keep theirs.
    for (const Section &section : sections())
        if (section.view == &HNXEntryWidgetForm::entrydataDfcy)
            applySectionColumns(section);
}

void HNXEntryWidget::applySectionColumns(const Section &section)
{
    HNXTableView *view = (*ui).*section.view;
    // Starting from nothing visible keeps the columns a section does not list, such as ids, out of
    // sight.
    view->hideAllColumns();
    for (const SectionColumn &column : section.columns)
        view->setFieldHidden(QString::fromLatin1(column.field), false);
    // Without a model there is no column to measure, and the configured widths are used as they
    // are.
    HNXSqlTableModel *model = view->sqlTableModel();
    for (const SectionColumn &column : section.columns) {
        const QString field = QString::fromLatin1(column.field);
        // A configured width of 30 with a caption that needs 48 ends up as 48. Percentages pass
        // through unchanged.
        int value = column.value;
        // A narrow fixed column still shows its whole caption in the desktop's font, with the
        // header's margins and sort mark as the header measures them.
        if (column.mode == HNXTableView::FixedWidth && model)
            value = qMax(value, view->horizontalHeader()->sectionSizeHint(model->fieldIndex(field)));
        view->setFieldWidth(field, column.mode, value);
    }
    // Called after the loop, since the percentage columns share what the fixed ones leave over,
    // and that is known once all widths are set.
    view->adjustColumnWidths();
    view->setSortingEnabled(false);
}

// Switches a table between editing and reading. Dragging and dropping go along with editing,
// because a drop would change the rows of a finished report.
void HNXEntryWidget::setSectionEditable(HNXTableView *view, bool editable)
{
    view->setDragEnabled(editable);
    view->setAcceptDrops(editable);
    view->setDropIndicatorShown(editable);
    if (editable) {
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
    } else {
        // The delegate of a finished report opens editors only for file columns.
        view->setEditTriggers(QAbstractItemView::AllEditTriggers);
        view->setSelectionMode(QAbstractItemView::NoSelection);
    }
}

// Common path of the four step commands; target gets the number of reports and the current row and
// returns the row to show. With five reports, next on row 4 gives min(4, 5) = 4 and previous on
// row 0 gives max(0, -1) = 0, so at either end the same report is shown again. With no report
// chosen, row -1, both lead to row 0.
void HNXEntryWidget::moveTo(int (*target)(int count, int current))
{
    if (!submitBeforeMove())
        return;
    // Counted after the save, which can read the reports again.
    const int count = entryRowCount();
    if (count == 0) {
        showRow(-1, -1);
        return;
    }
    const int row = target(count, currentRow);
    showRow(row, -1);
    // Posted after showRow, so that receivers find the editor already on the new row.
    post(MfEventType::EntryRowChanged, row);
}

void HNXEntryWidget::actionToFirst()
{
    moveTo([](int, int) { return 0; });
}

void HNXEntryWidget::actionToLast()
{
    moveTo([](int count, int) { return count - 1; });
}

void HNXEntryWidget::actionToNext()
{
    moveTo([](int count, int current) { return std::min(count - 1, current + 1); });
}

void HNXEntryWidget::actionToPrevious()
{
    moveTo([](int, int current) { return std::max(0, current - 1); });
}

void HNXEntryWidget::actionToInvalid()
{
    // Row -1 is accepted by showRow and leaves the editor without a report. Edits are still saved
    // first, and a failed save keeps the report.
    actionGoto(-1);
}

void HNXEntryWidget::actionGoto(int row)
{
    actionGoto(row, -1);
}

// Unlike moveTo, a successful jump posts no EntryRowChanged; followers learn of it from the signal
// currentRowChanged. The row is not clamped here, and one beyond the end leaves no report chosen.
// The tab counts from 1, and -1 leaves the open tab as it is.
void HNXEntryWidget::actionGoto(int row, int tab)
{
    if (!submitBeforeMove())
        return;
    showRow(row, tab);
}

// Has to precede showRow in every move, because showRow reverts what is still pending in the
// report being left. A result of false means the move must not take place.
bool HNXEntryWidget::submitBeforeMove()
{
    if (actionAskForSubmit())
        return true;
    // The edits could not be written: the report stays, and the list shows it again.
    post(MfEventType::EntryRowChanged, currentRow);
    return false;
}

// Looks for the report whose stored number, reduced by HNXEntryNumber::numberText, equals the text
// given. The first match wins. Without a match the editor stays where it is and returns false, but
// the edits have been submitted by then.
bool HNXEntryWidget::actionGotoNumber(QString number)
{
    if (!document || !document->modelEntryAll())
        return false;
    if (!submitBeforeMove())
        return false;
    HNXAllEntryTableModel *model = document->modelEntryAll();
    for (int row = 0, count = entryRowCount(); row < count; ++row) {
        const QString text = model->value(row, QStringLiteral("number"), Qt::EditRole).toString();
        if (HNXEntryNumber::numberText(text) == number) {
            showRow(row, -1);
            post(MfEventType::EntryRowChanged, row);
            return true;
        }
    }
    return false;
}

// Works like actionGotoNumber but compares dates. If two reports share a day, the one that comes
// first in the model's present order is shown.
bool HNXEntryWidget::actionGotoDate(QDate date)
{
    if (!document || !document->modelEntryAll())
        return false;
    if (!submitBeforeMove())
        return false;
    HNXAllEntryTableModel *model = document->modelEntryAll();
    for (int row = 0, count = entryRowCount(); row < count; ++row) {
        if (model->value(row, QStringLiteral("inspection_date"), Qt::EditRole).toDate() == date) {
            showRow(row, -1);
            post(MfEventType::EntryRowChanged, row);
            return true;
        }
    }
    return false;
}

// The connections are kept as handles so that exactly those made by showRow can be cut. Connecting
// again without this would call the handler twice for one change and let the models of an earlier
// report mark the present one as edited.
void HNXEntryWidget::dropModelConnections()
{
    for (const QMetaObject::Connection &connection : qAsConst(modelConnections))
        disconnect(connection);
    modelConnections.clear();
}

// The single place that changes which report is shown. It does not save, so callers submit first.
// A row outside the model gives the state without a report: with five reports -1 to 4 are taken as
// they are, and 7 becomes -1.
void HNXEntryWidget::showRow(int row, int tab)
{
    // Reverting and filling make the fields and models announce changes. The flag is noted here
    // and put back near the end, so that paging alone does not mark the document as modified.
    const bool documentModified = g_documentModified;

    // Cut before the revert, whose changes would otherwise reach dataChangedHandler and count as
    // edits.
    dropModelConnections();
    // The report being left loses its pending edits; the form is refreshed for the row shown next
    // only (refreshing the one left would query the diary, and say its errors, once more).
    if (currentRow != -1 && document && mapper)
        revertRow();

    // Counted after the revert, which may drop rows that were never saved.
    const int count = entryRowCount();
    currentRow = (row >= -1 && row < count) ? row : -1;

    if (currentRow == -1) {
        // Without a report the tables show nothing and hold no model of the report just left.
        for (const Section &section : sections())
            ((*ui).*section.view)->setModel(nullptr);
    } else {
        fillMapper();
        // The section models are asked for by id, since the row says nothing about the report once
        // the list is sorted differently.
        const int id = entryIdOfRow(currentRow);
        for (const Section &section : sections())
            ((*ui).*section.view)->setModel(sectionModel(section, id));
        for (const Section &section : sections())
            ((*ui).*section.view)->setSizesValid(false);
        for (const Section &section : sections())
            applySectionColumns(section);
    }

    if (document && document->modelEntryAll()) {
        // Connected after the form and tables are filled, so that loading the report is not taken
        // for editing it.
        modelConnections << connect(document->modelEntryAll(), &QAbstractItemModel::dataChanged, this,
                                    &HNXEntryWidget::dataChangedHandler);
        if (currentRow != -1) {
            const int id = entryIdOfRow(currentRow);
            for (const Section &section : sections()) {
                HNXSqlTableModel *model = sectionModel(section, id);
                HNXTableView *view = (*ui).*section.view;
                modelConnections << connect(model, &QAbstractItemModel::dataChanged, this,
                                            &HNXEntryWidget::dataChangedHandler);
                // Lets a section model move the cursor of its own table to an index. The signal is
                // overloaded, hence qOverload.
                modelConnections << connect(model, qOverload<const QModelIndex &>(&HNXSqlTableModel::setItemFocus),
                                            view, &QAbstractItemView::setCurrentIndex);
            }
        }
    }

    // Tabs count from 1 here and from 0 in the tab widget, so 3 opens index 2. Values outside 1 to
    // 7, such as -1, keep the open tab.
    if (tab >= 1 && tab <= 7)
        ui->tabWidget->setCurrentIndex(tab - 1);

    modified = false;
    updateGui();
    // The id of the former report was noted when it was shown. Looking it up now by its old row
    // could give a different report.
    const int leftId = shownEntryId;
    shownEntryId = currentRow == -1 ? 0 : entryIdOfRow(currentRow);
    emit currentRowChanged(currentRow);
    // Restored after the signal, so that changes announced by its direct receivers are undone as
    // well.
    g_documentModified = documentModified;
    // Everyone who followed the editor has let go of the report left by now: unless it holds
    // edits, its models go, so that paging through a diary does not keep every report seen.
    if (document && leftId > 0 && leftId != shownEntryId)
        document->releaseEntryModels(leftId);
}

// Decides by the sender whether a change belongs to the shown report. The report model holds all
// reports, so its changes count just when the range covers the current row: rows 2 to 5 include
// row 3 but not row 6. Section models are connected for the shown report alone, so any change in
// them counts.
void HNXEntryWidget::dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const auto *model = qobject_cast<const HNXSqlTableModel *>(sender());
    if (model && document && model == document->modelEntryAll()) {
        if (topLeft.row() <= currentRow && currentRow <= bottomRight.row())
            modified = true;
    } else {
        modified = true;
    }
    // Refreshed for changes outside the current row too, which keeps the header and the number of
    // people in step with the models.
    updateGui();
}

void HNXEntryWidget::slot_entrydataConstructionMaterialSample_stateChanged(int)
{
    // A box reports its change as soon as it is ticked, before the mapper has to write it. Ticks
    // set while a report is loaded do not last, because fillMapper and showRow put the flag back.
    g_documentModified = true;
}

void HNXEntryWidget::slot_entrydataPrintNotice_stateChanged(int)
{
    g_documentModified = true;
}

void HNXEntryWidget::slot_entrydataPrintTelephoneNotice_stateChanged(int)
{
    g_documentModified = true;
}

void HNXEntryWidget::slot_rehighlight()
{
    ui->entrydataProgress->slot_rehighlight();
}

// Composes the line above the form from the report's row. It is empty without a document and says
// so when no report is chosen.
QString HNXEntryWidget::headerText()
{
    if (!mapper || !document)
        return QString();
    if (currentRow == -1)
        return tr("<b>Kein Bericht ausgewählt.</b>");
    HNXAllEntryTableModel *model = document->modelEntryAll();
    const bool locked = isRowLocked(currentRow);
    const QString project = document->modelHnx()->valueById(1, QStringLiteral("name"), Qt::EditRole).toString();
    const QString userId = model->value(currentRow, QStringLiteral("user_id"), Qt::EditRole).toString();
    const QString number =
        HNXEntryNumber::numberText(model->value(currentRow, QStringLiteral("number"), Qt::EditRole).toString());
    const QDate date = model->value(currentRow, QStringLiteral("inspection_date"), Qt::EditRole).toDate();

    // For number 012, author AB and a draft this grows to "012-AB (Entwurf)". Without an author
    // and once finished it stays 012.
    QString numberPart = number;
    if (!userId.isEmpty())
        numberPart += QLatin1Char('-') + userId;
    if (!locked)
        numberPart += tr(" (Entwurf)");
    const QString dateText = QLocale().toString(date, QLocale::ShortFormat);
    // Project names and author ids are the user's text, not markup.
    if (userId.isEmpty())
        return tr("<b>Projekt: %0, Baubericht %1 vom %2</b>")
            .arg(project.toHtmlEscaped(), numberPart.toHtmlEscaped(), dateText);
    // The arguments are filled in together in one pass, so a project name that contains %2 is
    // shown as typed and not replaced by the date. The lowest place, %0, takes the first argument.
    return tr("<b>Projekt: %0, Baubericht %1 vom %2<br>Bericht erstellt von: %3</b>")
        .arg(project.toHtmlEscaped(), numberPart.toHtmlEscaped(), dateText, userId.toHtmlEscaped());
}

// Reads the state of a recording from the diary. A failed query is shown to the user and gives 0,
// the same as a missing row, so the icon falls back to no dictation.
int HNXEntryWidget::dictationStatus(int audioId)
{
    QSqlQuery query(HNXDocument::database());
    // A statement that does not prepare (a damaged diary) has its own error; executing it anyway
    // would only report the bound value as a parameter count mismatch.
    if (!query.prepare(QStringLiteral("SELECT recording_status FROM audio WHERE id = ?;"))) {
        HNXPrompt::warning(this, QStringLiteral("SQL Error"), query.lastError().text());
        return 0;
    }
    query.addBindValue(audioId);
    if (!query.exec()) {
        HNXPrompt::warning(this, QStringLiteral("SQL Error"), query.lastError().text());
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

// Expects an open document and a chosen report, which updateGui checks before the call.
void HNXEntryWidget::updateDictationIcon()
{
    QString icon = QString::fromLatin1(kIconDictationNone);
    const int audioId =
        document->modelEntryAll()->value(currentRow, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
    // A report without a recording has an empty id, which converts to 0, and then no query is
    // made.
    if (audioId > 0) {
        const int status = dictationStatus(audioId);
        if (status == 1)
            icon = QString::fromLatin1(kIconDictationPending);
        else if (status == 2)
            icon = QString::fromLatin1(kIconDictationCompleted);
    }
    // updateGui runs after each change of data, so the icon is loaded again just when it differs
    // from the one shown.
    if (icon == dictationIcon)
        return;
    dictationIcon = icon;
    ui->pbAudio->setIcon(QIcon(icon));
}

// Brings the header, the dictation icon, the fields' state and the number of people in line with
// the current report. It reads the models afresh and may be called at any time, also without a
// document, when the fields are disabled.
void HNXEntryWidget::updateGui()
{
    ui->labelEntryInfo->setText(headerText());
    const bool reportShown = mapper && document && currentRow != -1;
    if (reportShown)
        updateDictationIcon();
    setEntryEditable(reportShown && !isRowLocked(currentRow));
    updateWorkforceCount();
}

void HNXEntryWidget::updateWorkforceCount()
{
    if (!mapper || !document || currentRow == -1) {
        ui->labelWorkforceCount->clear();
        return;
    }
    HNXSqlTableModel *model = document->modelEntryWorkforce(entryIdOfRow(currentRow));
    // Rows not loaded yet would be missing from the sum.
    model->fetchAll();
    int persons = 0;
    // Takes the model's present values, including edits not saved yet. Rows with 3, 5 and an empty
    // count add up to 8, as an empty value converts to 0.
    for (int row = 0, n = model->rowCount(); row < n; ++row)
        persons += model->value(row, QStringLiteral("person_count"), Qt::EditRole).toInt();
    ui->labelWorkforceCount->setText(tr("%1 Personen").arg(persons));
}

void HNXEntryWidget::setEntryEditable(bool editable)
{
    // Posted on every call, even if the state is the same as before, so receivers must cope with
    // repeats.
    post(MfEventType::EntryEditableChanged, editable);
    // The button that finishes a report is in this list and so goes grey once the report is
    // locked. The list print buttons are not, because enableListPrintButtons controls them
    // regardless of the report.
    const QList<QWidget *> fields = {ui->entrydataInspectionDate,
                                     ui->entrydataInspectionTimeFrom,
                                     ui->entrydataInspectionTimeTo,
                                     ui->entrydataEnvWeather1,
                                     ui->entrydataEnvTemperature,
                                     ui->entrydataEnvWeather2,
                                     ui->entrydataEnvHumidity,
                                     ui->entrydataEnvWeather3,
                                     ui->entrydataEnvTime,
                                     ui->pushButtonPhotos1,
                                     ui->entrydataProgress,
                                     ui->pushButtonPhotos2,
                                     ui->pushButtonPhotos3,
                                     ui->pushButtonPhotos4,
                                     ui->pushButtonPhotos5,
                                     ui->pushButtonSketch1,
                                     ui->pushButtonSketch2,
                                     ui->pushButtonSketch3,
                                     ui->entrydataTests,
                                     ui->entrydataIntervention,
                                     ui->entrydataSpecialIncident,
                                     ui->entrydataNotice,
                                     ui->entrydataConstructionMaterialSample,
                                     ui->entrydataPrintTelephoneNotice,
                                     ui->entrydataPrintNotice,
                                     ui->pbAudio,
                                     ui->pushButtonFinish};
    for (QWidget *field : fields)
        field->setEnabled(editable && !unavailableTools.contains(field));
    for (const Section &section : sections())
        setSectionEditable((*ui).*section.view, editable);
}

QList<QPushButton *> HNXEntryWidget::listPrintButtons() const
{
    // The position is the kind number used by listPrintRequested and enableListPrintButtons: 0 is
    // the defect list, 1 obstructions and 8 time recording. Changing the order here changes the
    // meaning of these numbers for their users.
    return {ui->pbPrintDfcyList,      ui->pbPrintObstructionList,      ui->pbPrintDelayList,
            ui->pbPrintDirectiveList, ui->pbPrintAuxiliaryServiceList, ui->pbPrintMaterialList,
            ui->pbPrintMeasureList,   ui->pbPrintDeliveryList,         ui->pbPrintTimeRecording,
            ui->pbPrintEquipmentList};
}

// Makes the given list printouts available. Kinds outside 0 to 9 are skipped, and naming a kind
// again does no harm. There is no way back to disabled here.
void HNXEntryWidget::enableListPrintButtons(const QList<int> &kinds)
{
    const QList<QPushButton *> listButtons = listPrintButtons();
    for (int kind : kinds) {
        if (kind < 0 || kind >= listButtons.size())
            continue;
        unavailableTools.removeAll(listButtons.at(kind));
        listButtons.at(kind)->setEnabled(true);
    }
}

// Writes the shown report and its sections to the diary. True also covers the case of nothing to
// write, without a document or report, so callers can go on. False means a table refused and the
// edits are kept.
bool HNXEntryWidget::actionSubmit()
{
    if (!mapper || !document || currentRow == -1)
        return true;
    // A finished report is read-only: the form must not write into it.
    if (!isRowLocked(currentRow))
        mapper->submit();
    // The report's own table goes first, followed by the sections in their listed order.
    QList<HNXSqlTableModel *> models{document->modelEntryAll()};
    // Read, and the section models collected, before the first submit, which can read the reports
    // again and move their rows.
    const int id = entryIdOfRow(currentRow);
    for (const Section &section : sections())
        models << sectionModel(section, id);
    for (HNXSqlTableModel *model : qAsConst(models)) {
        // The first refusal ends the loop. Tables submitted before it stay written, while the
        // later ones keep their edits pending for the next attempt.
        if (!model->submitAllLogged()) {
            // The edits stay pending and unsaved, and the user learns which table refused them.
            modified = true;
            g_documentModified = true;
            HNXDatabaseError::reportSubmitFailure(model);
            updateGui();
            return false;
        }
    }
    // Shows the values as the models hold them after saving.
    fillMapper();
    modified = false;
    updateGui();
    return true;
}

// Drops the pending edits of the report and its sections and reloads the form. Needs a document, a
// mapper and a chosen report, which both callers check. It leaves the modified flag and the
// display to them.
void HNXEntryWidget::revertRow()
{
    const int id = entryIdOfRow(currentRow);
    for (const Section &section : sections())
        sectionModel(section, id)->revertAll();
    document->modelEntryAll()->revertAll();
    fillMapper();
}

// Discards the edits at once, without a question to the user.
void HNXEntryWidget::actionRevert()
{
    if (!mapper || !document || currentRow == -1)
        return;
    revertRow();
    modified = false;
    updateGui();
}

// Despite its name it puts no question to the user: it collects what is still in the fields and
// saves if anything has changed. True means that nothing stands in the way of leaving the report.
bool HNXEntryWidget::actionAskForSubmit()
{
    if (!mapper || !document || currentRow == -1)
        return true;
    // The field being edited loses the focus and so hands its text to the model.
    setFocus(Qt::OtherFocusReason);
    // A field whose focus went to its suggestion pop-up never handed its text over: write the
    // texts typed into the form now. Only texts that differ from the report's row are written,
    // so untouched fields keep what they hold (a NULL stays NULL, a time keeps its stored form).
    if (!isRowLocked(currentRow))
        mapper->submitChangedTexts();
    // The two steps above write into the model, and dataChangedHandler then sets the flag. Testing
    // it earlier would miss the text typed last.
    return !modified || actionSubmit();
}

// Carries out requests posted on the bus, such as a pick in the report list. The cast relies on
// the type test before it. If the save fails, submitBeforeMove posts the current row back, so the
// list can return to it.
void HNXEntryWidget::customEvent(QEvent *event)
{
    if (int(event->type()) != MfEventType::GotoEntryRow)
        return;
    const auto *mfEvent = static_cast<MfEvent *>(event);
    actionGoto(mfEvent->first().toInt());
}

void HNXEntryWidget::on_pbAudio_clicked()
{
    if (!document || currentRow == -1)
        return;
    HNXAllEntryTableModel *model = document->modelEntryAll();
    QString number = model->value(currentRow, QStringLiteral("number"), Qt::EditRole).toString();
    // Cuts off an addition in brackets: "012 (Entwurf)" is cut before the bracket and trimmed to
    // 012. Without a bracket indexOf gives -1, for which left returns the whole text.
    number = number.left(number.indexOf(QLatin1Char('('))).trimmed();
    const QString userId = model->value(currentRow, QStringLiteral("user_id"), Qt::EditRole).toString().trimmed();
    if (!userId.isEmpty())
        number += QLatin1Char('-') + userId;
    emit dictationRequested(currentRow, tr("Diktat zum Leistungsstand") + tr(" (Baubericht %1)").arg(number));
    // Picks up a recording state that a direct receiver of the signal has changed by now.
    updateGui();
}

void HNXEntryWidget::on_pushButtonPhotos1_clicked()
{
    emit displayPhotos1(-1);
}

void HNXEntryWidget::on_pushButtonPhotos2_clicked()
{
    emit displayPhotos2(-1);
}

void HNXEntryWidget::on_pushButtonPhotos3_clicked()
{
    emit displayPhotos3(-1);
}

void HNXEntryWidget::on_pushButtonPhotos4_clicked()
{
    emit displayPhotos4(-1);
}

void HNXEntryWidget::on_pushButtonPhotos5_clicked()
{
    emit displayPhotos5(-1);
}

void HNXEntryWidget::on_pushButton_help1_clicked()
{
    emit doOpenHelp(1);
}

void HNXEntryWidget::on_pushButton_help2_clicked()
{
    emit doOpenHelp(2);
}

void HNXEntryWidget::on_pushButton_help3_clicked()
{
    emit doOpenHelp(3);
}

void HNXEntryWidget::on_pushButton_help4_clicked()
{
    emit doOpenHelp(4);
}

void HNXEntryWidget::on_pushButton_help5_clicked()
{
    emit doOpenHelp(5);
}

void HNXEntryWidget::on_pushButton_help6_clicked()
{
    emit doOpenHelp(6);
}

void HNXEntryWidget::on_pushButton_help7_clicked()
{
    emit doOpenHelp(7);
}

void HNXEntryWidget::on_pushButton_help8_clicked()
{
    emit doOpenHelp(8);
}

// The report and workforce ids come from the clicked table row; the first argument is not needed.
void HNXEntryWidget::slot_entrydataWorkforce_startTimeRecording(int, int workforceID, int entryID)
{
    if (!document)
        return;
    // The totals reach the workforce row pending; the report's next submit writes them.
    HNXTimeRecordingWidget::recordWorkforceHours(this, document, entryID, workforceID);
    // Called directly so that the number of people is right once recording returns, whether or not
    // a change was announced.
    updateWorkforceCount();
}

void HNXEntryWidget::slot_entrydataDfcy_startImageAssignDialog(int, int, int entryId)
{
    if (!document || !document->modelEntryAll())
        return;
    // An unknown id gives a negative row, which isRowLocked treats as locked, so the dialog opens
    // just for a report that exists and is unfinished.
    const int row = document->modelEntryAll()->rowById(entryId);
    if (isRowLocked(row))
        return;
    // The smart pointer deletes the dialog when the slot ends. Left to its parent alone, each call
    // would leave another dialog behind until the editor is destroyed.
    std::unique_ptr<HNXImageManagerWidget> photos(HNXImageManagerWidget::create(2, this));
    photos->setWindowTitle(tr("Bilder Mängel"));
    // The dialog gets its document before the report id, and both before exec, which blocks until
    // it is closed.
    photos->slotDocumentOpened(document);
    photos->setEntry(2, entryId);
    photos->exec();
}

// Shared by the add slots; append is the document's method for one section. The lock is tested
// here because the table's add button can still send its signal while a finished report is shown.
void HNXEntryWidget::appendSectionRow(int (HNXDocument::*append)(int entryId))
{
    if (!document || currentRow == -1 || isRowLocked(currentRow))
        return;
    (document->*append)(entryIdOfRow(currentRow));
}

void HNXEntryWidget::slot_entrydataAttendees_addButtonClicked()
{
    // This slot and those after it differ just in the document method they pass on. The table a
    // slot belongs to is set by addSlots in the constructor, so both places must name the same
    // section.
    appendSectionRow(&HNXDocument::appendEntryAttendee);
}

void HNXEntryWidget::slot_entrydataWorkforce_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryWorkforce);
}

void HNXEntryWidget::slot_entrydataDelay_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryDelay);
}

void HNXEntryWidget::slot_entrydataObstruction_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryObstruction);
}

void HNXEntryWidget::slot_entrydataAcceptance_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryAcceptance);
}

void HNXEntryWidget::slot_entrydataDfcy_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryDfcy);
}

void HNXEntryWidget::slot_entrydataDirective_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryDirective);
}

void HNXEntryWidget::slot_entrydataAuxiliaryService_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryAuxiliaryservice);
}

void HNXEntryWidget::slot_entrydataConstructionMeasures_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryConstructionmeasure);
}

void HNXEntryWidget::slot_entrydataConstructionMaterial_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryConstructionmaterial);
}

void HNXEntryWidget::slot_entrydataScheduledDelivery_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryScheduleddelivery);
}

void HNXEntryWidget::slot_entrydataTelephoneNotice_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryTelephoneNotice);
}

void HNXEntryWidget::slot_entrydataConcern_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryConcern);
}

void HNXEntryWidget::slot_entrydataEquipment_addButtonClicked()
{
    appendSectionRow(&HNXDocument::appendEntryEquipment);
}
