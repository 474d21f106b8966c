// Under the rounding option a panel number is rounded once, at the coarser of
// the label's decimals and its three significant figures, so that a value just
// under a half never carries up twice; calories beside energy follow the same
// rule, and without the option the label's decimals alone round.
#include "PanelFixture.h"

using namespace LabelTest;

namespace panel_rounding {

constexpr float U = -32.0f;

const LabelFields Milligrams{2, "mg", 0, U, 5};
const LabelFields Grams{2, "g", 1, U, 0.1f};
const LabelFields EnergyKJ{2, "kJ", 0, U, 40};

const PanelOptions Rounded{true, false, false, false, true, 4};
const PanelOptions RoundedWithCalories{true, false, false, true, true, 4};
const PanelOptions Unrounded{true, false, false, false, false, 4};

struct Case {
    const char *what;
    int32_t id;
    LabelFields fields;
    PanelOptions options;
    float value;
    const char *text;
};

class PanelRounding : public ::testing::Test {
protected:
    QString Per100g(const Case &c)
    {
        Define(db.Def(c.id), c.fields);
        recipe.Set(c.id, c.value);
        BindWith(label, recipe.Doc(), c.options);
        return label.NutrientPer100gValue2(c.id);
    }

    LabelDatabase db;
    PanelRecipe recipe{db, 100};
    LabelSpec label;
};

TEST_F(PanelRounding, RoundsTheValueOnceAtTheCoarserPlace)
{
    const Case cases[] = {
        {"milligrams with no decimal", Id::Sodium, Milligrams, Rounded, 12.53f, "13mg"},
        {"milligrams just under the half", Id::Sodium, Milligrams, Rounded, 12.49f, "12mg"},
        {"grams with one decimal", Id::Protein, Grams, Rounded, 1.449f, "1.4g"},
        {"grams past the half of the decimal", Id::Protein, Grams, Rounded, 1.451f, "1.5g"},
        {"figures coarser than the decimal", Id::Protein, Grams, Rounded, 12.36f, "12.4g"},
        {"energy at three figures", Id::Energy, EnergyKJ, Rounded, 3016.5f, "3020kJ"},
        {"energy with calories", Id::Energy, EnergyKJ, RoundedWithCalories, 1234.4f, "1230kJ (295Cal)"},
        {"calories just under a half", Id::Energy, EnergyKJ, RoundedWithCalories, 106.58f, "107kJ (25Cal)"},
        {"without the option the decimals alone", Id::Protein, Grams, Unrounded, 1.449f, "1.4g"},
        {"without the option milligrams", Id::Sodium, Milligrams, Unrounded, 12.53f, "13mg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Per100g(c), QString::fromUtf8(c.text)) << c.what;
}

} // namespace panel_rounding
