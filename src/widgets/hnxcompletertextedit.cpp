/*
 * Offers suggestions in a multi-line field and reports changed texts to the word list. Typing
 * filters by the whole trimmed text, the button by the word under the cursor; both open the pop-up
 * at the cursor. The text remembered on focus-in is compared on focus-out, and a difference is
 * emitted through updateCompleter to the completer's appendEntry. The button floats over the text
 * at the upper right and gives way when the cursor gets there.
 */
#include "hnxcompletertextedit.h"

#include "hnxcompleter.h"
#include "hnxcompletionkeys.h"
#include "hnxshell.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

HNXCompleterTextEdit::HNXCompleterTextEdit(QWidget *parent)
    : QTextEdit(parent), m_button(HNXCompleter::createFieldButton(this))
{
    m_button->setMinimumSize(16, 14);
    m_button->hide();
    connect(m_button, &QToolButton::clicked, this, &HNXCompleterTextEdit::on_toolButtonCompleter_clicked);
    connect(this, &QTextEdit::cursorPositionChanged, this, &HNXCompleterTextEdit::checkCursorPosition);
}

HNXCompleterTextEdit::~HNXCompleterTextEdit()
{
    // Only the completer set last is deleted here; setCompleter merely disconnects one that it
    // replaces.
    delete m_completer;
}

void HNXCompleterTextEdit::setCompleter(HNXCompleter *completer)
{
    // The old completer no longer serves this field in either direction.
    if (m_completer) {
        // This also covers setting the same completer again: its old connections go first, so a
        // choice is not inserted twice.
        QObject::disconnect(m_completer, nullptr, this, nullptr);
        QObject::disconnect(this, nullptr, m_completer, nullptr);
    }
    m_completer = completer;
    if (!m_completer)
        return;
    m_completer->setWidget(this);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(m_completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &HNXCompleterTextEdit::insertCompletion);
    connect(this, &HNXCompleterTextEdit::updateCompleter, m_completer, &HNXCompleter::appendEntry);
}

void HNXCompleterTextEdit::setCompleterEnabled(bool enabled)
{
    if (hasFocus())
        m_button->setVisible(enabled);
    // The list is switched even without the focus; the next focus-in reads that state to decide
    // about the button.
    if (m_completer)
        m_completer->setListEnabled(enabled);
}

bool HNXCompleterTextEdit::listEnabled() const
{
    return m_completer && m_completer->isListEnabled();
}

QString HNXCompleterTextEdit::textUnderCursor() const
{
    QTextCursor tc = textCursor();
    const int position = tc.position();
    tc.select(QTextCursor::WordUnderCursor);
    // A cursor at the start of a word has nothing typed before it. In "ab cd", position 3 gives an
    // empty string, while position 4 gives all of "cd", including the part after the cursor.
    if (tc.selectionStart() == position)
        return QString();
    return tc.selectedText();
}

void HNXCompleterTextEdit::showPopupAtCursor()
{
    HNXCompleter::completeBelow(m_completer, cursorRect());
}

void HNXCompleterTextEdit::insertCompletion(QString completion)
{
    if (!m_completer)
        return;
    QTextCursor tc = textCursor();
    const int end = tc.position();
    // The first call drops any selection and goes to the paragraph's start, the second selects up
    // to the old position. Text after the cursor stays: with the cursor behind "abc" in "abcdef",
    // choosing "abcxyz" gives "abcxyzdef".
    tc.setPosition(tc.block().position());
    tc.setPosition(end, QTextCursor::KeepAnchor);
    tc.insertText(m_completer->fullValueOf(completion));
    setTextCursor(tc);
    g_documentModified = true;
}

void HNXCompleterTextEdit::on_toolButtonCompleter_clicked(bool)
{
    if (!listEnabled())
        return;
    const QString prefix = textUnderCursor();
    if (prefix != m_completer->completionPrefix())
        m_completer->restartAt(prefix);
    showPopupAtCursor();
}

void HNXCompleterTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (!listEnabled()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // Escape is not handed to the pop-up here; it runs through the normal key handling below.
    if (m_completer->popup()->isVisible() && HNXCompletionKeys::isLeftToPopup(event, false)) {
        event->ignore();
        return;
    }
    if (!HNXCompletionKeys::isShortcut(event))
        QTextEdit::keyPressEvent(event);

    const QString prefix = toPlainText().trimmed();
    if (HNXCompletionKeys::closesPopup(event, prefix) || HNXCompletionKeys::onlyMatchIs(m_completer, prefix)) {
        m_completer->popup()->hide();
        return;
    }
    // closesPopup lets an empty prefix through only for Ctrl+E, which thus marks the first
    // suggestion afresh even if the prefix is unchanged.
    if (prefix != m_completer->completionPrefix() || prefix.isEmpty()) {
        // Very long texts are not worth filtering the list against.
        if (m_completer->completionPrefix().size() < 1000)
            m_completer->setCompletionPrefix(prefix);
        m_completer->selectFirstSuggestion();
    }
    showPopupAtCursor();
}

void HNXCompleterTextEdit::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    const int fw = m_button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int s = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + 2 : 0;
    // With a width of 200, a frame of 1 and a scroll bar of 15, s is 17 and the button starts at x
    // 166.
    m_button->setGeometry(width() - 16 - s - fw, fw + 1, 16, 14);
}

void HNXCompleterTextEdit::focusInEvent(QFocusEvent *event)
{
    if (listEnabled() && m_button->isHidden()) {
        const int fw = m_button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        m_button->move(width() - m_button->width() - fw, fw + 1);
        m_button->show();
    }
    // Coming back from a pop-up continues the same edit. Taking a new reference text here would
    // make what was typed before look unchanged on leaving.
    if (event->reason() != Qt::PopupFocusReason)
        m_textAtFocusIn = toPlainText();
    QTextEdit::focusInEvent(event);
}

void HNXCompleterTextEdit::focusOutEvent(QFocusEvent *event)
{
    m_button->hide();
    // Only a text changed while the field had the focus is a new entry: passing through a text
    // merely shown (a report's text after its list was reset or a suggestion deleted) must not
    // bring back what the user removed.
    const QString text = toPlainText();
    if (text != m_textAtFocusIn) {
        emit updateCompleter(text);
        // A pop-up taking the focus keeps the old reference text: after "A" became "AB", "AB" is
        // emitted now and again when the field is really left.
        if (event->reason() != Qt::PopupFocusReason)
            m_textAtFocusIn = text;
    }
    QTextEdit::focusOutEvent(event);
}

void HNXCompleterTextEdit::checkCursorPosition()
{
    const int fw = m_button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int s = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
    m_button->move(width() - m_button->width() - s - fw, fw + 1);
    // The button would cover the cursor here; the next cursor move away from it brings it back.
    if (cursorRect().intersects(m_button->geometry()))
        m_button->hide();
    else if (listEnabled() && hasFocus())
        m_button->show();
}
