// The label page's two hand-overs with the desktop's own handler: the changes
// report and the published label database. A handler that ends saying nothing
// took the file (3) gets the same box as no handler, naming the file with its
// folder; one that opens it (0) gets none. The report is named after the
// database and kept in the user's documents folder. The wizard stays on its
// last page after the database's hand-over, however the handler answers.
#include "PageFixture.h"

#include "DesktopHandler.h"

#include "labelpublishing/widgets/PublishLabellingInfoWizard.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QLabel>

namespace the_changes_report_and_the_label_database_are_named_when_nothing_opens_them_gui_test {
namespace {

using namespace PublishTest;
using Page = PageOnFrame<PublishLabellingInfoWizard>;
using TestSupport::DesktopHandler;

class LabelHandOvers : public ::testing::TestWithParam<std::optional<int>> {
protected:
    void SetUp() override
    {
        db_.AddRecipe(1, QStringLiteral("Scones"), Folder::Marked, {{Id::Energy, 1000}, {Id::Protein, 7}});
        db_.AddRecipe(2, QStringLiteral("Damper"), Folder::Marked, {{Id::Energy, 800}, {Id::Protein, 5}});
    }
    void TearDown() override { Wizard::RegisterPage(QString::fromLatin1(PublishLabellingInfoWizard::TypeName), {}); }

    DBClass &session() { return db_.Session(); }
    bool Fails() const { return GetParam() != 0; }

    PublishingDatabase db_;
};

TEST_P(LabelHandOvers, TheChangesReportIsNamedWhenNothingOpensIt)
{
    {
        AnsweredBoxes boxes;
        Page p(session());
        p.NextTo(8);
        ASSERT_EQ(p.page->FinishedText()->text(), "Finished publishing data.") << boxes.Texts().join(u'|').toStdString();
    }
    DesktopHandler handler(GetParam());
    AnsweredBoxes boxes;
    Page p(session());
    QTest::mouseClick(p.page->CommandShowChanges(), Qt::LeftButton);
    ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
    const QString report = p.page->ChangesReportPath();
    ASSERT_TRUE(QFileInfo(report).isFile()) << report.toStdString();
    EXPECT_EQ(QFileInfo(report).absolutePath(), QFileInfo(Win32API::DefaultFolder()).absoluteFilePath());
    const QString named = QFileInfo(db_.Session().DatabasePath()).completeBaseName() + QStringLiteral(" labels changes");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(named) +
                                   QStringLiteral("( \\(\\d+\\))?\\.TXT$"))
                    .match(QFileInfo(report).fileName())
                    .hasMatch())
        << report.toStdString();
    EXPECT_EQ(handler.Handed(), GetParam() ? QStringList{report} : QStringList{});
    EXPECT_EQ(boxes.Texts(), Fails() ? QStringList{QStringLiteral("Unable to open ") + report + QLatin1Char('.')}
                                     : QStringList{});
    EXPECT_TRUE(QFileInfo(report).isFile()) << "the report stays";
}

TEST_P(LabelHandOvers, TheLabelDatabaseIsNamedWhenNothingOpensIt)
{
    DesktopHandler handler(GetParam());
    AnsweredBoxes boxes;
    Page p(session());
    p.NextTo(8);
    ASSERT_EQ(p.page->FinishedText()->text(), "Finished publishing data.") << boxes.Texts().join(u'|').toStdString();
    ASSERT_TRUE(p.page->ViewResultsCmd()->isVisible());
    const QString database = p.page->DestFileName()->text();
    ASSERT_TRUE(QFileInfo(database).isFile());

    QTest::mouseClick(p.page->ViewResultsCmd(), Qt::LeftButton);
    ASSERT_TRUE(DesktopHandler::WaitForHandOvers());
    EXPECT_EQ(handler.Handed(), GetParam() ? QStringList{database} : QStringList{});
    EXPECT_EQ(boxes.Texts(),
              Fails() ? QStringList{QStringLiteral("Unable to find Microsoft Access on this computer to open ") +
                                    database + QLatin1Char('.')}
                      : QStringList{});
    // The box, when there is one, stands over the wizard it came from.
    EXPECT_EQ(p.frame.CurrentState(), 5);
    EXPECT_TRUE(p.frame.isVisible());
    EXPECT_EQ(p.page->CurrentStep(), 8);
}

INSTANTIATE_TEST_SUITE_P(Handlers, LabelHandOvers,
                         ::testing::Values(std::optional<int>(3), std::optional<int>(0), std::optional<int>()),
                         [](const ::testing::TestParamInfo<std::optional<int>> &info) {
                             return info.param ? "Exits" + std::to_string(*info.param) : std::string("None");
                         });

} // namespace
} // namespace the_changes_report_and_the_label_database_are_named_when_nothing_opens_them_gui_test
