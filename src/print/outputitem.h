#pragma once

#include "printmanager.h"

namespace print::output
{

// One part of the printed document; outputs are rendered in creation order.
class OutputItem : public PrintManager::Reference
{
public:
    using Reference::Reference;
    virtual bool layoutPass() = 0;
    virtual int pageCount() = 0;
    virtual bool renderPage(int index) = 0;
    virtual void release() { delete this; }
    virtual void setResetPageNumber(bool reset) { m_resetPageNumber = reset; }
    virtual bool resetPageNumber() { return m_resetPageNumber; }

private:
    bool m_resetPageNumber = false;
};

} // namespace print::output
