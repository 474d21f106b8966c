// The hourglass nests across windows, loaded windows are found by name, and
// test keystrokes reach the focused control.
#include "CommonTestSupport.h"

#include "common/widgets/FormsAndBusy.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace GlobalX;

// The count of requests is shared by all windows, while the cursor belongs to the window named in
// the call. The steps build on each other, so each block has to leave the count at 0 for the next.
TEST(BusyPointer, NestedRequestsKeepTheHourglass)
{
    QWidget first, second;
    SetBusy(&first, true);
    SetBusy(&first, true);
    EXPECT_EQ(first.cursor().shape(), Qt::WaitCursor);
    SetBusy(&first, false);
    EXPECT_EQ(first.cursor().shape(), Qt::WaitCursor) << "on, on, off keeps the hourglass";
    EXPECT_EQ(BusyCount(), 1);
    SetBusy(&first, false);
    EXPECT_EQ(first.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(BusyCount(), 0);

    SetBusy(&first, true);
    SetBusy(&second, true);
    // The third argument drops the count from 2 straight to 0, although the first window has not
    // ended its own request.
    SetBusy(&second, false, true);
    EXPECT_EQ(BusyCount(), 0) << "force ends every request";
    EXPECT_EQ(second.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(first.cursor().shape(), Qt::WaitCursor) << "only the named window is restored";

    SetBusy(&first, false);
    EXPECT_EQ(BusyCount(), 0) << "an unmatched off stays at 0";
    EXPECT_EQ(first.cursor().shape(), Qt::ArrowCursor);
    SetAppBusy(true, false);
    EXPECT_EQ(BusyCount(), 0);
}

TEST(LoadedForms, FoundByNameInAnyCase)
{
    // The window is never shown: existing under a matching object name is enough to count as
    // loaded.
    QWidget window;
    window.setObjectName("LabelWin");
    EXPECT_TRUE(IsFormLoaded("labelwin"));
    EXPECT_EQ(FindLoadedForm("LABELWIN"), &window);
    EXPECT_FALSE(IsFormLoaded("GraphWin"));
    EXPECT_EQ(FindLoadedForm("GraphWin"), nullptr);
}

TEST(TestKeystrokes, ReachTheFocusedControl)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    edit->setObjectName("Quantity");
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    // Lets the show and activation events run first, so that the field can take the focus before
    // keys are sent.
    QApplication::processEvents();
    // {BS} is a backspace: "12" becomes "1", and "5.5" then makes "15.5".
    Publics::Sendkeys2("12{BS}5.5", edit);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), "15.5");

    auto *hidden = new QLineEdit(&window);
    hidden->setObjectName("Hidden");
    hidden->hide();
    // Empties the shared list, so the single message counted below can only come from the hidden
    // field.
    ClearRecordedMessages();
    Publics::Sendkeys2("9", hidden);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages().back().text, "Unable to set focus to: Hidden in Sendkeys2");
    QApplication::processEvents();
    EXPECT_EQ(hidden->text(), "");
    // Keys meant for the hidden field must not land in the one that had the focus before.
    EXPECT_EQ(edit->text(), "15.5");
}
