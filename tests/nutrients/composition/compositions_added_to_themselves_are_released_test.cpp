// A composition added to or copied into itself still shows itself in its own
// contribution list and in the ingredient made of it, but no longer keeps itself in
// memory: it goes as soon as nothing outside holds it.
#include "CompositionFixture.h"

#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"

namespace {

using CompositionsAddedToThemselves = CompositionTest;

// A pastry of 100 g made of flour and butter, as a recipe row hands it over.
CompositionRef Pastry()
{
    auto pastry = MakeIngredient(QStringLiteral("Pastry"), 100);
    pastry->IList()->AddC(MakeIngredient(QStringLiteral("Flour"), 60));
    pastry->IList()->AddC(MakeIngredient(QStringLiteral("Butter"), 40));
    return pastry;
}

TEST_F(CompositionsAddedToThemselves, AreReleasedWhenNothingElseHoldsThem)
{
    struct Case {
        const char *name;
        bool ingredientData;
        bool copy;
    } cases[] = {
        {"added, with ingredient data", true, false},
        {"added, values and contributions only", false, false},
        {"copied, without ingredients", true, true},
    };
    for (const Case &c : cases) {
        GenISDataOn = c.ingredientData;
        std::weak_ptr<Composition> watch;
        {
            const CompositionRef pastry = c.copy ? MakeComposition({{0, 100}, {3, 10}}) : Pastry();
            if (c.copy)
                pastry->Copy(pastry);
            else
                pastry->Add(pastry, false);
            watch = pastry;

            // While it lives it is found in its own lists, the same object.
            ASSERT_EQ(pastry->XList()->count(), 1) << c.name;
            EXPECT_EQ(pastry->XList()->Item(0), pastry) << c.name;
            EXPECT_EQ(pastry->Weight(), c.copy ? 100 : 200) << c.name;
            if (c.ingredientData && !c.copy) {
                const IListRef list = pastry->IList();
                ASSERT_EQ(list->count(), 3) << c.name;
                EXPECT_EQ(list->iname(2), QStringLiteral("Pastry"));
                EXPECT_EQ(list->Item(2)->XList()->Item(0), pastry);
                EXPECT_EQ(list->iNutVal(2, 0), 200);
            }
        }
        EXPECT_TRUE(watch.expired()) << c.name;
    }
}

TEST_F(CompositionsAddedToThemselves, ContributionsHeldOnlyByTheListStay)
{
    std::weak_ptr<Composition> watch;
    const auto total = std::make_shared<Composition>();
    {
        const CompositionRef part = Pastry();
        part->Setfoodid(QStringLiteral("P7"));
        watch = part;
        total->Add(part, false);
        total->Add(total, false);
    }
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(total->XList()->Item(0), watch.lock());
    EXPECT_EQ(total->XList()->Item(1), total);
    EXPECT_TRUE(total->IsFoodInCalcList(QStringLiteral("p7")));
    EXPECT_FALSE(total->IsFoodInCalcList(QStringLiteral("p8")));
}

} // namespace
