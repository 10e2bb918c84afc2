/*
 * Installs a clock for exchange files and uninstalls it when destroyed.
 */
#include "budgetclock.h"

#include "hnxexchangefile.h"

BudgetClock::BudgetClock(const HNXClock &clock)
{
    HNXExchangeFile::setClock(&clock);
}

BudgetClock::~BudgetClock()
{
    HNXExchangeFile::setClock(nullptr);
}
