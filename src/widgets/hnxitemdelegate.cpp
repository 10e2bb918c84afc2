/*
 * Creates, loads and writes back the cell editors of an HNXSqlTableModel and paints its cells,
 * choosing the behaviour by an integer kind stored per column. An edit runs through
 * createEditor(), setEditorData() and setModelData(), and these three must agree on the widget
 * class of a kind, because the editor is cast back by kind alone. Dynamic properties set while
 * loading tell the write step whether the user changed anything. Some writes also adjust other
 * fields of the row or emit signals that createFor() connects to the model. Columns without a
 * kind, and other models, fall back to QStyledItemDelegate.
 */
#include "hnxitemdelegate.h"
#include "hnxitemdelegatemodels.h"
#include "cmfcompanycombobox.h"
#include "hnxcelleditorfactory.h"
#include "hnxcompanychoices.h"
#include "hnxcompanyformat.h"
#include "hnxdateedit.h"
#include "hnxdocument.h"
#include "hnxfilelineedit.h"
#include "hnxprompt.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtexteditcombobox.h"
#include "hnxtimeedit.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCalendarWidget>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QSqlRecord>
#include <QTextEdit>

#include <climits>
#include <initializer_list>

// Static and therefore shared by all delegates; constructing another delegate resets both.
QString HNXItemDelegate::pendingDefectText;
HNXSqlTableModel *HNXItemDelegate::pendingDefectModel = nullptr;

namespace {

bool among(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

bool isCompanyKind(int k) { return among(k, {1, 2, 3, 17, 53, 55}); }
bool isLineKind(int k) { return among(k, {5, 8, 9, 10, 11, 26, 27, 28, 29, 30, 33, 34, 45, 46}); }
// 54 belongs here so that loading, painting and geometry treat it as text; createEditor() and
// setModelData() test for it before they test this group.
bool isTextKind(int k) { return among(k, {6, 7, 12, 18, 19, 20, 21, 22, 23, 24, 25, 36, 37, 54}); }
bool isDateKind(int k) { return k == 13 || k == 35; }
// These kinds share one editor class and differ in how setModelData() writes the time and in what
// follows from it.
bool isTimeKind(int k) { return among(k, {14, 40, 44, 47, 48}); }
bool isNumberKind(int k) { return among(k, {39, 41, 43}); }
bool isDurationKind(int k) { return k == 49 || k == 50; }

// Set on a date editor whose cell was empty while the user has not changed the date.
const char *const kUntouchedEmpty = "hnxUntouchedEmpty";
// The text a time, number or duration editor showed when it was loaded. Their texts do not
// carry every value back unchanged (00:00 shows as an empty time, hours are rounded to two
// decimals, a duration of 0 shows nothing), so an editor left as it was writes nothing.
const char *const kLoadedText = "hnxLoadedText";

// Minutes as "h:mm", the sign kept on the hours.
QString minutesText(int minutes)
{
    // 125 gives "2:05": whole hours, then the remainder padded to two digits.
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

HNXItemDelegate::HNXItemDelegate(int regIdx, QObject *parent)
    : QStyledItemDelegate(parent)
    , regIdx(regIdx)
{
    pendingDefectText.clear();
    pendingDefectModel = nullptr;
}

HNXItemDelegate::~HNXItemDelegate() = default;

HNXItemDelegate *HNXItemDelegate::createFor(HNXSqlTableModel *model, QAbstractItemView *view, int regIdx,
                                            bool readOnly)
{
    // The model becomes the parent, so the delegate is deleted with it and not with the view.
    auto *delegate = new HNXItemDelegate(regIdx, model);
    delegate->view = view;
    connect(delegate, &HNXItemDelegate::hoursChangedByUser, model, &HNXSqlTableModel::slotHoursChangedByUser);
    connect(delegate, &HNXItemDelegate::timeRecordingTimeChangedByUser, model,
            &HNXSqlTableModel::slotTimeRecordingTimeChangedByUser);
    model->setCheckable(!readOnly);
    // Maps column numbers to kinds. A column missing from the map keeps Qt's standard editor.
    const QMap<int, int> kinds = model->editorKinds(readOnly);
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        delegate->setEditorKind(it.key(), it.value());
    return delegate;
}

void HNXItemDelegate::setEditorKind(int column, int kind) { editorKinds.insert(column, kind); }

void HNXItemDelegate::setEditorKind(HNXSqlTableModel *model, const QString &fieldName, int kind)
{
    // The name is resolved once, here; afterwards the kind belongs to the column number.
    setEditorKind(model->fieldIndex(fieldName), kind);
}

// Shortens each run of spaces to one: "a   b" becomes "a b". Tabs and line breaks are kept, and a
// single space at either end stays. Used both on loading and on writing a text cell.
QString HNXItemDelegate::collapseSpaces(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char(' ') || !result.endsWith(QLatin1Char(' ')))
            result.append(c);
    return result;
}

void HNXItemDelegate::fillCompanyComboBox(HNXDocument *document, CMfCompanyComboBox *box, int kind)
{
    // Every company cell of the diary shows the one list of its kind, made once for all of them.
    if (HNXCompanyChoices *choices = HNXCompanyChoices::forKind(document, kind)) {
        box->setModel(choices);
        return;
    }
    // Has to be the first entry: setModelData() takes index 0 as nothing chosen and leaves the
    // cell alone.
    box->addItem(QIcon(), tr("Neu..."), -1);
}

// Picks the widget by the column's kind. The tests run from the special to the general, and a kind
// in the map that matches none of them gets no editor. A null result means that the cell cannot be
// edited.
QWidget *HNXItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    HNXSqlTableModel *table = tableModelOf(index.model());
    const int column = index.column();
    const int kind = editorKinds.value(column, 0);
    // A locked report opens no editor; attachments may still be opened.
    if (table && !editable && kind != 31 && kind != 32)
        return nullptr;
    // Kinds 0, 4 and 56 use the standard editor at the end; 4 and 56 get their special treatment
    // only when the value is loaded or written.
    if (table && editorKinds.contains(column) && !among(kind, {0, 4, 56})) {
        HNXDocument *document = table->document();
        const QString displayName = table->objectName();
        const QString headerText = table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        HNXCellEditorFactory::CompleterList list{regIdx, displayName, table->tableKind(), headerText, column};

        if (isCompanyKind(kind)) {
            auto *box = new CMfCompanyComboBox(parent);
            box->setFrame(false);
            box->setFocusPolicy(Qt::StrongFocus);
            box->kind = kind;
            // activated() is emitted only for a choice made by the user, not when setEditorData()
            // sets the index, so loading a cell does not run these slots.
            if (kind == 1)
                connect(box, QOverload<int>::of(&QComboBox::activated), box,
                        &CMfCompanyComboBox::slot_selectedPersonChanged);
            else if (kind == 17)
                connect(box, QOverload<int>::of(&QComboBox::activated), box,
                        &CMfCompanyComboBox::slot_selectedEntryChanged);
            else
                connect(box, QOverload<int>::of(&QComboBox::activated), box,
                        &CMfCompanyComboBox::slot_selectedCompanyChanged);
            connect(box, &CMfCompanyComboBox::clear, box, &QComboBox::clearEditText);
            box->document = document;
            fillCompanyComboBox(document, box, kind);
            return box;
        }
        if (isLineKind(kind)) {
            // Only the local copy changes: this table's completions use index 1, while the
            // delegate keeps its own regIdx for other uses.
            if (displayName == tr("Bau-Besetzung"))
                list.regIdx = 1;
            return HNXCellEditorFactory::createLineEdit(parent, list);
        }
        // Comes before the isTextKind() test, which would otherwise give 54 a plain text editor.
        if (kind == 52 || kind == 54)
            return createDefectEditor(parent, table, index, kind);
        // Attachments of a finished report can only be opened.
        if (kind == 31 || kind == 32)
            return new HNXFileLineEdit(parent, kind == 32 || !editable);
        if (isTextKind(kind))
            return HNXCellEditorFactory::createTextEdit(parent, index, list);
        if (isDateKind(kind)) {
            auto *edit = new HNXDateEdit(parent);
            edit->setFrame(false);
            edit->setFocusPolicy(Qt::StrongFocus);
            if (kind == 35) {
                // An empty cell shows today's date; only the user's own choice may store it.
                const auto touched = [edit] { edit->setProperty(kUntouchedEmpty, false); };
                // textEdited() is not emitted when the text is set by code, so filling the editor
                // does not count as the user's choice.
                connect(edit, &QLineEdit::textEdited, edit, touched);
                connect(edit->calendar(), &QCalendarWidget::clicked, edit, touched);
            }
            return edit;
        }
        if (isTimeKind(kind)) {
            auto *edit = new HNXTimeEdit(parent);
            edit->setFrame(false);
            edit->setFocusPolicy(Qt::StrongFocus);
            return edit;
        }
        if (kind == 15 || kind == 42) {
            auto *spin = new QSpinBox(parent);
            spin->setFrame(false);
            spin->setFocusPolicy(Qt::StrongFocus);
            // QSpinBox ends at 99 by default and would clamp a larger stored value when it is
            // loaded, for example 120 to 99.
            spin->setRange(0, INT_MAX);
            if (kind == 42) {
                spin->setSingleStep(5);
                spin->setSuffix(tr(" min"));
                spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // A typed number outside the range goes to the nearest limit instead of back to
                // the previous value.
                spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
            }
            return spin;
        }
        if (kind == 38) {
            auto *edit = new QLineEdit(parent);
            // The text can be selected and copied but not changed.
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::StrongFocus);
            return edit;
        }
        if (isNumberKind(kind)) {
            auto *edit = new QLineEdit(parent);
            // At most two decimals and nothing below 0. The editor is the validator's parent and
            // deletes it.
            edit->setValidator(new QDoubleValidator(0, 1.7976931348623157e308, 2, edit));
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Kind 41 only displays its number. As its text stays as loaded, setModelData() leaves
            // before writing.
            edit->setReadOnly(kind == 41);
            return edit;
        }
        if (isDurationKind(kind)) {
            auto *edit = new QLineEdit(parent);
            edit->setAlignment(Qt::AlignCenter);
            // Accepts nothing at all or hours and minutes, with any number of hour digits:
            // "100:30" passes, "1:75" does not.
            edit->setValidator(
                new QRegExpValidator(QRegExp(QStringLiteral("(?:[0-9]+:[0-5][0-9])?")), edit));
            return edit;
        }
        // 16, 51 (and the attachment and defect kinds not built here): no editor.
        return nullptr;
    }

    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && table) {
        // Standard editors name their completion list by table and field, not by object name and
        // header text; the column number stands in where the record has no field name.
        const QString field = table->record().fieldName(column);
        HNXCellEditorFactory::attachCompleter(
            line, {regIdx, table->tableName(), table->tableKind(), field.isEmpty() ? QString::number(column) : field,
                   column});
    }
    return editor;
}

void HNXItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int column = index.column();
    if (!tableModelOf(index.model()) || !editorKinds.contains(column)) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const int kind = editorKinds.value(column);
    const QVariant value = index.data(Qt::EditRole);
    if (isCompanyKind(kind)) {
        auto *box = static_cast<CMfCompanyComboBox *>(editor);
        // An id that is not in the list gives index -1 and an empty box. setModelData() writes
        // nothing for that index, so the stored id survives opening and leaving the cell.
        box->setCurrentIndex(box->findData(value));
    } else if (kind == 4) {
        // Kind 4 gets its editor from the base class, which need not make a check box, hence the
        // cast and the fallback.
        if (auto *check = qobject_cast<QCheckBox *>(editor))
            check->setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
        else
            QStyledItemDelegate::setEditorData(editor, index);
    } else if (kind == 52) {
        static_cast<HNXTextEditComboBox *>(editor)->setSelectedId(value.toInt());
    } else if (isLineKind(kind)) {
        static_cast<QLineEdit *>(editor)->setText(value.toString());
    } else if (isTextKind(kind)) {
        static_cast<QTextEdit *>(editor)->setPlainText(collapseSpaces(value.toString()));
    } else if (isDateKind(kind)) {
        static_cast<HNXDateEdit *>(editor)->setDate(value.toDate());
        // Raised for an empty cell and lowered by the handler from createEditor(). setModelData()
        // reads it to tell the date merely shown from one that was chosen.
        if (kind == 35)
            editor->setProperty(kUntouchedEmpty, !value.toDate().isValid());
    } else if (isTimeKind(kind)) {
        static_cast<HNXTimeEdit *>(editor)->setTime(value.toTime());
    } else if (isNumberKind(kind)) {
        // Uses the default locale, the same one writeNumber() parses with. In a German locale 7.5
        // is shown as "7,50" and read back as 7.5.
        static_cast<QLineEdit *>(editor)->setText(value.isValid() ? QLocale().toString(value.toDouble(), 'f', 2)
                                                                  : QString());
    } else if (kind == 42) {
        auto *spin = static_cast<QSpinBox *>(editor);
        if (value.isValid())
            spin->setValue(value.toInt());
        else
            spin->clear();
    } else if (isDurationKind(kind)) {
        if (value.toInt() != 0)
            static_cast<QLineEdit *>(editor)->setText(minutesText(value.toInt()));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // Must follow the branches above, because it records the text as the editor displays it, and
    // untouched() compares with exactly that.
    if (isTimeKind(kind) || isNumberKind(kind) || isDurationKind(kind))
        editor->setProperty(kLoadedText, static_cast<QLineEdit *>(editor)->text());
}

bool HNXItemDelegate::untouched(QWidget *editor, int kind, const QVariant &value)
{
    if (kind == 42) {
        // A cleared box reads 0, which stands for no breaks, as an empty cell does.
        const int minutes = static_cast<QSpinBox *>(editor)->value();
        // Compares values, not texts, since the text carries a suffix. An empty cell converts to 0
        // and so equals a box left at 0.
        return minutes == value.toInt();
    }
    // Without a recorded text the editor counts as touched, and its value is written.
    const QVariant loaded = editor->property(kLoadedText);
    auto *line = qobject_cast<QLineEdit *>(editor);
    return loaded.isValid() && line && line->text() == loaded.toString();
}

void HNXItemDelegate::showInvalidValue() const
{
    HNXPrompt::warning(nullptr, tr("Warnung"), tr("Sie haben eine ungültigen Wert eingegeben."), QMessageBox::Ok);
}

// Empty text clears the cell to an invalid variant, which differs from storing 0. Text the locale
// cannot read brings up the warning and leaves the cell as it was.
void HNXItemDelegate::writeNumber(QAbstractItemModel *model, const QModelIndex &index, const QString &text) const
{
    if (text.isEmpty()) {
        model->setData(index, QVariant(), Qt::EditRole);
        return;
    }
    bool ok = false;
    const double number = QLocale().toDouble(text, &ok);
    if (ok)
        model->setData(index, number, Qt::EditRole);
    else
        showInvalidValue();
}

// Writes the editor's value back. Three checks come first: columns without a kind go to the base
// class, a locked report takes nothing, and an unchanged time, number, duration or break is
// dropped. The branches then write by kind; where other values depend on the cell, the cell itself
// is written before its signal goes out, so the receiving slot finds the new value in the model.
void HNXItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const int column = index.column();
    HNXSqlTableModel *table = tableModelOf(model);
    if (!table || !editorKinds.contains(column)) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A finished report changes through no cell.
    if (!editable)
        return;
    const int kind = editorKinds.value(column);
    const QVariant value = index.data(Qt::EditRole);
    // Opening an editor and leaving it as it was changes no value, neither of this cell nor of
    // the cells that follow from it.
    if ((isTimeKind(kind) || isNumberKind(kind) || isDurationKind(kind) || kind == 42) &&
        untouched(editor, kind, value))
        return;

    if (isCompanyKind(kind)) {
        auto *box = static_cast<CMfCompanyComboBox *>(editor);
        const int current = box->currentIndex();
        if (current <= 0) // nothing chosen, or "Neu..." cancelled
            return;
        const int company = box->itemData(current, Qt::UserRole).toInt();
        // Runs before the write, while the cell still holds the previous company, and only if
        // another id was chosen.
        if ((kind == 53 || kind == 55) && value.toInt() != company)
            followCompanyChange(kind, model, index, company);
        model->setData(index, box->itemData(current, Qt::UserRole), Qt::EditRole);
    } else if (kind == 4) {
        // The same choice between check box and base class editor as in setEditorData().
        if (auto *check = qobject_cast<QCheckBox *>(editor))
            model->setData(index, check->checkState() == Qt::Checked, Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    } else if (isLineKind(kind)) {
        const QString text = static_cast<QLineEdit *>(editor)->text();
        model->setData(index, text, Qt::EditRole);
        // Hands the text to the completer, so that it can be offered in later edits.
        HNXCellEditorFactory::learn(editor, text);
    } else if (kind == 31) {
        const QString text = static_cast<QLineEdit *>(editor)->text();
        // Unlike the line kinds, an unchanged attachment is neither written nor learned.
        if (text != value.toString()) {
            model->setData(index, text, Qt::EditRole);
            HNXCellEditorFactory::learn(editor, text);
        }
    } else if (kind == 52) {
        writeDefectLink(static_cast<HNXTextEditComboBox *>(editor), model, index);
    } else if (kind == 54) {
        // Tested ahead of isTextKind(), which includes 54 and would store the description as
        // ordinary text.
        writeDefectDescription(editor, model, index);
    } else if (isTextKind(kind)) {
        // Collapsed again, because the user may have typed runs of spaces since loading.
        const QString text = collapseSpaces(static_cast<QTextEdit *>(editor)->toPlainText());
        // A cell only passed through keeps its empty value as it is (no text where there was none).
        if (!text.isEmpty() || !index.data(Qt::EditRole).toString().isEmpty())
            model->setData(index, text, Qt::EditRole);
        HNXCellEditorFactory::learn(editor, text);
    } else if (kind == 13) {
        model->setData(index, static_cast<HNXDateEdit *>(editor)->date(), Qt::EditRole);
    } else if (kind == 35) {
        // A date that may stay empty must not become today just because the cell was entered.
        const bool untouched = editor->property(kUntouchedEmpty).toBool();
        model->setData(index, untouched ? QVariant() : QVariant(static_cast<HNXDateEdit *>(editor)->dateOrNull()),
                       Qt::EditRole);
    } else if (kind == 14) {
        model->setData(index, static_cast<HNXTimeEdit *>(editor)->time(), Qt::EditRole);
    } else if (kind == 40) {
        model->setData(index, static_cast<HNXTimeEdit *>(editor)->timeOrNull(), Qt::EditRole);
    } else if (kind == 44) {
        // Going from 07:00 to empty emits the signal with true, from empty to 07:00 with false. A
        // cell that was empty and stays empty emits nothing, as nothing can follow from it.
        const bool wasEmpty = !value.toTime().isValid();
        const QTime written = static_cast<HNXTimeEdit *>(editor)->timeOrNull();
        model->setData(index, written, Qt::EditRole);
        const bool isEmpty = !written.isValid();
        if (!(wasEmpty && isEmpty))
            emit const_cast<HNXItemDelegate *>(this)->timeRecordingTimeChangedByUser(index, isEmpty);
    } else if (kind == 47 || kind == 48) {
        writeEquipmentTime(editor, model, index, kind);
    } else if (isDurationKind(kind)) {
        writeDuration(editor, model, index, kind);
    } else if (kind == 39 || kind == 41) {
        writeNumber(model, index, static_cast<QLineEdit *>(editor)->text());
    } else if (kind == 43) {
        const QString text = static_cast<QLineEdit *>(editor)->text();
        const double old = value.toDouble();
        const double typed = QLocale().toDouble(text); // 0 when empty or unreadable
        writeNumber(model, index, text);
        // The signal lets the model update what depends on the hours. Comparing numbers keeps it
        // from firing for a mere change of spelling, such as "8" for "8,00".
        if (old != typed)
            emit const_cast<HNXItemDelegate *>(this)->hoursChangedByUser(index);
    } else if (kind == 42) {
        const int minutes = static_cast<QSpinBox *>(editor)->value();
        // 0 is stored as an empty cell, the same equivalence untouched() uses. Turning 30 to 0
        // therefore clears the field.
        model->setData(index, minutes == 0 ? QVariant() : QVariant(minutes), Qt::EditRole);
        emit const_cast<HNXItemDelegate *>(this)->timeRecordingTimeChangedByUser(index, false);
    } else if (kind == 56) {
        auto *line = qobject_cast<QLineEdit *>(editor);
        // Marks the document's company data as edited, but only if the text differs. The flag is
        // raised before the base class writes, while the old value can still be compared.
        if (line && line->text() != value.toString() && table->document())
            table->document()->masterDataChanged.companiesEdited = true;
        QStyledItemDelegate::setModelData(editor, model, index);
    } else {
        // Takes the kinds without a branch of their own, such as 15 and 38; the base class copies
        // the editor's user property into the model.
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

// Writes an entry time (47) or exit time (48) and keeps operating_time in step with the pair. With
// both present the duration is recalculated; with one removed the other and the duration go too;
// with only one entered the duration stays as it is.
void HNXItemDelegate::writeEquipmentTime(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index,
                                         int kind) const
{
    const QVariant stored = index.data(Qt::EditRole);
    const bool wasEmpty = !stored.toTime().isValid();
    const QTime time = static_cast<HNXTimeEdit *>(editor)->timeOrNull();
    // Two invalid times compare equal, so an empty cell left empty ends here as well.
    if (time == stored.toTime())
        return;
    model->setData(index, time, Qt::EditRole);
    const bool isEmpty = !time.isValid();
    HNXSqlTableModel *table = tableModelOf(model);
    if ((wasEmpty && isEmpty) || !table)
        return;
    const int row = tableRow(index);
    // Kind 47 edits entry_time and so looks at exit_time; kind 48 does the reverse.
    const QString partnerField = kind == 47 ? QStringLiteral("exit_time") : QStringLiteral("entry_time");
    const QVariant partner = table->value(row, partnerField, Qt::EditRole);
    if (isEmpty) {
        // One time alone says nothing about the operating time.
        if (partner.isValid() && partner.toTime().isValid()) {
            table->setValue(row, partnerField, QVariant(), Qt::EditRole);
            table->setValue(row, QStringLiteral("operating_time"), QVariant(), Qt::EditRole);
        }
        return;
    }
    if (!partner.toTime().isValid())
        return;
    // Puts the pair in order whichever of the two was edited, since secsTo() is signed.
    const QTime entry = kind == 47 ? time : partner.toTime();
    const QTime exit = kind == 47 ? partner.toTime() : time;
    // 07:00 to 16:30 gives 34200 seconds, stored as 570 minutes. 22:00 to 06:00 gives -57600,
    // which becomes 28800 after adding a day, stored as 480. Two equal times give 0.
    int seconds = entry.secsTo(exit);
    if (seconds < 0)
        seconds += 86400; // worked past midnight
    table->setValue(row, QStringLiteral("operating_time"), seconds / 60, Qt::EditRole);
}

// Stores a typed "h:mm" as minutes: "1:30" becomes 90. Empty text clears the cell and counts as 0
// minutes in the comparison further down.
void HNXItemDelegate::writeDuration(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index,
                                    int kind) const
{
    const int old = index.data(Qt::EditRole).toInt();
    const QString text = static_cast<QLineEdit *>(editor)->text();
    int minutes = 0;
    if (text.isEmpty()) {
        model->setData(index, QVariant(), Qt::EditRole);
    } else {
        const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        // Skipping empty parts leaves just one for unfinished input such as "2:" or ":30", which
        // is refused with the warning while the cell keeps its value.
        if (parts.size() != 2) {
            showInvalidValue();
            return;
        }
        minutes = parts.at(0).toInt() * 60 + parts.at(1).toInt();
        // Compares minutes, so "01:05" typed over "1:05" writes nothing.
        if (minutes != old)
            model->setData(index, minutes, Qt::EditRole);
    }
    // A typed operating time no longer follows from the entry and exit times.
    HNXSqlTableModel *table = tableModelOf(model);
    // Applies to kind 49 only; 50 has no times behind it. Clearing the duration counts too: from
    // 90 to empty also empties both times. These setValue() calls do not pass through
    // writeEquipmentTime(), which would clear the operating time along with them.
    if (kind == 49 && minutes != old && table) {
        const int row = tableRow(index);
        table->setValue(row, QStringLiteral("entry_time"), QVariant(), Qt::EditRole);
        table->setValue(row, QStringLiteral("exit_time"), QVariant(), Qt::EditRole);
    }
}

// Draws by kind. The special cases at the top finish and return; the report list follows with its
// own lock test; the remaining cells share the read-only background at the end. That background is
// filled first, so that selection and text lie over it.
void HNXItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    // Only a default: the base class replaces it where the model supplies Qt::TextAlignmentRole.
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    HNXSqlTableModel *table = tableModelOf(index.model());
    const int kind = editorKinds.value(index.column(), 0);
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();

    const auto readOnlyBackground = [&] {
        painter->fillRect(option.rect, option.palette.brush(option.palette.currentColorGroup(), QPalette::Midlight));
    };
    // Background and selection of the cell, without text or icon.
    const auto itemPanel = [&] {
        QStyleOptionViewItem panel(option);
        initStyleOption(&panel, index);
        panel.text.clear();
        panel.icon = QIcon();
        panel.features &= ~QStyleOptionViewItem::HasDecoration;
        style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, option.widget);
    };
    const auto textPen = [&](QPalette::ColorRole role) {
        // Disabled takes precedence over inactive, so a disabled cell looks the same in an active
        // and an inactive window.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : !(option.state & QStyle::State_Active) ? QPalette::Inactive
                                                                                     : QPalette::Active;
        return option.palette.color(group, role);
    };

    if (kind == 51) {
        if (!editable)
            readOnlyBackground();
        // A row without images shows just its panel, without icon or text.
        if (table && table->value(tableRow(index), QStringLiteral("image_cnt"), Qt::EditRole).toInt() == 0) {
            itemPanel();
            return;
        }
        opt.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        opt.decorationAlignment = Qt::AlignHCenter | Qt::AlignTop;
        opt.decorationPosition = QStyleOptionViewItem::Right;
        opt.decorationSize = QSize(12, 12);
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    if (kind == 14) {
        const QTime time = index.data(Qt::EditRole).toTime();
        // Seconds are ignored. An invalid time has hour -1, does not match and is painted further
        // down like other cells.
        if (time.hour() == 0 && time.minute() == 0) {
            // Midnight stands for a time not entered.
            painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
            return;
        }
    }
    if (isDurationKind(kind)) {
        const int minutes = index.data(Qt::EditRole).toInt();
        QString text;
        // The sign is put in front here and minutesText() gets a positive number: -90 shows as
        // "-1:30". A 0 shows the pattern "hh:mm" as a hint while the report can be edited, and
        // nothing once it is locked.
        if (minutes < 0)
            text = QLatin1Char('-') + minutesText(-minutes);
        else if (minutes > 0)
            text = minutesText(minutes);
        else if (editable)
            text = QStringLiteral("hh:mm");
        painter->save();
        if (!editable)
            readOnlyBackground();
        itemPanel();
        const bool selected = option.state & QStyle::State_Selected;
        // The light colour goes with 0 even in a selected cell, so the hint does not look like a
        // value.
        painter->setPen(textPen(minutes == 0 ? QPalette::Light : selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignTop, text);
        painter->restore();
        return;
    }
    // In the list of reports each row has its own lock, so the shading comes from the row's locked
    // field and not from the delegate's editable flag.
    if (table && table->tableName() == QLatin1String("entry")) {
        if (table->record(tableRow(index)).value(QStringLiteral("locked")).toBool())
            readOnlyBackground();
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    // 16 has no editor and 32 can only be opened, so both look read-only even in an open report.
    if (!editable || kind == 16 || kind == 32)
        readOnlyBackground();
    if (kind == 42) {
        opt.displayAlignment = Qt::AlignRight | Qt::AlignTop;
        QStyledItemDelegate::paint(painter, opt, index);
    } else if (isTextKind(kind) || kind == 52) {
        itemPanel();
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // The distance Qt's common style gives item text, so that these cells line up with those
        // the base class draws.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
        painter->drawText(option.rect.adjusted(margin, 0, -margin, 0), Qt::AlignTop,
                          displayText(index.data(Qt::DisplayRole), QLocale()));
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, opt, index);
    }
}

void HNXItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const int kind = editorKinds.value(index.column(), 0);
    if (kind == 52 && tableModelOf(index.model())) {
        auto *picker = static_cast<HNXTextEditComboBox *>(editor);
        const int w = option.rect.width();
        // Four rows high but at most 100 pixels: rows of 20 give 80, rows of 30 give 100. The
        // drop-down list gets twice the width and height.
        const int h = qMin(4 * option.rect.height(), 100);
        picker->move(option.rect.topLeft());
        picker->resize(w, h);
        picker->resizeTextEdit(w, h);
        picker->resizeList(2 * w, 2 * h);
        return;
    }
    if (!tableModelOf(index.model()) || !editorKinds.contains(index.column()) || !isTextKind(kind)) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    // Several lines of a long text stay visible while it is edited.
    const QWidget *viewport = editor->parentWidget();
    // Without a parent there is no edge to respect; INT_MAX makes the tests below pass.
    const int viewportWidth = viewport ? viewport->width() : INT_MAX;
    const int viewportHeight = viewport ? viewport->height() : INT_MAX;
    editor->move(option.rect.topLeft());
    int w = option.rect.width();
    int h = qMin(4 * option.rect.height(), 100);
    // Has to come before the upward shift below: with the height limited first, the shifted editor
    // keeps its top inside the viewport.
    h = qMin(h, viewportHeight - 2);
    if (editor->x() + w > viewportWidth)
        w = viewportWidth - editor->x();
    // Near the lower edge the editor moves up instead of shrinking. In a viewport 300 high, an
    // editor at 270 with height 80 would end at 350, so it moves to 220.
    if (editor->y() + h > viewportHeight)
        editor->move(editor->x(), viewportHeight - h);
    editor->resize(w, h);
}

QString HNXItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // Shows doubles with two decimals in the default locale, not the one passed in, so a cell
    // reads the same as its number editor.
    if (value.type() == QVariant::Double)
        return QLocale().toString(value.toDouble(), 'f', 2);
    return QStyledItemDelegate::displayText(value, locale);
}

bool HNXItemDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Return makes a new line in multi-line texts instead of committing the edit.
    if (qobject_cast<QTextEdit *>(object) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
        return false;
    if (filterDefectDescriptionKeys(object, event))
        return true;
    // Qt leaves Tab and Shift+Tab to a text edit, which would store a tab character; in a cell they
    // move to the next or previous cell, as in every other cell.
    if (event->type() == QEvent::KeyPress && qobject_cast<QTextEdit *>(object)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift is left out on purpose: Shift+Tab arrives as Key_Backtab. With Ctrl, Alt or Meta
        // the key goes to the base class.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            auto *editor = static_cast<QWidget *>(object);
            // The commit must precede the close, which ends the editor and moves on to the
            // neighbouring cell. Returning true keeps the tab character out of the text.
            emit commitData(editor);
            emit closeEditor(editor, key->key() == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
            return true;
        }
    }
    // While "Neu..." of an address cell runs its dialog, the editor loses the focus to it (on
    // some desktops with no window active in between). That is no leaving of the cell: closing
    // the editor then would drop the new address that the dialog is about to choose.
    if (event->type() == QEvent::FocusOut)
        if (auto *box = qobject_cast<CMfCompanyComboBox *>(object); box && box->isAddingAddress())
            return false;
    return QStyledItemDelegate::eventFilter(object, event);
}
