// The facades through which the analysis pane, graphs, reports and the Word
// publisher read an editor's document: its amounts (AnalysesClass), the
// person's reference values and energy requirements (RDIS) and the document's
// goals (mingoals, maxgoals). They keep no data: each answer is asked, by member
// name, of the food-items grid, the person details pane or the goals pane.
#pragma once

#include "document/ReferenceGoals.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

// The document's amounts, from the food-items grid.
class AnalysesClass {
public:
    virtual ~AnalysesClass() = default;
    virtual void Init(QObject *grid);
    // The grid's value for the id and unit code ("Per100g", "PerServe", ""...);
    // -32 when unknown or without a grid.
    virtual float NutrientValue(int32_t nutId, const QString &unitCode);

private:
    QPointer<QObject> grid_;
};

namespace ReferenceFacades {

// The document's amount as a percentage of a reference value, as encoded
// values: a partial amount gives a partial percentage; a status, no reference
// or a reference of 0 give -32.
float ReferencePercent(float amount, float reference);
// The document's amount as a percentage of a goal: known amounts and goals
// only, and -32 where the division or the product fails.
float GoalPercent(float amount, float goal);

class RDIS : public ::RDIS {
public:
    void Init(QObject *grid, QObject *personPane) override;

    float rdi(int32_t nutId) override;
    float EAR(int32_t nutId) override;
    float AI(int32_t nutId) override;
    float ul(int32_t nutId) override;
    float SDTMin(int32_t nutId) override;
    float SDTMax(int32_t nutId) override;
    bool IsRDI(int32_t nutId) override;
    bool IsEAR(int32_t nutId) override;
    bool IsAI(int32_t nutId) override;
    bool IsUL(int32_t nutId) override;
    bool IsSDTMin(int32_t nutId) override;
    bool IsSDTMax(int32_t nutId) override;

    // The amount is always the document's own total: the unit code is not used.
    float RDIPercent(int32_t nutId, const QString &unitCode) override;
    float EARPercent(int32_t nutId, const QString &unitCode) override;
    float AIPercent(int32_t nutId, const QString &unitCode) override;
    float ULPercent(int32_t nutId, const QString &unitCode) override;
    float SDTMinPercent(int32_t nutId, const QString &unitCode) override;
    float SDTMaxPercent(int32_t nutId, const QString &unitCode) override;

    float EERM() override;
    float DEER() override;
    float EER() override;
    bool IsEERM() override;
    QString PersonDetails() override;
    QString MissingReferenceFile() override;

    // Fixed answers: every nutrient may be compared with its daily intake.
    bool IsDI(int32_t nutId) override;
    int16_t xCount() override { return 0; }

private:
    float reference(const char *member, int32_t nutId);
    bool has(const char *member, int32_t nutId);
    float energy(const char *member);

    AnalysesClass amounts_;
    QPointer<QObject> person_;
};

class mingoals : public ::mingoals {
public:
    void Init(QObject *grid, QObject *goalsPane) override;
    float MinGoal(int32_t nutId) override;
    float MinGoalPercent(int32_t nutId, const QString &unitCode) override;
    int16_t count() override;

private:
    AnalysesClass amounts_;
    QPointer<QObject> goals_;
};

class maxgoals : public ::maxgoals {
public:
    void Init(QObject *grid, QObject *goalsPane) override;
    float MaxGoal(int32_t nutId) override;
    float MaxGoalPercent(int32_t nutId, const QString &unitCode) override;
    int16_t count() override;

private:
    AnalysesClass amounts_;
    QPointer<QObject> goals_;
};

// The makers start-up installs, so that every editor and document made
// afterwards reads through these facades.
class Makers : public ReferenceGoals {
public:
    std::shared_ptr<::RDIS> NewRDIS() override;
    std::shared_ptr<::mingoals> NewMinGoals() override;
    std::shared_ptr<::maxgoals> NewMaxGoals() override;
};

} // namespace ReferenceFacades

void InstallReferenceFacades();
