// Where the hyperlink's text sits (left, or right with Alignment 4, never left
// of the control's edge; centred in height, never above the top) and its lit
// look: lighter and underlined once per entry of the pointer, dark again soon
// after the pointer leaves, even when no pointer event follows.
#include "TestSupport.h"

#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "tests/common/PrintQString.h"
#include "ui/controls/HyperLink.h"

#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace AHyperlinkSitsAtItsEdgeAndLightsUpUnderThePointerTest {
namespace {

// The lookup relies on the label's object name and gives null if no child is called "g".
QLabel *textOf(const HyperLink &link)
{
    return link.findChild<QLabel *>(QStringLiteral("g"));
}

// Counts the times the text turns underlined.
class LightCounter : public QObject {
public:
    // The filter sees the label's events before the label does. Font changes made before this
    // object exists are not counted, so a test creates it once the link is set up.
    explicit LightCounter(QLabel *text) : text_(text) { text->installEventFilter(this); }
    int lit = 0;

protected:
    // Qt sends FontChange after the new font is in place, so the underline read here is the new
    // state. Going dark raises the event too but is not counted, and false lets the label handle
    // the event as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && text_->font().underline())
            ++lit;
        return false;
    }

private:
    QLabel *text_;
};

TEST(AHyperlinkLayout, TheTextSitsAtItsEdgeAndNeverOutsideTheTopLeftCorner)
{
    const QString caption = QStringLiteral("Which option is better?");
    // Alignment 4 alone moves the text to the right; 0 and 7 behave like 3. At a width of 20 the
    // text is wider than the control, so even 4 leaves it at x = 0, and a height of 2 likewise
    // pins it to y = 0.
    const struct {
        int alignment;
        QSize size;
        bool atRight;
    } cases[] = {
        {3, {400, 60}, false}, {4, {400, 60}, true}, {0, {400, 60}, false}, {7, {400, 60}, false},
        {4, {20, 60}, false},  {4, {0, 0}, false},   {3, {400, 2}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in %2x%3").arg(c.alignment).arg(c.size.width()).arg(c.size.height()).toStdString());
        QWidget host;
        host.resize(500, 100);
        auto *link = new HyperLink(&host);
        // Loading sets the alignment back to 3, so it has to come before SetAlignment or the row's
        // value would be lost.
        link->LoadProperties(PropertyBag());
        link->SetCaption(caption);
        link->SetAlignment(c.alignment);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The size is changed after the window is up, so the text has to be placed again on a
        // resize and not just once at the start.
        link->resize(c.size);
        const QLabel *text = textOf(*link);

        // The text's own width plus 100 twips, 1.2 times its height.
        const QFontMetrics metrics(link->font());
        // The caption's width goes to twips, gains 100 and comes back to pixels. At 15 twips per
        // pixel a caption of 150 pixels gives (2250 + 100) / 15, about 156.7, and the tolerance of
        // 1 below allows for whole pixels.
        const double wide = (metrics.horizontalAdvance(caption) * Win32API::TwipsPerPixelX() + 100.0) / Win32API::TwipsPerPixelX();
        const double high = metrics.height() * 1.2;
        EXPECT_NEAR(text->width(), wide, 1.0);
        EXPECT_NEAR(text->height(), high, 1.0);

        EXPECT_GE(text->x(), 0);
        EXPECT_GE(text->y(), 0);
        if (c.atRight) {
            // QRect::right() is x + width - 1, so 1 is added to get the edge just after the text.
            EXPECT_NEAR(text->geometry().right() + 1, c.size.width(), 1);
        } else {
            EXPECT_EQ(text->x(), 0);
        }
        // A control taller than the text has the middles of both aligned. In a lower one centring
        // would give a negative y, which is held at 0.
        if (c.size.height() > high) {
            EXPECT_NEAR(text->y() + text->height() / 2.0, c.size.height() / 2.0, 1.0);
        } else {
            EXPECT_EQ(text->y(), 0);
        }
    }
}

TEST(AHyperlinkLayout, TheSavedFormPutsTheTextBackAtTheLeft)
{
    QWidget host;
    auto *link = new HyperLink(&host);
    link->LoadProperties(PropertyBag());
    // Moving away from 3 first is what gives the check its meaning: an empty form has to reset the
    // alignment, not just leave it untouched.
    link->SetAlignment(4);
    link->LoadProperties(PropertyBag());
    EXPECT_EQ(link->Alignment(), 3);
}

TEST(AHyperlinkLook, LitOncePerEntryAndDarkSoonAfterThePointerLeaves)
{
    QWidget host;
    host.resize(420, 120);
    auto *link = new HyperLink(&host);
    link->setGeometry(10, 10, 400, 60);
    link->SetCaption(QStringLiteral("Which option is better?"));
    link->SetUrl(QStringLiteral("https://www.example.org"));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QLabel *text = textOf(*link);
    // The timer is looked up by name as a child of the link. It notices that the pointer has gone
    // when no leave event arrives, and its 50 ms interval bounds how long the lit look lingers.
    const auto *timer = link->findChild<QTimer *>(QStringLiteral("Timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 50);
    LightCounter counter(text);
    const QColor normal = UxThemeMod::TextStyleColour(9);
    const QColor lit = UxThemeMod::TextStyleColour(10);
    EXPECT_EQ(normal, QColor(0, 102, 204));
    EXPECT_EQ(lit, QColor(51, 153, 255));
    auto isLit = [&] { return text->font().underline(); };
    ASSERT_FALSE(isLit());
    EXPECT_EQ(text->palette().color(QPalette::WindowText), normal);
    EXPECT_EQ(text->cursor().shape(), Qt::PointingHandCursor);

    // The same link is entered three times to show that going dark fully resets it: a link that
    // stayed lit inside would not raise the count on the second round.
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        // Many moves within one visit, 10 pixels apart, must light the text once. Setting the font
        // again on each move would show up in the counter.
        for (int x = 2; x < text->width(); x += 10)
            QTest::mouseMove(text, QPoint(x, text->height() / 2));
        EXPECT_TRUE(isLit());
        EXPECT_EQ(text->palette().color(QPalette::WindowText), lit);
        EXPECT_EQ(counter.lit, entry);
        // Beside the text, on the control; the last time off the window
        // altogether, where no pointer event reaches the link.
        if (entry < 3)
            QTest::mouseMove(link, QPoint(link->width() - 2, link->height() - 2));
        else
            QCursor::setPos(host.mapToGlobal(QPoint(-500, -500)));
        // The wait is a hundred times the timer's interval, to allow for a slow machine; it ends
        // as soon as the text is dark.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !isLit(); }, 5000));
        EXPECT_EQ(text->palette().color(QPalette::WindowText), normal);
        // The timer has to stop once the text is dark, or an idle link would go on polling the
        // pointer.
        EXPECT_FALSE(timer->isActive());
    }
}

TEST(AHyperlinkLook, APressLeavesTheLookAsItIs)
{
    QWidget host;
    auto *link = new HyperLink(&host);
    link->setGeometry(0, 0, 300, 40);
    link->SetCaption(QStringLiteral("Visit us"));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QLabel *text = textOf(*link);
    // From beside the text: a pointer already on the spot would not move.
    QTest::mouseMove(link, QPoint(link->width() - 2, link->height() - 2));
    QTest::mouseMove(text, text->rect().center());
    ASSERT_TRUE(text->font().underline());
    QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
    // The pointer is still on the text after the click, so the link has to stay lit.
    EXPECT_TRUE(text->font().underline());
}

} // namespace
} // namespace AHyperlinkSitsAtItsEdgeAndLightsUpUnderThePointerTest
