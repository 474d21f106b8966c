// A user edits the food-items grid as it stands in the document editor: typing a
// food's letters opens the text box and the food list over the cell, Esc leaves
// the cell as it was, Enter writes the chosen food and goes on to its quantity,
// a typed quantity is written with the measure the list offers, undo and redo
// take it back and bring it again, a frequency typed with "/" is daily and moves
// down, and Tab leaves the cell with what was typed.
#include "FoodGridControlFixture.h"

#include "common/ControlLookups.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>

namespace FoodGridControlTest {
namespace {

class UserTypesIntoCells : public GridCalcTest::GridCalcFixture, public ControlDriver {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        Place(form, false);
        if (HasFatalFailure())
            return;
        foodItems->Core().SetHost(&editor);
        foodItems->setDataSource(QStringLiteral("doc"));
        WriteRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
                   {QStringLiteral("Milk"), QStringLiteral("1 cup"), Milk}});
        // The food search's names, as the database's cache holds them.
        Publics::ResetGlobalArrays();
        addFoodName(QStringLiteral("Flour"), Flour);
        addFoodName(QStringLiteral("Milk"), Milk);
    }
    // One more food in the database's cache of names.
    static void addFoodName(const QString &name, const QString &key)
    {
        Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
        cache.names << name;
        cache.keys << key;
        cache.folders << QString();
        cache.dataSources << QStringLiteral("1001");
        cache.status.push_back(0);
        cache.icons.push_back(0);
    }
    void TearDown() override
    {
        Publics::ResetGlobalArrays();
        GridCalcFixture::TearDown();
    }

    QLineEdit *box() { return foodItems->EditBox(); }
    FoodList2 *foods() { return foodItems->findChild<FoodList2 *>(QStringLiteral("FIEditLB")); }
    MeasuresListBox *measures() { return foodItems->findChild<MeasuresListBox *>(QStringLiteral("FIMeasuresLB")); }
    // A cell of the grid in the control's pixels.
    QRect cellInControl(int32_t row, int32_t col)
    {
        return view().CellRectPixels(row, col).translated(viewport()->mapTo(foodItems, QPoint(0, 0)));
    }
    // Keys go where the focus is, as a user's do.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void doubleClick(int32_t row, int32_t col)
    {
        click(row, col);
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, centre(row, col));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, centre(row, col));
    }
    // The foods the list shows, from its first hit row down; the rows that make
    // a new document from a template follow them.
    QStringList listed()
    {
        QStringList names;
        for (int32_t row = 1; row < foods()->ListCount(); ++row) {
            const QString name = foods()->Foods()->Model()->TextMatrix(row, 1);
            if (!(name.startsWith(QLatin1String("New ")) && name.endsWith(QLatin1String("..."))))
                names << name;
        }
        return names;
    }
    // The list searches on its timer: true once it shows the names.
    bool waitForListed(const QStringList &names)
    {
        (void)QTest::qWaitFor([&] { return listed() == names; });
        EXPECT_EQ(listed(), names);
        return listed() == names;
    }
    // The list's row in the control's pixels.
    QPoint listRowCentre(int32_t row)
    {
        GridView *grid = foods()->Foods();
        return grid->CellRectPixels(row, 1).center();
    }
    void startAt(int32_t row, int32_t col)
    {
        click(row, col);
        ASSERT_EQ(core().Model().Row(), row);
        ASSERT_EQ(core().Model().Col(), col);
        ASSERT_TRUE(view().hasFocus());
    }
};

TEST_F(UserTypesIntoCells, AFoodsLettersOpenTheBoxAndTheListOverTheCell)
{
    startAt(3, Column::Food);
    type(QStringLiteral("mil"));
    ASSERT_TRUE(box()->isVisible());
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->text(), QStringLiteral("mil"));
    EXPECT_TRUE(core().Editor().IsEditing());
    // Inside the cell's grid lines.
    const QRect cell = cellInControl(3, Column::Food);
    EXPECT_TRUE(cell.contains(box()->geometry())) << "box " << box()->geometry().x() << "," << box()->geometry().y();
    EXPECT_LT(cell.width() - box()->width(), 4);
    // The list under the cell, over the grid, narrowed to what was typed.
    ASSERT_TRUE(foods()->isVisible());
    EXPECT_NEAR(foods()->geometry().top(), cell.bottom() + 1, 2);
    EXPECT_TRUE(foods()->isAncestorOf(foodItems->childAt(foods()->geometry().center())));
    // The search runs a moment after the last keystroke.
    ASSERT_TRUE(waitForListed(QStringList{QStringLiteral("Milk")}));
    EXPECT_EQ(foods()->ListIndex(), 1);
}

TEST_F(UserTypesIntoCells, AFoodPickedInTheListWithTheMouseIsWritten)
{
    startAt(3, Column::Food);
    type(QStringLiteral("mi"));
    ASSERT_TRUE(foods()->isVisible());
    ASSERT_TRUE(waitForListed(QStringList{QStringLiteral("Milk")}));
    QWidget *rows = foods()->Foods()->viewport();
    const QPoint at = listRowCentre(1);
    // A click chooses the food and leaves the typing in the box.
    QSignalSpy clicks(foods(), &FoodList2::Click);
    QSignalSpy doubleClicks(foods(), &FoodList2::DblClick);
    QTest::mouseClick(rows, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(foods()->ListIndex(), 1);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_TRUE(box()->isVisible());
    // A double click writes it and goes on to its quantity.
    QTest::mouseDClick(rows, Qt::LeftButton, {}, at);
    QTest::mouseRelease(rows, Qt::LeftButton, {}, at);
    EXPECT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(core().FoodName(3), QStringLiteral("Milk"));
    EXPECT_EQ(core().foodid(3), Milk);
    EXPECT_FALSE(foods()->isVisible());
    EXPECT_EQ(core().Model().Col(), Column::Quantity);
    EXPECT_TRUE(box()->isVisible());
    // The list's mouse-up gives the grid the focus, and the grid hands it on to
    // the open edit box, where the quantity is typed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return box()->hasFocus(); }));
}

TEST_F(UserTypesIntoCells, EscLeavesTheCellAsItWas)
{
    startAt(1, Column::Food);
    type(QStringLiteral("mi"));
    ASSERT_TRUE(box()->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(foods()->isVisible());
    EXPECT_FALSE(core().Editor().IsEditing());
    EXPECT_EQ(core().FoodName(1), QStringLiteral("Flour"));
    EXPECT_EQ(core().foodid(1), Flour);
    EXPECT_TRUE(view().hasFocus());
}

TEST_F(UserTypesIntoCells, EnterWritesTheChosenFoodAndGoesOnToItsQuantity)
{
    startAt(3, Column::Food);
    type(QStringLiteral("mil"));
    press(Qt::Key_Return);
    EXPECT_EQ(core().FoodName(3), QStringLiteral("Milk"));
    EXPECT_EQ(core().foodid(3), Milk);
    // The quantity is next, on the same row, with the measures under it.
    EXPECT_EQ(core().Model().Row(), 3);
    EXPECT_EQ(core().Model().Col(), Column::Quantity);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_TRUE(cellInControl(3, Column::Quantity).contains(box()->geometry()));
    EXPECT_TRUE(measures()->isVisible());
    EXPECT_FALSE(foods()->isVisible());
    EXPECT_TRUE(box()->hasFocus());
}

TEST_F(UserTypesIntoCells, EnterRightAfterTypingTakesTheFoodOfTheTextTyped)
{
    startAt(3, Column::Food);
    type(QStringLiteral("mil"));
    ASSERT_TRUE(waitForListed(QStringList{QStringLiteral("Milk")}));
    // New text, and Enter before the list's search of it would have run.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backspace);
    type(QStringLiteral("flo"));
    press(Qt::Key_Return);
    EXPECT_EQ(core().FoodName(3), QStringLiteral("Flour"));
    EXPECT_EQ(core().foodid(3), Flour);
}

TEST_F(UserTypesIntoCells, TheEditorsFoodListShowsTheSearchAndFollowsClicks)
{
    addFoodName(QStringLiteral("Apple pie"), QStringLiteral("D1:3"));
    addFoodName(QStringLiteral("Green apple"), QStringLiteral("D1:4"));
    GridFoodList &port = core().Editor().FoodList();
    port.Place(QRect(1500, 600, 4500, 3000));
    port.setVisible(true);
    port.setFilter(QStringLiteral("apple"));
    // The search runs on the list's timer; the editor's reads wait for it.
    EXPECT_EQ(port.EntryCount(), 3);
    const GridModel &hits = *foods()->Foods()->Model();
    ASSERT_EQ(foods()->ListCount(), 3);
    EXPECT_EQ(hits.TextMatrix(1, 1), QStringLiteral("Apple pie"));
    EXPECT_EQ(hits.TextMatrix(2, 1), QStringLiteral("Green apple"));
    const QVector<FoodListEntry> entries = port.Entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0).name, QStringLiteral("apple")) << "the heading";
    EXPECT_EQ(entries.at(2).name, QStringLiteral("Green apple"));
    EXPECT_EQ(entries.at(2).foodKey, QStringLiteral("D1:4"));
    EXPECT_EQ(entries.at(2).kind, FoodList2::HitRowKind);
    EXPECT_EQ(foods()->ListIndex(), 1);
    port.MoveSelection(1);
    EXPECT_EQ(foods()->ListIndex(), 2);
    port.MoveSelection(5);
    EXPECT_EQ(foods()->ListIndex(), 2) << "stays inside the list";
    port.setListIndex(1);
    EXPECT_EQ(foods()->ListIndex(), 1);

    // A click on a hit makes it the list's current food.
    GridView *grid = foods()->Foods();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRectPixels(2, 1).center());
    EXPECT_EQ(port.ListIndex(), 2);
    EXPECT_EQ(port.value(), QStringLiteral("Green apple"));
    EXPECT_EQ(port.foodid(), QStringLiteral("D1:4"));
    EXPECT_FALSE(port.IsWizardSelected());
    EXPECT_EQ(port.TType(), FoodList2::HitRowKind) << "the kind the list stores with the hit";

    port.Clear();
    EXPECT_EQ(foods()->ListCount(), 1);
    EXPECT_EQ(port.ListIndex(), -1);
    EXPECT_EQ(port.TType(), 0) << "nothing chosen";
    EXPECT_EQ(port.value(), QString());
    EXPECT_EQ(port.Filter(), QString()) << "so that the same text searches again";
    port.setFilter(QStringLiteral("apple"));
    EXPECT_EQ(port.Filter(), QStringLiteral("apple"));
    EXPECT_EQ(port.EntryCount(), 3);
    port.setVisible(false);
    EXPECT_FALSE(foods()->isVisible());
}

TEST_F(UserTypesIntoCells, AQuantityTypedAndEnteredIsWrittenAndUndoneAndRedone)
{
    startAt(1, Column::Quantity);
    type(QStringLiteral("2"));
    ASSERT_TRUE(box()->isVisible());
    // The measures open under the cell, on the measure of "100 g".
    ASSERT_TRUE(measures()->isVisible());
    EXPECT_TRUE(cellInControl(1, Column::Quantity).bottom() < measures()->geometry().top());
    EXPECT_EQ(measures()->Text(), QStringLiteral("g"));
    type(QStringLiteral("00"));
    EXPECT_EQ(box()->text(), QStringLiteral("200"));
    EXPECT_EQ(measures()->Measure(), QStringLiteral("g")) << "the amount typed keeps the measure";
    press(Qt::Key_Return);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(measures()->isVisible());
    EXPECT_EQ(core().FoodQty(1), QStringLiteral("200g"));
    EXPECT_TRUE(foodItems->property("Dirty").toBool());
    EXPECT_EQ(core().FoodQty(1), QStringLiteral("200g"));

    view().setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(core().FoodQty(1), QStringLiteral("100 g"));
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(core().FoodQty(1), QStringLiteral("200g"));
}

TEST_F(UserTypesIntoCells, AQuantityLeftOpenIsWrittenWhenTheHostReadsDirty)
{
    startAt(2, Column::Quantity);
    type(QStringLiteral("200"));
    ASSERT_TRUE(box()->isVisible());
    EXPECT_TRUE(foodItems->property("Dirty").toBool());
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(core().FoodQty(2).startsWith(QStringLiteral("200"))) << core().FoodQty(2).toStdString();
}

TEST_F(UserTypesIntoCells, ASlashInTheFrequencyIsDailyAndMovesDown)
{
    core().Model().SetColHidden(Column::Freq, false);
    core().Model().SetColWidth(Column::Freq, 900);
    startAt(1, Column::Freq);
    type(QStringLiteral("3/"));
    EXPECT_EQ(box()->text(), QStringLiteral("3D")) << "the character typed in its place";
    // The Down the editor asked for comes after the key that asked for it.
    (void)QTest::qWaitFor([&] { return core().Model().Row() == 2; });
    EXPECT_EQ(core().Model().Row(), 2);
    EXPECT_EQ(core().Model().TextMatrix(1, Column::Freq), QStringLiteral("3D"));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(view().hasFocus());
}

TEST_F(UserTypesIntoCells, TabLeavesTheCellWithWhatWasTyped)
{
    startAt(1, Column::Note);
    type(QStringLiteral("sifted"));
    ASSERT_TRUE(box()->isVisible());
    press(Qt::Key_Tab);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(core().Model().TextMatrix(1, Column::Note), QStringLiteral("sifted"));
    EXPECT_NE(QApplication::focusWidget(), box());
}

TEST_F(UserTypesIntoCells, ANotePastedWithATabIntoTheBoxIsWrittenWithABlank)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("warm\tfresh"));
    startAt(1, Column::Note);
    type(QStringLiteral("n"));
    ASSERT_TRUE(box()->isVisible());
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(box()->text().startsWith(QStringLiteral("nwarm")));
    press(Qt::Key_Return);
    EXPECT_EQ(core().Model().TextMatrix(1, Column::Note), QStringLiteral("nwarm fresh"));
}

TEST_F(UserTypesIntoCells, ADoubleClickOpensTheBoxOnTheCellWithItsText)
{
    core().Model().SetTextMatrix(2, Column::Note, QStringLiteral("cold"));
    // A user's double click: a click, then the second press.
    doubleClick(2, Column::Note);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_TRUE(cellInControl(2, Column::Note).contains(box()->geometry()));
    EXPECT_EQ(box()->text(), QStringLiteral("cold"));
    EXPECT_TRUE(box()->hasFocus());
    press(Qt::Key_Escape);
    // The second press on another cell than the click's opens nothing.
    click(1, Column::Note);
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, centre(2, Column::Note));
    EXPECT_FALSE(box()->isVisible());
}

TEST_F(UserTypesIntoCells, ScrollingTheGridEndsTheEdit)
{
    startAt(1, Column::Note);
    type(QStringLiteral("fresh"));
    ASSERT_TRUE(box()->isVisible());
    core().SetRowCount(200);
    view().SetTopRow(50);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(core().Model().TextMatrix(1, Column::Note), QStringLiteral("fresh"));
}

TEST_F(UserTypesIntoCells, AClickedDayInTheCalendarIsWrittenIntoTheDayCell)
{
    core().Model().SetColHidden(Column::Day, false);
    core().Model().SetColWidth(Column::Day, 1200);
    startAt(1, Column::Day);
    type(QStringLiteral("m"));
    auto *calendar = foodItems->findChild<QCalendarWidget *>(QStringLiteral("Calendar"));
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_GE(calendar->geometry().top(), cellInControl(1, Column::Day).bottom());
    // The day 15 of the month shown, as the user sees it in the calendar's table.
    auto *days = calendar->findChild<QAbstractItemView *>();
    ASSERT_NE(days, nullptr);
    QModelIndex fifteenth;
    for (int r = 1; r < days->model()->rowCount() && !fifteenth.isValid(); ++r)
        for (int c = 0; c < days->model()->columnCount(); ++c)
            if (days->model()->index(r, c).data().toInt() == 15) {
                fifteenth = days->model()->index(r, c);
                break;
            }
    ASSERT_TRUE(fifteenth.isValid());
    const QDate expected(calendar->yearShown(), calendar->monthShown(), 15);
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(core().Model().TextMatrix(1, Column::Day), FoodItemsGridEditor::MediumDate(expected));
}

TEST_F(UserTypesIntoCells, LettingGoOfShiftAfterABlockSelectsItsRowsWhole)
{
    startAt(1, Column::Food);
    // Shift held down over two presses of Down, then let go.
    const auto key = [this](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, code, modifiers);
        QApplication::sendEvent(&view(), &event);
    };
    key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    for (int i = 0; i < 2; ++i) {
        key(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        key(QEvent::KeyRelease, Qt::Key_Down, Qt::ShiftModifier);
    }
    GridModel &m = core().Model();
    EXPECT_EQ(m.RowSel(), 3);
    EXPECT_EQ(m.ColSel(), Column::Food);
    // A modifier key's event carries the state from before it, as a keyboard's does.
    key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.RowSel(), 3);
    EXPECT_EQ(std::min(m.Col(), m.ColSel()), 0);
    EXPECT_EQ(std::max(m.Col(), m.ColSel()), m.Cols() - 1);
}

TEST_F(UserTypesIntoCells, ARowsRetentionFactorIsNotedAfterItsFoodName)
{
    core().Model().SetTextMatrix(1, Column::ProfileID, QString::number(CalcTest::HalfProteinProfile));
    view().Refresh();
    const QRect cell = view().CellRectPixels(1, Column::Food);
    const CellMarks marks = core().Editor().FoodItemsGrid_DrawCell(1, Column::Food, cell);
    EXPECT_EQ(marks.hintText, QStringLiteral("RF:boiled"));
    EXPECT_GT(marks.hintLeft, 0) << "after the name";
    const QImage shown = viewport()->grab().toImage();
    // The note's ground on its lowest line, below the letters of "RF:boiled"
    // (their tops reach the note's first lines in a small font).
    const int groundRow = view().fontMetrics().height() - 1;
    const QPoint ground(cell.left() + marks.hintLeft + 1, cell.top() + groundRow);
    EXPECT_EQ(shown.pixelColor(ground * shown.devicePixelRatio()), QColor(240, 240, 240));
    // The row without a profile has no note.
    const QRect plain = view().CellRectPixels(2, Column::Food);
    EXPECT_FALSE(core().Editor().FoodItemsGrid_DrawCell(2, Column::Food, plain).any());
    const QPoint same(plain.left() + marks.hintLeft + 1, plain.top() + groundRow);
    EXPECT_NE(shown.pixelColor(same * shown.devicePixelRatio()), QColor(240, 240, 240));
}

} // namespace
} // namespace FoodGridControlTest
