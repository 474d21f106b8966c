// The "Log" window: shown modally over its owner until Close hides it, with the
// text still there afterwards, and laid out again as it is resized.
#include "tests/common/CommonTestSupport.h"

#include "ui/support/widgets/ShowInfoFrm.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace UiSupportGuiTest {
namespace {

TEST(InformationWindow, CloseEndsTheModalShowAndKeepsTheText)
{
    QWidget owner;
    owner.show();
    ShowInfoFrm log;
    EXPECT_EQ(log.windowTitle(), "Log");
    bool modalOverOwner = false;
    QTimer::singleShot(0, &log, [&] {
        modalOverOwner = QApplication::activeModalWidget() == &log && log.parentWidget() == &owner;
        QTest::mouseClick(log.findChild<QPushButton *>(QStringLiteral("ContinueCmd")), Qt::LeftButton);
    });
    log.ShowInfo(QStringLiteral("line one\nline two"), &owner);
    EXPECT_TRUE(modalOverOwner);
    EXPECT_TRUE(log.isHidden());
    EXPECT_EQ(log.findChild<QPlainTextEdit *>(QStringLiteral("Info"))->toPlainText(), "line one\nline two");
}

TEST(InformationWindow, ResizingKeepsClosePanelRightAndTextHeightNotNegative)
{
    ShowInfoFrm log;
    log.show();
    auto *info = log.findChild<QPlainTextEdit *>(QStringLiteral("Info"));
    auto *panel = log.findChild<QWidget *>(QStringLiteral("BPane"));
    // At 15 twips a pixel: the text box starts at 18, the band is 34 high, the
    // Close panel 218 wide.
    struct Case {
        int width, height;
        QRect info;
        int panelLeft;
    };
    const Case cases[] = {
        {600, 400, QRect(0, 18, 600, 348), 382},
        {200, 400, QRect(0, 18, 200, 348), 0},
        {600, 40, QRect(0, 18, 600, 0), 382},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        log.resize(c.width, c.height);
        ASSERT_EQ(log.size(), QSize(c.width, c.height));
        EXPECT_EQ(info->geometry(), c.info);
        EXPECT_EQ(panel->x(), c.panelLeft);
        EXPECT_EQ(log.findChild<QWidget *>(QStringLiteral("BottomPane"))->geometry(),
                  QRect(0, c.height - 34, c.width, 34));
    }
}

} // namespace
} // namespace UiSupportGuiTest
