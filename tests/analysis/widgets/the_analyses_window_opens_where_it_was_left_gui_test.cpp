// The analyses and graphs window: its first opening's size and tab, the chosen
// tab stored and plotted, a stored tab that does not exist, the keys that close
// it, its place kept on the screen, and the pane bound to the main window's
// database and to its editor's food-items grid.
#include "PaneFixture.h"

#include "analysis/widgets/AnalysesAndGraphsFrm.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>

namespace the_analyses_window_opens_where_it_was_left {

using namespace AnalysisPaneTest;

// The main window as the window reads it.
class FakeMain : public AnalysesWindowMain {
public:
    ::DBClass *DB() const override { return db; }
    QWidget *Doc() const override { return doc; }
    QObject *DocAnalysisSource() const override { return grid; }
    ::DBClass *db = nullptr;
    QWidget *doc = nullptr;
    QObject *grid = nullptr;
};

class AnalysesWindow : public PaneFixture {
protected:
    void SetUp() override
    {
        // The window's settings are the product's own.
        program_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        PaneFixture::SetUp();
        main = std::make_shared<FakeMain>();
        main->doc = &editor;
        main->grid = &source_;
        SetAnalysesWindowMain(main);
    }
    void TearDown() override
    {
        window.reset();
        SetAnalysesWindowMain(nullptr);
        PaneFixture::TearDown();
        MainModule::SetProgramName(program_);
    }
    void Open()
    {
        window.reset();
        window = std::make_unique<AnalysesAndGraphsFrm>();
        graph = window->Graph();
        ASSERT_NE(graph, nullptr);
        ASSERT_EQ(graph->objectName(), QStringLiteral("CXGraph"));
    }
    static QString Setting(const QString &name)
    {
        return Win32API::ReadSetting(QStringLiteral("Graphs\\Window"), name, Variant(QStringLiteral("none")), 8);
    }
    static QSize ScreenTwips()
    {
        const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
        return QSize(pixels.width() * Win32API::TwipsPerPixelX(), pixels.height() * Win32API::TwipsPerPixelY());
    }
    static int Twips(int pixels) { return pixels * Win32API::TwipsPerPixelX(); }

    std::shared_ptr<FakeMain> main;
    QWidget editor;
    CXGraph *graph = nullptr;
    std::unique_ptr<AnalysesAndGraphsFrm> window;
    QString program_;
};

TEST_F(AnalysesWindow, TheFirstOpeningIs5760By4320TwipsOnTheEARsTab)
{
    Open();
    const QSize screen = ScreenTwips();
    EXPECT_EQ(Twips(window->frameGeometry().width()), 5760);
    EXPECT_EQ(Twips(window->frameGeometry().height()), 4320);
    EXPECT_EQ(Twips(window->frameGeometry().x()), screen.width() / 2);
    EXPECT_EQ(Twips(window->frameGeometry().y()), screen.height() / 10);
    EXPECT_EQ(window->TabStrip()->currentIndex(), 0);
    EXPECT_EQ(window->TabStrip()->tabText(0), QStringLiteral("EARs"));
    // The stored tab is plotted once as the window loads; nothing is stored.
    EXPECT_EQ(graph->GraphMode(), QStringLiteral("EAR"));
    EXPECT_EQ(graph->PlotCount(), 1);
    EXPECT_EQ(graph->PlottedEditor(), &editor);
    // A bare widget answers none of the graph's members: nothing to draw.
    EXPECT_FALSE(graph->IsShowGraph());
    EXPECT_EQ(Setting(QStringLiteral("CurrentTab")), QStringLiteral("none"));
}

TEST_F(AnalysesWindow, ChoosingMaxSDTStoresTab6AndPlotsThatMode)
{
    Open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTabBar *tabs = window->TabStrip();
    ASSERT_EQ(tabs->tabText(5), QStringLiteral("Max.SDT"));
    EXPECT_EQ(tabs->tabToolTip(5), QStringLiteral("Maximum Suggested Dietary Targets"));
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(5).center());
    EXPECT_EQ(Setting(QStringLiteral("CurrentTab")), QStringLiteral("6"));
    EXPECT_EQ(graph->GraphMode(), QStringLiteral("SDTMax"));
    EXPECT_EQ(graph->PlotCount(), 2);

    // The next opening comes back on that tab, plotted once.
    Open();
    EXPECT_EQ(window->TabStrip()->currentIndex(), 5);
    EXPECT_EQ(graph->GraphMode(), QStringLiteral("SDTMax"));
    EXPECT_EQ(graph->PlotCount(), 1);
}

TEST_F(AnalysesWindow, AStoredTabThatDoesNotExistReadsAsTheFirst)
{
    for (int32_t stored : {0, 11, -2}) {
        Win32API::WriteSetting(QStringLiteral("Graphs\\Window"), QStringLiteral("CurrentTab"), Variant(stored));
        Open();
        EXPECT_EQ(window->TabStrip()->currentIndex(), 0) << stored;
        EXPECT_EQ(graph->GraphMode(), QStringLiteral("EAR")) << stored;
        EXPECT_EQ(graph->PlotCount(), 1) << stored;
    }
}

TEST_F(AnalysesWindow, F7AndEscapeCloseItAndItsPlaceIsStored)
{
    for (Qt::Key key : {Qt::Key_F7, Qt::Key_Escape}) {
        Open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->setFocus();
        QSignalSpy unloaded(window.get(), &AnalysesAndGraphsFrm::Unloaded);
        QTest::keyClick(window.get(), key);
        EXPECT_EQ(unloaded.count(), 1) << key;
        EXPECT_FALSE(window->isVisible()) << key;
        EXPECT_NE(Setting(QStringLiteral("Width")), QStringLiteral("none"));
    }
    // F7 with Shift is not the key.
    Open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy unloaded(window.get(), &AnalysesAndGraphsFrm::Unloaded);
    QTest::keyClick(window.get(), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(unloaded.count(), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AnalysesWindow, PlacingKeepsTheWindowOnTheScreen)
{
    const QSize screen = ScreenTwips();
    ASSERT_EQ(screen.width(), 12000) << "the offscreen screen is 800 pixels wide";
    Open();
    Win32API::WriteSetting(QStringLiteral("Graphs\\Window"), QStringLiteral("Left"), Variant(int32_t(10000)));
    window->PlaceWindow();
    EXPECT_EQ(Twips(window->frameGeometry().x()), 6240);
    EXPECT_EQ(Twips(window->frameGeometry().width()), 5760);

    Win32API::WriteSetting(QStringLiteral("Graphs\\Window"), QStringLiteral("Left"), Variant(int32_t(0)));
    Win32API::WriteSetting(QStringLiteral("Graphs\\Window"), QStringLiteral("Width"), Variant(int32_t(14000)));
    window->PlaceWindow();
    EXPECT_EQ(Twips(window->frameGeometry().x()), 0);
    EXPECT_EQ(Twips(window->frameGeometry().width()), 12000);
    EXPECT_EQ(Setting(QStringLiteral("Width")), QStringLiteral("14000"));
}

TEST_F(AnalysesWindow, ThePaneAnalysesTheEditorsGridWithoutReferencesOrGoals)
{
    OpenShippedDatabase();
    main->db = Session();
    Open();
    EXPECT_EQ(window->Session(), Session());
    Summaries2 *pane = window->Summaries();
    EXPECT_EQ(Summaries2TestAccess::Source(*pane), &source_);
    EXPECT_TRUE(pane->FullRefreshPending());

    // Without a database the pane is bound to nothing.
    window->Init(nullptr);
    EXPECT_EQ(window->Session(), nullptr);
    EXPECT_EQ(Summaries2TestAccess::Source(*pane), nullptr);
}

} // namespace the_analyses_window_opens_where_it_was_left
