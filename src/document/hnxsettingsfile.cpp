/*
 * Carries the program's settings between QSettings and a line-based UTF-8 text file. The file is a
 * series of sections: a marker line, then either one line per setting in a fixed order or, for
 * print texts and word lists, records closed by end marks. Saving builds the whole content in
 * memory before the file is touched. Loading first parses the complete file into a Plan and hands
 * it to apply() only when the parsing succeeded, so a file that breaks off changes no setting. The
 * section tables serve both directions, which keeps the written and the read order the same.
 */
#include "hnxsettingsfile.h"

#include "cmfconfig.h"
#include "hnxcompanyformat.h"
#include "hnxcompleterlists.h"
#include "hnxdiaryfolder.h"
#include "hnxoutputfile.h"
#include "hnxregularfile.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFont>
#include <QSettings>
#include <QTextStream>

// Raised by apply() once a plan is stored, whether or not the file held a column width section.
bool HNXSettingsFile::columnWidthsReloadPending = false;

namespace
{
// Closes a text that may span several lines. It stands on a line of its own, because neither the
// number of lines nor their length is written.
const QString StringEnd = QStringLiteral("$HNX$StringEnd");
// Written after the last entry of a print-text group. Reading does not depend on it: the entry
// count ends the group, and readPrintTexts() passes over this line while it looks for the next
// one.
const QString GroupEnd = QStringLiteral("$HNX$GroupEnd");
const QString UserTexts = QStringLiteral("$HNX$UserTexts");
const QString UserTextsEnd = QStringLiteral("$HNX$UserTextsEnd");
const QString CompleterTexts = QStringLiteral("$HNX$CompleterTexts");
const QString CompleterTextsEnd = QStringLiteral("$HNX$CompleterTextsEnd");

// How a value line turns into the stored setting.
enum Kind { Text, Integer, Boolean, Date, SemicolonList, BlankList };

// One value line of a section. The key is UTF-8, as some keys contain umlauts. A null default and
// an empty one differ on reading: an empty line for "language" (null) leaves the stored value
// alone, while an empty line for "PhotoAlbumUploadDialog/Host" ("") stores an empty text.
struct Item {
    const char *key;
    Kind kind;
    // Written for a missing key; null: an empty line, and an empty line read is not stored.
    const char *defaultValue;
};

// The file names only the marker, not the keys; a value belongs to a key by its position alone.
// Reordering the items would give the lines of existing files to other keys, and an added item
// would make reading an existing file take the following marker as its value.
struct Section {
    const char *marker;
    QList<Item> items;
};

// The sections of plain values in the order written; the two text sections follow the language.
const QList<Section> &plainSections()
{
    static const QList<Section> sections = {
        {"$HNX$TOK_ExportCompanylistSettings", {{"exportoptions_companylist", Text, nullptr}}},
        {"$HNX$TOK_PrintoutTableSettings",
         {{"MangelPrintDialog/Current Report", Boolean, nullptr},
          {"MangelPrintDialog/Selected Firma", Boolean, nullptr},
          {"MangelPrintDialog/Anonymous", Boolean, nullptr},
          {"MangelPrintDialog/Sort By Date", Boolean, nullptr},
          {"MangelPrintDialog/Sort Ascending", Boolean, nullptr},
          {"MangelPrintDialog/dateFilter", Boolean, nullptr},
          {"MangelPrintDialog/fromDate", Date, nullptr},
          {"MangelPrintDialog/toDate", Date, nullptr}}},
        {"$HNX$TOK_SelectedCompanies", {{"MangelPrintDialog/Firms", SemicolonList, nullptr}}},
        {"$HNX$NumberOfBackups", {{"file/NumberOfBackups", Integer, "4"}}},
        {"$HNX$FileSize4Warning", {{"file/FileSize", Integer, "100"}}},
        {"$HNX$ImageSize", {{"foto/imagesize", Integer, "1000"}}},
        {"$HNX$SketchSize", {{"sketch/width", Integer, "800"}, {"sketch/height", Integer, "600"}}},
        {"$HNX$TipSetting", {{"tips/showTipsOnStart", Boolean, "false"}, {"tips/lastShownTip", Integer, "-1"}}},
        {"$HNX$TOK_PhotoalbumUploadSettings",
         {{"PhotoAlbumUploadDialog/Layout-Index", Integer, "0"},
          {"PhotoAlbumUploadDialog/Layout", Text, ""},
          {"PhotoAlbumUploadDialog/Host", Text, ""},
          {"PhotoAlbumUploadDialog/User-ID", Text, ""},
          {"PhotoAlbumUploadDialog/Filename", Text, ""}}},
        {"$HNX$Language", {{"language", Integer, nullptr}}},
        {"$HNX$PrintSettings",
         {{"Printout/Kopfzeile", Text, "Arial, 10,-1,5,75,0,0,0,0,0"},
          {"Printout/Überschriften", Text, "Arial,17,-1,5,75,0,0,0,0,0"},
          {"Printout/Normaltext", Text, "Arial,9,-1,5,50,0,0,0,0,0"},
          {"Printout/Fußzeile", Text, "Arial, 7,-1,5,50,0,0,0,0,0"},
          {"Printout/Left Margin", Integer, "20"},
          {"Printout/Right Margin", Integer, "15"},
          {"Printout/Top Margin", Integer, "10"},
          {"Printout/Bottom Margin", Integer, "15"}}},
    };
    return sections;
}

// The company output formats, with the defaults the program itself uses for a missing key (the
// last field of each format bracketed), so that a round trip does not change the formats.
const Section &companyFormatSection()
{
    static const Section section = {"$HNX$TOK_CompanyFormatSettings",
                                    {{"CompanyOutputFormats/format1Field1", Text, "empty"},
                                     {"CompanyOutputFormats/format1Field2", Text, "company"},
                                     {"CompanyOutputFormats/format1Field3", Text, "type"},
                                     {"CompanyOutputFormats/format1Field2InBrackets", Boolean, "false"},
                                     {"CompanyOutputFormats/format1Field3InBrackets", Boolean, "true"},
                                     {"CompanyOutputFormats/format2Field1", Text, "empty"},
                                     {"CompanyOutputFormats/format2Field2", Text, "lastname"},
                                     {"CompanyOutputFormats/format2Field3", Text, "company"},
                                     {"CompanyOutputFormats/format2Field4", Text, "type"},
                                     {"CompanyOutputFormats/format2Field3InBrackets", Boolean, "false"},
                                     {"CompanyOutputFormats/format2Field4InBrackets", Boolean, "true"}}};
    return section;
}

// Kept apart from the plain sections because writeSections() leaves out each of these whose key is
// not stored, instead of writing an empty line for it.
const QList<Section> &columnWidthSections()
{
    static const QList<Section> sections = {
        {"$HNX$TOK_Company1Columnwidths", {{"Geometries/ProjectData/Company1ColumnWidths", BlankList, nullptr}}},
        {"$HNX$TOK_Company2Columnwidths", {{"Geometries/ProjectData/Company2ColumnWidths", BlankList, nullptr}}},
    };
    return sections;
}

// The setting of a key that has a dialog range, else null.
const HNXSetting *boundedSetting(const QString &key)
{
    // Settings without a range are passed over even when the key matches, so null tells the
    // callers to take the number as it stands.
    for (const HNXSetting *setting : HNXSettingKeys::all()) {
        if (setting->bounded() && setting->key() == key)
            return setting;
    }
    return nullptr;
}

// Gives the one line that stands for a setting. A missing key yields its default:
// "file/NumberOfBackups" gives "4", while "language", with a null default, gives an empty line
// that readSection() skips again.
QString itemText(const QSettings &settings, const Item &item)
{
    const QString key = QString::fromUtf8(item.key);
    if (!settings.contains(key))
        return QString::fromUtf8(item.defaultValue);
    const QVariant value = settings.value(key);
    switch (item.kind) {
    case Integer:
        // A setting with a range is asked through its own object rather than taken raw from the
        // store.
        if (const HNXSetting *setting = boundedSetting(key))
            return QString::number(setting->value(settings).toInt());
        return QString::number(value.toInt());
    case Boolean:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Date: {
        const QDate date = value.toDate();
        // An invalid date becomes an empty line, which reading treats as a value that was not
        // there.
        return date.isValid() ? date.toString(Qt::ISODate) : QString();
    }
    case SemicolonList: {
        QString text;
        // Each element is followed by the separator, the last one too: "A" and "B" become "A;B;".
        // itemValue() drops the empty piece this leaves at the end.
        for (const QString &element : value.toStringList())
            text += element + QLatin1Char(';');
        return text;
    }
    case BlankList: {
        QString text;
        for (const QString &element : value.toStringList())
            text += element + QLatin1Char(' ');
        return text;
    }
    case Text:
        break;
    }
    // A font may be stored as a QFont object instead of text; it is then written in the
    // comma-separated form that the print defaults have as well.
    if (value.userType() == QMetaType::QFont)
        return value.value<QFont>().toString();
    return value.toString();
}

void writeSection(QTextStream &out, const QSettings &settings, const Section &section)
{
    out << section.marker << '\n';
    // Each item takes exactly one line, even when its text is empty, because readSection() counts
    // lines to find the key.
    for (const Item &item : section.items)
        out << itemText(settings, item) << '\n';
}

// The keys the word lists keep as numbers. Read back from the store's text form they come as
// texts; they are written as "int" all the same, so that the file does not depend on whether
// the store was read from disk.
bool isIntegerWordListKey(const QString &key)
{
    static const QStringList names = {
        QLatin1String(HNXSettingKeys::listArraySizeKey), QLatin1String(HNXSettingKeys::listEnabledKey),
        QLatin1String(HNXSettingKeys::listRegIdxKey),    QLatin1String(HNXSettingKeys::listColumnIdKey),
        QLatin1String(HNXSettingKeys::listTableIdKey),   QLatin1String(HNXSettingKeys::listInitKey)};
    // Only the part after the last slash decides, so the same name counts in whatever list or
    // array element it stands.
    return names.contains(key.section(QLatin1Char('/'), -1));
}

// Names the type that readWordLists() uses to read the value back. A text "12" becomes "int" under
// one of the numeric keys but stays "QString" under another key, so a word made of digits remains
// a word.
QString wordListTypeName(const QString &key, const QVariant &value)
{
    if (value.userType() == QMetaType::QString) {
        bool isNumber = false;
        value.toString().toInt(&isNumber);
        if (isNumber && isIntegerWordListKey(key))
            return QStringLiteral("int");
    }
    return QString::fromLatin1(value.typeName());
}

// Writes for each language the group name, the version, the array name and the entry count, then
// two texts per entry, each closed by its end mark. readPrintTexts() expects exactly this order.
void writePrintTexts(QTextStream &out, QSettings &settings)
{
    out << UserTexts << '\n';
    for (int code : HNXSettingKeys::exchangedLanguageCodes()) {
        const QString group = HNXSettingKeys::printTextsGroup(code);
        settings.beginGroup(group);
        // A language without any stored print text is left out entirely, so loading the file does
        // not touch that group.
        if (!settings.allKeys().isEmpty()) {
            out << group << '\n'
                << settings.value(QLatin1String(HNXSettingKeys::printTextsVersionKey), -1).toInt() << '\n'
                << HNXSettingKeys::listValuesArray << '\n';
            const int count = settings.beginReadArray(QLatin1String(HNXSettingKeys::listValuesArray));
            out << count << '\n';
            for (int i = 0; i < count; ++i) {
                settings.setArrayIndex(i);
                out << settings.value(QLatin1String(HNXSettingKeys::listEntryKey)).toString() << '\n'
                    << StringEnd << '\n';
                out << settings.value(QLatin1String(HNXSettingKeys::listTranslatedEntryKey)).toString() << '\n'
                    << StringEnd << '\n';
            }
            // The array was opened inside the group and has to be closed first; QSettings keeps
            // both on one nesting stack.
            settings.endArray();
            out << GroupEnd << '\n';
        }
        settings.endGroup();
    }
    out << UserTextsEnd << '\n';
}

// Writes the word lists key by key rather than as arrays: full path, type name, value. allKeys()
// also returns the keys of nested groups, so the elements of the lists and their sizes come along
// as ordinary keys.
void writeWordLists(QTextStream &out, QSettings &settings)
{
    out << CompleterTexts << '\n';
    for (int code : HNXSettingKeys::exchangedLanguageCodes()) {
        const QString group = HNXSettingKeys::completerGroup(code);
        settings.beginGroup(group);
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            const QVariant value = settings.value(key);
            const QString type = wordListTypeName(key, value);
            out << group << '/' << key << '\n' << type << '\n' << value.toString() << '\n';
            // Only texts get an end mark, since they may contain line breaks; the other values
            // take one line.
            if (type == QLatin1String("QString"))
                out << StringEnd << '\n';
        }
        settings.endGroup();
    }
    out << CompleterTextsEnd << '\n';
}

// Holds the writer that save() uses in place of writeSections(). Being local to the function, it
// is constructed at the first call, independent of the order in which other static objects are
// initialised. While it is empty, writeSections() does the work.
HNXSettingsFile::SectionWriter &sectionWriter()
{
    static HNXSettingsFile::SectionWriter writer;
    return writer;
}

// --- reading ---------------------------------------------------------------------------------

class LineReader
{
public:
    // Keeps a reference only, so the stream has to outlive the reader.
    explicit LineReader(QTextStream &in) : m_in(in) {}
    bool atEnd() const { return m_in.atEnd(); }
    bool failed() const { return m_failed; }
    int line() const { return m_line; }
    // The next line; past the end the reading fails and the counter names the missing line.
    QString next()
    {
        ++m_line;
        // A failure stays set and every later call returns an empty text. Callers can therefore
        // read several lines in a row and check failed() once, before they use any of them.
        if (m_failed || m_in.atEnd()) {
            m_failed = true;
            return QString();
        }
        return m_in.readLine();
    }
    // Lines up to the first that is exactly the end mark, joined by line breaks.
    QString text()
    {
        // The lines "a", "b" and the end mark give "a\nb"; one empty line before the mark gives
        // the empty text. When the file ends before the mark, the part read so far is returned, so
        // callers have to check failed() before using it.
        QStringList lines;
        for (QString line = next(); !m_failed && line != StringEnd; line = next())
            lines << line;
        return lines.join(QLatin1Char('\n'));
    }

private:
    QTextStream &m_in;
    int m_line = 0;
    bool m_failed = false;
};

// What a parsed file stores: plain writes in order, and word-list counts that only grow.
struct Plan {
    // Applied in this order, so for a key that occurs twice the later value stands.
    QList<QPair<QString, QVariant>> writes;
    // Sizes are held back because whether they are stored depends on the size in the store at the
    // time of apply().
    QList<QPair<QString, QVariant>> growingSizes;
    // Tells apply() that the output formats have to be read again from the store.
    bool companyFormats = false;
    // Set by any known marker; load() uses it to tell a settings file from other text.
    bool anySection = false;
};

// Turns a line into the value to store, before any range is applied. A number that cannot be read
// becomes 0. Booleans stay the text "true" or "false", which QVariant::toBool() understands.
QVariant itemValue(const Item &item, const QString &line)
{
    switch (item.kind) {
    case Integer:
        return line.trimmed().toInt();
    case Boolean:
    case Text:
        return line;
    case Date:
        return QDate::fromString(line.trimmed(), Qt::ISODate);
    case SemicolonList:
        // Every element ends with ';': the piece after the last one is no element.
        return line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    case BlankList:
        return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return line;
}

// Reads one line per item in the order of the table. When the lines run out it just returns: the
// values already in the plan do no harm, since parse() then fails and the plan is dropped.
void readSection(LineReader &reader, const Section &section, Plan &plan)
{
    for (const Item &item : section.items) {
        const QString line = reader.next();
        if (reader.failed())
            return;
        // A key without a default was missing when the file was written: keep what is stored.
        if (!item.defaultValue && line.isEmpty())
            continue;
        const QString key = QString::fromUtf8(item.key);
        QVariant value = itemValue(item, line);
        // A value outside a dialog's range (a huge backup count) would drive loops later.
        // Read as a 64-bit number first, so that a text beyond an int lands at the top end too.
        if (const HNXSetting *setting = boundedSetting(key)) {
            // toInt() turns "99999999999" into 0, which no longer shows that the number was too
            // large; hence the text itself is clamped first. The value from itemValue() is clamped
            // only when the text does not give an int.
            const QVariant fromText = setting->clamped(line.trimmed());
            value = fromText.userType() == QMetaType::Int ? fromText : setting->clamped(value);
        }
        plan.writes.append({key, value});
    }
}

// The print-text group of an exchanged language ("printTexts_42"), else empty.
bool isPrintTextsGroup(const QString &name)
{
    for (int code : HNXSettingKeys::exchangedLanguageCodes()) {
        if (name == HNXSettingKeys::printTextsGroup(code))
            return true;
    }
    return false;
}

// Accepts only keys below the word-list group of an exchanged language, with at least one
// character after the slash. This keeps the word-list section, which carries full key paths, from
// writing other settings.
bool isWordListKey(const QString &key)
{
    for (int code : HNXSettingKeys::exchangedLanguageCodes()) {
        const QString prefix = HNXSettingKeys::completerGroup(code) + QLatin1Char('/');
        if (key.startsWith(prefix) && key.size() > prefix.size())
            return true;
    }
    return false;
}

void readPrintTexts(LineReader &reader, Plan &plan, HNXSettingsFile::LoadResult &result)
{
    for (;;) {
        const QString line = reader.next();
        if (reader.failed() || line == UserTextsEnd)
            return;
        // Passes over everything up to the next group, including the end mark of the group before.
        if (!line.startsWith(QLatin1String("printTexts_")))
            continue;
        const QString version = reader.next();
        const QString arrayName = reader.next();
        const int count = reader.next().trimmed().toInt();
        QList<QPair<QString, QString>> entries;
        // The count comes from the file; checking failed() ends the loop at the end of the file
        // when the count is larger than the entries that follow.
        for (int i = 0; i < count && !reader.failed(); ++i) {
            const QString centry = reader.text();
            const QString transEntry = reader.text();
            entries.append({centry, transEntry});
        }
        if (reader.failed())
            return;
        // Only the print texts of the program's languages, in their one array.
        if (!isPrintTextsGroup(line) || arrayName != QLatin1String(HNXSettingKeys::listValuesArray)) {
            // The group is refused only after its entries were read, so that the reader already
            // stands behind them and the next group is found.
            ++result.rejectedKeys;
            continue;
        }
        const QString values = QLatin1String(HNXSettingKeys::listValuesArray);
        plan.writes.append(
            {line + QLatin1Char('/') + QLatin1String(HNXSettingKeys::printTextsVersionKey), version.trimmed().toInt()});
        // Together with the elements below, this is the layout in which beginReadArray() finds an
        // array: a size key and elements numbered from 1, so the entry at i = 0 goes under "1".
        plan.writes.append(
            {QStringLiteral("%1/%2/").arg(line, values) + QLatin1String(HNXSettingKeys::listArraySizeKey), count});
        for (int i = 0; i < entries.size(); ++i) {
            const QString element = QStringLiteral("%1/%2/%3/").arg(line, values).arg(i + 1);
            plan.writes.append({element + QLatin1String(HNXSettingKeys::listEntryKey), entries.at(i).first});
            plan.writes.append({element + QLatin1String(HNXSettingKeys::listTranslatedEntryKey), entries.at(i).second});
        }
    }
}

// Reads records of key, type and value until the end mark. The value is consumed before the key is
// judged, so a refused record leaves the reader at the start of the next one.
void readWordLists(LineReader &reader, Plan &plan, HNXSettingsFile::LoadResult &result)
{
    for (;;) {
        const QString first = reader.next();
        if (reader.failed() || first == CompleterTextsEnd)
            return;
        const QString key = first.trimmed();
        const QString type = reader.next().trimmed();
        if (reader.failed())
            return;
        // Remembered before the value is read, because reading moves the counter on and an unknown
        // type is reported by the line of its name.
        const int typeLine = reader.line();
        QVariant value;
        bool isSize = false;
        if (type == QLatin1String("int")) {
            value = reader.next().trimmed().toInt();
            isSize = key.endsWith(QLatin1String("size"));
        } else if (type == QLatin1String("qlonglong")) {
            value = reader.next().trimmed().toLongLong();
            isSize = key.endsWith(QLatin1String("size"));
        } else if (type == QLatin1String("QString")) {
            value = reader.text();
        } else if (type == QLatin1String("bool")) {
            // Kept as text, like the booleans of the plain sections.
            value = reader.next().trimmed();
        } else {
            // The value of an unknown type is taken to be a single line and skipped, so that the
            // next line is read as a key again.
            result.unknownTypeLines.append(typeLine);
            reader.next();
            continue;
        }
        if (reader.failed())
            return;
        if (!isWordListKey(key)) {
            ++result.rejectedKeys;
            continue;
        }
        // An element beyond what a list can hold is no list's: taken whole, it would only slow
        // every start.
        if (completerKeyBeyondBound(key))
            continue;
        if (isSize)
            plan.growingSizes.append({key, value});
        else
            plan.writes.append({key, value});
    }
}

// Looks for markers line by line and leaves the lines below each to the matching reader. A line
// that is no known marker is passed over, so a section unknown here is skipped along with its
// values. Reaching the end between sections is the regular end; reaching it inside one fails the
// whole file.
bool parse(QTextStream &in, Plan &plan, HNXSettingsFile::LoadResult &result)
{
    LineReader reader(in);
    QList<Section> sections = plainSections();
    sections << companyFormatSection() << columnWidthSections();
    while (!reader.atEnd()) {
        const QString line = reader.next();
        const QString marker = line.trimmed();
        if (marker == UserTexts) {
            plan.anySection = true;
            readPrintTexts(reader, plan, result);
        } else if (marker == CompleterTexts) {
            plan.anySection = true;
            readWordLists(reader, plan, result);
        } else {
            for (const Section &section : qAsConst(sections)) {
                if (marker != QLatin1String(section.marker))
                    continue;
                plan.anySection = true;
                // Compares addresses, not texts. That works because the copied Section still
                // points to the same marker literal as the static one.
                plan.companyFormats = plan.companyFormats || section.marker == companyFormatSection().marker;
                readSection(reader, section, plan);
                break;
            }
        }
        if (reader.failed()) {
            result.status = HNXSettingsFile::LoadResult::UnexpectedEnd;
            result.line = reader.line();
            return false;
        }
    }
    return true;
}

// Stores a completely parsed plan and then brings the running program up to date. The order
// matters: the old lists go first, then the values are written, then the sizes compared, and only
// then is anything read back.
void apply(const Plan &plan, bool replaceWordLists)
{
    {
        QSettings settings;
        // Has to come before the writes, or it would remove the lists just loaded. With the old
        // sizes gone, the comparison below starts from 0 and takes each positive size from the
        // file.
        if (replaceWordLists) {
            for (int code : HNXSettingKeys::exchangedLanguageCodes())
                settings.remove(HNXSettingKeys::completerGroup(code));
        }
        for (const auto &write : plan.writes)
            settings.setValue(write.first, write.second);
        for (const auto &size : plan.growingSizes) {
            // With 5 entries stored and 3 in the file the size stays 5, so the stored entries 4
            // and 5 remain reachable; with 8 in the file it becomes 8.
            if (size.second.toLongLong() > settings.value(size.first, 0).toLongLong())
                settings.setValue(size.first, size.second);
        }
        if (plan.companyFormats)
            readCompanyOutputFormats(settings);
        // Brings the values to the store before the calls below, which are not handed this
        // settings object.
        settings.sync();
    }
    // Sizes only grow here, and a file may claim more than it carries.
    healCompleterListSizes();
    // Without a main window there are no completers to set up; the values are stored all the same.
    if (g_mainWindow)
        g_mainWindow->setupCompleters();
    CMfConfig::instance()->reload();
    HNXSettingsFile::columnWidthsReloadPending = true;
}
} // namespace

// Replaces the writer for all later calls of save(); an empty writer brings writeSections() back.
void HNXSettingsFile::setSectionWriter(SectionWriter writer)
{
    sectionWriter() = std::move(writer);
}

// Writes the sections in a fixed order, though parse() accepts them in any. The return value says
// nothing about the stream; save() checks its status after flushing.
bool HNXSettingsFile::writeSections(QTextStream &out)
{
    QSettings settings;
    for (const Section &section : plainSections())
        writeSection(out, settings, section);
    writePrintTexts(out, settings);
    writeWordLists(out, settings);
    writeSection(out, settings, companyFormatSection());
    for (const Section &section : columnWidthSections()) {
        if (settings.contains(QString::fromUtf8(section.items.first().key)))
            writeSection(out, settings, section);
    }
    return true;
}

// The target is written only after the content is complete, so a failing section writer leaves an
// existing file alone. The reason is set only when writing was attempted, not for an empty name or
// a failed section writer.
bool HNXSettingsFile::save(const QString &fileName, QString *why)
{
    if (fileName.isEmpty())
        return false;
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    QTextStream out(&buffer);
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(false);
    const bool written = sectionWriter() ? sectionWriter()(out) : writeSections(out);
    // The stream buffers its output; without the flush the end of the content could be missing and
    // the status below would be checked too early.
    out.flush();
    if (!written || out.status() != QTextStream::Ok)
        return false;
    // Written whole through the door of its folder (the private data folder for the backups).
    QString refusal;
    const bool saved = HNXOutputFile(fileName).write(content, true, &refusal);
    if (why)
        *why = refusal;
    return saved;
}

// Nothing is stored before the last check has passed; each earlier return leaves the settings as
// they were, with the cause in the status.
HNXSettingsFile::LoadResult HNXSettingsFile::load(const QString &fileName, bool replaceWordLists)
{
    LoadResult result;
    // Only a regular file is read: a pipe or a device under the chosen name would hold the read
    // for good, and what the file is comes from the opened descriptor.
    QFile file(fileName);
    if (!HNXRegularFile::openForReading(file)) {
        result.notAFile = HNXDiaryFolder::kindUnlessRegular(fileName);
        result.status = LoadResult::CannotOpen;
        return result;
    }
    file.setTextModeEnabled(true);
    QTextStream in(&file);
    in.setCodec("UTF-8");
    Plan plan;
    if (!parse(in, plan, result))
        return result;
    // To the text stream a read error looks like the end of the file. If it falls between two
    // sections, parse() succeeds with only part of the settings, so the file itself has to be
    // asked.
    if (file.error() != QFile::NoError) {
        result.status = LoadResult::CannotOpen;
        return result;
    }
    // Text with no section at all is not a settings file; an empty file simply changes nothing.
    if (!plan.anySection && file.size() > 0) {
        result.status = LoadResult::NoSettings;
        return result;
    }
    apply(plan, replaceWordLists);
    return result;
}
