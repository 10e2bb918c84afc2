#pragma once

#include <QString>

// What a script hands the program to show (the texts and titles of its boxes, its error messages,
// file names it reports) is shown as plain text of bounded size. The characters that turn the
// direction of the text around or hide themselves are shown by their code instead, so that
// "gpj.exe" behind a right-to-left override does not read as "exe.jpg".
namespace HNXScriptText
{
// At most maxCharacters characters and maxLines lines (0: any number); a cut is marked with "…".
QString shown(const QString &text, int maxCharacters, int maxLines = 0);
// Whether a name holds a control character: a NUL would end the name the kernel sees before the
// part that was judged, and no other belongs in a file name a layout writes either.
bool hasControlCharacter(const QString &name);
} // namespace HNXScriptText
