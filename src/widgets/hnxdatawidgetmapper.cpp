/*
 * Copies values between one model row and the widgets mapped to its columns. setCurrentRow fills
 * the widgets, submit and submitChangedTexts write them back, and dataChanged refills the touched
 * columns while a row is current. m_shownTexts keeps what each text field showed after its last
 * fill, which tells typed text from outdated text. Adding a mapping fills nothing, so
 * setCurrentRow has to follow it.
 */
#include "hnxdatawidgetmapper.h"
#include "hnxsqltablemodel.h"

#include <QFocusEvent>

HNXDataWidgetMapper::HNXDataWidgetMapper(QObject *parent) : QObject(parent) {}

HNXDataWidgetMapper::~HNXDataWidgetMapper() = default;

void HNXDataWidgetMapper::setModel(HNXSqlTableModel *newModel)
{
    if (model) {
        disconnect(model, &QAbstractItemModel::dataChanged, this, &HNXDataWidgetMapper::slot_model_dataChanged);
        // Replacing a model drops the mappings, so they must be added again afterwards; mappings
        // made before the first model stay.
        clearMapping();
    }
    model = newModel;
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &HNXDataWidgetMapper::slot_model_dataChanged,
                Qt::DirectConnection);
}

void HNXDataWidgetMapper::addMapping(QWidget *widget, int section, const QByteArray &propertyName)
{
    // The column is the key: a second widget for the same column takes the place of the first. The
    // QPointer turns null when a widget is deleted, which is why the loops test it.
    widgets.insert(section, QPointer<QWidget>(widget));
    propertyNames.insert(section, propertyName);
    widget->installEventFilter(this);
}

void HNXDataWidgetMapper::clearMapping()
{
    for (const QPointer<QWidget> &w : qAsConst(widgets))
        if (w)
            w->removeEventFilter(this);
    widgets.clear();
    propertyNames.clear();
    m_shownTexts.clear();
}

bool HNXDataWidgetMapper::isValidRow(int row)
{
    if (!model || row < 0)
        return false;
    // Qt's SQL models load rows in portions and rowCount() covers only the loaded ones, so a row
    // further down would otherwise be refused.
    model->fetchAll();
    return row < model->rowCount();
}

int HNXDataWidgetMapper::currentRow()
{
    // Reading the row also repairs it: once the model has become too short, the row becomes -1,
    // without a signal.
    if (!isValidRow(m_currentRow))
        m_currentRow = -1;
    return m_currentRow;
}

bool HNXDataWidgetMapper::setCurrentRow(int row)
{
    if (model)
        model->fetchAll();
    if (isValidRow(row)) {
        // The row is set before the widgets are filled and the signal is sent, so receivers
        // calling currentRow() get the new one. Setting the present row again refills the form and
        // discards input not yet written.
        m_currentRow = row;
        populate(row, -1, -1);
        emit currentRowChanged(row);
        return true;
    }
    // A row that does not exist empties the form and reports failure; currentRowChanged is not
    // emitted.
    m_currentRow = -1;
    clearWidgets();
    return false;
}

bool HNXDataWidgetMapper::submit()
{
    if (currentRow() == -1) {
        clearWidgets();
        return false;
    }
    return commitRow(m_currentRow);
}

bool HNXDataWidgetMapper::submitChangedTexts()
{
    const int row = currentRow();
    if (row == -1)
        return false;
    const QMap<int, QPointer<QWidget>> bound = widgets;
    for (auto it = bound.cbegin(); it != bound.cend(); ++it) {
        QWidget *w = it.value();
        const QByteArray property = propertyNames.value(it.key());
        if (!w || (property != "text" && property != "plainText"))
            continue;
        const QString text = w->property(property.constData()).toString();
        // Untouched since it was filled: the field may show an older state of the row (the model
        // can change under the form, by an import for instance), which must not be written back.
        const auto shown = m_shownTexts.constFind(it.key());
        if (shown != m_shownTexts.cend() && *shown == text)
            continue;
        const QModelIndex index = model->index(row, it.key());
        // A NULL reads as empty text here, so an empty field does not overwrite it.
        if (index.data(Qt::EditRole).toString() != text)
            model->setData(index, text, Qt::EditRole);
    }
    return true;
}

bool HNXDataWidgetMapper::populate(int row, int firstColumn, int lastColumn, bool onlyChanges)
{
    if (!isValidRow(row))
        return false;
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
        const int column = it.key();
        QWidget *w = it.value();
        // -1 leaves that end of the range open; 2 and 4 refill the columns 2, 3 and 4.
        if (!w || (firstColumn != -1 && column < firstColumn) || (lastColumn != -1 && column > lastColumn))
            continue;
        const QByteArray property = propertyNames.value(column);
        const QVariant value = model->index(row, column).data(Qt::EditRole);
        const bool isText = property == "text" || property == "plainText";
        // A field whose own text came back from the model (it was just written there) is left
        // alone: setting it anew would reset its caret, its undo history and every cursor that
        // works in it, such as the spell check's.
        const bool unchanged =
            onlyChanges && isText && w->property(property.constData()).toString() == value.toString();
        if (!unchanged)
            w->setProperty(property.constData(), value);
        // Read back from the widget, since it may alter what it was given: QTextEdit returns
        // "a\r\nb" as "a\nb", which would otherwise pass for typed text. This also runs for a
        // field left alone, so a text just written counts as shown and is not written again.
        if (isText)
            m_shownTexts.insert(column, w->property(property.constData()).toString());
    }
    return true;
}

bool HNXDataWidgetMapper::commitRow(int row)
{
    if (!isValidRow(row))
        return false;
    // The map may be refilled from the model while we write (dataChanged arrives inside
    // setData), so walk a copy.
    const QMap<int, QPointer<QWidget>> bound = widgets;
    for (auto it = bound.cbegin(); it != bound.cend(); ++it) {
        QWidget *w = it.value();
        if (!w)
            continue;
        const QVariant widgetValue = w->property(propertyNames.value(it.key()).constData());
        const QModelIndex index = model->index(row, it.key());
        // Unlike submitChangedTexts this ignores m_shownTexts: a difference from the model is
        // written even if the user did not touch the widget.
        if (!(index.data(Qt::EditRole) == widgetValue))
            model->setData(index, widgetValue, Qt::EditRole);
    }
    return true;
}

void HNXDataWidgetMapper::clearWidgets()
{
    m_shownTexts.clear();
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
        QWidget *w = it.value();
        if (!w)
            continue;
        const QByteArray name = propertyNames.value(it.key());
        const QVariant current = w->property(name.constData());
        // A default value of the property's own type: a text becomes empty, a number 0, a bool
        // false.
        w->setProperty(name.constData(), QVariant(current.userType(), nullptr));
    }
}

void HNXDataWidgetMapper::slot_model_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const int row = currentRow();
    if (row == -1 || row < topLeft.row() || row > bottomRight.row())
        return;
    populate(row, topLeft.column(), bottomRight.column(), true);
}

bool HNXDataWidgetMapper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
        m_submitPolicy == AutoSubmit) {
        for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
            if (it.value() == watched) {
                // The whole row is written, not just the field that lost the focus. Without a
                // current row, commitRow gets -1 and does nothing.
                commitRow(currentRow());
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
