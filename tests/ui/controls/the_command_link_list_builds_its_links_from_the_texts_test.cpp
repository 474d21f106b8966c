// The command-link list as its host fills it: one link per "|"-separated main
// item, one under the other without gaps, the secondary items beside them; an
// empty text shows "Main instruction"; seven items are refused with an error box;
// an empty main item keeps its place but not its height; the style waits for the
// next main texts; the bag, the links' Enabled and a prepared window's product word.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "common/widgets/DialogPreparation.h"
#include "ui/controls/CommandLinkChildUC.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/CommandLinkUC.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace TheCommandLinkListBuildsItsLinksTest {
namespace {

// Sets texts, style and enabled state on a CommandLinkList through its public setters and checks
// the outcome on the child links, not only on the list's own properties. ShownList puts a list on
// an exposed host window, because isVisible() is true only for a widget whose window shows; cases
// that need no visible links build a bare list or a plain parent. In each case InitNew or
// LoadProperties runs before the first texts are set. The main texts decide how many links there
// are, and the secondary texts and the style are then read against that count.
struct ShownList {
    ShownList()
    {
        host.resize(420, 600);
        list = new CommandLinkList(&host);
        list->LoadProperties(PropertyBag());
        // Only the place and the width are chosen here; the height passed in is the one the list
        // already has.
        list->setGeometry(10, 10, 320, list->height());
        host.show();
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // The texts of the links that show, in order from the top.
    QStringList shownMain() const
    {
        QStringList out;
        // Goes over all kLinkCount slots instead of stopping at LinkCount(), so a link wrongly
        // left visible after the last used one appears in the result.
        for (int i = 0; i < CommandLinkList::kLinkCount; ++i)
            if (list->CommandLink(i)->isVisible())
                out << list->CommandLink(i)->MAININSTRUCTION();
        return out;
    }
    QStringList shownSecond() const
    {
        QStringList out;
        for (int i = 0; i < CommandLinkList::kLinkCount; ++i)
            if (list->CommandLink(i)->isVisible())
                out << list->CommandLink(i)->SecondaryInstruction();
        return out;
    }

    // Owns the list as its Qt parent and deletes it, so the raw pointer below must not be deleted.
    QWidget host;
    CommandLinkList *list = nullptr;
};

// The next widget that Tab reaches after this one.
QWidget *nextTabStop(QWidget *from)
{
    // The focus chain is a ring that also holds widgets Tab passes over. The loop skips those
    // without the TabFocus bit and ends back at the start if there is no other stop, so the result
    // can be the widget itself.
    QWidget *next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

TEST(TheCommandLinkListBuildsItsLinks, EachMainItemGivesALinkWithItsSecondaryItem)
{
    // An item is taken as it stands: " A | B " keeps its blanks, and "|" gives two empty links.
    // The fallback text belongs to a wholly empty string only. Secondary items pair up by
    // position: with "Open||Exit" and "a", the first link gets "a" and the other two get nothing,
    // while surplus items such as "Spare" or "g" show nowhere.
    const struct {
        const char *main;
        const char *second;
        QStringList shownMain;
        QStringList shownSecond;
    } cases[] = {
        {"", "", {"Main instruction"}, {""}},
        {"Open", "", {"Open"}, {""}},
        {"Create|Open", "", {"Create", "Open"}, {"", ""}},
        {"Create|Open", "A new one|An existing one|Spare", {"Create", "Open"}, {"A new one", "An existing one"}},
        {"Open||Exit", "a", {"Open", "", "Exit"}, {"a", "", ""}},
        {" A | B ", "", {" A ", " B "}, {"", ""}},
        {"1|2|3|4|5|6", "a|b|c|d|e|f|g", {"1", "2", "3", "4", "5", "6"}, {"a", "b", "c", "d", "e", "f"}},
        {"|", "", {"", ""}, {"", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.main);
        ShownList s;
        s.list->SetMainInstructions(QString::fromUtf8(c.main));
        s.list->SetSecondaryInstructions(QString::fromUtf8(c.second));
        EXPECT_EQ(s.shownMain(), c.shownMain);
        EXPECT_EQ(s.shownSecond(), c.shownSecond);
        EXPECT_EQ(s.list->LinkCount(), c.shownMain.size());
        EXPECT_EQ(s.list->MainInstructions(), QString::fromUtf8(c.main));
        EXPECT_EQ(s.list->SecondaryInstructions(), QString::fromUtf8(c.second));
        // One under the other, full width, in tab order.
        int top = 0;
        for (int i = 0; i < s.list->LinkCount(); ++i) {
            const CommandLinkUC *link = s.list->CommandLink(i);
            // The expected top is the sum of the heights of the links above, so a gap or an
            // overlap at one link fails there, with its index in the message.
            EXPECT_EQ(link->geometry(), QRect(0, top, s.list->width(), link->height())) << i;
            EXPECT_EQ(s.list->Link(i), link->Button());
            if (i > 0) {
                EXPECT_EQ(nextTabStop(s.list->CommandLink(i - 1)->Button()), link->Button()) << i;
            }
            top += link->height();
        }
        // An index outside the used links gives null, not an error. With "Create|Open" the count
        // is 2, so Link(2) is already null.
        EXPECT_EQ(s.list->Link(s.list->LinkCount()), nullptr);
        EXPECT_EQ(s.list->Link(-1), nullptr);
    }
}

TEST(TheCommandLinkListBuildsItsLinks, TheListIsAsHighAsItsLinksWithMainTexts)
{
    // "Create||Exit" has three links but counts two, as its middle text is empty. "||" has no text
    // at all and still counts one, so the list never shrinks to nothing in these cases.
    const struct {
        const char *main;
        int countedLinks;
    } cases[] = {
        {"Create|Open|Exit", 3},
        {"Create||Exit", 2},
        {"||", 1},
        {"", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.main);
        ShownList s;
        s.list->SetMainInstructions(QString::fromUtf8(c.main));
        // The first link's height serves as the unit, which works because the links here have the
        // same style and no secondary text.
        const int linkHeight = s.list->CommandLink(0)->height();
        EXPECT_EQ(s.list->height(), c.countedLinks * linkHeight);
        // The host may offer another height; the list keeps its own.
        s.list->resize(s.list->width(), 500);
        EXPECT_EQ(s.list->height(), c.countedLinks * linkHeight);
    }
}

TEST(TheCommandLinkListBuildsItsLinks, SevenItemsAreRefusedWithAnErrorBoxAndTheLinksStay)
{
    ShownList s;
    s.list->SetMainInstructions(QStringLiteral("Create|Open"));
    s.list->SetSecondaryInstructions(QStringLiteral("new|existing"));
    const int height = s.list->height();
    // Has to exist before the refused texts are set, since it answers the box with OK and records
    // it for the checks below.
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    s.list->SetMainInstructions(QStringLiteral("1|2|3|4|5|6|7"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("many command links"));
    EXPECT_EQ(boxes.boxes[0].Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(s.shownMain(), QStringList({"Create", "Open"}));
    EXPECT_EQ(s.shownSecond(), QStringList({"new", "existing"}));
    EXPECT_EQ(s.list->LinkCount(), 2);
    EXPECT_EQ(s.list->height(), height);
    // The refused text is what the list reads back.
    EXPECT_EQ(s.list->MainInstructions(), QStringLiteral("1|2|3|4|5|6|7"));
}

TEST(TheCommandLinkListBuildsItsLinks, ASecondaryItemForAHiddenLinkShowsOnceThatLinkIsUsed)
{
    ShownList s;
    s.list->SetMainInstructions(QStringLiteral("A|B"));
    s.list->SetSecondaryInstructions(QStringLiteral("one|two|three"));
    EXPECT_EQ(s.shownSecond(), QStringList({"one", "two"}));
    // The secondary texts are not set again, so "three" must have been kept from the earlier call.
    s.list->SetMainInstructions(QStringLiteral("A|B|C"));
    EXPECT_EQ(s.shownSecond(), QStringList({"one", "two", "three"}));
}

TEST(TheCommandLinkListBuildsItsLinks, TheStyleReachesTheLinksAtTheNextMainTexts)
{
    const auto arrowShows = [](const CommandLinkUC *link) {
        // isVisibleTo asks whether the arrow would show if its panel did, so the answer does not
        // depend on the panel being on screen.
        return link->Panel()->Arrow(0)->isVisibleTo(link->Panel());
    };
    ShownList s;
    s.list->SetMainInstructions(QStringLiteral("A|B"));
    ASSERT_TRUE(arrowShows(s.list->CommandLink(0)));
    const int withArrow = s.list->height();

    s.list->SetStyle(1);
    EXPECT_EQ(s.list->Style(), 1);
    // The list already reports style 1 while its links still have 0, and the height has not moved
    // either.
    EXPECT_EQ(s.list->CommandLink(0)->Style(), 0);
    EXPECT_TRUE(arrowShows(s.list->CommandLink(1)));
    EXPECT_EQ(s.list->height(), withArrow);

    // The same texts as before are enough to pass the style on, so the setter must not return
    // early when the text is unchanged.
    s.list->SetMainInstructions(QStringLiteral("A|B"));
    for (int i : {0, 1}) {
        EXPECT_EQ(s.list->CommandLink(i)->Style(), 1);
        EXPECT_FALSE(arrowShows(s.list->CommandLink(i)));
    }
    EXPECT_LT(s.list->height(), withArrow);

    // Read from the bag it waits in the same way.
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("MainInstructions"), QStringLiteral("X|Y"));
    bag.WriteProperty(QStringLiteral("Style"), int32_t(1), int32_t(0));
    CommandLinkList read;
    read.LoadProperties(bag);
    EXPECT_EQ(read.Style(), 1);
    EXPECT_EQ(read.CommandLink(0)->Style(), 0);
    // Loading gave the links their texts but not the style; handing the list its own texts back
    // brings the style through.
    read.SetMainInstructions(read.MainInstructions());
    EXPECT_EQ(read.CommandLink(0)->Style(), 1);
}

TEST(TheCommandLinkListBuildsItsLinks, TheBagKeepsTheTextsAsGivenAndANewListShowsOneLink)
{
    CommandLinkList list;
    list.InitNew();
    // The fallback text lives on the link only. The property stays empty, which is why nothing is
    // saved for a new list.
    EXPECT_EQ(list.MainInstructions(), QString());
    EXPECT_EQ(list.LinkCount(), 1);
    EXPECT_EQ(list.CommandLink(0)->MAININSTRUCTION(), QStringLiteral("Main instruction"));
    EXPECT_TRUE(list.SaveProperties().Keys().isEmpty());

    list.SetMainInstructions(QStringLiteral("Create|Open"));
    list.SetSecondaryInstructions(QStringLiteral("new"));
    list.SetStyle(1);
    const PropertyBag bag = list.SaveProperties();
    CommandLinkList again;
    again.LoadProperties(bag);
    EXPECT_EQ(again.MainInstructions(), QStringLiteral("Create|Open"));
    EXPECT_EQ(again.SecondaryInstructions(), QStringLiteral("new"));
    EXPECT_EQ(again.Style(), 1);
    // Loading builds the links by itself; no setter is called on the second list.
    EXPECT_EQ(again.LinkCount(), 2);
    EXPECT_EQ(again.CommandLink(1)->MAININSTRUCTION(), QStringLiteral("Open"));
}

TEST(TheCommandLinkListBuildsItsLinks, ALinksEnabledIsReachedByItsIndexAndNoOther)
{
    CommandLinkList list;
    list.LoadProperties(PropertyBag());
    list.SetMainInstructions(QStringLiteral("A|B|C"));
    list.SetCommandLinkEnabled(1, false);
    EXPECT_FALSE(list.CommandLinkEnabled(1));
    EXPECT_TRUE(list.CommandLinkEnabled(0));
    EXPECT_FALSE(list.Link(1)->isEnabled());
    EXPECT_FALSE(list.CommandLink(1)->Panel()->MainLabel()->isEnabled());
    // Three links are in use, yet index 5 is accepted: the limit is the number of slots, not
    // LinkCount().
    list.SetCommandLinkEnabled(5, false);
    EXPECT_FALSE(list.CommandLinkEnabled(5));

    // One past the last slot and a negative index give the same error number, a far larger index a
    // different one. The reader refuses these indexes as well as the setter.
    const struct {
        int32_t index;
        int32_t error;
    } bad[] = {{6, 340}, {-1, 340}, {40000, CxErr::Overflow}};
    for (const auto &b : bad) {
        SCOPED_TRACE(b.index);
        try {
            list.SetCommandLinkEnabled(b.index, false);
            // Reached only when the setter did not throw. The try block is there because
            // EXPECT_THROW would not give access to the error number.
            ADD_FAILURE() << "no error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), b.error);
        }
        EXPECT_THROW(list.CommandLinkEnabled(b.index), CxError);
    }
}

TEST(TheCommandLinkListBuildsItsLinks, DisableUISwitchesEachLinkOffThroughItsOwnEnabled)
{
    QWidget host;
    auto *list = new CommandLinkList(&host);
    list->LoadProperties(PropertyBag());
    list->SetMainInstructions(QStringLiteral("A|B"));
    list->DisableUI();
    EXPECT_FALSE(list->isEnabled());
    for (int i = 0; i < CommandLinkList::kLinkCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(list->CommandLinkEnabled(i));
        // isEnabledTo leaves out the list's own state, so true here means the link widget itself
        // was not switched off. Plain isEnabled() would be false merely because the parent is
        // disabled.
        EXPECT_TRUE(list->CommandLink(i)->isEnabledTo(list));
        EXPECT_FALSE(list->CommandLink(i)->Panel()->Enabled());
    }
}

TEST(TheCommandLinkListBuildsItsLinks, APreparedWindowTakesTheMenuvoWord)
{
    // Comes before the dialog is prepared, as the word put into the texts depends on it.
    CommonTest::RunAs menuvo(QStringLiteral("mv"));
    QDialog form;
    auto *list = new CommandLinkList(&form);
    list->setObjectName(QStringLiteral("Choices"));
    list->LoadProperties(PropertyBag());
    // The second item has the word in capitals, to show that it is found in either case and
    // replaced by the same spelling.
    list->SetMainInstructions(QStringLiteral("Open a Cibolux database|Start CIBOLUX"));
    list->SetSecondaryInstructions(QStringLiteral("Made with Cibolux"));
    GlobalX::PrepareDialog(&form);
    ASSERT_EQ(list->LinkCount(), 2);
    EXPECT_EQ(list->CommandLink(0)->MAININSTRUCTION(), QStringLiteral("Open a Menuvo database"));
    EXPECT_EQ(list->CommandLink(1)->MAININSTRUCTION(), QStringLiteral("Start Menuvo"));
    EXPECT_EQ(list->CommandLink(0)->SecondaryInstruction(), QStringLiteral("Made with Menuvo"));
    EXPECT_EQ(list->CommandLink(1)->SecondaryInstruction(), QString());
}

} // namespace
} // namespace TheCommandLinkListBuildsItsLinksTest
