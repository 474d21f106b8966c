// The goal sets, their "Goals" document value and the goals grid's texts.
#include "analysis/reference/GoalSets.h"

#include "common/CxError.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValText.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr float kNoGoal = GoalSets::NoGoal;

// Uses find rather than the index operator, which would insert a goal of 0 for a nutrient merely
// asked about and so change the counts and the comparison of two sets.
float itemOr(const std::map<int32_t, float> &set, int32_t nutId)
{
    const auto it = set.find(nutId);
    return it == set.end() ? kNoGoal : it->second;
}

// The size is capped at 32767 before it is narrowed; without the cap 40000 entries would come out
// as -25536.
int16_t countOf(const std::map<int32_t, float> &set)
{
    return int16_t(std::min<size_t>(set.size(), INT16_MAX));
}

// The upper bound is the item count less one, so an empty list would give -1. The callers here
// pass at least one item, the unused element 0 included.
VariantArray array(VarType type, const std::vector<Variant> &items)
{
    VariantArray a(type, 0, int32_t(items.size()) - 1);
    for (size_t i = 0; i < items.size(); ++i)
        a.Set(int32_t(i), items[i]);
    return a;
}

// The format number, read as a number; none for an element that is not one.
std::optional<double> formatOf(const Variant &value)
{
    // Index 0 has to lie within the bounds, or the read of the format number below would fail.
    if (!value.IsArray() || value.Array().Dimensions() != 1 || value.Array().LBound() > 0 ||
        value.Array().UBound() < 0)
        return std::nullopt;
    const Variant &format = value.Array().At(0);
    // Values that hold no single number are turned away first; whatever remains is tried, and a
    // failed conversion also means no format.
    if (format.IsEmpty() || format.IsNull() || format.IsArray() || format.IsObject())
        return std::nullopt;
    try {
        return format.ToDouble();
    } catch (const CxError &) {
        return std::nullopt;
    }
}

} // namespace

float GoalSets::MinGoal(int32_t nutId) const { return itemOr(minimums_, nutId); }
float GoalSets::MaxGoal(int32_t nutId) const { return itemOr(maximums_, nutId); }
int16_t GoalSets::MinGoalCount() const { return countOf(minimums_); }
int16_t GoalSets::MaxGoalCount() const { return countOf(maximums_); }

void GoalSets::Clear()
{
    minimums_.clear();
    maximums_.clear();
}

// The three lists grow only together, inside append, so place k belongs to the same nutrient in
// all of them, which FromVariant relies on. With a collection given, goals of nutrients outside it
// are not written.
Variant GoalSets::ToVariant(const Nutrients *nutrients) const
{
    std::vector<Variant> ids{Variant(int32_t(0))};
    std::vector<Variant> minimums{Variant(0.0f)};
    std::vector<Variant> maximums{Variant(0.0f)};
    auto append = [&](int32_t id) {
        const float min = MinGoal(id);
        const float max = MaxGoal(id);
        // A minimum of 50 without a maximum is written as 50 and -32; a minimum of -5 beside a
        // maximum of 80 as -32 and 80; a minimum of -5 alone is not written, so it does not
        // survive a save.
        if (min < 0 && max < 0)
            return;
        ids.emplace_back(id);
        minimums.emplace_back(min >= 0 ? min : kNoGoal);
        maximums.emplace_back(max >= 0 ? max : kNoGoal);
    };
    if (nutrients) {
        for (int16_t i = 0; i < nutrients->count(); ++i)
            append(nutrients->items(i)->id);
    } else {
        // The map joins both sets and names each id once: minimums for 3 and 9 with maximums for 1
        // and 3 give 1, 3, 9.
        std::map<int32_t, bool> every;
        for (const auto &[id, value] : minimums_)
            every[id] = true;
        for (const auto &[id, value] : maximums_)
            every[id] = true;
        for (const auto &[id, present] : every)
            append(id);
    }
    return Variant(array(VarType::Variant, {Variant(int16_t(2)), Variant(array(VarType::Long, ids)),
                                            Variant(array(VarType::Single, minimums)),
                                            Variant(array(VarType::Single, maximums)), Variant()}));
}

// Only the format number is checked beforehand. Errors from the inner arrays are not caught here,
// so they reach the caller and no half-filled sets are returned.
GoalSets GoalSets::FromVariant(const Variant &value)
{
    GoalSets sets;
    const std::optional<double> format = formatOf(value);
    if (!format)
        return sets;
    const VariantArray &outer = value.Array();
    // The number is compared exactly, so a format of 2.5 matches neither branch and leaves the
    // sets empty.
    if (*format == 2) {
        const VariantArray &ids = outer.At(1).Array();
        const VariantArray &minimums = outer.At(2).Array();
        const VariantArray &maximums = outer.At(3).Array();
        // A nutrient named twice takes its later entry whole, so the last place
        // of each id decides both of its goals.
        std::map<int32_t, int32_t> lastPlace;
        // If id 7 has a minimum of 50 at place 1, and at place 4 a minimum of -32 with a maximum
        // of 90, place 4 wins: 7 ends with the maximum 90 and no minimum.
        for (int32_t k = 1; k <= ids.UBound(); ++k)
            lastPlace[ids.At(k).ToInt32()] = k;
        for (const auto &[id, k] : lastPlace) {
            const float min = minimums.At(k).ToSingle();
            const float max = maximums.At(k).ToSingle();
            // Zero is a real goal and is kept; a negative number adds no entry, so it does not
            // raise the count.
            if (min >= 0)
                sets.minimums_[id] = min;
            if (max >= 0)
                sets.maximums_[id] = max;
        }
        // Every entry is read, so a short goal array fails wherever its id sits.
        if (ids.UBound() >= 1) {
            (void)minimums.At(ids.UBound());
            (void)maximums.At(ids.UBound());
        }
    } else if (*format == 1) {
        // Here minimums and maximums have id lists of their own, elements 1 and 3, paired with the
        // values in 2 and 4, so their lengths may differ.
        const VariantArray &minIds = outer.At(1).Array();
        const VariantArray &minValues = outer.At(2).Array();
        for (int32_t k = 1; k <= minIds.UBound(); ++k)
            sets.minimums_[minIds.At(k).ToInt32()] = minValues.At(k).ToSingle();
        const VariantArray &maxIds = outer.At(3).Array();
        const VariantArray &maxValues = outer.At(4).Array();
        for (int32_t k = 1; k <= maxIds.UBound(); ++k)
            sets.maximums_[maxIds.At(k).ToInt32()] = maxValues.At(k).ToSingle();
    }
    return sets;
}

namespace GoalTexts {

QString GoalText(float goal, const QLocale &locale)
{
    return goal < 0 ? QString() : CalcFunctions::SingleToText(goal, locale);
}

// On failure the value is set to -32 as well, so a caller that stores it without looking at the
// result stores no goal.
bool ReadGoal(const QString &text, float &value, const QLocale &locale)
{
    bool ok = false;
    const double number = locale.toDouble(text.trimmed(), &ok);
    // The range is tested while the number is still a double: 1e39 is finite there but does not
    // fit a float, and the cast below would be undefined for it.
    if (!ok || !std::isfinite(number) || std::fabs(number) > double(FLT_MAX)) {
        value = kNoGoal;
        return false;
    }
    value = float(number);
    return true;
}

QStringList ReferenceCells(const PersonValues &values, const QLocale &locale)
{
    QStringList cells;
    // The order is the grid's column order, starting at column 2, so UL in fourth place lands in
    // column 5. A value inserted in the middle would shift those after it.
    for (float v : {values.EAR, values.AI, values.RDI, values.UL, values.SDTMin, values.SDTMax})
        cells << CalcFunctions::NutValToText(v, QStringLiteral(" "), QString(), -1, locale);
    return cells;
}

// Only a requirement of exactly -32 suppresses the note. The units follow DEER even when it is
// unknown, and the text begins with a blank.
QString EnergyNote(bool isEnergy, float eerm, float deer, const QString &units, const QLocale &locale)
{
    if (!isEnergy || eerm == kNoGoal)
        return QString();
    auto energy = [&](float v) { return CalcFunctions::FormatNutVal(v, QStringLiteral(" "), 0, -1, locale); };
    return QStringLiteral(" EERM=") + energy(eerm) + QLatin1Char(' ') + units + QStringLiteral(" DEER=") +
           energy(deer) + QLatin1Char(' ') + units;
}

} // namespace GoalTexts
