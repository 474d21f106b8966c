// The grid list box's hover colour: light grey on the item under the pointer,
// gone within a tick of the hover timer once the pointer is over a filler row
// or off the list, and the timer stopped until the pointer moves over it again.
#include "tests/common/CommonTestSupport.h"

#include "ui/controls/ListBoxEx.h"
#include "ui/grid/widgets/GridView.h"

#include <QTest>
#include <QTimer>
#include <functional>

namespace AListBoxHighlightsTheItemUnderThePointerTest {
namespace {

// Generous: the timer ticks every 100 ms, on a machine that may be loaded.
constexpr int kWaitMs = 3000;

struct ListWindow {
    ListWindow()
    {
        host.resize(300, 260);
        list = new ListBoxEx(&host);
        list->setGeometry(10, 10, 200, 120);
        list->LoadProperties(PropertyBag());
        for (const char *item : {"Apples", "Bananas", "Cherries"})
            list->AddItem(QString::fromLatin1(item));
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Through the window, so that Qt finds the widget under the pointer and
    // tells the one left behind.
    void pointAt(QPoint inHost) { QTest::mouseMove(host.windowHandle(), inHost); }
    void pointAtRow(int32_t row)
    {
        const QPoint centre = list->Grid()->CellRectPixels(row, 0).center();
        pointAt(list->Grid()->viewport()->mapTo(&host, centre));
    }
    QList<int32_t> hoveredRows() const
    {
        QList<int32_t> rows;
        const GridModel *model = list->Grid()->Model();
        for (int32_t r = 0; r < model->Rows(); ++r)
            if (model->CellBackColor(r, 0) == list->HoverColour())
                rows << r;
        return rows;
    }

    QWidget host;
    ListBoxEx *list;
};

TEST(AListBoxHighlightsTheItemUnderThePointer, TheHoverFollowsThePointerAndClearsAwayFromTheItems)
{
    const struct {
        const char *away;
        std::function<void(ListWindow &)> leave;
    } cases[] = {
        {"onto a filler row", [](ListWindow &w) { w.pointAtRow(4); }},
        {"off the list", [](ListWindow &w) { w.pointAt(QPoint(280, 240)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.away);
        ListWindow w;
        EXPECT_EQ(w.list->HoverColour(), QColor(230, 230, 230));
        w.pointAtRow(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.hoveredRows() == QList<int32_t>{1}; }, kWaitMs));
        w.pointAtRow(2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.hoveredRows() == QList<int32_t>{2}; }, kWaitMs));

        c.leave(w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.hoveredRows().isEmpty() && !w.list->HoverTimer()->isActive(); },
                                    kWaitMs));
        EXPECT_TRUE(w.hoveredRows().isEmpty());
        EXPECT_FALSE(w.list->HoverTimer()->isActive());

        // Back over an item, the timer runs again.
        w.pointAtRow(0);
        EXPECT_TRUE(w.list->HoverTimer()->isActive());
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.hoveredRows() == QList<int32_t>{0}; }, kWaitMs));
    }
}

} // namespace
} // namespace AListBoxHighlightsTheItemUnderThePointerTest
