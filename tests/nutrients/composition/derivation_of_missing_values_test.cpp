// Values a food table gives only indirectly are filled in, with a code that says how
// and the stored values they rest on: protein from nitrogen, sulphite and gluten
// attributes, glycaemic defaults. What the user typed is never replaced.
#include "CompositionFixture.h"

using namespace CalcFunctions;

namespace {

using Derivation = CompositionTest;

// A food whose listed values came from a data source.
CompositionRef fromDataSource(std::initializer_list<std::pair<int32_t, float>> values)
{
    // Ids left out of the list get no Reference code, so a test can tell a value the source gave
    // from one filled in later.
    auto c = MakeComposition(values);
    for (auto [id, v] : values)
        c->SetNutrientDerivation(id, DerivationCode::Reference);
    return c;
}

TEST_F(Derivation, ProteinFromNitrogen)
{
    // Id 3 is left out, so there is a gap to fill: 2 x 6.25 = 12.5.
    auto c = fromDataSource({{0, 100}, {53, 2}, {151, 6.25f}});
    c->AttemptToDeriveMissingValues();
    EXPECT_FLOAT_EQ(c->Nutrient(3), 12.5f);
    EXPECT_EQ(c->NutrientDerivation(3), 38);
    EXPECT_TRUE(c->IsDerived(3));
    // The list is dereferenced on the next line, so a missing one has to stop the test here.
    ASSERT_TRUE(c->NutList(3));
    // The comparison includes the order: the nitrogen value comes first, then its factor.
    EXPECT_EQ(c->NutList(3)->Ids(), (std::vector<int32_t>{53, 151}));
    EXPECT_EQ(c->NutrientDerivationAbbrev(3, false), QStringLiteral("Calculated"));
    EXPECT_EQ(c->NutrientDerivationAbbrev(3, true), QStringLiteral("C"));
}

TEST_F(Derivation, AUserValueIsNeverReplaced)
{
    // The same nitrogen and factor would give 12.5 for id 3. The 9 survives because its code is
    // Override.
    auto c = fromDataSource({{0, 100}, {53, 2}, {151, 6.25f}});
    c->SetNutrient(3, 9);
    c->SetNutrientDerivation(3, DerivationCode::Override);
    c->AttemptToDeriveMissingValues();
    EXPECT_EQ(c->Nutrient(3), 9);
    EXPECT_EQ(c->NutrientDerivation(3), DerivationCode::Override);
}

TEST_F(Derivation, GlutenAndSulphites)
{
    // Id 251 says No and carries a Reference code, yet the 5 in id 193 turns it into Yes. A
    // source's value can therefore be corrected, unlike one marked Override.
    auto gluten = fromDataSource({{0, 100}, {193, 5}, {251, NV::No}});
    gluten->AttemptToDeriveMissingValues();
    EXPECT_EQ(gluten->Nutrient(251), NV::Yes);
    EXPECT_EQ(gluten->NutrientDerivation(251), 38);

    // With a weight of 1000, an added amount of 15 gives Yes and 8 gives No, so the limit lies
    // between them. An unknown amount with presence Yes gives unknown, because presence alone does
    // not tell on which side of the limit the food falls.
    struct Case {
        float added;
        float present;
        float expected230;
    } cases[] = {{15, U, NV::Yes}, {8, U, NV::No}, {U, NV::Yes, U}};
    for (const auto &k : cases) {
        auto c = fromDataSource({{0, 1000}, {267, k.added}, {268, k.present}});
        // The helper marked the unknown amount as Reference as well. Taking the code away leaves
        // id 267 as a value that nobody supplied.
        if (k.added == U)
            c->SetNutrientDerivation(267, DerivationCode::None);
        // Starting from No makes the results Yes and unknown visible as changes. For the amount 8
        // the value stays No, and only the code 45 shows that the rule ran.
        c->SetNutrient(230, NV::No);
        c->AttemptToDeriveMissingValues();
        EXPECT_EQ(c->Nutrient(230), k.expected230) << k.added;
        EXPECT_EQ(c->NutrientDerivation(230), 45) << k.added;
    }

    // Only the added part is known here, so the total becomes a lower bound and not a plain 15.
    auto total = fromDataSource({{0, 1000}, {267, 15}});
    total->AttemptToDeriveMissingValues();
    EXPECT_EQ(total->Nutrient(252), ToPartialNutVal(15)); // at least the added sulphites
    EXPECT_EQ(total->NutrientDerivation(252), 38);
}

TEST_F(Derivation, GlycaemicDefaultsWithoutData)
{
    auto c = fromDataSource({{0, 100}});
    c->AttemptToDeriveMissingValues();
    // The two defaults rest on no other stored value. That is why they have a code but no list of
    // ids, in contrast to the protein calculated from nitrogen.
    EXPECT_EQ(c->Values()[163], 30);
    EXPECT_EQ(c->Values()[164], 80);
    EXPECT_EQ(c->NutrientDerivation(163), 45);
    EXPECT_EQ(c->NutrientDerivation(164), 45);
    EXPECT_FALSE(c->NutList(163));
    EXPECT_FALSE(c->NutList(164));
}

TEST_F(Derivation, SugarsFibreAndCarbohydrate)
{
    // The five sugars add up to 1 + 2 + 3 + 0 + 0 = 6, where the zeros are known amounts and not
    // gaps. Carbohydrate is then 6 + 10 = 16. It needs the sum in id 27, which was not given, so
    // the sugars have to be settled earlier in the same call.
    auto c = fromDataSource({{0, 100}, {32, 1}, {33, 2}, {34, 3}, {35, 0}, {36, 0}, {28, 10}});
    c->AttemptToDeriveMissingValues();
    EXPECT_EQ(c->Nutrient(27), 6);
    EXPECT_EQ(c->NutrientDerivation(27), 34);
    EXPECT_EQ(c->Nutrient(110), 16); // sugars and starch
    EXPECT_EQ(c->NutrientDerivation(110), 46);

    // Without sugars or starch the carbohydrate is what remains of the weight: 100 - 50 - 10 - 10
    // - 5 - 1 = 24.
    auto byDifference = fromDataSource({{0, 100}, {7, 50}, {3, 10}, {4, 10}, {26, 5}, {54, 1}});
    byDifference->AttemptToDeriveMissingValues();
    EXPECT_EQ(byDifference->Nutrient(110), 24);
    EXPECT_EQ(byDifference->NutrientDerivation(110), DerivationCode::CarbohydrateByDifference);
    EXPECT_EQ(byDifference->NutrientDerivationAbbrev(110, false), QStringLiteral("CHOBYDIFF"));
}

TEST_F(Derivation, TheOlderMethodsTotalFibreIsTheFibreWhereNoneIsGiven)
{
    // Butter and an apple as a table of the older fibre method gives them, with
    // the lower bounds its publisher worked out without their dietary fibre.
    const struct {
        const char *food;
        std::initializer_list<std::pair<int32_t, float>> values;
        float fibre;
        float carbohydrate;
        float energy;
    } cases[] = {
        {"butter", {{0, 100}, {7, 15.87f}, {3, 0.85f}, {4, 81.11f}, {54, 2.11f}, {60, 0}, {110, ToPartialNutVal(0.06f)},
                    {112, ToPartialNutVal(3016.5f)}},
         0, 0.06f, 3016.54f},
        {"an apple", {{0, 100}, {7, 85.56f}, {3, 0.26f}, {4, 0.17f}, {54, 0.19f}, {60, 2.4f}}, 2.4f, 11.42f, 224.05f},
    };
    // Butter leaves 100 - 15.87 - 0.85 - 81.11 - 2.11 - 0 = 0.06 for carbohydrate, and the apple
    // leaves 11.42 once its fibre of 2.4 is taken off. Energy follows from these: for the apple
    // 0.26 x 17 + 0.17 x 37 + 11.42 x 17 + 2.4 x 8 = 224.05. Fibre must therefore be filled in
    // before carbohydrate, and carbohydrate before energy.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.food);
        // Butter's lower bounds for ids 110 and 112 get Reference codes too, but an "at least"
        // value still gives way to a fully known one.
        auto c = fromDataSource(k.values);
        c->AttemptToDeriveMissingValues();
        EXPECT_FLOAT_EQ(c->Nutrient(26), k.fibre);
        EXPECT_EQ(c->NutrientDerivation(26), 34);
        ASSERT_TRUE(c->NutList(26));
        EXPECT_EQ(c->NutList(26)->Ids(), (std::vector<int32_t>{60}));
        EXPECT_NEAR(c->Nutrient(110), k.carbohydrate, 0.001);
        EXPECT_EQ(c->NutrientDerivation(110), DerivationCode::CarbohydrateByDifference);
        EXPECT_NEAR(c->Nutrient(112), k.energy, 0.05);
        EXPECT_EQ(c->Nutrient(60), k.fibre) << "the given value stays";
    }

    // A dietary fibre of its own stays, whatever the older method says.
    auto own = fromDataSource({{0, 100}, {26, 3}, {60, 2.4f}});
    // Id 26 keeps both its 3 and its Reference code; copying id 60 would have made it 2.4.
    own->AttemptToDeriveMissingValues();
    EXPECT_EQ(own->Nutrient(26), 3);
    EXPECT_EQ(own->NutrientDerivation(26), DerivationCode::Reference);
}

TEST_F(Derivation, CodesAndTheirTexts)
{
    Composition c;
    // The source name becomes part of the long text for code 1, so it has to be set before the
    // texts are read.
    c.SetSourceName(QStringLiteral("NUTTAB"));
    // Codes 7 and 8 have no text at all. The calculated codes share the short text C, and those
    // without a long name of their own read "Calculated".
    struct Case {
        int32_t code;
        const char *longText;
        const char *shortText;
    } cases[] = {
        {0, "", ""},          {1, "Ref=NUTTAB", "R"}, {2, "Base", "B"},       {3, "Override", "O"},
        {4, "Missing", "?"},  {5, "Sum", "S"},        {6, "Mapped", "M"},     {7, "", ""},
        {8, "", ""},          {20, "NEFROMTRYPT", "C"}, {21, "NEFROMPROTEIN", "C"}, {30, "AVAILCHO", "C"},
        {31, "CHOBYDIFF", "C"}, {32, "SUMSUGSTARCH", "C"}, {33, "Calculated", "C"}, {45, "Calculated", "C"},
    };
    for (const auto &k : cases) {
        c.SetNutrientDerivation(3, k.code);
        EXPECT_EQ(c.NutrientDerivationAbbrev(3, false), QString::fromUtf8(k.longText)) << k.code;
        EXPECT_EQ(c.NutrientDerivationAbbrev(3, true), QString::fromUtf8(k.shortText)) << k.code;
    }

    // A message is appended to the long text after a colon. One made only of blanks is stored as
    // empty, so the colon disappears with it.
    c.SetNutrientDerivation(3, DerivationCode::Override);
    c.SetNutrientMessage(3, QStringLiteral("from the label"));
    EXPECT_EQ(c.NutrientDerivationAbbrev(3, false), QStringLiteral("Override: from the label"));
    c.SetNutrientMessage(3, QStringLiteral("   "));
    EXPECT_EQ(c.NutrientMessage(3), QString());
    EXPECT_EQ(c.NutrientDerivationAbbrev(3, false), QStringLiteral("Override"));

    // No code was set for id 1005, yet it answers 38, while id 500 answers 0. Setting a code for
    // id 300 has no effect and raises no error, whereas SetDerivations still reaches id 299.
    EXPECT_EQ(c.NutrientDerivation(1005), 38);
    EXPECT_TRUE(c.IsDerived(1005));
    EXPECT_EQ(c.NutrientDerivation(500), 0);
    c.SetNutrientDerivation(300, 5);
    EXPECT_EQ(c.NutrientDerivation(300), 0);
    c.SetDerivations(DerivationCode::Sum);
    EXPECT_EQ(c.NutrientDerivation(299), DerivationCode::Sum);
}

TEST_F(Derivation, StartsWithEmptyErrorAndWarningTexts)
{
    auto c = fromDataSource({{0, 100}});
    // A repeated warning is kept once. Deriving then empties both lists but leaves them in place,
    // so a caller finds an empty list and not a null one.
    c->AddError(QStringLiteral("Yield factor is less than calculated dry weight"));
    c->AddWarning(QStringLiteral("Unknown water value"));
    c->AddWarning(QStringLiteral("Unknown water value"));
    EXPECT_EQ(c->WarningTexts()->size(), 1);
    c->AttemptToDeriveMissingValues();
    ASSERT_TRUE(c->ErrorTexts());
    EXPECT_TRUE(c->ErrorTexts()->isEmpty());
    EXPECT_TRUE(c->WarningTexts()->isEmpty());
}

} // namespace
