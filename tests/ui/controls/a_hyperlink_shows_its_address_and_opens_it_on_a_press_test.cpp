// The hyperlink's text and its press: no address and no caption show
// "<HyperLink>" and a press does nothing; an address macro shows its address
// without "http://" and opens with it; a text once derived stays; a press of
// any button asks the host twice, each able to cancel, before the address opens.
#include "tests/common/CommonTestSupport.h"

#include "common/ShellServices.h"
#include "common/WebAddresses.h"
#include "tests/common/PrintQString.h"
#include "ui/controls/HyperLink.h"

#include <QLabel>
#include <QTest>

namespace AHyperlinkShowsItsAddressAndOpensItOnAPressTest {
namespace {

// Records what would have reached the desktop, opening or refusing everything.
class FakeShell {
public:
    // Both callbacks capture this object, so it has to stay in place for as long as its launcher
    // is installed. The tests declare it before the link, which makes the link go first and the
    // launcher last.
    explicit FakeShell(bool opens = true)
    {
        Win32API::DesktopLauncher recorder;
        // The address is noted before the answer is given, so a refused address is listed too:
        // with opens false, one press still leaves one entry in the list.
        recorder.openUrl = [this, opens](const QUrl &url) {
            opened.append(url.toString());
            return opens;
        };
        // A program start lands in the same list as an address. A link that started a program
        // instead of opening its URL would therefore fail the same comparison.
        recorder.startProgram = [this](const QString &program, const QStringList &, const QString &) {
            opened.append(program);
            return true;
        };
        // SetDesktopLauncher hands back the launcher it replaces. Keeping that value is what lets
        // the destructor put the process-wide setting back for the tests that follow.
        previous_ = Win32API::SetDesktopLauncher(recorder);
    }
    ~FakeShell() { Win32API::SetDesktopLauncher(previous_); }
    QStringList opened;

private:
    Win32API::DesktopLauncher previous_;
};

// The maker's site at a known address for the test.
class MakerSite {
public:
    // The addresses in force are copied before anything is changed; the same copy serves as the
    // starting point here and as the value restored by the destructor.
    MakerSite() : previous_(GlobalX::Deployment())
    {
        // Starting from the current addresses leaves those that the test does not name as they
        // were.
        GlobalX::DeploymentAddresses addresses = previous_;
        addresses.makerSite = QStringLiteral("http://www.ombrix.example");
        addresses.contactEmail = QStringLiteral("help@ombrix.example");
        GlobalX::SetDeployment(addresses);
    }
    ~MakerSite() { GlobalX::SetDeployment(previous_); }

private:
    GlobalX::DeploymentAddresses previous_;
};

// A shown link and what its host heard.
struct ShownLink {
    // The link is a child of host and is deleted with it, so the raw pointer needs no delete. The
    // handlers are connected before any test sets an address, so nothing the link signals from
    // then on goes unheard.
    ShownLink()
    {
        host.resize(320, 60);
        link = new HyperLink(&host);
        link->setGeometry(10, 10, 300, 40);
        // The name is noted before the decision, so a cancelled step still appears in heard. The
        // flag is assigned either way: an empty cancelIn matches neither handler's name and both
        // write false.
        QObject::connect(link, &HyperLink::Selected, [this](bool &cancel) {
            heard << QStringLiteral("Selected");
            cancel = cancelIn == QLatin1String("Selected");
        });
        QObject::connect(link, &HyperLink::BeforeNavigate, [this](bool &cancel) {
            heard << QStringLiteral("BeforeNavigate");
            cancel = cancelIn == QLatin1String("BeforeNavigate");
        });
        // This signal has no cancel flag because the attempt is over by then. Its second argument
        // separates an address the launcher took from one it refused, and the text added here
        // keeps the two apart in heard.
        QObject::connect(link, &HyperLink::AfterNavigate, [this](const QString &url, bool opened) {
            heard << QStringLiteral("AfterNavigate ") + url + (opened ? QStringLiteral(" opened") : QStringLiteral(" refused"));
        });
    }
    void Show()
    {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // The label is found by its object name, "g". A changed name gives a null pointer here, and
    // the tests would crash on it instead of failing with a message.
    QLabel *Text() const { return link->findChild<QLabel *>(QStringLiteral("g")); }
    // The event goes to the label and not to the link around it, because the label is what the
    // user hits. The centre is taken at the moment of the press, since the label's size follows
    // its caption.
    void Press(Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(Text(), button, {}, Text()->rect().center()); }

    QWidget host;
    HyperLink *link;
    QStringList heard;
    QString cancelIn;
};

TEST(AHyperlink, ShowsItsCaptionOrElseItsAddressOrElseItsTypeName)
{
    MakerSite site;
    const struct {
        const char *url;
        const char *caption;
        const char *shows;
        const char *opens; // nullptr: nothing is opened and the host hears nothing
    } cases[] = {
        {"", "", "<HyperLink>", nullptr},
        {"", "   ", "<HyperLink>", nullptr},
        {"", "Which option is better?", "Which option is better?", nullptr},
        {"=home", "", "www.ombrix.example", "http://www.ombrix.example"},
        {"=HOME", "  \t ", "www.ombrix.example", "http://www.ombrix.example"},
        {"=mailto", "", "mailto:help@ombrix.example", "mailto:help@ombrix.example"},
        {"http://www.ombrix.example/faq.html", "", "www.ombrix.example/faq.html", "http://www.ombrix.example/faq.html"},
        {"https://www.ombrix.example/faq.html", "", "https://www.ombrix.example/faq.html",
         "https://www.ombrix.example/faq.html"},
        {"=home", "  Visit us  ", "Visit us", "http://www.ombrix.example"},
    };
    // A new recorder and a new link for each row start both lists empty, so the comparisons below
    // can demand exact contents.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.url) + " / " + c.caption);
        FakeShell shell;
        ShownLink shown;
        // The address goes in before the caption, so that a blank caption has an address to derive
        // its text from. The other order could fix the text too early, since a text once derived
        // no longer follows the address.
        shown.link->SetUrl(QString::fromUtf8(c.url));
        shown.link->SetCaption(QString::fromUtf8(c.caption));
        shown.Show();
        // The property and the label are compared separately, because a caption could be derived
        // correctly and still not reach the screen.
        EXPECT_EQ(shown.link->Caption(), QString::fromUtf8(c.shows));
        EXPECT_EQ(shown.Text()->text(), QString::fromUtf8(c.shows));

        shown.Press();
        if (c.opens) {
            EXPECT_EQ(shell.opened, QStringList{QString::fromUtf8(c.opens)});
            EXPECT_EQ(shown.heard, (QStringList{"Selected", "BeforeNavigate",
                                                 QStringLiteral("AfterNavigate %1 opened").arg(QString::fromUtf8(c.url))}));
        } else {
            // Without an address the press stops before the first question, so even Selected is
            // not raised.
            EXPECT_TRUE(shell.opened.isEmpty());
            EXPECT_TRUE(shown.heard.isEmpty());
        }
    }
}

TEST(AHyperlink, ADerivedTextStaysWhenTheAddressChanges)
{
    MakerSite site;
    FakeShell shell;
    ShownLink shown;
    shown.link->SetUrl(QStringLiteral("=home"));
    shown.link->SetUrl(QStringLiteral("https://www.example.org/news"));
    shown.Show();
    EXPECT_EQ(shown.link->Caption(), QStringLiteral("www.ombrix.example"));
    shown.Press();
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://www.example.org/news")});

    // "<HyperLink>" is a derived text as well.
    ShownLink empty;
    // Even a null address makes the link settle on a text. Without this call the next line would
    // be the first to derive one, and the caption would be the site's address.
    empty.link->SetUrl(QString());
    empty.link->SetUrl(QStringLiteral("=home"));
    EXPECT_EQ(empty.link->Caption(), QStringLiteral("<HyperLink>"));
    // A caption emptied again derives from the address once more.
    empty.link->SetCaption(QString());
    EXPECT_EQ(empty.link->Caption(), QStringLiteral("www.ombrix.example"));
}

TEST(AHyperlink, TheHostCanCancelBeforeTheAddressOpens)
{
    // The opened column counts attempts and not successes, so the refused row has 1 there as well.
    // It is also the row with a message box, as a cancel by the host ends the press silently.
    const struct {
        const char *cancelIn;
        bool shellOpens;
        QStringList heard;
        int opened;
        size_t boxes;
    } cases[] = {
        {"", true, {"Selected", "BeforeNavigate", "AfterNavigate https://www.example.org opened"}, 1, 0},
        {"", false, {"Selected", "BeforeNavigate", "AfterNavigate https://www.example.org refused"}, 1, 1},
        {"Selected", true, {"Selected"}, 0, 0},
        {"BeforeNavigate", true, {"Selected", "BeforeNavigate"}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.cancelIn) + (c.shellOpens ? "" : " refused"));
        FakeShell shell(c.shellOpens);
        // The refused row brings up a message box during the press. It is answered with OK and its
        // text kept, so that the test can go on and check it afterwards.
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        ShownLink shown;
        shown.link->SetUrl(QStringLiteral("https://www.example.org"));
        // The handlers read this when the signals arrive, so it has to be set before the press.
        shown.cancelIn = QString::fromLatin1(c.cancelIn);
        shown.Show();
        shown.Press();
        // The exact list also proves the order: a cancel in Selected means that BeforeNavigate is
        // never asked, and a cancel in either means that AfterNavigate does not follow.
        EXPECT_EQ(shown.heard, c.heard);
        EXPECT_EQ(shell.opened.size(), c.opened);
        // A wrong count has to end the test here, because the check below reads the first box and
        // would run past an empty list.
        ASSERT_EQ(boxes.boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text), QStringLiteral("Unable to open https://www.example.org."));
        }
    }
}

// Opening is tied to the press and not to a completed click, so a change to the release or to the
// left button alone breaks this test.
TEST(AHyperlink, AnyButtonOpensItOnThePressAndADoubleClickOpensOnce)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        FakeShell shell;
        ShownLink shown;
        shown.link->SetUrl(QStringLiteral("https://www.example.org"));
        shown.Show();
        // Press and release are sent apart, so that the count can be read while the button is
        // still down. One entry at that point shows that the release is not needed.
        QTest::mousePress(shown.Text(), button, {}, shown.Text()->rect().center());
        EXPECT_EQ(shell.opened.size(), 1) << "before the release";
        QTest::mouseRelease(shown.Text(), button, {}, shown.Text()->rect().center());
        // The count has to be the same after the release; 2 here would mean that both halves of
        // the click open the address.
        EXPECT_EQ(shell.opened.size(), 1);
    }
    FakeShell shell;
    ShownLink shown;
    shown.link->SetUrl(QStringLiteral("https://www.example.org"));
    shown.Show();
    // A double click arrives as a press, a release, the double click and a release.
    const QPoint centre = shown.Text()->rect().center();
    QTest::mouseClick(shown.Text(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(shown.Text(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(shown.Text(), Qt::LeftButton, {}, centre);
    // The first press accounts for the one entry. The double click that follows must not be taken
    // for another press, or the address would open twice.
    EXPECT_EQ(shell.opened.size(), 1);
}

TEST(AHyperlink, ASwitchedOffLinkNeitherLightsUpNorOpens)
{
    FakeShell shell;
    ShownLink shown;
    shown.link->SetUrl(QStringLiteral("https://www.example.org"));
    shown.Show();
    // The link is switched off after it has an address and is on screen, so that nothing but
    // DisableUI can explain why the pointer and the press have no effect.
    shown.link->DisableUI();
    QTest::mouseMove(shown.Text(), shown.Text()->rect().center());
    shown.Press();
    // The underline is the sign of the lit look, so its absence after the move shows that the link
    // did not react to the pointer.
    EXPECT_FALSE(shown.Text()->font().underline());
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(shown.heard.isEmpty());
}

TEST(AHyperlink, TheSavedFormKeepsTheAddressAndTheTextOnDisplay)
{
    MakerSite site;
    // A null entry and an empty one are different inputs: the first leaves the property out of the
    // form, the second stores an empty text. Both captions lead to a derived text, as the two
    // "=home" rows show.
    const struct {
        const char *url;    // nullptr: not in the form
        const char *caption;
        const char *shows;
        const char *savedCaption; // nullptr: not saved
    } cases[] = {
        {nullptr, nullptr, "<HyperLink>", "<HyperLink>"},
        {"=home", nullptr, "www.ombrix.example", "www.ombrix.example"},
        {"=home", "", "www.ombrix.example", "www.ombrix.example"},
        {"=DOWNLOAD", "more...", "more...", "more..."},
        {nullptr, "  Details...  ", "Details...", "Details..."},
    };
    for (const auto &c : cases) {
        // A std::string must not be built from a null pointer, so a missing entry is shown as "-".
        SCOPED_TRACE(std::string(c.url ? c.url : "-") + " / " + (c.caption ? c.caption : "-"));
        PropertyBag form;
        if (c.url)
            form.WriteProperty(QStringLiteral("URL"), QString::fromUtf8(c.url));
        if (c.caption)
            form.WriteProperty(QStringLiteral("Caption"), QString::fromUtf8(c.caption));
        // The window is never shown here: loading alone has to settle the caption, without waiting
        // for a paint or a layout.
        QWidget host;
        auto *link = new HyperLink(&host);
        link->LoadProperties(form);
        EXPECT_EQ(link->url(), QString::fromUtf8(c.url ? c.url : ""));
        EXPECT_EQ(link->Caption(), QString::fromUtf8(c.shows));

        const PropertyBag saved = link->SaveProperties();
        // An empty address is left out of the saved form altogether, which the next check alone
        // could not tell, because its default is an empty text as well.
        EXPECT_EQ(saved.Contains(QStringLiteral("URL")), c.url && *c.url);
        EXPECT_EQ(saved.ReadProperty(QStringLiteral("URL"), QString()).ToString(), QString::fromUtf8(c.url ? c.url : ""));
        EXPECT_EQ(saved.ReadProperty(QStringLiteral("Caption"), QString()).ToString(), QString::fromUtf8(c.savedCaption));
    }
}

} // namespace
} // namespace AHyperlinkShowsItsAddressAndOpensItOnAPressTest
