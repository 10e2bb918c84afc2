#pragma once

// The longest start of a text that passes a test which, once failed, fails for every longer start
// (the start of a line that fits its width). It is found by doubling and then halving, so that
// finding a start of n characters costs about n a few times over, however long the text; a word
// of 100,000 letters would otherwise be measured whole for each of its characters.
namespace HNXLongestFit
{
// Where the doubling stopped.
struct Reach {
    int passing; // the longest start found passing (0: none)
    int failing; // the first start found failing; length + 1 when the whole text passes
};

// Tries the starts of first, twice first and so on characters, then the whole of length, up to
// the first that fails.
template <typename Passes> Reach doubling(int first, int length, Passes passes)
{
    Reach reach{0, length + 1};
    for (int probe = first;; probe *= 2) {
        if (probe >= length) {
            if (passes(length))
                reach.passing = length;
            else
                reach.failing = length;
            return reach;
        }
        if (!passes(probe)) {
            reach.failing = probe;
            return reach;
        }
        reach.passing = probe;
    }
}

// The largest value from passing up to failing (not included) that passes, by halving the
// distance; passing is taken to pass.
template <typename Passes> int halving(int passing, int failing, Passes passes)
{
    while (failing - passing > 1) {
        const int middle = passing + (failing - passing) / 2;
        if (passes(middle))
            passing = middle;
        else
            failing = middle;
    }
    return passing;
}
} // namespace HNXLongestFit
