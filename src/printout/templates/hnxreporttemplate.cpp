/*
 * Turns a report's XML into an HNXReportTemplate in a single forward pass. load() reads the file
 * and hands its bytes to parse(), which resets the template and runs a TemplateReader that writes
 * straight into it. The reader's methods take an element's attributes while the stream stands on
 * its start tag and then consume the element up to its end tag. The first fault is kept with its
 * line, and the reading loops stop on it through ok(). As nothing is read twice, page fonts and
 * queries must stand before the elements that use them.
 */
#include "hnxreporttemplate.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace
{
// Reads the XML into the template, element by element; the first fault stops it.
class TemplateReader
{
    Q_DECLARE_TR_FUNCTIONS(HNXReportTemplate)

public:
    TemplateReader(const QByteArray &xml, const QString &language, HNXReportTemplate &target)
        : xml(xml), language(language), t(target)
    {
    }

    bool read()
    {
        if (!xml.readNextStartElement())
            return fail(tr("Die Datei enthält kein XML-Element."));
        if (xml.name() != QLatin1String("report"))
            return fail(tr("Das äußere Element muss <report> sein."));
        t.title = xml.attributes().value(QLatin1String("title")).toString();
        while (ok() && xml.readNextStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("page"))
                readPage();
            else if (name == QLatin1String("parameter"))
                readParameter();
            else if (name == QLatin1String("query"))
                readQuery();
            else if (name == QLatin1String("pageHeader"))
                t.hasPageHeader = readBand(t.pageHeader);
            else if (name == QLatin1String("pageFooter"))
                t.hasPageFooter = readBand(t.pageFooter);
            else if (name == QLatin1String("band"))
                readBandSection();
            else if (name == QLatin1String("detail"))
                readDetail();
            else
                unknownElement();
        }
        if (!ok())
            return false;
        // readNextStartElement() returns false both at the end of <report> and on malformed XML,
        // so only this check tells a complete template from a broken one.
        if (xml.hasError())
            return fail(xml.errorString());
        return true;
    }

    QString error;
    qint64 errorLine = 0;

private:
    bool ok() const { return error.isEmpty(); }

    // Returns false so that callers can return its result directly. A later fault does not replace
    // the first, whose line is taken from where the stream stands at that moment.
    bool fail(const QString &text)
    {
        if (error.isEmpty()) {
            error = text;
            errorLine = xml.lineNumber();
        }
        return false;
    }

    void unknownElement() { fail(tr("Unbekanntes Element <%1>.").arg(xml.name().toString())); }

    QString attribute(const char *name) const { return xml.attributes().value(QLatin1String(name)).toString(); }

    // A missing or blank attribute gives the fallback without a fault. The decimal sign is a point
    // whatever the system's locale: "12.5" is read as 12.5, while "12,5", "-1" and "10001" are
    // faults.
    double number(const char *name, double fallback)
    {
        const QString text = attribute(name).trimmed();
        if (text.isEmpty())
            return fallback;
        bool converted = false;
        const double value = text.toDouble(&converted);
        if (!converted || value < 0 || value > 10000) {
            fail(tr("Ungültige Zahl \"%1\" im Attribut %2.").arg(text, QLatin1String(name)));
            return fallback;
        }
        return value;
    }

    bool flag(const char *name, bool fallback)
    {
        const QString text = attribute(name).trimmed();
        if (text.isEmpty())
            return fallback;
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        fail(tr("Ungültiger Wert \"%1\" im Attribut %2.").arg(text, QLatin1String(name)));
        return fallback;
    }

    // Returns the name even when it is faulty; the caller carries on and the recorded fault ends
    // the reading afterwards. "_2nd" passes, "2nd" and an empty name do not.
    QString requiredName()
    {
        const QString name = attribute("name").trimmed();
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!plain.match(name).hasMatch())
            fail(tr("Element <%1> braucht einen Namen aus Buchstaben, Ziffern und _.").arg(xml.name().toString()));
        return name;
    }

    void readPage()
    {
        static const QHash<QString, QPageSize::PageSizeId> sizes{{QStringLiteral("A3"), QPageSize::A3},
                                                                 {QStringLiteral("A4"), QPageSize::A4},
                                                                 {QStringLiteral("A5"), QPageSize::A5},
                                                                 {QStringLiteral("Letter"), QPageSize::Letter},
                                                                 {QStringLiteral("Legal"), QPageSize::Legal}};
        const QString size = attribute("size").trimmed();
        if (!size.isEmpty()) {
            if (!sizes.contains(size))
                fail(tr("Unbekanntes Papierformat \"%1\".").arg(size));
            else
                t.pageSize = QPageSize(sizes.value(size));
        }
        const QString orientation = attribute("orientation").trimmed();
        if (orientation == QLatin1String("landscape"))
            t.orientation = QPageLayout::Landscape;
        else if (!orientation.isEmpty() && orientation != QLatin1String("portrait"))
            fail(tr("Unbekannte Ausrichtung \"%1\".").arg(orientation));
        // Each side falls back to its present value, so on the default margins left="10" alone
        // gives 10, 15, 15, 15.
        t.margins = QMarginsF(number("left", t.margins.left()), number("top", t.margins.top()),
                              number("right", t.margins.right()), number("bottom", t.margins.bottom()));
        // readText() copies these fonts into each element as it reads it, so a <page> that follows
        // a band no longer changes that band's texts.
        if (!attribute("font").isEmpty())
            t.fontFamily = attribute("font");
        t.fontSize = number("fontSize", t.fontSize);
        xml.skipCurrentElement();
    }

    void readParameter()
    {
        // The name has to be taken first, because readElementText() moves the stream to the end
        // tag, where the attributes are gone. A child element inside the text raises an XML error,
        // which read() reports.
        const QString name = requiredName();
        t.parameters << qMakePair(name, xml.readElementText());
    }

    void readQuery()
    {
        HNXReportQuery query;
        query.name = requiredName();
        // Names are compared with case. A duplicate is still appended below, but the fault makes
        // the whole parse fail.
        for (const HNXReportQuery &other : qAsConst(t.queries))
            if (other.name == query.name)
                fail(tr("Die Abfrage \"%1\" ist doppelt vorhanden.").arg(query.name));
        query.sql = xml.readElementText().trimmed();
        t.queries << query;
    }

    // Looks only at the queries read so far, so a <query> must precede the <detail> that uses it.
    // An empty name is refused as well, which keeps an empty section query reserved for bands
    // printed once.
    bool knownQuery(const QString &name)
    {
        for (const HNXReportQuery &query : qAsConst(t.queries))
            if (query.name == name)
                return true;
        return fail(tr("Die Abfrage \"%1\" ist nicht (vorher) vereinbart.").arg(name));
    }

    // The section's query stays empty, which marks it as printed once. A condition on the element
    // lands in the band's when, not in the section's.
    void readBandSection()
    {
        HNXReportSection section;
        readBand(section.band);
        t.sections << section;
    }

    void readDetail()
    {
        HNXReportSection section;
        section.query = attribute("query").trimmed();
        section.when = attribute("when");
        // The children can be left unread here, since the recorded fault stops the loop in read().
        if (!knownQuery(section.query))
            return;
        bool hasBand = false;
        while (ok() && xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("header"))
                section.hasHeader = readBand(section.header);
            else if (xml.name() == QLatin1String("band"))
                hasBand = readBand(section.band);
            else
                unknownElement();
        }
        if (ok() && !hasBand)
            fail(tr("Element <detail> braucht ein <band>."));
        t.sections << section;
    }

    // Serves page header, page footer, plain bands and both parts of a <detail>. Height and
    // condition must be read before the loop moves the stream to the children; the loop ends at
    // the band's own end tag.
    bool readBand(HNXReportBand &band)
    {
        band.height = number("height", 0);
        band.when = attribute("when");
        while (ok() && xml.readNextStartElement()) {
            HNXReportElement element;
            const auto name = xml.name();
            if (name == QLatin1String("text"))
                readText(element);
            else if (name == QLatin1String("line"))
                readLine(element);
            else if (name == QLatin1String("rect"))
                readRect(element);
            else if (name == QLatin1String("image"))
                readImage(element);
            else
                unknownElement();
            band.elements << element;
        }
        return ok();
    }

    void readBox(HNXReportElement &e)
    {
        e.x = number("x", 0);
        e.y = number("y", 0);
        e.width = number("width", 0);
        e.height = number("height", 0);
        e.when = attribute("when");
    }

    void readText(HNXReportElement &e)
    {
        e.kind = HNXReportElement::Text;
        readBox(e);
        // The page font is resolved here, so the element carries its final font and size.
        e.fontFamily = attribute("font").isEmpty() ? t.fontFamily : attribute("font");
        e.fontSize = number("size", t.fontSize);
        e.bold = flag("bold", false);
        e.italic = flag("italic", false);
        e.stretch = flag("stretch", false);
        e.border = flag("border", false);
        e.penWidth = number("borderWidth", e.penWidth);
        e.fillColor = colour("fill");
        const QString align = attribute("align").trimmed();
        int horizontal = Qt::AlignLeft;
        if (align == QLatin1String("center"))
            horizontal = Qt::AlignHCenter;
        else if (align == QLatin1String("right"))
            horizontal = Qt::AlignRight;
        else if (!align.isEmpty() && align != QLatin1String("left"))
            fail(tr("Unbekannte Ausrichtung \"%1\".").arg(align));
        e.alignment = horizontal | Qt::AlignTop;
        // Has to come last: it consumes the element's content, after which the attributes read
        // above are no longer available.
        e.text = languageText();
    }

    // The element's own text, or of its <tr lang="..."> children the one of the run's language
    // (else the one without language, else the first).
    QString languageText()
    {
        QString plain;
        QString unmarked;
        QString first;
        QString chosen;
        bool hasChoices = false;
        bool found = false;
        // atEnd() is also true after an XML error, so malformed input ends the loop and read()
        // reports it.
        while (ok() && !xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::Characters) {
                plain += xml.text();
            } else if (token == QXmlStreamReader::StartElement) {
                if (xml.name() != QLatin1String("tr")) {
                    unknownElement();
                    break;
                }
                const QString lang = attribute("lang").trimmed();
                const QString text = xml.readElementText().trimmed();
                if (!hasChoices)
                    first = text;
                hasChoices = true;
                // The first <tr> in the run's language wins and later ones are ignored. With
                // language "en" and children "de", unmarked, "en", the "en" text is chosen; with
                // "fr" the unmarked one is.
                if (!found && !lang.isEmpty() && lang == language) {
                    chosen = text;
                    found = true;
                } else if (lang.isEmpty()) {
                    unmarked = text;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                // readElementText() has already consumed each </tr>, so an end tag seen here
                // closes the surrounding element.
                break;
            }
        }
        // Once there is a <tr>, text standing outside the <tr> elements is dropped.
        if (!hasChoices)
            return plain.trimmed();
        // Tested by flag and not by content, so an empty translation in the run's language still
        // counts and prints nothing in place of another language.
        if (found)
            return chosen;
        return unmarked.isEmpty() ? first : unmarked;
    }

    // Only checks that Qt knows the colour, such as "red" or "#ff0000", and keeps it as text; a
    // missing attribute gives an empty string.
    QString colour(const char *name)
    {
        const QString text = attribute(name).trimmed();
        if (!text.isEmpty() && !QColor::isValidColor(text))
            fail(tr("Ungültige Farbe \"%1\".").arg(text));
        return text;
    }

    void readLine(HNXReportElement &e)
    {
        e.kind = HNXReportElement::Line;
        // The start point goes into x and y, which the other kinds use for their top left corner.
        // On a line, width is the pen's thickness and not an extent.
        e.x = number("x1", 0);
        e.y = number("y1", 0);
        e.x2 = number("x2", 0);
        e.y2 = number("y2", 0);
        e.penWidth = number("width", e.penWidth);
        e.when = attribute("when");
        xml.skipCurrentElement();
    }

    void readRect(HNXReportElement &e)
    {
        e.kind = HNXReportElement::Rect;
        readBox(e);
        // A rectangle has its frame unless border says otherwise, whereas a text has one only on
        // request.
        e.border = flag("border", true);
        e.penWidth = number("borderWidth", e.penWidth);
        e.fillColor = colour("fill");
        xml.skipCurrentElement();
    }

    void readImage(HNXReportElement &e)
    {
        e.kind = HNXReportElement::Image;
        readBox(e);
        e.imageId = attribute("id");
        const QString align = attribute("align").trimmed();
        // Without right or center the image is aligned left.
        e.alignment = align == QLatin1String("right")    ? Qt::AlignRight
                      : align == QLatin1String("center") ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
        xml.skipCurrentElement();
    }

    QXmlStreamReader xml;
    QString language;
    // Filled while reading, so after a fault it holds whatever was read up to then.
    HNXReportTemplate &t;
};
} // namespace

bool HNXReportTemplate::load(const QString &fileName, const QString &language, QString *errorText)
{
    // A device or a pipe (a link to /dev/zero) would be read without end.
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText =
                tr("Die Berichtsvorlage %1 kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    // Asking for one byte more than allowed tells a file of exactly 16777216 bytes, which is
    // accepted, from a larger one, without ever holding more than that one extra byte.
    const QByteArray xml = file.read(MaxFileBytes + 1);
    if (xml.size() > MaxFileBytes) {
        if (errorText)
            *errorText = tr("Die Berichtsvorlage %1 ist größer als %2 MB und damit keine Berichtsvorlage.")
                             .arg(QDir::toNativeSeparators(fileName))
                             .arg(MaxFileBytes / (1024 * 1024));
        return false;
    }
    QString error;
    // Up to this point a failure leaves the template as it was; parse() discards the old content
    // even when it fails.
    if (parse(xml, language, &error))
        return true;
    if (errorText)
        *errorText = tr("Die Berichtsvorlage %1 ist fehlerhaft:\n%2").arg(QDir::toNativeSeparators(fileName), error);
    return false;
}

bool HNXReportTemplate::parse(const QByteArray &xml, const QString &language, QString *errorText)
{
    *this = HNXReportTemplate();
    // The reader works on this object directly, which is why it was set back to its defaults
    // above: otherwise bands and queries of an earlier parse would remain and new ones be appended
    // to them.
    TemplateReader reader(xml, language, *this);
    if (reader.read())
        return true;
    if (errorText)
        *errorText = tr("Zeile %1: %2").arg(reader.errorLine).arg(reader.error);
    return false;
}
