#include "curation/widgets/CurationUtilityTasks.h"

#include "curation/fddtree/widgets/TreeviewFrm.h"
#include "dbdialogs/UtilitySteps.h"

void CurationUtilityTasks::ShowNameTree(DBClass &session)
{
    TreeviewFrm::ShowFor(session);
}

void InstallCurationUtilityTasks()
{
    SetUtilityTasksFactory([] { return std::make_unique<CurationUtilityTasks>(); });
}
