// What the main window learns of the open database (its name and place, the
// edition names, whether anything was saved, its post-interview mark, the
// default recall template) and the web database commands: creating one through
// the server-database form, reverting the local copy, saving to the server.
// A fake form stands in for the outside client.
#include "DatabaseWithDocuments.h"

#include "common/diagnostics/DebugMod.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyTableDef.h"
#include "session/DatabaseDialogs.h"
#include "session/StartupHooks.h"

#include <QTextStream>

using namespace SessionTest;

namespace {

// What the fake client is told to do and what it was asked.
struct ClientScript {
    // Makes FakeDialogs hand out no form at all, as when the client is not installed.
    bool noClient = false;
    // False stands for a client that is present but can't be used: the form exists and says so
    // itself.
    bool extensionsOkay = true;
    // The error code of each call in turn (create or open); 0 after the list.
    QList<int> errors;
    // What the form answers when asked whether the user cancelled. It is separate from errors, so
    // a cancelled call still reports code 0.
    bool cancel = false;
    // The local copy the form claims to have made. The session really opens it, so for an open it
    // has to name an existing database.
    QString localPath;
    QString shortcutPath;
    QString log = QStringLiteral("client log: 3 tables copied");
    // The counters live in the script and not in the form, because the form belongs to the session
    // and may be gone by the time a test checks them.
    int created = 0;
    int opened = 0;
    int closed = 0;
    int reverted = 0;
    int formsMade = 0;
};

// Plays the server client without a server: calls are counted in the shared script, and the
// answers are read from it at the moment of asking, so a test can change them between two calls.
class FakeForm : public ServerDatabaseForm {
public:
    explicit FakeForm(std::shared_ptr<ClientScript> script) : script_(std::move(script)) {}
    // The path is ignored; which database the session gets depends on localPath in the script.
    void OpenDb(const QString &) override
    {
        ++script_->opened;
        next();
    }
    void CreateDB() override
    {
        ++script_->created;
        next();
    }
    // Keeps the code of the latest create or open until the next one replaces it.
    int errorcode() const override { return error_; }
    QString ErrorMessage() const override { return error_ ? QStringLiteral("The server is busy.") : QString(); }
    bool Cancelled() const override { return script_->cancel; }
    bool IsExtensionsOkay() const override { return script_->extensionsOkay; }
    QString LocalPath() const override { return script_->localPath; }
    QString LocalShortcutPath() const override { return script_->shortcutPath; }
    QString LogInfo() const override { return script_->log; }
    // Counts the request and reports success but leaves the local database as it is.
    bool RevertToServerVersion() override
    {
        ++script_->reverted;
        return true;
    }
    void CloseDB() override { ++script_->closed; }

private:
    // Takes one code per create or open, in order. With errors 7 and 7 the first two calls fail
    // and the third succeeds with 0.
    void next() { error_ = script_->errors.isEmpty() ? 0 : script_->errors.takeFirst(); }
    std::shared_ptr<ClientScript> script_;
    int error_ = 0;
};

// Hands the same script to each form it makes, so counters and the list of errors carry on when
// the session asks for a second form.
class FakeDialogs : public DatabaseDialogs {
public:
    explicit FakeDialogs(std::shared_ptr<ClientScript> script) : script_(std::move(script)) {}
    std::unique_ptr<ServerDatabaseForm> NewServerDatabaseForm() override
    {
        if (script_->noClient)
            return nullptr;
        ++script_->formsMade;
        return std::make_unique<FakeForm>(script_);
    }

private:
    std::shared_ptr<ClientScript> script_;
};

// Counts how often the welcome window is hidden and shown. The pumped flag stays true once any
// call has asked for events to be pumped, so one check at the end covers all calls.
class CountingStartup : public StartupHooks {
public:
    void HideWelcome() override { ++hidden; }
    void ShowWelcome(bool pumpEvents) override
    {
        ++shown;
        pumped = pumped || pumpEvents;
    }
    int hidden = 0;
    int shown = 0;
    bool pumped = false;
};

// Adds the fake client and the counting hooks to the database fixture. The fixture's own file
// serves as the local copy behind the shortcut, so opening a web database ends in a real open.
class WebDatabase : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        // Comes first, since path_ of the base fixture is read just below.
        DatabaseWithDocuments::SetUp();
        script = std::make_shared<ClientScript>();
        script->localPath = path_;
        SetDatabaseDialogs(std::make_shared<FakeDialogs>(script));
        SetStartupHooks(startup);
    }
    // Dialogs and hooks are registered for the whole program, so both are taken back; otherwise a
    // later test would talk to this fake.
    void TearDown() override
    {
        SetDatabaseDialogs(nullptr);
        SetStartupHooks(nullptr);
    }

    // A shortcut file the client opens; the local copy is the test's database.
    QString shortcut()
    {
        // The base name is what the session later gives as the database name, "Web". The content
        // is mere filler to the fake, which never reads the file.
        const QString cxz = folder_.Path(QStringLiteral("Web.CXZ"));
        QFile f(cxz);
        f.open(QIODevice::WriteOnly);
        f.write("shortcut");
        return cxz;
    }

    std::shared_ptr<ClientScript> script;
    // Shared with the program while registered and kept here as well, so the tests can read the
    // counts.
    std::shared_ptr<CountingStartup> startup = std::make_shared<CountingStartup>();
};

// Returns the whole log as text, or an empty string when there is no log to open.
QString readLog()
{
    QFile f(DebugMod::LogFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

// The server prefix is recognised in either case of letters and splits into place and name. A file
// path loses its folder and its last extension only, so "Foods.v2.CXB" gives "Foods.v2". A web
// address is its own name and has no place.
TEST(DatabaseNameAndPlace, EachFormOfPathGivesItsNameAndPlace)
{
    struct Case {
        QString path, name, location;
    };
    const Case cases[] = {
        {QStringLiteral("cxserver::MAIN.FOODS"), QStringLiteral("FOODS"), QStringLiteral("MAIN")},
        // The address splits at its last ".": a dotted host keeps its catalog.
        {QStringLiteral("CXSERVER::db.example.org.Diet2024"), QStringLiteral("Diet2024"),
         QStringLiteral("db.example.org")},
        {QStringLiteral("/home/ann/Diet.CXB"), QStringLiteral("Diet"), QStringLiteral("/home/ann")},
        {QStringLiteral("/home/ann/My Data/Foods.v2.CXB"), QStringLiteral("Foods.v2"),
         QStringLiteral("/home/ann/My Data")},
        {QStringLiteral("https://example.org/foods"), QStringLiteral("https://example.org/foods"), QString()},
        {QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DBClass::DatabaseNameOf(c.path), c.name) << c.path.toStdString();
        EXPECT_EQ(DBClass::DatabaseLocationOf(c.path), c.location) << c.path.toStdString();
    }
}

// The cases run from 1 to 4 and step outside at both ends: -1, 0 and 5 have no edition and all
// read "Unknown".
TEST(DatabaseNameAndPlace, EditionCodesHaveTheirNamesAndAnyOtherIsUnknown)
{
    const std::pair<int32_t, const char *> cases[] = {{0, "Unknown"}, {1, "Menuvo"}, {2, "QPK"},
                                                      {3, "VRT"},     {4, "Professional"}, {5, "Unknown"},
                                                      {-1, "Unknown"}};
    for (const auto &[code, name] : cases)
        EXPECT_EQ(DBClass::DBTypeStr(code), QString::fromLatin1(name)) << code;
}

TEST_F(DatabaseWithDocuments, AnOpenFileDatabaseIsNamedAndPlacedByItsPath)
{
    EXPECT_EQ(session_.LocalPath(), QString());
    open();
    EXPECT_EQ(session_.DatabaseName(), QStringLiteral("Foods"));
    EXPECT_EQ(session_.DatabaseLocation(), folder_.path());
    // Both sides are resolved to their canonical form, because one file can be reached by
    // different spellings, for example through a symbolic link.
    EXPECT_EQ(QFileInfo(session_.LocalPath()).canonicalFilePath(), QFileInfo(path_).canonicalFilePath());
    session_.CloseDB();
    EXPECT_EQ(session_.LocalPath(), QString());
}

// The steps build on each other in one open session. 501 and 502 have fitting names but lie in
// folder 41, so the answer stays -1. 503, with dollar signs, lies in folder 40 and is found; 504,
// with the plain name, then takes its place. As the answer changes without a reopen, it is looked
// up on each call.
TEST_F(DatabaseWithDocuments, TheRecallTemplateIsFoundInTheDocumentsFolderOnly)
{
    addFolder(40, QStringLiteral("Documents"));
    addFolder(41, QStringLiteral("Elsewhere"));
    open();
    // Each step adds documents and asks again.
    struct Step {
        int32_t id;
        QString name;
        int32_t folder;
        int32_t expected;
    };
    const Step steps[] = {
        {501, QStringLiteral("24 hour recall"), 41, -1},
        {502, QStringLiteral("$24 hour recall$"), 41, -1},
        {503, QStringLiteral("$24 hour recall$"), 40, 503},
        {504, QStringLiteral("24 hour recall"), 40, 504},
    };
    for (const Step &s : steps) {
        addDocument(s.id, s.name, s.folder, Variant::Null());
        EXPECT_EQ(session_.Default24HourRecall(), s.expected) << s.name.toStdString() << " in " << s.folder;
    }
}

// The document has the right name, but no folder is called "Documents", so there is nowhere to
// look and the answer is -1.
TEST_F(DatabaseWithDocuments, WithoutADocumentsFolderThereIsNoRecallTemplate)
{
    addDocument(501, QStringLiteral("24 hour recall"), ProgramDatabase::MyDocumentsFolderId, Variant::Null());
    open();
    EXPECT_EQ(session_.Default24HourRecall(), -1);
}

TEST_F(DatabaseWithDocuments, SavesMarkAFileDatabaseModified)
{
    open();
    EXPECT_FALSE(session_.IsModified());
    session_.setIsModified(true);
    EXPECT_TRUE(session_.IsModified());
}

TEST_F(DatabaseWithDocuments, ThePostInterviewMarkIsReadOnceASession)
{
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        // The column is not part of a freshly made database, so it is added before the session
        // opens the file.
        auto properties = db->TableDefs()->Item(Variant(QStringLiteral("Properties")));
        GlobalDBFunctions::AddBooleanField(*properties, QStringLiteral("IsPIPDatabase"), false, true, false);
        db->CloseDB();
    }
    execute(QStringLiteral("UPDATE Properties SET IsPIPDatabase=True"));
    // Asked before any database is open: nothing to read, nothing kept.
    EXPECT_FALSE(session_.IsPostInterviewProcessingDatabase2());
    open();
    EXPECT_TRUE(session_.IsPostInterviewProcessingDatabase2());
    // The method without the 2 answers differently for the same database, so one can't stand in
    // for the other.
    EXPECT_FALSE(session_.IsPostInterviewProcessingDatabase());
    execute(QStringLiteral("UPDATE Properties SET IsPIPDatabase=False"));
    // Makes the session's recordset see the new False. The answer that is still true therefore
    // comes from the value the session kept and not from an old row.
    session_.PropertiesRecordset()->Requery();
    EXPECT_TRUE(session_.IsPostInterviewProcessingDatabase2());

    // A new session has kept nothing and reads the False that is in the table by now.
    DBClass another;
    another.OpenDB2(path_);
    ASSERT_FALSE(another.iserror());
    EXPECT_FALSE(another.IsPostInterviewProcessingDatabase2());
}

// A missing column is an ordinary case and answers false; it must not raise an error.
TEST_F(DatabaseWithDocuments, ADatabaseWithoutThePostInterviewColumnIsNotOne)
{
    open();
    EXPECT_FALSE(session_.IsPostInterviewProcessingDatabase2());
}

// The flag is passed by reference, and both starting values are tried, since a method that always
// set true or always set false would pass with one of them. Each call shows the note, hence the
// count of 2.
TEST_F(DatabaseWithDocuments, SavingChangesShowsItsNoteAndLeavesSuccessAsPassed)
{
    for (bool passed : {true, false}) {
        bool success = passed;
        session_.SaveChanges(success, QStringLiteral("New name"));
        EXPECT_EQ(success, passed);
    }
    EXPECT_EQ(boxes_.Count(QStringLiteral("show 'commit' changed documents dialog and let user deselect any docs "
                                          "not to save")),
              2)
        << boxes_.All().toStdString();
}

TEST(LogOfTheSession, AForcedLineStartsTheLogAnewUnlessLoggingIsOn)
{
    // The switch is shared by the whole program, so its value is kept here and put back before the
    // last checks.
    const bool wasOn = DebugMod::LogToFile;
    DBClass session;
    DebugMod::LogLine(QStringLiteral("an earlier line"), true, true);
    // An empty text is no entry: it must not start the log anew, so the earlier line is still
    // there.
    session.WriteLog(QString());
    EXPECT_TRUE(readLog().contains(QStringLiteral("an earlier line")));

    // With logging off, a written line begins a new log and the earlier line disappears. With
    // logging on, further down, the next line is added and "client log one" stays.
    DebugMod::LogToFile = false;
    session.WriteLog(QStringLiteral("client log one"));
    QString log = readLog();
    EXPECT_FALSE(log.contains(QStringLiteral("an earlier line"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("client log one")));

    DebugMod::LogToFile = true;
    session.WriteLog(QStringLiteral("client log two"));
    log = readLog();
    DebugMod::LogToFile = wasOn;
    EXPECT_TRUE(log.contains(QStringLiteral("client log one"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("client log two")));
}

// The first pass registers no dialogs at all; the second registers a client whose form says it
// can't be used. Both have to end in the same single box, without a call to create anything.
TEST(CreatingAWebDatabase, WithoutTheServerClientOneBoxSaysSo)
{
    for (bool installedButUnusable : {false, true}) {
        auto script = std::make_shared<ClientScript>();
        script->noClient = !installedButUnusable;
        script->extensionsOkay = false;
        if (installedButUnusable)
            SetDatabaseDialogs(std::make_shared<FakeDialogs>(script));
        Boxes boxes;
        DBClass session;
        // The path starts filled and the flag starts true, so the checks show that the call resets
        // both when it fails.
        QString path = QStringLiteral("left over");
        bool success = true;
        session.CreateCXZDatabase(path, success);
        // Taken back before the checks, because a failed ASSERT leaves the test at once and would
        // leave the fake registered.
        SetDatabaseDialogs(nullptr);
        EXPECT_EQ(path, QString());
        EXPECT_FALSE(success);
        ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
        EXPECT_EQ(boxes.Count(QStringLiteral("Unable to create database. Cibolux Server Extensions are not installed "
                                             "or there is a configuration error.")),
                  1)
            << boxes.All().toStdString();
        EXPECT_EQ(script->created, 0);
    }
}

// The create call was made and returned no error, so the cancellation is noticed after it. The
// form is closed all the same, and the user, who knows that he cancelled, gets no box.
TEST_F(WebDatabase, ACancelledCreationAnswersNothingAndShowsNoBox)
{
    script->cancel = true;
    QString path = QStringLiteral("left over");
    bool success = true;
    session_.CreateCXZDatabase(path, success);
    EXPECT_EQ(path, QString());
    EXPECT_FALSE(success);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    EXPECT_EQ(script->created, 1);
    EXPECT_EQ(script->closed, 1);
}

TEST_F(WebDatabase, AFailedCreationIsOfferedAgainUntilItSucceeds)
{
    // These boxes answer each question with Retry. The fixture's own boxes_ give up, as the next
    // test shows.
    Boxes boxes([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultRetry; });
    script->errors = {7, 7};
    // The two paths differ, so the test can tell which of them is answered.
    script->localPath = folder_.Path(QStringLiteral("Recall.CXB"));
    script->shortcutPath = folder_.Path(QStringLiteral("Recall.CXZ"));
    script->log = QStringLiteral("created from 24 hour recall.cxt");
    QString path;
    bool success = false;
    session_.CreateCXZDatabase(path, success);
    EXPECT_TRUE(success);
    // The shortcut, which opens as a web database, not the local copy behind it.
    EXPECT_EQ(path, script->shortcutPath);
    // The first two attempts take the codes 7 and 7, the third finds the list empty and succeeds:
    // three attempts, two questions. One form serves them all and is closed once.
    EXPECT_EQ(script->created, 3);
    EXPECT_EQ(boxes.Count(QStringLiteral("Error: The server is busy.")), 2) << boxes.All().toStdString();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown.front().Buttons(), GlobalX::Msg::RetryCancel);
    EXPECT_EQ(script->closed, 1);
    // What the client noted about the creation ends up in the program's log.
    EXPECT_TRUE(readLog().contains(QStringLiteral("created from 24 hour recall.cxt")));
    // The welcome window is hidden for the work and for each question, then shown again.
    EXPECT_EQ(startup->hidden, 3);
    EXPECT_EQ(startup->shown, 1);
    EXPECT_FALSE(startup->pumped);
}

// One failure and one question, answered by giving up: there is no second attempt, and the path
// stays empty.
TEST_F(WebDatabase, AFailedCreationTheUserGivesUpAnswersNothing)
{
    script->errors = {7};
    QString path;
    bool success = true;
    session_.CreateCXZDatabase(path, success);
    EXPECT_FALSE(success);
    EXPECT_EQ(path, QString());
    EXPECT_EQ(script->created, 1);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Error: The server is busy.")), 1) << boxes_.All().toStdString();
}

TEST_F(WebDatabase, AWebDatabaseIsNeverModifiedAndLivesNowhere)
{
    session_.OpenDB2(shortcut());
    ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    EXPECT_EQ(script->opened, 1);
    // The same call marks a file database as modified; for a web database it has no effect.
    session_.setIsModified(true);
    EXPECT_FALSE(session_.IsModified());
    EXPECT_EQ(session_.DatabaseName(), QStringLiteral("Web"));
    // The shortcut does lie in a folder, but that folder is not where the database is, so no place
    // is given.
    EXPECT_EQ(session_.DatabaseLocation(), QString());
    EXPECT_EQ(session_.LogInfo(), script->log);
    EXPECT_TRUE(session_.IsExtensionsOkay());
    session_.CloseDB();
    // The log text belongs to the open web database and is gone once that is closed, and closing
    // alone doesn't revert anything.
    EXPECT_EQ(session_.LogInfo(), QString());
    EXPECT_EQ(script->reverted, 0);
}

// A file database has no client to ask. The question is answered false, and the caller's mistake
// goes into an error report rather than a message box.
TEST_F(DatabaseWithDocuments, AskingForTheClientWithoutAWebDatabaseIsACallerError)
{
    open();
    QStringList reports = WithReports([&] { EXPECT_FALSE(session_.IsExtensionsOkay()); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().endsWith(QStringLiteral("-A-DBC873487"))) << reports.front().toStdString();
}

TEST_F(WebDatabase, RevertingDiscardsTheLocalChangesOnceAndReopens)
{
    const QString cxz = shortcut();
    session_.OpenDB2(cxz);
    ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    // The form passed in is the session's own. The call reverts through it and opens the shortcut
    // again, which makes two opens and one revert.
    session_.RevertToServerVersion(session_.CXZDatabaseFrm());
    EXPECT_EQ(script->reverted, 1);
    EXPECT_EQ(script->opened, 2);
    EXPECT_TRUE(session_.IsOpen());
    // The session goes back to the shortcut and not to the local copy behind it, so it is still a
    // web database.
    EXPECT_EQ(session_.DatabasePath(), cxz);
    EXPECT_EQ(session_.TemplatesFolderName(), QStringLiteral("Templates"));
    // The reopened copy holds the user's next work: closing it keeps that.
    EXPECT_FALSE(session_.IsRevertToServerVersionOnClose());
    session_.CloseDB();
    // Still 1: the close after the reopen did not revert a second time.
    EXPECT_EQ(script->reverted, 1);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(WebDatabase, ARevertWhoseReopenFailsLeavesTheSessionClosedWithTheOpensMessage)
{
    session_.OpenDB2(shortcut());
    ASSERT_FALSE(session_.iserror());
    // Set after the first open has succeeded, so that the code meets the reopen. Set earlier, it
    // would make the first open fail.
    script->errors = {9};
    QStringList reports = WithReports([&] {
        session_.RevertToServerVersion(session_.CXZDatabaseFrm());
    });
    // A server that can't be reached again is something to tell the user in one box, not a program
    // error to report.
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(script->reverted, 1);
    EXPECT_FALSE(session_.IsOpen());
    EXPECT_TRUE(session_.iserror());
    EXPECT_EQ(boxes_.Count(QStringLiteral("Error: The server is busy.")), 1) << boxes_.All().toStdString();
}

// Without a form the call stops before it touches anything: one report, the database still open,
// and no revert.
TEST_F(WebDatabase, RevertingWithoutAFormIsACallerErrorAndChangesNothing)
{
    session_.OpenDB2(shortcut());
    ASSERT_FALSE(session_.iserror());
    QStringList reports = WithReports([&] { session_.RevertToServerVersion(nullptr); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().endsWith(QStringLiteral("-A-DBC823721873"))) << reports.front().toStdString();
    EXPECT_TRUE(session_.IsOpen());
    EXPECT_EQ(script->reverted, 0);
}

TEST_F(WebDatabase, SavingToTheServerIsNotClaimed)
{
    session_.OpenDB2(shortcut());
    ASSERT_FALSE(session_.iserror());
    // Starts as true, so the check shows that the call itself takes the claim of success back.
    // Unlike reverting, a null form raises no report here; the user gets a box instead.
    bool success = true;
    QStringList reports = WithReports([&] { session_.SaveChangesToWeb(success, nullptr); });
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(success);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Saving changes to the server is not available")), 1)
        << boxes_.All().toStdString();
}
