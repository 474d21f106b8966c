// The "Map Ingredients/Foods To Foods" window driven as a user drives it, over
// the shipped sample foods: the unmapped items listed, a typed character
// opening the editor with the food list below the cell, Enter storing the
// chosen food (or unknown on the list's header position), Shift+Enter moving
// on, the keys of "Calc" and "Maps to Food", a click on a food, the automatic
// search, the find box, the position text, a document deleted meanwhile, an
// empty list, and the handlers silent while an error report is under way.
#include "MappingWindowFixture.h"

#include <QCheckBox>
#include <QPushButton>

namespace the_mapping_window_maps_items_to_foods {
namespace {

using namespace MappingWindowTest;

// Adds items to a test database, opens MapIngredientsForm on it and sends real keys and clicks to
// the grid, the edit box, the food list and the find box. Results are checked twice: Shown gives
// what the grid displays, and Stored reads the document's CalcMethod, MapTo and CObj back from the
// database. Items must be added before Open, which loads them. The food list filters and the
// automatic search run on after the key that started them, so the tests wait for them before
// choosing a food or typing on.
const QString kButterSalted = QStringLiteral("Butter,salted");

class TheMappingWindow : public MappingWindow {};

TEST_F(TheMappingWindow, OpensOnTheUnmappedItemsAndShowsEveryItemWhenUnticked)
{
    // The second value of an item is its stored calculation method: 1 shows as M, 2 as 0 and 3 as
    // U, and an item with 0 is not listed at all. Without a value it is 1.
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    db.Add({QStringLiteral("Mapped butter"), 1, QString::number(butter)});
    db.Add({QStringLiteral("Water"), 2});
    db.Add({QStringLiteral("Mystery"), 3});
    db.Add({QStringLiteral("Cake"), 0});
    Open();
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Map Ingredients/Foods To Foods"));
    EXPECT_TRUE(Form().ShowNotMappedIngredientsToggle()->isChecked());
    EXPECT_FALSE(Form().ShowInUseIngredientsToggle()->isChecked());
    // Mapped butter has its food and Water is settled as zero, so neither counts as unmapped.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Butter"), QStringLiteral("Mystery")}));
    // Row 0 holds the headings, so the first item is row 1.
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Grid().Col(), Col::MapsToFoodCol);
    EXPECT_EQ(Grid().TextMatrix(0, Col::IngredientCol), QStringLiteral("Ingredient"));
    EXPECT_EQ(Grid().TextMatrix(0, Col::CalcCol), QStringLiteral("Calc"));
    EXPECT_EQ(Grid().TextMatrix(0, Col::MapsToFoodCol), QStringLiteral("Maps to Food"));
    EXPECT_TRUE(Grid().ColHidden(Col::IdCol));
    EXPECT_EQ(Shown(1), QStringLiteral("M|"));
    EXPECT_EQ(Shown(2), QStringLiteral("U|"));
    EXPECT_EQ(Form().Info()->text(), QStringLiteral(" 1 of 2."));

    QTest::mouseClick(Form().ShowNotMappedIngredientsToggle(), Qt::LeftButton);
    // The list is in name order, not in the order of adding, and Cake stays out even now.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Butter"), QStringLiteral("Mapped butter"),
                                    QStringLiteral("Mystery"), QStringLiteral("Water")}));
    EXPECT_EQ(Shown(2), QStringLiteral("M|Butter"));
    EXPECT_EQ(Shown(4), QStringLiteral("0|"));
}

TEST_F(TheMappingWindow, ATypedCharacterOpensTheEditorWithTheFoodListBelowTheCell)
{
    db.Add({QStringLiteral("Butter")});
    db.Add({QStringLiteral("Cream")});
    Open();
    EXPECT_FALSE(Form().EditBox()->isVisible());
    // The key goes to the grid, which opens the box and passes the character on, so the first
    // letter is not lost.
    QTest::keyClick(Cells(), Qt::Key_B);
    ASSERT_TRUE(Form().EditBox()->isVisible());
    EXPECT_TRUE(Foods().isVisible());
    EXPECT_EQ(Form().EditBox()->text(), QStringLiteral("b"));
    EXPECT_EQ(Foods().Filter(), QStringLiteral("b"));
    EXPECT_TRUE(Form().EditBox()->hasFocus());
    // The edit box covers the cell; the list hangs under it.
    const QRect cell = Cells()->CellRectPixels(1, Col::MapsToFoodCol);
    // The cell's rectangle is in viewport coordinates, while the box and the list are placed in
    // the form, so the corner is mapped before they are compared.
    const QPoint cellTopLeft = Cells()->viewport()->mapTo(&Form(), cell.topLeft());
    EXPECT_NEAR(Form().EditBox()->x(), cellTopLeft.x(), 4);
    EXPECT_NEAR(Form().EditBox()->y(), cellTopLeft.y(), 4);
    EXPECT_GE(Foods().y(), cellTopLeft.y() + cell.height());
    EXPECT_NEAR(Foods().x(), Form().EditBox()->x(), 1);
    // A typed character is itself the search text, so no automatic search is waiting to replace
    // it.
    EXPECT_FALSE(Form().StartEditTimer()->isActive());
}

TEST_F(TheMappingWindow, EnterStoresTheChosenFoodAndMovesToTheNextItem)
{
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    const int32_t cream = db.Add({QStringLiteral("Cream")});
    Open();
    QTest::keyClick(Cells(), Qt::Key_B);
    // The box has the focus by now, so the rest of the word is typed there and not into the grid.
    QTest::keyClicks(Form().EditBox(), QStringLiteral("utter"));
    // Both conditions are needed: a finished search may still belong to a shorter text, and HitRow
    // gives -1 while the name is absent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Foods().IsFilterComplete() && HitRow(kButterSalted) > 0; }, 5000));
    Foods().setListIndex(HitRow(kButterSalted));
    const QString key = Foods().foodid();
    // Ties the list to the database's food names: both must give the same key, which starts with
    // the number of the sample's data source.
    ASSERT_EQ(key, SampleKey(kButterSalted));
    ASSERT_TRUE(key.startsWith(QStringLiteral("1028:")));
    QTest::keyClick(Form().EditBox(), Qt::Key_Return);

    // The last field is empty now: storing a new food also clears the document's CObj, which held
    // "cached" before.
    EXPECT_EQ(Stored(butter), QStringLiteral("1|%1|").arg(key));
    EXPECT_EQ(Shown(1), QStringLiteral("M|") + kButterSalted);
    // The editor moved on to the next item, which has no food: it searches by itself.
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_TRUE(Form().EditBox()->isVisible());
    // The search may be waiting for its timer, running, or already over when this is read; the
    // last operand covers the third case.
    EXPECT_TRUE(Form().StartEditTimer()->isActive() || Form().Searchlabel()->isVisible() || WaitForAutoSearch());
    // Moving on to an item, even with a search started for it, stores nothing in it.
    EXPECT_EQ(Stored(cream), QStringLiteral("1||cached"));
}

// The list's header position means no food: unknown. With Shift, Enter only
// moves on.
TEST_F(TheMappingWindow, EnterOnTheHeaderStoresUnknownAndShiftEnterStoresNothing)
{
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    const int32_t cheese = db.Add({QStringLiteral("Cheese")});
    db.Add({QStringLiteral("Cream")});
    Open();
    QTest::keyClicks(Cells(), QStringLiteral("b"));
    QTest::keyClicks(Form().EditBox(), QStringLiteral("utter"));
    // With at least one food found, unknown is the result of choosing the header and not of an
    // empty list.
    ASSERT_TRUE(WaitForHits(1));
    Foods().setListIndex(0);
    QTest::keyClick(Form().EditBox(), Qt::Key_Return);
    // Unknown is method 3, with both the food and CObj emptied.
    EXPECT_EQ(Stored(butter), QStringLiteral("3||"));
    EXPECT_EQ(Shown(1), QStringLiteral("U|"));
    ASSERT_EQ(Grid().Row(), 2);

    // Moving on started an automatic search, and that would overwrite text typed too early. It
    // ends with its text selected or the box empty, so the typing below replaces what it left.
    ASSERT_TRUE(WaitForAutoSearch());
    QTest::keyClicks(Form().EditBox(), QStringLiteral("butter"));
    ASSERT_TRUE(WaitForHits(1));
    // A food is chosen on purpose: plain Enter would store it, so an unchanged record shows that
    // Shift made the difference.
    Foods().setListIndex(1);
    QTest::keyClick(Form().EditBox(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Stored(cheese), QStringLiteral("1||cached"));
    EXPECT_EQ(Shown(2), QStringLiteral("M|"));
    EXPECT_EQ(Grid().Row(), 3);
}

TEST_F(TheMappingWindow, TheCalcColumnTakesZeroAndUnknownOnly)
{
    struct Case {
        Qt::Key key;
        // The %1 takes the id of the item mapped to; texts without it are left as they are by arg.
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        {Qt::Key_U, QStringLiteral("3||"), QStringLiteral("U|")},
        {Qt::Key_0, QStringLiteral("2||"), QStringLiteral("0|")},
        {Qt::Key_M, QStringLiteral("1|%1|cached"), QStringLiteral("M|Butter")},
        {Qt::Key_I, QStringLiteral("1|%1|cached"), QStringLiteral("M|Butter")},
    };
    // With method 0 Butter is not listed, yet the others can map to it; the grid therefore has
    // four rows and not five.
    const int32_t butter = db.Add({QStringLiteral("Butter"), 0});
    QVector<int32_t> ids;
    for (int i = 0; i < 4; ++i)
        ids << db.Add({QStringLiteral("Item %1").arg(i), 1, QString::number(butter)});
    Open();
    // The four items are mapped, so the default view would hide them.
    QTest::mouseClick(Form().ShowNotMappedIngredientsToggle(), Qt::LeftButton);
    // ids[i] must belong to row i + 1. The names Item 0 to Item 3 sort in the order they were
    // added, and the fatal check keeps the loop within the rows.
    ASSERT_EQ(Names().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Case &c = cases[i];
        Click(i + 1, Col::CalcCol);
        ASSERT_EQ(Grid().Col(), Col::CalcCol);
        QTest::keyClick(Cells(), c.key);
        EXPECT_EQ(Stored(ids[i]), c.stored.arg(butter)) << i;
        EXPECT_EQ(Shown(i + 1), c.shown) << i;
        EXPECT_FALSE(Form().EditBox()->isVisible()) << i;
    }
}

// Delete and F2 act in "Maps to Food" only; a click on the name lands in "Calc".
TEST_F(TheMappingWindow, DeleteAndF2ActInMapsToFoodOnly)
{
    const int32_t butter = db.Add({QStringLiteral("Butter"), 0});
    const int32_t item = db.Add({QStringLiteral("Item"), 1, QString::number(butter)});
    Open();
    QTest::mouseClick(Form().ShowNotMappedIngredientsToggle(), Qt::LeftButton);
    ASSERT_EQ(Names(), QStringList{QStringLiteral("Item")});

    // A click on the name is moved to "Calc", so both turns end in the same column and must leave
    // the same record.
    for (int32_t col : {int32_t(Col::IngredientCol), int32_t(Col::CalcCol)}) {
        Click(1, col);
        EXPECT_EQ(Grid().Col(), Col::CalcCol) << col;
        QTest::keyClick(Cells(), Qt::Key_Delete);
        QTest::keyClick(Cells(), Qt::Key_F2);
        EXPECT_EQ(Stored(item), QStringLiteral("1|%1|cached").arg(butter)) << col;
        EXPECT_FALSE(Form().EditBox()->isVisible()) << col;
    }

    Click(1, Col::MapsToFoodCol);
    QTest::keyClick(Cells(), Qt::Key_F2);
    EXPECT_TRUE(Form().EditBox()->isVisible());
    // The box offers the item's own name as the search text, not the name of the food it maps to.
    EXPECT_EQ(Form().EditBox()->text(), QStringLiteral("Item"));
    QTest::keyClick(Form().EditBox(), Qt::Key_Escape);
    EXPECT_FALSE(Form().EditBox()->isVisible());
    EXPECT_EQ(Stored(item), QStringLiteral("1|%1|cached").arg(butter));
    // The same key that did nothing in "Calc" now stores unknown and removes the mapping.
    QTest::keyClick(Cells(), Qt::Key_Delete);
    EXPECT_EQ(Stored(item), QStringLiteral("3||"));
    EXPECT_EQ(Shown(1), QStringLiteral("U|"));
}

TEST_F(TheMappingWindow, AClickOnAFoodOnTheLastRowReopensTheEditorThere)
{
    db.Add({QStringLiteral("Apple")});
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    Open();
    // Rows follow the names, so Butter is row 2 and there is no row after it to move to.
    Click(2, Col::MapsToFoodCol);
    QTest::keyClicks(Cells(), QStringLiteral("b"));
    QTest::keyClicks(Form().EditBox(), QStringLiteral("utter"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Foods().IsFilterComplete() && HitRow(kButterSalted) > 0; }, 5000));
    GridView *hits = Foods().Foods();
    const int32_t row = HitRow(kButterSalted);
    // The food is scrolled into view first, since a click at the centre of a cell out of view
    // would miss it.
    hits->ShowCell(row, 1);
    QTest::mouseClick(hits->viewport(), Qt::LeftButton, {}, hits->CellRectPixels(row, 1).center());

    EXPECT_EQ(Stored(butter), QStringLiteral("1|%1|").arg(SampleKey(kButterSalted)));
    EXPECT_EQ(Shown(2), QStringLiteral("M|") + kButterSalted);
    // Enter would go on to a next item; here there is none, so the row stays and the box opens
    // again with the name of the food just stored.
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_TRUE(Form().EditBox()->isVisible());
    EXPECT_EQ(Form().EditBox()->text(), kButterSalted);
    EXPECT_TRUE(Cells()->hasFocus());
}

// The search drops the name's first word until the list offers two foods or
// more, and then offers the list's search text and a space, all selected.
TEST_F(TheMappingWindow, TheAutomaticSearchStopsAtTheFirstTryWithTwoHits)
{
    struct Case {
        QString name;
        QString searched; // the word the offered text holds
        QString dropped;  // a word it must not hold ("" none)
    };
    // For "Qwzx butter" the full name finds fewer than two foods, so "qwzx" is dropped and
    // "butter" is tried. "Milk whole" finds enough at once and keeps both words.
    const Case cases[] = {
        {QStringLiteral("Butter"), QStringLiteral("butter"), QString()},
        {QStringLiteral("Qwzx butter"), QStringLiteral("butter"), QStringLiteral("qwzx")},
        {QStringLiteral("Milk whole"), QStringLiteral("milk whole"), QString()},
    };
    for (const Case &c : cases)
        db.Add({c.name});
    Open();
    const QStringList names = Names();
    for (const Case &c : cases) {
        // The grid sorts the names, so the row is looked up and not taken from the order of cases;
        // 1 is added for the heading row.
        const int32_t row = int32_t(names.indexOf(c.name)) + 1;
        Click(row, Col::MapsToFoodCol);
        // Space opens the box and starts the automatic search; it is not taken as a typed
        // character.
        QTest::keyClick(Cells(), Qt::Key_Space);
        ASSERT_TRUE(Form().EditBox()->isVisible()) << c.name.toStdString();
        ASSERT_TRUE(WaitForAutoSearch()) << c.name.toStdString();
        const QString offered = Form().EditBox()->text();
        // ListCount includes the list's header, so one is taken off to count foods.
        EXPECT_GE(Foods().ListCount() - 1, 2) << c.name.toStdString();
        EXPECT_EQ(offered, Foods().Filter() + QLatin1Char(' ')) << c.name.toStdString();
        EXPECT_TRUE(offered.toLower().contains(c.searched)) << offered.toStdString();
        if (!c.dropped.isEmpty()) {
            EXPECT_FALSE(offered.toLower().contains(c.dropped)) << offered.toStdString();
        }
        // With the whole text selected, the user's next key replaces the offer.
        EXPECT_EQ(Form().EditBox()->selectedText(), offered) << c.name.toStdString();
        // Closes the box without storing, so the next name starts from a closed editor.
        QTest::keyClick(Form().EditBox(), Qt::Key_Escape);
    }
}

// A name with no food anywhere empties the box and the list's search text.
TEST_F(TheMappingWindow, TheAutomaticSearchFindingNothingLeavesTheBoxEmpty)
{
    db.Add({QStringLiteral("Qwzx vvqq")});
    Open();
    QTest::keyClick(Cells(), Qt::Key_Space);
    // Both words are tried and dropped before the search gives up, so the wait covers more than
    // one try.
    ASSERT_TRUE(WaitForAutoSearch());
    EXPECT_EQ(Form().EditBox()->text(), QString());
    EXPECT_EQ(Foods().Filter(), QString());
}

TEST_F(TheMappingWindow, TheFindBoxGoesToTheFirstItemAtOrAfterTheText)
{
    // The order ignores case: Apple 1, banana 2, Butter 3, Cream 4, flour 5. A case-sensitive sort
    // would put banana after Cream.
    for (const char *name : {"Apple", "banana", "Butter", "Cream", "flour"})
        db.Add({QString::fromLatin1(name)});
    Open();
    struct Case {
        const char *typed;
        // The first row whose name does not sort before the text, ignoring case: "BUTTERZ" comes
        // after Butter and before Cream, so it lands on 4.
        int32_t row;
    };
    // Each text typed afresh.
    for (const Case &c : {Case{"c", 4}, Case{"BU", 3}, Case{"apple", 1}, Case{"BUTTERZ", 4}, Case{"b", 2},
                          Case{"fl", 5}, Case{"Ba", 2}}) {
        // Clearing goes back to the first item, so a result cannot be left over from the text
        // before.
        Form().FindBox()->clear();
        QTest::keyClicks(Form().FindBox(), QString::fromLatin1(c.typed));
        EXPECT_EQ(Grid().Row(), c.row) << c.typed;
        // The grid moves but the focus stays, or the second letter of a text would go to the grid.
        EXPECT_TRUE(Form().FindBox()->hasFocus()) << c.typed;
    }
    // A text that sorts after every name leaves the row; an empty one goes to the first item.
    Click(3, Col::MapsToFoodCol);
    Form().FindBox()->setText(QStringLiteral("zz"));
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Form().Info()->text(), QStringLiteral(" 3 of 5."));
    Form().FindBox()->clear();
    EXPECT_EQ(Grid().Row(), 1);
}

TEST_F(TheMappingWindow, ThePositionTextCountsTheItems)
{
    // Enough items that row 60 is out of view when the grid is scrolled to the top.
    db.AddMany(120);
    Open();
    ASSERT_EQ(Names().size(), 120);
    // The row is set on the model, without a click, so the text and the colour must follow the
    // model's current row.
    Grid().SetRow(3);
    EXPECT_EQ(Form().Info()->text(), QStringLiteral(" 3 of 120."));
    // The current item's name stands out; the one left goes back.
    EXPECT_EQ(Grid().CellBackColor(3, Col::IngredientCol), QColor(200, 200, 200));
    // An invalid colour means that the cell has none of its own.
    EXPECT_FALSE(Grid().CellBackColor(1, Col::IngredientCol).isValid());
    // The edited row stays within the first eight rows in view.
    Grid().SetRow(60);
    // Puts the edited row out of view, so F2 has to scroll.
    Cells()->SetTopRow(1);
    QTest::keyClick(Cells(), Qt::Key_F2);
    // Row 60 becomes the eighth row in view: 60 - 7 = 53.
    EXPECT_EQ(Cells()->TopRow(), 53);
}

// A document another user deleted meanwhile: the items are loaded again and
// nothing is stored.
TEST_F(TheMappingWindow, AnItemDeletedMeanwhileReloadsTheListAndStoresNothing)
{
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    const int32_t cream = db.Add({QStringLiteral("Cream")});
    Open();
    // Deleted directly in the database, so the window still lists the item when the key arrives.
    db.Execute(QStringLiteral("DELETE FROM Documents WHERE ID=%1").arg(butter));
    ASSERT_EQ(Grid().Row(), 1);
    // On a document that still exists this key would store unknown.
    QTest::keyClick(Cells(), Qt::Key_Delete);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Cream")});
    EXPECT_EQ(Stored(butter), QStringLiteral("(gone)"));
    // Cream has moved up to row 1 by the reload; the key must not act on it instead.
    EXPECT_EQ(Stored(cream), QStringLiteral("1||cached"));
    // Counts the rows to show that the failed store did not bring the document back.
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE ID=%1").arg(butter)),
              QStringList{QStringLiteral("0")});
}

// With no item listed the editor never opens and the storing keys do nothing.
TEST_F(TheMappingWindow, WithNoItemListedNothingOpensOrStores)
{
    const int32_t butter = db.Add({QStringLiteral("Butter"), 0});
    const int32_t mapped = db.Add({QStringLiteral("Mapped"), 1, QString::number(butter)});
    Open();
    // Butter is kept out by its method and Mapped by the ticked box, so the heading row alone is
    // left.
    EXPECT_EQ(Grid().Rows(), 1);
    EXPECT_LE(Grid().Row(), 0);
    EXPECT_EQ(Form().Info()->text(), QStringLiteral(" 0 of 0."));
    // Covers the keys that open the editor, start the search, or store unknown or zero.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_B, Qt::Key_F2, Qt::Key_Delete, Qt::Key_U, Qt::Key_0})
        QTest::keyClick(Cells(), key);
    // Gives a timer started by one of the keys time to fire, so a late opening would be seen
    // below.
    QTest::qWait(30);
    EXPECT_FALSE(Form().EditBox()->isVisible());
    EXPECT_FALSE(Form().StartEditTimer()->isActive());
    EXPECT_EQ(Stored(mapped), QStringLiteral("1|%1|cached").arg(butter));
}

TEST_F(TheMappingWindow, EveryHandlerIsSilentWhileAnErrorReportIsUnderWay)
{
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    db.Add({QStringLiteral("Cream")});
    Open();
    // The flag is global, so it is raised only after Open and lowered again before the checks.
    DebugMod::ReportingOrClosing = true;
    QTest::keyClick(Cells(), Qt::Key_B);
    QTest::keyClick(Cells(), Qt::Key_Delete);
    QTest::keyClicks(Form().FindBox(), QStringLiteral("cr"));
    QTest::mouseClick(Form().ShowNotMappedIngredientsToggle(), Qt::LeftButton);
    // Read into locals while the flag is still up, so the values show what the silent handlers
    // left.
    const bool editorShown = Form().EditBox()->isVisible();
    const int32_t row = Grid().Row();
    DebugMod::ReportingOrClosing = false;
    EXPECT_FALSE(editorShown);
    // "cr" would otherwise have moved to Cream in row 2.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Stored(butter), QStringLiteral("1||cached"));
}

TEST_F(TheMappingWindow, DisableUIDisablesTheWindowAndEveryControl)
{
    db.Add({QStringLiteral("Butter")});
    Open();
    Form().DisableUI();
    EXPECT_FALSE(Form().isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{Cells(), Form().EditBox(), &Foods(), Form().FindBox(),
                                                       Form().CloseCmd(), Form().RefreshCmd(),
                                                       Form().ShowNotMappedIngredientsToggle(),
                                                       Form().ShowInUseIngredientsToggle()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// The database control's command: the window modally on the control's
// database, closed by "&Close".
TEST_F(TheMappingWindow, ShowModalOpensTheWindowOnTheControlsDatabase)
{
    db.Add({QStringLiteral("Butter")});
    // A control of its own, without the fixture's Open: ShowModal builds the window itself.
    DBCC control;
    control.SetDatabasePath(db.Path());
    QStringList seen;
    // ShowModal returns only when the window closes, so the hook has to read the window and press
    // Close from inside; without the click the test would not end.
    MapIngredientsForm::SetShownHook([&](MapIngredientsForm &form) {
        // The texts are copied out here because they are compared after the window has closed.
        seen = QStringList{form.Grid().TextMatrix(1, Col::IngredientCol), form.Info()->text()};
        QTest::mouseClick(form.CloseCmd(), Qt::LeftButton);
    });
    MapIngredientsForm::ShowModal(control);
    // The hook refers to the local seen and must not outlive this test.
    MapIngredientsForm::SetShownHook(nullptr);
    // If the hook had not run, seen would be empty and this would fail.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Butter"), QStringLiteral(" 1 of 1.")}));
}

} // namespace
} // namespace the_mapping_window_maps_items_to_foods
