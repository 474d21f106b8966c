// The utilities window's tasks over the post-interview steps and the inline
// recipes.
#include "interview/studytools/widgets/StudyUtilityTasks.h"

void StudyUtilityTasks::Init(DBClass &session, ProgressBarEx *bar)
{
    InlineRecipeTasks::Init(session, bar);
    mSteps.Init(session, BarProgress());
}

void InstallStudyUtilityTasks()
{
    SetUtilityTasksFactory([] { return std::make_unique<StudyUtilityTasks>(); });
}
