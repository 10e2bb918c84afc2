#pragma once

#include <QByteArray>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QWidget>

class HNXSqlTableModel;

// Binds the columns of one row of a table model to form widgets, each through a named
// property. Writes back only values that differ from the model, on submit() or (automatic
// policy) whenever a bound widget loses the focus other than to a popup. Never submits the
// model itself.
class HNXDataWidgetMapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow)
    Q_PROPERTY(SubmitPolicy submitPolicy READ submitPolicy WRITE setSubmitPolicy)
public:
    enum SubmitPolicy { AutoSubmit = 0, ManualSubmit = 1 };
    Q_ENUM(SubmitPolicy)

    explicit HNXDataWidgetMapper(QObject *parent = nullptr);
    ~HNXDataWidgetMapper() override;

    void setModel(HNXSqlTableModel *model);
    HNXSqlTableModel *mappedModel() const { return model; }
    void addMapping(QWidget *widget, int section, const QByteArray &propertyName);
    void clearMapping();

    int currentRow();
    bool setCurrentRow(int row);
    SubmitPolicy submitPolicy() const { return m_submitPolicy; }
    void setSubmitPolicy(SubmitPolicy policy) { m_submitPolicy = policy; }
    bool submit();
    // Writes only the bound text fields ("text", "plainText") that were changed since the form was
    // filled and whose text differs from the row's (a NULL counting as empty text): what the user
    // typed, and nothing else.
    bool submitChangedTexts();

signals:
    void currentRowChanged(int row);

public slots:
    void slot_model_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isValidRow(int row);
    // onlyChanges: text fields that already show the value are not set again.
    bool populate(int row, int firstColumn, int lastColumn, bool onlyChanges = false);
    bool commitRow(int row);
    void clearWidgets();

    HNXSqlTableModel *model = nullptr;
    QMap<int, QPointer<QWidget>> widgets;
    QMap<int, QByteArray> propertyNames;
    SubmitPolicy m_submitPolicy = ManualSubmit;
    int m_currentRow = -1;
    // The text each text field showed when it was last filled from the model.
    QMap<int, QString> m_shownTexts;
};
