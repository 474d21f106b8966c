// The checked list: every item shows a check box, unchecked when its text is
// written; a click on an item or Space on the current one toggles it and raises
// Click, while filler rows, Space without an item and moving the current row
// raise nothing; the bar shows only while the list has the focus; rows are
// added fifty at a time and never removed.
#include "tests/common/CommonTestSupport.h"

#include "tests/common/PrintQString.h"
#include "ui/controls/CxCheckedListBox.h"
#include "ui/grid/widgets/GridView.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

namespace ACheckedListTogglesItsItemsTest {
namespace {

// The tests drive one checked list in a shown window, through its own calls or through mouse and
// key events sent to its grid, and read the result back from both sides: the list's Selected,
// SelCount and ListIndex, and the grid model's check state in column 0. Item numbers and grid rows
// are the same, counted from 0, and rows past the last item are filler without a box. A test keeps
// one window from start to end, so later expectations build on what earlier steps left behind.
constexpr int kWaitMs = 3000;

struct CheckedWindow {
    // With the default items, rows 0 to 2 hold items and row 3 is the first filler row, which
    // several tests rely on. The properties are loaded before any item is added. The wait is
    // checked with EXPECT because an ASSERT macro returns from its function and cannot be used in
    // a constructor.
    explicit CheckedWindow(const QStringList &items = {"Apples", "Bananas", "Cherries"})
    {
        host.resize(300, 260);
        other = new QLineEdit(&host);
        other->setGeometry(10, 200, 100, 24);
        list = new CxCheckedListBox(&host);
        list->setGeometry(10, 10, 200, 120);
        list->LoadProperties(PropertyBag());
        for (const QString &item : items)
            list->AddItem(item);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    GridView *grid() const { return list->Grid(); }
    int16_t checkState(int32_t row) const { return grid()->Model()->CellChecked(row, 0); }
    void clickRow(int32_t row)
    {
        // The cell's rectangle is taken in viewport coordinates, so the click goes to the viewport
        // and not to the grid widget. It lands in the middle of the cell, so it is the whole item
        // that answers, not just its box.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->CellRectPixels(row, 0).center());
    }

    QWidget host;
    // Both children belong to host through Qt's parenting and are deleted with it.
    QLineEdit *other;
    CxCheckedListBox *list;
};

TEST(ACheckedListTogglesItsItems, ANewItemAndANewTextAreUnchecked)
{
    CheckedWindow w;
    EXPECT_FALSE(w.list->Selected(w.list->newIndex()));
    EXPECT_EQ(w.checkState(w.list->newIndex()), GridCodes::Unchecked);
    EXPECT_EQ(w.checkState(3), GridCodes::NoCheckbox);

    // The item is checked again before each new text, so that the unchecked state afterwards can
    // only come from SetList. The empty text stands last, so the ASSERT meets an item that still
    // has a text: Bananas in the first round, Blueberries in the second.
    const struct {
        const char *text;
        int16_t state;
    } cases[] = {{"Blueberries", GridCodes::Unchecked}, {"", GridCodes::NoCheckbox}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        w.list->SetSelected(1, true);
        ASSERT_TRUE(w.list->Selected(1));
        w.list->SetList(1, QString::fromUtf8(c.text));
        EXPECT_FALSE(w.list->Selected(1));
        EXPECT_EQ(w.checkState(1), c.state);
    }
    // Cleared rows lose their boxes.
    w.list->SetSelected(0, true);
    w.list->Clear();
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(w.checkState(r), GridCodes::NoCheckbox);
    // Item 0 was checked just before Clear, so a count of zero shows that its check went with it.
    EXPECT_EQ(w.list->SelCount(), 0);
}

TEST(ACheckedListTogglesItsItems, TextWritesTheCurrentItemOnlyWhenThereIsOne)
{
    CheckedWindow w;
    w.list->SetText(QStringLiteral("Dates"));
    // No item is current yet, so the text must neither overwrite a row nor add one.
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_NE(w.list->List(r), QStringLiteral("Dates"));
    EXPECT_EQ(w.list->ListCount(), 3);

    w.list->SetListIndex(2);
    // Checked first, so that the last line shows SetText dropping the check just as SetList does.
    w.list->SetSelected(2, true);
    w.list->SetText(QStringLiteral("Dates"));
    EXPECT_EQ(w.list->List(2), QStringLiteral("Dates"));
    EXPECT_FALSE(w.list->Selected(2));
}

TEST(ACheckedListTogglesItsItems, AClickOrSpaceOnAnItemTogglesItAndNothingElseDoes)
{
    CheckedWindow w;
    QSignalSpy clicks(w.list, &CxCheckedListBox::Click);
    QWidget *grid = w.grid();
    // The steps run in order on one window: checks is the state after the step, clicks the running
    // total. Clicking item 1 gives 1, two spaces take it off and on again and give 3, the two
    // moves leave 3, and clicking item 0 gives 4. A step put in or moved changes the numbers of
    // those after it.
    const struct {
        const char *action;
        std::function<void()> act;
        QList<bool> checks;
        int clicks;
    } steps[] = {
        {"space before any item is current", [&] { QTest::keyClick(grid, Qt::Key_Space); }, {false, false, false}, 0},
        {"click on a filler row", [&] { w.clickRow(4); }, {false, false, false}, 0},
        {"click on an item", [&] { w.clickRow(1); }, {false, true, false}, 1},
        {"space on the current item", [&] { QTest::keyClick(grid, Qt::Key_Space); }, {false, false, false}, 2},
        {"space again", [&] { QTest::keyClick(grid, Qt::Key_Space); }, {false, true, false}, 3},
        {"moving the current row", [&] { w.list->SetListIndex(2); }, {false, true, false}, 3},
        {"arrow down past the items", [&] { QTest::keyClick(grid, Qt::Key_Down); }, {false, true, false}, 3},
        {"click on the first item", [&] { w.clickRow(0); }, {true, true, false}, 4},
        {"Selected from the host", [&] { w.list->SetSelected(2, true); }, {true, true, true}, 4},
    };
    grid->setFocus();
    for (const auto &s : steps) {
        SCOPED_TRACE(s.action);
        s.act();
        EXPECT_EQ((QList<bool>{w.list->Selected(0), w.list->Selected(1), w.list->Selected(2)}), s.checks);
        EXPECT_EQ(clicks.count(), s.clicks);
        EXPECT_EQ(w.list->SelCount(), int32_t(s.checks.count(true)));
    }
    // The click on item 0 made it current; SetSelected on item 2 checked that item without moving
    // the current row.
    EXPECT_EQ(w.list->ListIndex(), 0);
}

TEST(ACheckedListTogglesItsItems, TheBarShowsOnlyWhileTheListHasTheFocus)
{
    CheckedWindow w;
    // Qt gives a widget the keyboard focus only in an active window, so the focus waits below
    // would time out without this.
    w.host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.host));
    w.list->SetListIndex(1);
    const QColor grey(150, 150, 150);

    w.grid()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.grid()->hasFocus(); }, kWaitMs));
    EXPECT_EQ(w.grid()->BackColorSel(), grey);

    w.other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.other->hasFocus(); }, kWaitMs));
    // The bar is hidden by giving the selection the grid's ordinary colours. Both must match, or
    // the current row would still stand out.
    EXPECT_EQ(w.grid()->BackColorSel(), w.grid()->BackColor());
    EXPECT_EQ(w.grid()->ForeColorSel(), w.grid()->ForeColor());

    w.grid()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.grid()->hasFocus(); }, kWaitMs));
    EXPECT_EQ(w.grid()->BackColorSel(), grey);
}

TEST(ACheckedListTogglesItsItems, RowsAreAddedFiftyAtATimeAndNeverRemoved)
{
    CheckedWindow w;
    const GridModel *model = w.grid()->Model();
    // One block of fifty and one row more; the next block makes it 101.
    EXPECT_EQ(model->Rows(), 51);
    EXPECT_EQ(w.grid()->ScrollBars(), 0);

    // Taller than fifty rows: the next block is added.
    const int rowHeight = w.grid()->RowHeightPixels(0);
    // Sixty row heights need more than the 51 rows there are, so exactly one block is added.
    // Neither shrinking the list nor clearing it takes that block away again.
    w.list->resize(200, rowHeight * 60);
    EXPECT_EQ(model->Rows(), 101);

    w.list->resize(200, 120);
    w.list->Clear();
    EXPECT_EQ(model->Rows(), 101);
    EXPECT_EQ(w.list->ListCount(), 0);
}

TEST(ACheckedListTogglesItsItems, TheScrollBarShowsWhenAnItemsNextRowIsHidden)
{
    // The empty list is passed on purpose: without an argument the three default items would be
    // added.
    CheckedWindow w{QStringList()};
    int32_t visible = 0;
    // Counted while the list is empty, this ends as the index of the first row that is not in
    // view.
    while (w.grid()->RowIsVisible(visible))
        ++visible;
    for (int32_t i = 0; i < visible; ++i) {
        w.list->AddItem(QStringLiteral("Item %1").arg(i));
        // The bar comes one item before the items overflow. With 5 visible rows, items 0 to 3
        // leave it at 0 and item 4 turns it to 2, since row 5, the next one, is hidden.
        EXPECT_EQ(w.grid()->ScrollBars(), i == visible - 1 ? 2 : 0);
    }
    // The grid has no frame of its own around it.
    EXPECT_EQ(w.grid()->geometry(), QRect(0, 0, 200, 120));
    EXPECT_EQ(w.list->findChild<QWidget *>(QStringLiteral("rect")), nullptr);
}

TEST(ACheckedListTogglesItsItems, TheHoverTimerStaysStoppedAfterItsFirstStop)
{
    CheckedWindow w;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.list->HoverTimer()->isActive(); }, kWaitMs));
    const QPoint item = w.grid()->CellRectPixels(1, 0).center();
    // Moving over an item starts nothing: the check list's mouse-move handler is empty.
    QTest::mouseMove(w.host.windowHandle(), w.grid()->viewport()->mapTo(&w.host, item));
    // Proves that the move reached the grid; otherwise the two checks below would pass without
    // testing anything.
    ASSERT_EQ(w.grid()->MouseRow(), 1);
    EXPECT_FALSE(w.list->HoverTimer()->isActive());
    EXPECT_NE(w.grid()->Model()->CellBackColor(1, 0), w.list->HoverColour());
}

TEST(ACheckedListTogglesItsItems, EnabledIsTheGrids)
{
    CheckedWindow w;
    EXPECT_TRUE(w.list->Enabled());
    w.list->SetEnabled(false);
    EXPECT_FALSE(w.list->Enabled());
    EXPECT_FALSE(w.grid()->isEnabled());
    // Enabled is the list's own state, handed to the grid, while Qt's isEnabled of the list widget
    // stays true.
    EXPECT_TRUE(w.list->isEnabled());
    // A disabled list toggles nothing.
    QSignalSpy clicks(w.list, &CxCheckedListBox::Click);
    w.clickRow(0);
    EXPECT_FALSE(w.list->Selected(0));
    EXPECT_EQ(clicks.count(), 0);
    w.list->SetEnabled(true);
    EXPECT_TRUE(w.grid()->isEnabled());
}

} // namespace
} // namespace ACheckedListTogglesItsItemsTest
