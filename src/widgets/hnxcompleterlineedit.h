#pragma once

#include <QLineEdit>

class HNXCompleter;
class QToolButton;

// One-line field that offers the entries of its word list while the user types; a small button
// inside the frame (and Ctrl+E) opens the list for the present text.
class HNXCompleterLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit HNXCompleterLineEdit(QWidget *parent = nullptr);

    void setCompleterParameters(int regIdx, const QString &table, const int &tableId, const QString &field,
                                const int &columnId);
    void createCompleter();
    void setCompleter(HNXCompleter *completer);
    HNXCompleter *completer() const { return m_completer; }
    void setCompleterEnabled(bool enabled);
    QToolButton *completerButton() const { return m_button; }

public slots:
    void insertCompletion(QString completion_in);
    void on_toolButtonCompleter_clicked(bool checked);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool listEnabled() const;

    QToolButton *m_button;
    int regIdx = -1;
    QString table;
    QString field;
    int tableId = -1;
    int columnId = -1;
    HNXCompleter *m_completer = nullptr;
};
