// A database file publishes beside itself under its base name; a server
// database, which has no folder of its own, into the documents folder under
// its catalog name.
#include "PublishRunFixture.h"

#include "common/ProgramFolders.h"
#include "exchange/publish/PublishPlace.h"

namespace PublishRunTest {
namespace {

struct PlaceCase {
    const char *path;
    const char *folder; // "<documents>" for the user's documents folder
    const char *base;
};

class PublishRunPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PublishRunPlace, NamesTheFolderAndBase)
{
    const PlaceCase c = GetParam();
    const Publishing::PublishPlace place = Publishing::PlaceOfPublication(QString::fromLatin1(c.path));
    const QString folder = QString::fromLatin1(c.folder) == QLatin1String("<documents>") ? Win32API::DefaultFolder()
                                                                                      : QString::fromLatin1(c.folder);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(place.folder, folder);
    EXPECT_EQ(place.base, QString::fromLatin1(c.base));
}

INSTANTIATE_TEST_SUITE_P(ByDatabase, PublishRunPlace,
                         ::testing::Values(PlaceCase{"/home/ann/Diets/Kitchen.CXB", "/home/ann/Diets", "Kitchen"},
                                           PlaceCase{"/srv/db/school.menus.CXB", "/srv/db", "school.menus"},
                                           PlaceCase{"cxserver::db.example.org.Kitchen", "<documents>", "Kitchen"},
                                           PlaceCase{"CXSERVER::localhost.School", "<documents>", "School"}));

} // namespace
} // namespace PublishRunTest
