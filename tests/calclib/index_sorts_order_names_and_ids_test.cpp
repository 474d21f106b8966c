// Folder listings and the name and id indexes of data-source files are ordered by
// the library's index sorts: text keys byte by byte with only A-Z folded, long keys
// as signed numbers, and nothing of the index written past the count.
#include "calclib/cxcalc20.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The index keeps the full size the test asked for, not the count sorted, so elements the sort
// left alone can still be inspected afterwards.
struct Sorted {
    int16_t result;
    std::vector<int16_t> index;
};

// The descriptor only borrows data: the array behind it must outlive the call and must not be
// resized while the descriptor is in use. elementSize is stored as given, which lets a test
// describe an array with any element size.
CxArrayDesc Describe(void *data, std::size_t count, uint32_t elementSize)
{
    CxArrayDesc desc{};
    desc.cDims = 1;
    desc.cbElements = elementSize;
    desc.pvData = data;
    desc.rgsabound[0].cElements = static_cast<uint32_t>(count);
    return desc;
}

// Sorts with an index array of indexSize elements, each starting at 77.
Sorted SortTexts(const std::vector<const char *> &keys, int16_t count, std::size_t indexSize)
{
    // The small tests have at most eight keys, so 77 can never be a real position there; a 77 that
    // is still present means the element was not written.
    Sorted out{0, std::vector<int16_t>(indexSize, 77)};
    // The copy supplies the non-const storage that Describe takes as void *; the texts themselves
    // are shared, not copied.
    std::vector<const char *> texts = keys;
    CxArrayDesc index = Describe(out.index.data(), out.index.size(), sizeof(int16_t));
    CxArrayDesc key = Describe(texts.data(), texts.size(), sizeof(const char *));
    // The sorts take the address of a pointer to the descriptor, so each descriptor needs a named
    // pointer variable.
    CxArrayDesc *indexRef = &index;
    CxArrayDesc *keyRef = &key;
    out.result = QSortIdxStr(&indexRef, &keyRef, count);
    return out;
}

Sorted SortTexts(const std::vector<const char *> &keys)
{
    return SortTexts(keys, static_cast<int16_t>(keys.size()), keys.size());
}

// The keys are taken by value because Describe needs a non-const pointer to them.
Sorted SortLongs(std::vector<int32_t> keys, int16_t count, std::size_t indexSize)
{
    Sorted out{0, std::vector<int16_t>(indexSize, 77)};
    CxArrayDesc index = Describe(out.index.data(), out.index.size(), sizeof(int16_t));
    CxArrayDesc key = Describe(keys.data(), keys.size(), sizeof(int32_t));
    CxArrayDesc *indexRef = &index;
    CxArrayDesc *keyRef = &key;
    out.result = QSortIdxLong(&indexRef, &keyRef, count);
    return out;
}

// Follows the index back to the texts, with a null key turned into an empty string because
// std::string cannot be built from null. The count must stay within the part the sort wrote: a
// leftover 77 would be used as a position in keys.
std::vector<std::string> InOrder(const std::vector<const char *> &keys, const Sorted &sorted, std::size_t count)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(keys[sorted.index[i]] ? keys[sorted.index[i]] : "");
    return out;
}

TEST(IndexSorts, TextKeysIgnoreTheCaseOfAsciiLettersOnly)
{
    const Sorted s = SortTexts({"b", "A", "a", "C"});
    ASSERT_EQ(s.result, 0);
    // "A" and "a" are equal once folded, and the test does not fix the order of equal keys, so
    // both orders pass.
    EXPECT_TRUE((s.index[0] == 1 && s.index[1] == 2) || (s.index[0] == 2 && s.index[1] == 1));
    EXPECT_EQ(s.index[2], 0);
    EXPECT_EQ(s.index[3], 3);
}

TEST(IndexSorts, TextKeysCompareAsBytes)
{
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the c of "clair" is one.
    const std::vector<const char *> keys = {"AAB", "A_B", "apple", "\xE9" "clair", "Zucchini", "zebra", "", "Ab"};
    const Sorted s = SortTexts(keys);
    ASSERT_EQ(s.result, 0);
    // "_" (95) is below "a" (97); a byte above 127 follows every ASCII letter;
    // a text that ends first sorts first.
    const std::vector<std::string> expected = {"", "A_B", "AAB", "Ab", "apple", "zebra", "Zucchini", "\xE9" "clair"};
    EXPECT_EQ(InOrder(keys, s, keys.size()), expected);
}

TEST(IndexSorts, AMissingTextSortsAsTheEmptyText)
{
    const std::vector<const char *> keys = {"b", nullptr, "a"};
    const Sorted s = SortTexts(keys);
    // The null at position 1 comes first, then "a" at 2, then "b" at 0.
    EXPECT_EQ(s.index, (std::vector<int16_t>{1, 2, 0}));
}

TEST(IndexSorts, LongKeysAreSignedAndAscending)
{
    const Sorted s = SortLongs({-5, 3, -5, 0}, 4, 4);
    ASSERT_EQ(s.result, 0);
    EXPECT_TRUE((s.index[0] == 0 && s.index[1] == 2) || (s.index[0] == 2 && s.index[1] == 0));
    EXPECT_EQ(s.index[2], 3);
    EXPECT_EQ(s.index[3], 1);

    // Subtracting these keys to compare them would overflow, and comparing them as unsigned would
    // put INT32_MIN and -1 after INT32_MAX.
    const Sorted extremes = SortLongs({INT32_MAX, INT32_MIN, 0, -1}, 4, 4);
    EXPECT_EQ(extremes.index, (std::vector<int16_t>{1, 3, 2, 0}));
}

TEST(IndexSorts, CountsOfZeroAndOneWriteOnlyWhatTheyCover)
{
    EXPECT_EQ(SortTexts({"x", "y"}, 0, 3).index, (std::vector<int16_t>{77, 77, 77}));
    // A single key needs no comparison, yet its position 0 must still be written.
    EXPECT_EQ(SortTexts({"x", "y"}, 1, 3).index, (std::vector<int16_t>{0, 77, 77}));
    EXPECT_EQ(SortLongs({5, 4}, 0, 2).index, (std::vector<int16_t>{77, 77}));
    EXPECT_EQ(SortLongs({5, 4}, 1, 2).index, (std::vector<int16_t>{0, 77}));
}

TEST(IndexSorts, ElementsPastTheCountAreLeftAlone)
{
    // "0" and "1" lie past the count but sort below the letters, so positions 4 and 5 would lead
    // the index if the count were ignored.
    const Sorted s = SortTexts({"d", "c", "b", "a", "0", "1"}, 4, 6);
    EXPECT_EQ(s.index, (std::vector<int16_t>{3, 2, 1, 0, 77, 77}));
    const Sorted l = SortLongs({4, 3, 2, 1, 0}, 3, 5);
    EXPECT_EQ(l.index, (std::vector<int16_t>{2, 1, 0, 77, 77}));
}

TEST(IndexSorts, ACountBeyondEitherArrayWritesNothing)
{
    // The index holds 2, the keys 3: a count of 3 would run past the index.
    const Sorted shortIndex = SortTexts({"c", "b", "a"}, 3, 2);
    EXPECT_EQ(shortIndex.result, 9);
    EXPECT_EQ(shortIndex.index, (std::vector<int16_t>{77, 77}));
    // The opposite case: the index has room for 4, but there are only 2 keys for a count of 3.
    const Sorted shortKeys = SortLongs({2, 1}, 3, 4);
    EXPECT_EQ(shortKeys.result, 9);
    EXPECT_EQ(shortKeys.index, (std::vector<int16_t>(4, 77)));
    const Sorted negative = SortLongs({2, 1}, -1, 2);
    EXPECT_EQ(negative.result, 9);
    EXPECT_EQ(negative.index, (std::vector<int16_t>(2, 77)));
}

TEST(IndexSorts, ADescriptorOfTheWrongElementSizeIsRefused)
{
    // Both arrays hold enough elements for the count, so the 4-byte index elements are the only
    // reason for refusal, reported as 13 and not as the 9 of a bad count.
    std::vector<int32_t> wideIndex(3, 77);
    std::vector<int32_t> keys = {3, 2, 1};
    CxArrayDesc index = Describe(wideIndex.data(), wideIndex.size(), sizeof(int32_t));
    CxArrayDesc key = Describe(keys.data(), keys.size(), sizeof(int32_t));
    CxArrayDesc *indexRef = &index;
    CxArrayDesc *keyRef = &key;
    EXPECT_EQ(QSortIdxLong(&indexRef, &keyRef, 3), 13);
    EXPECT_EQ(wideIndex, (std::vector<int32_t>(3, 77)));
    EXPECT_EQ(QSortIdxLong(nullptr, &keyRef, 3), 9);
}

TEST(IndexSorts, TheMostOneCallSortsIsOrdered)
{
    std::vector<std::string> names;
    // 32767 is the largest int16_t count. 7919 shares no factor with it, so the products modulo
    // 32767 give each number from 0 to 32766 once, in scattered order: i = 5 gives 39595 - 32767 =
    // 6828.
    for (int i = 0; i < 32767; ++i)
        names.push_back("Food " + std::to_string((i * 7919) % 32767));
    // Pointers are collected only after names is complete, because a growing vector moves its
    // strings and would leave earlier c_str() results dangling.
    std::vector<const char *> keys;
    for (const std::string &n : names)
        keys.push_back(n.c_str());
    const Sorted s = SortTexts(keys);
    ASSERT_EQ(s.result, 0);
    const std::vector<std::string> ordered = InOrder(keys, s, keys.size());
    // Plain string order is a valid check here: the names differ only in their digits, so case
    // folding changes nothing.
    EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end()));
    // Ordered texts alone would not reveal a position used twice in place of another; the sorted
    // copy must be exactly 0 to 32766.
    std::vector<int16_t> seen = s.index;
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < 32767; ++i)
        ASSERT_EQ(seen[i], i);
}

} // namespace
