#include "hnxspellcheckerhighlighter.h"

#include "spellchecker.h"

#include <QStringView>

#include <algorithm>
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

// Beyond Latin-1, a character of \w in the Unicode sense: letter, digit or combining mark (a
// surrogate with its partner).
bool isWideWordCharacter(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    uint code = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(c, text[i + 1]);
    else if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
        code = QChar::surrogateToUcs4(text[i - 1], c);
    return QChar::isLetterOrNumber(code) || QChar::isMark(code);
}

Q_ALWAYS_INLINE CharacterClass classOf(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0x100)
        return latin1.of[u];
    return isWideWordCharacter(text, i) ? Word : Other;
}

Q_ALWAYS_INLINE bool isWordCharacter(QStringView text, qsizetype i)
{
    return classOf(text, i) == Word;
}

// The runs that the expression "([^\w,^\\]|(?=\\))+" leaves between its matches: a token runs
// over word characters, commas, carets and backslashes, and a backslash begins a new one. A
// comma or caret at either end belongs to the punctuation, not to the word. Written out by hand
// because the highlighter runs over every block on every refresh: each character is classified
// once. visit(from, length, joined) learns too whether the token joins several runs of word
// characters (or follows a backslash): only inside such a token can another word stand whole.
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
        bool joined = false;
        for (;;) {
            if (c == Word) {
                const qsizetype run = end;
                while (++end < n && classOf(text, end) == Word) {
                }
                if (from < 0)
                    from = run;
                else
                    joined = true;
                to = end;
            } else {
                if (c == Backslash) {
                    from = end;
                    to = end + 1;
                }
                ++end;
            }
            if (end == n)
                break;
            c = classOf(text, end);
            if (c != Word && c != Edge)
                break;
        }
        if (from >= 0)
            visit(int(from), int(to - from), joined);
        i = end;
    }
}

} // namespace

QStringList HNXSpellCheckerHighlighter::tokens(const QString &blockText)
{
    QStringList out;
    forEachToken(blockText, [&](int from, int length, bool) { out << blockText.mid(from, length); });
    return out;
}

void HNXSpellCheckerHighlighter::highlightBlock(const QString &text)
{
    if (!g_spellChecker || !g_spellChecker->isActive())
        return;

    // A misspelt word is marked wherever it stands as a whole word ("\b" on both sides): as a
    // token of its own, and inside a token that joins words with commas or carets or follows a
    // backslash. Most blocks have neither a misspelt word nor such a token.
    const QStringView view(text);
    std::vector<QStringView> wrong;
    std::vector<QStringView> joinedTokens;
    forEachToken(view, [&](int from, int length, bool joined) {
        const QStringView token = view.mid(from, length);
        if (joined)
            joinedTokens.push_back(token);
        if (length == 1 || token.front() == QLatin1Char('\\') || g_spellChecker->spell(token))
            return;
        setFormat(from, length, misspelt);
        if (std::find(wrong.begin(), wrong.end(), token) == wrong.end())
            wrong.push_back(token);
    });
    if (wrong.empty())
        return;

    // Inside a joined token a word can only begin where a run of word characters does.
    const qsizetype n = view.size();
    for (const QStringView token : joinedTokens) {
        const qsizetype start = token.begin() - view.begin();
        for (qsizetype at = start; at < start + token.size(); ++at) {
            if (!isWordCharacter(view, at) || (at > start && isWordCharacter(view, at - 1)))
                continue;
            for (const QStringView misspeltWord : wrong) {
                const qsizetype behind = at + misspeltWord.size();
                if (behind <= n && std::equal(misspeltWord.begin(), misspeltWord.end(), view.begin() + at) &&
                    (behind == n || !isWordCharacter(view, behind)))
                    setFormat(int(at), int(misspeltWord.size()), misspelt);
            }
        }
    }
}
