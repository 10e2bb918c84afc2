/*
 * Passes the editor's spelling slots and its mouse and menu events on to the spell member, which
 * does the work on this editor.
 */
#include "hnxspellcheckercompletertextedit.h"

#include "hnxsettingkeys.h"

#include <QLocale>

HNXSpellCheckerCompleterTextEdit::HNXSpellCheckerCompleterTextEdit(QWidget *parent)
    : HNXCompleterTextEdit(parent), spell(this)
{
}

void HNXSpellCheckerCompleterTextEdit::slot_replaceWordBySuggestion()
{
    // sender() is set only while a signal is calling this slot; a direct call would pass null.
    spell.replaceWordBySuggestion(sender());
}

void HNXSpellCheckerCompleterTextEdit::slot_add2Dictionary()
{
    spell.addWordToDictionary();
}

void HNXSpellCheckerCompleterTextEdit::slot_checkSpelling()
{
    spell.checkSpelling();
}

void HNXSpellCheckerCompleterTextEdit::slot_rehighlight()
{
    spell.rehighlight();
}

void HNXSpellCheckerCompleterTextEdit::enterEvent(QEvent *event)
{
    // Marks are refreshed whenever the mouse enters the editor.
    spell.rehighlight();
    HNXCompleterTextEdit::enterEvent(event);
}

void HNXSpellCheckerCompleterTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Finnish has no dictionary, so the check entry would find nothing to do.
    spell.showContextMenu(event, HNXSettingKeys::programLanguage() != QLocale::Finnish);
}
