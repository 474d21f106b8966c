// The database utilities' inline-recipe steps: the conversion and the
// fried-foods check, run by an InlineRecipesManager bound to the run's session
// and moving the window's bar. The post-interview steps' tasks build on these.
#pragma once

#include "dbdialogs/UtilitySteps.h"
#include "interview/recall/InlineRecipesManager.h"

#include <memory>

class InlineRecipeTasks : public UtilityTasks {
public:
    void Init(DBClass &session, ProgressBarEx *bar) override;
    void ConvertAllInlineRecipesToStandardRecipes(int32_t questionMask) override;
    void FriedFoodsCheck() override;

protected:
    // The window's bar as the steps see it; null without a bar.
    StepProgress *BarProgress() const { return mProgress.get(); }

private:
    InlineRecipesManager mInlineRecipes;
    // The window's bar as the runs see it; null without a bar.
    std::unique_ptr<StepProgress> mProgress;
};

// Every run of the utilities window gets a new set of these tasks (the tests'
// installer; the program installs the post-interview steps' tasks, which hold
// these).
void InstallInlineRecipeTasks();
