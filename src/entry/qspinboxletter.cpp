/*
 * Converts between the spin box's number and a letter by an offset of 96, so 3 shows as "c" and
 * "c" reads back as 3, while empty text means 0.
 */
#include "qspinboxletter.h"

QSpinBoxLetter::QSpinBoxLetter(QWidget *parent) : QSpinBox(parent) {}

QString QSpinBoxLetter::textFromValue(int value) const
{
    if (value == 0)
        return QString();
    return QString(QChar(value + 96));
}

int QSpinBoxLetter::valueFromText(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    const QChar first = text.at(0);
    if (first.unicode() == 0)
        return 0;
    // Only Latin-1 has letters here; anything beyond reads as code 0.
    const int code = first.unicode() > 255 ? 0 : first.unicode();
    return code - 96;
}
