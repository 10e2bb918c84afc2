#pragma once

#include "printhelper.h"

// The data that fixed and flowing items of the same kind share.
namespace print::output::common
{

class TextItem
{
public:
    virtual ~TextItem() = default;
    QString font;
    QString color;
    QString content;
    int align = ALIGN_LEFT;
    int valign = VALIGN_TOP;
    bool useVars = false;
    bool singleLine = false;
};

class ImageItem
{
public:
    virtual ~ImageItem() = default;
    bool fromFile = true;
    QString path;
    int fitting = FITTING_AUTO;
    helper::Scale width;
    helper::Scale height;
    int align = ALIGN_CENTER;
    int valign = VALIGN_MIDDLE;
};

class LineItem
{
public:
    virtual ~LineItem() = default;
    QString color;
    helper::Scale thickness;
};

} // namespace print::output::common
