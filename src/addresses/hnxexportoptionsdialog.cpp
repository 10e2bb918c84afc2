/*
 * Exports the two address lists as text. The dialog lets the user pick lists, separator and an
 * ordered set of fields, restores them from one stored setting and saves them again on OK before
 * it exports. The Fields table ties this together: the list widgets hold only its translated
 * labels, which are looked up again to get the database column. Both the dialog and the free
 * function for the Pocket PC format gather rows through forEachListRow() and write through
 * writeExportFile(), which reports a failure itself, so callers only announce success.
 */
#include "hnxexportoptionsdialog.h"

#include "hnxdocument.h"
#include "hnxfiledialogs.h"
#include "hnxoutputfile.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxsqltablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>

namespace
{
// Labels are stored untranslated and pass through tr() where they are used. They have to stay
// distinct in every translation, because fieldForLabel() takes the first match. The count 11 is
// repeated in the loop there.
const struct {
    const char *column;
    const char *label;
} Fields[11] = {
    {"type", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Typ")},
    {"firstname", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Vorname")},
    {"lastname", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Nachname")},
    {"company", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Firma")},
    {"street", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Straße")},
    {"plz", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Postleitzahl")},
    {"city", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Stadt")},
    {"telephone", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Telefon")},
    {"telefax", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Fax")},
    {"mobile", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Handy")},
    {"email", QT_TRANSLATE_NOOP("HNXExportoptionsDialog", "Email")},
};
// The entries share their index with the combo box. The setting keeps the character code, for
// example 59 for the semicolon or 9 for the tab, not the index.
const struct {
    const char *text;
    char character;
} Separators[3] = {{";", ';'}, {"tab", '\t'}, {"|", '|'}};

// Rows of a list that are no frozen copies, in the model's order.
template <typename Fn> void forEachListRow(HNXSqlTableModel *model, Fn fn)
{
    if (!model)
        return;
    // Has to precede rowCount(), as an SQL model may hold only a part of its rows until they are
    // fetched. The count is read once, so fn must not add or remove rows.
    model->fetchAll();
    for (int row = 0, n = model->rowCount(); row < n; ++row)
        if (model->value(row, QStringLiteral("category"), Qt::EditRole).toInt() > 0)
            fn(row);
}
} // namespace

HNXExportoptionsDialog::HNXExportoptionsDialog(HNXDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document(document)
{
    setupUi();
    okButton->setText(tr("Export"));
    // Format: list mask, separator code, then the column names in output order, all joined by
    // commas.
    QString stored = HNXSettingKeys::exportOptionsCompanyList.toString();
    if (stored.isEmpty())
        stored = QStringLiteral("0,44,type,company,lastname,telephone");
    const QStringList items = stored.split(QLatin1Char(','));
    if (items.size() < 2)
        return;
    // Value 1 selects the persons, value 2 the companies. A mask of 0, as in the default string or
    // after an OK with no list ticked, opens with both ticked.
    int storedMask = items.at(0).toInt();
    if (storedMask == 0)
        storedMask = 3;
    checkBoxCat1->setChecked(storedMask & 1);
    checkBoxCat2->setChecked(storedMask & 2);
    const int code = items.at(1).toInt();
    // A code found in no entry, such as 44 from the default string, leaves the box on its first
    // entry, the semicolon.
    for (int i = 0; i < 3; ++i)
        if (Separators[i].character == code)
            comboBoxSeperator->setCurrentIndex(i);
    const QStringList names = items.mid(2);
    for (const auto &f : Fields)
        if (!names.contains(QLatin1String(f.column)))
            listWidgetAvail->addItem(tr(f.label));
    // A name without a label is dropped. That also covers a setting saved without fields, such as
    // "3,59,", whose last part splits into one empty name.
    for (const QString &name : names)
        if (!labelForField(name).isEmpty())
            listWidgetSelected->addItem(labelForField(name));
}

HNXExportoptionsDialog::~HNXExportoptionsDialog() = default;

void HNXExportoptionsDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HnxExportoptionsDialogClass"));
    setWindowTitle(tr("Firmenliste export"));
    // Fixed places as the form has them, with room for this platform's wider fonts.
    resize(430, 394);
    const auto place = [](QWidget *w, const char *name, int x, int y, int width, int height) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(x, y, width, height);
    };
    place(new QLabel(tr("Hier können Sie einstellen, welche Felder exportiert werden"), this), "label_4", 20, 10, 405,
          16);
    checkBoxCat1 = new QCheckBox(tr("Am Bau beteiligte Personen"), this);
    place(checkBoxCat1, "checkBoxCat1", 20, 30, 300, 19);
    checkBoxCat2 = new QCheckBox(tr("Gewerke / Baufirmen"), this);
    place(checkBoxCat2, "checkBoxCat2", 20, 50, 300, 19);
    place(new QLabel(tr("verfügbare Felder"), this), "label", 20, 80, 131, 31);
    place(new QLabel(tr("Ausgewählte Felder"), this), "label_2", 200, 80, 141, 31);
    listWidgetAvail = new QListWidget(this);
    place(listWidgetAvail, "listWidgetAvail", 20, 110, 131, 192);
    place(new QPushButton(QStringLiteral("->"), this), "add", 160, 170, 30, 26);
    place(new QPushButton(QStringLiteral("<-"), this), "substract", 160, 210, 30, 26);
    listWidgetSelected = new QListWidget(this);
    place(listWidgetSelected, "listWidgetSelected", 200, 110, 141, 192);
    place(new QLabel(tr("Trennzeichen:"), this), "label_3", 20, 310, 92, 20);
    comboBoxSeperator = new QComboBox(this);
    for (const auto &s : Separators)
        comboBoxSeperator->addItem(QLatin1String(s.text));
    place(comboBoxSeperator, "comboBoxSeperator", 112, 310, 60, 22);
    place(new QPushButton(tr("nach oben"), this), "up", 180, 310, 80, 24);
    place(new QPushButton(tr("nach unten"), this), "down", 265, 310, 90, 24);
    okButton =
        new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    place(okButton, "ok", 20, 360, 81, 24);
    okButton->setDefault(true);
    place(new QPushButton(QIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-cancel.png")), tr("Abbrechen"),
                          this),
          "cancel", 270, 360, 91, 24);
    // Connects slots by name, such as on_add_clicked to the button named add, so it must run after
    // the widgets have their names. Changing a name passed to place() cuts that widget off from
    // its slot, and the compiler does not notice.
    QMetaObject::connectSlotsByName(this);
}

QStringList HNXExportoptionsDialog::fieldColumns()
{
    QStringList columns;
    for (const auto &f : Fields)
        columns << QLatin1String(f.column);
    return columns;
}

QString HNXExportoptionsDialog::labelForField(const QString &column)
{
    for (const auto &f : Fields)
        if (column == QLatin1String(f.column))
            return tr(f.label);
    return QString();
}

// Returns an empty column and position -1 for an unknown label; position may be null if the caller
// needs the column alone.
QString HNXExportoptionsDialog::fieldForLabel(const QString &label, int *position)
{
    for (int i = 0; i < 11; ++i)
        if (label == tr(Fields[i].label)) {
            if (position)
                *position = i;
            return QLatin1String(Fields[i].column);
        }
    if (position)
        *position = -1;
    return QString();
}

void HNXExportoptionsDialog::on_add_clicked()
{
    const int row = listWidgetAvail->currentRow();
    if (row < 0)
        return;
    // takeItem() removes the item from its list and gives up ownership, which addItem() of the
    // other list takes over, so no copy or delete is needed.
    listWidgetSelected->addItem(listWidgetAvail->takeItem(row));
    listWidgetSelected->setCurrentRow(listWidgetSelected->count() - 1);
}

void HNXExportoptionsDialog::on_listWidgetAvail_itemDoubleClicked(QListWidgetItem *)
{
    on_add_clicked();
}

void HNXExportoptionsDialog::on_substract_clicked()
{
    const int row = listWidgetSelected->currentRow();
    if (row < 0)
        return;
    listWidgetAvail->addItem(listWidgetSelected->takeItem(row));
}

void HNXExportoptionsDialog::on_listWidgetSelected_itemDoubleClicked(QListWidgetItem *)
{
    on_substract_clicked();
}

void HNXExportoptionsDialog::on_up_clicked()
{
    const int row = listWidgetSelected->currentRow();
    if (row <= 0)
        return;
    // The target row counts in the list without the taken item: row 3 is taken and inserted at 2,
    // ahead of its former predecessor.
    listWidgetSelected->insertItem(row - 1, listWidgetSelected->takeItem(row));
    listWidgetSelected->setCurrentRow(row - 1);
}

void HNXExportoptionsDialog::on_down_clicked()
{
    const int row = listWidgetSelected->currentRow();
    if (row < 0) {
        if (listWidgetSelected->count() > 0)
            listWidgetSelected->setCurrentRow(0);
        return;
    }
    if (row >= listWidgetSelected->count() - 1)
        return;
    // Once row 1 is taken, the next entry has moved up to 1, so inserting at 2 lands behind it.
    // Selecting the new row lets repeated clicks move the same item on.
    listWidgetSelected->insertItem(row + 1, listWidgetSelected->takeItem(row));
    listWidgetSelected->setCurrentRow(row + 1);
}

void HNXExportoptionsDialog::on_cancel_clicked()
{
    reject();
}

void HNXExportoptionsDialog::on_ok_clicked()
{
    mask = (checkBoxCat1->isChecked() ? 1 : 0) + (checkBoxCat2->isChecked() ? 2 : 0);
    QString setting = QString::number(mask) + QLatin1Char(',');
    separator = QLatin1Char(Separators[qMax(0, comboBoxSeperator->currentIndex())].character);
    setting += QString::number(separator.unicode()) + QLatin1Char(',');
    selectedFields.clear();
    // Builds two forms of the choice side by side: column names for the setting and indexes into
    // Fields for exportCompanyList(). Both lists and a semicolon with type and company give
    // "3,59,type,company".
    for (int i = 0; i < listWidgetSelected->count(); ++i) {
        int position = -1;
        const QString column = fieldForLabel(listWidgetSelected->item(i)->text(), &position);
        if (i > 0)
            setting += QLatin1Char(',');
        setting += column;
        selectedFields << position;
    }
    // Saved ahead of the checks, so the choice survives a refused or cancelled export.
    HNXSettingKeys::exportOptionsCompanyList.setValue(setting);
    // An export of nothing would only leave an empty file behind.
    if (mask == 0 || selectedFields.isEmpty()) {
        HNXPrompt::information(this, tr("Export"),
                               mask == 0 ? tr("Bitte wählen Sie mindestens eine Liste für den Export aus.")
                                         : tr("Bitte wählen Sie mindestens ein Feld für den Export aus."));
        return;
    }
    if (exportCompanyList())
        accept();
}

QString HNXExportoptionsDialog::quotedValue(const QString &value, QChar separator)
{
    // Quotes only where a reader could otherwise split wrongly. With a semicolon as separator,
    // Bau; "Nord" becomes "Bau; ""Nord""", while a comma alone leaves the value bare.
    if (!value.contains(separator) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString HNXExportoptionsDialog::companyListText(HNXDocument *document, int mask, QChar separator,
                                                const QStringList &columns)
{
    QString text;
    HNXSqlTableModel *models[2] = {document->modelCompany1(), document->modelCompany2()};
    // The list number doubles as its bit in the mask, which works for 1 and 2; a third list would
    // need the value 4.
    for (int list = 1; list <= 2; ++list) {
        if (!(mask & list))
            continue;
        HNXSqlTableModel *model = models[list - 1];
        forEachListRow(model, [&](int row) {
            // Only when both lists are exported does a line start with its list number, so the
            // column layout depends on the mask: type and city give 2;Dach;Ulm for both lists but
            // Dach;Ulm for one.
            if (mask == 3)
                text += QString::number(list) + separator;
            for (int i = 0; i < columns.size(); ++i) {
                if (i > 0)
                    text += separator;
                text += quotedValue(model->value(row, columns.at(i), Qt::EditRole).toString(), separator);
            }
            text += QLatin1Char('\n');
        });
    }
    return text;
}

bool writeExportFile(QWidget *parent, const QString &path, const QString &text)
{
    // Written whole through the door of the chosen folder: a file beside the target, renamed over
    // it when complete. What lies under the chosen name and is not the user's plain file (a link,
    // which is never written through, a pipe, a folder, a second name, another user's file, a file
    // some program holds) is left as it is, and the box says why.
    QString why;
    // toLocal8Bit() uses the system's local encoding, so the bytes written for umlauts can differ
    // between machines.
    const bool ok = HNXOutputFile(path).write(text.toLocal8Bit(), true, &why);
    if (!ok)
        HNXPrompt::critical(
            parent, QCoreApplication::translate("HNXExportoptionsDialog", "Export"),
            QCoreApplication::translate("HNXExportoptionsDialog", "Die Datei\n%1\nkonnte nicht geschrieben werden:\n%2")
                .arg(path, why));
    return ok;
}

bool HNXExportoptionsDialog::exportCompanyList()
{
    const QString path =
        getSaveFileNameRemembered(this, tr("Firmenliste exportieren"), QString(), tr("Export-Dateien (*.txt *.csv)"),
                                  nullptr, QFileDialog::Options(), FileDialogPurpose::ImportExportPath);
    if (path.isEmpty())
        return false;
    QStringList columns;
    for (int position : qAsConst(selectedFields))
        columns << QLatin1String(Fields[position].column);
    if (!writeExportFile(this, path, companyListText(document, mask, separator, columns)))
        return false;
    HNXPrompt::information(this, tr("Export"), tr("Export wurde erfolgreich abgeschlossen!"));
    return true;
}

QString pocketPCCompanyListText(HNXDocument *document)
{
    // One value a line: a line break inside a value would shift every later record.
    const auto line = [](const QVariant &value) {
        QString text = value.toString();
        // The pair goes first, so that a Windows line break becomes one space and not two.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        return text + QLatin1Char('\n');
    };
    QString text;
    HNXSqlTableModel *models[2] = {document->modelCompany1(), document->modelCompany2()};
    for (int list = 1; list <= 2; ++list) {
        HNXSqlTableModel *model = models[list - 1];
        // Each record takes five lines: type, company, last name, list number and a blank line. An
        // empty value still gives its line, so the count holds for every record.
        forEachListRow(model, [&](int row) {
            text += line(model->value(row, QStringLiteral("type"), Qt::EditRole));
            text += line(model->value(row, QStringLiteral("company"), Qt::EditRole));
            text += line(model->value(row, QStringLiteral("lastname"), Qt::EditRole));
            text += QString::number(list) + QLatin1Char('\n');
            text += QLatin1Char('\n');
        });
    }
    return text;
}

bool exportPocketPCCompanyList(QWidget *parent, HNXDocument *document)
{
    // A free function has no tr() of its own, so the translation context is named explicitly here.
    const QString path = getSaveFileNameRemembered(
        parent, QCoreApplication::translate("HNXMainWindow", "Firmenliste nach Pocket PC exportieren"), QString(),
        QCoreApplication::translate("HNXMainWindow", "Export-Dateien (*.mfm)"), nullptr, QFileDialog::Options(),
        FileDialogPurpose::ImportExportPath);
    if (path.isEmpty())
        return false;
    if (!writeExportFile(parent, path, pocketPCCompanyListText(document)))
        return false;
    HNXPrompt::information(
        parent, QCoreApplication::translate("HNXExportoptionsDialog", "Export"),
        QCoreApplication::translate("HNXExportoptionsDialog", "Export wurde erfolgreich abgeschlossen!"));
    return true;
}
