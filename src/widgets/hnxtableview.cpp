/*
 * A table view for report data with add, delete and enlarge buttons in its scroll bar column,
 * which finds the HNXSqlTableModel behind a directly set model or a proxy. setModel() chooses the
 * delegate and clears the width rules, callers then set rules by field name, and the first paint
 * turns them into column widths. Events from the application's bus select rows, switch editing and
 * store or restore sizes per report. selectingRow marks selections made by the code, so that they
 * are not announced on the bus again.
 */
#include "hnxtableview.h"
#include "hnxdocument.h"
#include "hnxitemdelegate.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableviewdialog.h"
#include "hnxviewmodel.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

#include <QAbstractProxyModel>
#include <QDate>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>

// Sorting of the two company lists. sortByColumn() overwrites the pair that belongs to the sorted
// model, and from then on holds a field of its own list instead of "pos".
QString g_companyListSortField1 = QStringLiteral("pos");
int g_companyListSortOrder1 = Qt::AscendingOrder;
QString g_companyListSortField2 = QStringLiteral("pos");
int g_companyListSortOrder2 = Qt::AscendingOrder;

namespace {
QToolButton *makeButton(QWidget *parent, const char *icon, const QString &toolTip)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(10, 10));
    button->setToolTip(toolTip);
    button->show();
    return button;
}

int rowHeightFor(float scale)
{
    // Close to normal scaling the height is exactly 17 pixels; elsewhere it grows with the factor
    // plus 2 pixels of room. A scale of 1.5 gives 25.5 + 2, cut to 27.
    if (scale > 0.9f && scale < 1.1f)
        return 17;
    return int(scale * 17 + 2);
}
} // namespace

HNXTableView::HNXTableView(QWidget *parent)
    : QTableView(parent)
{
    // Qt's own delegate is kept, so that setModel() and the destructor can put it back in place of
    // a table-specific one.
    plainDelegate = itemDelegate();
    horizontalHeader()->setSortIndicatorShown(false);

    buttonAdd = makeButton(this, ":/HNXMainWindow/Resources/icon-tableview-plus.png", tr("Eintrag hinzufügen"));
    buttonDelete = makeButton(this, ":/HNXMainWindow/Resources/icon-tableview-minus.png", tr("Eintrag entfernen"));
    buttonBigview =
        makeButton(this, ":/HNXMainWindow/Resources/icon-tableview-zoom1.png", tr("Tabelle vergrößern"));
    buttonAdd->setObjectName(QStringLiteral("buttonAdd"));
    buttonDelete->setObjectName(QStringLiteral("buttonDelete"));
    buttonBigview->setObjectName(QStringLiteral("buttonBigview"));
    // Each is placed above the ones added before, so from the top they read enlarge, add, delete.
    addScrollBarWidget(buttonDelete, Qt::AlignTop);
    addScrollBarWidget(buttonAdd, Qt::AlignTop);
    addScrollBarWidget(buttonBigview, Qt::AlignTop);
    connect(buttonAdd, &QToolButton::clicked, this, &HNXTableView::slotButtonAddClicked);
    connect(buttonDelete, &QToolButton::clicked, this, &HNXTableView::slotButtonDeleteClicked);
    connect(buttonBigview, &QToolButton::clicked, this, &HNXTableView::slotButtonBigviewClicked);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The buttons sit beside the vertical scroll bar and would disappear with it, so the bar is
    // shown even when all rows fit.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setCascadingSectionResizes(true);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);

    const int height = rowHeightFor(g_dpiScaleFactor);
    // With the minimum equal to the default height, rows can be made taller by the user but not
    // lower.
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &HNXTableView::rowCountChanged);

    MfEventsController *bus = MfEventsController::instance();
    // These are the four event types customEvent() handles; a further type needs both a
    // subscription here and a case there. The destructor ends all of them with one unsubscribe().
    bus->subscribe(this, MfEventType::EntryRowChanged);
    bus->subscribe(this, MfEventType::EntryEditableChanged);
    bus->subscribe(this, MfEventType::BeforeEntryChange);
    bus->subscribe(this, MfEventType::AfterEntryChange);
    setDefaultDropAction(Qt::MoveAction);
}

HNXTableView::~HNXTableView()
{
    // Unsubscribing comes first, so that no bus event is directed at a half-destroyed view. The
    // plain delegate is installed before the deletion, because Qt views do not own their delegates
    // and still refer to the old one while switching.
    MfEventsController::instance()->unsubscribe(this);
    setItemDelegate(plainDelegate);
    delete ownDelegate;
}

HNXSqlTableModel *HNXTableView::sqlTableModel() const
{
    QAbstractItemModel *m = model();
    if (auto *table = qobject_cast<HNXSqlTableModel *>(m))
        return table;
    // Looks through one proxy level. Whenever this returns a table that is not model() itself,
    // model() is a QAbstractProxyModel; the static casts further down rely on that.
    if (auto *proxy = qobject_cast<QAbstractProxyModel *>(m))
        return qobject_cast<HNXSqlTableModel *>(proxy->sourceModel());
    return nullptr;
}

QString HNXTableView::tableName() const
{
    HNXSqlTableModel *table = sqlTableModel();
    return table ? table->tableName() : QString();
}

int HNXTableView::fieldIndex(const char *fieldName) const
{
    HNXSqlTableModel *table = sqlTableModel();
    return table ? table->fieldIndex(QLatin1String(fieldName)) : -1;
}

void HNXTableView::setFieldWidth(const QString &fieldName, int mode, int value)
{
    HNXSqlTableModel *table = sqlTableModel();
    if (!table)
        return;
    // Takes effect at the next adjustColumnWidths(), and has to follow setModel(), which clears
    // the rules. An index of -1 for an unknown field is stored too, but the layout starts at
    // column 0 and does not read it.
    fieldWidths.insert(table->fieldIndex(fieldName), WidthRule{mode, value});
}

void HNXTableView::setFieldHidden(const QString &fieldName, bool hide)
{
    HNXSqlTableModel *table = sqlTableModel();
    if (!table)
        return;
    const int column = table->fieldIndex(fieldName);
    if (column >= 0)
        setColumnHidden(column, hide);
}

void HNXTableView::placeFieldsAfter(const QString &anchorField, const QStringList &fields)
{
    HNXSqlTableModel *table = sqlTableModel();
    if (!table)
        return;
    QHeaderView *header = horizontalHeader();
    int column = table->fieldIndex(anchorField);
    for (const QString &field : fields) {
        const int next = table->fieldIndex(field);
        // A field that is missing from the table is skipped and the next one joins the last field
        // placed. If the anchor itself is missing, nothing is moved.
        if (column < 0 || next < 0)
            continue;
        const int from = header->visualIndex(next);
        const int after = header->visualIndex(column);
        // moveSection() wants the final position. From 6 to behind 2 the target is 3. From 1 to
        // behind 4 it is 4, because taking section 1 out shifts the anchor to 3.
        header->moveSection(from, from > after ? after + 1 : after);
        column = next;
    }
}

void HNXTableView::hideAllColumns()
{
    if (!model())
        return;
    for (int c = 0; c < model()->columnCount(); ++c)
        setColumnHidden(c, true);
}

void HNXTableView::setButtonAddVisible(bool visible) { buttonAdd->setVisible(visible); }
void HNXTableView::setButtonDeleteVisible(bool visible) { buttonDelete->setVisible(visible); }
void HNXTableView::setButtonBigviewVisible(bool visible) { buttonBigview->setVisible(visible); }

void HNXTableView::setEditingEnabled(bool enabled)
{
    buttonAdd->setEnabled(enabled);
    buttonDelete->setEnabled(enabled);
    buttonBigview->setEnabled(enabled);
    if (!sqlTableModel())
        return;
    // Buttons are switched for every model, cells just where the table-specific delegate is in
    // use. Changing the delegate's flag sends no model signal, so the viewport is repainted by
    // hand.
    if (auto *delegate = qobject_cast<HNXItemDelegate *>(itemDelegate())) {
        delegate->editable = enabled;
        viewport()->update();
    }
}

void HNXTableView::setSortIndicator(int column, Qt::SortOrder order)
{
    horizontalHeader()->setSortIndicator(column, order);
}

void HNXTableView::setModel(QAbstractItemModel *newModel)
{
    // Has to be asked before the base call, after which model() equals newModel in either case.
    const bool sameModel = newModel == model();
    QTableView::setModel(newModel);
    // Follows the base call, since a different model brings a new selection model and Qt leaves
    // the old one undeleted.
    HNXViewModel::dropIdleSelectionModels(this);
    HNXSqlTableModel *table = sqlTableModel();
    if (!table && ownDelegate) {
        setItemDelegate(plainDelegate);
        delete ownDelegate;
    }
    // The same model again keeps its delegate, with any editor it has open.
    if (table && !(sameModel && ownDelegate)) {
        int regIdx = 0;
        if (table->tableName() == QLatin1String("entry_time_recording")) {
            regIdx = 1;
        } else {
            // Index of the tab page that holds the view, for the completion word lists.
            QWidget *page = nullptr;
            // Walks up the parents with child one step behind. QTabWidget keeps its pages in an
            // inner QStackedWidget, so the child seen at that stack is the page, and the tab
            // widget above it gives its index. The nearest tab widget ends the search.
            for (QWidget *child = this, *w = parentWidget(); w; child = w, w = w->parentWidget()) {
                if (qobject_cast<QStackedWidget *>(w))
                    page = child;
                if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
                    regIdx = tabs->indexOf(page);
                    break;
                }
            }
            // Without a tab widget, or with a page it does not know (indexOf() gives -1), the
            // first index, 0, is used.
            regIdx = qMax(regIdx, 0);
        }
        // The old delegate is deleted after the new one has been installed, so the view does not
        // point to a deleted object in between.
        HNXItemDelegate *previous = ownDelegate;
        ownDelegate = HNXItemDelegate::createFor(table, this, regIdx, false);
        setItemDelegate(ownDelegate);
        delete previous;
    }
    // The rules are keyed by column number and mean nothing for another model. They are dropped
    // for the same model too, so callers set them again after each setModel().
    fieldWidths.clear();
}

void HNXTableView::adjustColumnWidths()
{
    QAbstractItemModel *m = model();
    verticalHeader()->setVisible(m && m->rowCount() > 0);
    QHeaderView *header = horizontalHeader();
    if (header->count() == 0)
        return;
    // The room for columns: the view's width less the scroll bar, the row header and 5 pixels.
    // Fixed and unruled columns are subtracted in the loop, and what remains is dealt out by
    // percentage.
    int available = width() - verticalScrollBar()->width() - verticalHeader()->sizeHint().width() - 5;
    QList<ShareOfRest> shares;
    int percentSum = 0;
    // A time or date column shows every time of day and every date whole in the language's format
    // ("7:00 π.μ.", "28/12/2026").
    const HNXSqlTableModel *table = sqlTableModel();
    const int timeWidth = widestTimeText();
    const int dateWidth = widestDateText();
    const auto least = [&](int column) {
        const int type = table ? table->fieldType(column) : int(QVariant::Invalid);
        return type == QVariant::Time ? timeWidth : type == QVariant::Date ? dateWidth : 0;
    };
    for (int c = 0; c < header->count(); ++c) {
        if (isColumnHidden(c))
            continue;
        const auto rule = fieldWidths.constFind(c);
        // A fixed width is a lower bound for time and date columns: a rule of 40 pixels gives 55
        // if the widest time needs 55. Columns without a rule shrink to the header's minimum.
        if (rule != fieldWidths.constEnd() && rule->mode == FixedWidth) {
            const int fixed = qMax(rule->value, least(c));
            setColumnWidth(c, fixed);
            available -= fixed;
        } else if (rule == fieldWidths.constEnd() || rule->mode != PercentOfRest) {
            setColumnWidth(c, header->minimumSectionSize());
            available -= header->minimumSectionSize();
        } else {
            // A column sized by percentage never hides part of its title.
            const int title = qMax(header->sectionSizeHint(c), least(c));
            shares.append({c, rule->value, title, qMax(title, sizeHintForColumn(c))});
            percentSum += rule->value;
        }
    }
    // Percentages adding up to less than 100 leave part of the room undistributed: 600 pixels and
    // a sum of 50 hand out 300. A sum above 100 counts as 100, and negative room as 0.
    const QHash<int, int> widths = shareOfRest(shares, qMax(0, available) * qMin(percentSum, 100) / 100);
    for (auto it = widths.constBegin(); it != widths.constEnd(); ++it)
        setColumnWidth(it.key(), it.value());
    // The last visible column takes up what is left, including pixels lost to integer division.
    header->setStretchLastSection(true);
}

int HNXTableView::widestTimeText() const
{
    // As the item delegate shows a time: the view's locale's short format between the margins.
    const QLocale shown = locale();
    int widest = 0;
    // All 24 hours are measured because a 12-hour format adds a day-half text and the number of
    // digits varies between hours.
    for (int hour = 0; hour < 24; ++hour)
        widest = qMax(widest, fontMetrics().horizontalAdvance(shown.toString(QTime(hour, 59), QLocale::ShortFormat)));
    // The margin is counted on both sides: a style value of 2 adds 2 * (2 + 1) = 6 pixels.
    return widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

int HNXTableView::widestDateText() const
{
    // As the item delegate shows a date; the widest day and month of a year with four digits.
    const QLocale shown = locale();
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day : {18, 28})
            widest = qMax(
                widest, fontMetrics().horizontalAdvance(shown.toString(QDate(2028, month, day), QLocale::ShortFormat)));
    return widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

// The percentages alone would cut short texts beside long ones ("Roh…" for a firm while the
// column next to it stays half empty). The rest is dealt out so that every column whose cells fit
// into an even share gets what it needs; the columns that need more than that split what is left
// by their percentages, never below their titles; room left when all fit goes by percentage too.
QHash<int, int> HNXTableView::shareOfRest(QList<ShareOfRest> shares, int rest)
{
    QHash<int, int> widths;
    QList<ShareOfRest> fitting;
    for (bool found = true; found && !shares.isEmpty();) {
        found = false;
        // Each column that fits leaves more for the others, so the even share is worked out again
        // after each find. With 300 pixels and wishes of 50, 120 and 400, the share is 100 and 50
        // fits; then 250 / 2 = 125 and 120 fits; the third column is left with 130.
        const int even = rest / int(shares.size());
        for (int i = 0; i < shares.size(); ++i) {
            if (shares.at(i).wanted <= even) {
                fitting.append(shares.takeAt(i));
                rest -= fitting.last().wanted;
                found = true;
                break;
            }
        }
    }
    if (shares.isEmpty()) {
        // Everything fits: the room left widens all columns by their percentages.
        int percents = 0;
        for (const ShareOfRest &share : fitting)
            percents += share.percent;
        // With 300 pixels, wishes of 50 and 100 and percentages of 25 and 75, 150 pixels are left
        // over. The columns get 50 + 37 = 87 and 100 + 112 = 212; the lost pixel goes to the
        // stretched last section. If all percentages are 0, the columns keep their wishes.
        for (const ShareOfRest &share : fitting)
            widths.insert(share.column, share.wanted + (percents > 0 ? rest * share.percent / percents : 0));
        return widths;
    }
    for (const ShareOfRest &share : fitting)
        widths.insert(share.column, share.wanted);
    // The long ones by percentage, but a column whose title would not fit keeps its title's width.
    for (bool pinned = true; pinned && !shares.isEmpty();) {
        pinned = false;
        int percents = 0;
        for (const ShareOfRest &share : shares)
            percents += share.percent;
        auto part = [&](const ShareOfRest &share) {
            // Titles set aside earlier can push rest below zero, which counts as no room. If all
            // percentages are 0, the columns share evenly.
            return percents > 0 ? qMax(0, rest) * share.percent / percents : qMax(0, rest) / int(shares.size());
        };
        for (int i = 0; i < shares.size(); ++i) {
            const ShareOfRest &share = shares.at(i);
            // Fixing one column at its title changes both the rest and the percentage sum, so the
            // search starts over. With 200 pixels, percentages of 10 and 90 and a title of 60, the
            // first part would be 20; it gets 60 and the other column takes the remaining 140.
            if (part(share) < share.title) {
                widths.insert(share.column, share.title);
                rest -= share.title;
                // Ends the life of the reference share, so the width and the rest are taken from
                // it before this.
                shares.removeAt(i);
                pinned = true;
                break;
            }
        }
        if (!pinned)
            for (const ShareOfRest &share : shares)
                widths.insert(share.column, part(share));
    }
    return widths;
}

void HNXTableView::paintEvent(QPaintEvent *event)
{
    if (!laidOut)
        horizontalHeader()->setOffset(0);
    horizontalHeader()->setStretchLastSection(true);
    QTableView::paintEvent(event);
    // storeSizes() saves nothing before this point, since a view that was not painted yet has no
    // sizes worth keeping.
    sizesValid = true;
    if (!laidOut) {
        // Set ahead of the layout, so that the layout runs once even if it causes further paints.
        // The time recording table is left out and keeps the widths it was given.
        laidOut = true;
        if (tableName() != QLatin1String("entry_time_recording"))
            adjustColumnWidths();
    }
}

void HNXTableView::resizeEvent(QResizeEvent *event) { QTableView::resizeEvent(event); }

void HNXTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Rows selected by setCurrentRow(), slotSetItemFocus() or a sort are not reported, otherwise a
    // row received from the bus would be posted straight back. An index that is not valid is
    // posted as row -1.
    if (selectingRow)
        return;
    QTableView::currentChanged(current, previous);
    MfEventsController::instance()->post(MfEventType::TableCurrentRowChanged, current.row(), previous.row());
}

void HNXTableView::customEvent(QEvent *event)
{
    // The cast pointer is used just in the cases of the application's own event types; any other
    // event goes on to the base class unread.
    const auto *e = static_cast<MfEvent *>(event);
    switch (int(event->type())) {
    case MfEventType::EntryRowChanged:
        setCurrentRow(e->first().toInt());
        break;
    case MfEventType::EntryEditableChanged:
        setEditingEnabled(e->first().toBool());
        break;
    case MfEventType::BeforeEntryChange:
        // Sizes are taken while the view still shows the report being left, and not before its
        // first layout, which would save Qt's default widths.
        if (laidOut)
            storeSizes(e->first().toInt());
        break;
    case MfEventType::AfterEntryChange:
        restoreSizes(e->first().toInt());
        break;
    default:
        QTableView::customEvent(event);
    }
}

void HNXTableView::storeSizes(int reportId)
{
    if (!sizesValid || !model())
        return;
    ReportSizes sizes;
    for (int c = 0; c < model()->columnCount(); ++c)
        sizes.columnWidths.insert(c, columnWidth(c));
    // A long list (the report list holds every report of the diary) has its rows at the default
    // height but for a few: only those are kept.
    sizes.rowCount = model()->rowCount();
    sizes.defaultHeight = verticalHeader()->defaultSectionSize();
    for (int r = 0; r < sizes.rowCount; ++r)
        if (rowHeight(r) != sizes.defaultHeight)
            sizes.rowHeights.insert(r, rowHeight(r));
    if (sizes.columnWidths.isEmpty() && sizes.rowCount == 0)
        return;
    // A view taking sizes for every report paged through would grow with each; the reports left
    // last are the ones the user goes back to.
    reportsLeft.removeOne(reportId);
    reportsLeft.append(reportId);
    // Columns and rows are merged separately, so a report left with no rows keeps the row heights
    // remembered from an earlier visit.
    ReportSizes &kept = sizesByReport[reportId];
    if (!sizes.columnWidths.isEmpty())
        kept.columnWidths = sizes.columnWidths;
    if (sizes.rowCount > 0) {
        kept.rowHeights = sizes.rowHeights;
        kept.rowCount = sizes.rowCount;
        kept.defaultHeight = sizes.defaultHeight;
    }
    // The list begins with the report left longest ago, so the oldest sizes are dropped first.
    while (reportsLeft.size() > RememberedReports)
        sizesByReport.remove(reportsLeft.takeFirst());
}

void HNXTableView::restoreSizes(int reportId)
{
    QAbstractItemModel *m = model();
    if (!m || m->rowCount() == 0 || m->columnCount() == 0)
        return;
    const auto sizes = sizesByReport.constFind(reportId);
    if (sizes == sizesByReport.constEnd())
        return;
    // The report may have gained or lost rows since; rows beyond the stored count keep their
    // present height.
    const int rows = qMin(m->rowCount(), sizes->rowCount);
    for (int r = 0; r < rows; ++r) {
        // A row without an entry had the default height of that time. Setting it also undoes
        // heights left over from the report shown before.
        const int height = sizes->rowHeights.value(r, sizes->defaultHeight);
        if (rowHeight(r) != height)
            setRowHeight(r, height);
    }
    for (auto it = sizes->columnWidths.constBegin(); it != sizes->columnWidths.constEnd(); ++it)
        if (it.key() < m->columnCount())
            setColumnWidth(it.key(), it.value());
}

int HNXTableView::rememberedSizes() const
{
    // Counts stored numbers, not reports: two reports with 5 columns and 3 unusual rows each give
    // 16.
    int count = 0;
    for (const ReportSizes &sizes : sizesByReport)
        count += sizes.columnWidths.size() + sizes.rowHeights.size();
    return count;
}

void HNXTableView::setCurrentRow(int row)
{
    HNXSqlTableModel *table = sqlTableModel();
    if (table) {
        // The report list shows the report number; a table without one has nothing to select.
        const QModelIndex cell = table->index(row, table->fieldIndex(QStringLiteral("number")));
        if (cell.isValid()) {
            selectingRow = true;
            // Signals of the model are held back while the row is selected, and the earlier
            // blocking state is put back because slotSetItemFocus() may have blocked them already.
            const bool blocked = table->blockSignals(true);
            // row counts in the SQL table, so behind a proxy the cell has to be translated to the
            // row where the view shows it.
            const QModelIndex viewCell = model() == table ? cell
                                                          : static_cast<QAbstractProxyModel *>(model())->mapFromSource(cell);
            setCurrentIndex(viewCell);
            selectRow(viewCell.row());
            scrollTo(viewCell, QAbstractItemView::EnsureVisible);
            table->blockSignals(blocked);
            selectingRow = false;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void HNXTableView::slotSetItemFocus(int row, int col)
{
    HNXSqlTableModel *table = sqlTableModel();
    if (!table || !model()->index(row, col).isValid())
        return;
    selectingRow = true;
    const bool blocked = table->blockSignals(true);
    setCurrentRow(row);
    // Centres the cell after setCurrentRow(), which by itself scrolls just far enough to make the
    // row visible.
    scrollTo(model()->index(row, col), QAbstractItemView::PositionAtCenter);
    table->blockSignals(blocked);
    selectingRow = false;
    setFocus(Qt::OtherFocusReason);
}

void HNXTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The signal carries the cell that was current before the click. The base class does not
        // see the press, so a right click neither moves the selection nor opens an editor.
        if (currentIndex().isValid())
            emit right_mouse_btn_signal(currentIndex());
        return;
    }
    HNXSqlTableModel *table = sqlTableModel();
    const QModelIndex index = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !table || !index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QString field = table->record().fieldName(index.column());
    const int row = index.row();
    const auto rowValue = [&](const char *name) {
        return model()->index(row, fieldIndex(name)).data(Qt::EditRole).toInt();
    };
    if (table->tableName() == QLatin1String("entry_workforce") &&
        (field == QLatin1String("person_count") || field == QLatin1String("person_type") ||
         field == QLatin1String("man_hours"))) {
        // The base class handles the press first, so the clicked row is already current when the
        // receiver of the signal reacts.
        QTableView::mousePressEvent(event);
        emit mouseClick4TimeRecording(row, rowValue("id"), rowValue("entry_id"));
        return;
    }
    if (table->tableName() == QLatin1String("entry_progress") && field == QLatin1String("image_cnt")) {
        // Only defects have photos.
        if (rowValue("type") == 4) {
            QTableView::mousePressEvent(event);
            emit mouseClick4DeficienyImageDialog(row, rowValue("id"), rowValue("entry_id"));
        }
        // For other types the press ends here without reaching the base class, so a click on the
        // count neither selects the cell nor opens an editor.
        return;
    }
    QTableView::mousePressEvent(event);
}

void HNXTableView::slotButtonAddClicked()
{
    // Marks the document as changed and passes the request on; creating the row is up to the
    // receiver of the signal.
    g_documentModified = true;
    emit signalButtonAddClicked();
}

void HNXTableView::slotButtonDeleteClicked()
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // With deleteInView switched off, or nothing selected, the request is just passed on by
    // signal, and neither the question nor the removal takes place here.
    if (!deleteInView || selected.isEmpty()) {
        emit signalButtonDeleteClicked();
        return;
    }
    if (HNXPrompt::question(this, tr("Eintrag entfernen"), tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    const int row = selected.first().row();
    if (HNXSqlTableModel *table = sqlTableModel()) {
        const QModelIndex viewIndex = model()->index(row, 0);
        const QModelIndex source = model() == table
                                       ? viewIndex
                                       : static_cast<QAbstractProxyModel *>(model())->mapToSource(viewIndex);
        // Both ids are read before the row is removed, since the dependent rows are found through
        // them. The selected row belongs to the view and is mapped to the SQL table first.
        const int id = table->value(source.row(), QStringLiteral("id"), Qt::EditRole).toInt();
        const int entryId = table->value(source.row(), QStringLiteral("entry_id"), Qt::EditRole).toInt();
        HNXDocument *document = table->document();
        if (document && table->tableName() == QLatin1String("entry_workforce")) {
            HNXSqlTableModel *times = document->modelEntryTimeRecording(entryId);
            if (times) {
                // Comes before the loop, which takes its range from rowCount(). Running backwards
                // keeps the rows still to be visited at their numbers when one is removed.
                times->fetchAll();
                for (int r = times->rowCount() - 1; r >= 0; --r)
                    if (times->value(r, QStringLiteral("workforce_id"), Qt::EditRole).toInt() == id)
                        times->removeRow(r);
                times->submitAllLogged();
            }
        } else if (document && table->tableName() == QLatin1String("entry_progress")) {
            HNXSqlTableModel *photos = document->modelEntryPhoto2(entryId);
            if (photos) {
                // Photos are handled through their relation to this id, and the shown count is set
                // to 0 while the row still exists.
                photos->clearRelationId(id);
                photos->submitAllLogged();
            }
            table->setValue(source.row(), QStringLiteral("image_cnt"), 0, Qt::EditRole);
            viewport()->update();
        }
    }
    model()->removeRow(row);
    g_documentModified = true;
    // Sent after the removal in this branch, whereas the early exit above sends it with the row
    // still present.
    emit signalButtonDeleteClicked();
}

void HNXTableView::slotButtonBigviewClicked()
{
    HNXTableViewDialog dialog(this);
    HNXTableView *big = dialog.bigView();
    // Adding and the delete question with its dependent rows run once, through this view.
    big->setDeleteInView(false);
    big->setButtonBigviewVisible(false);
    connect(big, &HNXTableView::signalButtonAddClicked, this, &HNXTableView::slotButtonAddClicked);
    connect(big, &HNXTableView::signalButtonDeleteClicked, this, &HNXTableView::slotButtonDeleteClicked);
    if (QAbstractItemModel *shown = model()) {
        // The big view works on the same model. Hidden columns, width rules and the selection
        // model have to follow setModel(), which brings new header sections, clears the rules and
        // installs a selection model of its own.
        big->setModel(shown);
        for (int column = 0; column < shown->columnCount(); ++column)
            big->setColumnHidden(column, isColumnHidden(column));
    }
    big->fieldWidths = fieldWidths;
    big->setDragEnabled(dragEnabled());
    big->setAcceptDrops(acceptDrops());
    big->setDropIndicatorShown(showDropIndicator());
    big->setDragDropMode(dragDropMode());
    big->setEditTriggers(editTriggers());
    big->setSelectionMode(selectionMode());
    big->setSelectionBehavior(selectionBehavior());
    // Sharing the selection lets slotButtonDeleteClicked() of this view remove the row chosen in
    // the big one.
    if (model())
        big->setSelectionModel(selectionModel());
    // A finished report stays read-only in the big view too.
    if (auto *delegate = qobject_cast<HNXItemDelegate *>(itemDelegate()))
        big->setEditingEnabled(delegate->editable);
    dialog.setWindowTitle(toolTip());

    HNXSqlTableModel *table = sqlTableModel();
    HNXDocument *document = table ? table->document() : nullptr;
    const int entryId = g_mainWindow ? g_mainWindow->currentEntryId() : 0;
    // Applies just to this one table of the report currently open; without a main window the entry
    // id is 0 and the order of columns stays as it is.
    if (document && entryId > 0 && table == document->modelEntryDfcy(entryId)) {
        // Room name and room book number right after the description.
        big->placeFieldsAfter(QStringLiteral("description"),
                              {QStringLiteral("roomname"), QStringLiteral("roombook_number")});
    }
    dialog.exec();
}

void HNXTableView::sortByColumn(int column)
{
    // The header reports -1 when no column carries the sort indicator.
    if (column == -1)
        return;
    emit beforeSorting();
    HNXSqlTableModel *table = sqlTableModel();
    if (!table)
        return;
    selectingRow = true;
    // Column 0 is taken as the row's id, by which the row is looked up again after sorting.
    // Without a current cell the id is 0.
    const int id = currentIndex().isValid() ? model()->index(currentIndex().row(), 0).data(Qt::EditRole).toInt() : 0;
    // Pending edits are written before sort() puts the rows into a new order.
    table->submitAllLogged();
    const Qt::SortOrder order = horizontalHeader()->sortIndicatorOrder();
    table->sort(column, order);
    const int row = table->rowByFirstColumn(id);
    if (row >= 0 && table->index(row, column).isValid()) {
        setCurrentIndex(table->index(row, column));
        selectRow(row);
        scrollTo(table->index(row, column), QAbstractItemView::PositionAtCenter);
    }
    selectingRow = false;
    setFocus(Qt::OtherFocusReason);

    HNXDocument *document = table->document();
    if (!document || (table != document->modelCompany1() && table != document->modelCompany2()))
        return;
    static const QStringList recorded = {"type",      "firstname", "lastname", "company", "street", "plz",
                                         "city",      "telephone", "telefax",  "mobile",  "email"};
    QString field = table->record().fieldName(column);
    // A column outside the list is remembered as "type": sorting by an id column, for instance,
    // still sorts the view by id but records "type" with the chosen order.
    if (!recorded.contains(field))
        field = QStringLiteral("type");
    if (table == document->modelCompany1()) {
        g_companyListSortField1 = field;
        g_companyListSortOrder1 = order;
    } else {
        g_companyListSortField2 = field;
        g_companyListSortOrder2 = order;
    }
}

void HNXTableView::setSortingEnabled(bool enable)
{
    QTableView::setSortingEnabled(enable);
    // The base class has just connected the header to its own sorting. Removing every connection
    // of this signal to the view leaves the one below, so a click sorts once, and calling this
    // repeatedly adds no duplicates.
    disconnect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, nullptr);
    if (enable)
        connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                [this](int column, Qt::SortOrder) { sortByColumn(column); });
}

void HNXTableView::rowCountChanged(int oldCount, int newCount)
{
    QTableView::rowCountChanged(oldCount, newCount);
    // The first row makes the row header visible and gives the columns contents to measure, so the
    // widths are worked out again. Going from 0 to several rows at once does not trigger this.
    if (oldCount == 0 && newCount == 1 && tableName() != QLatin1String("entry_time_recording")) {
        viewport()->update();
        adjustColumnWidths();
    }
}
