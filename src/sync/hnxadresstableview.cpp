/*
 * Keeps EntryEditableChanged events from HNXTableView's handler, and passes other custom events on
 * to it.
 */
#include "hnxadresstableview.h"

#include "mfevent.h"

HNXAdressTableView::HNXAdressTableView(QWidget *parent) : HNXTableView(parent) {}

void HNXAdressTableView::customEvent(QEvent *event)
{
    if (int(event->type()) == MfEventType::EntryEditableChanged)
        return;
    HNXTableView::customEvent(event);
}
