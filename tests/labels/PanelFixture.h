// What the panel tests add to the label database: a recipe document of type 1
// (the panel's members are for recipes and food products only), a nutrient's
// label fields set for one case, and a label model bound again after its options
// are written, so that the copies the panel rules read take them.
#pragma once

#include "LabelDatabase.h"

namespace LabelTest {

// The options the panel's value rule and row names read from the copies.
struct PanelOptions {
    bool lessThan = true;
    bool fsanz = false;
    bool verySmallToZero = false;
    bool calories = false;
    bool rounding = false;
    int32_t nutrientCase = 4; // the names as written
};

// The label fields of a nutrient that the value rule reads; -32 is "none".
struct LabelFields {
    int32_t category = 2;
    const char *units = "g";
    int32_t decimalCap = -1;
    float firstThreshold = -32;
    float secondThreshold = 0.1f;
    float dailyIntake = -32;
    float recommendedIntake = -32;
};

inline void Define(Nutrient &n, const LabelFields &f)
{
    n.CategoryID = f.category;
    n.Units = QString::fromUtf8(f.units);
    n.ANZFALabelDecimalPlaces = f.decimalCap;
    n.ANZFALabelMinValue = f.firstThreshold;
    n.ANZFALabelMinValue2 = f.secondThreshold;
    n.AnzfaDI = f.dailyIntake;
    n.AnzfaRDI = f.recommendedIntake;
}

class PanelRecipe : public Recipe {
public:
    explicit PanelRecipe(LabelDatabase &db, float weight = 100) : Recipe(db, weight)
    {
        Doc()->setDataProperty(QStringLiteral("DocType"), Variant(int32_t(1)));
    }
};

// Writes the options through the model and binds it again to the document.
inline void BindWith(LabelSpec &label, const std::shared_ptr<DocumentClass> &doc, const PanelOptions &o)
{
    label.setDoc(doc);
    label.setIsShowLessThan(o.lessThan);
    label.setIsUseFSANZLessThanValues(o.fsanz);
    label.setIsRoundVerySmallValuesToZero(o.verySmallToZero);
    label.setIsShowCalories(o.calories);
    label.setIsUseRoundingRules(o.rounding);
    label.setNutrientCase(o.nutrientCase);
    label.setDoc(doc);
}

} // namespace LabelTest
