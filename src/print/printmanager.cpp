/*
 * Builds a print run from named colours, fonts, templates and layouts plus a list of outputs, and
 * prints it page by page through the backend. The create functions come first, then prepare(),
 * which reads the page size, hands over the fonts and lays out the outputs; pageCount() and
 * printPage() rely on the pages this leaves. Lengths go through toNative() into the backend's
 * unit. printPage() also sets the page-number variables that substituteVariables() writes into
 * texts.
 */
#include "printmanager.h"

#include "backendinterface.h"
#include "layout.h"
#include "layoutoutput.h"
#include "pageoutput.h"

#include <QTextBoundaryFinder>

namespace print
{

namespace
{
template <typename T>
T *registerNamed(QMap<QString, T *> &map, T *object, QList<elements::IndexElement *> &unregistered)
{
    // An object goes into the map or into the list, never both, so the destructor frees it exactly
    // once.
    if (map.contains(object->name()))
        unregistered.append(object);
    else
        map.insert(object->name(), object);
    return object;
}
} // namespace

PrintManager::PrintManager(adapter::PrintAdapter *adapter) : m_adapter(adapter)
{
    // Read before anything else: the offsets are built in this unit, and toNative() depends on it.
    m_nativeUnit = backend().nativeUnit(*this);
    xOffset = helper::Scale(m_nativeUnit, 0);
    yOffset = helper::Scale(m_nativeUnit, 0);
    backend().begin(*this);
}

PrintManager::~PrintManager()
{
    // Ends the backend's work while fonts, pages and outputs still exist. The adapter is not owned
    // here and must outlive the manager.
    backend().end(*this);
    for (auto *output : qAsConst(m_outputs)) {
        // Pages are templates as well as outputs; the page map frees them below.
        if (!dynamic_cast<elements::Page *>(output) || dynamic_cast<output::PageOutput *>(output))
            output->release();
    }
    qDeleteAll(m_pages);
    qDeleteAll(m_layouts);
    qDeleteAll(m_fonts);
    qDeleteAll(m_colors);
    qDeleteAll(m_unregistered);
}

backend::BackendInterface &PrintManager::backend() const
{
    return m_adapter->backend();
}

helper::Color *PrintManager::createColor(const QString &name, const QColor &color)
{
    return registerNamed(m_colors, new helper::Color(name, color), m_unregistered);
}

helper::Font *PrintManager::createFont(const QString &name, const QString &family, const helper::Scale &size, bool bold,
                                       bool italic)
{
    auto *font = new helper::Font(name);
    font->family = family;
    font->size = size;
    font->bold = bold;
    font->italic = italic;
    return registerNamed(m_fonts, font, m_unregistered);
}

elements::Page *PrintManager::createPage(const QString &name)
{
    // A template is not an output, so it adds no page of its own; it shows where a PageOutput
    // names it.
    return registerNamed(m_pages, new elements::Page(this, name), m_unregistered);
}

elements::Layout *PrintManager::createLayout(const QString &name, const QString &next, const QString &page,
                                             const QString &startElement)
{
    return registerNamed(m_layouts, new elements::Layout(name, next, page, startElement), m_unregistered);
}

output::PageOutput *PrintManager::createOutputPage(const QString &referencePage)
{
    // The template is looked up by name at layout and again at rendering, so it may be created
    // after this call.
    auto *output = new output::PageOutput(this, referencePage);
    m_outputs.append(output);
    return output;
}

output::LayoutOutput *PrintManager::createOutputLayout(const QString &layout)
{
    auto *output = new output::LayoutOutput(this, layout);
    m_outputs.append(output);
    return output;
}

int PrintManager::toNative(int value, int unit) const
{
    if (unit == m_nativeUnit)
        return value;
    const int factor = unitFactor(unit);
    const int nativeFactor = unitFactor(m_nativeUnit);
    // Percent and undefined units have no length of their own and give 0; the test also keeps the
    // division below from a zero divisor.
    if (factor == 0 || nativeFactor == 0)
        return 0;
    // With UNIT_HIMETRIC as native unit, 10 points become 10 * 353 / 1 = 3530. The product is
    // formed in 64 bits because it can exceed an int before the division.
    return int(qint64(value) * factor / nativeFactor);
}

int PrintManager::toNative(const helper::Scale &scale, const helper::Scale &reference) const
{
    // The share is taken in the reference's unit and then converted: 50 percent of 200 mm is 100
    // mm, or 10000 in UNIT_HIMETRIC.
    if (scale.unit == UNIT_PERCENT)
        return toNative(scale.applyTo(reference.value), reference.unit);
    return toNative(scale.value, scale.unit);
}

void PrintManager::toNative(helper::Position &position) const
{
    const int unit = position.unit;
    position.left = toNative(position.left, unit);
    position.top = toNative(position.top, unit);
    position.right = toNative(position.right, unit);
    position.bottom = toNative(position.bottom, unit);
    // With the unit updated too, a second call leaves the box unchanged.
    position.unit = m_nativeUnit;
}

QString PrintManager::fitText(const QString &fontName, const QString &text, const helper::Scale &width,
                              const helper::Scale &height)
{
    // The fonts reach the backend for the layout; a script that measures before it needs its font now.
    const helper::Font *font = m_fonts.value(fontName);
    helper::Scale lineHeight;
    if (!font || !backend().createFont(*this, *font) || !backend().lineHeight(*this, fontName, lineHeight))
        return text;
    const int limit = toNative(width);
    // A failed measurement counts as not fitting.
    const auto fits = [&](const QString &line) {
        helper::Scale w;
        return backend().textWidth(*this, fontName, line, w) && toNative(w) <= limit;
    };
    const auto trimmedEnd = [](QString line) {
        while (!line.isEmpty() && line.at(line.size() - 1).isSpace())
            line.chop(1);
        return line;
    };
    // Height 1000 with lines of 400 gives 2 rows. A height below one line still gets one row, so
    // lines is not empty when its last entry is shortened below.
    const int rows = qMax(1, toNative(height) / qMax(1, toNative(lineHeight)));
    QStringList lines;
    QString rest = text;
    while (!rest.trimmed().isEmpty() && lines.size() < rows) {
        unsigned count = 0;
        // A count of 0 would leave rest as it is and the loop would never end.
        if (!backend().fitText(*this, fontName, rest, width, count) || count == 0)
            return text;
        // The count may take in the blanks and the line feed that end the line; they are cut here
        // because join() adds its own breaks.
        lines << trimmedEnd(rest.left(int(count)));
        rest = rest.mid(int(count));
    }
    if (rest.trimmed().isEmpty())
        return lines.join(QLatin1Char('\n'));
    const QString mark(QChar(0x2026));
    QString last = lines.last();
    // After the last whole word that leaves room for the mark, else as many characters as do.
    while (!fits(last + mark)) {
        // Each turn makes last shorter, so the loop ends: "alpha beta" is tried whole, then as
        // "alpha", then as "alph".
        const int blank = last.lastIndexOf(QLatin1Char(' '));
        if (blank > 0) {
            last = trimmedEnd(last.left(blank));
            continue;
        }
        // Cutting at a grapheme boundary keeps a letter and its combining marks, or a surrogate
        // pair, together.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, last);
        graphemes.toEnd();
        const int cut = graphemes.toPreviousBoundary();
        // Nothing is left to cut, so the mark stands alone even if it is wider than the line.
        if (cut <= 0) {
            last.clear();
            break;
        }
        last = last.left(cut);
    }
    lines.last() = last + mark;
    return lines.join(QLatin1Char('\n'));
}

bool PrintManager::prepare()
{
    if (!backend().beginPass(*this))
        return false;
    if (!backend().pageSize(*this, pageWidth, pageHeight))
        return false;
    // Fonts must reach the backend before the outputs are laid out, since measuring text looks
    // them up there by name.
    for (auto *font : qAsConst(m_fonts)) {
        if (!backend().createFont(*this, *font))
            return false;
    }
    for (auto *output : qAsConst(m_outputs)) {
        if (!output->layoutPass())
            return false;
    }
    return backend().endPass(*this);
}

int PrintManager::pageCount() const
{
    int count = 0;
    for (auto *output : m_outputs)
        count += output->pageCount();
    return count;
}

bool PrintManager::printPage(int index)
{
    if (!backend().beginPass(*this))
        return false;
    // Finds the output that holds the page and the page's index within it. With outputs of 2, 3
    // and 1 pages, index 3 leaves local 1 in the second output.
    int holder = -1;
    int local = index;
    for (int i = 0; i < m_outputs.size(); ++i) {
        const int count = m_outputs.at(i)->pageCount();
        if (local < count) {
            holder = i;
            break;
        }
        local -= count;
    }
    int current = 1;
    int total = 0;
    if (holder >= 0) {
        int offset = local;
        total = m_outputs.at(holder)->pageCount();
        // Numbering runs back to the nearest output that restarts it, that one included. In the
        // example without restarts, offset becomes 1 + 2 = 3 and the page is 4 of 6; if the second
        // output restarts, it is 2 of 4.
        if (!m_outputs.at(holder)->resetPageNumber()) {
            for (int i = holder - 1; i >= 0; --i) {
                const int count = m_outputs.at(i)->pageCount();
                offset += count;
                total += count;
                if (m_outputs.at(i)->resetPageNumber())
                    break;
            }
        }
        for (int i = holder + 1; i < m_outputs.size() && !m_outputs.at(i)->resetPageNumber(); ++i)
            total += m_outputs.at(i)->pageCount();
        current = offset + 1;
    }
    // Set before rendering, because texts replace their placeholders as they are drawn. An index
    // past the last page draws nothing and leaves 1 and 0 here.
    m_variables.insert(QStringLiteral("page.cur"), QString::number(current));
    m_variables.insert(QStringLiteral("page.count"), QString::number(total));
    if (holder >= 0 && !m_outputs.at(holder)->renderPage(local))
        return false;
    return backend().endPass(*this);
}

void PrintManager::substituteVariables(QString &text) const
{
    for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it) {
        const QString placeholder = QStringLiteral("${") + it.key() + QLatin1Char('}');
        int from = 0;
        while ((from = text.indexOf(placeholder, from)) >= 0) {
            text.replace(from, placeholder.size(), it.value());
            // Skips the inserted value, so a value containing its own placeholder cannot loop
            // forever.
            from += it.value().size();
        }
    }
}

} // namespace print
