#include "hnxspellcheckertextedit.h"

#include "hnxspellcheckerhighlighter.h"
#include "hnxspellcheckersupport.h"

#include <QAction>
#include <QContextMenuEvent>

HNXSpellCheckerTextEdit::HNXSpellCheckerTextEdit(QWidget *parent)
    : QTextEdit(parent), highlighter(new HNXSpellCheckerHighlighter(document()))
{
}

HNXSpellCheckerTextEdit::~HNXSpellCheckerTextEdit()
{
    delete highlighter;
}

void HNXSpellCheckerTextEdit::slot_replaceWordBySuggestion()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        HNXSpellCheckerSupport::replaceWord(this, contextMenuPos, action->text());
}

void HNXSpellCheckerTextEdit::slot_add2Dictionary()
{
    HNXSpellCheckerSupport::addWordToDictionary(this, contextMenuPos, highlighter);
}

void HNXSpellCheckerTextEdit::slot_checkSpelling()
{
    HNXSpellCheckerSupport::checkSpelling(this, {tr("Rechtschreibprüfung"), tr("Die Rechtschreibprüfung ist beendet."),
                                                 tr("Die Rechtschreibprüfung konnte keinen Fehler finden.")});
}

void HNXSpellCheckerTextEdit::slot_rehighlight()
{
    highlighter->rehighlight();
}

void HNXSpellCheckerTextEdit::enterEvent(QEvent *event)
{
    highlighter->rehighlight();
    QTextEdit::enterEvent(event);
}

void HNXSpellCheckerTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenuPos = event->pos();
    HNXSpellCheckerSupport::showContextMenu(this, event, true,
                                            {tr("Zum Wörterbuch hinzufügen"), tr("Rechtschreibung prüfen")});
}
