#pragma once

#include <QString>

class QCompleter;
class QKeyEvent;

// What the completing fields share about keys.
namespace HNXCompletionKeys
{
// Characters that end a word: typing one closes the suggestion pop-up.
const QString &endOfWord();
bool isShortcut(const QKeyEvent *event); // Ctrl+E opens the list
// Keys the completer itself acts on while its pop-up is open (Escape only where it is given).
bool isLeftToPopup(const QKeyEvent *event, bool withEscape);
// After the field handled a key: the pop-up closes rather than follows the text when the key
// is not the shortcut and has another modifier than Ctrl or Shift, gave no text or ended a word,
// or the text to complete is empty.
bool closesPopup(const QKeyEvent *event, const QString &prefix);
// The only suggestion left is the text itself.
bool onlyMatchIs(QCompleter *completer, const QString &text);
} // namespace HNXCompletionKeys
