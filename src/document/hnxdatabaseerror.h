#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class HNXSqlTableModel;
class QSqlError;

// What the user is told when the diary refuses a write or turns out to be damaged. Database
// errors are told in German with the table and field they concern; SQLite's own text is added
// only as detail. A damaged diary is told once per opening, with the backups beside it.
class HNXDatabaseError
{
    // Its texts belong to the document's messages.
    Q_DECLARE_TR_FUNCTIONS(HNXDocument)

public:
    // SQLite found the file damaged or not a database at all.
    static bool isDamage(const QSqlError &error);
    static bool isDamageText(const QString &text);

    // The message for edits of a table that could not be written.
    static QString submitFailureText(const QString &table, const QSqlError &error);
    // Tells the user why the model's pending edits could not be written (no owner, title
    // "Datenbankfehler"); a damaged diary gets the damage notice instead.
    static void reportSubmitFailure(const HNXSqlTableModel *model);

    // The backups of a diary that exist beside it, newest first.
    static QStringList existingBackups(const QString &diaryPath);
    // Names the backups beside the diary (or says there are none).
    static QString backupListText(const QString &diaryPath);
    // The notice for a damaged diary; an empty path stands for a new, unsaved diary.
    static QString damageText(const QString &diaryPath);
};
