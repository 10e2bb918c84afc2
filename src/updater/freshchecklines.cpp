/*
 * Cuts texts into lines and lines into a key and a version at the first colon. findKeyIndex()
 * compares keys alone, so lines with different versions still match.
 */
#include "freshchecklines.h"

QList<QByteArray> FreshCheckLines::split(const QByteArray &text, int n, bool *tooLong)
{
    QList<QByteArray> lines;
    bool longLine = false;
    int start = 0;
    while (lines.size() < n) {
        const int end = text.indexOf('\n', start);
        QByteArray line = end < 0 ? text.mid(start) : text.mid(start, end - start);
        // A "\r" at the very end of the text, with no "\n" after it, stays in the line.
        if (end >= 0 && line.endsWith('\r'))
            line.chop(1);
        longLine = longLine || line.size() > MaxLineLength;
        lines << line;
        if (end < 0)
            break;
        start = end + 1;
    }
    if (tooLong)
        *tooLong = longLine;
    return lines;
}

QByteArray FreshCheckLines::key(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    return colon < 0 ? line : line.left(colon);
}

QByteArray FreshCheckLines::version(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    // Later colons belong to the version: "a:1:2" gives "1:2".
    return colon < 0 ? QByteArray() : line.mid(colon + 1);
}

int FreshCheckLines::findKeyIndex(const QList<QByteArray> &lines, const QByteArray &line)
{
    const QByteArray wanted = key(line);
    for (int i = 0; i < lines.size(); ++i)
        if (key(lines.at(i)) == wanted)
            return i;
    return -1;
}
