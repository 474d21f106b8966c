// The control is built of the parts its code names: the grid showing the core's
// cells, the editor's pop-ups set up at load, the pane with its boxes and
// buttons, the hidden parts, the text measurer and the edit menu's items.
#include "FoodGridControlFixture.h"

#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "ui/controls/TextWidthCtl.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace FoodGridControlTest;

namespace {

// Walks a table of the named parts and checks each for its class and its shown state, then
// spot-checks a few captions and the model link. Adding, renaming or hiding a part in the control
// means changing its row in the table.
TEST(FoodItemsControlParts, EveryPartIsThereUnderItsName)
{
    QWidget form;
    // The control is parented to the form on the stack, which deletes it at the end of the test,
    // so nothing here deletes it by hand.
    auto *control = new FooditemsArray(&form);
    struct Part {
        const char *name;
        const char *type;
        bool shown;
    };
    // Each row gives object name, class name and whether the part is shown when the control itself
    // is. The pop-ups and helper parts, such as FIGridEditCtrl or Calendar, must start hidden.
    const Part parts[] = {
        {"FoodItemsGrid", "GridView", true},        {"FIGridEditCtrl", "QLineEdit", false},
        {"FIEditLB", "FoodList2", false},           {"FIMeasuresLB", "MeasuresListBox", false},
        {"Calendar", "QCalendarWidget", false},     {"Prompt", "QWidget", false},
        {"Pane", "QFrame", true},                   {"ServesButton", "QPushButton", true},
        {"Serves", "QLineEdit", true},              {"YieldButton", "QPushButton", true},
        {"Yield", "QLineEdit", true},               {"YieldWizard", "QPushButton", true},
        {"ServesPerPackLabel", "QLabel", true},     {"ServesPerPackBox", "QLineEdit", true},
        {"NutrientColToggle", "QPushButton", false}, {"QuickCodeCmd", "QPushButton", false},
        {"Info", "QLineEdit", true},                {"pane1", "QWidget", false},
        {"TextWidthCtl", "TextWidthCtl", false},    {"DDButton", "QPushButton", false},
    };
    for (const Part &part : parts) {
        SCOPED_TRACE(part.name);
        auto *child = OwnPart(*control, QString::fromLatin1(part.name));
        // The assert ends the whole test at the first missing part, because the next lines
        // dereference the pointer.
        ASSERT_NE(child, nullptr);
        // The class is matched by its meta-object name and base classes count too, so the QWidget
        // rows for Prompt and pane1 accept any kind of widget, while FIEditLB has to be a
        // FoodList2 or derive from it.
        EXPECT_TRUE(child->inherits(part.type));
        // The form is never shown, so isVisible would be false for all parts. isVisibleTo asks
        // instead whether the part would appear once the control does.
        EXPECT_EQ(child->isVisibleTo(control), part.shown);
    }
    // The table compares class names as text; the cast also proves the C++ type behind
    // FIMeasuresLB.
    EXPECT_NE(dynamic_cast<MeasuresListBox *>(control->findChild<QWidget *>(QStringLiteral("FIMeasuresLB"))), nullptr);
    // The addresses are compared, so the grid has to show the core's own model; another model with
    // equal cells would fail.
    EXPECT_EQ(control->Grid()->Model(), &control->Core().Model());
    EXPECT_EQ(OwnPart<QLineEdit>(*control, QStringLiteral("Info"))->isReadOnly(), true);
    // These lookups are dereferenced unchecked. They rely on the loop above having already stopped
    // the test if a part of that name were missing.
    EXPECT_EQ(control->findChild<QPushButton *>(QStringLiteral("ServesButton"))->text(), QStringLiteral("Number of serves"));
    EXPECT_EQ(control->findChild<QPushButton *>(QStringLiteral("YieldButton"))->text(), QStringLiteral("Yield (%)"));
    EXPECT_EQ(control->findChild<QLabel *>(QStringLiteral("ServesPerPackLabel"))->text(), QStringLiteral("Serves per pack:"));
}

// Builds a control with no form and no document, so what is checked here has to come from
// construction alone.
TEST(FoodItemsControlParts, TheLoadSetsUpThePopupsAndTheMeasurer)
{
    FooditemsArray control;
    const auto *foods = control.findChild<FoodList2 *>(QStringLiteral("FIEditLB"));
    ASSERT_NE(foods, nullptr);
    EXPECT_EQ(foods->RegKey(), QStringLiteral("EditFoods"));
    EXPECT_TRUE(foods->IsShowOptionsButton());
    EXPECT_EQ(foods->Mode(), 0);
    EXPECT_EQ(control.findChild<QCalendarWidget *>(QStringLiteral("Calendar"))->selectedDate(), QDate::currentDate());
    auto *measurer = control.findChild<TextWidthCtl *>(QStringLiteral("TextWidthCtl"));
    // The measurer gets the control's font first, so that both widths below are taken in the same
    // font.
    measurer->SetFont(control.font());
    // Passing the measurer as the paint device makes the metrics use its resolution, the same one
    // the conversion below divides by. The trailing spaces of the text count towards the width.
    const qreal pixels = QFontMetricsF(control.font(), measurer).horizontalAdvance(QStringLiteral("Quantity   "));
    // TextWidth answers in twips, 1440 to the inch: pixels divided by dots per inch gives inches,
    // times 1440 gives twips. At 96 dots per inch, 64 pixels become 960. The tolerance is one
    // twip, for rounding.
    EXPECT_NEAR(measurer->TextWidth(QStringLiteral("Quantity   ")), pixels * 1440.0 / measurer->logicalDpiX(), 1.0);
}

// Pins the top level of the edit menu, separators included, then samples captions and data of
// single items found by name.
TEST(FoodItemsControlParts, TheEditMenuCarriesItsItemsByName)
{
    FooditemsArray control;
    // A submenu such as MultiplyByMenu counts as one entry here; its own items, such as
    // MultiplyByCmd(50), are not in this list.
    const QStringList top{QStringLiteral("PIPWarningsMenu"), QStringLiteral("PIPSep"), QStringLiteral("EditOpen"),
                          QStringLiteral("EditEditCmd"), QStringLiteral("EditOpenInNewWindow"),
                          QStringLiteral("SetAsCompoundIngredForFoodLabel"), QStringLiteral("RetentionFactorsCmd"),
                          QStringLiteral("AfterOpenEditSep"), QStringLiteral("EditUndoCmd"), QStringLiteral("EditRedoCmd"),
                          QStringLiteral("AfterUndoRedoSep"), QStringLiteral("EditCutCmd"), QStringLiteral("EditCopyCmd"),
                          QStringLiteral("EditPasteCmd"), QStringLiteral("EditDeleteCmd"),
                          QStringLiteral("AfterCutCopyPasteSep"), QStringLiteral("EditInsertCmd"),
                          QStringLiteral("DeleteRowCmd"), QStringLiteral("AfterInsertDeleteSep"),
                          QStringLiteral("RowTypeFoods"), QStringLiteral("RowTypeIngredients"),
                          QStringLiteral("RowTypeAdditions"), QStringLiteral("AfterRowTypesSep"),
                          QStringLiteral("SelectMenu"), QStringLiteral("AfterSelectSep"), QStringLiteral("EditPrintCmd"),
                          QStringLiteral("EditScaleCmd"), QStringLiteral("MultiplyByMenu"), QStringLiteral("DivideByMenu"),
                          QStringLiteral("EditFillDownCmd"), QStringLiteral("AfterFillSep"), QStringLiteral("FindQtyCmd"),
                          QStringLiteral("AllowQuantitySep"), QStringLiteral("AllowFoodSelectionsFromDatasourcesCmd"),
                          QStringLiteral("ModifyFoodSelectionsCmd"), QStringLiteral("AfterFodSelectionsSep"),
                          QStringLiteral("ShowGridlinesMenu"), QStringLiteral("FoodItemsHeaderMenu")};
    QStringList names;
    for (const QAction *action : control.EditMenu()->actions())
        names << action->objectName();
    // Comparing the whole list at once makes a missing, an extra and a moved item fail alike.
    EXPECT_EQ(names, top);
    // The ampersand marks the access key and the text after the tab is displayed as the shortcut.
    EXPECT_EQ(control.MenuAction(QStringLiteral("EditUndoCmd"))->text(), QStringLiteral("Can't &Undo\tCtrl+Z"));
    // A doubled ampersand is drawn as one plain ampersand instead of marking an access key.
    EXPECT_EQ(control.MenuAction(QStringLiteral("ShowGridLines(1)"))->text(), QStringLiteral("Horizontal && Vertical Lines"));
    EXPECT_EQ(control.MenuAction(QStringLiteral("MultiplyByCmd(50)"))->text(), QStringLiteral("50"));
    // The grid-line items carry their styles from the load.
    EXPECT_EQ(control.MenuAction(QStringLiteral("ShowGridLines(0)"))->data().toString(), QStringLiteral("4"));
    // The style is not the item's index: items 0, 1 and 2 carry 4, 1 and 0. Code handling a click
    // has to read the data, not the number in the name.
    EXPECT_EQ(control.MenuAction(QStringLiteral("ShowGridLines(1)"))->data().toString(), QStringLiteral("1"));
    EXPECT_EQ(control.MenuAction(QStringLiteral("ShowGridLines(2)"))->data().toString(), QStringLiteral("0"));
    // The "Columns" submenu is the menu that pops up over the headers.
    EXPECT_EQ(control.MenuAction(QStringLiteral("FoodItemsHeaderMenu"))->menu(), control.ColumnsMenu());
}

// Builds a fresh control for each program name, as the name has to be set before the control is
// constructed for this check.
TEST(FoodItemsControlParts, RetentionFactorsAreOfferedOnlyInTheCiboluxVariant)
{
    // The program name is shared by the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QString previous = MainModule::ProgramName();
    for (const auto &[program, offered] : {std::pair{QStringLiteral("menuvo"), false}, std::pair{QStringLiteral("cibolux"), true}}) {
        SCOPED_TRACE(program.toStdString());
        MainModule::SetProgramName(program);
        FooditemsArray control;
        EXPECT_EQ(control.Core().MenuItem(QStringLiteral("RetentionFactorsCmd")).visible, offered);
        // Where the item is not offered, the core's flag alone is not enough: the real menu action
        // has to be hidden as well.
        if (!offered) {
            EXPECT_FALSE(control.MenuAction(QStringLiteral("RetentionFactorsCmd"))->isVisible());
        }
    }
    MainModule::SetProgramName(previous);
}

} // namespace
