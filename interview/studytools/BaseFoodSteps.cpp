// The base-food steps: a local food whose name carries a qualifier or a brand,
// and that has no ingredient rows yet, becomes 100 g of the local food named by
// its base; and the measures that earlier tools made automatically ("$AUTO-1$")
// are deleted from the study database.
#include "interview/studytools/PostInterviewProcessingTasks.h"

#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

namespace {

const QString kBaseFoodQuantity = QStringLiteral("100 g");

// The recipes of a database outside the templates and deleted-items folders
// whose ids the study database's session gives, in name order.
QString baseFoodRecipesQuery(const DBClass &study)
{
    return QStringLiteral("SELECT Id, Name, FolderId FROM Documents WHERE DocType=1 AND FolderId<>%1 "
                          "AND FolderId<>%2 ORDER BY Name;")
        .arg(study.TemplatesFolderID())
        .arg(study.DeletedItemsFolderID());
}

void baseFoodStart(StepProgress *progress, int32_t count)
{
    if (progress) {
        progress->SetMax(count);
        progress->start();
    }
}

void baseFoodStep(StepProgress *progress)
{
    if (progress)
        progress->Increment();
}

} // namespace

void PostInterviewProcessingTasks::MapFDDFoodsToBaseFoods()
{
    Publics::BreakInIDE();
    if (!requireLocalFoods(QStringLiteral("Step 5a: MapFDDFoodsToBaseFoods")))
        return;
    DBClass &local = *mLocalFoodsDB;
    TransactionScope<DBClass> scope(local);
    // Only adds rows; the ones a food already has are asked by its id.
    auto added = local.OpenRecordset(QStringLiteral("SELECT * FROM DocFoods WHERE Id IS NULL;"),
                                     RecordsetType::Dynaset);
    auto foods = local.OpenRecordset(baseFoodRecipesQuery(*mStudyDB), RecordsetType::Snapshot);
    baseFoodStart(mProgress, GlobalDBFunctions::FullRecordCount(*foods));
    for (; !foods->EOF_(); foods->MoveNext()) {
        const QString name = GlobalX::NullToText(foods->FValue(QStringLiteral("Name")));
        const Variant id = foods->FValue(QStringLiteral("Id"));
        const Variant firstRow =
            local.DB()->LookupValue(QStringLiteral("SELECT Id FROM DocFoods WHERE Id=?;"), {id});
        if (firstRow.IsEmpty()) {
            QString qualifier, base, brand;
            SplitFoodName(name, qualifier, base, brand);
            if (!qualifier.isEmpty() || !brand.isEmpty()) {
                const int32_t baseId = local.docid(base);
                if (baseId != -1) {
                    added->AddNew();
                    added->Fields()->Item(QStringLiteral("Id"))->setValue(id);
                    added->Fields()->Item(QStringLiteral("SeqNo"))->setValue(Variant(int16_t(1)));
                    GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("FoodName")), base);
                    GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("Qty")),
                                                      kBaseFoodQuantity);
                    added->Fields()->Item(QStringLiteral("FoodID"))->setValue(Variant(baseId));
                    added->Fields()->Item(QStringLiteral("fooddsid"))->setValue(Variant::Null());
                    added->Fields()->Item(QStringLiteral("Day"))->setValue(Variant::Null());
                    added->Fields()->Item(QStringLiteral("Meal"))->setValue(Variant::Null());
                    GlobalDBFunctions::SetFieldString(*added->Fields()->Item(QStringLiteral("Note")),
                                                      StudyMarkers::AutoBase);
                    local.UpdateRecord(*added);
                }
            }
        }
        baseFoodStep(mProgress);
    }
    foods->CloseRS();
    added->CloseRS();
    scope.Commit();
    GlobalX::InformationBox(QStringLiteral("done"));
}

void PostInterviewProcessingTasks::ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods()
{
    Publics::BreakInIDE();
    Publics::BreakInIDE();
    Publics::BreakInIDE();
    DBClass &study = *mStudyDB;
    // The statement names no document: one run of it at the first recipe
    // removes every such measure, and the walk after it paces the bar. A study
    // that lists no recipe keeps its measures.
    TransactionScope<DBClass> scope(study);
    std::shared_ptr<MyDatabase> engine = study.DB();
    auto recipes = engine->OpenRecordset(baseFoodRecipesQuery(study), RecordsetType::Dynaset, false);
    baseFoodStart(mProgress, GlobalDBFunctions::FullRecordCount(*recipes));
    bool deleted = false;
    for (; !recipes->EOF_(); recipes->MoveNext()) {
        if (!deleted) {
            engine->Execute(QStringLiteral("DELETE FROM DocMeasures WHERE Description=") +
                            GlobalDBFunctions::SQLQuote(StudyMarkers::AutoOne) + QLatin1Char(';'));
            deleted = true;
        }
        baseFoodStep(mProgress);
    }
    recipes->CloseRS();
    scope.Commit();
    GlobalX::InformationBox(QStringLiteral("done"));
}

void PostInterviewProcessingTasks::ImportQUELTMappingRecipes() {}
