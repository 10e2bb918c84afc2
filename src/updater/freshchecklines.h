#pragma once

#include <QByteArray>
#include <QList>

// The line lists the update checker works with: "product:version" lines of the program folder's
// version list, of the server's list and of the list the user chose to ignore.
class FreshCheckLines
{
public:
    // Longest line the checker accepts; a longer one makes its file invalid.
    static constexpr int MaxLineLength = 259;

    // Cuts text into at most n lines at "\n" (a "\r" before it goes too). The text after the n-th
    // line is ignored; a text ending in "\n" has an empty last line. tooLong is set when one of
    // the kept lines is longer than MaxLineLength.
    static QList<QByteArray> split(const QByteArray &text, int n, bool *tooLong = nullptr);

    // The text before the first ":" (the whole line when there is none).
    static QByteArray key(const QByteArray &line);
    static bool hasVersion(const QByteArray &line) { return line.contains(':'); }
    // The text after the first ":"; empty when there is none.
    static QByteArray version(const QByteArray &line);
    // Index of the first line whose key equals the key of line (case-sensitive), -1 when none.
    static int findKeyIndex(const QList<QByteArray> &lines, const QByteArray &line);
};
