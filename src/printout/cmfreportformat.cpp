/*
 * Turns raw report values into printed text. weatherLine() joins the parts that are not blank and
 * uses timeText() to decide whether a time of measuring follows.
 */
#include "cmfreportformat.h"

#include "cmftexts.h"

#include <QLocale>
#include <QTime>

QString CMfReportFormat::timeText(const QString &isoTime)
{
    const QTime time = QTime::fromString(isoTime, Qt::ISODate);
    // Seconds are not considered: "08:05:30" gives "08:05", and "00:00:30" counts as midnight and
    // gives an empty text.
    if (!time.isValid() || (time.hour() == 0 && time.minute() == 0))
        return QString();
    return time.toString(QStringLiteral("hh:mm"));
}

QString CMfReportFormat::amountText(double value)
{
    return QLocale().toString(value, 'f', 2);
}

QString CMfReportFormat::weatherLine(const QString &weather1, const QString &weather2, const QString &weather3,
                                     const QString &temperature, const QString &humidity, const QString &isoTime)
{
    QString line = weather1.trimmed();
    // Puts the comma only between two parts, so "sonnig", "" and " windig " become "sonnig,
    // windig".
    const auto add = [&line](const QString &part) {
        if (part.isEmpty())
            return;
        if (!line.isEmpty())
            line += QStringLiteral(", ");
        line += part;
    };
    add(weather2.trimmed());
    add(weather3.trimmed());
    if (!temperature.trimmed().isEmpty())
        add(CMfTexts::text(CMfTexts::TextTemperature).arg(temperature.trimmed()));
    if (!humidity.trimmed().isEmpty())
        add(CMfTexts::text(CMfTexts::TextHumidity).arg(humidity.trimmed()));
    const QString time = timeText(isoTime.trimmed());
    // The time follows after a space, not a comma, and is dropped when there is nothing for it to
    // refer to.
    if (!time.isEmpty() && !line.isEmpty())
        line += QLatin1Char(' ') + CMfTexts::text(CMfTexts::TextAtTime).arg(time);
    return line;
}
