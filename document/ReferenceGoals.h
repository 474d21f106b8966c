// The reference values and the minimum and maximum goals a document holds. Their
// owner (reference values, person details and goals) installs the makers of the
// real objects at start-up; until then a document gets empty ones, which know
// no reference value and no goal.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

class QObject;

// The reference values of the person beside a food-items grid. The editor binds
// it to its grid and its person details pane (both widgets of higher layers,
// passed as objects); the least form keeps nothing.
class RDIS : public CxObject {
public:
    virtual void Init(QObject *grid, QObject *personPane)
    {
        (void)grid;
        (void)personPane;
    }
    // The person's reference intakes of the nutrient, as encoded values; -32 when
    // there is none. For ratio nutrients the dietary targets are percentages.
    virtual float rdi(int32_t nutId) { return none(nutId); }
    virtual float EAR(int32_t nutId) { return none(nutId); }
    virtual float AI(int32_t nutId) { return none(nutId); }
    virtual float ul(int32_t nutId) { return none(nutId); }
    virtual float SDTMin(int32_t nutId) { return none(nutId); }
    virtual float SDTMax(int32_t nutId) { return none(nutId); }
    virtual bool IsRDI(int32_t nutId) { return none(nutId) > -32; }
    virtual bool IsEAR(int32_t nutId) { return none(nutId) > -32; }
    virtual bool IsAI(int32_t nutId) { return none(nutId) > -32; }
    virtual bool IsUL(int32_t nutId) { return none(nutId) > -32; }
    virtual bool IsSDTMin(int32_t nutId) { return none(nutId) > -32; }
    virtual bool IsSDTMax(int32_t nutId) { return none(nutId) > -32; }
    // The estimated energy requirement at the measured weight, at the weight of a
    // body-mass index of 22, and the one comparisons use; -32 when unknown.
    virtual float EERM() { return -32.0f; }
    virtual float DEER() { return -32.0f; }
    virtual float EER() { return -32.0f; }
    virtual bool IsEERM() { return false; }
    // The name of the reference-values file the database names but that is
    // missing; empty when there is none to report.
    virtual QString MissingReferenceFile() { return QString(); }
    // The document's amount of the nutrient as a percentage of the person's
    // value of that kind; -32 when either is unknown. The unit code is accepted
    // for the readers that pass one.
    virtual float RDIPercent(int32_t nutId, const QString &unitCode) { return none(nutId, unitCode); }
    virtual float EARPercent(int32_t nutId, const QString &unitCode) { return none(nutId, unitCode); }
    virtual float AIPercent(int32_t nutId, const QString &unitCode) { return none(nutId, unitCode); }
    virtual float ULPercent(int32_t nutId, const QString &unitCode) { return none(nutId, unitCode); }
    virtual float SDTMinPercent(int32_t nutId, const QString &unitCode) { return none(nutId, unitCode); }
    virtual float SDTMaxPercent(int32_t nutId, const QString &unitCode) { return none(nutId, unitCode); }
    // Whether the nutrient has a daily intake; the least form knows none.
    virtual bool IsDI(int32_t nutId) { return none(nutId) > -32; }
    virtual int16_t xCount() { return 0; }
    // The one-line description of the person; empty when there is none.
    virtual QString PersonDetails() { return QString(); }

private:
    static float none(int32_t) { return -32.0f; }
    static float none(int32_t, const QString &) { return -32.0f; }
};

class mingoals : public CxObject {
public:
    // Binds the facade to the grid and the goals pane it answers from.
    virtual void Init(QObject *grid, QObject *goalsPane)
    {
        (void)grid;
        (void)goalsPane;
    }
    // The nutrient's minimum goal; -32 (unknown) when it has none.
    virtual float MinGoal(int32_t nutId)
    {
        (void)nutId;
        return -32.0f;
    }
    // A goal of 0 counts as a goal.
    virtual bool IsMinGoal(int32_t nutId) { return MinGoal(nutId) >= 0; }
    // The document's amount as a percentage of the goal; -32 without either.
    virtual float MinGoalPercent(int32_t nutId, const QString &unitCode)
    {
        (void)nutId;
        (void)unitCode;
        return -32.0f;
    }
    // The number of entries in the minimum-goal set.
    virtual int16_t count() { return 0; }
};

class maxgoals : public CxObject {
public:
    virtual void Init(QObject *grid, QObject *goalsPane)
    {
        (void)grid;
        (void)goalsPane;
    }
    // The nutrient's maximum goal; -32 (unknown) when it has none.
    virtual float MaxGoal(int32_t nutId)
    {
        (void)nutId;
        return -32.0f;
    }
    virtual bool IsMaxGoal(int32_t nutId) { return MaxGoal(nutId) >= 0; }
    virtual float MaxGoalPercent(int32_t nutId, const QString &unitCode)
    {
        (void)nutId;
        (void)unitCode;
        return -32.0f;
    }
    virtual int16_t count() { return 0; }
};

class ReferenceGoals {
public:
    virtual ~ReferenceGoals() = default;
    virtual std::shared_ptr<RDIS> NewRDIS() { return std::make_shared<RDIS>(); }
    virtual std::shared_ptr<mingoals> NewMinGoals() { return std::make_shared<mingoals>(); }
    virtual std::shared_ptr<maxgoals> NewMaxGoals() { return std::make_shared<maxgoals>(); }
};

// The makers once installed, else the least default.
ReferenceGoals &InstalledReferenceGoals();
// Null goes back to the least default.
void SetReferenceGoals(std::shared_ptr<ReferenceGoals> goals);
