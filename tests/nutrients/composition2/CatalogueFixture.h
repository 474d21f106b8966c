// What the tests here calculate with: the shipped catalogue with every stored id it
// defines enabled and made current, the generated-data switches on, error reports
// recorded, and a few builders of compositions and ingredient lists.
#pragma once

#include "tests/common/PrintQString.h"

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>

// A composition of that weight declared under the name, with the given type.
CompositionRef MakeIngredient(const QString &name, float weight, int32_t type = 0);
// A recipe whose ingredient list holds the given ingredients (added as ingredients,
// never merged) and whose weight is their sum.
CompositionRef MakeRecipe(std::initializer_list<CompositionRef> ingredients);

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Turns stored ids off (or on again) in the current collection.
    void SetEnabled(std::initializer_list<int32_t> ids, bool enabled);
    bool Reported(const QString &part) const;

    NutrientsRef nutrients;
    QStringList reports;
};
