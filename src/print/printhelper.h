#pragma once

#include <QColor>
#include <QString>

// Value classes of the page-layout engine: lengths with a unit, boxes, named colours and fonts.
namespace print
{

enum Unit {
    UNIT_PIXEL = 0,
    UNIT_POINT = 1,
    UNIT_CENTIMETRE = 2,
    UNIT_MILLIMETRE = 3,
    UNIT_LOMETRIC = 4,
    UNIT_HIMETRIC = 5,
    UNIT_PERCENT = 6,
    UNIT_UNDEFINED = 7
};
enum Align { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };
enum VAlign { VALIGN_TOP = 0, VALIGN_MIDDLE = 1, VALIGN_BOTTOM = 2 };
enum Fitting { FITTING_AUTO = 0, FITTING_MANUAL = 1 };
enum FlowPosition { POSITION_LEFT = 0, POSITION_CENTER = 1, POSITION_RIGHT = 2 };

// Hundredths of a millimetre per unit; 0 for the relative and undefined units.
int unitFactor(int unit);

namespace elements
{
class IndexElement
{
public:
    explicit IndexElement(const QString &name = QString()) : m_name(name) {}
    virtual ~IndexElement() = default;
    QString name() const { return m_name; }

private:
    QString m_name;
};

class LinkElement
{
public:
    explicit LinkElement(const QString &next = QString()) : m_next(next) {}
    virtual ~LinkElement() = default;
    QString next() const { return m_next; }

private:
    QString m_next;
};
} // namespace elements

namespace helper
{

class Scale
{
public:
    Scale() = default;
    Scale(int unit, int value) : unit(unit), value(value) {}
    virtual ~Scale() = default;
    // A percent scale is a share of the reference; any other scale stands for itself.
    int applyTo(int reference) const { return unit == UNIT_PERCENT ? reference * value / 100 : value; }

    int unit = UNIT_UNDEFINED;
    int value = 0;
};

class Position
{
public:
    Position() = default;
    Position(int unit, int left, int top, int right, int bottom)
        : unit(unit), left(left), bottom(bottom), right(right), top(top)
    {
    }
    virtual ~Position() = default;
    int width() const { return right - left; }
    int height() const { return bottom - top; }

    int unit = UNIT_UNDEFINED;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

class Color : public elements::IndexElement
{
public:
    Color(const QString &name, const QColor &color) : IndexElement(name), color(color) {}
    QColor color;
};

class Font : public elements::IndexElement
{
public:
    explicit Font(const QString &name) : IndexElement(name) {}
    QString family = QStringLiteral("Arial");
    Scale size{UNIT_POINT, 10};
    bool bold = false;
    bool italic = false;
};

} // namespace helper
} // namespace print
