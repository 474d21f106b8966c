// The per-serve cells and daily-intake percentages scale the recipe's values by
// the serve's share of its weight and the per-100 mL cells by its density: an
// unknown serve weight, analysis weight or density leaves those cells "?" (and
// the percentage empty), except for nutrients the recipe has none of.
#include "PanelFixture.h"

using namespace LabelTest;

namespace panel_bases {

constexpr float U = -32.0f;

struct Cells {
    const char *perServe;
    const char *per100g;
    const char *per100ml;
    const char *dailyIntake;
};

struct Case {
    const char *what;
    float weight;
    float serveWeight;
    float volumeGrams;
    float volumeMillilitres;
    Cells protein; // 20 g in the recipe, a daily intake of 50 g
    Cells fat;     // none in the recipe, a daily intake of 70 g
};

class PanelBases : public ::testing::Test {
protected:
    // The four cells of the nutrient's row, as the panel printer reads them.
    QStringList Read(PanelRecipe &recipe, int32_t id)
    {
        label.setDoc(recipe.Doc());
        int32_t row = -1;
        for (int32_t i = 0; i < label.NutrientCount(); ++i)
            if (label.NutrientId(i) == id)
                row = i;
        EXPECT_GE(row, 0);
        if (row < 0)
            return {};
        return {label.NutrientPerServeValue(row), label.NutrientPer100gValue(row), label.NutrientPer100mlValue(row),
                label.NutrientDailyIntakePercent(row)};
    }
    static void Expect(const QStringList &texts, const Cells &cells, const std::string &what)
    {
        EXPECT_EQ(texts.value(0), QString::fromUtf8(cells.perServe)) << what << ": per serve";
        EXPECT_EQ(texts.value(1), QString::fromUtf8(cells.per100g)) << what << ": per 100 g";
        EXPECT_EQ(texts.value(2), QString::fromUtf8(cells.per100ml)) << what << ": per 100 mL";
        EXPECT_EQ(texts.value(3), QString::fromUtf8(cells.dailyIntake)) << what << ": daily intake";
    }

    LabelDatabase db;
    LabelSpec label;
};

TEST_F(PanelBases, ScaleByTheServeAndTheDensity)
{
    const Case cases[] = {
        {"everything known", 200, 50, 1030, 1000, {"5.0g", "10.0g", "10.3g", "10%"}, {"0.0g", "0.0g", "0.0g", "0%"}},
        {"an unknown serve weight", 200, U, 1030, 1000, {"?", "10.0g", "10.3g", ""}, {"0.0g", "0.0g", "0.0g", "0%"}},
        {"a serve weight of 0", 200, 0, 1030, 1000, {"0.0g", "10.0g", "10.3g", "0%"}, {"0.0g", "0.0g", "0.0g", "0%"}},
        {"an analysis weight of 0", 0, 50, 1030, 1000, {"?", "?", "?", ""}, {"0.0g", "0.0g", "0.0g", "0%"}},
        {"an unknown density", 200, 50, U, U, {"5.0g", "10.0g", "?", "10%"}, {"0.0g", "0.0g", "0.0g", "0%"}},
        {"no millilitres", 200, 50, 1030, 0, {"5.0g", "10.0g", "?", "10%"}, {"0.0g", "0.0g", "0.0g", "0%"}},
    };
    for (const Case &c : cases) {
        PanelRecipe recipe(db, c.weight);
        Define(db.Def(Id::Protein), LabelFields{2, "g", 1, U, 0.1f, 50});
        Define(db.Def(Id::Fat), LabelFields{2, "g", 1, U, 0.1f, 70});
        recipe.Set({{Id::Protein, 20}, {Id::Fat, 0}}).SetServeWeight(c.serveWeight);
        recipe.SetDensity(c.volumeGrams, c.volumeMillilitres);
        Expect(Read(recipe, Id::Protein), c.protein, std::string(c.what) + ", protein");
        Expect(Read(recipe, Id::Fat), c.fat, std::string(c.what) + ", fat");
    }
}

TEST_F(PanelBases, TheDailyIntakePercentageIsAWholeNumberOrUnknown)
{
    PanelRecipe recipe(db, 200);
    Define(db.Def(Id::Protein), LabelFields{2, "g", 1, U, 0.1f, 50});
    Define(db.Def(Id::Sodium), LabelFields{2, "mg", 0, U, 5, 2300});
    Define(db.Def(Id::Sugars), LabelFields{2, "g", 1, U, 0.1f, U});
    recipe.Set({{Id::Protein, 20}, {Id::Sodium, 1234}, {Id::Sugars, 30}}).SetServeWeight(50);
    label.setDoc(recipe.Doc());
    const struct {
        int32_t id;
        float percent;
        const char *text;
    } rows[] = {
        {Id::Protein, 10, "10%"},
        {Id::Sodium, 1234.0f / 4 / 2300 * 100, "13%"},
        {Id::Sugars, U, ""}, // no daily intake reference
    };
    for (const auto &r : rows) {
        int32_t row = 0;
        while (row < label.NutrientCount() && label.NutrientId(row) != r.id)
            ++row;
        ASSERT_LT(row, label.NutrientCount()) << r.id;
        EXPECT_FLOAT_EQ(label.NutrientDailyIntakePercent3(row), r.percent) << r.id;
        EXPECT_EQ(label.NutrientDailyIntakePercent(row), QString::fromUtf8(r.text)) << r.id;
    }
}

} // namespace panel_bases
