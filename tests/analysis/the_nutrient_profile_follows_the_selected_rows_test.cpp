// The nutrient profile's commands on the table: adding and removing take only
// nutrient rows of the selection, a selection from the first row removes
// nothing, and Insert and Delete act only where their command is offered.
#include "analysis/AnalysisRows.h"
#include "analysis/NutrientProfile.h"
#include "common/VirtualKeys.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_nutrient_profile_follows_the_selected_rows {

using namespace NutrientProfile;

class ProfileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        nutrients = CatalogueNutrients();
        for (int16_t i = 0; i < nutrients->count(); ++i)
            nutrients->items(i)->ShowInSummaryView = false;
        AnalysisRows::ResetGrid(table);
        table.SetRows(0);
        // Row codes and ids: a heading, protein, fat, a heading, an RDI row of
        // iron, sodium, and an id the collection lacks.
        AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Macronutrients"));
        addRow(1, QStringLiteral("N"), 3);
        addRow(2, QStringLiteral("n"), 4);
        AnalysisRows::AddHeadingRow(table, 3, QStringLiteral("Minerals"));
        addRow(4, QStringLiteral("RDI"), 12);
        addRow(5, QStringLiteral("N"), 18);
        addRow(6, QStringLiteral("N"), 4999);
    }
    void addRow(int32_t row, const QString &code, int32_t id)
    {
        Nutrient n;
        n.id = id;
        AnalysisRows::AddNutrientRow(table, row, code, &n, QStringLiteral("x"), {});
    }
    bool inProfile(int32_t id) const { return nutrients->Item2(id)->ShowInSummaryView; }

    NutrientsRef nutrients;
    GridModel table;
};

TEST_F(ProfileCommands, InsertAddsOnlyTheNutrientRowsOfTheSelection)
{
    ASSERT_FALSE(nutrients->Exists2(4999));
    EXPECT_EQ(AddSelection(table, *nutrients), 0) << "no current row";

    table.Select(6, 8, 0, 8);
    EXPECT_EQ(AddSelection(table, *nutrients), 3);
    EXPECT_TRUE(inProfile(3));
    EXPECT_TRUE(inProfile(4));
    EXPECT_TRUE(inProfile(18));
    EXPECT_FALSE(inProfile(12)) << "an RDI row is not a nutrient row";
    // Adding again changes nothing.
    EXPECT_EQ(AddSelection(table, *nutrients), 0);
}

TEST_F(ProfileCommands, DeleteRemovesTheSelectedNutrientsButNotFromTheFirstRow)
{
    for (int32_t id : {3, 4, 12, 18})
        nutrients->Item2(id)->ShowInSummaryView = true;

    EXPECT_FALSE(RemoveSelection(table, *nutrients)) << "no current row";
    table.Select(0, 8, 5, 8);
    EXPECT_FALSE(RemoveSelection(table, *nutrients));
    for (int32_t id : {3, 4, 12, 18})
        EXPECT_TRUE(inProfile(id)) << "a selection from row 0 removes nothing: " << id;

    table.Select(5, 8, 2, 8);
    EXPECT_TRUE(RemoveSelection(table, *nutrients));
    EXPECT_TRUE(inProfile(3));
    EXPECT_FALSE(inProfile(4));
    EXPECT_TRUE(inProfile(12));
    EXPECT_FALSE(inProfile(18));
}

TEST(NutrientProfileKeys, DeleteRemovesInTheProfileViewAndInsertAddsElsewhere)
{
    using VirtualKey::Delete;
    using VirtualKey::Insert;
    struct Case {
        int key, shift, view;
        KeyCommand command;
    };
    const Case cases[] = {
        {Delete, 0, 1, KeyCommand::Remove}, {Insert, 0, 2, KeyCommand::Add},    {Insert, 0, 0, KeyCommand::Add},
        {Insert, 0, 1, KeyCommand::None},   {Delete, 0, 2, KeyCommand::None},   {Delete, 1, 1, KeyCommand::None},
        {Insert, 2, 2, KeyCommand::None},   {Insert, 4, 2, KeyCommand::None},   {VirtualKey::Return, 0, 1, KeyCommand::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyCommandFor(c.key, c.shift, c.view), c.command) << c.key << " " << c.shift << " " << c.view;
}

} // namespace the_nutrient_profile_follows_the_selected_rows
