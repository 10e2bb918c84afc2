/*
 * Offers suggestions for the whole text of a one-line field. setCompleterParameters stores the
 * list's coordinates and createCompleter builds the completer from them, so they must be called in
 * that order. Each key goes to QLineEdit first, then the new text refilters the list and the
 * pop-up opens below the field. A chosen suggestion replaces the entire text. The button shows
 * only while the field has the focus.
 */
#include "hnxcompleterlineedit.h"

#include "hnxcompleter.h"
#include "hnxcompletionkeys.h"
#include "hnxshell.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QToolButton>

HNXCompleterLineEdit::HNXCompleterLineEdit(QWidget *parent)
    : QLineEdit(parent), m_button(HNXCompleter::createFieldButton(this))
{
    // Showing it once gives it its size hint, which the padding below needs.
    m_button->show();
    m_button->hide();
    connect(m_button, &QToolButton::clicked, this, &HNXCompleterLineEdit::on_toolButtonCompleter_clicked);
    setStyleSheet(QStringLiteral(":focus { padding-right: %1; }").arg(m_button->width()));
}

void HNXCompleterLineEdit::setCompleterParameters(int newRegIdx, const QString &newTable, const int &newTableId,
                                                  const QString &newField, const int &newColumnId)
{
    regIdx = newRegIdx;
    table = newTable;
    tableId = newTableId;
    field = newField;
    columnId = newColumnId;
}

void HNXCompleterLineEdit::createCompleter()
{
    // -1 is the initial value: without parameters nothing is built and a completer already set
    // stays.
    if (regIdx == -1)
        return;
    auto *created = new HNXCompleter(regIdx, table, tableId, field, columnId, this);
    if (created->isListEnabled()) {
        setCompleter(created);
    } else {
        // The new object never became m_completer, so it is deleted here; setCompleter(nullptr)
        // then deletes the previous one.
        delete created;
        setCompleter(nullptr);
    }
}

void HNXCompleterLineEdit::setCompleter(HNXCompleter *completer)
{
    // The field deletes a completer it replaces. Setting the same one again keeps it, and
    // Qt::UniqueConnection below then stops a choice from being inserted twice.
    if (m_completer && m_completer != completer)
        delete m_completer;
    m_completer = completer;
    if (!m_completer) {
        m_button->hide();
        return;
    }
    m_completer->setWidget(this);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(m_completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &HNXCompleterLineEdit::insertCompletion, Qt::UniqueConnection);
}

void HNXCompleterLineEdit::setCompleterEnabled(bool enabled)
{
    if (hasFocus())
        m_button->setVisible(enabled);
}

bool HNXCompleterLineEdit::listEnabled() const
{
    return m_completer && m_completer->isListEnabled();
}

void HNXCompleterLineEdit::insertCompletion(QString completion_in)
{
    if (!m_completer)
        return;
    // The pop-up shows one-line forms, so the choice is turned back into the full entry first.
    setText(m_completer->fullValueOf(completion_in));
    g_documentModified = true;
}

void HNXCompleterLineEdit::on_toolButtonCompleter_clicked(bool)
{
    if (!m_completer)
        return;
    m_completer->restartAt(text());
    HNXCompleter::completeBelow(m_completer, rect());
}

void HNXCompleterLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!listEnabled()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (m_completer->popup()->isVisible() && HNXCompletionKeys::isLeftToPopup(event, true)) {
        // An ignored key goes back to the completer, which then accepts the suggestion or closes
        // its pop-up.
        event->ignore();
        return;
    }
    const bool shortcut = HNXCompletionKeys::isShortcut(event);
    if (!shortcut)
        QLineEdit::keyPressEvent(event);

    const bool ctrlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // Shift or Ctrl pressed alone gives no text; without this return closesPopup would hide the
    // pop-up.
    if (ctrlOrShift && event->text().isEmpty())
        return;
    if (HNXCompletionKeys::closesPopup(event, text()) || HNXCompletionKeys::onlyMatchIs(m_completer, text())) {
        m_completer->popup()->hide();
        return;
    }
    if (text() != m_completer->completionPrefix())
        m_completer->restartAt(text());
    HNXCompleter::completeBelow(m_completer, rect());
}

void HNXCompleterLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // At a width of 100 the button covers x 85 to 98, leaving one pixel for the frame.
    m_button->setGeometry(width() - 15, 1, 14, height() - 2);
}

void HNXCompleterLineEdit::focusInEvent(QFocusEvent *event)
{
    if (listEnabled())
        m_button->show();
    QLineEdit::focusInEvent(event);
}

void HNXCompleterLineEdit::focusOutEvent(QFocusEvent *event)
{
    m_button->hide();
    QLineEdit::focusOutEvent(event);
}
