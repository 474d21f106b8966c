// The rows folded into the record's structure: rows into their meal, meals into
// their day, days into the document total, which becomes the average day while
// days are shown; a whole-row selection gives the analysis of those rows alone.
// A recipe row rebuilt from its ingredient rows counts once, through itself.
// Each heading's subtotal is kept with what it was summed from and summed again
// only when one of those changed; the total is summed on every pass. Sums add
// their values at once and build their ingredient and contribution lists when
// something first reads them.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/InputProbe.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValArithmetic.h"

#include <bit>
#include <cstring>

// Named rather than anonymous: the kept subtotals, a member of the grid core,
// hold these types.
namespace GridSubtotalParts {

std::shared_ptr<Composition> NewSubtotal(const QString &label)
{
    auto c = std::make_shared<Composition>();
    c->SetNutrients2Zero();
    c->IList()->Reset();
    c->SetLabel(label);
    c->Setdoctype(1);
    return c;
}

// The bits of every value of an array, two values a step in four lanes, so
// that a row's print costs a fraction of adding it.
uint64_t ValuesPrint(const NutValArray &values)
{
    constexpr uint64_t prime = 0x100000001b3ull;
    uint64_t lane[4] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0x27d4eb2f165667c5ull};
    auto pair = [&values](size_t at) {
        return uint64_t(std::bit_cast<uint32_t>(values[at])) | uint64_t(std::bit_cast<uint32_t>(values[at + 1])) << 32;
    };
    size_t i = 0;
    for (; i + 8 <= NutArraySize; i += 8)
        for (size_t k = 0; k < 4; ++k)
            lane[k] = (lane[k] ^ pair(i + 2 * k)) * prime;
    for (; i < NutArraySize; ++i)
        lane[0] = (lane[0] ^ std::bit_cast<uint32_t>(values[i])) * prime;
    return lane[0] ^ std::rotl(lane[1], 17) ^ std::rotl(lane[2], 31) ^ std::rotl(lane[3], 47);
}

// A composition added into a subtotal, with what tells the next pass whether
// it is still the same: the same object, the same ingredient list at the same
// change count, and the same bits of every value.
struct Part {
    std::shared_ptr<Composition> composition;
    std::shared_ptr<IList> list;
    uint64_t listChanges = 0;
    uint64_t valuesPrint = 0;
    bool merge = true;

    static Part Of(const std::shared_ptr<Composition> &c, bool merge)
    {
        Part p{c, c->IListAsItStands(), 0, ValuesPrint(c->Nutrients()), merge};
        if (p.list)
            p.listChanges = p.list->Changes();
        return p;
    }
    bool operator==(const Part &) const = default;
};

// A heading's subtotal as summed, its label and its parts in order.
struct KeptSubtotal {
    Part subtotal;
    QString label;
    std::vector<Part> parts;

    bool Holds(const QString &wanted, const std::vector<Part> &wantedParts) const
    {
        return subtotal.composition && subtotal == Part::Of(subtotal.composition, true) && label == wanted &&
               parts == wantedParts;
    }
};

// A heading whose parts are being gathered; they are added when it closes.
struct OpenHeading {
    bool open = false;
    int32_t row = -1;
    QString label;
    std::vector<Part> parts;

    void Start(int32_t at, const QString &text)
    {
        open = true;
        row = at;
        label = text;
        parts.clear();
    }
    std::shared_ptr<Composition> Sum() const
    {
        auto c = NewSubtotal(label);
        for (const Part &p : parts)
            Composition::AddBuildingListsLater(c, p.composition, p.merge);
        return c;
    }
};

} // namespace GridSubtotalParts

struct FoodItemsGridCore::KeptSubtotals {
    using KeptSubtotal = GridSubtotalParts::KeptSubtotal;
    using OpenHeading = GridSubtotalParts::OpenHeading;
    using Part = GridSubtotalParts::Part;

    // What every subtotal depends on besides its parts: the neutral values a
    // sum starts from, the enabled ids, and whether lists are filled.
    struct Setting {
        const ::Nutrients *nutrients = nullptr;
        int32_t maxEnabledId = -1;
        EnabledIdTable enabled{};
        NutValArray zero{};
        bool ingredients = false;
        bool contributions = false;

        bool operator==(const Setting &other) const
        {
            return nutrients == other.nutrients && maxEnabledId == other.maxEnabledId &&
                   enabled == other.enabled && ingredients == other.ingredients &&
                   contributions == other.contributions &&
                   std::memcmp(zero.data(), other.zero.data(), sizeof(zero)) == 0;
        }
    };

    Setting setting;
    std::vector<KeptSubtotal> days;
    std::vector<KeptSubtotal> meals;

    void Begin(const Composition &zero, int32_t rows)
    {
        Setting now;
        now.nutrients = CurrentNutrients.get();
        if (now.nutrients) {
            now.maxEnabledId = now.nutrients->MaxEnabledNutrientId();
            now.enabled = now.nutrients->EnabledNutrients();
        }
        now.zero = zero.Nutrients();
        now.ingredients = GenISDataOn;
        now.contributions = IngredientTreeOpen || GenAnalyserDataOn;
        if (!(now == setting)) {
            days.clear();
            meals.clear();
            setting = now;
        }
        days.resize(size_t(std::max(rows, 0)));
        meals.resize(size_t(std::max(rows, 0)));
    }

    // The heading's kept subtotal when its parts are those it was summed from,
    // else a new sum of them, kept in its place.
    static std::shared_ptr<Composition> Settle(std::vector<KeptSubtotal> &kept, OpenHeading &heading)
    {
        KeptSubtotal &k = kept[size_t(heading.row)];
        if (!k.Holds(heading.label, heading.parts)) {
            const std::shared_ptr<Composition> sum = heading.Sum();
            k.label = heading.label;
            k.parts = std::move(heading.parts);
            k.subtotal = Part::Of(sum, true);
        }
        heading.open = false;
        heading.parts.clear();
        return k.subtotal.composition;
    }
};

void FoodItemsGridCore::CalcSubtotals(bool isBackground)
{
    auto total = std::make_shared<Composition>();
    total->SetNutrients2Zero();
    total->IList()->Reset();

    const bool selected = IsWholeRowSelection();
    int32_t first = 1;
    int32_t last = RowCount() - 1;
    if (selected) {
        first = std::max(1, std::min(mRows.Row(), mRows.RowSel()));
        last = std::min(last, std::max(mRows.Row(), mRows.RowSel()));
    }
    last = std::min(last, int32_t(RowCompositions.size()) - 1);

    if (!mKeptSubtotals)
        mKeptSubtotals = std::make_shared<KeptSubtotals>();
    KeptSubtotals &kept = *mKeptSubtotals;
    kept.Begin(*total, int32_t(RowCompositions.size()));

    using namespace GridSubtotalParts;
    const bool dayShown = isColumnShown(Day);
    int16_t days = 0;
    OpenHeading openDay;
    OpenHeading openMeal;
    auto closeMeal = [&] {
        if (!openMeal.open)
            return;
        const int32_t row = openMeal.row;
        const std::shared_ptr<Composition> meal = KeptSubtotals::Settle(kept.meals, openMeal);
        RowCompositions[size_t(row)] = meal;
        if (openDay.open)
            openDay.parts.push_back(Part::Of(meal, true));
        else
            Composition::AddBuildingListsLater(total, meal, true);
    };
    auto closeDay = [&] {
        if (!openDay.open)
            return;
        const int32_t row = openDay.row;
        const std::shared_ptr<Composition> day = KeptSubtotals::Settle(kept.days, openDay);
        // A row that heads a day and a meal shows the meal's subtotal.
        if (!IsMealHeading(row))
            RowCompositions[size_t(row)] = day;
        Composition::AddBuildingListsLater(total, day, true);
    };
    // An open heading's slot shows its sum so far: to a row that refers to a
    // block taking in the heading, and after a pass that gives way.
    auto showSumsSoFar = [&] {
        if (openDay.open && !IsMealHeading(openDay.row))
            RowCompositions[size_t(openDay.row)] = openDay.Sum();
        if (openMeal.open)
            RowCompositions[size_t(openMeal.row)] = openMeal.Sum();
    };
    auto giveWay = [&] {
        showSumsSoFar();
        ScheduleRecalc();
    };
    auto givesWay = [&] { return isBackground && (IsRecalcTimerRunning() || Win32API::IsInputPending()); };

    // Ingredient rows below a recipe row rebuilt from them are held by that row.
    bool recipeAbove = false;
    for (int32_t row = first; row <= last; ++row) {
        if (givesWay()) {
            giveWay();
            return;
        }
        bool add = true;
        const bool dayHeading = IsDayHeading(row);
        const bool mealHeading = IsMealHeading(row);
        if (dayHeading) {
            ++days;
            closeMeal();
            closeDay();
            openDay.Start(row, dayname(row));
            markForRefresh(row);
            add = false;
        } else if (kept.days[size_t(row)].subtotal.composition) {
            kept.days[size_t(row)] = KeptSubtotal{};
        }
        if (mealHeading) {
            closeMeal();
            openMeal.Start(row, MealName(row));
            markForRefresh(row);
            add = false;
        } else if (kept.meals[size_t(row)].subtotal.composition) {
            kept.meals[size_t(row)] = KeptSubtotal{};
        }
        // Rows that refer to other rows are calculated on every pass and count
        // through the rows they refer to. A heading's slot holds its subtotal.
        if (!dayHeading && !mealHeading && (IsBlockReference(row) || IsFreqReference(row))) {
            showSumsSoFar();
            CalcRow(DB(), row, true, isBackground);
            if (givesWay()) {
                giveWay();
                RowCompositions[size_t(row)].reset();
                return;
            }
            UpdateNutrientCell(row);
            add = false;
        }
        // A blank row contributes nothing, whatever its slot still holds (a
        // heading's subtotal from before its column was hidden).
        const RowKind kind = KindOfRow(row);
        const bool heldByRecipe = recipeAbove && IsIngredient(row);
        if (!heldByRecipe)
            recipeAbove = kind == RowKind::RecipeWithIngredients;
        const std::shared_ptr<Composition> &c = RowCompositions[size_t(row)];
        if (add && !heldByRecipe && kind != RowKind::Blank && c) {
            const bool compound =
                QString::compare(trimmedCell(row, CompoundFlag), QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
            if (openMeal.open)
                openMeal.parts.push_back(Part::Of(c, !compound));
            else if (openDay.open)
                openDay.parts.push_back(Part::Of(c, !compound));
            else
                Composition::AddBuildingListsLater(total, c, !compound);
        }
    }

    total->SetDerivations(first <= last ? DerivationCode::Sum : DerivationCode::Override);
    closeMeal();
    closeDay();
    if (dayShown && days > 0)
        total->Div(float(days));
    total->AttemptToDeriveMissingValues();
    mNumDays = days;
    mIsSelectedAnalysis = selected;
    SetDocAnalysis(total);
}

float FoodItemsGridCore::WeightAfterFirstRow() const
{
    NutVal weight = 0;
    bool recipeAbove = false;
    const int32_t rows = std::min<int32_t>(RowCount(), int32_t(RowCompositions.size()));
    for (int32_t row = 1; row < rows; ++row) {
        const RowKind kind = KindOfRow(row);
        const bool heldByRecipe = recipeAbove && IsIngredient(row);
        if (!heldByRecipe)
            recipeAbove = kind == RowKind::RecipeWithIngredients;
        // A heading's slot holds a subtotal of rows counted themselves.
        if (row < 2 || heldByRecipe || kind == RowKind::Blank || IsDayHeading(row) || IsMealHeading(row))
            continue;
        if (const auto &c = RowCompositions[size_t(row)])
            weight = CalcFunctions::AddNutVal(weight, c->Weight());
    }
    return weight;
}

int16_t FoodItemsGridCore::numdays() const
{
    return mNumDays;
}

bool FoodItemsGridCore::IsSelectedAnalysis() const
{
    return mIsSelectedAnalysis;
}
