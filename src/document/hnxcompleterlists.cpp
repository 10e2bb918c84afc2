#include "hnxcompleterlists.h"
#include "hnxsettingkeys.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

bool g_completerTextsChanged = false;

namespace
{

#define CE(text) QT_TRANSLATE_NOOP("CompleterEditor", text)

struct BuiltInList {
    int regIdx;
    const char *table;
    const char *field;
    const char *entries[8]; // unused places stay null
};

// The lists a fresh set of lists receives, in this order; source texts of the context
// "CompleterEditor", translated when written.
const BuiltInList kBuiltInLists[] = {
    {0,
     CE("Witterung Bewölkung"),
     "simple",
     {CE("wolkenlos"), CE("heiter"), CE("wolkig"), CE("stark bewölkt"), CE("bedeckt")}},
    {0,
     CE("Witterung Niederschlag"),
     "simple",
     {CE("trocken"), CE("Niesel"), CE("Regen"), CE("Schauer"), CE("Hagel"), CE("Schnee"), CE("Gewitter"), CE("Nebel")}},
    {0, CE("Witterung Wind"), "simple", {CE("windstill"), CE("windig"), CE("böig"), CE("stürmisch")}},
    {5,
     CE("Baustoffe"),
     CE("Baustoff"),
     {CE("Beispiel \"Beton\":"), CE("Zement, Zuschläge, Zusatzmittel, Zusatzstoffe"),
      CE("Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt..."),
      CE("Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz..."),
      CE("Betonfertigteile..., Bauteil..., Bauabschnitt..."), CE("Betonstahl..., Sorte...")}},
    {5, CE("Baustoffe"), CE("Vorgang"), {CE("geliefert"), CE("gelagert"), CE("eingebaut")}},
    {5,
     CE("Baustoffe"),
     CE("Memo"),
     {CE("Lieferschein-Nr.:"), CE("Chargen-Nr.:"), CE("Lagerplatz:"), CE("Einbauort:")}},
    {5, CE("Baustoffe"), CE("Einheit"), {CE("m"), CE("m²"), CE("m³"), CE("kg"), CE("t")}},
    {3,
     CE("Baumaßnahmen"),
     CE("Beschreibung"),
     {CE("Beispiel \"Beton\":"), CE("Beton einbringen, Betontemp., LuftTemp., Witterung..."),
      CE("Ausschal-Arbeiten..."), CE("Nachbehandlung, Methode, Dauer..."),
      CE("Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis..."), CE("Frischbetonuntersuchung..., "),
      CE("Tragwerk-Eingriffe")}},
    {1,
     CE("Zeiterfassung"),
     CE("Personen"),
     {CE("Personen"), CE("Bauleiter"), CE("Polier/e"), CE("Vorarbeiter"), CE("Facharbeiter"), CE("Helfer")}},
    {2, CE("Mängel"), CE("Raumname"), {CE("Büro"), CE("Küche"), CE("WC"), CE("Flur"), CE("Treppenhaus"), CE("Zimmer")}},
    {2, CE("Mängel"), CE("Raumbuch-Nr."), {CE("UG-001"), CE("EG-001"), CE("OG-001"), CE("DG-001")}},
};

#undef CE

// Indexes of the lists a new diary makes sure of.
constexpr int kUnitList = 6;
constexpr int kRoomList = 9;
constexpr int kRoomBookList = 10;

// The document creates them with its own translations; lupdate finds the texts here.
[[maybe_unused]] const char *const kDocumentTexts[] = {
    QT_TRANSLATE_NOOP("HNXDocument", "Baustoffe"), QT_TRANSLATE_NOOP("HNXDocument", "Einheit"),
    QT_TRANSLATE_NOOP("HNXDocument", "Mängel"), QT_TRANSLATE_NOOP("HNXDocument", "Raumname"),
    QT_TRANSLATE_NOOP("HNXDocument", "Raumbuch-Nr.")};

void writeBuiltInList(const BuiltInList &list, const char *context)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    QStringList entries;
    for (const char *entry : list.entries) {
        if (entry)
            entries << tr(entry);
    }
    const QString field = qstrcmp(list.field, "simple") == 0 ? QStringLiteral("simple") : tr(list.field);
    writeCompleterValues(list.regIdx, tr(list.table), field, entries);
}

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

QStringList readCompleterEntries(QSettings &settings)
{
    QStringList entries;
    const int size = settings.beginReadArray(QStringLiteral("values"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const QString entry = settings.value(QStringLiteral("centry")).toString();
        if (!entry.simplified().isEmpty())
            entries << entry;
    }
    settings.endArray();
    return entries;
}

void writeCompleterEntries(QSettings &settings, const QStringList &entries)
{
    settings.beginWriteArray(QStringLiteral("values"), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("centry"), entries.at(i));
    }
    settings.endArray();
}

void writeCompleterValues(int regIdx, const QString &table, const QString &field, const QStringList &values)
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(table);
    settings.beginGroup(field.isEmpty() ? QStringLiteral("simple") : field);
    settings.setValue(QStringLiteral("regIdx"), regIdx);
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
        if (onlyIfMissing && settings.childGroups().contains(group, Qt::CaseSensitive))
            return;
        settings.beginGroup(group);
        settings.remove(QString());
        settings.endGroup();
        settings.setValue(QStringLiteral("init"), 1);
    }
    for (const BuiltInList &list : kBuiltInLists)
        writeBuiltInList(list, "CompleterEditor");
}

void writeNewDiaryCompleterLists()
{
    // Texts as the document translates them (context "HNXDocument").
    for (int index : {kUnitList, kRoomList, kRoomBookList}) {
        if (!hasList(kBuiltInLists[index], "HNXDocument"))
            writeBuiltInList(kBuiltInLists[index], "HNXDocument");
    }
}
