// The components page's choices: the labelling choice offers exactly the
// labelling nutrients of the open database and the other two restrict nothing;
// a reset from a template keeps energy and carbohydrate enabled where the open
// database has them, and leaves every other nutrient as the template has it.
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include "dbdialogs/ComponentsChoices.h"

#include <gtest/gtest.h>

namespace ComponentsChoicesTest {
namespace {

NutrientsRef collection(std::initializer_list<int32_t> enabled, int32_t mandatory = -1)
{
    NutrientsRef nutrients;
    {
        std::vector<NutrientRef> definitions;
        for (const int32_t id : {1, 5, 20, 111, 203})
            definitions.push_back(MakeDefinition(id));
        if (mandatory >= 0)
            for (auto &d : definitions)
                d->IsMandatoryNutrient = d->id == mandatory;
        nutrients = CollectionOf({definitions[0], definitions[1], definitions[2], definitions[3], definitions[4]});
    }
    for (const int32_t id : enabled)
        nutrients->Item2(id)->IsEnabledForDB = true;
    return nutrients;
}

QVector<int32_t> enabledIn(const Nutrients &nutrients)
{
    QVector<int32_t> ids;
    for (const int32_t id : {1, 5, 20, 111, 203})
        if (nutrients.Item2(id)->IsEnabledForDB)
            ids << id;
    return ids;
}

TEST(ComponentsReset, EnergyAndCarbohydrateStayEnabledWhereTheOpenDatabaseHasThem)
{
    const struct {
        std::initializer_list<int32_t> open;
        std::initializer_list<int32_t> templ;
        QVector<int32_t> after;
    } cases[] = {
        {{1, 5, 111}, {}, {1, 5, 111}},
        {{1, 20}, {203}, {1, 203}},
        {{}, {5, 20}, {5, 20}},
        {{20, 203}, {}, {}},
    };
    for (const auto &c : cases) {
        NutrientsRef open = collection(c.open);
        NutrientsRef templ = collection(c.templ);
        ComponentsChoices::KeepCoreNutrients(*open, *templ);
        EXPECT_EQ(enabledIn(*templ), c.after);
        EXPECT_EQ(enabledIn(*open), QVector<int32_t>(c.open)) << "the open database is only read";
    }
}

TEST(ComponentsChoice, OnlyTheLabellingChoiceRestrictsTheList)
{
    NutrientsRef open = collection({}, 20);
    NutListRef labelling = ComponentsChoices::OfferedNutrients(ComponentsChoices::kLabelling, *open);
    ASSERT_TRUE(labelling);
    EXPECT_TRUE(labelling->Exists(20));
    EXPECT_FALSE(labelling->Exists(203));
    EXPECT_EQ(ComponentsChoices::OfferedNutrients(ComponentsChoices::kAll, *open), nullptr);
    EXPECT_EQ(ComponentsChoices::OfferedNutrients(ComponentsChoices::kSelected, *open), nullptr);
}

} // namespace
} // namespace ComponentsChoicesTest
