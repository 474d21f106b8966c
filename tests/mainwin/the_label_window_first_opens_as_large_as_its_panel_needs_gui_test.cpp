// The label window's first look, on a recipe of the shipped sample foods: with
// no placement stored it grows, once the preview has drawn the label, to show
// the pane and the whole label (its title, the per-serve and per-100 g columns)
// without scroll bars, never smaller than its first 5760 by 4320 twips and
// inside the screen; it is closed at that size and opens at it again. A stored
// placement is kept as it is, whatever the label needs.
#include "LabelWindowOnARecipe.h"
#include "tests/reports/widgets/ViewerTexts.h"

#include "common/widgets/WindowPlacementUi.h"
#include "ui/controls/HResizer.h"

#include <QScreen>

namespace the_label_window_first_opens_as_large_as_its_panel_needs_gui_test {
namespace {

using namespace MainWinDocumentTest;

using TheLabelsFirstLook = LabelWindowOnARecipe;

TEST_F(TheLabelsFirstLook, WithNoPlacementStoredTheWindowShowsTheWholePanelOnTheScreen)
{
    LabelForm *label = OpenLabel();
    ASSERT_TRUE(label);
    const QString texts = ReportTest::ViewerTexts(label->CXReport()).join(QLatin1Char('|'));
    ASSERT_TRUE(texts.contains(kName)) << texts.toStdString();
    ASSERT_TRUE(texts.contains(QStringLiteral("per Serving")) && texts.contains(QStringLiteral("per 100g")))
        << texts.toStdString();
    EXPECT_FALSE(ShowsScrollBars(label)) << "the preview shows the label whole: its title and both columns";
    const QSize needed = label->CXReport()->NeededSize();
    EXPECT_GE(label->CXReport()->width(), needed.width());
    EXPECT_GE(label->CXReport()->height(), needed.height());
    EXPECT_GE(label->frameGeometry().width() * Win32API::TwipsPerPixelX(), 5760);
    EXPECT_GE(label->frameGeometry().height() * Win32API::TwipsPerPixelY(), 4320);
    EXPECT_EQ(label->HResizer()->Left(), 3000) << "the pane keeps its width";
    EXPECT_TRUE(label->screen()->availableGeometry().contains(label->frameGeometry()))
        << "inside the screen, moved left as far as it grew";

    // Closed at that size, it opens at it again.
    const QRect fitted = label->frameGeometry();
    label->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Stored("Width"), QString::number(fitted.width() * Win32API::TwipsPerPixelX()));
    label = OpenLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frameGeometry(), fitted);
}

TEST_F(TheLabelsFirstLook, AStoredPlacementIsKeptAsItIs)
{
    // Where the user left it: narrower than the label, though wide and high
    // enough for the pane's boxes.
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    Win32API::WriteSetting(kWindow, QStringLiteral("Width"), Variant(int32_t(450 * tx)));
    Win32API::WriteSetting(kWindow, QStringLiteral("Height"), Variant(int32_t(650 * ty)));
    Win32API::WriteSetting(kWindow, QStringLiteral("Left"), Variant(int32_t(40 * tx)));
    Win32API::WriteSetting(kWindow, QStringLiteral("Top"), Variant(int32_t(30 * ty)));
    LabelForm *label = OpenLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frameGeometry(), QRect(40, 30, 450, 650));
    EXPECT_TRUE(ShowsScrollBars(label)) << "the label is larger than the window the user chose";
}

} // namespace
} // namespace the_label_window_first_opens_as_large_as_its_panel_needs_gui_test
