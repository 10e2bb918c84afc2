#pragma once

#include <QString>
#include <QList>
#include <QStringList>

class QSettings;

// The completion word lists live in the program's settings, one set per interface language:
//   completer_<code>/<table>/tableID
//   completer_<code>/<table>/<field>/{enabled, regIdx, columnID, updateTime, values/size, values/<n>/centry}
// They sit below the widgets so that creating a diary can make sure of its lists.

// True once any list's entries or enabled flag were written since the last export to the mobile app.
extern bool g_completerTextsChanged;

// The language whose lists are used: the setting "language", else the system's language.
int completerLanguageCode();
// "completer_<code>" for the current language.
QString completerLanguageGroup();

// The most entries one list holds. The lists come back from the mobile app and from settings
// files; a larger size there is damage, not a list.
constexpr int MaxCompleterEntries = 10000;

// The entries of the list whose group settings is in ("values/<n>/centry" for n up to
// "values/size"); blank entries are left out unless keepBlank. Only elements present are read,
// and never more than MaxCompleterEntries.
QStringList readCompleterEntries(QSettings &settings, bool keepBlank = false);

// The element number of a key inside a list's array ("<list>/values/<n>/centry" gives n); 0 for
// any other key. A number too long for any count gives the largest value.
qint64 completerElementNumber(const QString &key);
// Whether a key is an element of a list's array beyond MaxCompleterEntries: such a key is
// never taken into the settings, whatever file brings it.
inline bool completerKeyBeyondBound(const QString &key)
{
    return completerElementNumber(key) > MaxCompleterEntries;
}

// The size a list's array can stand for: its highest element number present that lies within
// storedSize and MaxCompleterEntries; 0 when there is none.
int boundedCompleterSize(qint64 storedSize, const QList<int> &presentNumbers);

// Brings every list size of every language down to what boundedCompleterSize allows and drops
// elements beyond MaxCompleterEntries, so that what a damaged file left behind stops costing time
// anywhere.
void healCompleterListSizes();
// Writes the entries of the list whose group settings is in, the first MaxCompleterEntries of them.
void writeCompleterEntries(QSettings &settings, const QStringList &entries);

// Writes one list of the current language ("simple" when field is empty): regIdx and the
// entries; nothing else of the list changes.
void writeCompleterValues(int regIdx, const QString &table, const QString &field, const QStringList &values);

// Replaces the current language's lists by the built-in ones; with onlyIfMissing nothing
// happens once the language has a group at all.
void writeCompleterDefaults(bool onlyIfMissing);

// The lists a new diary needs: unit of materials, room name and room-book number of defects;
// existing lists are left alone.
void writeNewDiaryCompleterLists();
