/*
 * Calls QComboBox::showEvent() directly, passing over the override in its immediate base class.
 */
#include "cmfcompanycombobox4projectdata.h"

CMfCompanyComboBox4ProjectData::CMfCompanyComboBox4ProjectData(QWidget *parent) : CMfCompanyComboBox(parent) {}

void CMfCompanyComboBox4ProjectData::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
}
