// A build that is cancelled or fails ends the run before anything of the
// publication is recorded or written; the folder ticks stay stored.
#include "PublishRunFixture.h"

namespace PublishRunTest {
namespace {

// Each case makes the fixture's build stop in one way, by failure or by cancel, runs one
// publication, and then looks for traces of it in the settings record, the folder and the common
// data copy. The status list and the busy changes show how far the run came: the ticks were stored
// and the build was started, but no later step began.
struct StopCase {
    const char *what;
    bool fail;
    bool cancel;
};

class PublishRunStopped : public Fixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PublishRunStopped, RecordsAndWritesNothing)
{
    const StopCase c = GetParam();
    failBuild_ = c.fail;
    cancelDuringBuild_ = c.cancel;

    EXPECT_FALSE(Publish(Choices()));

    EXPECT_EQ(builds_, 1);
    EXPECT_FALSE(Property(QStringLiteral("IsPublished")).ToBool());
    EXPECT_TRUE(Property(QStringLiteral("PublishID")).IsNull());
    EXPECT_TRUE(Property(QStringLiteral("LastPublished")).IsNull());
    EXPECT_TRUE(folder_.Files().filter(QStringLiteral(".CXS")).isEmpty()) << folder_.Listing();
    EXPECT_FALSE(QFile::exists(CommonDataCopy()));
    // A full run goes on to further lines and ends with an empty one; here the build's own line
    // stays the last.
    EXPECT_EQ(ports_.statuses, QStringList({"Compiling Kitchen..."}));
    EXPECT_EQ(ports_.busyChanges, std::vector<bool>({true, false}));
    // The ticks are stored before the build starts, and a stopped build does not take them back.
    EXPECT_TRUE(session_.FolderIsPublished(kRecipesFolder));
    EXPECT_FALSE(session_.FolderIsPublished(kFoodsFolder));
}

INSTANTIATE_TEST_SUITE_P(ByStop, PublishRunStopped,
                         ::testing::Values(StopCase{"failed", true, false}, StopCase{"cancelled", false, true}),
                         [](const ::testing::TestParamInfo<StopCase> &info) { return std::string(info.param.what); });

} // namespace
} // namespace PublishRunTest
