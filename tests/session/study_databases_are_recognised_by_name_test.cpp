// The two client studies' databases are told by the start of their file name,
// only while the extended features are on; a server database is never one.
#include "DatabaseWithDocuments.h"

#include "common/StartupFlags.h"

using namespace SessionTest;

namespace {

// Sets the global switch for one scope and puts the earlier value back at its end, also when a
// failed ASSERT returns early, so that no other test inherits the setting.
class ExtendedFeatures {
public:
    explicit ExtendedFeatures(bool on) : previous_(MainModule::ExtendedFeaturesOn)
    {
        MainModule::ExtendedFeaturesOn = on;
    }
    ~ExtendedFeatures() { MainModule::ExtendedFeaturesOn = previous_; }

private:
    bool previous_;
};

} // namespace

TEST(StudyDatabases, TheFileNameTellsTheStudyWithTheExtendedFeaturesOnly)
{
    // The rows with directories show that the folder does not count: "quelt/Foods.CXB" is no
    // study. "MyQuelt.CXB" fails because the word must start the name, while "quelt interviews"
    // and "SKARN" match in either case. A backslash ends a folder as a slash does.
    const struct {
        const char *path;
        bool extended;
        bool quelt;
        bool skarn;
    } cases[] = {
        {"QUELT01.CXB", true, true, false},
        {"QUELT01.CXB", false, false, false},
        {"/home/ann/Studies/quelt interviews.CXB", true, true, false},
        {"/home/ann/Studies/Skarn2.CXB", true, false, true},
        {"/home/ann/Studies/Skarn2.CXB", false, false, false},
        {"/home/ann/quelt/Foods.CXB", true, false, false},
        {"/home/ann/MyQuelt.CXB", true, false, false},
        {"C:\\Studies\\SKARN.CXB", true, false, true},
        {"cxserver::MAIN.QUELT01", true, false, false},
        {"cxserver::quelt.skarn", true, false, false},
        {"CXSERVER::Quelt.Foods", false, false, false},
    };
    // No database is opened, so each answer rests on the path argument and the switch alone.
    DBClass session;
    for (const auto &c : cases) {
        // Made anew in each round, so one row's setting ends before the next row sets its own.
        ExtendedFeatures features(c.extended);
        const QString path = QString::fromLatin1(c.path);
        // A server path answers without any internal error report.
        EXPECT_EQ(session.IsQuelt(path), c.quelt) << c.path << " extended " << c.extended;
        EXPECT_EQ(session.IsSkarn(path), c.skarn) << c.path << " extended " << c.extended;
    }
}

class OpenStudyDatabase : public DatabaseWithDocuments {};

TEST_F(OpenStudyDatabase, WithoutAPathTheOpenDatabaseIsAsked)
{
    ExtendedFeatures features(true);
    const QString studyPath = folder_.Path(QStringLiteral("Quelt week 1.CXB"));
    MakeDatabase(studyPath, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});

    // Without a path and without a database the answer is false, not an error.
    EXPECT_FALSE(session_.IsQuelt()) << "no database open";
    session_.OpenDB2(studyPath);
    ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    EXPECT_TRUE(session_.IsQuelt());
    EXPECT_FALSE(session_.IsSkarn());
    // An argument is asked about in place of the open database.
    EXPECT_TRUE(session_.IsSkarn(QStringLiteral("/srv/skarn.CXB")));
    EXPECT_FALSE(session_.IsQuelt(QStringLiteral("/srv/skarn.CXB")));

    // Opened straight over the study database, with no close in between: the answer must follow
    // the database now open and not one remembered from before.
    session_.OpenDB2(path_);
    ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    EXPECT_FALSE(session_.IsQuelt());
}
