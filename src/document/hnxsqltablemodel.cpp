/*
 * Shows and edits one database table as typed cells, with ids of other lists shown as readable
 * text. Column types and relation kinds are declared by field name after the table is set and are
 * kept by column number. On the way out data() turns ids into text for display and other values
 * into their declared type; on the way in setData() converts to that type. The accessors by row,
 * id and field name all end in these two. Under manual submit, edits wait in the base model until
 * submitAllLogged(), and pendingEdits() with revertTo() takes and restores a snapshot of them.
 */
#include "hnxsqltablemodel.h"

#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxlogging.h"
#include "hnxshell.h"

#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QIcon>
#include <QPixmap>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QUuid>

namespace
{
const QString kPersonSeparator = QStringLiteral("  ");
} // namespace

// Decides for flags() which tables accept row drops. Photo lists are not in this list because
// flags() names entry_photo itself.
bool HNXSqlTableModel::isRowDropTable(const QString &table)
{
    static const QStringList tables = {QStringLiteral("entry_attendee"),
                                       QStringLiteral("entry_workforce"),
                                       QStringLiteral("entry_progress"),
                                       QStringLiteral("entry_task"),
                                       QStringLiteral("entry_constructionmeasure"),
                                       QStringLiteral("entry_constructionmaterial"),
                                       QStringLiteral("entry_scheduleddelivery"),
                                       QStringLiteral("entry_telephone_notice"),
                                       QStringLiteral("entry_concern"),
                                       QStringLiteral("entry_time_recording"),
                                       QStringLiteral("entry_equipment"),
                                       QStringLiteral("company")};
    return tables.contains(table);
}

// The document is the parent when that is an HNXDocument, otherwise null; relation lookups then
// find no list and photo tool tips stay empty. The random id differs for each model object, so two
// models of the same table can be told apart in a drag.
HNXSqlTableModel::HNXSqlTableModel(int tableKind, QObject *parent, QSqlDatabase db)
    : QSqlTableModel(parent, db), m_document(qobject_cast<HNXDocument *>(parent)), m_tableKind(tableKind),
      m_dragSourceId(QUuid::createUuid().toByteArray())
{
    setObjectName(tableDisplayName(tableKind));
}

QString HNXSqlTableModel::tableDisplayName(int kind)
{
    // Indexed by TableKind, so the order must follow the enum and a new kind needs its entry at
    // its own number. The null entry keeps place 22 (EntryAll), which has no name and gives an
    // empty string; without it TimeRecording (23) and all later kinds would take the wrong name.
    static const char *const names[] = {QT_TR_NOOP("Bau-Besetzung"),
                                        QT_TR_NOOP("Verzüge"),
                                        QT_TR_NOOP("Behinderungen"),
                                        QT_TR_NOOP("Mängel"),
                                        QT_TR_NOOP("Abnahmen"),
                                        QT_TR_NOOP("Bilder Leistungsstand"),
                                        QT_TR_NOOP("Bilder Mängel"),
                                        QT_TR_NOOP("Bilder Behinderungen"),
                                        QT_TR_NOOP("Weisungen"),
                                        QT_TR_NOOP("Zusatzleistungen"),
                                        QT_TR_NOOP("Baumaßnahmen"),
                                        QT_TR_NOOP("Baustoffe"),
                                        QT_TR_NOOP("Übergaben"),
                                        QT_TR_NOOP("Meta"),
                                        QT_TR_NOOP("HNX"),
                                        QT_TR_NOOP("Addressliste"),
                                        QT_TR_NOOP("Firma1"),
                                        QT_TR_NOOP("Firma2"),
                                        QT_TR_NOOP("AddresslistEintrag"),
                                        QT_TR_NOOP("Person"),
                                        QT_TR_NOOP("Telefon-Notizen"),
                                        QT_TR_NOOP("Bedenkenanmeldungen"),
                                        nullptr,
                                        QT_TR_NOOP("Zeiterfassung"),
                                        QT_TR_NOOP("Geräte und Maschinen"),
                                        QT_TR_NOOP("Bilder Baumaßnahmen"),
                                        QT_TR_NOOP("Bilder Baustoffe")};
    if (kind < 0 || kind >= int(sizeof(names) / sizeof(names[0])) || !names[kind])
        return QString();
    return tr(names[kind]);
}

// fieldIndex() searches the model's current record, so the table must be set before types and
// relations are declared. They are stored under the column number and do not follow a later change
// of the column order.
void HNXSqlTableModel::setFieldType(const QString &fieldName, int type)
{
    const int column = fieldIndex(fieldName);
    m_fieldNames[column] = fieldName;
    m_fieldTypes[column] = type;
}

void HNXSqlTableModel::setFieldRelation(const QString &fieldName, int relationKind)
{
    m_fieldRelations[fieldIndex(fieldName)] = relationKind;
}

bool HNXSqlTableModel::setHeaderData(const QString &fieldName, Qt::Orientation orientation, const QVariant &value,
                                     int role)
{
    return QSqlTableModel::setHeaderData(fieldIndex(fieldName), orientation, value, role);
}

QModelIndex HNXSqlTableModel::cellIndex(int row, int column) const
{
    return index(row, column, QModelIndex());
}

// An unknown field or a row outside the model gives an invalid index. Through it value() returns
// an invalid variant and setValue() returns false, so callers need no check of their own before
// the call.
QModelIndex HNXSqlTableModel::modelIndex(int row, const QString &fieldName) const
{
    const int column = fieldIndex(fieldName);
    if (column < 0)
        return QModelIndex();
    return cellIndex(row, column);
}

QModelIndex HNXSqlTableModel::indexById(int id, const QString &fieldName)
{
    const int row = rowById(id);
    if (row < 0)
        return QModelIndex();
    return modelIndex(row, fieldName);
}

QVariant HNXSqlTableModel::value(int row, const QString &fieldName, int role) const
{
    return data(modelIndex(row, fieldName), role);
}

QVariant HNXSqlTableModel::valueById(int id, const QString &fieldName, int role)
{
    return data(indexById(id, fieldName), role);
}

bool HNXSqlTableModel::setValue(int row, const QString &fieldName, const QVariant &value, int role)
{
    return setData(modelIndex(row, fieldName), value, role);
}

bool HNXSqlTableModel::setValueById(int id, const QString &fieldName, const QVariant &value, int role)
{
    return setData(indexById(id, fieldName), value, role);
}

// The SQLite driver does not report the size of a result, so Qt loads rows in portions and
// rowCount() counts just those loaded so far. A loop over rowCount() without this call would
// silently miss the end of a long table.
void HNXSqlTableModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

// A linear search that returns the first match. It may load rows, which is why this method and the
// ById accessors built on it are not const.
int HNXSqlTableModel::rowById(int id)
{
    fetchAll();
    const int column = fieldIndex(QStringLiteral("id"));
    if (column < 0)
        return -1;
    for (int row = 0, n = rowCount(); row < n; ++row)
        if (data(cellIndex(row, column), Qt::DisplayRole).toInt() == id)
            return row;
    return -1;
}

int HNXSqlTableModel::rowByFirstColumn(int value)
{
    fetchAll();
    for (int row = 0, n = rowCount(); row < n; ++row)
        if (data(cellIndex(row, 0), Qt::DisplayRole).toInt() == value)
            return row;
    return -1;
}

// Loading everything first makes rowCount() the true end; otherwise the new row would land in the
// middle of the stored ones.
int HNXSqlTableModel::appendRow(const QHash<QString, QVariant> &values)
{
    fetchAll();
    const int row = rowCount();
    return insertRowWithValues(row, values) ? row : -1;
}

bool HNXSqlTableModel::insertRowWithValues(int row, const QHash<QString, QVariant> &values)
{
    fetchAll();
    if (!insertRows(row, 1))
        return false;
    // The hash gives the fields in no fixed order, so no value may depend on another being set
    // before it. A name that is no column of the table makes setData() fail, and with it the whole
    // row.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (!setData(modelIndex(row, it.key()), it.value(), Qt::EditRole)) {
            // A half-filled row must not wait in the model for the next submit.
            revertRow(row);
            return false;
        }
    }
    return true;
}

// The search starts at 0, so an empty table gives 0 and the result is never negative. Rows
// inserted but not yet submitted count too, if their id is set.
int HNXSqlTableModel::maxId()
{
    fetchAll();
    int result = 0;
    for (int row = 0, n = rowCount(); row < n; ++row)
        result = qMax(result, value(row, QStringLiteral("id"), Qt::EditRole).toInt());
    return result;
}

int HNXSqlTableModel::maxPos()
{
    fetchAll();
    const int column = fieldIndex(QStringLiteral("pos"));
    if (column <= 0 || rowCount() == 0)
        return 0;
    // The search starts from the first row's value and not from 0, so negative positions survive:
    // -5 and -2 give -2.
    int result = data(cellIndex(0, column), Qt::EditRole).toInt();
    for (int row = 1, n = rowCount(); row < n; ++row)
        result = qMax(result, data(cellIndex(row, column), Qt::EditRole).toInt());
    return result;
}

bool HNXSqlTableModel::submitAllLogged()
{
    fetchAll();
    const bool ok = submitAll();
    // A successful manual submit makes Qt read the table again, which starts with a first portion
    // of rows only. Row numbers kept from before the call may now mean other rows; find them again
    // by id.
    fetchAll();
    if (!ok)
        qWarning("SQL-Error: %s\n", lastError().text().toLocal8Bit().constData());
    return ok;
}

// A primary key of one column is preferred. With a combined key or none the id column serves, and
// an empty result means that rows cannot be found again after a reload.
QString HNXSqlTableModel::keyField() const
{
    const QSqlIndex key = primaryKey();
    if (key.count() == 1)
        return key.fieldName(0);
    return record().indexOf(QStringLiteral("id")) >= 0 ? QStringLiteral("id") : QString();
}

// Compares values as record() gives them, without the declared types, which matches the keys
// pendingEdits() took the same way. Being const it cannot load rows, so revertTo() calls
// fetchAll() beforehand.
int HNXSqlTableModel::rowOfKey(const QString &field, const QVariant &key) const
{
    for (int row = 0, n = rowCount(); row < n; ++row)
        if (record(row).value(field) == key)
            return row;
    return -1;
}

// Rows are listed from top to bottom. An empty list can mean that nothing is pending or that the
// table has no usable key.
QList<HNXSqlTableModel::PendingEdit> HNXSqlTableModel::pendingEdits() const
{
    QList<PendingEdit> edits;
    const QString field = keyField();
    if (field.isEmpty() || !isDirty())
        return edits;
    for (int row = 0, n = rowCount(); row < n; ++row) {
        // The table model marks inserted rows "*" and removed rows "!" in the vertical header.
        const QString mark = QSqlTableModel::headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        PendingEdit edit;
        edit.record = record(row);
        edit.key = edit.record.value(field);
        if (mark == QLatin1String("*")) {
            edit.kind = PendingEdit::Insert;
        } else if (mark == QLatin1String("!")) {
            edit.kind = PendingEdit::Delete;
        } else {
            // Only the edited columns are noted, so that revertTo() leaves the other cells of the
            // row as freshly read from the table.
            for (int column = 0, columns = columnCount(); column < columns; ++column)
                if (isDirty(index(row, column)))
                    edit.columns << column;
            if (edit.columns.isEmpty())
                continue;
        }
        edits << edit;
    }
    return edits;
}

bool HNXSqlTableModel::revertTo(const QList<PendingEdit> &edits)
{
    // The order matters: old edits are dropped, then the table is read, then all rows are loaded,
    // because rowOfKey() below sees loaded rows only.
    revertAll();
    select();
    fetchAll();
    const QString field = keyField();
    // Without a key this counts as success only if there was nothing to put back.
    if (field.isEmpty())
        return edits.isEmpty();
    for (const PendingEdit &edit : edits) {
        if (edit.kind == PendingEdit::Insert) {
            // Row -1 appends at the end. The rows may have moved since the snapshot, so the old
            // place of an inserted row means nothing; the other edits are found by key.
            insertRecord(-1, edit.record);
            continue;
        }
        const int row = rowOfKey(field, edit.key);
        if (row < 0)
            continue;
        if (edit.kind == PendingEdit::Delete) {
            removeRows(row, 1);
            continue;
        }
        // The values are as the model holds them already: no conversion.
        for (int column : edit.columns)
            QSqlTableModel::setData(index(row, column), edit.record.value(column), Qt::EditRole);
    }
    fetchAll();
    return true;
}

// Tests the type declared through setFieldType(), not the one in the database. Models that did not
// declare company_id as Int are passed over by collecting and remapping.
bool HNXSqlTableModel::hasIntCompanyColumn() const
{
    const int column = fieldIndex(QStringLiteral("company_id"));
    return column >= 0 && fieldType(column) == QVariant::Int;
}

// Gathers the company ids in use as keys with the value -1, meaning no new id yet. Entries already
// present are kept, so several models can fill the same map before remapCompanyIds() applies it.
void HNXSqlTableModel::collectCompanyIds(QMap<int, int> &ids)
{
    if (!hasIntCompanyColumn())
        return;
    fetchAll();
    for (int row = 0, n = rowCount(); row < n; ++row) {
        const int id = value(row, QStringLiteral("company_id"), Qt::EditRole).toInt();
        if (id >= 1 && !ids.contains(id))
            ids.insert(id, -1);
    }
}

void HNXSqlTableModel::remapCompanyIds(const QMap<int, int> &ids)
{
    if (!hasIntCompanyColumn())
        return;
    fetchAll();
    for (int row = 0, n = rowCount(); row < n; ++row) {
        const int id = value(row, QStringLiteral("company_id"), Qt::EditRole).toInt();
        // Each row is read and written once, so chains do not run on: with 3 to 5 and 5 to 7, a
        // row holding 3 ends at 5 and one holding 5 at 7. Ids that are missing from the map or
        // still at -1 stay as they are.
        const int mapped = ids.value(id, -1);
        if (id >= 1 && mapped != -1)
            setValue(row, QStringLiteral("company_id"), mapped);
    }
    submitAllLogged();
}

// Writes -1 for no relation. Unlike remapCompanyIds() this does not submit, so under manual submit
// the caller has to.
void HNXSqlTableModel::clearRelationId(int relationId)
{
    fetchAll();
    for (int row = 0, n = rowCount(); row < n; ++row)
        if (value(row, QStringLiteral("relation_id"), Qt::EditRole).toInt() == relationId)
            setValue(row, QStringLiteral("relation_id"), -1);
}

// Gives all rows of one relation the same company. exceptRow is a row number of this model, not an
// id; -1 leaves out no row. Submitting is again up to the caller.
void HNXSqlTableModel::setCompanyIdByRelation(int relationId, int companyId, int exceptRow)
{
    fetchAll();
    for (int row = 0, n = rowCount(); row < n; ++row)
        if (row != exceptRow && value(row, QStringLiteral("relation_id"), Qt::EditRole).toInt() == relationId)
            setValue(row, QStringLiteral("company_id"), companyId);
}

// Turns the stored id of a relation column into the text for the display role. The lists are other
// models of the document and are searched anew on each call, so a change in a list shows at the
// next repaint.
QVariant HNXSqlTableModel::relationDisplay(int relation, const QVariant &value) const
{
    HNXDocument *doc = m_document;
    const int id = value.toInt();
    auto lookUp = [id](HNXSqlTableModel *list) { return list ? list->rowById(id) : -1; };
    switch (relation) {
    case RelationPerson: {
        HNXSqlTableModel *list = doc ? doc->modelCompany1() : nullptr;
        return formatPersonRow(list, lookUp(list), kPersonSeparator);
    }
    case RelationCompany: {
        HNXSqlTableModel *list = doc ? doc->modelCompany2() : nullptr;
        return formatCompanyRow(list, lookUp(list), kPersonSeparator);
    }
    case RelationCompanyAsPerson:
    case RelationDefectPhotoCompany:
    case RelationDefectCompany: {
        HNXSqlTableModel *list = doc ? doc->modelCompany2() : nullptr;
        return formatPersonRow(list, lookUp(list), kPersonSeparator);
    }
    case RelationPersonOrCompany: {
        HNXSqlTableModel *list = doc ? doc->modelCompany1() : nullptr;
        // List 1 wins: an id found in both lists shows the entry of list 1. The list pointer moves
        // along with the row, since a row number has meaning only in the list it came from.
        int row = lookUp(list);
        if (row < 0) {
            list = doc ? doc->modelCompany2() : nullptr;
            row = lookUp(list);
        }
        return formatPersonRow(list, row, kPersonSeparator);
    }
    case RelationCheckBox:
        return QString();
    case RelationMinutes:
        // 45 shows as "45 min", while 0 and empty values leave the cell blank.
        if (value.toInt() == 0)
            return QVariant();
        return value.toString() + tr(" min");
    case RelationDefect: {
        // Defects are looked up in the report currently shown. Without a main window or an open
        // report the id is 0 and the cell stays empty.
        const int entryId = g_mainWindow ? g_mainWindow->currentEntryId() : 0;
        HNXSqlTableModel *defects = (doc && entryId > 0) ? doc->modelEntryDfcy(entryId) : nullptr;
        const int row = lookUp(defects);
        if (row < 0)
            return QString();
        return defects->value(row, QStringLiteral("description"), Qt::EditRole).toString();
    }
    default:
        return value;
    }
}

QVariant HNXSqlTableModel::normalised(int column, const QVariant &value) const
{
    return normalisedValue(fieldType(column), value);
}

// Columns without a declared type and invalid values pass unchanged. A null becomes a null of the
// declared type, except that a Double gives an invalid variant. A value that is no readable date
// becomes a null DateTime.
QVariant HNXSqlTableModel::normalisedValue(int type, const QVariant &value)
{
    if (type == QVariant::Invalid || !value.isValid())
        return value;
    if (value.isNull())
        return type == QVariant::Double ? QVariant() : QVariant(QVariant::Type(type));
    if (type == QVariant::DateTime && !value.toDateTime().isValid())
        return QVariant(QVariant::DateTime);
    QVariant v = value;
    v.convert(type);
    return v;
}

QVariant HNXSqlTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QSqlTableModel::data(index, role);
    const int column = index.column();
    const int type = fieldType(column);

    // The nested value() call enters data() again, but with the edit role, so it cannot come back
    // to this branch. The tool tip branch below relies on the same.
    if (role == Qt::DecorationRole && tableName() == QLatin1String("entry_progress") &&
        column == fieldIndex(QStringLiteral("image_cnt")) &&
        value(index.row(), QStringLiteral("type"), Qt::EditRole).toInt() == 4)
        return QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-camera.png"));
    if (role == Qt::ToolTipRole && tableName() == QLatin1String("entry_photo")) {
        const int imageId = value(index.row(), QStringLiteral("photo_image_id"), Qt::EditRole).toInt();
        const QPixmap thumbnail = m_document ? m_document->thumbnailPixmap(imageId) : QPixmap();
        if (thumbnail.isNull())
            return QString();
        // The thumbnail is put into the HTML itself as base64 text, so the tool tip needs no image
        // file on disk.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        thumbnail.save(&buffer, "JPG");
        return QByteArray("<img src=\"data:image/jpg;base64,") + bytes.toBase64() + QByteArray("\"/>");
    }
    if (role == Qt::TextAlignmentRole && type == QVariant::Double)
        return int(Qt::AlignRight);
    if (role == Qt::BackgroundRole) {
        // Qt marks inserted rows "*" and removed ones "!" until they are submitted. These rows
        // turn green and red; others keep the base model's background.
        const QString header = headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString();
        if (header == QLatin1String("*"))
            return QColor(120, 255, 120, 255);
        if (header == QLatin1String("!"))
            return QColor(255, 120, 120, 255);
    }
    // Read through the edit role, because the base model holds the flag as a cell value and knows
    // no check state for it.
    if (role == Qt::CheckStateRole && type == QVariant::Bool)
        return QSqlTableModel::data(index, Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked;

    const QVariant v = QSqlTableModel::data(index, role);
    const int relation = fieldRelation(column);
    // Location and note columns hold their own value, so they skip the lookup and still get their
    // declared type below. For the other relations the display role gives text and the edit role
    // the stored id, so code that needs the id must ask for the edit role.
    if (role == Qt::DisplayRole && relation != 0 && relation != RelationLocation && relation != RelationNote)
        return relationDisplay(relation, v);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return normalised(column, v);
    return v;
}

// The counterpart of normalised() for writing. Empty input becomes a null of the declared type, a
// date and time loses the part that a Date or Time column does not hold, and the text "12" becomes
// the number 12 in an Int column.
QVariant HNXSqlTableModel::converted(int column, const QVariant &value) const
{
    const int type = fieldType(column);
    if (type == QVariant::Invalid)
        return value;
    if (!value.isValid() || value.isNull())
        return QVariant(QVariant::Type(type));
    const int given = value.userType();
    if (given == QMetaType::QDateTime && type == QVariant::Date) {
        const QVariant date(value.toDateTime().date());
        qCDebug(lcDocument) << "Type of Date: " << date.typeName();
        return date;
    }
    if (given == QMetaType::QDateTime && type == QVariant::Time)
        return QVariant(value.toDateTime().time());
    if ((given == QMetaType::QDateTime || given == QMetaType::QString) && type == QVariant::DateTime) {
        const QDateTime dt = value.toDateTime();
        // Text that is no readable date is stored as no date.
        return dt.isValid() ? QVariant(dt) : QVariant(QVariant::DateTime);
    }
    QVariant v = value;
    // A value that does not convert (text in a number column) is stored as no value, not as 0.
    if (!v.convert(type))
        return QVariant(QVariant::Type(type));
    return v;
}

bool HNXSqlTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    const int column = index.column();
    const int type = fieldType(column);
    // A click on a check box arrives as a check state; Qt::Checked is stored as true and any other
    // state, a partial check included, as false.
    if (role == Qt::CheckStateRole && type == QVariant::Bool)
        return QSqlTableModel::setData(index, value.toInt() == Qt::Checked, Qt::EditRole);
    QVariant v = value;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        v = converted(column, value);
    const bool ok = QSqlTableModel::setData(index, v, role);
    fetchAll();
    return ok;
}

bool HNXSqlTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    const bool ok = QSqlTableModel::insertRows(row, count, parent);
    fetchAll();
    // Under manual submit the new rows wait with the mark "*", which data() turns into a colour,
    // so views must redraw header and cells. With row 4 and count 2 the signals cover rows 4 to 5.
    if (ok && count > 0 && editStrategy() == OnManualSubmit) {
        emit headerDataChanged(Qt::Vertical, row, row + count - 1);
        emit dataChanged(cellIndex(row, 0), cellIndex(row + count - 1, columnCount() - 1));
    }
    return ok;
}

bool HNXSqlTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Sent before the removal, while the indexes of all these rows still exist: a row inserted but
    // not yet submitted leaves the model at once, whereas a stored row stays, marked "!", until
    // the submit.
    if (count != 0 && editStrategy() == OnManualSubmit) {
        emit headerDataChanged(Qt::Vertical, row, row + count - 1);
        emit dataChanged(cellIndex(row, 0), cellIndex(row + count - 1, columnCount() - 1));
    }
    const bool ok = QSqlTableModel::removeRows(row, count, parent);
    fetchAll();
    return ok;
}

// Any cell can start a drag, but drops are accepted only on valid cells of the row drop tables and
// photo lists. Bool columns can be clicked only after setCheckable(true).
Qt::ItemFlags HNXSqlTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (m_checkable && fieldType(index.column()) == QVariant::Bool)
        f |= Qt::ItemIsUserCheckable;
    if (index.isValid() && (isRowDropTable(tableName()) || tableName() == QLatin1String("entry_photo")))
        f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return f | Qt::ItemIsDragEnabled;
}

// This slot and the next only pass their arguments on as a signal, so that other objects can raise
// it; the model's data stays untouched.
void HNXSqlTableModel::slotHoursChangedByUser(const QModelIndex &index)
{
    emit hoursChangedByUser(index);
}

void HNXSqlTableModel::slotTimeRecordingTimeChangedByUser(const QModelIndex &index, bool fromTime)
{
    emit timeRecordingTimeChangedByUser(index, fromTime);
}
