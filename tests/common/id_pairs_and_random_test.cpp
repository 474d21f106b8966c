// Food keys as id pairs, and the random draws for ids, test data and pauses.
#include "CommonTestSupport.h"

#include "common/IdPairs.h"

#include <QSet>

using namespace GlobalX;

// The first colon splits, so "1:2:3" gives "1" and "2:3". Without a colon the whole text is the
// second part and the first is empty.
TEST(IdPairs, JoinSplitAndTest)
{
    EXPECT_EQ(JoinPair(12, 3456), "12:3456");
    EXPECT_EQ(JoinPair(-1, 0), "-1:0");
    struct Split {
        QString text, first, second;
    } splits[] = {{"12:3456", "12", "3456"}, {"3456", "", "3456"}, {"1:2:3", "1", "2:3"}, {":7", "", "7"}};
    for (const Split &s : splits) {
        QString first, second;
        SplitPair(s.text, first, second);
        EXPECT_EQ(first, s.first) << s.text.toStdString();
        EXPECT_EQ(second, s.second) << s.text.toStdString();
    }
    // The two tests are not opposites: ":7", an empty text and letters fail both, so a false from
    // one does not imply a true from the other.
    struct Test {
        QString text;
        bool isPair, isPlain;
    } tests[] = {{":7", false, false}, {"12:3456", true, false}, {"3456", false, true}, {"", false, false},
                 {"abc", false, false}};
    for (const Test &t : tests) {
        EXPECT_EQ(IsPair(t.text), t.isPair) << t.text.toStdString();
        EXPECT_EQ(IsPlainNumber(t.text), t.isPlain) << t.text.toStdString();
    }
    // The second part can be read from a plain id as well as from a pair; the first part needs a
    // real pair, as the next test shows.
    EXPECT_EQ(PairSecond("3456"), 3456);
    EXPECT_EQ(PairSecond("12:3456"), 3456);
    EXPECT_EQ(PairFirst("12:3456"), 12);
}

TEST(IdPairs, APlainIdHasNoFirstPart)
{
    CommonTest::ExpectReports reports;
    EXPECT_THROW(PairFirst("3456"), CxError);
    EXPECT_TRUE(reports.Has("A-GX8382"));
    EXPECT_THROW(PairSecond("  "), CxError);
    EXPECT_TRUE(reports.Has("A-GX7263726"));
}

TEST(RandomNumbers, DrawsStayInRange)
{
    // The bound itself can be drawn, so 0 leaves 0 as the only result and 3 allows four values.
    EXPECT_EQ(RandomUpTo(0), 0);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t r = RandomUpTo(3);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 3);
        // Both ends have to turn up within the 2000 draws; range checks alone would also pass if 3
        // were never drawn.
        sawLow |= r == 0;
        sawHigh |= r == 3;
        const int32_t n = NextRandomUpTo(10);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 10);
        ASSERT_GE(RandomLong(), 0);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_NE(RandomLong(), RandomLong());
}

TEST(RandomNumbers, LettersCountFromZero)
{
    // The argument is the highest index, not the length: 7 gives 8 letters. With -1 the length
    // itself is random, from 1 to 21.
    EXPECT_EQ(RandomLetters(0).size(), 1);
    EXPECT_EQ(RandomLetters(7).size(), 8);
    for (int i = 0; i < 50; ++i) {
        const QString letters = RandomLetters(-1);
        ASSERT_GE(letters.size(), 1);
        ASSERT_LE(letters.size(), 21);
        for (QChar c : letters)
            ASSERT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    }
}

// Seeding within one tick of the clock must not start the same sequence again:
// ids drawn by a fast loop would all be the same one.
TEST(RandomNumbers, SeedingUnderAStillClockStillDrawsAfresh)
{
    // The frozen clock gives every seeding the same time. The previous clock is kept and put back
    // before the checks, so later tests do not inherit the frozen one.
    const SeedClock previous = ReplaceSeedClock([] { return uint64_t(1234567890123456789ULL); });
    QSet<int32_t> longs;
    QSet<double> fractions;
    for (int i = 0; i < 200; ++i) {
        longs.insert(RandomLong());
        Randomize();
        fractions.insert(Rnd());
    }
    ReplaceSeedClock(previous);
    // A set drops duplicates, so a size of 200 means that no draw was repeated.
    EXPECT_EQ(longs.size(), 200);
    EXPECT_EQ(fractions.size(), 200);
}
