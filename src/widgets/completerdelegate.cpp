#include "completerdelegate.h"

#include <QKeyEvent>
#include <QTextEdit>

QWidget *CompleterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return new QTextEdit(parent);
}

void CompleterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *textEdit = qobject_cast<QTextEdit *>(editor)) {
        textEdit->setPlainText(index.data(Qt::EditRole).toString());
        textEdit->selectAll();
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void CompleterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *textEdit = qobject_cast<QTextEdit *>(editor)) {
        model->setData(index, textEdit->toPlainText(), Qt::EditRole);
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

void CompleterDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    QRect rect = option.rect;
    if (QWidget *parent = editor->parentWidget()) {
        rect.setRight(qMin(rect.right(), parent->width() - 1));
        rect.setBottom(qMin(rect.bottom(), parent->height() - 1));
    }
    if (qobject_cast<QTextEdit *>(editor) && rect.height() < 24)
        rect.setHeight(24);
    editor->setGeometry(rect);
}

bool CompleterDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QTextEdit *>(object)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return)
            return false;
    }
    return QItemDelegate::eventFilter(object, event);
}
