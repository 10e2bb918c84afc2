/*
 * Decides from a key event, without keeping state, whether a suggestion pop-up opens, handles the
 * key itself or closes.
 */
#include "hnxcompletionkeys.h"

#include <QCompleter>
#include <QKeyEvent>

namespace HNXCompletionKeys
{

const QString &endOfWord()
{
    static const QString eow = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
    return eow;
}

bool isShortcut(const QKeyEvent *event)
{
    // Other modifiers are not checked, so Ctrl+Shift+E counts too.
    return (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
}

bool isLeftToPopup(const QKeyEvent *event, bool withEscape)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        return withEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool closesPopup(const QKeyEvent *event, const QString &prefix)
{
    if (isShortcut(event))
        return false;
    const QString text = event->text();
    // Keypad digits carry their own modifier and must count as plain typing.
    const bool otherModifier =
        (event->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier)) != 0;
    return otherModifier || text.isEmpty() || prefix.isEmpty() || endOfWord().contains(text.right(1));
}

bool onlyMatchIs(QCompleter *completer, const QString &text)
{
    // The comparison is case-sensitive: with "ABC" as the only match for "abc" the pop-up stays
    // open.
    return completer->completionCount() == 1 && completer->currentCompletion() == text;
}

} // namespace HNXCompletionKeys
