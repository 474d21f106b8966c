// The graph control as a user meets it: the Style button that needs room, the
// caption line, the Style and right-click menus, Copy, and the bars drawn in
// their points' colours, flat or with side faces.
#include "GraphWidgetFixture.h"

#include "analysis/graphs/GraphPalette.h"
#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphCtrl.h"
#include "common/widgets/WindowPlacementUi.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace the_graph_control_draws_its_bars {

using namespace GraphWidgetTest;

// Sends real mouse clicks and commands to a CXGraph and checks what the user would see: visible
// controls, menu entries, signals, the clipboard and single pixels of the drawn picture. SetUp
// builds an empty graph of 600 by 400 pixels, and tests that need bars call PlotDietRecord()
// first. That call supplies the data through SourceCopy, which passes each question on to a shared
// record. Style commands also write to the settings store, which the sandbox keeps apart for each
// test.
class GraphControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        graph = std::make_unique<CXGraph>();
        graph->resize(600, 400);
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion can leave the menu open, so it is closed before
        // the graph is destroyed.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        graph.reset();
    }
    void PlotDietRecord()
    {
        auto source = DietRecord();
        // PlotSource takes a function that makes a source, not a source. The lambda holds the
        // record by shared pointer, so the record outlives this method for as long as the graph
        // keeps the function.
        graph->PlotSource([source] { return std::make_unique<SourceCopy>(source); });
    }
    // Found by object name; a renamed child makes this null, and the tests use the result
    // unchecked.
    QPushButton *StyleButton() const { return graph->findChild<QPushButton *>(QStringLiteral("Design")); }
    QLabel *Caption() const { return graph->findChild<QLabel *>(QStringLiteral("GraphLabel")); }
    QAction *Copy() const { return graph->GraphMenu()->findChild<QAction *>(QStringLiteral("CopyCmd")); }
    static int Twips(int pixels) { return pixels * Win32API::TwipsPerPixelX(); }

    // A plot source that lends the shared one.
    class SourceCopy : public GraphPlotSource {
    public:
        // The graph owns and destroys the copy it is given, while the record stays shared. Holding
        // the shared pointer also keeps the raw pointers returned below valid for the life of the
        // copy.
        explicit SourceCopy(std::shared_ptr<Source> source) : source_(std::move(source)) {}
        const ::Nutrients *NutrientCollection() override { return source_->NutrientCollection(); }
        float NutrientValue(int32_t id) override { return source_->NutrientValue(id); }
        ::RDIS *References() override { return source_->References(); }
        ::mingoals *MinGoals() override { return source_->MinGoals(); }
        ::maxgoals *MaxGoals() override { return source_->MaxGoals(); }
        NutrientRef EnergyNutrient() override { return source_->EnergyNutrient(); }

    private:
        std::shared_ptr<Source> source_;
    };

    // Declared before the graph so that the store is redirected before SetUp creates it, and put
    // back only after it is gone.
    SettingsSandbox sandbox;
    std::unique_ptr<CXGraph> graph;
};

TEST_F(GraphControl, TheStyleButtonNeedsRoomBesideIt)
{
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    // 870 twips of button and 2880 of room: 250 pixels.
    const struct {
        int width;
        bool shown;
    } cases[] = {{249, false}, {250, true}, {600, true}, {100, false}, {400, true}};
    // The widths cross the limit in both directions, so the button has to come back as well as
    // disappear.
    for (const auto &c : cases) {
        graph->resize(c.width, 300);
        EXPECT_EQ(StyleButton()->isVisible(), c.shown) << c.width;
    }
    graph->setIsShowStyleButton(false);
    EXPECT_FALSE(StyleButton()->isVisible()) << "the host may hide it";
    // 500 pixels would be room enough, so this shows that the host's choice outweighs the width
    // and survives a resize.
    graph->resize(500, 300);
    EXPECT_FALSE(StyleButton()->isVisible());
}

TEST_F(GraphControl, WithoutTheCaptionTheGraphStartsAtTheTop)
{
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    EXPECT_TRUE(Caption()->isVisible());
    EXPECT_EQ(Caption()->text(), QStringLiteral("Recommended Dietary Intakes"));
    // 390 twips are 26 pixels at 15 twips each.
    EXPECT_EQ(Twips(graph->Chart()->y()), 390) << "the caption band";
    graph->setShowCaption(false);
    EXPECT_FALSE(Caption()->isVisible());
    EXPECT_EQ(graph->Chart()->y(), 0);
    EXPECT_EQ(graph->Chart()->height(), graph->height());
}

TEST_F(GraphControl, TheStyleButtonsMenuHasNoCopyButTheRightClickMenuHas)
{
    PlotDietRecord();
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    QTest::mouseClick(StyleButton(), Qt::LeftButton);
    ASSERT_TRUE(graph->GraphMenu()->isVisible());
    // Both ways of opening share one menu, so Copy is hidden for the button's use and must be
    // visible again afterwards.
    EXPECT_FALSE(Copy()->isVisible());
    EXPECT_TRUE(graph->Command(GraphCommand::BarVertical)->isVisible());
    // Nothing has been stored in this test's settings, so horizontal bars are the style a graph
    // starts with.
    EXPECT_TRUE(graph->Command(GraphCommand::BarHorizontal)->isChecked());
    EXPECT_FALSE(graph->Command(GraphCommand::Pie)->isEnabled()) << "only the fat ratios make a pie";
    EXPECT_TRUE(graph->Command(GraphCommand::Scale100)->isEnabled());
    graph->GraphMenu()->close();
    EXPECT_TRUE(Copy()->isVisible()) << "back once the menu is gone";

    // The chart is a scroll area, whose mouse events arrive at its viewport; a click sent to the
    // chart itself would not take the user's path.
    QTest::mouseClick(graph->Chart()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
    ASSERT_TRUE(graph->GraphMenu()->isVisible());
    EXPECT_TRUE(Copy()->isVisible());
    graph->GraphMenu()->close();
}

TEST_F(GraphControl, ALeftClickDoesNothing)
{
    PlotDietRecord();
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    // A copy taken before the click, so any setting the click changed would show in the
    // comparison.
    const GraphSettings before = graph->Settings();
    QTest::mouseClick(graph->Chart()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FALSE(graph->GraphMenu()->isVisible());
    EXPECT_EQ(graph->Settings(), before);
}

TEST_F(GraphControl, ClickingABarNamesItsNutrient)
{
    PlotDietRecord();
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    QSignalSpy hits(graph.get(), &CXGraph::HotHit);
    const QRectF iron = graph->Chart()->BarRect(1);
    // An empty rectangle has no meaningful centre to click, so the test stops here if the bar was
    // not laid out.
    ASSERT_FALSE(iron.isEmpty());
    QTest::mouseClick(graph->Chart()->viewport(), Qt::LeftButton, Qt::NoModifier, iron.center().toPoint());
    ASSERT_EQ(hits.count(), 1);
    // The signal carries the nutrient's id, 33 for iron, not the bar's index, 1.
    EXPECT_EQ(hits.first().at(0).value<int32_t>(), 33);
    // Beside the bars nothing is hit.
    QTest::mouseClick(graph->Chart()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(graph->Chart()->width() - 3, graph->Chart()->height() / 2));
    EXPECT_EQ(hits.count(), 1);
}

TEST_F(GraphControl, CopyPutsTheDrawnGraphOnTheClipboard)
{
    PlotDietRecord();
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    // Emptied first, so that an image left from earlier cannot pass for the copied one.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(graph->Chart()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
    ASSERT_TRUE(graph->GraphMenu()->isVisible());
    Copy()->trigger();
    graph->GraphMenu()->close();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), graph->Chart()->size());
    // Not one colour all over: the bars are on it.
    const QRgb corner = copied.pixel(0, 0);
    // Compares every third pixel in both directions with the corner and stops at the first that
    // differs.
    bool other = false;
    for (int y = 0; y < copied.height() && !other; y += 3)
        for (int x = 0; x < copied.width() && !other; x += 3)
            other = copied.pixel(x, y) != corner;
    EXPECT_TRUE(other);
}

TEST_F(GraphControl, TheBarsOfA2DGraphAreDrawnInTheirPointsColours)
{
    PlotDietRecord();
    ASSERT_TRUE(graph->IsShowGraph());
    // The bar rectangles below serve as pixel positions in this picture, so the chart must keep
    // its size between the two.
    const QImage picture = graph->GraphPicture();
    ASSERT_EQ(graph->NumPoints(), 4);
    // Pairs a point's index with its palette number: energy 14, iron 2, calcium and vitamin C both
    // 7.
    const struct {
        int point;
        int colour;
    } bars[] = {{0, 14}, {1, 2}, {2, 7}, {3, 7}};
    for (const auto &b : bars) {
        SCOPED_TRACE(b.point);
        EXPECT_EQ(graph->Result().points[size_t(b.point)].colour, b.colour);
        const QRectF bar = graph->Chart()->BarRect(b.point);
        ASSERT_FALSE(bar.isEmpty());
        EXPECT_EQ(QColor(picture.pixel(bar.center().toPoint())), GraphPalette::Colour(b.colour));
        // A flat bar has nothing beside its end.
        const QPoint beyond(int(bar.right()) + 4, int(bar.center().y()));
        // This is the shade the 3D graph gives its side faces, so finding it here would mean a
        // flat graph had drawn one.
        EXPECT_NE(QColor(picture.pixel(beyond)).name(), GraphPalette::Colour(b.colour).darker(160).name());
    }
    // 20 of a requirement of 50 is 40 %.
    EXPECT_EQ(graph->Chart()->DataLabels().at(0)->text(), QStringLiteral("40% EERM"));
    // Horizontal bars read from the top: the energy bar above the others.
    for (int point = 1; point < 4; ++point)
        EXPECT_LT(graph->Chart()->BarRect(point - 1).top(), graph->Chart()->BarRect(point).top()) << point;
}

TEST_F(GraphControl, A3DGraphDrawsTheSideFacesOfItsBars)
{
    PlotDietRecord();
    graph->Run(GraphCommand::Graph3D);
    ASSERT_TRUE(graph->Is3D());
    const QImage picture = graph->GraphPicture();
    for (int point : {0, 1, 2}) {
        SCOPED_TRACE(point);
        const QColor colour = GraphPalette::Colour(graph->Result().points[size_t(point)].colour);
        const QRectF bar = graph->Chart()->BarRect(point);
        ASSERT_FALSE(bar.isEmpty());
        EXPECT_EQ(QColor(picture.pixel(bar.center().toPoint())), colour);
        // The side face lies just past the bar's end, a darker shade of it.
        const QPoint side(int(bar.right()) + 2, int(bar.center().y()));
        // Names are compared because QColor equality looks at 16 bits per channel. A shade
        // computed by darker() can differ there from one read back from an 8-bit pixel, though
        // both have the same name.
        EXPECT_EQ(QColor(picture.pixel(side)).name(), colour.darker(160).name());
    }
    // The command also stores the choice, under the section of the current mode and as text.
    EXPECT_EQ(SettingsSandbox::Stored(QStringLiteral("Graphs\\RDI"), QStringLiteral("GraphType")), QStringLiteral("4"));
}

TEST_F(GraphControl, AStyleCommandRedrawsAsAFreshGraphOfThatStyleWould)
{
    // Turned upright by the command, nothing of the horizontal axes is left.
    PlotDietRecord();
    (void)graph->GraphPicture();
    graph->Run(GraphCommand::BarVertical);
    ASSERT_TRUE(graph->IsVerticalBar());
    const QImage turned = graph->GraphPicture();

    // The stored style is vertical now: a new graph draws it so from the start.
    CXGraph fresh;
    // The pictures are compared as a whole, so both graphs must have the same size.
    fresh.resize(graph->size());
    auto source = DietRecord();
    fresh.PlotSource([source] { return std::make_unique<SourceCopy>(source); });
    // Shows that the new graph picked the style up from the store; no command was run on it.
    ASSERT_TRUE(fresh.IsVerticalBar());
    // QImage equality compares the pixels, so a single leftover axis line or label would fail.
    EXPECT_EQ(fresh.GraphPicture(), turned);
}

TEST_F(GraphControl, AnUnknownModeIsAFatalReport)
{
    // Has to exist before the unknown mode is set, since it catches the report that follows.
    TestSupport::ExpectReports reports;
    graph->SetGraphMode(QStringLiteral("Vitamins"));
    // Stops the test if no report came, as first() on an empty list is not allowed.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("CXG872873")));
    EXPECT_EQ(Caption()->text(), QStringLiteral("Recommended Dietary Intakes")) << "the caption stays";
}

} // namespace the_graph_control_draws_its_bars
