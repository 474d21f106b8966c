#include "curation/widgets/CurationUtilityTasks.h"

#include "curation/fddtree/widgets/TreeviewFrm.h"
#include "curation/matching/widgets/FDDBuilder.h"
#include "dbdialogs/UtilitySteps.h"

#include <QMetaObject>

void CurationUtilityTasks::Init(DBClass &session, ProgressBarEx *bar)
{
    session_ = &session;
    StudyUtilityTasks::Init(session, bar);
}

void CurationUtilityTasks::ShowFoodDescriptionMatching(QObject *owner)
{
    if (!session_)
        return;
    FDDBuilder *window = FDDBuilder::Open(*session_);
    // The main window keeps the windows its commands open and closes them
    // before its own closing steps; it is reached by member name, being above.
    if (owner && owner->metaObject()->indexOfMethod("OpenOwnedWindow(QWidget*)") >= 0)
        QMetaObject::invokeMethod(owner, "OpenOwnedWindow", Qt::DirectConnection, Q_ARG(QWidget *, window));
}

void CurationUtilityTasks::ShowNameTree(DBClass &session)
{
    TreeviewFrm::ShowFor(session);
}

void InstallCurationUtilityTasks()
{
    SetUtilityTasksFactory([] { return std::make_unique<CurationUtilityTasks>(); });
}
