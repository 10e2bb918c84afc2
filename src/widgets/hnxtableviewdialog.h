#pragma once

#include <QDialog>

class HNXTableView;
class QAbstractItemView;
class QGridLayout;
class QPushButton;

// A maximised modal dialog that shows the model of a table view in a second, large view with
// the same columns, rules, selection and editing state, so that a long report section can be
// edited comfortably. Adding and deleting run through the view that opened it.
class HNXTableViewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HNXTableViewDialog(QAbstractItemView *sourceView);

    HNXTableView *bigView() const { return tableView; }

public slots:
    void on_pushButtonClose_clicked();
    void slot_startTimeRecording(int row, int workforceID, int entryID);
    void slot_entrydataDfcy_startImageAssignDialog(int row, int dfcyId, int entryId);

private:
    void setupUi();

    QGridLayout *gridLayout = nullptr;
    HNXTableView *tableView = nullptr;
    QPushButton *pushButtonClose = nullptr;
};
