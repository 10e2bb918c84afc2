#pragma once

#include <QPoint>
#include <QString>
#include <QTextCursor>

class QContextMenuEvent;
class QMenu;
class QObject;
class QSyntaxHighlighter;
class QTextEdit;

// The behaviour the two spell-checking editors share: their context menu, its actions and the
// interactive check of the whole text. Each editor passes its own translated texts.
class HNXSpellCheckerSupport
{
public:
    struct MenuTexts {
        QString addToDictionary; // "Zum Wörterbuch hinzufügen"
        QString checkSpelling;   // "Rechtschreibung prüfen"
    };
    struct CheckTexts {
        QString title;   // "Rechtschreibprüfung"
        QString done;    // a misspelling was found
        QString noError; // none was found
    };

    // The word at a viewport position, selected by the returned cursor.
    static QTextCursor wordAt(QTextEdit *editor, const QPoint &viewportPos);

    // Builds the context menu for a request at viewportPos: the suggestion menu for a misspelt
    // word under the pointer, else the editor's standard menu, extended by the check entry when
    // withCheckEntry. Actions are wired to the editor's slots by name. The caller owns the menu;
    // suggestionMenu tells which kind it is.
    static QMenu *createContextMenu(QTextEdit *editor, const QPoint &viewportPos, bool withCheckEntry,
                                    const MenuTexts &texts, bool *suggestionMenu);
    // Shows the menu for the event and accepts it.
    static void showContextMenu(QTextEdit *editor, QContextMenuEvent *event, bool withCheckEntry,
                                const MenuTexts &texts);

    // Replaces the word at viewportPos; the caret keeps its place relative to the text around it.
    static void replaceWord(QTextEdit *editor, const QPoint &viewportPos, const QString &replacement);
    static void addWordToDictionary(QTextEdit *editor, const QPoint &viewportPos, QSyntaxHighlighter *highlighter);
    static void checkSpelling(QTextEdit *editor, const CheckTexts &texts);

    // Connects the main window's rehighlightAllSpellCheckerWidgets() to the editor's
    // slot_rehighlight() when there is a main window.
    static void connectToMainWindow(QObject *editor);
};
