#pragma once

class QLineEdit;
class QToolButton;

// The small button at the right edge of the date and time fields.
namespace HNXFieldButton {
// Creates the button as a child of the field, with its icon and the arrow cursor, shown.
QToolButton *create(QLineEdit *field);
// Places it inside the field's frame at its right edge (14 pixels wide).
void place(QLineEdit *field, QToolButton *button);
} // namespace HNXFieldButton
