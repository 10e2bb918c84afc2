#include "hnxscripttext.h"

namespace
{
bool hidden(char16_t c)
{
    // Direction marks, embeddings, overrides and isolates; the Arabic letter mark.
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C)
        return true;
    // Control characters other than line feed and tab.
    return (c < 0x20 && c != u'\n' && c != u'\t') || (c >= 0x7F && c < 0xA0);
}
} // namespace

QString HNXScriptText::shown(const QString &text, int maxCharacters, int maxLines)
{
    QString result;
    result.reserve(qMin(text.size(), maxCharacters) + 1);
    int lines = 1;
    bool cut = false;
    for (const QChar c : text) {
        if (result.size() >= maxCharacters || (c == QLatin1Char('\n') && maxLines > 0 && lines >= maxLines)) {
            cut = true;
            break;
        }
        if (c == QLatin1Char('\n'))
            ++lines;
        if (hidden(c.unicode()))
            result += QStringLiteral("[U+%1]").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            result += c;
    }
    // A surrogate pair cut in two leaves no half behind.
    if (cut && !result.isEmpty() && result.at(result.size() - 1).isHighSurrogate())
        result.chop(1);
    if (cut)
        result += QChar(0x2026);
    return result;
}

bool HNXScriptText::hasControlCharacter(const QString &name)
{
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            return true;
    }
    return false;
}
