#pragma once

#include "hnxcompletertextedit.h"
#include "hnxspellcheckersupport.h"

#include <QModelIndex>

class HNXSpellCheckerHighlighter;

// Completing multi-line editor with spell checking: the table cell editor for text columns and
// the report editor's editor for its long texts.
class HNXSpellCheckerCompleterTextEdit : public HNXCompleterTextEdit
{
    Q_OBJECT

public:
    explicit HNXSpellCheckerCompleterTextEdit(QWidget *parent = nullptr);

    HNXSpellCheckerHighlighter *spellHighlighter() const { return spell.highlighter(); }

    // Set and read by the item delegate only.
    QString tableName;
    QString fieldName;
    QModelIndex index;

signals:
    void openEditor(QModelIndex);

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
