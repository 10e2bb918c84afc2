/*
 * Gives scripts cell access to a table model by row or id, turning stored values into plain script
 * values and script values back into variants. Reads check that the row and column exist, pass the
 * value through the owning HNXScriptDocument's shortening and then convert it; a miss reads as
 * null. Writes and submitAll() first ask whether the document refuses changes. The parent object
 * supplies that document, so both steps depend on it.
 */
#include "hnxscriptsqltablemodel.h"

#include "hnxscriptdocument.h"
#include "hnxsqltablemodel.h"

#include <QDate>
#include <QDateTime>
#include <QSqlRecord>
#include <QTime>

QScriptValue HNXScriptSqlTableModel::variantToScriptValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QScriptValue(QScriptValue::NullValue);
    switch (int(value.type())) {
    case QMetaType::Bool:
        return QScriptValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QScriptValue(qint32(value.toLongLong()));
    case QMetaType::UInt:
        return QScriptValue(value.toUInt());
    case QMetaType::Double:
    case QMetaType::Float:
        return QScriptValue(value.toDouble());
    case QMetaType::QDate:
        // Dates and times go out as fixed ISO-style text, independent of the locale: 5 March 2024
        // becomes "2024-03-05". Fractions of a second are dropped.
        return QScriptValue(value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case QMetaType::QTime:
        return QScriptValue(value.toTime().toString(QStringLiteral("HH:mm:ss")));
    case QMetaType::QDateTime:
        return QScriptValue(value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    default:
        return QScriptValue(value.toString());
    }
}

int HNXScriptSqlTableModel::rowCount()
{
    // Without this the count could cover only the rows loaded so far.
    m_model->fetchAll();
    return m_model->rowCount();
}

int HNXScriptSqlTableModel::rowById(int id)
{
    return m_model->rowById(id);
}

int HNXScriptSqlTableModel::fieldIndex(const QString &field)
{
    return m_model->fieldIndex(field);
}

bool HNXScriptSqlTableModel::hasRow(int row)
{
    // Rows past the first fetched block exist too, though the script may not have asked for the count.
    if (row >= m_model->rowCount())
        m_model->fetchAll();
    // Counted again because fetchAll() may have added rows: with 100 loaded of 300, row 150 passes
    // only after the fetch. A negative row never triggers one.
    return row >= 0 && row < m_model->rowCount();
}

QScriptValue HNXScriptSqlTableModel::data(int row, const QString &field)
{
    if (!hasRow(row) || m_model->fieldIndex(field) < 0)
        return QScriptValue(QScriptValue::NullValue);
    return variantToScriptValue(shortened(m_model->value(row, field, Qt::EditRole)));
}

QScriptValue HNXScriptSqlTableModel::dataById(int id, const QString &field)
{
    if (m_model->rowById(id) < 0 || m_model->fieldIndex(field) < 0)
        return QScriptValue(QScriptValue::NullValue);
    return variantToScriptValue(shortened(m_model->valueById(id, field, Qt::EditRole)));
}

QVariant HNXScriptSqlTableModel::shortened(const QVariant &value) const
{
    auto *document = qobject_cast<HNXScriptDocument *>(parent());
    // With a parent of another type the value passes unshortened.
    return document ? document->shortened(value) : value;
}

bool HNXScriptSqlTableModel::refusesChange()
{
    const auto *owner = qobject_cast<HNXScriptDocument *>(parent());
    // context() comes from QScriptable and is set only while a script is calling.
    return owner && HNXScriptDocument::refusesChange(owner->document(), context());
}

bool HNXScriptSqlTableModel::setData(int row, const QString &field, const QScriptValue &value)
{
    // Asked before the cell is looked up, so a refused change is reported even for a missing row
    // or column.
    if (refusesChange())
        return false;
    if (!hasRow(row) || m_model->fieldIndex(field) < 0)
        return false;
    return m_model->setValue(row, field, value.toVariant(), Qt::EditRole);
}

bool HNXScriptSqlTableModel::setDataById(int id, const QString &field, const QScriptValue &value)
{
    if (refusesChange())
        return false;
    if (m_model->rowById(id) < 0 || m_model->fieldIndex(field) < 0)
        return false;
    return m_model->setValueById(id, field, value.toVariant(), Qt::EditRole);
}

bool HNXScriptSqlTableModel::submitAll()
{
    if (refusesChange())
        return false;
    return m_model->submitAllLogged();
}

bool HNXScriptSqlTableModel::revertAll()
{
    m_model->revertAll();
    return true;
}
