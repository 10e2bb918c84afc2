#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QTextCursor>

class HNXSpellCheckerHighlighter;
class QContextMenuEvent;
class QMenu;
class QObject;
class QSyntaxHighlighter;
class QTextEdit;

// The behaviour the two spell-checking editors share: their context menu, its actions and the
// interactive check of the whole text. Each editor holds one instance, which owns the editor's
// highlighter and serves the editor's slots; the static functions do the work.
class HNXSpellCheckerSupport
{
    Q_DECLARE_TR_FUNCTIONS(HNXSpellCheckerSupport)

public:
    explicit HNXSpellCheckerSupport(QTextEdit *editor);
    ~HNXSpellCheckerSupport();
    HNXSpellCheckerSupport(const HNXSpellCheckerSupport &) = delete;
    HNXSpellCheckerSupport &operator=(const HNXSpellCheckerSupport &) = delete;

    HNXSpellCheckerHighlighter *highlighter() const { return m_highlighter; }

    // The bodies of the editor's slots; the word is the one under the last context menu request.
    void replaceWordBySuggestion(QObject *sender);
    void addWordToDictionary();
    void checkSpelling();
    void rehighlight();
    // Remembers the request's position and shows the menu.
    void showContextMenu(QContextMenuEvent *event, bool withCheckEntry);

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

private:
    QTextEdit *m_editor;
    HNXSpellCheckerHighlighter *m_highlighter;
    QPoint m_contextMenuPos;
};
