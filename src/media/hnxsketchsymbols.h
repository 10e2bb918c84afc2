#pragma once

#include <QChar>
#include <QFont>
#include <QString>

// The font symbols of the sketch tools. They were designed for Windows symbol fonts; each
// (font, code) pair is mapped here, and only here, to a character of a free font that shows the
// same symbol, so canvas, burnt picture and tool buttons agree on every system.
struct HNXSketchSymbol {
    QString family;  // the designed font ("Wingdings", "Arial", "Lucida Sans Unicode")
    ushort code = 0; // the designed character code in that font
    int factor = 0;  // point size per unit of the canvas scale factor
    bool bold = true;
    bool valid() const { return factor > 0; }
};

namespace HNXSketchSymbols
{
// The symbol drawn by a font-symbol tool kind; invalid for other kinds.
HNXSketchSymbol symbol(int toolKind);
// The free font family and character that show the symbol.
QString mappedFamily(const QString &family, ushort code);
QChar mappedChar(const QString &family, ushort code);
// A font for the symbol at the given point size (mapped family, weight of the symbol).
QFont font(const HNXSketchSymbol &symbol, double pointSize);
} // namespace HNXSketchSymbols
