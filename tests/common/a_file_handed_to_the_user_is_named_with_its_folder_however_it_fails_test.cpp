// Every way a hand-over of a file to the desktop can fail is said, and the box
// names the file with its folder: the file missing, no handler, a handler that
// ends saying nothing took the file (3), whether the file was just written,
// was there already or is a report with its own words. A box that comes when
// the handler ends stands over the window that handed the file on.
#include "DesktopHandler.h"
#include "HandOverMessages.h"

#include "common/MessageBoxes.h"
#include "common/ShellServices.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

using TestSupport::DesktopHandler;

namespace {

class EveryFailedHandOver : public CommonTest::HandOverMessages {};

} // namespace

TEST_F(EveryFailedHandOver, IsSaidNamingTheFileAndItsFolder)
{
    const QString folder = dir_.path();
    const QString missingHere =
        QStringLiteral("Unable to open Gone.docx: the file is not in ") + folder + QLatin1Char('.');
    const struct Case {
        const char *name;
        std::function<bool(const QString &)> handOver;
        QString failed;  // %1 the file's path
        QString missing; // for a file that is not there, %1 its path
        int icon;
    } cases[] = {
        {"a file just written", [](const QString &p) { return Win32API::OpenForUser(p); },
         QStringLiteral("Saved as %1; no program is set to open .docx files."), missingHere, GlobalX::Msg::Information},
        {"a file that was there", [](const QString &p) { return Win32API::OpenForUser(p, false); },
         QStringLiteral("Unable to open %1: no program is set to open .docx files."), missingHere,
         GlobalX::Msg::Information},
        {"a report", [](const QString &p) { return Win32API::OpenReportForUser(p); },
         QStringLiteral("Unable to open %1."), QStringLiteral("Unable to open %1."), GlobalX::Msg::Critical},
        {"the caller's own words",
         [](const QString &p) {
             return Win32API::OpenForUserSaying(p, [p] { GlobalX::InformationBox(QStringLiteral("Nothing took ") + p); });
         },
         QStringLiteral("Nothing took %1"), QStringLiteral("Nothing took %1"), GlobalX::Msg::Information},
    };
    for (const Case &c : cases) {
        for (const std::optional<int> status : {std::optional<int>(3), std::optional<int>(0), std::optional<int>()}) {
            DesktopHandler handler(status);
            const std::string what = std::string(c.name) + ", " + handler.Name().toStdString();
            const QString path = Write(QStringLiteral("Apple pie.docx"));
            GlobalX::ClearRecordedMessages();
            EXPECT_EQ(c.handOver(path), status.has_value()) << what;
            ASSERT_TRUE(DesktopHandler::WaitForHandOvers()) << what;
            EXPECT_EQ(handler.Handed(), status ? QStringList{path} : QStringList{}) << what;
            EXPECT_EQ(Messages(), status == 0 ? QStringList{} : QStringList{c.failed.arg(path)}) << what;
            if (status != 0 && !GlobalX::RecordedMessages().empty()) {
                EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), c.icon) << what;
            }
            EXPECT_TRUE(QFile::exists(path)) << what << ": the file stays";
        }
        // A file that is not there is never handed on, and is named with its folder.
        DesktopHandler handler(0);
        const QString missing = dir_.filePath(QStringLiteral("Gone.docx"));
        GlobalX::ClearRecordedMessages();
        EXPECT_FALSE(c.handOver(missing)) << c.name;
        ASSERT_TRUE(DesktopHandler::WaitForHandOvers()) << c.name;
        EXPECT_EQ(handler.Handed(), QStringList{}) << c.name;
        const QString said = c.missing.contains(QLatin1String("%1")) ? c.missing.arg(missing) : c.missing;
        EXPECT_EQ(Messages(), QStringList{said}) << c.name << ", missing";
    }
}

TEST_F(EveryFailedHandOver, ALateBoxStandsOverTheWindowThatHandedTheFileOn)
{
    DesktopHandler handler(3, true);
    const QString path = Write(QStringLiteral("Apple pie.xlsx"));
    auto window = std::make_unique<QObject>();
    auto gone = std::make_unique<QObject>();
    {
        const GlobalX::BoxOwner boxes(window.get());
        EXPECT_TRUE(Win32API::OpenForUser(path));
        const GlobalX::BoxOwner other(gone.get());
        EXPECT_TRUE(Win32API::OpenForUser(path));
        EXPECT_EQ(GlobalX::BoxOwner::Current(), gone.get()) << "the inner one while it lives";
    }
    EXPECT_EQ(GlobalX::BoxOwner::Current(), nullptr) << "none once both have ended";
    // A box of no window's, meanwhile.
    GlobalX::InformationBox(QStringLiteral("Meanwhile."));
    gone.reset();
    handler.Release();
    ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
    const std::vector<GlobalX::ComposedMessage> &shown = GlobalX::RecordedMessages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].owner.data(), nullptr);
    // The handlers end in either order; the window that has gone owns nothing.
    std::vector<QObject *> owners{shown[1].owner.data(), shown[2].owner.data()};
    std::sort(owners.begin(), owners.end());
    std::vector<QObject *> expected{nullptr, window.get()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(owners, expected);
    EXPECT_EQ(GlobalX::BoxOwner::Current(), nullptr) << "the late box's owner is its own";
}
