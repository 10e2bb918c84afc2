#pragma once

#include <QString>

// How the daily report printout writes the values of a report, in the program's language, for
// every output that shows a report: the printout itself and the script-made pages (the preview of
// a search hit among them).
class CMfReportFormat
{
public:
    // "hh:mm" of an ISO time; empty for no time or midnight (a time never entered).
    static QString timeText(const QString &isoTime);
    // Hours and other amounts with two decimals in the program's locale ("145,75" in German).
    static QString amountText(double value);
    // The weather line: the three weather words, temperature ("°C"), humidity and the time of
    // measuring, each left out when empty, in the printed texts the user may have replaced.
    static QString weatherLine(const QString &weather1, const QString &weather2, const QString &weather3,
                               const QString &temperature, const QString &humidity, const QString &isoTime);
};
