/*
 * Lets tests look into an open diary: query copies the working file with snapshot and runs sqlite3
 * on the copy, while exec works on the document's own connection.
 */
#include "documenttestutil.h"

#include "hnxdocument.h"
#include "hnxtest.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace doctest
{

QString snapshot(const HNXDocument &document, QTemporaryDir &into)
{
    // QFile::copy does not overwrite, so a running number keeps several snapshots in one folder
    // apart.
    static int counter = 0;
    const QString copy = into.path() + QStringLiteral("/snapshot%1.mf2").arg(++counter);
    if (!QFile::copy(document.filepathWorkingCopy(), copy))
        return QString();
    return copy;
}

QString query(const HNXDocument &document, const QString &sql)
{
    QTemporaryDir dir;
    const QString copy = snapshot(document, dir);
    int code = -1;
    // A failure only logs a warning here; the caller notices it through the unexpected output.
    const QString out = hnxtest::sqlite3(copy, sql, &code);
    if (code != 0)
        qWarning() << "sqlite3 failed on" << sql;
    return out.trimmed();
}

bool exec(const QString &sql)
{
    QSqlQuery q(HNXDocument::database());
    if (!q.exec(sql)) {
        qWarning() << sql << q.lastError().text();
        return false;
    }
    return true;
}

} // namespace doctest
