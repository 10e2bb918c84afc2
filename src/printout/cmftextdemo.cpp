/*
 * Shows sample text that cannot be edited or focused, and clears a selection as soon as it
 * appears.
 */
#include "cmftextdemo.h"

CMfTextDemo::CMfTextDemo(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLineEdit::selectionChanged, this, &CMfTextDemo::clear_selection);
}

void CMfTextDemo::clear_selection()
{
    // deselect() signals another change; that call finds no selection and ends here.
    if (hasSelectedText())
        deselect();
}
