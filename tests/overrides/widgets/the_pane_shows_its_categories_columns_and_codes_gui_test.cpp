// What the Overrides tab shows and how its list and codes answer the user: the
// category list beside a tree longer than the grid and its click, the columns
// by variant and calculation method, a load that leaves the pane unmodified and
// a store that writes both properties, and the presence codes set by a letter
// or a picker click.
#include "OverridesPaneFixture.h"

#include "common/ProductVariant.h"
#include "document/widgets/DocumentControl.h"
#include "overrides/widgets/OverridesBaseOnSetUC.h"
#include "ui/controls/ListBoxEx.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QLineEdit>
#include <QPushButton>

namespace OverridesShownTest {
namespace {

using namespace OverridesPaneTest;

// The tests act on the overrides pane through its own widgets and then compare three places: the
// grid's cells, the pane's nutrient values and the document's properties. Categories() reads the
// category names from the tree, while ClickCategory() finds the same name in the side list and
// clicks it. Tests on code rows first give the nutrient a code and call Refresh2(), because such a
// row is listed while it carries one, and then look the row up with RowOf(). A value of -32 stands
// for no override, so tests write it to empty a nutrient before a key or click.
class Shown : public OverridesTab {
protected:
    // A click on the category's item in the list, as the user makes it.
    void ClickCategory(const QString &name)
    {
        // Item i of the list is row i of the list's own grid, with no header row to skip, unlike
        // the tree, whose row 0 holds the column headings.
        ListBoxEx *list = pane()->NutrientCategories();
        for (int32_t i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == name) {
                GridView *rows = list->Grid();
                // Scrolled into view first, because the click goes to a pixel position in the
                // viewport and must land on this item.
                rows->ShowCell(i, 0);
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->CellRectPixels(i, 0).center());
                QCoreApplication::processEvents();
                return;
            }
        // FAIL() returns from this helper alone, so the calling test runs on after a missing name
        // and its own checks fail as well.
        FAIL() << "no category " << name.toStdString();
    }
    QStringList Categories() const
    {
        QStringList names;
        // Starts at 1 to pass over the heading row. A row whose data is -1 is a category.
        for (int32_t r = 1; r < cells()->Rows(); ++r)
            if (cells()->RowData(r).ToInt32() == -1)
                names << cells()->TextMatrix(r, ColName);
        return names;
    }
};

TEST_F(Shown, ATreeLongerThanTheGridHasItsCategoriesListedBesideIt)
{
    ListBoxEx *list = pane()->NutrientCategories();
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(Categories().size(), 2);
    // Equal counts are required before the loop, which uses the list's index on Categories() and
    // would otherwise run past its end.
    ASSERT_EQ(list->ListCount(), Categories().size());
    for (int32_t i = 0; i < list->ListCount(); ++i)
        EXPECT_EQ(list->List(i), Categories()[i]);
    // QRect::right() is the last pixel inside the rectangle, so the grid must start on the next
    // one: a list at x 0 and 100 wide has right() 99 and the grid begins at 100, with no gap or
    // overlap.
    EXPECT_EQ(grid()->x(), list->geometry().right() + 1);
}

TEST_F(Shown, ANameTheColumnCutsShowsWholeUnderTheMouse)
{
    // The longest name of the tree is wider than the 2500 twips the column keeps.
    int32_t row = -1;
    // Length is counted in characters, and the first of equally long names wins because the
    // comparison is strict.
    for (int32_t r = 1; r < cells()->Rows(); ++r)
        if (row < 0 || cells()->TextMatrix(r, ColName).size() > cells()->TextMatrix(row, ColName).size())
            row = r;
    const QString name = cells()->TextMatrix(row, ColName);
    // The character count says nothing about pixels, so the name is measured in the grid's font.
    // If it fitted the column, the tooltip check would prove nothing about cut names.
    ASSERT_GT(grid()->fontMetrics().horizontalAdvance(name), grid()->CellRectPixels(1, ColName).width());
    grid()->ShowCell(row, ColName);
    const QRect cell = grid()->CellRectPixels(row, ColName);
    // The event carries the point twice, in viewport and in screen coordinates. sendEvent()
    // delivers it before returning, so the text can be read at once without waiting for a hover
    // delay.
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid()->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid()->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), name);
    // The tooltip is shared by the whole application, so it is hidden before other tests run.
    QToolTip::hideText();
}

TEST_F(Shown, AClickOnAFoldedCategoryUnfoldsItAndGoesToItsFirstNutrient)
{
    const QString second = Categories().at(1);
    int32_t row = -1;
    for (int32_t r = 1; r < cells()->Rows(); ++r)
        if (cells()->RowData(r).ToInt32() == -1 && cells()->TextMatrix(r, ColName) == second)
            row = r;
    // Folded by hand, so that the expanded state checked below can come only from the click.
    cells()->SetIsCollapsed(row, GridCodes::OutlineCollapsed);
    ClickCategory(second);
    EXPECT_EQ(cells()->IsCollapsed(row), GridCodes::OutlineExpanded);
    // The first nutrient is the row right under its category. The cursor goes there, while the
    // category's own row becomes the top one, so the heading stays in view.
    EXPECT_EQ(cells()->Row(), row + 1);
    EXPECT_EQ(cells()->Col(), ColOverride);
    EXPECT_EQ(grid()->TopRow(), row);
}

TEST_F(Shown, TheColumnsFollowTheVariantAndTheCalculationMethod)
{
    struct Case {
        const char *program;
        int16_t method;
        bool defaultHidden;
        bool resultHidden;
        const char *header;
    };
    const Case cases[] = {
        {"cibolux", 0, false, false, "Override"}, {"cibolux", 1, false, false, "Override"},
        {"cibolux", 2, true, false, "Value"},     {"cibolux", 3, true, false, "Value"},
        {"menuvo", 0, true, true, "Value"},
    };
    // The program name is global to the process. It is put back after the loop, and the loop must
    // keep to EXPECT checks, since a failing ASSERT would return early and leave the last variant
    // set for later tests.
    const QString before = MainModule::ProgramName();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.program << " " << c.method);
        MainModule::SetProgramName(QLatin1String(c.program));
        // Program name and method are both in place before the analyses are handed over, and the
        // columns are checked right after that call.
        doc()->setDataProperty(QStringLiteral("CalcMethod"), Variant(c.method));
        pane()->SetDefaultAnalysesA(std::make_shared<Composition>());
        EXPECT_EQ(cells()->ColHidden(ColDefault), c.defaultHidden);
        EXPECT_EQ(cells()->ColHidden(ColResult), c.resultHidden);
        EXPECT_EQ(cells()->TextMatrix(0, ColOverride), QLatin1String(c.header));
    }
    MainModule::SetProgramName(before);
}

TEST_F(Shown, ALoadLeavesThePaneCleanAndAStoreWritesBothProperties)
{
    doc()->setDataProperty(QStringLiteral("Moisture"), Variant(12.5f));
    // Update() with the document alone loads from it. The call further down, with true as its
    // second argument, stores into it.
    pane()->Update(doc());
    EXPECT_EQ(pane()->MoistureTB()->text(), QStringLiteral("12.5"));
    EXPECT_FALSE(pane()->Dirty());
    EXPECT_EQ(pane()->DataSource(), QStringLiteral("doc"));
    EXPECT_EQ(pane()->DocControl(), doc());

    // The box is emptied so that the store has to write -32, the value for no moisture, over the
    // 12.5 loaded above.
    pane()->MoistureTB()->clear();
    pane()->setNutrientValue(CalcTest::Protein, -1, 8);
    // Called by name through the meta-object, so a wrong name or argument type shows up at run
    // time and not when compiling. The direct connection runs it inside this statement, which lets
    // the next lines read the result.
    QMetaObject::invokeMethod(pane(), "Update", Qt::DirectConnection, Q_ARG(DocumentControl *, doc()), Q_ARG(bool, true),
                              Q_ARG(bool, false));
    EXPECT_FLOAT_EQ(doc()->DataProperty(QStringLiteral("Moisture")).ToSingle(), -32.0f);
    const Variant stored = doc()->DataProperty(QStringLiteral("Overrides"));
    ASSERT_TRUE(stored.IsArray());
    // Element 1 of the stored array is itself an array, the nutrient ids. Its bounds are read from
    // the array and the upper one is included.
    const VariantArray &ids = stored.Array().At(1).Array();
    QList<int32_t> written;
    for (int32_t i = ids.LBound(); i <= ids.UBound(); ++i)
        written << ids.At(i).ToInt32();
    // Two zero entries come before the real ids, so one override gives three entries.
    EXPECT_EQ(written, (QList<int32_t>{0, 0, CalcTest::Protein}));
    EXPECT_FALSE(pane()->Dirty());
}

TEST_F(Shown, ALetterOrAPickerClickSetsAnAllergensCode)
{
    const int32_t allergen = FirstOfType(2);
    ASSERT_GE(allergen, 0);
    // Listed while it carries a code.
    pane()->setNutrientValue(allergen, -1, -2);
    pane()->Refresh2();
    const int32_t row = RowOf(allergen);
    ASSERT_GT(row, 0);
    // A letter that is accepted moves the cursor one row down, so a row must exist below this one.
    ASSERT_LT(row, cells()->Rows() - 1);
    grid()->setFocus();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float stored;
        bool moves;
    };
    // M and Shift+C both store -8 and move on. Y with Ctrl is not taken as a letter: the value
    // stays -32 and the cursor stays put.
    const Case cases[] = {{Qt::Key_M, {}, -8, true},
                          {Qt::Key_C, Qt::ShiftModifier, -8, true},
                          {Qt::Key_Y, Qt::ControlModifier, -32, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.key));
        pane()->setNutrientValue(allergen, -1, -32);
        // Selected again for every case, because an accepted letter has moved the cursor away.
        cells()->Select(row, ColOverride, row, ColOverride);
        QTest::keyClick(grid(), c.key, c.modifiers);
        EXPECT_FLOAT_EQ(float(pane()->NutrientValue(allergen, -1)), c.stored);
        EXPECT_EQ(cells()->Row(), c.moves ? row + 1 : row);
    }

    // The picker hangs by the cell; "Maybe" clicked stores -8 and leaves the cursor.
    pane()->setNutrientValue(allergen, -1, -32);
    cells()->Select(row, ColOverride, row, ColOverride);
    CodePicker *picker = pane()->YesNoLFTip();
    ASSERT_TRUE(picker->isVisible());
    // An allergen has its own picker, and the one for yes-or-no rows must stay hidden.
    EXPECT_FALSE(pane()->YesNoTip()->isVisible());
    QTest::mouseClick(picker->Options()[2], Qt::LeftButton);
    EXPECT_FLOAT_EQ(float(pane()->NutrientValue(allergen, -1)), -8.0f);
    EXPECT_EQ(cells()->TextMatrix(row, ColOverride), QStringLiteral("Maybe"));
    EXPECT_EQ(cells()->Row(), row);
    // The focus must still be on the grid after the click, so that the keyboard goes on working
    // there.
    EXPECT_TRUE(grid()->hasFocus());
}

TEST_F(Shown, EachKindOfCodeRowTakesOnlyItsOwnLetters)
{
    const int32_t yesNo = FirstOfType(3);
    const int32_t suitability = FirstOfType(4);
    ASSERT_GE(yesNo, 0);
    ASSERT_GE(suitability, 0);
    for (int32_t id : {yesNo, suitability})
        pane()->setNutrientValue(id, -1, -2);
    pane()->Refresh2();
    struct Case {
        const char *what;
        int32_t id;
        Qt::Key key;
        float stored;
        const char *shown;
    };
    // The same letter stores a different code by row type: Y gives -11 on a suitability row and -1
    // on a yes-or-no row, though both show "Yes". L is refused on the yes-or-no row, so its value
    // stays -32.
    const Case cases[] = {{"Y on a suitability row", suitability, Qt::Key_Y, -11, "Yes"},
                          {"N on a suitability row", suitability, Qt::Key_N, -12, "No"},
                          {"L on a yes-or-no row", yesNo, Qt::Key_L, -32, ""},
                          {"Y on a yes-or-no row", yesNo, Qt::Key_Y, -1, "Yes"}};
    grid()->setFocus();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t row = RowOf(c.id);
        ASSERT_GT(row, 0);
        pane()->setNutrientValue(c.id, -1, -32);
        // Value and text are both emptied, so a refused key can be told from a leftover of the
        // setup: after L the cell must still be blank.
        cells()->SetTextMatrix(row, ColOverride, QString());
        cells()->Select(row, ColOverride, row, ColOverride);
        QTest::keyClick(grid(), c.key);
        EXPECT_FLOAT_EQ(float(pane()->NutrientValue(c.id, -1)), c.stored);
        EXPECT_EQ(cells()->TextMatrix(row, ColOverride), QLatin1String(c.shown));
    }
}

TEST_F(Shown, SetAllUnknownToNoGivesEveryEmptyAllergenNo)
{
    // Two allergens listed, their codes then removed: both unknown, their cells empty.
    QList<int32_t> allergens;
    const std::shared_ptr<::Nutrients> catalogue = control->Nutrients();
    for (int16_t i = 0; i < catalogue->count() && allergens.size() < 2; ++i)
        if (catalogue->items(i)->IsAllergen && catalogue->items(i)->DataType == 2)
            allergens << catalogue->items(i)->id;
    ASSERT_EQ(allergens.size(), 2);
    // The codes are there to get both rows listed. They are taken away after Refresh2(), with no
    // second refresh, so the rows remain in the grid without a value.
    for (int32_t id : allergens)
        pane()->setNutrientValue(id, -1, -1);
    pane()->Refresh2();
    for (int32_t id : allergens) {
        pane()->setNutrientValue(id, -1, -32);
        cells()->SetTextMatrix(RowOf(id), ColOverride, QString());
    }
    grid()->setFocus();
    // The cursor is put on row 1 first, so that selecting the allergen's cell is a change of cell
    // even if it was already current.
    cells()->Select(1, ColOverride, 1, ColOverride);
    grid()->ShowCell(RowOf(allergens[0]), ColOverride);
    cells()->Select(RowOf(allergens[0]), ColOverride, RowOf(allergens[0]), ColOverride);
    ASSERT_TRUE(pane()->YesNoLFTip()->isVisible());
    QPushButton *command = pane()->SetAllergensToNoCmd();
    // click() does nothing on a disabled button, so the command has to be enabled before it is
    // used.
    ASSERT_TRUE(command->isEnabled());
    command->click();
    for (int32_t id : allergens) {
        EXPECT_FLOAT_EQ(float(pane()->NutrientValue(id, -1)), -2.0f);
        EXPECT_EQ(cells()->TextMatrix(RowOf(id), ColOverride), QStringLiteral("No"));
    }
    // With no unknown allergen left the command has nothing to do and turns itself off.
    EXPECT_FALSE(command->isEnabled());
}

} // namespace
} // namespace OverridesShownTest
