// A document of the database calculates from its stored rows: amounts in grams,
// shares of the total and serves; empty and measureless quantities; nesting up
// to nine levels, ten told apart from a recipe containing itself; a row naming
// no document; override values per their own weight; retention factors;
// mappings by group; and a background calculation that gives way to a key press.
#include "CalcDatabase.h"

#include <cmath>

using namespace CalcTest;

namespace {

// Documents with small, countable rows are stored first, reread by the session, and then
// calculated through Calc, CalcAmt, CalcNutrient or CalcWeight, so that each expected number can
// be worked out by hand. Flour counts 10 g of protein per 100 g, milk 4 and lentils 20.
// DocumentsCalculate stores its documents in SetUp, while MappingGroups stores them inside each
// test. In both, Reread has to follow the last addition and precede the first calculation. The key
// press tests share the probe set by PressKeyAt and its counter inputChecks.
class DocumentsCalculate : public CalcDatabase {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from that function, so the failure is
        // asked for here before documents are added to a database that may not be there.
        CalcDatabase::SetUp();
        if (HasFatalFailure())
            return;
        AddDocument(10, {});
        // Blank days add no day of their own: the five rows make two days, Mon and Tue. The total
        // of 500 g and 44 g of protein is therefore halved to 250 and 22.
        AddDocument(20,
                    {{Flour, "100 g", "Mon"}, {Flour, "100 g"}, {Milk, "100 g"}, {Flour, "100 g", "Tue"},
                     {Flour, "100 g"}},
                    {}, 2);
        // The reference recipe of many cases: 200 g with 14 g of protein, so 7 g per 100 g.
        AddDocument(30, {{Flour, "100 g"}, {Milk, "100 g"}});
        // Four serves of a 200 g recipe are 50 g each, so 2 serves weigh 100 g.
        AddDocument(31, {{Flour, "100 g"}, {Milk, "100 g"}},
                    {{QStringLiteral("ServeType"), Variant(QStringLiteral("NumServes"))},
                     {QStringLiteral("ServeValue"), Variant(4.0f)}});
        // The density is 200 g per 250 ml, so 125 ml weigh 100 g. The edible portion halves an
        // amount given in grams, 100 g to 50 g, but the expected weights for millilitres, serves
        // and the scoop are not reduced by it.
        AddDocument(32, {{Flour, "100 g"}, {Milk, "100 g"}},
                    {{QStringLiteral("ServeType"), Variant(QStringLiteral("Weight"))},
                     {QStringLiteral("ServeValue"), Variant(40.0f)},
                     {QStringLiteral("VolumeML"), Variant(250.0f)},
                     {QStringLiteral("VolumeG"), Variant(200.0f)},
                     {QStringLiteral("EdiblePortion"), Variant(50.0f)}});
        AddMeasure(32, QStringLiteral("_scoop"), 120);
        AddDocument(40, {{Flour, "100 g"}, {"40", "100 g"}});
        AddDocument(41, {{Milk, "100 g"}, {"40", "50 g"}});
        // No document 999 may be added to this fixture: other cases and tests rely on its absence
        // too.
        AddDocument(42, {{Flour, "100 g"}, {"999", "100 g"}});
        // These two chains stand on either side of the nesting limit: nine documents still give
        // values, ten give code 30.
        AddChain(101, 9);
        AddChain(111, 10);
        // The loop lies below the document asked for: 121 leads to 124, and only 124 names itself.
        // Comparing rows with the asked key alone would miss it.
        AddDocument(121, {{"122", "100 %%"}});
        AddDocument(122, {{"123", "100 %%"}});
        AddDocument(123, {{"124", "100 %%"}});
        AddDocument(124, {{Flour, "100 g"}, {"124", "10 g"}});
        AddDocument(130, {{Flour, "100 g"}, {"131", "10 g"}});
        AddDocument(131, {{Milk, "100 g"}, {"130", "10 g"}});
        // The rows alone would give 10 g of protein per 100 g. The overrides say 10 g in 50 g, so
        // 100 g of the document hold 20 g, although that is more than its overridden weight.
        AddDocument(50, {{Flour, "200 g"}});
        AddOverride(50, Weight, Variant(50.0f));
        AddOverride(50, Protein, Variant(10.0f));
        AddDocument(51, {{Flour, "100 g", {}, {}, {}, QString::number(HalfProteinProfile)}});
        AddDocument(52, {{Flour, "100 g"}, {Milk, "100 g", {}, "NO"}});
        AddDocument(60, {{Flour, "100 g"}, {"30", "100 g"}, {Milk, "100 g"}});
        Reread();
    }
};

// Weight and protein are those of the amount asked for, not per 100 g.
struct CalcCase {
    const char *name;
    const char *key;
    const char *amount;
    const char *measure;
    int32_t code;
    float weight;
    float protein; // NaN: not looked at
};

const float kAny = std::nanf("");

TEST_F(DocumentsCalculate, AmountsMeasuresNestingAndOverridesGiveTheirValuesAndCodes)
{
    // A single % counts grams, while %% is a share of the whole: 50 of recipe 30 weigh 50 g with
    // the first and 100 g with the second. Failing cases expect Unknown for both values, not zero,
    // which is what a recipe without rows weighs.
    const CalcCase cases[] = {
        {"a recipe without rows", "10", "100", "%%", 0, 0, NV::Unknown},
        {"days Mon, empty, empty, Tue, empty: the average of two days", "20", "100", "%%", 0, 250, 22},
        {"50 % of a recipe is 50 g of it", "30", "50", "%", 0, 50, 3.5f},
        {"50 %% is half of the recipe", "30", "50", "%%", 0, 100, 7},
        {"the amount and measure as one text", "30", "50 %%", "", 0, 100, 7},
        {"2 serves of 4 is half", "31", "2", "SERVES", 0, 100, 7},
        {"a serve of weight", "32", "1", "serve", 0, 40, 2.8f},
        {"grams of the edible portion", "32", "100", "g", 0, 50, 3.5f},
        {"millilitres through the density", "32", "125", "ml", 0, 100, 7},
        {"a document measure named with an underscore", "32", "1", "scoop", 0, 120, 8.4f},
        {"a measure the document does not know", "32", "1", "bowl", 10, NV::Unknown, NV::Unknown},
        {"a number without measure", "30", "2", "", 4, NV::Unknown, NV::Unknown},
        {"an empty quantity", "30", "", "", 3, NV::Unknown, NV::Unknown},
        {"a recipe containing itself", "40", "100", "g", 19, NV::Unknown, NV::Unknown},
        {"a recipe using one that contains itself", "41", "100", "g", 19, NV::Unknown, NV::Unknown},
        {"a row naming no document", "42", "100", "g", 98, NV::Unknown, NV::Unknown},
        {"a document that does not exist", "999", "100", "g", 2, NV::Unknown, NV::Unknown},
        {"a key that is no number", "abc", "100", "g", 2, NV::Unknown, NV::Unknown},
        {"nine levels of documents", "101", "100", "%%", 0, 100, 10},
        // Ten documents, none of them twice: too deep, not circular.
        {"ten levels of documents", "111", "100", "%%", 30, NV::Unknown, NV::Unknown},
        {"a recipe three levels down that contains itself", "121", "100", "%%", 19, NV::Unknown, NV::Unknown},
        {"two recipes that contain each other", "130", "100", "g", 19, NV::Unknown, NV::Unknown},
        {"weight override 50 and protein 10: 20 per 100 g", "50", "100", "g", 0, 100, 20},
        {"a row's retention-factor profile", "51", "100", "%%", 0, 100, 5},
        {"a row of frequency NO adds nothing", "52", "100", "%%", 0, 100, 10},
        {"a data-source food", "1001:1", "50", "g", 0, 50, 5},
        {"a data source that is not installed", "77:1", "50", "g", 1, NV::Unknown, NV::Unknown},
    };
    for (const CalcCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Calc(QString::fromUtf8(c.key), QString::fromUtf8(c.amount), QString::fromUtf8(c.measure));
        EXPECT_EQ(r.code, c.code);
        EXPECT_FLOAT_EQ(r.Value(Weight), c.weight);
        // NaN equals nothing, not even itself, so a comparison with it would fail every time.
        if (!std::isnan(c.protein)) {
            EXPECT_FLOAT_EQ(r.Value(Protein), c.protein);
        }
        // The cases share one calculator, so a failed calculation must unwind its nesting as fully
        // as a successful one, or the next case would start at a depth above zero.
        EXPECT_EQ(calculator().NestingDepth(), 0);
    }
}

TEST_F(DocumentsCalculate, AFailedDocumentIsOneIngredientNamedAfterTheFood)
{
    Result r;
    float newMeasure = 0;
    QString newId;
    // CalcAmt is called directly because the helper Calc takes no food name, and the name is what
    // this test follows into the ingredient list.
    calculator().CalcAmt(*r.c, QStringLiteral("Pancakes"), QStringLiteral("999"), QStringLiteral("100"),
                         QStringLiteral("g"), 0, QString(), r.newName, newId, newMeasure, r.mapStatus, r.code, nullptr,
                         false);
    EXPECT_EQ(r.code, 2);
    // The count is asserted fatally, since reading the name at index 0 needs an entry to be there.
    ASSERT_EQ(r.c->IList()->count(), 1);
    EXPECT_EQ(r.c->IList()->iname(0), QStringLiteral("Pancakes"));

    // A document found reports its current name and is found by id.
    const Result found = Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("g"));
    EXPECT_EQ(found.newName, QStringLiteral("Document 30"));
    EXPECT_EQ(found.mapStatus, 3);
}

TEST_F(DocumentsCalculate, AZeroFrequencyGivesZeroValues)
{
    const Result r = Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("g"), false, nullptr,
                          QStringLiteral("NO"));
    EXPECT_EQ(r.code, 0);
    EXPECT_FLOAT_EQ(r.Value(Protein), 0);
}

// The profile halves the protein of the finished total, 14 g to 7 g, without any row of recipe 30
// naming it.
TEST_F(DocumentsCalculate, AProfileGivenByTheCallerAppliesToTheWholeFood)
{
    const Result r = Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("%%"), false,
                          profiles->Item(HalfProteinProfile));
    EXPECT_EQ(r.code, 0);
    EXPECT_FLOAT_EQ(r.Value(Protein), 7);
}

TEST_F(DocumentsCalculate, WeightsOfAmountsComeFromTheSessionCalculator)
{
    float weight = 0;
    // As a weight asked of the session, 50 % is half of the 200 g recipe, so 100 g, unlike the 50
    // g that Calc gives for the measure %.
    session().CalcWeight(weight, QStringLiteral("30"), QStringLiteral("50 %"), QString());
    EXPECT_FLOAT_EQ(weight, 100);
    EXPECT_FLOAT_EQ(calculator().CalcNutrient(Protein, QStringLiteral("30"), QStringLiteral("100 g"), QString()), 7);
    EXPECT_FLOAT_EQ(calculator().CalcNutrient(Protein, Flour, QStringLiteral("50 g"), QString()), 5);
    EXPECT_FLOAT_EQ(calculator().CalcNutrient(Weight, QStringLiteral("30"), QStringLiteral("70 g"), QString()), 70);
    // Without a key there is no food to weigh, so even an amount in plain grams gives Unknown.
    EXPECT_FLOAT_EQ(calculator().CalcNutrient(Weight, QString(), QStringLiteral("70 g"), QString()), NV::Unknown);
}

// Stopping at each check in turn covers the checks inside the nested recipe as well as those of
// the diet's own rows.
TEST_F(DocumentsCalculate, AKeyPressedAtAnyCheckCancelsABackgroundCalculation)
{
    // Diet 60: flour, recipe 30 (two rows), milk: nine checks in all.
    for (int check = 1; check <= 9; ++check) {
        SCOPED_TRACE(check);
        PressKeyAt({check});
        const Result r = Calc(QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("%%"), true);
        EXPECT_EQ(r.code, 96);
        EXPECT_EQ(calculator().NestingDepth(), 0);
    }
    PressKeyAt({});
    const Result calm = Calc(QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("%%"), true);
    EXPECT_EQ(calm.code, 0);
    // This count ties the loop above to the code: if the number of checks changes, the bound of
    // nine must change with it.
    EXPECT_EQ(inputChecks, 9);
    // Flour gives 10, 100 g of recipe 30 gives 7 and milk 4.
    EXPECT_FLOAT_EQ(calm.Value(Protein), 21);

    // In the foreground nothing is asked.
    PressKeyAt({1, 2, 3});
    EXPECT_EQ(Calc(QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("%%")).code, 0);
    EXPECT_EQ(inputChecks, 0);
}

class MappingGroups : public CalcDatabase {};

// The flour document has no glycaemic index, so a value of 30 can only have come through the
// mapping to document 90. Type 0 asks for the mapped food twice and still leaves the index
// Unknown; of the types listed, only 2 delivers it.
TEST_F(MappingGroups, TypeZeroAppliesInBothPassesAndTypeOneInNeither)
{
    const struct {
        int32_t type;
        int asked; // calculations of the mapped food
    } cases[] = {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {8, 1}, {16, 1}, {32, 1}};
    // A summed total has no glycaemic index of its own: the recipe gives one.
    AddDocument(90, {{Lentils, "100 g"}});
    AddOverride(90, GlycaemicIndex, Variant(30.0f));
    int32_t id = 200;
    for (const auto &c : cases) {
        AddDocument(id, {{Flour, "100 g"}});
        AddMapping(id, c.type, 1, QStringLiteral("90"));
        ++id;
    }
    Reread();
    // The ids are counted again from 200 in the same order, so each case meets the document stored
    // for it.
    id = 200;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // A pass is opened for its counters, which stay readable after EndPass and start afresh
        // for each case.
        calculator().BeginPass();
        const Result r = Calc(QString::number(id++), QStringLiteral("100"), QStringLiteral("%%"));
        calculator().EndPass();
        EXPECT_EQ(r.code, 0);
        // Calculations and reuses together count every use of a document, and the one taken off is
        // the document asked for. For type 0 that is two calculated and one reused, less one,
        // which makes 2.
        EXPECT_EQ(calculator().PassCalculations() + calculator().PassReuses() - 1, c.asked);
        EXPECT_FLOAT_EQ(r.Value(GlycaemicIndex), c.type == 2 ? 30 : NV::Unknown);
    }
}

// An empty recipe normally weighs 0. A mapping of type 0 raises that to 100 g even though it names
// no food, while one of type 1 leaves it at 0.
TEST_F(MappingGroups, AMappingRowGivesAnEmptyRecipeAHundredGramsOfUnknown)
{
    AddDocument(210, {});
    AddMapping(210, 0, 0);
    AddDocument(211, {});
    AddMapping(211, 1, 0);
    Reread();
    const Result typeZero = Calc(QStringLiteral("210"), QStringLiteral("100"), QStringLiteral("%%"));
    EXPECT_FLOAT_EQ(typeZero.Value(Weight), 100);
    EXPECT_EQ(typeZero.c->NutrientDerivation(Weight), DerivationCode::Base);
    EXPECT_FLOAT_EQ(Calc(QStringLiteral("211"), QStringLiteral("100"), QStringLiteral("%%")).Value(Weight), 0);
}

TEST_F(MappingGroups, AnotherItemGivesTheDocumentItsValues)
{
    // With CalcMethod 1 the document's own flour row no longer counts: protein is the 20 of
    // lentils, not the 10 of flour.
    AddDocument(220, {{Flour, "100 g"}}, {{QStringLiteral("CalcMethod"), Variant(int16_t(1))},
                                          {QStringLiteral("MapTo"), Variant(Lentils)}});
    // A mapping to a document that does not exist fails with 98, the code of a row naming no
    // document, not the 2 given when the asked key itself is missing.
    AddDocument(221, {{Flour, "100 g"}}, {{QStringLiteral("CalcMethod"), Variant(int16_t(1))},
                                          {QStringLiteral("MapTo"), Variant(QStringLiteral("999"))}});
    // CalcMethod 2 gives 100 g with a known zero of protein, which is not the same as Unknown, and
    // the flour row is again left out.
    AddDocument(222, {{Flour, "100 g"}}, {{QStringLiteral("CalcMethod"), Variant(int16_t(2))}});
    Reread();
    const Result mapped = Calc(QStringLiteral("220"), QStringLiteral("100"), QStringLiteral("%%"));
    EXPECT_EQ(mapped.code, 0);
    EXPECT_FLOAT_EQ(mapped.Value(Protein), 20);
    EXPECT_EQ(mapped.c->NutrientDerivation(Protein), DerivationCode::Mapped);
    EXPECT_EQ(Calc(QStringLiteral("221"), QStringLiteral("100"), QStringLiteral("%%")).code, 98);
    const Result zero = Calc(QStringLiteral("222"), QStringLiteral("100"), QStringLiteral("%%"));
    EXPECT_FLOAT_EQ(zero.Value(Weight), 100);
    EXPECT_FLOAT_EQ(zero.Value(Protein), 0);
}

} // namespace
