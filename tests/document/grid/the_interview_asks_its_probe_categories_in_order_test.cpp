// The recall interview's probe categories as the control builds them when it
// loads: the first category of a row's flags in the probing order, and the exact
// names, answer kinds and questions the prompt shows.
#include "FoodGridFixture.h"

namespace FoodGridTest {
namespace {

// The answer is the earliest category in the probing order whose bit is set, not the lowest bit.
// Flags 3 hold 1 and 2, and 2 is asked earlier. Flags -1 set every bit, so the first in the order,
// 512, wins.
TEST_F(FoodItemsView, TheFirstProbeCategoryFollowsTheProbingOrder)
{
    // The tables have to be built before any of these lookups, which read the order, names and
    // questions from them.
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
    // The order is listed in full because it decides which question comes first, and the bit
    // values do not follow it.
    EXPECT_EQ(grid->ProbeOrder, (QVector<int32_t>{512, 65536, 2, 8, 128, 16, 32, 64, 1024, 4, 256, 2048, 1, 8192,
                                                  32768, 4096, 262144}));
    EXPECT_EQ(grid->ProbeCategoryCount(), 17);
    // Bit 16384 can be set in a row's flags but has no entry, so its name is empty.
    EXPECT_EQ(grid->ProbeCategoryName(16384), QString());

    const struct {
        int32_t bit;
        QString name;
        // True means that the first question may be answered with No, which the answer mode gives
        // as 1; otherwise the mode is 0.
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
        EXPECT_EQ(grid->ProbeCategoryName(e.bit), e.name);
        // Without a quick-list text the food word is empty.
        QString first = e.first, repeat = e.repeat;
        // Only the placeholder goes and the blank before it stays, so the brand question ends in
        // "of the ?".
        first.replace(QStringLiteral("%food%"), QString());
        repeat.replace(QStringLiteral("%food%"), QString());
        EXPECT_EQ(grid->ProbeQuestionText(e.bit, QString(), QString(), true), first);
        EXPECT_EQ(grid->ProbeQuestionText(e.bit, QString(), QString(), false), repeat);
        EXPECT_EQ(grid->ProbeAnswerMode(e.bit, true), e.offersNo ? 1 : 0);
        EXPECT_EQ(grid->ProbeAnswerMode(e.bit, false), 1) << "a follow-up always offers No";
    }
}

// Building replaces the earlier entries. If it appended to them, the order would hold 34 and each
// category would come up twice.
TEST_F(FoodItemsView, BuildingTheTablesAgainKeepsOneEntryACategory)
{
    grid->BuildProbeTables();
    grid->BuildProbeTables();
    EXPECT_EQ(grid->ProbeOrder.size(), 17);
    EXPECT_EQ(grid->ProbeCategoryCount(), 17);
}

} // namespace
} // namespace FoodGridTest

namespace FoodGridTest {
namespace {

// The food word is the text before the first comma, in lower case and without leading marks or
// blanks. It can be more than one word: "- Brown rice, boiled" gives "brown rice".
TEST_F(FoodItemsView, AProbeQuestionNamesTheFoodByItsFirstWord)
{
    grid->BuildProbeTables();
    const struct {
        const char *text;
        const char *word;
    } words[] = {
        {"Rice, white, boiled,", "rice"}, {"+ Butter", "butter"}, {"", ""}, {"- Brown rice, boiled", "brown rice"},
        {"  Toast  ", "toast"},           {";Jam", "jam"},         {"Milk,", "milk"},
    };
    for (const auto &w : words)
        EXPECT_EQ(FooditemsArrayCore::ProbeFoodWord(QString::fromUtf8(w.text)), QString::fromUtf8(w.word)) << w.text;
    // When both texts are given, the quick-list text supplies the word: "toast" and not "bread".
    EXPECT_EQ(grid->ProbeQuestionText(512, QStringLiteral("Toast, white"), QStringLiteral("Bread,white,toasted"), true),
              QStringLiteral("Do you know the brand or product name of the toast?"));
    EXPECT_EQ(grid->ProbeQuestionText(65536, QStringLiteral("Apples"), QString(), false),
              QStringLiteral("Did you have any other apples?"));
    // This question has no place for the food, so the text passed in changes nothing.
    EXPECT_EQ(grid->ProbeQuestionText(8192, QStringLiteral("toast"), QString(), false),
              QStringLiteral("Did you add anything else?"));
}

} // namespace
} // namespace FoodGridTest
