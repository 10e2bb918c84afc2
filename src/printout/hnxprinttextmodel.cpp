/*
 * Holds the replaceable print texts as a two-column table and keeps them in QSettings. Callers ask
 * by id through text(), which goes from the id to the default text and from there to the row with
 * its replacement, so ids that share a default text share one replacement. setDefaults() builds
 * the rows and load() merges stored replacements into them, so the defaults have to be in place
 * first. setData() changes the rows in memory, where text() sees the edit at once, and save()
 * makes it permanent.
 */
#include "hnxprinttextmodel.h"

#include "hnxprompt.h"
#include "hnxsettingkeys.h"

#include <QColor>
#include <QRegularExpression>
#include <QSettings>

namespace
{
// load() and save() share these keys; changing one makes the texts already stored under it
// unreadable.
const char *const ValuesArray = HNXSettingKeys::listValuesArray;
const char *const VersionKey = HNXSettingKeys::printTextsVersionKey;
const char *const DefaultKey = HNXSettingKeys::listEntryKey;
const char *const PrintedKey = HNXSettingKeys::listTranslatedEntryKey;

// Exact, case-sensitive search for the row of a default text; -1 when there is none.
int indexOfRow(const QList<PrintTextRow> &rows, const QString &defaultText)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).defaultText == defaultText)
            return i;
    }
    return -1;
}
} // namespace

HNXPrintTextModel::HNXPrintTextModel(const QStringList &defaults, QObject *parent)
    : QAbstractTableModel(parent), defaults(defaults)
{
    // load() accepts only stored entries whose default text already has a row, so the rows must be
    // built before it runs.
    setDefaults(defaults);
    load();
}

QString HNXPrintTextModel::settingsGroup()
{
    // Worked out on each call, so load() and save() use the language that is set at that moment.
    return HNXSettingKeys::printTextsGroup(HNXSettingKeys::language.toInt());
}

// Rebuilds the rows with each printed text equal to its default. The member defaults, which text()
// indexes by id, is not touched here.
void HNXPrintTextModel::setDefaults(const QStringList &texts)
{
    beginResetModel();
    rows.clear();
    // One row per distinct text: a replacement belongs to the default text, so a second row with
    // the same text could only disagree with the first. Ids without a text get no row.
    for (const QString &text : texts) {
        if (!text.isEmpty() && indexOfRow(rows, text) < 0)
            rows.append({text, text});
    }
    endResetModel();
}

bool HNXPrintTextModel::load()
{
    modified = false;
    QSettings settings;
    settings.beginGroup(settingsGroup());
    const int version = settings.value(VersionKey, -1).toInt();
    // An entry without a version reads as -1 and counts as outdated. The array is then not opened
    // at all, which is why endArray() below depends on the same version test.
    const int n = version < HNXSettingKeys::printTextsVersion ? 0 : settings.beginReadArray(ValuesArray);
    if (n == 0) {
        if (version >= HNXSettingKeys::printTextsVersion)
            settings.endArray();
        settings.endGroup();
        return false;
    }

    const QList<PrintTextRow> old = rows;
    QStringList unmatched;
    for (const PrintTextRow &row : old)
        unmatched << row.defaultText;
    rows.clear();
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        const QString c = settings.value(DefaultKey).toString();
        const QString t = settings.value(PrintedKey).toString();
        // Stored entries whose default text has no row any more are dropped. Taking the text out
        // of the list also makes the first of several equal entries win.
        if (unmatched.contains(c)) {
            unmatched.removeAll(c);
            rows.append({c, t});
        }
    }
    // Texts the stored array lacks (added since it was written) keep their rows and positions.
    for (const QString &u : qAsConst(unmatched)) {
        // Example: with the rows A, B, C and a stored array of C, A, the loop above gives C, A; B
        // then goes back to its old index 1, giving C, B, A. The row is copied from the old list,
        // so it keeps its current printed text, which need not be the default.
        const int k = indexOfRow(old, u);
        if (k >= 0)
            rows.insert(qMin(k, rows.size()), old.at(k));
    }
    settings.endArray();
    settings.endGroup();
    return true;
}

bool HNXPrintTextModel::save()
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    // An empty key removes everything in the current group, so a shorter array leaves no old
    // entries behind.
    settings.remove(QString());
    settings.setValue(VersionKey, HNXSettingKeys::printTextsVersion);
    settings.beginWriteArray(ValuesArray, rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(DefaultKey, rows.at(i).defaultText);
        settings.setValue(PrintedKey, rows.at(i).printedText);
    }
    settings.endArray();
    settings.endGroup();
    // Writes the changes out now, so that status() can report a failed write. On an error modified
    // keeps its value and the edits still count as unsaved.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    modified = false;
    return true;
}

QString HNXPrintTextModel::text(int id) const
{
    if (id < 0 || id >= defaults.size())
        return QString();
    // An id is a position in defaults, not a row number. With the defaults "A", "", "A", "B", ids
    // 0 and 2 both use row 0, id 3 uses row 1, and id 1 has no row and gives its own empty text.
    const QString &d = defaults.at(id);
    const int row = indexOfRow(rows, d);
    return row >= 0 ? rows.at(row).printedText : d;
}

QMap<QString, QString> HNXPrintTextModel::textMap() const
{
    QMap<QString, QString> map;
    for (const PrintTextRow &row : rows)
        map[row.defaultText] = row.printedText;
    return map;
}

int HNXPrintTextModel::rowCount(const QModelIndex &) const
{
    return rows.size();
}

int HNXPrintTextModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant HNXPrintTextModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const PrintTextRow &row = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == 0)
            return row.defaultText;
        if (index.column() == 1)
            return row.printedText;
        break;
    case Qt::ForegroundRole:
        if (index.column() == 0)
            return QColor(Qt::black);
        if (index.column() == 1)
            return QColor(Qt::red);
        break;
    default:
        break;
    }
    return QVariant();
}

QStringList HNXPrintTextModel::placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("(%[0-9]+)"));
    QStringList found;
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch match = placeholder.match(text, from);
        if (!match.hasMatch())
            break;
        found << match.captured(1);
        // The search goes on just behind the percent sign. The digits are matched greedily, so "%1
        // von %12" gives "%1" and "%12", and the "%1" inside "%12" is not found separately.
        from = match.capturedStart(1) + 1;
    }
    return found;
}

bool HNXPrintTextModel::samePlaceholders(const QString &defaultText, const QString &text)
{
    // Each placeholder of the default text uses up one of the new text. For "%1 %1 %2" against "%2
    // %1" the second "%1" finds no partner and the result is false; anything left over at the end
    // fails as well.
    QStringList remaining = placeholders(text);
    for (const QString &p : placeholders(defaultText)) {
        if (!remaining.removeOne(p))
            return false;
    }
    return remaining.isEmpty();
}

bool HNXPrintTextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole || index.row() >= rows.size())
        return false;
    PrintTextRow &row = rows[index.row()];
    const QString v = value.toString();
    // Printouts fill the placeholders in later, so a differing set needs the user's consent. Any
    // answer other than 0 leaves the row unchanged.
    if (!samePlaceholders(row.defaultText, v)) {
        const int answer = HNXPrompt::custom(
            nullptr, QMessageBox::Warning, tr("Fehler in Parametern"),
            tr("Anzahl oder Format der Parameter stimmt nicht!\nMöchten Sie den Text trotzdem ändern?"),
            {tr("Text ändern"), tr("Abbrechen")}, 0, 1);
        if (answer != 0)
            return false;
    }
    row.printedText = v;
    modified = true;
    emit dataChanged(index, index, {});
    return true;
}

QVariant HNXPrintTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section;
    if (section == 0)
        return tr("Vorlage");
    if (section == 1)
        return tr("Druckausgabe");
    return QVariant();
}

Qt::ItemFlags HNXPrintTextModel::flags(const QModelIndex &index) const
{
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}
