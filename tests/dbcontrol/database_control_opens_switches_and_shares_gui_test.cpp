// The database control opens, switches and closes its database through its
// path, shares a session with every control given the same database, keeps its
// database when another cannot be opened, updates the controls bound to it by
// name after every open, and holds a registry slot that is never reused.
#include "DBControlTestSupport.h"

#include "common/diagnostics/DebugMod.h"
#include "data/access/MyDatabase.h"
#include "session/DocumentCalculation.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace DBControlTest;

namespace {

// Sees, at the moment a database opens, whether the other session is still open.
class WatchOpens : public DocumentCalculation {
public:
    // Used as a hook into the opening of a session: the tests rely on being asked here once for
    // every database that is really opened.
    std::shared_ptr<CxObject> NewDocCalc(DBClass &session) override
    {
        (void)session;
        ++opens;
        // Empty until a test sets it, so opens made before that are counted but add nothing to
        // watchedWasOpen.
        if (watched)
            watchedWasOpen << (watched->DB() != nullptr);
        // No calculator is supplied; the databases in these tests open without one.
        return nullptr;
    }
    int opens = 0;
    // A shared pointer, so the session object can still be questioned after the control has let go
    // of it.
    std::shared_ptr<DBClass> watched;
    QList<bool> watchedWasOpen;
};

class DBControl : public DatabaseControlTest {
protected:
    void SetUp() override
    {
        DatabaseControlTest::SetUp();
        // Must be installed before a test opens its first database, or that open would be missing
        // from the count.
        SetDocumentCalculation(opens_);
    }
    void TearDown() override
    {
        SetDocumentCalculation(nullptr);
        DatabaseControlTest::TearDown();
    }
    std::shared_ptr<WatchOpens> opens_ = std::make_shared<WatchOpens>();
};

TEST_F(DBControl, AnOpenUpdatesTheBoundControlsInFormOrderWithTheNewValues)
{
    const QString kitchen = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    Host host;
    host.db->SetDatabasePath(kitchen);

    ASSERT_NE(host.db->DBClass(), nullptr);
    EXPECT_FALSE(host.db->iserror());
    EXPECT_TRUE(host.db->DB());
    EXPECT_EQ(host.db->DatabasePath(), kitchen);
    EXPECT_EQ(host.db->path(), kitchen);
    EXPECT_EQ(host.doc->updates, 1);
    EXPECT_EQ(host.view->updates, 1) << "DataSource \"db\" names \"DB\" in another case";
    EXPECT_EQ(host.report->updates, 0) << "bound to \"Doc\", not to the database control";
    // Both bound controls appear once, in the order of the form; the report, bound elsewhere, is
    // absent.
    EXPECT_EQ(UpdateOrder(), (QStringList{QStringLiteral("Doc"), QStringLiteral("DBView")}));
    EXPECT_EQ(host.doc->seenPath, kitchen) << "bound controls read the new path";
    EXPECT_EQ(host.doc->seenSession, host.db->DBClass());
}

TEST_F(DBControl, TheSameDatabaseNamedAnotherWayKeepsItsSessionAndUpdatesAgain)
{
    const QString kitchen = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    // The folder has to exist for "sub/../Kitchen.CXB" to resolve to the file.
    QDir().mkpath(Path(QStringLiteral("sub")));
    // Without the link the last name in the list would be a missing file and the loop would test a
    // failed open, so the test stops here.
    ASSERT_TRUE(QFile::link(kitchen, Path(QStringLiteral("Link.CXB"))));
    Host host;
    host.db->SetDatabasePath(kitchen);
    DBClass *session = host.db->DBClass();
    const auto database = host.db->DB();

    const QStringList sameFile = {kitchen, Path(QStringLiteral("sub/../Kitchen.CXB")),
                                  Path(QStringLiteral("./Kitchen.CXB")), Path(QStringLiteral("Link.CXB"))};
    // The first open already made one update. Each of the four names adds another, the repeated
    // path included, which ends at 5.
    int expectedUpdates = 1;
    for (const QString &name : sameFile) {
        SCOPED_TRACE(name.toStdString());
        host.db->SetDatabasePath(name);
        ++expectedUpdates;
        EXPECT_EQ(host.db->DBClass(), session);
        EXPECT_EQ(host.db->DB(), database) << "nothing was reopened";
        EXPECT_TRUE(database->IsOpen());
        EXPECT_EQ(host.db->DatabasePath(), name) << "the path is kept as written";
        EXPECT_EQ(host.doc->updates, expectedUpdates);
        EXPECT_EQ(host.view->updates, expectedUpdates);
    }
    // Five assignments, one open: the session was kept each time and only the path text and the
    // bound controls changed.
    EXPECT_EQ(opens_->opens, 1);
}

TEST_F(DBControl, ANameDifferingOnlyInLetterCaseIsAnotherDatabase)
{
    // The test relies on a file system that keeps names apart by letter case; otherwise both calls
    // would make the same file.
    const QString lower = MakeDatabase(QStringLiteral("kitchen.CXB"));
    const QString upper = MakeDatabase(QStringLiteral("KITCHEN.CXB"));
    Host host;
    host.db->SetDatabasePath(lower);
    // Held here so that the first session can be examined after the control has moved to the
    // second.
    const auto first = host.db->SharedSession();
    host.db->SetDatabasePath(upper);
    ASSERT_NE(host.db->DBClass(), nullptr);
    EXPECT_NE(host.db->DBClass(), first.get());
    EXPECT_EQ(host.db->DBClass()->DatabasePath(), upper);
    EXPECT_FALSE(first->DB()) << "the first database was closed";
    EXPECT_EQ(opens_->opens, 2);
}

TEST_F(DBControl, AnEmptyPathClosesOnlyWhatIsOpen)
{
    Host host;
    // Clearing a control that holds nothing must be harmless: no session appears and no bound
    // control is updated.
    host.db->SetDatabasePath(QString());
    EXPECT_EQ(host.db->DBClass(), nullptr);
    // With no session at all the control reports an error state, just as it does after closing
    // below.
    EXPECT_TRUE(host.db->iserror());
    EXPECT_EQ(host.doc->updates, 0);

    host.db->SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    const auto session = host.db->SharedSession();
    host.db->SetDatabasePath(QString());
    EXPECT_EQ(host.db->DBClass(), nullptr);
    EXPECT_EQ(host.db->DB(), nullptr);
    EXPECT_TRUE(host.db->iserror());
    EXPECT_EQ(host.db->DatabasePath(), QString());
    EXPECT_FALSE(session->DB()) << "the session was closed";
    EXPECT_EQ(host.doc->updates, 1) << "closing updates no bound control";
}

TEST_F(DBControl, APathThatDoesNotOpenLeavesAControlWithoutADatabaseClosed)
{
    // Two ways to fail: a file that exists but is damaged, and one that does not exist.
    const QStringList unopenable = {MakeBrokenFile(QStringLiteral("Broken.CXB")), Path(QStringLiteral("Gone.CXB"))};
    for (const QString &path : unopenable) {
        SCOPED_TRACE(path.toStdString());
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo); // no repair
        // A new host for each path, so the second case also starts from a control that never had a
        // database.
        Host host;
        host.db->SetDatabasePath(path);
        EXPECT_EQ(host.db->DBClass(), nullptr);
        EXPECT_EQ(host.db->DatabasePath(), QString());
        EXPECT_TRUE(host.db->iserror());
        // Neither count can be negative, so a sum of 0 means that both are 0.
        EXPECT_EQ(host.doc->updates + host.view->updates, 0);
    }
}

TEST_F(DBControl, APathThatDoesNotOpenKeepsTheDatabaseAndUpdatesForItAgain)
{
    const QString kitchen = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    const QString broken = MakeBrokenFile(QStringLiteral("Broken.CXB"));
    Host host;
    host.db->SetDatabasePath(kitchen);
    const auto session = host.db->SharedSession();
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    host.db->SetDatabasePath(broken);
    EXPECT_FALSE(no.boxes.empty()) << "the session said why";
    // Compares the session objects, so closing and reopening the same file would not satisfy it.
    EXPECT_EQ(host.db->SharedSession(), session);
    EXPECT_TRUE(session->DB());
    EXPECT_EQ(host.db->DatabasePath(), kitchen);
    EXPECT_FALSE(host.db->iserror()) << "the kept session's own flag";
    // One update from the open and one from the failed switch: the bound controls are refreshed
    // for the kitchen although nothing changed.
    EXPECT_EQ(host.doc->updates, 2);
    EXPECT_EQ(host.doc->seenPath, kitchen);
}

TEST_F(DBControl, ASwitchEndsThePreviousSessionOnlyAfterTheNewOneOpened)
{
    const QString kitchen = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    const QString bakery = MakeDatabase(QStringLiteral("Bakery.CXB"));
    Host host;
    host.db->SetDatabasePath(kitchen);
    // Set only after the kitchen has opened, so the list gets exactly one entry, made while the
    // bakery opens.
    opens_->watched = host.db->SharedSession();
    host.db->SetDatabasePath(bakery);
    EXPECT_EQ(opens_->watchedWasOpen, QList<bool>{true}) << "the kitchen was still open while the bakery opened";
    EXPECT_FALSE(opens_->watched->DB()) << "and closed afterwards";
    EXPECT_EQ(host.db->DBClass()->DatabasePath(), bakery);
    EXPECT_EQ(host.doc->updates, 2);
}

TEST_F(DBControl, ControlsOnOneDatabaseShareItsSessionUntilTheLastLetsGo)
{
    const QString kitchen = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    const QString bakery = MakeDatabase(QStringLiteral("Bakery.CXB"));
    Host first;
    Host second;
    first.db->SetDatabasePath(kitchen);
    // Spelled differently from the first control's path, so sharing has to go by the file and not
    // by the text.
    second.db->SetDatabasePath(Path(QStringLiteral("./Kitchen.CXB")));
    const auto shared = first.db->SharedSession();
    EXPECT_EQ(second.db->SharedSession(), shared) << "the same session object";
    EXPECT_EQ(opens_->opens, 1);
    EXPECT_EQ(second.doc->updates, 1);
    EXPECT_EQ(first.doc->updates, 1) << "only the control's own form is updated";

    first.db->SetDatabasePath(bakery);
    EXPECT_TRUE(shared->DB()) << "the second control still holds the kitchen";
    // This closes the bakery, which the first control held by now; the kitchen must not notice.
    first.db->SetDatabasePath(QString());
    EXPECT_TRUE(shared->DB());
    second.db->SetDatabasePath(QString());
    // The test's own shared pointer still exists here, so the closing depends on the controls that
    // hold the database and not on the session object being destroyed.
    EXPECT_FALSE(shared->DB()) << "the last holder closed it";
}

TEST_F(DBControl, EachControlTakesTheNextSlotAndSlotsAreNeverReused)
{
    // Empties the registry so that the numbers below start at 0 whatever earlier tests created.
    DatabaseControls::ForgetAllForTests();
    EXPECT_EQ(DatabaseControls::LastControlIndex(), -1);
    // Held by pointer so that the first control can be destroyed in the middle of the test.
    auto first = std::make_unique<DBCC>();
    auto second = std::make_unique<DBCC>();
    EXPECT_EQ(first->RegistryIndex(), 0);
    EXPECT_EQ(second->RegistryIndex(), 1);
    EXPECT_EQ(DatabaseControls::At(0), first.get());
    first.reset();
    EXPECT_EQ(DatabaseControls::At(0), nullptr) << "a control that goes leaves its slot empty";
    DBCC third;
    // Slot 0 is free again, yet the third control gets 2: an index kept from earlier can never
    // come to mean another control.
    EXPECT_EQ(third.RegistryIndex(), 2);
    EXPECT_EQ(DatabaseControls::At(0), nullptr);
    EXPECT_EQ(DatabaseControls::LastControlIndex(), 2);
}

TEST_F(DBControl, ASessionFindsTheControlThatHoldsItsDatabaseButNeverForAnEmptyPath)
{
    const QString kitchen = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    // Created before the other host and left without a path, so a lookup has to pass it over to
    // find the right control.
    Host idle; // a control with the empty path
    Host host;
    EXPECT_EQ(DatabaseControls::FirstHolding(QString()), nullptr);
    host.db->SetDatabasePath(kitchen);
    EXPECT_EQ(DatabaseControls::FirstHolding(host.db->DBClass()->DatabasePath()), host.db);
    EXPECT_EQ(DatabaseControls::FirstHolding(Path(QStringLiteral("sub/../Kitchen.CXB"))), host.db);
    // No such file was made; the name differs from the open one in letter case alone and must not
    // match.
    EXPECT_EQ(DatabaseControls::FirstHolding(Path(QStringLiteral("KITCHEN.CXB"))), nullptr);
}

// Needs no fixture, since the comparison is static and works on the two texts without a control.
TEST(DatabasePaths, ServerAndWebAddressesNameOneDatabaseOnlyAsTheSameText)
{
    struct Case {
        QString first, second;
        bool same;
    };
    // Server and web names differing in letter case are kept apart. Two empty paths are not the
    // same database either, so controls without one never count as sharing.
    const std::vector<Case> cases = {
        {QStringLiteral("cxserver::host.kitchen"), QStringLiteral("cxserver::host.kitchen"), true},
        {QStringLiteral("cxserver::host.kitchen"), QStringLiteral("cxserver::HOST.kitchen"), false},
        {QStringLiteral("https://example.org/db"), QStringLiteral("https://example.org/db"), true},
        {QStringLiteral("https://example.org/db"), QStringLiteral("https://example.org/DB"), false},
        {QString(), QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.first + QStringLiteral(" / ") + c.second).toStdString());
        EXPECT_EQ(DatabaseControls::SameDatabase(c.first, c.second), c.same);
    }
}

TEST_F(DBControl, ItShowsDBAndKeepsItsSizeWhateverTheHostGivesIt)
{
    Host host;
    host.form.show();
    const QSize side = host.db->size();
    // Integer division: 500 / 15 gives 33, so the control is 33 by 33 pixels.
    EXPECT_EQ(side, QSize(500 / 15, 500 / 15));
    host.db->resize(200, 120);
    EXPECT_EQ(host.db->size(), side);
    auto *label = host.db->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("DB"));
}

TEST_F(DBControl, DisableUIDisablesItAndEveryChildThroughItsOwnDisableUI)
{
    Host host;
    auto *child = new BoundControl(QStringLiteral("Inner"), QString(), host.db);
    host.db->DisableUI();
    EXPECT_FALSE(host.db->isEnabled());
    EXPECT_FALSE(child->isEnabled());
    // Qt disables the children of a disabled parent anyway, so isEnabled() alone would prove
    // little; the count shows that the child's own method ran, and ran once.
    EXPECT_EQ(child->disableCalls, 1);
    EXPECT_FALSE(host.db->findChild<QLabel *>()->isEnabled());
}

TEST_F(DBControl, TheErrorEventIsDeclaredAndNeverRaised)
{
    Host host;
    // Listens across a good open, a failed one and a close, the three steps that follow.
    QSignalSpy errors(host.db, &DBCC::Error);
    host.db->SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    host.db->SetDatabasePath(MakeBrokenFile(QStringLiteral("Broken.CXB")));
    host.db->SetDatabasePath(QString());
    EXPECT_EQ(errors.count(), 0);
}

TEST_F(DBControl, TheUpdateIsLoggedWhenLoggingIsOn)
{
    DebugMod::LogToFile = true;
    Host host;
    host.db->SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    // Switched off before the ASSERT below, so that an early end of the test cannot leave logging
    // on.
    DebugMod::LogToFile = false;
    QFile log(DebugMod::LogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("\tUPDATING Bound Controls (DBCC)"));
}

} // namespace
