// "-run:pli" with publishing built: the Publish Database wizard shows over no
// main window, and a Cancel there ends the start with status 1 and no file.
#include "StartupTestSupport.h"

#include "exchange/ExchangeServices.h"
#include "exchange/publish/widgets/DataPublisherWiz.h"
#include "session/ExportPublishing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

using namespace StartupTest;

namespace {

// Runs a start that stops inside a modal wizard, so the test has to act from a timer while Start
// has not yet returned. The timer's handler finds the wizard, notes its title and whether a main
// window is loaded, then clicks Cancel; the checks after Start read those noted values. The
// exchange services must be installed before the start, and the publishing hook is cleared after
// it so that it does not carry over into a later test in the same process.
class BatchPublishing : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
    }
};

TEST_F(BatchPublishing, TheWizardShowsAndItsCancelWritesNothing)
{
    InstallExchangeServices();
    const QString database = NewDatabase(QStringLiteral("Publish.CXB"));
    QString shownTitle;
    // Begins as true so that the check below fails if the handler never met the wizard.
    bool mainWindowShown = true;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *wizard = qobject_cast<DataPublisherWiz *>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        watch.stop();
        shownTitle = wizard->windowTitle();
        mainWindowShown = !LoadedWindowNames().filter(QStringLiteral("MainWin")).isEmpty();
        if (auto *cancel = wizard->findChild<QPushButton *>(QStringLiteral("CancelCmd")))
            cancel->click();
    });
    watch.start();
    const auto outcome = Start(QStringLiteral("cibolux"), {QStringLiteral("-run:pli"), database});
    watch.stop();
    SetExportPublishing(nullptr);
    EXPECT_FALSE(shownTitle.isEmpty()) << "the wizard showed";
    EXPECT_FALSE(mainWindowShown);
    EXPECT_FALSE(outcome.runMessageLoop);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(QDir(QFileInfo(database).absolutePath()).entryList({QStringLiteral("*.CXS")}), QStringList())
        << "nothing published";
}

} // namespace
