// The edit menu and its "Columns" submenu, which also pops up on its own over
// the column headers. Each item carries its name as its objectName; before a
// menu pops up the items take the states the core's rules left them in, and a
// click goes to the core's handler of the item (or the editing side's).
#include "document/grid/widgets/FooditemsArray.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "ui/grid/widgets/GridView.h"

#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"

#include <QMenu>
#include <functional>

namespace {

const QString kFooditemsArrayMenusModule = QStringLiteral("FooditemsArray");

// Builds the key of one item of a numbered group: "MultiplyByCmd" with 50 gives
// "MultiplyByCmd(50)". buildMenus and connectMenuCommands both go through it, so their names
// agree, and the core is asked for item states under the same form.
QString indexed(const QString &name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// Indexes of the multiply and divide items: the factor itself.
constexpr int kFactors[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 50};

} // namespace

// Adds an item and registers it in mActions under its name, the key by which connectMenuCommands
// finds it and mirrorMenuItems asks the core for its state. Names must therefore be unique over
// all menus: a second insert would replace the first, and the earlier item would no longer be
// updated. Returns the action so the caller can make it checkable.
QAction *FooditemsArray::addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut)
{
    // The shortcut is shown, not bound: the control's key handlers own the keys.
    QAction *action = menu->addAction(shortcut.isEmpty() ? caption : caption + QLatin1Char('\t') + shortcut);
    action->setObjectName(name);
    action->setProperty("Caption", caption);
    // mirrorMenuItems needs the shortcut by itself to put it behind a new caption; the action's
    // text holds the two joined by a tab.
    action->setProperty("Shortcut", shortcut);
    mActions.insert(name, action);
    return action;
}

// Separators are registered like items, so that the core's rules can hide a separator together
// with the group it closes.
void FooditemsArray::addSeparator(QMenu *menu, const QString &name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    mActions.insert(name, separator);
}

// The submenu and the action that opens it share one name, but mActions holds the action: hiding
// or disabling that entry governs the whole submenu. The parent menu owns the submenu.
QMenu *FooditemsArray::addSubmenu(QMenu *menu, const QString &name, const QString &caption)
{
    auto *submenu = new QMenu(caption, menu);
    submenu->setObjectName(name);
    QAction *action = menu->addMenu(submenu);
    action->setObjectName(name);
    action->setProperty("Caption", caption);
    mActions.insert(name, action);
    return submenu;
}

// Builds both menus once, with every item present whatever the document is; which ones show is
// settled by mirrorMenuItems before each pop-up. The order of the calls is the order on screen. A
// name changed here must change in connectMenuCommands and in the core's item states too.
void FooditemsArray::buildMenus()
{
    mEditMenu = new QMenu(QStringLiteral("EditMenu"), this);
    mEditMenu->setObjectName(QStringLiteral("EditMenu"));
    QMenu *m = mEditMenu;

    QMenu *pip = addSubmenu(m, QStringLiteral("PIPWarningsMenu"), QStringLiteral("PIP Warnings"));
    // Items that can carry a tick must be made checkable here, because mirrorMenuItems passes on
    // the checked state only to those.
    addItem(pip, QStringLiteral("PIPShowAsResolvedToggle"), QStringLiteral("Resolved"))->setCheckable(true);
    addItem(pip, QStringLiteral("PIPFollowupToggle"), QStringLiteral("Follow-up Required"))->setCheckable(true);
    addItem(pip, QStringLiteral("PIPResolveCmd"), QStringLiteral("Resolve"));
    addItem(pip, QStringLiteral("GotoNextWarningCmd"), QStringLiteral("Goto Next Warning"), QStringLiteral("F9"));
    addSeparator(m, QStringLiteral("PIPSep"));
    addItem(m, QStringLiteral("EditOpen"), QStringLiteral("&Open"), QStringLiteral("F4"));
    addItem(m, QStringLiteral("EditEditCmd"), QStringLiteral("&Edit"), QStringLiteral("F2"));
    addItem(m, QStringLiteral("EditOpenInNewWindow"), QStringLiteral("Open in &New Window"));
    addItem(m, QStringLiteral("SetAsCompoundIngredForFoodLabel"), QStringLiteral("Set as Compound Ingredient"))
        ->setCheckable(true);
    addItem(m, QStringLiteral("RetentionFactorsCmd"), QStringLiteral("Set Retention &Factors"))->setCheckable(true);
    addSeparator(m, QStringLiteral("AfterOpenEditSep"));
    // The undo and redo captions are starting texts; a caption from the core replaces them and
    // keeps the shortcut.
    addItem(m, QStringLiteral("EditUndoCmd"), QStringLiteral("Can't &Undo"), QStringLiteral("Ctrl+Z"));
    addItem(m, QStringLiteral("EditRedoCmd"), QStringLiteral("Can't &Redo"), QStringLiteral("Ctrl+Y"));
    addSeparator(m, QStringLiteral("AfterUndoRedoSep"));
    addItem(m, QStringLiteral("EditCutCmd"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
    addItem(m, QStringLiteral("EditCopyCmd"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    addItem(m, QStringLiteral("EditPasteCmd"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    addItem(m, QStringLiteral("EditDeleteCmd"), QStringLiteral("&Delete"), QStringLiteral("Del"));
    addSeparator(m, QStringLiteral("AfterCutCopyPasteSep"));
    addItem(m, QStringLiteral("EditInsertCmd"), QStringLiteral("&Insert Row"), QStringLiteral("Ctrl+I"));
    addItem(m, QStringLiteral("DeleteRowCmd"), QStringLiteral("Delete Row"));
    addSeparator(m, QStringLiteral("AfterInsertDeleteSep"));
    addItem(m, QStringLiteral("RowTypeFoods"), QStringLiteral("Foods"), QStringLiteral("Ctrl+Shift+F6"))
        ->setCheckable(true);
    addItem(m, QStringLiteral("RowTypeIngredients"), QStringLiteral("Ingredients"), QStringLiteral("Ctrl+Shift+F7"))
        ->setCheckable(true);
    addItem(m, QStringLiteral("RowTypeAdditions"), QStringLiteral("Additions"), QStringLiteral("Ctrl+Shift+F8"))
        ->setCheckable(true);
    addSeparator(m, QStringLiteral("AfterRowTypesSep"));
    QMenu *select = addSubmenu(m, QStringLiteral("SelectMenu"), QStringLiteral("&Select"));
    addItem(select, QStringLiteral("SelectAllCmd"), QStringLiteral("&All"));
    addItem(select, QStringLiteral("SelectRowCmd"), QStringLiteral("&Row"));
    addItem(select, QStringLiteral("SelectDayCmd"), QStringLiteral("&Day"));
    addItem(select, QStringLiteral("SelectMealCmd"), QStringLiteral("&Meal"));
    addSeparator(m, QStringLiteral("AfterSelectSep"));
    addItem(m, QStringLiteral("EditPrintCmd"), QStringLiteral("Print..."));
    addItem(m, QStringLiteral("EditScaleCmd"), QStringLiteral("&Scale To..."));
    QMenu *multiply = addSubmenu(m, QStringLiteral("MultiplyByMenu"), QStringLiteral("&Multiply By"));
    // The factor serves as both index and caption, so the group runs from 2 to 10 and then jumps
    // to 50; the index is not a position in the menu.
    for (const int factor : kFactors)
        addItem(multiply, indexed(QStringLiteral("MultiplyByCmd"), factor), QString::number(factor));
    addItem(multiply, QStringLiteral("MultiplyByOtherCmd"), QStringLiteral("&Other..."));
    QMenu *divide = addSubmenu(m, QStringLiteral("DivideByMenu"), QStringLiteral("&Divide By"));
    for (const int factor : kFactors)
        addItem(divide, indexed(QStringLiteral("DivideByCmd"), factor), QString::number(factor));
    addItem(divide, QStringLiteral("DivideByOtherCmd"), QStringLiteral("&Other..."));
    addItem(m, QStringLiteral("EditFillDownCmd"), QStringLiteral("Fill"));
    addSeparator(m, QStringLiteral("AfterFillSep"));
    addItem(m, QStringLiteral("FindQtyCmd"), QStringLiteral("Find Quantity..."));
    addSeparator(m, QStringLiteral("AllowQuantitySep"));
    addItem(m, QStringLiteral("AllowFoodSelectionsFromDatasourcesCmd"),
            QStringLiteral("Allow Food Selections from Data Sources"));
    addItem(m, QStringLiteral("ModifyFoodSelectionsCmd"), QStringLiteral("Modify Food Selection Data Sources..."));
    addSeparator(m, QStringLiteral("AfterFodSelectionsSep"));
    QMenu *lines = addSubmenu(m, QStringLiteral("ShowGridlinesMenu"), QStringLiteral("Show &Grid Lines"));
    // The doubled ampersand shows as a single one; a lone one would mark a shortcut letter. The
    // position in this list is the index handed to ShowGridLines_Click, 0 to 2.
    const QString lineCaptions[] = {QStringLiteral("Horizontal Lines Only"),
                                    QStringLiteral("Horizontal && Vertical Lines"), QStringLiteral("No Grid Lines")};
    for (int i = 0; i < 3; ++i)
        addItem(lines, indexed(QStringLiteral("ShowGridLines"), i), lineCaptions[i])->setCheckable(true);
    // Kept in a member because gridMouseUp also pops this submenu up by itself. It is a child of
    // the edit menu and is deleted with it.
    mColumnsMenu = addSubmenu(m, QStringLiteral("FoodItemsHeaderMenu"), QStringLiteral("Columns"));
    // The position in this list is the number the core receives: "&Day" is 0, "&Quantity" is 5,
    // "&Nutrient" is 8. Reordering the captions alone would tie them to other columns.
    const QString columnCaptions[] = {QStringLiteral("&Day"),      QStringLiteral("&Meal"),
                                      QStringLiteral("&Time"),     QStringLiteral("D&escription"),
                                      QStringLiteral("&Food/Ingredient"), QStringLiteral("&Quantity"),
                                      QStringLiteral("Fre&quency"), QStringLiteral("&Weight"),
                                      QStringLiteral("&Nutrient")};
    for (int i = 0; i < 9; ++i)
        addItem(mColumnsMenu, indexed(QStringLiteral("FoodItemsHeaderShowCmd"), i), columnCaptions[i])
            ->setCheckable(true);
    addSeparator(mColumnsMenu, QStringLiteral("SEP999"));
    addItem(mColumnsMenu, QStringLiteral("FoodItemsHeaderRenameCmd"), QStringLiteral("&Rename XXXXXXXXXXX Column"));
    // Has to come last, since it looks up the finished items in mActions.
    connectMenuCommands();
}

// Ties item names to commands through three routes: the core itself, the editing side and the
// grid's editor. Every command runs inside DebugMod::RunEntryPoint, so a new item should be wired
// through the helper below and not connected directly.
void FooditemsArray::connectMenuCommands()
{
    // Each click runs as its handler, reported under its item's name.
    auto on = [this](const QString &name, std::function<void()> command) {
        // An unknown name yields a null action, and Qt then connects nothing and only prints a
        // warning, so a misspelt name shows up as an item that does nothing when clicked.
        QAction *action = mActions.value(name);
        // triggered comes from the user's choice and not from setChecked, so the ticks
        // mirrorMenuItems sets run no command. Qt has already flipped the tick of a checkable item
        // when the command starts; the next mirroring sets it to the core's state.
        connect(action, &QAction::triggered, this, [name, command = std::move(command)] {
            DebugMod::RunEntryPoint(-1, kFooditemsArrayMenusModule, name + QStringLiteral("_Click"), command);
        });
    };
    // Handlers that capture this hold a reference to the core object itself, which must therefore
    // stay the same one for as long as the items can be clicked. The two helpers below are
    // captured by copy, because they are locals that end with this function.
    FooditemsArrayCore &core = Core();
    // The editing side may be replaced after the menus are built: it is asked for at each click.
    auto edit = [this]() -> FoodItemsGridEditing & { return Core().Editing(); };
    // The grid's own editor, for the items only it handles.
    auto editor = [this]() -> FoodItemsGridEditor & { return Core().Editor(); };
    on(QStringLiteral("EditOpen"), [editor] { editor().EditOpen_Click(); });
    on(QStringLiteral("EditOpenInNewWindow"), [editor] { editor().EditOpenInNewWindow_Click(); });
    on(QStringLiteral("EditEditCmd"), [editor] { editor().EditEditCmd_Click(); });
    on(QStringLiteral("DeleteRowCmd"), [editor] { editor().DeleteRowCmd_Click(); });
    on(QStringLiteral("EditFillDownCmd"), [editor] { editor().EditFillDownCmd_Click(); });
    on(QStringLiteral("PIPShowAsResolvedToggle"), [editor] { editor().PIPShowAsResolvedToggle_Click(); });
    on(QStringLiteral("PIPFollowupToggle"), [editor] { editor().PIPFollowupToggle_Click(); });
    on(QStringLiteral("PIPResolveCmd"), [editor] { editor().PIPResolveCmd_Click(); });
    on(QStringLiteral("GotoNextWarningCmd"), [editor] { editor().GotoNextWarningCmd_Click(); });
    on(QStringLiteral("AllowFoodSelectionsFromDatasourcesCmd"),
       [editor] { editor().AllowFoodSelectionsFromDatasourcesCmd_Click(); });
    on(QStringLiteral("ModifyFoodSelectionsCmd"), [editor] { editor().ModifyFoodSelectionsCmd_Click(); });
    on(QStringLiteral("SetAsCompoundIngredForFoodLabel"), [&core] { core.SetAsCompoundIngredForFoodLabel_Click(); });
    on(QStringLiteral("RetentionFactorsCmd"), [&core] { core.RetentionFactorsCmd_Click(); });
    on(QStringLiteral("EditUndoCmd"), [edit] { edit().EditUndo(); });
    on(QStringLiteral("EditRedoCmd"), [edit] { edit().EditRedo(); });
    on(QStringLiteral("EditCutCmd"), [edit] { edit().EditCut(); });
    on(QStringLiteral("EditCopyCmd"), [edit] { edit().EditCopy(); });
    on(QStringLiteral("EditPasteCmd"), [edit] { edit().EditPaste(); });
    on(QStringLiteral("EditDeleteCmd"), [edit] { edit().EditDelete(); });
    on(QStringLiteral("EditInsertCmd"), [edit] { edit().EditInsert(); });
    on(QStringLiteral("RowTypeFoods"), [&core] { core.RowTypeFoods_Click(); });
    on(QStringLiteral("RowTypeIngredients"), [&core] { core.RowTypeIngredients_Click(); });
    on(QStringLiteral("RowTypeAdditions"), [&core] { core.RowTypeAdditions_Click(); });
    on(QStringLiteral("SelectAllCmd"), [&core] { core.SelectAllCmd_Click(); });
    on(QStringLiteral("SelectRowCmd"), [&core] { core.SelectRowCmd_Click(); });
    on(QStringLiteral("SelectDayCmd"), [&core] { core.SelectDayCmd_Click(); });
    on(QStringLiteral("SelectMealCmd"), [&core] { core.SelectMealCmd_Click(); });
    on(QStringLiteral("EditScaleCmd"), [editor] { editor().EditScaleCmd_Click(); });
    on(QStringLiteral("FindQtyCmd"), [&core] { core.FindQtyCmd_Click(); });
    // Multiplying and dividing share one method, and the last argument tells them apart:
    // "MultiplyByCmd(4)" passes 4 and false, "DivideByCmd(4)" passes 4 and true. The factor is
    // captured by value, so each item keeps its own.
    for (const int factor : kFactors) {
        on(indexed(QStringLiteral("MultiplyByCmd"), factor), [edit, factor] { edit().MultiplyQuantities(float(factor), false); });
        on(indexed(QStringLiteral("DivideByCmd"), factor), [edit, factor] { edit().MultiplyQuantities(float(factor), true); });
    }
    for (int i = 0; i < 3; ++i)
        on(indexed(QStringLiteral("ShowGridLines"), i), [&core, i] { core.ShowGridLines_Click(int16_t(i)); });
    // The count matches the nine captions in buildMenus; a column added there needs this bound
    // raised as well.
    for (int i = 0; i < 9; ++i)
        on(indexed(QStringLiteral("FoodItemsHeaderShowCmd"), i), [&core, i] { core.FoodItemsHeaderShowCmd_Click(int16_t(i)); });
    on(QStringLiteral("FoodItemsHeaderRenameCmd"), [&core] { core.FoodItemsHeaderRenameCmd_Click(); });
}

// Copies the core's item states onto the actions. gridMouseUp calls it after the editor has chosen
// a menu and set its items, and before the pop-up, so that the menu opens with current states. The
// pass covers both menus whichever one opens. The variant's rule for retention factors comes after
// the loop, which would otherwise make the item visible again.
void FooditemsArray::mirrorMenuItems()
{
    const FooditemsArrayCore &core = Core();
    for (auto it = mActions.cbegin(); it != mActions.cend(); ++it) {
        const GridMenuItem item = core.MenuItem(it.key());
        QAction *action = it.value();
        // An empty caption means the core has no text of its own for the item, and the one from
        // buildMenus stays. Otherwise the shortcut is put back: "&Undo" on the item with Ctrl+Z
        // becomes "&Undo", a tab and "Ctrl+Z".
        if (!item.caption.isEmpty()) {
            const QString shortcut = action->property("Shortcut").toString();
            const QString text = shortcut.isEmpty() ? item.caption : item.caption + QLatin1Char('\t') + shortcut;
            if (action->text() != text)
                action->setText(text);
            if (QMenu *submenu = action->menu())
                submenu->setTitle(item.caption);
        }
        action->setVisible(item.visible);
        action->setEnabled(item.enabled);
        if (action->isCheckable())
            action->setChecked(item.checked);
        // The core's tag travels with the action as its data; nothing in the click wiring reads
        // it.
        action->setData(item.tag);
    }
    // Only the Cibolux variant sets retention factors.
    if (!MainModule::IsCibolux())
        mActions.value(QStringLiteral("RetentionFactorsCmd"))->setVisible(false);
}
