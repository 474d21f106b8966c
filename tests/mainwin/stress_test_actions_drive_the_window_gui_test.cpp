// The stress test's named actions as the main window runs them: "print" opens
// the preview and closes it again with a pause in each state, "Import" runs the
// export, and names the window does not know, such as "Check2", change nothing.
#include "ReportFakes.h"
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"
#include "reports/PrinterCatalogue.h"
#include "session/ExportPublishing.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

#include <utility>
#include <vector>

namespace stress_test_actions_drive_the_window_gui_test {
namespace {

// Runs named actions through TestAction and judges them by their traces: pauses, export starts,
// messages, and the state of window and document. The fixture puts in a fake printer list, an
// export that only notes its owner and a pause function that records instead of waiting. Printers
// and export are set before the base class's SetUp, and the recorder after it. Tests check how
// many traces there are before they read one.
struct ExportLog {
    std::vector<QObject *> owners;
};
class NotingExport : public ExportPublishing {
public:
    // Keeps only a reference, so the log must outlive this object; the fixture owns the log and
    // reads it after the export object has been handed over.
    explicit NotingExport(ExportLog &log) : log_(log) {}
    void StartExportWizard(DatabaseControl &, QObject *owner) override { log_.owners.push_back(owner); }

private:
    ExportLog &log_;
};

// Each pause: its length and whether the preview showed during it.
using Pause = std::pair<int32_t, bool>;

class StressTestActions : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        SetPrinterCatalogue(printers_);
        SetExportPublishing(std::make_shared<NotingExport>(exports_));
        ShippedDatabaseWindow::SetUp();
        // Notes the preview's state at the moment of the pause, since the action changes it again
        // before the test can look. Nothing waits, so long pauses cost no time.
        previousPause_ = MainWin::SetTestPause([this](int32_t ms) { pauses_.emplace_back(ms, window_->IsPrintPreview()); });
        // Drops messages recorded while the window was set up, so the tests count from zero.
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        // The recorder holds this, so it is taken out while the fixture still exists.
        MainWin::SetTestPause(previousPause_);
        ShippedDatabaseWindow::TearDown();
        SetPrinterCatalogue(nullptr);
        SetExportPublishing(nullptr);
        GlobalX::ClearRecordedMessages();
    }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> printers_ =
        std::make_shared<ReportTest::FakePrinterCatalogue>(QStringList{QStringLiteral("PDF")});
    ExportLog exports_;
    std::vector<Pause> pauses_;
    std::function<void(int32_t)> previousPause_;
};

TEST_F(StressTestActions, PrintInAnyCaseOpensThePreviewAndClosesItAgain)
{
    window_->TestAction(QStringLiteral("print"), QString());
    ASSERT_EQ(pauses_.size(), 2u);
    EXPECT_TRUE(pauses_[0].second) << "the first pause with the preview showing";
    // Only the limits are checked, not an exact length: 0 to 5000 for the first pause and 0 to
    // 2000 for the second.
    EXPECT_GE(pauses_[0].first, 0);
    EXPECT_LE(pauses_[0].first, 5000);
    EXPECT_FALSE(pauses_[1].second) << "the second after it closed";
    EXPECT_GE(pauses_[1].first, 0);
    EXPECT_LE(pauses_[1].first, 2000);
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_TRUE(window_->ToolbarNamed(QStringLiteral("Toolbar"))->isVisible());
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());

    // Without a printer the preview never opens, and it is not tried twice.
    printers_->printers.clear();
    pauses_.clear();
    window_->TestAction(QStringLiteral("PRINT"), QString());
    // Both pauses still come although no preview opened. The single message below shows that the
    // closing step did not try to open it again.
    EXPECT_EQ(pauses_.size(), 2u);
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages().front().text, QStringLiteral("No printer is installed."));
    EXPECT_FALSE(window_->IsPrintPreview());
}

TEST_F(StressTestActions, ImportRunsTheExportLikeExport)
{
    // The two names differ in letter case as well, and each must start the export once, with the
    // window as owner.
    for (const char *name : {"Import", "export"})
        window_->TestAction(QLatin1String(name), QString());
    ASSERT_EQ(exports_.owners.size(), 2u);
    EXPECT_EQ(exports_.owners[0], window_.data());
    EXPECT_EQ(exports_.owners[1], window_.data());
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

TEST_F(StressTestActions, NamesTheWindowDoesNotKnowChangeNothing)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    // Cleared after the name is set, so that a dirty document at the end points to one of the
    // actions.
    Doc()->setDirty(false);
    // Taken after the edits, so the comparison at the end covers only what the actions did.
    const QString caption = window_->windowTitle();
    for (const char *name : {"Check2", "OpenDoc", "Email", "AddFolder"})
        window_->TestAction(QLatin1String(name), QString());
    EXPECT_TRUE(pauses_.empty());
    EXPECT_TRUE(exports_.owners.empty());
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
    EXPECT_FALSE(window_->IsPrintPreview());
    EXPECT_TRUE(Doc()->isnew());
    EXPECT_FALSE(Doc()->Dirty());
    EXPECT_EQ(Doc()->DocName(), QStringLiteral("Apple pie"));
    EXPECT_EQ(window_->windowTitle(), caption);
}

} // namespace
} // namespace stress_test_actions_drive_the_window_gui_test
