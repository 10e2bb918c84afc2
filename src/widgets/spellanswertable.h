#pragma once

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// The dictionary's answers so far, word -> correct. The highlighter asks about every word of a
// text on every refresh, so a look-up works on the caller's characters as they stand: no QString
// is built and nothing is allocated. A flat array of small slots with open addressing keeps a
// look-up to about two cache lines: the slot, then the word's entry in one array of all words.
class SpellAnswerTable
{
public:
    enum Answer : qint8 { Unknown = -1, Wrong = 0, Right = 1 };

    // Beyond these the table starts afresh: a long session must not keep every word it met.
    static constexpr int maxWords = 200000;
    static constexpr int maxCharacters = 1 << 24;

    Q_ALWAYS_INLINE static quint32 hashOf(QStringView word)
    {
        // Four characters at a time: the words are short, and a multiply per character would
        // make the hash as slow as the rest of the look-up.
        const char16_t *p = word.utf16();
        qsizetype n = word.size();
        quint64 h = 0x9e3779b97f4a7c15ull ^ quint64(n);
        for (; n >= 4; n -= 4, p += 4) {
            h = (h ^ chunk(p)) * 0xff51afd7ed558ccdull;
            h ^= h >> 32;
        }
        h = (h ^ rest(p, n)) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
        h *= 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 32;
        return quint32(h);
    }

    // hash is hashOf(word).
    Q_ALWAYS_INLINE Answer find(QStringView word, quint32 hash) const
    {
        if (buckets.empty())
            return Unknown;
        const size_t mask = buckets.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot slot = buckets[i];
            if (slot.entry == empty)
                return Unknown;
            if (slot.hash != hash)
                continue;
            const char16_t *entry = words.get() + slot.entry;
            const quint32 head = entry[0] | quint32(entry[1]) << 16;
            if (head >> 1 == quint32(word.size()) && same(word, entry + headSize))
                return Answer(head & 1);
        }
    }
    // For a word that find() did not know; hash is hashOf(word).
    void insert(QStringView word, quint32 hash, bool correct);
    void clear();
    int size() const { return count; }

private:
    static constexpr quint32 empty = ~0u;
    // Each word in words: its length and answer as (length << 1 | correct) in two characters,
    // then its characters.
    static constexpr int headSize = 2;

    struct Slot {
        quint32 hash = 0;
        quint32 entry = empty; // where the word starts in words
    };

    // Four characters of a word as one number, and the up to three that are left.
    Q_ALWAYS_INLINE static quint64 chunk(const char16_t *p)
    {
        quint64 k;
        std::memcpy(&k, p, sizeof k);
        return k;
    }
    Q_ALWAYS_INLINE static quint64 rest(const char16_t *p, qsizetype n)
    {
        switch (n) {
        case 3:
            return p[0] | quint64(p[1]) << 16 | quint64(p[2]) << 32;
        case 2:
            return p[0] | quint64(p[1]) << 16;
        case 1:
            return p[0];
        default:
            return 0;
        }
    }
    // Words are short: comparing four characters at a time beats a call to memcmp.
    Q_ALWAYS_INLINE static bool same(QStringView word, const char16_t *kept)
    {
        const char16_t *p = word.utf16();
        qsizetype n = word.size();
        for (; n >= 4; n -= 4, p += 4, kept += 4)
            if (chunk(p) != chunk(kept))
                return false;
        return rest(p, n) == rest(kept, n);
    }
    void grow();

    std::vector<Slot> buckets; // a power of two in size, at most 70 % full
    // Appended to for every new word, so kept by hand: a vector's insert costs more than the copy.
    std::unique_ptr<char16_t[]> words;
    size_t wordsUsed = 0;
    size_t wordsCapacity = 0;
    int count = 0;
};
