#include "hnxcompleterexchange.h"

#include "hnxcompleterlists.h"
#include "hnxdiaryfolder.h"
#include "hnxoutputfile.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxsystemerror.h"
#include "hnxxmlsettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QSet>
#include <QSettings>

namespace
{
Q_LOGGING_CATEGORY(lcExchange, "merkfolio.completerexchange", QtWarningMsg)

// The languages whose lists travel, in this order, with the file's group of each.
struct ExchangedLanguage {
    int code;
    const char *group;
};
const ExchangedLanguage ExchangedLanguages[] = {
    {31, "English"}, {36, "Finnish"},  {42, "German"},  {43, "Greek"},
    {51, "USA"},     {95, "Romanian"}, {96, "Russian"}, {111, "Spanish"},
};

const QString ValuesGroup = QLatin1String(HNXSettingKeys::listValuesArray);
const QString SizeKey = QLatin1String(HNXSettingKeys::listArraySizeKey);
const QString EntryKey = QLatin1String(HNXSettingKeys::listEntryKey);

// The keys of one group of a settings map, relative to it.
QSettings::SettingsMap groupOf(const QSettings::SettingsMap &map, const QString &group)
{
    QSettings::SettingsMap keys;
    const QString prefix = group + QLatin1Char('/');
    for (auto it = map.lowerBound(prefix); it != map.constEnd() && it.key().startsWith(prefix); ++it)
        keys.insert(it.key().mid(prefix.size()), it.value());
    return keys;
}

bool readFile(const QString &path, QSettings::SettingsMap &map)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        g_xmlSettingsError = HNXSystemError::fromQt(file.errorString());
        return false;
    }
    // An empty file holds no settings, as for any settings file.
    if (file.size() == 0) {
        g_xmlSettingsError.clear();
        return true;
    }
    return readXmlSettings(file, map);
}

// Where a key lies in a list's array: the list's group and the key below "values".
struct ArrayKey {
    bool inArray = false;
    QString list;
    QString rest;
};

ArrayKey arrayKeyOf(const QString &key)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    for (int i = parts.size() - 2; i >= 0; --i) {
        if (parts.at(i) == ValuesGroup)
            return {true, parts.mid(0, i).join(QLatin1Char('/')), parts.mid(i + 1).join(QLatin1Char('/'))};
    }
    return {};
}

// The entries of the file's list in index order; without a size key every element present
// counts. Only elements present are visited: the size is the app's claim, not a loop count.
QStringList fileEntries(const QSettings::SettingsMap &keys, const QString &list)
{
    const QString prefix = (list.isEmpty() ? QString() : list + QLatin1Char('/')) + ValuesGroup + QLatin1Char('/');
    QMap<int, QString> present;
    for (auto it = keys.lowerBound(prefix); it != keys.constEnd() && it.key().startsWith(prefix); ++it) {
        const QString rest = it.key().mid(prefix.size());
        bool isNumber = false;
        const int number = rest.section(QLatin1Char('/'), 0, 0).toInt(&isNumber);
        if (isNumber && number >= 1 && rest.section(QLatin1Char('/'), 1) == EntryKey)
            present.insert(number, it.value().toString());
    }
    const auto sizeIt = keys.constFind(prefix + SizeKey);
    const qint64 claimed = sizeIt != keys.constEnd() ? sizeIt.value().toLongLong() : qint64(MaxCompleterEntries);
    const int size = boundedCompleterSize(claimed, present.keys());
    QStringList entries;
    for (auto it = present.constBegin(); it != present.constEnd() && it.key() <= size; ++it) {
        if (!it.value().trimmed().isEmpty())
            entries << it.value();
    }
    return entries;
}

// Appends the file list's new entries to the local list; the local list is rewritten only when
// it gained one.
void mergeList(QSettings &local, const QSettings::SettingsMap &keys, const QString &list)
{
    if (!list.isEmpty())
        local.beginGroup(list);
    QStringList entries = readCompleterEntries(local, true);
    bool appended = false;
    for (const QString &entry : fileEntries(keys, list)) {
        if (!entries.contains(entry)) {
            entries << entry;
            appended = true;
        }
    }
    if (appended)
        writeCompleterEntries(local, entries);
    if (!list.isEmpty())
        local.endGroup();
}

void mergeLanguage(QSettings &local, const QSettings::SettingsMap &keys)
{
    // A language without lists here takes the file's lists whole, each list within the bound of
    // its entries (sizes are brought down to what is there afterwards).
    if (local.childGroups().isEmpty()) {
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
            if (!completerKeyBeyondBound(it.key()))
                local.setValue(it.key(), it.value());
        }
        return;
    }
    QSet<QString> mergedLists;
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        const ArrayKey array = arrayKeyOf(it.key());
        if (!array.inArray) {
            local.setValue(it.key(), it.value());
        } else if (array.rest == SizeKey) {
            // An empty list becomes known here; a list with entries is merged by them.
            if (it.value().toInt() == 0 && !local.contains(it.key()))
                local.setValue(it.key(), it.value());
        } else if (array.rest.endsWith(QLatin1Char('/') + EntryKey)) {
            if (!mergedLists.contains(array.list)) {
                mergedLists.insert(array.list);
                mergeList(local, keys, array.list);
            }
        } else {
            local.setValue(it.key(), it.value());
        }
    }
}

} // namespace

QString HNXCompleterExchange::fileName(const QString &appFolder)
{
    return QDir::toNativeSeparators(QDir(appFolder).filePath(QStringLiteral("Completer.xml")));
}

QDateTime HNXCompleterExchange::fileTime(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QDateTime();
    QDateTime time = info.lastModified();
    time.setTime(QTime(time.time().hour(), time.time().minute(), time.time().second()));
    return time;
}

QDateTime HNXCompleterExchange::lastSync()
{
    return HNXSettingKeys::lastSyncCompleter.value().toDateTime();
}

void HNXCompleterExchange::setLastSync(const QDateTime &time)
{
    HNXSettingKeys::lastSyncCompleter.setValue(time);
}

bool HNXCompleterExchange::exportTexts(const QString &appFolder)
{
    if (appFolder.isEmpty())
        return false;
    QSettings::SettingsMap map;
    {
        QSettings local;
        for (const ExchangedLanguage &language : ExchangedLanguages) {
            local.beginGroup(HNXSettingKeys::completerGroup(language.code));
            const QString group = QString::fromLatin1(language.group) + QLatin1Char('/');
            for (const QString &key : local.allKeys())
                map.insert(group + key, local.value(key));
            local.endGroup();
        }
    }
    const QString path = fileName(appFolder);
    // Written whole through the door of the shared folder: a link or anything but this user's
    // plain file under the name is never written through, nor a file some program holds.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString why;
    if (!writeXmlSettings(buffer, map) || !HNXOutputFile(path).write(buffer.data(), true, &why)) {
        qCWarning(lcExchange) << "word lists not written to" << path << why;
        return false;
    }
    setLastSync(fileTime(path));
    return true;
}

bool HNXCompleterExchange::importTexts(const QString &appFolder, QWidget *parent)
{
    if (appFolder.isEmpty())
        return false;
    const QString path = fileName(appFolder);
    // Taken before reading: a rewrite by the app while we read is then seen as new next time.
    const QDateTime time = fileTime(path);
    QSettings::SettingsMap map;
    if (!readFile(path, map)) {
        HNXPrompt::critical(parent, tr("Fehler bei Synchronisation der Autovervollständigen-Texte"),
                            tr("Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte\n%1:\n%2\n\nDie "
                               "Autovervollständigen-Texte konnten nicht synchronisiert werden.")
                                .arg(path, g_xmlSettingsError));
        return false;
    }
    QSettings local;
    for (const ExchangedLanguage &language : ExchangedLanguages) {
        const QSettings::SettingsMap keys = groupOf(map, QString::fromLatin1(language.group));
        if (keys.isEmpty())
            continue;
        local.beginGroup(HNXSettingKeys::completerGroup(language.code));
        mergeLanguage(local, keys);
        local.endGroup();
    }
    local.sync();
    // A language taken whole brings the file's sizes along.
    healCompleterListSizes();
    setLastSync(time);
    return true;
}

bool HNXCompleterExchange::exchange(const QString &appFolder, QWidget *parent, bool *imported)
{
    if (imported)
        *imported = false;
    const QString path = fileName(appFolder);
    bool exported = false;
    if (!QFileInfo::exists(path)) {
        exported = exportTexts(appFolder);
    } else if (!lastSync().isValid()) {
        // Never exchanged on this computer: the file's lists come first.
        const bool ok = importTexts(appFolder, parent);
        if (imported)
            *imported = ok;
        return ok;
    } else {
        const bool newer = lastSync() < fileTime(path);
        if (!newer && !g_completerTextsChanged)
            return true;
        if (newer) {
            if (!importTexts(appFolder, parent))
                return false;
            if (imported)
                *imported = true;
        }
        exported = exportTexts(appFolder);
    }
    // A failed export leaves the flag set, so that the next exchange tries again.
    if (exported)
        g_completerTextsChanged = false;
    return exported;
}

bool HNXCompleterExchange::createFile(const QString &appFolder)
{
    if (appFolder.isEmpty() || !QFileInfo(appFolder).isDir() || QFileInfo::exists(fileName(appFolder)))
        return false;
    return exportTexts(appFolder);
}

bool HNXCompleterExchange::removeFile(const QString &appFolder)
{
    if (appFolder.isEmpty() || !HNXDiaryFolder::removeAt(fileName(appFolder)))
        return false;
    HNXSettingKeys::lastSyncCompleter.remove();
    return true;
}
