// The user-ID fields without a window: the titles a template's configuration
// gives (with the defaults, in and out of an interview), the row the titled
// fields make from the name field's left edge, the food-group rule and the
// header boxes' maximum lengths.
#include "editor/UserIdConfig.h"

#include <gtest/gtest.h>

namespace TheUserIdTitlesFillARowBesideTheNameTest {

using Titles = std::array<QString, UserIdConfig::kFieldCount>;

// Titles are split at semicolons and keep their positions, so in "Code;;Batch" the blank second
// place takes its default and "Batch" stays third. Only the first two places have defaults, which
// change in an interview; the last two stay empty. Anything after the fourth title is ignored.
TEST(UserIdTitles, ComeFromTheConfigurationWithTwoDefaults)
{
    struct Case {
        const char *config;
        bool interview;
        Titles titles;
    } cases[] = {
        {"", false, {"Id", "Alt.Id", "", ""}},
        {"", true, {"K4848 ID", "Case ID", "", ""}},
        {"Code", false, {"Code", "Alt.Id", "", ""}},
        {"Code;;Batch", false, {"Code", "Alt.Id", "Batch", ""}},
        {";;;D", false, {"Id", "Alt.Id", "", "D"}},
        {";;;D", true, {"K4848 ID", "Case ID", "", "D"}},
        {"A;B;C;D;E;F", false, {"A", "B", "C", "D"}},
        {"A;B;", false, {"A", "B", "", ""}},
        {"A;B;;", false, {"A", "B", "", ""}},
        {"Lot no.;Supplier", true, {"Lot no.", "Supplier", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.config) + (c.interview ? " (interview)" : ""));
        EXPECT_EQ(UserIdConfig::Titles(QString::fromUtf8(c.config), c.interview), c.titles);
    }
    EXPECT_EQ(UserIdConfig::Caption(QStringLiteral("Alt.Id")), "Alt.Id:");
}

// The General pane's design places, with labels sized to captions of known widths.
UserIdConfig::RowInput DesignRow(const Titles &titles)
{
    UserIdConfig::RowInput in;
    in.titles = titles;
    // Each label has its own width, so a wrong left edge shows which label was measured. The first
    // label and box also differ in height from the last ones, which lets the food group's heights
    // be traced to them.
    in.labelSize = {{{300, 240}, {500, 195}, {100, 195}, {200, 195}}};
    in.boxSize = {{{1260, 288}, {1260, 288}, {1260, 300}, {1260, 300}}};
    in.label0Left = 96;
    in.label0Top = 528;
    in.box0Top = 480;
    in.nLabelLeft = 96;
    in.nameBoxLeft = 1200;
    in.foodGroupLabelSize = {900, 195};
    in.foodGroupBoxSize = {888, 300};
    return in;
}

// Each shown field starts 100 after the previous box ends: 1200 + 1260 + 100 = 2560 for the second
// label, then 2560 + 500 + 40 = 3100 for its box. The hidden third field adds nothing, so it and
// the fourth both get 3100 + 1260 + 100 = 4460.
TEST(UserIdRow, ShownFieldsCloseUpFromTheNameFieldsLeftEdge)
{
    UserIdConfig::RowInput in = DesignRow({"Id", "Alt.Id", "", "D"});
    in.showFoodGroup = true;
    const UserIdConfig::Row row = UserIdConfig::LayOut(in);

    // The first field stands under the name, its label under "Name:".
    EXPECT_EQ(*row.labels[0].left, 96);
    EXPECT_EQ(*row.boxes[0].left, 1200);
    EXPECT_EQ(*row.boxes[0].width, 1260);
    // The second follows 100 twips on, its box 40 twips after its label.
    EXPECT_EQ(*row.labels[1].left, 2560);
    EXPECT_EQ(*row.boxes[1].left, 3100);
    EXPECT_EQ(*row.boxes[1].width, 1260);
    // The untitled third is hidden, and the fourth takes its place.
    EXPECT_FALSE(*row.labels[2].visible);
    EXPECT_FALSE(*row.boxes[2].visible);
    EXPECT_TRUE(*row.labels[3].visible);
    EXPECT_EQ(*row.labels[3].left, 4460);
    EXPECT_EQ(*row.labels[2].left, 4460);
    EXPECT_EQ(*row.boxes[3].left, 4700);
    // The third and fourth boxes are half as wide as the first: 1260 / 2 = 630.
    EXPECT_EQ(*row.boxes[3].width, 630);
    // The food group closes the row.
    EXPECT_TRUE(*row.foodGroupLabel.visible);
    // The fourth box ends at 4700 + 630 = 5330, and the usual gap of 100 follows.
    EXPECT_EQ(*row.foodGroupLabel.left, 5430);
    // The gap between the food group's label and box is 20, not the 40 used for the ID fields.
    EXPECT_EQ(*row.foodGroupBox.left, 5430 + 900 + 20);
    EXPECT_FALSE(*row.setFoodGroupCmd.visible);
}

// With all four titles given no place is skipped, so this covers the third field's position, which
// the test above leaves hidden.
TEST(UserIdRow, EveryFieldKeepsTheRowsTopsAndItsOwnHeight)
{
    const UserIdConfig::Row row = UserIdConfig::LayOut(DesignRow({"A", "B", "C", "D"}));
    for (int i = 0; i < UserIdConfig::kFieldCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(*row.labels[i].visible);
        EXPECT_EQ(*row.labels[i].top, 528);
        EXPECT_EQ(*row.boxes[i].top, 480);
        // The empty titles do not matter here: DesignRow is called again just to read the sizes
        // that went in.
        EXPECT_EQ(*row.labels[i].width, DesignRow({}).labelSize[i].width);
        EXPECT_EQ(*row.boxes[i].height, DesignRow({}).boxSize[i].height);
    }
    EXPECT_EQ(*row.boxes[2].left, 4460 + 100 + 40);
    EXPECT_EQ(*row.labels[3].left, 4600 + 630 + 100);
    // The food group takes the first field's heights, and shows only when asked.
    EXPECT_FALSE(*row.foodGroupLabel.visible);
    EXPECT_FALSE(*row.foodGroupBox.visible);
    EXPECT_EQ(*row.foodGroupLabel.height, 240);
    EXPECT_EQ(*row.foodGroupBox.height, 288);
}

// Only the first box's width is changed, yet the second box becomes 1000 and the third 500, so the
// widths in the row derive from the first box and not from each box's own size. The second label
// follows at 1500 + 1000 + 100 = 2600.
TEST(UserIdRow, FollowsTheNameFieldWhereverItStands)
{
    UserIdConfig::RowInput in = DesignRow({"Id", "Alt.Id", "", ""});
    in.nLabelLeft = 150;
    in.nameBoxLeft = 1500;
    in.boxSize[0].width = 1000;
    const UserIdConfig::Row row = UserIdConfig::LayOut(in);
    EXPECT_EQ(*row.labels[0].left, 150);
    EXPECT_EQ(*row.boxes[0].left, 1500);
    EXPECT_EQ(*row.labels[1].left, 2600);
    EXPECT_EQ(*row.boxes[1].width, 1000);
    EXPECT_EQ(*row.boxes[2].width, 500);
    // Nothing after the second field is shown: the food group follows it.
    EXPECT_EQ(*row.foodGroupLabel.left, 2600 + 500 + 40 + 1000 + 100);
}

// All three conditions must hold: document control, edition 4 exactly and document type 1. Each
// failing row breaks just one of them.
TEST(UserIdRow, FoodGroupOnlyForRecipesOfEditionFour)
{
    struct Case {
        bool hasDocControl;
        int32_t edition;
        int32_t docType;
        bool shown;
    } cases[] = {
        {true, 4, 1, true}, {true, 4, 2, false}, {true, 3, 1, false},
        {true, 0, 1, false}, {false, 4, 1, false}, {true, 1, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasDocControl << " " << c.edition << " " << c.docType);
        EXPECT_EQ(UserIdConfig::ShowsFoodGroup(c.hasDocControl, c.edition, c.docType), c.shown);
    }
}

// The first ID's limit is 50 or the length of its present text, whichever is greater, so 51
// characters give 51. Without that, a longer stored ID would not fit its own box.
TEST(UserIdFieldLengths, FirstIdKeepsALongerTextAndTheOthersFollowTheirColumns)
{
    // In order these limit the name, the second, third and fourth IDs and the food group. The
    // first ID has no entry, as its limit does not come from a column.
    const UserIdConfig::ColumnSizes sizes{100, 20, 10, 12, 15};
    struct Case {
        int32_t firstIdLength;
        int32_t firstIdMax;
    } cases[] = {{0, 50}, {12, 50}, {50, 50}, {51, 51}, {60, 60}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstIdLength);
        const UserIdConfig::FieldLengths lengths = UserIdConfig::MaxLengths(sizes, c.firstIdLength);
        EXPECT_EQ(lengths.userIdBoxes[0], c.firstIdMax);
        EXPECT_EQ(lengths.nameBox, 100);
        EXPECT_EQ(lengths.userIdBoxes[1], 20);
        EXPECT_EQ(lengths.userIdBoxes[2], 10);
        EXPECT_EQ(lengths.userIdBoxes[3], 12);
        EXPECT_EQ(lengths.foodGroupBox, 15);
    }
}

// Zero and negative sizes both mean no limit. The first ID still gets its 50.
TEST(UserIdFieldLengths, AColumnWithoutASizeSetsNoLimit)
{
    const UserIdConfig::FieldLengths lengths = UserIdConfig::MaxLengths(UserIdConfig::ColumnSizes{0, 0, -1, 0, 0}, 0);
    EXPECT_EQ(lengths.nameBox, UserIdConfig::kNoLimit);
    EXPECT_EQ(lengths.userIdBoxes[1], UserIdConfig::kNoLimit);
    EXPECT_EQ(lengths.userIdBoxes[2], UserIdConfig::kNoLimit);
    EXPECT_EQ(lengths.foodGroupBox, UserIdConfig::kNoLimit);
    EXPECT_EQ(lengths.userIdBoxes[0], 50);
}

// The document's longer text is taken only if the box is filled exactly to its limit and the
// document's ID begins with what the box holds. Otherwise the box's text stands, so an edited or
// emptied box is not overwritten by the stored ID.
TEST(UserIdFieldLengths, ALongerFirstIdCutAsItWasLoadedIsTakenWhole)
{
    // The first fifty characters of the longer ID equal the box's text. Putting "B" in front
    // shifts them by one, so the box is still full but no longer matches the start.
    const QString fifty(50, QLatin1Char('7'));
    const QString sixty = fifty + QString(10, QLatin1Char('8'));
    struct Case {
        const char *name;
        QString box;
        int32_t limit;
        QString document;
        QString whole;
    } cases[] = {
        {"an ID within the limit", "A-17", 50, "A-17", "A-17"},
        {"a longer ID cut by the last limit", fifty, 50, sixty, sixty},
        {"a new document's emptied box", "", 50, "T-1", ""},
        {"a box under no limit", fifty, UserIdConfig::kNoLimit, sixty, fifty},
        {"a full box that is not the document's", fifty, 50, "B" + sixty, fifty},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserIdConfig::WholeFirstId(c.box, c.limit, c.document), c.whole);
    }
}

} // namespace TheUserIdTitlesFillARowBesideTheNameTest
