#include "hnxfieldbutton.h"

#include <QIcon>
#include <QLineEdit>
#include <QToolButton>

namespace HNXFieldButton {

QToolButton *create(QLineEdit *field)
{
    auto *button = new QToolButton(field);
    button->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-completerbutton.png")));
    button->setIconSize(QSize(8, 8));
    // The field's text cursor shape must not show over the button.
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->show();
    return button;
}

void place(QLineEdit *field, QToolButton *button)
{
    button->resize(14, field->height() - 2);
    button->move(field->width() - button->width() - 1, 1);
}

} // namespace HNXFieldButton
