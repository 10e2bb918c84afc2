#pragma once

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QTableView>

class HNXItemDelegate;
class HNXSqlTableModel;
class QAbstractItemDelegate;
class QToolButton;

// Globals recording how the two company lists were last sorted; the company list printout
// follows them.
extern QString g_companyListSortField1;
extern int g_companyListSortOrder1;
extern QString g_companyListSortField2;
extern int g_companyListSortOrder2;

// The table view of every report section and list: add/delete/enlarge buttons above the
// scroll bar, column width rules by field name, per-report remembered sizes and report
// selection through the event bus, and the item delegate that its model provides.
class HNXTableView : public QTableView
{
    Q_OBJECT
public:
    // Column width rule modes.
    enum WidthMode { FixedWidth = 0, MinimumWidth = 1, PercentOfRest = 2 };

    explicit HNXTableView(QWidget *parent = nullptr);
    ~HNXTableView() override;

    void setFieldWidth(const QString &fieldName, int mode, int value);
    void adjustColumnWidths();
    // The width a cell needs for the longest time of day, or date, in the view's locale.
    int widestTimeText() const;
    int widestDateText() const;
    void setFieldHidden(const QString &fieldName, bool hide);
    void hideAllColumns();
    // Moves the header sections of the fields, in their order, right after the section of
    // anchorField; fields the model lacks are left out.
    void placeFieldsAfter(const QString &anchorField, const QStringList &fields);
    int fieldIndex(const char *fieldName) const;
    HNXSqlTableModel *sqlTableModel() const;

    void setButtonAddVisible(bool visible);
    void setButtonDeleteVisible(bool visible);
    void setButtonBigviewVisible(bool visible);
    void setEditingEnabled(bool enabled);
    void setSizesValid(bool valid) { sizesValid = valid; }
    // Widths set by the owner stand: the first paint leaves them instead of applying the rules.
    void keepColumnWidths() { laidOut = true; }
    void setCurrentRow(int row);
    void setSortIndicator(int column, Qt::SortOrder order);
    void setDeleteInView(bool on) { deleteInView = on; }
    // How many reports the view remembers sizes for, and how many sizes it holds for them.
    int rememberedReports() const { return int(sizesByReport.size()); }
    int rememberedSizes() const;
    // Sizes are remembered for this many of the reports left last.
    static const int RememberedReports = 16;

    QToolButton *addButton() const { return buttonAdd; }
    QToolButton *deleteButton() const { return buttonDelete; }
    QToolButton *bigviewButton() const { return buttonBigview; }

    void setModel(QAbstractItemModel *model) override;
    // Hides the base version so that header clicks reach sortByColumn(int) below, which
    // submits pending edits before the model re-reads its rows.
    void setSortingEnabled(bool enable);

signals:
    void right_mouse_btn_signal(QModelIndex index);
    void mouseClick4TimeRecording(int row, int workforceID, int entryID);
    void mouseClick4DeficienyImageDialog(int row, int workforceID, int entryID);
    void signalButtonAddClicked();
    void signalButtonDeleteClicked();
    void beforeSorting();

public slots:
    void slotButtonAddClicked();
    void slotButtonDeleteClicked();
    void slotButtonBigviewClicked();
    void sortByColumn(int column);
    void rowCountChanged(int oldCount, int newCount);
    void slotSetItemFocus(int row, int col);

protected:
    void customEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    struct WidthRule {
        int mode;
        int value;
    };
    // A column sized by percentage: its percentage, and the widths of its title and of its widest cell.
    struct ShareOfRest {
        int column;
        int percent;
        int title;
        int wanted;
    };
    static QHash<int, int> shareOfRest(QList<ShareOfRest> shares, int rest);
    QString tableName() const;
    void storeSizes(int reportId);
    void restoreSizes(int reportId);

    // The delegate this view built for its table model (a child of the model, so it is deleted
    // here when the view moves on), and the plain one for models without a table.
    QPointer<HNXItemDelegate> ownDelegate;
    QAbstractItemDelegate *plainDelegate = nullptr;
    QToolButton *buttonAdd;
    QToolButton *buttonDelete;
    QToolButton *buttonBigview;
    bool deleteInView = true;
    QMap<int, WidthRule> fieldWidths;
    bool selectingRow = false;
    bool laidOut = false;
    bool sizesValid = false;
    // What a report left its view with: every column's width, and the heights of the rows that
    // differ from the default (the rest of the first rowCount rows had the default height).
    struct ReportSizes {
        QHash<int, int> columnWidths;
        QHash<int, int> rowHeights;
        int rowCount = 0;
        int defaultHeight = 0;
    };
    QHash<int, ReportSizes> sizesByReport;
    // The reports of sizesByReport, the one left longest ago first.
    QList<int> reportsLeft;
};
