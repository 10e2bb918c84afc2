#pragma once

#include <QSqlDatabase>
#include <QSqlTableModel>

// Every person and every company of both address lists in one read-only list (frozen copies
// left out by the caller's filter); column 1 shows a participant's one-line text. It reads the
// database, so list edits show up only once they were submitted.
class AllCompanyModel : public QSqlTableModel
{
    Q_OBJECT
public:
    AllCompanyModel(QObject *parent, QSqlDatabase db);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // First name, last name, company and "(type)" as one line.
    static QString participantText(const QString &firstname, const QString &lastname, const QString &company,
                                   const QString &type);
};

// company.id of a model row; 0 when the row does not exist.
int companyIdAtRow(QSqlTableModel *model, int row);
// First row whose company.id is id; -1 when there is none.
int rowOfCompanyId(QSqlTableModel *model, int id);
