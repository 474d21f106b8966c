// The sum of a stored document's food rows: each row calculated through the
// calculator, a recipe row followed by its ingredient rows built from those rows
// as the food-items grid builds it, and a diet averaged over its days as the
// grid counts them.
#include "document/calc/DocCalc.h"

#include "document/calc/DocCalcCells.h"
#include "document/calc/RetentionFactorProfiles.h"

#include "common/InputProbe.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/NutValArray.h"
#include "session/DBClass.h"

#include <cmath>

using namespace DocCalcCells;

struct DocCalc::FoodRow {
    QString day;
    QString dataSourceId;
    QString foodId;
    QString qty;
    QString freq;
    QString profileText;
    QString description;
    bool compound = false;

    bool IsBlank() const { return qty.isEmpty() && foodId.isEmpty() && freq.isEmpty(); }
    // The grid marks an ingredient of the recipe row above with a leading "-".
    bool IsIngredient() const { return description.trimmed().startsWith(QLatin1Char('-')); }
};

DocCalc::FoodRow DocCalc::ReadFoodRow(int32_t row)
{
    RSCache &foods = *mFoodsCache;
    FoodRow r;
    r.day = Text(foods, row, QStringLiteral("Day")).trimmed();
    r.dataSourceId = Text(foods, row, QStringLiteral("FoodDSID")).trimmed();
    r.foodId = Text(foods, row, QStringLiteral("FoodID")).trimmed();
    r.qty = Text(foods, row, QStringLiteral("Qty")).trimmed();
    r.freq = Text(foods, row, QStringLiteral("Freq")).trimmed();
    r.profileText = Text(foods, row, QStringLiteral("retentionFactorID")).trimmed();
    r.compound = Same(Text(foods, row, QStringLiteral("IsCompoundIngredient")).trimmed(), QStringLiteral("TRUE"));
    r.description = Text(foods, row, QStringLiteral("Reserved5"));
    return r;
}

std::shared_ptr<CxObject> DocCalc::ProfileFor(const QString &profileText)
{
    if (profileText.isEmpty() || !mSession)
        return nullptr;
    bool numeric = false;
    const double number = Plain().toDouble(profileText, &numeric);
    if (!numeric || !std::isfinite(number) || std::fabs(number) > 2147483647.0)
        return nullptr;
    const auto profiles = std::dynamic_pointer_cast<::RetentionFactorProfiles>(mSession->RetentionFactorProfiles());
    const auto id = static_cast<int32_t>(std::nearbyint(number));
    if (!profiles || !profiles->Exists(id))
        return nullptr;
    return profiles->Item(id);
}

bool DocCalc::CalculateFoodRow(const FoodRow &row, Composition &rowComposition, int32_t &status, bool IsBackground)
{
    QString newName;
    QString newId;
    float newMeasure = 0;
    int32_t mapStatus = 0;
    int32_t rowStatus = 0;
    const std::shared_ptr<CxObject> profile = ProfileFor(row.profileText);
    if (!row.dataSourceId.isEmpty()) {
        // A data-source food that fails leaves the other rows to be summed, and
        // its failure stands, whatever rows follow: the recipe fails.
        CalcAmt(rowComposition, QString(), row.dataSourceId + QLatin1Char(':') + row.foodId, row.qty, QString(), 0,
                row.freq, newName, newId, newMeasure, mapStatus, rowStatus, profile, false);
        if (rowStatus != CalcStatus::Calculated)
            status = rowStatus;
        return true;
    }
    CalcAmt(rowComposition, QString(), row.foodId, row.qty, QString(), 0, row.freq, newName, newId, newMeasure,
            mapStatus, rowStatus, profile, IsBackground);
    if (rowStatus == CalcStatus::Calculated)
        return true;
    status = CalcStatus::PassesUp(rowStatus) ? rowStatus : CalcStatus::IngredientFailed;
    return false;
}

void DocCalc::SumDocumentRows(int32_t docId, Composition &c, int32_t &status, bool IsBackground)
{
    status = CalcStatus::Calculated;
    int32_t first = -1;
    int32_t count = 0;
    int32_t last = -1;
    mFoodsCache->FindStart(docId, first, count, last);
    if (count == 0) {
        c.SetNutrients2Unknown();
        c.SetNutrient(0, 0);
        c.IList()->Reset();
        return;
    }
    c.SetNutrients2Zero();
    c.IList()->Reset();

    QVector<FoodRow> rows;
    rows.reserve(count);
    for (int32_t r = first; r <= last; ++r)
        rows << ReadFoodRow(r);

    // A day begins at a row whose day differs from the last day named above it;
    // a row without a day stays in the day above, as the grid's day headings do.
    int32_t days = 0;
    QString lastDay;
    auto countDay = [&](const FoodRow &row) {
        if (!row.day.isEmpty() && !Same(row.day, lastDay)) {
            ++days;
            lastDay = row.day;
        }
    };
    auto stopSum = [&] {
        c.SetNutrients2Unknown();
        c.ResetXList();
        c.IList()->Reset();
    };
    auto inputPending = [&] { return IsBackground && Win32API::IsInputPending(); };

    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (inputPending()) {
            status = CalcStatus::Cancelled;
            return;
        }
        const FoodRow &row = rows[i];
        countDay(row);
        if (row.IsBlank())
            continue;

        auto rowComposition = std::make_shared<Composition>();
        if (!CalculateFoodRow(row, *rowComposition, status, IsBackground)) {
            stopSum();
            return;
        }

        // A recipe row followed by its ingredient rows: the rows below, as they
        // stand in this document, replace the recipe's stored ingredients, and
        // the recipe's own calculation gives only the weight.
        if (!row.IsIngredient() && i + 1 < rows.size() && rows[i + 1].IsIngredient()) {
            auto ingredients = std::make_shared<Composition>();
            ingredients->SetNutrients2Zero();
            while (i + 1 < rows.size() && rows[i + 1].IsIngredient()) {
                ++i;
                if (inputPending()) {
                    status = CalcStatus::Cancelled;
                    return;
                }
                countDay(rows[i]);
                if (rows[i].IsBlank())
                    continue;
                auto ingredient = std::make_shared<Composition>();
                if (!CalculateFoodRow(rows[i], *ingredient, status, IsBackground)) {
                    stopSum();
                    return;
                }
                ingredients->Add(ingredient, true);
            }
            // The row's own weight already counts its frequency; scaling with
            // it again would count it twice.
            ingredients->ScaleToAmount(rowComposition->Weight(), AmountBasis::Grams, QString(), DaysPerMonth);
            ingredients->Setfoodid(rowComposition->foodid());
            ingredients->SetQty(rowComposition->Qty());
            ingredients->Setdoctype(rowComposition->doctype());
            rowComposition = ingredients;
        }

        c.Add(rowComposition, !row.compound);
        c.SetDerivations(DerivationCode::Sum);
    }
    if (days > 1)
        c.Div(static_cast<float>(days));
}
