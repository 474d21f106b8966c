// The formulas of the calculated nutrients, with their constants in single precision.
#include "nutrients/composition/CalculatedNutrients.h"

#include "common/SettingsStore.h"
#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValText.h"

#include <QLocale>

namespace CalcFunctions {

namespace {

float lcn3Factor = 0; // 0 until the setting has been read

// Comparing with == matches this one value, which is a different test from IsUnknownNutVal; the
// formulas below use both.
constexpr NutVal U = NV::Unknown;

// One computation over one array: V reads with the caller's tracking list, Vq
// ("V prime") without it, for tests that must not be recorded.
struct Formula {
    // A view, not a copy: the caller's array must outlive the Formula.
    std::span<const NutVal> values;
    // May be null, in which case V records nothing, just like Vq.
    NutList *tracking;

    NutVal V(int32_t id) const { return GetNutValById(values, id, tracking); }
    NutVal Vq(int32_t id) const { return GetNutValById(values, id, nullptr); }

    // 0 + V(a) + V(b) + ... in order.
    NutVal SumFromZero(std::initializer_list<int32_t> ids) const
    {
        // Starting at 0 sends even the first value through AddNutVal, whereas Sum returns a single
        // value untouched. An empty list gives 0 in both.
        NutVal s = 0;
        for (int32_t id : ids)
            s = AddNutVal(s, V(id));
        return s;
    }
    // V(a) + V(b) + ..., starting from the first value itself.
    NutVal Sum(std::initializer_list<int32_t> ids) const
    {
        NutVal s = 0;
        bool first = true;
        for (int32_t id : ids) {
            s = first ? V(id) : AddNutVal(s, V(id));
            first = false;
        }
        return s;
    }
    // s + V(id) x factor, only when V'(id) is not exactly unknown.
    NutVal AddWhenKnown(NutVal s, int32_t id, float factor) const
    {
        // The test goes through Vq, so an unknown optional nutrient adds nothing and leaves no
        // entry in the tracking list.
        return Vq(id) == U ? s : AddNutVal(s, MultNutVal(V(id), factor));
    }
    // s + mag(V(id) x factor): only the known part counts.
    NutVal AddMagnitude(NutVal s, int32_t id, float factor) const
    {
        // Unlike AddWhenKnown, this reads through V in any case, so the id is tracked even if it
        // adds nothing.
        return AddNutVal(s, NutValMagnitude(MultNutVal(V(id), factor)));
    }
    NutVal Percent(NutVal part, NutVal whole) const { return MultNutVal(DivNutVal(part, whole), 100); }
};

// The id of the energy nutrient that percentages and remainders refer to. It falls back to 111
// while no catalogue is loaded or the catalogue has no default.
int32_t DefaultEnergyId()
{
    const Nutrients *n = CurrentNutrients.get();
    return n && n->DefaultEnergyForDB() ? n->DefaultEnergyForDB()->id : 111;
}

// Works like DefaultEnergyId, with id 5 as the fallback.
int32_t DefaultCarbohydrateId()
{
    const Nutrients *n = CurrentNutrients.get();
    return n && n->DefaultCHOForDB() ? n->DefaultCHOForDB()->id : 5;
}

// Advisory statements: Yes unless the weight x share exceeds the polyol amount.
NutVal PolyolAdvisory(NutVal weight, float share, NutVal s)
{
    // The Yes test comes before the unknown test, because the known part of an incomplete sum can
    // already reach the limit. With weight 100 and share 0.25 the limit is 25: a sum of 25 or 30
    // gives Yes, a complete sum of 10 gives No.
    if (!(MultNutVal(weight, share) > NutValMagnitude(s)))
        return NV::Yes;
    return IsUnknownNutVal(s) ? U : NV::No;
}

// The parents of the wheat, barley, rye, oat and spelt protein rows.
constexpr int32_t GlutenCereals[] = {204, 208, 206, 210, 212};
// Starts with the five gluten cereals, so a cereal added above has to be added here as well.
constexpr int32_t ListedAllergens[] = {204, 208, 206, 210, 212, 214, 216, 218, 220, 226, 228, 222, 224, 230};
// A subset of the ids that 1033 adds up. Ids 97, 101, 104 and 105 go to 1036 instead, and 103 is
// in neither.
constexpr int32_t OmegaSixAcids[] = {95, 96, 98, 99, 100, 102};

} // namespace

// The share at which id 97 counts in 1038. It is read from the machine setting on first use and
// cached until ResetLCN3EquivFactor.
float LCN3EquivFactor()
{
    if (lcn3Factor == 0) {
        const QString text = Win32API::ReadMachineSetting(QString(), QStringLiteral("LCN3EquivFactor"),
                                                          QStringLiteral("0.15"));
        bool ok = false;
        // The C locale makes the number format independent of the machine's regional settings.
        const double d = QLocale::c().toDouble(text.trimmed(), &ok);
        // The range is tested before the cast, since converting a double beyond the range of float
        // is undefined. The last test catches tiny values such as 1e-60 that become 0 as a float:
        // a cached 0 would mean "not read yet" and cause a new read on each call. Whatever fails
        // falls back to 0.15.
        lcn3Factor = ok && std::isfinite(d) && d > 0 && d <= FLT_MAX && static_cast<float>(d) > 0
                         ? static_cast<float>(d)
                         : 0.15f;
    }
    return lcn3Factor;
}

// Makes the next LCN3EquivFactor call read the setting again, so a changed setting has no effect
// before this.
void ResetLCN3EquivFactor() { lcn3Factor = 0; }

// Guards the percentages of energy: the summed parts (1071) may exceed the default energy by at
// most a tenth. With an energy of 1000 the limit is about 1100, so a sum of 1150 is refused and a
// sum of 1050 passes.
bool IsEnergySumPlausible(std::span<const NutVal> values)
{
    // No tracking list, so this check leaves no trace in the ids recorded for the nutrient being
    // calculated.
    const Formula f{values, nullptr};
    const float p = NutValMagnitude(f.Vq(1071));
    const NutVal t = MultNutVal(f.Vq(DefaultEnergyId()), 1.1f);
    return !(NutValMagnitude(p) > NutValMagnitude(t));
}

// Computes one calculated nutrient from the array without changing it. Formulas build on each
// other through the same lookup, as 1011 reads 1006, so changing one formula also changes those
// that read its id. What is read through V goes to tracking, which may be null.
NutVal CalcNutrient(std::span<const NutVal> values, int32_t id, NutList *tracking)
{
    const Formula f{values, tracking};
    const auto V = [&](int32_t n) { return f.V(n); };
    const auto add = AddNutVal;
    const auto sub = SubNutVal;
    const auto mul = MultNutVal;
    const auto div = DivNutVal;

    switch (id) {
    // ---- Energy and its parts (kJ)
    case 1006: return mul(V(3), 17);
    case 1007: return mul(V(4), 37);
    // The carbohydrate energy depends on the default energy: id 110 alone for 112, otherwise 27
    // and 28 with their own factors. With 10 of id 27 and 20 of id 28 that is 160 + 340 = 500.
    case 1008:
        if (DefaultEnergyId() == 112)
            return mul(V(110), 17);
        return add(mul(V(27), 16), mul(V(28), 17));
    case 1009: return mul(V(6), 29);
    // Energy id 1 does not include the share of id 26 (1066 adds it to id 1, 1072 takes it off
    // 111), so that part must be 0 when id 1 is the default.
    case 1125: return DefaultEnergyId() == 1 ? 0.0f : mul(V(26), 8);
    case 1105: return mul(V(8), 37);
    case 1127: return mul(V(107), 37);
    case 1071: return f.Sum({1006, 1007, 1008, 1009, 1125});
    // The energy that the parts leave unexplained. Parts of disabled nutrients are skipped and so
    // remain in the rest, while 1008 is always counted.
    case 1010: {
        NutVal s = 0;
        if (IsEnabledStoredId(3))
            s = add(s, V(1006));
        if (IsEnabledStoredId(4))
            s = add(s, V(1007));
        s = add(s, V(1008));
        if (IsEnabledStoredId(6))
            s = add(s, V(1009));
        if (IsEnabledStoredId(26))
            s = add(s, V(1125));
        const NutVal e = V(DefaultEnergyId());
        // Parts of 900 against an energy of 1000 leave 100; parts of 1040 give 0 and not -40.
        return NutValMagnitude(s) > NutValMagnitude(e) ? 0.0f : sub(e, s);
    }
    case 1047: {
        NutVal s = 0;
        s = add(s, mul(V(3), 17));
        s = add(s, mul(V(4), 37));
        s = add(s, mul(V(110), 17));
        s = add(s, mul(V(26), 8));
        // From here on just the known part of each term counts, so a gap in these less common
        // nutrients does not mark the total, unlike the four terms above.
        s = f.AddMagnitude(s, 6, 29);
        s = f.AddMagnitude(s, 122, 1);
        s = f.AddMagnitude(s, 123, 18);
        s = f.AddMagnitude(s, 124, 11);
        s = f.AddMagnitude(s, 125, 11);
        s = f.AddMagnitude(s, 126, 13);
        s = f.AddMagnitude(s, 127, 9);
        s = f.AddMagnitude(s, 128, 14);
        s = f.AddMagnitude(s, 250, 11);
        s = f.AddMagnitude(s, 129, 14);
        s = f.AddMagnitude(s, 150, 13);
        s = f.AddMagnitude(s, 135, 5);
        return s;
    }
    case 1053: {
        NutVal s = 0;
        s = add(s, mul(V(3), 17));
        s = add(s, mul(V(4), 37));
        s = add(s, mul(V(27), 16));
        s = add(s, mul(V(28), 17));
        // Pairs of nutrient id and kJ factor. The factors are not those of 1047: id 128 has 16
        // here and 14 there, id 127 has 16 and 9, id 135 has 17 and 5.
        static constexpr std::pair<int32_t, float> optional[] = {
            {6, 29},   {152, 17}, {120, 17}, {128, 16}, {127, 16}, {150, 13}, {115, 17},
            {122, 1},  {123, 18}, {124, 11}, {125, 11}, {126, 13}, {129, 14}, {135, 17}};
        for (auto [n, factor] : optional)
            s = f.AddWhenKnown(s, n, factor);
        return s;
    }
    case 1051: return add(add(0, V(1053)), mul(V(26), 8));
    case 1066:
    case 1070: return add(add(0, V(1)), mul(V(26), 8));
    case 1072: return sub(add(0, V(111)), mul(V(26), 8));
    // An energy of 1100 gives 4.4, rounded to 4.
    case 1046: return RoundNutVal(div(V(DefaultEnergyId()), 250), 0);

    // ---- Energy in kilocalories
    case 1005:
    case 1054:
    case 1068: return KJToKcal(V(1));
    case 1052:
    case 1069: return KJToKcal(V(111));
    case 1048:
    case 1067: return KJToKcal(V(112));

    // ---- Percentages of energy
    case 1011:
    case 1012:
    case 1013:
    case 1014:
    case 1015:
    case 1106:
    case 1126:
    case 1128: {
        // Parts that add up to clearly more than the energy would give misleading percentages, so
        // the result is unknown.
        if (!IsEnergySumPlausible(values))
            return U;
        // Maps each percentage to its energy part; 1128 is what remains at the end and takes 1127.
        const int32_t part = id == 1011 ? 1006 : id == 1012 ? 1007 : id == 1013 ? 1008 : id == 1014 ? 1009
                           : id == 1015 ? 1010 : id == 1106 ? 1105 : id == 1126 ? 1125 : 1127;
        const NutVal p = V(part);
        return f.Percent(p, V(DefaultEnergyId()));
    }

    // ---- Fats and fatty acids
    case 1024: return f.Sum({9, 10, 8});
    // The part is read into a local first because C++ leaves the evaluation order of arguments
    // open. This fixes the order in which the ids reach the tracking list; the similar cases below
    // do the same.
    case 1016: { const NutVal p = V(9); return f.Percent(p, V(1024)); }
    case 1017: { const NutVal p = V(10); return f.Percent(p, V(1024)); }
    case 1018: { const NutVal p = V(8); return f.Percent(p, V(1024)); }
    case 1019: { const NutVal p = V(10); return f.Percent(p, V(8)); }
    case 1031: {
        NutVal s;
        SumNutValRange(s, values, 71, 83, tracking);
        return s;
    }
    case 1032: return f.Sum({85, 86, 87, 88, 89, 90, 91, 92, 93});
    case 1033: return f.Sum({95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105});
    case 1034: return f.SumFromZero({88, 91, 96});
    case 1035: {
        NutVal s;
        SumNutValList(s, values, OmegaSixAcids, tracking);
        return s;
    }
    case 1036: return f.SumFromZero({97, 101, 104, 105});
    // The same as 1036 without id 97, which 1038 adds back at a reduced weight.
    case 1037: return f.SumFromZero({101, 104, 105});
    case 1038: {
        // With the factor 0.15, 2 of id 97 and 0.3 from 1037 give 0.3 + 0.3 = 0.6.
        const NutVal s = add(0, mul(V(97), LCN3EquivFactor()));
        return add(s, V(1037));
    }
    case 1039: { const NutVal p = V(95); return div(p, V(97)); }
    case 1040: { const NutVal p = V(1033); return f.Percent(p, V(4)); }
    case 1041: { const NutVal p = V(1032); return f.Percent(p, V(4)); }
    case 1042: { const NutVal p = V(1031); return f.Percent(p, V(4)); }
    case 1080: return f.SumFromZero({9, 10, 8, 107});

    // ---- Carbohydrates, sugars, fibre and weights
    case 1000: {
        NutVal s = f.SumFromZero({3, 4, 110, 7, 26});
        // Id 6 joins the sum unless it is exactly unknown; the other five are always added.
        if (f.Vq(6) != U)
            s = add(s, V(6));
        return s;
    }
    case 1045: {
        const NutVal w = V(0);
        const NutVal water = V(7);
        // A weight of 100 with 60 of id 7 and 5 of id 6 leaves 35.
        return sub(w, add(water, V(6)));
    }
    case 1049: {
        NutVal s = f.SumFromZero({27, 28});
        for (int32_t n : {115, 120, 152})
            s = f.AddWhenKnown(s, n, 1);
        return s;
    }
    case 1056: return f.SumFromZero({116, 117, 118});
    case 1057: return f.SumFromZero({32, 33, 34, 35, 36});
    case 1058: {
        NutVal s = f.SumFromZero({27, 28});
        // Adds magnitudes where 1049 skips terms that are exactly unknown, so a partly known term
        // enters here as a plain amount.
        for (int32_t n : {152, 115, 120, 121})
            s = add(s, NutValMagnitude(V(n)));
        return s;
    }
    // The nine children of id 121 in the sugar alcohol table, added up one by one; id 121 itself
    // is not read.
    case 1059: return f.SumFromZero({122, 124, 128, 123, 125, 126, 127, 129, 250});
    case 1060: {
        const NutVal w = V(0);
        NutVal s = f.SumFromZero({7, 3, 4, 26, 54});
        // These five are subtracted by their known part, while the five above go in as they are.
        for (int32_t n : {6, 150, 121, 135, 119})
            s = add(s, NutValMagnitude(V(n)));
        return sub(w, s);
    }
    case 1062: return f.SumFromZero({145, 146, 147});
    case 1064: return f.SumFromZero({147, 146, 145});
    case 1063: return f.SumFromZero({141, 142});
    case 1075: return f.SumFromZero({122, 124, 135, 128});
    case 1076: return f.SumFromZero({125, 126, 127, 129});

    // ---- Vitamins, minerals, protein
    case 1001: {
        // The factors are 1/6 and 1/12.
        const NutVal s = add(0, mul(V(61), 0.16666667f));
        return add(s, mul(V(140), 0.083333336f));
    }
    case 1002: return f.Sum({11, 12});
    case 1003: return mul(V(18), 0.043483932f);
    case 1004: return mul(V(19), 0.025578065f);
    // Ten times id 3. For 12 of it, 1020 is 120, 1022 is a sixtieth of that, 2, and 1023 adds id
    // 16 to the 2.
    case 1020: return mul(V(3), mul(1000, 0.01f));
    case 1021: return add(mul(V(176), 0.016666668f), V(16));
    case 1022: return mul(V(1020), 0.016666668f);
    case 1023: { const NutVal p = V(1022); return add(p, V(16)); }
    case 1065: { const NutVal n = V(53); return mul(n, V(151)); }

    // ---- Glycaemic index and load
    case 1090: { const NutVal load = V(160); return f.Percent(load, V(159)); }
    // The reverse of 1090: an index of 50 over 30 of id 159 gives a load of 15, and 15 over 30
    // gives 50 again.
    case 1091: { const NutVal gi = V(70); return div(mul(gi, V(159)), 100); }
    case 1092: return IsUnknownNutVal(V(70)) ? 0.0f : V(DefaultCarbohydrateId());
    case 1093: { const NutVal ch = V(DefaultCarbohydrateId()); return sub(ch, f.Vq(159)); }
    case 1094: {
        const NutVal assigned = f.Vq(159);
        // Nothing assigned means that all is unassigned. Answering 100 here needs neither the
        // carbohydrate value nor a division by it.
        if (assigned == 0)
            return 100;
        const NutVal ch = V(DefaultCarbohydrateId());
        // With 40 of carbohydrate and 30 assigned, 25 percent is unassigned, which is too much for
        // 1097 and 1100.
        return f.Percent(sub(ch, assigned), V(DefaultCarbohydrateId()));
    }
    case 1095: { const NutVal gi = V(163); return div(mul(gi, V(DefaultCarbohydrateId())), 100); }
    case 1096: { const NutVal gi = V(164); return div(mul(gi, V(DefaultCarbohydrateId())), 100); }
    case 1098: { const NutVal load = V(161); return f.Percent(load, V(DefaultCarbohydrateId())); }
    case 1099: { const NutVal load = V(162); return f.Percent(load, V(DefaultCarbohydrateId())); }
    case 1097: {
        const NutVal u = f.Vq(1094);
        const NutVal g = V(70);
        // The index holds while at most 20 percent of the carbohydrate is unassigned. Id 70 has
        // been read by now, so it is tracked even when the result is unknown.
        return IsUnknownNutVal(u) || NutValMagnitude(u) > 20 ? U : g;
    }
    case 1100: {
        const NutVal u = f.Vq(1094);
        const NutVal g = V(160);
        if (IsUnknownNutVal(u) || NutValMagnitude(u) > 20)
            return U;
        // Above 10 and up to 20 percent the load is kept but marked as partial; up to 10 it is
        // returned as it is.
        return NutValMagnitude(u) > 10 ? ToPartialNutVal(g) : g;
    }
    case 1101: {
        const NutVal g = V(1097);
        if (IsUnknownNutVal(g))
            return g;
        const float m = NutValMagnitude(g);
        // Both bounds themselves count as Medium. A value of 60 is High here and Medium in 1102.
        return m > 58.2f ? NV::High : m < 54.91f ? NV::Low : NV::Medium;
    }
    case 1102: {
        const NutVal g = V(1097);
        if (IsUnknownNutVal(g))
            return g;
        const float m = NutValMagnitude(g);
        return m > 70 ? NV::High : m >= 55 ? NV::Medium : NV::Low;
    }

    // ---- Advisory statements
    case 1077: {
        const NutVal s = add(0, V(1075));
        return PolyolAdvisory(f.Vq(0), 0.25f, s);
    }
    case 1078: {
        const NutVal s = add(0, V(1076));
        return PolyolAdvisory(f.Vq(0), 0.1f, s);
    }
    case 1079: {
        NutVal s = add(0, V(1075));
        const NutVal r = f.Vq(1076);
        const NutVal w = f.Vq(0);
        if (NutValMagnitude(r) > 0) {
            // Both polyol groups are present, so together they face the stricter limit of a tenth.
            // With weight 100, 6 of 1075 and 5 of 1076 make 11 and give Yes, although 1077 and
            // 1078 alone each give No.
            s = add(s, V(1076));
            return PolyolAdvisory(w, 0.1f, s);
        }
        // With no known amount of the second group there is nothing to combine, so the answer is
        // No, or unknown if either sum is.
        return IsUnknownNutVal(s) || IsUnknownNutVal(r) ? U : NV::No;
    }

    // ---- Allergen groups
    case 1120: {
        NutVal s;
        SumNutValList(s, values, GlutenCereals, tracking);
        return s;
    }
    case 1121: {
        NutVal s;
        SumNutValList(s, values, ListedAllergens, tracking);
        return s;
    }

    default:
        // An id without a formula reads as unknown and not as 0.
        return U;
    }
}

} // namespace CalcFunctions
