// The collection the composition tests calculate with: the shipped catalogue with
// every stored id it defines enabled, made current; the generated-data switches on;
// error reports recorded instead of ending the process.
#pragma once

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "startup/diagnostics/WER.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// A fresh collection of the whole catalogue; every defined stored id is enabled.
NutrientsRef CatalogueNutrients();

// Turns stored ids off (or on again) for the current collection, and recomputes its
// enabled table and default energy and carbohydrate.
void SetEnabled(std::initializer_list<int32_t> ids, bool enabled);

// A composition whose listed ids hold the given values; every other id is unknown.
CompositionRef MakeComposition(std::initializer_list<std::pair<int32_t, float>> values);
// The same with a declaration name and an ingredient list of its own.
CompositionRef MakeIngredient(const QString &name, float weight);

class CompositionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool Reported(const QString &part) const;
    static QString SettingsFolder();

    NutrientsRef nutrients;
    QStringList reports;
};
