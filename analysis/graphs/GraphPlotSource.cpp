// The plot source over a document editor: each object is asked of the editor by
// member name when the source is made, so one plot reads one consistent set.
#include "analysis/graphs/GraphPlotSource.h"

#include "analysis/AnalysisSource.h"
#include "analysis/reference/ReferenceFacades.h"
#include "nutrients/model/Nutrients.h"

namespace {

template <typename T>
std::shared_ptr<T> askShared(QObject *object, const char *member)
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(object, member, {}, &found);
    if (!found || !answer.canConvert<std::shared_ptr<T>>())
        return {};
    return answer.value<std::shared_ptr<T>>();
}

} // namespace

EditorPlotSource::EditorPlotSource(QObject *editor) : editor_(editor)
{
    if (!editor)
        return;
    nutrients_ = askShared<::Nutrients>(editor, "Nutrients");
    rdis_ = askShared<::RDIS>(editor, "RDIS");
    mingoals_ = askShared<::mingoals>(editor, "mingoals");
    maxgoals_ = askShared<::maxgoals>(editor, "maxgoals");

    bool found = false;
    const QVariant analyses = AnalysisCalls::Invoke(editor, "Analyses", {}, &found);
    if (found) {
        if (analyses.metaType() == QMetaType::fromType<std::shared_ptr<AnalysesClass>>()) {
            sharedAnalyses_ = analyses.value<std::shared_ptr<AnalysesClass>>();
            analyses_ = sharedAnalyses_.get();
        } else if (analyses.canConvert<AnalysesClass *>()) {
            analyses_ = analyses.value<AnalysesClass *>();
        }
    }

    // The energy nutrient is the open database's; the editor's own collection
    // stands in when the editor names no database control.
    found = false;
    const QVariant db = AnalysisCalls::Invoke(editor, "DB", {}, &found);
    std::shared_ptr<::Nutrients> dbNutrients;
    if (found)
        dbNutrients = askShared<::Nutrients>(db.value<QObject *>(), "Nutrients");
    if (dbNutrients)
        energy_ = dbNutrients->DefaultEnergyForDB();
    else if (nutrients_)
        energy_ = nutrients_->DefaultEnergyForDB();
}

EditorPlotSource::~EditorPlotSource() = default;

const ::Nutrients *EditorPlotSource::NutrientCollection() { return nutrients_.get(); }

float EditorPlotSource::NutrientValue(int32_t nutId)
{
    return analyses_ ? analyses_->NutrientValue(nutId, QString()) : -32.0f;
}

::RDIS *EditorPlotSource::References() { return rdis_.get(); }
::mingoals *EditorPlotSource::MinGoals() { return mingoals_.get(); }
::maxgoals *EditorPlotSource::MaxGoals() { return maxgoals_.get(); }
NutrientRef EditorPlotSource::EnergyNutrient() { return energy_; }
