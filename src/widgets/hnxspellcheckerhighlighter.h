#pragma once

#include <QSyntaxHighlighter>

// Underlines the words of a document that the spell checker rejects with a red wavy line.
class HNXSpellCheckerHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit HNXSpellCheckerHighlighter(QTextDocument *parent);

    // The words of a text block that are checked, in order: runs of letters, digits, commas
    // and carets (none at either end); a backslash starts a new word.
    static QStringList tokens(const QString &blockText);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat misspelt;
};
