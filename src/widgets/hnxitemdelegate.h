#pragma once

#include <QMap>
#include <QStyledItemDelegate>

class CMfCompanyComboBox;
class HNXDocument;
class HNXSqlTableModel;
class HNXTextEditComboBox;
class QAbstractItemView;

// Item delegate of every table view over a document table model. Each column has an editor
// kind that decides its editor, how the cell is loaded and written back (sometimes with
// further cells) and how it is painted.
class HNXItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    HNXItemDelegate(int regIdx, QObject *parent);
    ~HNXItemDelegate() override;

    // The delegate a view gets for a table model: created as the model's child, connected
    // to the model's time-recording slots and filled with the model's editor kinds.
    static HNXItemDelegate *createFor(HNXSqlTableModel *model, QAbstractItemView *view, int regIdx, bool readOnly);

    void setEditorKind(int column, int kind);
    void setEditorKind(HNXSqlTableModel *model, const QString &fieldName, int kind);
    int editorKind(int column) const { return editorKinds.value(column, -1); }
    bool hasEditorKind(int column) const { return editorKinds.contains(column); }

    static void fillCompanyComboBox(HNXDocument *document, CMfCompanyComboBox *box, int kind);
    // The described defects of a report, for the defect picker of its photos.
    static void fillDefectPicker(HNXDocument *document, HNXTextEditComboBox *picker, int entryId);
    // Runs of blanks become one blank; an empty text stays empty.
    static QString collapseSpaces(const QString &text);

    bool editable = true;
    QAbstractItemView *view = nullptr;

    // Shared state of the defect-description rule.
    static QString pendingDefectText;
    static HNXSqlTableModel *pendingDefectModel;

signals:
    void hoursChangedByUser(QModelIndex index);
    void timeRecordingTimeChangedByUser(QModelIndex index, bool cleared);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

private:
    void writeNumber(QAbstractItemModel *model, const QModelIndex &index, const QString &text) const;
    void writeEquipmentTime(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index, int kind) const;
    void writeDuration(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index, int kind) const;
    void showInvalidValue() const;
    // The editor still shows what it was loaded with (or, for the breaks, the stored minutes).
    static bool untouched(QWidget *editor, int kind, const QVariant &value);
    // Defect links of photos and defects (hnxitemdelegate_defects.cpp).
    QWidget *createDefectEditor(QWidget *parent, HNXSqlTableModel *table, const QModelIndex &index, int kind) const;
    void writeDefectLink(HNXTextEditComboBox *picker, QAbstractItemModel *model, const QModelIndex &index) const;
    void followCompanyChange(int kind, QAbstractItemModel *model, const QModelIndex &index, int company) const;
    void writeDefectDescription(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    bool filterDefectDescriptionKeys(QObject *object, QEvent *event);

    QMap<int, int> editorKinds;
    int regIdx;
};
