#include "hnxsearchmatcher.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

HNXSearchMatcher::HNXSearchMatcher(const QString &searchText, bool caseSensitive, bool wholeWord)
    : m_searchText(searchText), m_caseSensitive(caseSensitive), m_wholeWord(wholeWord),
      m_cs(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)
{
    if (m_wholeWord) {
        // The user's text is taken literally ("C++" is no expression) and a word ends where no
        // letter or digit follows, so words that begin or end with a sign are found as well.
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (!caseSensitive)
            options |= QRegularExpression::CaseInsensitiveOption;
        m_wordExpression.setPattern(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(searchText) +
                                    QStringLiteral("(?!\\w)"));
        m_wordExpression.setPatternOptions(options);
        m_wordExpression.optimize();
    }
}

QString HNXSearchMatcher::valueText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QCoreApplication::translate("HNXSearchWidget", "Ja")
                              : QCoreApplication::translate("HNXSearchWidget", "Nein");
    case QMetaType::QDate:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return QLocale().toString(value.toTime(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.isNull() ? QString() : value.toString();
    }
}

bool HNXSearchMatcher::matchesText(const QString &text) const
{
    // The plain test first: it is cheap and a word match needs it anyway.
    if (!text.contains(m_searchText, m_cs))
        return false;
    if (!m_wholeWord)
        return true;
    return m_wordExpression.isValid() && m_wordExpression.match(text).hasMatch();
}
