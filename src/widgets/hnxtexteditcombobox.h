#pragma once

#include <QWidget>

class HNXDocument;
class HNXIntModel;
class HNXTextEditComboBoxListView;
class HNXTextEditComboBoxTextEdit;
class QModelIndex;

// The defect picker: a multi-line, spell-checked text with a list of the report's defects to
// choose from. It only collects the chosen defect's id (or none) and the text; the item
// delegate decides what they mean.
class HNXTextEditComboBox : public QWidget
{
    Q_OBJECT

public:
    HNXTextEditComboBox(QWidget *parent, bool withHelpTip);

    void addItem(const QString &text, int id);
    bool setSelectedId(int id);
    int selectedId() const { return m_selectedId; }
    QString text() const;
    void resizeTextEdit(int w, int h);
    void resizeList(int w, int h);

    HNXTextEditComboBoxTextEdit *textEditPart() const { return textEdit; }
    HNXTextEditComboBoxListView *listPart() const { return listView; }
    HNXIntModel *itemModel() const { return model; }

    HNXDocument *document = nullptr;

public slots:
    void slot_tbOpenBoxClicked();
    void slot_itemClicked(const QModelIndex &index);
    void slot_checkModifiedText(const QString &newText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void closeList();

    HNXTextEditComboBoxListView *listView = nullptr;
    HNXIntModel *model = nullptr;
    HNXTextEditComboBoxTextEdit *textEdit = nullptr;
    int m_selectedId = -1;
    QPoint movedFromPos;
};
