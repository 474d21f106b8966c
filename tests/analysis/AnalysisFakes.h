// What the analysis pane's tests bind it to: an analysis source answering the
// contract's members by name from values a test sets (and one that also answers
// IsSelectedAnalysis), goals by nutrient, and reference values by kind.
#pragma once

#include "document/ReferenceGoals.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/NutList.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace AnalysisTest {

class FakeAnalysisSource : public QObject {
    Q_OBJECT
public:
    // The value of a nutrient: by unit code when one is set for it, else the
    // unit-free value, else -32.
    QMap<int32_t, float> values;
    QMap<QString, QMap<int32_t, float>> unitValues;
    QMap<int32_t, int32_t> derivations;
    // Every unit code asked for, in order.
    mutable QStringList unitCodesAsked;
    mutable int valueCalls = 0;
    // Called with the count of values read so far, as each one is read.
    std::function<void(int)> onValue;
    int style = 0;
    bool liquid = false;
    bool serves = false;
    bool recalculating = false;
    std::shared_ptr<::IList> ingredients;
    std::shared_ptr<::NutList> labelDefs;

    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const;
    Q_INVOKABLE int32_t NutrientDerivation(int32_t NutId) const;
    Q_INVOKABLE bool IsRecalculating() const { return recalculating; }
    Q_INVOKABLE int Style() const { return style; }
    Q_INVOKABLE bool IsLiquid() const { return liquid; }
    Q_INVOKABLE bool IsServes() const { return serves; }
    Q_INVOKABLE std::shared_ptr<::IList> IList() const { return ingredients; }
    Q_INVOKABLE std::shared_ptr<::NutList> NutLabelDefs() const { return labelDefs; }
};

class FakeSelectionSource : public FakeAnalysisSource {
    Q_OBJECT
public:
    bool selected = false;
    Q_INVOKABLE bool IsSelectedAnalysis() const { return selected; }
};

class FakeGoals : public QObject {
    Q_OBJECT
public:
    QMap<int32_t, float> minimums;
    QMap<int32_t, float> maximums;
    Q_INVOKABLE float MinGoal(int32_t nutId) const { return minimums.value(nutId, -32.0f); }
    Q_INVOKABLE float MaxGoal(int32_t nutId) const { return maximums.value(nutId, -32.0f); }
};

// References by kind: "rdi", "EAR", "AI", "ul", "SDTMin", "SDTMax"; a kind's
// Is... test is true exactly for the nutrients it holds.
class FakeRDIS : public ::RDIS {
public:
    QMap<QString, QMap<int32_t, float>> references;
    float eerm = -32.0f;
    float deer = -32.0f;
    bool isEERM = true;
    QString missingFile;

    float rdi(int32_t id) override { return value(QStringLiteral("rdi"), id); }
    float EAR(int32_t id) override { return value(QStringLiteral("EAR"), id); }
    float AI(int32_t id) override { return value(QStringLiteral("AI"), id); }
    float ul(int32_t id) override { return value(QStringLiteral("ul"), id); }
    float SDTMin(int32_t id) override { return value(QStringLiteral("SDTMin"), id); }
    float SDTMax(int32_t id) override { return value(QStringLiteral("SDTMax"), id); }
    bool IsRDI(int32_t id) override { return has(QStringLiteral("rdi"), id); }
    bool IsEAR(int32_t id) override { return has(QStringLiteral("EAR"), id); }
    bool IsAI(int32_t id) override { return has(QStringLiteral("AI"), id); }
    bool IsUL(int32_t id) override { return has(QStringLiteral("ul"), id); }
    bool IsSDTMin(int32_t id) override { return has(QStringLiteral("SDTMin"), id); }
    bool IsSDTMax(int32_t id) override { return has(QStringLiteral("SDTMax"), id); }
    float EERM() override { return eerm; }
    float DEER() override { return deer; }
    float EER() override { return isEERM ? eerm : deer; }
    bool IsEERM() override { return isEERM; }
    QString MissingReferenceFile() override { return missingFile; }

private:
    float value(const QString &kind, int32_t id) const { return references.value(kind).value(id, -32.0f); }
    bool has(const QString &kind, int32_t id) const { return references.value(kind).contains(id); }
};

} // namespace AnalysisTest
