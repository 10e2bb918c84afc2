#pragma once

#include "hnxspellcheckersupport.h"
#include <QTextEdit>

class HNXSpellCheckerHighlighter;

// Multi-line editor that underlines misspelt words and offers suggestions, the user dictionary
// and the interactive check in its context menu.
class HNXSpellCheckerTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit HNXSpellCheckerTextEdit(QWidget *parent = nullptr);

    HNXSpellCheckerHighlighter *spellHighlighter() const { return spell.highlighter(); }

public slots:
    void slot_replaceWordBySuggestion();
    void slot_add2Dictionary();
    void slot_checkSpelling();
    void slot_rehighlight();

protected:
    void enterEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    HNXSpellCheckerSupport spell;
};
