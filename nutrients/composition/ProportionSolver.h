// The ingredient-proportion solver: from a product's declared per-100 g values of
// six nutrients and its ingredients in statement order (heaviest first), it narrows
// the range of every ingredient's proportion in per cent until the ranges agree with
// every goal within a tolerance, or finds that no proportions can reproduce the goals.
#pragma once

#include "nutrients/composition/Composition.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

// The goal nutrients, in the order of the goals and of each ingredient's values:
// protein, total fat, saturated fat, carbohydrate, sugars, sodium.
namespace SolverNutrients {
constexpr int GoalCount = 6;
constexpr std::array<int32_t, GoalCount> Ids = {3, 4, 8, 110, 27, 18};
} // namespace SolverNutrients

struct SolverIngredient {
    QString Name;
    float Min = 0; // per cent of the product
    float Max = 0;
    // Per-100 g magnitudes of the goal nutrients.
    std::array<float, SolverNutrients::GoalCount> Values{};
    CompositionRef Composition;
};

class Solver {
public:
    // A search that has not settled after this many passes is given up and
    // reported like a contradiction.
    static constexpr int32_t MaxPasses = 10000;

    // Appends the next goal; the position is not used.
    void AddGoal(int16_t position, float value);
    // Keeps the composition and appends its per-100 g magnitudes of the six goal
    // nutrients as goals.
    void AddGoals(const CompositionRef &composition);
    // Appends an ingredient with its composition's per-100 g goal values.
    void AddIngredient(const QString &name, const CompositionRef &composition);
    // Appends an ingredient whose goal values are already known.
    void AddIngredientValues(const QString &name, const std::array<float, SolverNutrients::GoalCount> &values,
                             const CompositionRef &composition = {});

    // Narrows the bounds until a whole pass changes none of them, a contradiction
    // is found, or MaxPasses passes have run.
    void FindSolutionSpace(float tolerance);
    // FindSolutionSpace at a tolerance of 0.1; on failure an error box with
    // FailureMessage.
    void Solve();

    // ---- Results and ingredients (positions from 0; outside the range raises 9)
    bool IsSuccess() const { return !failed_; }
    float MinV(int16_t position) const;
    void SetMinV(int16_t position, float value);
    float MaxV(int16_t position) const;
    void SetMaxV(int16_t position, float value);
    float AvgV(int16_t position) const;
    int16_t IngredCount() const { return static_cast<int16_t>(ingredients_.size()); }
    QString IngredName(int16_t position) const;
    CompositionRef IngredC(int16_t position) const;
    int16_t GoalCount() const { return static_cast<int16_t>(goals_.size()); }
    float Goal(int16_t position) const;

    // The ingredient and goal of the last failure, and the text that reports it.
    int16_t FailingIngredient() const { return failingIngredient_; }
    int16_t FailingGoal() const { return failingGoal_; }
    QString FailureMessage() const;
    // Passes the last search ran, and the most it may run (MaxPasses unless set).
    int32_t PassCount() const { return passes_; }
    void SetPassLimit(int32_t passes) { passLimit_ = passes; }

    // A new solver with the same goals and ingredients and the current bounds;
    // tolerance and flags start afresh.
    std::unique_ptr<Solver> CopyTo() const;
    void CopyTo(std::unique_ptr<Solver> &target) const { target = CopyTo(); }

private:
    const SolverIngredient &ingredient(int16_t position) const;
    SolverIngredient &ingredient(int16_t position);
    int usableGoals() const;

    float othersGive(size_t i, int j, bool atMaxima) const;
    float allowance(int j) const;
    float UpperBound(size_t i, int j) const;
    float LowerBound(size_t i, int j) const;
    void LowerMax(size_t i, float u);
    void RaiseMin(size_t i, float l);
    void NarrowMaxima();
    void NarrowMinima();
    void OrderMaxima();
    void OrderMinima();
    void noteFailure(size_t i, int j);
    bool noteNarrowing(size_t i, int j, bool moved);

    std::vector<float> goals_;
    CompositionRef goalComposition_;
    std::vector<SolverIngredient> ingredients_;
    bool stable_ = false;
    bool failed_ = false;
    int16_t failingIngredient_ = 0;
    int16_t failingGoal_ = 0;
    float tolerance_ = 0;
    int32_t passes_ = 0;
    int32_t passLimit_ = MaxPasses;
    // The narrowing that last moved a bound; it names the failure when the search
    // does not settle.
    size_t lastMovedIngredient_ = 0;
    int lastMovedGoal_ = 0;
};
