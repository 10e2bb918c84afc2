/*
 * Edits the defect text and offers completions while the user types, matching the whole trimmed
 * text rather than the word at the caret. The button that opens the list sits inside the field: it
 * appears on focus in, goes on focus out, and in between gives way whenever the caret touches it.
 * The text is remembered on focus in and compared on focus out, and only a difference is
 * announced. The completer is made on the first show from the box's model.
 */
#include "hnxtexteditcomboboxtextedit.h"

#include "hnxcompleter.h"
#include "hnxintmodel.h"
#include "hnxtexteditcombobox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

HNXTextEditComboBoxTextEdit::HNXTextEditComboBoxTextEdit(HNXTextEditComboBox *box)
    : HNXSpellCheckerTextEdit(box), box(box)
{
    button = new QToolButton(this);
    button->setObjectName(QStringLiteral("buttonOpenList"));
    button->setMinimumSize(16, 14);
    button->setIcon(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-completerbutton.png")));
    button->setIconSize(QSize(8, 8));
    button->setCursor(Qt::ArrowCursor);
    button->setToolTip(tr("Mängel-Auswahlliste öffnen"));
    button->setStyleSheet(QStringLiteral(
        "QToolButton {margin: 1px;border-color: #0c457e;border-style: outset;border-radius: 3px;border-width: "
        "1px;color: black;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffff6a, stop: 1 "
        "#b4b4b4);}QToolButton:hover!pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
        "0 #fbfd67, stop: 1 #fff7be);}"));
    button->hide();
    connect(this, &QTextEdit::cursorPositionChanged, this, &HNXTextEditComboBoxTextEdit::slot_checkCursorPosition);
}

HNXTextEditComboBoxTextEdit::~HNXTextEditComboBoxTextEdit() = default;

// Null is accepted and turns completion off; a completer set before is disconnected but not
// deleted.
void HNXTextEditComboBoxTextEdit::setCompleter(QCompleter *newCompleter)
{
    if (completer)
        disconnect(completer, nullptr, this, nullptr);
    completer = newCompleter;
    if (!completer)
        return;
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &HNXTextEditComboBoxTextEdit::slot_insertCompletion);
}

void HNXTextEditComboBoxTextEdit::slot_insertCompletion(const QString &completion)
{
    if (!completer)
        return;
    QTextCursor cursor = textCursor();
    // Selects from the caret back to the start of its block, so the insertion replaces what was
    // typed there: with the caret after "Ris", those three letters give way to the full
    // completion.
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(completion);
    setTextCursor(cursor);
}

// For a width of 200, a frame of 1 and the 16 wide button, x is 183; a visible scroll bar of 17
// makes it 166, or 164 with the extra gap.
QPoint HNXTextEditComboBoxTextEdit::buttonPosition(bool besideScrollBar) const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    int x = width() - button->width() - frame;
    if (verticalScrollBar()->isVisible())
        x -= verticalScrollBar()->width() + (besideScrollBar ? 2 : 0);
    return QPoint(x, frame + 1);
}

void HNXTextEditComboBoxTextEdit::slot_checkCursorPosition()
{
    button->move(buttonPosition(false));
    // Without the focus the button stays hidden, so only its place is updated.
    if (!hasFocus())
        return;
    button->setVisible(!cursorRect().intersects(button->geometry()));
}

void HNXTextEditComboBoxTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool popupVisible = completer && completer->popup()->isVisible();
    if (popupVisible) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Ignored here, these keys are left to the completer, which uses them on its open
            // popup instead of writing a line break or tab into the text.
            event->ignore();
            return;
        default:
            break;
        }
    }
    const bool shortcut = event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_E;
    // With a completer set, Ctrl+E only asks for completions and is kept from the editor; every
    // other key is written first, so the prefix below already contains it.
    if (!completer || !shortcut)
        HNXSpellCheckerTextEdit::keyPressEvent(event);
    if (!completer)
        return;
    static const QString wordEnd = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
    const QString prefix = toPlainText().trimmed();
    const bool otherModifier = event->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+E passes this test even in an empty field. Otherwise keys without text, such as the
    // arrows, and punctuation close the popup.
    if (!shortcut &&
        (otherModifier || event->text().isEmpty() || prefix.isEmpty() || wordEnd.contains(event->text().right(1)))) {
        completer->popup()->hide();
        return;
    }
    // The only completion is already the text itself, so there is nothing left to offer.
    if (completer->completionCount() == 1 && completer->currentCompletion() == prefix) {
        completer->popup()->hide();
        return;
    }
    if (prefix != completer->completionPrefix() && prefix.size() < 1000) {
        completer->setCompletionPrefix(prefix);
        completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    }
    HNXCompleter::completeBelow(completer, cursorRect());
}

void HNXTextEditComboBoxTextEdit::focusInEvent(QFocusEvent *event)
{
    button->resize(16, 14);
    button->move(buttonPosition(true));
    button->show();
    textAtFocusIn = toPlainText();
    HNXSpellCheckerTextEdit::focusInEvent(event);
}

void HNXTextEditComboBoxTextEdit::focusOutEvent(QFocusEvent *event)
{
    button->hide();
    if (toPlainText() != textAtFocusIn)
        emit textModifiedByUser(toPlainText());
    HNXSpellCheckerTextEdit::focusOutEvent(event);
}

void HNXTextEditComboBoxTextEdit::resizeEvent(QResizeEvent *event)
{
    HNXSpellCheckerTextEdit::resizeEvent(event);
    button->resize(16, 14);
    button->move(buttonPosition(true));
}

void HNXTextEditComboBoxTextEdit::showEvent(QShowEvent *event)
{
    HNXSpellCheckerTextEdit::showEvent(event);
    // Waiting for the first show lets the box be filled with its items after construction and
    // before the texts are taken.
    if (!completer)
        setCompleter(new QCompleter(box->itemModel()->texts(), this));
}
