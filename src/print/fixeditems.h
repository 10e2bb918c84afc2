/*
 * Each concrete item joins a data class from common, which says what to draw, with FixedItemBase,
 * which says where and demands paint().
 */
#pragma once

#include "commonitems.h"

namespace print
{
class PrintManager;
}

// Items at a fixed position on a page; each is drawn by the backend.
namespace print::output::fixed
{

class FixedItemBase
{
public:
    explicit FixedItemBase(const helper::Position &position) : position(position) {}
    virtual ~FixedItemBase() = default;
    // The item deletes itself, so it must come from new and must not be touched afterwards; an
    // override may dispose of it differently.
    virtual void release() { delete this; }
    virtual bool paint(PrintManager &manager) = 0;

    helper::Position position;
};

class FixedTextItem : public common::TextItem, public FixedItemBase
{
public:
    using FixedItemBase::FixedItemBase;
    bool paint(PrintManager &manager) override;
};

class FixedImageItem : public common::ImageItem, public FixedItemBase
{
public:
    using FixedItemBase::FixedItemBase;
    bool paint(PrintManager &manager) override;
};

class FixedLineItem : public common::LineItem, public FixedItemBase
{
public:
    using FixedItemBase::FixedItemBase;
    bool paint(PrintManager &manager) override;
};

} // namespace print::output::fixed
