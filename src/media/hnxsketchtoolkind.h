#pragma once

// Codes through which the image editor, its palettes and the canvas agree on the armed tool.
namespace SketchToolKind
{
enum Kind {
    None = 0,
    Arrow1Left = 1,
    Arrow1Right,
    Arrow1Up,
    Arrow1Down,
    Arrow2Left,
    Arrow2Right,
    Arrow2Up,
    Arrow2Down,
    Arrow3Left,
    Arrow3Right,
    Arrow3Up,
    Arrow3Down,
    Arrow4Left,
    Arrow4Right,
    Arrow4Up,
    Arrow4Down,
    Arrow5Left,
    Arrow5Right,
    Arrow5Up,
    Arrow5Down,
    Arrow6Left,
    Arrow6Up,
    Arrow7Left,
    Arrow7Right,
    Arrow7Up,
    Arrow7Down,
    TriangleLeft,
    TriangleRight,
    TriangleUp,
    TriangleDown,
    SymbolX,
    SymbolFilledCircle,
    SymbolAsterisk,
    SymbolDiamond,
    TextSymbolButton1,
    TextSymbolButton2,
    TextSymbolButton3,
    TextSymbolButton4,
    NumberSymbol1,
    NumberSymbol10 = 48,
    TextSymbol1 = 49,
    TextSymbol15 = 63,
    OwnSymbol = 64,
    Text = 65,
    Line = 66,
    Square = 67,
    Rect = 68,
    Circle = 69,
    Ellipse = 70,
    Polygon = 71,
    Freehand = 72,
};
inline bool isTool(int kind)
{
    return kind >= 1 && kind <= 72;
}
} // namespace SketchToolKind

// Phases of a drawing that takes more than one click: odd values are armed by the editor,
// even ones are reached after the first click.
namespace SketchDrawStep
{
enum Step {
    Idle = 0,
    LineStart = 1,
    LineEnd = 2,
    SquareStart = 3,
    SquareEnd = 4,
    RectStart = 5,
    RectEnd = 6,
    CircleStart = 7,
    CircleEnd = 8,
    EllipseStart = 9,
    EllipseEnd = 10,
    PolylineStart = 11,
    PolylineNext = 12,
    FreehandStart = 13,
    FreehandNext = 14,
};
}
