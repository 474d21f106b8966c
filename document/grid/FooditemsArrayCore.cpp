// The grid's cells, its screen and its editing side: the core hands the model to
// the calculation through the row adapter, and sorts in meal order through the
// model's Compare event.
#include "document/grid/FooditemsArrayCore.h"

#include "document/grid/FoodItemsGridEditor.h"

FoodItemsGridCells::FoodItemsGridCells() : RowCells(Cells, DefaultScreen)
{
    // The food-items grid always has its eighteen columns.
    Cells.SetCols(18);
    DefaultScreen.SetModel(&Cells);
}

FooditemsArrayCore::FooditemsArrayCore(GridTimerFactory timers, QObject *parent)
    : FooditemsArrayCore(std::make_unique<FoodItemsGridCells>(), std::move(timers), parent)
{
}

FooditemsArrayCore::FooditemsArrayCore(std::unique_ptr<FoodItemsGridCells> cells, GridTimerFactory timers,
                                       QObject *parent)
    : FoodItemsGridCore(cells->RowCells, std::move(timers), parent), mCells(std::move(cells)),
      mScreen(&mCells->DefaultScreen)
{
    mEditor = std::make_shared<FoodItemsGridEditor>(*this);
    mEditing = mEditor;
    connect(&mCells->Cells, &GridModel::Compare, this, &FooditemsArrayCore::FoodItemsGrid_Compare);
    // A move of the cursor or selection runs the handlers whether the user or code
    // made it; the grid's own moves raise ChangeSuppressCount around them.
    connect(&mCells->Cells, &GridModel::RowColChange, this, &FooditemsArrayCore::FoodItemsGrid_RowColChange);
    connect(&mCells->Cells, &GridModel::SelChange, this, &FooditemsArrayCore::FoodItemsGrid_SelChange);
}

FooditemsArrayCore::~FooditemsArrayCore() = default;

void FooditemsArrayCore::SetScreen(FoodItemsGridScreen *screen)
{
    mScreen = screen ? screen : &mCells->DefaultScreen;
    mScreen->SetModel(&mCells->Cells);
    mCells->RowCells.SetScreen(*mScreen);
}

void FooditemsArrayCore::SetEditing(std::shared_ptr<FoodItemsGridEditing> editing)
{
    if (editing)
        mEditing = std::move(editing);
    else
        mEditing = mEditor;
}
