// The food search list's scope, new-document rows and the chosen food's values
// (first form: the scope stored, no new-document rows, no values).
#include "foods/widgets/FoodList2.h"

#include "nutrients/composition/IList.h"

void FoodList2::setSearchIncludeStatusSettings(int32_t bits) { includeStatus_ = bits; }
void FoodList2::setSearchExcludeStatusSettings(int32_t bits) { excludeStatus_ = bits; }
void FoodList2::ResetDataSources() { ownDataSources_ = {0}; }
void FoodList2::AddDataSource(int32_t dataSourceId) { ownDataSources_.append(dataSourceId); }
void FoodList2::setExcludeDocID(int32_t docId) { excludeDocId_ = docId; }
void FoodList2::setisShowWizards(bool on) { showWizards_ = on; }
void FoodList2::setisShadow(bool on) { shadow_ = on; }
void FoodList2::SetNutrientFilter(const QVector<int32_t> &, const QVector<float> &, const QVector<float> &) {}
void FoodList2::ClearNutrientFilter() {}
bool FoodList2::IsWizardSelected() const { return false; }
QString FoodList2::OpenWizard() { return QString(); }
double FoodList2::NutrientValue(int32_t, const QString &) { return 0; }
bool FoodList2::IsLiquid() { return false; }
bool FoodList2::IsServes() { return false; }
std::shared_ptr<IList> FoodList2::IList() { return nullptr; }
void FoodList2::AppendNewDocumentRows() {}
void FoodList2::WriteNewDocumentRow(int32_t, int32_t) {}
void FoodList2::loadOwnNameLists() {}
