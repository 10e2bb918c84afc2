#pragma once

#include <QModelIndex>
#include <QString>

class QLineEdit;
class QTextEdit;
class QWidget;

// The completing and spell-checking cell editors, behind one place so the item delegate
// does not depend on how completion and spell checking are built.
namespace HNXCellEditorFactory {

// What a completer of a cell needs to find its word list.
struct CompleterList {
    int regIdx = 0;
    QString tableName;  // display name (completing editors) or SQL table name (default editors)
    int tableKind = -1;
    QString columnName; // header text or field name
    int column = -1;
};

// One-line completing field.
QLineEdit *createLineEdit(QWidget *parent, const CompleterList &list);
// Multi-line completing, spell-checking field for the cell at index.
QTextEdit *createTextEdit(QWidget *parent, const QModelIndex &index, const CompleterList &list);
// Gives the default line editor of a cell its completer.
void attachCompleter(QLineEdit *edit, const CompleterList &list);
// The editor's completer learns a committed text.
void learn(QWidget *editor, const QString &text);

} // namespace HNXCellEditorFactory
