#include "cmftimevalidator.h"

#include <QLocale>

namespace {
// Value of a run of decimal digits (any script's digits); -1 when empty or not all digits.
// Capped so that a long run of digits cannot overflow.
int digitsValue(const QStringRef &part)
{
    if (part.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : part) {
        if (!c.isDigit())
            return -1;
        value = qMin(value * 10 + c.digitValue(), 1000000);
    }
    return value;
}

// The character between hours and minutes in the locale's short time format ("." in Finnish),
// or the null character when the format has no single one there.
QChar localeSeparator(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const int hours = qMax(format.lastIndexOf(QLatin1Char('h')), format.lastIndexOf(QLatin1Char('H')));
    const int minutes = format.indexOf(QLatin1Char('m'), hours + 1);
    if (hours < 0 || minutes != hours + 2)
        return QChar();
    const QChar c = format.at(hours + 1);
    return c.isLetterOrNumber() || c.isSpace() ? QChar() : c;
}
} // namespace

CMfTimeValidator::CMfTimeValidator(QObject *parent)
    : QValidator(parent)
{
}

bool CMfTimeValidator::isSeparator(QChar c)
{
    // Times are shown "16:45" or, in some languages, "16.45": either is read in every language.
    if (c == QLatin1Char(':') || c == QLatin1Char('.'))
        return true;
    const QChar own = localeSeparator(QLocale());
    return !own.isNull() && c == own;
}

bool CMfTimeValidator::parse(const QString &input, int *hour, int *minute)
{
    int separator = -1;
    for (int i = 0; i < input.size() && separator < 0; ++i)
        if (isSeparator(input.at(i)))
            separator = i;
    const QStringRef hourPart = separator < 0 ? input.midRef(0) : input.leftRef(separator);
    const QStringRef minutePart = separator < 0 ? QStringRef() : input.midRef(separator + 1);
    const int h = digitsValue(hourPart);
    if (h < 0 || h > 23)
        return false;
    int m = 0;
    if (!minutePart.isEmpty()) {
        m = digitsValue(minutePart);
        if (m < 0 || m >= 60)
            return false;
    }
    if (hour)
        *hour = h;
    if (minute)
        *minute = m;
    return true;
}

QValidator::State CMfTimeValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Acceptable;
    return parse(input, nullptr, nullptr) ? Acceptable : Invalid;
}
