// The information panel's text for a nutrient row: the name, the value in the
// selected unit, each reference intake the person has with the share the value
// reaches, the goal range, and the nutrient's description wrapped to the panel.
// Lines end in CRLF; an unknown figure is left out rather than shown.
#pragma once

#include "values/NutVal.h"

#include <QString>
#include <cstdint>
#include <functional>

class Nutrient;
class RDIS;

namespace NutrientInfo {

// The person's references for one nutrient, read once.
struct References {
    NutVal ear = NV::Unknown;
    NutVal rdi = NV::Unknown;
    NutVal ai = NV::Unknown;
    NutVal ul = NV::Unknown;
    NutVal sdtMin = NV::Unknown;
    NutVal sdtMax = NV::Unknown;
};
References ReadReferences(RDIS &rdis, int32_t nutId);

struct Facts {
    QString name;
    QString units;
    int16_t decimals = 0;
    QString description;
    // The value in the unit of the selected tab, and that tab's key ("100g").
    NutVal value = NV::Unknown;
    QString unitKey;
    bool hasReferences = false;
    References references;
    bool hasGoals = false;
    NutVal minGoal = NV::Unknown;
    NutVal maxGoal = NV::Unknown;
};
// The nutrient's name, units, decimals and description.
Facts FactsOf(const Nutrient &nutrient);

// The name, value, reference and goal lines.
QString FigureLines(const Facts &facts);
// The description's words wrapped greedily to the width: a word that does not
// fit starts a new line (after an empty one when it alone is too wide).
QString WrapDescription(const QString &description, double width,
                        const std::function<double(const QString &)> &textWidth);
// The figure lines and, after an empty line, the wrapped description.
QString InfoText(const Facts &facts, double width, const std::function<double(const QString &)> &textWidth);

} // namespace NutrientInfo
