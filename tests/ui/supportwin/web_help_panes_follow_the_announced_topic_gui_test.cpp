// The web help panes against a small server on the loopback that stands for the
// product site: an announced topic shows its context-help page, lower-cased,
// and names the second tab; the topic alone and OpenTopic go under a base
// address from the settings; nothing but web pages is fetched; the page keeps
// to the room under the tab row.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"
#include "tests/ui/supportwin/LoopbackPages.h"

#include "common/WebAddresses.h"
#include "common/diagnostics/AppEvents.h"
#include "support/WebHelpAddress.h"
#include "support/WebHelpPane.h"
#include "ui/controls/TabStrip2.h"
#include "ui/controls/Web.h"

#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

namespace web_help_panes_follow_the_announced_topic_gui_test {
namespace {

using HelpSite = SupportTest::LoopbackPages;

// The product site at the given address for the scope.
class ProductSite {
public:
    // The initialiser list saves the current addresses before the body changes anything. The body
    // then alters makerSite in a copy, so the other deployment addresses stay as they were.
    explicit ProductSite(const QString &makerSite) : previous_(GlobalX::Deployment())
    {
        GlobalX::DeploymentAddresses site = previous_;
        site.makerSite = makerSite;
        GlobalX::SetDeployment(site);
    }
    // Puts back the whole saved set, not just makerSite. Nested instances therefore have to end in
    // reverse order, as scopes do: a test's local one gives way to what was set before it.
    ~ProductSite() { GlobalX::SetDeployment(previous_); }

private:
    GlobalX::DeploymentAddresses previous_;
};

bool settles(WebHelpPane &pane)
{
    // qWaitFor runs the event loop until the page stops fetching, or gives false after 20 seconds.
    // It tests the condition first, so with no fetch under way it returns true at once; call it
    // after the step that starts the fetch.
    return QTest::qWaitFor([&] { return !pane.WebView()->IsFetching(); }, 20000);
}

// An ASSERT macro returns from the function it stands in, hence the void result. A failure here is
// recorded but does not stop the calling test.
void showPane(WebHelpPane &pane)
{
    // The geometry test counts on this size: its limits of 380 across and 200 down are taken from
    // 400 by 300.
    pane.resize(400, 300);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
}

QString shown(WebHelpPane &pane)
{
    return pane.WebView()->ShownText().trimmed();
}

class WebHelpPanes : public ::testing::Test {
protected:
    // Runs after the members below are built and before the test body, so the hub exists before a
    // test makes its first pane.
    void SetUp() override { hub_ = CreateAppEventHub(); }

    CommonTest::SettingsSandbox settings_;
    HelpSite site_;
    // Must stay declared after site_, whose Root() it reads while being built. Members go in
    // reverse order, so the former addresses are back before the server goes.
    ProductSite product_{site_.Root()};
    AppEvents *hub_ = nullptr;
};

} // namespace

TEST(WebHelpAddress, AnAnnouncedTopicIsItsPageUnderTheContextHelpFolderInSmallLetters)
{
    ProductSite product(QStringLiteral("https://www.Ombrix.example"));
    EXPECT_EQ(WebHelpAddress::ContextHelpFolder(), QStringLiteral("https://www.Ombrix.example/cibolux/cs/"));
    // The host is in small letters here though the site was set with a capital O: TopicPage
    // lower-cases the whole address, while ContextHelpFolder leaves it as configured.
    const QString folder = QStringLiteral("https://www.ombrix.example/cibolux/cs/");
    const struct {
        const char *topic;
        const char *page;
    } cases[] = {
        {"General.ID2", "general.id2.htm"},
        {"", ".htm"},
        // Neither trimmed nor escaped; a ":" stays.
        {"Vitamin C", "vitamin c.htm"},
        {" Iron ", " iron .htm"},
        {"Fat:Sat", "fat:sat.htm"},
        {"/Na", "/na.htm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebHelpAddress::TopicPage(QLatin1String(c.topic)), folder + QLatin1String(c.page)) << c.topic;
}

TEST(WebHelpAddress, UnderABaseAddressTheTopicKeepsItsLettersAndTurnsItsColons)
{
    // The joint adds one "/" unless the topic brings its own, and a slash ending the base is kept.
    // So "Base/" with "Iron" and "Base/" with "/Iron" both give "Base//Iron.htm". An empty base
    // leaves a bare "/Iron.htm".
    const struct {
        const char *base;
        const char *topic;
        const char *page;
    } cases[] = {
        {"http://help.example/Base", "Fat:Sat", "http://help.example/Base/Fat\\Sat.htm"},
        {"http://help.example/Base", "/Iron", "http://help.example/Base/Iron.htm"},
        {"http://help.example/Base/", "Iron", "http://help.example/Base//Iron.htm"},
        {"http://help.example/Base/", "/Iron", "http://help.example/Base//Iron.htm"},
        {"", "Iron", "/Iron.htm"},
        {"", "/Iron", "/Iron.htm"},
        {"", "", "/.htm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebHelpAddress::BasePage(QLatin1String(c.base), QLatin1String(c.topic)), QLatin1String(c.page))
            << c.base << " + " << c.topic;
}

TEST_F(WebHelpPanes, APaneStartsBlankUnderItsDesignTabs)
{
    DynamicHelpUC pane;
    showPane(pane);
    EXPECT_EQ(pane.TabStrip()->TabCount(), 2);
    EXPECT_EQ(pane.TabStrip()->TabCaption(0), QStringLiteral("Cibolux"));
    EXPECT_EQ(pane.TabStrip()->TabCaption(1), QStringLiteral("Nutrition"));
    EXPECT_EQ(shown(pane), QString());
    // Building and showing a pane must not reach the site; the first request waits for a topic.
    EXPECT_TRUE(site_.requested.isEmpty());
}

TEST_F(WebHelpPanes, AnAnnouncedTopicShowsItsPageAndNamesTheSecondTab)
{
    // The paths are as the server records them: the space arrives as %20, while the colon arrives
    // unchanged.
    const struct {
        const char *topic;
        const char *path;
    } cases[] = {
        {"General.ID2", "/cibolux/cs/general.id2.htm"},
        {"", "/cibolux/cs/.htm"},
        {"Fat:Sat", "/cibolux/cs/fat:sat.htm"},
        {"Vitamin C", "/cibolux/cs/vitamin%20c.htm"},
    };
    // One pane serves all the cases, so each announcement also has to replace the page and caption
    // left by the one before.
    DynamicHelpUC pane;
    showPane(pane);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.topic);
        // Emptied for each case, so that the comparison below proves exactly one request for this
        // topic.
        site_.requested.clear();
        emit hub_->SetDynamicHelpTopic(QLatin1String(c.topic));
        ASSERT_TRUE(settles(pane));
        EXPECT_EQ(site_.requested, QStringList{QLatin1String(c.path)});
        EXPECT_EQ(shown(pane), QStringLiteral("Page ") + QLatin1String(c.path));
        EXPECT_EQ(pane.TabStrip()->TabCaption(1), QLatin1String(c.topic)) << "as it was announced";
        EXPECT_EQ(pane.TabStrip()->TabCaption(0), QStringLiteral("Cibolux"));
        EXPECT_EQ(pane.CurrentTopic(), QLatin1String(c.topic));
    }
}

TEST_F(WebHelpPanes, TwoPanesFollowOneAnnouncementEachOnItsOwn)
{
    DynamicHelpUC dynamicHelp;
    QuickHelpCtl quickFacts;
    showPane(dynamicHelp);
    showPane(quickFacts);
    emit hub_->SetDynamicHelpTopic(QStringLiteral("Iron"));
    ASSERT_TRUE(settles(dynamicHelp));
    ASSERT_TRUE(settles(quickFacts));
    // The casts give both list elements one type; a braced list of two different pointer types
    // would not compile in this loop.
    for (WebHelpPane *pane : {static_cast<WebHelpPane *>(&dynamicHelp), static_cast<WebHelpPane *>(&quickFacts)}) {
        SCOPED_TRACE(pane->ErrorTag().toStdString());
        EXPECT_EQ(shown(*pane), QStringLiteral("Page /cibolux/cs/iron.htm"));
        EXPECT_EQ(pane->TabStrip()->TabCaption(1), QStringLiteral("Iron"));
    }
    // Each pane fetches for itself, so the path appears twice. As both entries are equal, it does
    // not matter which pane asks first.
    EXPECT_EQ(site_.requested, (QStringList{"/cibolux/cs/iron.htm", "/cibolux/cs/iron.htm"}));

    // A pane gone hears nothing more; the other still follows.
    {
        auto gone = std::make_unique<QuickHelpCtl>();
        showPane(*gone);
    }
    site_.requested.clear();
    emit hub_->SetDynamicHelpTopic(QStringLiteral("Zinc"));
    ASSERT_TRUE(settles(dynamicHelp));
    ASSERT_TRUE(settles(quickFacts));
    // One request for each living pane; a third would mean the destroyed one was still listening.
    EXPECT_EQ(site_.requested.size(), 2);
}

// The topic alone and OpenTopic, as a host would call them, for each pane and
// its own settings section.
TEST_F(WebHelpPanes, TheTopicAloneAndOpenTopicGoUnderTheBaseAddressOfThePanesOwnSection)
{
    // Factories rather than finished panes, so that each pane is built inside the loop, after its
    // own settings sandbox.
    const std::function<std::unique_ptr<WebHelpPane>()> panes[] = {
        [] { return std::make_unique<DynamicHelpUC>(); },
        [] { return std::make_unique<QuickHelpCtl>(); },
    };
    for (const auto &make : panes) {
        // Fresh for each pane: the first round stores a "BaseURL" in the other pane's section, and
        // the second round needs to start with none there. Declared before the pane, so it
        // outlives it.
        CommonTest::SettingsSandbox settings;
        std::unique_ptr<WebHelpPane> pane = make();
        SCOPED_TRACE(pane->ErrorTag().toStdString());
        showPane(*pane);

        // With no base address the topic names a path on this machine, which
        // the pane does not read.
        pane->setTopic(QStringLiteral("Iron"));
        ASSERT_TRUE(settles(*pane));
        EXPECT_EQ(shown(*pane), QStringLiteral("Page not found: /Iron.htm"));
        EXPECT_EQ(pane->TabStrip()->TabCaption(1), QStringLiteral("Nutrition")) << "the tabs stay";

        // No "BaseURL" stored and none read before: only the topic changes.
        pane->OpenTopic(QStringLiteral("Zinc"));
        // Checked without waiting, since OpenTopic should have started nothing. The old page is
        // still shown below, although CurrentTopic has moved on to "Zinc".
        EXPECT_FALSE(pane->WebView()->IsFetching());
        EXPECT_EQ(shown(*pane), QStringLiteral("Page not found: /Iron.htm"));
        EXPECT_EQ(pane->CurrentTopic(), QStringLiteral("Zinc"));
        EXPECT_EQ(pane->BaseAddress(), QString());
        EXPECT_TRUE(site_.requested.isEmpty());

        // The other pane's section is not this pane's.
        const QString other = pane->SettingsSection() == QLatin1String("DynamicHelp") ? QStringLiteral("QuickHelp")
                                                                                      : QStringLiteral("DynamicHelp");
        Win32API::WriteSetting(other, QStringLiteral("BaseURL"), Variant(site_.Root() + QStringLiteral("/other")));
        pane->OpenTopic(QStringLiteral("Zinc"));
        EXPECT_EQ(pane->BaseAddress(), QString());

        // The colon of "Fat:Sat" first becomes a backslash, which then travels as %5C. The last
        // row also sets the base address that the "Copper" check below relies on.
        const struct {
            const char *base;
            const char *topic;
            const char *path;
        } cases[] = {
            {"/Base", "Fat:Sat", "/Base/Fat%5CSat.htm"},
            {"/Base", "/Iron", "/Base/Iron.htm"},
            {"/Base/", "Iron", "/Base//Iron.htm"},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.topic);
            site_.requested.clear();
            // Stored before OpenTopic, which is the call that reads it; setTopic does not read the
            // setting again.
            Win32API::WriteSetting(pane->SettingsSection(), QStringLiteral("BaseURL"),
                                   Variant(site_.Root() + QLatin1String(c.base)));
            pane->OpenTopic(QLatin1String(c.topic));
            ASSERT_TRUE(settles(*pane));
            EXPECT_EQ(site_.requested, QStringList{QLatin1String(c.path)});
            EXPECT_EQ(pane->TabStrip()->TabCaption(1), QStringLiteral("Nutrition"));
        }

        // The topic alone keeps to the base address read last, even once the
        // setting is gone.
        Win32API::WriteSetting(pane->SettingsSection(), QStringLiteral("BaseURL"), Variant(QString()));
        site_.requested.clear();
        pane->setTopic(QStringLiteral("Copper"));
        ASSERT_TRUE(settles(*pane));
        // The base from the last case ends in a slash and the joint adds another: "/Base/" and
        // "Copper" give "/Base//Copper.htm".
        EXPECT_EQ(site_.requested, QStringList{"/Base//Copper.htm"});
        // The server is shared by both rounds, and the next pane begins by expecting no requests.
        site_.requested.clear();
    }
}

TEST_F(WebHelpPanes, ABaseAddressOnThisMachineIsNotRead)
{
    // The file really exists, so a "Page not found" below cannot come from a missing file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile page(folder.filePath(QStringLiteral("Iron.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>A file of this machine</p></body></html>");
    page.close();
    DynamicHelpUC pane;
    showPane(pane);
    // The same folder written two ways, as a plain path and as a file URL; both must be refused,
    // and the message repeats the base as it was given.
    for (const QString &base : {folder.path(), QUrl::fromLocalFile(folder.path()).toString()}) {
        SCOPED_TRACE(base.toStdString());
        Win32API::WriteSetting(QStringLiteral("DynamicHelp"), QStringLiteral("BaseURL"), Variant(base));
        pane.OpenTopic(QStringLiteral("Iron"));
        ASSERT_TRUE(settles(pane));
        EXPECT_EQ(shown(pane), QStringLiteral("Page not found: ") + base + QStringLiteral("/Iron.htm"));
    }
}

TEST_F(WebHelpPanes, ThePageFillsTheRoomUnderTheTabRowAndNeverLessThanNone)
{
    DynamicHelpUC pane;
    showPane(pane);
    const QRect page = pane.WebView()->geometry();
    const QRect strip = pane.TabStrip()->geometry();
    EXPECT_EQ(strip, pane.rect()) << "the tab strip covers the pane";
    EXPECT_GT(page.top(), 10) << "below the tab row";
    EXPECT_GT(page.height(), 200);
    EXPECT_TRUE(pane.rect().contains(page)) << page.x() << "," << page.y() << " " << page.width() << "x" << page.height();
    EXPECT_GT(page.width(), 380);

    // Both sizes are too low for the tab row, so the room left under it would come out negative if
    // it were not held at 0.
    for (const QSize small : {QSize(60, 12), QSize(3, 3)}) {
        SCOPED_TRACE(testing::Message() << small.width() << "x" << small.height());
        pane.resize(small);
        // The strip may take its new size only once events have run, so the page is measured after
        // the strip has caught up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pane.TabStrip()->size() == small; }));
        EXPECT_EQ(pane.WebView()->height(), 0);
        EXPECT_GE(pane.WebView()->width(), 0);
    }
}

TEST_F(WebHelpPanes, DisablingThePaneSwitchesItsTabsAndPageOff)
{
    QuickHelpCtl pane;
    showPane(pane);
    pane.DisableUI();
    // isEnabled also reports false for a widget inside a disabled parent, so the next two checks
    // look at the effect and not at how it was brought about.
    EXPECT_FALSE(pane.isEnabled());
    EXPECT_FALSE(pane.TabStrip()->isEnabled());
    EXPECT_FALSE(pane.WebView()->isEnabled());
}

} // namespace web_help_panes_follow_the_announced_topic_gui_test
