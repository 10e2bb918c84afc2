/*
 * Cuts delimited text into records and fields in two steps: findRecords() notes where records
 * start and how many fields the widest has, and splitRecord() later cuts a single record. Both
 * have to follow the same quote rules, or the noted starts would not fit the fields. An object
 * works on the text it keeps, while split() uses a temporary layout over characters the caller
 * holds. fields() hands out views; record(), records() and split() return strings of their own.
 */
#include "hnxaddresstext.h"

namespace
{
const QChar Quote = QLatin1Char('"');
const QChar LineFeed = QLatin1Char('\n');
} // namespace

HNXAddressText::HNXAddressText(const QString &text, QChar separator) : m_text(text), m_separator(separator)
{
    findRecords(text.constData(), text.size());
}

void HNXAddressText::findRecords(const QChar *data, int n)
{
    // The tests of splitRecord() in the same order, counting instead of collecting.
    m_starts.clear();
    // Room for records of about 64 characters; a wrong guess costs only memory or another
    // allocation.
    m_starts.reserve(n / 64 + 2);
    m_starts << 0;
    m_widest = m_widestRecord = 0;
    int fields = 1;
    bool inQuotes = false;
    for (int i = 0; i < n;) {
        const QChar c = data[i++];
        if (inQuotes) {
            if (c == Quote) {
                // The second quote of a pair is skipped and the quotes stay open, so a separator
                // or line feed after it is still text.
                if (i < n && data[i] == Quote)
                    ++i;
                else
                    inQuotes = false;
            }
        } else if (c == LineFeed) {
            // Only a larger count replaces the old one, so of records with 3, 5 and 5 fields the
            // second, index 1, is kept.
            if (fields > m_widest) {
                m_widest = fields;
                m_widestRecord = int(m_starts.size()) - 1;
            }
            // A record includes its line feed. "a;b\nc\n" gives the starts 0, 4 and 6, hence two
            // records. Text after the last line feed belongs to no record.
            m_starts << i;
            fields = 1;
        } else if (c == m_separator) {
            ++fields;
        } else if (c == Quote) {
            inQuotes = true;
        }
    }
    m_unclosedQuote = inQuotes;
}

void HNXAddressText::splitRecord(const QChar *data, int n, QChar separator, Fields *into)
{
    into->views.clear();
    int i = 0;
    for (;;) {
        // Plain characters up to a line feed, the separator or a quote are a view of the text.
        int j = i;
        while (j < n && data[j] != LineFeed && data[j] != separator && data[j] != Quote)
            ++j;
        const bool quoted = j < n && data[j] != LineFeed && data[j] != separator;
        if (!quoted) {
            // The view is added before the end is tested, so a separator right before the line
            // feed yields one more, empty field: "a;\n" has two.
            into->views << QStringView(data + i, j - i);
            if (j >= n || data[j] == LineFeed)
                return;
            i = j + 1;
            continue;
        }
        // A field with quotes is gathered without them into a buffer of its own, which keeps its
        // memory from record to record.
        const int f = into->views.size();
        // The buffer has the same index as the field. Growing the vector moves the string objects
        // but not their characters, so views of earlier quoted fields stay valid.
        if (into->unquoted.size() <= f)
            into->unquoted.resize(f + 1);
        QString &field = into->unquoted[f];
        field.resize(0);
        // Quotes may begin in the middle of a field: ab"c;d"e becomes abc;de.
        field.append(data + i, j - i);
        bool inQuotes = false;
        i = j;
        while (i < n) {
            if (inQuotes) {
                int k = i;
                while (k < n && data[k] != Quote)
                    ++k;
                field.append(data + i, k - i);
                i = k + 1;
                if (k >= n)
                    break;
                if (i < n && data[i] == Quote) {
                    field += Quote;
                    ++i;
                } else {
                    inQuotes = false;
                }
                continue;
            }
            const QChar c = data[i];
            if (c == LineFeed || c == separator)
                break;
            if (c == Quote) {
                inQuotes = true;
                ++i;
                continue;
            }
            int k = i;
            while (k < n && data[k] != LineFeed && data[k] != separator && data[k] != Quote)
                ++k;
            field.append(data + i, k - i);
            i = k;
        }
        // Taken only when the field is complete, because appending can move the buffer's
        // characters.
        into->views << QStringView(field);
        if (i >= n || data[i] == LineFeed)
            return;
        ++i;
    }
}

const QVector<QStringView> &HNXAddressText::fields(int index, Fields *into) const
{
    if (index < 0 || index >= recordCount()) {
        into->views.clear();
        return into->views;
    }
    const int start = m_starts.at(index);
    splitRecord(m_text.constData() + start, m_starts.at(index + 1) - start, m_separator, into);
    return into->views;
}

QStringList HNXAddressText::toStrings(const QVector<QStringView> &views)
{
    const QString empty = QString::fromLatin1(""); // an empty field is an empty text, never null
    QStringList record;
    record.reserve(views.size());
    for (const QStringView &view : views)
        record << (view.isEmpty() ? empty : view.toString());
    return record;
}

QStringList HNXAddressText::record(int index) const
{
    Fields fields;
    return toStrings(this->fields(index, &fields));
}

QList<QStringList> HNXAddressText::records() const
{
    return split(m_text.constData(), m_starts.isEmpty() ? 0 : m_starts.last(), m_separator);
}

QList<QStringList> HNXAddressText::split(const QChar *data, int n, QChar separator, bool *unclosedQuote)
{
    // This layout gets no text, only starts counted from data, so the records are cut from data
    // itself and not through fields().
    HNXAddressText layout;
    layout.m_separator = separator;
    layout.findRecords(data, n);
    QList<QStringList> result;
    result.reserve(layout.recordCount());
    Fields fields;
    for (int r = 0; r < layout.recordCount(); ++r) {
        const int start = layout.m_starts.at(r);
        splitRecord(data + start, layout.m_starts.at(r + 1) - start, separator, &fields);
        result << toStrings(fields.views);
    }
    if (unclosedQuote)
        *unclosedQuote = layout.m_unclosedQuote;
    return result;
}
