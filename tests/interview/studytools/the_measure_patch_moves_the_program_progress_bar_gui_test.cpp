// The unit spellings of the interview rows run as the utilities window runs
// them: over the program's progress bar, shown while the step runs, which ends
// at its maximum with one step for each row.
#include "StudyDatabase.h"
#include "tests/common/PrintQString.h"

#include "data/access/Workspace.h"
#include "ui/support/widgets/ProgressBarEx.h"

namespace the_measure_patch_moves_the_program_progress_bar {
namespace {

using namespace StudyTest;

// The window's bar as a step sees it.
class ProgramBarProgress : public StepProgress {
public:
    explicit ProgramBarProgress(ProgressBarEx &bar) : bar_(bar) {}
    void SetMax(int32_t maximum) override { bar_.SetMax(maximum); }
    void start() override { bar_.start(); }
    void Increment() override { bar_.Increment(); }

private:
    ProgressBarEx &bar_;
};

class MeasurePatchOnTheBar : public StudyDatabase {
protected:
    // Runs the step as the window does: the bar shown for the run, hidden after it.
    void RunOnTheBar()
    {
        Open();
        ProgramBarProgress bound(bar);
        tasks->Init(session(), &bound);
        bar.resize(300, 40);
        bar.show();
        tasks->PatchMeasures();
        bar.hide();
    }
    ProgressBarEx bar;
};

TEST_F(MeasurePatchOnTheBar, TheBarEndsAtItsMaximumWithOneStepForEachRow)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    const char *const quantities[] = {"2 mls", "1.5 kilo", "250 g", "3 Litres", "1 /2 cup"};
    for (const char *qty : quantities)
        AddRows(StudyPath(), record,
                {{QStringLiteral("Food"), QString::fromLatin1(qty), {}, {}, QStringLiteral("80:1")}});
    RunOnTheBar();
    EXPECT_EQ(bar.Max(), 5);
    EXPECT_EQ(bar.value(), 5);
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Qty FROM DocFoods ORDER BY SeqNo")),
              (QStringList{QStringLiteral("2ml"), QStringLiteral("1.5 kg"), QStringLiteral("250 g"),
                           QStringLiteral("3L"), QStringLiteral("1 /2 cup")}));
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
    EXPECT_EQ(Workspace::Level(), 0);
}

TEST_F(MeasurePatchOnTheBar, AStudyWithoutRowsLeavesTheBarAtItsStart)
{
    RunOnTheBar();
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
    EXPECT_EQ(Workspace::Level(), 0);
}

} // namespace
} // namespace the_measure_patch_moves_the_program_progress_bar
