// The alternative graphs window: a burst of resizes within the timer's 200 ms
// plots every graph once, and its first layout chooses "EAR".
#include "GraphWidgetFixture.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphFormXX.h"
#include "ui/controls/ListBoxEx.h"

#include <QTest>
#include <QTimer>

namespace the_alternative_graphs_window_plots_once {

using namespace GraphWidgetTest;

// Opens the alternative window over the fake editor and reads its plot counter to see that
// resizing restarts a wait instead of plotting at once. The second test calls PlotAndResize()
// directly, so it needs neither a shown window nor the timer.
class AlternativeWindow : public ::testing::Test {
protected:
    SettingsSandbox sandbox;
    FakeEditor editor;
};

TEST_F(AlternativeWindow, ThreeResizesWithin200MsPlotOnce)
{
    auto *window = new GraphFormXX(&editor);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lets the plot caused by the first showing finish, so that it is not counted with the burst.
    QTest::qWait(300);
    const int before = window->PlotCount();
    EXPECT_EQ(before, 1) << "the first showing plots once";
    // The resizes come about 40 ms apart and the count is read some 120 ms after the first, before
    // 200 ms have passed; the later wait of 300 ms outlasts the timer.
    for (int width : {500, 520, 540}) {
        window->resize(width, 400);
        QTest::qWait(40);
    }
    EXPECT_EQ(window->PlotCount(), before) << "not yet";
    QTest::qWait(300);
    EXPECT_EQ(window->PlotCount(), before + 1);
    EXPECT_FALSE(window->Timer()->isActive());
    window->close();
}

TEST_F(AlternativeWindow, TheFirstLayoutChoosesEARAndItsGraphComesFirst)
{
    auto *window = new GraphFormXX(&editor);
    ASSERT_EQ(window->Graphs().size(), 8);
    EXPECT_EQ(window->GraphTypeListBox()->ListCount(), 8);
    EXPECT_FALSE(window->Graphs().at(0)->IsShowStyleButton());
    window->resize(600, 2000);
    window->PlotAndResize();
    EXPECT_EQ(window->GraphTypeListBox()->ListIndex(), 0);
    EXPECT_EQ(window->GraphTypeListBox()->Text(), QStringLiteral("EAR"));
    EXPECT_TRUE(window->Graphs().at(0)->isVisibleTo(window));
    window->close();
}

} // namespace the_alternative_graphs_window_plots_once
