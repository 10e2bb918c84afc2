#pragma once

#include <QCursor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;
class QSqlError;
class QWidget;

// Small functions the whole program shares: checked settings access, the one report of SQL
// errors, the wait cursor, dialog sizing against the desktop, and a few text conversions.

// value is invalid unless the key exists; true when it exists and the settings report no error.
bool readSetting(QSettings &settings, const QString &key, QVariant &value);
bool writeSetting(QSettings &settings, const QString &key, const QVariant &value);

// Critical box with the driver and database texts and where it happened; nothing for no error.
// Pass empty names and -1 when the place is unknown.
void showSqlError(const QSqlError &error, const QString &className, const QString &functionName, int line);

// The wait cursor is not counted: a second setWaitCursor pushes nothing, every restoreCursor pops
// one. Both let pending events through, so callers must bear re-entrant events there.
void setWaitCursor();
void restoreCursor();
void setCursorShape(const QCursor &cursor);
void suspendUpdates(QWidget *widget);
void resumeUpdates(QWidget *widget);
void processPendingEvents();

void centerOnDesktop(QWidget *widget);
void resizeToDesktop(QWidget *widget, int widthPercent, int heightPercent, bool center);
void resizeWidthToDesktop(QWidget *widget, int widthPercent, bool center);

QStringList intListToStringList(const QList<int> &values);
QList<int> stringListToIntList(const QStringList &texts);

// "Bau/Plan_Nord_0007.pdf" -> "Plan_Nord.pdf": drops the counter that copied attachments get.
QString fileNameWithoutCounter(const QString &path);
// "Plan (Nord)", or with a line break before the parenthesis.
QString joinParenthesized(const QString &inner, const QString &text, bool lineBreak);
