#include "spellanswertable.h"

void SpellAnswerTable::insert(QStringView word, quint32 hash, bool correct)
{
    if (word.size() > maxCharacters)
        return; // never kept; asked again each time
    const size_t needed = size_t(headSize + word.size());
    if (count + 1 > maxWords || wordsUsed + needed > size_t(maxCharacters))
        clear();
    if (size_t(count + 1) * 10 > buckets.size() * 7)
        grow();
    if (wordsUsed + needed > wordsCapacity) {
        const size_t capacity = std::max({size_t(16384), wordsCapacity * 2, wordsUsed + needed});
        std::unique_ptr<char16_t[]> larger(new char16_t[capacity]);
        std::copy(words.get(), words.get() + wordsUsed, larger.get());
        words = std::move(larger);
        wordsCapacity = capacity;
    }
    const size_t mask = buckets.size() - 1;
    size_t i = hash & mask;
    while (buckets[i].entry != empty)
        i = (i + 1) & mask;
    buckets[i].hash = hash;
    buckets[i].entry = quint32(wordsUsed);
    const quint32 head = quint32(word.size()) << 1 | (correct ? 1 : 0);
    char16_t *entry = words.get() + wordsUsed;
    entry[0] = char16_t(head & 0xffff);
    entry[1] = char16_t(head >> 16);
    std::copy(word.utf16(), word.utf16() + word.size(), entry + headSize);
    wordsUsed += needed;
    ++count;
}

void SpellAnswerTable::grow()
{
    std::vector<Slot> old = std::move(buckets);
    // Room at once for the distinct words of a long report.
    buckets.assign(std::max<size_t>(8192, old.size() * 2), Slot());
    const size_t mask = buckets.size() - 1;
    for (const Slot &slot : old) {
        if (slot.entry == empty)
            continue;
        size_t i = slot.hash & mask;
        while (buckets[i].entry != empty)
            i = (i + 1) & mask;
        buckets[i] = slot;
    }
}

void SpellAnswerTable::clear()
{
    // The memory of an ordinary text's words is kept for the answers that follow; that of a
    // table grown far beyond is given back.
    if (buckets.size() > 65536)
        std::vector<Slot>().swap(buckets);
    else
        std::fill(buckets.begin(), buckets.end(), Slot());
    if (wordsCapacity > 1u << 20) {
        words.reset();
        wordsCapacity = 0;
    }
    wordsUsed = 0;
    count = 0;
}
