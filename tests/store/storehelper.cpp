// A second program instance for the store tests.
//   hold <database>           takes the exclusive lock on a working copy, prints "held", and
//                             keeps it until its standard input closes
//   saveloop <wc> <diary>     changes the working copy and saves it over the diary, again and
//                             again, printing "saved <n>" after each save, until killed
#include "hnxdiarywriter.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int hold(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MFODOC"));
    db.setDatabaseName(path);
    if (!db.open())
        return 2;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    if (!query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('dummy', 'dummy')")) ||
        !query.exec(QStringLiteral("DELETE FROM meta WHERE key = 'dummy'")))
        return 3;
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

int saveLoop(const QString &workingCopy, const QString &diary)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MFODOC"));
    db.setDatabaseName(workingCopy);
    if (!db.open())
        return 2;
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'counter'"));
    int counter = query.next() ? query.value(0).toInt() : 0;
    for (bool first = true;; first = false) {
        ++counter;
        // A new counter and new bulk, so that old and new diary differ all through.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('counter', :n)"));
        query.bindValue(QStringLiteral(":n"), QString::number(counter));
        if (!query.exec())
            return 3;
        if (!query.exec(QStringLiteral("UPDATE image SET image = randomblob(length(image))")))
            return 4;
        query = QSqlQuery();
        db.close();
        if (!HNXDiaryWriter::save(workingCopy, diary, 2, first))
            return 5;
        std::printf("saved %d\n", counter);
        std::fflush(stdout);
        if (!db.open())
            return 6;
        query = QSqlQuery(db);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("hold"))
        return hold(args.at(2));
    if (args.size() == 4 && args.at(1) == QLatin1String("saveloop"))
        return saveLoop(args.at(2), args.at(3));
    return 1;
}
