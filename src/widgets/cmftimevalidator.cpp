#include "cmftimevalidator.h"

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
} // namespace

CMfTimeValidator::CMfTimeValidator(QObject *parent)
    : QValidator(parent)
{
}

bool CMfTimeValidator::parse(const QString &input, int *hour, int *minute)
{
    const int colon = input.indexOf(QLatin1Char(':'));
    const QStringRef hourPart = colon < 0 ? input.midRef(0) : input.leftRef(colon);
    const QStringRef minutePart = colon < 0 ? QStringRef() : input.midRef(colon + 1);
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
