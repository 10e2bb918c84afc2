/*
 * Reads the stored word lists of the interface language into CompleterInfo objects and shows them
 * as rows of a sorted table. The current row decides whose entries the second view shows; these go
 * into a list model, which holds the edits until OK writes the changed lists to QSettings. m_infos
 * and the source model share row numbers, whereas the table view counts in proxy rows. A reset
 * writes first, then rebuilds everything through loadLists().
 */
#include "completereditor.h"

#include "completerdelegate.h"
#include "completerinfo.h"
#include "completermodel.h"
#include "completerstringlistmodel.h"
#include "hnxcompleterlists.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxviewmodel.h"
#include "ui_completereditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QSettings>
#include <QSortFilterProxyModel>

namespace
{
// Stored along with the window layout; the constructor restores a saved layout only if its number
// equals this one.
constexpr int kLayoutVersion = 3;
} // namespace

CompleterEditor::CompleterEditor(QWidget *parent)
    : QDialog(parent), ui(new Ui::CompleterEditorClass), m_delegate(new CompleterDelegate(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->tvFields->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tvFields->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tb_addItem->setEnabled(false);
    ui->tb_deleteItem->setEnabled(false);
    ui->tb_deleteAllItems->setEnabled(false);
    connect(ui->tb_addItem, &QToolButton::clicked, this, &CompleterEditor::sl_addItem);
    connect(ui->tb_deleteItem, &QToolButton::clicked, this, &CompleterEditor::sl_deleteItem);
    connect(ui->tb_deleteAllItems, &QToolButton::clicked, this, &CompleterEditor::sl_deleteAllItems);
    connect(ui->tb_resetDefaults, &QToolButton::clicked, this, &CompleterEditor::sl_resetToDefaults);
    connect(ui->tb_allCompletersOn, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);
    connect(ui->tb_allCompletersOff, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);

    if (HNXSettingKeys::completerEditorVersion.exists() &&
        HNXSettingKeys::completerEditorVersion.toInt() == kLayoutVersion) {
        restoreGeometry(HNXSettingKeys::completerEditorGeometry.toByteArray());
        ui->tvFields->verticalHeader()->restoreState(HNXSettingKeys::completerEditorHeaderFieldsV.toByteArray());
    }

    loadLists();
    // Has to follow loadLists(): the mode of section 0 can be set only once a model has given the
    // header sections.
    ui->tvFields->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tvFields->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->lvValues->setItemDelegate(m_delegate);
}

// Stores the layout however the dialog was closed, so a new window size survives Cancel too. The
// views are read before ui goes.
CompleterEditor::~CompleterEditor()
{
    HNXSettingKeys::completerEditorVersion.setValue(kLayoutVersion);
    HNXSettingKeys::completerEditorGeometry.setValue(saveGeometry());
    HNXSettingKeys::completerEditorHeaderFieldsV.setValue(ui->tvFields->verticalHeader()->saveState());
    delete ui;
}

void CompleterEditor::loadLists()
{
    if (g_mainWindow)
        g_mainWindow->setupCompleters();

    // The views must let go of the models before they are replaced.
    HNXViewModel::show(ui->lvValues, nullptr);
    HNXViewModel::show(ui->tvFields, nullptr);
    // Takes the proxy along, which is its child. The info objects follow, so a reload drops
    // whatever was switched or edited but not yet stored.
    delete m_model;
    m_model = nullptr;
    qDeleteAll(m_infos);
    m_infos.clear();

    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    const QStringList tables = settings.childGroups();
    // Groups nest as language, table, field. Each beginGroup() needs its endGroup(), or the next
    // table would be looked up inside this one.
    for (const QString &table : tables) {
        settings.beginGroup(table);
        const QStringList fields = settings.childGroups();
        for (const QString &field : fields) {
            settings.beginGroup(field);
            auto *info = new CompleterInfo(this);
            info->table = table;
            info->field = field;
            info->simple = field == QLatin1String("simple");
            info->enabled = settings.value(QLatin1String(HNXSettingKeys::listEnabledKey), true).toBool();
            info->regIdx = settings.value(QLatin1String(HNXSettingKeys::listRegIdxKey), 0).toInt();
            info->values = readCompleterEntries(settings);
            settings.endGroup();
            m_infos << info;
        }
        settings.endGroup();
    }

    m_model = new CompleterModel(m_infos, this);
    auto *proxy = new QSortFilterProxyModel(m_model);
    proxy->setSourceModel(m_model);
    // Sorting goes by tab number instead of title: a list with regIdx 2 stands before one with 10,
    // whatever their names.
    proxy->setSortRole(CompleterModel::RegIdxRole);
    HNXViewModel::show(ui->tvFields, proxy);
    ui->tvFields->resizeColumnToContents(1);
    ui->tvFields->sortByColumn(0, Qt::AscendingOrder);
    connect(ui->tvFields->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CompleterEditor::sl_activateFieldsForTable);
}

// Shows the entries of the list in the chosen row. An invalid index has no model, so the cast
// gives null, row() is -1 and the range check ends the slot.
void CompleterEditor::sl_activateFieldsForTable(QModelIndex idx)
{
    if (!m_model)
        return;
    const auto *proxy = qobject_cast<const QSortFilterProxyModel *>(idx.model());
    // The table is sorted, so its row 0 may be row 4 of m_infos; unmapped, the wrong list would
    // open.
    const int row = proxy ? proxy->mapToSource(idx).row() : idx.row();
    if (row < 0 || row >= m_infos.size())
        return;
    CompleterInfo *info = m_infos.at(row);
    // Made once per list: coming back to it finds the same model with the edits so far, while
    // info->values keeps the loaded entries until OK.
    if (!info->model)
        info->model = new CompleterStringListModel(info->values, m_model);
    HNXViewModel::show(ui->lvValues, info->model);
    connect(ui->lvValues->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CompleterEditor::sl_updateButtons);
    sl_updateButtons();
}

// Finds the list by comparing model pointers. Lists not yet opened have a null model, which
// without the first test would match a view that has none.
CompleterInfo *CompleterEditor::shownList() const
{
    for (CompleterInfo *info : m_infos)
        if (info->model && info->model == ui->lvValues->model())
            return info;
    return nullptr;
}

void CompleterEditor::sl_updateButtons()
{
    const bool hasModel = ui->lvValues->model() != nullptr;
    const bool hasCurrent = hasModel && ui->lvValues->currentIndex().isValid();
    ui->tb_addItem->setEnabled(hasModel);
    ui->tb_deleteItem->setEnabled(hasCurrent);
    ui->tb_deleteAllItems->setEnabled(hasCurrent);
}

void CompleterEditor::sl_addItem()
{
    CompleterInfo *info = shownList();
    if (!info)
        return;
    CompleterStringListModel *model = info->model;
    const QModelIndex current = ui->lvValues->currentIndex();
    // Right behind the current entry, else at the end: with row 2 current the new entry gets row
    // 3; with none current among five, row 5.
    const int row = current.isValid() ? current.row() + 1 : model->rowCount();
    model->insertRows(row, 1);
    const QModelIndex index = model->index(row, 0);
    model->setData(index, tr("<Neuer Eintrag>"));
    ui->lvValues->setCurrentIndex(index);
    ui->lvValues->edit(index);
    model->changed = true;
}

void CompleterEditor::sl_deleteItem()
{
    CompleterInfo *info = shownList();
    if (!info)
        return;
    const QModelIndex current = ui->lvValues->currentIndex();
    if (current.isValid())
        info->model->removeRows(current.row(), 1);
    info->model->changed = true;
}

void CompleterEditor::sl_deleteAllItems()
{
    CompleterInfo *info = shownList();
    if (!info)
        return;
    info->model->removeRows(0, info->model->rowCount());
    info->model->changed = true;
}

void CompleterEditor::sl_toggleAll()
{
    if (!m_model)
        return;
    // Both buttons lead here and sender() tells them apart; a direct call, having no sender, would
    // switch every list off.
    const bool on = sender() == ui->tb_allCompletersOn;
    for (int row = 0; row < m_infos.size(); ++row) {
        CompleterInfo *info = m_infos.at(row);
        if (info->enabled == on)
            continue;
        info->enabled = on;
        info->changed = true;
        const QModelIndex cell = m_model->index(row, 1);
        emit m_model->dataChanged(cell, cell);
    }
}

void CompleterEditor::sl_resetToDefaults()
{
    const QMessageBox::StandardButton answer = HNXPrompt::question(
        nullptr, tr("Alle Completer zurücksetzen"),
        tr("Alle Completer werden auf den Auslieferungszustand zurückgesetzt.\nAlle eingegebenen Textvorschläge "
           "werden dabei gelöscht!"),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // Has to come before loadLists(), which reads the lists back from the settings. Cancel does
    // not undo it, and unsaved edits are lost with it.
    writeCompleterDefaults(false);
    m_reset = true;
    loadLists();
    sl_updateButtons();
}

void CompleterEditor::on_pushButtonOk_clicked()
{
    // An entry still open in its editor belongs to what OK stores.
    QWidget *focus = QApplication::focusWidget();
    if (focus && ui->lvValues->isAncestorOf(focus))
        focus->clearFocus();

    QSettings settings;
    const QString group = completerLanguageGroup();
    for (CompleterInfo *info : qAsConst(m_infos)) {
        const bool entriesChanged = info->model && info->model->changed;
        if (!info->changed && !entriesChanged)
            continue;
        settings.beginGroup(group);
        settings.beginGroup(info->table);
        settings.beginGroup(info->field);
        settings.setValue(QStringLiteral("updateTime"), QDateTime::currentDateTime().toString(Qt::TextDate));
        if (info->changed) {
            settings.setValue(QLatin1String(HNXSettingKeys::listEnabledKey), info->enabled);
            g_completerTextsChanged = true;
        }
        if (entriesChanged) {
            info->values = info->model->stringList();
            // Clears the stored array first, so that a list cut from five entries to three cannot
            // leave the last two behind under their old keys.
            settings.remove(QLatin1String(HNXSettingKeys::listValuesArray));
            writeCompleterEntries(settings, info->values);
            g_completerTextsChanged = true;
        }
        settings.endGroup();
        settings.endGroup();
        settings.endGroup();
    }
    settings.sync();
    if (g_mainWindow)
        g_mainWindow->setupCompleters();
    accept();
}

// Asks only if some list was switched or edited; any answer but OK keeps the dialog open. A reset
// does not count, as it is already stored.
bool CompleterEditor::maybeDiscard()
{
    bool anyChange = false;
    for (const CompleterInfo *info : qAsConst(m_infos))
        anyChange = anyChange || info->changed || (info->model && info->model->changed);
    if (!anyChange)
        return true;
    return HNXPrompt::question(this, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                               QMessageBox::Ok | QMessageBox::Abort) == QMessageBox::Ok;
}

void CompleterEditor::on_pushButtonCancel_clicked()
{
    // Names the base class on purpose: this class's reject() calls this slot, so a plain reject()
    // would recurse without end.
    if (maybeDiscard())
        QDialog::reject();
}

void CompleterEditor::reject()
{
    // Escape must not drop the user's edits without the question.
    on_pushButtonCancel_clicked();
}

void CompleterEditor::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent() is not called, because it would go through reject() and put the same
    // question a second time.
    if (maybeDiscard())
        event->accept();
    else
        event->ignore();
}
