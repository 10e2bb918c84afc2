#include "hnxxmlsettings.h"

#include "hnxcompleterlists.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString g_xmlSettingsError;

namespace
{
const QString RootElement = QStringLiteral("Settings");
const QString IndexPrefix = QStringLiteral("value_");

// Two names of the Spanish lists that the mobile app spells its own way.
struct SpecialName {
    const char *key;
    const char *element;
};
const SpecialName SpecialNames[] = {
    {"Equipo, máquina", "Equipo_máquina"},
    {"Nº índice", "No_índice"},
};

bool isAsciiLetter(uint c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Letters outside ASCII that both our reader and other XML parsers accept in names.
bool isNameLetter(uint c)
{
    const bool inRange = (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
                         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x3001 && c <= 0xD7FF) ||
                         (c >= 0xF900 && c <= 0xFDCF);
    return inRange && QChar::isLetter(c);
}

bool isNameChar(uint c, bool first)
{
    if (isAsciiLetter(c) || isNameLetter(c))
        return true;
    return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.');
}

bool isIndex(const QString &part)
{
    if (part.isEmpty())
        return false;
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString elementName(const QString &part)
{
    if (isIndex(part))
        return IndexPrefix + part;
    for (const SpecialName &special : SpecialNames) {
        if (part == QString::fromUtf8(special.key))
            return QString::fromUtf8(special.element);
    }
    QString name;
    const QVector<uint> chars = part.toUcs4();
    for (int i = 0; i < chars.size(); ++i) {
        const uint c = chars.at(i);
        if (c == ' ')
            name += QLatin1Char('_');
        else if (isNameChar(c, i == 0))
            name += QString::fromUcs4(&c, 1);
        else
            name += QStringLiteral("_x%1_").arg(
                QString::number(c, 16).toUpper().rightJustified(c > 0xFFFF ? 8 : 4, QLatin1Char('0')));
    }
    return name;
}

QString keyPart(const QString &element)
{
    if (element.startsWith(IndexPrefix) && isIndex(element.mid(IndexPrefix.size())))
        return element.mid(IndexPrefix.size());
    for (const SpecialName &special : SpecialNames) {
        if (element == QString::fromUtf8(special.element))
            return QString::fromUtf8(special.key);
    }
    static const QRegularExpression escaped(QStringLiteral("_x([0-9A-Fa-f]{8}|[0-9A-Fa-f]{4})_"));
    QString part;
    int from = 0;
    auto plain = [&part](const QString &text) { part += QString(text).replace(QLatin1Char('_'), QLatin1Char(' ')); };
    QRegularExpressionMatchIterator it = escaped.globalMatch(element);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        plain(element.mid(from, match.capturedStart() - from));
        const uint c = match.captured(1).toUInt(nullptr, 16);
        part += QString::fromUcs4(&c, 1);
        from = match.capturedEnd();
    }
    plain(element.mid(from));
    return part;
}

// Characters XML 1.0 cannot carry at all; a value keeps everything else.
QString xmlText(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (QChar c : value) {
        const ushort u = c.unicode();
        if (u >= 0x20 || u == '\t' || u == '\n' || u == '\r')
            text += c;
    }
    return text;
}

} // namespace

bool readXmlSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    g_xmlSettingsError.clear();
    QXmlStreamReader reader(&device);
    // The key of the open elements below the root, and where each element's part begins in it:
    // a deeply nested file is read in time linear in its size, as no key is joined anew.
    QString key;
    QVector<int> partStarts;
    QString text; // text of the innermost open element
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root holds the keys whatever it is called; below it every element is a key part,
            // also one called "Settings".
            if (depth++ > 0) {
                const int start = key.size();
                if (!partStarts.isEmpty())
                    key += QLatin1Char('/');
                partStarts << start;
                key += keyPart(reader.name().toString());
            }
            text.clear();
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (--depth > 0 && !partStarts.isEmpty()) {
                // A list's elements beyond what a list holds are not even kept in memory.
                if (!text.trimmed().isEmpty() && !completerKeyBeyondBound(key))
                    map.insert(key, text);
                key.truncate(partStarts.takeLast());
            }
            text.clear();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        g_xmlSettingsError = reader.errorString() + QStringLiteral(" at line ") + QString::number(reader.lineNumber());
        map.clear();
        return false;
    }
    return true;
}

bool writeXmlSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(RootElement);
    QStringList open; // element names of the previous key
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        QStringList names;
        for (const QString &part : it.key().split(QLatin1Char('/')))
            names << elementName(part);
        int common = 0;
        // The previous key's innermost element holds a value, never further elements.
        while (common < open.size() - 1 && common < names.size() - 1 && open.at(common) == names.at(common))
            ++common;
        for (int i = open.size(); i > common; --i)
            writer.writeEndElement();
        for (int i = common; i < names.size(); ++i)
            writer.writeStartElement(names.at(i));
        writer.writeCharacters(xmlText(it.value().toString()));
        open = names;
    }
    for (int i = 0; i < open.size(); ++i)
        writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return !writer.hasError();
}

QSettings::Format xmlSettingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("xml"), readXmlSettings, writeXmlSettings, Qt::CaseSensitive);
    return format;
}
