/*
 * Turns changes to the inspection_date column into one list of distinct report dates: each such
 * change restarts a zero-interval timer, whose timeout reads the rows and emits the list.
 */
#include "hnxallentrytablemodel.h"

#include <QSqlRecord>
#include <QTimer>

HNXAllEntryTableModel::HNXAllEntryTableModel(int tableKind, QObject *parent, QSqlDatabase db)
    : HNXSqlTableModel(tableKind, parent, db), m_updateTimer(new QTimer(this))
{
    m_updateTimer->setSingleShot(true);
    m_updateTimer->setInterval(0);
    connect(m_updateTimer, &QTimer::timeout, this, &HNXAllEntryTableModel::updateDates);
    connect(this, &QAbstractItemModel::dataChanged, this, &HNXAllEntryTableModel::scheduleUpdate);
}

void HNXAllEntryTableModel::scheduleUpdate(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // dataChanged names a rectangle of cells; one without the date column needs no new scan.
    const int column = fieldIndex(QStringLiteral("inspection_date"));
    if (column >= topLeft.column() && column <= bottomRight.column())
        m_updateTimer->start();
}

void HNXAllEntryTableModel::updateDates()
{
    QList<QDate> dates;
    // Qt's SQL models load long results in batches, and rowCount() counts only loaded rows.
    fetchAll();
    for (int row = 0, n = rowCount(); row < n; ++row) {
        const QDate date = record(row).value(QStringLiteral("inspection_date")).toDate();
        if (date.isValid() && !dates.contains(date))
            dates << date;
    }
    emit reportDatesChanged(dates);
}
