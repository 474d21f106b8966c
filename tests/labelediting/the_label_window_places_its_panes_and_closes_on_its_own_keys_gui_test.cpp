// The label window as its user meets it: its first place and its pane width
// from the settings, the splitter's stored width, sizes that never go
// negative, F7 and Escape only while the window itself has the focus, the
// caption kept through a case-only rename, and what was typed just before the
// window closes or is left reaching the document.
#include "LabelWindowFixture.h"

#include "common/SettingsStore.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "labelediting/LabelWindowLayout.h"
#include "reports/widgets/CXReportsCtl.h"
#include "ui/controls/HResizer.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>

namespace the_label_window_places_its_panes {
namespace {

using namespace LabelWindowTest;

// Opens the real label window over a recipe and checks its geometry, settings, keys, caption and
// closing. Expected places are given in twips and turned into pixels for comparison with Qt's
// geometry. Settings must be written before MakeWindow, which lays the window out from them.
// Closing deletes the window later and not at once, so tests that close it send the deferred
// deletes themselves before they look at the result.
const QString kForm = QStringLiteral("LabelForm");
const QString kPaneWidth = QStringLiteral("LeftPaneWidth");

class TheLabelWindow : public LabelWindowFixture {
protected:
    int Twips(int pixels) const { return pixels * Win32API::TwipsPerPixelX(); }
    // Takes the window as its reference, so it can be called only after MakeWindow.
    QRect Pixels(const TwipsRect &r) const
    {
        return GlobalX::TwipsRectInPixels(window, QRect(r.left, r.top, r.width, r.height));
    }
};

TEST_F(TheLabelWindow, WithNoSettingsStandsHalfAcrossATenthDownWithAThreeThousandTwipPane)
{
    MakeWindow();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const TwipsRect first = LabelWindowLayout::DefaultPlacement(Twips(screen.width()), screen.height() * Win32API::TwipsPerPixelY());
    // The place may be off by 15 twips, which is one pixel at 15 twips a pixel; the frame's width
    // below may be off by 90, or six pixels.
    EXPECT_NEAR(Twips(window->frameGeometry().x()), first.left, 15);
    EXPECT_NEAR(window->frameGeometry().y() * Win32API::TwipsPerPixelY(), first.top, 15);
    EXPECT_NEAR(Twips(window->frameGeometry().width()), 5760, 90);
    EXPECT_EQ(window->EditLabels()->geometry(), Pixels({20, 20, 2960, window->height() * 15 - 40}));
    // The pane's rectangle of 2960 with 20 free on both sides adds up to the bar's left edge at
    // 3000.
    EXPECT_EQ(window->HResizer()->Left(), 3000);
    // Only the left edge is compared, so the other members of the rectangle are left at 0.
    EXPECT_EQ(window->CXReport()->x(), Pixels({3000 + window->HResizer()->Width(), 0, 0, 0}).x());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pancakes label"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lets the events of showing and laying out run first, as one of them could be taken for an
    // edit and start a write.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->EditLabels()->Timer()->isActive()) << "opening and showing the window write nothing";
    EXPECT_FALSE(editor->Dirty());
}

TEST_F(TheLabelWindow, AStoredWidthOfFiftyIsLaidOutAtOneHundredAndStaysFifty)
{
    // Stored before the window is made, as the width is read when it opens.
    Win32API::WriteSetting(kForm, kPaneWidth, Variant(int32_t(50)));
    MakeWindow();
    EXPECT_EQ(window->HResizer()->Left(), 100);
    // Laying out at 100 must not write the 100 back over the stored 50.
    EXPECT_EQ(Win32API::ReadSettingLong(kForm, kPaneWidth, 0), 50);
}

TEST_F(TheLabelWindow, ABarDroppedLeftOfTheEdgeStoresZeroAndLaysOutAtOneHundred)
{
    MakeWindow();
    // Moving the bar and sending its signal stands in for a drag. The window stores the new left
    // edge and then lays itself out again, so -300 is stored as 0 and the bar comes back at 100.
    window->HResizer()->SetLeft(-300);
    emit window->HResizer()->Moved();
    // The default of -1 tells a stored 0 from a setting that was not written.
    EXPECT_EQ(Win32API::ReadSettingLong(kForm, kPaneWidth, -1), 0);
    EXPECT_EQ(window->HResizer()->Left(), 100);
    window->HResizer()->SetLeft(4200);
    emit window->HResizer()->Moved();
    EXPECT_EQ(Win32API::ReadSettingLong(kForm, kPaneWidth, -1), 4200);
}

TEST_F(TheLabelWindow, ANarrowOrLowWindowGivesThePreviewOrThePaneZeroNeverLess)
{
    MakeWindow();
    // At 15 twips a pixel, 150 pixels are 2250 twips, less than the 3000 of the pane and the bar
    // together, so nothing is left for the preview. The pane keeps its width and is cut off by the
    // window.
    window->resize(150, 400);
    EXPECT_EQ(window->CXReport()->width(), 0) << "narrower than the pane and the bar";
    EXPECT_EQ(window->EditLabels()->width(), Pixels({20, 20, 2960, 10}).width());
    // The window keeps the General page's height; the layout still copes
    // with a lower one, as a window manager may give.
    window->setMinimumHeight(0);
    // 2 pixels are 30 twips, less than the 40 kept free above and below the pane.
    window->resize(600, 2);
    EXPECT_EQ(window->EditLabels()->height(), 0);
}

TEST_F(TheLabelWindow, IsNeverLowerThanItsGeneralPageSoNoBoxIsHidden)
{
    MakeWindow();
    // Asks for less than the window allows; its minimum height has to hold it at a size where the
    // page still fits.
    window->resize(window->width(), 100);
    QWidget *lowest = window->EditLabels()->findChild<QWidget *>(QStringLiteral("ShowServesPerPackCB"));
    QWidget *buttons = window->EditLabels()->findChild<QWidget *>(QStringLiteral("BPane"));
    ASSERT_NE(lowest, nullptr);
    ASSERT_NE(buttons, nullptr);
    // The check box may lie inside a frame of the pane, so its lower edge is first brought into
    // the pane's own coordinates, in which the button bar's top is given.
    const QPoint bottom = lowest->mapTo(window->EditLabels(), QPoint(0, lowest->height()));
    EXPECT_LE(bottom.y(), buttons->y()) << "the last check box stands above the button bar";
}

TEST_F(TheLabelWindow, F7WithAModifierOrInATextBoxDoesNothingAndPlainF7OrEscapeOnTheWindowCloses)
{
    MakeWindow();
    QSignalSpy unloaded(window.data(), &ToolWindow::Unloaded);
    window->activateWindow();
    window->setFocus();
    // Each modifier is tried alone while the window itself has the focus, so that it is the
    // modifier and not the focus that keeps the window open.
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(window, Qt::Key_F7, held);
    EXPECT_TRUE(window);
    QLineEdit *name = window->EditLabels()->LabelNameBox();
    // Now the keys are plain but go to a text box; neither may close the window.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_F7);
    QTest::keyClick(name, Qt::Key_Escape);
    ASSERT_TRUE(window);
    EXPECT_EQ(unloaded.count(), 0);
    window->setFocus();
    QTest::keyClick(window, Qt::Key_F7);
    // A widget closed this way is deleted through a posted event, which does not run by itself
    // here. After this call the guarded pointer reads as null, which is what the check below
    // relies on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(window);

    // F7 has destroyed the first window, so Escape needs a new one.
    MakeWindow();
    window->setFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(TheLabelWindow, ACaseOnlyRenameKeepsTheCaptionAndAnEmptyNameGivesLabelAlone)
{
    MakeWindow();
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Pancakes label"));
    editor->setDocName(QStringLiteral("PANCAKES"));
    // The caption is compared with the new name at a refresh, so the rename by itself proves
    // nothing without this call.
    window->Refresh2();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pancakes label"));
    editor->setDocName(QString());
    window->Refresh2();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" label"));
}

TEST_F(TheLabelWindow, WithASecondMainWindowItStillShowsTheFirstOnesDocument)
{
    QWidget second;
    // A second editor with the object name "Doc" in its own main window, there to be mistaken for
    // the first if the window searched by that name alone.
    auto *other = new CiboluxCC1(&second);
    other->setObjectName(QStringLiteral("Doc"));
    second.show();
    MakeWindow();
    EXPECT_EQ(window->EditLabels()->Editor(), editor);
    EXPECT_EQ(window->CXReport()->Doc(), editor);
    window->Refresh2();
    EXPECT_EQ(window->CXReport()->Doc(), editor) << "at every refresh too";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pancakes label"));
    // Deleted here, while the second main window and its editor still exist; both go at the end of
    // this test.
    delete window;
}

TEST_F(TheLabelWindow, DisableUISwitchesTheWindowAndItsControlsOff)
{
    MakeWindow();
    // Switching the window off must reach the boxes in the pane and the preview as well.
    window->DisableUI();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(window->EditLabels()->LabelNameBox()->isEnabled());
    EXPECT_FALSE(window->CXReport()->isEnabled());
}

TEST_F(TheLabelWindow, ClosingKeepsThePlacementAndUnloadsOnce)
{
    MakeWindow();
    // Moves the window to a place of its own, so that closing has a placement to store.
    window->move(120, 90);
    QSignalSpy unloaded(window.data(), &ToolWindow::Unloaded);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(unloaded.count(), 1);
    // The default is an empty text, so any other answer shows that closing has stored the left
    // edge. The placement is kept under "LabelWindow", apart from the pane width under
    // "LabelForm".
    EXPECT_NE(Win32API::ReadSetting(QStringLiteral("LabelWindow"), QStringLiteral("Left"), Variant(QString()), 8), QString());
}

// What the user typed in the last 300 ms used to be lost when the window closed.
TEST_F(TheLabelWindow, ANameTypedAndTheWindowClosedAtOnceReachesTheDocument)
{
    MakeWindow();
    QLineEdit *name = window->EditLabels()->LabelNameBox();
    QTest::keyClicks(name, QStringLiteral("Fluffy"));
    // The write must still be waiting when the window closes; had it already run, the test would
    // show nothing about closing.
    ASSERT_TRUE(window->EditLabels()->Timer()->isActive());
    bool writtenBeforeUnload = false;
    // Looks at the document at the moment of Unloaded. A listener to that signal may act on the
    // document at once, so a write that came later would be too late for it.
    QObject::connect(window.data(), &ToolWindow::Unloaded, editor,
                     [this, &writtenBeforeUnload] { writtenBeforeUnload = editor->LabelName() == QLatin1String("Fluffy"); });
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor->LabelName(), QStringLiteral("Fluffy"));
    EXPECT_TRUE(writtenBeforeUnload) << "before Unloaded";
    EXPECT_TRUE(editor->Dirty()) << "so the save question comes";
}

TEST_F(TheLabelWindow, ANameTypedAndTheWindowLeftReachesTheDocument)
{
    MakeWindow();
    window->activateWindow();
    // The window must really be active first, or it could not lose the activation that triggers
    // the write.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClicks(window->EditLabels()->LabelNameBox(), QStringLiteral("Tall"));
    ASSERT_TRUE(window->EditLabels()->Timer()->isActive());
    form.activateWindow();
    // The change of active window comes from the platform and may take a while, so the test waits
    // for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isActiveWindow(); }, 2000));
    EXPECT_EQ(editor->LabelName(), QStringLiteral("Tall"));
    // The waiting write has been used up by leaving, so the timer does not write the same edit
    // again.
    EXPECT_FALSE(window->EditLabels()->Timer()->isActive());
    EXPECT_TRUE(editor->Dirty());
}

} // namespace
} // namespace the_label_window_places_its_panes
