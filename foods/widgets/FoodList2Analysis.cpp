// The food search list as an analysis source: the composition of 100 g of the
// food in the current row, calculated once per selection and dropped when the
// row changes, a row is clicked or the list is searched again; and the column
// edges a host lines its own controls up with.
#include "foods/widgets/FoodList2.h"

#include "dbcontrol/DBCC.h"
#include "nutrients/composition/Composition.h"
#include "ui/grid/widgets/GridView.h"

// Built apart and kept only once calculated, so a failed calculation is tried
// again by the next question instead of leaving half a composition.
void FoodList2::LoadSelectedComposition()
{
    if (selectedComposition_)
        return;
    auto composition = std::make_shared<Composition>();
    const int32_t row = currentRow();
    DBCC *db = DatabaseControl();
    if (!isHitRowCurrent() || !db) {
        composition->SetNutrients2Unknown();
        selectedComposition_ = composition;
        return;
    }
    const QString foodKey = foods_->Model()->TextMatrix(row, 3);
    QString newName;
    QString newId;
    float newGrams = 0;
    int32_t mapStatus = 0;
    int32_t errorCode = 0;
    db->CalcAmount(*composition, QString(), foodKey, QStringLiteral("100"), QStringLiteral("G"), 100.0f, QString(),
                   newName, newId, newGrams, mapStatus, errorCode);
    selectedComposition_ = composition;
}

int32_t FoodList2::NutrientDerivation(int32_t NutId)
{
    if (currentRow() == 0)
        return 4;
    LoadSelectedComposition();
    return selectedComposition_->NutrientDerivation(NutId);
}

int32_t FoodList2::NameColWidth() const { return foods_->Model()->ColWidth(1); }

// The list draws its own frame and has no border style of its own, so no
// border term is added to the edges.
int32_t FoodList2::NutrientColLeft() const
{
    const GridModel *model = foods_->Model();
    return model->ColWidth(0) + model->ColWidth(1) + model->ColWidth(2);
}

int32_t FoodList2::NutrientColRight() const
{
    const GridModel *model = foods_->Model();
    int32_t right = 0;
    for (int32_t col = 0; col <= 6; ++col)
        right += model->ColWidth(col);
    return right;
}
