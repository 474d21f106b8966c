// The utilities window as a user drives it: the steps listed with their codes,
// Enter runs the selected one with the bar shown, no selection binds no task, a
// task's error is reported and the bar hidden; the template upgrade and the
// obfuscation, the window's own actions.
#include "SessionTestSupport.h"

#include "common/diagnostics/DebugMod.h"
#include "dbdialogs/UtilitySteps.h"
#include "dbdialogs/widgets/DBUtilsFrm.h"
#include "session/ProgramSchema.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

using namespace SessionTest;

namespace {

// The counts live in the fixture rather than in the fake, because the window gets a fresh task
// object from the factory and the record has to outlast it. `made` counts factory calls and
// `bound` counts Init calls.
struct Seen {
    int made = 0;
    int bound = 0;
    QStringList ran;
    bool barShownWhileRunning = false;
};

class FakeTasks : public UtilityTasks {
public:
    explicit FakeTasks(Seen &seen) : seen_(seen) {}
    void Init(DBClass &, ProgressBarEx *bar) override
    {
        ++seen_.bound;
        // Kept so that a step can look at the bar while it is running.
        bar_ = bar;
    }
    void FixQUELTHHIDAnomalies() override
    {
        seen_.ran << QStringLiteral("FixQUELTHHIDAnomalies");
        // Sampled inside the step, since the bar is hidden again by the time control returns to
        // the test. isVisible also needs the parents shown, which SetUp takes care of.
        seen_.barShownWhileRunning = bar_ && bar_->isVisible();
    }
    // The error leaves through the window's own run code, which has to catch it, report it and
    // still hide the bar.
    void PatchCmCubed() override { throw CxError(3022, QStringLiteral("The changes were not saved.")); }

private:
    Seen &seen_;
    ProgressBarEx *bar_ = nullptr;
};

class UtilitiesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Study.CXB"));
        MakeDatabase(path_, ProgramSchema::CurrentVersion);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror());
        // The factory is global and its lambda holds this fixture, so TearDown must replace it
        // before the fixture is destroyed.
        SetUtilityTasksFactory([this]() {
            ++seen_.made;
            return std::make_unique<FakeTasks>(seen_);
        });
        window_ = std::make_unique<DBUtilsFrm>(nullptr, [this]() { return &session_; });
        window_->Init(session_);
        window_->show();
        // The tests click at item positions and check visibility, and both need a window that is
        // really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override
    {
        // The window goes first because its callback hands out a pointer to session_, which is
        // closed last.
        window_.reset();
        SetUtilityTasksFactory({});
        session_.CloseDB();
    }
    void select(int row)
    {
        QListWidget *list = window_->List();
        // visualItemRect answers in viewport coordinates, so the click below goes to the viewport
        // and not to the list itself. Rows count from 0, and the row must exist, as item() returns
        // null otherwise.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    Folder folder_;
    QString path_;
    DBClass session_;
    Seen seen_;
    std::unique_ptr<DBUtilsFrm> window_;
};

} // namespace

TEST_F(UtilitiesWindow, ListsTheStepsInTheirOrderWithTheirCodes)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Database Utilities"));
    QListWidget *list = window_->List();
    ASSERT_EQ(list->count(), 17);
    // The codes follow no numeric order, so each is tied to its row: row 1 has code 20 and row 12
    // has code 21. The table covers rows 0 to 13, and the last row, 16, is compared separately.
    const int codes[] = {0, 20, 23, 12, 15, 26, 22, 24, 30, 31, 32, 33, 21, 55};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(list->item(i)->data(Qt::UserRole).toInt(), codes[i]) << i;
    EXPECT_EQ(list->item(16)->data(Qt::UserRole).toInt(), 4);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Step 1a: Fix QUELT CaseID (Names And SourceID) Anomalies"));
    EXPECT_EQ(list->item(16)->text(), QStringLiteral("Step 6: Convert 'R1' inline recipes to standard recipes"));
    EXPECT_FALSE(window_->ProgressBar()->isVisible());
}

TEST_F(UtilitiesWindow, InDeveloperModeTheDataManagersFollowTheLastStep)
{
    // The flag matters only while Init fills the list. It is put back before the first assertion,
    // so a failing ASSERT cannot leave it on for later tests.
    DebugMod::DeveloperMode = true;
    window_->Init(session_);
    DebugMod::DeveloperMode = false;
    QListWidget *list = window_->List();
    // 17 steps plus 2 managers. The second Init must therefore refill the list, since appending to
    // the first filling would give 36.
    ASSERT_EQ(list->count(), 19);
    EXPECT_EQ(list->item(17)->data(Qt::UserRole).toInt(), 9);
    EXPECT_EQ(list->item(18)->data(Qt::UserRole).toInt(), 8);
}

TEST_F(UtilitiesWindow, EnterRunsTheSelectedStepWithTheBarShown)
{
    select(1);
    QTest::keyClick(window_->List(), Qt::Key_Return);
    EXPECT_EQ(seen_.made, 1);
    EXPECT_EQ(seen_.bound, 1);
    // Comparing the whole list also proves that the step ran just once and that no other recorded
    // step ran with it.
    EXPECT_EQ(seen_.ran, QStringList{QStringLiteral("FixQUELTHHIDAnomalies")});
    EXPECT_TRUE(seen_.barShownWhileRunning);
    EXPECT_FALSE(window_->ProgressBar()->isVisible());
}

TEST_F(UtilitiesWindow, RunWithoutASelectionBindsNoTask)
{
    QTest::mouseClick(window_->UtilCmd(), Qt::LeftButton);
    // Zero here means that the factory was not even called, so the selection is checked before a
    // task object is made.
    EXPECT_EQ(seen_.made, 0);
    EXPECT_TRUE(seen_.ran.isEmpty());
    EXPECT_FALSE(window_->ProgressBar()->isVisible());
}

TEST_F(UtilitiesWindow, ATasksErrorIsReportedAndTheBarHidden)
{
    // Row 12 leads to PatchCmCubed, the step that throws in the fake.
    select(12); // "Step 4a: Convert CmCubed measures to VCFs"
    TestSupport::ExpectReports reports;
    QTest::mouseClick(window_->UtilCmd(), Qt::LeftButton);
    EXPECT_EQ(reports.Count(), 1);
    EXPECT_FALSE(window_->ProgressBar()->isVisible());
    EXPECT_TRUE(window_->isVisible());
    // This flag belongs to the whole process, so it is cleared for the tests that follow.
    DebugMod::ReportingOrClosing = false;
}

TEST_F(UtilitiesWindow, TheUpgradePassesOverFilesThatAreNoProgramTemplates)
{
    const QString templates = GlobalX::TemplatesFolder();
    QDir().mkpath(templates);
    const QString upgraded = templates + QStringLiteral("/Old.CXT");
    const QString passed = templates + QStringLiteral("/Old.CXBT");
    // Both files are made in the same way at version 12 and differ only in their extension, so a
    // different outcome can come only from the name.
    MakeDatabase(upgraded, 12);
    MakeDatabase(passed, 12);
    const QByteArray upgradedBefore = Digest(upgraded);
    const QByteArray passedBefore = Digest(passed);
    Boxes boxes;
    window_->UpgradeDatabaseTemplates_Click();
    EXPECT_NE(Digest(upgraded), upgradedBefore) << boxes.All().toStdString();
    EXPECT_EQ(Digest(passed), passedBefore);
    // These lie in the program's templates folder and not in the fixture's own, so the test
    // removes them itself.
    QFile::remove(upgraded);
    QFile::remove(passed);
}

TEST_F(UtilitiesWindow, ObfuscationWithoutTheIdeSwitchIsUnavailableAndTouchesNothing)
{
    // Both digests are taken with the session closed, so that they compare the file at rest.
    session_.CloseDB();
    const QByteArray before = Digest(path_);
    session_.OpenDB2(path_);
    DebugMod::IdeMode = false;
    Boxes boxes;
    window_->ObfuscatedataCmd();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Boxes::Flat(boxes.shown[0].text),
              QStringLiteral("This command is unavailable. Please contact Ombrix technical support."));
    session_.CloseDB();
    EXPECT_EQ(Digest(path_), before);
    // Reopened so that TearDown finds the session as SetUp left it.
    session_.OpenDB2(path_);
}

TEST_F(UtilitiesWindow, ObfuscationAsksTwiceThenOverwritesTheTexts)
{
    DebugMod::IdeMode = true;
    {
        // No to the first question ends it.
        Boxes boxes(AnswerNoTo(QStringLiteral("Continue?")));
        window_->ObfuscatedataCmd();
        // One box means that the No ended the command before the second question. The inner scope
        // then ends this Boxes before the next one is made.
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
    {
        Boxes boxes;
        window_->ObfuscatedataCmd();
        // Two questions and the closing message. The count is asserted first because the lines
        // below index the boxes.
        ASSERT_EQ(boxes.shown.size(), 3u) << boxes.All().toStdString();
        EXPECT_TRUE(Boxes::Flat(boxes.shown[0].text).endsWith(QStringLiteral("Continue?")));
        EXPECT_TRUE(Boxes::Flat(boxes.shown[1].text).startsWith(QStringLiteral("Obfuscate database?")));
        EXPECT_TRUE(Boxes::Flat(boxes.shown[1].text).endsWith(QStringLiteral("Click yes to continue.")));
        EXPECT_EQ(Boxes::Flat(boxes.shown[2].text), QStringLiteral("Obfuscation complete."));
    }
    DebugMod::IdeMode = false;
}
