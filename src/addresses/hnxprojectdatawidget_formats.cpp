// The output formats of persons and companies (tab "Firmendaten Ausgabeformat").
#include "hnxcompanyformat.h"
#include "hnxprojectdatawidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
// Builds the tab on which the output formats of persons and companies are chosen, passes the
// formats between settings, widgets and the process-wide values, and composes a sample line for
// each. A format is a row of field indexes plus two bracket flags; an index means the same in the
// combo box items and in the sample texts, with 0 for an omitted field. A change goes from a slot
// into the process-wide value, and the sample is then built from that value, not from the widgets.
// buildFormatTab() must have run before any method that touches the widgets.
struct FormatsForm {
    // Gives tr() the translation context of the form, while HNXProjectDataWidget::tr looks in the
    // context of the widget class itself. A text looked up in the wrong context stays
    // untranslated.
    Q_DECLARE_TR_FUNCTIONS(HNXProjectDataWidgetClass)
};

// The position of an item is the field index the format works with, so the order must match
// formatSample(): 0 empty, 1 type, 4 company, 11 e-mail. An entry inserted in the middle would
// shift the meaning of the indexes behind it.
QStringList fieldItems()
{
    return {HNXProjectDataWidget::tr("- leer -"),
            HNXProjectDataWidget::tr("Typ") + QLatin1Char('/') + HNXProjectDataWidget::tr("Gewerk"),
            HNXProjectDataWidget::tr("Vorname"),
            HNXProjectDataWidget::tr("Nachname"),
            HNXProjectDataWidget::tr("Firma"),
            HNXProjectDataWidget::tr("Straße"),
            HNXProjectDataWidget::tr("PLZ"),
            HNXProjectDataWidget::tr("Stadt"),
            HNXProjectDataWidget::tr("Telefon"),
            HNXProjectDataWidget::tr("Fax"),
            HNXProjectDataWidget::tr("Handy"),
            HNXProjectDataWidget::tr("E-Mail")};
}

void setChecked(QCheckBox *box, bool on)
{
    box->setChecked(on);
}
} // namespace

// The page is returned without a parent, so the caller has to place it in a widget that takes
// ownership. The group boxes and their contents belong to the page through Qt's parent chain; the
// member pointers only refer to them.
QWidget *HNXProjectDataWidget::buildFormatTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tab_company_output_format"));
    auto *layout = new QVBoxLayout(page);
    const QStringList items = fieldItems();
    const QIcon defaultsIcon(QStringLiteral(":/HNXMainWindow/Resources/icon-allgemein-standardeinstellungen.png"));

    // Fills one group box and returns its grid so that the bracket boxes can be added. Row 0 holds
    // the text, rows 1 to count the combo boxes, then follow the example and the defaults button:
    // with count 4 these are rows 5 and 6. Combo boxes and example line are written straight into
    // the members passed in.
    const auto group = [&](const char *title, const char *line1, const char *line2, QComboBox **combos, int count,
                           const char *comboPrefix, QLineEdit *&example, const char *exampleName,
                           const char *defaultsName) {
        auto *box = new QGroupBox(FormatsForm::tr(title), page);
        auto *grid = new QGridLayout(box);
        auto *label = new QLabel(box);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        // The two lines of the text flow as one paragraph, wrapped to the width the page has.
        label->setText(FormatsForm::tr(line1) + QLatin1Char(' ') + FormatsForm::tr(line2));
        grid->addWidget(label, 0, 0, 1, 3);
        for (int i = 0; i < count; ++i) {
            grid->addWidget(new QLabel(FormatsForm::tr("Text %1:").arg(i + 1), box), i + 1, 0);
            combos[i] = new QComboBox(box);
            combos[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(comboPrefix)).arg(i + 1));
            combos[i]->addItems(items);
            grid->addWidget(combos[i], i + 1, 1);
        }
        grid->addWidget(new QLabel(FormatsForm::tr("Beispiel:"), box), count + 1, 0);
        example = new QLineEdit(box);
        example->setObjectName(QLatin1String(exampleName));
        example->setReadOnly(true);
        grid->addWidget(example, count + 1, 1, 1, 2);
        auto *defaults = new QPushButton(defaultsIcon, FormatsForm::tr("Auf Werkseinstellungen zurücksetzen"), box);
        defaults->setObjectName(QLatin1String(defaultsName));
        // In a dialog an auto-default button can be pressed by Enter, which here would reset the
        // format.
        defaults->setAutoDefault(false);
        grid->addWidget(defaults, count + 2, 1, 1, 2, Qt::AlignLeft);
        grid->setColumnStretch(1, 1);
        layout->addWidget(box);
        return grid;
    };
    // The box is created without a parent; addWidget hands it to the group box that owns the grid.
    // The row equals the number of the field, because row 0 is taken by the text.
    const auto bracketBox = [](QGridLayout *grid, int row, const char *name) {
        auto *box = new QCheckBox(FormatsForm::tr("Dieses Feld in Klammern setzen"));
        box->setObjectName(QLatin1String(name));
        grid->addWidget(box, row, 2);
        return box;
    };

    // Format 2 is the person format and format 1 the company format, although the person group
    // comes first on the page. QT_TRANSLATE_NOOP only marks the literals for translation; the
    // lookup happens inside group.
    QGridLayout *person =
        group(QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Personenbezogenes Ausgabeformat"),
              QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Das personenbezogene Format findet Verwendung in allen "
                                                             "Tabellen, in denen ein Vorgang direkt einer Person"),
              QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "und nicht nur einer Firma zugeordnet wird. "),
              cbxFormat2Field, 4, "cbxFormat2Field", ldtFormat2Example, "ldtFormat2Example", "pbFormat2Defaults");
    chbxFormat2Field3InBrackets = bracketBox(person, 3, "chbxFormat2Field3InBrackets");
    chbxFormat2Field4InBrackets = bracketBox(person, 4, "chbxFormat2Field4InBrackets");
    for (int i = 0; i < 3; ++i)
        cbxFormat2Field[i]->setToolTip(
            tr("Wählen Sie Feld %1 des personenbezogenen Formats.\n Wählen Sie '- leer -', um dieses Feld nicht "
               "auszugeben.")
                .arg(i + 1));
    cbxFormat2Field[3]->setToolTip(tr("Wählen Sie Feld 4 des personenbezogenen Formats.\nDieses Feld wird in "
                                      "Klammern ausgegeben.\nWählen Sie '- leer -', um dieses Feld nicht auszugeben."));

    QGridLayout *company = group(
        QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass", "Firmenbezogenes Ausgabeformat"),
        QT_TRANSLATE_NOOP(
            "HNXProjectDataWidgetClass",
            "Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich"),
        QT_TRANSLATE_NOOP("HNXProjectDataWidgetClass",
                          "einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist."),
        cbxFormat1Field, 3, "cbxFormat1Field", ldtFormat1Example, "ldtFormat1Example", "pbFormat1Defaults");
    chbxFormat1Field2InBrackets = bracketBox(company, 2, "chbxFormat1Field2InBrackets");
    chbxFormat1Field3InBrackets = bracketBox(company, 3, "chbxFormat1Field3InBrackets");
    layout->addStretch();
    return page;
}

// A default QSettings finds its store through the organization and application names, so these
// must be set before the call. No widget is changed; showOutputFormats() brings them in line.
void HNXProjectDataWidget::loadCompanyOutputFormat()
{
    QSettings settings;
    readCompanyOutputFormat(settings);
}

void HNXProjectDataWidget::loadPersonOutputFormat()
{
    QSettings settings;
    readPersonOutputFormat(settings);
}

// Being static, this cannot see the widgets: a choice must have gone through the setter in its
// slot before it can be stored.
void HNXProjectDataWidget::saveCompanyOutputFormat()
{
    QSettings settings;
    writeCompanyOutputFormat(settings);
}

void HNXProjectDataWidget::savePersonOutputFormat()
{
    QSettings settings;
    writePersonOutputFormat(settings);
}

// All three indexes are read before the first combo box moves, since setCurrentIndex emits a
// signal on a change and a handler could write to the format meanwhile.
void HNXProjectDataWidget::setCompanyFormatWidgets()
{
    const int fields[] = {companyFormatField1(), companyFormatField2(), companyFormatField3()};
    for (int i = 0; i < 3; ++i)
        cbxFormat1Field[i]->setCurrentIndex(fields[i]);
    setChecked(chbxFormat1Field2InBrackets, companyFormatField2InBrackets());
    setChecked(chbxFormat1Field3InBrackets, companyFormatField3InBrackets());
}

// The bracket flags belong to fields 3 and 4 here and to fields 2 and 3 in the company format; in
// both cases these are the last two fields.
void HNXProjectDataWidget::setPersonFormatWidgets()
{
    const int fields[] = {personFormatField1(), personFormatField2(), personFormatField3(), personFormatField4()};
    for (int i = 0; i < 4; ++i)
        cbxFormat2Field[i]->setCurrentIndex(fields[i]);
    setChecked(chbxFormat2Field3InBrackets, personFormatField3InBrackets());
    setChecked(chbxFormat2Field4InBrackets, personFormatField4InBrackets());
}

// The examples are refreshed explicitly because Qt's widgets emit no change signal when the value
// set is the one already shown, so the texts could otherwise stay empty or stale.
void HNXProjectDataWidget::showOutputFormats()
{
    setPersonFormatWidgets();
    setCompanyFormatWidgets();
    updatePersonFormatExample();
    updateCompanyFormatExample();
}

const QStringList &HNXProjectDataWidget::formatSample()
{
    // Filled once, so the texts keep the language that was active at the first call. Like
    // fieldItems() the list runs from index 0 to 11.
    static QStringList sample;
    if (sample.isEmpty())
        sample = QStringList{QString(),
                             QObject::tr("Architekt"),
                             QObject::tr("Karl"),
                             QObject::tr("Mustermann"),
                             QObject::tr("Mustermann & Söhne"),
                             QObject::tr("Musterstraße. 99"),
                             QObject::tr("12345"),
                             QObject::tr("Musterstadt"),
                             QObject::tr("Tel. 0123-45678"),
                             QObject::tr("Fax 0123-456789"),
                             QObject::tr("Mobil 0178-7654321"),
                             QObject::tr("info@mustermann-soehne.de")};
    return sample;
}

namespace
{
// The example of a format's last fields: fields[0] unbracketed, the two last ones may share a
// pair of parentheses, separated by a comma.
QString exampleText(const int *fields, int count, bool bracketMiddle, bool bracketLast)
{
    const QStringList &value = HNXProjectDataWidget::formatSample();
    // value() returns an empty string for an index outside the list, such as the -1 of a combo box
    // without a selection, where at() would assert.
    const auto at = [&value](int index) { return value.value(index); };
    QString s;
    bool open = false;
    // With count 4 middle is 2 and last is 3, so two fields run through the loop; with count 3
    // only the first one does.
    const int middle = count - 2, last = count - 1;
    for (int i = 0; i < middle; ++i)
        if (fields[i] != 0) {
            // The separator depends on the text so far and not on i, so an omitted first field
            // leaves no leading blanks.
            if (!s.isEmpty())
                s += QStringLiteral("  ");
            s += at(fields[i]);
        }
    if (fields[middle] != 0) {
        if (!s.isEmpty())
            s += QStringLiteral("  ");
        if (bracketMiddle) {
            s += QLatin1Char('(');
            open = true;
        }
        s += at(fields[middle]);
        // When the last field is bracketed too, the parenthesis stays open so that both share it:
        // fields {0, 4, 1} with both flags give "(Mustermann & Söhne,  Architekt)".
        if (bracketMiddle && !bracketLast) {
            s += QLatin1Char(')');
            open = false;
        }
    }
    if (fields[last] != 0) {
        if (!s.isEmpty())
            s += open ? QStringLiteral(",  ") : QStringLiteral("  ");
        if (bracketLast && !open)
            s += QLatin1Char('(');
        s += at(fields[last]);
        if (bracketLast)
            s += QLatin1Char(')');
    } else if (open) {
        // Both flags are set but the last field is omitted, so the pending parenthesis is closed
        // here: {0, 4, 0} gives "(Mustermann & Söhne)".
        s += QLatin1Char(')');
    }
    return s;
}
} // namespace

QString HNXProjectDataWidget::companyExampleText(const int fields[3], bool bracket2, bool bracket3)
{
    return exampleText(fields, 3, bracket2, bracket3);
}

QString HNXProjectDataWidget::personExampleText(const int fields[4], bool bracket3, bool bracket4)
{
    return exampleText(fields, 4, bracket3, bracket4);
}

void HNXProjectDataWidget::updateCompanyFormatExample()
{
    const int fields[] = {companyFormatField1(), companyFormatField2(), companyFormatField3()};
    ldtFormat1Example->setText(
        companyExampleText(fields, companyFormatField2InBrackets(), companyFormatField3InBrackets()));
}

void HNXProjectDataWidget::updatePersonFormatExample()
{
    const int fields[] = {personFormatField1(), personFormatField2(), personFormatField3(), personFormatField4()};
    ldtFormat2Example->setText(
        personExampleText(fields, personFormatField3InBrackets(), personFormatField4InBrackets()));
}

// The index must be stored before the refresh, which reads it back through the getter. Index 0
// drops the field from the example.
void HNXProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx1(int index)
{
    setCompanyFormatField1(index);
    updateCompanyFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx2(int index)
{
    setCompanyFormatField2(index);
    updateCompanyFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx3(int index)
{
    setCompanyFormatField3(index);
    updateCompanyFormatExample();
}
// state is a Qt::CheckState as a number, 0 for unchecked and 2 for checked, so the comparison with
// 0 yields the flag.
void HNXProjectDataWidget::slot_updateCompanyOutputFormat1Field2InBrackets(int state)
{
    setCompanyFormatField2InBrackets(state != 0);
    updateCompanyFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat1Field3InBrackets(int state)
{
    setCompanyFormatField3InBrackets(state != 0);
    updateCompanyFormatExample();
}
// This slot and the ones below serve the person format, so they must use its setters and its
// example, despite "Company" in their names.
void HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx1(int index)
{
    setPersonFormatField1(index);
    updatePersonFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx2(int index)
{
    setPersonFormatField2(index);
    updatePersonFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx3(int index)
{
    setPersonFormatField3(index);
    updatePersonFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx4(int index)
{
    setPersonFormatField4(index);
    updatePersonFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat2Field3InBrackets(int state)
{
    setPersonFormatField3InBrackets(state != 0);
    updatePersonFormatExample();
}
void HNXProjectDataWidget::slot_updateCompanyOutputFormat2Field4InBrackets(int state)
{
    setPersonFormatField4InBrackets(state != 0);
    updatePersonFormatExample();
}

// The defaults omit field 1, show the company (4) and put the type (1) in parentheses, so the
// example reads "Mustermann & Söhne  (Architekt)". The indexes are stored directly, whereas for
// the brackets only the check boxes are set here; the flags and the example text are updated in
// the slots above.
void HNXProjectDataWidget::on_pbFormat1Defaults_clicked()
{
    setCompanyFormatField1(0);
    setCompanyFormatField2(4);
    setCompanyFormatField3(1);
    const int fields[] = {companyFormatField1(), companyFormatField2(), companyFormatField3()};
    for (int i = 0; i < 3; ++i)
        cbxFormat1Field[i]->setCurrentIndex(fields[i]);
    chbxFormat1Field2InBrackets->setChecked(false);
    chbxFormat1Field3InBrackets->setChecked(true);
}

// The defaults are last name (3), company (4) and the type (1) in parentheses, with field 1
// omitted: "Mustermann  Mustermann & Söhne  (Architekt)". Brackets and example are handled as for
// the company format.
void HNXProjectDataWidget::on_pbFormat2Defaults_clicked()
{
    setPersonFormatField1(0);
    setPersonFormatField2(3);
    setPersonFormatField3(4);
    setPersonFormatField4(1);
    const int fields[] = {personFormatField1(), personFormatField2(), personFormatField3(), personFormatField4()};
    for (int i = 0; i < 4; ++i)
        cbxFormat2Field[i]->setCurrentIndex(fields[i]);
    chbxFormat2Field3InBrackets->setChecked(false);
    chbxFormat2Field4InBrackets->setChecked(true);
}
