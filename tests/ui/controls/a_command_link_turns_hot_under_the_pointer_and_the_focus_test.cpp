// A command link under the pointer and the keyboard: the pointer turns it hot
// (button frame, green arrow) and it stays so until told otherwise or the focus
// leaves; a click, Space or Enter raises Click, but not on a disabled link, which
// still turns hot; a new text while hot brings the blue arrow back.
#include "tests/common/CommonTestSupport.h"

#include "ui/controls/CommandLinkChildUC.h"
#include "ui/controls/CommandLinkUC.h"

#include <QCursor>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace ACommandLinkTurnsHotTest {
namespace {

// A window with a text box above one link, driven through the window system
// so that Qt picks the widget under the pointer as it would for a user.
struct LinkWindow {
    LinkWindow()
    {
        host.resize(400, 200);
        edit = new QLineEdit(&host);
        edit->setGeometry(10, 10, 200, 24);
        link = new CommandLinkUC(&host);
        link->setObjectName(QStringLiteral("CommandLink(0)"));
        link->LoadProperties(PropertyBag());
        link->SetMAININSTRUCTION(QStringLiteral("Open"));
        link->SetSecondaryInstruction(QStringLiteral("Open an existing database"));
        link->setGeometry(10, 60, 300, link->height());
        // Away from where the link shows, or it would turn hot at once.
        QCursor::setPos(QPoint(5000, 5000));
        host.show();
        QApplication::setActiveWindow(&host);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }
    // A point over the link's texts, in the window.
    QPoint overTexts(int dx = 0) const { return link->geometry().topLeft() + QPoint(60 + dx, link->height() / 2); }
    void moveTo(QPoint at) { QTest::mouseMove(host.windowHandle(), at); }
    void clickAt(QPoint at) { QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, at); }
    bool greenArrow() const { return link->Panel()->Arrow(1)->isVisibleTo(link->Panel()); }

    QWidget host;
    QLineEdit *edit = nullptr;
    CommandLinkUC *link = nullptr;
};

TEST(ACommandLinkTurnsHot, ThePointerTurnsItHotAndItStaysHotUntilTold)
{
    LinkWindow w;
    QSignalSpy moves(w.link, &CommandLinkUC::MouseMove);
    ASSERT_FALSE(w.link->IsHot());
    ASSERT_FALSE(w.greenArrow());

    // The first move lands on the link's own surface: hot, but no event yet.
    w.moveTo(w.overTexts());
    EXPECT_TRUE(w.link->IsHot());
    EXPECT_TRUE(w.greenArrow());
    EXPECT_EQ(w.link->Button()->geometry(), w.link->rect());
    EXPECT_EQ(moves.size(), 0);
    // Now over the button, through the texts.
    w.moveTo(w.overTexts(5));
    EXPECT_EQ(moves.size(), 1);
    EXPECT_TRUE(w.link->IsHot());

    // Leaving the link is not noticed by the link itself.
    w.moveTo(QPoint(380, 180));
    EXPECT_TRUE(w.link->IsHot());
    w.link->HideButton();
    EXPECT_FALSE(w.link->IsHot());
    EXPECT_FALSE(w.greenArrow());
    EXPECT_GE(w.link->Button()->y(), w.link->height());
    EXPECT_TRUE(w.link->Button()->isVisible());
}

TEST(ACommandLinkTurnsHot, AClickRaisesClickButNotOnADisabledLinkWhichStillTurnsHot)
{
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        LinkWindow w;
        w.link->SetEnabled(enabled);
        EXPECT_EQ(w.link->Enabled(), enabled);
        EXPECT_EQ(w.link->Panel()->MainLabel()->isEnabled(), enabled);
        EXPECT_EQ(w.link->Panel()->SecondLabel()->isEnabled(), enabled);
        QSignalSpy clicks(w.link, &CommandLinkUC::Click);
        w.moveTo(w.overTexts());
        w.moveTo(w.overTexts(4));
        EXPECT_TRUE(w.link->IsHot());
        w.clickAt(w.overTexts(4));
        EXPECT_EQ(clicks.size(), enabled ? 1 : 0);
    }
}

TEST(ACommandLinkTurnsHot, ANewTextWhileHotKeepsTheFrameButShowsTheBlueArrow)
{
    LinkWindow w;
    w.moveTo(w.overTexts());
    ASSERT_TRUE(w.greenArrow());
    for (int text = 0; text < 2; ++text) {
        SCOPED_TRACE(text);
        if (text == 0)
            w.link->SetMAININSTRUCTION(QStringLiteral("Open again"));
        else
            w.link->SetSecondaryInstruction(QStringLiteral("Another line"));
        EXPECT_TRUE(w.link->IsHot());
        EXPECT_FALSE(w.greenArrow());
        EXPECT_FALSE(w.link->Panel()->ShowGreenArrow());
        EXPECT_TRUE(w.link->Panel()->Arrow(0)->isVisibleTo(w.link->Panel()));
        // Still hot, so the pointer brings nothing back.
        w.moveTo(w.overTexts(3 + text));
        EXPECT_FALSE(w.greenArrow());
    }
    w.link->HideButton();
    w.moveTo(w.overTexts(9));
    EXPECT_TRUE(w.greenArrow());
}

TEST(ACommandLinkTurnsHot, TabMakesItHotAndSpaceOrEnterClicks)
{
    LinkWindow w;
    w.edit->setFocus();
    ASSERT_TRUE(w.edit->hasFocus());
    QSignalSpy clicks(w.link, &CommandLinkUC::Click);
    std::vector<std::pair<int, int>> keys;
    QObject::connect(w.link, &CommandLinkUC::KeyDown, [&keys](int &keyCode, int &shift) {
        keys.emplace_back(keyCode, shift);
    });

    QTest::keyClick(w.edit, Qt::Key_Tab);
    ASSERT_TRUE(w.link->Button()->hasFocus());
    EXPECT_TRUE(w.link->IsHot());
    EXPECT_TRUE(w.greenArrow());

    QTest::keyClick(w.link->Button(), Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 1);
    QTest::keyClick(w.link->Button(), Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 2);
    QTest::keyClick(w.link->Button(), Qt::Key_Enter);
    EXPECT_EQ(clicks.size(), 3);
    // Shift goes down first, as the button receives it.
    QTest::keyClick(w.link->Button(), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(clicks.size(), 3);
    const std::vector<std::pair<int, int>> expected = {{32, 0}, {13, 0}, {13, 0}, {16, 1}, {65, 1}};
    EXPECT_EQ(keys, expected);

    // Tabbing away turns it normal.
    QTest::keyClick(w.link->Button(), Qt::Key_Tab);
    EXPECT_FALSE(w.link->Button()->hasFocus());
    EXPECT_FALSE(w.link->IsHot());
    EXPECT_FALSE(w.greenArrow());
}

} // namespace
} // namespace ACommandLinkTurnsHotTest
