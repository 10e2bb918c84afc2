#pragma once

#include <QTextEdit>

class HNXCompleter;
class QToolButton;

// Multi-line field that offers the entries of its word list while the user types; the chosen
// entry replaces the paragraph's text before the cursor. Leaving the field hands its text to
// the word list (signal updateCompleter).
class HNXCompleterTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit HNXCompleterTextEdit(QWidget *parent = nullptr);
    ~HNXCompleterTextEdit() override;

    void setCompleter(HNXCompleter *completer);
    HNXCompleter *completer() const { return m_completer; }
    void setCompleterEnabled(bool enabled);
    QString textUnderCursor() const;
    QToolButton *completerButton() const { return m_button; }

signals:
    void updateCompleter(QString);

public slots:
    void checkCursorPosition();
    void insertCompletion(QString completion);
    void on_toolButtonCompleter_clicked(bool checked);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool listEnabled() const;
    void showPopupAtCursor();

    HNXCompleter *m_completer = nullptr;
    QToolButton *m_button;
    // The text when the field last got the focus (not from its own pop-up).
    QString m_textAtFocusIn;
};
