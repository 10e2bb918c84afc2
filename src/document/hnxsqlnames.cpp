#include "hnxsqlnames.h"

QString hnxQuotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString hnxQualifiedName(const QString &table, const QString &column)
{
    return hnxQuotedName(table) + QLatin1Char('.') + hnxQuotedName(column);
}

HNXSqlFilter &HNXSqlFilter::equals(const char *column, qint64 value)
{
    return add(" AND ", column, value);
}

HNXSqlFilter &HNXSqlFilter::orEquals(const char *column, qint64 value)
{
    return add(" OR ", column, value);
}

HNXSqlFilter &HNXSqlFilter::add(const char *join, const char *column, qint64 value)
{
    if (!m_text.isEmpty())
        m_text += QLatin1String(join);
    m_text += QStringLiteral("%1 = '%2'").arg(QLatin1String(column)).arg(value);
    return *this;
}
