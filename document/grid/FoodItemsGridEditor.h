// The food-items grid's editing side: the in-cell editor and its pop-ups, the
// commit that turns typed text into the row's cells, the editor's keys and the
// moves to the next cell to fill, the grid's own events and cell marks, the
// whole-grid undo history, the clipboard of rows, deleting, the edit menu, the
// row commands, the timers' extra duties and the public edit commands hosts call
// by name, with what editing needs of the recall interview (its row flags and
// probes, which only that interview writes). It works over the grid's core and
// the controls it is given (FoodItemsEditPorts.h); without a window they are
// the in-memory forms.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"
#include "document/grid/FoodItemsGridEditing.h"
#include "document/grid/GridUndoRedo.h"
#include "document/grid/InterviewPrompts.h"

#include "common/Variant.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class DBCC;
class DBClass;
class FooditemsArrayCore;
class GridModel;
class SpeechEngine;
class SpeechRecogniser;

// What the grid draws over a cell after its own painting (FoodItemsGrid_DrawCell):
// a grey hint text after the cell's text, a corner triangle for a row with
// pending interview questions.
struct CellMarks {
    QString hintText;
    // Where the hint starts, in pixels from the cell's left edge.
    int32_t hintLeft = 0;
    bool cornerTriangle = false;
    bool any() const { return !hintText.isEmpty() || cornerTriangle; }
};

// The recall interview's flag bits on a row's column-2 number: on a meal header
// row the three meal questions still to ask, on a food row its time still to
// be confirmed (the other bits of a food row are its probe categories).
namespace InterviewFlag {
inline constexpr int32_t BeforeMeal = 1;
inline constexpr int32_t MealReview = 2;
inline constexpr int32_t AfterLastMeal = 4;
inline constexpr int32_t TimeNotConfirmed = 0x4000;
} // namespace InterviewFlag

// The recall passes, in the order the interview takes them.
namespace RecallPassCode {
inline constexpr int32_t QuickList = 1;
inline constexpr int32_t LastForgottenFoods = 256;
inline constexpr int32_t TimeIntroduction = 512;
inline constexpr int32_t Times = 1024;
inline constexpr int32_t DetailIntroduction = 2048;
inline constexpr int32_t Details = 4096;
inline constexpr int32_t FinalReview = 8192;
inline constexpr int32_t End = 16384;
} // namespace RecallPassCode

class FoodItemsGridEditor : public QObject, public FoodItemsGridEditing {
    Q_OBJECT
public:
    explicit FoodItemsGridEditor(FooditemsArrayCore &grid);
    ~FoodItemsGridEditor() override;

    FooditemsArrayCore &Grid() const { return mGrid; }
    GridModel &Cells() const;

    // ---- The controls the editor works through (null puts the in-memory form back)
    GridEditBox &EditBox() const { return *mEditBox; }
    void SetEditBox(std::shared_ptr<GridEditBox> box);
    GridFoodList &FoodList() const { return *mFoodList; }
    void SetFoodList(std::shared_ptr<GridFoodList> list);
    GridMeasuresList &MeasuresList() const { return *mMeasuresList; }
    void SetMeasuresList(std::shared_ptr<GridMeasuresList> list);
    GridCalendar &Calendar() const { return *mCalendar; }
    void SetCalendar(std::shared_ptr<GridCalendar> calendar);
    GridClipboard &Clipboard() const { return *mClipboard; }
    void SetClipboard(std::shared_ptr<GridClipboard> clipboard);
    // Speech input: the engine a recogniser is made over (null puts the
    // program's null engine back), and the grid's one recogniser, none until
    // speech is first switched on. A recogniser given here reports what it
    // recognises to mSpeech_Recognition.
    std::shared_ptr<SpeechEngine> SpeechInputEngine() const { return mSpeechEngine; }
    void SetSpeechInputEngine(std::shared_ptr<SpeechEngine> engine);
    SpeechRecogniser *Speech() const { return mSpeech.get(); }
    void SetSpeech(std::unique_ptr<SpeechRecogniser> speech);
    // The undo history; the grid's core records its own steps in it too.
    GridUndoRedo &UndoHistory() const { return *mUndo; }

    // ==== In-cell editor and pop-ups (FoodItemsGridCellEditor.cpp) ====
    bool IsEditing() const override { return mIsEditing; }
    int32_t EditRow() const override { return mEditRow; }
    int32_t EditCol() const override { return mEditCol; }
    // Always false in this program: the food list is never a drop-down button.
    bool DropDownButtonMode = false;
    // The start text may be replaced in the Food column; the caller's text
    // receives the replacement.
    void BeginCellEdit(QString &text, bool forceList);
    void BeginCellEdit(const QString &startText, bool forceList) override;
    void ShowEditBox(const QString &text);
    void HideEditBox();
    // width -1 asks for the room up to the right edge and receives it.
    void PlacePopup(const QString &popup, int32_t minWidth, int32_t lines, int32_t reserved, int32_t &width);
    void PlacePopup(const QString &popup, int32_t leastWidth, int32_t lines, int32_t width) override;
    void ShowCalendar(int32_t row);
    void FoodListSelectionName();
    void FocusGrid();
    static QString SafeMid(const QString &text, int32_t start, int32_t length);
    // The pop-ups' events.
    void FIEditLB_AfterScroll();
    void FIEditLB_Click();
    void FIEditLB_DblClick();
    void FIEditLB_MouseUp();
    void FIEditLB_QlistClick(const QString &word);
    void FIEditLB_SmartFilterComplete(const QString &filter);
    void FIMeasuresLB_AmountChanged(const QString &text);
    void FIMeasuresLB_Click();
    void FIMeasuresLB_DblClick();
    void Calendar_DateClick();
    // Kept with the editor; nothing calls them.
    void PlaceFoodList(int32_t widthChars, int32_t lines);
    void PlaceMeasuresList(int32_t widthChars, int32_t lines, bool besideCell);
    static QString LeadingNumber(const QString &text);
    // The fixed "medium date" form the calendar writes and reads back.
    static QString MediumDate(const QDate &date);
    static QDate ReadDate(const QString &text);

    // ==== Editor keys and cell navigation (FoodItemsGridEditorKeys.cpp) ====
    // Key codes are Windows virtual-key codes; shift 1 Shift, 2 Ctrl, 4 Alt. A
    // handler discards a key by setting it to 0.
    void FIGridEditCtrl_KeyDown(int &KeyCode, int Shift);
    void FIGridEditCtrl_KeyPress(int &KeyAscii);
    void FIGridEditCtrl_Change();
    void MoveToNextEntryCell() override;
    int32_t NextVisibleCol(int32_t col) const;
    int32_t PrevVisibleCol(int32_t col) const;
    void ShowRowsAround(int32_t row) override;
    void MoveToRow(int32_t row);
    void CloseCellPopups();
    void MoveToNextEntryCell2();
    void PlaceDropDownButton();

    // ==== Committing a cell edit (FoodItemsGridCommit.cpp) ====
    void CommitCellEdit(bool cancel) override;
    // Cancel in and out: False after a data cell was written.
    void CommitCellEdit(bool *Cancel);
    static QString JoinQuantity(const QString &amount, const QString &measure);
    void UpdateMealFlags(int32_t row) override;
    bool IsMealProbingComplete(int32_t mealRow);
    bool IsProbingComplete();
    void InsertRowWithUndo(int16_t row);
    static void SplitAmountAndMeasure(const QString &text, QString &amount, QString &measure);
    static bool IsSameAsNeighbour(const GridModel &grid, int32_t row, int32_t col);
    // Copies a document of the database at sourcePath into the folder of the
    // document being edited (the "Documents" folder when that is the templates
    // folder); done is false, and newId 0, when nothing was copied.
    void ImportDocument(DBClass &database, const QString &sourcePath, int32_t docId, int32_t &newId, bool &done);
    // The insert-mode flag: while set, moving on from a row inserts another.
    bool InsertMode = false;
    // The accept action inserted the cursor row itself while in insert mode.
    bool InsertedRowMark = false;

    // ---- Mapped local foods and the accept action (FoodItemsGridAccept.cpp)
    // Finds or makes the local food document mapped to the data-source food;
    // false (and id 0) when it could not, with the reason told to the user.
    bool CreateMappedLocalFood(const QString &foodKey, const QString &name, int32_t &id);
    // The interview's brand question (null puts the in-memory form back).
    GridBrandFinder &BrandFinder() const { return *mBrandFinder; }
    void SetBrandFinder(std::shared_ptr<GridBrandFinder> finder);
    void ProbeFood(bool &acceptedNothing);
    int32_t FindSameFoodAbove(int32_t row) const;
    int32_t FindSameFoodBelow(int32_t row) const;
    void CopyFoodBlockToClipboard(int32_t row, bool withParts);
    static void TakeNoteEntry(const QString &tag, const QString &note, QString &rest, QString &value);
    static QString SetNoteEntry(const QString &tag, const QString &value, const QString &note);
    static QString TextAfterDoubleColon(const QString &text);
    QString ProbeCategoriesText(int32_t row) const;

    // ==== Whole-grid undo and redo (FoodItemsGridUndo.cpp) ====
    void UndoAction();
    void RedoAction();
    bool IsCollapsedOutlineRow(int32_t row) const;
    QHash<QString, bool> CollectCollapsedBlocks() const;
    void RestoreCollapsedBlocks(const QHash<QString, bool> &blocks);

    // ==== Clipboard (FoodItemsGridClipboard.cpp) ====
    void CopyRows();
    // False after the failure was shown ("Unable to copy to clipboard: ").
    bool PutTextOnClipboard(const QString &text);
    void CopyRowsToClipboard(int32_t firstRow, int32_t lastRow);
    void EditCut() override;
    void PasteRows(bool withUndo);
    void FillFoodKeysFromNames();

    // ==== Deleting the selection (FoodItemsGridDelete.cpp) ====
    void DeleteSelection();
    void DeleteSelectionWithUndo();
    void RemoveRowRange(int32_t firstRow, int32_t lastRow);

    // ==== Grid events, cell marks and the timers' extra duties (FoodItemsGridEditEvents.cpp) ====
    // The press's cell decides (a heading of columns 1 and up is refused); the
    // form without it leaves every press to the grid.
    void FoodItemsGrid_BeforeMouseDown(int32_t mouseRow, int32_t mouseCol, bool &cancel);
    void FoodItemsGrid_BeforeMouseDown(bool &cancel);
    // The grid's model raises it for every move of the cursor, the user's or code's.
    void FoodItemsGrid_BeforeRowColChange(int32_t oldCol);
    void FoodItemsGrid_BeforeScroll();
    void FoodItemsGrid_BeforeUserResize(int32_t col, bool &cancel);
    // The cell under the mouse becomes the last clicked cell; the form without it
    // keeps the cell the double click's first click left there.
    void FoodItemsGrid_DblClick(int32_t mouseRow, int32_t mouseCol);
    void FoodItemsGrid_DblClick();
    CellMarks FoodItemsGrid_DrawCell(int32_t row, int32_t col, const QRect &cellPixels) const;
    void FoodItemsGrid_KeyUp(int KeyCode, int Shift);
    bool IsMultiCellSelection() const;
    void FoodItemsGrid_OLEStartDrag();
    void PIPShowAsResolvedToggle_Click();
    void PIPFollowupToggle_Click();
    void PIPResolveCmd_Click();
    void GotoNextWarningCmd_Click();
    void mAppevents_IsInterviewInProgress(bool &answer) const;
    void mAppEvents_MainWindowUnloaded();
    void mSpeech_Recognition(const QString &text);
    void ApplyGridStyle();
    void HighlightRow(int16_t row);
    // Tells that a retention factor at recipe level is not calculated; nothing
    // calls it.
    void RecipeLevelRetentionFactorBox();

    // ==== Edit and context menus, row commands, public edit commands (FoodItemsGridEditCommands.cpp) ====
    // The grid's mouse-up: which of its menus the control pops (mouse cell given).
    enum class MenuToPop { None, Columns, Edit };
    MenuToPop FoodItemsGrid_MouseUp(int button, int shift, int32_t mouseRow, int32_t mouseCol);
    void UpdateEditMenu() override;
    void EditEditCmd_Click();
    void MultiplyQuantities(float factor, bool divide) override;
    void DeleteRowCmd_Click();
    void EditFillDownCmd_Click();
    void EditScaleCmd_Click();
    void EnterSpokenText(const QString &text);
    bool IsDayName(const QString &text) const;
    bool IsMealName(const QString &text) const;
    void EditOpen_Click();
    void EditOpenInNewWindow_Click();
    void AllowFoodSelectionsFromDatasourcesCmd_Click();
    void ModifyFoodSelectionsCmd_Click();
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;
    bool CanDelete() const;
    bool CanInsert() const;
    bool CanInsertRow() const;
    bool CanDeleteRow() const;
    QString UndoCaption() const;
    QString RedoCaption() const;
    void EditUndo() override;
    void EditRedo() override;
    void EditCopy() override;
    void EditPaste() override;
    void EditDelete() override;
    void EditDeleteRow();
    void EditInsert() override;
    void DleteRow(int32_t row);

    // ---- Row kinds and clearing a cell (FoodItemsGridRowKinds.cpp)
    bool SelectionHasFoods(int32_t row1, int32_t row2) override;
    bool SelectionHasIngredients(int32_t row1, int32_t row2) override;
    bool SelectionHasAdditions(int32_t row1, int32_t row2) override;
    bool CanSetRowsAsFoods(int32_t row1, int32_t row2);
    bool CanSetRowsAsIngredients(int32_t row1, int32_t row2);
    bool CanSetRowsAsAdditions(int32_t row1, int32_t row2);
    bool CanSetAsFoods() override;
    bool CanSetAsIngredients() override;
    bool CanSetAsAdditions() override;
    void SetRowsAsFoods(int32_t row1, int32_t row2);
    void SetRowsAsIngredients(int32_t row1, int32_t row2);
    void SetRowsAsAdditions(int32_t row1, int32_t row2);
    void SetSelectionAsFoods() override;
    void SetSelectionAsIngredients() override;
    void SetSelectionAsAdditions() override;
    void ClearCell();
    void ResetMealTimes();
    // Reading: whether the edit menu's top item shows; writing hides it.
    bool ShowMenuBar() const;
    void SetShowMenuBar(bool value);
    // The post-interview warnings as the last check of the rows left them (see
    // UpdatePIPWarnings): the word of a cell, its texts, the step to the next.
    int32_t PIPWarningCode(int32_t row, int32_t col) const;
    static QString PIPWarningText(int32_t warning);
    void GotoNextWarning() override;

    // ==== The recall interview's row flags and probes (FoodItemsGridInterviewState.cpp) ====
    // The flags are the signed number in column 2's text, written only in
    // interview mode.
    int32_t RawRowFlags(int32_t row) const;
    void SetRawRowFlags(int32_t row, int32_t flags);
    int32_t GetRowFlags(int32_t row) const;
    void SetRowFlags(int32_t row, int32_t flags) override;
    bool HasRowFlags(int32_t row, int32_t mask) const;
    void ChangeRowFlags(int32_t row, int32_t mask, bool set);
    bool IsTimeConfirmed(int32_t row) const;
    void SetTimeConfirmed(int32_t row, bool confirmed) override;
    bool AreAllTimesConfirmed() const;
    bool HasPendingProbes(int32_t row) const;
    bool NeedsBeforeMealProbe(int32_t row) const;
    bool IsRowFlagsPositive(int32_t row) const;
    void SetRowFlagsSign(int32_t row, bool positive);
    int32_t ParentProbeCategories(int32_t row) const;
    static int32_t HomemadeProbeFlag(const QString &foodName);
    static QString TextBeforeComma(const QString &text);
    static QString TextBeforeDoubleDash(const QString &text);
    static QStringList SplitNonEmpty(const QString &text, const QString &delimiter);
    bool IsBeforeMealDone(int32_t mealRow) const;
    void SetBeforeMealDone(int32_t mealRow, bool done);
    bool IsMealReviewDone(int32_t mealRow) const;
    void SetMealReviewDone(int32_t mealRow, bool done);
    // No row: the interview keeps none of its own.
    Variant InterviewRow() const { return Variant(); }

    // ==== Meals and foods as the interview asks about them (FoodItemsGridMeals.cpp) ====
    int32_t PrevMealNeedingBeforeMealProbe(int32_t row) const;
    // The food rows of the meal (neither additions nor ingredients).
    int32_t CountMealFoods(int32_t mealRow) const;
    // Their quick-list texts in row order, as one phrase.
    QString MealFoodList(int32_t mealRow) const;
    // "a, b and c"; "" for none, the text itself for one.
    static QString JoinWithAnd(const QStringList &texts);
    // The meal's before-meal question.
    QString BetweenMealsQuestion(int32_t mealRow) const;
    bool AreMealsInTimeOrder() const;
    bool IsMealComplete(int32_t row) const;
    bool IsAdditionBelow(int32_t foodRow) const;
    bool IsIngredientBelow(int32_t foodRow) const;
    static QString ShortFoodText(const QString &text);

    // ==== The interview's walk from question to question (FoodItemsGridNavigation.cpp) ====
    // A search's answer: the cell, whether an empty row is to be inserted there
    // first, and whether anything was found (the rest undefined when not).
    struct QuestionTarget {
        int32_t row = 0;
        int32_t col = 0;
        bool addRow = false;
        bool found = false;
    };
    // Moves to the next cell that needs an answer in the current pass.
    void GotoNextQuestion(int32_t row) override;
    QuestionTarget FindNextUntimedRow(int32_t startRow) const;
    void FindNextProbeInMeal(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow, bool &found,
                             bool skipMealQuestion);
    void FindNextMealQuestion(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow, bool &found);
    QuestionTarget FindRowQuestion(int32_t row) const;
    bool IngredientRowsHaveQuestions(int32_t row) const;
    QuestionTarget FindProbeAnswerCell(int32_t row) const;
    // The interview's sort and restart steps, each one undo step.
    void SortFoodsIntoTimeOrder();
    void RestartInterview();
    // A stored pass that is none of the pass codes reads as the nearest lower
    // code (3 as 2, 600 as 512), as the first pass when there is none.
    static int32_t PassCodeAtOrBelow(int32_t pass);

    // ==== The answer buttons (FoodItemsGridPromptActions.cpp) ====
    void PromptButtonAction(int16_t button) override;
    // Marks the prompt as built for the current cell, as a rebuild does.
    void MarkPromptPlaced() { mPromptPlaced = true; }

    // ==== The prompt bar and what it asks (FoodItemsGridPrompts.cpp) ====
    GridPromptBar &PromptBar() const { return *mPromptBar; }
    void SetPromptBar(std::shared_ptr<GridPromptBar> bar);
    // The prompt timer's tick: the prompt rebuilt unless a report or close is under way.
    void UpdatePromptTimer_Timer();
    // Rebuilds the prompt for the current cell and puts it on the bar.
    void UpdatePromptsAction();
    // The prompt the current cell, the pass and the row flags ask for; it
    // changes nothing (a pass to go back to comes with the answer).
    InterviewPrompt CurrentCellPrompt();
    bool IsPromptVisible() const override { return PromptBar().Visible(); }
    bool IsPromptButtonVisible(int16_t button) const override { return PromptBar().ButtonVisible(button); }
    void HidePrompt() override { PromptBar().SetVisible(false); }
    // The prompt was built for the current cell: set by each rebuild, cleared
    // when the cursor moves; the buttons act only while it is set.
    bool IsPromptPlaced() const { return mPromptPlaced; }
    void ClearPromptPlaced() override { mPromptPlaced = false; }
    bool JustInsertedAddition() const override { return mJustInsertedAddition; }
    void ClearJustInsertedAddition() override { mJustInsertedAddition = false; }

    // ==== Answers in the respondent's words (FoodItemsGridVerbatim.cpp) ====
    GridVerbatimDialog &VerbatimDialog() const { return *mVerbatimDialog; }
    void SetVerbatimDialog(std::shared_ptr<GridVerbatimDialog> dialog);
    // Asks the question over the note's entries and returns the note with the
    // answer filed under the tag; the note unchanged, when cancelled or not asked.
    QString AskVerbatimResponse(const QString &prompt, const QString &note, const QString &tag, bool required,
                                bool &cancelled);
    // The note's entries one a line, each line ended by a line break.
    static QString VerbatimDialogText(const QString &note);
    // Where the tag's entry takes its answer (the place of its ":", from 0);
    // an entry missing is added at the end of the text first.
    static int32_t VerbatimEntryPosition(QString &text, const QString &tag);
    // The dialog's lines back as a note: every line break becomes "; ".
    static QString NoteFromVerbatimText(const QString &text);

    // ==== Post-interview warnings (FoodItemsGridWarnings.cpp) ====
    // The open database is one where recalls are reviewed after their interview
    // (its own mark, read once a session).
    bool IsPostInterviewReview() const;
    // Checks every row from 1 to the last, whatever the range asks (endrow -1 is
    // the last row): the warnings store is rebuilt whole and the examined cells
    // shaded, column 0 marking the rows that need follow-up.
    void UpdatePIPWarnings(int16_t startrow, int16_t endrow);
    // The quick-list text of every row coloured by its kind (the range as above).
    void UpdatePIPIngredientAndAdditionColourCoding(int16_t startrow, int16_t endrow);
    // Kept for the grid's callers; it does nothing.
    void UpdateFindWordCases(int16_t startrow, int16_t endrow);
    // The info line's explanation of the cell in a review database: its warnings
    // (flagged) or the row's probe categories; false when there is nothing to say.
    bool ShowPIPWarningInfo(int32_t row, int32_t col);
    // After the rows changed: in a review database the warnings and the row-kind
    // colours are checked again; elsewhere nothing happens.
    void RefreshPIPWarnings();

signals:
    // The editor asks its window to move the focus or the cursor as a key would:
    // a Tab to the grid (sent and handled at once), a Down (posted).
    void SyntheticTab();
    void SyntheticDown();

private:
    FooditemsArrayCore &mGrid;
    std::shared_ptr<GridEditBox> mEditBox;
    std::shared_ptr<GridFoodList> mFoodList;
    std::shared_ptr<GridMeasuresList> mMeasuresList;
    std::shared_ptr<GridCalendar> mCalendar;
    std::shared_ptr<GridClipboard> mClipboard;
    std::shared_ptr<SpeechEngine> mSpeechEngine;
    std::unique_ptr<SpeechRecogniser> mSpeech;
    std::shared_ptr<GridUndoRedo> mUndo;

    // ==== In-cell editor and pop-ups
    bool mIsEditing = false;
    int32_t mEditRow = 0;
    int32_t mEditCol = 0;
    // The text the box showed when the edit began.
    QString mEditStartText;
    // Set while Tab commits: the Food column takes the text typed, never a
    // list entry the user did not choose.
    bool mTypedFoodOnly = false;
    // Sets the box's text and runs its change handling, as the text box does.
    void setBoxText(const QString &text);

    // ==== Editor keys and cell navigation
    // Ctrl+Backspace: the word (or the run of commas and blanks) before the caret.
    void deleteWordBeforeCaret();
    // Tab's commit: it leaves the cell without taking a list's choice, but a
    // food name the user typed is kept.
    void commitForTab();

    // ==== Committing a cell edit
    // The writes of an open edit by its column; recalculate is set as soon as
    // the totals can have changed.
    void writeEditedCell(bool &cancel, bool &recalculate);
    // The end of every commit, also of one that met an error.
    void closeCommit(bool recalculate);
    void saveStep(const QString &caption);
    // Marks the grid modified without its Change event: the commit raises
    // Change once, when it closes.
    void markModified();
    // A food name, quantity or description: a typed day, time or meal goes on a row of its own.
    bool rowHoldsAFood(int32_t row) const;
    void insertRowQuietly(int32_t row);
    void updateRowOutlineQuietly(int32_t row);
    // The row calculated at once, its nutrient cell refreshed.
    void calcRowNow(int32_t row);
    // A description with its row-kind marker normalised against the old text.
    QString descriptionWithMarker(const QString &typed, const QString &old, int32_t row) const;
    static QString frequencyText(const QString &typed);
    // Developer mode: a data-source recipe's ingredients as ingredient rows below it.
    void expandRecipe(int32_t row, const QString &foodKey);
    void setFoodQuestionFlags(int32_t row, const QString &foodKey);

    // ---- Mapped local foods and the accept action
    // One row down in the column, growing the grid at its end and going on
    // inserting rows in insert mode.
    void moveDownInColumn();
    // After an accept: a food cell with a name or quick-list text but no food
    // key opens again.
    void reopenUnresolvedFood();
    void acceptFoodColumn(bool &acceptedNothing);
    void acceptQuantityColumn(bool &acceptedNothing);
    void copySameFood(bool above);
    // The interview's questions about the food or description entry chosen on
    // the edit row, answered into the row's note; false when a dialog was
    // cancelled (what was answered before it stays in the note).
    bool askFoodDetailProbes(const QString &foodKey);
    bool askDescriptionEntryProbes(const QString &entry);
    // Asks the prompt in the verbatim dialog when ask is set or the note holds
    // more than its brand; the brand answered before is kept whatever the
    // dialog returns for it.
    bool askAndStoreProbeAnswer(const QString &prompt, const QString &tag, bool ask);
    std::shared_ptr<GridBrandFinder> mBrandFinder = std::make_shared<GridBrandFinder>();

    // ==== Whole-grid undo and redo
    // One step back (undo) or forward, with the outline, the collapsed blocks and
    // the recalculation around it.
    void stepHistory(bool undo);

    // ==== Clipboard
    // Copies as CopyRows does; false when the clipboard refused the text.
    bool copySelection();
    void pasteIntoEditBox(const QString &text);
    // n rows of whole-row text (without its header line) inserted at row.
    void pasteWholeRows(int32_t row, int32_t n, const QString &rowsText);
    // The first n lines of text, one new row each from row on, into col and the next column.
    void pasteLines(int32_t row, int32_t col, int32_t n, const QString &text);
    // The key of a pasted food name: the document of that name, else the food
    // the database finds by it; empty when none.
    QString pastedFoodKey(const QString &name) const;
    // A pasted quantity stored as typing stores it for the row's food: a
    // measure word that names one of the food's measures by the typed rule
    // becomes that measure ("2 cups" as "2 cup (8 fl oz)"); a word that fits
    // none or several stays as pasted, and the row's calculation marks it.
    void storePastedQuantity(int32_t row);
    // What every paste that got past its checks ends with: room below, the
    // outline, the grid modified and recalculated, the cursor on (r0, c0).
    void finishPaste(int32_t r0, int32_t c0, int32_t n);

    // ==== Deleting the selection
    // clearBlocks false leaves a block of cells that are not whole rows as it is
    // (a paste over it writes it instead).
    void deleteSelection(bool clearBlocks);
    void deleteWholeRows();
    // Removes count rows at r, keeping at least 50, and puts the cursor there.
    void removeRowsAt(int32_t r, int32_t count);
    // One row out of the grid with its result.
    void removeRow(int32_t row);
    void clearOneCell();
    void clearBlock();
    // The rules of a cleared Food or Quantity cell for the rest of the row.
    void applyClearedColumnRules(int32_t row, bool foodCleared, bool quantityCleared);

    // ==== Grid events, cell marks and the timers' extra duties

    // ==== Edit and context menus, row commands, public edit commands
    // The row under the mouse at the right click that opens the edit menu; -1
    // when the menu's states are set without one.
    int32_t mMenuMouseRow = -1;
    // The in-cell editor's text box is shown.
    bool isEditBoxShown() const;
    // The rows from the smaller to the larger of the cursor row and the
    // selection's end row.
    void selectedRows(int32_t &first, int32_t &last) const;
    // The post-interview warning items, after the other items of the edit menu.
    void updateWarningMenuItems();
    // Writes a header name (Day or Meal) for a spoken phrase.
    void enterSpokenHeader(const QString &text, int32_t col, const QString &stepName);
    // Moves the cursor one row down when a row is there.
    void moveToNextRow();

    // ---- Row kinds and clearing a cell
    // The post-interview warnings by "row:column"; absent until the checks run,
    // which only a recall interview's review does.
    std::optional<QHash<QString, int32_t>> mPIPWarnings;
    // The meal-column steps of clearing a cell: flags cleared, the meal's rows
    // marked for time confirmation.
    void clearMealTimes(int32_t row);
    // Whether a row from row1 to row2 (data rows only) is of the kind isKind asks.
    bool selectionHasRowWhere(int32_t row1, int32_t row2, bool (*isKind)(const FooditemsArrayCore &, int32_t)) const;
    // Rows row1 to row2 all hold quick-list text and so does the row above them,
    // which is a data row: what an ingredient or an addition needs.
    bool rowsUnderAFood(int32_t row1, int32_t row2) const;
    // The kind set on the data rows from row1 to row2, one by one, under one undo
    // step; then the outline rebuilt, the grid modified and recalculated.
    void setRowKinds(int32_t row1, int32_t row2, const QString &stepName,
                     void (*setKind)(FoodItemsGridEditor &, int32_t));

    // ==== The interview's walk from question to question
    // The cursor onto the cell, the grid grown by ten rows at a time when the
    // cell lies past its last row.
    void MoveCursorTo(int32_t row, int32_t col);

    // ==== Post-interview warnings
    // Whole-word search: a word of the "|"-separated list stands in the text
    // between blanks, brackets or punctuation.
    static bool ContainsKeyword(const QString &text, const QString &wordList);
    // The store's key of a cell: row and column as "7:11".
    static QString PIPWarningKey(int32_t row, int32_t col);
    static void AddPIPWarning(std::optional<QHash<QString, int32_t>> &store, int32_t row, int32_t col, int32_t bits);
    static bool HasAllBits(int32_t word, int32_t mask);
    void ShowPIPWarningCell(int32_t row, int32_t col, bool hasWarning, bool resolved);
    void ShowFollowUpMarker(int32_t row, bool followUp);

    // ==== The recall interview's row flags and probes
    bool mPromptPlaced = false;
    bool mJustInsertedAddition = false;
    std::shared_ptr<GridPromptBar> mPromptBar;
    std::shared_ptr<GridVerbatimDialog> mVerbatimDialog;
};
