#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVariant>

// The matching rules of the full-text search: how a stored value is turned into the text the
// user sees, and when that text matches the search text.
class HNXSearchMatcher
{
public:
    HNXSearchMatcher(const QString &searchText, bool caseSensitive, bool wholeWord);

    // The text a value is searched as: "Ja"/"Nein" for flags, dates and times in the locale's
    // short formats, the plain text otherwise (empty for null).
    static QString valueText(const QVariant &value);

    bool matchesText(const QString &text) const;
    bool matchesValue(const QVariant &value) const { return matchesText(valueText(value)); }

    QString searchText() const { return m_searchText; }
    bool caseSensitive() const { return m_caseSensitive; }
    bool wholeWord() const { return m_wholeWord; }

private:
    QString m_searchText;
    bool m_caseSensitive;
    bool m_wholeWord;
    Qt::CaseSensitivity m_cs;
    QRegularExpression m_wordExpression;
};
