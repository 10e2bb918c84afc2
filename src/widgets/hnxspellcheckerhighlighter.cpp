#include "hnxspellcheckerhighlighter.h"

#include "spellchecker.h"

HNXSpellCheckerHighlighter::HNXSpellCheckerHighlighter(QTextDocument *parent) : QSyntaxHighlighter(parent) {}

namespace
{

// A character of \w in the Unicode sense: letter, digit, underscore or combining mark.
bool isWordCharacter(const QString &text, int i)
{
    const QChar c = text.at(i);
    const ushort u = c.unicode();
    if (u < 0x80) // most text: no table look-up
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
    uint code = u;
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        code = QChar::surrogateToUcs4(c, text.at(i + 1));
    else if (c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
        code = QChar::surrogateToUcs4(text.at(i - 1), c);
    return QChar::isLetterOrNumber(code) || QChar::isMark(code);
}

bool isTokenCharacter(const QString &text, int i)
{
    const QChar c = text.at(i);
    return c == QLatin1Char(',') || c == QLatin1Char('^') || c == QLatin1Char('\\') || isWordCharacter(text, i);
}

bool isEdge(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('^');
}

// The runs that the expression "([^\w,^\\]|(?=\\))+" leaves between its matches: a token runs
// over word characters, commas, carets and backslashes, and a backslash begins a new one. A
// comma or caret at either end belongs to the punctuation, not to the word. Written out by hand
// because the highlighter runs over every block on every refresh.
template <typename Visit> void forEachToken(const QString &text, Visit visit)
{
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (!isTokenCharacter(text, i)) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n && isTokenCharacter(text, end) && text.at(end) != QLatin1Char('\\'))
            ++end;
        int from = i, to = end;
        while (from < to && isEdge(text.at(from)))
            ++from;
        while (to > from && isEdge(text.at(to - 1)))
            --to;
        if (from < to)
            visit(from, to - from);
        i = end;
    }
}

} // namespace

QStringList HNXSpellCheckerHighlighter::tokens(const QString &blockText)
{
    QStringList out;
    forEachToken(blockText, [&](int from, int length) { out << blockText.mid(from, length); });
    return out;
}

void HNXSpellCheckerHighlighter::highlightBlock(const QString &text)
{
    if (!g_spellChecker || !g_spellChecker->isActive())
        return;

    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);

    forEachToken(text, [&](int from, int length) {
        // A view of the block's own characters: most words are looked up without a copy.
        const QString token = QString::fromRawData(text.constData() + from, length);
        if (length == 1 || token.startsWith(QLatin1Char('\\')) || g_spellChecker->spell(token))
            return;
        // Every occurrence of the token as a whole word ("\b" on both sides).
        for (int at = text.indexOf(token); at >= 0; at = text.indexOf(token, at + 1)) {
            const int behind = at + length;
            if ((at > 0 && isWordCharacter(text, at - 1)) || (behind < text.size() && isWordCharacter(text, behind)))
                continue;
            setFormat(at, length, misspelt);
        }
    });
}
