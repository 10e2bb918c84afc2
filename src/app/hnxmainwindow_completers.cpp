#include "hnxmainwindow.h"

#include "completereditor.h"
#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxsqltablemodel.h"

#include <memory>

namespace
{
using Kind = HNXSqlTableModel::TableKind;

// The completing columns of the report tables: which report-form tab their lists belong to, and
// whether that tab is forced onto lists stored by older versions that filed them elsewhere.
struct ColumnLists {
    int kind;
    const char *columns[6]; // database field names, unused places null
    int regIdx;
    bool forced;
};

// clang-format off
const ColumnLists CompletingColumns[] = {
    {Kind::Workforce, {"comment"}, 1, false},
    {Kind::Attendee, {"comment"}, 1, false},
    {Kind::TimeRecording, {"person_type"}, 1, false},
    {Kind::Delay, {"description"}, 2, false},
    {Kind::Obstruction, {"description"}, 2, false},
    {Kind::Concern, {"description"}, 2, false},
    {Kind::Deficiency, {"description", "roomname", "roombook_number"}, 2, false},
    {Kind::Acceptance, {"description"}, 0, false},
    {Kind::Photo1, {"comment"}, 0, false},
    {Kind::Photo2, {"comment"}, 2, false},
    {Kind::Photo3, {"comment"}, 2, false},
    {Kind::Directive, {"description"}, 3, true},
    {Kind::AuxiliaryService, {"description"}, 4, true},
    {Kind::TelephoneNotice, {"description"}, 4, true},
    {Kind::ConstructionMeasure, {"description", "location", "kks"}, 3, true},
    {Kind::Photo4, {"comment"}, 3, true},
    {Kind::ConstructionMaterial, {"workflow", "material", "unit", "note", "conditions", "process"}, 5, false},
    {Kind::Photo5, {"comment"}, 5, false},
    {Kind::ScheduledDelivery, {"comment", "deliveryindex", "deliverynumber"}, 6, false},
    {Kind::Equipment, {"operating_zone", "equipment", "comment", "downtime_reasons"}, 7, false},
};
// clang-format on

const int FormTable = HNXSqlTableModel::Hnx;
} // namespace

void HNXMainWindow::setupCompleters()
{
    for (HNXCompleter *completer : findChildren<HNXCompleter *>()) {
        // Older versions filed the tests and notes under tab 3 and interventions under tab 4.
        if (completer->listTableId() == FormTable) {
            const int column = completer->listColumnId();
            if (completer->listRegIdx() == 3 && (column == 6 || column == 9))
                completer->writeRegIdx(4);
            else if (completer->listRegIdx() == 4 && column == 7)
                completer->writeRegIdx(3);
        }
        completer->load();
        if (!completer->storedHasTableId())
            completer->save(false);
        completer->writeTableId();
    }

    for (HNXSqlTableModel *model : findChildren<HNXSqlTableModel *>()) {
        for (const ColumnLists &lists : CompletingColumns) {
            if (lists.kind != model->tableKind())
                continue;
            for (const char *column : lists.columns)
                if (column)
                    ensureColumnCompleterSettings(lists.regIdx, model, QLatin1String(column), lists.forced);
        }
    }
}

void HNXMainWindow::ensureColumnCompleterSettings(int regIdx, HNXSqlTableModel *model, const QString &column,
                                                  bool forceRegIdx)
{
    const int columnIndex = model->fieldIndex(column);
    // A diary of an older layout may lack the column; a list without its header would land
    // under the table's unnamed list.
    if (columnIndex < 0)
        return;
    const QString field = model->headerData(columnIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    // The completer reads the stored list on construction; its destructor writes only changes.
    auto completer =
        std::make_unique<HNXCompleter>(regIdx, model->objectName(), model->tableKind(), field, columnIndex, nullptr);
    if (!completer->storedHasTableId() || !completer->storedHasColumnId())
        completer->save(false);
    completer->writeTableId();
    if (forceRegIdx)
        completer->writeRegIdx(regIdx);
}

void HNXMainWindow::on_actionVorschlagtexte_triggered()
{
    // Entries waiting in the fields' completers are written before the editor reads the lists,
    // so that it shows them and its OK does not write over them.
    for (HNXCompleter *completer : findChildren<HNXCompleter *>())
        completer->save(true);
    auto editor = std::make_unique<CompleterEditor>(this);
    // A reset is stored at once: after it the fields offer the built-in lists, also when the
    // editor is then cancelled.
    if (editor->exec() != QDialog::Accepted && !editor->listsWereReset())
        return;
    for (HNXCompleterLineEdit *edit : findChildren<HNXCompleterLineEdit *>())
        edit->createCompleter();
    // createCompleter replaced the line edits' completers: look them up again.
    for (HNXCompleter *completer : findChildren<HNXCompleter *>())
        completer->reload();
}
