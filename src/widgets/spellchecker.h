#pragma once

#include "spellanswertable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <string>

class Hunspell;
class QTextCodec;

// The one spell-checking service of the program: Hunspell with one dictionary (".aff" and
// ".dic" beside a base path) plus the user's own words, kept in a plain text file.
class SpellChecker
{
public:
    explicit SpellChecker(const QString &userDictionaryPath);
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    // False when the dictionary cannot be used (missing files, unsupported encoding).
    bool load(const QString &dictionaryBase);
    Q_ALWAYS_INLINE bool spell(QStringView word)
    {
        // Without a usable dictionary nothing counts as misspelt.
        if (!isReady())
            return true;
        const quint32 hash = SpellAnswerTable::hashOf(word);
        const SpellAnswerTable::Answer answer = known.find(word, hash);
        if (answer != SpellAnswerTable::Unknown)
            return answer == SpellAnswerTable::Right;
        return askDictionary(word, hash);
    }
    QStringList suggest(const QString &word);
    // Accepted until the program ends; never written anywhere.
    void ignoreWord(const QString &word);
    // Accepted at once and appended to the user dictionary file.
    void addToUserDictionary(const QString &word);

    bool isActive() const { return active; }
    void setActive(bool on) { active = on; }
    bool isReady() const { return dictionaryReady && hunspell; }
    QString encodingName() const { return encoding; }

    // Both files of a dictionary exist beside the base path.
    static bool dictionaryFilesExist(const QString &dictionaryBase);
    // <user data folder>/Dictionaries/<fileName>; the folder is created when missing.
    static QString userDictionaryFile(const QString &fileName);

private:
    bool askDictionary(QStringView word, quint32 hash);
    // The word in the dictionary's encoding, in a buffer that the next call reuses.
    const std::string &toDictionary(QStringView word);
    QString fromDictionary(const std::string &word) const;
    void readUserDictionary();

    std::unique_ptr<Hunspell> hunspell;
    QString userDictionaryPath;
    QString encoding = QStringLiteral("ISO8859-1");
    QTextCodec *codec = nullptr;
    bool utf8 = false;
    std::string dictionaryWord;
    bool dictionaryReady = true;
    bool active = true;
    // Answers already given: the highlighter asks about every word of a text on every refresh.
    // Emptied whenever the dictionary learns a word.
    SpellAnswerTable known;
};

// The program's spell checker, or null when the language has no dictionary.
extern SpellChecker *g_spellChecker;
