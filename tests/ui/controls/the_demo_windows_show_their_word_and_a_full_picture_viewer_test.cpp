// The two windows nothing in the program opens: the "TRANS" window loads with
// its caption and label, and the picture viewer's window keeps the viewer over
// its whole client area at every size; both switch off with DisableUI.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "ui/controls/ImagesUC.h"
#include "ui/demo/TransFrm.h"
#include "ui/demo/VDDFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace TheDemoWindowsShowTheirWordAndAFullPictureViewerTest {

// Opens each demo window directly and checks its child widgets by object name. The size checks
// wait for the window to be exposed first, while the DisableUI checks work on windows that are
// never shown.
TEST(TheDemoWindows, TheTransWindowLoadsWithItsCaptionAndLabel)
{
    TransFrm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "Form1");
    auto *label = form.findChild<QLabel *>(QStringLiteral("Label1"));
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "TRANS");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->geometry(), QRect(6, 9, 121, 34));
}

TEST(TheDemoWindows, ThePictureViewersWindowKeepsTheViewerOverItsClientArea)
{
    VDDFrm form;
    EXPECT_EQ(form.windowTitle(), "Form1");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ImagesUC *viewer = form.findChild<ImagesUC *>(QStringLiteral("ImagesUC"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->geometry(), form.rect());
    // Goes down to one pixel, where any margin would give the viewer a wrong or negative size, and
    // then back up. Each size differs from the one before, so each step is a real resize.
    for (const QSize size : {QSize(800, 600), QSize(300, 90), QSize(40, 30), QSize(3, 2), QSize(1, 1), QSize(665, 413)}) {
        form.resize(size);
        // The window system may apply a size late or refuse it. The viewer is compared only once
        // the window really has the size asked for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == size; }, 5000))
            << size.width() << "x" << size.height();
        EXPECT_EQ(viewer->geometry(), QRect(QPoint(0, 0), size)) << size.width() << "x" << size.height();
    }
}

TEST(TheDemoWindows, DisableUISwitchesOffEachWindowAndWhatIsOnIt)
{
    TransFrm trans;
    trans.DisableUI();
    EXPECT_FALSE(trans.isEnabled());
    EXPECT_FALSE(trans.findChild<QLabel *>(QStringLiteral("Label1"))->isEnabled());

    VDDFrm pictures;
    pictures.DisableUI();
    EXPECT_FALSE(pictures.isEnabled());
    EXPECT_FALSE(pictures.Viewer()->isEnabled());
    // A disabled parent also makes its children report disabled, so these checks show the effect
    // on the buttons, not which call caused it.
    for (const char *button : {"Command1", "Command2"})
        EXPECT_FALSE(pictures.findChild<QPushButton *>(button)->isEnabled()) << button;
}

} // namespace TheDemoWindowsShowTheirWordAndAFullPictureViewerTest
