// The collection the composition tests calculate with: the shipped catalogue with
// every stored id it defines enabled, made current; the generated-data switches on;
// error reports recorded instead of ending the process.
#pragma once

#include "common/diagnostics/WER.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// The unknown value, as the tables of expected values write it.
inline constexpr float U = NV::Unknown;

// A composition of that weight (and a tenth of it as id 3) with a declaration name
// and an ingredient list of its own.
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
