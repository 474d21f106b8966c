// The weighted foods of a study's "don't know" and "other" answers. A local food
// named "<head>,DK" (or "<head>,Other") becomes a mixture, in shares of 100 g,
// of the foods that respondents reported under the same head, each share as
// large as the food's part of those reports. The quantity "DK" becomes a
// measure "DK" of the foods reported with it, whose weight is the mean of that
// food's other reported quantities, with the figures behind it in its text.
#include "interview/studytools/PostInterviewProcessingTasks.h"

#include "common/FileFilters.h"
#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/JetText.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace {

const QString kWeightedDKMeasure = QStringLiteral("DK");
const QString kWeightedStatistics =
    QStringLiteral(" TCount=@ Missing=@ total weight=@ avg=@ median=@ min=@ max=@");
// Developer runs stop after this many foods, so that a trial run stays short.
constexpr int32_t kWeightedDeveloperRunFoods = 15;

void weightedStart(StepProgress *progress, int32_t count)
{
    if (progress) {
        progress->SetMax(count);
        progress->start();
    }
}

void weightedStep(StepProgress *progress)
{
    if (progress)
        progress->Increment();
}

// The text as a LIKE pattern that matches only itself: quotes doubled and each
// wildcard character bracketed. A food name is data, and a "#" or "[" in it
// must not widen the match or make the pattern malformed.
QString weightedLikeLiteral(const QString &text)
{
    return GlobalDBFunctions::SQLEscape(Variant(JetText::LiteralPattern(text)));
}

// The condition that a column's text ends in "," + kind or holds "," + kind + ",".
QString weightedKindCondition(const QString &column, const QString &kind)
{
    const QString k = weightedLikeLiteral(kind);
    return QStringLiteral("(%1 LIKE '*,%2' OR %1 LIKE '*,%2,*')").arg(column, k);
}

// The 1-based position of the "," that opens the kind in the base: its last
// occurrence when it ends the base, otherwise the last one followed by a ",",
// otherwise whatever the first search found (0 for none).
qsizetype weightedKindPosition(const QString &base, const QString &kind)
{
    const QString tail = QLatin1Char(',') + kind;
    qsizetype pos = base.lastIndexOf(tail, -1, Qt::CaseInsensitive) + 1;
    if (pos == 0 || pos != base.size() - kind.size()) {
        const qsizetype inner = base.lastIndexOf(tail + QLatin1Char(','), -1, Qt::CaseInsensitive);
        if (inner >= 0)
            pos = inner + 1;
    }
    return pos;
}

struct WeightedReportedFood {
    Variant name;
    Variant foodId;
    Variant dataSourceId;
    int32_t count = 0;
};

// The foods reported in the study under the head, with the number of their rows,
// most reported first. Rows of the weighted food itself (also qualified or
// branded), rows the steps generated and rows of the excluded kind don't count.
std::vector<WeightedReportedFood> weightedReportedFoods(DBClass &study, const QString &head, const QString &base,
                                                        const QString &name, const QString &marker,
                                                        const QString &excludedKind)
{
    QString sql = QStringLiteral("SELECT FoodName, FoodId, fooddsid, COUNT(*) AS RCount FROM DocFoods "
                                 "WHERE FoodName LIKE '%1,*' AND FoodName<>%2 AND FoodName<>%3 "
                                 "AND NOT FoodName LIKE '%4,<-*' AND NOT FoodName LIKE '%4::*' "
                                 "AND (Note IS NULL OR NOT Note LIKE '%5*')")
                      .arg(weightedLikeLiteral(head), GlobalDBFunctions::SQLQuote(base),
                           GlobalDBFunctions::SQLQuote(name), weightedLikeLiteral(base), weightedLikeLiteral(marker));
    if (!excludedKind.isEmpty())
        sql += QStringLiteral(" AND NOT ") + weightedKindCondition(QStringLiteral("FoodName"), excludedKind);
    sql += QStringLiteral(" GROUP BY FoodName, FoodId, fooddsid ORDER BY COUNT(*) DESC;");

    std::vector<WeightedReportedFood> foods;
    auto groups = study.OpenRecordset(sql, RecordsetType::Snapshot);
    for (; !groups->EOF_(); groups->MoveNext())
        foods.push_back({groups->FValue(QStringLiteral("FoodName")), groups->FValue(QStringLiteral("FoodId")),
                         groups->FValue(QStringLiteral("fooddsid")),
                         GlobalX::LongOrDefault(groups->FValue(QStringLiteral("RCount")), 0)});
    groups->CloseRS();
    return foods;
}

// The share of a food's reports in per cent, as the row's quantity: "75.000 g".
QString weightedShareQuantity(int32_t count, int64_t total)
{
    const float share = float(double(count) / double(total) * 100.0);
    return QLocale::c().toString(double(share), 'f', 3) + QStringLiteral(" g");
}

// The middle of the known weights (the mean of the two middle ones for an
// even number); unknown when there is none.
NutVal weightedMedian(std::vector<NutVal> weights)
{
    if (weights.empty())
        return NV::Unknown;
    std::sort(weights.begin(), weights.end());
    const size_t half = weights.size() / 2;
    if (weights.size() % 2 == 1)
        return weights[half];
    return CalcFunctions::DivNutVal(CalcFunctions::AddNutVal(weights[half - 1], weights[half]), 2.0f);
}

} // namespace

void PostInterviewProcessingTasks::GenerateDKFoodWeightings()
{
    GenerateDKOrOtherFoodWeightings(QStringLiteral("DK"), StudyMarkers::AutoDK, QStringLiteral("Other"));
}

void PostInterviewProcessingTasks::GenerateOtherFoodWeightings()
{
    GenerateDKOrOtherFoodWeightings(QStringLiteral("Other"), StudyMarkers::AutoOther, QStringLiteral("DK"));
}

void PostInterviewProcessingTasks::GenerateDKOrOtherFoodWeightings(const QString &kind, const QString &marker,
                                                                   const QString &excludedKind)
{
    Publics::BreakInIDE();
    if (!requireLocalFoods(QStringLiteral("Generate '") + kind + QStringLiteral("' food weightings")))
        return;
    DBClass &local = *mLocalFoodsDB;
    DBClass &study = *mStudyDB;

    // The weighted foods of an earlier run are emptied for good, whatever
    // becomes of this one: they are listed again below as foods without rows.
    local.ExecuteSQL(QStringLiteral("DELETE FROM DocFoods WHERE Note LIKE '") + weightedLikeLiteral(marker) +
                     QStringLiteral("*';"));

    TransactionScope<DBClass> scope(local);
    auto added = local.OpenRecordset(QStringLiteral("SELECT * FROM DocFoods WHERE Id IS NULL;"),
                                     RecordsetType::Dynaset);
    const QString listing =
        QStringLiteral("SELECT Id, Name, FolderId FROM Documents WHERE DocType=1 AND FolderId<>%1 AND FolderId<>%2 "
                       "AND %3 AND NOT EXISTS (SELECT Id FROM DocFoods WHERE DocFoods.Id=Documents.Id) "
                       "ORDER BY Name;")
            .arg(study.TemplatesFolderID())
            .arg(study.DeletedItemsFolderID())
            .arg(weightedKindCondition(QStringLiteral("Name"), kind));
    auto foods = local.OpenRecordset(listing, RecordsetType::Snapshot);
    weightedStart(mProgress, GlobalDBFunctions::FullRecordCount(*foods));

    int32_t done = 0;
    for (; !foods->EOF_(); foods->MoveNext()) {
        if (DebugMod::DeveloperMode && done > kWeightedDeveloperRunFoods)
            break;
        const QString name = GlobalX::NullToText(foods->FValue(QStringLiteral("Name")));
        const Variant id = foods->FValue(QStringLiteral("Id"));
        const QString base = BaseFoodName(name);
        const qsizetype pos = weightedKindPosition(base, kind);
        // Listed for a kind that stands only in the qualifier or the brand: the
        // food has no head, so nothing is reported under it.
        WER::ReportAssert(pos != 0, QStringLiteral("PIPT62832"));
        if (pos != 0) {
            const QString head = name.left(pos - 1);
            const std::vector<WeightedReportedFood> reported =
                weightedReportedFoods(study, head, base, name, marker, excludedKind);
            int64_t total = 0;
            for (const WeightedReportedFood &food : reported)
                total += food.count;
            int16_t seqNo = 0;
            for (const WeightedReportedFood &food : reported) {
                if (GlobalX::NullToText(food.dataSourceId) != QString::number(kLocalFoodsDataSourceId)) {
                    GlobalX::ErrorBox(QStringLiteral("invalid dsid"));
                    Publics::BreakInIDE();
                }
                added->AddNew();
                added->Fields()->Item(QStringLiteral("Id"))->setValue(id);
                added->Fields()->Item(QStringLiteral("SeqNo"))->setValue(Variant(seqNo));
                GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("FoodName")),
                                                  GlobalX::NullToText(food.name));
                GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("Qty")),
                                                  weightedShareQuantity(food.count, total));
                added->Fields()->Item(QStringLiteral("FoodID"))->setValue(food.foodId);
                added->Fields()->Item(QStringLiteral("fooddsid"))->setValue(Variant::Null());
                added->Fields()->Item(QStringLiteral("Day"))->setValue(Variant::Null());
                added->Fields()->Item(QStringLiteral("Meal"))->setValue(Variant::Null());
                GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("Note")),
                                                  marker + QStringLiteral("  R=") + QString::number(food.count));
                local.UpdateRecord(*added);
                ++seqNo;
            }
        }
        ++done;
        weightedStep(mProgress);
    }
    foods->CloseRS();
    added->CloseRS();
    scope.Commit();
    GlobalX::InformationBox(QStringLiteral("done"));
}

void PostInterviewProcessingTasks::AppendDKQuantitiesAsCommonMeasures()
{
    Publics::BreakInIDE();
    if (!requireLocalFoods(QStringLiteral("Step 6b: Append DK quantities as common measures")))
        return;
    DBClass &local = *mLocalFoodsDB;
    TransactionScope<DBClass> scope(local);
    auto added = local.OpenRecordset(QStringLiteral("SELECT * FROM DocMeasures WHERE Id IS NULL;"),
                                     RecordsetType::Dynaset);
    auto foods = mStudyDB->OpenRecordset(
        QStringLiteral("SELECT DISTINCT FoodId FROM DocFoods WHERE Qty LIKE '*DK*' AND fooddsid IS NULL;"),
        RecordsetType::Snapshot);
    weightedStart(mProgress, GlobalDBFunctions::FullRecordCount(*foods));
    for (; !foods->EOF_(); foods->MoveNext()) {
        const Variant foodId = foods->FValue(QStringLiteral("FoodId"));
        // A row that names no food has nothing to take a measure.
        if (!foodId.IsNull()) {
            const Variant existing = local.DB()->LookupValue(
                QStringLiteral("SELECT Id FROM DocMeasures WHERE Id=? AND Measure=?;"),
                {foodId, Variant(kWeightedDKMeasure)});
            if (existing.IsEmpty()) {
                added->AddNew();
                added->Fields()->Item(QStringLiteral("Id"))->setValue(foodId);
                GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("Measure")),
                                                  kWeightedDKMeasure);
                GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("Description")),
                                                  StudyMarkers::AutoMeasure);
                local.UpdateRecord(*added);
            }
        }
        weightedStep(mProgress);
    }
    foods->CloseRS();
    added->CloseRS();
    scope.Commit();
}

void PostInterviewProcessingTasks::GenerateDKQuantityEPWeights()
{
    Publics::BreakInIDE();
    if (!requireLocalFoods(QStringLiteral("Step 7a: Generate DK quantity weights")))
        return;
    DBClass &local = *mLocalFoodsDB;
    DBClass &study = *mStudyDB;
    TransactionScope<DBClass> scope(local);
    auto measures = local.OpenRecordset(
        QStringLiteral("SELECT Id, Measure, EPWeight, Description FROM DocMeasures WHERE Measure=") +
            GlobalDBFunctions::SQLQuote(kWeightedDKMeasure) + QLatin1Char(';'),
        RecordsetType::Dynaset);
    weightedStart(mProgress, GlobalDBFunctions::FullRecordCount(*measures));
    for (; !measures->EOF_(); measures->MoveNext()) {
        const int32_t foodId = GlobalX::LongOrDefault(measures->FValue(QStringLiteral("Id")), -1);
        const QString foodKey = QString::number(foodId);
        auto rows = study.OpenRecordset(
            GlobalX::FillPlaceholders(QStringLiteral("SELECT * FROM DocFoods WHERE FoodID=@ AND FoodDSID IS NULL "
                                                     "AND NOT Qty LIKE '*DK*'; "),
                                      {Variant(foodId)}),
            RecordsetType::Snapshot);
        int32_t count = 0;
        int32_t missing = 0;
        NutVal total = 0;
        NutVal minimum = 0;
        NutVal maximum = 0;
        std::vector<NutVal> known;
        for (; !rows->EOF_(); rows->MoveNext()) {
            float weight = NV::Unknown;
            study.CalcWeight(weight, foodKey, GlobalX::NullToText(rows->FValue(QStringLiteral("Qty"))), QString());
            if (CalcFunctions::IsUnknownNutVal(weight)) {
                ++missing;
                continue;
            }
            total = CalcFunctions::AddNutVal(total, weight);
            ++count;
            if (count == 1 || CalcFunctions::NutValLess(weight, minimum))
                minimum = weight;
            if (CalcFunctions::NutValGreater(weight, maximum))
                maximum = weight;
            known.push_back(weight);
        }
        rows->CloseRS();
        const NutVal mean = count > 0 ? CalcFunctions::DivNutVal(total, float(count)) : NV::Unknown;

        local.EditRecord(*measures);
        GlobalDBFunctions::SetFieldNutValue(*measures->Fields()->Item(QStringLiteral("EPWeight")), mean);
        GlobalDBFunctions::SetFieldString(
            *measures->Fields()->Item(QStringLiteral("Description")),
            GlobalX::FillPlaceholders(kWeightedStatistics,
                                      {Variant(count + missing), Variant(missing), Variant(total), Variant(mean),
                                       Variant(weightedMedian(std::move(known))), Variant(minimum),
                                       Variant(maximum)}));
        local.UpdateRecord(*measures);
        weightedStep(mProgress);
    }
    measures->CloseRS();
    scope.Commit();
    GlobalX::InformationBox(QStringLiteral("done"));
}
