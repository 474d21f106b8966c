// What a graph reads to plot a document: the database's nutrients in loading
// order, the document's amounts, the person's reference values, the goals and
// the energy nutrient of the open database. EditorPlotSource reads them from a
// document editor by member name; tests feed their own.
#pragma once

#include "nutrients/model/Nutrient.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>

class AnalysesClass;
class Nutrients;
class RDIS;
class mingoals;
class maxgoals;

class GraphPlotSource {
public:
    virtual ~GraphPlotSource() = default;
    // The nutrient collection; null when there is none.
    virtual const ::Nutrients *NutrientCollection() = 0;
    // The document's own amount of the nutrient (the empty unit code) as an
    // encoded value; -32 when unknown.
    virtual float NutrientValue(int32_t nutId) = 0;
    // The person's reference values and the document's goals. Null reads as
    // "none of that kind".
    virtual ::RDIS *References() = 0;
    virtual ::mingoals *MinGoals() = 0;
    virtual ::maxgoals *MaxGoals() = 0;
    // The energy nutrient of the open database; null when it has none.
    virtual NutrientRef EnergyNutrient() = 0;
};

// Reads a document editor by member name, once per plot, as the analysis pane
// reads its source. The editor answers (each without arguments):
//   "Nutrients"  std::shared_ptr<Nutrients>  the collection of its database
//   "Analyses"   AnalysesClass* (or std::shared_ptr<AnalysesClass>), its
//                amounts facade
//   "RDIS"       std::shared_ptr<RDIS>
//   "mingoals"   std::shared_ptr<mingoals>
//   "maxgoals"   std::shared_ptr<maxgoals>
//   "DB"         QObject*, a database control whose "Nutrients" gives the
//                energy nutrient (DefaultEnergyForDB); without it the energy
//                nutrient comes from the editor's own collection.
// A member the editor lacks reads as "none"; errors a member raises pass to the
// caller.
class EditorPlotSource : public GraphPlotSource {
public:
    explicit EditorPlotSource(QObject *editor);
    ~EditorPlotSource() override;

    const ::Nutrients *NutrientCollection() override;
    float NutrientValue(int32_t nutId) override;
    ::RDIS *References() override;
    ::mingoals *MinGoals() override;
    ::maxgoals *MaxGoals() override;
    NutrientRef EnergyNutrient() override;

    QObject *Editor() const { return editor_.data(); }

private:
    QPointer<QObject> editor_;
    std::shared_ptr<::Nutrients> nutrients_;
    AnalysesClass *analyses_ = nullptr;
    std::shared_ptr<AnalysesClass> sharedAnalyses_;
    std::shared_ptr<::RDIS> rdis_;
    std::shared_ptr<::mingoals> mingoals_;
    std::shared_ptr<::maxgoals> maxgoals_;
    NutrientRef energy_;
};

Q_DECLARE_METATYPE(std::shared_ptr<Nutrients>)
Q_DECLARE_METATYPE(std::shared_ptr<RDIS>)
Q_DECLARE_METATYPE(std::shared_ptr<mingoals>)
Q_DECLARE_METATYPE(std::shared_ptr<maxgoals>)
Q_DECLARE_METATYPE(std::shared_ptr<AnalysesClass>)
Q_DECLARE_OPAQUE_POINTER(AnalysesClass *)
Q_DECLARE_METATYPE(AnalysesClass *)
