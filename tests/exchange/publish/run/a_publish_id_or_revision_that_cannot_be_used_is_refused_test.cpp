// Ids below 1024 are the maker's: refused unless the extended features or
// developer mode are on. A refused run, like a revision that cannot be
// published, builds nothing and leaves the database and the folder as they were.
#include "PublishRunFixture.h"

namespace PublishRunTest {
namespace {

// Each case publishes with one pair of id and revision texts under one setting of the two
// switches. The expected refusal text doubles as the verdict: when it is empty the run must
// succeed and write the main file, otherwise it must show one box with that text and leave no
// trace. A separate test covers an id text that is not a number, which ends in an error report
// instead of one of these refusals.
struct IdCase {
    const char *id;
    const char *revision;
    bool developer;
    bool extended;
    const char *refusal; // empty: published
};

class PublishRunRefusal : public Fixture, public ::testing::WithParamInterface<IdCase> {};

TEST_P(PublishRunRefusal, OnlyAUsableIdAndRevisionPublish)
{
    const IdCase c = GetParam();
    // Both switches are program-wide, so each case sets both, false included, and does not rest on
    // a value left over from another case.
    DebugMod::DeveloperMode = c.developer;
    MainModule::ExtendedFeaturesOn = c.extended;
    const QString refusal = QString::fromLatin1(c.refusal);

    const bool published = Publish(Choices(QString::fromLatin1(c.id), QString::fromLatin1(c.revision)));

    EXPECT_EQ(published, refusal.isEmpty());
    EXPECT_EQ(QFile::exists(MainFile()), refusal.isEmpty());
    // The hourglass comes on and goes off for a refused run too, so the id and the revision are
    // checked while it is shown, and a refusal has to end it.
    EXPECT_EQ(ports_.busyChanges, std::vector<bool>({true, false}));
    if (refusal.isEmpty()) {
        EXPECT_EQ(Property(QStringLiteral("PublishID")).ToInt32(), QString::fromLatin1(c.id).toInt());
        EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
        return;
    }
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes_.shown[0].text), refusal);
    EXPECT_EQ(builds_, 0);
    EXPECT_TRUE(Property(QStringLiteral("PublishID")).IsNull());
    EXPECT_FALSE(Property(QStringLiteral("IsPublished")).ToBool());
    EXPECT_TRUE(ports_.statuses.isEmpty());
    // The folder ticks are stored only once the choices pass.
    EXPECT_FALSE(session_.FolderIsPublished(kRecipesFolder));
}

// The cases lie on both sides of each bound: 1023 is refused and 1024 passes, 0 and 32768 are
// refused and 32767 passes. Either switch alone is enough to let 1023 through. A revision that is
// not a number gets the same message as one out of range.
INSTANTIATE_TEST_SUITE_P(
    ByIdAndRevision, PublishRunRefusal,
    ::testing::Values(
        IdCase{"1023", "1", false, false,
               "The Publish ID value (1023) is not valid: please contact Ombrix Software."},
        IdCase{"1024", "1", false, false, ""}, IdCase{"1023", "1", true, false, ""},
        IdCase{"1023", "1", false, true, ""},
        IdCase{"-5", "1", false, false, "The Publish ID value (-5) is not valid: please contact Ombrix Software."},
        IdCase{"4242", "0", false, false,
               "The Revision value (0) is not valid: it must be a whole number from 1 to 32767."},
        IdCase{"4242", "32768", false, false,
               "The Revision value (32768) is not valid: it must be a whole number from 1 to 32767."},
        IdCase{"4242", "two", false, false,
               "The Revision value (two) is not valid: it must be a whole number from 1 to 32767."},
        IdCase{"4242", "32767", false, false, ""}));

class PublishRunIdText : public Fixture {};

TEST_F(PublishRunIdText, AnIdThatIsNotANumberIsAnAssertionAndPublishesNothing)
{
    // Starts as true so that the false expected below has to come from the run itself.
    bool published = true;
    const QStringList reports =
        SessionTest::WithReports([&] { published = Publish(Choices(QStringLiteral("12ab"))); });
    EXPECT_FALSE(published);
    ASSERT_EQ(reports.size(), 1);
    // The signature is matched by its ending, so the part before it may vary.
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("-A-DPW8084038"))) << reports.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(MainFile()));
    EXPECT_EQ(builds_, 0);
    EXPECT_EQ(ports_.busyChanges, std::vector<bool>({true, false}));
}

} // namespace
} // namespace PublishRunTest
