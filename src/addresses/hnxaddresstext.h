#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// The text of an address file seen with one separator. Where its records lie is found by one
// pass over the characters that keeps no field, so trying separators on a large file costs no
// more than reading it once. A record's fields are split when it is asked for, as views of the
// text wherever no quote had to be taken out, so that storing a whole file copies no field.
//
// Splitting: outside quotes a line feed ends the record, the separator ends the field and a
// double quote opens quotes (tested in that order); inside quotes a doubled quote is one quote
// and a single one closes them. A record still inside quotes at the end of the text is dropped.
class HNXAddressText
{
public:
    HNXAddressText() = default;
    HNXAddressText(const QString &text, QChar separator);

    int recordCount() const { return m_starts.isEmpty() ? 0 : int(m_starts.size()) - 1; }
    // The largest number of fields of a record, and the first record that has it (0 when none).
    int widest() const { return m_widest; }
    int widestRecord() const { return m_widestRecord; }
    // The text ended inside quotes: the record begun there is not counted.
    bool unclosedQuote() const { return m_unclosedQuote; }

    // The fields of a record as views. They point into the text, or into the buffers of `into`
    // for fields that had quotes, and stay valid until `into` is used for the next record.
    struct Fields {
        QVector<QStringView> views;
        QVector<QString> unquoted;
    };
    const QVector<QStringView> &fields(int index, Fields *into) const;

    // The fields of one record; empty for an index out of range. An empty field is an empty
    // text, never a null one.
    QStringList record(int index) const;
    // All records.
    QList<QStringList> records() const;

    // Splits n characters into records; unclosedQuote tells when they end inside quotes.
    static QList<QStringList> split(const QChar *data, int n, QChar separator, bool *unclosedQuote = nullptr);

private:
    void findRecords(const QChar *data, int n);
    static void splitRecord(const QChar *data, int n, QChar separator, Fields *into);
    static QStringList toStrings(const QVector<QStringView> &views);

    QString m_text;
    QChar m_separator;
    // Where each record begins, and after the last one where the next would begin.
    QVector<int> m_starts;
    int m_widest = 0;
    int m_widestRecord = 0;
    bool m_unclosedQuote = false;
};
