#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class SpellChecker;
struct VoikkoHandle;

// Whether the texts of a translation are words of its language. Each word is looked up in the
// language's dictionary as the program's spell check loads it; Finnish, for which the program has
// none, in Voikko's, the desktop's Finnish spell checker. What is no word of any language is passed
// over: placeholders, HTML, paths, addresses, file names and units, acronyms, identifiers, single
// letters, short abbreviations, and names: the words of the German source that the German
// dictionary does not know (the program's and other products' names, table names), also with an
// ending, as Finnish gives names one.
class TranslationLanguage
{
public:
    // language: the code of the setting "language" (31 English, 95 Romanian, 36 Finnish, ...).
    explicit TranslationLanguage(int language);
    ~TranslationLanguage();
    TranslationLanguage(const TranslationLanguage &) = delete;
    TranslationLanguage &operator=(const TranslationLanguage &) = delete;

    // What could not be loaded; empty when both dictionaries are there.
    QString fault() const { return m_fault; }

    // The words of a translation that say which language it is in, and those of them that the
    // dictionary does not know, each as often as it stands.
    struct Words {
        QStringList judged;
        QStringList unknown;
    };
    Words judge(const QString &source, const QString &translation);

private:
    struct Word {
        QString text;
        bool beforeDot = false; // "temp." may be an abbreviation
    };
    static QList<Word> wordsOf(const QString &text);
    bool knows(const QString &word);
    bool isName(const QString &word, const QStringList &names) const;
    bool passedOver(const QString &word, const QStringList &names) const;

    std::shared_ptr<SpellChecker> m_german;
    std::shared_ptr<SpellChecker> m_spelling;
    VoikkoHandle *m_voikko = nullptr;
    QHash<QString, bool> m_voikkoAnswers;
    QString m_fault;
};
