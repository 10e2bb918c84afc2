#pragma once

#include "freshcheckprompt.h"

#include <QDialog>

class QCheckBox;

// One of the update checker's three result dialogs (updates found, check failed, up to date),
// modal and centred, titled "Velquist Update".
class FreshCheckDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FreshCheckDialog(const FreshCheckPrompt::Request &request, QWidget *parent = nullptr);

    // Shows the dialog modally and returns the button that ended it and the check box state.
    FreshCheckPrompt::Answer run();

private:
    QCheckBox *m_checkBox = nullptr;
    FreshCheckPrompt::Button m_button = FreshCheckPrompt::Closed;
};
