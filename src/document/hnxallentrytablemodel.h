#pragma once

#include "hnxsqltablemodel.h"

#include <QDate>
#include <QList>

class QTimer;

// All daily reports of the diary. Besides the table model it publishes the dates on which
// reports exist, for the calendar, whenever inspection dates change.
class HNXAllEntryTableModel : public HNXSqlTableModel
{
    Q_OBJECT
public:
    HNXAllEntryTableModel(int tableKind, QObject *parent, QSqlDatabase db);

signals:
    void reportDatesChanged(QList<QDate> reportDateList);

public slots:
    void scheduleUpdate(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void updateDates();

private:
    // Collects the changes of one event-loop pass into a single update.
    QTimer *m_updateTimer;
};
