/*
 * Sorts SQLite errors into damage and other failures and builds the German messages for them. A
 * failed submit enters through reportSubmitFailure, which hands the first damage error to the
 * current document and words other errors through submitFailureText. The damage notice is put
 * together separately, from the diary's path and the backup files found on disk. Nothing is stored
 * here: whether damage was already told is read from the document.
 */
#include "hnxdatabaseerror.h"

#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxsqltablemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

namespace
{

// SQLite's primary result code of an error (extended codes keep it in the low byte).
int primaryCode(const QSqlError &error)
{
    bool ok = false;
    // The driver gives the code as text; an empty or non-numeric one leaves ok false, and the
    // resulting -1 matches none of the codes below.
    const int code = error.nativeErrorCode().toInt(&ok);
    // Example: the extended code 1299 (NOT NULL violated) is 5 * 256 + 19, so the mask leaves 19,
    // SqliteConstraint.
    return ok ? (code & 0xff) : -1;
}

enum { SqliteCorrupt = 11, SqliteFull = 13, SqliteConstraint = 19, SqliteNotADatabase = 26 };

} // namespace

bool HNXDatabaseError::isDamageText(const QString &text)
{
    return text.contains(QLatin1String("database disk image is malformed")) ||
           text.contains(QLatin1String("file is not a database"));
}

bool HNXDatabaseError::isDamage(const QSqlError &error)
{
    const int code = primaryCode(error);
    // The text check still finds damage when the error carries no usable code.
    return code == SqliteCorrupt || code == SqliteNotADatabase || isDamageText(error.databaseText());
}

QString HNXDatabaseError::submitFailureText(const QString &table, const QSqlError &error)
{
    // Constraint failures name the column as "table.field".
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("failed: (\\w+)\\.(\\w+)")).match(error.databaseText());
    // "NOT NULL constraint failed: entry.number" gives table "entry" and field "number". If
    // several columns are listed, only the first is taken; if none matches, the caller's table
    // stands and the field stays empty.
    const QString tableName = named.hasMatch() ? named.captured(1) : table;
    const QString field = named.hasMatch() ? named.captured(2) : QString();

    QString reason;
    const int code = primaryCode(error);
    // Must come before the general constraint branch, since both share primary code 19. A
    // constraint error without a field name falls through to the last, general message.
    if (code == SqliteConstraint && error.databaseText().contains(QLatin1String("NOT NULL")) && !field.isEmpty())
        reason = tr("Das Feld \"%1\" der Tabelle \"%2\" darf nicht leer sein.").arg(field, tableName);
    else if (code == SqliteConstraint && !field.isEmpty())
        reason = tr("Der Wert im Feld \"%1\" der Tabelle \"%2\" ist nicht zulässig.").arg(field, tableName);
    else if (code == SqliteFull)
        reason = tr("Der Datenträger ist voll: Die Änderungen der Tabelle \"%1\" konnten nicht geschrieben werden.")
                     .arg(tableName);
    else
        reason = tr("Die Änderungen der Tabelle \"%1\" konnten nicht geschrieben werden.").arg(tableName);
    // Passing both texts in one arg() call keeps a "%1" or "%2" inside the database's message from
    // being taken for a placeholder.
    return tr("%1\n\nDie Änderungen sind nicht verloren, aber noch nicht gespeichert. Das Dokument wurde nicht "
              "gespeichert.\n\nMeldung der Datenbank: %2")
        .arg(reason, error.databaseText());
}

void HNXDatabaseError::reportSubmitFailure(const HNXSqlTableModel *model)
{
    if (!model)
        return;
    const QSqlError error = model->lastError();
    if (isDamage(error)) {
        // Said once in full; afterwards each refused write names only its table.
        if (currentDocument && !currentDocument->isDamaged()) {
            currentDocument->noteDamage();
            return;
        }
        // Reached when there is no current document or its damage is already noted.
        HNXPrompt::critical(nullptr, tr("Datenbankfehler"),
                            tr("Die Änderungen der Tabelle \"%1\" konnten nicht geschrieben werden, weil die Datei "
                               "beschädigt ist.\n\nDie Änderungen sind nicht verloren, aber noch nicht gespeichert.")
                                .arg(model->tableName()));
        return;
    }
    HNXPrompt::critical(nullptr, tr("Datenbankfehler"), submitFailureText(model->tableName(), error));
}

QStringList HNXDatabaseError::existingBackups(const QString &diaryPath)
{
    QStringList backups;
    // As many as the chain can hold: the setting may have been larger once.
    for (int number = 0; number < 100; ++number) {
        const QString backup = HNXDiaryWriter::backupPath(diaryPath, number);
        // A gap in the numbering is skipped and does not end the search. Ascending numbers give
        // the order that backupListText describes to the user.
        if (QFileInfo(backup).isFile())
            backups << backup;
    }
    return backups;
}

QString HNXDatabaseError::damageText(const QString &diaryPath)
{
    const QString diary = HNXDiaryWriter::resolvedPath(diaryPath);
    // Tests the path as passed in, because an empty one marks a diary that has no file and so no
    // backups to list.
    if (diaryPath.isEmpty())
        return tr("Die Datenbank des neuen Dokuments ist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen "
                  "werden.\n\nÄnderungen können Sie mit 'Speichern unter' in einer neuen Datei sichern.");
    // The path is filled in before the backup list is appended, so percent signs in backup names
    // are not treated as placeholders.
    return tr("Die Datei\n%1\nist beschädigt: Ein Teil ihrer Daten kann nicht mehr gelesen werden.\n\n")
               .arg(QDir::toNativeSeparators(diary)) +
           backupListText(diary) +
           tr("\n\nDie beschädigte Datei und ihre Sicherungskopien werden nicht überschrieben. Änderungen können Sie "
              "mit 'Speichern unter' in einer neuen Datei sichern.");
}

QString HNXDatabaseError::backupListText(const QString &diaryPath)
{
    // existingBackups uses its path as given, so it is resolved here for callers that pass an
    // unresolved one.
    const QStringList backups = existingBackups(HNXDiaryWriter::resolvedPath(diaryPath));
    QString text;
    if (backups.isEmpty()) {
        text += tr("Neben der Datei liegen keine Sicherungskopien.");
    } else {
        QStringList names;
        for (const QString &backup : backups)
            names << QDir::toNativeSeparators(backup);
        text += tr("Neben der Datei liegen diese Sicherungskopien (die erste ist die jüngste):\n%1")
                    .arg(names.join(QLatin1Char('\n')));
    }
    return text;
}
