// The database utilities' inline-recipe steps: the conversion and the
// fried-foods check, run by an InlineRecipesManager bound to the run's session
// and moving the window's bar. The post-interview steps stay the least ones.
// The loader installs these tasks for the utilities window at start-up.
#pragma once

#include "dbdialogs/UtilitySteps.h"
#include "interview/recall/InlineRecipesManager.h"

#include <memory>

class InlineRecipeTasks : public UtilityTasks {
public:
    void Init(DBClass &session, ProgressBarEx *bar) override;
    void ConvertAllInlineRecipesToStandardRecipes(int32_t questionMask) override;
    void FriedFoodsCheck() override;

private:
    InlineRecipesManager mInlineRecipes;
    // The window's bar as the runs see it; null without a bar.
    std::unique_ptr<StepProgress> mProgress;
};

// Every run of the utilities window gets a new set of these tasks.
void InstallInlineRecipeTasks();
