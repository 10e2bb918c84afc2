/*
 * Wraps a handful of Qt calls so that callers share one behaviour for settings, SQL error boxes,
 * the override cursor, widget geometry and text lists. The cursor functions work on Qt's
 * application-wide stack of override cursors: setWaitCursor and suspendUpdates push unless a wait
 * cursor is on top, while restoreCursor and resumeUpdates pop one entry. Their calls therefore
 * affect one another even when they concern different widgets.
 */
#include "hnxhelpers.h"

#include "hnxprompt.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSqlError>
#include <QWidget>

bool readSetting(QSettings &settings, const QString &key, QVariant &value)
{
    value = QVariant();
    if (!settings.contains(key))
        return false;
    value = settings.value(key);
    // The status belongs to the whole QSettings object, so an error met earlier on it also gives
    // false here, although value is already filled.
    return settings.status() == QSettings::NoError;
}

bool writeSetting(QSettings &settings, const QString &key, const QVariant &value)
{
    settings.setValue(key, value);
    return settings.status() == QSettings::NoError;
}

void showSqlError(const QSqlError &error, const QString &className, const QString &functionName, int line)
{
    if (!error.isValid() || error.type() == QSqlError::NoError)
        return;
    QString message;
    auto add = [&message](const QString &part) {
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        message += part;
    };
    if (!error.driverText().isEmpty())
        add(error.driverText());
    // A database text equal to the driver text would show the same line twice.
    if (!error.databaseText().isEmpty() && error.databaseText() != error.driverText())
        add(error.databaseText());
    if (!className.isEmpty())
        add(QStringLiteral("Class name: %1").arg(className));
    if (!functionName.isEmpty())
        add(QStringLiteral("Function name: %1").arg(functionName));
    if (line != -1)
        add(QStringLiteral("Line: %1").arg(line));
    if (!message.isEmpty())
        HNXPrompt::critical(nullptr, QString(), message, QMessageBox::Ok);
}

namespace
{
bool overrideHasShape(Qt::CursorShape shape)
{
    // The pointer is null while no override cursor is set. Only the top of the stack is seen, so a
    // wait cursor below another shape does not count.
    const QCursor *current = QGuiApplication::overrideCursor();
    return current && current->shape() == shape;
}
} // namespace

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

void setWaitCursor()
{
    if (!overrideHasShape(Qt::WaitCursor))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    processPendingEvents();
    processPendingEvents();
}

void restoreCursor()
{
    QGuiApplication::restoreOverrideCursor();
    processPendingEvents();
}

void setCursorShape(const QCursor &cursor)
{
    if (!overrideHasShape(cursor.shape()))
        QGuiApplication::setOverrideCursor(cursor);
    processPendingEvents();
}

void suspendUpdates(QWidget *widget)
{
    if (widget)
        widget->setUpdatesEnabled(false);
    if (!overrideHasShape(Qt::WaitCursor))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    processPendingEvents();
}

void resumeUpdates(QWidget *widget)
{
    // Updates come back on before the events run, so that the repaint this requests can happen
    // within this call.
    if (widget)
        widget->setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    processPendingEvents();
}

namespace
{
QRect availableDesktop()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

void centerOnDesktop(QWidget *widget)
{
    if (!widget)
        return;
    const QRect desk = availableDesktop();
    widget->move((desk.width() - widget->width()) / 2, (desk.height() - widget->height()) / 2);
}

void resizeToDesktop(QWidget *widget, int widthPercent, int heightPercent, bool center)
{
    if (!widget)
        return;
    const QRect desk = availableDesktop();
    // The product is cut to whole pixels: 50 percent of a width of 1001 is 500.5 and gives 500.
    widget->resize(int(widthPercent * desk.width() * 0.01), int(heightPercent * desk.height() * 0.01));
    // Centring reads the widget's size, so it has to follow the resize.
    if (center)
        centerOnDesktop(widget);
}

void resizeWidthToDesktop(QWidget *widget, int widthPercent, bool center)
{
    if (!widget)
        return;
    const QRect desk = availableDesktop();
    widget->resize(int(widthPercent * desk.width() * 0.01), widget->height());
    if (center)
        centerOnDesktop(widget);
}

QStringList intListToStringList(const QList<int> &values)
{
    QStringList out;
    out.reserve(values.size());
    for (int v : values)
        out << QString::number(v);
    return out;
}

QList<int> stringListToIntList(const QStringList &texts)
{
    QList<int> out;
    out.reserve(texts.size());
    // A text that is no number becomes 0, so the result keeps the length and order of the input.
    for (const QString &t : texts)
        out << t.toInt();
    return out;
}

QString fileNameWithoutCounter(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    QString base = info.completeBaseName();
    int i = base.size();
    // Walks back over the trailing digits; for "Plan_Nord_0007" i stops at 10, just behind the
    // last '_'. A name such as "Plan7" keeps its digits, since no '_' stands before them.
    while (i > 0 && base.at(i - 1).isDigit())
        --i;
    // The counter's '_' must not be the first character of the name.
    if (i > 1 && base.at(i - 1) == QLatin1Char('_'))
        base.truncate(i - 1);
    return base + QLatin1Char('.') + info.suffix();
}

QString joinParenthesized(const QString &inner, const QString &text, bool lineBreak)
{
    if (text.isEmpty())
        return inner;
    // With one part empty the other stands alone, without parentheses.
    if (inner.isEmpty())
        return text;
    return text + (lineBreak ? QStringLiteral("\n(") : QStringLiteral(" (")) + inner + QLatin1Char(')');
}
