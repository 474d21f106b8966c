// The trace the user starts by moving into a derived value's Result cell: each
// derivation on the way down to stored values gets its own lane, the innermost
// leftmost, and the Result cell draws each lane as a coloured line with an
// arrow at the derived nutrient and a tick at each contributor.
#include "overrides/DerivationTrace.h"
#include "overrides/LaneStrokes.h"

#include <gtest/gtest.h>

#include <map>

// A named namespace: the directives stay out of the other files of a batch.
namespace aTracedValueDraws {

using namespace LaneFlag;

// Sources by id; an id missing here was not derived.
DerivationTrace::SourcesOf sourcesFrom(std::map<int32_t, std::vector<int32_t>> derived)
{
    return [derived = std::move(derived)](int32_t id) -> NutListRef {
        const auto found = derived.find(id);
        if (found == derived.end())
            return nullptr;
        auto list = std::make_shared<NutList>();
        for (const int32_t source : found->second)
            list->Add(source);
        return list;
    };
}

TEST(TheTrace, GivesTheInnerDerivationTheFirstLane)
{
    LaneTable rows({10, 11, 12, 13});
    DerivationTrace trace(rows, sourcesFrom({{13, {11, 12}}, {12, {10}}}));
    trace.TraceDerivation(13, true, true);
    EXPECT_EQ(rows.marks(1), (QVector<int32_t>{Contributor | Down}));
    EXPECT_EQ(rows.marks(2), (QVector<int32_t>{Up | Down, Contributor | Down}));
    EXPECT_EQ(rows.marks(3), (QVector<int32_t>{Traced | Up, Contributor | Up | Down}));
    EXPECT_EQ(rows.marks(4), (QVector<int32_t>{0, Traced | Up}));
    EXPECT_TRUE(rows.isBold(1));
    EXPECT_TRUE(rows.isBold(2));
    EXPECT_TRUE(rows.isBold(3));
    EXPECT_FALSE(rows.isBold(4));
    EXPECT_EQ(trace.depth(), 0);
}

TEST(TheTrace, ANewTraceClearsTheLastOne)
{
    LaneTable rows({10, 11, 12});
    DerivationTrace trace(rows, sourcesFrom({{12, {11}}, {11, {10}}}));
    trace.TraceDerivation(12, true, true);
    trace.TraceDerivation(11, true, true);
    EXPECT_EQ(rows.marks(1), (QVector<int32_t>{Contributor | Down}));
    EXPECT_EQ(rows.marks(2), (QVector<int32_t>{Traced | Up}));
    EXPECT_TRUE(rows.marks(3).isEmpty());
}

TEST(TheTrace, StopsAtTheNinthLevelOfADeeperChain)
{
    // Id k is derived from k + 1, down to the stored id 13.
    std::map<int32_t, std::vector<int32_t>> chain;
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= 12; ++id)
        chain[id] = {id + 1};
    for (int32_t id = 1; id <= 13; ++id)
        ids.push_back(id);
    LaneTable rows(ids);
    DerivationTrace trace(rows, sourcesFrom(chain));
    trace.TraceDerivation(1, true, true);
    // Levels 1 to 9 are marked, id 10 only as the ninth's source.
    for (int32_t row = 1; row <= 10; ++row)
        EXPECT_FALSE(rows.marks(row).isEmpty()) << row;
    EXPECT_TRUE(rows.marks(11).isEmpty());
    EXPECT_TRUE(rows.marks(12).isEmpty());
    EXPECT_EQ(trace.depth(), 0);
}

TEST(TheTrace, FollowsANutrientReachedTwiceOnce)
{
    LaneTable rows({1, 2, 3, 4, 5});
    DerivationTrace trace(rows, sourcesFrom({{1, {2, 3}}, {2, {4}}, {3, {4}}, {4, {5}}}));
    trace.TraceDerivation(1, true, true);
    int traced = 0;
    for (int32_t row = 1; row <= 5; ++row)
        for (const int32_t flags : rows.marks(row))
            traced += (flags & Traced) ? 1 : 0;
    EXPECT_EQ(traced, 4);
    EXPECT_EQ(trace.depth(), 0);
    trace.TraceDerivation(1, true, true);
    EXPECT_EQ(trace.depth(), 0);
}

TEST(TheTrace, StartsOnlyOnTheResultCellOfADerivedValue)
{
    EXPECT_TRUE(DerivationTrace::StartsTrace(3, 5, 20, true, true));
    EXPECT_FALSE(DerivationTrace::StartsTrace(3, 5, 20, true, false));
    EXPECT_FALSE(DerivationTrace::StartsTrace(3, 4, 20, true, true));
    EXPECT_FALSE(DerivationTrace::StartsTrace(0, 5, 20, true, true));
    EXPECT_FALSE(DerivationTrace::StartsTrace(3, 5, -1, true, true));
    EXPECT_FALSE(DerivationTrace::StartsTrace(3, 5, 20, false, true));
}

// Rows 20 pixels high from y = 0; the Result cell from x = 100 to 190.
constexpr int32_t RowHeight = 20;
constexpr int32_t Left = 100;
constexpr int32_t Right = 190;

std::vector<LaneStroke> strokesOfRow(int32_t row, const QVector<int32_t> &marks, bool derived)
{
    return LaneStrokes::StrokesFor(marks, Left, row * RowHeight, Right, (row + 1) * RowHeight, derived);
}

TEST(TheLaneStrokes, JoinTheTracedRowToItsContributor)
{
    constexpr uint32_t orange = 0xFF9B00;
    const int32_t x = Left + 4;
    const auto row3 = strokesOfRow(3, {Traced | Down}, false);
    const auto row4 = strokesOfRow(4, {Up | Down}, false);
    const auto stored5 = strokesOfRow(5, {Contributor | Up}, false);
    const auto derived5 = strokesOfRow(5, {Contributor | Up}, true);
    EXPECT_EQ(row3, (std::vector<LaneStroke>{{LaneStroke::Triangle, x + 4, 60, Right, 80, orange},
                                             {LaneStroke::Line, x, 70, x + 4, 70, orange},
                                             {LaneStroke::Band, x, 70, x + 1, 80, orange}}));
    EXPECT_EQ(row4, (std::vector<LaneStroke>{{LaneStroke::Band, x, 80, x + 1, 90, orange},
                                             {LaneStroke::Band, x, 90, x + 1, 100, orange}}));
    EXPECT_EQ(stored5, (std::vector<LaneStroke>{{LaneStroke::Band, x, 100, x + 1, 110, orange},
                                                {LaneStroke::Line, x - 4, 110, x, 110, orange}}));
    EXPECT_EQ(derived5, (std::vector<LaneStroke>{{LaneStroke::Band, x, 100, x + 1, 110, orange},
                                                 {LaneStroke::Line, x, 110, x + 4, 110, orange}}));
}

TEST(TheLaneStrokes, SpaceLanesFifteenPixelsApart)
{
    const auto strokes = LaneStrokes::StrokesFor({Up, Up, Up}, Left, 0, Right, 20, false);
    ASSERT_EQ(strokes.size(), 3u);
    // Drawn from the highest lane down.
    EXPECT_EQ(strokes[0].x1 - Left, 34);
    EXPECT_EQ(strokes[1].x1 - Left, 19);
    EXPECT_EQ(strokes[2].x1 - Left, 4);
    EXPECT_EQ(strokes[0].colour, 0x9BFF00u);
    EXPECT_EQ(strokes[1].colour, 0xFF0096u);
    EXPECT_EQ(LaneStrokes::LaneColour(8), LaneStrokes::LaneColour(0));
}

TEST(TheLaneStrokes, ACellWithoutMarksDrawsNothing)
{
    EXPECT_TRUE(LaneStrokes::StrokesFor({}, Left, 0, Right, 20, true).empty());
    EXPECT_TRUE(LaneStrokes::StrokesFor({0, 0}, Left, 0, Right, 20, true).empty());
}

} // namespace
