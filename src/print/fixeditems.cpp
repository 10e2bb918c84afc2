/*
 * Each paint() passes its item to the matching draw call of the manager's backend and returns that
 * call's result unchanged.
 */
#include "fixeditems.h"

#include "backendinterface.h"
#include "printmanager.h"

namespace print::output::fixed
{

bool FixedTextItem::paint(PrintManager &manager)
{
    return manager.backend().drawText(manager, *this);
}

bool FixedImageItem::paint(PrintManager &manager)
{
    return manager.backend().drawImage(manager, *this);
}

bool FixedLineItem::paint(PrintManager &manager)
{
    return manager.backend().drawLine(manager, *this);
}

} // namespace print::output::fixed
