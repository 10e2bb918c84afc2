#include "spellanswertable.h"

void SpellAnswerTable::insert(QStringView word, quint32 hash, bool correct)
{
    if (word.size() > maxCharacters)
        return; // never kept; asked again each time
    if (count + 1 > maxWords || words.size() + size_t(headSize + word.size()) > size_t(maxCharacters))
        clear();
    if (size_t(count + 1) * 10 > buckets.size() * 7)
        grow();
    const size_t mask = buckets.size() - 1;
    size_t i = hash & mask;
    while (buckets[i].entry != empty)
        i = (i + 1) & mask;
    buckets[i].hash = hash;
    buckets[i].entry = quint32(words.size());
    const quint32 head = quint32(word.size()) << 1 | (correct ? 1 : 0);
    words.push_back(char16_t(head & 0xffff));
    words.push_back(char16_t(head >> 16));
    words.insert(words.end(), word.utf16(), word.utf16() + word.size());
    ++count;
}

void SpellAnswerTable::grow()
{
    std::vector<Slot> old = std::move(buckets);
    // Room at once for the distinct words of a long report.
    buckets.assign(std::max<size_t>(8192, old.size() * 2), Slot());
    if (words.capacity() == 0)
        words.reserve(65536);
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
    std::vector<Slot>().swap(buckets);
    std::vector<char16_t>().swap(words);
    count = 0;
}
