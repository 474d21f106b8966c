// Transforms of an ingredient list before its statement is written: grouping the
// ingredients declared under one group name into a group ingredient, and
// reconstituting dried ingredients with the recipe's water. Also the base name
// under which a food is declared when no declaration name is given.
#include "nutrients/composition/IList.h"

#include "nutrients/model/NutrientIds.h"

using namespace CalcFunctions;

namespace {

// Rewrites an ingredient list in place, either gathering the members of a group into one entry or
// turning dried ingredients into reconstituted ones. Grouping takes matching members out of the
// list and puts their sum back through AddC. Reconstitution adds up the water in the tree, then
// walks the tree raising weights while the water left and the water used are passed along by
// reference. The used amount comes off the water ingredients last, because the walk needs the
// water as it stood before.
bool SameGroupingText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool IsWater(const QString &name) { return SameGroupingText(name, QLatin1String("water")); }

} // namespace

void IList::ApplyGroupingTransform(const KeyedCollection<QString> &groups)
{
    for (int i = 0; i < groups.Count(); ++i)
        ApplyGroupingTransformFor(groups.At(i));
}

void IList::ApplyGroupingTransformFor(const QString &group)
{
    auto grouped = std::make_shared<Composition>();
    grouped->SetNutrients2Zero();
    grouped->IList()->SetDeclarationName(group);

    int32_t position = 0;
    while (position < count()) {
        const CompositionRef x = Item(position);
        const IListRef own = x->IList();
        // A member named like its group is the group's own entry and stays.
        if (SameGroupingText(own->DeclarationGroup(), group) && !SameGroupingText(own->DeclarationName(), own->DeclarationGroup())) {
            grouped->Add(x, true);
            // The next entry slides into this position, so position stays put; x keeps the
            // composition alive after its entry is gone.
            Remove(entries_[size_t(position)].key);
        } else {
            ++position;
        }
    }
    if (grouped->IList()->count() > 0)
        AddC(grouped);
}

NutVal IList::AvailableWater() const
{
    NutVal water = 0;
    for (int32_t i = 0; i < count(); ++i) {
        const CompositionRef x = Item(i);
        // An ingredient with its own ingredients is searched rather than judged by its name: 30 of
        // Water beside a sauce holding 20 of Water gives 50.
        const IListRef own = x->IList();
        if (own && own->count() > 0)
            water = AddNutVal(water, own->AvailableWater());
        else if (IsWater(iname(i)))
            water = AddNutVal(water, x->Nutrient(NutrientIds::Weight));
    }
    return water;
}

void IList::ApplyReconstitutedIngredientTransform()
{
    NutVal waterLeft = AvailableWater();
    NutVal waterUsed = 0;
    NutVal startRatio = 1;
    ApplyReconstitutedIngredientTransform0(waterLeft, waterUsed, startRatio);
    // What the water ingredients cannot give is dropped.
    RemoveWater(waterUsed);
}

void IList::ApplyReconstitutedIngredientTransform0(NutVal &WaterLeft, NutVal &waterused, NutVal &StartRatio)
{
    // Fixed before the loop, so raising one weight does not shift the shares of those after it.
    const NutVal total = Total(NutrientIds::Weight);
    for (int32_t i = 0; i < count(); ++i) {
        const CompositionRef x = Item(i);
        const IListRef own = x->IList();
        const NutVal weight = x->Nutrient(NutrientIds::Weight);
        // Share of the whole food: 10 out of 100 at StartRatio 1 gives 0.1, and inside it 25 out
        // of 50 gives 0.05.
        NutVal share = MultNutVal(DivNutVal(weight, total), StartRatio);

        if (own->count() > 0) {
            NutVal left = WaterLeft;
            NutVal used = 0;
            own->ApplyReconstitutedIngredientTransform0(left, used, share);
            WaterLeft = left;
            waterused = AddNutVal(waterused, used);
        }
        if (own->IsReconstituted()) {
            // Example: weight 10 at ratio 4 becomes 40, so 30 of water is added; at StartRatio 0.5
            // only 15 of it is drawn from WaterLeft.
            const NutVal reconstituted = MultNutVal(weight, own->ReconstitutionRatio());
            x->SetNutrient(NutrientIds::Weight, reconstituted);
            const NutVal added = SubNutVal(reconstituted, weight);
            x->SetNutrient(NutrientIds::Water, AddNutVal(x->Nutrient(NutrientIds::Water), added));
            WaterLeft = SubNutVal(WaterLeft, MultNutVal(added, StartRatio));
            if (IsUnknownNutVal(WaterLeft)) {
                // Not enough water to take it up: its weight is not known.
                x->SetNutrient(NutrientIds::Weight, NV::Unknown);
                // Back to a known number, so that the shortage does not carry into the subtraction
                // for the next ingredient.
                WaterLeft = 0;
            }
            waterused = AddNutVal(waterused, MultNutVal(added, StartRatio));
        }
    }
}

void IList::RemoveWater(NutVal &amount)
{
    if (amount == 0)
        return;
    NutVal left = amount;
    for (int32_t i = 0; i < count(); ++i) {
        const CompositionRef x = Item(i);
        const IListRef own = x->IList();
        if (own && own->count() > 0) {
            own->RemoveWater(left);
        } else if (IsWater(iname(i))) {
            const NutVal weight = x->Nutrient(NutrientIds::Weight);
            // With 30 left to take, a water of 50 is scaled to 20 and the work is done; a water of
            // 20 is zeroed and 10 goes on to the next. Zeroed entries stay listed, so positions
            // hold during the loop.
            if (NutValLess(left, weight)) {
                x->ScaleToAmount(SubNutVal(weight, left), AmountBasis::Grams, QString(), DaysPerMonth);
                left = 0;
            } else {
                left = SubNutVal(left, weight);
                x->Mult(0);
            }
        }
    }
    amount = left;
}

QString IList::BaseName(const QString &iname)
{
    // The bracket wins over the comma and the comma over the dashes: "Cheese, hard [Cheddar]"
    // gives Cheddar, "Milk, skim -- dry" gives Milk. Without a closing bracket the rest is taken.
    const qsizetype bracket = iname.indexOf(QLatin1Char('['));
    if (bracket >= 0) {
        const QString after = iname.mid(bracket + 1);
        const qsizetype close = after.indexOf(QLatin1Char(']'));
        return close >= 0 ? after.left(close) : after;
    }
    const qsizetype comma = iname.indexOf(QLatin1Char(','));
    if (comma >= 0)
        return iname.left(comma).trimmed();
    const qsizetype dashes = iname.indexOf(QLatin1String("--"));
    if (dashes >= 0)
        return iname.left(dashes).trimmed();
    return iname.trimmed();
}
