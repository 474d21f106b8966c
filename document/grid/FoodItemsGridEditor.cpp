// The editing side's making and the controls it works through.
#include "document/grid/FoodItemsGridEditor.h"

#include "document/grid/FooditemsArrayCore.h"
#include "document/grid/SpeechRecognition.h"
#include "ui/grid/GridModel.h"

// The controls start as default objects, so the pointers are set before any setter is called. The
// undo history is built on the grid's model, which must therefore exist already.
FoodItemsGridEditor::FoodItemsGridEditor(FooditemsArrayCore &grid)
    : mGrid(grid), mEditBox(std::make_shared<GridEditBox>()), mFoodList(std::make_shared<GridFoodList>()),
      mMeasuresList(std::make_shared<GridMeasuresList>()), mCalendar(std::make_shared<GridCalendar>()),
      mClipboard(std::make_shared<GridClipboard>()), mSpeechEngine(std::make_shared<NullSpeechEngine>()),
      mUndo(std::make_shared<GridUndoRedo>(grid.Model()))
{
    // Passing null makes these two setters create their own defaults.
    SetPromptBar(nullptr);
    SetVerbatimDialog(nullptr);
    // The grid's own steps (a deleted row, a shown column ...) go into the same history.
    mGrid.SetUndoRecorder(mUndo);
    // Every move of the cursor, the user's or code's, first tidies the row it leaves.
    connect(&mGrid.Model(), &GridModel::BeforeRowColChange, this,
            [this](int32_t, int32_t oldCol, int32_t, int32_t, bool &) { FoodItemsGrid_BeforeRowColChange(oldCol); });
}

// Defined here, where SpeechRecognition.h is included, because destroying an owned recogniser
// needs its complete type.
FoodItemsGridEditor::~FoodItemsGridEditor() = default;

// Though the method is const, the model it returns can be changed, so const callers must take care
// not to alter cells.
GridModel &FoodItemsGridEditor::Cells() const
{
    return mGrid.Model();
}

void FoodItemsGridEditor::SetEditBox(std::shared_ptr<GridEditBox> box)
{
    // Null is replaced by a new plain box, so mEditBox is never left empty by this call.
    mEditBox = box ? std::move(box) : std::make_shared<GridEditBox>();
}

void FoodItemsGridEditor::SetFoodList(std::shared_ptr<GridFoodList> list)
{
    mFoodList = list ? std::move(list) : std::make_shared<GridFoodList>();
    // Done after the choice above, so a default list gets the grid's database control too.
    mFoodList->SetDatabaseControl(mGrid.DB());
}

void FoodItemsGridEditor::SetMeasuresList(std::shared_ptr<GridMeasuresList> list)
{
    mMeasuresList = list ? std::move(list) : std::make_shared<GridMeasuresList>();
    mMeasuresList->SetDatabaseControl(mGrid.DB());
}

void FoodItemsGridEditor::SetCalendar(std::shared_ptr<GridCalendar> calendar)
{
    mCalendar = calendar ? std::move(calendar) : std::make_shared<GridCalendar>();
}

void FoodItemsGridEditor::SetClipboard(std::shared_ptr<GridClipboard> clipboard)
{
    mClipboard = clipboard ? std::move(clipboard) : std::make_shared<GridClipboard>();
}

void FoodItemsGridEditor::SetSpeechInputEngine(std::shared_ptr<SpeechEngine> engine)
{
    mSpeechEngine = engine ? std::move(engine) : std::make_shared<NullSpeechEngine>();
}

// Takes over ownership and drops the recogniser held before. Unlike the other setters it makes no
// default: null leaves none, hence the check before the callback is attached.
void FoodItemsGridEditor::SetSpeech(std::unique_ptr<SpeechRecogniser> speech)
{
    mSpeech = std::move(speech);
    // Of what the recogniser hears, the grid takes only what it recognised.
    if (mSpeech)
        mSpeech->Recognition = [this](QString &text) { mSpeech_Recognition(text); };
}

void FoodItemsGridEditor::SetPromptBar(std::shared_ptr<GridPromptBar> bar)
{
    mPromptBar = bar ? std::move(bar) : std::make_shared<GridPromptBar>();
}

void FoodItemsGridEditor::SetVerbatimDialog(std::shared_ptr<GridVerbatimDialog> dialog)
{
    mVerbatimDialog = dialog ? std::move(dialog) : std::make_shared<GridVerbatimDialog>();
}
