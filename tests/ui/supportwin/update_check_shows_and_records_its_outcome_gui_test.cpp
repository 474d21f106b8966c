// The update check against a server of the test's own: what the window says
// for each answer the service can give, the one request it makes and where it
// goes, the date of the last successful check, the half-second wait of a window
// opened by the command, and the update settings window.
#include "tests/common/CommonTestSupport.h"
#include "UpdateServiceFixtures.h"

#include "common/ProductIdentity.h"
#include "common/StartupFlags.h"
#include "common/WebAddresses.h"
#include "support/CheckForUpdatesFrm.h"
#include "support/UpdateServiceAddress.h"
#include "support/UpdateServiceFrm.h"
#include "ui/controls/HyperLink.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace update_check_shows_and_records {
namespace {

using namespace UpdateServiceTest;

// The three titles also steer the checks: a case counts as having a newer release exactly when its
// expected title is kNewRelease.
const QString kUnable = QStringLiteral("Unable to determine if an update is available.");
const QString kUpToDate = QStringLiteral("This version of Cibolux is up to date.");
const QString kNewRelease = QStringLiteral("A new release of Cibolux is available.");
// A date without a time. A successful check stores an ISO date with a "T" in it, so the two can't
// be mistaken for each other, and finding this value again proves that nothing was recorded.
const QString kNeverChecked = QStringLiteral("2001-02-03");

// Taken from the running program, so the cases needn't change with a new release. One more than it
// is the smallest build that counts as newer.
const QByteArray kRevision = QByteArray::number(GlobalX::VersionRevision);
const QByteArray kNextRevision = QByteArray::number(GlobalX::VersionRevision + 1);

// Falls back to "never", so a test can tell that no check has stored a date at all.
QString lastChecked()
{
    return Win32API::ReadSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"),
                                 Variant(QStringLiteral("never")), Win32API::SettingType::Text);
}

// Finds the label by its object name, at any depth. A name that doesn't exist gives null, and the
// callers use the result unchecked, so renaming a label in the window means changing it here too.
QLabel *label(QWidget &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name));
}

HyperLink *moreInfo(QWidget &window)
{
    return window.findChild<HyperLink *>(QStringLiteral("MoreInfo"));
}

// The length is counted from the body, so a case can hold any text without a header to keep in
// step, and the connection is closed after the one reply.
QByteArray okReply(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The default body has no word that an expected error line uses. "Error: Not Found [1091]" can
// therefore only come from the status line.
QByteArray statusReply(const QByteArray &statusLine, const QByteArray &body = "<html><body>Sorry</body></html>")
{
    return "HTTP/1.1 " + statusLine + "\r\nContent-Type: text/html\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// One answer of the service and what the window must show for it. The reply matters only when the
// server serves; a case that leaves out latestVersion expects 0, the value for a reply without
// that key.
struct CheckCase {
    const char *name;
    // Serve sends the reply, Refuse points the window at an address that takes no connection, and
    // Silent accepts the request but leaves it to run into the time-out.
    enum { Serve, Refuse, Silent } server = Serve;
    QByteArray reply;
    QString title;
    // "" when the check succeeded and the line is hidden.
    QString errorLine;
    int16_t latestVersion = 0;
};

// An error in the text beats a valid build: "Note=error in the list" fails the check, and the line
// quotes ten characters from the word on, "error in t". Numbers must fit 16 signed bits, but the
// two keys differ: a CurrentBuild of 70000 fails the check, while a LatestVersion of 99999 merely
// reads as 0. Leading zeros don't count, so "00" before the running revision is still up to date.
// A blank before the equals sign means the key isn't found.
const CheckCase kCheckCases[] = {
    {"NotFound", CheckCase::Serve, statusReply("404 Not Found"), kUnable, "Error: Not Found [1091]"},
    {"ServiceUnavailable", CheckCase::Serve, statusReply("503 Service Unavailable"), kUnable,
     "Error: Service Unavailable [1091]"},
    {"Refused", CheckCase::Refuse, {}, kUnable, "Error: Cannot connect (2233) [1092]"},
    {"SlowerThanTheTimeOut", CheckCase::Silent, {}, kUnable, "Error: Cannot connect (2233) [1092]"},
    {"ARedirectIsNotFollowed", CheckCase::Serve, statusReply("302 Found"), kUnable, "Error: Found [1091]"},
    {"APlainReplyNamingAnError", CheckCase::Serve, okReply("CurrentBuild=" + kNextRevision + "\r\nNote=error in the list\r\n"),
     kUnable, "Error: Unspecified Error: error in t"},
    {"AnHtmlErrorPage", CheckCase::Serve,
     okReply("<html><head><title>Error 500</title></head><body>Internal error</body></html>"), kUnable,
     "Error: Error 500"},
    {"ABlankBeforeTheEquals", CheckCase::Serve, okReply("CurrentBuild = 5\r\n"), kUnable, "Error: Invalid response"},
    {"ABuildThatIsNoNumber", CheckCase::Serve, okReply("CurrentBuild=abc\r\n"), kUnable,
     "Error: Invalid build number: abc"},
    {"ABuildBeyond16Bits", CheckCase::Serve, okReply("CurrentBuild=70000\r\n"), kUnable,
     "Error: Invalid build number: 70000"},
    {"TheRunningRevision", CheckCase::Serve, okReply("CurrentBuild=" + kRevision + "\r\nLatestVersion=6\r\n"), kUpToDate,
     "", 6},
    {"LeadingZeros", CheckCase::Serve, okReply("CurrentBuild=00" + kRevision + "\r\n"), kUpToDate, ""},
    {"ALatestVersionBeyond16BitsReadsZero", CheckCase::Serve,
     okReply("CurrentBuild=" + kRevision + "\r\nLatestVersion=99999\r\n"), kUpToDate, "", 0},
    {"OneHigher", CheckCase::Serve, okReply("CurrentBuild=" + kNextRevision + "\r\n"), kNewRelease, ""},
    {"LineFeedsAloneReadBothKeys", CheckCase::Serve, okReply("CurrentBuild=" + kNextRevision + "\nLatestVersion=7\n"),
     kNewRelease, "", 7},
    {"ARepeatedKeyTakesTheLast", CheckCase::Serve, okReply("CurrentBuild=1\r\nCurrentBuild=" + kNextRevision + "\r\n"),
     kNewRelease, ""},
};

// Each case gets a fixture of its own, so neither settings nor requests carry over. RealNetwork is
// needed because a window in a test is otherwise given a control that refuses to connect.
class UpdateCheckAnswers : public ::testing::TestWithParam<CheckCase> {
protected:
    CommonTest::SettingsSandbox settings_;
    RealNetwork network_;
    TestUpdateServer server_;
};

TEST_P(UpdateCheckAnswers, TheWindowSaysWhatTheServiceAnsweredAndOnlySuccessIsRecorded)
{
    const CheckCase &c = GetParam();
    ASSERT_TRUE(server_.Listening());
    if (c.server == CheckCase::Silent)
        server_.KeepSilent();
    else
        server_.Answer(c.reply);
    // The window adds the file name to this folder, which gives the "/svc/CurrentVersion.TXT"
    // expected in the request below.
    SetServiceUrl((c.server == CheckCase::Refuse ? RefusingBase() : server_.Base()) + QStringLiteral("/svc"));
    // Stored before the check, so that a failure can be seen to leave it alone and a success to
    // replace it.
    Win32API::WriteSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"), Variant(kNeverChecked));

    UpdateServiceFrm window;
    QElapsedTimer clock;
    clock.start();
    // Returns only when the outcome is known, so the checks can follow at once. The silent server
    // gets a time-out of one second, which keeps that case well inside the five-second limit; the
    // others answer long before their ten.
    window.CheckForUpdate(c.server == CheckCase::Silent ? 1 : 10);
    EXPECT_LT(clock.elapsed(), 5000);

    const bool success = c.errorLine.isEmpty();
    EXPECT_EQ(label(window, "InfoTitle")->text(), c.title);
    // The window is never shown, so isVisible() would be false for every label. isHidden() tells
    // whether the label itself was hidden.
    EXPECT_EQ(!label(window, "InfoMsg")->isHidden(), !success);
    if (!success) {
        EXPECT_EQ(label(window, "InfoMsg")->text(), c.errorLine);
    }
    const bool newer = c.title == kNewRelease;
    EXPECT_EQ(window.IsUpdateAvailable(), newer);
    EXPECT_EQ(!moreInfo(window)->isHidden(), newer);
    if (newer) {
        EXPECT_EQ(moreInfo(window)->Caption(), QStringLiteral("Details..."));
        EXPECT_EQ(moreInfo(window)->url(), QStringLiteral("=DOWNLOAD"));
    }
    EXPECT_EQ(window.LatestVersion(), c.latestVersion);
    EXPECT_TRUE(window.findChild<QPushButton *>(QStringLiteral("CloseCmd"))->isEnabled());
    EXPECT_TRUE(window.findChild<QCheckBox *>(QStringLiteral("AutoCheckToggle"))->isEnabled());
    // The timer that starts a check by itself must be off after a direct call, or the window would
    // ask the service a second time.
    EXPECT_FALSE(window.findChild<QTimer *>(QStringLiteral("Timer"), Qt::FindDirectChildrenOnly)->isActive());

    // A refused address isn't this server's, so there is no request to look for. In the other
    // cases exactly one is expected, which also shows that the redirect wasn't followed and the
    // silent server wasn't asked again.
    if (c.server != CheckCase::Refuse) {
        EXPECT_EQ(server_.Requests(), QStringList{QStringLiteral("GET /svc/CurrentVersion.TXT HTTP/1.1")});
    }
    if (success) {
        const QString stored = lastChecked();
        const QDateTime when = QDateTime::fromString(stored, Qt::ISODate);
        EXPECT_TRUE(stored.contains(QLatin1Char('T'))) << stored.toStdString();
        ASSERT_TRUE(when.isValid()) << stored.toStdString();
        // Two minutes either way leave room for a slow machine while still ruling out a wrong day
        // or a shift of an hour between time zones.
        EXPECT_LE(std::abs(when.secsTo(QDateTime::currentDateTime())), 120);
    } else {
        EXPECT_EQ(lastChecked(), kNeverChecked);
    }
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and wants no duplicates. Keep to that when adding a case.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, UpdateCheckAnswers, ::testing::ValuesIn(kCheckCases),
                         [](const ::testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

// The server's side of each check.
class UpdateCheckServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.Listening());
        // The answer is the running revision, so a check that reaches the server ends as up to
        // date. The tests here vary the address and not the reply.
        server_.Answer(okReply("CurrentBuild=" + kRevision + "\r\n"));
    }
    CommonTest::SettingsSandbox settings_;
    RealNetwork network_;
    TestUpdateServer server_;
};

TEST_F(UpdateCheckServer, AConfiguredAddressEndingInASlashGetsASecondOne)
{
    // Two steps make the double slash: the service address gets a separator even when it ends in
    // one, "/svc/" to "/svc//", and joining the file name then adds no other.
    SetServiceUrl(server_.Base() + QStringLiteral("/svc/"));
    UpdateServiceFrm window;
    window.CheckForUpdate(10);
    EXPECT_EQ(server_.Requests(), QStringList{QStringLiteral("GET /svc//CurrentVersion.TXT HTTP/1.1")});
    EXPECT_EQ(label(window, "InfoTitle")->text(), kUpToDate);
}

TEST_F(UpdateCheckServer, TestUpdateWithLocalUpdateAsksTheTestFolder)
{
    // The addresses belong to the whole program, so the shipped ones are kept and put back once
    // the window is gone.
    const GlobalX::DeploymentAddresses shipped = GlobalX::Deployment();
    GlobalX::DeploymentAddresses local = shipped;
    local.makerSite = server_.Base();
    // Both folders lie on the test's server. Had LocalUpdate won, the request would have shown up
    // under "/builds" instead of going nowhere.
    local.buildServer = server_.Base() + QStringLiteral("/builds");
    GlobalX::SetDeployment(local);
    SetServiceUrl(server_.Base() + QStringLiteral("/svc"));
    Win32API::WriteSettingBool(QStringLiteral("Debug"), QStringLiteral("TestUpdate"), true);
    Win32API::WriteSettingBool(QStringLiteral("Debug"), QStringLiteral("LocalUpdate"), true);
    {
        UpdateServiceFrm window;
        window.CheckForUpdate(10);
        EXPECT_EQ(label(window, "InfoTitle")->text(), kUpToDate);
    }
    GlobalX::SetDeployment(shipped);
    // A request line holds only the path, so the host and port are cut from the address before
    // comparing.
    const QString folder = QUrl(local.makerSite + QStringLiteral("/downloads/cibolux6/Test/CurrentVersion.TXT")).path();
    EXPECT_EQ(server_.Requests(), QStringList{QStringLiteral("GET ") + folder + QStringLiteral(" HTTP/1.1")});
}

TEST_F(UpdateCheckServer, AStrayAngleBracketInTheAddressIsAFailedFetchNotAnAssertion)
{
    SetServiceUrl(server_.Base() + QStringLiteral("/<svc>"));
    UpdateServiceFrm window;
    window.CheckForUpdate(10);
    EXPECT_EQ(label(window, "InfoMsg")->text(), QStringLiteral("Error: Cannot connect (2233) [1092]"));
    // The address is given up before anything is sent, though the user sees the same line as for a
    // server that can't be reached.
    EXPECT_TRUE(server_.Requests().isEmpty());
}

// The window the command opens waits half a second, showing that it is about
// to check, before it asks the service.
TEST_F(UpdateCheckServer, AWindowLeftToItselfChecksHalfASecondAfterItLoads)
{
    SetServiceUrl(server_.Base() + QStringLiteral("/svc"));
    // Read before the window is made, because the window's timer already runs when the constructor
    // returns. The measured time can then only be longer than the wait, never shorter. Both times
    // come from the server's clock.
    const qint64 loaded = server_.Elapsed();
    UpdateServiceFrm window;
    window.show();
    EXPECT_EQ(label(window, "InfoTitle")->text(), QStringLiteral("Checking for updates..."));
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("CloseCmd"))->isEnabled());
    // Keeps the event loop running while it waits; without that the window's timer would never
    // fire.
    QTRY_COMPARE_WITH_TIMEOUT(label(window, "InfoTitle")->text(), kUpToDate, 10000);
    ASSERT_EQ(server_.Requests().size(), 1);
    EXPECT_GE(server_.RequestTimes()[0] - loaded, 500);
    // Closing is the opener's business: Close hides the window.
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("CloseCmd")), Qt::LeftButton);
    EXPECT_TRUE(window.isHidden());
}

TEST(UpdateCheck, AFreshWindowIsAboutToCheckWithItsButtonsOff)
{
    CommonTest::SettingsSandbox settings;
    for (const auto &[program, caption] : {std::pair{"cibolux", "Cibolux Update Service"}, {"mv", "Menuvo Update Service"}}) {
        SCOPED_TRACE(program);
        CommonTest::RunAs as(QString::fromLatin1(program));
        UpdateServiceFrm window;
        EXPECT_EQ(window.windowTitle(), QString::fromLatin1(caption));
        // At 15 twips to the pixel, 6840 / 15 = 456 and 2085 / 15 = 139.
        EXPECT_EQ(window.size(), QSize(456, 139)) << "6840 by 2085 twips";
        EXPECT_EQ(label(window, "InfoTitle")->text(), QStringLiteral("Checking for updates..."));
        EXPECT_EQ(label(window, "InfoMsg")->text(), QString());
        EXPECT_TRUE(moreInfo(window)->isHidden());
        EXPECT_EQ(moreInfo(window)->Caption(), QStringLiteral("more..."));
        EXPECT_EQ(moreInfo(window)->url(), QStringLiteral("=DOWNLOAD"));
        auto *close = window.findChild<QPushButton *>(QStringLiteral("CloseCmd"));
        EXPECT_FALSE(close->isEnabled());
        EXPECT_TRUE(close->isDefault());
        EXPECT_FALSE(window.findChild<QCheckBox *>(QStringLiteral("AutoCheckToggle"))->isEnabled());
        auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer"), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 500);
        EXPECT_FALSE(window.IsUpdateAvailable());
    }
    // Each window was destroyed before its timer could fire, so opening one must not have stored a
    // date.
    EXPECT_EQ(lastChecked(), QStringLiteral("never"));
}

TEST(UpdateCheck, AFailedCheckKeepsTheLastAnswerAndChangesNoSetting)
{
    CommonTest::SettingsSandbox settings;
    ScriptedNetwork answers(Script{.content = QString::fromLatin1("CurrentBuild=" + kNextRevision),
                                   .headers = QStringLiteral("HTTP/1.1 200 OK\r\n")});
    UpdateServiceFrm window;
    window.CheckForUpdate(10);
    EXPECT_EQ(answers->timeouts, QList<int>{10});
    ASSERT_TRUE(window.IsUpdateAvailable());
    // The first check succeeded and stored today's date. Overwriting it lets the failed check
    // below show that it stores nothing.
    Win32API::WriteSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"), Variant(kNeverChecked));

    // Changes the script of the control the window already uses, so the second check fails in the
    // same window that remembers the first answer.
    answers->fetchError = Internet::kErrTransferFailed;
    answers->headers.clear();
    window.CheckForUpdate(5);
    // The answer of the first check is kept even though the Details link is hidden again: the flag
    // and the link must not be taken for the same thing.
    EXPECT_TRUE(window.IsUpdateAvailable());
    EXPECT_EQ(lastChecked(), kNeverChecked);
    EXPECT_EQ(label(window, "InfoTitle")->text(), kUnable);
    EXPECT_EQ(label(window, "InfoMsg")->text(), QStringLiteral("Error: Cannot connect (2233) [1092]"));
    EXPECT_TRUE(moreInfo(window)->isHidden());
}

// A window made outside a test's own network gets the harness's control.
TEST(UpdateCheck, TestsReachNoNetworkByDefault)
{
    CommonTest::SettingsSandbox settings;
    UpdateServiceFrm window;
    window.CheckForUpdate(5);
    EXPECT_EQ(label(window, "InfoMsg")->text(),
              QStringLiteral("Error: ") + TestSupport::RefusedNetworkText() + QStringLiteral("-132 [429]"));
}

TEST(UpdateCheck, TheMenuvoVariantNamesItselfInTheOutcome)
{
    CommonTest::SettingsSandbox settings;
    CommonTest::RunAs menuvo(QStringLiteral("mv"));
    // The same code is run with the running revision and with the next one, so both outcomes that
    // name the product are covered.
    for (const auto &[build, title] : {std::pair{kRevision, "This version of Menuvo is up to date."},
                                       {kNextRevision, "A new release of Menuvo is available."}}) {
        ScriptedNetwork answers(Script{.content = QString::fromLatin1("CurrentBuild=" + build)});
        UpdateServiceFrm window;
        window.CheckForUpdate(5);
        EXPECT_EQ(label(window, "InfoTitle")->text(), QString::fromLatin1(title));
    }
}

TEST(UpdateCheck, TheCheckBoxFollowsAndWritesTheAutomaticCheckSetting)
{
    CommonTest::SettingsSandbox settings;
    Win32API::WriteSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), true);
    UpdateServiceFrm window;
    auto *box = window.findChild<QCheckBox *>(QStringLiteral("AutoCheckToggle"));
    EXPECT_TRUE(box->isChecked());
    // The check box is off until a check has ended, and a click on a disabled box does nothing.
    // The check fails here for want of a network, which is enough to turn the box on.
    window.CheckForUpdate(5);
    window.show();
    QTest::mouseClick(box, Qt::LeftButton);
    // The fallback is the opposite of the expected value, here and below, so a setting that is
    // missing can't pass for one that was written.
    EXPECT_FALSE(Win32API::ReadSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), true));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(Win32API::ReadSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), false));
}

TEST(UpdateCheck, CloseWithDelayHidesAndUnloadsTheWindow)
{
    CommonTest::SettingsSandbox settings;
    // Made with new because the window deletes itself after the delay. The QPointer becomes null
    // at that moment, which is what the wait below looks for.
    QPointer<UpdateServiceFrm> window = new UpdateServiceFrm;
    window->CheckForUpdate(5);
    window->show();
    window->CloseWithDelay(20.4f);
    // The delay is in milliseconds and loses its fraction: 20.4 becomes 20.
    EXPECT_EQ(window->findChild<QTimer *>(QStringLiteral("CloseTimer"))->interval(), 20);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
}

TEST(UpdateCheck, DisableUITurnsTheWindowAndItsControlsOff)
{
    CommonTest::SettingsSandbox settings;
    UpdateServiceFrm window;
    // Turns the controls on first, as they are off in a fresh window and the checks below would
    // then hold without DisableUI doing anything.
    window.CheckForUpdate(5);
    window.DisableUI();
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("CloseCmd"))->isEnabled());
    EXPECT_FALSE(window.findChild<QCheckBox *>(QStringLiteral("AutoCheckToggle"))->isEnabled());
}

TEST(UpdateServiceAddress, TheFirstRuleThatAppliesGivesTheServiceFolder)
{
    struct Case {
        const char *name;
        bool testUpdate = false;
        bool localUpdate = false;
        int mode = 0;
        bool stress = false;
        QString configured;
        QString expected;
    };
    const QString downloads = GlobalX::DownloadsUrl();
    const QString publish = GlobalX::DeveloperPublishUrl();
    // The order of the rules: TestUpdate gives the test folder, even over LocalUpdate, and so does
    // mode 4; LocalUpdate or a stress test gives the publish address, even over a configured one;
    // then comes the configured address, and last the release folder. A configured address always
    // gets a separator of its own kind, a backslash for a share, whether or not it already ends in
    // one.
    const Case cases[] = {
        {.name = "nothing set: the release folder", .expected = downloads + "/Release"},
        {.name = "a configured address", .configured = "http://updates.example/svc", .expected = "http://updates.example/svc/"},
        {.name = "a configured address with a slash", .configured = "http://updates.example/svc/",
         .expected = "http://updates.example/svc//"},
        {.name = "a configured share", .configured = "\\\\server\\updates", .expected = "\\\\server\\updates\\"},
        {.name = "LocalUpdate", .localUpdate = true, .configured = "http://updates.example/svc", .expected = publish},
        {.name = "a stress test", .stress = true, .configured = "http://updates.example/svc", .expected = publish},
        {.name = "TestUpdate", .testUpdate = true, .configured = "http://updates.example/svc", .expected = downloads + "/Test"},
        {.name = "mode 4", .mode = 4, .expected = downloads + "/Test"},
        {.name = "TestUpdate wins over LocalUpdate", .testUpdate = true, .localUpdate = true, .expected = downloads + "/Test"},
        {.name = "mode 3 is no test", .mode = 3, .expected = downloads + "/Release"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CommonTest::SettingsSandbox settings;
        Win32API::WriteSettingBool(QStringLiteral("Debug"), QStringLiteral("TestUpdate"), c.testUpdate);
        Win32API::WriteSettingBool(QStringLiteral("Debug"), QStringLiteral("LocalUpdate"), c.localUpdate);
        // These two are globals that the settings sandbox doesn't cover, so each round sets them
        // and puts them back at its end. The checks between are EXPECTs, so a failed one doesn't
        // skip that.
        MainModule::UpdateServiceModeValue = c.mode;
        DebugMod::StressTestRunning = c.stress;
        if (!c.configured.isEmpty())
            SetServiceUrl(c.configured);
        EXPECT_EQ(UpdateServiceAddress::GetServiceURL(), c.expected);
        // Follows the setting alone: in mode 4 the address is the test folder, yet this is still
        // false.
        EXPECT_EQ(UpdateServiceFrm::isTestUpdate(), c.testUpdate);
        EXPECT_EQ(UpdateServiceFrm::isLocalUpdate(), c.localUpdate);
        MainModule::UpdateServiceModeValue = 0;
        DebugMod::StressTestRunning = false;
    }
}

TEST(UpdateServiceAddress, TheFileIsJoinedWithTheBasesOwnSeparator)
{
    // Unlike the service address, a base that already ends in its separator gets no second one. An
    // empty base gives the bare file name, with no separator in front.
    const std::pair<QString, QString> cases[] = {
        {"http://h/svc", "http://h/svc/CurrentVersion.TXT"},
        {"http://h/svc/", "http://h/svc/CurrentVersion.TXT"},
        {"\\\\server\\updates", "\\\\server\\updates\\CurrentVersion.TXT"},
        {"\\\\server\\updates\\", "\\\\server\\updates\\CurrentVersion.TXT"},
        {"", "CurrentVersion.TXT"},
    };
    for (const auto &[base, expected] : cases)
        EXPECT_EQ(UpdateServiceFrm::FormatURL(base, QStringLiteral("CurrentVersion.TXT")), expected) << base.toStdString();
}

// The update settings window: the same setting, and a way to the check.
TEST(CheckForUpdatesWindow, ShowsTheSettingAndChecksInAWindowOfItsOwn)
{
    CommonTest::SettingsSandbox settings;
    CommonTest::RunAs menuvo(QStringLiteral("mv"));
    Win32API::WriteSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), true);
    CheckForUpdatesFrm window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Menuvo"));
    EXPECT_EQ(label(window, "InfoLbl")->text(),
              QStringLiteral("Menuvo can automatically check for updates and alert you when they are available."));
    auto *box = window.findChild<QCheckBox *>(QStringLiteral("AutoCheckToggle"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(window.findChild<QPushButton *>(QStringLiteral("CloseCmd"))->isDefault());
    window.show();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(Win32API::ReadSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), true));

    // "Check Now": this window goes, the update window checks without an owner.
    QString outcome;
    // Starts as this window so that the null expected at the end can only have been put there by
    // the timer's function.
    QWidget *owner = &window;
    auto *watch = new QTimer;
    // Runs again every 10 ms instead of once, because the update window waits half a second and
    // then checks before its Close button is on. Until then each run returns early. The click on
    // Close ends the modal window, and the timer, which has no parent, then deletes itself.
    QObject::connect(watch, &QTimer::timeout, watch, [&, watch] {
        auto *updates = qobject_cast<UpdateServiceFrm *>(QApplication::activeModalWidget());
        if (!updates || !updates->findChild<QPushButton *>(QStringLiteral("CloseCmd"))->isEnabled())
            return;
        outcome = label(*updates, "InfoTitle")->text();
        owner = updates->parentWidget();
        QTest::mouseClick(updates->findChild<QPushButton *>(QStringLiteral("CloseCmd")), Qt::LeftButton);
        watch->deleteLater();
    });
    watch->start(10);
    // Returns only after the update window has closed, so the outcome and the owner are already
    // filled in on the next line.
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("CheckNowCmd")), Qt::LeftButton);
    EXPECT_TRUE(window.isHidden());
    // No network is set up in this test, so the check ends as a failure. That is enough to show
    // that it ran.
    EXPECT_EQ(outcome, kUnable);
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(window.findChildren<UpdateServiceFrm *>().isEmpty());

    // "Check Now" hid this window, so it is shown again before its own Close button is tried.
    window.show();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("CloseCmd")), Qt::LeftButton);
    EXPECT_TRUE(window.isHidden());
}

} // namespace
} // namespace update_check_shows_and_records
