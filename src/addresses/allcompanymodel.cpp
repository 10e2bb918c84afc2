/*
 * Presents the company table with a participant's one-line text in column 1 and translates between
 * model rows and company ids. The text is composed on each display request from the row's other
 * columns, while the two id functions read stored values through the edit role.
 */
#include "allcompanymodel.h"

#include <QSqlRecord>

AllCompanyModel::AllCompanyModel(QObject *parent, QSqlDatabase db) : QSqlTableModel(parent, db)
{
    setTable(QStringLiteral("company"));
    select();
}

QString AllCompanyModel::participantText(const QString &firstname, const QString &lastname, const QString &company,
                                         const QString &type)
{
    // Separators appear only between parts that are there: Anna, Berg, Bau GmbH and Maurer give
    // "Anna Berg, Bau GmbH (Maurer)"; a company alone stands without a comma.
    QString text = firstname;
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += lastname;
    if (!text.isEmpty() && !company.isEmpty())
        text += QStringLiteral(", ");
    text += company;
    if (!type.isEmpty())
        text += QStringLiteral(" (%1)").arg(type);
    return text;
}

QVariant AllCompanyModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.column() == 1 && role == Qt::DisplayRole) {
        const auto field = [&](const char *name) {
            // Asks the base class for the edit role, so the stored value comes back and not the
            // composed text.
            return QSqlTableModel::data(this->index(index.row(), fieldIndex(QLatin1String(name))), Qt::EditRole)
                .toString();
        };
        return participantText(field("firstname"), field("lastname"), field("company"), field("type"));
    }
    return QSqlTableModel::data(index, role);
}

int companyIdAtRow(QSqlTableModel *model, int row)
{
    if (!model || row < 0 || row >= model->rowCount())
        return 0;
    return model->data(model->index(row, model->fieldIndex(QStringLiteral("id"))), Qt::EditRole).toInt();
}

int rowOfCompanyId(QSqlTableModel *model, int id)
{
    if (!model)
        return -1;
    const int column = model->fieldIndex(QStringLiteral("id"));
    for (int row = 0, n = model->rowCount(); row < n; ++row)
        if (model->data(model->index(row, column), Qt::EditRole).toInt() == id)
            return row;
    return -1;
}
