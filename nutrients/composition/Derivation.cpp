// Derivation of missing values: a fixed list of rules, applied once each in order,
// fills a value that has no given value (from a data source, a base setting or the
// user) from the others, with a derivation code and the stored ids it rests on.
#include "nutrients/composition/Composition.h"

#include "nutrients/model/Nutrients.h"

using namespace CalcFunctions;

bool Composition::HasSourceValue(int32_t id) const
{
    if (!IsEnabledStoredId(id))
        return false;
    const int32_t code = derivationAt(id);
    // A data source's lower bound (a value its publisher worked out from parts
    // it lacked) is no statement of the value: the rules work it out again from
    // what this database knows, and keep it where they cannot.
    const NutVal v = values()[size_t(id)];
    return (code == DerivationCode::Reference && !IsUnknownNutVal(v))
           || code == DerivationCode::Base || code == DerivationCode::Override;
}

bool Composition::AnySourceHasValue(const ::NutList &sources) const
{
    for (int32_t id : sources.Ids()) {
        if (id < 0 || id >= NutrientIds::StoredCount)
            continue;
        const int32_t code = derivationAt(id);
        if (code == DerivationCode::Reference && values()[size_t(id)] != NV::Unknown)
            return true;
        if ((code >= DerivationCode::FirstDerived || code == DerivationCode::Base || code == DerivationCode::Override)
            && id != 0)
            return true;
    }
    return false;
}

NutListRef Composition::compute(int32_t id, NutVal &value) const
{
    auto tracking = std::make_shared<::NutList>();
    GetNutrient(id, value, tracking.get());
    return tracking;
}

void Composition::setDerived(int32_t id, NutVal value, int32_t code, const NutListRef &sources)
{
    SetNutrient(id, value);
    SetNutrientDerivation(id, code);
    if (sources)
        sources_->insert(id, sources);
}

void Composition::AttemptToDeriveMissingValues()
{
    sources_.emplace();
    errorTexts_.emplace();
    warningTexts_.emplace();

    NutVal v = NV::Unknown;
    NutListRef src;
    const auto has = [this](int32_t id) { return HasSourceValue(id); };
    const auto restsOnValue = [this](const NutListRef &s) { return s && AnySourceHasValue(*s); };
    // "If id has no given value: compute x; if it rests on a value, set id with code."
    const auto simpleRule = [&](int32_t id, int32_t from, int32_t code) {
        if (has(id))
            return;
        src = compute(from, v);
        if (restsOnValue(src))
            setDerived(id, v, code, src);
    };
    const auto single = [](int32_t id) {
        auto l = std::make_shared<::NutList>();
        l->Add(id);
        return l;
    };

    // 1. Protein from nitrogen and its conversion factor.
    simpleRule(3, 1065, 38);

    // 2. Gluten present, whatever was given for 251.
    src = compute(193, v);
    if (v > 0)
        setDerived(251, NV::Yes, 38, src);

    // 3. Total sulphites: at least the added sulphites.
    if (!has(252) && has(267)) {
        src = compute(267, v);
        setDerived(252, AddNutVal(v, NV::Unknown), 38, src);
    }

    // 4. Sulphites present.
    if (!has(268)) {
        src = compute(252, v);
        if (NutValMagnitude(v) > 0) {
            SetNutrient(268, NV::Yes);
            SetNutrientDerivation(268, 38);
        }
    }

    // 5. Added sulphites above 10 mg/kg.
    if (!has(230)) {
        src = compute(267, v);
        const NutVal perKg = MultNutVal(DivNutVal(v, Weight()), 1000);
        if (NutValGreater(perKg, 10)) {
            setDerived(230, NV::Yes, 45, src);
        } else if (!IsUnknownNutVal(perKg)) {
            setDerived(230, NV::No, 45, src);
        } else {
            src = compute(268, v);
            if (v == NV::Yes)
                setDerived(230, NV::Unknown, 45, src);
        }
    }

    // 6. Cereal allergens from the gluten cereals.
    if (!has(194)) {
        src = compute(1120, v);
        if (restsOnValue(src) && v != Nutrient(194))
            setDerived(194, v, 45, src);
    }

    simpleRule(115, 1056, 45); // 7. oligosaccharides
    // 8. Dietary fibre. A stated total of the older method (60) is the food's
    // dietary fibre where 26 itself is not given: tables that tag their total
    // fibre with the older method's tag land it there, and the energy, the
    // carbohydrate by difference and the panel all read 26. Failing that, the
    // sum of the fibre fractions.
    if (!has(26) && has(60) && !IsUnknownNutVal(Nutrient(60)))
        setDerived(26, Nutrient(60), 34, single(60));
    else
        simpleRule(26, 1064, 34);
    simpleRule(27, 1057, 34);  // 9. sugars
    simpleRule(121, 1059, 45); // 10. sugar alcohols

    // 11. Carbohydrate by the food standard.
    if (!has(110)) {
        int32_t code = 0;
        src = compute(1049, v);
        if (restsOnValue(src))
            code = 46;
        if (code == 0 && has(5)) {
            src = compute(5, v);
            if (!IsUnknownNutVal(v) && restsOnValue(src))
                code = DerivationCode::AvailableCarbohydrate;
        }
        if (IsUnknownNutVal(v) && IsUnknownNutVal(Nutrient(28))) {
            NutVal byDifference;
            NutListRef differenceSources = compute(1060, byDifference);
            if (!IsUnknownNutVal(byDifference) && restsOnValue(differenceSources)) {
                code = DerivationCode::CarbohydrateByDifference;
                v = byDifference;
                src = differenceSources;
            }
        }
        if (code != 0)
            setDerived(110, v, code, src);
    }

    // 12. Available carbohydrate.
    if (!has(5)) {
        src = compute(1058, v);
        if (restsOnValue(src)) {
            setDerived(5, v, DerivationCode::AvailableCarbohydrate, src);
        } else if (has(110)) {
            src = compute(110, v);
            setDerived(5, v, 38, src);
        }
    }

    // 13. Energy by the food standard.
    if (!has(112)) {
        src = compute(1047, v);
        if (restsOnValue(src)) {
            setDerived(112, v, 33, src);
        } else {
            src = compute(1066, v);
            if (!IsUnknownNutVal(v) && restsOnValue(src))
                setDerived(112, v, 35, src);
        }
    }

    // 14. Energy with fibre.
    if (!has(111)) {
        if (has(1)) {
            src = compute(1070, v);
            setDerived(111, v, 35, src);
        } else {
            src = compute(1051, v);
            if (restsOnValue(src)) {
                setDerived(111, v, 37, src);
            } else {
                src = compute(1070, v);
                if (!IsUnknownNutVal(v) && restsOnValue(src))
                    setDerived(111, v, 35, src);
                else if (has(112) && !IsUnknownNutVal(Nutrient(112)))
                    setDerived(111, Nutrient(112), 33, single(112));
            }
        }
    }

    simpleRule(1, 1053, 37); // 15. energy without fibre

    // 16. Niacin equivalents, from tryptophan where that is known, else from protein.
    if (!has(17)) {
        const int32_t tryptophanCode = NutrientDerivation(176);
        const bool fromTryptophan =
            tryptophanCode == DerivationCode::Override || tryptophanCode == DerivationCode::Base
            || (NutrientDerivation(3) != DerivationCode::Override
                && (!IsUnknownNutVal(Nutrient(176)) || IsUnknownNutVal(Nutrient(3))));
        if (fromTryptophan) {
            src = compute(1021, v);
            if (restsOnValue(src))
                setDerived(17, v, DerivationCode::NiacinFromTryptophan, src);
        } else {
            src = compute(1023, v);
            if (restsOnValue(src))
                setDerived(17, v, DerivationCode::NiacinFromProtein, src);
        }
    }

    simpleRule(140, 1063, 34); // 17. provitamin A carotenoids
    simpleRule(12, 1001, 34);  // 18. beta-carotene equivalents
    simpleRule(13, 1002, 34);  // 19. vitamin A equivalents
    simpleRule(264, 1036, 36); // 20. omega-3 fatty acids
    simpleRule(265, 1035, 36); // 21. omega-6 fatty acids

    // 22. Glycaemic index, assigned carbohydrate and glycaemic load.
    const int32_t carbohydrate = DefaultCHONutrientId;
    const auto recomputeAssigned = [&](bool keepSources) {
        NutListRef s = compute(1092, v);
        setDerived(159, v, 0, keepSources ? s : nullptr);
        s = compute(1091, v);
        setDerived(160, v, 0, keepSources ? s : nullptr);
    };
    if (has(70)) {
        recomputeAssigned(false);
    } else if (!IsDerived(carbohydrate)) {
        src = compute(1090, v);
        setDerived(70, v, 40, src);
        if (IsUnknownNutVal(v))
            recomputeAssigned(false);
    } else {
        setDerived(70, NV::Unknown, 38, single(carbohydrate));
        recomputeAssigned(true);
    }

    // 23, 24. Glycaemic index minimum and maximum, with fixed defaults.
    const auto giBound = [&](int32_t id, int32_t load, int32_t formula, NutVal fallback) {
        if (has(id))
            return;
        if (NutrientDerivation(70) == DerivationCode::Override) {
            setDerived(id, Nutrient(70), 43, single(70));
        } else if (!IsUnknownNutVal(Nutrient(load))) {
            src = compute(formula, v);
            setDerived(id, v, 41, src->count() > 0 ? src : nullptr);
        } else {
            setDerived(id, fallback, 45, nullptr);
        }
    };
    giBound(163, 161, 1098, 30);
    giBound(164, 162, 1099, 80);

    // 25, 26. Glycaemic load minimum and maximum.
    src = compute(1095, v);
    if (restsOnValue(src))
        setDerived(161, v, 40, nullptr);
    src = compute(1096, v);
    if (restsOnValue(src))
        setDerived(162, v, 40, nullptr);
}
