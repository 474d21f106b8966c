// The database utilities window's tasks as the program has them: a study's
// post-interview steps, the inline recipes and the data managers, and the
// curation tools' windows that the utilities open for tools their list does
// not offer (the food-description matching and the food-description tree).
// The loader installs them at start-up.
#pragma once

#include "interview/studytools/widgets/StudyUtilityTasks.h"

class CurationUtilityTasks : public StudyUtilityTasks {
public:
    void Init(DBClass &session, ProgressBarEx *bar) override;
    // The Match FDD Foods window on the run's session, modeless without an
    // owner; it closes with the window that opened the utilities.
    void ShowFoodDescriptionMatching(QObject *owner) override;
    // The tree of the session's food-description names in a window of its own.
    void ShowNameTree(DBClass &session) override;

private:
    DBClass *session_ = nullptr;
};

// Every run of the utilities window gets a new set of these tasks.
void InstallCurationUtilityTasks();
