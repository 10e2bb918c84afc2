/*
 * Splits a source text and its translation into words and sorts the translation's words into
 * judged and unknown ones. The constructor picks the dictionary: a shared SpellChecker, or for
 * Finnish a Voikko handle of the object's own. judge() first gathers names from the German text,
 * then sends each translated word through passedOver() and knows(). A dictionary that fails to
 * load only leaves a line in m_fault, so callers must read fault() before they trust a result.
 */
#include "translationlanguage.h"

#include "hnxstartup.h"
#include "spellchecker.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <libvoikko/voikko.h>

namespace
{
constexpr int German = 42;
constexpr int Finnish = 36;

// Loaded once per language and shared: loading a dictionary takes far longer than judging a
// file's texts, and a loaded dictionary only answers what it knows.
std::shared_ptr<SpellChecker> programDictionary(int language, QString *fault)
{
    static QHash<int, std::shared_ptr<SpellChecker>> loaded;
    // A missing key gives a null pointer. Failed loads are not stored, so each later request tries
    // again and reports its own fault.
    if (const std::shared_ptr<SpellChecker> known = loaded.value(language))
        return known;
    const HNXStartup::Dictionary dictionary = HNXStartup::dictionaryFor(language, QString());
    auto checker = std::make_shared<SpellChecker>(QString());
    if (!dictionary.known || !checker->load(dictionary.base)) {
        *fault += QStringLiteral("no dictionary for language %1 at %2\n").arg(language).arg(dictionary.base);
        return nullptr;
    }
    loaded.insert(language, checker);
    return checker;
}

// An acronym ("PDF", "SQL") or an identifier ("TextLabel", "PostScript"): a capital after the first
// letter.
bool isAcronymOrIdentifier(const QString &word)
{
    // Starts at the second letter, so that the capital of "Datei" does not count.
    for (int i = 1; i < word.size(); ++i)
        if (word.at(i).isUpper())
            return true;
    return false;
}
} // namespace

TranslationLanguage::TranslationLanguage(int language)
{
    // Needed for every language, since judge() finds the names with it.
    m_german = programDictionary(German, &m_fault);
    if (language != Finnish) {
        // m_spelling stays null for Finnish, which is how knows() tells that it must ask Voikko.
        m_spelling = programDictionary(language, &m_fault);
        return;
    }
    const char *error = nullptr;
    m_voikko = voikkoInit(&error, "fi", nullptr);
    if (!m_voikko)
        m_fault += QStringLiteral("Voikko has no Finnish: %1\n").arg(QString::fromUtf8(error));
}

TranslationLanguage::~TranslationLanguage()
{
    if (m_voikko)
        voikkoTerminate(m_voikko);
}

QList<TranslationLanguage::Word> TranslationLanguage::wordsOf(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("</?[a-z][a-z0-9]*\\b[^>]*>"));
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+|%n|\\$\\{[^}]*\\}"));
    // Paths, addresses, file filters, formats ("d.M.yyyy"), inflected acronyms ("PC:lle") and
    // units glued to numbers ("10mm", "mp3").
    static const QRegularExpression technical(QStringLiteral("[/\\\\@*_=<>{}|#]|\\w[.:]\\w|\\d\\p{L}|\\p{L}\\d"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression word(QStringLiteral("\\p{L}+(?:['’-]\\p{L}+)*"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString plain = text;
    if (plain.contains(tag))
        plain = QTextDocumentFragment::fromHtml(plain).toPlainText();
    // Runs after the HTML step, which needs the "&" to decode entities: "&nbsp;" would otherwise
    // leave the word "nbsp".
    plain.remove(QLatin1Char('&')); // mnemonics
    // A placeholder stands for a number or a name: glued to letters it makes a unit ("%1mm").
    plain.replace(placeholder, QStringLiteral("0"));
    QList<Word> words;
    for (const QString &chunk : plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // One technical match drops the whole chunk: "%1mm" has become "0mm" and goes, while "%1
        // mm" leaves "mm" as a word.
        if (chunk.contains(technical))
            continue;
        for (auto it = word.globalMatch(chunk); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const int end = match.capturedEnd();
            words << Word{match.captured(), end < chunk.size() && chunk.at(end) == QLatin1Char('.')};
        }
    }
    return words;
}

bool TranslationLanguage::knows(const QString &word)
{
    if (m_spelling)
        return m_spelling->spell(word);
    // With no dictionary at all, every word counts as unknown.
    if (!m_voikko)
        return false;
    auto found = m_voikkoAnswers.constFind(word);
    if (found == m_voikkoAnswers.constEnd())
        found = m_voikkoAnswers.insert(word, voikkoSpellCstr(m_voikko, word.toUtf8().constData()) == VOIKKO_SPELL_OK);
    return found.value();
}

bool TranslationLanguage::isName(const QString &word, const QStringList &names) const
{
    // Four letters at least for a match by beginning: "Merkfolion" passes for "Merkfolio", but a
    // name of three letters must match exactly or it would excuse many ordinary words.
    for (const QString &name : names)
        if (word == name || (name.size() >= 4 && word.startsWith(name)))
            return true;
    return false;
}

bool TranslationLanguage::passedOver(const QString &word, const QStringList &names) const
{
    return word.size() < 2 || isAcronymOrIdentifier(word) || isName(word, names);
}

TranslationLanguage::Words TranslationLanguage::judge(const QString &source, const QString &translation)
{
    Words result;
    // An empty result here looks like a text without words; only fault() tells them apart.
    if (!m_german)
        return result;
    QStringList names;
    for (const Word &w : wordsOf(source)) {
        // Taken apart at hyphens, so that only the unknown part of a compound becomes a name.
        for (const QString &part : w.text.split(QLatin1Char('-'))) {
            if (part.size() < 2 || m_german->spell(part))
                continue;
            names << part;
            // The German genitive: "des Merkfolios" is "Merkfolio" in other languages.
            if (part.endsWith(QLatin1Char('s')))
                names << part.chopped(1);
        }
    }
    for (const Word &w : wordsOf(translation)) {
        if (passedOver(w.text, names))
            continue;
        if (knows(w.text)) {
            result.judged << w.text;
            continue;
        }
        // "Dropbox-synkronointi": a name or acronym joined to a word of the language.
        const QStringList parts = w.text.split(QLatin1Char('-'));
        // False for a word without a hyphen, which knows() has already turned down.
        bool partsKnown = parts.size() > 1;
        for (int i = 0; partsKnown && i < parts.size(); ++i)
            partsKnown = passedOver(parts.at(i), names) || knows(parts.at(i));
        if (partsKnown) {
            result.judged << w.text;
            continue;
        }
        // Comes after the lookups, so a known short word still counts as judged; an unknown
        // "temp." enters neither list.
        if (w.beforeDot && w.text.size() <= 4)
            continue;
        // Unknown words stand in both lists, so unknown is always a part of judged.
        result.judged << w.text;
        result.unknown << w.text;
    }
    return result;
}
