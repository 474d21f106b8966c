// What the analysis pane asks of the object it analyses and of the goals object
// beside it. Both are called by member name, as any object that answers the
// members can be bound (the food-items grid, the food search list, a test's
// fake); a member the object lacks gives the answer the pane takes for "none".
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class IList;
class NutList;

class AnalysisSourceCalls {
public:
    AnalysisSourceCalls() = default;
    explicit AnalysisSourceCalls(QObject *source) : source_(source) {}

    QObject *Object() const { return source_.data(); }
    bool IsBound() const { return !source_.isNull(); }

    // The encoded value for the unit code; -32 without a source or member.
    float NutrientValue(int32_t nutId, const QString &unitCode) const;
    // 4 without a source or member.
    int32_t NutrientDerivation(int32_t nutId) const;
    bool IsRecalculating() const;
    // The source's Style as text; "0" when it has none or reading it fails.
    QString Style() const;
    bool IsLiquid() const;
    bool IsServes() const;
    // False for a source without the member.
    bool IsSelectedAnalysis() const;
    // Null when the source has none.
    std::shared_ptr<::IList> IList() const;
    // Null when the source has none or reading it fails.
    std::shared_ptr<NutList> NutLabelDefs() const;

private:
    QPointer<QObject> source_;
};

class GoalsCalls {
public:
    GoalsCalls() = default;
    explicit GoalsCalls(QObject *goals) : goals_(goals) {}

    QObject *Object() const { return goals_.data(); }
    bool IsBound() const { return !goals_.isNull(); }
    // The goal of the nutrient; -32 without a goals object or goal.
    float MinGoal(int32_t nutId) const;
    float MaxGoal(int32_t nutId) const;

private:
    QPointer<QObject> goals_;
};

namespace AnalysisCalls {
// Calls the member of that name whose parameters take the arguments; found is
// false when the object has no such member (or is null). Errors the member
// raises pass to the caller.
QVariant Invoke(QObject *object, const char *member, const QVariantList &arguments, bool *found = nullptr);
} // namespace AnalysisCalls
