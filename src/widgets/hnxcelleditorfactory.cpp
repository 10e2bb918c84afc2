#include "hnxcelleditorfactory.h"

#include <QLineEdit>
#include <QTextEdit>

// Plain fields until the completing and spell-checking editors are part of this library.
namespace HNXCellEditorFactory {

QLineEdit *createLineEdit(QWidget *parent, const CompleterSpec &)
{
    return new QLineEdit(parent);
}

QTextEdit *createTextEdit(QWidget *parent, const QModelIndex &, const CompleterSpec &)
{
    auto *edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    return edit;
}

void attachCompleter(QLineEdit *, const CompleterSpec &) {}

void learn(QWidget *, const QString &) {}

} // namespace HNXCellEditorFactory
