/*
 * Shows whatever text the caller passes to setText; mobileText and notebookText are static, so a
 * caller picks one without needing a dialog.
 */
#pragma once

#include <QDialog>

class QTextEdit;

// A read-only how-to of the Dropbox synchronisation.
class HNXSyncShortHelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HNXSyncShortHelpDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    QTextEdit *textEdit() const { return m_text; }

    static QString mobileText();
    static QString notebookText();

public slots:
    void closeClicked();

private:
    QTextEdit *m_text;
};
