#pragma once

#include <QDialog>

class HNXMainWindow;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The diaries registered for Dropbox synchronisation; one of them can be opened from here.
class HNXSyncListDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HNXSyncListDialog(QWidget *parent = nullptr);

    HNXMainWindow *mainWindow = nullptr; // not owned; set before the dialog runs
    QListWidget *fileList() const { return m_list; }

public slots:
    void cancelClicked();
    void openFileClicked();
    void SyncFileDoubleClicked(QListWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillFileList();
    void openItem(QListWidgetItem *item);

    QListWidget *m_list;
};
