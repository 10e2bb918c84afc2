#include "hnxtexteditcombobox.h"

#include "hnxintmodel.h"
#include "hnxtexteditcomboboxlistview.h"
#include "hnxtexteditcomboboxtextedit.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QToolButton>

HNXTextEditComboBox::HNXTextEditComboBox(QWidget *parent, bool withHelpTip) : QWidget(parent)
{
    // A child of the table's viewport rather than a window of its own: the view's editor
    // handling (commit on focus loss, Escape, Tab) then works as for every other cell editor.
    setObjectName(QStringLiteral("HNXTextEditComboBox"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    installEventFilter(this);
    model = new HNXIntModel(this);
    textEdit = new HNXTextEditComboBoxTextEdit(this);
    textEdit->setFocusPolicy(Qt::StrongFocus);
    textEdit->installEventFilter(this);
    // The view gives its editor the focus and takes it back on closing only when the editor
    // has it: the text part stands for the picker.
    setFocusProxy(textEdit);
    if (withHelpTip)
        textEdit->setToolTip(tr(
            "<p style='white-space:pre'><b>Ein Foto einem vorhandenen Mangel zuordnen:</b><br>Wählen Sie einen Mangel "
            "durch Klick auf den Pfeil rechts oben in diesem Feld.<br><br><b>Die Zuordnung wieder "
            "aufheben:</b><br>Löschen Sie den Text im Feld Mängelbeschreibung.<br><br><b>Einen neuen Mangel "
            "erfassen:</b><br>Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel "
            "zugeordnet.<br><br><b>Die Mängelbeschreibung ändern:</b><br>Ändern Sie den "
            "Mängelbeschreibungstext.<br>Der Mängelbeschreibungstext wird im Mangel<br>und bei allen dem Mangel "
            "zugeordneten Fotos geändert."));
    textEdit->showTipOnce = true;
    listView = new HNXTextEditComboBoxListView(this);
    listView->setModel(model);
    listView->installEventFilter(this);
    listView->setToolTip(tr("Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll."));
    listView->hide();
    connect(textEdit->listButton(), &QToolButton::clicked, this, &HNXTextEditComboBox::slot_tbOpenBoxClicked);
    connect(listView, &QListView::clicked, this, &HNXTextEditComboBox::slot_itemClicked);
    connect(textEdit, &HNXTextEditComboBoxTextEdit::textModifiedByUser, this,
            &HNXTextEditComboBox::slot_checkModifiedText);
}

void HNXTextEditComboBox::addItem(const QString &text, int id)
{
    if (!text.trimmed().isEmpty())
        model->append(id, text);
}

bool HNXTextEditComboBox::setSelectedId(int id)
{
    const QModelIndex index = model->indexOfId(id);
    if (!index.isValid()) {
        m_selectedId = -1;
        return false;
    }
    listView->setCurrentIndex(index);
    m_selectedId = id;
    textEdit->setPlainText(index.data(Qt::DisplayRole).toString());
    return true;
}

QString HNXTextEditComboBox::text() const
{
    return textEdit->toPlainText();
}

void HNXTextEditComboBox::resizeTextEdit(int w, int h)
{
    textEdit->resize(w, h);
}

void HNXTextEditComboBox::resizeList(int w, int h)
{
    listView->resize(w, h);
}

void HNXTextEditComboBox::slot_tbOpenBoxClicked()
{
    if (model->rowCount() == 0)
        return;
    resize(listView->size());
    listView->setGeometry(0, 0, listView->width(), listView->height());
    // The list keeps inside the table: moved left or up where it would pass the edge.
    movedFromPos = pos();
    if (QWidget *area = parentWidget()) {
        const int x = qMax(0, qMin(pos().x(), area->width() - width()));
        const int y = qMax(0, qMin(pos().y(), area->height() - height()));
        move(x, y);
    }
    listView->show();
    listView->raise();
    listView->setFocus(Qt::OtherFocusReason);
}

void HNXTextEditComboBox::closeList()
{
    listView->hide();
    resize(textEdit->size());
    move(movedFromPos);
    textEdit->setFocus(Qt::OtherFocusReason);
}

void HNXTextEditComboBox::slot_itemClicked(const QModelIndex &index)
{
    m_selectedId = index.data(Qt::UserRole).toInt();
    textEdit->setPlainText(QStringLiteral("%1").arg(index.data(Qt::DisplayRole).toString()));
    closeList();
    textEdit->moveCursor(QTextCursor::End);
}

void HNXTextEditComboBox::slot_checkModifiedText(const QString &newText)
{
    const int id = model->idOfText(newText);
    if (id == -1)
        return;
    listView->setCurrentIndex(model->indexOfId(id));
    m_selectedId = id;
    textEdit->setPlainText(newText);
}

void HNXTextEditComboBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    textEdit->setFocus(Qt::OtherFocusReason);
    textEdit->moveCursor(QTextCursor::End);
}

bool HNXTextEditComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::ToolTip)
        return true;
    if (watched == textEdit && event->type() == QEvent::ToolTip) {
        if (!textEdit->showTipOnce)
            return true;
        textEdit->showTipOnce = false;
        return false;
    }
    if (watched == listView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        closeList();
        return true;
    }
    if ((watched == textEdit || watched == listView) && event->type() == QEvent::FocusOut) {
        // The view watches the editor itself: tell it when the focus has left the picker.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || (focus != this && !isAncestorOf(focus))) {
            // The typed text must have picked its defect before the view writes the cell.
            slot_checkModifiedText(textEdit->toPlainText());
            QFocusEvent out(QEvent::FocusOut, static_cast<QFocusEvent *>(event)->reason());
            QCoreApplication::sendEvent(this, &out);
        }
        return false;
    }
    if (watched == textEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Leaving the cell is the view's business, as with every other editor.
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent *>(event)->modifiers());
            QCoreApplication::sendEvent(this, &copy);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
