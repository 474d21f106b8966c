// The food-items grid without its widget: the rows of the document being edited
// turned into row compositions, day and meal subtotals and the document total,
// the recalculation pass that keeps typing fluid, the values the panes read
// (NutrientValue and the document-facing members), serves and yield, the
// selected-nutrient column and the recipe tools. It works on the grid's cells
// through FoodItemsRowModel; the grid widget holds one and forwards to it.
#pragma once

#include "document/gridcalc/FoodItemsRowModel.h"
#include "document/gridcalc/GridHosts.h"
#include "document/gridcalc/GridTimer.h"
#include "document/gridcalc/GridToolWindows.h"

#include "common/Variant.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

class Composition;
class DBCC;
class DocumentClass;
class DocumentControl;
class IList;
class NutList;

class FoodItemsGridCore : public QObject {
    Q_OBJECT
public:
    // The grid's columns.
    enum Column : int32_t {
        Marker = 0,
        ErrorCol = 1,
        Spare = 2,
        LegacySource = 3,
        FoodKey = 4,
        ProfileID = 5,
        Weight = 6,
        Day = 7,
        Meal = 8,
        Time = 9,
        CompoundFlag = 10,
        Description = 11,
        Food = 12,
        Quantity = 13,
        LegacyMeasure = 14,
        Freq = 15,
        Note = 16,
        SelectedNutrient = 17,
    };

    // The timers come from the factory (QtGridTimer when none is given).
    explicit FoodItemsGridCore(FoodItemsRowModel &rows, GridTimerFactory timers = {}, QObject *parent = nullptr);
    ~FoodItemsGridCore() override;

    FoodItemsRowModel &Grid() const { return mRows; }

    // ---- Binding, hosts and the grid's shared state
    // The document control the grid works for; none before binding.
    DocumentControl *BoundDocumentControl() const;
    void BindDocumentControl(DocumentControl *control);
    // The grid was bound to a document over that database control (null for
    // none); the view hands it to the lists its editor pops up.
    virtual void DatabaseBound(DBCC *control) { (void)control; }
    // The bound document control's database control; null without one.
    DBCC *DB() const;
    DocumentEditorHost *Host() const { return mHost; }
    void SetHost(DocumentEditorHost *host) { mHost = host; }
    GridUndoRecorder &UndoRecorder() const { return *mUndo; }
    void SetUndoRecorder(std::shared_ptr<GridUndoRecorder> recorder);
    // The pane protocol's name of the document control this grid binds to.
    QString DataSource() const { return mDataSource; }
    // The document's live total; none while no document is bound.
    std::shared_ptr<Composition> DocAnalysis() const;
    void SetDocAnalysis(const std::shared_ptr<Composition> &analysis);
    // The bound document was opened for a recall interview; false unbound.
    bool IsInterviewMode() const;
    bool IsNotInterviewMode() const { return !IsInterviewMode(); }
    // The grid holds changes the document has not stored; setting it true
    // raises Change.
    bool Dirty() const { return mDirty; }
    void SetDirty(bool dirty);
    // Sets the grid's row count (caption row included) and keeps one
    // composition slot and one refresh mark per row.
    void SetRowCount(int32_t n);
    // One composition per grid row; empty until calculated.
    std::vector<std::shared_ptr<Composition>> RowCompositions;
    // Rows whose selected-nutrient cell must be redrawn.
    QVector<int16_t> CellRefreshMarks;
    // The line under the grid: its text and whether it is flagged (bold, dark red).
    // Raises InfoLineChanged.
    void ShowInfo(const QString &text, bool flagged = false);
    QString InfoText() const { return mInfoText; }
    bool InfoFlagged() const { return mInfoFlagged; }
    // The grid's text-measured layout is redone (the view does it; nothing here).
    virtual void Relayout() {}

    // ---- Rows, kinds and frequencies (the row model the view and the calculation share)
    // Cell texts by column, trimmed; the food key is read as stored. The day and
    // meal writers leave a cell alone when only the case would change.
    QString dayname(int32_t row) const;
    void Setdayname(int32_t row, const QString &text);
    QString MealName(int32_t row) const;
    void SetMealName(int32_t row, const QString &text);
    QString foodid(int32_t row) const;
    void Setfoodid(int32_t row, const QString &text);
    QString FoodDescription(int32_t row) const;
    void SetFoodDescription(int32_t row, const QString &text);
    QString QuickCode(int32_t row) const;
    void SetQuickCode(int32_t row, const QString &text);
    // The quick-list text without an ingredient's or addition's marker.
    QString QuickCode2(int32_t row) const;
    QString FoodName(int32_t row) const;
    void SetFoodName(int32_t row, const QString &text);
    QString FoodQty(int32_t row) const;
    void SetFoodQty(int32_t row, const QString &text);
    // Upper case; "" while the Freq column has no width.
    QString FoodFreq(int32_t row) const;
    void SetFoodFreq(int32_t row, const QString &text);
    QString FoodNote(int32_t row) const;
    void SetFoodNote(int32_t row, const QString &text);
    // The grid's rows, the caption row included.
    int32_t RowCount() const;
    // Row kinds by the quick-list text's first character: "-" an ingredient of
    // the row above, "+" an addition.
    bool IsIngredient(int32_t row) const;
    bool IsAddition(int32_t row) const;
    bool IsAddition2(int32_t row) const;
    bool IsFood(int32_t row) const;
    bool IsEmptyQL(int32_t row) const;
    // Emptiness over food, quantity, frequency and description, with the note
    // (RowIsEmpty), without it (RowIsEmpty2), or with the note, day and meal
    // (RowIsEmpty3).
    bool RowIsEmpty(int32_t row) const;
    bool RowIsEmpty2(int32_t row) const;
    bool RowIsEmpty3(int32_t row) const;
    // A frequency read against the nearest absolute one above it in its meal.
    static bool IsRelativeFreq(const QString &text);
    // The per-day factor of a row whose frequency is relative; -32 when it does
    // not read as a value or no absolute frequency stands above it in the meal.
    float RowFreqFactor(int32_t row) const;
    // The selection spans whole rows.
    bool IsWholeRowSelection() const;
    // Day and meal headings: a name in a shown Day or Meal column.
    bool IsDayHeading(int32_t row) const;
    bool IsMealHeading(int32_t row) const;
    // The food row a row belongs to: a food row itself; for an ingredient, an
    // addition or an empty row, the row above its run of ingredients and
    // additions (a meal header stops the walk) when that row names a food; -1
    // when none does.
    int32_t ParentFoodRow(int32_t row) const;
    // The row's error code, kept as the grid's row data; 0 when clean.
    int16_t RowErrorCode(int32_t row) const;
    void SetRowErrorCode(int32_t row, int16_t code);

    // ---- Row calculation and blocks
    void CalcRow(DBCC *db, int32_t row, bool refreshCell, bool isBackground);
    // 1 + the last row with text in any of columns 7 to 16; 1 for an empty grid.
    int32_t UsedRowCount(bool reset = false) const;
    // Empties the slots of the rows from row down whose frequency is relative,
    // up to the first absolute one.
    void InvalidateRelativeRows(int32_t row);
    // A block is the run of rows whose Time cell carries the same "[label]".
    QString RowBlockLabel(int32_t row) const;
    int32_t FindBlockStart(const QString &label) const;
    int32_t FindBlockEnd(const QString &label) const;
    // A food name "=[label]" stands for a copy of the block at the row's quantity.
    bool IsBlockReference(int32_t row) const;
    QString BlockReferenceLabel(int32_t row) const;
    // The label of a quantity "=[label]"; empty without "=".
    static QString QuantityBlockLabel(const QString &text);
    bool IsFreqReference(int32_t row) const;
    // The sum of the block's rows; all unknown for a missing block or at the
    // twentieth level of nesting.
    void BlockSum(const QString &label, Composition &comp);
    int16_t BlockNestingDepth() const { return mBlockNestingDepth; }
    // The sum of the consecutive ingredient rows below the row.
    void CalcIngredientRows(int32_t row, Composition &comp);
    int16_t IngredientNestingDepth() const { return mIngredientNestingDepth; }
    // The row's composition is built from the ingredient rows below it, which
    // then count only through it.
    bool IsBuiltFromIngredientRows(int32_t row) const;

    // ---- Day and meal subtotals
    void CalcSubtotals(bool isBackground);
    // The weights of rows 2 on, each food counted once.
    float WeightAfterFirstRow() const;
    // Day headings met by the last completed subtotal pass.
    int16_t numdays() const;
    // The last completed pass added up a whole-row selection only.
    bool IsSelectedAnalysis() const;

    // ---- Recalculation pass
    // Asks for a new total: recalcAll drops every row composition first;
    // immediate runs the pass now, else it waits for the timer.
    void Refresh2(bool recalcAll, bool immediate);
    // Asks for a new total after an edit was committed (Enter, Tab, a click
    // that ends it): no more typing is coming, so the background pass starts
    // at the next turn of the event loop instead of after the typing wait.
    void RefreshAfterCommit();
    // Restarts the 200 ms wait and marks a pass pending.
    void ScheduleRecalc();
    // Stops a pending wait; the pending mark stays until the next pass ends.
    void CancelRefresh();
    bool IsRecalculating() const;
    // A pass is running now (not merely pending).
    bool IsPassRunning() const { return mPassRunning; }
    // A background pass gives way to queued input at its check points.
    void RecalcDocument(bool background);
    // A newer request restarted the wait while a pass ran.
    bool IsRecalcTimerRunning() const;
    // The weight of the summed rows before yield or moisture (grams).
    float RawTotalWeight() const;
    // The row stage of the pass; false when a check point ended the pass.
    bool SumRows(bool background);
    // Redraws the marked selected-nutrient cells and clears the marks.
    void RefreshNutrientCells();
    // Some data row has a quantity and every non-empty quantity ends in "%".
    bool IsPercentRecipe() const;
    // Every non-empty trimmed quantity ends in "%" (true for none).
    bool AllQuantitiesPercent() const;
    // The day and row counts of the last pass on the info line.
    void ShowRowCountInfo();
    // What the info line shows once a pass has ended: the row counts, unless
    // the view has a row of its own to speak of.
    virtual void ShowPassEndInfo() { ShowRowCountInfo(); }
    // The wait before a background pass, and its tick.
    GridTimer &RecalcTimer();
    void RecalcTimer_Timer();
    // The pane protocol's let of DataSource: the view finds the document control
    // of that name among the form's controls and passes it (null for none).
    void setDataSource(const QString &name, DocumentControl *found);
    bool Enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    // The container hears that a property of the grid changed.
    Q_SIGNAL void PropertyChanged(const QString &PropertyName);

    // ---- Analysis basis, group methods and overrides of the total
    // One nutrient group's calculation method on the document total (group
    // codes 2, 4, 8, 16, 32); keepDefined keeps the values the total has.
    void ApplyOverrides(int32_t groupCode, DocumentClass &doc, bool keepDefined);
    // The overrides pane beside the grid that is bound to the same document.
    OverridesPane *FindOverridesPane() const;

    // ---- The NutrientValue contract and the document-facing members
    // The document total in a unit: "Per100g", "Per100ml", "PerDay", "PerServe",
    // "Total", "1MJ", "EERM" or "" (the total as held), compared without regard
    // to case; -32 for any other unit and while there is no total. The panes find
    // these members by name.
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const;
    // The total's derivation code of the id; 4 (missing) without a total.
    Q_INVOKABLE int32_t NutrientDerivation(int32_t NutId) const;
    // The total's ingredient list; null without a total.
    std::shared_ptr<::IList> IList() const;
    // NutrientValue as a percentage of the nutrient's recommended / daily intake.
    double NutrientRDIPercent(int32_t NutId, const QString &perunit) const;
    double NutrientDIPercent(int32_t NutId, const QString &perunit) const;
    // Whether a unit applies to the layout: "Per100g" to food records,
    // "PerDay", "PerServe" and "Total" to recipes.
    bool isenabled(const QString &perunit) const;
    // The object's NutrientSource property names this grid (its objectName).
    bool IsNutrientSourceOf(const QObject *object) const;
    // 1 the food-record layout, anything else the recipe layout.
    int32_t Style() const;
    void setStyle(int32_t style);
    bool IsLiquid() const;
    // The total's values; a pending pass is finished first.
    std::vector<float> Nutrients();
    // The total, or a new all-unknown composition while there is none.
    std::shared_ptr<Composition> NutrientsC() const;
    int16_t count() const;
    QString ItemQuantity(int16_t row) const;
    QString ItemDay(int16_t row) const;
    int32_t ColWidth(int16_t col) const;
    void setColWidth(int16_t col, int32_t width);
    bool ColHidden(int16_t col) const;
    QString ColHeader(int16_t col) const;
    // Sets the caption, refits the note column and marks the grid modified.
    void setColHeader(int16_t col, const QString &text);
    Variant CellValue(int32_t row, int32_t col) const;
    bool IsModifyDesign() const { return mIsModifyDesign; }
    void setIsModifyDesign(bool value) { mIsModifyDesign = value; }
    // Collapses the selection to the cursor, off a hidden column to the right.
    void CancelSelection();
    bool IsBackgroundRecalc() const { return mIsBackgroundRecalc; }
    void setIsBackgroundRecalc(bool value);
    int32_t IListNutId() const { return mIListNutId; }
    void setIListNutId(int32_t value);
    // The document's label nutrients (a NutList); null without a document.
    std::shared_ptr<NutList> NutLabelDefs() const;
    void setNutLabelDefs(const std::shared_ptr<NutList> &list);
    // Width -1 leaves the width as it is.
    void SetColumnVisible(int32_t col, bool visible, int32_t width);
    // The row's food key; empty outside the data rows.
    QString RowFoodID(int32_t row) const;
    // The data source's name of a data-source key, the folder's of a document id.
    QString RowFoodSource(int32_t row) const;
    // Fits the note column into the room the others leave; col is the column
    // whose width just changed, -1 after any other change (the view does it;
    // nothing here).
    virtual void FitNoteColumn(int16_t col) { (void)col; }

    // ---- Serves and yield
    // The serve and yield boxes of the recipe layout are state here; the view
    // shows them and forwards what the user does. Setting a box's text runs its
    // change handler at once, as typing does.
    enum class ServeBox { None, Serves, ServesPerPack, Yield };
    bool IsNumberOfServes() const { return mIsNumberOfServes; }
    float NumServes() const;
    float ServeWeight() const;
    bool IsServes() const;
    float ServeVolume() const;
    float ServesPerPack() const;
    bool IsYieldPercent() const { return mIsYieldPercent; }
    bool IsMoisturePercent() const { return mIsMoisturePercent; }
    // The yield box's text as typed, and its number (in the user's form or
    // with a point; -32 when it holds none).
    QString YieldText() const { return mYieldText; }
    float YieldBoxValue() const;
    float YieldPercent() const;
    float YieldWeight() const;
    QString ServesText() const { return mServesText; }
    void SetServesText(const QString &text);
    QString ServesPerPackText() const { return mServesPerPackText; }
    void SetServesPerPackText(const QString &text);
    void SetYieldText(const QString &text);
    QString ServesButtonCaption() const { return mServesButtonCaption; }
    QString YieldButtonCaption() const { return mYieldButtonCaption; }
    bool IsYieldWizardEnabled() const { return mYieldWizardEnabled; }
    // False for a key typed into one of the boxes that is to be discarded: the
    // box's rule asked with the box's text, or with the text it would hold (a
    // paste asks each character it keeps this way).
    bool IsBoxKeyAllowed(ServeBox box, int16_t KeyAscii) const;
    bool IsBoxKeyAllowed(ServeBox box, int16_t KeyAscii, const QString &text) const;
    void ServesButton_Click();
    void YieldButton_Click();
    void UpdateServesCaption();
    void UpdateYieldCaption();
    // The six serve and yield keys of the document into the boxes, and back.
    void LoadServesAndYield();
    void StoreServesAndYield();
    // The grid stores its state into the document; the view's store writes the
    // rows as well.
    virtual void StoreToDocument() { StoreServesAndYield(); }
    // The grid moves the focus to a box (the view shows it); the box asked for last.
    virtual void FocusBox(ServeBox box, bool selectAll);
    ServeBox FocusedBox() const { return mFocusedBox; }
    // Above 0 while the grid fills its rows or boxes or moves its own cursor:
    // the change handlers do nothing meanwhile.
    int16_t ChangeSuppressCount = 0;

    // ---- Selected-nutrient column and ingredient highlighting
    // The nutrient the last column shows; -1 none (the column hidden).
    int32_t Nutrient() const { return mNutrient; }
    void setNutrient(int32_t NutId);
    // Shades the rows whose ingredients hold the name.
    void setiname(const QString &name) { HighlightIngredient(name); }
    void HighlightIngredient(const QString &name);
    void SetupNutrientColumn();
    void UpdateNutrientCell(int32_t row);
    QString NutrientCellText(int32_t row, int32_t NutId) const;
    QString NutrientValueText(int32_t row, int32_t NutId) const;
    // The column set-up's timer and its tick.
    GridTimer &NutrientTimer();
    void NutrientTimer_Timer();
    // Re-shades the selected-nutrient column of a row, -1 every row (the view
    // does it; nothing here).
    virtual void ShadeNutrientColumn(int32_t row = -1) { (void)row; }

    // ---- Find quantity, weight change, scale and retention factors
    // The row's retention-factor profile (a RetentionFactorProfile); null for none.
    std::shared_ptr<CxObject> RetentionFactor(int32_t row) const;
    // Column 5 as a number; -1 when it is not one.
    int16_t RetentionFactorID(int32_t row) const;
    // Writes the id into column 5; no undo step, no recalculation.
    void setRetentionFactorID(int32_t row, int32_t id);
    // The windows the recipe tools open (a least form until the view sets them).
    GridToolWindows &ToolWindows() const { return *mToolWindows; }
    void SetToolWindows(std::shared_ptr<GridToolWindows> windows);
    // Searches the cursor row's quantity that gives the document the target
    // value of the nutrient per 100 g; writes the row searched into IngredRowNum.
    void FindQty(int32_t NutId, float NutVal, int32_t &IngredRowNum, bool &success);
    // One halving of the interval between lo and hi, then the next.
    void BisectQuantity(int32_t NutId, float NutVal, int32_t row, float lo, float vLo, float hi, float vHi,
                        const QString &unit, int16_t decimals, bool &success);
    // Walks the row's quantity from start to end in equal steps.
    void ScanQuantity(int32_t NutId, float NutVal, int32_t row, float start, float end, int32_t steps,
                      const QString &unit, float &bestQty, bool &success);
    // The quantity text the search writes: "250g", "12.5%", above 1000 g "2.5 kg".
    static QString SearchQuantityText(float qty, const QString &unit);
    // Menu commands and the weight-change button.
    void FindQtyCmd_Click();
    void EditScaleCmd_Click();
    void YieldWizard_Click();
    // The retention-factors window: at most one, opened and closed by the command.
    void ShowRetentionFactorsDlg();
    void CloseRetentionFactorsDlg();
    void RetentionFactorsCmd_Click();
    bool IsRetentionFactorsDlgOpen() const { return mRFDlg != nullptr; }
    // Tells an open window the cursor row: its profile, position and food name.
    void UpdateRetentionFactorsDlg();
    void mRFDlg_RetentionFactorChanged();
    void mRFDlg_Scroll();
    void mRFDlg_Unloaded();
    void mAppEvents_MainWindowUnloaded();

signals:
    void AnalysisChanged();
    void AnalysisChangedA();
    void BeforeRecalc(bool &Cancel);
    void RequestOpenDocument(const QString &DocPath, bool IsRequestNewWindow);
    void Change();
    void RequestSaveAndClose();
    void StatusMsgChanged(QString &message);
    void SelectedNutrientChanged(int32_t NutId);
    // The info line's text or style changed.
    void InfoLineChanged();

protected:
    std::unique_ptr<GridTimer> MakeTimer();

private:
    // ---- Binding, hosts and the grid's shared state
    FoodItemsRowModel &mRows;
    GridTimerFactory mTimerFactory;
    QPointer<DocumentControl> mDocControl;
    DocumentEditorHost *mHost = nullptr;
    std::shared_ptr<GridUndoRecorder> mUndo;
    QString mDataSource;
    bool mDirty = false;
    QString mInfoText;
    bool mInfoFlagged = false;

    // ---- Rows, kinds and frequencies (the row model the view and the calculation share)
    QString trimmedCell(int32_t row, int32_t col) const;
    bool isColumnShown(int32_t col) const;

    // ---- Row calculation and blocks
    // What a row stands for, by its cells, in the order the calculation tests them.
    enum class RowKind { Blank, Filler, BlockReference, KeepsValues, RecipeWithIngredients, Food };
    RowKind KindOfRow(int32_t row, QString *amount = nullptr, QString *measure = nullptr) const;
    // A web database keeps the names its foods had; the grid then flags a rename
    // instead of writing it.
    virtual bool IsWebDatabase(DBCC *db) const;
    void markRow(int32_t row, int32_t errorCode, bool relative);
    void markForRefresh(int32_t row);
    int16_t mBlockNestingDepth = 0;
    int16_t mIngredientNestingDepth = 0;

    // ---- Day and meal subtotals
    int16_t mNumDays = 0;
    bool mIsSelectedAnalysis = false;
    // Each heading's subtotal with what it was summed from, kept between passes.
    struct KeptSubtotals;
    std::shared_ptr<KeptSubtotals> mKeptSubtotals;

    // ---- Recalculation pass
    std::unique_ptr<GridTimer> mRecalcTimer;
    bool mRecalcPending = false;
    float mRawTotalWeight = -32.0f;
    int16_t mPassDayCount = 0;
    int16_t mPassDataRowCount = 0;
    bool mEnabled = true;
    // A pass is under way (a box it shows may run a nested event loop).
    bool mPassRunning = false;
    // In a background pass: true when the pass must give way (the next one is
    // then scheduled).
    bool CheckPoint(bool background);
    // The pass's yield or moisture step on the summed total.
    void ApplyYieldAndMoisture(Composition &total);

    // ---- Analysis basis, group methods and overrides of the total
    // The pane's values replaced the total's water.
    bool mWaterOverridden = false;
    // A food calculated by the open database for an amount text in grams; all
    // unknown at that weight without a database.
    std::shared_ptr<Composition> CalcMappedFood(const QString &foodKey, float grams) const;
    void ApplyCalcMethod(int16_t method, const QString &mapToId, Composition &total);
    void ApplyOverridesPane(Composition &total);
    void ApplyIngredientStatement(DocumentControl &doc, Composition &total);
    void ApplyFinalMoisture(DocumentControl &doc, int16_t method, Composition &total);
    void ApplyIngredientListTransforms(DocumentClass &doc, Composition &total);

    // ---- The NutrientValue contract and the document-facing members
    int32_t mStyle = 0;
    bool mIsModifyDesign = false;
    bool mIsBackgroundRecalc = true;
    int32_t mIListNutId = 0;
    // A document key read as a single-precision value; unknown when missing.
    float DocumentValue(const QString &key) const;

    // ---- Serves and yield
    bool mIsNumberOfServes = false;
    bool mIsYieldPercent = true;
    bool mIsMoisturePercent = false;
    QString mServesText;
    QString mServesPerPackText;
    QString mYieldText;
    QString mServesButtonCaption = QStringLiteral("Number of serves");
    QString mYieldButtonCaption = QStringLiteral("Yield (%)");
    bool mYieldWizardEnabled = true;
    ServeBox mFocusedBox = ServeBox::None;
    // The weight of the total as the last pass left it; unknown without one.
    float TotalWeight() const;
    void BoxChanged();
    void SetBoxText(QString &box, const QString &text);

    // ---- Selected-nutrient column and ingredient highlighting
    int32_t mNutrient = -1;
    std::unique_ptr<GridTimer> mNutrientTimer;
    // Writes the row's cell text and heading boldness where they differ.
    void WriteNutrientCell(int32_t row, int32_t NutId);

    // ---- Find quantity, weight change, scale and retention factors
    std::shared_ptr<GridToolWindows> mToolWindows = std::make_shared<GridToolWindows>();
    // The open retention-factors window; it clears this when it unloads.
    RetentionFactorsWindow *mRFDlg = nullptr;
    // Halvings of the search under way.
    int32_t mBisectSteps = 0;
    // The scale and weight-change tools write the serves and yield boxes as
    // typing does (their change handlers store, recalculate and mark).
    void WriteServesBox(const QString &text);
    void WriteYieldBox(const QString &text);
};
