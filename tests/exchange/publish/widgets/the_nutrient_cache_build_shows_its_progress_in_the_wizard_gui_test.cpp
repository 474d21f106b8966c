// The wizard as the progress window of the nutrient cache's build: it shows the
// run's page alone under its own caption, keeps the main window disabled while
// the build runs, and gives no data source when the user cancelled.
#include "PublishWizardFixture.h"

#include <QMainWindow>

namespace publish_wizard_build {

using namespace PublishWizardTest;

class PublishWizardBuild : public PublishWizard {};

TEST_F(PublishWizardBuild, TheBuildShowsTheRunsPageAloneOverADisabledMainWindow)
{
    open();
    QMainWindow main;
    main.setObjectName(QStringLiteral("MainWin"));
    main.show();
    DataPublisherWiz wizard(RecordingEngine(engine_));
    bool sawIt = false;
    engine_.duringRun = [&](Publishing::PublishPorts &ports) {
        sawIt = wizard.isVisible() && ports.Visible() && !main.isEnabled() && page(&wizard) == 7 &&
                wizard.windowTitle() == QStringLiteral("Preparing Data") &&
                Find<QLabel>(&wizard, "MAININSTRUCTION")->text() == QStringLiteral("Preparing database Foods...") &&
                !Find<QPushButton>(&wizard, "NextBtn")->isVisible() &&
                !Find<QPushButton>(&wizard, "PreviousBtn")->isVisible() &&
                !Find<QPushButton>(&wizard, "CommandShowChanges")->isVisible() &&
                Find<QPushButton>(&wizard, "CancelCmd")->isVisible();
    };
    const std::shared_ptr<cxsdrv> built = wizard.BuildCXS(session_);
    EXPECT_TRUE(sawIt);
    EXPECT_NE(built, nullptr);
    EXPECT_FALSE(wizard.IsCancelled());
    EXPECT_EQ(engine_.builds, 1);
    EXPECT_TRUE(main.isEnabled()) << "the main window comes back once the build is over";
    EXPECT_FALSE(wizard.isVisible());
}

TEST_F(PublishWizardBuild, CancelDuringTheBuildGivesNoDataSource)
{
    open();
    DataPublisherWiz wizard(RecordingEngine(engine_));
    engine_.duringRun = [&](Publishing::PublishPorts &ports) {
        QTest::mouseClick(Find<QPushButton>(&wizard, "CancelCmd"), Qt::LeftButton);
        EXPECT_TRUE(ports.CancelRequested());
    };
    EXPECT_EQ(wizard.BuildCXS(session_), nullptr);
    EXPECT_TRUE(wizard.IsCancelled());
    EXPECT_FALSE(wizard.isVisible());
}

} // namespace publish_wizard_build
