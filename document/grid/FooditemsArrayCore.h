// The food-items grid without its window: the cells in the program's grid model
// and every rule the grid's view keeps over them: the eighteen columns and the
// Note column that fills the grid, loading and storing the rows in the document,
// the clipboard text of rows, row kinds, the day and meal outline and the meal
// order, pop-ups, shading and the recall step, the support members and row
// primitives, keys, cursor and selection handlers, the info line, the layout in
// twips and the menu commands. The control (FooditemsArray) shows it; tests and
// benchmarks drive it as it is, with a screen that is never shown.
#pragma once

#include "document/grid/FoodItemsGridEditing.h"
#include "document/grid/FoodItemsGridScreen.h"
#include "document/grid/GridModelRows.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "ui/grid/GridModel.h"

#include "common/Variant.h"

#include <QColor>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <memory>

class FoodItemsGridEditor;

// The cells, made before the calculation core that is handed them.
struct FoodItemsGridCells {
    FoodItemsGridCells();
    GridModel Cells;
    FoodItemsGridScreen DefaultScreen;
    GridModelRows RowCells;
};

// One item of the grid's menus as the rules leave it before the menu opens;
// the control mirrors it onto its menu.
struct GridMenuItem {
    QString caption;
    QString tag;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
};

// Where the layout pass puts the control's parts, in twips from the control's
// client corner. The advanced-ingredient panel is hidden on every pass; the grid
// is shown. Until a document with a database is bound (bound false) the pass
// stops after the grid: the info line, the recipe controls and the "%" button
// keep what they had.
struct FoodItemsLayout {
    QRect pane;
    QRect grid;
    // The pane's back colour, which the info line takes too.
    QColor paneColour;
    bool bound = false;
    // Inside the pane.
    QRect info;
    // The serves and yield buttons and boxes and the serves-per-pack label and
    // box (the label in front); the yield wizard button is never touched.
    bool recipeControlsShown = false;
    // The "%" button's left edge in the pane; it stays hidden.
    int32_t nutrientToggleLeft = 0;
};

class FooditemsArrayCore : public FoodItemsGridCore {
    Q_OBJECT
public:
    explicit FooditemsArrayCore(GridTimerFactory timers = {}, QObject *parent = nullptr);
    ~FooditemsArrayCore() override;

    GridModel &Model() { return mCells->Cells; }
    const GridModel &Model() const { return mCells->Cells; }
    FoodItemsGridScreen &Screen() const { return *mScreen; }
    // The screen the grid is shown on; null goes back to the unshown default.
    void SetScreen(FoodItemsGridScreen *screen);
    // The editing side the view calls: the grid's own editor unless a test put
    // another in (null puts the editor back).
    FoodItemsGridEditing &Editing() const { return *mEditing; }
    void SetEditing(std::shared_ptr<FoodItemsGridEditing> editing);
    // The grid's own editor, whatever the view calls.
    FoodItemsGridEditor &Editor() const { return *mEditor; }

    // Cell texts compare without regard to case everywhere in the grid.
    static bool SameCellText(const QString &a, const QString &b)
    {
        return QString::compare(a, b, Qt::CaseInsensitive) == 0;
    }

    // The cell under the mouse at the last click.
    int16_t LastClickRow = 0;
    int16_t LastClickCol = 0;

    // ==== Columns (FoodItemsGridColumns.cpp) ====
    static QString DefaultColCaption(int32_t col);
    // The one-time set-up of the eighteen columns.
    void SetupColumns();
    // The widths of the shown columns 0 to 15.
    int32_t WidthBeforeNote() const;
    // Column 17's width, 0 while it is hidden.
    int32_t NutrientColWidth() const;
    // Keeps the Note column filling the grid; col is the column whose width just
    // changed, -1 after any other change.
    void FitNoteColumn(int16_t col) override;
    QString HeaderText(int32_t col) const;
    void SetHeaderText(int32_t col, const QString &text);
    // The document keys "FoodGridColWidths" and "FoodGridColNames".
    Variant ColWidthsArray() const;
    Variant ColHeadersArray() const;
    void ApplyColWidths(const Variant &value);
    void ApplyColHeaders(const Variant &value);
    // The "Columns" menu before it pops up over the column under the mouse.
    void BuildColumnsMenu(int32_t mouseCol);
    void FoodItemsHeaderMenu_Click();
    void FoodItemsHeaderShowCmd_Click(int16_t index);
    void FoodItemsHeaderRenameCmd_Click();
    // Columns whose long texts spill into empty neighbours; the control's view
    // merges them, except in interview mode.
    static constexpr int32_t MergeableColumns[] = {Day, Meal, Time};

    // ==== Loading and storing the rows (FoodItemsGridStorage.cpp) ====
    // The pane protocol: save false loads the bound document's rows, true stores
    // them; force commits an open edit first.
    Q_INVOKABLE void Update(DocumentControl *docControl, bool save = false, bool force = false);
    void LoadRows(const Variant &value);
    // The "Foods" value of the rows as they stand.
    Variant FoodsValue() const;
    // The host's read of Dirty: an open edit is committed first (kept, not dropped).
    bool DirtyAfterCommit();
    bool Dirty2() const { return Dirty(); }
    // A grid in a designer loads no rows (error 382).
    bool IsDesignMode() const { return mDesignMode; }
    void SetDesignMode(bool design) { mDesignMode = design; }
    void StoreToDocument() override;
    // The editor's food and measures lists search the bound database.
    void DatabaseBound(DBCC *control) override;

    // ==== Clipboard text of rows (FoodItemsGridClipboardText.cpp) ====
    // first -1: the whole-row header line; else the captions of columns first to last.
    QString ClipboardHeader(int32_t first, int32_t last) const;
    static bool HasClipboardHeader(const QString &text);
    static int32_t ClipboardRowCount(const QString &text);
    static QString StripClipboardHeader(const QString &text);
    // Rows first to last as whole-row text (header line, CR, columns 4 to 17).
    QString WholeRowsText(int32_t firstRow, int32_t lastRow) const;
    // A block of cells: one column alone, several under their captions and CR LF.
    QString ColumnsText(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const;

    // ==== Rows and row kinds (FoodItemsGridRows.cpp) ====
    QString AdditionText(int32_t row) const;
    QString IngredientText(int32_t row) const;
    // Marks the row an addition ("+ ") or an ingredient ("- "), whatever the value.
    void SetIsAddition(int32_t row, bool value);
    void SetIsIngredient(int32_t row, bool value);
    bool IsQuickCode() const;
    void RemoveGridRow(int32_t row);
    void RemoveEmptyRows();
    // Hooks the document editor forwards by name: the save always goes on, and
    // there is no diet-history wizard.
    void CreateMissingDocuments(QObject *form, bool &cancel);
    void ShowDietHistoryWizard();

    // ==== Day and meal outline and the meal order (FoodItemsGridOutline.cpp, FoodItemsGridMealOrder.cpp) ====
    void UpdateRowOutline(int32_t &row);
    void UpdateTree(int32_t &startRow, int32_t &endRow);
    // UpdateTree from row 1 to the last row.
    void UpdateTree();
    void NormaliseDayMealRows();
    void SortRowsIntoMealOrder();
    // The custom order of the meal sort (connected to the model's Compare).
    void FoodItemsGrid_Compare(int32_t row1, int32_t row2, int32_t &cmp);
    // An hour of the day that orders meal names and times.
    static float MealTimeValue(const QString &text);
    QString FindMealName(int32_t row) const;
    QString FindMealRow(int32_t row) const;
    QString FindDayName(int32_t row) const;
    int32_t FindNextMealRow(int32_t row) const;
    QString FindNextMealName(int32_t row) const;
    int32_t FindMealRowFrom(int32_t row) const;
    int32_t FindMealStart(const QString &meal) const;
    int32_t FindMealEnd(const QString &meal) const;
    int32_t FindStartNextMeal1(const QString &meal) const;
    int32_t FindFoodInMeal(const QString &meal, const QString &food) const;
    bool MealExists(const QString &meal) const;

    // ==== Menu commands (FoodItemsGridMenus.cpp) ====
    // The items of the edit menu and the "Columns" menu by their names
    // ("SelectAllCmd", "ShowGridLines(0)", "FoodItemsHeaderShowCmd(3)" ...).
    GridMenuItem &MenuItem(const QString &name);
    GridMenuItem MenuItem(const QString &name) const;
    // Sets this view's items of the edit menu before it opens.
    void UpdateMenuStates();
    void RowTypeFoods_Click();
    void RowTypeIngredients_Click();
    void RowTypeAdditions_Click();
    void SelectAllCmd_Click();
    void SelectRowCmd_Click();
    void SelectDayCmd_Click();
    void SelectMealCmd_Click();
    void SetAsCompoundIngredForFoodLabel_Click();
    void ShowGridLines_Click(int16_t index);
    void Prompt_ButtonClick(int16_t index);
    // The rows from the cursor row to the selection's end row, every column.
    void SelectWholeRows();

    // ==== Support members, row primitives, pop-ups and the recall step ====
    // (FoodItemsGridSupport.cpp, FoodItemsGridPrimitives.cpp, FoodItemsGridPopups.cpp)
    void SetGridRedraw(bool on);
    bool IsGridRedraw() const;
    int32_t LastColLeft() const;
    bool LastColHidden() const;
    int32_t LastColWidth() const;
    void CheckGridFonts();
    bool IsEditableSelection() const;
    void FitColumnsToCaptions();
    void FindFood(const QString &foodKey);
    // An empty row at row, the compositions moving with their rows; dirty, Change.
    void Insert(int32_t row);
    void ClearRowMarker(int32_t row);
    QString CurrentRowFoodID() const;
    bool IsCurrentRowDocument() const;
    static QString FormatTimeText(const QString &text, const QString &reference);
    // The next and previous shown column (only the hidden flag counts); -1 none.
    int32_t NextVisibleCol(int32_t col) const;
    int32_t PrevVisibleCol(int32_t col) const;
    void ShowFoodListPopup();
    void ShowMeasuresPopup();
    void HideCalendar();
    void ShadeNutrientColumn(int32_t row = -1) override;
    bool IsColVisible(int32_t col) const;
    bool SpeechEnabled() const;
    void SetSpeechEnabled(bool enabled);
    int16_t RecallPass0() const;
    void SetRecallPass0(int16_t step);
    int16_t RecallPass() const;
    void SetRecallPass(int32_t step);
    bool IsRecallRunning() const;
    void SetRecallRunning(bool running);
    int16_t PassEditColumn() const;
    void KickPromptTimer();
    GridTimer &UpdatePromptTimer();
    // Scrolls so that room opens under the edited cell for a pop-up.
    void MakePopupRoom();

    // ==== The control's state, keys, cursor events, info line and layout ====
    // (FoodItemsGridControlState.cpp, FoodItemsGridKeys.cpp, FoodItemsGridLayout.cpp)
    // The recall interview's probe categories, built when the control loads.
    void BuildProbeTables();
    int32_t FirstProbeCategory(int32_t flags) const;
    // The categories in the order they are asked.
    QVector<int32_t> ProbeOrder;
    // A category's name ("" for no category).
    QString ProbeCategoryName(int32_t category) const;
    // 1 offers "No" ("No More" once asked), 0 offers "DK"; a follow-up asking
    // always offers "No".
    int16_t ProbeAnswerMode(int32_t category, bool first) const;
    // The first or follow-up question, every "%food%" (any case) the food word
    // of the quick-list text; the food name does not enter it.
    QString ProbeQuestionText(int32_t category, const QString &quickText, const QString &foodName, bool first) const;
    // The lower-case food word of a quick-list text: its part before the first
    // comma (one trailing comma dropped), without a leading "-", "+" or ";".
    static QString ProbeFoodWord(const QString &text);
    // The number of categories the tables hold.
    int32_t ProbeCategoryCount() const { return int32_t(mProbeNames.size()); }
    // The layout pass for a client area of that size (twips).
    FoodItemsLayout Resize(int32_t clientWidth, int32_t clientHeight);
    // The control-level keys. paneHasFocus: the key came to the pane under the
    // grid (the serve and yield boxes, their buttons), which keeps the keys of
    // the grid's row commands for itself (a box's own cut, copy, paste, undo).
    void UserControl_KeyDown(int &KeyCode, int Shift, bool paneHasFocus = false);
    void FoodItemsGrid_KeyDown(int &KeyCode, int Shift);
    void FoodItemsGrid_KeyPress(int &KeyAscii);
    void FoodItemsGrid_RowColChange();
    void FoodItemsGrid_SelChange();
    void FoodItemsGrid_Click(int32_t mouseRow, int32_t mouseCol);
    void FoodItemsGrid_AfterUserResize(int32_t row, int32_t col);
    // The info line's text for a row error code; empty for none.
    QString RowStatusMessage(int32_t row, int16_t code) const;
    // The row's own message for its error code: the status text and, where the
    // quantity's measure is what cannot be weighed, the measures the food has.
    QString RowMessage(int32_t row) const;
    // The tooltip's text of a marked cell: its row's message; "" elsewhere.
    QString CellNote(int32_t row, int32_t col) const;
    // A committed edit of the row: once the pass that follows has calculated
    // it, the info line speaks of the row when it is marked, wherever the
    // cursor has gone meanwhile.
    void WatchRowMark(int32_t row) { mWatchedRow = row; }
    void ShowPassEndInfo() override;

    // The calculation asks for the layout to be redone (the control runs it).
    void Relayout() override { emit LayoutRequested(); }

signals:
    // The grid wants its screen to move the cursor one row down as the Down key does.
    void SimulatedDownKey();
    void LayoutRequested();

private:
    FooditemsArrayCore(std::unique_ptr<FoodItemsGridCells> cells, GridTimerFactory timers, QObject *parent);
    std::unique_ptr<FoodItemsGridCells> mCells;
    FoodItemsGridScreen *mScreen = nullptr;
    std::shared_ptr<FoodItemsGridEditor> mEditor;
    std::shared_ptr<FoodItemsGridEditing> mEditing;
    bool mDesignMode = false;

    // ==== Columns
    int32_t mHeaderMenuColumn = -1;

    // ==== Loading and storing the rows

    // ==== Clipboard text of rows
    // The cells of a block (TAB between cells, CR between rows), rows below the
    // last used row left out.
    QString UsedCellsText(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const;

    // ==== Rows and row kinds
    // The marker in front of the row's quick-list text, in place of any it has.
    void markRowKind(int32_t row, const QString &marker);

    // ==== Day and meal outline and the meal order
    // Inserts an empty row at row with an empty calculation slot.
    void insertOutlineRow(int32_t row);
    // Inserts an empty row at row and moves the header name of col from the row
    // pushed down onto it.
    void splitHeaderName(int32_t row, int32_t col);
    // The first row of a meal that must be there (reported when it is not); -1 none.
    int32_t requiredMealStart(const QString &meal) const;

    // ==== Menu commands
    QMap<QString, GridMenuItem> mMenuItems;
    // The items' captions went in when the map was first used.
    bool mMenuDefaultsSet = false;
    // Selects rows first to last in every column, the cursor on first.
    void selectRows(int32_t first, int32_t last);

    // ==== Support members, row primitives, pop-ups and the recall step
    std::unique_ptr<GridTimer> mUpdatePromptTimer;

    // ==== The control's state, keys, cursor events, info line and layout
    QMap<int32_t, QString> mProbeNames;
    QMap<int32_t, int16_t> mProbeAnswerModes;
    QMap<int32_t, QString> mProbeFirstQuestions;
    QMap<int32_t, QString> mProbeFollowUpQuestions;
    bool mSelectionTouchedHiddenColumns = false;
    // The info line's text for a data-source food: its data source and user id.
    QString DataSourceStatus(const QString &foodKey) const;
    // The measures the row's food offers, as its measures list reads them.
    QStringList RowMeasureNames(int32_t row) const;
    int32_t mWatchedRow = 0;
};
