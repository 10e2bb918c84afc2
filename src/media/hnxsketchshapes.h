#pragma once

#include <QPolygonF>

// The outlines of the sketch tools' arrows, triangles and diamond, in item units (x to the right,
// y downward). The canvas draws them and the icon tool draws the tool buttons from them, so a
// button shows exactly the shape its tool puts on the picture.
namespace HNXSketchShapes
{
// The polygon of a filled tool kind (1-4, 9-22, 27-30, 34); the hollow arrows 5-8 use the outline
// of 1-4. Empty for every other kind.
QPolygonF polygon(int kind);
} // namespace HNXSketchShapes
