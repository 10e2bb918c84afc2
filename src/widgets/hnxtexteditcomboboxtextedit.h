#pragma once

#include "hnxspellcheckertextedit.h"

class HNXTextEditComboBox;
class QCompleter;
class QToolButton;

// The text part of the defect picker: spell-checked text with a small button at its top right
// that opens the list, and a completer over the listed defects.
class HNXTextEditComboBoxTextEdit : public HNXSpellCheckerTextEdit
{
    Q_OBJECT

public:
    explicit HNXTextEditComboBoxTextEdit(HNXTextEditComboBox *box);
    ~HNXTextEditComboBoxTextEdit() override;

    void setCompleter(QCompleter *completer);
    QCompleter *typingCompleter() const { return completer; }
    QToolButton *listButton() const { return button; }
    bool showTipOnce = false;

signals:
    void textModifiedByUser(QString newText);

public slots:
    void slot_insertCompletion(const QString &completion);
    void slot_checkCursorPosition();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPoint buttonPosition(bool besideScrollBar) const;

    QString textAtFocusIn;
    QCompleter *completer = nullptr;
    QToolButton *button = nullptr;
    HNXTextEditComboBox *box;
};
