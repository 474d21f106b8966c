// Routines of the food search list that nothing in the program calls, kept
// complete beside the live ones: the older two-tier search writing into this
// grid, three fillers of the value columns and the brand form of the probing
// question. They act only when called.
#include "foods/widgets/FoodList2.h"

#include "common/InputProbe.h"
#include "dbcontrol/DBCC.h"
#include "foods/DormantSearch.h"
#include "foods/widgets/FoodList2SearchHost.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/widgets/ProgressMod.h"
#include "values/NutValText.h"

#include <cmath>

namespace {

QString cellValue(float value)
{
    return CalcFunctions::NutValToText(value, QStringLiteral("?"), QStringLiteral("0.00"), -1);
}

} // namespace

void FoodList2::TwoTierSearch(const Publics::FoodNameArrays &arrays, const QString &searchText, bool &cancelled)
{
    FoodSearch::SearchScope scope;
    scope.includeStatus = includeStatus_;
    scope.excludeStatus = excludeStatus_;
    scope.excludeDocId = excludeDocId_;
    useRowSource(arrays);
    // The same row writer as the live search, without keyword groups.
    SearchHost host(*this, false);
    FoodSearch::TwoTierSearch(arrays, searchText, scope, host, cancelled);
}

void FoodList2::FillRowValues(int32_t row)
{
    GridModel &model = *foods_->Model();
    if (row <= 0 || row >= model.Rows() || model.Cols() <= 6)
        return;
    if (!model.TextMatrix(row, 4).isEmpty())
        return;
    DBCC *db = DatabaseControl();
    if (!db) {
        model.SetTextMatrix(row, 4, QStringLiteral("?"));
        return;
    }
    float per100g = -32, perMJ = -32, per100gDry = -32, weightPerUnit = -32, kjPerUnit = -32;
    QString quantity;
    db->NutVal(model.TextMatrix(row, 3), nutrientId_, per100g, perMJ, per100gDry, QStringLiteral("100G"),
               weightPerUnit, kjPerUnit, quantity);
    model.SetTextMatrix(row, 4, cellValue(per100g));
    model.SetTextMatrix(row, 5, cellValue(perMJ));
    model.SetTextMatrix(row, 6, cellValue(per100gDry));
}

void FoodList2::FillValueColumns(bool withProgress)
{
    GridModel &model = *foods_->Model();
    if (withProgress) {
        for (int32_t row = 1; row < model.Rows(); ++row) {
            FillRowValues(row);
            if (row % 100 != 0)
                ProgressMod::StepProgress(int32_t(std::nearbyint(double(row) * 100.0 / model.Rows())), QString());
        }
        return;
    }
    for (int32_t row = std::max(1, foods_->TopRow()); row < model.Rows() && foods_->RowIsVisible(row); ++row)
        FillRowValues(row);
}

void FoodList2::ClearValueColumns()
{
    GridModel &model = *foods_->Model();
    const int16_t redraw = model.Redraw();
    model.SetRedraw(GridCodes::RedrawOff);
    for (int32_t row = 1; row < model.Rows(); ++row)
        for (int32_t col = 4; col < model.Cols(); ++col)
            model.SetTextMatrix(row, col, QString());
    model.SetRedraw(redraw);
}

void FoodList2::UpdateBrandProbePrompt()
{
    const FoodSearch::ProbePrompt prompt =
        FoodSearch::BrandProbeQuestion(keyWords_.get(), filter_, headerPrompt_, statusMessage_);
    ShowPrompt(prompt.text, prompt.isQuestion);
}
