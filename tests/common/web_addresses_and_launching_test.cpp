// Web-address macros expand for the running variant, and only http, https and
// mailto addresses are ever handed to the desktop.
#include "CommonTestSupport.h"

#include "common/ShellServices.h"
#include "common/WebAddresses.h"

#include <QFile>
#include <QRegularExpression>

using namespace Win32API;

namespace {

// Puts a recording launcher in place of the desktop's for the length of a test, so nothing is
// really opened or started. Addresses land in opened and programs in started, which lets a test
// tell the two routes apart.
class Launching : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::ClearRecordedMessages();
        // SetDesktopLauncher hands back the launcher it replaces. It is kept so that TearDown can
        // reinstate it; otherwise later tests would call lambdas whose fixture is gone.
        previous_ = SetDesktopLauncher(DesktopLauncher{
            [this](const QUrl &url) {
                opened.append(url);
                // Read through this at the moment of the call, so a test can switch between a
                // desktop that accepts and one that refuses.
                return opens;
            },
            [this](const QString &program, const QStringList &args, const QString &) {
                // The bar between arguments makes their boundaries visible: an argument containing
                // a space still reads as one.
                started.append(program + " " + args.join('|'));
                return true;
            }});
    }
    void TearDown() override { SetDesktopLauncher(previous_); }
    bool opens = true;
    QList<QUrl> opened;
    QStringList started;

private:
    DesktopLauncher previous_;
};

} // namespace

TEST(WebAddresses, VariantAddresses)
{
    // Expected values are put together from the current deployment, so the test holds whatever
    // sites are configured.
    const GlobalX::DeploymentAddresses d = GlobalX::Deployment();
    EXPECT_EQ(GlobalX::ProductUrl(), d.makerSite + "/cibolux");
    EXPECT_EQ(GlobalX::HomeUrl(), d.makerSite);
    // The placeholder is returned as it stands; replacing it is the work of ExpandUrlMacros.
    EXPECT_EQ(GlobalX::ContactUrl(), "<producturl>/contact_ombrix.html");
    EXPECT_EQ(GlobalX::DownloadsUrl(), d.makerSite + "/downloads/cibolux6");
    EXPECT_EQ(GlobalX::DeveloperPublishUrl(), d.buildServer + "/CiboluxTrunk/Latest/Cibolux2009");
    CommonTest::RunAs cx("cx");
    // A minor version of 0 is left out, and any other is appended without a separator: 5 and 0
    // give cx5, 5 and 12 give cx512.
    EXPECT_EQ(GlobalX::DownloadsUrl(5, 0), d.makerSite + "/downloads/cx5");
    EXPECT_EQ(GlobalX::DownloadsUrl(5, 12), d.makerSite + "/downloads/cx512");
    EXPECT_EQ(GlobalX::DownloadsUrl(5, 1), d.makerSite + "/downloads/cx51");
    // Declared while cx is still in scope, so it is destroyed first and the two are undone in
    // reverse order.
    CommonTest::RunAs mv("mv");
    EXPECT_EQ(GlobalX::ProductUrl(), d.menuvoSite);
    EXPECT_EQ(GlobalX::HomeUrl(), d.menuvoSite);
    EXPECT_EQ(GlobalX::ContactUrl(), "<producturl>/contactus.html");
    EXPECT_EQ(GlobalX::DeveloperPublishUrl(), d.buildServer + "/CiboluxTrunk/Latest/Menuvo2009");
}

TEST(WebAddresses, MacrosAndPlaceholders)
{
    // The deployment is shared by the whole process and is put back on the last line. The checks
    // between are EXPECTs, which carry on after a failed comparison, so that line is still
    // reached.
    const GlobalX::DeploymentAddresses saved = GlobalX::Deployment();
    GlobalX::SetDeployment({"http://menuvo.test", "http://maker.test", "https://builds.test", "http://dl.test",
                            "help@maker.test"});
    // The second argument says whether a leading http scheme is kept. With false, "=HOME" loses
    // it, while https and mailto addresses stay whole.
    EXPECT_EQ(ExpandUrlMacros("=home", true), "http://maker.test");
    EXPECT_EQ(ExpandUrlMacros("=HOME", false), "maker.test");
    EXPECT_EQ(ExpandUrlMacros("=DOWNLOAD", false), "http://maker.test/cibolux/download.html")
        << "a scheme that comes from a placeholder stays";
    EXPECT_EQ(ExpandUrlMacros("=PrivacyNotice", true), "http://maker.test/cibolux/privacy.html");
    EXPECT_EQ(ExpandUrlMacros("=MAILTO", false), "mailto:help@maker.test");
    EXPECT_EQ(ExpandUrlMacros("http://x.test/a", false), "x.test/a");
    EXPECT_EQ(ExpandUrlMacros("HTTP://x.test/a", true), "HTTP://x.test/a");
    EXPECT_EQ(ExpandUrlMacros("https://x.test/a", false), "https://x.test/a");
    EXPECT_EQ(ExpandUrlMacros("<producturl>/guide.html", true), "http://maker.test/cibolux/guide.html");
    // Placeholder names match in any case, and several in one text are all replaced.
    EXPECT_EQ(ExpandUrlMacros("<BaseDownloadUrl>/f.cxc <HOMEURL>", true), "http://dl.test/f.cxc http://maker.test");
    {
        CommonTest::ExpectReports reports;
        ExpandUrlMacros("<unknown>/x", true);
        EXPECT_TRUE(reports.Has("A-HL8374837"));
    }
    GlobalX::SetDeployment(saved);
}

TEST_F(Launching, OnlyWebAndMailAddressesOpen)
{
    EXPECT_TRUE(OpenUrl("https://www.example.org/page"));
    EXPECT_TRUE(OpenUrl("http://www.example.org/"));
    EXPECT_TRUE(OpenUrl("mailto:someone@example.org"));
    // A macro is expanded before the scheme is judged, so this counts as the fourth address
    // opened.
    EXPECT_TRUE(OpenUrl("=HOME"));
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0].toString(), "https://www.example.org/page");

    // Covers other schemes, a plain path, an address with no scheme, a scheme with no host, and
    // empty text, whose message reads "Unable to open ." with nothing before the full stop.
    const char *refused[] = {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "smb://host/share",
                             "www.example.org", "http://", ""};
    for (const char *address : refused) {
        GlobalX::ClearRecordedMessages();
        EXPECT_FALSE(OpenUrl(address)) << address;
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u) << address;
        EXPECT_EQ(GlobalX::RecordedMessages().back().text, QStringLiteral("Unable to open ") + address + ".");
    }
    EXPECT_EQ(opened.size(), 4);
    EXPECT_TRUE(started.isEmpty());
}

// A file written for the user is the user's whether or not a program takes it:
// it stays, and the box says where it lies and which kind has no program.
TEST_F(Launching, AFileForTheUserThatNothingOpensStaysAndIsNamed)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        // Chooses the wording: true says the file was saved, false that it could not be opened.
        bool written;
        const char *message; // %1 the file's path
    } cases[] = {
        {"Apple pie.xlsx", true, "Saved as %1; no program is set to open .xlsx files."},
        {"Apple pie.docx", true, "Saved as %1; no program is set to open .docx files."},
        {"Card.dotx", false, "Unable to open %1: no program is set to open .dotx files."},
        {"README", true, "Saved as %1; no program is set to open this file."},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        {
            // The inner block closes the file, so its content is on disk before OpenForUser looks
            // at it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("made for the user");
        }
        GlobalX::ClearRecordedMessages();
        opens = false;
        EXPECT_FALSE(OpenForUser(path, c.written)) << c.name;
        EXPECT_TRUE(QFileInfo::exists(path)) << c.name;
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u) << c.name;
        EXPECT_EQ(GlobalX::RecordedMessages()[0].Icon(), GlobalX::Msg::Information) << c.name;
        // The wording is checked on NoHandlerMessage itself; of the recorded box, the count and
        // the icon are checked.
        EXPECT_EQ(NoHandlerMessage(path, c.written), QString::fromUtf8(c.message).arg(path)) << c.name;

        GlobalX::ClearRecordedMessages();
        opens = true;
        EXPECT_TRUE(OpenForUser(path, c.written)) << c.name;
        EXPECT_TRUE(GlobalX::RecordedMessages().empty()) << c.name << ": a handler that takes it needs no word";
    }
    // Nothing is said to be saved that is not there: the box names the file and the folder it is missing from.
    GlobalX::ClearRecordedMessages();
    // The recording launcher still accepts at this point, as the last pass of the loop set it to,
    // so the refusal comes from the file's absence.
    EXPECT_FALSE(OpenForUser(dir.filePath("missing.xlsx")));
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(GlobalX::RecordedMessages()[0].text),
              QStringLiteral("Unable to open missing.xlsx: the file is not in ") + dir.path() + QLatin1Char('.'));
}

TEST_F(Launching, FilesOpenWithTheirHandlerAndAreNeverRun)
{
    QTemporaryDir dir;
    const QString report = dir.filePath("report.html");
    {
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html/>");
    }
    // Marked executable on purpose: even then the file must go to the desktop as an address and
    // not be started as a program.
    QFile::setPermissions(report, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(OpenLocalFile(report));
    EXPECT_TRUE(ShellExecuteFile(nullptr, "open", report, "--evil", "", 1));
    // The refusals cover a verb other than "open", a file that does not exist and an address given
    // in place of a file. None of them may reach the launcher.
    EXPECT_FALSE(ShellExecuteFile(nullptr, "print", report, "", "", 1));
    EXPECT_FALSE(ShellExecuteFile(nullptr, "open", dir.filePath("missing.pdf"), "", "", 1));
    EXPECT_FALSE(ShellExecuteFile(nullptr, "open", "ftp://host/file", "", "", 1));
    EXPECT_FALSE(OpenLocalFile(dir.filePath("missing.pdf")));
    // One entry from OpenLocalFile and one from the accepted ShellExecuteFile call.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(report));
    EXPECT_TRUE(started.isEmpty());

    EXPECT_TRUE(StartProgram("/usr/bin/tool", {"a b", "$(x)"}));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], "/usr/bin/tool a b|$(x)") << "arguments stay whole, nothing is expanded";
    EXPECT_TRUE(ShellResultIsSuccess(32));
    EXPECT_FALSE(ShellResultIsSuccess(31));
}

TEST(ProgramLocations, GuidsAndInstalledPrograms)
{
    const QString a = NewGuidText();
    const QString b = NewGuidText();
    EXPECT_NE(a, b);
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(a.size(), 38);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$").match(a).hasMatch());
    EXPECT_EQ(GetAppPath("NOSUCHPROGRAM-CX.EXE"), "");
    // A name that climbs out of its folder finds nothing, even if a program lies at that path.
    EXPECT_EQ(GetAppPath("../../bin/sh"), "");
    EXPECT_FALSE(GetAppPath("SH.EXE").isEmpty()) << "a Windows name finds its Linux program";
}
