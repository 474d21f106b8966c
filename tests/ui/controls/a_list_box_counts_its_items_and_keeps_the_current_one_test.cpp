// The grid list box as its hosts fill and read it: items counted up to the last
// text, empty texts inside the list included; List growing the grid; ListIndex
// refusing rows past the last item without a Click; item data kept through
// Clear; and the current item moved by the mouse and the arrow keys.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "tests/common/PrintQString.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/grid/widgets/GridView.h"

#include <QSignalSpy>
#include <functional>
#include <QTest>

namespace AListBoxCountsItsItemsTest {
namespace {

// A list of about four rows on a shown window.
struct ListWindow {
    ListWindow()
    {
        host.resize(260, 160);
        list = new ListBoxEx(&host);
        list->setGeometry(10, 10, 200, 80);
        list->LoadProperties(PropertyBag());
        host.show();
        // EXPECT is used because an ASSERT contains a return statement that a constructor does not
        // accept. If the window never appears, the test is marked as failed but goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void fill(const QStringList &items)
    {
        for (const QString &item : items)
            list->AddItem(item);
    }
    // The rectangle comes from the grid in viewport pixels, which is why clicks are sent to the
    // viewport and not to the grid itself.
    QPoint rowCentre(int32_t row) const { return list->Grid()->CellRectPixels(row, 0).center(); }
    void clickRow(int32_t row) { QTest::mouseClick(list->Grid()->viewport(), Qt::LeftButton, {}, rowCentre(row)); }

    QWidget host;
    ListBoxEx *list;
};

TEST(AListBoxCountsItsItems, AddItemCountsOnAndAnEmptyItemOnlyMovesNewIndexBack)
{
    // An empty item takes no row. After "Apples" and "Bananas" the last index is 1 and an empty
    // item leaves it there; in "Apples", "", "Cherries" the third text lands in row 1, directly
    // after the first.
    const struct {
        const char *why;
        QStringList items;
        QStringList listed;
        int32_t newIndex;
    } cases[] = {
        {"items in order", {"Apples", "Bananas"}, {"Apples", "Bananas"}, 1},
        {"an empty item goes back one", {"Apples", "Bananas", ""}, {"Apples", "Bananas"}, 1},
        {"an empty item adds nothing", {"Apples", "", "Cherries"}, {"Apples", "Cherries"}, 1},
        {"an empty item alone", {""}, {}, -1},
        {"nothing added", {}, {}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        ListWindow w;
        w.fill(c.items);
        EXPECT_EQ(w.list->ListCount(), c.listed.size());
        EXPECT_EQ(w.list->newIndex(), c.newIndex);
        for (int32_t i = 0; i < c.listed.size(); ++i)
            EXPECT_EQ(w.list->List(i), c.listed.at(i));
        // Filling the list makes nothing current, so the text stays empty and the index -1 however
        // many items went in.
        EXPECT_EQ(w.list->Text(), QString());
        EXPECT_EQ(w.list->ListIndex(), -1);
    }
}

TEST(AListBoxCountsItsItems, AnEmptyTextInsideTheListCountsAsAnItem)
{
    ListWindow w;
    w.list->SetList(0, QStringLiteral("Apples"));
    // SetList writes to the row it is given, so an empty text can stand between others, which
    // AddItem does not allow. The count runs to the last row with a text: row 2 gives 3.
    w.list->SetList(1, QString());
    w.list->SetList(2, QStringLiteral("Cherries"));
    EXPECT_EQ(w.list->ListCount(), 3);
    EXPECT_EQ(w.list->List(1), QString());
    // It can be the current item.
    w.list->SetListIndex(1);
    EXPECT_EQ(w.list->ListIndex(), 1);
    EXPECT_EQ(w.list->Text(), QString());
    w.list->AddItem(QStringLiteral("Dates"));
    // The next item goes after the last text and not into the empty row 1.
    EXPECT_EQ(w.list->newIndex(), 3);
}

TEST(AListBoxCountsItsItems, ListPastTheLastRowGrowsTheGridToThatRow)
{
    const struct {
        const char *text;
        int32_t count;
    } cases[] = {{"Kiwis", 11}, {"", 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ListWindow w;
        w.fill({"Apples", "Bananas", "Cherries"});
        // If the grid had 11 rows to begin with, the growth below would prove nothing.
        ASSERT_LT(w.list->Grid()->Model()->Rows(), 11);

        w.list->SetList(10, QString::fromUtf8(c.text));
        EXPECT_EQ(w.list->Grid()->Model()->Rows(), 11);
        EXPECT_EQ(w.list->ListCount(), c.count);
        EXPECT_EQ(w.list->List(10), QString::fromUtf8(c.text));
        // A row between the old items and the new one can be read and is empty; it does not raise
        // an error.
        EXPECT_EQ(w.list->List(5), QString());
    }
}

TEST(AListBoxCountsItsItems, IndexesThatAreNotRowsAreTheGridsErrors)
{
    ListWindow w;
    w.fill({"Apples"});
    // The limit is the number of grid rows, not of items. Filler rows after the last item can
    // still be read, so the first index that fails is the row count itself.
    const int32_t rows = w.list->Grid()->Model()->Rows();
    EXPECT_THROW(w.list->List(rows), CxError);
    EXPECT_THROW(w.list->List(-1), CxError);
    EXPECT_THROW(w.list->ItemData(rows), CxError);
    EXPECT_THROW(w.list->SetItemData(-1, 5), CxError);
    // The value -1 means no current item and is accepted, so -2 is the first negative index to
    // fail.
    EXPECT_THROW(w.list->SetListIndex(-2), CxError);
}

TEST(AListBoxCountsItsItems, ListIndexPastTheLastItemIsRefusedWithoutAClick)
{
    ListWindow w;
    w.fill({"Apples", "Bananas", "Cherries"});
    QSignalSpy clicks(w.list, &ListBoxEx::Click);
    w.list->SetListIndex(1);
    ASSERT_EQ(clicks.count(), 1);
    ASSERT_EQ(w.list->Text(), QStringLiteral("Bananas"));

    const int32_t rows = w.list->Grid()->Model()->Rows();
    // The values are the first row after the items, the last filler row, two indexes beyond the
    // grid, and the row that is current already. None raises an error, unlike List with the row
    // count, and none raises Click, not even the valid 1.
    for (int32_t refused : {3, rows - 1, rows, 1000, 1}) {
        SCOPED_TRACE(refused);
        w.list->SetListIndex(refused);
        EXPECT_EQ(w.list->ListIndex(), 1);
        EXPECT_EQ(w.list->Text(), QStringLiteral("Bananas"));
        EXPECT_EQ(clicks.count(), 1);
    }

    // Dropping the current item is a change like any other, so it does raise Click and the total
    // goes to 2.
    w.list->SetListIndex(-1);
    EXPECT_EQ(w.list->ListIndex(), -1);
    EXPECT_EQ(w.list->Text(), QString());
    EXPECT_EQ(clicks.count(), 2);
}

TEST(AListBoxCountsItsItems, TheGreyBarMarksTheCurrentItemAlone)
{
    ListWindow w;
    w.fill({"Apples", "Bananas", "Cherries"});
    const GridModel *model = w.list->Grid()->Model();
    // The model is read afresh on each call, and all the selected rows are returned, so a second
    // bar would show up as an extra entry.
    auto barRows = [&] {
        QList<int32_t> rows;
        for (int32_t r = 0; r < model->Rows(); ++r)
            if (model->IsRowSelected(r))
                rows << r;
        return rows;
    };
    EXPECT_TRUE(barRows().isEmpty());
    EXPECT_EQ(w.list->Grid()->BackColorSel(), QColor(150, 150, 150));
    w.list->SetListIndex(2);
    EXPECT_EQ(barRows(), QList<int32_t>{2});
    // Ctrl and Shift select no more rows.
    QTest::mouseClick(w.list->Grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier, w.rowCentre(0));
    // With an extended selection Shift would have marked rows 0 to 2, and Ctrl below would have
    // added row 1 to row 0. Here the bar simply moves.
    EXPECT_EQ(barRows(), QList<int32_t>{0});
    QTest::mouseClick(w.list->Grid()->viewport(), Qt::LeftButton, Qt::ControlModifier, w.rowCentre(1));
    EXPECT_EQ(barRows(), QList<int32_t>{1});
}

TEST(AListBoxCountsItsItems, TheUserMovesTheCurrentItemOnlyOverItems)
{
    ListWindow w;
    w.fill({"Apples", "Bananas", "Cherries"});
    QSignalSpy clicks(w.list, &ListBoxEx::Click);
    QWidget *grid = w.list->Grid();
    grid->setFocus();

    // The first arrow picks the first item, as a list box does.
    QTest::keyClick(grid, Qt::Key_Down);
    // With nothing current the key goes from -1 to 0. A plain step down from the first row would
    // have skipped "Apples".
    EXPECT_EQ(w.list->ListIndex(), 0);
    EXPECT_EQ(clicks.count(), 1);

    // The steps build on one another, so their order matters, and clicks is a running total that
    // starts from the 1 above. Three steps in the middle keep it at 3, because the current item
    // does not change.
    const struct {
        const char *action;
        std::function<void()> act;
        int32_t current;
        int clicks;
    } steps[] = {
        {"down", [&] { QTest::keyClick(grid, Qt::Key_Down); }, 1, 2},
        {"click on the last item", [&] { w.clickRow(2); }, 2, 3},
        {"down past the last item", [&] { QTest::keyClick(grid, Qt::Key_Down); }, 2, 3},
        {"click on a filler row", [&] { w.clickRow(3); }, 2, 3},
        {"click on the current item", [&] { w.clickRow(2); }, 2, 3},
        {"up", [&] { QTest::keyClick(grid, Qt::Key_Up); }, 1, 4},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.action);
        s.act();
        EXPECT_EQ(w.list->ListIndex(), s.current);
        EXPECT_EQ(clicks.count(), s.clicks);
    }
}

TEST(AListBoxCountsItsItems, AClickOnTheFirstItemOfAFreshListPicksIt)
{
    ListWindow w;
    w.fill({"Apples", "Bananas"});
    QSignalSpy clicks(w.list, &ListBoxEx::Click);
    // The grid's first row needs special care: the list has no current item yet, so a click there
    // must count as a change from -1 to 0 even if the grid's own position does not move.
    w.clickRow(0);
    EXPECT_EQ(w.list->ListIndex(), 0);
    EXPECT_EQ(w.list->Text(), QStringLiteral("Apples"));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(AListBoxCountsItsItems, ItemDataSurvivesClear)
{
    ListWindow w;
    w.fill({"Apples", "Bananas", "Cherries"});
    // The data is written from the last item backwards: newIndex is 2, so row 2 gets 300, row 1
    // gets 200 and row 0 gets 100.
    for (int32_t i = 0; i < 3; ++i)
        w.list->SetItemData(w.list->newIndex() - i, 100 * (3 - i));
    // An item is made current so that the empty Text after Clear shows that it was dropped.
    w.list->SetListIndex(1);

    w.list->Clear();
    EXPECT_EQ(w.list->ListCount(), 0);
    EXPECT_EQ(w.list->Text(), QString());
    // The rows remain in the grid after Clear, so reading them raises no error: the texts are gone
    // but the numbers are still 100, 200 and 300.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.list->List(i), QString());
        EXPECT_EQ(w.list->ItemData(i), 100 * (i + 1));
    }
    // A refill reuses the rows with what they held.
    w.list->AddItem(QStringLiteral("Dates"));
    EXPECT_EQ(w.list->newIndex(), 0);
    // The new item takes over the 100 once set for "Apples". A host that relies on item data has
    // to set it again after a refill.
    EXPECT_EQ(w.list->ItemData(0), 100);
}

} // namespace
} // namespace AListBoxCountsItsItemsTest
