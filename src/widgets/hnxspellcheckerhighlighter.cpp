#include "hnxspellcheckerhighlighter.h"

#include "spellchecker.h"

#include <QStringView>

#include <vector>

HNXSpellCheckerHighlighter::HNXSpellCheckerHighlighter(QTextDocument *parent) : QSyntaxHighlighter(parent)
{
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);
}

namespace
{

enum CharacterClass : quint8 { Other = 0, Word = 1, Edge = 2, Backslash = 3 };

// Latin-1 classified once: German text hardly leaves it, and the Unicode tables cost a call per
// character.
struct Latin1Classes {
    CharacterClass of[256];
    Latin1Classes()
    {
        for (uint u = 0; u < 256; ++u)
            of[u] = u == '_' || QChar::isLetterOrNumber(u) || QChar::isMark(u) ? Word : Other;
        of[uint(',')] = of[uint('^')] = Edge;
        of[uint('\\')] = Backslash;
    }
};
const Latin1Classes latin1;

// A character of \w in the Unicode sense: letter, digit, underscore or combining mark.
bool isWordCharacter(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    const char16_t u = c.unicode();
    if (u < 0x100)
        return latin1.of[u] == Word;
    uint code = u;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(c, text[i + 1]);
    else if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
        code = QChar::surrogateToUcs4(text[i - 1], c);
    return QChar::isLetterOrNumber(code) || QChar::isMark(code);
}

inline CharacterClass classOf(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0x100)
        return latin1.of[u];
    return isWordCharacter(text, i) ? Word : Other;
}

// The runs that the expression "([^\w,^\\]|(?=\\))+" leaves between its matches: a token runs
// over word characters, commas, carets and backslashes, and a backslash begins a new one. A
// comma or caret at either end belongs to the punctuation, not to the word. Written out by hand
// because the highlighter runs over every block on every refresh: each character is classified
// once.
template <typename Visit> void forEachToken(QStringView text, Visit visit)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        CharacterClass c = classOf(text, i);
        if (c == Other) {
            ++i;
            continue;
        }
        // The token without the commas and carets at its ends: from its first other character
        // to behind its last.
        qsizetype from = -1, to = 0;
        qsizetype end = i;
        do {
            if (c != Edge) {
                if (from < 0)
                    from = end;
                to = end + 1;
            }
            if (++end == n)
                break;
            c = classOf(text, end);
        } while (c == Word || c == Edge);
        if (from >= 0)
            visit(int(from), int(to - from));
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

    // Misspelt words of this block already marked everywhere they stand; most blocks have none.
    std::vector<QStringView> marked;
    forEachToken(text, [&](int from, int length) {
        const QStringView token = QStringView(text).mid(from, length);
        if (length == 1 || token.front() == QLatin1Char('\\') || g_spellChecker->spell(token))
            return;
        for (const QStringView done : marked)
            if (done == token)
                return;
        marked.push_back(token);
        // Every occurrence of the token as a whole word ("\b" on both sides).
        for (int at = text.indexOf(token); at >= 0; at = text.indexOf(token, at + 1)) {
            const int behind = at + length;
            if ((at > 0 && isWordCharacter(text, at - 1)) || (behind < text.size() && isWordCharacter(text, behind)))
                continue;
            setFormat(at, length, misspelt);
        }
    });
}
