// The faked editor of the chart tests: the field-value source with reference
// values that say which nutrients the person has one for, and a nutrient
// collection holding the fat and energy ratio nutrients the PMS and PFCA charts
// plot, one of them disabled for the database and one hidden from view.
#pragma once

#include "FieldValueFakes.h"

namespace ChartFakes {

using namespace FieldValueFakes;

// A person has a reference value of a kind exactly when its percentage is listed.
struct ChartRDIS : FakeRDIS {
    QHash<int32_t, float> sdtMinP, sdtMaxP;
    bool IsEAR(int32_t id) override { return earP.contains(id); }
    bool IsAI(int32_t id) override { return aiP.contains(id); }
    bool IsUL(int32_t id) override { return ulP.contains(id); }
    bool IsRDI(int32_t id) override { return rdiP.contains(id); }
    bool IsSDTMin(int32_t id) override { return sdtMinP.contains(id); }
    bool IsSDTMax(int32_t id) override { return sdtMaxP.contains(id); }
    float SDTMinPercent(int32_t id, const QString &) override { return Lookup(sdtMinP, id); }
    float SDTMaxPercent(int32_t id, const QString &) override { return Lookup(sdtMaxP, id); }
};

struct ChartSource : FakeSource {
    ChartRDIS chartRdis;
    ::RDIS &RDIS() override { return chartRdis; }
};

// Energy first and protein second; then the ratios, mono-unsaturated fat
// disabled for the database and the energy from fibre hidden from view.
inline std::shared_ptr<Nutrients> ChartNutrients()
{
    return NutrientsOf({
        {111, "Energy", "kJ"},
        {3, "Protein", "g"},
        {1016, "Poly fat", "%", true, true, true},
        {1017, "Mono fat", "%", true, false, true},
        {1018, "Sat fat", "%", true, true, true},
        {1009, "Alcohol en", "%", true, true, true},
        {1011, "Protein en", "%", true, true, true},
        {1012, "Fat en", "%", true, true, true},
        {1013, "CHO en", "%", true, true, true},
        {1126, "Fibre en", "%", false, true, true},
    });
}

inline void MakeChartSource(ChartSource &s)
{
    MakeRecipe(s);
    s.nutrients = ChartNutrients();
    s.amounts[QString()] = {{111, 1680.0f}, {3, 12.0f},   {1016, 30.0f}, {1017, 20.0f}, {1018, 50.0f},
                            {1009, 2.0f},   {1011, 15.0f}, {1012, 35.4f}, {1013, 47.6f}, {1126, 1.0f}};
}

} // namespace ChartFakes
