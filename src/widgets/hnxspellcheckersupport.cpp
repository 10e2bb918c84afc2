/*
 * Connects a text editor with the global spell checker: it builds the context menu for the word
 * under the pointer, carries out the chosen entry and walks through the whole text with the
 * question dialog. The member functions pass the stored editor, highlighter and last menu position
 * to static functions of the same name or purpose. A menu request has to come first, because
 * replacing and adding a word look it up again at the position stored then. Edits go through
 * QTextCursor, and the user's caret is put back afterwards.
 */
#include "hnxspellcheckersupport.h"

#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxspellcheckerdialog.h"
#include "hnxspellcheckerhighlighter.h"
#include "spellchecker.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

// The editor must already have its document, since the highlighter attaches to it here. The
// destructor deletes the highlighter while the document still exists, which holds when this object
// is a member of the editor.
HNXSpellCheckerSupport::HNXSpellCheckerSupport(QTextEdit *editor)
    : m_editor(editor), m_highlighter(new HNXSpellCheckerHighlighter(editor->document()))
{
}

HNXSpellCheckerSupport::~HNXSpellCheckerSupport()
{
    delete m_highlighter;
}

void HNXSpellCheckerSupport::replaceWordBySuggestion(QObject *sender)
{
    // The suggestion is carried by the menu action's text, so the slot has to be invoked by that
    // QAction; any other sender, or none, changes nothing.
    if (auto *action = qobject_cast<QAction *>(sender))
        replaceWord(m_editor, m_contextMenuPos, action->text());
}

void HNXSpellCheckerSupport::addWordToDictionary()
{
    addWordToDictionary(m_editor, m_contextMenuPos, m_highlighter);
}

void HNXSpellCheckerSupport::checkSpelling()
{
    checkSpelling(m_editor, {tr("Rechtschreibprüfung"), tr("Die Rechtschreibprüfung ist beendet."),
                             tr("Die Rechtschreibprüfung konnte keinen Fehler finden.")});
}

void HNXSpellCheckerSupport::rehighlight()
{
    m_highlighter->rehighlight();
}

void HNXSpellCheckerSupport::showContextMenu(QContextMenuEvent *event, bool withCheckEntry)
{
    // Stored before the menu opens, because the slots of the chosen action run while the menu is
    // still executing and read this position.
    m_contextMenuPos = event->pos();
    showContextMenu(m_editor, event, withCheckEntry, {tr("Zum Wörterbuch hinzufügen"), tr("Rechtschreibung prüfen")});
}

QTextCursor HNXSpellCheckerSupport::wordAt(QTextEdit *editor, const QPoint &viewportPos)
{
    // The first move drops the selection at the word's start, the second extends it to the end.
    // Where no word stands the selection can be empty, so callers have to expect empty text.
    QTextCursor cursor = editor->cursorForPosition(viewportPos);
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    return cursor;
}

QMenu *HNXSpellCheckerSupport::createContextMenu(QTextEdit *editor, const QPoint &viewportPos, bool withCheckEntry,
                                                 const MenuTexts &texts, bool *suggestionMenu)
{
    bool misspelt = false;
    // With a selection the word is not examined, so the standard menu with its copy and cut
    // entries appears even over a misspelt word.
    if (!editor->textCursor().hasSelection()) {
        const QString word = wordAt(editor, viewportPos).selectedText();
        misspelt = g_spellChecker && !word.isEmpty() && !g_spellChecker->spell(word);
    }
    // misspelt can only be true when g_spellChecker is set, so the pointer needs no second check
    // here or below.
    const bool suggest = misspelt && g_spellChecker->isActive();
    if (suggestionMenu)
        *suggestionMenu = suggest;

    if (suggest) {
        auto *menu = new QMenu(editor);
        const QString word = wordAt(editor, viewportPos).selectedText();
        const QStringList suggestions = g_spellChecker->suggest(word);
        for (const QString &s : suggestions) {
            // Wired by slot name: an editor without a slot of exactly this name compiles, and the
            // entry then does nothing when chosen.
            QAction *action = menu->addAction(s, editor, SLOT(slot_replaceWordBySuggestion()));
            QFont font = action->font();
            font.setWeight(QFont::Bold);
            action->setFont(font);
        }
        if (!suggestions.isEmpty())
            menu->addSeparator();
        menu->addAction(texts.addToDictionary, editor, SLOT(slot_add2Dictionary()));
        return menu;
    }

    QMenu *menu = editor->createStandardContextMenu();
    if (withCheckEntry) {
        menu->addSeparator();
        menu->addAction(texts.checkSpelling, editor, SLOT(slot_checkSpelling()));
    }
    return menu;
}

void HNXSpellCheckerSupport::showContextMenu(QTextEdit *editor, QContextMenuEvent *event, bool withCheckEntry,
                                             const MenuTexts &texts)
{
    bool suggestionMenu = false;
    QMenu *menu = createContextMenu(editor, event->pos(), withCheckEntry, texts, &suggestionMenu);
    // exec() blocks until the menu is closed and the chosen slot has run, so the menu can be
    // deleted right after it.
    menu->exec(suggestionMenu ? QCursor::pos() : event->globalPos());
    delete menu;
    event->accept();
}

void HNXSpellCheckerSupport::replaceWord(QTextEdit *editor, const QPoint &viewportPos, const QString &replacement)
{
    const int caret = editor->textCursor().position();
    QTextCursor word = wordAt(editor, viewportPos);
    const int start = word.selectionStart();
    const int end = word.selectionEnd();
    word.insertText(replacement);

    int newCaret = caret;
    // A caret behind the word's start moves by the change in length. With the word at 10 to 15 and
    // 7 new characters, a caret at 20 goes to 20 + 7 - 5 = 22. A caret inside the word at 12 with
    // 1 new character would land on 8 and is held at the start, 10.
    if (caret > start) {
        newCaret = caret + replacement.size() - (end - start);
        if (newCaret < start)
            newCaret = start;
    }
    QTextCursor restored = editor->textCursor();
    // characterCount() includes the final paragraph separator, so the last valid caret position is
    // one less.
    restored.setPosition(qBound(0, newCaret, editor->document()->characterCount() - 1));
    editor->setTextCursor(restored);
}

void HNXSpellCheckerSupport::addWordToDictionary(QTextEdit *editor, const QPoint &viewportPos,
                                                 QSyntaxHighlighter *highlighter)
{
    if (!g_spellChecker)
        return;
    const int caret = editor->textCursor().position();
    g_spellChecker->addToUserDictionary(wordAt(editor, viewportPos).selectedText());
    QTextCursor restored = editor->textCursor();
    restored.setPosition(caret);
    editor->setTextCursor(restored);
    // Checks the whole document again, so that other occurrences of the added word lose their
    // underline as well.
    if (highlighter)
        highlighter->rehighlight();
}

namespace
{
// A cursor selecting [start, end) when that range of the document still holds word, else a null one.
QTextCursor wordCursor(QTextDocument *document, int start, int end, const QString &word)
{
    // For the text "abc" characterCount() is 4 and the last position is 3; a range beyond that no
    // longer fits the document.
    if (start < 0 || end > document->characterCount() - 1)
        return QTextCursor();
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor.selectedText() == word ? cursor : QTextCursor();
}
} // namespace

void HNXSpellCheckerSupport::checkSpelling(QTextEdit *editor, const CheckTexts &texts)
{
    if (!g_spellChecker)
        return;
    // One dialog serves the whole walk; each misspelt word reopens it through checkWord().
    HNXSpellCheckerDialog dialog(g_spellChecker, editor);

    QTextCharFormat mark;
    mark.setBackground(QColor(QStringLiteral("#ff6060")));
    mark.setForeground(QColor(QStringLiteral("#000000")));

    QTextDocument *document = editor->document();
    const int caret = editor->textCursor().position();
    QTextCursor walk(document);
    walk.movePosition(QTextCursor::Start);
    bool found = false;

    while (!walk.atEnd()) {
        QCoreApplication::processEvents();
        walk.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        QString word = walk.selectedText();
        // Leading digits and signs are not part of the word.
        while (!word.isEmpty() && !word.at(0).isLetter() && walk.hasSelection()) {
            // Setting the position without KeepAnchor moves the anchor too, so the selection is
            // rebuilt one character shorter from the left. "2nd" becomes "nd", and a plain number
            // shrinks to nothing and is not checked.
            const int end = walk.position();
            walk.setPosition(walk.anchor() + 1);
            walk.setPosition(end, QTextCursor::KeepAnchor);
            word = walk.selectedText();
        }

        if (!word.isEmpty() && !g_spellChecker->spell(word)) {
            found = true;
            QTextCursor atWord = editor->textCursor();
            // The caret is moved to the word so that ensureCursorVisible() scrolls there. The
            // colouring is an extra selection, which leaves the document and its undo history
            // untouched.
            atWord.setPosition(walk.selectionStart());
            editor->setTextCursor(atWord);
            editor->ensureCursorVisible();
            QTextEdit::ExtraSelection selection;
            selection.cursor = walk;
            selection.format = mark;
            editor->setExtraSelections({selection});
            QCoreApplication::processEvents();

            // Kept as plain numbers because the cursors themselves can be shifted while the dialog
            // is open.
            const int wordStart = walk.selectionStart();
            const int wordEnd = walk.selectionEnd();
            const SpellCheckAction action = dialog.checkWord(word);

            // While the dialog had the focus, the field may have been written back and refilled with
            // the same text (a form commits on focus loss), which moves every cursor into it. The
            // word is taken again from where it stood, and only replaced if it still stands there.
            walk = wordCursor(document, wordStart, wordEnd, word);
            if (walk.isNull())
                break;
            editor->setTextCursor(walk);
            editor->setExtraSelections({});
            QCoreApplication::processEvents();
            if (action == AbortCheck)
                break;
            // The ignoring actions and AddToDict need no branch: the dialog has already told the
            // checker where necessary, and the walk simply goes on.
            if (action == ReplaceOnce) {
                walk.insertText(dialog.replacementText());
            } else if (action == ReplaceAll) {
                const QString replacement = dialog.replacementText();
                walk.insertText(replacement);
                const int behindFirst = walk.position();
                QTextCursor edit(document);
                // Groups the replacements behind the first one into a single undo step.
                edit.beginEditBlock();
                QTextCursor hit = document->find(word, behindFirst, QTextDocument::FindWholeWords);
                while (!hit.isNull()) {
                    hit.insertText(replacement);
                    // Continues behind the inserted text. Replacing "Haus" by "Haus Nord" would
                    // otherwise find the new "Haus" again without end.
                    hit = document->find(word, hit.position(), QTextDocument::FindWholeWords);
                }
                edit.endEditBlock();
                // The walk resumes behind the first replacement, so the words between the other
                // hits are still checked.
                walk.setPosition(behindFirst);
            }
            QCoreApplication::processEvents();
        }

        const int before = walk.position();
        walk.clearSelection();
        walk.movePosition(QTextCursor::NextWord);
        // Guard against a word boundary Qt does not move past.
        if (walk.position() <= before && !walk.atEnd())
            walk.movePosition(QTextCursor::NextCharacter);
    }

    // Reached after an abort as well; the text depends solely on whether a misspelt word was met.
    HNXPrompt::information(editor, texts.title, found ? texts.done : texts.noError);

    QTextCursor restored = editor->textCursor();
    // The caret returns to its old character position, limited to the end because replacements may
    // have shortened the text.
    restored.setPosition(qBound(0, caret, document->characterCount() - 1));
    editor->setTextCursor(restored);
}

void HNXSpellCheckerSupport::connectToMainWindow(QObject *editor)
{
    // UniqueConnection keeps a repeated call from rehighlighting twice per signal. The editor
    // needs a slot named slot_rehighlight().
    if (g_mainWindow && g_mainWindow->shellWindow())
        QObject::connect(g_mainWindow->shellWindow(), SIGNAL(rehighlightAllSpellCheckerWidgets()), editor,
                         SLOT(slot_rehighlight()), Qt::UniqueConnection);
}
