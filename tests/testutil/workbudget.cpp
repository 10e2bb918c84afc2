/*
 * The destructor restores the default budget, whatever was set before.
 */
#include "workbudget.h"

#include "hnxexchangefile.h"

WorkBudget::WorkBudget(int milliseconds)
{
    HNXExchangeFile::setWorkBudget(milliseconds);
}

WorkBudget::~WorkBudget()
{
    HNXExchangeFile::setWorkBudget(HNXExchangeFile::DefaultWorkBudget);
}
