/*
 * Builds the cell editors, ties each to a completer for one word list and later routes committed
 * texts back to it. The set-up functions share one helper for the completer, so they describe the
 * list in the same way; learn() finds that completer again from the bare widget.
 */
#include "hnxcelleditorfactory.h"

#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxspellcheckersupport.h"

namespace HNXCellEditorFactory {

namespace {
HNXCompleter *completerFor(const CompleterList &list, QObject *widget)
{
    return new HNXCompleter(list.regIdx, list.tableName, list.tableKind, list.columnName, list.column, widget);
}
} // namespace

QLineEdit *createLineEdit(QWidget *parent, const CompleterList &list)
{
    auto *edit = new HNXCompleterLineEdit(parent);
    edit->setCompleter(completerFor(list, edit));
    return edit;
}

QTextEdit *createTextEdit(QWidget *parent, const QModelIndex &index, const CompleterList &list)
{
    auto *edit = new HNXSpellCheckerCompleterTextEdit(parent);
    edit->setAcceptRichText(false);
    edit->index = index;
    edit->setCompleter(completerFor(list, edit));
    // Switching spell checking on or off re-marks the open cell editor too.
    HNXSpellCheckerSupport::connectToMainWindow(edit);
    return edit;
}

void attachCompleter(QLineEdit *edit, const CompleterList &list)
{
    // Created without a parent, so the constructor finds no completing field to connect to.
    HNXCompleter *completer = completerFor(list, nullptr);
    edit->setCompleter(completer);
    completer->setParent(edit); // the line edit owns it
}

void learn(QWidget *editor, const QString &text)
{
    HNXCompleter *completer = nullptr;
    // The completing line edit is itself a QLineEdit, so it must be tested before the plain one;
    // an editor without such a completer learns nothing.
    if (auto *line = qobject_cast<HNXCompleterLineEdit *>(editor))
        completer = line->completer();
    else if (auto *textEdit = qobject_cast<HNXCompleterTextEdit *>(editor))
        completer = textEdit->completer();
    else if (auto *plain = qobject_cast<QLineEdit *>(editor))
        completer = qobject_cast<HNXCompleter *>(plain->completer());
    if (completer)
        completer->appendEntry(text);
}

} // namespace HNXCellEditorFactory
