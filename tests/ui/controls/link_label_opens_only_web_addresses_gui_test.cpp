// The link label opens its address when pressed, and only web and mail addresses
// reach the desktop; its caption is shown as written, never read as markup.
#include "tests/common/CommonTestSupport.h"

#include "common/ShellServices.h"
#include "ui/controls/HyperLink.h"
#include "ui/controls/VistaLabel.h"

#include <QLabel>
#include <QTest>

namespace LinkLabelOpensOnlyWebAddressesGuiTest {
namespace {

// Records what would have reached the desktop.
class RecordLaunches {
public:
    RecordLaunches()
    {
        // Both callbacks capture this object, so it must stay alive while they are installed; the
        // destructor puts the former launcher back, also when an ASSERT ends a test early.
        Win32API::DesktopLauncher recorder;
        recorder.openUrl = [this](const QUrl &url) {
            // URLs and programs go into one list, so an address refused as a URL but started as a
            // program would still be noticed. Returning true tells the caller that the launch
            // worked.
            opened.append(url.toString());
            return true;
        };
        recorder.startProgram = [this](const QString &program, const QStringList &, const QString &) {
            opened.append(program);
            return true;
        };
        previous_ = Win32API::SetDesktopLauncher(recorder);
    }
    ~RecordLaunches() { Win32API::SetDesktopLauncher(previous_); }
    QStringList opened;

private:
    Win32API::DesktopLauncher previous_;
};

TEST(LinkLabel, APressOpensWebAndMailAddressesOnly)
{
    struct Case {
        const char *address;
        bool opens;
    };
    const Case cases[] = {
        {"https://www.example.org/support", true},
        {"mailto:help@example.org", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        RecordLaunches launches;
        // A refused address brings up one message box, which is answered with OK here and counted
        // at the end of the loop body.
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        HyperLink link;
        link.SetCaption("Visit us");
        link.SetUrl(QString::fromUtf8(c.address));
        // It starts as the opposite of the expected result, so a signal that never comes fails the
        // check in either case.
        bool reportedOpened = !c.opens;
        QObject::connect(&link, &HyperLink::AfterNavigate, [&](const QString &, bool opened) { reportedOpened = opened; });
        link.resize(200, 30);
        link.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&link));
        auto *text = link.findChild<QLabel *>(QStringLiteral("g"));
        // The press goes to the inner label that shows the caption, not to the link control around
        // it.
        QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        EXPECT_EQ(launches.opened.size(), c.opens ? 1 : 0);
        EXPECT_EQ(reportedOpened, c.opens);
        if (c.opens)
            EXPECT_EQ(launches.opened.value(0), QString::fromUtf8(c.address));
        else
            EXPECT_EQ(boxes.boxes.size(), 1u);
    }
}

TEST(LinkLabel, AnEmptyAddressOpensNothing)
{
    RecordLaunches launches;
    HyperLink link;
    link.SetCaption("Visit us");
    link.resize(200, 30);
    link.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&link));
    auto *text = link.findChild<QLabel *>(QStringLiteral("g"));
    // No address was set, so neither button may launch anything.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        QTest::mouseClick(text, button, {}, text->rect().center());
    EXPECT_TRUE(launches.opened.isEmpty());
}

TEST(LinkLabel, CaptionsAreShownAsWritten)
{
    HyperLink link;
    link.SetCaption("<b>Help</b> & support");
    EXPECT_EQ(link.Caption(), "<b>Help</b> & support");
    auto *text = link.findChild<QLabel *>(QStringLiteral("g"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "<b>Help</b> & support");
    // QLabel::text returns the same string in any format, so only this check shows that the tags
    // are not rendered. With Qt's automatic format, the bold tag would be taken as rich text.
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    VistaLabel heading;
    heading.SetCaption("<i>Recent</i> databases");
    EXPECT_EQ(heading.Caption(), "<i>Recent</i> databases");
    auto *shown = heading.findChild<QLabel *>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
}

} // namespace
} // namespace LinkLabelOpensOnlyWebAddressesGuiTest
