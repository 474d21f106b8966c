// The upgrade report of a start on a database an older program worked on goes
// to the desktop's own handler once the main window shows: a handler that ends
// saying nothing took it (3) gets the box that no handler gets, naming the
// report, which stays beside the database; one that opens it (0) gets none.
#include "StartupTestSupport.h"

#include "DesktopHandler.h"

#include <QFileInfo>

using namespace StartupTest;
using TestSupport::DesktopHandler;

namespace {

class UpgradeReportHandOver : public StartupSandbox, public ::testing::WithParamInterface<std::optional<int>> {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
    }
};

} // namespace

TEST_P(UpgradeReportHandOver, TheReportIsNamedWhenNothingOpensIt)
{
    const QString database = NewDatabase(QStringLiteral("Study.CXB"));
    WriteFile(QStringLiteral("Study.CX3"));
    const QString report = WorkPath(QStringLiteral("Study Upgrade Report.htm"));
    DesktopHandler handler(GetParam());
    const auto outcome = Start(QStringLiteral("cibolux"), {database});
    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();
    ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
    EXPECT_EQ(handler.Handed(), GetParam() ? QStringList{report} : QStringList{});
    EXPECT_EQ(BoxCount(QStringLiteral("Saved as ") + report + QStringLiteral("; no program is set to open .htm files.")),
              GetParam() == 0 ? 0 : 1)
        << AllBoxes().toStdString();
    EXPECT_TRUE(QFileInfo(report).isFile());
}

INSTANTIATE_TEST_SUITE_P(Handlers, UpgradeReportHandOver,
                         ::testing::Values(std::optional<int>(3), std::optional<int>(0), std::optional<int>()),
                         [](const ::testing::TestParamInfo<std::optional<int>> &info) {
                             return info.param ? "Exits" + std::to_string(*info.param) : std::string("None");
                         });
