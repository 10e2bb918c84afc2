/*
 * A text editor that hands its slots and context menu requests to its HNXSpellCheckerSupport
 * member. The slot names are part of the contract, since menu actions and the main window connect
 * to them by string.
 */
#include "hnxspellcheckertextedit.h"

HNXSpellCheckerTextEdit::HNXSpellCheckerTextEdit(QWidget *parent) : QTextEdit(parent), spell(this) {}

void HNXSpellCheckerTextEdit::slot_replaceWordBySuggestion()
{
    spell.replaceWordBySuggestion(sender());
}

void HNXSpellCheckerTextEdit::slot_add2Dictionary()
{
    spell.addWordToDictionary();
}

void HNXSpellCheckerTextEdit::slot_checkSpelling()
{
    spell.checkSpelling();
}

void HNXSpellCheckerTextEdit::slot_rehighlight()
{
    spell.rehighlight();
}

void HNXSpellCheckerTextEdit::enterEvent(QEvent *event)
{
    // Entering with the mouse checks the whole text again, so a dictionary changed elsewhere shows
    // here.
    spell.rehighlight();
    QTextEdit::enterEvent(event);
}

void HNXSpellCheckerTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    spell.showContextMenu(event, true);
}
