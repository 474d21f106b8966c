// The table refresh: the unit tabs kept in step with the kind of analysis, each
// row's value by its row code, and the ingredient rows with their shares; the
// values read from the analysis source in the selected tab's unit. The rules are
// the engine's (AnalysisRefresh); this side reads and writes the children.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisRefresh.h"
#include "analysis/AnalysisRows.h"
#include "common/ControlLookups.h"
#include "common/InputProbe.h"
#include "common/diagnostics/WER.h"
#include "document/ReferenceGoals.h"
#include "nutrients/composition/IList.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

const QString ClickForMoreText = QStringLiteral("Click a nutrient to view more information.");

QStringList TabKeys(const TabStrip2 &tabs)
{
    QStringList keys;
    for (int32_t i = 0; i < tabs.TabCount(); ++i)
        keys << tabs.TabKey(int16_t(i));
    return keys;
}

QString SelectedTabKey(const TabStrip2 &tabs)
{
    const int16_t selected = tabs.SelectedTab();
    return selected >= 0 && selected < tabs.TabCount() ? tabs.TabKey(selected) : QString();
}

// Keeps the tab nesting counter raised while the refresh selects a tab it has
// just rebuilt: the selection's change event asks for a refresh, which must not
// run inside this one.
class TabNesting {
public:
    explicit TabNesting(int16_t &counter) : counter_(counter) { ++counter_; }
    ~TabNesting() { --counter_; }
    TabNesting(const TabNesting &) = delete;
    TabNesting &operator=(const TabNesting &) = delete;

private:
    int16_t &counter_;
};

} // namespace

void Summaries2::RefreshAnalyses()
{
    WER::ReportAssert(!source_.IsRecalculating(), QStringLiteral("SU8873611"));
    if (tabNesting_ > 0)
        return;
    const Win32API::InputWatch pass;
    if (noNRVsMessage_->isVisible())
        noNRVsMessage_->raise();
    else
        analyses_->raise();

    if (fullRefreshPending_) {
        SetProfilesMenu();
        SetView(view_);
        if (Win32API::IsInputPending()) {
            ScheduleRefresh(true);
            return;
        }
        fullRefreshPending_ = false;
    }
    if (!source_.IsBound())
        return;

    // The unit tabs for the kind of analysis.
    const AnalysisRefresh::UnitTabPlan plan = AnalysisRefresh::PlanUnitTabs(
        TabKeys(*tabStrip_), SelectedTabKey(*tabStrip_), source_.Style(), source_.IsServes(), source_.IsLiquid());
    if (plan.kind == AnalysisRefresh::UnitTabPlan::UnexpectedStyle) {
        WER::ReportAssert(false, QStringLiteral("SU8723871"));
    } else if (plan.kind == AnalysisRefresh::UnitTabPlan::Rebuild) {
        tabStrip_->RemoveAllTabs();
        for (int32_t i = 0; i < plan.tabs.size(); ++i) {
            tabStrip_->SetTabCaption(int16_t(i), plan.tabs.at(i).caption);
            tabStrip_->SetTabKey(int16_t(i), plan.tabs.at(i).key);
        }
        const TabNesting nesting(tabNesting_);
        SelectUnitTab(plan.selectKey);
    }

    // Bracketed captions exactly while the analysis is of a selection.
    const bool selectedAnalysis = source_.IsSelectedAnalysis();
    for (int32_t i = 0; i < tabStrip_->TabCount(); ++i)
        tabStrip_->SetTabCaption(int16_t(i),
                                 AnalysisRefresh::MarkedCaption(tabStrip_->TabCaption(int16_t(i)), selectedAnalysis));

    if (Win32API::IsInputPending()) {
        ScheduleRefresh(false);
        return;
    }

    GridModel &table = Table();
    if (view_ == IngredientListView) {
        isIngredientView_ = true;
        table.SetRows(0);
        SetGridRedraw(false);
        if (const std::shared_ptr<::IList> list = source_.IList()) {
            table.SetOutlineBar(0);
            int32_t position = 0;
            FillIngredientRows(position, list, 0, 1.0f, true);
        }
        table.SetOutlineCol(AnalysisRows::NameCol);
        // The layout fits the tree's name column, as after every resize.
        ArrangeControls();
        SetGridRedraw(true);
    } else {
        const NutrientsRef nutrients = DBNutrients();
        AnalysisRefresh::RowSources sources;
        sources.value = [this](int32_t nutId) { return AnalysisValue(nutId); };
        sources.references = rdiSource_.get();
        sources.goals = goalsSource_;
        sources.nutrients = nutrients.get();
        const AnalysisRefresh::WalkResult walk =
            AnalysisRefresh::WalkRows(table, sources, [](int32_t) { return Win32API::IsInputPending(); });
        if (walk.interrupted) {
            ScheduleRefresh(false);
            return;
        }
        // New values may need more room than the last ones had.
        FitNameColumn();
        SetGridRedraw(true);

        // The Label view ends with the ingredients by weight, rebuilt each time.
        // The nutrient the user chose for the Ingredient List stays chosen: the
        // nutrient button goes on naming what that view is shown by.
        if (appendIngredients_) {
            isIngredientView_ = false;
            table.SetRows(baseRowCount_);
            AnalysisRows::AddHeadingRow(table, baseRowCount_, QStringLiteral("Ingredients"));
            SetGridRedraw(false);
            if (const std::shared_ptr<::IList> list = source_.IList()) {
                constexpr int32_t byWeight = 0;
                const NutrientsRef nutrients = DBNutrients();
                AnalysisRefresh::FillIngredientRows(table, list.get(), 0, 1.0f, false, byWeight, nutrients.get());
            }
            SetGridRedraw(true);
            ArrangeControls();
        }
    }

    if (msg_->text().compare(ClickForMoreText, Qt::CaseInsensitive) != 0)
        msg_->setText(ClickForMoreText);
}

float Summaries2::AnalysisValue(int32_t nutId) const
{
    if (!source_.IsBound())
        return -32.0f;
    return source_.NutrientValue(nutId, UnitCode());
}

int32_t Summaries2::AnalysisDerivation(int32_t nutId) const
{
    if (!source_.IsBound())
        return 4;
    return source_.NutrientDerivation(nutId);
}

QString Summaries2::UnitCode() const
{
    const QString key = SelectedTabKey(*tabStrip_);
    const QString code = AnalysisRefresh::UnitCodeOfKey(key);
    if (!code.isEmpty())
        return code;
    WER::ReportAssert(false, QStringLiteral("SU8272%1_%2").arg(key).arg(tabStrip_->SelectedTab()));
    return QStringLiteral("?");
}

bool Summaries2::HasUnitTab(const QString &key) const
{
    return AnalysisRefresh::FindUnitTab(TabKeys(*tabStrip_), key) >= 0;
}

void Summaries2::SelectUnitTab(const QString &key)
{
    const int32_t position = AnalysisRefresh::UnitTabToSelect(TabKeys(*tabStrip_), key);
    if (position >= 0)
        tabStrip_->SetSelectedTab(int16_t(position));
}

void Summaries2::FillIngredientRows(int32_t &position, const std::shared_ptr<::IList> &list, int16_t depth,
                                    float factor, bool treeForm)
{
    position = 0;
    const NutrientsRef nutrients = DBNutrients();
    AnalysisRefresh::FillIngredientRows(Table(), list.get(), depth, factor, treeForm, byNutrientId_,
                                        nutrients.get());
}

QWidget *Summaries2::FindParentControl(const QString &name) const
{
    if (name.isEmpty() || !parentWidget())
        return nullptr;
    return qobject_cast<QWidget *>(Publics::FindControl(parentWidget(), name, QString()));
}
