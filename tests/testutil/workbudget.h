#pragma once

#include <QtGlobal>

// Sets the work budget of exchange files while it lives and puts the usual one back.
class WorkBudget
{
public:
    explicit WorkBudget(int milliseconds);
    ~WorkBudget();
    Q_DISABLE_COPY(WorkBudget)
};
