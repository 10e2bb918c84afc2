/*
 * Keeps a report's defects and photos in step while table cells are edited: which defect a photo
 * is tied to, the defect's photo count, the company they share and the defect's text.
 * createDefectEditor builds the editor, and the write methods carry its content into the model and
 * on into related rows. A description that already exists starts a cycle: writeDefectDescription
 * keeps the earlier text in the static pendingDefectText and asks for the editor again, and
 * filterDefectDescriptionKeys acts on keys until that text is cleared.
 */
#include "hnxcelleditorfactory.h"
#include "hnxdocument.h"
#include "hnxitemdelegate.h"
#include "hnxitemdelegatemodels.h"
#include "hnxprompt.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxtexteditcombobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSqlRecord>

// Defect photos tied to the defects of their report: counts, companies and the uniqueness of
// defect descriptions kept in step while cells are edited.

namespace
{
const QString kId = QStringLiteral("id");
const QString kEntryId = QStringLiteral("entry_id");
const QString kCompanyId = QStringLiteral("company_id");
const QString kImageCnt = QStringLiteral("image_cnt");
const QString kDescription = QStringLiteral("description");
const QString kRelationId = QStringLiteral("relation_id");

// One photo less tied to the defect in row: never below 0.
void countDown(HNXSqlTableModel *defects, int row)
{
    // Callers pass the result of rowById straight in, so a defect that was not found has to end
    // here.
    if (row < 0)
        return;
    const int count = defects->value(row, kImageCnt, Qt::EditRole).toInt();
    // 3 becomes 2; 1, 0 and negative counts become 0.
    defects->setValue(row, kImageCnt, count > 1 ? count - 1 : 0);
}

// One photo more: 2 becomes 3, while 0 or a negative count becomes 1.
void countUp(HNXSqlTableModel *defects, int row)
{
    if (row < 0)
        return;
    const int count = defects->value(row, kImageCnt, Qt::EditRole).toInt();
    defects->setValue(row, kImageCnt, count < 1 ? 1 : count + 1);
}

// The defects a photo can be tied to: those of the photo's own report.
HNXSqlTableModel *defectsOfPhoto(HNXSqlTableModel *photos, int photoRow)
{
    HNXDocument *document = photos ? photos->document() : nullptr;
    if (!document)
        return nullptr;
    HNXSqlTableModel *defects = document->modelEntryDfcy(photos->value(photoRow, kEntryId, Qt::EditRole).toInt());
    if (defects)
        defects->fetchAll();
    return defects;
}
} // namespace

void HNXItemDelegate::fillDefectPicker(HNXDocument *document, HNXTextEditComboBox *picker, int entryId)
{
    HNXSqlTableModel *defects = document ? document->modelEntryDfcy(entryId) : nullptr;
    if (!defects)
        return;
    // A Qt SQL model may have loaded only its first rows, so the rest are fetched before rowCount
    // limits the loop.
    defects->fetchAll();
    for (int row = 0; row < defects->rowCount(); ++row) {
        const QString description = defects->value(row, kDescription, Qt::EditRole).toString();
        // A defect without a description would be a blank line in the list. The id goes along with
        // the text because writeDefectLink stores the id.
        if (!description.isEmpty())
            picker->addItem(description, defects->value(row, kId, Qt::EditRole).toInt());
    }
}

QWidget *HNXItemDelegate::createDefectEditor(QWidget *parent, HNXSqlTableModel *table, const QModelIndex &index,
                                             int kind) const
{
    const int row = tableRow(index);
    if (kind == 52) {
        const int pos = table->value(row, QStringLiteral("pos"), Qt::EditRole).toInt();
        auto *picker = new HNXTextEditComboBox(parent, pos < 6);
        picker->document = table->document();
        fillDefectPicker(table->document(), picker, table->value(row, kEntryId, Qt::EditRole).toInt());
        return picker;
    }
    const int column = index.column();
    HNXCellEditorFactory::CompleterList list{regIdx, table->objectName(), table->tableKind(),
                                             table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                                             column};
    // The cast is not checked at run time, so createTextEdit has to return this type here.
    auto *edit =
        static_cast<HNXSpellCheckerCompleterTextEdit *>(HNXCellEditorFactory::createTextEdit(parent, index, list));
    edit->tableName = table->tableName();
    const QString field = table->record().fieldName(column);
    // A column outside the record has no field name and goes by its number, so column 12 becomes
    // "12". filterDefectDescriptionKeys recognises its editor by these two names.
    edit->fieldName = field.isEmpty() ? QString::number(column) : field;
    // Queued, because the signal is emitted while this editor is still being written back; the
    // view opens the cell again only once control is back in the event loop.
    if (view)
        connect(
            edit, &HNXSpellCheckerCompleterTextEdit::openEditor, view,
            [view = view](const QModelIndex &cell) { view->edit(cell); }, Qt::QueuedConnection);
    return edit;
}

// An id of -1 stands for no defect. Text without a selected defect creates one from the photo,
// empty text unties the photo, and otherwise the photo is tied to the selected defect. The model
// must be an HNXSqlTableModel or a proxy over one.
void HNXItemDelegate::writeDefectLink(HNXTextEditComboBox *picker, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    HNXSqlTableModel *photos = tableModelOf(model);
    const int photoRow = tableRow(index);
    HNXSqlTableModel *defects = defectsOfPhoto(photos, photoRow);
    const int selected = picker->selectedId();
    const QString text = picker->text();
    const int photoCompany = photos->value(photoRow, kCompanyId, Qt::EditRole).toInt();

    if (selected == -1) {
        if (text.isEmpty() || !defects || !photos->document()) {
            model->setData(index, -1, Qt::EditRole);
            return;
        }
        const int row = photos->document()->appendEntryDfcy(photos->value(photoRow, kEntryId, Qt::EditRole).toInt());
        if (row < 0) {
            model->setData(index, -1, Qt::EditRole);
            return;
        }
        defects->setValue(row, kDescription, text);
        // A photo without a company gives the new defect a null company rather than 0.
        defects->setValue(row, kCompanyId, photoCompany > 0 ? QVariant(photoCompany) : QVariant(QVariant::Int));
        defects->setValue(row, kImageCnt, 1);
        model->setData(index, defects->value(row, kId, Qt::EditRole), Qt::EditRole);
        return;
    }
    const int tied = index.data(Qt::EditRole).toInt();
    if (text.isEmpty()) {
        if (defects)
            countDown(defects, defects->rowById(tied));
        model->setData(index, -1, Qt::EditRole);
        picker->setSelectedId(-1);
        return;
    }
    // Both comparisons need the cell's old content, so they come before the writes below.
    const bool idChanged = tied != selected;
    const bool textChanged = index.data(Qt::DisplayRole).toString() != text;
    const int selectedRow = defects ? defects->rowById(selected) : -1;
    if (idChanged) {
        if (defects) {
            // The photo moves from one defect to the other: counts of 3 and 1 become 2 and 2.
            countDown(defects, defects->rowById(tied));
            countUp(defects, selectedRow);
        }
        if (selectedRow >= 0) {
            const int defectCompany = defects->value(selectedRow, kCompanyId, Qt::EditRole).toInt();
            if (defectCompany != photoCompany) {
                // The defect's company wins if it has one: with 4 on the defect and 7 on the
                // photo, the photo gets 4. A defect without a company takes the photo's.
                if (defectCompany == 0) {
                    defects->setValue(selectedRow, kCompanyId, photoCompany);
                    // The count already includes this photo, so only a value above 1 means that
                    // other photos need the company too.
                    if (defects->value(selectedRow, kImageCnt, Qt::EditRole).toInt() > 1)
                        photos->setCompanyIdByRelation(selected, photoCompany, photoRow);
                } else {
                    photos->setValue(photoRow, kCompanyId, defectCompany);
                }
            }
        }
        model->setData(index, selected, Qt::EditRole);
    }
    // Text edited in the picker renames the defect itself, so the other photos tied to it share
    // the new wording.
    if (textChanged && selectedRow >= 0)
        defects->setValue(selectedRow, kDescription, text);
}

// Carries a new company across the tie. Kind 53 starts from a photo and updates its defect and
// that defect's other photos; other kinds start from a defect row and update its photos.
void HNXItemDelegate::followCompanyChange(int kind, QAbstractItemModel *model, const QModelIndex &index,
                                          int company) const
{
    HNXSqlTableModel *table = tableModelOf(model);
    if (!table || !table->document())
        return;
    const int row = tableRow(index);
    if (kind == 53) {
        // Only photo tables shown through a proxy (the photo manager) follow.
        if (model == table)
            return;
        const int relation = table->value(row, kRelationId, Qt::EditRole).toInt();
        HNXSqlTableModel *defects = relation > 0 ? defectsOfPhoto(table, row) : nullptr;
        const int defectRow = defects ? defects->rowById(relation) : -1;
        if (defectRow < 0)
            return;
        defects->setValue(defectRow, kCompanyId, company);
        // With a count of 1 the edited photo is the only one tied, and nothing further has to
        // follow.
        if (defects->value(defectRow, kImageCnt, Qt::EditRole).toInt() > 1)
            table->setCompanyIdByRelation(relation, company, row);
        return;
    }
    HNXSqlTableModel *photos = table->document()->modelEntryPhoto2(table->value(row, kEntryId, Qt::EditRole).toInt());
    if (!photos)
        return;
    // The edit was made on a defect, so there is no photo row to name and -1 is passed.
    photos->setCompanyIdByRelation(table->value(row, kId, Qt::EditRole).toInt(), company, -1);
    photos->submitAllLogged();
}

// Stores the text with its runs of blanks collapsed. Emptying a description unties the defect's
// photos, and a duplicate is reported and the cell opened again.
void HNXItemDelegate::writeDefectDescription(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = static_cast<HNXSpellCheckerCompleterTextEdit *>(editor);
    const QString plain = edit->toPlainText();
    const QString text = collapseSpaces(plain);
    const QString old = index.data(Qt::EditRole).toString();
    HNXSqlTableModel *table = tableModelOf(model);
    const int row = tableRow(index);
    if (text.trimmed().isEmpty()) {
        if (!old.trimmed().isEmpty() && table && table->document()) {
            if (HNXSqlTableModel *photos =
                    table->document()->modelEntryPhoto2(table->value(row, kEntryId, Qt::EditRole).toInt()))
                photos->clearRelationId(table->value(row, kId, Qt::EditRole).toInt());
            // Only without a proxy is the model the table itself, which this cast tests. The
            // photos have just been untied, so the count falls to 0.
            if (auto *own = qobject_cast<HNXSqlTableModel *>(model))
                own->setValue(row, kImageCnt, 0);
        }
        pendingDefectText.clear();
    } else if (plain != old || !pendingDefectText.isEmpty()) {
        bool duplicate = false;
        if (auto *own = qobject_cast<HNXSqlTableModel *>(model)) {
            own->fetchAll();
            // The edited row is searched too. It still holds the old text, so a changed text
            // cannot match itself, while a rejected text confirmed unchanged is found again.
            for (int r = 0; r < own->rowCount() && !duplicate; ++r)
                duplicate = own->value(r, kDescription, Qt::EditRole).toString() == plain;
        }
        if (duplicate) {
            HNXPrompt::warning(editor, tr("Mängeltabelle"),
                               tr("Es existiert bereits ein Mangel mit dieser Beschreibung.") +
                                   QStringLiteral("\nBitte ändern Sie die Beschreibung."),
                               QMessageBox::Ok);
            // Only the first rejection stores the old text. If "A" is changed to the existing "B"
            // and then to the existing "C", Escape still brings back "A", although the cell held
            // "B" in between.
            if (pendingDefectText.isEmpty()) {
                pendingDefectText = old;
                pendingDefectModel = qobject_cast<HNXSqlTableModel *>(model);
            }
            emit edit->openEditor(index);
        } else {
            pendingDefectText.clear();
        }
    } else {
        pendingDefectText.clear();
    }
    // A duplicate is written as well; the pending text is what allows it to be undone. An empty
    // cell left empty is not written.
    if (!text.isEmpty() || !old.isEmpty())
        model->setData(index, text, Qt::EditRole);
    HNXCellEditorFactory::learn(editor, text);
}

// Acts only while a rejected description is pending. True means the key is swallowed.
bool HNXItemDelegate::filterDefectDescriptionKeys(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || pendingDefectText.isEmpty())
        return false;
    auto *edit = qobject_cast<HNXSpellCheckerCompleterTextEdit *>(object);
    if (!edit || edit->tableName != QLatin1String("entry_progress") || edit->fieldName != kDescription)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
        // The rejected text is already in the model, so closing the editor would not undo it; the
        // earlier text is written back before it is cleared.
        if (edit->index.isValid() && pendingDefectModel)
            pendingDefectModel->setData(edit->index, pendingDefectText, Qt::EditRole);
        pendingDefectText.clear();
        pendingDefectModel = nullptr;
        return false;
    }
    // Tab would leave the cell with the duplicate still in it.
    return key == Qt::Key_Tab;
}
