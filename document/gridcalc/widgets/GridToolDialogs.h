// The recipe tools' windows as the grid opens them: each dialog loaded for one
// use over the editor that hosts the grid, and the retention-factors window
// wired to the grid's handlers.
#pragma once

#include "document/gridcalc/GridToolWindows.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class NutrientChooser;

class GridToolDialogs : public GridToolWindows {
public:
    // owner: the editor (the dialogs are centred on it and owned by it).
    explicit GridToolDialogs(QWidget *owner, std::shared_ptr<NutrientChooser> chooser = {});

    void FindQuantity(DocumentClass *doc) override;
    float AskServes() override;
    float AskYield(DBCC *db, float rawWeight, float yieldPercent) override;
    RetentionFactorsWindow *LoadRetentionFactorsWindow(FoodItemsGridCore &grid) override;

private:
    QPointer<QWidget> mOwner;
    std::shared_ptr<NutrientChooser> mChooser;
};
