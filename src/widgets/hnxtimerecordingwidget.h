#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QVariant>

class HNXDocument;
class HNXSqlTableModel;
class HNXTableView;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The working times of one workforce row of a daily report: per group of persons their
// number, kind, time from and to, breaks and the resulting man-hours. On OK the caller takes
// the total persons, total man-hours and the person kinds and writes them into the workforce
// row (recordWorkforceHours does all of that).
class HNXTimeRecordingWidget : public QDialog
{
    Q_OBJECT
public:
    explicit HNXTimeRecordingWidget(QWidget *parent = nullptr);
    // Gives the model back its filter on the whole report.
    ~HNXTimeRecordingWidget() override;

    void setWorkforceId(int id) { m_workforceId = id; }
    void setEntryId(int id) { m_entryId = id; }
    void setDocument(HNXDocument *document) { m_document = document; }
    void setTimeRecordingModel(HNXSqlTableModel *model);

    // Returns 0 at once, showing nothing, without document, report or model.
    int exec() override;

    // Results, valid after the dialog was accepted.
    int personCount() const { return m_personCount; }
    double totalHours() const { return m_hoursSum; }
    bool hasTotalHours() const { return m_hasTotalHours; }
    QString personTypes() const { return m_personTypes; }
    // The report is finished: the records are shown, nothing is written.
    bool isViewOnly() const { return m_viewOnly; }

    // Man-hours of one record: the span from `from` to `to` (over midnight when `to` is the
    // earlier time), less the breaks in minutes (none when null), times the persons. Invalid
    // when the persons or either time is missing.
    static QVariant manHours(const QVariant &persons, const QVariant &from, const QVariant &to, const QVariant &breaks);

    // Runs the dialog for one workforce row; when it is confirmed, writes the totals into that
    // row of the report's workforce model (pending there). Returns whether it was confirmed.
    static bool recordWorkforceHours(QWidget *parent, HNXDocument *document, int entryId, int workforceId);

    HNXTableView *tableView() const { return tableViewTimeRecording; }

public slots:
    void update_header();
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void slot_addButtonClicked();
    void slot_removeButtonClicked();
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    void dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void slotRowCountChanged(int oldCount, int newCount);
    void slotUpdateHours(const QModelIndex &index, bool cleared);
    void slotHoursChangedByUser(const QModelIndex &index);
    void slotCalculateTotalHours();
    // Escape and every other way of rejecting go through the Cancel question.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The values of one record that decide its man-hours, and those hours, as last accepted.
    struct Record {
        QVariant persons;
        QVariant from;
        QVariant to;
        QVariant breaks;
        QVariant hours;
    };

    void setupUi();
    void computeHours(const QModelIndex &index);
    void writeHours(int row, const QVariant &hours);
    int recordId(int row) const;
    void remember(int row);
    void rememberAll();
    void restore(int row);
    bool confirmDiscard();
    void discard();
    void captureSizes();
    void applySizes();
    bool restoreSizes();
    void saveSizes();
    void scaleColumns();
    // The least width of a column that shows its title whole, and for the short columns their
    // values too; 0 for a hidden column.
    int leastColumnWidth(int column) const;
    // Widens the dialog's least width so that every column fits beside the row-marker column at
    // its widest, whatever the language's titles.
    void fitToColumns();

    HNXDocument *m_document = nullptr;
    // Guarded: the document deletes its models when it closes.
    QPointer<HNXSqlTableModel> m_model;
    int m_entryId = 0;
    int m_workforceId = 0;
    bool m_modified = false;
    int m_personCount = 0;
    double m_hoursSum = 0.0;
    bool m_hasTotalHours = false;
    QString m_personTypes;
    bool m_applyDefaultWidths = false;
    QList<int> m_rowHeights;
    QList<int> m_columnWidths;

    bool m_filtered = false;
    bool m_viewOnly = false;
    bool m_discarding = false;
    // Set while the dialog writes cells itself, so its own writes are not taken for the user's.
    bool m_writing = false;
    // By record id; a record the dialog has not seen yet counts as all empty.
    QHash<int, Record> m_accepted;

    HNXTableView *tableViewTimeRecording = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lblTotal = nullptr;
    QLineEdit *totalHoursEdit = nullptr;
    QLabel *label = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
};
