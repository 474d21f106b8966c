// The narrowing search of the ingredient-proportion solver. Every bound only ever
// moves inwards (maxima fall, minima rise), so each pass either tightens some range
// beyond the 0.001 collapse zone, settles, or meets a contradiction.
#include "nutrients/composition/ProportionSolver.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "values/NutValText.h"

#include <algorithm>

using CalcFunctions::NutValMagnitude;

namespace {
// Bounds closer than this count as one value; the sums are taken in single precision.
constexpr float CollapseZone = 0.001f;
} // namespace

void Solver::AddGoal(int16_t, float value) { goals_.push_back(value); }

void Solver::AddGoals(const CompositionRef &composition)
{
    goalComposition_ = composition;
    for (int32_t id : SolverNutrients::Ids)
        goals_.push_back(composition ? NutValMagnitude(composition->NutrientPer100G(id)) : 0.0f);
}

void Solver::AddIngredient(const QString &name, const CompositionRef &composition)
{
    std::array<float, SolverNutrients::GoalCount> values{};
    for (int j = 0; j < SolverNutrients::GoalCount; ++j)
        values[size_t(j)] = composition ? NutValMagnitude(composition->NutrientPer100G(SolverNutrients::Ids[size_t(j)]))
                                        : 0.0f;
    AddIngredientValues(name, values, composition);
}

void Solver::AddIngredientValues(const QString &name, const std::array<float, SolverNutrients::GoalCount> &values,
                                 const CompositionRef &composition)
{
    SolverIngredient x;
    x.Name = name;
    x.Composition = composition;
    x.Values = values;
    x.Min = 0;
    // 120 for the first ingredient, 60 for the second, 40 for the third: an
    // ingredient later in the statement weighs no more than each one before it.
    x.Max = 120.0f / float(ingredients_.size() + 1);
    ingredients_.push_back(std::move(x));
}

// ---- Access

const SolverIngredient &Solver::ingredient(int16_t position) const
{
    if (position < 0 || size_t(position) >= ingredients_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return ingredients_[size_t(position)];
}

SolverIngredient &Solver::ingredient(int16_t position)
{
    return const_cast<SolverIngredient &>(static_cast<const Solver *>(this)->ingredient(position));
}

float Solver::MinV(int16_t position) const { return ingredient(position).Min; }
void Solver::SetMinV(int16_t position, float value) { ingredient(position).Min = value; }
float Solver::MaxV(int16_t position) const { return ingredient(position).Max; }
void Solver::SetMaxV(int16_t position, float value) { ingredient(position).Max = value; }

float Solver::AvgV(int16_t position) const
{
    const SolverIngredient &x = ingredient(position);
    return (x.Min + x.Max) / 2.0f;
}

QString Solver::IngredName(int16_t position) const { return ingredient(position).Name; }
CompositionRef Solver::IngredC(int16_t position) const { return ingredient(position).Composition; }

float Solver::Goal(int16_t position) const
{
    if (position < 0 || size_t(position) >= goals_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return goals_[size_t(position)];
}

// Each ingredient carries six values, so goals beyond the sixth take no part.
int Solver::usableGoals() const { return std::min<int>(int(goals_.size()), SolverNutrients::GoalCount); }

// ---- Bounds

// What the ingredients other than i give towards goal j, each at its minimum or
// at its maximum.
float Solver::othersGive(size_t i, int j, bool atMaxima) const
{
    float s = 0;
    for (size_t k = 0; k < ingredients_.size(); ++k)
        if (k != i)
            s += ingredients_[k].Values[size_t(j)] * (atMaxima ? ingredients_[k].Max : ingredients_[k].Min) / 100.0f;
    return s;
}

// How far the mixture may stray from goal j.
float Solver::allowance(int j) const { return std::max(goals_[size_t(j)] * tolerance_, 0.5f); }

float Solver::UpperBound(size_t i, int j) const
{
    const float v = ingredients_[i].Values[size_t(j)];
    if (v == 0)
        return 0;
    const float d = goals_[size_t(j)] + allowance(j) - othersGive(i, j, false);
    return d > 0 ? d / v * 100.0f : 0.0f;
}

float Solver::LowerBound(size_t i, int j) const
{
    const float v = ingredients_[i].Values[size_t(j)];
    if (v == 0)
        return 0;
    const float d = goals_[size_t(j)] - allowance(j) - othersGive(i, j, true);
    return d > 0 ? d / v * 100.0f : 0.0f;
}

void Solver::LowerMax(size_t i, float u)
{
    SolverIngredient &x = ingredients_[i];
    const float above = x.Min + CollapseZone;
    const float below = x.Min - CollapseZone;
    if (u >= above) {
        x.Max = u;
        stable_ = false;
    } else if (u < below) {
        failed_ = true;
    } else {
        x.Min = u;
        x.Max = u;
    }
}

void Solver::RaiseMin(size_t i, float l)
{
    SolverIngredient &x = ingredients_[i];
    const float below = x.Max - CollapseZone;
    const float above = x.Max + CollapseZone;
    if (l <= below) {
        x.Min = l;
        stable_ = false;
    } else if (l > above) {
        failed_ = true;
    } else {
        x.Min = l;
        x.Max = l;
    }
}

void Solver::noteFailure(size_t i, int j)
{
    failingIngredient_ = static_cast<int16_t>(i);
    failingGoal_ = static_cast<int16_t>(j);
}

// After a bound of ingredient i was narrowed for goal j: a failure is named by
// that pair, and a bound that moved makes it the last narrowing. False once the
// search has failed.
bool Solver::noteNarrowing(size_t i, int j, bool moved)
{
    if (failed_) {
        noteFailure(i, j);
        return false;
    }
    if (moved) {
        lastMovedIngredient_ = i;
        lastMovedGoal_ = j;
    }
    return true;
}

void Solver::NarrowMaxima()
{
    for (size_t i = 0; i < ingredients_.size(); ++i) {
        for (int j = 0; j < usableGoals(); ++j) {
            const float u = UpperBound(i, j);
            if (u > 0 && u < ingredients_[i].Max) {
                const float before = ingredients_[i].Max;
                LowerMax(i, u);
                if (!noteNarrowing(i, j, ingredients_[i].Max != before))
                    return;
            }
        }
    }
}

void Solver::NarrowMinima()
{
    for (size_t i = 0; i < ingredients_.size(); ++i) {
        for (int j = 0; j < usableGoals(); ++j) {
            const float l = LowerBound(i, j);
            if (l > 0 && l > ingredients_[i].Min) {
                const float before = ingredients_[i].Min;
                RaiseMin(i, l);
                if (!noteNarrowing(i, j, ingredients_[i].Min != before))
                    return;
            }
        }
    }
}

void Solver::OrderMaxima()
{
    for (size_t i = 1; i < ingredients_.size(); ++i)
        if (ingredients_[i].Max > ingredients_[i - 1].Max)
            ingredients_[i].Max = ingredients_[i - 1].Max;
}

void Solver::OrderMinima()
{
    if (ingredients_.size() < 2)
        return;
    for (size_t i = ingredients_.size() - 1; i-- > 0;)
        if (ingredients_[i + 1].Min > ingredients_[i].Min)
            ingredients_[i].Min = ingredients_[i + 1].Min;
}

// ---- Search

void Solver::FindSolutionSpace(float tolerance)
{
    tolerance_ = tolerance;
    stable_ = false;
    failed_ = false;
    passes_ = 0;
    while (!stable_ && !failed_) {
        if (passes_ >= passLimit_) {
            // Ranges that keep shrinking by ever smaller steps would never settle:
            // give up and name the narrowing that moved last.
            failed_ = true;
            noteFailure(lastMovedIngredient_, lastMovedGoal_);
            break;
        }
        ++passes_;
        stable_ = true;
        NarrowMaxima();
        if (failed_)
            break;
        OrderMaxima();
        NarrowMinima();
        if (failed_)
            break;
        OrderMinima();
    }
}

QString Solver::FailureMessage() const
{
    if (ingredients_.empty())
        return QString();
    const SolverIngredient &x = ingredients_[size_t(std::clamp<int>(failingIngredient_, 0, int(ingredients_.size()) - 1))];
    const int goal = std::clamp<int>(failingGoal_, 0, SolverNutrients::GoalCount - 1);
    return QLatin1String("No solution is possible [") + x.Name + QLatin1String("  min=")
           + CalcFunctions::SingleToText(x.Min) + QLatin1String(" max=") + CalcFunctions::SingleToText(x.Max)
           + QLatin1String(" Nutrient= ") + QString::number(failingGoal_) + QLatin1String(" value/100g= ")
           + CalcFunctions::SingleToText(x.Values[size_t(goal)]) + QLatin1String("]");
}

void Solver::Solve()
{
    FindSolutionSpace(0.1f);
    // On success the narrowed bounds are the answer; the caller reads them with
    // MinV, MaxV and AvgV.
    if (!IsSuccess())
        GlobalX::ErrorBox(FailureMessage(), QString(), QString());
}

std::unique_ptr<Solver> Solver::CopyTo() const
{
    auto copy = std::make_unique<Solver>();
    if (goalComposition_)
        copy->AddGoals(goalComposition_);
    else
        copy->goals_ = goals_; // goals given one by one have no composition to read again
    for (const SolverIngredient &x : ingredients_) {
        if (x.Composition)
            copy->AddIngredient(x.Name, x.Composition);
        else
            copy->AddIngredientValues(x.Name, x.Values);
        copy->ingredients_.back().Min = x.Min;
        copy->ingredients_.back().Max = x.Max;
    }
    return copy;
}
