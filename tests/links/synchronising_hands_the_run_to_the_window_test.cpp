// Synchronising hands the outside data file beside the database to the
// installed window, and refreshes the database only when the run wrote
// something; with the outside file gone it says so and writes nothing.
#include "tests/links/LinkFixtures.h"

#include "common/MessageBoxes.h"
#include "common/ServerAddress.h"
#include "session/ProgramSchema.h"
#include "links/LinkAppClass.h"

#include <QDir>
#include <QUuid>

using namespace LinkTest;

namespace {

// Installs a window that records its calls and answers the updated flag given.
class RecordingWindow {
public:
    // The installed function captures this, so the object must stay at its address for as long as
    // the window is installed. The window that was there before is kept for the destructor.
    explicit RecordingWindow(bool answerUpdated)
    {
        previous_ = LinkAppClass::SetSynchroniseWindow(
            [this, answerUpdated](QWidget *owner, DBClass &session, const QString &path, bool isUpdateAll, bool &updated) {
                (void)owner;
                // The address is stored, so the test can tell that the very same session object
                // was handed over.
                sessions << &session;
                paths << path;
                updateAll << isUpdateAll;
                updated = answerUpdated;
            });
    }
    // Without this, a later Synchronise would call a function that refers to a destroyed object.
    ~RecordingWindow() { LinkAppClass::SetSynchroniseWindow(previous_); }

    // Each call appends one entry to all three lists, so equal indexes belong to the same call and
    // the length is the number of calls.
    QList<DBClass *> sessions;
    QStringList paths;
    QList<bool> updateAll;

private:
    LinkSynchroniseWindow previous_;
};

struct SynchroniseCase {
    const char *label;
    QStringList files;
    // The file the window must be given, which need not be the one that marks the link: for B-Pix
    // the marker is BPix.MDB but the path is that of MFGPro.MDB.
    const char *dataFile;
    bool updateAll;
    bool answerUpdated;
};

class Synchronising : public ::testing::TestWithParam<SynchroniseCase> {};

} // namespace

TEST_P(Synchronising, TheWindowRunsOnTheDataFileAndAWrittenRunRefreshes)
{
    const SynchroniseCase &c = GetParam();
    LinkDatabase database;
    // Each OutsideFile object ends with its loop pass; the test relies on the file itself staying
    // on disk.
    for (const QString &file : c.files)
        OutsideFile placed(database.Beside(file));
    RecordingWindow window(c.answerUpdated);
    int refreshes = 0;
    // The recorded messages are shared by the whole program, so boxes from earlier tests must go
    // before the check for none.
    GlobalX::ClearRecordedMessages();

    LinkAppClass().Synchronise(&database.Session(), c.updateAll, nullptr, [&] { ++refreshes; });

    // Comparing with a list of one also proves that the window was called exactly once.
    EXPECT_EQ(window.paths, QStringList({database.Beside(QString::fromLatin1(c.dataFile))}));
    EXPECT_EQ(window.sessions, QList<DBClass *>({&database.Session()}));
    EXPECT_EQ(window.updateAll, QList<bool>({c.updateAll}));
    // The flag set by the window decides: true gives one refresh, false gives none.
    EXPECT_EQ(refreshes, c.answerUpdated ? 1 : 0) << "the database is reopened only after a run that wrote";
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

// The last case places the files of two applications together; KHDATA.MDB must win over the B-Pix
// marker and its data file.
INSTANTIATE_TEST_SUITE_P(
    Links, Synchronising,
    ::testing::Values(SynchroniseCase{"KitchenHandChanged", {"KHDATA.MDB"}, "KHDATA.MDB", false, true},
                      SynchroniseCase{"KitchenHandNothingChanged", {"KHDATA.MDB"}, "KHDATA.MDB", false, false},
                      SynchroniseCase{"CaterWareAll", {"Caterd97.MDB"}, "Caterd97.MDB", true, true},
                      SynchroniseCase{"BPixReadsItsDataFile", {"BPix.MDB", "MFGPro.MDB"}, "MFGPro.MDB", true, false},
                      SynchroniseCase{"KitchenHandBeforeBPix", {"BPix.MDB", "MFGPro.MDB", "KHDATA.MDB"}, "KHDATA.MDB",
                                      false, true}),
    [](const ::testing::TestParamInfo<SynchroniseCase> &info) { return std::string(info.param.label); });

TEST(SynchronisingWithoutTheFile, SaysTheFileCannotBeFoundAndRunsNothing)
{
    struct Case {
        const char *label;
        QStringList files;
    };
    // The file removed since the menu was built, and B-Pix's marker without
    // its data file.
    const Case cases[] = {{"no file", {}}, {"marker without data", {"BPix.MDB"}}};
    for (const Case &c : cases) {
        LinkDatabase database;
        for (const QString &file : c.files)
            OutsideFile placed(database.Beside(file));
        // Answers true, so a window called by mistake would show up in the refresh count as well
        // as in the paths.
        RecordingWindow window(true);
        int refreshes = 0;
        GlobalX::ClearRecordedMessages();
        // Read before the run, to be compared with the same query afterwards.
        const QStringList before = database.Rows(QStringLiteral("SELECT ID, Name FROM Documents ORDER BY ID"));

        LinkAppClass().Synchronise(&database.Session(), false, nullptr, [&] { ++refreshes; });

        EXPECT_TRUE(window.paths.isEmpty()) << c.label;
        EXPECT_EQ(refreshes, 0) << c.label;
        const auto &boxes = GlobalX::RecordedMessages();
        // An ASSERT, because the next check reads front(), which needs at least one box.
        ASSERT_EQ(boxes.size(), 1u) << c.label;
        // The message breaks its line with a carriage return; it is turned into a space so that
        // the text compares as one sentence.
        EXPECT_EQ(QString(boxes.front().text).replace(QLatin1Char('\r'), QLatin1Char(' ')), QStringLiteral("The linked application's database cannot be found beside ") +
                                          database.FolderPath() + QStringLiteral("."));
        EXPECT_EQ(database.Rows(QStringLiteral("SELECT ID, Name FROM Documents ORDER BY ID")), before) << c.label;
    }
}

TEST(SynchronisingWithoutTheFile, NoSessionIsAnAssertionAndRunsNothing)
{
    RecordingWindow window(true);
    TestSupport::ExpectReports reports;
    int refreshes = 0;
    // The null session must be caught before the window or the refresh is reached; the outcome is
    // one report and a normal return.
    LinkAppClass().Synchronise(nullptr, false, nullptr, [&] { ++refreshes; });
    EXPECT_TRUE(window.paths.isEmpty());
    EXPECT_EQ(refreshes, 0);
    const QStringList signatures = reports.Signatures();
    EXPECT_TRUE(signatures.size() == 1 && signatures.first().endsWith(QStringLiteral("-A-LAP8787")))
        << signatures.join(QLatin1Char(' ')).toStdString();
}

// A server database has no folder of its own: not even a file named like an
// outside application's in the working folder links it.
TEST(ServerDatabaseLink, AServerDatabaseIsLinkedToNothing)
{
    QString whyNot;
    // The Id128 form has no braces or dashes, so the name is "cxl" and 12 hex digits, 15
    // characters in all. A random name keeps runs that share a server apart.
    const QString catalog = QStringLiteral("cxl") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString address = Fixtures::ServerAddress(catalog, &whyNot);
    // An empty address means no server can be used here; the test is then skipped with the reason
    // instead of failing.
    if (address.isEmpty())
        GTEST_SKIP() << whyNot.toStdString();
    {
        // The database is created, filled and closed in its own block before the session opens it
        // by the same address.
        auto db = DAODBEngine::OpenDatabase(address);
        ProgramDatabase::CreateIn(*db, ProgramSchema::CurrentVersion);
        ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, {});
        db->CloseDB();
    }
    SessionTest::Folder work;
    KitchenHandFile stray(work.Path(QStringLiteral("KHDATA.MDB")));
    OutsideFile marker(work.Path(QStringLiteral("BPix.MDB")));
    const QString previous = QDir::currentPath();
    // A file name without a folder is looked up in the working folder, so KHDATA.MDB and BPix.MDB
    // would now be found by any lookup that forgets the server check.
    QDir::setCurrent(work.path());
    DBClass session;
    session.OpenDB2(address);
    ASSERT_FALSE(session.iserror());
    // Confirms the precondition: with a local path the checks below would prove nothing about
    // servers.
    ASSERT_TRUE(GlobalX::IsServerPath(session.DatabasePath()));
    LinkAppClass link;
    EXPECT_FALSE(link.IsLinked(&session));
    EXPECT_EQ(link.LinkName(&session), QString());
    EXPECT_FALSE(link.CanAutoSynchronise(&session));
    EXPECT_EQ(link.DataFilePath(&session), QString());
    session.CloseDB();
    // The working folder belongs to the whole process, so tests that run later would inherit the
    // change.
    QDir::setCurrent(previous);
}
