// The inline-recipe tasks over the utilities window's ProgressBarEx.
#include "interview/recall/widgets/InlineRecipeTasks.h"

#include "ui/support/widgets/ProgressBarEx.h"

namespace {

// Lets a run that knows only StepProgress move the window's bar; the bar is held by reference, not
// owned, so it must outlive every run that reports to it.
class BarStepProgress : public StepProgress {
public:
    explicit BarStepProgress(ProgressBarEx &bar) : bar_(bar) {}
    void SetMax(int32_t maximum) override { bar_.SetMax(maximum); }
    void start() override { bar_.start(); }
    void Increment() override { bar_.Increment(); }

private:
    ProgressBarEx &bar_;
};

} // namespace

void InlineRecipeTasks::Init(DBClass &session, ProgressBarEx *bar)
{
    UtilityTasks::Init(session, bar);
    mInlineRecipes.Init(session);
    // A second Init destroys the earlier adapter, so a pointer taken from BarProgress() before it
    // must not be kept.
    mProgress = bar ? std::make_unique<BarStepProgress>(*bar) : nullptr;
}

void InlineRecipeTasks::ConvertAllInlineRecipesToStandardRecipes(int32_t questionMask)
{
    mInlineRecipes.ConvertAllInlineRecipesToStandardRecipes(questionMask, mProgress.get());
}

void InlineRecipeTasks::FriedFoodsCheck()
{
    mInlineRecipes.FriedFoodsCheck(mProgress.get());
}

void InstallInlineRecipeTasks()
{
    // Tasks come out of the factory unbound: Init has to give them a session before a step runs.
    SetUtilityTasksFactory([] { return std::make_unique<InlineRecipeTasks>(); });
}
