// A panel cell shows a nutrient's amount with one or no decimals under the
// nutrient's cap, milligrams for fatty and amino acids, "less than" its
// threshold for small amounts, three figures under the rounding option, and
// calories beside energy or the share of the recommended intake per serve.
#include "PanelFixture.h"

using namespace LabelTest;

namespace panel_cells {

// Chooses which of the two getters CellText calls for a row.
enum class Cell { PerServe, Per100g };

// As a nutrient's value this marks an unknown amount, shown as "?". In a LabelFields threshold or
// intake it means that there is none.
constexpr float U = -32.0f;
constexpr float Trace = -4.0f;
// Packs a partly known amount into one float below the unknown mark: 12.34 becomes -44.34, and
// -(-44.34) - 32 gives 12.34 back. A known part of 0 would give -32, the same as U.
constexpr float AtLeast(float known) { return -known - 32; }

// The shapes of the nutrients the cases use.
const LabelFields EnergyKJ{2, "kJ", 0, U, 40};
// The last two fields are the daily intake, left out here, and the recommended intake. A per-serve
// cell shows the share of the latter: 1234.4 / 8700 * 100 is 14.19, written "14%RDI".
const LabelFields EnergyWithIntake{2, "kJ", 0, U, 40, U, 8700};
const LabelFields Grams{2, "g", 1, U, 0.1f};
// Has both thresholds, so the same 0.5 g tells the options apart: "less than 1g" under Fsanz, and
// "0.5g" under Plain, where only the 0.1 counts.
const LabelFields GramsWithFirst{2, "g", 1, 1, 0.1f};
// A cap of -1 sets no limit of its own, so 12.34 still gets its one decimal. Against the
// recommended intake of 40 it is 30.85 %, written "31%RDI".
const LabelFields Vitamin{8, "mg", -1, U, 0.1f, U, 40};
const LabelFields FattyAcid{10, "g", -1, U, 0.1f};

// The braces fill PanelOptions by position. Swapping two of the bools would still compile and
// would quietly test another option.
PanelOptions Options(bool lessThan, bool fsanz, bool verySmall, bool calories, bool rounding)
{
    return PanelOptions{lessThan, fsanz, verySmall, calories, rounding, 4};
}
// The baseline: the other sets below differ from it in one switch, or in two for CaloriesRounded.
const PanelOptions Plain = Options(true, false, false, false, false);
const PanelOptions Calories = Options(true, false, false, true, false);
// Rounding touches the kilojoules but not the calories beside them: 1234.4 is written 1230, yet
// the calories stay 295. Worked out from 1230, at about 4.18 kJ each, they would be 294.
const PanelOptions CaloriesRounded = Options(true, false, false, true, true);
const PanelOptions Fsanz = Options(true, true, false, false, false);
// Acts only below 0.001: 0.0005 becomes "0.0g", while 0.05 is still "less than 0.1g".
const PanelOptions VerySmallToZero = Options(true, false, true, false, false);
const PanelOptions NoLessThan = Options(false, false, false, false, false);
const PanelOptions Rounded = Options(true, false, false, false, true);

// One row of the table, filled by position, so a new field must go into every row at the same
// place.
struct Case {
    const char *what;
    int32_t id;
    LabelFields fields;
    PanelOptions options;
    // Kept apart from the options because CellText passes it through its own setter. It matters
    // only for a partial amount of a vitamin: a wholly unknown one stays "?" either way.
    bool ignoreMissingVitamins;
    Cell cell;
    float value;
    const char *text;
};

class PanelCells : public ::testing::Test {
protected:
    // Needed for the per-serve rows, since a serve of unknown weight would turn their cells into
    // "?".
    void SetUp() override { recipe.SetServeWeight(100); }
    // The recipe weighs 100 g and so does its serve: both cells see the value as set.
    QString CellText(const Case &c)
    {
        // Many rows share Id::Protein with different fields, so the definition is written again
        // for each. The binding comes after it because the label takes its options over at that
        // moment. Values left by earlier rows do no harm, as only the cell of this row's id is
        // read.
        Define(db.Def(c.id), c.fields);
        recipe.Set(c.id, c.value);
        BindWith(label, recipe.Doc(), c.options);
        label.setIgnoreMissingValuesForVitamins(c.ignoreMissingVitamins);
        // Both of these getters take the nutrient's id, not its row on the panel.
        return c.cell == Cell::PerServe ? label.NutrientPerServeValue2(c.id) : label.NutrientPer100gValue2(c.id);
    }

    LabelDatabase db;
    PanelRecipe recipe{db, 100};
    LabelSpec label;
};

TEST_F(PanelCells, ShowTheValueAsTheLabelRulesWriteIt)
{
    // Glycaemic index is read per 100 g as it is held, so a trace reaches its cell.
    constexpr int32_t Unscaled = NutrientIds::GlycaemicIndex;
    // Many rows come in pairs that differ in one thing, such as the option, the threshold or the
    // cell, so a failure points to the rule that broke. When adding a row, keep its partner next
    // to it.
    const Case cases[] = {
        {"energy with calories", Id::Energy, EnergyKJ, Calories, true, Cell::Per100g, 1234.4f, "1234kJ (295Cal)"},
        {"energy with calories, rounded", Id::Energy, EnergyKJ, CaloriesRounded, true, Cell::Per100g, 1234.4f,
         "1230kJ (295Cal)"},
        {"energy without calories", Id::Energy, EnergyKJ, Plain, true, Cell::Per100g, 1234.4f, "1234kJ"},
        {"calories in place of the intake", Id::Energy, EnergyWithIntake, Calories, true, Cell::PerServe, 1234.4f,
         "1234kJ (295Cal)"},
        {"the intake without calories", Id::Energy, EnergyWithIntake, Plain, true, Cell::PerServe, 1234.4f,
         "1234kJ (14%RDI)"},
        {"energy 0 is a number with its calories", Id::Energy, EnergyKJ, Calories, true, Cell::Per100g, 0, "0kJ (0Cal)"},
        {"energy under its threshold has no calories", Id::Energy, EnergyKJ, Calories, true, Cell::Per100g, 25,
         "less than 40kJ"},
        {"one decimal under the cap", Id::Protein, Grams, Plain, true, Cell::Per100g, 12.34f, "12.3g"},
        {"under the second threshold", Id::Protein, Grams, Plain, true, Cell::Per100g, 0.05f, "less than 0.1g"},
        {"0 is never less than", Id::Protein, Grams, Plain, true, Cell::Per100g, 0, "0.0g"},
        {"the first threshold under FSANZ", Id::Protein, GramsWithFirst, Fsanz, true, Cell::Per100g, 0.5f,
         "less than 1g"},
        {"the first threshold only under FSANZ", Id::Protein, GramsWithFirst, Plain, true, Cell::Per100g, 0.5f,
         "0.5g"},
        {"FSANZ without a first threshold takes the second", Id::Protein, Grams, Fsanz, true, Cell::Per100g, 0.05f,
         "less than 0.1g"},
        {"100 keeps one decimal", Id::Protein, LabelFields{2, "g", -1, U, 0.1f}, Plain, true, Cell::Per100g, 100,
         "100.0g"},
        {"above 100 no decimal", Id::Protein, LabelFields{2, "g", -1, U, 0.1f}, Plain, true, Cell::Per100g, 150.25f,
         "150g"},
        {"a cap of 0 takes the decimal", Id::Protein, LabelFields{2, "g", 0, U, 0.1f}, Plain, true, Cell::Per100g,
         12.34f, "12g"},
        {"three figures", Id::Protein, Grams, Rounded, true, Cell::Per100g, 12.36f, "12.4g"},
        {"three figures of a large amount", Id::Protein, Grams, Rounded, true, Cell::Per100g, 1678, "1680g"},
        {"very small is a number under the option", Id::Protein, Grams, VerySmallToZero, true, Cell::Per100g,
         0.0005f, "0.0g"},
        {"very small is less than without it", Id::Protein, Grams, Plain, true, Cell::Per100g, 0.0005f,
         "less than 0.1g"},
        {"the option leaves small amounts of 0.001 and up alone", Id::Protein, Grams, VerySmallToZero, true,
         Cell::Per100g, 0.05f, "less than 0.1g"},
        {"without less-than a small amount is a number", Id::Protein, Grams, NoLessThan, true, Cell::Per100g, 0.05f,
         "0.1g"},
        {"a vitamin per serve with its recommended intake", Id::VitaminC, Vitamin, Plain, true, Cell::PerServe,
         12.34f, "12.3mg (31%RDI)"},
        {"a vitamin per 100 g without it", Id::VitaminC, Vitamin, Plain, true, Cell::Per100g, 12.34f, "12.3mg"},
        {"per serve without a recommended intake", Id::Protein, Grams, Plain, true, Cell::PerServe, 12.34f, "12.3g"},
        {"a partial vitamin shows its known part", Id::VitaminC, Vitamin, Plain, true, Cell::PerServe,
         AtLeast(12.34f), "12.3mg (31%RDI)"},
        {"a partial vitamin is missing without the option", Id::VitaminC, Vitamin, Plain, false, Cell::PerServe,
         AtLeast(12.34f), "?"},
        {"an unknown vitamin is missing under the option", Id::VitaminC, Vitamin, Plain, true, Cell::PerServe, U,
         "?"},
        {"a partial amount of another group is missing", Id::Protein, Grams, Plain, true, Cell::Per100g,
         AtLeast(12.34f), "?"},
        {"a fatty acid in milligrams", Id::Omega3, FattyAcid, Plain, true, Cell::Per100g, 0.0523f, "52mg"},
        {"a fatty acid under the threshold in grams", Id::Omega3, FattyAcid, Plain, true, Cell::Per100g, 0.00005f,
         "less than 0.1g"},
        {"an amino acid in milligrams", Id::Protein, LabelFields{6, "g", -1, U, 0.1f}, Plain, true, Cell::Per100g,
         1.5f, "1500mg"},
        {"a trace is less than", Unscaled, Grams, Plain, true, Cell::Per100g, Trace, "less than 0.1g"},
        {"a trace without less-than is its word", Unscaled, Grams, NoLessThan, true, Cell::Per100g, Trace, "Traceg"},
        {"a trace under the very-small option is its word", Unscaled, Grams, VerySmallToZero, true, Cell::Per100g,
         Trace, "Traceg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CellText(c), QString::fromUtf8(c.text)) << c.what;
}

// The two nutrients are chosen so that each depends on one option: 0.05 g lies under its threshold
// of 0.1, and the vitamin is known only in part.
TEST_F(PanelCells, FollowTheOptionsOfTheirBindingButTheVitaminOptionAtOnce)
{
    Define(db.Def(Id::Protein), Grams);
    Define(db.Def(Id::VitaminC), Vitamin);
    recipe.Set({{Id::Protein, 0.05f}, {Id::VitaminC, AtLeast(12.34f)}});
    BindWith(label, recipe.Doc(), Plain);
    label.setIgnoreMissingValuesForVitamins(true);

    // Switched off after the binding, so the cell still says "less than": the label goes on with
    // the value it took over in BindWith.
    label.setIsShowLessThan(false);
    EXPECT_EQ(label.NutrientPer100gValue2(Id::Protein), QStringLiteral("less than 0.1g"));
    // This option is looked up at each read instead, so the partial vitamin turns into "?" without
    // a new binding.
    label.setIgnoreMissingValuesForVitamins(false);
    EXPECT_EQ(label.NutrientPer100gValue2(Id::VitaminC), QStringLiteral("?"));

    // Binding the same document again is enough to take over the changed option. The 0.05 is then
    // written as a number, rounded to one decimal as "0.1g".
    label.setDoc(recipe.Doc());
    EXPECT_EQ(label.NutrientPer100gValue2(Id::Protein), QStringLiteral("0.1g"));
}

} // namespace panel_cells
