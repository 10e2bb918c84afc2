#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The rules of a report number text: digits with leading zeros to the diary's width, an
// optional letter, and the draft marker while the report is unlocked ("012a (Entwurf)").
// Pure text functions; the document applies them to the rows of its report model.
class HNXEntryNumber
{
public:
    // No report may be numbered above this.
    static constexpr int MaxNumber = 99999;
    // A new diary numbers its reports with three digits.
    static constexpr int MinWidth = 3;

    // Widest number of digits a report number has (MaxNumber).
    static constexpr int MaxWidth = 5;
    // A text these rules can read: one to MaxWidth leading digits, then optionally a letter and
    // more text, and no control characters anywhere.
    static bool isReadable(const QString &number);
    // Count of the leading decimal digits, -1 when the text does not begin with one.
    static int digitCount(const QString &number);
    // Digits and letter, without draft marker; empty when the text has no leading digit.
    static QString numberText(const QString &number);
    // The leading digits as a number (0 when there are none; saturated far above the limit).
    static int numberValue(const QString &number);
    // The letter after the digits, or the null character.
    static QChar letter(const QString &number);

    // The draft marker as shown: " (Entwurf)" in German.
    static QString draftMarker();
    // Value with leading zeros to width digits.
    static QString padded(int value, int width);
    // A new report's number: value padded to width, with the draft marker.
    static QString newDraftNumber(int value, int width);
    // The number with the marker added (unlocked) or removed (locked); unchanged when it already fits.
    static QString withDraftMarker(const QString &number, bool locked);
    // The digits padded with leading zeros to the given count; texts without digits stay as they are.
    static QString widened(const QString &number, int digits);
    // The same widening as an SQL expression over a text column, for one statement over a whole
    // table; widensSql is the condition of the rows it changes.
    static QString widenedSql(const QString &column, int digits);
    static QString widensSql(const QString &column, int digits);
    // withDraftMarker as an SQL expression over a number column and a lock column, so that one
    // statement puts the markers of a whole table right. A NULL number reads as an empty text.
    static QString withDraftMarkerSql(const QString &column, const QString &lockedColumn);
    // Display form with the author of a report from the mobile app: "012-MK (Entwurf)".
    static QString withUserId(const QString &number, const QString &userId);

    // Index of the first number used in a predecessor diary that equals the candidate value once
    // both are brought to a common width, or -1. shownCandidate gets the candidate as compared.
    static int findExternalClash(int candidate, int width, const QStringList &externalNumbers, QString *shownCandidate);
};
