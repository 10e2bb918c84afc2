#include "hnxentrynumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace
{

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The marker and new numbers are the document's texts: translations key on that context.
struct DocumentText {
    Q_DECLARE_TR_FUNCTIONS(HNXDocument)
};

} // namespace

int HNXEntryNumber::digitCount(const QString &number)
{
    int n = 0;
    while (n < number.size() && isDecimalDigit(number.at(n)))
        ++n;
    return n == 0 ? -1 : n;
}

bool HNXEntryNumber::isReadable(const QString &number)
{
    const int digits = digitCount(number);
    if (digits < 1 || digits > MaxWidth)
        return false;
    return std::none_of(number.begin(), number.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString HNXEntryNumber::numberText(const QString &number)
{
    const int d = digitCount(number);
    if (d < 0)
        return QString();
    // A blank after the digits starts the marker; anything else is the letter.
    if (number.size() > d && !number.at(d).isSpace())
        return number.left(d + 1);
    return number.left(d);
}

int HNXEntryNumber::numberValue(const QString &number)
{
    const int d = digitCount(number);
    if (d < 0)
        return 0;
    qint64 value = 0;
    for (int i = 0; i < d; ++i) {
        value = value * 10 + (number.at(i).unicode() - '0');
        // Hand-typed giants must still count as "above the limit", not wrap around.
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

QChar HNXEntryNumber::letter(const QString &number)
{
    const QString text = numberText(number);
    const int d = digitCount(text);
    return d >= 0 && text.size() > d ? text.at(d) : QChar();
}

QString HNXEntryNumber::draftMarker()
{
    return DocumentText::tr(" (Entwurf)");
}

QString HNXEntryNumber::padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString HNXEntryNumber::newDraftNumber(int value, int width)
{
    return DocumentText::tr("%0 (Entwurf)").replace(QLatin1String("%0"), padded(value, width));
}

QString HNXEntryNumber::withDraftMarker(const QString &number, bool locked)
{
    const int d = digitCount(number);
    const QString marker = draftMarker();
    if (d < 0) {
        // A hand-typed text without digits has no number part to cut back to: only the marker moves.
        if (locked)
            return number.endsWith(marker) ? number.left(number.size() - marker.size()) : number;
        return number.endsWith(marker) ? number : number + marker;
    }
    if (locked)
        return number.size() > d + 1 ? numberText(number) : number;
    return number.size() > d + 1 ? number : number + marker;
}

QString HNXEntryNumber::widened(const QString &number, int digits)
{
    const int d = digitCount(number);
    if (d < 0 || d >= digits)
        return number;
    return QString(digits - d, QLatin1Char('0')) + number;
}

namespace
{
// The count of leading digits, up to digits: one GLOB per length, "[0-9]" being the digits
// digitCount counts.
QString leadingDigitsSql(const QString &column, int digits)
{
    QStringList tests;
    QString pattern;
    for (int n = 1; n <= digits; ++n) {
        pattern += QStringLiteral("[0-9]");
        tests << QStringLiteral("(%1 GLOB '%2*')").arg(column, pattern);
    }
    return QLatin1Char('(') + tests.join(QStringLiteral(" + ")) + QLatin1Char(')');
}
} // namespace

QString HNXEntryNumber::widensSql(const QString &column, int digits)
{
    return QStringLiteral("%1 BETWEEN 1 AND %2").arg(leadingDigitsSql(column, digits)).arg(digits - 1);
}

QString HNXEntryNumber::widenedSql(const QString &column, int digits)
{
    return QStringLiteral("CASE WHEN %1 THEN substr('%2', 1, %3 - %4) || %5 ELSE %5 END")
        .arg(widensSql(column, digits), QString(digits, QLatin1Char('0')), QString::number(digits),
             leadingDigitsSql(column, digits), column);
}

namespace
{
// A text literal of SQL.
QString sqlText(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Every character QChar::isSpace takes for a blank, as one SQL text for instr().
QString spacesSql()
{
    QStringList codes;
    for (uint c = 0; c <= 0xFFFF; ++c)
        if (QChar(c).isSpace())
            codes << QString::number(c);
    return QStringLiteral("char(%1)").arg(codes.join(QStringLiteral(", ")));
}
} // namespace

QString HNXEntryNumber::withDraftMarkerSql(const QString &column, const QString &lockedColumn)
{
    const QString n = QStringLiteral("COALESCE(%1, '')").arg(column);
    // Leading digits as digitCount counts them, 0 standing for its -1.
    const QString d = QStringLiteral("(length(%1) - length(ltrim(%1, '0123456789')))").arg(n);
    const QString marker = draftMarker();
    const QString m = sqlText(marker);
    const QString size = QString::number(marker.size());
    // One pass of arg() each, so that no marker text is read as a place holder.
    const QString endsWithMarker =
        QStringLiteral("(length(%1) >= %2 AND substr(%1, length(%1) - %2 + 1) = %3)").arg(n, size, m);
    // The number text of a longer number: the letter stays unless a blank follows the digits.
    const QString cut =
        QStringLiteral("substr(%1, 1, CASE WHEN instr(%2, substr(%1, %3 + 1, 1)) > 0 THEN %3 ELSE %3 + 1 END)")
            .arg(n, spacesSql(), d);
    const QString locked = QStringLiteral("CASE WHEN %1 = 0 THEN CASE WHEN %2 THEN substr(%3, 1, length(%3) - %4) "
                                          "ELSE %3 END WHEN length(%3) > %1 + 1 THEN %5 ELSE %3 END")
                               .arg(d, endsWithMarker, n, size, cut);
    const QString unlocked = QStringLiteral("CASE WHEN %1 = 0 THEN CASE WHEN %2 THEN %3 ELSE %3 || %4 END "
                                            "WHEN length(%3) > %1 + 1 THEN %3 ELSE %3 || %4 END")
                                 .arg(d, endsWithMarker, n, m);
    return QStringLiteral("CASE WHEN COALESCE(CAST(%1 AS INTEGER), 0) <> 0 THEN %2 ELSE %3 END")
        .arg(lockedColumn, locked, unlocked);
}

QString HNXEntryNumber::withUserId(const QString &number, const QString &userId)
{
    if (userId.isEmpty())
        return number;
    const int k = number.indexOf(QLatin1Char('('));
    if (k <= 0)
        return number + QLatin1Char('-') + userId;
    return number.left(k - 1) + QLatin1Char('-') + userId + number.mid(k - 1);
}

int HNXEntryNumber::findExternalClash(int candidate, int width, const QStringList &externalNumbers,
                                      QString *shownCandidate)
{
    QString own = padded(candidate, width);
    for (int i = 0; i < externalNumbers.size(); ++i) {
        QString external = externalNumbers.at(i);
        const int n = digitCount(external);
        if (n < width) {
            external.prepend(QString(width - n, QLatin1Char('0')));
        } else if (n > width) {
            own = padded(candidate, n);
            width = n;
        }
        if (external == own) {
            if (shownCandidate)
                *shownCandidate = own;
            return i;
        }
    }
    if (shownCandidate)
        *shownCandidate = own;
    return -1;
}
