/*
 * Moves and copies rows by drag and drop within one table model. mimeData writes row numbers into
 * a payload, and dropMimeData hands it to dropCopy, dropMove or dropPhotoBlock by action and
 * table. Their common path is to block the model's signals, submit pending edits, find the rows
 * again by id and rewrite fields or pos values; copies in the time recording skip the submit.
 * Moves do their writing under a TransactionGuard, and a failed one reloads the model. finishDrop
 * tells the views only once the signal blocker is gone, and the focus signals follow it.
 */
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxsqltablemodel.h"
#include "transactionguard.h"

#include <QDataStream>
#include <QMimeData>
#include <QSignalBlocker>
#include <QSqlRecord>

#include <algorithm>

// Payloads: photo lists drag a stream of row numbers, progress and task lists a stream of the
// row number and its type, every other table the row number as plain text. Numbers are
// decimal ASCII. Beside the payload a drag carries the identity of the model it came from.

namespace
{
const QString kId = QStringLiteral("id");
const QString kPos = QStringLiteral("pos");
const QString kType = QStringLiteral("type");

// Decides how mimeData writes a payload, how readDraggedRow reads it and whether typeMatches
// compares types, so a table added here changes all three together.
bool isStreamWithType(const QString &table)
{
    return table == QLatin1String("entry_progress") || table == QLatin1String("entry_task");
}

bool isPhotoTable(const QString &table)
{
    return table == QLatin1String("entry_photo");
}

// Reads every element of a stream payload; false when the bytes are not such a stream.
bool readStream(const QByteArray &payload, QList<QByteArray> *elements)
{
    QDataStream stream(payload);
    while (!stream.atEnd()) {
        QByteArray element;
        stream >> element;
        // A cut-off element ends the loop here, with the elements before it already in the list,
        // so callers drop the list on false. An empty payload gives true and no elements, which
        // callers test for themselves.
        if (stream.status() != QDataStream::Ok)
            return false;
        elements->append(element);
    }
    return true;
}

// Writes *row even when it returns false: "-3" leaves -3 there. The upper bound is left to the
// callers, who know the row count.
bool toRow(const QByteArray &text, int *row)
{
    bool ok = false;
    *row = text.toInt(&ok);
    return ok && *row >= 0;
}

// Columns a copy drop leaves as they are on the target row.
bool keepsOnCopy(const QString &table, const QString &field)
{
    if (field == QLatin1String("id") || field == QLatin1String("entry_id") || field == QLatin1String("pos"))
        return true;
    if (table == QLatin1String("entry_time_recording"))
        return field == QLatin1String("workforce_id");
    if (table == QLatin1String("entry_workforce"))
        return field == QLatin1String("person_count") || field == QLatin1String("person_type") ||
               field == QLatin1String("man_hours");
    return false;
}
} // namespace

QString HNXSqlTableModel::dragMimeType() const
{
    return QStringLiteral("application/vnd.merkfolio2.") + tableName();
}

QString HNXSqlTableModel::dragSourceMimeType()
{
    return QStringLiteral("application/x-merkfolio2-drag-source");
}

QStringList HNXSqlTableModel::mimeTypes() const
{
    return {dragMimeType()};
}

QMimeData *HNXSqlTableModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    const QString table = tableName();
    QByteArray payload;
    if (isPhotoTable(table)) {
        const int caption = fieldIndex(QStringLiteral("caption"));
        QDataStream stream(&payload, QIODevice::WriteOnly);
        // A selected row brings an index for each selected column; taking only the caption column
        // writes its number once. Without a caption cell the payload stays empty and
        // dropPhotoBlock refuses it.
        for (const QModelIndex &index : indexes)
            if (index.column() == caption)
                stream << QByteArray::number(index.row());
    } else if (isStreamWithType(table)) {
        // Only the row of the first index travels, however many are selected, because dropCopy and
        // dropMove handle a single row.
        const int row = indexes.first().row();
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << QByteArray::number(row) << QByteArray::number(value(row, kType, Qt::EditRole).toInt());
    } else {
        payload = QByteArray::number(indexes.first().row());
    }
    auto *data = new QMimeData;
    data->setData(dragMimeType(), payload);
    data->setData(dragSourceMimeType(), m_dragSourceId);
    return data;
}

Qt::DropActions HNXSqlTableModel::supportedDropActions() const
{
    const QString table = tableName();
    if (isPhotoTable(table) || (table == QLatin1String("entry_progress") && section == 2))
        return Qt::MoveAction;
    return Qt::CopyAction | Qt::MoveAction;
}

bool HNXSqlTableModel::isOwnDrag(const QMimeData *data) const
{
    // The row numbers of a payload only mean something in the model that wrote them.
    return data && data->hasFormat(dragSourceMimeType()) && data->data(dragSourceMimeType()) == m_dragSourceId;
}

bool HNXSqlTableModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                       const QModelIndex &parent) const
{
    return QSqlTableModel::canDropMimeData(data, action, row, column, parent) && isOwnDrag(data);
}

// Expects a mime object that dropMimeData has already checked for null. A row number past the end
// is refused, and *type stays empty for plain text payloads and for streams with just one element.
bool HNXSqlTableModel::readDraggedRow(const QMimeData *mime, int *row, QByteArray *type) const
{
    const QByteArray payload = mime->data(dragMimeType());
    if (payload.isEmpty())
        return false;
    if (!isStreamWithType(tableName()))
        return toRow(payload, row) && *row < rowCount();
    QList<QByteArray> elements;
    if (!readStream(payload, &elements) || elements.isEmpty() || !toRow(elements.first(), row) || *row >= rowCount())
        return false;
    if (elements.size() > 1)
        *type = elements.at(1);
    return true;
}

bool HNXSqlTableModel::typeMatches(const QByteArray &draggedType, int targetRow) const
{
    // Delays and defects share one table: a row dragged from another type's list is refused.
    if (!isStreamWithType(tableName()))
        return true;
    // Compared as the decimal text mimeData wrote, so "2" matches type 2; an empty type matches
    // nothing.
    return !draggedType.isEmpty() && draggedType == QByteArray::number(value(targetRow, kType, Qt::EditRole).toInt());
}

// The row and column arguments go unused: the target is the row of parent. A drop between rows or
// on empty space brings an invalid parent, which the handlers turn into target -1 and refuse.
bool HNXSqlTableModel::dropMimeData(const QMimeData *mime, Qt::DropAction action, int /*row*/, int /*column*/,
                                    const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!mime || !mime->hasFormat(dragMimeType()) || !isOwnDrag(mime))
        return false;
    if (action != Qt::CopyAction && action != Qt::MoveAction)
        return true;
    const QString table = tableName();
    if (action == Qt::MoveAction && isPhotoTable(table))
        return dropPhotoBlock(mime, parent);
    if (!isRowDropTable(table))
        return true;
    return action == Qt::CopyAction ? dropCopy(mime, parent) : dropMove(mime, parent);
}

void HNXSqlTableModel::finishDrop(int rowsBefore, bool rewritten)
{
    // The drop worked while the views did not listen. Submitting may also have dropped rows
    // that were marked for removal, so the views may need to start over.
    if (rowCount() != rowsBefore) {
        // The rows have changed already; this empty reset just makes the views read everything
        // anew, as when 10 rows became 9.
        beginResetModel();
        endResetModel();
    } else if (rewritten && rowCount() > 0 && columnCount() > 0) {
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        emit dataChanged(cellIndex(0, 0), cellIndex(rowCount() - 1, columnCount() - 1));
    }
}

int HNXSqlTableModel::submitKeepingRow(int row)
{
    // Submitting drops rows that were marked for removal, so row numbers taken before may point
    // at another record afterwards: follow the record by its id.
    const int id = (row >= 0 && row < rowCount()) ? value(row, kId, Qt::EditRole).toInt() : 0;
    if (!submitAllLogged() || id == 0)
        return -1;
    return rowById(id);
}

bool HNXSqlTableModel::dropCopy(const QMimeData *mime, const QModelIndex &parent)
{
    const int rowsBefore = rowCount();
    const QString table = tableName();
    const bool timeRecording = table == QLatin1String("entry_time_recording");
    int target = parent.isValid() ? parent.row() : -1;
    bool copied = false;
    {
        // The blocker ends with this inner block; otherwise finishDrop's signals would be
        // swallowed too.
        QSignalBlocker blocker(this);
        int source = -1;
        QByteArray type;
        if (!readDraggedRow(mime, &source, &type))
            return false;
        // Copies in the time recording stay pending until its dialog is confirmed.
        if (!timeRecording && target >= 0 && target < rowCount()) {
            // The id is read before the submit. If row 2 is marked for removal and the target is
            // row 6, it stands at row 5 afterwards, and rowById finds it there.
            const int targetId = value(target, kId, Qt::EditRole).toInt();
            source = submitKeepingRow(source);
            target = rowById(targetId);
        }
        if (source >= 0 && target >= 0 && target < rowCount() &&
            value(source, kId, Qt::EditRole) != value(target, kId, Qt::EditRole) && typeMatches(type, target)) {
            const QSqlRecord fields = record();
            for (int column = 0; column < fields.count(); ++column)
                if (!keepsOnCopy(table, fields.fieldName(column)))
                    setData(cellIndex(target, column), data(cellIndex(source, column), Qt::EditRole), Qt::EditRole);
            copied = timeRecording || submitAllLogged();
        }
    }
    finishDrop(rowsBefore, copied);
    if (!copied)
        return false;
    const QModelIndex focus = cellIndex(target, parent.column());
    if (focus.isValid())
        emit setItemFocus(focus);
    if (timeRecording)
        emit calculateHours4TimeRecording();
    return true;
}

bool HNXSqlTableModel::movePos(int source, int target)
{
    // The row is removed and inserted again with the pos of the target, every row in between
    // taking its neighbour's pos; one transaction, so that a failure loses no row.
    TransactionGuard guard(m_document);
    if (!guard.isActive())
        return false;
    const QSqlRecord moving = record(source);
    // pos holds the value that the next row takes over. With pos 1 to 5, moving row 3 to row 1
    // starts with 4: the row with 3 gets 4, the row with 2 gets 3, and the moved row receives the
    // 2 left over.
    int pos = value(source, kPos, Qt::EditRole).toInt();
    if (!removeRows(source, 1) || !submitAllLogged())
        return false;
    const bool upwards = target < source;
    // The source is gone by now, so the rows below it have moved up by one. Moving row 1 to row 3
    // therefore renumbers rows 1 and 2, which were rows 2 and 3.
    const int first = upwards ? source - 1 : source;
    const int last = upwards ? target : target - 1;
    const int step = upwards ? -1 : 1;
    for (int row = first; upwards ? row >= last : row <= last; row += step) {
        const int previous = value(row, kPos, Qt::EditRole).toInt();
        if (!setValue(row, kPos, pos) || !submitAllLogged())
            return false;
        pos = previous;
    }
    QSqlRecord moved = moving;
    moved.setValue(kPos, pos);
    if (!insertRecord(upwards ? target : target - 1, moved) || !submitAllLogged())
        return false;
    return !m_document || guard.commit();
}

bool HNXSqlTableModel::dropMove(const QMimeData *mime, const QModelIndex &parent)
{
    if (tableName() == QLatin1String("company") && m_document)
        m_document->masterDataChanged.companyOrderChanged = true;
    const int rowsBefore = rowCount();
    int target = parent.isValid() ? parent.row() : -1;
    bool moved = false;
    bool rewritten = false;
    {
        QSignalBlocker blocker(this);
        int source = -1;
        QByteArray type;
        if (!readDraggedRow(mime, &source, &type) || target < 0 || target >= rowCount())
            return false;
        const int targetId = value(target, kId, Qt::EditRole).toInt();
        source = submitKeepingRow(source);
        target = rowById(targetId);
        if (source >= 0 && target >= 0 && value(source, kPos, Qt::EditRole) != value(target, kPos, Qt::EditRole) &&
            typeMatches(type, target)) {
            // Set before the outcome is known: a failed move reloads the model, and the views must
            // hear of that as well.
            rewritten = true;
            moved = movePos(source, target);
            if (!moved) {
                // The database is back where it was; so must be the model.
                select();
                fetchAll();
                qWarning("A row could not be moved; nothing was changed.");
            }
        }
    }
    finishDrop(rowsBefore, rewritten);
    if (!moved)
        return false;
    // The moved row took the target's old pos, so in a list ordered by pos it now stands at the
    // target's row number, whether it came from above or from below.
    const QModelIndex focus = cellIndex(target, parent.column());
    if (focus.isValid())
        emit setItemFocus(focus);
    return true;
}

bool HNXSqlTableModel::dropPhotoBlock(const QMimeData *mime, const QModelIndex &parent)
{
    const int rowsBefore = rowCount();
    int first = -1;
    int count = 0;
    bool moved = false;
    bool rewritten = false;
    {
        QSignalBlocker blocker(this);
        QList<QByteArray> elements;
        if (!readStream(mime->data(dragMimeType()), &elements) || elements.isEmpty())
            return false;
        QList<int> rows;
        for (const QByteArray &element : qAsConst(elements)) {
            int row = -1;
            if (!toRow(element, &row) || row >= rowCount())
                return false;
            rows << row;
        }
        // Selected rows may arrive in any order. Once sorted, each number must be one above the
        // last: 3, 4, 6 fails at 6, and a duplicate such as 4, 4 fails too.
        std::sort(rows.begin(), rows.end());
        for (int i = 1; i < rows.size(); ++i) {
            if (rows.at(i) != rows.at(i - 1) + 1) {
                HNXPrompt::information(nullptr, tr("Drag&Drop-Fehler"),
                                       tr("Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!"),
                                       QMessageBox::Ok);
                return false;
            }
        }
        count = rows.size();
        int t = parent.isValid() ? parent.row() : -1;
        if (t < 0 || t >= rowCount())
            return false;
        const int lastId = value(rows.last(), kId, Qt::EditRole).toInt();
        const int targetId = value(t, kId, Qt::EditRole).toInt();
        const int f = submitKeepingRow(rows.first());
        const int l = rowById(lastId);
        t = rowById(targetId);
        // A block that lost rows to the submit is no longer the block that was dragged.
        if (f < 0 || t < 0 || l - f + 1 != count)
            return false;
        TransactionGuard guard(m_document);
        if (!guard.isActive())
            return false;
        rewritten = true;
        bool ok = true;
        // Upwards: with pos 1 to 5, block rows 3 and 4 and target row 1, d is 2. Rows 1 and 2 go
        // from 2 and 3 to 4 and 5, and the block gets 2 and 3.
        if (t < f) {
            const int d = value(t, kPos, Qt::EditRole).toInt();
            for (int row = t; row < f; ++row)
                ok = ok && setValue(row, kPos, value(row, kPos, Qt::EditRole).toInt() + count);
            for (int i = 0; i < count; ++i)
                ok = ok && setValue(f + i, kPos, d + i);
            first = t;
        } else if (t > l) {
            // Downwards: with pos 1 to 4, block rows 0 and 1 and target row 3, p is 4. Rows 2 and
            // 3 get 1 and 2, the block gets 3 and 4, and it then starts at row 3 + 1 - 2 = 2.
            const int p = value(t, kPos, Qt::EditRole).toInt();
            for (int row = l + 1; row <= t; ++row)
                ok = ok && setValue(row, kPos, value(row, kPos, Qt::EditRole).toInt() - count);
            for (int i = 0; i < count; ++i)
                ok = ok && setValue(f + i, kPos, p - count + 1 + i);
            first = t + 1 - count;
        } else {
            // Dropped on itself, the block keeps its pos values, yet once the submit succeeds the
            // drop counts as moved and the block is selected again.
            first = f;
        }
        moved = ok && submitAllLogged() && (!m_document || guard.commit());
        if (!moved) {
            // The guard still lives at this point, so it is rolled back by hand; otherwise select
            // could read the values that are about to be undone.
            guard.rollback();
            select();
            fetchAll();
        }
    }
    finishDrop(rowsBefore, rewritten);
    if (!moved)
        return false;
    // These come after finishDrop, since a model reset clears the views' selection.
    emit setItemFocus(first, parent.isValid() ? parent.column() : -1);
    emit reselectRows(first, count);
    return true;
}
