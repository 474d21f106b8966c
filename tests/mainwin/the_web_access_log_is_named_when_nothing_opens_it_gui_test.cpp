// Tools' Show Web Access Log hands the program's log to the desktop's own
// handler: a handler that ends saying nothing took it (3) gets the box that no
// handler gets, naming the log with its folder; one that opens it (0) none;
// a log not written yet is named with the folder it would be in.
#include "ShippedDatabaseWindow.h"

#include "DesktopHandler.h"

#include "common/diagnostics/DebugMod.h"

#include <QAction>
#include <QFile>

namespace the_web_access_log_is_named_when_nothing_opens_it_gui_test {
namespace {

using TestSupport::DesktopHandler;

class WebAccessLog : public MainWinDocumentTest::ShippedDatabaseWindow,
                     public ::testing::WithParamInterface<std::optional<int>> {
protected:
    QStringList Messages() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    void Show()
    {
        GlobalX::ClearRecordedMessages();
        QAction *log = Command(QStringLiteral("WebAccessLogCmd"));
        window_->RefreshCommandState();
        ASSERT_TRUE(log->isEnabled());
        log->trigger();
        ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
    }
};

TEST_P(WebAccessLog, IsNamedWhenNothingOpensIt)
{
    const QString folder = DebugMod::DiagnosticsFolder();
    const QString log = folder + QStringLiteral("Cibolux.log");
    DebugMod::LogLine(QStringLiteral("Opened"), false, true);
    ASSERT_TRUE(QFile::exists(log));
    DesktopHandler handler(GetParam());
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(handler.Handed(), GetParam() ? QStringList{log} : QStringList{});
    EXPECT_EQ(Messages(), GetParam() == 0 ? QStringList{}
                                          : QStringList{QStringLiteral("Unable to open ") + log +
                                                        QStringLiteral(": no program is set to open .log files.")});

    ASSERT_TRUE(QFile::remove(log));
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(handler.Handed().size(), GetParam() ? 1 : 0) << "a log not there is never handed on";
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Unable to open Cibolux.log: the file is not in ") +
                                      QDir::cleanPath(folder) + QLatin1Char('.')});
}

INSTANTIATE_TEST_SUITE_P(Handlers, WebAccessLog,
                         ::testing::Values(std::optional<int>(3), std::optional<int>(0), std::optional<int>()),
                         [](const ::testing::TestParamInfo<std::optional<int>> &info) {
                             return info.param ? "Exits" + std::to_string(*info.param) : std::string("None");
                         });

} // namespace
} // namespace the_web_access_log_is_named_when_nothing_opens_it_gui_test
