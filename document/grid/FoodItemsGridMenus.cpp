// The grid's edit menu as the view's rules leave it: the items by name with
// their captions, their states set just before the menu opens, and the commands
// this view carries (row kinds through the editing side, the four Select
// commands, the compound-ingredient flag and the grid lines).
#include "document/grid/FooditemsArrayCore.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"

namespace {

const QString kFoodItemsGridMenusModule = QStringLiteral("FooditemsArray");

// Each number goes to DebugMod::RunEntryPoint together with the module and the handler's name, and
// no two handlers here share one, so a new handler needs a number of its own.
constexpr int32_t kProcRowTypeFoods = 1513001;
constexpr int32_t kProcRowTypeIngredients = 1513002;
constexpr int32_t kProcRowTypeAdditions = 1513003;
constexpr int32_t kProcSelectAll = 1513004;
constexpr int32_t kProcSelectRow = 1513005;
constexpr int32_t kProcSelectDay = 1513006;
constexpr int32_t kProcSelectMeal = 1513007;
constexpr int32_t kProcCompound = 1513008;
constexpr int32_t kProcShowGridLines = 1513009;
constexpr int32_t kProcPromptButton = 1513010;

// The result has to match the key in the defaults table letter for letter, "ShowGridLines(1)" for
// index 1. With any other spelling the non-const MenuItem would add a blank item instead of
// finding this one.
QString gridLinesItem(int32_t index)
{
    return QStringLiteral("ShowGridLines(%1)").arg(index);
}

// The edit menu's items with their captions and their states at design: the
// top item, the never-shown ones and a few the menu's update shows start hidden.
const QMap<QString, GridMenuItem> &defaultMenuItems()
{
    // Built once, on the first call, and handed out as const. The controls copy items from it into
    // their own mMenuItems, so a state set in one control never reaches the table or another
    // control.
    static const QMap<QString, GridMenuItem> items = [] {
        QMap<QString, GridMenuItem> m;
        auto add = [&m](const char *name, const char *caption, bool visible = true) {
            GridMenuItem item;
            item.caption = QString::fromUtf8(caption);
            item.visible = visible;
            m.insert(QString::fromLatin1(name), item);
        };
        // Separators have no caption (the menu draws a line).
        add("EditMenu", "EditMenu", false);
        add("PIPWarningsMenu", "PIP Warnings");
        add("PIPShowAsResolvedToggle", "Resolved");
        // Set through the map after the insert because add takes only a caption and the visible
        // flag. An add of the same name further down would replace the item and lose the tick.
        m[QStringLiteral("PIPShowAsResolvedToggle")].checked = true;
        add("PIPFollowupToggle", "Follow-up Required");
        add("PIPResolveCmd", "Resolve");
        add("GotoNextWarningCmd", "Goto Next Warning");
        add("PIPSep", "");
        add("EditOpen", "&Open");
        add("EditEditCmd", "&Edit");
        add("EditOpenInNewWindow", "Open in &New Window", false);
        add("SetAsCompoundIngredForFoodLabel", "Set as Compound Ingredient");
        add("RetentionFactorsCmd", "Set Retention &Factors");
        add("AfterOpenEditSep", "");
        add("EditUndoCmd", "Can't &Undo");
        add("EditRedoCmd", "Can't &Redo");
        add("AfterUndoRedoSep", "");
        add("EditCutCmd", "Cu&t");
        add("EditCopyCmd", "&Copy");
        add("EditPasteCmd", "&Paste");
        add("EditDeleteCmd", "&Delete");
        add("AfterCutCopyPasteSep", "");
        add("EditInsertCmd", "&Insert Row");
        add("DeleteRowCmd", "Delete Row");
        add("AfterInsertDeleteSep", "");
        add("RowTypeFoods", "Foods", false);
        add("RowTypeIngredients", "Ingredients", false);
        add("RowTypeAdditions", "Additions", false);
        add("RowTypeSeparator", "-", false);
        add("AfterRowTypesSep", "", false);
        add("SelectMenu", "&Select");
        add("SelectAllCmd", "&All");
        add("SelectRowCmd", "&Row");
        add("SelectDayCmd", "&Day");
        add("SelectMealCmd", "&Meal");
        add("AfterSelectSep", "");
        add("EditPrintCmd", "Print...", false);
        add("EditScaleCmd", "&Scale To...", false);
        add("MultiplyByMenu", "&Multiply By");
        add("MultiplyByOtherCmd", "&Other...", false);
        add("DivideByMenu", "&Divide By");
        add("DivideByOtherCmd", "&Other...", false);
        // The number in the key is the factor itself, not a position: factor 50 gives
        // "MultiplyByCmd(50)" and "DivideByCmd(50)", both with the caption "50". The joined key is
        // a temporary that lives until add returns, which is long enough since add copies the
        // text.
        for (const int factor : {2, 3, 4, 5, 6, 7, 8, 9, 10, 50}) {
            const QByteArray number = QByteArray::number(factor);
            add(("MultiplyByCmd(" + number + ")").constData(), number.constData());
            add(("DivideByCmd(" + number + ")").constData(), number.constData());
        }
        add("EditFillDownCmd", "Fill", false);
        add("AfterFillSep", "", false);
        add("FindQtyCmd", "Find Quantity...");
        add("AllowQuantitySep", "", false);
        add("AllowFoodSelectionsFromDatasourcesCmd", "Allow Food Selections from Data Sources", false);
        add("ModifyFoodSelectionsCmd", "Modify Food Selection Data Sources...", false);
        add("AfterFodSelectionsSep", "");
        add("ShowGridlinesMenu", "Show &Grid Lines");
        add("ShowGridLines(0)", "Horizontal Lines Only");
        // A doubled ampersand shows as one "&" in the menu; a single one would mark the next
        // character as the shortcut key.
        add("ShowGridLines(1)", "Horizontal && Vertical Lines");
        add("ShowGridLines(2)", "No Grid Lines");
        add("FoodItemsHeaderMenu", "Columns");
        return m;
    }();
    return items;
}

} // namespace

// Gives write access to this control's own item. The first call copies in the defaults, and a name
// found in neither place gets a new blank item, so a misspelt name goes unnoticed. The callers
// here finish with one reference before they ask for the next.
GridMenuItem &FooditemsArrayCore::MenuItem(const QString &name)
{
    if (!mMenuDefaultsSet) {
        mMenuDefaultsSet = true;
        const QMap<QString, GridMenuItem> &defaults = defaultMenuItems();
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            if (!mMenuItems.contains(it.key()))
                mMenuItems.insert(it.key(), it.value());
    }
    return mMenuItems[name];
}

// A const control cannot fill its map, so a name not yet there is answered from the defaults
// table. The result is a copy: changing it does not change the menu.
GridMenuItem FooditemsArrayCore::MenuItem(const QString &name) const
{
    return mMenuItems.value(name, defaultMenuItems().value(name));
}

// Works out the states afresh from the current row and selection, overwriting what earlier clicks
// left in these items. Items not named here keep the state they had.
void FooditemsArrayCore::UpdateMenuStates()
{
    const int32_t row = Model().Row();
    const int32_t rowSel = Model().RowSel();
    // The count includes heading row 0, so the last used row is used - 1: with used at 4 the food
    // rows are 1 to 3, and with used at 1 there is nothing to select.
    const int32_t used = UsedRowCount();

    GridMenuItem &compound = MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel"));
    compound.enabled = IsCurrentRowDocument();
    compound.visible = true;
    // The range test must stand before the cell is read. The tick follows the row's own cell, in
    // either letter case; any text other than TRUE leaves it off.
    compound.checked = row > 0 && row < RowCount() &&
                       Model().TextMatrix(row, CompoundFlag).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;

    // The row kinds are set by keys only: their items stay hidden.
    GridMenuItem &foods = MenuItem(QStringLiteral("RowTypeFoods"));
    foods.enabled = Editing().CanSetAsFoods();
    foods.checked = Editing().SelectionHasFoods(row, rowSel);
    foods.visible = false;
    GridMenuItem &ingredients = MenuItem(QStringLiteral("RowTypeIngredients"));
    ingredients.enabled = Editing().CanSetAsIngredients();
    ingredients.checked = Editing().SelectionHasIngredients(row, rowSel);
    ingredients.visible = false;
    GridMenuItem &additions = MenuItem(QStringLiteral("RowTypeAdditions"));
    additions.enabled = Editing().CanSetAsAdditions();
    additions.checked = Editing().SelectionHasAdditions(row, rowSel);
    additions.visible = false;
    MenuItem(QStringLiteral("RowTypeSeparator")).visible = false;

    GridMenuItem &all = MenuItem(QStringLiteral("SelectAllCmd"));
    all.enabled = used > 1;
    all.visible = IsNotInterviewMode();
    GridMenuItem &wholeRows = MenuItem(QStringLiteral("SelectRowCmd"));
    wholeRows.enabled = row > 0 && row < used;
    wholeRows.visible = true;
    GridMenuItem &day = MenuItem(QStringLiteral("SelectDayCmd"));
    day.enabled = !FindDayName(row).isEmpty();
    day.visible = IsColVisible(Day);
    GridMenuItem &meal = MenuItem(QStringLiteral("SelectMealCmd"));
    meal.enabled = !FindMealName(row).isEmpty();
    meal.visible = IsColVisible(Meal);

    MenuItem(QStringLiteral("ShowGridlinesMenu")).visible = true;
    for (int32_t i = 0; i < 3; ++i) {
        GridMenuItem &item = MenuItem(gridLinesItem(i));
        item.visible = true;
        item.enabled = true;
        // The tag, not the index, holds the style number, so the three tags must differ or two
        // items would be ticked at once.
        item.checked = item.tag.trimmed().toInt() == Screen().GridLines();
    }
}

void FooditemsArrayCore::RowTypeFoods_Click()
{
    DebugMod::RunEntryPoint(kProcRowTypeFoods, kFoodItemsGridMenusModule, QStringLiteral("RowTypeFoods_Click"), [&] {
        // Tested again here because a key can bring the command without UpdateMenuStates having
        // just set the item's enabled state. The other two row kinds do the same.
        if (Editing().CanSetAsFoods())
            Editing().SetSelectionAsFoods();
    });
}

void FooditemsArrayCore::RowTypeIngredients_Click()
{
    DebugMod::RunEntryPoint(kProcRowTypeIngredients, kFoodItemsGridMenusModule, QStringLiteral("RowTypeIngredients_Click"), [&] {
        if (Editing().CanSetAsIngredients())
            Editing().SetSelectionAsIngredients();
    });
}

void FooditemsArrayCore::RowTypeAdditions_Click()
{
    DebugMod::RunEntryPoint(kProcRowTypeAdditions, kFoodItemsGridMenusModule, QStringLiteral("RowTypeAdditions_Click"), [&] {
        if (Editing().CanSetAsAdditions())
            Editing().SetSelectionAsAdditions();
    });
}

// Selects from column 0 to the last column. Nothing is clamped here: the callers make sure that
// first is at least 1 and last is not above it.
void FooditemsArrayCore::selectRows(int32_t first, int32_t last)
{
    Model().Select(first, 0, last, Model().Cols() - 1);
}

void FooditemsArrayCore::SelectAllCmd_Click()
{
    DebugMod::RunEntryPoint(kProcSelectAll, kFoodItemsGridMenusModule, QStringLiteral("SelectAllCmd_Click"), [&] {
        // Comes before the rows are counted, since committing an open edit can change which rows
        // are in use.
        Editing().CommitCellEdit(true);
        WER::ReportAssert(RowCount() > 1, QStringLiteral("FooditemsArray.SelectAllCmd_Click"));
        if (RowCount() <= 1)
            return;
        // With no used rows the count is 1 and 1 - 1 would select the heading row; max keeps the
        // selection on row 1. With a count of 8 it selects rows 1 to 7.
        selectRows(1, std::max(1, UsedRowCount() - 1));
    });
}

void FooditemsArrayCore::SelectRowCmd_Click()
{
    DebugMod::RunEntryPoint(kProcSelectRow, kFoodItemsGridMenusModule, QStringLiteral("SelectRowCmd_Click"),
                            [&] { SelectWholeRows(); });
}

void FooditemsArrayCore::SelectWholeRows()
{
    // Widens the columns and leaves both row ends as they are, so a selection made upwards from
    // row 6 to row 3 keeps its direction.
    Model().Select(Model().Row(), 0, Model().RowSel(), Model().Cols() - 1);
}

void FooditemsArrayCore::SelectDayCmd_Click()
{
    DebugMod::RunEntryPoint(kProcSelectDay, kFoodItemsGridMenusModule, QStringLiteral("SelectDayCmd_Click"), [&] {
        const int32_t row = Model().Row();
        // Starts no lower than the grid's last row, then climbs to the row that names the day.
        // Reaching 0 means that no day stands above, and nothing is selected.
        int32_t start = std::min(row, RowCount() - 1);
        while (start > 0 && dayname(start).isEmpty())
            --start;
        WER::ReportAssert(start > 0, QStringLiteral("FooditemsArray.SelectDayCmd_Click"));
        if (start <= 0)
            return;
        const int32_t used = UsedRowCount();
        // The search can start below the current row because the climb found no day name between
        // start and there. With days on rows 1 and 9 and 15 as the used count, row 4 selects 1 to
        // 8 and row 10 selects 9 to 14.
        int32_t next = row + 1;
        while (next < used && dayname(next).isEmpty())
            ++next;
        selectRows(start, std::max(start, std::min(next, used) - 1));
    });
}

void FooditemsArrayCore::SelectMealCmd_Click()
{
    DebugMod::RunEntryPoint(kProcSelectMeal, kFoodItemsGridMenusModule, QStringLiteral("SelectMealCmd_Click"), [&] {
        const int32_t row = Model().Row();
        int32_t start = std::min(row, RowCount() - 1);
        while (start > 0 && MealName(start).isEmpty())
            --start;
        WER::ReportAssert(start > 0, QStringLiteral("FooditemsArray.SelectMealCmd_Click"));
        if (start <= 0)
            return;
        const int32_t used = UsedRowCount();
        int32_t next = row + 1;
        // A meal ends at the next meal name or at the next day name, whichever comes first. With a
        // meal on row 2 and a new day on row 6, row 4 selects rows 2 to 5.
        while (next < used && MealName(next).isEmpty() && dayname(next).isEmpty())
            ++next;
        selectRows(start, std::max(start, std::min(next, used) - 1));
    });
}

void FooditemsArrayCore::SetAsCompoundIngredForFoodLabel_Click()
{
    DebugMod::RunEntryPoint(kProcCompound, kFoodItemsGridMenusModule, QStringLiteral("SetAsCompoundIngredForFoodLabel_Click"), [&] {
        const int32_t r = Model().Row();
        if (r <= 0 || r >= RowCount())
            return;
        GridMenuItem &item = MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel"));
        // The new value is the opposite of the item's tick, not of the cell, so UpdateMenuStates
        // must have set the tick for this row first. A row holding FALSE is unticked, and the
        // click then writes TRUE.
        item.checked = !item.checked;
        const bool compound = item.checked;
        // Saved before the cell is written, so that the undo state holds the old flag.
        UndoRecorder().SaveState(QStringLiteral("option change"), r, Model().Col());
        Model().SetTextMatrix(r, CompoundFlag, compound ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        SetDirty(true);
        Model().SetCellFontBold(r, Food, compound);
        // The row is recalculated once its new flag is in the cell. As no other row changed,
        // Refresh2 gets false where the meal sort passes true for a full recalculation.
        CalcRow(DB(), r, true, false);
        Refresh2(false, false);
    });
}

void FooditemsArrayCore::ShowGridLines_Click(int16_t index)
{
    DebugMod::RunEntryPoint(kProcShowGridLines, kFoodItemsGridMenusModule, QStringLiteral("ShowGridLines_Click"), [&] {
        // Without this test an index of 3 would make MenuItem add a blank "ShowGridLines(3)" item.
        if (index < 0 || index > 2)
            return;
        const int16_t style = int16_t(MenuItem(gridLinesItem(index)).tag.trimmed().toInt());
        Screen().SetGridLines(style);
        // The setting keeps just whether the style is other than 0: styles 1 and 2 are both stored
        // as true.
        Win32API::WriteSettingBool(QStringLiteral("General"), QStringLiteral("GridLines"), style != 0);
    });
}

void FooditemsArrayCore::Prompt_ButtonClick(int16_t index)
{
    DebugMod::RunEntryPoint(kProcPromptButton, kFoodItemsGridMenusModule, QStringLiteral("Prompt_ButtonClick"),
                            [&] { Editing().PromptButtonAction(index); });
}
