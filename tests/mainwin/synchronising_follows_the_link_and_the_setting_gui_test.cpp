// Synchronising: a database linked to an outside application synchronises by
// itself at start-up and on opening only when its link allows it and the user
// has not switched it off; the Synchronise submenu follows the link, and the
// Sync submenu of a web database hands its exchanges to the session.
#include "ShippedDatabaseWindow.h"

#include "common/SettingsStore.h"
#include "dbcontrol/ApplicationLinks.h"
#include "mainwin/MainWinDatabaseCommands.h"

#include <QAction>
#include <QMenu>
#include <optional>

namespace SynchronisingTest {
namespace {

using namespace MainWinDocumentTest;

const QString kGeneral = QStringLiteral("General");
const QString kAutoSynchronise = QStringLiteral("AutoSynchronise");

// A link to a kitchen application; each synchronisation noted with its
// IsUpdateAll and whether the window was showing.
class FakeLink : public ApplicationLinks {
public:
    bool linked = true;
    bool canAuto = true;
    bool ready = true; // the run has its templates
    QList<bool> runs;
    QList<bool> windowShown;

    bool IsLinked(DBCC &) override { return linked; }
    QString LinkName(DBCC &) override { return QStringLiteral("Kitchen Manager"); }
    bool CanAutoSynchronise(DBCC &) override { return canAuto; }
    bool ReadyToSynchroniseUnasked(DBCC &) override { return ready; }
    // Both lists grow together, so entries with the same index belong to the same run. Visibility
    // has to be read here, during the call: by the time a test looks, the window is showing in any
    // case.
    void Synchronise(DBCC &control, bool IsUpdateAll, bool, qintptr) override
    {
        runs << IsUpdateAll;
        windowShown << control.window()->isVisible();
    }
    void MapIngredients(DBCC &) override {}
};

// A web database's session: every exchange noted.
class FakeServer : public MainWinDatabaseCommands {
public:
    QStringList calls;
    bool IsWebDatabase(DBCC &) override { return true; }
    // Only the commit notes whether it was given an owner widget; the other exchanges take none.
    void SyncCommit(DBCC &, QWidget *owner) override
    {
        calls << (owner ? QStringLiteral("commit with owner") : QStringLiteral("commit"));
    }
    void SyncUpdate(DBCC &) override { calls << QStringLiteral("update"); }
    void SyncResolveConflicts(DBCC &) override { calls << QStringLiteral("resolve"); }
    void SyncRebuildCache(DBCC &) override { calls << QStringLiteral("rebuild"); }
};

class Synchronising : public ShippedDatabaseWindow {
protected:
    // Each test starts the window itself, after the link and the setting.
    void SetUp() override { SetApplicationLinks(link_); }
    // The base closes the window while the fakes are still installed. The server hook is reset for
    // each test, though only one installs it, because it is global.
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetApplicationLinks(nullptr);
        SetMainWinDatabaseCommands(nullptr);
    }
    // With no value the setting is left as it stands, which means missing only if nothing has
    // written it earlier in the same test. It is written before Open because the start-up run
    // already depends on it.
    void Start(std::optional<bool> setting, bool readOnly = false)
    {
        if (setting)
            Win32API::WriteSettingBool(kGeneral, kAutoSynchronise, *setting);
        Open(QStringLiteral("Kitchen.CXB"), readOnly);
    }
    // Writes no setting, so the new window starts with what the user's last action left behind.
    // The link is kept too, and its list of runs goes on growing across the restart.
    void Restart()
    {
        Close();
        StartWindow();
    }
    // Another copy of the shipped database, opened in the window.
    void OpenAnother(const QString &name)
    {
        const QString other = folder_.Path(name);
        // The name must not have been used before in this test, as QFile::copy does not overwrite.
        // A failed ASSERT here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(QFile::copy(path_, other));
        ASSERT_TRUE(window_->OpenDatabase(other));
    }
    // Gives the items in menu order with their ampersands, and separators as "-". Hidden items are
    // left out, so one comparison checks the texts, the order and the visibility.
    QStringList VisibleItems(const QString &menu) const
    {
        QStringList shown;
        for (QAction *item : window_->Menu(menu)->actions())
            if (item->isVisible())
                shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return shown;
    }
    bool Shown(const QString &name) const { return Command(name)->isVisible(); }

    CommonTest::SettingsSandbox settings_;
    std::shared_ptr<FakeLink> link_ = std::make_shared<FakeLink>();
};

TEST_F(Synchronising, WithTheSettingMissingALinkThatAllowsItSynchronisesAtStartUpOnceShown)
{
    Start(std::nullopt);
    // One entry shows that start-up ran the link once and not again when the window appeared;
    // false is its IsUpdateAll.
    EXPECT_EQ(link_->runs, QList<bool>{false}) << "the changed items only";
    EXPECT_EQ(link_->windowShown, QList<bool>{true});
    EXPECT_TRUE(Shown(QStringLiteral("SynchroniseMenu")));
    EXPECT_EQ(Command(QStringLiteral("SynchroniseMenu"))->text(), QStringLiteral("&Synchronise with Kitchen Manager"));
    EXPECT_EQ(VisibleItems(QStringLiteral("SynchroniseMenu")),
              QStringList({"Update Now", "Update &All", "-", "&Auto Synchronise On Startup"}));
    EXPECT_TRUE(Command(QStringLiteral("SynchroniseAutoToggle"))->isChecked());
}

TEST_F(Synchronising, ALinkThatDoesNotAllowItNeverSynchronisesByItselfAndOffersOnlyUpdateAll)
{
    link_->canAuto = false;
    // The missing setting has to come first: the later rounds write true and false, and nothing
    // removes the value between rounds.
    const std::optional<bool> settings[] = {std::nullopt, true, false};
    for (const std::optional<bool> &setting : settings) {
        const QString what = setting ? QString::number(*setting) : QStringLiteral("missing");
        Start(setting);
        // The names come out as "Pantry missing.CXB", "Pantry 1.CXB" and "Pantry 0.CXB", so no
        // round meets the copy of another.
        OpenAnother(QStringLiteral("Pantry %1.CXB").arg(what));
        EXPECT_TRUE(link_->runs.isEmpty()) << what.toStdString();
        EXPECT_EQ(VisibleItems(QStringLiteral("SynchroniseMenu")), QStringList{"Update &All"}) << what.toStdString();
        // Ends the round's window, so that the next Start tests a start-up of its own.
        Close();
    }
}

TEST_F(Synchronising, TurningTheAutomaticRunOffIsRememberedForStartUpAndOpening)
{
    Start(std::nullopt);
    ASSERT_EQ(link_->runs.size(), 1);
    Command(QStringLiteral("SynchroniseAutoToggle"))->trigger();
    EXPECT_FALSE(Command(QStringLiteral("SynchroniseAutoToggle"))->isChecked());
    // The fallback is the opposite of the expected value, so false can only come from a stored
    // setting. The check after switching it on again uses false as its fallback for the same
    // reason.
    EXPECT_FALSE(Win32API::ReadSettingBool(kGeneral, kAutoSynchronise, true));
    OpenAnother(QStringLiteral("Pantry.CXB"));
    Restart();
    // The single run is the one from the first start-up; a run from opening Pantry or from the
    // restart would make it two or three.
    EXPECT_EQ(link_->runs.size(), 1) << "neither the opening nor the next start-up";
    EXPECT_FALSE(Command(QStringLiteral("SynchroniseAutoToggle"))->isChecked());

    Command(QStringLiteral("SynchroniseAutoToggle"))->trigger();
    EXPECT_TRUE(Win32API::ReadSettingBool(kGeneral, kAutoSynchronise, false));
    OpenAnother(QStringLiteral("Larder.CXB"));
    // Opening Larder adds the second run. Switching the toggle on does not itself synchronise, or
    // there would be three.
    EXPECT_EQ(link_->runs, QList<bool>({false, false}));
}

// A link whose run could only say that a template is missing is not run
// unasked, neither at start-up nor on opening; the user's Update Now still
// runs it, and it says so there.
TEST_F(Synchronising, ALinkWithoutItsTemplatesWaitsForTheUserToStartARun)
{
    link_->ready = false;
    Start(std::nullopt);
    OpenAnother(QStringLiteral("Pantry.CXB"));
    Restart();
    EXPECT_TRUE(link_->runs.isEmpty());
    EXPECT_TRUE(Command(QStringLiteral("SynchroniseAutoToggle"))->isChecked()) << "the setting stays the user's";
    // The command does not ask whether the link is ready, so this is the first run noted after a
    // start-up, an opening and a restart.
    Command(QStringLiteral("SynchroniseUpdateNowCmd"))->trigger();
    EXPECT_EQ(link_->runs, QList<bool>{false});
}

TEST_F(Synchronising, UpdateNowAndUpdateAllDifferOnlyInTakingEveryItem)
{
    // With the setting off, start-up adds no run, and the list holds just the two commands: false
    // for Update Now, then true for Update All.
    Start(false);
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    Command(QStringLiteral("SynchroniseUpdateNowCmd"))->trigger();
    Command(QStringLiteral("SynchroniseUpdateAllCmd"))->trigger();
    EXPECT_EQ(link_->runs, QList<bool>({false, true}));
    EXPECT_TRUE(boxes.boxes.empty()) << "no new ingredients reported, no message";
}

TEST_F(Synchronising, TheSynchroniseMenuShowsOnlyForAWritableLinkedDatabase)
{
    struct Case {
        const char *what;
        bool linked;
        bool readOnly;
        bool shown;
    };
    const Case cases[] = {
        {"linked", true, false, true},
        {"not linked", false, false, false},
        {"read-only", true, true, false},
    };
    // Keeps automatic runs out of a test that is only about which menus show.
    link_->canAuto = false;
    for (const Case &c : cases) {
        // Set before the window starts, so that its menus are first worked out with this link. The
        // read-only case keeps the link and still expects no menu, which shows that being linked
        // is not enough.
        link_->linked = c.linked;
        Start(std::nullopt, c.readOnly);
        EXPECT_EQ(Shown(QStringLiteral("SynchroniseMenu")), c.shown) << c.what;
        EXPECT_EQ(Shown(QStringLiteral("ToolMenuSynchSep")), c.shown) << c.what;
        EXPECT_FALSE(Shown(QStringLiteral("SyncMenu"))) << c.what << ": no web database";
        Close();
    }
}

TEST_F(Synchronising, AWebDatabaseOffersSyncAndCommitsOnlyAfterTheSaveOffer)
{
    // Without a link, the Sync menu can only be there because of the web database.
    link_->linked = false;
    auto server = std::make_shared<FakeServer>();
    SetMainWinDatabaseCommands(server);
    Start(std::nullopt);
    EXPECT_TRUE(Shown(QStringLiteral("SyncMenu")));

    // Changing the name leaves unsaved changes, which is what makes the commit command offer to
    // save first.
    Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    {
        // The block ends this set of answers before the next one is installed, so Cancel cannot
        // reach the second commit.
        CommonTest::AnswerBoxes cancel(GlobalX::Msg::ResultCancel);
        Command(QStringLiteral("SyncCommitCmd"))->trigger();
        EXPECT_EQ(cancel.boxes.size(), 1u) << "the save offer";
    }
    EXPECT_TRUE(server->calls.isEmpty()) << "a cancelled save offer leaves the server alone";
    {
        // No declines the save but does not stop the command, so the commit goes ahead with the
        // changes still unsaved.
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
        Command(QStringLiteral("SyncCommitCmd"))->trigger();
    }
    EXPECT_EQ(server->calls, QStringList{"commit with owner"});

    server->calls.clear();
    // The document is changed again so that the missing box means something: with nothing to save,
    // no command would have had a reason to ask.
    Doc()->NameBox()->setText(QStringLiteral("Dinner"));
    // Cancel is the telling answer: had one of these commands offered to save, the box would be
    // noted here and its exchange would be missing from the list.
    CommonTest::AnswerBoxes none(GlobalX::Msg::ResultCancel);
    for (const char *name : {"SyncUpdateCmd", "SyncResolveConflictsCmd", "SyncRebuildCacheCmd"})
        Command(QLatin1String(name))->trigger();
    EXPECT_EQ(server->calls, QStringList({"update", "resolve", "rebuild"}));
    EXPECT_TRUE(none.boxes.empty()) << "no save offer for these";
    // Drops the changes, so that closing the window in TearDown finds nothing unsaved to ask
    // about.
    Doc()->setDirty(false);
}

} // namespace
} // namespace SynchronisingTest
