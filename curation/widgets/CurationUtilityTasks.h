// The database utilities window's tasks as the program has them: a study's
// post-interview steps, the inline recipes and the data managers, and the
// curation tools' windows that the utilities open for a tool their list does
// not offer (the food-description tree). The loader installs them at start-up.
#pragma once

#include "interview/studytools/widgets/StudyUtilityTasks.h"

class CurationUtilityTasks : public StudyUtilityTasks {
public:
    // The tree of the session's food-description names in a window of its own.
    void ShowNameTree(DBClass &session) override;
};

// Every run of the utilities window gets a new set of these tasks.
void InstallCurationUtilityTasks();
