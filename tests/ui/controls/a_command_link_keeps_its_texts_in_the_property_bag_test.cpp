// What a command link keeps in its host's design: its two texts and style, a
// main instruction equal to the link's display name stored as nothing and read
// back as that name; a link read from its bag is normal; switching it off goes
// through its own Enabled, greying the texts and leaving its surface on.
#include "tests/common/CommonTestSupport.h"

#include "ui/controls/CommandLinkChildUC.h"
#include "ui/controls/CommandLinkUC.h"

#include <QLabel>
#include <QPushButton>

namespace ACommandLinkKeepsItsTextsTest {
namespace {

// The tests set up links, or a bare panel, without showing a window, and read back their texts,
// style, hot state and enabled states. What is kept travels from SaveProperties through a
// PropertyBag into LoadProperties of another link. The object name serves as the display name, so
// it is set before a bag is read wherever the main instruction is checked afterwards.
const QString kDisplayName = QStringLiteral("CommandLink(2)");

TEST(ACommandLinkKeepsItsTexts, TheBagKeepsWhatDiffersFromTheDefaultsAndTheDisplayNameStandsForNothing)
{
    // An empty main instruction does not survive the round trip: nothing is stored for it, so it
    // comes back as the display name. The last row differs from that name only in letter case and
    // is stored, so the comparison is case-sensitive.
    const struct {
        const char *main;
        const char *second;
        int32_t style;
        // Listed in alphabetical order, because the bag's keys are sorted before they are
        // compared.
        QStringList storedKeys;
        const char *mainReadBack;
    } cases[] = {
        {"Open", "An existing database", 1, {"MainInstruction", "SecondaryInstruction", "Style"}, "Open"},
        {"", "", 0, {}, "CommandLink(2)"},
        {"CommandLink(2)", "", 0, {}, "CommandLink(2)"},
        {"commandlink(2)", "x", 0, {"MainInstruction", "SecondaryInstruction"}, "commandlink(2)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.main);
        CommandLinkUC link;
        link.setObjectName(kDisplayName);
        link.InitNew();
        link.SetMAININSTRUCTION(QString::fromUtf8(c.main));
        link.SetSecondaryInstruction(QString::fromUtf8(c.second));
        link.SetStyle(c.style);
        const PropertyBag bag = link.SaveProperties();
        QStringList keys = bag.Keys();
        keys.sort();
        EXPECT_EQ(keys, c.storedKeys);

        // A second link reads the bag, so a value missing from it cannot be covered by what the
        // first link still holds.
        CommandLinkUC again;
        again.setObjectName(kDisplayName);
        again.LoadProperties(bag);
        EXPECT_EQ(again.MAININSTRUCTION(), QString::fromUtf8(c.mainReadBack));
        EXPECT_EQ(again.SecondaryInstruction(), QString::fromUtf8(c.second));
        EXPECT_EQ(again.Style(), c.style);
        EXPECT_EQ(again.Panel()->Style(), c.style);
    }
}

TEST(ACommandLinkKeepsItsTexts, ANewLinkIsBlankWithTheArrowAndAReadLinkIsNormal)
{
    CommandLinkUC fresh;
    fresh.setObjectName(kDisplayName);
    fresh.InitNew();
    // The object name is set here too, yet InitNew leaves the text blank; only reading a bag puts
    // the name in.
    EXPECT_EQ(fresh.MAININSTRUCTION(), QString());
    EXPECT_EQ(fresh.SecondaryInstruction(), QString());
    EXPECT_EQ(fresh.Style(), 0);

    CommandLinkUC read;
    read.setObjectName(kDisplayName);
    // Turned hot first, so that the normal state below is the work of LoadProperties.
    read.ShowButton();
    ASSERT_TRUE(read.IsHot());
    PropertyBag bag;
    // The last argument is the default: 1 differs from 0, so the bag holds Style and nothing else.
    bag.WriteProperty(QStringLiteral("Style"), int32_t(1), int32_t(0));
    read.LoadProperties(bag);
    EXPECT_FALSE(read.IsHot());
    EXPECT_EQ(read.MAININSTRUCTION(), kDisplayName);
    EXPECT_EQ(read.Style(), 1);
}

TEST(ACommandLinkKeepsItsTexts, DisableUIGoesThroughTheLinksOwnEnabled)
{
    QWidget host;
    auto *link = new CommandLinkUC(&host);
    link->setObjectName(kDisplayName);
    link->LoadProperties(PropertyBag());
    link->DisableUI();
    EXPECT_FALSE(link->Enabled());
    EXPECT_TRUE(link->isEnabled());
    EXPECT_FALSE(link->Button()->isEnabled());
    // The panel repeats the link's split: its own Enabled is off and its labels are greyed, while
    // the panel widget stays on.
    EXPECT_FALSE(link->Panel()->Enabled());
    EXPECT_TRUE(link->Panel()->isEnabled());
    EXPECT_FALSE(link->Panel()->MainLabel()->isEnabled());
    EXPECT_FALSE(link->Panel()->SecondLabel()->isEnabled());
    // Still turns hot: its surface takes the pointer.
    link->ShowButton();
    EXPECT_TRUE(link->IsHot());

    // Through the property a container's disabling uses as well.
    CommandLinkUC other;
    other.LoadProperties(PropertyBag());
    // For a name that is not a declared property, setProperty would merely add a dynamic one and
    // Enabled() would stay true, so the next line also guards the property's spelling.
    other.setProperty("Enabled", false);
    EXPECT_FALSE(other.Enabled());
    EXPECT_TRUE(other.isEnabled());
    other.setProperty("Enabled", true);
    EXPECT_TRUE(other.Panel()->MainLabel()->isEnabled());
    EXPECT_TRUE(other.Button()->isEnabled());
}

TEST(ACommandLinkKeepsItsTexts, ThePanelGreysItsTextsOnlyAndKeepsNoStyleInItsBag)
{
    CommandLinkChildUC panel;
    panel.LoadProperties(PropertyBag());
    // Style 1 is neither saved nor left standing: an empty bag sets the panel back to 0, so the
    // link has to hand its style to the panel again after a load.
    panel.SetStyle(1);
    EXPECT_TRUE(panel.SaveProperties().Keys().isEmpty());
    panel.LoadProperties(PropertyBag());
    EXPECT_EQ(panel.Style(), 0);

    panel.DisableUI();
    EXPECT_FALSE(panel.Enabled());
    EXPECT_TRUE(panel.isEnabled());
    // Mouse events pass through the panel to what lies beneath it, and without a focus policy it
    // is no stop for Tab.
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace ACommandLinkKeepsItsTextsTest
