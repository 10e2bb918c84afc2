/*
 * Turns a tool kind into something drawable in two steps. A symbol is first looked up as a
 * designed font, code, size factor and weight, and that pair is then translated into a family, a
 * character and a QFont. Apart from constant tables there is no state, so calls may come in any
 * order, but the caller must check valid() before using a symbol.
 */
#include "hnxsketchsymbols.h"

#include <QHash>

namespace
{
// Both sides are 16 bits wide, so a replacement must be a character that fits into one QChar.
struct Mapped {
    ushort code;
    ushort unicode;
};

// Wingdings positions to Unicode characters with the same picture.
const Mapped WingdingsMap[] = {
    {0x45, 0x261C}, {0x46, 0x261E}, {0x47, 0x261D}, {0x48, 0x261F},                 // pointing hands
    {0xB4, 0x2370},                                                                 // question mark in a box
    {0xFB, 0x2718}, {0xFC, 0x2714},                                                 // cross and check mark
    {0x81, 0x2460}, {0x82, 0x2461}, {0x83, 0x2462}, {0x84, 0x2463}, {0x85, 0x2464}, // circled 1-5
    {0x86, 0x2465}, {0x87, 0x2466}, {0x88, 0x2467}, {0x89, 0x2468}, {0x8A, 0x2469}, // circled 6-10
    {0xB1, 0x2295},                                                                 // position indicator: circled plus
    {0x7A, 0x2318},                                                                 // place of interest sign
    {0x50, 0x2690},                                                                 // flag
    {0x4A, 0x263A},                                                                 // smiling face
    {0x4C, 0x2639},                                                                 // frowning face
};

const char *const FreeFamily = "DejaVu Sans";
} // namespace

// The two ranges count codes upward from their first kind: kind 42 gives 0x81 + 42 - 39 = 0x84,
// which mappedChar turns into 0x2463, the circled 4. A kind without a symbol gets the default
// struct, whose factor 0 makes valid() false.
HNXSketchSymbol HNXSketchSymbols::symbol(int kind)
{
    const QString wd = QStringLiteral("Wingdings");
    const QString arial = QStringLiteral("Arial");
    const QString lucida = QStringLiteral("Lucida Sans Unicode");
    if (kind >= 23 && kind <= 26)
        return {wd, ushort(0x45 + kind - 23), 54, true};
    if (kind >= 39 && kind <= 48)
        return {wd, ushort(0x81 + kind - 39), 36, true};
    switch (kind) {
    case 35:
        return {wd, 0xB4, 42, true};
    case 36:
        return {arial, 0x21, 36, true};
    case 37:
        return {wd, 0xFB, 44, false};
    case 38:
        return {wd, 0xFC, 36, false};
    case 49:
        return {arial, 0xB1, 36, true};
    case 50:
        return {lucida, 0x2299, 48, true};
    case 51:
        return {lucida, 0x22A1, 48, true};
    case 52:
        return {lucida, 0x2205, 36, true};
    case 53:
        return {lucida, 0x22BE, 48, true};
    case 54:
        return {lucida, 0x2222, 48, true};
    case 55:
        return {lucida, 0x2298, 48, true};
    case 56:
        return {lucida, 0x25CC, 48, true};
    case 57:
        return {lucida, 0x25EC, 48, true};
    case 58:
        return {lucida, 0x22BC, 48, true};
    case 59:
        return {wd, 0xB1, 36, true};
    case 60:
        return {wd, 0x7A, 36, true};
    case 61:
        return {wd, 0x50, 36, true};
    case 62:
        return {wd, 0x4A, 36, true};
    case 63:
        return {wd, 0x4C, 36, true};
    default:
        return {};
    }
}

QString HNXSketchSymbols::mappedFamily(const QString &, ushort)
{
    return QString::fromLatin1(FreeFamily);
}

// The family decides how the code is read: 0xB1 becomes 0x2295 for Wingdings (kind 59) but stays
// the plus-minus sign for Arial (kind 49).
QChar HNXSketchSymbols::mappedChar(const QString &family, ushort code)
{
    if (family == QLatin1String("Wingdings")) {
        for (const Mapped &m : WingdingsMap)
            if (m.code == code)
                return QChar(m.unicode);
        return QChar(0x25A1); // white square: a glyph that exists rather than nothing
    }
    // Arial and Lucida Sans Unicode codes are Unicode already.
    return QChar(code);
}

// The caller multiplies by the symbol's factor beforehand; here the size is just kept at 1 point
// or more, because QFont refuses sizes of zero or below.
QFont HNXSketchSymbols::font(const HNXSketchSymbol &symbol, double pointSize)
{
    QFont f(mappedFamily(symbol.family, symbol.code));
    f.setPointSizeF(qMax(1.0, pointSize));
    f.setWeight(symbol.bold ? QFont::Bold : QFont::Normal);
    return f;
}
