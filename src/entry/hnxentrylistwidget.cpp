#include "hnxentrylistwidget.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxtableview.h"
#include "mfevent.h"
#include "mfeventscontroller.h"
#include "qtpiemenu.h"

#include <QMetaMethod>

#include <QCursor>
#include <QHeaderView>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace
{
const QString fieldId = QStringLiteral("id");
const QString fieldNumber = QStringLiteral("number");
const QString fieldDate = QStringLiteral("inspection_date");
const QString fieldLocked = QStringLiteral("locked");
const QString fieldUserId = QStringLiteral("user_id");
// Items of the pie menu in their order.
const int pieItemAlterNumber = 0;
const int pieItemPrint = 1;
const int pieItemPdf = 2;
const int pieItemCopy = 3;
const int pieItemDelete = 4;
const int pieItemMail = 5;
} // namespace

HNXEntryListWidget::HNXEntryListWidget(QWidget *parent) : QWidget(parent)
{
    pieMenu = new QtPieMenu(QString(), this);
    pieMenu->setInnerRadius(10);
    pieMenu->setOuterRadius(75);
    const QString res = QStringLiteral(":/HNXMainWindow/Resources/");
    pieMenu->insertItem(QIcon(res + QStringLiteral("icon-baubericht-anzeigen.png")), this,
                        SLOT(slotEntryAlterNumber()));
    pieMenu->insertItem(QIcon(res + QStringLiteral("icon-datei-drucken-aktuellen.png")), this, SLOT(slotEntryPrint()));
    pieMenu->insertItem(QIcon(res + QStringLiteral("icon-datei-pdf.png")), this, SLOT(slotEntryPdf()));
    pieMenu->insertItem(QIcon(res + QStringLiteral("icon-baubericht-kopieren.png")), this, SLOT(slotEntryCopy()));
    pieMenu->insertItem(QIcon(res + QStringLiteral("icon-baubericht-loeschen.png")), this, SLOT(slotEntryDelete()));
    pieMenu->insertItem(QIcon(res + QStringLiteral("icon-baubericht-senden-email.png")), this, SLOT(slotEntryMail()));

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HNXEntryListWidgetClass"));
    resize(200, 436);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    setSizePolicy(policy);
    setMinimumSize(170, 0);
    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(0, 0, 0, 0);
    tableViewEntriesAll = new HNXTableView(this);
    tableViewEntriesAll->setObjectName(QStringLiteral("tableViewEntriesAll"));
    vboxLayout->addWidget(tableViewEntriesAll);
    QMetaObject::connectSlotsByName(this);

    tableViewEntriesAll->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableViewEntriesAll->setButtonBigviewVisible(false);
    tableViewEntriesAll->setButtonAddVisible(false);
    tableViewEntriesAll->setButtonDeleteVisible(false);
    tableViewEntriesAll->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableViewEntriesAll->setSortingEnabled(true);

    connect(tableViewEntriesAll, &HNXTableView::right_mouse_btn_signal, this, &HNXEntryListWidget::display_piemenu);

    pieMenu->hide();
    MfEventsController::instance()->subscribe(this, MfEventType::TableCurrentRowChanged);
}

HNXEntryListWidget::~HNXEntryListWidget()
{
    MfEventsController::instance()->unsubscribe(this);
}

void HNXEntryListWidget::applyColumnWidths(bool showIds)
{
    if (showIds) {
        tableViewEntriesAll->setFieldWidth(fieldUserId, 0, 40);
        tableViewEntriesAll->setFieldWidth(fieldNumber, 2, 60);
        tableViewEntriesAll->setFieldWidth(fieldDate, 2, 40);
    } else {
        tableViewEntriesAll->setFieldWidth(fieldNumber, 2, 50);
        tableViewEntriesAll->setFieldWidth(fieldDate, 2, 50);
    }
    widenToFit(showIds ? 60 : 50, showIds ? 40 : 50, showIds ? 40 : 0);
    tableViewEntriesAll->adjustColumnWidths();
    tableViewEntriesAll->horizontalHeader()->setStretchLastSection(true);
}

// The number and date columns share what is left of the list's width. A narrow list
// cuts "Bericht 002 (Entwurf)" or a long translated header, so the list asks for the width at
// which each shared column holds its widest entry and its title.
void HNXEntryListWidget::widenToFit(int numberPercent, int datePercent, int fixedWidth)
{
    if (!entryModel)
        return;
    QHeaderView *header = tableViewEntriesAll->horizontalHeader();
    const int margins =
        2 * (tableViewEntriesAll->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tableViewEntriesAll) + 1);
    auto needed = [&](const QString &field, int percent) {
        const int column = entryModel->fieldIndex(field);
        if (column < 0 || percent <= 0)
            return 0;
        int content = header->sectionSizeHint(column);
        for (int row = 0; row < entryModel->rowCount(); ++row)
            content = qMax(content, tableViewEntriesAll->fontMetrics().horizontalAdvance(
                                        entryModel->index(row, column).data().toString()) +
                                        margins);
        return (content * 100 + percent - 1) / percent;
    };
    const int shared = qMax(needed(fieldNumber, numberPercent), needed(fieldDate, datePercent));
    // The same deductions the view makes before sharing out the rest.
    const int chrome = fixedWidth + tableViewEntriesAll->verticalScrollBar()->sizeHint().width() +
                       tableViewEntriesAll->verticalHeader()->sizeHint().width() + 5 +
                       2 * tableViewEntriesAll->frameWidth();
    setMinimumWidth(qMax(170, shared + chrome));
}

void HNXEntryListWidget::slotDocumentOpened(HNXDocument *document)
{
    entryModel = document->modelEntryAll();
    if (!entryModel)
        return;
    document->updateDraftMarkers();
    entryModel->submit();
    const bool showIds = document->hasUserIds();

    tableViewEntriesAll->setModel(entryModel);
    tableViewEntriesAll->hideAllColumns();
    if (showIds)
        tableViewEntriesAll->setFieldHidden(fieldUserId, false);
    tableViewEntriesAll->setFieldHidden(fieldNumber, false);
    tableViewEntriesAll->setFieldHidden(fieldDate, false);
    tableViewEntriesAll->setFieldHidden(fieldLocked, true);
    applyColumnWidths(showIds);

    const int numberColumn = entryModel->fieldIndex(fieldNumber);
    tableViewEntriesAll->setSortIndicator(numberColumn, Qt::DescendingOrder);
    // Through the view's own sort, which submits first: a plain model sort re-reads the rows and
    // would drop the draft markers just put right when the indicator was already set (a diary
    // opened after another one).
    tableViewEntriesAll->sortByColumn(numberColumn);

    // The author goes between number and date. Columns are found by name, so that
    // a diary whose table has another column order shows the same.
    QHeaderView *header = tableViewEntriesAll->horizontalHeader();
    const int userIdColumn = entryModel->fieldIndex(fieldUserId);
    if (showIds && userIdColumn >= 0)
        header->moveSection(header->visualIndex(userIdColumn), header->visualIndex(numberColumn) + 1);
    tableViewEntriesAll->repaint();

    connect(tableViewEntriesAll, &HNXTableView::beforeSorting, document, &HNXDocument::checkForSubmit,
            Qt::UniqueConnection);
    connect(tableViewEntriesAll->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HNXEntryListWidget::rowChanged, Qt::UniqueConnection);
    // Every submit reads the reports again and the table loses its current row: it takes the
    // editor's report again, so that the list never highlights a report the editor does not show.
    connect(entryModel, &QAbstractItemModel::modelReset, this, &HNXEntryListWidget::followEditor, Qt::UniqueConnection);
    connect(entryModel, &QAbstractItemModel::dataChanged, this, &HNXEntryListWidget::lockStateMayHaveChanged,
            Qt::UniqueConnection);
}

void HNXEntryListWidget::slotShowUserIds(HNXDocument *document)
{
    if (!document || !entryModel)
        return;
    const bool showIds = document->hasUserIds();
    tableViewEntriesAll->setFieldHidden(fieldUserId, !showIds);
    tableViewEntriesAll->setFieldHidden(fieldLocked, true);
    applyColumnWidths(showIds);
    // Ids that come later are shown first: author, number, date; a header
    // arranged at opening keeps its order.
    QHeaderView *header = tableViewEntriesAll->horizontalHeader();
    const int userIdColumn = entryModel->fieldIndex(fieldUserId);
    const int numberColumn = entryModel->fieldIndex(fieldNumber);
    const int dateColumn = entryModel->fieldIndex(fieldDate);
    if (showIds && userIdColumn >= 0 && header->visualIndex(userIdColumn) > header->visualIndex(dateColumn))
        header->moveSection(header->visualIndex(userIdColumn), header->visualIndex(numberColumn));
    tableViewEntriesAll->repaint();
}

void HNXEntryListWidget::slotDocumentClosed(HNXDocument *)
{
    if (tableViewEntriesAll->selectionModel())
        disconnect(tableViewEntriesAll->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   &HNXEntryListWidget::rowChanged);
    if (entryModel)
        disconnect(entryModel, nullptr, this, nullptr);
    tableViewEntriesAll->setModel(nullptr);
    entryModel = nullptr;
    editorEntryId = -1;
    requestedEntryId = -1;
}

void HNXEntryListWidget::slot_entryWidget_currentRowChanged(int row)
{
    if (!entryModel)
        return;
    editorEntryId = row < 0 ? -1 : entryId(row).toInt();
    if (row < 0)
        return;
    requestedEntryId = editorEntryId;
    followEditor();
    // The calendar follows every move of the editor (commands, opening a diary), not only picks in
    // the list.
    emitDateOf(row);
}

void HNXEntryListWidget::followEditor()
{
    QItemSelectionModel *selection = tableViewEntriesAll->selectionModel();
    if (!entryModel || !selection || editorEntryId < 0)
        return;
    const int row = entryModel->rowById(editorEntryId);
    if (row < 0 || selection->currentIndex().row() == row)
        return;
    following = true;
    selection->setCurrentIndex(entryModel->index(row, entryModel->fieldIndex(fieldNumber)),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    following = false;
    announceLockState(row);
}

void HNXEntryListWidget::lockStateMayHaveChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Finishing the shown report changes its row in place, without any row change; other edits
    // of the row (every field the form writes back) say nothing new.
    const int row = tableViewEntriesAll->currentIndex().row();
    if (row >= 0 && topLeft.row() <= row && row <= bottomRight.row() &&
        entryModel->record(row).value(fieldLocked).toBool() != announcedLocked)
        announceLockState(row);
}

void HNXEntryListWidget::announceLockState(int row)
{
    announcedLocked = entryModel->record(row).value(fieldLocked).toBool();
    if (announcedLocked)
        emit rowChangedToLockedEntry();
    else
        emit rowChangedToUnlockedEntry();
}

QVariant HNXEntryListWidget::entryId(int row) const
{
    return entryModel ? entryModel->value(row, fieldId, Qt::EditRole) : QVariant();
}

void HNXEntryListWidget::emitDateOf(int row)
{
    // The model gives the date in its ISO text form; a date that does not parse
    // is left out.
    const QString text = entryModel ? entryModel->value(row, fieldDate, Qt::EditRole).toString() : QString();
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        emit dateSelected(date);
}

void HNXEntryListWidget::moveEditorTo(int row, const QVariant &leftId)
{
    MfEventsController *bus = MfEventsController::instance();
    bus->post(MfEventType::BeforeEntryChange, leftId);
    bus->post(MfEventType::GotoEntryRow, row);
    rowChangePending = false;
    requestedEntryId = entryId(row).toInt();
    if (entryModel)
        emitDateOf(row);
    bus->post(MfEventType::AfterEntryChange, entryId(row));
}

void HNXEntryListWidget::rowChanged(QModelIndex actIndex, QModelIndex prevIndex)
{
    if (!actIndex.isValid() || following)
        return;
    currentRow = actIndex.row();
    previousRow = prevIndex.isValid() ? prevIndex.row() : -1;
    rowChangePending = true;
    if (currentRow == previousRow)
        return;
    // The table taking back the report it had before its model was read again (a re-sort) is
    // no pick.
    if (previousRow == -1 && entryId(currentRow).toInt() == requestedEntryId)
        return;
    // A pick while the table had no current row (its model was read again) moves the editor at
    // once as well, leaving no report: waiting for the click would depend on whether the bus
    // delivers between press and release, which a quick tap does not give it time for.
    moveEditorTo(currentRow, previousRow == -1 ? QVariant() : entryId(previousRow));
}

void HNXEntryListWidget::on_tableViewEntriesAll_clicked(QModelIndex index)
{
    // Covers the first pick after the table lost its current row, unless the row change has
    // already moved the editor there.
    if (!rowChangePending || currentRow < 0 || previousRow != -1 || entryId(index.row()).toInt() == requestedEntryId)
        return;
    moveEditorTo(index.row(), QVariant());
}

void HNXEntryListWidget::customEvent(QEvent *event)
{
    if (int(event->type()) != MfEventType::TableCurrentRowChanged)
        return;
    const auto *e = static_cast<MfEvent *>(event);
    currentRow = e->first().toInt();
    previousRow = e->second().toInt();
    rowChangePending = true;
    if (!entryModel)
        return;
    // The event comes from any table view, with that table's rows; while the list shows the
    // editor's report, the commands follow that report and not a row number of another table.
    const int shown = tableViewEntriesAll->currentIndex().row();
    announceLockState(shown >= 0 ? shown : currentRow);
}

void HNXEntryListWidget::display_piemenu(QModelIndex index)
{
    if (!index.isValid() || !entryModel)
        return;
    pieMenuRow = index.row();
    const bool locked = entryModel->record(pieMenuRow).value(fieldLocked).toBool();
    // An item is offered only while some part of the program carries out its command (printing
    // and mail connect theirs once they exist); a finished report is neither renumbered nor deleted.
    const auto offered = [this](auto signal) { return isSignalConnected(QMetaMethod::fromSignal(signal)); };
    pieMenu->setItemEnabled(!locked && offered(&HNXEntryListWidget::doEntryAllAlterNumber), pieItemAlterNumber);
    pieMenu->setItemEnabled(offered(&HNXEntryListWidget::doEntryAllPrint), pieItemPrint);
    pieMenu->setItemEnabled(offered(&HNXEntryListWidget::doEntryAllPdf), pieItemPdf);
    pieMenu->setItemEnabled(offered(&HNXEntryListWidget::doEntryAllCopy), pieItemCopy);
    pieMenu->setItemEnabled(!locked && offered(&HNXEntryListWidget::doEntryAllDelete), pieItemDelete);
    pieMenu->setItemEnabled(offered(&HNXEntryListWidget::doEntryAllMail), pieItemMail);
    pieMenu->popup(QCursor::pos());
}

int HNXEntryListWidget::takePieMenuRow()
{
    const int row = pieMenuRow;
    pieMenuRow = -1;
    return row;
}

#define HNX_PIE_SLOT(slotName, signalName)                                                                             \
    void HNXEntryListWidget::slotName()                                                                                \
    {                                                                                                                  \
        const int row = takePieMenuRow();                                                                              \
        if (row != -1)                                                                                                 \
            emit signalName(row);                                                                                      \
    }
HNX_PIE_SLOT(slotEntryAlterNumber, doEntryAllAlterNumber)
HNX_PIE_SLOT(slotEntryPrint, doEntryAllPrint)
HNX_PIE_SLOT(slotEntryPdf, doEntryAllPdf)
HNX_PIE_SLOT(slotEntryCopy, doEntryAllCopy)
HNX_PIE_SLOT(slotEntryDelete, doEntryAllDelete)
HNX_PIE_SLOT(slotEntryMail, doEntryAllMail)
#undef HNX_PIE_SLOT
