// An option that widens the label ("Show % Daily Intake column") in a label
// window whose size is still the program's own grows the window as its first
// look did, so the per-100 g column is not cut at the window's edge: on the
// first opening and on a later one at the size the program gave it. A window
// the user has sized keeps its size, and the preview shows the widened panel
// whole where the window has room for it, or by its scroll bars where not.
#include "LabelWindowOnARecipe.h"
#include "tests/reports/widgets/ViewerTexts.h"

#include "common/widgets/WindowPlacementUi.h"
#include "labelediting/widgets/EditLabelsUserControl.h"

#include <QCheckBox>
#include <QGraphicsItem>
#include <QScreen>

namespace the_label_window_grows_when_an_option_widens_its_label_gui_test {
namespace {

using namespace MainWinDocumentTest;

class AnOptionThatWidensTheLabel : public LabelWindowOnARecipe {
protected:
    // The option ticked by a click, and the label drawn again with its column.
    void TickDailyIntake(LabelForm *label)
    {
        auto *box = label->EditLabels()->findChild<QCheckBox *>(QStringLiteral("ShowDICheckbox"));
        ASSERT_TRUE(box);
        ASSERT_FALSE(box->isChecked());
        QSignalSpy drawn(label->CXReport(), &CXReportsCtl::PagesShown);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return ReportTest::ViewerTexts(label->CXReport()).join(QLatin1Char('|')).contains(QLatin1Char('%'));
            },
            5000))
            << "the label drawn with its daily intake column";
        drawn.wait(500);
        QCoreApplication::processEvents();
    }
    // The label's sheet as the preview places it, and what of it the preview shows.
    static QRectF Sheet(LabelForm *label)
    {
        QGraphicsView *view = PreviewView(label);
        QRectF sheet;
        for (QGraphicsItem *item : view->scene()->items())
            if (!item->parentItem())
                sheet |= item->sceneBoundingRect();
        return sheet;
    }
    static QRectF Shown(LabelForm *label)
    {
        QGraphicsView *view = PreviewView(label);
        return view->mapToScene(view->viewport()->rect()).boundingRect();
    }
    // The window's size as the user's drag would leave it.
    static void ResizeAsTheUser(LabelForm *label, const QSize &size)
    {
        label->windowHandle()->resize(size);
        QTRY_COMPARE(label->size(), size);
        QCoreApplication::processEvents();
    }
    void ExpectTheWholePanelOnTheScreen(LabelForm *label)
    {
        EXPECT_FALSE(ShowsScrollBars(label)) << "the label whole, its per-100 g column too";
        const QSize needed = label->CXReport()->NeededSize();
        EXPECT_GE(label->CXReport()->width(), needed.width());
        EXPECT_GE(label->CXReport()->height(), needed.height());
        EXPECT_TRUE(label->screen()->availableGeometry().contains(label->frameGeometry()));
    }
};

TEST_F(AnOptionThatWidensTheLabel, GrowsTheWindowAtItsFirstOpening)
{
    LabelForm *label = OpenLabel();
    ASSERT_TRUE(label);
    const QSize first = label->size();
    ASSERT_NO_FATAL_FAILURE(TickDailyIntake(label));
    EXPECT_GT(label->width(), first.width()) << "a column more";
    ExpectTheWholePanelOnTheScreen(label);
}

TEST_F(AnOptionThatWidensTheLabel, GrowsTheWindowAtTheSizeTheProgramGaveItAtAnEarlierOpening)
{
    LabelForm *label = OpenLabel();
    ASSERT_TRUE(label);
    const QSize first = label->size();
    const int frameWidth = label->frameGeometry().width();
    label->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Stored("Width"), QString::number(frameWidth * Win32API::TwipsPerPixelX()))
        << "closed at the size the program gave it";

    label = OpenLabel();
    ASSERT_TRUE(label);
    ASSERT_EQ(label->size(), first);
    ASSERT_NO_FATAL_FAILURE(TickDailyIntake(label));
    EXPECT_GT(label->width(), first.width()) << "a column more";
    ExpectTheWholePanelOnTheScreen(label);
}

TEST_F(AnOptionThatWidensTheLabel, LeavesTheSizeTheUserGaveAndShowsThePanelWholeWhereItFits)
{
    LabelForm *label = OpenLabel();
    ASSERT_TRUE(label);
    // Wider and higher than the widened label needs: the user's own size.
    const QRect room = label->screen()->availableGeometry();
    const QSize roomy(std::min(room.width() - 40, label->width() + 400), std::min(room.height() - 60, label->height() + 80));
    ASSERT_NO_FATAL_FAILURE(ResizeAsTheUser(label, roomy));
    ASSERT_NO_FATAL_FAILURE(TickDailyIntake(label));
    EXPECT_EQ(label->size(), roomy) << "the user's size stays";
    EXPECT_TRUE(Shown(label).contains(Sheet(label))) << "the whole panel in view";

    // Narrower than the label: the size stays, and the scroll bars reach the rest.
    const QSize narrow(label->width() - 300, label->height());
    ASSERT_NO_FATAL_FAILURE(ResizeAsTheUser(label, narrow));
    auto *box = label->EditLabels()->findChild<QCheckBox *>(QStringLiteral("ShowDICheckbox"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QTest::qWait(600);
    ASSERT_NO_FATAL_FAILURE(TickDailyIntake(label));
    EXPECT_EQ(label->size(), narrow);
    EXPECT_TRUE(ShowsScrollBars(label));
}

} // namespace
} // namespace the_label_window_grows_when_an_option_widens_its_label_gui_test
