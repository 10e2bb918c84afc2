#pragma once

#include <QDate>
#include <QModelIndex>
#include <QWidget>

class HNXAllEntryTableModel;
class HNXDocument;
class HNXTableView;
class QtPieMenu;

// The list of all daily reports of the open diary (number, date and, when the
// diary has author ids, the author), newest number first. Picking a row moves
// the report editor through the event bus; a right click opens a pie menu with
// six report commands for the main window.
class HNXEntryListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HNXEntryListWidget(QWidget *parent = nullptr);
    ~HNXEntryListWidget() override;

signals:
    void doEntryAllAlterNumber(int row);
    void doEntryAllPrint(int row);
    void doEntryAllPdf(int row);
    void doEntryAllCopy(int row);
    void doEntryAllDelete(int row);
    void doEntryAllMail(int row);
    void dateSelected(QDate date);
    void rowChangedToLockedEntry();
    void rowChangedToUnlockedEntry();

public slots:
    void slotDocumentOpened(HNXDocument *document);
    void slotDocumentClosed(HNXDocument *document);
    void slot_entryWidget_currentRowChanged(int row);
    void rowChanged(QModelIndex actIndex, QModelIndex prevIndex);
    void slotShowUserIds(HNXDocument *document);
    void on_tableViewEntriesAll_clicked(QModelIndex index);
    void display_piemenu(QModelIndex index);
    void slotEntryAlterNumber();
    void slotEntryPrint();
    void slotEntryPdf();
    void slotEntryCopy();
    void slotEntryDelete();
    void slotEntryMail();

protected:
    void customEvent(QEvent *event) override;

private:
    void applyColumnWidths(bool showIds);
    void widenToFit(int numberPercent, int datePercent, int fixedWidth);
    void followEditor();
    void lockStateMayHaveChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void announceLockState(int row);
    void moveEditorTo(int row, const QVariant &leftId);
    QVariant entryId(int row) const;
    void emitDateOf(int row);
    int takePieMenuRow();

    HNXAllEntryTableModel *entryModel = nullptr;
    QtPieMenu *pieMenu = nullptr;
    int pieMenuRow = -1;
    int currentRow = -1;
    int previousRow = -1;
    bool rowChangePending = false;
    // The report the editor shows (by id, rows move when the model is read again), and the one
    // this list last asked it to show.
    int editorEntryId = -1;
    int requestedEntryId = -1;
    // Set while the list selects the editor's report itself, which asks the editor for nothing.
    bool following = false;
    // What the list last told about the lock state of its report.
    bool announcedLocked = false;
    HNXTableView *tableViewEntriesAll = nullptr;
};
