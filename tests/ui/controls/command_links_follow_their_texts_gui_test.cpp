// The command-link list as a window uses it: one link per main text, the matching
// second line under it, a click announcing the link's index, and the product word
// following the variant when the window is prepared.
#include "tests/common/CommonTestSupport.h"

#include "common/widgets/DialogPreparation.h"
#include "ui/controls/CommandLinkList.h"

#include <QCommandLinkButton>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Link returns the general button type, which has no description, hence the cast. The index must
// be in range, because Link gives null otherwise and the result is used unchecked.
QString secondLineOf(const CommandLinkList &list, int index)
{
    return static_cast<QCommandLinkButton *>(list.Link(index))->description();
}

} // namespace

TEST(CommandLinkList, LinksFollowTheMainTextsAndMissingSecondLinesAreEmpty)
{
    struct Case {
        const char *main;
        const char *second;
        QStringList texts;
        QStringList secondLines;
    };
    // An empty main text means no links, although splitting it would give one empty piece. An
    // empty piece between two separators does keep its link, so "Open||Exit" makes three. Surplus
    // second lines are dropped: "a|b|c" with two links shows only a and b.
    const Case cases[] = {
        {"", "", {}, {}},
        {"Open", "", {"Open"}, {""}},
        {"Open|New|Exit", "An existing file|A blank one", {"Open", "New", "Exit"}, {"An existing file", "A blank one", ""}},
        {"Open|New", "a|b|c", {"Open", "New"}, {"a", "b"}},
        {"Open||Exit", "", {"Open", "", "Exit"}, {"", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.main);
        CommandLinkList list;
        list.SetMainInstructions(QString::fromUtf8(c.main));
        list.SetSecondaryInstructions(QString::fromUtf8(c.second));
        // This has to stop the test on a mismatch, since the loop uses the link index to read the
        // expected lists.
        ASSERT_EQ(list.LinkCount(), c.texts.size());
        for (int i = 0; i < list.LinkCount(); ++i) {
            EXPECT_EQ(list.Link(i)->text(), c.texts.at(i));
            EXPECT_EQ(secondLineOf(list, i), c.secondLines.at(i));
        }
        EXPECT_EQ(list.Link(list.LinkCount()), nullptr);
        EXPECT_EQ(list.Link(-1), nullptr);
        // The main text reads back unsplit, separators included.
        EXPECT_EQ(list.MainInstructions(), QString::fromUtf8(c.main));
    }
}

TEST(CommandLinkList, NewTextsReplaceTheLinksAndKeepTheSecondLines)
{
    CommandLinkList list;
    // The second lines arrive before any link exists, the reverse of the order used in the test
    // above, so the list must remember them until links are made.
    list.SetSecondaryInstructions("first|second|third");
    list.SetMainInstructions("A|B|C");
    ASSERT_EQ(list.LinkCount(), 3);
    EXPECT_EQ(secondLineOf(list, 2), "third");

    list.SetMainInstructions("Only");
    ASSERT_EQ(list.LinkCount(), 1);
    EXPECT_EQ(list.Link(0)->text(), "Only");
    EXPECT_EQ(secondLineOf(list, 0), "first");
    // The two dropped buttons must already be gone as children. One that was merely waiting for
    // deleteLater would still be counted here.
    EXPECT_EQ(list.findChildren<QCommandLinkButton *>().size(), 1);
}

TEST(CommandLinkList, ClickingALinkAnnouncesItsIndex)
{
    CommandLinkList list;
    list.SetMainInstructions("Open|New|Exit");
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &CommandLinkList::Click);
    // The order 2, 0, 1 tells the link's own index apart from a running count of clicks.
    for (int index : {2, 0, 1}) {
        QAbstractButton *link = list.Link(index);
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    }
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(2).at(0).toInt(), 1);
}

TEST(CommandLinkList, PreparedWindowTakesTheMenuvoWord)
{
    CommonTest::RunAs menuvo("mv");
    QDialog form;
    auto *list = new CommandLinkList(&form);
    list->setObjectName("Choices");
    // The word stands once in mixed case and once in capitals. Both become the same mixed-case
    // replacement, so the capitals are not carried over.
    list->SetMainInstructions("Open a Cibolux database|Start CIBOLUX");
    list->SetSecondaryInstructions("Made with Cibolux");
    GlobalX::PrepareDialog(&form);
    ASSERT_EQ(list->LinkCount(), 2);
    EXPECT_EQ(list->Link(0)->text(), "Open a Menuvo database");
    EXPECT_EQ(list->Link(1)->text(), "Start Menuvo");
    EXPECT_EQ(secondLineOf(*list, 0), "Made with Menuvo");
    EXPECT_EQ(secondLineOf(*list, 1), "");
}

TEST(CommandLinkList, AnItemHoldingTheSeparatorSurvivesPreparation)
{
    QDialog form;
    auto *list = new CommandLinkList(&form);
    // SetLinks takes ready-made lists, so a "|" inside an item is plain text. If preparation
    // joined the items and split them again, "a|b.CXB" and "c.CXB" would come out as three links
    // instead of two.
    list->SetLinks({"a|b.CXB", "c.CXB"}, {"/data/x|y", "/data"});
    GlobalX::PrepareDialog(&form);
    ASSERT_EQ(list->LinkCount(), 2);
    EXPECT_EQ(list->Link(0)->text(), "a|b.CXB");
    EXPECT_EQ(secondLineOf(*list, 0), "/data/x|y");
}

TEST(CommandLinkList, HideButtonsClearsTheHoverLook)
{
    CommandLinkList list;
    list.SetMainInstructions("Open|New");
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTest::mouseMove(list.Link(1), list.Link(1)->rect().center());
    // The attribute is set by hand so that the hover state holds even if the simulated move brings
    // no enter event; the ASSERT below confirms the starting point.
    list.Link(1)->setAttribute(Qt::WA_UnderMouse, true);
    ASSERT_TRUE(list.Link(1)->underMouse());
    list.HideButtons();
    EXPECT_FALSE(list.Link(0)->underMouse());
    EXPECT_FALSE(list.Link(1)->underMouse());
}

TEST(CommandLinkList, DisableUIDisablesEveryLink)
{
    CommandLinkList list;
    list.SetMainInstructions("Open|New");
    list.DisableUI();
    EXPECT_FALSE(list.isEnabled());
    // Qt reports a child of a disabled widget as disabled too, so disabling the list as a whole is
    // enough for its links.
    for (int i = 0; i < list.LinkCount(); ++i)
        EXPECT_FALSE(list.Link(i)->isEnabled());
}
