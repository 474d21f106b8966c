// A copy of folders from another program database that fails part way (here
// the target refuses the documents) takes back the folders it had made, and
// the lists of folders are told of the change only once the copy's work is
// taken back: none ever lists a folder that then vanishes. A copy that ends
// well tells them once its work is kept.
#include "DocumentCopyFixture.h"

#include "common/diagnostics/AppEvents.h"
#include "data/access/Workspace.h"

#include <QObject>

namespace a_copy_that_fails_leaves_the_database_and_its_lists_as_they_were {

using dcopy::CopyTest;

// What a list of folders would see when it hears of a change: the workspace's
// open transactions, and the copied folder as the target holds it then.
struct Heard {
    int level;
    int fruitFolders;
};

TEST_F(CopyTest, AFailedCopyTakesBackItsFoldersAndTheListsHearOfItOnlyAfterwards)
{
    AppEvents *hub = CreateAppEventHub();
    SourceDoc(5001, kFruit, QStringLiteral("Apple pie"));
    TargetRaw(QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON Documents BEGIN SELECT RAISE(ABORT, 'no room'); END"));
    const int32_t foldersBefore = Count(QStringLiteral("SELECT COUNT(*) FROM Folders"));
    QVector<Heard> heard;
    QObject listener;
    QObject::connect(hub, &AppEvents::FolderChanged, &listener, [&](int32_t) {
        heard.push_back({Workspace::Level(), Count(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE Name='Fruit'"))});
    });

    const auto failed = Import({kFruit});
    EXPECT_TRUE(failed.failed);
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    EXPECT_TRUE(SessionTest::Boxes::Flat(boxes_.shown[0].text).startsWith(QStringLiteral("Unable to finish \"Importing documents\".")))
        << boxes_.All().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Folders")), foldersBefore) << "the copied folder is taken back";
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].level, 0) << "told once the work was taken back";
    EXPECT_EQ(heard[0].fruitFolders, 0) << "and the list then finds no such folder";

    heard.clear();
    SessionTest::RawStatement(target_, "DROP TRIGGER refused");
    const auto kept = Import({kFruit});
    EXPECT_FALSE(kept.failed) << boxes_.All().toStdString();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].level, 0) << "told once the work was kept";
    EXPECT_EQ(heard[0].fruitFolders, 1);
}

} // namespace a_copy_that_fails_leaves_the_database_and_its_lists_as_they_were
