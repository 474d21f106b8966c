// The grid list box's rows and frame: empty filler rows down to one below the
// visible area, the vertical scroll bar exactly while an item's next row lies
// below it, rows of one height, and the grid inside a one-pixel frame in the
// themed border colour, shrinking to nothing without an error.
#include "tests/common/CommonTestSupport.h"

#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "tests/common/PrintQString.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/grid/widgets/GridView.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <cmath>

namespace AListBoxShowsAScrollBarTest {
namespace {

struct ListWindow {
    explicit ListWindow(QSize size = {200, 120})
    {
        host.resize(300, 260);
        list = new ListBoxEx(&host);
        list->setGeometry(10, 10, size.width(), size.height());
        list->LoadProperties(PropertyBag());
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    GridView *grid() const { return list->Grid(); }
    int32_t rows() const { return grid()->Model()->Rows(); }
    int32_t lastVisibleRow() const
    {
        int32_t last = -1;
        for (int32_t r = 0; r < rows(); ++r)
            if (grid()->RowIsVisible(r))
                last = r;
        return last;
    }
    bool barShows() const { return grid()->verticalScrollBar()->isVisible(); }

    QWidget host;
    ListBoxEx *list;
};

TEST(AListBoxShowsAScrollBar, ANewListIsFilledWithEmptyRowsAndHasNoBar)
{
    ListWindow w;
    EXPECT_EQ(w.list->ListCount(), 0);
    EXPECT_EQ(w.list->newIndex(), -1);
    EXPECT_EQ(w.list->Text(), QString());
    ASSERT_GT(w.lastVisibleRow(), 0);
    // One filler row waits below the visible ones.
    EXPECT_EQ(w.rows(), w.lastVisibleRow() + 2);
    EXPECT_EQ(w.grid()->ScrollBars(), 0);
    EXPECT_FALSE(w.barShows());
}

TEST(AListBoxShowsAScrollBar, TheBarShowsOnceAnItemSitsInTheLastVisibleRow)
{
    const int32_t visible = ListWindow().lastVisibleRow() + 1;
    const struct {
        const char *why;
        int32_t items;
        bool bar;
        int32_t rows;
    } cases[] = {
        {"all items above the last visible row", visible - 1, false, visible + 1},
        {"an item in the last visible row", visible, true, visible + 1},
        {"more items than rows shown", 2 * visible, true, 2 * visible},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        ListWindow w;
        for (int32_t i = 0; i < c.items; ++i)
            w.list->AddItem(QStringLiteral("Item %1").arg(i));
        EXPECT_EQ(w.grid()->ScrollBars(), c.bar ? 2 : 0);
        EXPECT_EQ(w.barShows(), c.bar);
        EXPECT_EQ(w.rows(), c.rows);

        // Emptied, the list has no bar again and keeps one filler row below the view.
        w.list->Clear();
        EXPECT_EQ(w.grid()->ScrollBars(), 0);
        EXPECT_FALSE(w.barShows());
        EXPECT_EQ(w.rows(), w.lastVisibleRow() + 2);
    }
}

TEST(AListBoxShowsAScrollBar, AGrownListFillsItsNewRowsAndLosesItsBar)
{
    ListWindow w;
    const int32_t visible = w.lastVisibleRow() + 1;
    for (int32_t i = 0; i < visible; ++i)
        w.list->AddItem(QStringLiteral("Item %1").arg(i));
    ASSERT_TRUE(w.barShows());

    w.list->resize(200, 300);
    EXPECT_FALSE(w.barShows());
    EXPECT_EQ(w.rows(), w.lastVisibleRow() + 2);
    EXPECT_GT(w.lastVisibleRow(), visible);
}

TEST(AListBoxShowsAScrollBar, TheGridSitsInsideAOnePixelFrameInTheThemedBorderColour)
{
    ListWindow w;
    auto *frame = w.list->findChild<QWidget *>(QStringLiteral("rect"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 200, 120));
    EXPECT_EQ(w.grid()->geometry(), QRect(3, 3, 194, 114));

    const QImage shown = w.list->grab().toImage();
    const QRgb border = UxThemeMod::ThemeBorderColour().rgb();
    for (const QPoint at : {QPoint(0, 0), QPoint(199, 60), QPoint(100, 119), QPoint(0, 60)}) {
        SCOPED_TRACE(at.x() * 1000 + at.y());
        EXPECT_EQ(shown.pixel(at), border);
    }
    EXPECT_NE(shown.pixel(1, 60), border);

    // Every row the same height: half as high again as a line of the control's text.
    const double twips = 1.5 * QFontMetrics(w.list->font()).height() * Win32API::TwipsPerPixelY();
    const int expected = int(std::lround(twips / Win32API::TwipsPerPixelY()));
    for (int32_t r = 0; r < w.rows(); ++r)
        EXPECT_NEAR(w.grid()->RowHeightPixels(r), expected, 1);
}

TEST(AListBoxShowsAScrollBar, AListSmallerThanItsFrameHidesItsGridWithoutAnError)
{
    for (const QSize size : {QSize(4, 4), QSize(0, 0), QSize(200, 5), QSize(6, 120)}) {
        SCOPED_TRACE(size.width() * 1000 + size.height());
        ListWindow w(size);
        w.list->AddItem(QStringLiteral("Apples"));
        EXPECT_GE(w.grid()->width(), 0);
        EXPECT_GE(w.grid()->height(), 0);
        EXPECT_EQ(w.grid()->width(), std::max(0, size.width() - 6));
        EXPECT_EQ(w.grid()->height(), std::max(0, size.height() - 6));
        EXPECT_GE(w.rows(), 1);
        EXPECT_EQ(w.list->ListCount(), 1);
    }
}

} // namespace
} // namespace AListBoxShowsAScrollBarTest
