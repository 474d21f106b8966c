// The preview of kept pages shows each page as it was laid out: a landscape
// page after portrait ones is a wide sheet at the same scale, its text at its
// head; the zoom modes show a percentage, a whole page or two pages side by
// side; a page wider than the view opens at its left edge; scrolling to a page
// makes it the page shown.
#include "reports/surface/PrintSurface.h"
#include "reports/widgets/SurfacePreview.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace a_landscape_page_previews_at_its_own_size_beside_portrait_ones_gui_test {
namespace {

class PreviewOfPages : public testing::Test {
protected:
    void SetUp() override
    {
        preview_.SetSurface(&surface_);
        preview_.resize(800, 600);
        preview_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview_));
    }

    // Portrait pages, then landscape ones, each with a line at its head.
    void Build(int portrait, int landscape)
    {
        surface_.setOrientation(0);
        surface_.StartDoc();
        for (int page = 1; page <= portrait + landscape; ++page) {
            if (page > 1) {
                if (page == portrait + 1)
                    surface_.setOrientation(1);
                surface_.NewPage();
            }
            surface_.setFontSize(20);
            surface_.setParagraph(QStringLiteral("CONTRIBUTIONS BY FOOD page %1").arg(page));
        }
        surface_.EndDoc();
        surface_.setOrientation(0);
    }

    void Show(int32_t mode, double zoom = 100)
    {
        surface_.setZoomMode(mode);
        surface_.setZoom(zoom);
        preview_.Refresh();
    }

    QGraphicsView *View() { return preview_.findChild<QGraphicsView *>(); }

    // The sheets in the order of the pages, as scene rectangles and as the
    // viewport's pixels.
    std::vector<QRectF> Sheets()
    {
        std::vector<QRectF> sheets;
        for (const QGraphicsItem *item : View()->scene()->items())
            if (!item->parentItem())
                sheets.push_back(item->sceneBoundingRect());
        std::sort(sheets.begin(), sheets.end(), [](const QRectF &a, const QRectF &b) {
            return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
        });
        return sheets;
    }
    QRectF InView(const QRectF &scene) { return View()->mapFromScene(scene).boundingRect(); }

    PrintSurface surface_;
    SurfacePreview preview_;
};

TEST_F(PreviewOfPages, ALandscapePageAfterAPortraitOneIsWiderThanTallAtTheSameScale)
{
    Build(1, 1);
    Show(0);
    ASSERT_EQ(preview_.pageCount(), 2);
    const std::vector<QRectF> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 2u);
    const QRectF portrait = InView(sheets[0]);
    const QRectF landscape = InView(sheets[1]);
    EXPECT_GT(portrait.height(), portrait.width());
    EXPECT_GT(landscape.width(), landscape.height()) << "the landscape page is a wide sheet";
    // The same paper turned: the wide sheet's sides are the tall one's.
    EXPECT_NEAR(landscape.width(), portrait.height(), 2.0);
    EXPECT_NEAR(landscape.height(), portrait.width(), 2.0);
    EXPECT_GT(landscape.top(), portrait.bottom()) << "below the first";
    // At 100 % a page is as wide as the paper on the screen.
    EXPECT_NEAR(portrait.width(), surface_.Pages()[0].width / 1440.0 * View()->logicalDpiY(), 2.0);
}

TEST_F(PreviewOfPages, TheLandscapePagesTextStandsAtItsHeadWithNoBlankBand)
{
    Build(1, 1);
    Show(1);
    preview_.ShowPage(2);
    ASSERT_EQ(preview_.currentPage(), 2);
    QApplication::processEvents();
    const QImage shot = View()->viewport()->grab().toImage();
    const QRect sheet = InView(Sheets()[1]).toRect().intersected(shot.rect());
    ASSERT_GT(sheet.width(), sheet.height()) << "the whole wide page in view";
    // The heading's line lies in the top sixth of the page (its top margin
    // is an inch of eight and a half).
    auto darkRows = [&](int from, int to) {
        int rows = 0;
        for (int y = from; y < to; ++y)
            for (int x = sheet.left() + 2; x < sheet.right() - 2; ++x)
                if (qGray(shot.pixel(x, y)) < 128) {
                    ++rows;
                    break;
                }
        return rows;
    };
    EXPECT_GT(darkRows(sheet.top() + 2, sheet.top() + sheet.height() / 6), 0) << "text at the page's head";
    EXPECT_EQ(darkRows(sheet.top() + sheet.height() / 3, sheet.bottom() - 2), 0) << "nothing further down";
}

TEST_F(PreviewOfPages, APageWiderThanTheViewOpensAtItsLeftEdgeWhereItsLinesBegin)
{
    // A narrow view, as the label window's preview beside its editing pane.
    preview_.resize(420, 600);
    Build(1, 0);
    Show(0, 100);
    QApplication::processEvents();
    const QRectF sheet = InView(Sheets()[0]);
    ASSERT_GT(sheet.width(), View()->viewport()->width()) << "the page at 100% is wider than the view";
    EXPECT_GE(sheet.left(), 0) << "the page's left edge is in view";
    EXPECT_LT(sheet.left(), 40) << "close to the view's left";

    // A page narrower than the view still stands in its middle.
    preview_.resize(1400, 600);
    QApplication::processEvents();
    const QRectF wide = InView(Sheets()[0]);
    ASSERT_LT(wide.width(), View()->viewport()->width());
    EXPECT_NEAR(wide.center().x(), View()->viewport()->width() / 2.0, 2);
}

TEST_F(PreviewOfPages, AWholePageFitsTheViewAndTwoPagesStandSideBySide)
{
    Build(2, 1);
    Show(1);
    preview_.ShowPage(1);
    const QRect viewport = View()->viewport()->rect();
    const QRectF whole = InView(Sheets()[0]);
    EXPECT_TRUE(QRectF(viewport).contains(whole)) << "the whole page in view";
    EXPECT_GT(whole.height(), viewport.height() * 0.8) << "as large as fits";

    Show(2);
    const std::vector<QRectF> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].top(), sheets[1].top()) << "pages 1 and 2 side by side";
    EXPECT_GT(sheets[1].left(), sheets[0].right());
    EXPECT_GT(sheets[2].top(), sheets[0].bottom()) << "page 3 on the next row";
    EXPECT_TRUE(QRectF(viewport).contains(InView(sheets[0] | sheets[1])));

    Show(0, 50);
    EXPECT_NEAR(InView(Sheets()[0]).width(), surface_.Pages()[0].width / 1440.0 * View()->logicalDpiY() / 2, 2.0);
}

TEST_F(PreviewOfPages, TurningAndScrollingChangeThePageShown)
{
    Build(3, 0);
    surface_.setPreviewPage(2);
    Show(0);
    EXPECT_EQ(preview_.currentPage(), 2) << "the surface's preview page";
    const QRectF shown = View()->mapToScene(View()->viewport()->rect()).boundingRect();
    EXPECT_TRUE(shown.intersects(Sheets()[1]));
    EXPECT_LE(shown.top(), Sheets()[1].top()) << "at its head";

    QScrollBar *bar = View()->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_EQ(preview_.currentPage(), 3);
    preview_.setCurrentPage(1);
    EXPECT_EQ(preview_.currentPage(), 1);
    EXPECT_LE(View()->mapToScene(0, 0).y(), Sheets()[0].top());
    preview_.ShowPage(9);
    EXPECT_EQ(preview_.currentPage(), 1) << "no such page";

    surface_.StartDoc();
    surface_.EndDoc();
    preview_.Refresh();
    EXPECT_EQ(preview_.pageCount(), 1) << "the next build replaces them";
}

} // namespace
} // namespace a_landscape_page_previews_at_its_own_size_beside_portrait_ones_gui_test
