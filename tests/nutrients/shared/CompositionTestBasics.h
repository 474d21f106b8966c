// What every composition test calculates with: the shipped catalogue with every
// stored id it defines enabled and made current, the generated-data switches on,
// and error reports recorded instead of ending the process.
#pragma once

#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// A fresh collection of the whole catalogue; every defined stored id is enabled.
NutrientsRef CatalogueNutrients();

// Turns stored ids off (or on again) in the current collection, and recomputes its
// enabled table and default energy and carbohydrate.
void SetEnabled(std::initializer_list<int32_t> ids, bool enabled);

// A composition whose listed ids hold the given values; every other id is unknown.
CompositionRef MakeComposition(std::initializer_list<std::pair<int32_t, float>> values);

// Makes a fresh catalogue collection current, sets the calculation switches to their
// defaults and records every error report in reports; EndCompositionTest undoes it,
// and reports are recorded for ExpectReports again.
NutrientsRef BeginCompositionTest(QStringList &reports);
void EndCompositionTest();

// Whether a recorded report names the given part of a signature.
bool AnyReportNames(const QStringList &reports, const QString &part);
