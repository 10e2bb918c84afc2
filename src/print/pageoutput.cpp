#include "pageoutput.h"

namespace print::output
{

bool PageOutput::layoutPass()
{
    if (auto *reference = m_reference.isEmpty() ? nullptr : m_manager->page(m_reference))
        return reference->layoutPass();
    return true;
}

bool PageOutput::renderPage(int)
{
    // A template that was never created draws nothing; the page's own items still show.
    if (auto *reference = m_reference.isEmpty() ? nullptr : m_manager->page(m_reference)) {
        if (!reference->renderPage(0))
            return false;
    }
    paintItems();
    return true;
}

} // namespace print::output
