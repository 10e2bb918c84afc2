/*
 * Builds texts for companies and persons from a configurable choice of fields, and works out what
 * tells firms of the same name apart. One set of formats in memory is shared by all functions
 * here: the read functions fill it from the settings, the setters change it and the write
 * functions store it. A format call turns it into a Layout and hands that to compose() with a
 * function that fetches values from a map, three strings or a model row. firmDistinctions() names
 * the separating columns, the distinction value functions pick their values, and withDistinction()
 * joins these to a text.
 */
#include "hnxcompanyformat.h"
#include "hnxsettingkeys.h"

#include "hnxhelpers.h"
#include "hnxsqltablemodel.h"

#include <QSettings>

#include <algorithm>
#include <functional>

namespace
{

// These values hold until a setter or a read function replaces them: last name and company for
// companies, last name, company and type for persons, with the first field off and no brackets.
struct Formats {
    int company[3] = {0, 3, 4};
    bool companyMiddleBrackets = false;
    bool companyLastBrackets = false;
    int person[4] = {0, 3, 4, 1};
    bool personMiddleBrackets = false;
    bool personLastBrackets = false;
};

// The setters change only this copy in memory; a change reaches the settings when a write function
// is called.
Formats &formats()
{
    static Formats f;
    return f;
}

const QMap<int, QString> &fieldTable()
{
    // The numbers are what getters and setters exchange, while the settings hold the names. A
    // renamed entry would make companyFieldIndex() read a stored name as 0, which switches that
    // field off.
    static const QMap<int, QString> table{
        {0, QStringLiteral("empty")},    {1, QStringLiteral("type")},    {2, QStringLiteral("firstname")},
        {3, QStringLiteral("lastname")}, {4, QStringLiteral("company")}, {5, QStringLiteral("street")},
        {6, QStringLiteral("plz")},      {7, QStringLiteral("city")},    {8, QStringLiteral("telephone")},
        {9, QStringLiteral("telefax")},  {10, QStringLiteral("mobile")}, {11, QStringLiteral("email")},
    };
    return table;
}

// Returns an empty name for 0 and for a number outside the table, which isOff() takes as a field
// not to be shown.
QString columnOf(int field)
{
    return field > 0 && fieldTable().contains(field) ? fieldTable().value(field) : QString();
}

// The three sources of field values differ in how they treat empty values and separators.
enum class Family { Map, Row, Values };

// A format as the composition sees it: first, plain (persons only), middle and last field.
struct Layout {
    int first;
    // Companies have no such field: companyLayout() sets it to 0, and compose() passes over it.
    int plain;
    int middle;
    int last;
    // With both flags set, the middle and last field share one pair of brackets, as in "(Meyer,
    // Bau AG)"; with one set, only that field is enclosed.
    bool middleBrackets;
    bool lastBrackets;
};

Layout companyLayout()
{
    const Formats &f = formats();
    return {f.company[0], 0, f.company[1], f.company[2], f.companyMiddleBrackets, f.companyLastBrackets};
}

Layout personLayout()
{
    const Formats &f = formats();
    return {f.person[0], f.person[1], f.person[2], f.person[3], f.personMiddleBrackets, f.personLastBrackets};
}

// The Values family is given company, lastname and type only. Any other column counts as off
// there, because that family shows empty values and would otherwise add a separator with nothing
// after it.
bool isOff(int field, Family family)
{
    const QString column = columnOf(field);
    if (column.isEmpty())
        return true;
    if (family == Family::Values)
        return column != QLatin1String("company") && column != QLatin1String("lastname") &&
               column != QLatin1String("type");
    return false;
}

// Appends the fields in the order first, plain, middle, last. With a map and the initial person
// format, last name Meyer, company Bau AG and type Maurer give "Meyer, Bau AG Maurer"; lineBreak
// puts Maurer on a second line.
QString compose(const Layout &layout, Family family, const std::function<QString(const QString &)> &valueOf,
                const QString &separator, bool lineBreak)
{
    // Only the combo box entries (values family) show a field whose value is empty.
    const bool skipEmpty = family != Family::Values;
    // The Map family ignores the separator passed in and chooses its own here and before the last
    // field.
    const QString sep = family == Family::Map ? QStringLiteral(", ") : separator;
    QString result;
    // True while a bracket opened before the middle field still waits to be closed after the last
    // one.
    bool open = false;
    auto appendSeparator = [&](const QString &s) {
        if (!result.isEmpty())
            result += s;
    };

    // Needs no check for an empty value: result then stays empty, and appendSeparator() adds
    // nothing before the next field.
    if (!isOff(layout.first, family))
        result = valueOf(columnOf(layout.first));

    if (!isOff(layout.plain, family)) {
        const QString v = valueOf(columnOf(layout.plain));
        if (!skipEmpty || !v.isEmpty()) {
            appendSeparator(sep);
            result += v;
        }
    }

    if (!isOff(layout.middle, family)) {
        const QString v = valueOf(columnOf(layout.middle));
        if (!skipEmpty || !v.isEmpty()) {
            appendSeparator(sep);
            if (layout.middleBrackets) {
                result += QLatin1Char('(');
                open = true;
            }
            result += v;
            // The bracket stays open only if the last field is bracketed too, so that both end up
            // in one pair.
            if (layout.middleBrackets && !layout.lastBrackets) {
                result += QLatin1Char(')');
                open = false;
            }
        }
    }

    if (!isOff(layout.last, family)) {
        const QString v = valueOf(columnOf(layout.last));
        // Inside a shared bracket a plain space would run the two values together, so a comma is
        // put before one or two spaces: "(Meyer, Bau AG)" instead of "(Meyer Bau AG)". Other
        // separators are used as given.
        QString lastSep;
        if (family == Family::Map)
            lastSep = open ? QStringLiteral(", ") : (lineBreak ? QStringLiteral("\n") : QStringLiteral(" "));
        else
            lastSep = open && (separator == QLatin1String(" ") || separator == QLatin1String("  "))
                          ? QLatin1Char(',') + separator
                          : separator;
        if (!skipEmpty || !v.isEmpty()) {
            appendSeparator(lastSep);
            // Skipped when the middle field has already opened the shared bracket; if that field
            // was empty or off, the last field opens its own.
            if (layout.lastBrackets && !open)
                result += QLatin1Char('(');
        }
        result += v;
        // Where empty values are skipped, an empty last field must still close a bracket left open
        // by the middle one: "(Meyer" becomes "(Meyer)". In the Values family the bracket was
        // opened even for an empty value, so the flag alone decides.
        const bool close = skipEmpty ? ((!v.isEmpty() && layout.lastBrackets) || open) : layout.lastBrackets;
        if (close)
            result += QLatin1Char(')');
    } else if (open) {
        // The last field is off although its bracket flag is set, so the middle field's bracket is
        // closed here.
        result += QLatin1Char(')');
    }
    return result;
}

QString composeMap(const Layout &layout, const QMap<QString, QString> &values, bool lineBreak)
{
    if (values.isEmpty())
        return QString();
    // The separator is left empty because compose() does not use it for the Map family.
    return compose(
        layout, Family::Map, [&](const QString &column) { return values.value(column); }, QString(), lineBreak);
}

QString composeValues(const Layout &layout, const QString &company, const QString &lastname, const QString &type,
                      const QString &separator)
{
    const QMap<QString, QString> values{
        {QStringLiteral("company"), company}, {QStringLiteral("lastname"), lastname}, {QStringLiteral("type"), type}};
    return compose(
        layout, Family::Values, [&](const QString &column) { return values.value(column); }, separator, false);
}

QString composeRow(const Layout &layout, HNXSqlTableModel *model, int row, const QString &separator)
{
    // Without a model or a valid row, such as row -1 for no selection, the text is empty.
    if (!model || row < 0)
        return QString();
    return compose(
        layout, Family::Row, [&](const QString &column) { return model->value(row, column, Qt::EditRole).toString(); },
        separator, false);
}

} // namespace

QString companyFieldName(int index)
{
    return fieldTable().value(index, QStringLiteral("empty"));
}

// Searches the table by value. An unknown name gives 0, the same as "empty", so an unreadable
// setting leaves its field out.
int companyFieldIndex(const QString &name)
{
    const QMap<int, QString> &table = fieldTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        if (it.value() == name)
            return it.key();
    return 0;
}

int companyFormatField1()
{
    return formats().company[0];
}
int companyFormatField2()
{
    return formats().company[1];
}
int companyFormatField3()
{
    return formats().company[2];
}
bool companyFormatField2InBrackets()
{
    return formats().companyMiddleBrackets;
}
bool companyFormatField3InBrackets()
{
    return formats().companyLastBrackets;
}
int personFormatField1()
{
    return formats().person[0];
}
int personFormatField2()
{
    return formats().person[1];
}
int personFormatField3()
{
    return formats().person[2];
}
int personFormatField4()
{
    return formats().person[3];
}
bool personFormatField3InBrackets()
{
    return formats().personMiddleBrackets;
}
bool personFormatField4InBrackets()
{
    return formats().personLastBrackets;
}

void setCompanyFormatField1(int field)
{
    formats().company[0] = field;
}
void setCompanyFormatField2(int field)
{
    formats().company[1] = field;
}
void setCompanyFormatField3(int field)
{
    formats().company[2] = field;
}
void setCompanyFormatField2InBrackets(bool on)
{
    formats().companyMiddleBrackets = on;
}
void setCompanyFormatField3InBrackets(bool on)
{
    formats().companyLastBrackets = on;
}
void setPersonFormatField1(int field)
{
    formats().person[0] = field;
}
void setPersonFormatField2(int field)
{
    formats().person[1] = field;
}
void setPersonFormatField3(int field)
{
    formats().person[2] = field;
}
void setPersonFormatField4(int field)
{
    formats().person[3] = field;
}
void setPersonFormatField3InBrackets(bool on)
{
    formats().personMiddleBrackets = on;
}
void setPersonFormatField4InBrackets(bool on)
{
    formats().personLastBrackets = on;
}

void readCompanyOutputFormat(QSettings &settings)
{
    using namespace HNXSettingKeys;
    // Names become numbers on the way in; writeCompanyOutputFormat() makes the reverse step with
    // companyFieldName(), so both must use the same keys.
    setCompanyFormatField1(companyFieldIndex(format1Field1.value(settings).toString()));
    setCompanyFormatField2(companyFieldIndex(format1Field2.value(settings).toString()));
    setCompanyFormatField3(companyFieldIndex(format1Field3.value(settings).toString()));
    setCompanyFormatField2InBrackets(format1Field2InBrackets.value(settings).toBool());
    setCompanyFormatField3InBrackets(format1Field3InBrackets.value(settings).toBool());
}

void readPersonOutputFormat(QSettings &settings)
{
    using namespace HNXSettingKeys;
    setPersonFormatField1(companyFieldIndex(format2Field1.value(settings).toString()));
    setPersonFormatField2(companyFieldIndex(format2Field2.value(settings).toString()));
    setPersonFormatField3(companyFieldIndex(format2Field3.value(settings).toString()));
    setPersonFormatField4(companyFieldIndex(format2Field4.value(settings).toString()));
    setPersonFormatField3InBrackets(format2Field3InBrackets.value(settings).toBool());
    setPersonFormatField4InBrackets(format2Field4InBrackets.value(settings).toBool());
}

void readCompanyOutputFormats(QSettings &settings)
{
    readPersonOutputFormat(settings);
    readCompanyOutputFormat(settings);
}

void writeCompanyOutputFormat(QSettings &settings)
{
    using namespace HNXSettingKeys;
    format1Field1.setValue(settings, companyFieldName(companyFormatField1()));
    format1Field2.setValue(settings, companyFieldName(companyFormatField2()));
    format1Field3.setValue(settings, companyFieldName(companyFormatField3()));
    format1Field2InBrackets.setValue(settings, companyFormatField2InBrackets());
    format1Field3InBrackets.setValue(settings, companyFormatField3InBrackets());
}

void writePersonOutputFormat(QSettings &settings)
{
    using namespace HNXSettingKeys;
    format2Field1.setValue(settings, companyFieldName(personFormatField1()));
    format2Field2.setValue(settings, companyFieldName(personFormatField2()));
    format2Field3.setValue(settings, companyFieldName(personFormatField3()));
    format2Field4.setValue(settings, companyFieldName(personFormatField4()));
    format2Field3InBrackets.setValue(settings, personFormatField3InBrackets());
    format2Field4InBrackets.setValue(settings, personFormatField4InBrackets());
}

// Unlike companyFormatField1(), this gives the column's name, empty when the field is off.
// companyDistinctionValues() uses these names to leave out what the format already shows.
QString companyFormatColumn1()
{
    return columnOf(formats().company[0]);
}
QString companyFormatColumn2()
{
    return columnOf(formats().company[1]);
}
QString companyFormatColumn3()
{
    return columnOf(formats().company[2]);
}
QString personFormatColumn1()
{
    return columnOf(formats().person[0]);
}
QString personFormatColumn2()
{
    return columnOf(formats().person[1]);
}
QString personFormatColumn3()
{
    return columnOf(formats().person[2]);
}
QString personFormatColumn4()
{
    return columnOf(formats().person[3]);
}

QString formatCompanyFields(const QMap<QString, QString> &values, bool lineBreak)
{
    return composeMap(companyLayout(), values, lineBreak);
}

QString formatPersonFields(const QMap<QString, QString> &values, bool lineBreak)
{
    return composeMap(personLayout(), values, lineBreak);
}

QString formatCompanyValues(const QString &company, const QString &lastname, const QString &type,
                            const QString &separator)
{
    return composeValues(companyLayout(), company, lastname, type, separator);
}

QString formatPersonValues(const QString &company, const QString &lastname, const QString &type,
                           const QString &separator)
{
    return composeValues(personLayout(), company, lastname, type, separator);
}

QString formatCompanyRow(HNXSqlTableModel *model, int row, const QString &separator)
{
    return composeRow(companyLayout(), model, row, separator);
}

QString formatPersonRow(HNXSqlTableModel *model, int row, const QString &separator)
{
    return composeRow(personLayout(), model, row, separator);
}

// Only firms whose name occurs more than once get an entry, keyed by the first value of their
// pair. Each gets its trade, then the town if another firm of that name has the same trade, then
// further columns as long as they separate it from a remaining one. Of three firms named Bau AG,
// two masons in Bern with different streets get type, city and street; the only painter gets type
// alone. The keys must be unique, since a repeated one would add columns to the same entry twice.
QHash<int, FirmDistinction> firmDistinctions(const QList<QPair<int, QMap<QString, QString>>> &firms)
{
    const QString name = QStringLiteral("company"), trade = QStringLiteral("type"), town = QStringLiteral("city");
    // After trade and town, what tells firms apart that share both, in this order.
    static const QStringList further{
        QStringLiteral("street"),    QStringLiteral("plz"),    QStringLiteral("lastname"), QStringLiteral("firstname"),
        QStringLiteral("telephone"), QStringLiteral("mobile"), QStringLiteral("telefax"),  QStringLiteral("email")};
    // Compared with outer spaces removed and inner ones reduced to one, so "Bau  AG" and "Bau AG"
    // count as the same name.
    const auto value = [&](int at, const QString &column) { return firms.at(at).second.value(column).simplified(); };
    QHash<QString, QList<int>> byName; // name -> places in firms
    for (int at = 0; at < firms.size(); ++at)
        byName[value(at, name)] << at;
    QHash<int, FirmDistinction> distinctions;
    for (const QList<int> &group : qAsConst(byName)) {
        if (group.size() < 2)
            continue;
        // Started anew for each name, so the numbering begins at 1 in every group and the key
        // below can do without the name.
        QHash<QString, int> alike; // every field -> firms numbered so far
        for (int at : group) {
            FirmDistinction &distinction = distinctions[firms.at(at).first];
            distinction.columns << trade;
            const auto same = [&](int other, const QString &column) {
                return value(other, column) == value(at, column);
            };
            // The firms that the columns chosen so far do not tell apart from this one; it shrinks
            // with each column, and empty means the firm is distinct.
            QList<int> rest;
            for (int other : group)
                if (other != at && same(other, trade))
                    rest << other;
            // Added even if the town is the same for all of them; the columns after it are added
            // only where they differ.
            if (!rest.isEmpty())
                distinction.columns << town;
            const auto keepAlike = [&](const QString &column) {
                QList<int> kept;
                for (int other : qAsConst(rest))
                    if (same(other, column))
                        kept << other;
                rest = kept;
            };
            keepAlike(town);
            for (const QString &column : further) {
                if (rest.isEmpty())
                    break;
                // A column in which all remaining firms agree with this one separates nothing and
                // is left out. If two firms share street and plz but differ in lastname, only
                // lastname is added.
                if (std::any_of(rest.cbegin(), rest.cend(), [&](int other) { return !same(other, column); })) {
                    distinction.columns << column;
                    keepAlike(column);
                }
            }
            if (rest.isEmpty())
                continue;
            // Alike in every field: numbered in the order of the set.
            QStringList fields{value(at, trade), value(at, town)};
            for (const QString &column : further)
                fields << value(at, column);
            // All fields go into the key, with a control character between them so that "ab", "c"
            // and "a", "bc" stay different. Two identical firms get 1 and 2 in list order, so
            // reordering the list changes their numbers.
            distinction.number = ++alike[fields.join(QChar(0x1f))];
        }
    }
    return distinctions;
}

namespace
{
// Keeps the order of columns and drops empty values, so the result can be shorter than columns or
// empty.
QStringList valuesNotShown(const QMap<QString, QString> &values, const QStringList &columns, const QStringList &shown)
{
    QStringList words;
    for (const QString &column : columns) {
        const QString v = values.value(column).simplified();
        if (!v.isEmpty() && !shown.contains(column))
            words << v;
    }
    return words;
}
} // namespace

QStringList distinctionValues(const QMap<QString, QString> &values, const QStringList &columns)
{
    return valuesNotShown(values, columns, {});
}

QStringList companyDistinctionValues(const QMap<QString, QString> &values, const QStringList &columns)
{
    return valuesNotShown(values, columns, {companyFormatColumn1(), companyFormatColumn2(), companyFormatColumn3()});
}

QStringList personDistinctionValues(const QMap<QString, QString> &values, const QStringList &columns)
{
    // With the initial person format, type is already shown, so type Maurer and city Bern yield
    // only Bern; the initial company format lacks type and yields both.
    return valuesNotShown(values, columns,
                          {personFormatColumn1(), personFormatColumn2(), personFormatColumn3(), personFormatColumn4()});
}

QString withDistinction(const QString &text, const QStringList &words, int number)
{
    const QString told = joinParenthesized(words.join(QStringLiteral(", ")), text, false);
    // Only a positive number is shown: 2 ends the text with " (2)", while 0 adds nothing.
    return number > 0 ? told + QStringLiteral(" (%1)").arg(number) : told;
}
