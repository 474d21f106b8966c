// A command link as its texts and style shape it: the panel as high as the two
// lines plus a little (half as high again with the arrow), the texts right of
// the arrow or at the edge without it, the link a 4-pixel frame larger than its
// panel, one line however long the text, and the arrows drawn blue and green.
#include "tests/common/CommonTestSupport.h"

#include "ui/controls/CommandLinkChildUC.h"
#include "ui/controls/CommandLinkUC.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace ACommandLinkSizesItselfToItsTextsTest {
namespace {

// The 70 twips under the two lines, in pixels at 96 dpi.
constexpr double kSparePixels = 70.0 / 15.0;

struct ShownLink {
    explicit ShownLink(int32_t style, const QString &main = QStringLiteral("Create"),
                       const QString &second = QStringLiteral("Create a new database"))
    {
        host.resize(420, 200);
        // Takes the window's first focus, which would turn the link hot.
        new QLineEdit(&host);
        link = new CommandLinkUC(&host);
        link->setObjectName(QStringLiteral("CommandLink(0)"));
        link->LoadProperties(PropertyBag());
        link->SetStyle(style);
        link->SetMAININSTRUCTION(main);
        link->SetSecondaryInstruction(second);
        link->resize(300, link->height());
        // Away from where the link shows, or it would turn hot at once.
        QCursor::setPos(QPoint(5000, 5000));
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    CommandLinkChildUC *panel() const { return link->Panel(); }
    QLabel *main() const { return panel()->MainLabel(); }
    QLabel *second() const { return panel()->SecondLabel(); }

    QWidget host;
    CommandLinkUC *link = nullptr;
};

bool arrowShows(const CommandLinkChildUC *panel, int index)
{
    return panel->Arrow(index)->isVisibleTo(panel);
}

TEST(ACommandLinkSizesItselfToItsTexts, TheStyleDecidesTheArrowTheTextsPlaceAndThePanelsHeight)
{
    const struct {
        int32_t style;
        double heightFactor;
        int textLeft;
        bool arrow;
    } cases[] = {
        {0, 1.5, 4 + 16 + 3, true},
        {1, 1.0, 4, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        ShownLink shown(c.style);
        const double block = shown.main()->height() + shown.second()->height() + kSparePixels;
        EXPECT_NEAR(shown.panel()->height(), block * c.heightFactor, 1.0);
        EXPECT_EQ(shown.main()->x(), c.textLeft);
        EXPECT_EQ(shown.second()->x(), c.textLeft);
        EXPECT_EQ(shown.second()->y(), shown.main()->y() + shown.main()->height());
        // The block stands centred with the arrow, at the top without it.
        EXPECT_NEAR(shown.main()->y(), (shown.panel()->height() - block) / 2, 1.0);
        EXPECT_EQ(arrowShows(shown.panel(), 0), c.arrow);
        EXPECT_FALSE(arrowShows(shown.panel(), 1));
        if (c.arrow) {
            EXPECT_EQ(shown.panel()->Arrow(0)->x(), 4);
            EXPECT_EQ(shown.panel()->Arrow(0)->size(), QSize(16, 16));
            EXPECT_NEAR(shown.panel()->Arrow(0)->y(), shown.main()->y() + kSparePixels, 1.0);
        }

        // Hot or not, a link without arrow shows none.
        shown.link->ShowButton();
        ASSERT_TRUE(shown.link->IsHot());
        EXPECT_EQ(shown.panel()->ShowGreenArrow(), c.arrow);
        EXPECT_EQ(arrowShows(shown.panel(), 1), c.arrow);
        EXPECT_FALSE(arrowShows(shown.panel(), 0));
        shown.link->HideButton();
        EXPECT_EQ(arrowShows(shown.panel(), 0), c.arrow);
        EXPECT_FALSE(arrowShows(shown.panel(), 1));
    }
}

TEST(ACommandLinkSizesItselfToItsTexts, TheLinkIsEightPixelsHigherAndWiderThanItsPanel)
{
    for (int32_t style : {0, 1}) {
        SCOPED_TRACE(style);
        ShownLink shown(style);
        for (const QString &second : {QString(), QStringLiteral("two"), QStringLiteral("a third, longer line")}) {
            shown.link->SetSecondaryInstruction(second);
            shown.link->resize(260 + static_cast<int>(second.size()), shown.link->height());
            EXPECT_EQ(shown.link->height(), shown.panel()->height() + 8);
            EXPECT_EQ(shown.link->width(), shown.panel()->width() + 8);
            EXPECT_EQ(shown.panel()->pos(), QPoint(4, 4));
        }
    }
}

TEST(ACommandLinkSizesItselfToItsTexts, ALongTextRunsOnInOneLineAndIsCutAtThePanelsEdge)
{
    const QString longText = QStringLiteral("A main instruction far too long for the link it stands in ").repeated(4);
    ShownLink shown(0, longText, longText);
    const QFontMetrics mainMetrics(shown.main()->font());
    EXPECT_EQ(shown.main()->height(), mainMetrics.height());
    EXPECT_GT(shown.main()->x() + shown.main()->width(), shown.panel()->width());
    EXPECT_EQ(shown.second()->height(), QFontMetrics(shown.second()->font()).height());
    EXPECT_EQ(shown.link->height(), shown.panel()->height() + 8);
}

TEST(ACommandLinkSizesItselfToItsTexts, TheMainInstructionIsBoldAndTheSecondaryRegular)
{
    ShownLink shown(0);
    EXPECT_TRUE(shown.main()->font().bold());
    EXPECT_FALSE(shown.second()->font().bold());
    EXPECT_EQ(shown.main()->textFormat(), Qt::PlainText);
}

TEST(ACommandLinkSizesItselfToItsTexts, TheArrowsAreBlueAndGreenBlocksPointingRight)
{
    const struct {
        bool hot;
        QColor outline;
    } cases[] = {{false, QColor(59, 59, 107)}, {true, QColor(10, 107, 10)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hot);
        const QImage arrow = CommandLinkChildUC::ArrowPicture(c.hot).toImage();
        ASSERT_EQ(arrow.size(), QSize(16, 16));
        // Transparent around the shape: the corners and left of the shaft.
        for (QPoint outside : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15), QPoint(0, 7)})
            EXPECT_EQ(qAlpha(arrow.pixel(outside)), 0) << outside.x() << "," << outside.y();
        // Outlined where the shaft starts, one pixel in; the tip at the right.
        EXPECT_EQ(QColor(arrow.pixel(1, 7)), c.outline);
        EXPECT_GT(qAlpha(arrow.pixel(15, 7)), 0);
        // The head spans 15 rows, the shaft 7.
        int headRows = 0;
        int shaftRows = 0;
        for (int y = 0; y < 16; ++y) {
            headRows += qAlpha(arrow.pixel(8, y)) > 0 ? 1 : 0;
            shaftRows += qAlpha(arrow.pixel(3, y)) > 0 ? 1 : 0;
        }
        EXPECT_EQ(headRows, 15);
        EXPECT_EQ(shaftRows, 7);
        const QColor body(arrow.pixel(4, 7));
        if (c.hot) {
            EXPECT_GT(body.green(), body.red());
            EXPECT_GT(body.green(), body.blue());
        } else {
            EXPECT_GT(body.blue(), body.red());
            EXPECT_GT(body.blue(), body.green());
        }
    }
}

} // namespace
} // namespace ACommandLinkSizesItselfToItsTextsTest
