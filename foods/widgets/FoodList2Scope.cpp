// The food search list's scope (status masks, own data sources, the excluded
// document), its "New ..." rows that create a document from a template, and the
// chosen food's values that the analysis pane asks by member name. A change of
// masks or sources schedules a new search 100 ms later.
#include "foods/widgets/FoodList2.h"

#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "foods/widgets/NewDocumentDialog.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/GridView.h"
#include "values/NutVal.h"

void FoodList2::setSearchIncludeStatusSettings(int32_t bits)
{
    includeStatus_ = bits;
    RestartFilterTimer(100, false);
}

void FoodList2::setSearchExcludeStatusSettings(int32_t bits)
{
    excludeStatus_ = bits;
    RestartFilterTimer(100, false);
}

void FoodList2::ResetDataSources()
{
    ownDataSources_ = {0};
    ownNames_ = {};
    RestartFilterTimer(100, true);
}

// The same id twice is listed twice; the lists are loaded again for all of them.
void FoodList2::AddDataSource(int32_t dataSourceId)
{
    ownDataSources_.append(dataSourceId);
    ownNames_ = {};
    RestartFilterTimer(100, true);
}

void FoodList2::setExcludeDocID(int32_t docId) { excludeDocId_ = docId; }
void FoodList2::setisShowWizards(bool on) { showWizards_ = on; }

// The layout does not read the flag; hosts still expect a relayout.
void FoodList2::setisShadow(bool on)
{
    shadow_ = on;
    Resize();
}

// Stored for the hosts that set it; no search reads it.
void FoodList2::SetNutrientFilter(const QVector<int32_t> &nutrientIds, const QVector<float> &minimums,
                                  const QVector<float> &maximums)
{
    nutrientFilterIds_ = nutrientIds;
    nutrientFilterMinimums_ = minimums;
    nutrientFilterMaximums_ = maximums;
    nutrientFilterOn_ = true;
}

void FoodList2::ClearNutrientFilter()
{
    nutrientFilterIds_ = {0};
    nutrientFilterMinimums_ = {0};
    nutrientFilterMaximums_ = {0};
    nutrientFilterOn_ = false;
}

// Any current row whose key is a template document counts, whoever wrote it.
bool FoodList2::IsWizardSelected() const
{
    const GridModel *model = foods_->Model();
    const int32_t rows = model->Rows();
    const int32_t row = currentRow();
    if (rows <= 1 || row <= 0 || row >= rows)
        return false;
    const QString key = model->TextMatrix(row, 3);
    if (key.isEmpty() || GlobalX::IsPair(key))
        return false;
    DBCC *db = const_cast<FoodList2 *>(this)->DatabaseControl();
    if (!db || !db->DBClass())
        return false;
    return db->DocFolderID(GlobalX::PairSecond(key)) == db->TemplatesFolderID();
}

QString FoodList2::OpenWizard()
{
    const int32_t row = currentRow();
    const bool rowInGrid = row > 0 && row < foods_->Model()->Rows();
    WER::ReportAssert(rowInGrid, QStringLiteral("FoodList2.OpenWizard"));
    if (!rowInGrid)
        return QString();
    const QString key = foods_->Model()->TextMatrix(row, 3);
    if (!IsWizardSelected()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to open wizard: please select the wizard to open."));
        return QString();
    }
    // The filter exactly as typed is the proposed name; each call gets a fresh dialog.
    const int32_t newId = InstalledNewDocumentDialogs().NewDoc(*DatabaseControl(), GlobalX::PairSecond(key), filter_);
    if (newId == -1)
        return QString();
    selectedKey_ = QString::number(newId);
    return selectedKey_;
}

// One row a template of type 1, after the hits, in the database's order.
void FoodList2::AppendNewDocumentRows()
{
    DBCC *db = DatabaseControl();
    if (!db)
        return;
    const std::optional<KeyedCollection<QString>> templates = db->GetTemplates(1);
    if (!templates)
        return;
    for (int i = 0; i < templates->Count(); ++i)
        WriteNewDocumentRow(foods_->Model()->Rows(), templates->KeyAt(i).toInt());
}

void FoodList2::WriteNewDocumentRow(int32_t row, int32_t templateId)
{
    DBCC *db = DatabaseControl();
    WER::ReportAssert(db && db->DocExists(templateId), QStringLiteral("FoodList2.WriteNewDocumentRow"));
    if (!db)
        return;
    GridModel *model = foods_->Model();
    if (row >= model->Rows())
        model->SetRows(row + 1);
    model->SetRowData(row, Variant(HitRowKind));
    model->SetTextMatrix(row, 1, QStringLiteral("New ") + db->DocName(templateId) + QStringLiteral("..."));
    model->SetTextMatrix(row, 2, QString());
    model->SetTextMatrix(row, 3, QString::number(templateId));
}

// Loaded once for all listed sources. A large list is never reloaded at a
// keystroke: only an empty list (slot 0 at most) is loaded again.
void FoodList2::loadOwnNameLists()
{
    if (ownNames_.names.size() >= 2)
        return;
    DBCC *db = DatabaseControl();
    if (!db || !db->DBClass())
        return;
    ownNames_ = {};
    db->DBClass()->GetDocFoodNames(ownDataSources_, ownNames_);
}

// Unit codes compare without regard to case; an empty code is the amount
// calculated (100 g), as it is for every other analysis source.
double FoodList2::NutrientValue(int32_t NutId, const QString &perunit)
{
    LoadSelectedComposition();
    const Composition &c = *selectedComposition_;
    const QString unit = perunit.toLower();
    if (unit == QLatin1String("per100g") || unit == QLatin1String("perday"))
        return c.NutrientPer100G(NutId);
    if (unit == QLatin1String("per100ml"))
        return c.NutrientPer100ML(NutId);
    if (unit == QLatin1String("1mj")) {
        DBCC *db = DatabaseControl();
        const std::shared_ptr<Nutrients> nutrients = db ? db->Nutrients() : nullptr;
        const NutrientRef energy = nutrients ? nutrients->DefaultEnergyForDB() : nullptr;
        if (!energy)
            return NV::Unknown;
        return c.NutrientPer1MJ(NutId, energy->id);
    }
    if (unit == QLatin1String("perserve"))
        return c.NutrientPerServe(NutId);
    if (unit == QLatin1String("total") || unit.isEmpty())
        return c.Nutrient(NutId);
    // "EERM" (a person's energy requirement) means nothing for a food: 0, as for any other code.
    return 0;
}

// Known when the food has a density: its weight per 100 mL.
bool FoodList2::IsLiquid()
{
    if (currentRow() <= 0)
        return false;
    LoadSelectedComposition();
    return !CalcFunctions::IsUnknownNutVal(selectedComposition_->NutrientPer100ML(0));
}

bool FoodList2::IsServes()
{
    if (currentRow() <= 0)
        return false;
    LoadSelectedComposition();
    return !CalcFunctions::IsUnknownNutVal(selectedComposition_->ServeWt());
}

std::shared_ptr<IList> FoodList2::IList()
{
    if (currentRow() <= 0)
        return nullptr;
    LoadSelectedComposition();
    return selectedComposition_->IList();
}
