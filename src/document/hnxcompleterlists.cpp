/*
 * Writes, reads and repairs the word lists that input fields offer, all held in QSettings under
 * one group per language. Built-in lists flow from a static table through translation into
 * writeCompleterValues, which opens the groups language, table and field and hands the entries to
 * writeCompleterEntries. Reading and repair share one rule: the stored size is only a claim,
 * checked against the element groups that exist and against MaxCompleterEntries. The functions
 * that take a QSettings expect it to be inside the list's group already, while the others open
 * their own and start from the top.
 */
#include "hnxcompleterlists.h"
#include "hnxsettingkeys.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <limits>

// Among the functions here, writeCompleterValues raises this flag; writeCompleterEntries and
// healCompleterListSizes leave it as it is.
bool g_completerTextsChanged = false;

namespace
{

// One row of the built-in table: regIdx is stored as given, table and field become group names,
// and entries become the numbered elements.
struct BuiltInList {
    int regIdx;
    const char *table;
    const char *field;
    // A list may fill all eight places, as the one for precipitation does, so there is no
    // guaranteed null at the end; loop over the array's bounds, not up to a null.
    const char *entries[8]; // unused places stay null
};

// The lists a fresh set of lists receives, in this order; source texts of the context
// "CompleterEditor", translated when written.
const BuiltInList kBuiltInLists[] = {
    {0,
     QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Bewölkung"),
     "simple",
     {QT_TRANSLATE_NOOP("CompleterEditor", "wolkenlos"), QT_TRANSLATE_NOOP("CompleterEditor", "heiter"),
      QT_TRANSLATE_NOOP("CompleterEditor", "wolkig"), QT_TRANSLATE_NOOP("CompleterEditor", "stark bewölkt"),
      QT_TRANSLATE_NOOP("CompleterEditor", "bedeckt")}},
    {0,
     QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Niederschlag"),
     "simple",
     {QT_TRANSLATE_NOOP("CompleterEditor", "trocken"), QT_TRANSLATE_NOOP("CompleterEditor", "Niesel"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Regen"), QT_TRANSLATE_NOOP("CompleterEditor", "Schauer"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Hagel"), QT_TRANSLATE_NOOP("CompleterEditor", "Schnee"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Gewitter"), QT_TRANSLATE_NOOP("CompleterEditor", "Nebel")}},
    {0,
     QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Wind"),
     "simple",
     {QT_TRANSLATE_NOOP("CompleterEditor", "windstill"), QT_TRANSLATE_NOOP("CompleterEditor", "windig"),
      QT_TRANSLATE_NOOP("CompleterEditor", "böig"), QT_TRANSLATE_NOOP("CompleterEditor", "stürmisch")}},
    {5,
     QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Baustoff"),
     {QT_TRANSLATE_NOOP("CompleterEditor", "Beispiel \"Beton\":"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Zement, Zuschläge, Zusatzmittel, Zusatzstoffe"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt..."),
      QT_TRANSLATE_NOOP("CompleterEditor", "Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz..."),
      QT_TRANSLATE_NOOP("CompleterEditor", "Betonfertigteile..., Bauteil..., Bauabschnitt..."),
      QT_TRANSLATE_NOOP("CompleterEditor", "Betonstahl..., Sorte...")}},
    {5,
     QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Vorgang"),
     {QT_TRANSLATE_NOOP("CompleterEditor", "geliefert"), QT_TRANSLATE_NOOP("CompleterEditor", "gelagert"),
      QT_TRANSLATE_NOOP("CompleterEditor", "eingebaut")}},
    {5,
     QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Memo"),
     {QT_TRANSLATE_NOOP("CompleterEditor", "Lieferschein-Nr.:"), QT_TRANSLATE_NOOP("CompleterEditor", "Chargen-Nr.:"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Lagerplatz:"), QT_TRANSLATE_NOOP("CompleterEditor", "Einbauort:")}},
    {5,
     QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Einheit"),
     {QT_TRANSLATE_NOOP("CompleterEditor", "m"), QT_TRANSLATE_NOOP("CompleterEditor", "m²"),
      QT_TRANSLATE_NOOP("CompleterEditor", "m³"), QT_TRANSLATE_NOOP("CompleterEditor", "kg"),
      QT_TRANSLATE_NOOP("CompleterEditor", "t")}},
    {3,
     QT_TRANSLATE_NOOP("CompleterEditor", "Baumaßnahmen"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Beschreibung"),
     {QT_TRANSLATE_NOOP("CompleterEditor", "Beispiel \"Beton\":"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Beton einbringen, Betontemp., LuftTemp., Witterung..."),
      QT_TRANSLATE_NOOP("CompleterEditor", "Ausschal-Arbeiten..."),
      QT_TRANSLATE_NOOP("CompleterEditor", "Nachbehandlung, Methode, Dauer..."),
      QT_TRANSLATE_NOOP("CompleterEditor", "Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis..."),
      QT_TRANSLATE_NOOP("CompleterEditor", "Frischbetonuntersuchung..., "),
      QT_TRANSLATE_NOOP("CompleterEditor", "Tragwerk-Eingriffe")}},
    {1,
     QT_TRANSLATE_NOOP("CompleterEditor", "Zeiterfassung"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Personen"),
     {QT_TRANSLATE_NOOP("CompleterEditor", "Personen"), QT_TRANSLATE_NOOP("CompleterEditor", "Bauleiter"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Polier/e"), QT_TRANSLATE_NOOP("CompleterEditor", "Vorarbeiter"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Facharbeiter"), QT_TRANSLATE_NOOP("CompleterEditor", "Helfer")}},
    {2,
     QT_TRANSLATE_NOOP("CompleterEditor", "Mängel"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Raumname"),
     {QT_TRANSLATE_NOOP("CompleterEditor", "Büro"), QT_TRANSLATE_NOOP("CompleterEditor", "Küche"),
      QT_TRANSLATE_NOOP("CompleterEditor", "WC"), QT_TRANSLATE_NOOP("CompleterEditor", "Flur"),
      QT_TRANSLATE_NOOP("CompleterEditor", "Treppenhaus"), QT_TRANSLATE_NOOP("CompleterEditor", "Zimmer")}},
    {2,
     QT_TRANSLATE_NOOP("CompleterEditor", "Mängel"),
     QT_TRANSLATE_NOOP("CompleterEditor", "Raumbuch-Nr."),
     {QT_TRANSLATE_NOOP("CompleterEditor", "UG-001"), QT_TRANSLATE_NOOP("CompleterEditor", "EG-001"),
      QT_TRANSLATE_NOOP("CompleterEditor", "OG-001"), QT_TRANSLATE_NOOP("CompleterEditor", "DG-001")}},
};

// Indexes of the lists a new diary makes sure of.
constexpr int kUnitList = 6;
// These are positions in kBuiltInLists counted from 0, so a row inserted or moved above them
// silently makes them point at other lists.
constexpr int kRoomList = 9;
constexpr int kRoomBookList = 10;

// The document creates them with its own translations; lupdate finds the texts here.
[[maybe_unused]] const char *const kDocumentTexts[] = {
    QT_TRANSLATE_NOOP("HNXDocument", "Baustoffe"), QT_TRANSLATE_NOOP("HNXDocument", "Einheit"),
    QT_TRANSLATE_NOOP("HNXDocument", "Mängel"), QT_TRANSLATE_NOOP("HNXDocument", "Raumname"),
    QT_TRANSLATE_NOOP("HNXDocument", "Raumbuch-Nr.")};

// The context decides more than the wording: the translated table and field are the group names in
// the settings, so the same row written under two contexts can end up as two different lists.
void writeBuiltInList(const BuiltInList &list, const char *context)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    QStringList entries;
    for (const char *entry : list.entries) {
        if (entry)
            entries << tr(entry);
    }
    // "simple" is a fixed key, not a text, and must stay untranslated so that the list is found
    // under the same name in every language.
    const QString field = qstrcmp(list.field, "simple") == 0 ? QStringLiteral("simple") : tr(list.field);
    writeCompleterValues(list.regIdx, tr(list.table), field, entries);
}

// Looks up the list by the same translated names writeBuiltInList uses, so both need the same
// context. A list counts as present as soon as its group holds any key, even with no entries. The
// field is translated here without the exception for "simple", so this suits rows with a named
// field.
bool hasList(const BuiltInList &list, const char *context)
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(QCoreApplication::translate(context, list.table));
    return settings.childGroups().contains(QCoreApplication::translate(context, list.field));
}

} // namespace

int completerLanguageCode()
{
    return HNXSettingKeys::programLanguage();
}

QString completerLanguageGroup()
{
    return HNXSettingKeys::completerGroup(completerLanguageCode());
}

qint64 completerElementNumber(const QString &key)
{
    // The search runs from the right and needs two parts after "values".
    // "Baustoffe/Einheit/values/12/centry" has five parts, so it starts at index 2, matches and
    // yields 12. "Baustoffe/Einheit/values/size" starts at index 1, finds no match and yields 0. A
    // table that is itself called "values" does not get in the way, since the array's own part is
    // met first.
    const QVector<QStringRef> parts = key.splitRef(QLatin1Char('/'));
    for (int i = parts.size() - 3; i >= 0; --i) {
        if (parts.at(i) != QLatin1String(HNXSettingKeys::listValuesArray))
            continue;
        const QStringRef number = parts.at(i + 1);
        // Ruling out signs, blanks and letters first means that a failed conversion below can be
        // taken as overflow.
        if (number.isEmpty() || !std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
            return 0;
        bool ok = false;
        const qint64 value = number.toLongLong(&ok);
        // A number of twenty nines does not fit into 64 bits; as the largest value it still counts
        // as beyond the bound, where 0 would let the key pass as an ordinary one.
        return ok ? value : std::numeric_limits<qint64>::max();
    }
    return 0;
}

// With a stored size of 5 and elements 1, 2 and 7 the result is 2: 7 lies above the limit, and 3
// to 5 do not exist. The numbers may come in any order, and gaps below the result are allowed. A
// zero or negative stored size gives 0.
int boundedCompleterSize(qint64 storedSize, const QList<int> &presentNumbers)
{
    // The comparison is done in 64 bits, before anything is narrowed to int; 4294967297 cut down
    // to 32 bits would pass for a size of 1.
    const qint64 limit = qMin<qint64>(storedSize, MaxCompleterEntries);
    int size = 0;
    for (int number : presentNumbers) {
        if (number <= limit)
            size = qMax(size, number);
    }
    return size;
}

namespace
{
// The element numbers (from 1) under "values" of the list whose group settings is in; only the
// groups that exist, so that a claimed size never drives a loop.
QList<int> presentEntryNumbers(QSettings &settings)
{
    QList<int> numbers;
    settings.beginGroup(QLatin1String(HNXSettingKeys::listValuesArray));
    for (const QString &group : settings.childGroups()) {
        bool ok = false;
        const int number = group.toInt(&ok);
        // Names that are no number, are below 1 or do not fit an int are passed over, so they
        // count as absent.
        if (ok && number >= 1)
            numbers << number;
    }
    settings.endGroup();
    // Group names are text, where "10" can come before "2". readCompleterEntries relies on
    // ascending numbers, both for the order of the entries and for stopping at the first one past
    // the size.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// "values/size": the stored element count of a list's array.
QString valuesSizeKey()
{
    return QLatin1String(HNXSettingKeys::listValuesArray) + QLatin1Char('/') +
           QLatin1String(HNXSettingKeys::listArraySizeKey);
}

qint64 storedSize(QSettings &settings)
{
    // A missing or unreadable size converts to 0, and the list then reads as empty even if
    // elements exist.
    return settings.value(valuesSizeKey()).toLongLong();
}
} // namespace

QStringList readCompleterEntries(QSettings &settings, bool keepBlank)
{
    QStringList entries;
    const QList<int> numbers = presentEntryNumbers(settings);
    const int size = boundedCompleterSize(storedSize(settings), numbers);
    for (int number : numbers) {
        if (number > size)
            break;
        // Each element is fetched by its full key below the list's group, which needs no array
        // opened and follows the existing numbers across gaps. An element without an entry key
        // comes back as an empty text.
        const QString entry = settings
                                  .value(QStringLiteral("%1/%2/%3")
                                             .arg(QLatin1String(HNXSettingKeys::listValuesArray))
                                             .arg(number)
                                             .arg(QLatin1String(HNXSettingKeys::listEntryKey)))
                                  .toString();
        // simplified() serves only the test for blanks; the entry is returned with its own
        // spacing.
        if (keepBlank || !entry.simplified().isEmpty())
            entries << entry;
    }
    return entries;
}

void healCompleterListSizes()
{
    QSettings settings;
    // The leading slash makes the match start at a whole key part and requires a list name in
    // front of it.
    const QString sizeSuffix = QLatin1Char('/') + valuesSizeKey();
    for (const QString &group : settings.childGroups()) {
        if (!group.startsWith(QLatin1String("completer_")))
            continue;
        settings.beginGroup(group);
        // The keys are collected once, before anything is changed, so both loops below walk a
        // fixed list while sizes are rewritten and elements removed.
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            if (!key.endsWith(sizeSuffix))
                continue;
            // Cutting the suffix off "Baustoffe/Einheit/values/size" leaves "Baustoffe/Einheit".
            // Opened in one call, this path is one group level, so a single endGroup closes it.
            settings.beginGroup(key.left(key.size() - sizeSuffix.size()));
            const qint64 stored = storedSize(settings);
            const int size = boundedCompleterSize(stored, presentEntryNumbers(settings));
            // Writing only on a difference leaves the sizes of intact lists untouched.
            if (stored != size)
                settings.setValue(valuesSizeKey(), size);
            settings.endGroup();
        }
        // Elements no list reads: taken in by earlier versions, they only slow every start.
        for (const QString &key : keys) {
            // This pass goes by the keys alone, so it also reaches elements of lists that have no
            // stored size.
            if (completerKeyBeyondBound(key))
                settings.remove(key);
        }
        settings.endGroup();
    }
}

void writeCompleterEntries(QSettings &settings, const QStringList &entries)
{
    // A merge of two full lists stops where no reader would look.
    const int count = qMin(entries.size(), MaxCompleterEntries);
    // Passing the count stores the size at once, as 0 for an empty list. Elements of a longer
    // earlier list are not removed: after five entries are replaced by two, 3 to 5 remain, and the
    // size of 2 keeps readCompleterEntries from returning them.
    settings.beginWriteArray(QLatin1String(HNXSettingKeys::listValuesArray), count);
    for (int i = 0; i < count; ++i) {
        // The array index counts from 0 but the stored groups from 1, so i = 0 is written to
        // "values/1".
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(HNXSettingKeys::listEntryKey), entries.at(i));
    }
    settings.endArray();
}

void writeCompleterValues(int regIdx, const QString &table, const QString &field, const QStringList &values)
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(table);
    // The field name must match what readers open; an empty one stands for the table's single
    // list, the same key the built-in rows use.
    settings.beginGroup(field.isEmpty() ? QStringLiteral("simple") : field);
    settings.setValue(QLatin1String(HNXSettingKeys::listRegIdxKey), regIdx);
    writeCompleterEntries(settings, values);
    settings.endGroup();
    settings.endGroup();
    settings.endGroup();
    g_completerTextsChanged = true;
}

void writeCompleterDefaults(bool onlyIfMissing)
{
    const QString group = completerLanguageGroup();
    {
        QSettings settings;
        // Any key in the language's group is enough to stop here, so a language with only some of
        // the lists is not filled up.
        if (onlyIfMissing && settings.childGroups().contains(group, Qt::CaseSensitive))
            return;
        settings.beginGroup(group);
        // An empty key removes everything in the group currently open. Outside beginGroup the same
        // call would clear all of the program's settings.
        settings.remove(QString());
        settings.endGroup();
        // Set after endGroup, so this key lies beside the language groups and is not wiped along
        // with one of them.
        settings.setValue(QLatin1String(HNXSettingKeys::listInitKey), 1);
    }
    for (const BuiltInList &list : kBuiltInLists)
        writeBuiltInList(list, "CompleterEditor");
}

void writeNewDiaryCompleterLists()
{
    // Texts as the document translates them (context "HNXDocument").
    for (int index : {kUnitList, kRoomList, kRoomBookList}) {
        // Each list is checked on its own, so a missing one is added without touching the other
        // two. Check and write must use the same context, or an existing list would be missed
        // under its other name.
        if (!hasList(kBuiltInLists[index], "HNXDocument"))
            writeBuiltInList(kBuiltInLists[index], "HNXDocument");
    }
}
