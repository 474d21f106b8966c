// A composition starts unknown, answers its values per 100 g, per 100 mL, per serve
// and per megajoule, and keeps its contribution list shared the way its holders
// expect.
#include "CompositionFixture.h"

#include "common/diagnostics/DebugMod.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"

using namespace CalcFunctions;

namespace {

using CompositionRecord = CompositionTest;

TEST_F(CompositionRecord, StartsEmptyAndUnknown)
{
    Composition c;
    // Ids run from 0 to 299. The stored array has one more slot, 300, which starts at 0 rather
    // than unknown.
    for (int32_t id = 0; id < 300; ++id)
        EXPECT_EQ(c.Nutrient(id), U) << id;
    EXPECT_EQ(c.Weight(), U);
    EXPECT_EQ(c.Density(), U);
    EXPECT_EQ(c.ServeWt(), U);
    EXPECT_EQ(c.MoistureCorrection(), U);
    EXPECT_EQ(c.numdays(), 1);
    EXPECT_EQ(c.FoodGroup(), QString());
    EXPECT_EQ(c.IList()->count(), 0);
    EXPECT_EQ(c.XList()->count(), 0);
    EXPECT_EQ(c.XList(), c.xlist2());
    EXPECT_EQ(Composition::MaxNutrients(), 300);
    EXPECT_EQ(c.Values()[300], 0);
}

TEST_F(CompositionRecord, WritesOnlyIdsItHolds)
{
    Composition c;
    // Slot 300 can be written without being a nutrient: the value is stored, yet Nutrient still
    // answers unknown. Ids 301 and -1 lie outside the array and are reported.
    c.SetNutrient(300, 7);
    EXPECT_EQ(c.Values()[300], 7);
    EXPECT_EQ(c.Nutrient(300), U);
    c.SetNutrient(301, 5);
    c.SetNutrient(-1, 5);
    EXPECT_TRUE(Reported(QStringLiteral("A-CO3232323")));
    // Cleared so that the check below sees only what the write in developer mode adds. That switch
    // is process-wide, so it is set back before the check.
    reports.clear();
    DebugMod::DeveloperMode = true;
    c.SetNutrient(301, 5);
    DebugMod::DeveloperMode = false;
    EXPECT_TRUE(reports.isEmpty());
}

// For 250 g holding 10: 10 / 250 x 100 = 4 per 100 g; 100 mL at density 1.25 weigh 125 g, giving
// 5; a serve of 50 g holds 2; and 10 in 2000 kJ is 5 per 1000 kJ.
TEST_F(CompositionRecord, ViewsPerHundredGramsMillilitresServeAndMegajoule)
{
    auto c = MakeComposition({{0, 250}, {3, 10}, {112, 2000}, {1012, 0}});
    c->SetDensity(1.25f);
    c->SetServeWt(50);
    EXPECT_FLOAT_EQ(c->NutrientPer100G(3), 4);
    EXPECT_FLOAT_EQ(c->NutrientPer100ML(3), 5);
    EXPECT_FLOAT_EQ(c->NutrientPerServe(3), 2);
    EXPECT_FLOAT_EQ(c->NutrientPer1MJ(3, 112), 5);
    EXPECT_FLOAT_EQ(c->NutrientVal(3, 100, AmountBasis::Percent), 10);

    c->SetDensity(U);
    c->SetServeWt(U);
    EXPECT_EQ(c->NutrientPer100ML(3), U);
    EXPECT_EQ(c->NutrientPerServe(3), U);
    c->SetNutrient(4, 0);
    EXPECT_EQ(c->NutrientPerServe(4), 0); // a known zero stays zero
    // A weight of zero answers unknown instead of dividing by it.
    c->SetNutrient(0, 0);
    EXPECT_EQ(c->NutrientPer100G(3), U);
}

TEST_F(CompositionRecord, InitEmptiesSharedListsAndResetXListSeparatesThem)
{
    auto total = std::make_shared<Composition>();
    auto part = MakeComposition({{0, 10}});
    total->Add(part, false);
    // Held separately to watch the old list: Init empties it in place, which its other holders
    // see, and then gives the composition a new one.
    const XListRef shared = total->XList();
    ASSERT_EQ(shared->count(), 1);
    total->Init();
    EXPECT_EQ(shared->count(), 0);
    EXPECT_NE(total->XList(), shared);

    // ResetXList parts the two lists that start out as one object; the next Init joins them again.
    total->ResetXList();
    EXPECT_NE(total->XList(), total->xlist2());
    total->Init();
    EXPECT_EQ(total->XList(), total->xlist2());
}

TEST_F(CompositionRecord, DividingAndDays)
{
    auto c = MakeComposition({{0, 200}, {3, 10}, {216, NV::Yes}});
    c->Div(2);
    EXPECT_EQ(c->Nutrient(0), 100);
    EXPECT_EQ(c->Nutrient(3), 5);
    EXPECT_EQ(c->Nutrient(216), NV::Yes);
    c->Div(U);
    EXPECT_EQ(c->Nutrient(3), U);

    auto d = MakeComposition({{0, 200}});
    // Setting the days also divides the stored values, so 200 over 4 days becomes 50, the number
    // the exported array carries at index 0.
    d->Setnumdays(4);
    EXPECT_EQ(d->numdays(), 4);
    EXPECT_EQ(d->Weight(), 50);
    EXPECT_TRUE(Reported(QStringLiteral("A-COMP83747")));

    Variant array;
    d->xNutrientsArray(array);
    ASSERT_TRUE(array.IsArray());
    // An upper bound of 300 means 301 entries, so the extra slot is exported too.
    EXPECT_EQ(array.Array().UBound(), 300);
    EXPECT_EQ(GetNutValFromVariant(array, 0), 50);
}

} // namespace
