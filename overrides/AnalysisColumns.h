// The Default and Result columns beside the overrides: the document's analysis
// shown per 100 g, or per the overridden weight, like the overrides themselves,
// with three decimals; a derived result in blue and the override of a derived
// nutrient in red.
#pragma once

#include "nutrients/composition/Composition.h"
#include "values/NutVal.h"

#include <QLocale>
#include <QString>
#include <cstdint>

namespace AnalysisColumns {

constexpr uint32_t DerivedResultColour = 0x0000FF;   // RGB(0, 0, 255)
constexpr uint32_t DerivedOverrideColour = 0xFF0000; // RGB(255, 0, 0)
constexpr uint32_t OverrideTextColour = 0x000000;

// A copy of the analysis rescaled to the weight in grams (the overrides'
// weight: 100 or the weight override); indices and ratios stay as they are.
CompositionRef PerOverrideWeight(const CompositionRef &analysis, NutVal weight);
// A cell's text: three decimals, "?" for unknown, statuses as their words.
QString CellText(NutVal value, const QLocale &locale = QLocale());
// The Override text is red when the nutrient's value was derived and the cell holds text.
uint32_t OverrideColour(const QString &overrideText, bool derived);
// The Result text is blue when derived, else the grid's own text colour.
uint32_t ResultColour(bool derived, uint32_t gridTextColour);

} // namespace AnalysisColumns
