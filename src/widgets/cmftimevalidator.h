#pragma once

#include <QValidator>

// Accepts "h", "h:", "h:m" with hours 0 to 23 and minutes 0 to 59 (and the empty text), the
// colon or a point ("16.45", as Finnish tables show times) between hours and minutes; everything
// else is invalid. Nothing is ever intermediate, so the field refuses each keystroke that would
// make its text invalid.
class CMfTimeValidator : public QValidator
{
    Q_OBJECT
public:
    explicit CMfTimeValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

    // Splits at the first separator; returns false unless validate() would accept the text.
    // An empty minute part gives 0.
    static bool parse(const QString &input, int *hour, int *minute);
    // ':' and '.' in every language, and the one of the default locale's short time format.
    static bool isSeparator(QChar c);
};
