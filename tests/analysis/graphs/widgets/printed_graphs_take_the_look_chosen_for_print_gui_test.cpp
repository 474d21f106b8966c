// The print graphs form: the graph stays where the report put it when the form
// is resized, it draws the look chosen under "PRINT" (3D bars chosen for "RDI"
// print as 3D bars), and with nothing to plot it says so.
#include "GraphWidgetFixture.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphForm.h"
#include "analysis/graphs/widgets/PrintGraphsForm.h"

#include <QCoreApplication>
#include <QTabBar>

namespace printed_graphs_take_the_look_chosen_for_print {

using namespace GraphWidgetTest;

class PrintGraphs : public ::testing::Test {
protected:
    SettingsSandbox sandbox;
    FakeEditor editor;
};

TEST_F(PrintGraphs, ResizingTheFormLeavesTheGraphWhereTheCallerPutIt)
{
    PrintGraphsForm form;
    CXGraph *graph = form.findChild<CXGraph *>(QStringLiteral("CXGraph"));
    ASSERT_TRUE(graph);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Internal Print Graphs Form"));
    graph->setGeometry(10, 20, 300, 150);
    for (const QSize size : {QSize(200, 100), QSize(900, 700)}) {
        form.resize(size);
        form.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(graph->geometry(), QRect(10, 20, 300, 150));
    }
}

TEST_F(PrintGraphs, ThreeDBarsChosenForPrintArePrintedIn3D)
{
    // The user chooses 3D bars on the "RDI" tab of the window the designer opens.
    auto *window = new GraphForm(&editor, nullptr);
    window->Graph()->setRegName(QStringLiteral("PRINT"));
    window->Refresh2();
    QTabBar *tabs = window->TabStrip();
    tabs->setCurrentIndex(2);
    ASSERT_EQ(window->Graph()->GraphMode(), QStringLiteral("RDI"));
    window->Graph()->Run(GraphCommand::Graph3D);
    window->close();

    PrintGraphsForm form;
    CXGraph *graph = form.findChild<CXGraph *>(QStringLiteral("CXGraph"));
    graph->setRegName(QStringLiteral("PRINT"));
    graph->setShowCaption(false);
    graph->SetGraphMode(QStringLiteral("RDI"));
    graph->resize(500, 240);
    graph->Plot(&editor);
    EXPECT_TRUE(graph->Is3D());
    EXPECT_TRUE(graph->IsHorizontalBar());
    ASSERT_TRUE(graph->IsShowGraph());
    const QImage picture = graph->GraphPicture();
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(500, 240));

    // The shared settings of the mode are not the printed ones.
    CXGraph shared;
    shared.SetGraphMode(QStringLiteral("RDI"));
    EXPECT_TRUE(shared.Is2D());
}

TEST_F(PrintGraphs, WithNothingToPlotTheGraphIsNotShown)
{
    // No nutrient of the record is an energy ratio.
    PrintGraphsForm form;
    CXGraph *graph = form.findChild<CXGraph *>(QStringLiteral("CXGraph"));
    graph->setRegName(QStringLiteral("PRINT"));
    graph->SetGraphMode(QStringLiteral("PFCA"));
    graph->Plot(&editor);
    EXPECT_FALSE(graph->IsShowGraph());
    // A bare object answers nothing either.
    QObject nothing;
    graph->SetGraphMode(QStringLiteral("PMS"));
    graph->Plot(&nothing);
    EXPECT_FALSE(graph->IsShowGraph());
}

} // namespace printed_graphs_take_the_look_chosen_for_print
