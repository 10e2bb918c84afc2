#pragma once

#include <QtGlobal>

class HNXClock;

// The budgets of exchange files read the given clock while this lives; the clock must outlive it.
class BudgetClock
{
public:
    explicit BudgetClock(const HNXClock &clock);
    ~BudgetClock();
    Q_DISABLE_COPY(BudgetClock)
};
