#include "hnxspellcheckercompletertextedit.h"

#include "hnxsettingkeys.h"
#include "hnxspellcheckerhighlighter.h"
#include "hnxspellcheckersupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLocale>

HNXSpellCheckerCompleterTextEdit::HNXSpellCheckerCompleterTextEdit(QWidget *parent)
    : HNXCompleterTextEdit(parent), highlighter(new HNXSpellCheckerHighlighter(document()))
{
}

HNXSpellCheckerCompleterTextEdit::~HNXSpellCheckerCompleterTextEdit()
{
    delete highlighter;
}

void HNXSpellCheckerCompleterTextEdit::slot_replaceWordBySuggestion()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        HNXSpellCheckerSupport::replaceWord(this, contextMenuPos, action->text());
}

void HNXSpellCheckerCompleterTextEdit::slot_add2Dictionary()
{
    HNXSpellCheckerSupport::addWordToDictionary(this, contextMenuPos, highlighter);
}

void HNXSpellCheckerCompleterTextEdit::slot_checkSpelling()
{
    HNXSpellCheckerSupport::checkSpelling(this, {tr("Rechtschreibprüfung"), tr("Die Rechtschreibprüfung ist beendet."),
                                                 tr("Die Rechtschreibprüfung konnte keinen Fehler finden.")});
}

void HNXSpellCheckerCompleterTextEdit::slot_rehighlight()
{
    highlighter->rehighlight();
}

void HNXSpellCheckerCompleterTextEdit::enterEvent(QEvent *event)
{
    highlighter->rehighlight();
    HNXCompleterTextEdit::enterEvent(event);
}

void HNXSpellCheckerCompleterTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenuPos = event->pos();
    // Finnish has no dictionary, so the check entry would find nothing to do.
    const int language = HNXSettingKeys::language.toInt();
    HNXSpellCheckerSupport::showContextMenu(this, event, language != QLocale::Finnish,
                                            {tr("Zum Wörterbuch hinzufügen"), tr("Rechtschreibung prüfen")});
}
