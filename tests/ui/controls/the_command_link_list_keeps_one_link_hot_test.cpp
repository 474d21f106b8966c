// The command-link list under the pointer and the keyboard: only the link under
// the pointer is hot, the list's own background turns all normal, a move onto the
// host leaves the link hot until the host hides the buttons, SetFocus makes the
// first link hot wherever the pointer is, and a click names the link's index.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/CommandLinkUC.h"

#include <QCursor>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace TheCommandLinkListKeepsOneLinkHotTest {
namespace {

struct ListWindow {
    ListWindow()
    {
        host.resize(420, 400);
        // Takes the window's first focus, which would turn the first link hot.
        new QLineEdit(&host);
        list = new CommandLinkList(&host);
        list->LoadProperties(PropertyBag());
        list->setGeometry(10, 40, 320, list->height());
        list->SetMainInstructions(QStringLiteral("Create|Open|Exit"));
        list->SetSecondaryInstructions(QStringLiteral("A new database|An existing one|Leave"));
        // Away from where the links show, or one would turn hot at once.
        QCursor::setPos(QPoint(5000, 5000));
        host.show();
        QApplication::setActiveWindow(&host);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }
    // A point over the texts of link i, in the window; dx moves it along.
    QPoint overLink(int index, int dx = 0) const
    {
        const CommandLinkUC *link = list->CommandLink(index);
        return list->pos() + link->pos() + QPoint(80 + dx, link->height() / 2);
    }
    void moveTo(QPoint at) { QTest::mouseMove(host.windowHandle(), at); }
    QList<bool> hot() const
    {
        QList<bool> out;
        for (int i = 0; i < list->LinkCount(); ++i)
            out << list->CommandLink(i)->IsHot();
        return out;
    }

    QWidget host;
    CommandLinkList *list = nullptr;
};

TEST(TheCommandLinkListKeepsOneLinkHot, OnlyTheLinkUnderThePointerIsHot)
{
    ListWindow w;
    ASSERT_EQ(w.hot(), QList<bool>({false, false, false}));
    const struct {
        int link;
        QList<bool> hot;
    } path[] = {
        {0, {true, false, false}},
        {1, {false, true, false}},
        {2, {false, false, true}},
        {0, {true, false, false}},
    };
    for (const auto &step : path) {
        SCOPED_TRACE(step.link);
        // The first move turns the link hot, the next one over its button
        // turns the others normal.
        w.moveTo(w.overLink(step.link));
        w.moveTo(w.overLink(step.link, 6));
        EXPECT_EQ(w.hot(), step.hot);
    }
}

TEST(TheCommandLinkListKeepsOneLinkHot, TheListsBackgroundTurnsAllNormalAndTheHostDecidesOutside)
{
    ListWindow w;
    w.moveTo(w.overLink(1));
    w.moveTo(w.overLink(1, 6));
    ASSERT_EQ(w.hot(), QList<bool>({false, true, false}));

    // Straight onto the host: the link cannot tell.
    w.moveTo(QPoint(400, 380));
    EXPECT_EQ(w.hot(), QList<bool>({false, true, false}));
    w.list->HideButtons();
    EXPECT_EQ(w.hot(), QList<bool>({false, false, false}));

    // The links cover the list; a move on its own surface comes where none is.
    w.moveTo(w.overLink(2));
    ASSERT_EQ(w.hot(), QList<bool>({false, false, true}));
    QMouseEvent onBackground(QEvent::MouseMove, QPointF(5, 5), w.list->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.list, &onBackground);
    EXPECT_EQ(w.hot(), QList<bool>({false, false, false}));
}

TEST(TheCommandLinkListKeepsOneLinkHot, SetFocusMakesTheFirstLinkHotAndTabFollowsTheLinks)
{
    ListWindow w;
    w.moveTo(QPoint(400, 380));
    w.list->SetFocus();
    ASSERT_TRUE(w.list->Link(0)->hasFocus());
    EXPECT_EQ(w.hot(), QList<bool>({true, false, false}));
    QTest::keyClick(w.list->Link(0), Qt::Key_Tab);
    EXPECT_TRUE(w.list->Link(1)->hasFocus());
    EXPECT_EQ(w.hot(), QList<bool>({false, true, false}));
    QTest::keyClick(w.list->Link(1), Qt::Key_Tab);
    EXPECT_EQ(w.hot(), QList<bool>({false, false, true}));
}

TEST(TheCommandLinkListKeepsOneLinkHot, AClickNamesTheLinksIndex)
{
    ListWindow w;
    QSignalSpy clicks(w.list, &CommandLinkList::Click);
    for (int index : {2, 0, 1}) {
        w.moveTo(w.overLink(index));
        w.moveTo(w.overLink(index, 6));
        QTest::mouseClick(w.host.windowHandle(), Qt::LeftButton, {}, w.overLink(index, 6));
    }
    QTest::keyClick(w.list->Link(1), Qt::Key_Space);
    ASSERT_EQ(clicks.size(), 4);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(2).at(0).toInt(), 1);
    EXPECT_EQ(clicks.at(3).at(0).toInt(), 1);
}

TEST(TheCommandLinkListKeepsOneLinkHot, AFailingHandlerIsReportedOnceUnderTheRaisersTag)
{
    const auto fail = [] { throw CxError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("HostSource")); };
    const struct {
        const char *happening;
        const char *reported;
    } cases[] = {
        {"click", "CommandLinkList.CommandLink_Click"},
        {"key", "CommandLinkUC.C_KeyDown"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.happening);
        DebugMod::ReportingOrClosing = false;
        CommonTest::ExpectReports reports;
        ListWindow w;
        const bool click = QLatin1String(c.happening) == QLatin1String("click");
        if (click)
            QObject::connect(w.list, &CommandLinkList::Click, fail);
        else
            QObject::connect(w.list->CommandLink(0), &CommandLinkUC::KeyDown, [&](int &, int &) { fail(); });
        QTest::keyClick(w.list->Link(0), click ? Qt::Key_Space : Qt::Key_F2);
        ASSERT_EQ(reports.Signatures().size(), 1);
        EXPECT_TRUE(reports.Signatures().front().endsWith(QStringLiteral("-R-HOSTSOURCE-F-") +
                                                           QString::fromLatin1(c.reported) + QStringLiteral("-E5")))
            << reports.Signatures().front().toStdString();
    }
}

} // namespace
} // namespace TheCommandLinkListKeepsOneLinkHotTest
