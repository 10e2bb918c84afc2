#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QVariant>

class HNXDocument;
class QMimeData;

// The table model behind every editable list of the open diary. Columns carry declared types
// and relation kinds that drive how cells are shown and converted; callers read and write cells
// by row (or row id) and field name. Every operation that counts rows fetches them all first.
class HNXSqlTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    enum TableKind {
        Workforce = 0,
        Delay = 1,
        Obstruction = 2,
        Deficiency = 3,
        Acceptance = 4,
        Photo1 = 5,
        Photo2 = 6,
        Photo3 = 7,
        Directive = 8,
        AuxiliaryService = 9,
        ConstructionMeasure = 10,
        ConstructionMaterial = 11,
        ScheduledDelivery = 12,
        Meta = 13,
        Hnx = 14,
        AddressList = 15,
        Company1 = 16,
        Company2 = 17,
        AddressListItem = 18,
        Attendee = 19,
        TelephoneNotice = 20,
        Concern = 21,
        EntryAll = 22,
        TimeRecording = 23,
        Equipment = 24,
        Photo4 = 25,
        Photo5 = 26
    };
    Q_ENUM(TableKind)

    // What a column refers to, and so how its cells are shown.
    enum RelationKind {
        RelationPerson = 1,              // company list 1, person format
        RelationCompany = 2,             // company list 2, company format
        RelationCompanyAsPerson = 3,     // company list 2, person format
        RelationCheckBox = 4,            // shown empty: the cell is a check box
        RelationPersonOrCompany = 5,     // list 1, else list 2, person format
        RelationLocation = 6,            // the value itself
        RelationNote = 7,                // the value itself
        RelationMinutes = 8,             // minutes with unit, empty for 0
        RelationDefect = 9,              // description of a defect of the current report
        RelationDefectPhotoCompany = 10, // company list 2, person format
        RelationDefectCompany = 11       // company list 2, person format
    };
    Q_ENUM(RelationKind)

    HNXSqlTableModel(int tableKind, QObject *parent, QSqlDatabase db);

    static QString tableDisplayName(int kind);
    int tableKind() const { return m_tableKind; }

    // Sub-kind of the section, set by the document after construction.
    int section = 0;

    void setFieldType(const QString &fieldName, int type);
    void setFieldRelation(const QString &fieldName, int relationKind);
    bool setHeaderData(const QString &fieldName, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole);
    using QSqlTableModel::setHeaderData;
    int fieldType(int column) const { return m_fieldTypes.value(column, QVariant::Invalid); }
    int fieldRelation(int column) const { return m_fieldRelations.value(column, 0); }
    QString declaredFieldName(int column) const { return m_fieldNames.value(column); }

    // Bool columns become user-checkable once a view edits the model.
    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool on) { m_checkable = on; }

    QModelIndex cellIndex(int row, int column) const;
    QModelIndex modelIndex(int row, const QString &fieldName) const;
    QModelIndex indexById(int id, const QString &fieldName);
    QVariant value(int row, const QString &fieldName, int role = Qt::DisplayRole) const;
    // A database value in a declared column type, as the edit role gives it (for readers that
    // query the table themselves).
    static QVariant normalisedValue(int type, const QVariant &value);
    QVariant valueById(int id, const QString &fieldName, int role = Qt::DisplayRole);
    bool setValue(int row, const QString &fieldName, const QVariant &value, int role = Qt::EditRole);
    bool setValueById(int id, const QString &fieldName, const QVariant &value, int role = Qt::EditRole);

    void fetchAll();
    int rowById(int id);
    int rowByFirstColumn(int value);
    // Appends a pending row with the given values; returns its row, -1 when it failed.
    int appendRow(const QHash<QString, QVariant> &values);
    bool insertRowWithValues(int row, const QHash<QString, QVariant> &values);
    int maxId();
    int maxPos();
    // Submits the pending changes; on failure they stay pending, the error is logged and false
    // returned so that the caller can tell the user.
    bool submitAllLogged();
    // Rows inserted, changed or removed and not yet submitted.
    bool hasPendingChanges() const { return isDirty(); }

    // The edits not yet submitted, each with its row's key, so that a command that fails after
    // touching the model can put back exactly the edits that were there before it.
    struct PendingEdit {
        enum Kind { Insert, Update, Delete };
        Kind kind = Update;
        QVariant key;
        QSqlRecord record;  // the row as edited
        QList<int> columns; // Update: the edited columns
    };
    QList<PendingEdit> pendingEdits() const;
    // Throws away every pending edit, reads the table again and puts back the given edits (those
    // whose row still exists). False when the table has no key to find rows by: then only the
    // table as stored is shown.
    bool revertTo(const QList<PendingEdit> &edits);

    // Editor kind of each column for the item delegate of a view: the normal assignment from
    // the declared types, relation kinds and the table's own rules, or the read-only one.
    QMap<int, int> editorKinds(bool readOnly) const;
    HNXDocument *document() const { return m_document; }

    void collectCompanyIds(QMap<int, int> &ids);
    void remapCompanyIds(const QMap<int, int> &ids);
    void clearRelationId(int relationId);
    void setCompanyIdByRelation(int relationId, int companyId, int exceptRow);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Row drag and drop inside one table: a copy drop copies a row's contents onto the target
    // row, a move drop moves a row (in photo lists a block of rows) to the target's position by
    // rewriting pos values. A drag also carries this model's identity; drops that come from
    // another model, another table or another program are refused.
    static bool isRowDropTable(const QString &table);
    QString dragMimeType() const;
    static QString dragSourceMimeType();
    QByteArray dragSourceId() const { return m_dragSourceId; }
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;

signals:
    void update_header();
    void setItemFocus(int row, int col);
    void setItemFocus(const QModelIndex &index);
    void reselectRows(int row, int cnt);
    void timeRecordingTimeChangedByUser(const QModelIndex &index, bool fromTime);
    void hoursChangedByUser(const QModelIndex &index);
    void calculateHours4TimeRecording();

public slots:
    void slotHoursChangedByUser(const QModelIndex &index);
    void slotTimeRecordingTimeChangedByUser(const QModelIndex &index, bool fromTime);

private:
    QVariant relationDisplay(int relation, const QVariant &value) const;
    QVariant normalised(int column, const QVariant &value) const;
    QVariant converted(int column, const QVariant &value) const;
    bool hasIntCompanyColumn() const;
    bool isOwnDrag(const QMimeData *data) const;
    bool readDraggedRow(const QMimeData *data, int *row, QByteArray *type) const;
    bool typeMatches(const QByteArray &draggedType, int targetRow) const;
    bool dropCopy(const QMimeData *data, const QModelIndex &parent);
    bool dropMove(const QMimeData *data, const QModelIndex &parent);
    bool dropPhotoBlock(const QMimeData *data, const QModelIndex &parent);
    int submitKeepingRow(int row);
    QString keyField() const;
    int rowOfKey(const QString &field, const QVariant &key) const;
    bool movePos(int source, int target);
    void finishDrop(int rowsBefore, bool rewritten);

    HNXDocument *m_document;
    QMap<int, int> m_fieldTypes;
    QMap<int, int> m_fieldRelations;
    QMap<int, QString> m_fieldNames;
    bool m_checkable = false;
    int m_tableKind;
    QByteArray m_dragSourceId;
};
