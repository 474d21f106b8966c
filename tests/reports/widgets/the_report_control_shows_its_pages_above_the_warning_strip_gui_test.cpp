// The report control as a host places and drives it: its surfaces, strip and
// timer by name; the page shown announced even when it stays; previews asked
// for in quick succession drawn once; a warning strip along the bottom that the
// surfaces end above; the kept pages in the preview; and a design-time
// DataSource that an empty value leaves out of the property bag.
#include "ReportCoreFixture.h"

#include "common/widgets/WindowPlacementUi.h"
#include "editor/widgets/WarningsCtl.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/SurfacePreview.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QGraphicsItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace the_report_control_shows_its_pages_above_the_warning_strip_gui_test {
namespace {

using ReportTest::ReportCoreTest;

// Gives each test a control of 600 by 450 pixels, placed as a child in the corner of a shown host
// window, with editor_ as the document its core reads. Tests change editor_ and preview again to
// see the effect.
class ReportControl : public ReportCoreTest {
protected:
    void SetUp() override
    {
        ReportCoreTest::SetUp();
        control_ = std::make_unique<CXPrinter>(&host_window_);
        control_->Core().setDoc(&editor_);
        host_window_.resize(640, 480);
        control_->setGeometry(0, 0, 600, 450);
        host_window_.show();
        // isVisible() on a child is true only while the host is shown too, so the visibility
        // checks rest on this. A failure here ends SetUp and the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_window_));
    }
    void TearDown() override
    {
        // The control goes while its host window still lives. A deleted child takes itself off its
        // parent's list, so the host does not delete it a second time.
        control_.reset();
        ReportCoreTest::TearDown();
    }
    QWidget host_window_;
    std::unique_ptr<CXPrinter> control_;
};

// The builds of the shown surface: the one-page report starts its page once
// per build.
class CountingBuilds {
public:
    // The lambda keeps a pointer to this counter, so the object has to stay where it was made
    // while it is connected.
    explicit CountingBuilds(PrintSurface &surface)
        : connection_(QObject::connect(&surface, &PrintSurface::NewPageStarted, [this] { ++count; }))
    {
    }
    // The surface outlives the counter, which is a local of the test. A connection left behind
    // would add to a count that is gone.
    ~CountingBuilds() { QObject::disconnect(connection_); }
    int count = 0;

private:
    QMetaObject::Connection connection_;
};

TEST_F(ReportControl, ItsChildrenAreTheTwoSurfacesTheStripAndTheTimer)
{
    EXPECT_EQ(control_->objectName(), QStringLiteral("CXPrinter"));
    // findChild looks by type and name together, so each of these lines proves the object's name
    // and that the accessor hands out that very child.
    EXPECT_EQ(control_->findChild<QWidget *>(QStringLiteral("vsPrinterCtlA")), control_->vsPrinterCtlA());
    EXPECT_EQ(control_->findChild<QWidget *>(QStringLiteral("vsPrinterCtlB")), control_->vsPrinterCtlB());
    EXPECT_EQ(control_->findChild<WarningsCtl *>(QStringLiteral("WarningMsg")), control_->WarningMsg());
    QTimer *timer = control_->findChild<QTimer *>(QStringLiteral("UpdateTimer"));
    ASSERT_EQ(timer, control_->UpdateTimer());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(control_->vsPrinterCtlA()->isVisible()) << "hidden until a command shows it";
    EXPECT_FALSE(control_->vsPrinterCtlB()->isVisible());
    EXPECT_FALSE(control_->WarningMsg()->isVisible());
    EXPECT_FALSE(control_->Preview());

    control_->PreviewDoc();
    EXPECT_TRUE(control_->vsPrinterCtlA()->isVisible());
    EXPECT_FALSE(control_->vsPrinterCtlB()->isVisible()) << "the measuring surface is never shown";
}

TEST_F(ReportControl, SettingThePageShownAnnouncesItEvenWhenItStays)
{
    DescribeInPages(2);
    control_->PreviewDoc();
    ASSERT_EQ(control_->PageCount(), 2);
    // The spy starts after the preview, so the build's own announcement is not in the counts: two
    // settings to page 1 give 2, the turn to page 2 gives 3.
    QSignalSpy changed(control_.get(), &CXPrinter::PageChanged);
    control_->setPreviewPage(1);
    control_->setPreviewPage(1);
    EXPECT_EQ(changed.count(), 2);
    control_->setPreviewPage(2);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(control_->PreviewPage(), 2);
    EXPECT_EQ(control_->vsPrinterCtlA()->currentPage(), 2) << "the preview turns to the page";
    EXPECT_EQ(control_->CurrentPage(), 2) << "the last page the build produced";
}

TEST_F(ReportControl, ThePreviewShowsTheKeptPagesOfTheVisibleSurface)
{
    DescribeInPages(3);
    // This spy starts before the preview, unlike the one in the test above. Three pages built give
    // one announcement, not three.
    QSignalSpy changed(control_.get(), &CXPrinter::PageChanged);
    control_->PreviewDoc();
    EXPECT_EQ(changed.count(), 1) << "a build announces its pages";
    EXPECT_EQ(control_->vsPrinterCtlA()->pageCount(), 3);
    EXPECT_EQ(control_->vsPrinterCtlA()->Surface(), &control_->Core().vsPrinterCtlA());

    DescribeInPages(1);
    control_->PreviewDoc();
    EXPECT_EQ(control_->vsPrinterCtlA()->pageCount(), 1) << "the next build replaces them";

    // Leaving the preview mode keeps what shows.
    control_->setPreview(false);
    // The control and its core surface each have a Preview() of their own. Switching off reaches
    // the surface's, while the control still reports a preview because its pages stay on show.
    EXPECT_TRUE(control_->Preview());
    EXPECT_FALSE(control_->Core().vsPrinterCtlA().Preview());
}

TEST_F(ReportControl, ThePreviewOpensAtTheHeadOfThePage)
{
    control_->PreviewDoc();
    ASSERT_EQ(control_->PageCount(), 1);
    auto *view = control_->vsPrinterCtlA()->findChild<QGraphicsView *>();
    ASSERT_TRUE(view);
    QRectF sheet;
    // items() lists child items as well. Only an item without a parent is taken as the sheet, and
    // with several of them the last one listed would win, so the report has to be a single page.
    for (const QGraphicsItem *item : view->scene()->items())
        if (!item->parentItem())
            sheet = item->sceneBoundingRect();
    // The viewport is in pixels and the sheet in scene units. Mapping the viewport into the scene
    // makes the two comparable at whatever scale the view has.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // If the whole page fitted the view, its head would be in view wherever the preview opened,
    // and the next check would prove nothing.
    ASSERT_LT(shown.height(), sheet.height() / 2) << "the page is much taller than the view at 100 %";
    // The page's top margin is a fifteenth of its height; the title stands below it.
    EXPECT_LE(shown.top(), sheet.top() + sheet.height() / 30) << "the head of the page is in view";
}

TEST_F(ReportControl, PreviewsAskedForInQuickSuccessionAreDrawnOnce)
{
    CountingBuilds builds(control_->Core().vsPrinterCtlA());
    QTimer *timer = control_->UpdateTimer();
    QElapsedTimer clock;
    // The requests come about 0, 100 and 200 ms after the start. Each falls within the 400 ms of
    // the one before and starts the wait again, so the build is due at about 600 ms.
    for (int request = 0; request < 3; ++request) {
        if (request > 0)
            QTest::qWait(100);
        control_->PreviewDoc(false, false);
        // Restarted with each request, so the clock ends up measuring from the last one only.
        clock.restart();
        EXPECT_TRUE(timer->isActive()) << request;
        EXPECT_EQ(timer->interval(), 400) << request;
    }
    EXPECT_EQ(builds.count, 0) << "nothing is drawn before the timer runs out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return builds.count > 0; }, 2000));
    // Qt's coarse timers, its default kind, may fire 5 % early, which is 380 ms here. The bound of
    // 360 leaves some room below that.
    EXPECT_GE(clock.elapsed(), 360) << "400 ms after the last request, as precisely as a timer runs";
    // Longer than one interval, so a second build still waiting would have run by the time the
    // count is read.
    QTest::qWait(500);
    EXPECT_EQ(builds.count, 1) << "three requests, one build";
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(editor_.refreshes.empty()) << "the deferred build does not recalculate";

    // A test may fire the tick itself.
    control_->PreviewDoc(false, false);
    // timeout is a private signal of QTimer and is therefore raised by name. On the same thread
    // the call is direct, so the build is done when it returns. Raising the signal does not stop a
    // running timer; the inactive timer below shows that the tick's handler does.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(builds.count, 2);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(control_->PageCount(), 1) << "one page started per build";
}

TEST_F(ReportControl, OneWarningShowsTheStripAndTheSurfacesEndAtItsTop)
{
    control_->PreviewDoc();
    const QRect whole = control_->rect();
    EXPECT_FALSE(control_->WarningMsg()->isVisible());
    EXPECT_EQ(control_->vsPrinterCtlA()->geometry(), whole) << "no warnings: the surfaces fill the control";
    EXPECT_EQ(control_->vsPrinterCtlB()->geometry(), whole);

    editor_.nutrients = std::make_shared<Nutrients>();
    auto analysis = std::make_shared<Composition>();
    analysis->AddWarning(QStringLiteral("Sodium is missing for Bread."));
    // The strip learns of a warning through the document's analysis, and the preview that follows
    // brings it up.
    editor_.analysis = analysis;
    control_->PreviewDoc();
    WarningsCtl *strip = control_->WarningMsg();
    ASSERT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->count(), 1);
    EXPECT_GT(strip->height(), 0);
    EXPECT_EQ(strip->x(), 0);
    EXPECT_EQ(strip->width(), control_->width());
    EXPECT_EQ(strip->geometry().bottom(), whole.bottom()) << "along the bottom edge";
    // The surfaces are as high as the strip's y. With a strip 20 pixels high in a control of 450,
    // y is 430: the surfaces cover rows 0 to 429 and the strip 430 to 449.
    EXPECT_EQ(control_->vsPrinterCtlA()->geometry(), QRect(0, 0, whole.width(), strip->y()));
    EXPECT_EQ(control_->vsPrinterCtlB()->geometry(), QRect(0, 0, whole.width(), strip->y()));

    // The control grows: the layout follows.
    control_->resize(500, 300);
    // QRect::bottom() is top plus height minus 1, hence 299 for a height of 300.
    EXPECT_EQ(strip->geometry().bottom(), 299);
    EXPECT_EQ(control_->vsPrinterCtlA()->height(), strip->y());

    editor_.analysis.reset();
    control_->PreviewDoc();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(control_->vsPrinterCtlA()->geometry(), control_->rect());
}

TEST_F(ReportControl, AnEmptyDataSourceIsLeftOutOfThePropertyBag)
{
    EXPECT_FALSE(control_->SaveProperties().Contains(QStringLiteral("DataSource")));

    PropertyBag placed;
    placed.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("Doc"), QString());
    // Made on the stack after the host, so it is destroyed at the end of the test and leaves the
    // host's children before the host itself goes.
    CXPrinter onForm(&host_window_);
    onForm.LoadProperties(placed);
    EXPECT_EQ(onForm.DataSource(), QStringLiteral("Doc"));
    const PropertyBag saved = onForm.SaveProperties();
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("DataSource")).ToString(), QStringLiteral("Doc"));

    onForm.setDataSource(QString());
    EXPECT_FALSE(onForm.SaveProperties().Contains(QStringLiteral("DataSource")));
}

TEST_F(ReportControl, WithoutADocumentAPreviewOrATickDrawsNothing)
{
    control_->Core().setDoc(nullptr);
    control_->PreviewDoc(false, false);
    EXPECT_FALSE(control_->UpdateTimer()->isActive()) << "nothing to wait for";
    // The timer was never started, so the tick is raised by hand. The page count at the end covers
    // this path and the immediate preview alike.
    QMetaObject::invokeMethod(control_->UpdateTimer(), "timeout");
    control_->PreviewDoc();
    EXPECT_EQ(control_->PageCount(), 0);
}

TEST_F(ReportControl, PrintTextShowsOneParagraphWithItsKeywordsBoldOnAPageOfTheControlsSize)
{
    control_->Core().setDoc(nullptr);
    control_->PrintText(QStringLiteral("Flour, {milk} powder"));
    const PrintSurface &surface = control_->Core().vsPrinterCtlA();
    // Has to stop the test on failure, because front() below needs at least one page.
    ASSERT_EQ(control_->vsPrinterCtlA()->pageCount(), 1) << "the preview shows the one page";
    EXPECT_FALSE(control_->vsPrinterCtlA()->isHidden()) << "surface A is shown";
    // Page widths are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 600 pixels
    // make 9000; the tolerance is one twip.
    EXPECT_NEAR(surface.Pages().front().width, 600.0 * Win32API::TwipsPerPixelX(), 1.0);
    QString plain;
    QString bold;
    // The runs are joined before comparing, so the test does not depend on where the text is
    // split, only on the braces being gone and the word between them being bold.
    for (const ReportSurface::FlowBlock &block : surface.Flow())
        for (const ReportSurface::FlowRun &run : block.runs) {
            plain += run.text;
            if (run.bold)
                bold += run.text;
        }
    EXPECT_EQ(plain, QStringLiteral("Flour, milk powder"));
    EXPECT_EQ(bold, QStringLiteral("milk"));
}

} // namespace
} // namespace the_report_control_shows_its_pages_above_the_warning_strip_gui_test
