// The score of a recipe total against nutrient targets and the tests a
// percentage search makes with it.
#include "document/calc/RecipeScore.h"

#include "nutrients/composition/Composition.h"

namespace RecipeScore {

namespace {

constexpr float kNoScore = -1.0f;
constexpr float kUnknownScore = 100000.0f;

// A status or a partial sum is no amount to compare, so it counts as unknown.
bool isKnown(float value)
{
    return value >= 0.0f;
}

QString directionOf(float value, float target)
{
    if (!isKnown(value) || !isKnown(target))
        return QStringLiteral("0");
    if (target == 0.0f)
        return value > 0.0f ? QStringLiteral("1") : QStringLiteral("0");
    const double ratio = double(value) / double(target);
    if (ratio > 1.1)
        return QStringLiteral("1");
    if (ratio < 0.9)
        return QStringLiteral("-1");
    return QStringLiteral("0");
}

int directionValue(const TargetDirections &directions, const QString &key)
{
    return directions.Value(key, QStringLiteral("0")).toInt();
}

} // namespace

float ScoreAgainstTargets(const NutrientTargets &targets, const Composition &total, TargetDirections *directions)
{
    if (directions)
        directions->Clear();
    float score = 0.0f;
    for (int i = 0; i < targets.Count(); ++i) {
        const QString key = targets.KeyAt(i);
        const float t = targets.At(i);
        const float v = total.NutrientPer100G(key.toInt());
        if (directions)
            directions->Add(key, directionOf(v, t));
        // Once there is no score, later deviations must not turn -1 into a
        // figure that reads as better than a perfect match.
        if (score == kNoScore)
            continue;
        if (!isKnown(v) || !isKnown(t))
            score = kUnknownScore;
        else if (v > t)
            score = t == 0.0f ? kNoScore : score + (v / t - 1.0f);
        else if (v < t)
            score = v == 0.0f ? kNoScore : score + (t / v - 1.0f);
    }
    return score;
}

bool AllTargetsWithinTolerance(const NutrientTargets &targets, const Composition &total)
{
    for (int i = 0; i < targets.Count(); ++i) {
        const double t = targets.At(i);
        const double v = total.NutrientPer100G(targets.KeyAt(i).toInt());
        if (!isKnown(float(v)) && !isKnown(float(t)))
            continue;
        if (!isKnown(float(v)) || !isKnown(float(t)) || v < 0.99 * t || v > 1.01 * t)
            return false;
    }
    return true;
}

bool AllTargetsBracketed(const TargetDirections &first, const TargetDirections &second)
{
    for (int i = 0; i < first.Count(); ++i) {
        const int sum = first.At(i).toInt() + directionValue(second, first.KeyAt(i));
        if (sum == 2 || sum == -2)
            return false;
    }
    return true;
}

float RemainingPercent(int32_t row, const std::vector<float> &percentages)
{
    float remaining = 100.0f;
    for (size_t k = size_t(row < 1 ? 1 : row); k <= percentages.size(); ++k)
        remaining -= percentages[k - 1];
    return remaining;
}

} // namespace RecipeScore
