// Show Changes on the wizard's first page with the desktop's own handler: a
// handler that ends saying nothing took the report (3) gets the box that no
// handler gets, naming the report with its folder; one that opens it (0) none.
// The box may come after the wizard has gone.
#include "PublishWizardFixture.h"

#include "DesktopHandler.h"

#include <QFileInfo>

namespace a_change_report_nothing_opens_is_named_gui_test {

using namespace PublishWizardTest;
using TestSupport::DesktopHandler;

class ChangeReportHandOver : public PublishWizard, public ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(ChangeReportHandOver, TheReportIsNamedWhenNothingOpensIt)
{
    publishedAt(1001, 3, QString());
    document(100, QStringLiteral("Apple pie"), ChangeReportTest::Analysis({{3, 2.5f}}), 10, true);
    published(100, QStringLiteral("Apple pie"), {{3, 1.5f}});
    publishAndOpen();
    const QDir documents(Win32API::DefaultFolder());
    const QStringList before = documents.entryList({QStringLiteral("*.htm")}, QDir::Files);
    DesktopHandler handler(GetParam());
    shown([&](DataPublisherWiz &w) { click(&w, "CommandShowChanges"); });
    ASSERT_TRUE(DesktopHandler::WaitForHandOvers());

    QString report;
    for (const QString &name : documents.entryList({QStringLiteral("*.htm")}, QDir::Files))
        if (!before.contains(name))
            report = documents.absoluteFilePath(name);
    ASSERT_FALSE(report.isEmpty()) << "a report was written";
    EXPECT_EQ(handler.Handed(), GetParam() ? QStringList{report} : QStringList{});
    const int said = boxes_.Count(QStringLiteral("Unable to open ") + report + QStringLiteral("."));
    EXPECT_EQ(said, GetParam() == 0 ? 0 : 1) << boxes_.All().toStdString();
    EXPECT_EQ(int(boxes_.shown.size()), said) << boxes_.All().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Handlers, ChangeReportHandOver,
                         ::testing::Values(std::optional<int>(3), std::optional<int>(0), std::optional<int>()),
                         [](const ::testing::TestParamInfo<std::optional<int>> &info) {
                             return info.param ? "Exits" + std::to_string(*info.param) : std::string("None");
                         });

} // namespace a_change_report_nothing_opens_is_named_gui_test
