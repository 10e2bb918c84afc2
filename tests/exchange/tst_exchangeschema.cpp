#include "hnxtest.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

// The exchange file is the mobile app's format and the diary the program's own; they are written
// from separate schema files because the app's format must never follow the diary's by accident.
// The tables they share must still agree column for column, or an import copies a column into
// one of another type or misses a NOT NULL the diary insists on.
class TestExchangeSchema : public QObject
{
    Q_OBJECT

    // table -> column -> "type|notnull|default|pk", read by the sqlite3 program from a file
    // built from the schema.
    QMap<QString, QMap<QString, QString>> columns(const QString &schemaFile)
    {
        QMap<QString, QMap<QString, QString>> result;
        QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/") + schemaFile);
        if (!schema.open(QIODevice::ReadOnly))
            return result;
        const QString db = m_dir.filePath(schemaFile + QStringLiteral(".db"));
        int code = -1;
        hnxtest::sqlite3(db, QString::fromUtf8(schema.readAll()), &code);
        if (code != 0)
            return result;
        const QString out = hnxtest::sqlite3(
            db, QStringLiteral("SELECT m.name || '|' || p.name || '|' || p.type || '|' || p.\"notnull\" || '|' || "
                               "ifnull(p.dflt_value, '') || '|' || p.pk FROM sqlite_master m, pragma_table_info(m.name) p "
                               "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%';"));
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('|'));
            if (f.size() == 6)
                result[f[0]][f[1]] = QStringList(f.mid(2)).join(QLatin1Char('|')).toUpper();
        }
        return result;
    }

    QTemporaryDir m_dir;

private slots:
    void everyExchangeColumnIsADiaryColumnOfTheSameKind()
    {
        const auto diary = columns(QStringLiteral("database_create.sql"));
        const auto exchange = columns(QStringLiteral("exchangeDB_create.sql"));
        QVERIFY(diary.contains(QStringLiteral("entry")));
        QVERIFY(exchange.contains(QStringLiteral("entry_workforce")));
        QStringList differences;
        for (auto table = exchange.cbegin(); table != exchange.cend(); ++table) {
            if (!diary.contains(table.key())) {
                differences << QStringLiteral("table %1 is not in the diary").arg(table.key());
                continue;
            }
            const QMap<QString, QString> &ours = diary[table.key()];
            for (auto column = table->cbegin(); column != table->cend(); ++column) {
                if (!ours.contains(column.key()))
                    differences << QStringLiteral("%1.%2 is not in the diary").arg(table.key(), column.key());
                else if (ours[column.key()] != column.value())
                    differences << QStringLiteral("%1.%2: diary %3, exchange %4")
                                       .arg(table.key(), column.key(), ours[column.key()], column.value());
            }
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

HNX_TEST_MAIN(TestExchangeSchema)
#include "tst_exchangeschema.moc"
