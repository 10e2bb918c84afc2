/*
 * Runs a modal dialog over a shared table model, narrowed to the records of a single workforce
 * row, and offers the confirmed totals to the caller. The setters must run before exec(), which
 * filters and loads the model, connects its signals and takes a first snapshot of the records.
 * Edits come back as model signals: depending on the cell, hours are recomputed, the total renewed
 * and the snapshot in m_accepted refreshed, while a refused edit is rolled back from it. A second
 * strand keeps the column widths as proportions in m_columnWidths and shares out the view's room
 * by them.
 */
#include "hnxtimerecordingwidget.h"

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxlogging.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqlnames.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QSqlError>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTime>
#include <cmath>

namespace
{
// Field names of the time recording model. recordWorkforceHours() uses the first two for the
// workforce model as well, so both models must keep these names.
const QString kPersons = QStringLiteral("person_count");
const QString kPersonType = QStringLiteral("person_type");
const QString kFrom = QStringLiteral("time_from");
const QString kTo = QStringLiteral("time_to");
const QString kBreaks = QStringLiteral("breaks");
const QString kHours = QStringLiteral("hours");

// An empty variant and a typed null both count as missing, while 0 is a value.
bool isSet(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

// Text that does not convert to a time counts as no time, just like a missing value.
bool isTime(const QVariant &value)
{
    return isSet(value) && value.toTime().isValid();
}

// Width of the row-marker column at its widest: the row numbers and the marks of new ("*") and
// removed ("!") records.
int widestRowHeader(const QHeaderView *header, int rows)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Vertical;
    option.fontMetrics = header->fontMetrics();
    int widest = 0;
    // The number measured lies 9 above the row count, so the column gains its next digit before it
    // is needed: 5 rows measure "14", 95 rows measure "104". An empty table is measured as if it
    // had one row.
    for (const QString &text : {QStringLiteral("*"), QStringLiteral("!"), QString::number(qMax(rows, 1) + 9)}) {
        option.text = text;
        widest =
            qMax(widest, header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width());
    }
    return widest;
}

// Two missing values are equal, a missing one and a number never are.
bool sameHours(const QVariant &a, const QVariant &b)
{
    if (!isSet(a) || !isSet(b))
        return isSet(a) == isSet(b);
    // qFuzzyCompare() compares relative to the size of its operands and does not work against 0.
    // Adding 1 to both sides lets hours of 0 compare properly.
    return qFuzzyCompare(1.0 + a.toDouble(), 1.0 + b.toDouble());
}
} // namespace

HNXTimeRecordingWidget::HNXTimeRecordingWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Has to come first: it creates the view and the buttons that the rest of the constructor
    // configures and connects.
    setupUi();
    tableViewTimeRecording->setButtonAddVisible(true);
    tableViewTimeRecording->setButtonDeleteVisible(true);
    tableViewTimeRecording->setButtonBigviewVisible(false);
    tableViewTimeRecording->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Dragging stays off until exec() has given the view its model; exec() then turns it on, and
    // off again for a locked report.
    tableViewTimeRecording->setDragEnabled(false);
    tableViewTimeRecording->setAcceptDrops(false);
    tableViewTimeRecording->setDragDropMode(QAbstractItemView::NoDragDrop);
    tableViewTimeRecording->setSelectionMode(QAbstractItemView::SingleSelection);
    tableViewTimeRecording->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(tableViewTimeRecording, &HNXTableView::signalButtonAddClicked, this,
            &HNXTimeRecordingWidget::slot_addButtonClicked);
    connect(tableViewTimeRecording, &HNXTableView::signalButtonDeleteClicked, this,
            &HNXTimeRecordingWidget::slot_removeButtonClicked);
    connect(tableViewTimeRecording->horizontalHeader(), &QHeaderView::sectionResized, this,
            &HNXTimeRecordingWidget::saveResizedSizes);
    connect(tableViewTimeRecording->verticalHeader(), &QHeaderView::sectionCountChanged, this,
            &HNXTimeRecordingWidget::slotRowCountChanged);
    // The row-marker column appears or widens without the dialog changing its size: the columns
    // are fitted anew once the view has made room for it.
    connect(
        tableViewTimeRecording->verticalHeader(), &QHeaderView::geometriesChanged, this, [this] { scaleColumns(); },
        Qt::QueuedConnection);
    // The two buttons are connected by hand. Their slots follow the on_<object>_<signal> pattern,
    // so a call of QMetaObject::connectSlotsByName() in setupUi() would connect them a second time
    // and run each slot twice per click.
    connect(pushButtonOk, &QPushButton::clicked, this, &HNXTimeRecordingWidget::on_pushButtonOk_clicked);
    connect(pushButtonCancel, &QPushButton::clicked, this, &HNXTimeRecordingWidget::on_pushButtonCancel_clicked);
}

HNXTimeRecordingWidget::~HNXTimeRecordingWidget()
{
    // Only a filter that exec() has set is undone. The model is shared, so without this its next
    // user would see the records of one workforce row instead of the whole report.
    if (m_model && m_filtered)
        m_model->setFilter(HNXSqlFilter().equals("entry_id", m_entryId).text());
}

// The dialog keeps only a guarded pointer and does not take ownership. It must be set before
// exec().
void HNXTimeRecordingWidget::setTimeRecordingModel(HNXSqlTableModel *model)
{
    m_model = model;
}

void HNXTimeRecordingWidget::setupUi()
{
    // A name given by the creator is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXTimeRecordingWidgetClass"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(500, 209);
    setMinimumSize(500, 200);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setSizeGripEnabled(true);
    setWindowIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-zeiterfassung-eingabedialog.png")));
    setWindowTitle(tr("Baustellenbesetzung und Zeiterfassung "));
    setToolTip(tr("Personen- und Zeiterfassung zur Baustellenbesetzung"));

    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    tableViewTimeRecording = new HNXTableView(this);
    tableViewTimeRecording->setObjectName(QStringLiteral("tableViewTimeRecording"));
    tableViewTimeRecording->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout->addWidget(tableViewTimeRecording, 0, 0);

    // Created without a parent: addLayout() at the end hands it to the grid layout, which owns it
    // from then on.
    horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    lblTotal = new QLabel(tr("Gesamtsumme"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    horizontalLayout_3->addWidget(lblTotal);
    totalHoursEdit = new QLineEdit(this);
    totalHoursEdit->setObjectName(QStringLiteral("totalHours"));
    totalHoursEdit->setMaximumWidth(50);
    totalHoursEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_3->addWidget(totalHoursEdit);
    label = new QLabel(tr("Mannstunden"), this);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout_3->addWidget(label);
    // The stretching spacer keeps the total at the left edge and pushes the buttons to the right
    // one.
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonOk =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setSizePolicy(QSizePolicy::Minimum, pushButtonOk->sizePolicy().verticalPolicy());
    horizontalLayout_3->addWidget(pushButtonOk);
    pushButtonCancel = new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")),
                                       tr("Abbrechen"), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    horizontalLayout_3->addWidget(pushButtonCancel);
    gridLayout->addLayout(horizontalLayout_3, 1, 0);
}

int HNXTimeRecordingWidget::exec()
{
    if (!m_document || m_entryId == 0 || !m_model)
        return 0;
    // Qt::UniqueConnection keeps a second exec() on the same dialog from connecting these slots
    // again, which would run them twice per edit.
    connect(m_model, &HNXSqlTableModel::hoursChangedByUser, this, &HNXTimeRecordingWidget::slotHoursChangedByUser,
            Qt::UniqueConnection);
    connect(m_model, &HNXSqlTableModel::timeRecordingTimeChangedByUser, this, &HNXTimeRecordingWidget::slotUpdateHours,
            Qt::UniqueConnection);
    connect(m_model, &HNXSqlTableModel::calculateHours4TimeRecording, this,
            &HNXTimeRecordingWidget::slotCalculateTotalHours, Qt::UniqueConnection);

    tableViewTimeRecording->setModel(m_model);
    m_model->setFilter(HNXSqlFilter().equals("entry_id", m_entryId).equals("workforce_id", m_workforceId).text());
    // Tells the destructor that there is a filter to take back.
    m_filtered = true;
    // The total and the snapshots loop up to rowCount(), so the records must be loaded completely
    // first.
    m_model->fetchAll();

    // Records are reordered by moving them onto each other.
    tableViewTimeRecording->setDragEnabled(true);
    tableViewTimeRecording->setAcceptDrops(true);
    tableViewTimeRecording->setDropIndicatorShown(true);
    tableViewTimeRecording->setDragDropMode(QAbstractItemView::DragDrop);
    tableViewTimeRecording->setSelectionMode(QAbstractItemView::SingleSelection);
    tableViewTimeRecording->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Everything is hidden first and six fields are shown again, so a column added to the model
    // stays out of sight until it is listed here.
    tableViewTimeRecording->hideAllColumns();
    for (const QString &field : {kPersons, kPersonType, kFrom, kTo, kBreaks, kHours})
        tableViewTimeRecording->setFieldHidden(field, false);

    m_rowHeights.clear();
    m_columnWidths.clear();
    // restoreSizes() reports success only if all four stored sizes exist. Otherwise fixed starting
    // widths are set here, and the flag makes showEvent() adjust them once the view has its real
    // size.
    if (!restoreSizes()) {
        tableViewTimeRecording->setFieldWidth(kPersons, 0, 50);
        tableViewTimeRecording->setFieldWidth(kPersonType, 2, 100);
        for (const QString &field : {kFrom, kTo, kBreaks, kHours})
            tableViewTimeRecording->setFieldWidth(field, 0, 70);
        m_applyDefaultWidths = true;
    }

    tableViewTimeRecording->setSortingEnabled(false);
    // Connected after filtering and loading, so that on a first run signals from those steps do
    // not mark the document as modified.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &HNXTimeRecordingWidget::dataChangedHandler,
            Qt::UniqueConnection);
    // A copy drop rewrites a whole record behind the dialog's back.
    connect(m_model, &HNXSqlTableModel::calculateHours4TimeRecording, this, [this] { rememberAll(); });
    totalHoursEdit->setReadOnly(true);
    slotCalculateTotalHours();
    // The first snapshot is what a refused edit falls back to and what typed hours are compared
    // with. Without it, refusing the first edit of a record would empty its cells.
    rememberAll();

    HNXAllEntryTableModel *reports = m_document->modelEntryAll();
    // -1 stands both for a missing report model and for a report that is not found; in either case
    // the records stay editable.
    const int reportRow = reports ? reports->rowById(m_entryId) : -1;
    m_viewOnly = reportRow >= 0 && reports->value(reportRow, QStringLiteral("locked"), Qt::EditRole).toInt() == 1;
    if (m_viewOnly) {
        tableViewTimeRecording->setEditingEnabled(false);
        // Records of a finished report are not reordered either: a move is stored at once.
        tableViewTimeRecording->setDragEnabled(false);
        tableViewTimeRecording->setAcceptDrops(false);
        tableViewTimeRecording->setDragDropMode(QAbstractItemView::NoDragDrop);
        pushButtonCancel->hide();
    }
    return QDialog::exec();
}

QVariant HNXTimeRecordingWidget::manHours(const QVariant &persons, const QVariant &from, const QVariant &to,
                                          const QVariant &breaks)
{
    if (!isSet(persons) || !isTime(from) || !isTime(to))
        return QVariant();
    // secsTo() is negative when the end is earlier in the day than the start. With 2 persons from
    // 22:00 to 06:00 and a break of 30 it gives -57600; adding 86400 makes 28800 seconds or 8
    // hours, less 0.5 is 7.5, times 2 is 15 man-hours. Equal times give a span of 0, not of 24
    // hours.
    int span = from.toTime().secsTo(to.toTime());
    if (span < 0)
        span += 86400; // the work ends after midnight
    double hours = span / 3600.0;
    if (isSet(breaks))
        hours -= breaks.toDouble() / 60.0;
    // The result is negative when the breaks are longer than the span. It is returned as it is;
    // computeHours() does the refusing.
    return hours * persons.toInt();
}

bool HNXTimeRecordingWidget::recordWorkforceHours(QWidget *parent, HNXDocument *document, int entryId, int workforceId)
{
    if (!document)
        return false;
    HNXTimeRecordingWidget dialog(parent);
    dialog.setWorkforceId(workforceId);
    dialog.setEntryId(entryId);
    dialog.setDocument(document);
    // All four setters come before exec(), which gives up at once without document, report or
    // model.
    dialog.setTimeRecordingModel(document->modelEntryTimeRecording(entryId));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A finished report is only looked at: its workforce row keeps the totals it was finished with.
    if (dialog.isViewOnly())
        return true;
    // The rows are addressed by id, so the position of the workforce row in its model does not
    // matter. The dialog still lives while the totals are written; the time recording model gets
    // its wider filter back when this method returns.
    HNXSqlTableModel *workforce = document->modelEntryWorkforce(entryId);
    workforce->setValueById(workforceId, kPersons, dialog.personCount());
    workforce->setValueById(workforceId, QStringLiteral("man_hours"),
                            dialog.hasTotalHours() ? QVariant(dialog.totalHours()) : QVariant(QString()));
    // No kinds at all is an empty text: the column takes no NULL, and a NULL would make every
    // later submit of the report fail.
    const QString types = dialog.personTypes();
    workforce->setValueById(workforceId, kPersonType, types.isNull() ? QString(QLatin1String("")) : types);
    return true;
}

// The id ties a snapshot in m_accepted to its record rather than to a row number, which can change
// when records are moved or removed.
int HNXTimeRecordingWidget::recordId(int row) const
{
    return m_model->value(row, QStringLiteral("id"), Qt::EditRole).toInt();
}

// Takes the current cell values as accepted. It has to run after the hours are written, or the
// snapshot would pair new times with old hours.
void HNXTimeRecordingWidget::remember(int row)
{
    m_accepted.insert(recordId(row),
                      Record{m_model->value(row, kPersons, Qt::EditRole), m_model->value(row, kFrom, Qt::EditRole),
                             m_model->value(row, kTo, Qt::EditRole), m_model->value(row, kBreaks, Qt::EditRole),
                             m_model->value(row, kHours, Qt::EditRole)});
}

void HNXTimeRecordingWidget::rememberAll()
{
    // Emptied first, so that no snapshot of a record that is gone survives.
    m_accepted.clear();
    for (int row = 0; row < m_model->rowCount(); ++row)
        remember(row);
}

// Puts back the values that decide the hours. The hours themselves need no restoring, because
// computeHours() refuses an edit before it writes them.
void HNXTimeRecordingWidget::restore(int row)
{
    const Record before = m_accepted.value(recordId(row));
    // Without the flag, writing the persons would come back through dataChangedHandler() into
    // computeHours() while the refused times still stand in the row, and the edit would be refused
    // again from within its own rollback.
    m_writing = true;
    m_model->setValue(row, kPersons, before.persons);
    m_model->setValue(row, kFrom, before.from);
    m_model->setValue(row, kTo, before.to);
    m_model->setValue(row, kBreaks, before.breaks);
    m_writing = false;
}

// An invalid variant empties the hours cell. The flag marks the write as the dialog's own.
void HNXTimeRecordingWidget::writeHours(int row, const QVariant &hours)
{
    m_writing = true;
    m_model->setValue(row, kHours, hours);
    m_writing = false;
}

// Derives the hours of one row from its other cells and either accepts the edit or rolls it back.
// If persons or a time are missing, manHours() returns an invalid variant, which passes the check
// below and clears the hours.
void HNXTimeRecordingWidget::computeHours(const QModelIndex &index)
{
    const int row = index.row();
    const QVariant hours =
        manHours(m_model->value(row, kPersons, Qt::EditRole), m_model->value(row, kFrom, Qt::EditRole),
                 m_model->value(row, kTo, Qt::EditRole), m_model->value(row, kBreaks, Qt::EditRole));
    // One person from 08:00 to 09:00 with a break of 90 gives 1 - 1.5 = -0.5 and is refused.
    // Exactly 0 is accepted.
    if (hours.isValid() && hours.toDouble() < 0) {
        // Negative man-hours would go into the report and its printout: refuse the edit.
        restore(row);
        // The old values are back before the message opens, so the table behind it already shows
        // the state that counts.
        HNXPrompt::warning(this, tr("Warnung"),
                           tr("Die Pausen sind länger als die Arbeitszeit. Die Eingabe wurde nicht übernommen."));
        return;
    }
    // The order matters: the total reads the hours cell just written, and the snapshot has to
    // include it.
    writeHours(row, hours);
    slotCalculateTotalHours();
    remember(row);
}

// Sums the hours cells of the loaded rows. Without any hours, m_hoursSum keeps its earlier value,
// so hasTotalHours() must be asked before totalHours() is used.
void HNXTimeRecordingWidget::slotCalculateTotalHours()
{
    m_hasTotalHours = false;
    double sum = 0.0;
    int count = 0;
    if (m_model) {
        // Rows not yet loaded would be missing from rowCount() and thus from the sum.
        m_model->fetchAll();
        for (int row = 0; row < m_model->rowCount(); ++row) {
            // A record removed but not yet submitted no longer counts.
            if (m_model->headerData(row, Qt::Vertical).toString() == QLatin1String("!"))
                continue;
            const QVariant hours = m_model->value(row, kHours, Qt::EditRole);
            if (isSet(hours)) {
                sum += hours.toDouble();
                ++count;
            }
        }
    }
    // The count, not the sum, decides whether there is a total: one record with 0 hours shows a
    // total of zero, while no hours at all leave the field empty.
    if (count == 0) {
        totalHoursEdit->clear();
        return;
    }
    // Only the text is rounded to two decimals and written in the user's locale; m_hoursSum keeps
    // the full value.
    totalHoursEdit->setText(QLocale().toString(sum, 'f', 2));
    m_hoursSum = sum;
    m_hasTotalHours = true;
}

// Sees each change of the model, including the dialog's own writes, so the modified flags are set
// before the filter below.
void HNXTimeRecordingWidget::dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    g_documentModified = true;
    m_modified = true;
    // A change of several cells is not a single edit by the user and computes nothing here.
    if (m_writing || topLeft != bottomRight)
        return;
    // Only the number of persons is handled here. Edited times and breaks arrive through
    // slotUpdateHours(), typed hours through slotHoursChangedByUser().
    if (m_model->declaredFieldName(topLeft.column()) == kPersons)
        computeHours(topLeft);
}

// Reacts to an edited or cleared time or break. The cell already holds its new value, so the
// checks below describe the record after the edit.
void HNXTimeRecordingWidget::slotUpdateHours(const QModelIndex &index, bool cleared)
{
    g_documentModified = true;
    m_modified = true;
    const QString field = m_model->declaredFieldName(index.column());
    if (field.isEmpty())
        return;
    const int row = index.row();
    const bool fromIsTime = isTime(m_model->value(row, kFrom, Qt::EditRole));
    const bool toIsTime = isTime(m_model->value(row, kTo, Qt::EditRole));
    if (cleared) {
        // Clearing one time while the other still stands leaves hours that can no longer be
        // derived, so they are emptied. If the other time is missing too, the hours stay as they
        // are.
        if ((field == kFrom && toIsTime) || (field == kTo && fromIsTime)) {
            writeHours(row, QVariant());
            slotCalculateTotalHours();
        }
        remember(row);
        return;
    }
    // Hours are computed only once persons and both times are there. For 3 persons, entering 07:00
    // as the start just refreshes the snapshot; entering 16:00 as the end, with a break of 60,
    // then computes (9 - 1) * 3 = 24. Until then, hours typed by hand are left alone.
    if (isSet(m_model->value(row, kPersons, Qt::EditRole)) && fromIsTime && toIsTime &&
        (field == kFrom || field == kTo || field == kBreaks))
        computeHours(index);
    else
        remember(row);
}

// Hours typed by hand take the place of computed ones: the times and the break are cleared, since
// they would contradict the typed number.
void HNXTimeRecordingWidget::slotHoursChangedByUser(const QModelIndex &index)
{
    const int row = index.row();
    // The hours editor reports a refused text too; then the stored hours did not change and
    // the times they came from stay.
    if (sameHours(m_model->value(row, kHours, Qt::EditRole), m_accepted.value(recordId(row)).hours)) {
        slotCalculateTotalHours();
        return;
    }
    // The flag is raised around all three writes, so the half-cleared record is not taken for an
    // edit by the user.
    m_writing = true;
    m_model->setValue(row, kFrom, QVariant());
    m_model->setValue(row, kTo, QVariant());
    m_model->setValue(row, kBreaks, QVariant());
    m_writing = false;
    slotCalculateTotalHours();
    // Makes the typed hours the new reference; otherwise confirming the same number again would
    // count as a change.
    remember(row);
}

void HNXTimeRecordingWidget::slot_addButtonClicked()
{
    m_document->appendEntryTimeRecording(m_entryId, m_workforceId);
    // From here on Cancel asks before discarding, even if the new record is never filled in.
    m_modified = true;
}

// The row is not removed here. The total leaves out rows whose marker is "!", so it only has to be
// summed again.
void HNXTimeRecordingWidget::slot_removeButtonClicked()
{
    m_modified = true;
    slotCalculateTotalHours();
}

// Stores the records first and collects the results afterwards, so that the caller reads totals
// that match what was stored. If storing fails, the dialog stays open with its edits.
void HNXTimeRecordingWidget::on_pushButtonOk_clicked()
{
    setWindowState(Qt::WindowNoState);
    saveSizes();
    if (m_viewOnly) {
        // Looking at a finished report changes nothing, not even the unsaved-changes flag.
        accept();
        return;
    }
    if (!m_model->submitAllLogged()) {
        // Closing now would let the caller write totals of records that were never stored.
        HNXPrompt::critical(this, tr("Datenbankfehler"),
                            tr("Die Zeiterfassung konnte nicht gespeichert werden.") + QLatin1Char('\n') +
                                m_model->lastError().text());
        return;
    }
    // Has to precede the loop below: besides renewing the total, its fetchAll() makes rowCount()
    // cover all the records.
    slotCalculateTotalHours();
    // Rows with 3 "Facharbeiter", 2 "Helfer" and 1 "Facharbeiter" give 6 persons and the text
    // "Facharbeiter, Helfer": the numbers add up, while each kind is listed once, in the order of
    // its first row.
    m_personCount = 0;
    QStringList types;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QVariant persons = m_model->value(row, kPersons, Qt::EditRole);
        if (isSet(persons))
            m_personCount += persons.toInt();
        // Kinds are compared as exact text, so a different spelling counts as another kind.
        const QString type = m_model->value(row, kPersonType, Qt::EditRole).toString();
        if (!type.isEmpty() && !types.contains(type))
            types << type;
    }
    m_personTypes = types.join(QStringLiteral(", "));
    accept();
    g_documentModified = true;
}

// Returns true at once if nothing was changed. Any answer other than Ok keeps the dialog open.
bool HNXTimeRecordingWidget::confirmDiscard()
{
    if (!m_modified)
        return true;
    return HNXPrompt::question(nullptr, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                               QMessageBox::Ok | QMessageBox::Abort) == QMessageBox::Ok;
}

void HNXTimeRecordingWidget::discard()
{
    // Pending edits are dropped before the view lets go of the model. The model outlives the
    // dialog, so they would otherwise remain in it and could be stored by a later submit.
    if (m_model)
        m_model->revertAll();
    // Without a model, captureSizes() and scaleColumns() return early, so closing the dialog does
    // not disturb the remembered sizes.
    tableViewTimeRecording->setModel(nullptr);
}

void HNXTimeRecordingWidget::on_pushButtonCancel_clicked()
{
    setWindowState(Qt::WindowNoState);
    if (!confirmDiscard())
        return;
    discard();
    // While the flag is set, reject() passes straight to QDialog. A nested call during the closing
    // thus does not ask the question again.
    m_discarding = true;
    QDialog::reject();
    m_discarding = false;
}

void HNXTimeRecordingWidget::reject()
{
    if (m_discarding)
        QDialog::reject();
    else
        on_pushButtonCancel_clicked();
}

// Repeats the steps of Cancel instead of calling QDialog::closeEvent(), which would call reject()
// itself. An ignored event keeps the window open.
void HNXTimeRecordingWidget::closeEvent(QCloseEvent *event)
{
    if (!confirmDiscard()) {
        event->ignore();
        return;
    }
    discard();
    setWindowState(Qt::WindowNoState);
    m_discarding = true;
    QDialog::reject();
    m_discarding = false;
    event->accept();
}

// Reads the sizes the view has now. Hidden columns are included with width 0, so the position in
// the list is the column number. An empty table keeps the row heights remembered before, and
// without a model both lists stay.
void HNXTimeRecordingWidget::captureSizes()
{
    const QAbstractItemModel *model = tableViewTimeRecording->model();
    if (!model)
        return;
    if (model->columnCount() > 0) {
        m_columnWidths.clear();
        for (int column = 0; column < model->columnCount(); ++column)
            m_columnWidths << tableViewTimeRecording->columnWidth(column);
    }
    if (model->rowCount() > 0) {
        m_rowHeights.clear();
        for (int row = 0; row < model->rowCount(); ++row)
            m_rowHeights << tableViewTimeRecording->rowHeight(row);
    }
}

void HNXTimeRecordingWidget::applySizes()
{
    const QAbstractItemModel *model = tableViewTimeRecording->model();
    if (!model)
        return;
    QHeaderView *header = tableViewTimeRecording->horizontalHeader();
    // Each setColumnWidth() would otherwise emit sectionResized, and saveResizedSizes() would
    // refill m_columnWidths from the half-adjusted view while this loop is still reading it.
    const bool blocked = header->blockSignals(true);
    // The remembered list may be longer or shorter than the model; only positions found in both
    // are set.
    for (int column = 0; column < qMin(m_columnWidths.size(), model->columnCount()); ++column)
        tableViewTimeRecording->setColumnWidth(column, m_columnWidths.at(column));
    for (int row = 0; row < qMin(m_rowHeights.size(), model->rowCount()); ++row)
        tableViewTimeRecording->setRowHeight(row, m_rowHeights.at(row));
    header->blockSignals(blocked);
}

// Column and row sizes are applied only as a pair, and so are width and height. The result is true
// only if all four were stored, which is how exec() decides on the starting widths.
bool HNXTimeRecordingWidget::restoreSizes()
{
    QSettings settings;
    QVariant columns;
    QVariant rows;
    const bool haveColumns = readSetting(settings, HNXSettingKeys::timeRecordingColumns.key(), columns);
    const bool haveRows = readSetting(settings, HNXSettingKeys::timeRecordingRows.key(), rows);
    m_columnWidths = stringListToIntList(columns.toStringList());
    m_rowHeights = stringListToIntList(rows.toStringList());
    if (haveColumns && haveRows)
        applySizes();
    QVariant width;
    QVariant height;
    const bool haveWidth = readSetting(settings, HNXSettingKeys::timeRecordingWidth.key(), width);
    const bool haveHeight = readSetting(settings, HNXSettingKeys::timeRecordingHeight.key(), height);
    if (haveWidth && haveHeight)
        resize(width.toInt(), height.toInt());
    return haveColumns && haveRows && haveWidth && haveHeight;
}

// Called only when the dialog is confirmed with OK, so a cancelled dialog leaves the stored sizes
// as they were.
void HNXTimeRecordingWidget::saveSizes()
{
    captureSizes();
    QSettings settings;
    HNXSettingKeys::timeRecordingColumns.setValue(settings, intListToStringList(m_columnWidths));
    HNXSettingKeys::timeRecordingRows.setValue(settings, intListToStringList(m_rowHeights));
    HNXSettingKeys::timeRecordingWidth.setValue(settings, width());
    HNXSettingKeys::timeRecordingHeight.setValue(settings, height());
}

int HNXTimeRecordingWidget::leastColumnWidth(int column) const
{
    if (tableViewTimeRecording->isColumnHidden(column))
        return 0;
    const int title = tableViewTimeRecording->horizontalHeader()->sectionSizeHint(column);
    // The detour over the base class is needed because sizeHintForColumn() is public in
    // QAbstractItemView but protected in QTableView.
    const QAbstractItemView *view = tableViewTimeRecording;
    const int values = view->sizeHintForColumn(column);
    // Numbers and times show whole; the kinds of persons are free text and take what is left,
    // but a usual kind ("Facharbeiter") still shows whole.
    if (m_model && m_model->declaredFieldName(column) == kPersonType)
        return qMax(title, qMin(values, view->fontMetrics().averageCharWidth() * 16));
    // A time column holds every time of day whole, also one typed later ("12:59 μ.μ.").
    if (m_model && m_model->fieldType(column) == QVariant::Time)
        return qMax(qMax(title, values), tableViewTimeRecording->widestTimeText());
    return qMax(title, values);
}

void HNXTimeRecordingWidget::fitToColumns()
{
    const QAbstractItemModel *model = tableViewTimeRecording->model();
    if (!model)
        return;
    QHeaderView *rows = tableViewTimeRecording->verticalHeader();
    // The marker column keeps one width, so that a mark appearing never pushes the columns aside.
    rows->setMinimumWidth(widestRowHeader(rows, model->rowCount()));
    int columns = 0;
    for (int column = 0; column < model->columnCount(); ++column)
        columns += leastColumnWidth(column);
    // Room for the marker column is kept even while it is hidden (no records yet): it shows as
    // soon as there are records.
    const QWidget *view = tableViewTimeRecording;
    // The wider of the reserved and the hinted width, so the columns still fit once the markers
    // show.
    const int marker = qMax(rows->minimumWidth(), rows->sizeHint().width());
    // What the view spends beside its cells and the marker column: its frame and, if shown, the
    // vertical scroll bar. The marker column is taken out here because it is added separately
    // below.
    const int chrome =
        view->width() - tableViewTimeRecording->viewport()->width() - (rows->isHidden() ? 0 : rows->width());
    // The last two terms are the dialog's margins around the view, 11 on either side. Columns of
    // 480, a marker of 30 and 2 for the frame give 480 + 30 + 2 + 22 = 534; smaller sums are
    // raised to 500.
    const int least = qMax(500, columns + marker + chrome + width() - view->width());
    setMinimumWidth(least);
    if (width() < least)
        resize(least, height());
}

// Shares out the view's width among the columns in proportion to m_columnWidths. It starts from
// the remembered widths rather than the current ones, so that repeated resizing does not distort
// the proportions.
void HNXTimeRecordingWidget::scaleColumns()
{
    QHeaderView *header = tableViewTimeRecording->horizontalHeader();
    header->setStretchLastSection(false);
    const QAbstractItemModel *model = tableViewTimeRecording->model();
    // Before the dialog shows, the view has no width of its own yet to share out.
    if (!model || !isVisible())
        return;
    if (m_columnWidths.isEmpty())
        captureSizes();
    const int columns = qMin(m_columnWidths.size(), model->columnCount());
    int sum = 0;
    for (int column = 0; column < columns; ++column)
        sum += m_columnWidths.at(column);
    // With all columns at width 0 there are no proportions to share by.
    if (sum == 0)
        return;
    // The room beside the row-marker column and the scroll bar, as the view has laid it out.
    const int available = tableViewTimeRecording->viewport()->width();
    // The columns keep their proportions, but none goes below what its title and values need:
    // those that would are held at their least width and the others share the rest.
    QVector<double> widths(columns, 0.0);
    QVector<bool> held(columns, false);
    int rest = available;
    // Remembered widths 100, 100, 200 with least widths 60, 90, 100 and 300 available first give
    // 75, 75, 150. The second is too narrow and is held at 90; the next pass shares the remaining
    // 210 as 70 and 140. Each repetition holds at least one more column and none is released, so
    // the loop ends.
    for (bool again = true; again;) {
        again = false;
        rest = available;
        int free = 0;
        for (int column = 0; column < columns; ++column) {
            if (held[column])
                rest -= leastColumnWidth(column);
            else
                free += m_columnWidths.at(column);
        }
        for (int column = 0; column < columns; ++column) {
            if (held[column]) {
                widths[column] = leastColumnWidth(column);
                continue;
            }
            // If the columns not held were all remembered at width 0, there is nothing to divide
            // by. They get 0, and a visible one is then held at its least width.
            widths[column] = free > 0 ? double(m_columnWidths.at(column)) * qMax(0, rest) / free : 0.0;
            if (widths[column] < leastColumnWidth(column)) {
                held[column] = true;
                again = true;
            }
        }
    }
    if (rest <= 0) {
        // Narrower than the least widths (only while the dialog is being laid out): the
        // proportions stay as they were for the width to come.
        const bool blocked = header->blockSignals(true);
        for (int column = 0; column < columns; ++column)
            tableViewTimeRecording->setColumnWidth(column, leastColumnWidth(column));
        header->blockSignals(blocked);
        return;
    }
    // Rounded down, the pixels left over go to the widest column, so that the columns never need
    // more than the view has and no scroll bar hides the first of them.
    int scaled = 0;
    int widest = 0;
    QVector<int> rounded(columns, 0);
    for (int column = 0; column < columns; ++column) {
        rounded[column] = int(std::floor(widths[column]));
        scaled += rounded[column];
        // Of equally wide columns the first one wins. Three columns of 33.3 in 100 pixels become
        // 33 each, and the first ends up with 34.
        if (rounded[column] > rounded[widest])
            widest = column;
    }
    if (scaled < available)
        rounded[widest] += available - scaled;
    scaled = 0;
    // As in applySizes(), the resize signals would overwrite the remembered proportions, here even
    // when some columns are held.
    const bool blocked = header->blockSignals(true);
    for (int column = 0; column < columns; ++column) {
        tableViewTimeRecording->setColumnWidth(column, rounded[column]);
        scaled += rounded[column];
    }
    header->blockSignals(blocked);
    // The view itself also learns of new widths through the header's signals, which were blocked,
    // so the repaint has to be requested.
    tableViewTimeRecording->viewport()->update();
    // Widths held at their least are no proportions: with more room the columns return to the
    // proportions they had.
    if (!held.contains(true))
        captureSizes();
    qCDebug(lcEditing) << "old: " << sum << " new: " << scaled << " tableWidth: " << available;
}

// The order counts: the least width of the dialog is set before a stored size is restored, so that
// a narrower stored size cannot undercut it, and the columns are shared out last, when the final
// width is known.
void HNXTimeRecordingWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitToColumns();
    if (m_applyDefaultWidths) {
        tableViewTimeRecording->adjustColumnWidths();
        m_applyDefaultWidths = false;
    }
    restoreSizes();
    scaleColumns();
}

// Before the dialog is visible this has no effect, since scaleColumns() returns early; showEvent()
// makes up for it.
void HNXTimeRecordingWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    scaleColumns();
}

// A column border dragged by the user becomes the new proportion. Code that sets widths without
// meaning this has to block the header's signals.
void HNXTimeRecordingWidget::saveResizedSizes(int /*logicalIndex*/, int /*oldSize*/, int /*newSize*/)
{
    if (tableViewTimeRecording->model())
        captureSizes();
}

// With its first record the view also shows the marker column, which takes room from the others.
void HNXTimeRecordingWidget::slotRowCountChanged(int oldCount, int newCount)
{
    if (oldCount == 0 && newCount == 1) {
        tableViewTimeRecording->viewport()->update();
        scaleColumns();
    }
}

void HNXTimeRecordingWidget::update_header()
{
    if (!m_model)
        return;
    // The sizes are taken before the submit and set again after it, so that they survive if the
    // model reloads its rows.
    captureSizes();
    m_model->submitAllLogged();
    applySizes();
}
