// With the cabinet option ticked the run has the installed cabinet setup pack
// the new data source; a cabinet that cannot be made is told after the run,
// and the publication stands. The cabinet path is stored either way.
#include "PublishRunFixture.h"

namespace PublishRunTest {
namespace {

struct CabinetCase {
    const char *what;
    bool ticked;
    bool installed; // the test's setup, else the least one
    bool raise;
    size_t builds;
    const char *error; // the box's words after the run; empty: none
};

class PublishRunCabinet : public Fixture, public ::testing::WithParamInterface<CabinetCase> {};

TEST_P(PublishRunCabinet, PacksTheCabinetOnlyWhenTickedAndKeepsThePublication)
{
    const CabinetCase c = GetParam();
    auto calls = std::make_shared<CabinetCalls>();
    calls->raise = c.raise;
    if (c.installed)
        SetHelpAndInstallation(std::make_shared<KeptCabinetServices>(calls));
    // The hourglass is off before any box of the run shows.
    std::vector<bool> busyAtBoxes;
    SessionTest::Boxes boxes([&](const GlobalX::ComposedMessage &) {
        busyAtBoxes.push_back(!ports_.busyChanges.empty() && ports_.busyChanges.back());
        return 0;
    });
    Publishing::PublishChoices choices = Choices();
    choices.createCabinet = c.ticked;
    choices.cabinetPath = folder_.Path(QStringLiteral("To send/Kitchen.CXC  "));

    EXPECT_TRUE(Publish(choices));

    ASSERT_EQ(calls->built.size(), c.builds);
    if (c.builds == 1) {
        EXPECT_EQ(calls->built[0].first, QStringLiteral("Kitchen"));
        EXPECT_EQ(calls->built[0].second, choices.cabinetPath);
    }
    EXPECT_EQ(ports_.statuses.contains(QStringLiteral("Creating Cibolux cabinet file...")), c.ticked);
    const QString error = QString::fromLatin1(c.error);
    EXPECT_EQ(boxes.shown.size(), error.isEmpty() ? 0u : 1u) << boxes.All().toStdString();
    if (!error.isEmpty()) {
        EXPECT_EQ(boxes.Count(error), 1) << boxes.All().toStdString();
        EXPECT_EQ(busyAtBoxes, std::vector<bool>({false}));
    }
    EXPECT_EQ(Property(QStringLiteral("LastPublishFileName")).ToString(),
              folder_.Path(QStringLiteral("To send/Kitchen.CXC")));
    EXPECT_EQ(Property(QStringLiteral("PublishRevision")).ToInt32(), 1);
    EXPECT_TRUE(QFile::exists(MainFile()));
}

INSTANTIATE_TEST_SUITE_P(
    ByOption, PublishRunCabinet,
    ::testing::Values(CabinetCase{"ticked", true, true, false, 1, ""},
                      CabinetCase{"clear", false, true, false, 0, ""},
                      CabinetCase{"ticked_and_failing", true, true, true, 1, "The disk is full."},
                      CabinetCase{"ticked_without_a_builder", true, false, false, 0,
                                  "The cabinet builder is not installed."}),
    [](const ::testing::TestParamInfo<CabinetCase> &info) { return std::string(info.param.what); });

TEST(PublishRunCabinetFile, TheLeastSetupRaisesRatherThanClaimACabinet)
{
    SetHelpAndInstallation(nullptr);
    EXPECT_THROW(Publishing::BuildCabinetFile(QStringLiteral("Kitchen"), QStringLiteral("/tmp/none/Kitchen.CXC")),
                 CxError);
}

} // namespace
} // namespace PublishRunTest
