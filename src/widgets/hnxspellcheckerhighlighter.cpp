#include "hnxspellcheckerhighlighter.h"

#include "spellchecker.h"

#include <QRegularExpression>

HNXSpellCheckerHighlighter::HNXSpellCheckerHighlighter(QTextDocument *parent) : QSyntaxHighlighter(parent) {}

QStringList HNXSpellCheckerHighlighter::tokens(const QString &blockText)
{
    // Unicode properties, so that umlauts and ß count as letters.
    static const QRegularExpression separator(QStringLiteral("([^\\w,^\\\\]|(?=\\\\))+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return blockText.simplified().split(separator, Qt::SkipEmptyParts);
}

void HNXSpellCheckerHighlighter::highlightBlock(const QString &text)
{
    if (!g_spellChecker || !g_spellChecker->isActive())
        return;

    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);

    for (QString token : tokens(text)) {
        // A comma or caret at either end belongs to the punctuation, not to the word.
        static const QRegularExpression edges(QStringLiteral("^[,^]+|[,^]+$"));
        token.remove(edges);
        if (token.size() <= 1 || token.startsWith(QLatin1Char('\\')) || g_spellChecker->spell(token))
            continue;
        const QRegularExpression word(QStringLiteral("\\b") + QRegularExpression::escape(token) + QStringLiteral("\\b"),
                                      QRegularExpression::UseUnicodePropertiesOption);
        int from = 0;
        for (QRegularExpressionMatch m = word.match(text, from); m.hasMatch(); m = word.match(text, from)) {
            setFormat(int(m.capturedStart()), token.size(), misspelt);
            from = int(m.capturedStart()) + 1;
        }
    }
}
