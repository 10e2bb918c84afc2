#pragma once

#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QVariant>

class HNXSqlTableModel;

// A document model as scripts see it: cells by row or id and column name.
class HNXScriptSqlTableModel : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    HNXScriptSqlTableModel(HNXSqlTableModel *model, QObject *parent) : QObject(parent), m_model(model) {}

    Q_INVOKABLE int rowCount();
    Q_INVOKABLE int rowById(int id);
    Q_INVOKABLE int fieldIndex(const QString &field);
    Q_INVOKABLE QScriptValue data(int row, const QString &field);
    Q_INVOKABLE QScriptValue dataById(int id, const QString &field);
    Q_INVOKABLE bool setData(int row, const QString &field, const QScriptValue &value);
    Q_INVOKABLE bool setDataById(int id, const QString &field, const QScriptValue &value);
    Q_INVOKABLE bool submitAll();
    Q_INVOKABLE bool revertAll();

    static QScriptValue variantToScriptValue(const QVariant &value);

private:
    bool hasRow(int row);
    // The diary opened only to read is not changed: the script gets an error that says so (true).
    bool refusesChange();
    // The value as the run's document lets scripts read it.
    QVariant shortened(const QVariant &value) const;
    HNXSqlTableModel *m_model;
};
