// The database utilities' tasks as the loader installs them: the run's tasks
// open the food-description tree on the session they are given, and the Match
// FDD Foods window on the session the run was bound to, each modeless and
// without an owner, one window each however often they are asked.
#include "tests/curation/fddtree/FDDTreeDatabase.h"

#include "curation/fddtree/widgets/TreeviewFrm.h"
#include "curation/matching/widgets/FDDBuilder.h"
#include "curation/widgets/CurationUtilityTasks.h"
#include "dbdialogs/UtilitySteps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace the_utilities_open_the_curation_windows {
namespace {

int VisibleWindowsOf(const QMetaObject &kind)
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += w->isVisible() && kind.cast(w) ? 1 : 0;
    return count;
}

TEST(CurationUtilityTasks, TheRunsTasksOpenTheTreeAndTheMatchingWindows)
{
    FDDTreeTest::FDDTreeDatabaseFile file;
    DBClass &session = file.Open();
    // The template is no client study: the matching says so and still opens.
    SessionTest::Boxes boxes;
    InstallCurationUtilityTasks();
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<UtilityTasks> tasks = NewUtilityTasks();
        ASSERT_NE(dynamic_cast<CurationUtilityTasks *>(tasks.get()), nullptr);
        tasks->Init(session, nullptr);
        tasks->ShowNameTree(session);
        tasks->ShowFoodDescriptionMatching(nullptr);
    }
    EXPECT_EQ(VisibleWindowsOf(TreeviewFrm::staticMetaObject), 1);
    EXPECT_EQ(VisibleWindowsOf(FDDBuilder::staticMetaObject), 1);
    QPointer<FDDBuilder> matching = FDDBuilder::OpenWindow();
    ASSERT_FALSE(matching.isNull());
    EXPECT_EQ(matching->parentWidget(), nullptr);
    // Binding and the list's load each say so, at both runs.
    EXPECT_EQ(boxes.Count(QStringLiteral("invalid database.")), 4) << boxes.All().toStdString();

    for (QWidget *w : QApplication::topLevelWidgets())
        if (TreeviewFrm::staticMetaObject.cast(w) || FDDBuilder::staticMetaObject.cast(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetUtilityTasksFactory({});
    EXPECT_TRUE(matching.isNull());
}

} // namespace
} // namespace the_utilities_open_the_curation_windows
