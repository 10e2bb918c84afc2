/*
 * Sets the abstract boundary between print layout and whatever measures and draws for it. Callers
 * reach a BackendInterface through a PrintAdapter and pass the PrintManager with nearly every
 * call; measurements come back through reference parameters beside a bool result.
 */
#pragma once

#include "printhelper.h"

namespace print
{
// Forward declarations suffice because these types appear only as references; an implementation
// that uses their members needs the full definitions.
class PrintManager;
namespace output::common
{
class ImageItem;
}
namespace output::fixed
{
class FixedTextItem;
class FixedImageItem;
class FixedLineItem;
} // namespace output::fixed

namespace backend
{

// Everything the layout engine measures or draws goes through this.
class BackendInterface
{
public:
    virtual ~BackendInterface() = default;
    virtual bool begin(PrintManager &manager) = 0;
    virtual bool end(PrintManager &manager) = 0;
    virtual bool beginPass(PrintManager &manager) = 0;
    virtual bool endPass(PrintManager &manager) = 0;
    virtual int nativeUnit(PrintManager &manager) = 0;
    virtual bool pageSize(PrintManager &manager, helper::Scale &width, helper::Scale &height) = 0;
    virtual bool createFont(PrintManager &manager, const helper::Font &font) = 0;
    // Here width is an input and count carries the answer, whereas textWidth() writes to its
    // width.
    virtual bool fitText(PrintManager &manager, const QString &font, const QString &text, const helper::Scale &width,
                         unsigned &count) = 0;
    virtual bool textWidth(PrintManager &manager, const QString &font, const QString &text, helper::Scale &width) = 0;
    virtual bool lineHeight(PrintManager &manager, const QString &font, helper::Scale &height) = 0;
    virtual bool drawText(PrintManager &manager, const output::fixed::FixedTextItem &item) = 0;
    virtual bool imageSize(PrintManager &manager, const output::common::ImageItem &image, helper::Scale &width,
                           helper::Scale &height) = 0;
    virtual bool drawImage(PrintManager &manager, const output::fixed::FixedImageItem &item) = 0;
    virtual bool drawLine(PrintManager &manager, const output::fixed::FixedLineItem &item) = 0;
    // Pure like the rest, so even a backend without a use for it must override it to be
    // instantiable.
    virtual void reserved(void *) = 0;
};

} // namespace backend

namespace adapter
{
class PrintAdapter
{
public:
    virtual ~PrintAdapter() = default;
    // Returns a reference, so there is no null to signal a missing backend.
    virtual backend::BackendInterface &backend() = 0;
};
} // namespace adapter

} // namespace print
