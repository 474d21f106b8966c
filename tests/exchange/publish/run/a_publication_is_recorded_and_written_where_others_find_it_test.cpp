// A publication records itself in the settings record, writes the data source
// beside the database and into the common data folder (and, for the maker's
// lowest ids, a dated copy and one in the Data folder), and reopens the
// session so that its foods are found.
#include "PublishRunFixture.h"

#include "exchange/publish/PublishPlace.h"

#include <QDir>

namespace PublishRunTest {
namespace {

class PublishRunRecorded : public Fixture {};

TEST_F(PublishRunRecorded, TheFirstPublicationRecordsItsIdDatesAndRevision)
{
    ASSERT_TRUE(Publish(Choices()));

    EXPECT_TRUE(Property(QStringLiteral("IsPublished")).ToBool());
    EXPECT_EQ(Property(QStringLiteral("PublishID")).ToInt32(), 4242);
    EXPECT_EQ(Property(QStringLiteral("PublishRevision")).ToInt32(), 1);
    EXPECT_EQ(Property(QStringLiteral("FirstPublished")).ToDate(), DateValue::FromDateTime(ports_.now));
    EXPECT_EQ(Property(QStringLiteral("LastPublished")).ToDate(), DateValue::FromDateTime(ports_.now));
    EXPECT_EQ(Property(QStringLiteral("LastPublishSourcePath")).ToString(), path_);

    // The file the status line names once the wizard closes.
    EXPECT_EQ(Publishing::PublishedDataSourceFile(path_), MainFile());
    const Written main = Read(MainFile());
    EXPECT_EQ(main.id, 4242);
    EXPECT_EQ(main.revision, 1);
    EXPECT_EQ(main.name, QStringLiteral("Kitchen"));
    EXPECT_EQ(main.foods, QStringList({"Apple crumble", "Bread roll", "Carrot soup"}));
    EXPECT_EQ(Read(CommonDataCopy()).foods, main.foods);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(PublishRunRecorded, TheDataSourceCarriesTheDatabasesDescription)
{
    Sql("UPDATE Properties SET Description='Recipes of the school kitchen'");
    ASSERT_TRUE(Publish(Choices()));
    EXPECT_EQ(Read(MainFile()).description, QStringLiteral("Recipes of the school kitchen"));
}

TEST_F(PublishRunRecorded, TheSecondPublicationKeepsTheIdAndFirstDate)
{
    const QDateTime first = ports_.now;
    ASSERT_TRUE(Publish(Choices()));
    ports_.now = first.addDays(40);
    // The stored id stays, even when the developer's id box holds another.
    ASSERT_TRUE(Publish(Choices(QStringLiteral("5555"), QStringLiteral("2"))));

    EXPECT_EQ(Property(QStringLiteral("PublishID")).ToInt32(), 4242);
    EXPECT_EQ(Property(QStringLiteral("FirstPublished")).ToDate(), DateValue::FromDateTime(first));
    EXPECT_EQ(Property(QStringLiteral("LastPublished")).ToDate(), DateValue::FromDateTime(ports_.now));
    EXPECT_EQ(Property(QStringLiteral("PublishRevision")).ToInt32(), 2);
    EXPECT_EQ(Read(MainFile()).revision, 2);
}

TEST_F(PublishRunRecorded, AnEmptyRevisionPublishesRevisionOne)
{
    ASSERT_TRUE(Publish(Choices(QStringLiteral("4242"), QString())));
    EXPECT_EQ(Property(QStringLiteral("PublishRevision")).ToInt32(), 1);
    EXPECT_EQ(Read(MainFile()).revision, 1);
}

TEST_F(PublishRunRecorded, TheSessionIsReopenedAndFindsTheNewFoods)
{
    ASSERT_FALSE(session_.FoodExists(QStringLiteral("4242:102")));
    ASSERT_TRUE(Publish(Choices()));

    EXPECT_EQ(session_.PublishID().ToInt32(), 4242);
    EXPECT_TRUE(session_.IsPublishedDatabase());
    EXPECT_TRUE(session_.FoodExists(QStringLiteral("4242:102")));
}

TEST_F(PublishRunRecorded, TheStatusLineFollowsTheStepsUnderTheHourglass)
{
    ASSERT_TRUE(Publish(Choices()));
    EXPECT_EQ(ports_.statuses, QStringList({"Compiling Kitchen...", "Updating database..", "Writing data...",
                                            "Refreshing...", ""}));
    EXPECT_EQ(ports_.busyChanges, std::vector<bool>({true, false}));
}

// Which files a publication under an id writes, beside the main file.
struct FilesCase {
    const char *id;
    bool developer;
    bool datedCopy;
    bool dataFolderCopy;
};

class PublishRunFiles : public Fixture, public ::testing::WithParamInterface<FilesCase> {};

TEST_P(PublishRunFiles, OnlyTheLowestIdsGetADatedAndADataFolderCopy)
{
    const FilesCase c = GetParam();
    DebugMod::DeveloperMode = c.developer;
    ASSERT_TRUE(Publish(Choices(QString::fromLatin1(c.id)))) << boxes_.All().toStdString();

    EXPECT_TRUE(QFile::exists(MainFile()));
    EXPECT_TRUE(QFile::exists(CommonDataCopy()));
    EXPECT_EQ(QFile::exists(DatedCopy(1)), c.datedCopy) << folder_.Listing();
    EXPECT_EQ(QFile::exists(DataFolderCopy()), c.dataFolderCopy);
    if (c.datedCopy) {
        EXPECT_EQ(SessionTest::Digest(DatedCopy(1)), SessionTest::Digest(MainFile()));
    }
}

INSTANTIATE_TEST_SUITE_P(ByPublishId, PublishRunFiles,
                         ::testing::Values(FilesCase{"999", true, true, true}, FilesCase{"1000", true, false, false},
                                           FilesCase{"4242", false, false, false}));

TEST_F(PublishRunRecorded, TheSameRevisionTwiceOnOneDayReplacesTheDatedCopy)
{
    DebugMod::DeveloperMode = true;
    ASSERT_TRUE(Publish(Choices(QStringLiteral("999"))));
    ports_.now = ports_.now.addSecs(3600);
    ASSERT_TRUE(Publishing::PublishNow2(session_, Choices(QStringLiteral("999")), ports_,
                                        Build({{201, QStringLiteral("Damper")}})));

    EXPECT_EQ(Read(DatedCopy(1)).foods, QStringList({"Damper"}));
    EXPECT_EQ(folder_.Files().filter(QStringLiteral(".CXSBackup")).size(), 1) << folder_.Listing();
}

TEST_F(PublishRunRecorded, AMainFileThatCannotBeWrittenSkipsTheDatedCopyAndWritesTheOthers)
{
    DebugMod::DeveloperMode = true;
    // A folder where the main file would go: nothing can be written over it.
    ASSERT_TRUE(QDir().mkpath(MainFile()));

    EXPECT_FALSE(Publish(Choices(QStringLiteral("999"))));

    // One box, for the main file: no copy is attempted of a file this run did not write.
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.Count(QStringLiteral("Unable to create file ") + MainFile()), 1) << boxes_.All().toStdString();
    EXPECT_FALSE(QFile::exists(DatedCopy(1))) << folder_.Listing();
    EXPECT_EQ(Read(DataFolderCopy()).id, 999);
    EXPECT_EQ(Read(CommonDataCopy()).id, 999);
    // The publication was recorded before the files were written.
    EXPECT_EQ(Property(QStringLiteral("PublishRevision")).ToInt32(), 1);
}

// A settings record whose published mark holds no value counts as published.
TEST_F(PublishRunRecorded, AnEmptyPublishedMarkKeepsTheStoredIdAndFirstDate)
{
    Sql("UPDATE Properties SET IsPublished=NULL, PublishID=7777, FirstPublished=#2020-01-02 03:04:05#");
    const Variant firstBefore = Property(QStringLiteral("FirstPublished"));

    ASSERT_TRUE(Publish(Choices()));

    EXPECT_EQ(Property(QStringLiteral("PublishID")).ToInt32(), 7777);
    EXPECT_EQ(Property(QStringLiteral("FirstPublished")).ToDate(), firstBefore.ToDate());
    EXPECT_TRUE(Property(QStringLiteral("IsPublished")).ToBool());
}

// Without a stored id there is nothing to keep: the publication's id is stored,
// else the database would still count as never published and draw a new id.
TEST_F(PublishRunRecorded, AnEmptyPublishedMarkWithoutAnIdStoresThePublicationsId)
{
    Sql("UPDATE Properties SET IsPublished=NULL, PublishID=NULL, FirstPublished=NULL");

    ASSERT_TRUE(Publish(Choices()));

    EXPECT_EQ(Property(QStringLiteral("PublishID")).ToInt32(), 4242);
    EXPECT_EQ(Property(QStringLiteral("FirstPublished")).ToDate(), DateValue::FromDateTime(ports_.now));
    EXPECT_TRUE(session_.IsPublishedDatabase());
}

} // namespace
} // namespace PublishRunTest
