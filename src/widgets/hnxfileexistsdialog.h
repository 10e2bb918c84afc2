#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// Asks whether an existing file is replaced or kept; "Für alle" lets a caller that works through
// many files keep the answer for the rest of its run.
class HNXFileExistsDialog : public QDialog
{
    Q_OBJECT

public:
    HNXFileExistsDialog(QWidget *parent, const QString &title, const QString &text);

    // Accepted: replace the file; Rejected: keep it (also when closed with Escape).
    int exec() override;
    bool applyToAll() const { return m_applyToAll; }

private slots:
    void on_pushButtonReplaceFile_clicked();
    void on_pushButtonKeepFile_clicked();

private:
    QLabel *m_labelMessage = nullptr;
    QCheckBox *m_checkBoxForAll = nullptr;
    bool m_applyToAll = false;
};
