// What the graphs' tests plot: a source built by code (nutrients with names,
// short names and energy-ratio flags, amounts, reference values by kind, goals,
// an energy nutrient) and a settings store in a folder of the test's own.
#pragma once

#include "analysis/graphs/GraphPlotSource.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"

#include <QMap>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace GraphTest {

struct NutrientRow {
    int32_t id;
    QString name;
    QString shortName;
    bool energyRatio = false;
    bool view = true;
    bool db = true;
};

std::shared_ptr<Nutrients> Collection(const std::vector<NutrientRow> &rows);

// References by kind ("EAR", "RDI", "AI", "UL", "SDTMin", "SDTMax"): a kind's
// percentage is the amount in that reference, and its test is true exactly for
// the nutrients it holds.
class FakeReferences : public ::RDIS {
public:
    QMap<QString, QMap<int32_t, float>> references;
    QMap<int32_t, float> *amounts = nullptr;
    // A percentage given as it is, in place of the amount in the reference.
    QMap<int32_t, float> percents;
    float eerm = -32.0f;
    float deer = -32.0f;
    bool isEERM = true;

    bool IsRDI(int32_t id) override { return has("RDI", id); }
    bool IsEAR(int32_t id) override { return has("EAR", id); }
    bool IsAI(int32_t id) override { return has("AI", id); }
    bool IsUL(int32_t id) override { return has("UL", id); }
    bool IsSDTMin(int32_t id) override { return has("SDTMin", id); }
    bool IsSDTMax(int32_t id) override { return has("SDTMax", id); }
    float RDIPercent(int32_t id, const QString &) override { return percent("RDI", id); }
    float EARPercent(int32_t id, const QString &) override { return percent("EAR", id); }
    float AIPercent(int32_t id, const QString &) override { return percent("AI", id); }
    float ULPercent(int32_t id, const QString &) override { return percent("UL", id); }
    float SDTMinPercent(int32_t id, const QString &) override { return percent("SDTMin", id); }
    float SDTMaxPercent(int32_t id, const QString &) override { return percent("SDTMax", id); }
    float EERM() override { return eerm; }
    float DEER() override { return deer; }
    bool IsEERM() override { return isEERM; }

private:
    bool has(const char *kind, int32_t id) const { return references.value(QString::fromLatin1(kind)).contains(id); }
    float percent(const char *kind, int32_t id) const;
};

class FakeMinGoals : public ::mingoals {
public:
    QMap<int32_t, float> goals;
    QMap<int32_t, float> *amounts = nullptr;
    float MinGoal(int32_t id) override { return goals.value(id, -32.0f); }
    float MinGoalPercent(int32_t id, const QString &) override;
};

class FakeMaxGoals : public ::maxgoals {
public:
    QMap<int32_t, float> goals;
    QMap<int32_t, float> *amounts = nullptr;
    float MaxGoal(int32_t id) override { return goals.value(id, -32.0f); }
    float MaxGoalPercent(int32_t id, const QString &) override;
};

class Source : public GraphPlotSource {
public:
    Source();
    std::shared_ptr<Nutrients> nutrients;
    QMap<int32_t, float> amounts;
    FakeReferences rdis;
    FakeMinGoals min;
    FakeMaxGoals max;
    NutrientRef energy;

    const ::Nutrients *NutrientCollection() override { return nutrients.get(); }
    float NutrientValue(int32_t id) override { return amounts.value(id, -32.0f); }
    ::RDIS *References() override { return &rdis; }
    ::mingoals *MinGoals() override { return &min; }
    ::maxgoals *MaxGoals() override { return &max; }
    NutrientRef EnergyNutrient() override { return energy; }
};

// The per-user store in a temporary folder while one is in scope.
class SettingsSandbox {
public:
    SettingsSandbox();
    ~SettingsSandbox();
    // The raw text stored, "" when missing.
    QString Stored(const QString &section, const QString &name) const;
    void Store(const QString &section, const QString &name, const QString &text) const;

private:
    QTemporaryDir folder_;
    QString program_;
};

} // namespace GraphTest
