// An export that does not complete: Stop or the close box during the food
// analyses, a missing template, an Access file as the destination and an
// error of the export database each leave no new file and an older one as it
// was, say what went wrong in the box's words, and never offer the file to
// Microsoft Access.
#include "ExportWizardFixture.h"

#include "ui/support/widgets/ProgressBarEx.h"

namespace an_export_that_does_not_complete_gui_test {
namespace {

using namespace ExportWizardTest;

// Tasks are counted from 0, so 2 is the third line of the window's task list.
constexpr int kFoodAnalyses = 2;

enum class Ending { StopButton, CloseBox };

// Runs the same test body once for each way of ending, on top of the shared export fixture.
class StoppedExport : public ExportWizard, public ::testing::WithParamInterface<Ending> {};

TEST_P(StoppedExport, DuringTheFoodAnalysesLeavesTheOlderFileAndClosesTheWindow)
{
    RecipeOfFoods(40);
    InstallAccess();
    WriteBytes(Out(), "an older export");
    // Yes lets the replacement begin. It would also accept an offer to open the file in Access, so
    // such an offer would show up both in the box texts and in the list of started programs.
    Boxes boxes(GlobalX::Msg::ResultYes);
    QString buttonWhenStopped;
    bool barShown = false;
    Run([&](ExportCXDataAsMDBWiz &w) {
        QTimer watch;
        // With interval 0 the timer ticks whenever the event loop gets a turn. It can catch the
        // food analyses only because the export processes events during that task, which is also
        // what lets a user press Stop.
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The stored button text serves as the once-only flag. It is set before the click or
            // close, so a tick that arrives while the stop is being handled does not stop the
            // export a second time.
            if (CurrentTask(w) != kFoodAnalyses || !buttonWhenStopped.isEmpty())
                return;
            buttonWhenStopped = w.CloseCmd()->text();
            barShown = w.ProgressBar()->isVisible();
            if (GetParam() == Ending::StopButton)
                QTest::mouseClick(w.CloseCmd(), Qt::LeftButton);
            else
                w.close();
        });
        watch.start();
        // This call spans the whole export, so the watch timer has to be running before it and
        // must outlive it.
        TypePathAndExport(w, Out());
    });
    EXPECT_EQ(buttonWhenStopped, QStringLiteral("Stop"));
    EXPECT_TRUE(barShown) << "the food analyses show their progress";
    EXPECT_TRUE(wizard_->ExportStopped());
    EXPECT_FALSE(stillShownAfterScript_) << "the window closes";
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("The file ") + Out() + QStringLiteral(" already exists. Replace?")})
        << "no Access question";
    EXPECT_TRUE(started.isEmpty());
    // The user had already agreed to the replacement, yet the old bytes must survive a stop. The
    // export may therefore not touch the older file until the new one is complete.
    EXPECT_EQ(Bytes(Out()), QByteArray("an older export"));
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")}) << "no partial file is left";
}

INSTANTIATE_TEST_SUITE_P(ExportWizard, StoppedExport, ::testing::Values(Ending::StopButton, Ending::CloseBox),
                         [](const ::testing::TestParamInfo<Ending> &info) {
                             // GoogleTest builds the test name from this text, so each value must
                             // be unique and made of letters, digits or underscores.
                             return info.param == Ending::StopButton ? std::string("Stop") : std::string("CloseBox");
                         });

TEST_F(ExportWizard, AMissingTemplateSaysTheFileCannotBeCreated)
{
    InstallAccess();
    // The template goes before the window is opened, so the export has nothing to start from and
    // fails at its first step.
    QFile::remove(TemplatePath());
    Boxes boxes(GlobalX::Msg::ResultYes);
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, Out()); });
    // Fatal on purpose: the lines below index the first text, which must exist.
    ASSERT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join(QLatin1Char('|')).toStdString();
    // Only the start and end of the message are compared. The reason between them is left open, so
    // its wording can differ without breaking the test.
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Cannot create file ") + Out() + QStringLiteral(": ")))
        << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].endsWith(QStringLiteral(" (Template=") + TemplatePath() + QLatin1Char(')')))
        << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(wizard_->ExportStopped());
    EXPECT_FALSE(stillShownAfterScript_);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(OutFiles().isEmpty());
}

TEST_F(ExportWizard, AnEmptyPathIsRefusedAndTheWindowStaysForAName)
{
    // An empty name could resolve to the current folder, so that folder is listed before and
    // after, hidden files included, to show that no stray file was made there.
    const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
    Boxes boxes(GlobalX::Msg::ResultYes);
    Run([&](ExportCXDataAsMDBWiz &w) {
        w.ExportFilePathBox()->selectAll();
        // The box opens with a suggested path, so it is selected and deleted to reach the empty
        // state.
        QTest::keyClick(w.ExportFilePathBox(), Qt::Key_Delete);
        QTest::mouseClick(w.ExportCmd(), Qt::LeftButton);
    });
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Cannot create file : No file name was given (Template=") +
                                       TemplatePath() + QLatin1Char(')')});
    EXPECT_TRUE(stillShownAfterScript_);
    EXPECT_TRUE(exportEnabledAfterScript_);
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden), before) << "nothing was made in the working folder";
}

TEST_F(ExportWizard, AnAccessFileIsRefusedBeforeAnyQuestionAndKeepsItsBytes)
{
    InstallAccess();
    ASSERT_TRUE(QFile::copy(QStringLiteral(CX_FIXTURES_DIR "/access/nwind.mdb"), Out()));
    // QFile::copy carries the permissions of the source along. The copy is made writable so that
    // the refusal comes from the kind of file and not from a read-only flag.
    QFile(Out()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = Bytes(Out());
    Boxes boxes(GlobalX::Msg::ResultYes);
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, Out()); });
    // One text in the list means the refusal came first: the "already exists. Replace?" question
    // was not asked, although the file is there and the answer would have been Yes.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("The file ") + Out() +
                                       QStringLiteral(" is a Microsoft Access file, which this program can read but "
                                                      "not write. Choose another file.")});
    EXPECT_TRUE(stillShownAfterScript_) << "the window stays for another file";
    EXPECT_TRUE(exportEnabledAfterScript_);
    EXPECT_EQ(Bytes(Out()), before);
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")});
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(ExportWizard, AnErrorOfTheExportDatabaseIsReportedAndNotOfferedToAccess)
{
    // A template without one of its tables: emptying it fails inside the export.
    {
        QFile(TemplatePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto db = DAODBEngine::OpenDatabase(TemplatePath(), false, false, false, false);
        db->Execute(QStringLiteral("DROP TABLE DocAnalyses;"), Variant(int32_t(128)));
        // The template has to be closed before the export window uses it, so that the dropped
        // table is already gone from the file.
        db->CloseDB();
    }
    InstallAccess();
    Boxes boxes(GlobalX::Msg::ResultYes);
    // Must be in place before Run, because it collects the error reports made while the export is
    // running.
    TestSupport::ExpectReports reports;
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, Out()); });
    ASSERT_EQ(reports.Signatures().size(), 1);
    EXPECT_TRUE(wizard_->ExportStopped());
    // Only the absence of the Access question is checked, not the full list, so a box that tells
    // the user about the error is allowed.
    EXPECT_FALSE(boxes.Texts().contains(QStringLiteral("View exported data with Microsoft Access?")))
        << boxes.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(OutFiles().isEmpty());
    EXPECT_FALSE(stillShownAfterScript_);
}

} // namespace
} // namespace an_export_that_does_not_complete_gui_test
