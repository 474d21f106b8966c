// Loading, showing and unloading the recipe dialogs for the grid.
#include "document/gridcalc/widgets/GridToolDialogs.h"

#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/widgets/FindQtyFrm.h"
#include "document/gridcalc/widgets/NutrientChooser.h"
#include "document/gridcalc/widgets/RetentionFactorsDlg.h"
#include "document/gridcalc/widgets/ScaleDlg.h"
#include "document/gridcalc/widgets/YieldWizardFrm.h"

GridToolDialogs::GridToolDialogs(QWidget *owner, std::shared_ptr<NutrientChooser> chooser)
    : mOwner(owner), mChooser(chooser ? std::move(chooser) : std::make_shared<NutrientChooser>())
{
}

void GridToolDialogs::FindQuantity(DocumentClass *doc)
{
    FindQtyFrm dialog(mOwner, mChooser);
    dialog.Find(doc);
}

float GridToolDialogs::AskServes()
{
    ScaleDlg dialog(mOwner);
    dialog.exec();
    return dialog.NumServes();
}

float GridToolDialogs::AskYield(DBCC *db, float rawWeight, float yieldPercent)
{
    YieldWizardFrm dialog(mOwner);
    return dialog.GetYield(db, rawWeight, yieldPercent);
}

RetentionFactorsWindow *GridToolDialogs::LoadRetentionFactorsWindow(FoodItemsGridCore &grid)
{
    auto *window = new RetentionFactorsDlg(mOwner);
    QObject::connect(window, &RetentionFactorsDlg::RetentionFactorChanged, &grid,
                     &FoodItemsGridCore::mRFDlg_RetentionFactorChanged);
    QObject::connect(window, &RetentionFactorsDlg::Scroll, &grid, &FoodItemsGridCore::mRFDlg_Scroll);
    QObject::connect(window, &RetentionFactorsDlg::Unloaded, &grid, &FoodItemsGridCore::mRFDlg_Unloaded);
    return window;
}
