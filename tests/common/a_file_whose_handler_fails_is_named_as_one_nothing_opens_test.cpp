// A file handed to the desktop's handler: a handler that ends with a status
// other than 0 (xdg-open's 3, "no method available", where no program is set
// for the kind) gets the same word as no handler at all, naming the file, which
// stays; a handler that ends with 0 gets none. The hand-over never waits for
// the handler, which may run as long as the program it started.
#include "DesktopHandler.h"
#include "HandOverMessages.h"

#include "common/ShellServices.h"

#include <QFile>
#include <QtCore/qtestsupport_core.h>

using TestSupport::DesktopHandler;

namespace {

class HandingAFileToTheDesktop : public CommonTest::HandOverMessages {};

} // namespace

TEST_F(HandingAFileToTheDesktop, AHandlerThatFailsIsAnsweredAsNoHandlerAndOneThatOpensItIsNot)
{
    const struct {
        std::optional<int> handler;
        bool handedOn;  // OpenForUser's answer
        bool said;      // the box names the file
    } cases[] = {{3, true, true}, {4, true, true}, {0, true, false}, {std::nullopt, false, true}};
    for (const auto &c : cases) {
        for (const bool written : {true, false}) {
            DesktopHandler handler(c.handler);
            const QString path = Write(QStringLiteral("Apple pie.docx"));
            const std::string what = handler.Name().toStdString() + (written ? ", written" : ", there");
            GlobalX::ClearRecordedMessages();
            EXPECT_EQ(Win32API::OpenForUser(path, written), c.handedOn) << what;
            ASSERT_TRUE(DesktopHandler::WaitForHandOvers()) << what;
            EXPECT_EQ(handler.Handed(), c.handler ? QStringList{path} : QStringList{}) << what;
            EXPECT_EQ(Messages(), c.said ? QStringList{Win32API::NoHandlerMessage(path, written)} : QStringList{})
                << what;
            if (c.said && !GlobalX::RecordedMessages().empty()) {
                EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Information) << what;
            }
            EXPECT_TRUE(QFile::exists(path)) << what << ": the file stays";
        }
    }
}

TEST_F(HandingAFileToTheDesktop, TheHandOverReturnsAtOnceAndTheFailureIsSaidWhenTheHandlerEnds)
{
    DesktopHandler handler(3, true);
    const QString path = Write(QStringLiteral("Apple pie.xlsx"));
    EXPECT_TRUE(Win32API::OpenForUser(path));
    EXPECT_EQ(Win32API::DesktopHandOversRunning(), 1) << "the handler is still at work";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !handler.Handed().isEmpty(); }, 5000));
    EXPECT_TRUE(Messages().isEmpty()) << "nothing is said before the handler answers";

    handler.Release();
    ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Saved as ") + path +
                                      QStringLiteral("; no program is set to open .xlsx files.")});
}

// A caller with a word of its own (the publisher's Help) gets it only when the
// handler fails, and gets false at once when there is no handler.
TEST_F(HandingAFileToTheDesktop, ACallersOwnWordComesOnlyWhenTheHandlerFails)
{
    const struct {
        std::optional<int> handler;
        bool started;
        int words;
    } cases[] = {{3, true, 1}, {0, true, 0}, {std::nullopt, false, 0}};
    for (const auto &c : cases) {
        DesktopHandler handler(c.handler);
        const QString page = Write(QStringLiteral("PublishInfo.html"));
        int words = 0;
        EXPECT_EQ(Win32API::OpenLocalFile(page, [&words] { ++words; }), c.started) << handler.Name().toStdString();
        ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
        EXPECT_EQ(words, c.words) << handler.Name().toStdString();
        EXPECT_TRUE(Messages().isEmpty()) << "the caller says it";
    }
    DesktopHandler handler(3);
    EXPECT_FALSE(Win32API::OpenLocalFile(dir_.filePath(QStringLiteral("missing.html")), [] {}));
    EXPECT_TRUE(handler.Handed().isEmpty()) << "a missing file is never handed on";
}
