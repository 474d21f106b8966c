// The recall interview's probe categories as the control builds them when it
// loads: the first category of a row's flags in the probing order, and the exact
// names, answer kinds and questions the prompt shows.
#include "FoodGridFixture.h"

namespace FoodGridTest {
namespace {

TEST_F(FoodItemsView, TheFirstProbeCategoryFollowsTheProbingOrder)
{
    grid->BuildProbeTables();
    const struct {
        int32_t flags;
        int32_t first;
    } cases[] = {
        {0, 0},
        {3, 2},             // ingredients before added fat
        {2 + 512, 512},     // brand first of all
        {16384, 0},         // the time-pending bit is no category
        {16384 + 1, 1},
        {4 + 262144, 4},
        {262144, 262144},   // the last in the order
        {-1, 512},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grid->FirstProbeCategory(c.flags), c.first) << "flags " << c.flags;
}

TEST_F(FoodItemsView, TheProbeTablesHoldSeventeenCategoriesWithTheirExactTexts)
{
    grid->BuildProbeTables();
    EXPECT_EQ(grid->ProbeOrder, (QVector<int32_t>{512, 65536, 2, 8, 128, 16, 32, 64, 1024, 4, 256, 2048, 1, 8192,
                                                  32768, 4096, 262144}));
    EXPECT_EQ(grid->ProbeCategoryName.size(), 17);
    EXPECT_FALSE(grid->ProbeCategoryName.contains(16384));

    const struct {
        int32_t bit;
        QString name;
        bool offersNo;
        QString first;
        QString repeat;
    } expected[] = {
        {4, "spreads", true, "Were any spreads used with the %food%?  (What were they?)",
         "Were any other spreads used?"},
        {32768, "anything else", false, "What else could you tell me about the %food%?\"",
         "What else could you tell me about the %food%?\""},
        {1, "added fat", true, "Was any kind of fat or oil used in cooking or preparing the %food%. (What kind?)",
         "Was any other type of fat used?"},
        {512, "brand", false, "Do you know the brand or product name of the %food%?",
         "Do you know the brand or product name of the %food%?"},
        {128, "Recipe2", true, "What ingredients were added to the mix?", "Were there any other ingredients added?"},
        {65536, "types", false, "What types of %food% did you have?", "Did you have any other %food%?"},
        {262144, "reserved", false, "Reserved", "Reserved"},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.bit);
        EXPECT_EQ(grid->ProbeCategoryName.value(e.bit), e.name);
        EXPECT_EQ(grid->ProbeQuestionText.value(e.bit), e.first);
        EXPECT_EQ(grid->ProbeRepeatQuestionText.value(e.bit), e.repeat);
        const Variant kind = grid->ProbeAnswerMode.value(e.bit);
        if (e.offersNo) {
            EXPECT_EQ(kind.Type(), VarType::Integer);
            EXPECT_EQ(kind.ToInt32(), 1);
        } else {
            EXPECT_EQ(kind.Type(), VarType::Boolean);
            EXPECT_FALSE(kind.ToBool());
        }
    }
}

TEST_F(FoodItemsView, BuildingTheTablesAgainKeepsOneEntryACategory)
{
    grid->BuildProbeTables();
    grid->BuildProbeTables();
    EXPECT_EQ(grid->ProbeOrder.size(), 17);
    EXPECT_EQ(grid->ProbeQuestionText.size(), 17);
}

} // namespace
} // namespace FoodGridTest
