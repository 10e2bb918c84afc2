#pragma once

#include <QDialog>

class SpellChecker;

namespace Ui
{
class HNXSpellCheckerDialog;
}

// The user's answer about one misspelt word of the interactive check.
enum SpellCheckAction { AbortCheck = 0, IgnoreOnce = 1, IgnoreAll = 2, ReplaceOnce = 3, ReplaceAll = 4, AddToDict = 5 };

// Asks what to do with one word the dictionary rejects, showing its suggestions; remembers its
// screen position for the next word.
class HNXSpellCheckerDialog : public QDialog
{
    Q_OBJECT

public:
    HNXSpellCheckerDialog(SpellChecker *spellChecker, QWidget *parent);
    ~HNXSpellCheckerDialog() override;

    QString replacementText() const;

public slots:
    SpellCheckAction checkWord(QString word);
    void ignoreOnce();
    void ignoreAll();
    void replaceOnce();
    void replaceAll();
    void add2Dictionary();

private:
    void answer(SpellCheckAction answer);

    Ui::HNXSpellCheckerDialog *ui;
    SpellChecker *spellChecker;
    QString word;
    SpellCheckAction action = AbortCheck;
};
