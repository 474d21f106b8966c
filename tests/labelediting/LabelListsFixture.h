// A label database built by code for the check lists: three levels of label
// nutrients (fat, saturated fat, omega 3), a parent hidden from view with a
// child, mandatory energy, protein, fat and sodium; and a recipe whose analysis
// holds named and grouped ingredients.
#pragma once

#include "tests/labels/LabelDatabase.h"

#include <QApplication>

namespace LabelListsTest {

using LabelTest::Id::Carbohydrate;
using LabelTest::Id::Energy;
using LabelTest::Id::Fat;
using LabelTest::Id::Omega3;
using LabelTest::Id::Protein;
using LabelTest::Id::SaturatedFat;
using LabelTest::Id::Sodium;
using LabelTest::Id::Sugars;
using LabelTest::Id::VitaminC;

class LabelListsFixture : public ::testing::Test {
protected:
    LabelListsFixture()
    {
        // Omega 3 below saturated fat, which is below fat.
        db.Def(Omega3).LabelParentNutID = SaturatedFat;
        db.Def(SaturatedFat).LabelParentNutID = Fat;
        db.Def(Sugars).LabelParentNutID = Carbohydrate;
        for (int32_t id : LabelTest::PanelIds())
            db.Def(id).IsMandatoryNutrient = false;
        for (int32_t id : {Energy, Protein, Fat, Sodium})
            db.Def(id).IsMandatoryNutrient = true;
        db.Def(Energy).LabelName = QStringLiteral("Energy");
        db.Def(Protein).LabelName = QStringLiteral("Protein");
        db.Def(Fat).LabelName = QStringLiteral("Fat, total");
        db.Def(SaturatedFat).LabelName = QStringLiteral("saturated");
        db.Def(Omega3).LabelName = QStringLiteral("omega 3");
        db.Def(Carbohydrate).LabelName = QStringLiteral("Carbohydrate");
        db.Def(Sugars).LabelName = QStringLiteral("sugars");
        db.Def(Sodium).LabelName = QStringLiteral("Sodium");
        db.Def(VitaminC).LabelName = QStringLiteral("Vitamin C");
    }

    // An ingredient of the recipe's analysis with its declaration group.
    void AddIngredient(const QString &name, float grams, const QString &group = QString())
    {
        NutValArray values;
        values.fill(-32);
        values[0] = grams;
        recipe.Analysis().IList()->Add(name, group, values, grams);
    }
    IList &Ingredients() { return *recipe.Analysis().IList(); }

    LabelTest::LabelDatabase db;
    LabelTest::Recipe recipe{db};
};

} // namespace LabelListsTest
