// What the graph widgets' tests plot and where their settings go: a plot source
// built by code (nutrients with names, references by kind, an energy nutrient),
// a fake editor that answers the graphs' members by name, and a per-user store
// in a folder of the test's own.
#pragma once

#include "analysis/graphs/GraphPlotSource.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "document/DocumentClass.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace GraphWidgetTest {

struct Row {
    int32_t id;
    QString name;
    QString shortName;
};

inline std::shared_ptr<Nutrients> Collection(const std::vector<Row> &rows)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const Row &row : rows) {
        NutrientRef n = MakeDefinition(row.id, row.name);
        n->ShortName = row.shortName;
        n->IsEnabledForView = true;
        n->IsEnabledForDB = true;
        dictionary.Add(NutrientKey(row.id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

// Recommended intakes and upper levels given as percentages of the document.
class RdiReferences : public ::RDIS {
public:
    QMap<int32_t, float> rdi;
    float eerm = 50;
    bool IsRDI(int32_t id) override { return rdi.contains(id); }
    float RDIPercent(int32_t id, const QString &) override { return rdi.value(id, -32.0f); }
    float EERM() override { return eerm; }
    bool IsEERM() override { return true; }
};

class Source : public GraphPlotSource {
public:
    std::shared_ptr<Nutrients> nutrients;
    QMap<int32_t, float> amounts;
    std::shared_ptr<RdiReferences> rdis = std::make_shared<RdiReferences>();
    NutrientRef energy;
    ::mingoals min;
    ::maxgoals max;

    const ::Nutrients *NutrientCollection() override { return nutrients.get(); }
    float NutrientValue(int32_t id) override { return amounts.value(id, -32.0f); }
    ::RDIS *References() override { return rdis.get(); }
    ::mingoals *MinGoals() override { return &min; }
    ::maxgoals *MaxGoals() override { return &max; }
    NutrientRef EnergyNutrient() override { return energy; }
};

// Energy at 40 % of the requirement (yellow), iron at 50 % of its RDI (green),
// calcium at 120 % (light grey), vitamin C at 250 %.
inline std::shared_ptr<Source> DietRecord()
{
    auto source = std::make_shared<Source>();
    source->nutrients = Collection({{1, QStringLiteral("Energy"), QString()},
                                    {33, QStringLiteral("Iron"), QString()},
                                    {34, QStringLiteral("Calcium"), QString()},
                                    {50, QStringLiteral("Vitamin C"), QString()}});
    source->energy = source->nutrients->Item2(1);
    source->amounts[1] = 20;
    source->rdis->rdi[33] = 50;
    source->rdis->rdi[34] = 120;
    source->rdis->rdi[50] = 250;
    return source;
}

// An editor as the graphs read it: its members by name.
class FakeEditor : public QObject {
    Q_OBJECT
public:
    std::shared_ptr<Source> source = DietRecord();
    std::shared_ptr<DocumentClass> document;

    Q_INVOKABLE std::shared_ptr<::Nutrients> Nutrients() const { return source->nutrients; }
    Q_INVOKABLE std::shared_ptr<::RDIS> RDIS() const { return source->rdis; }
    Q_INVOKABLE std::shared_ptr<DocumentClass> DocC() const { return document; }
};

// The per-user store in a temporary folder while the fixture lives.
class SettingsSandbox {
public:
    SettingsSandbox()
    {
        program_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        Win32API::SetSettingsFolders(folder_.path() + QStringLiteral("/user"),
                                     folder_.path() + QStringLiteral("/machine"));
    }
    ~SettingsSandbox() { MainModule::SetProgramName(program_); }
    static QString Stored(const QString &section, const QString &name)
    {
        return Win32API::ReadSetting(section, name, Variant(QString()), Win32API::SettingType::Text);
    }

private:
    QTemporaryDir folder_;
    QString program_;
};

} // namespace GraphWidgetTest
