// Deletion for good: a document goes with every row that hangs on it unless a
// rule keeps it (start-up template, published, used as a food or a template);
// a folder is emptied pass by pass as deletions free other documents, with a
// progress window the user may cancel, all or nothing when an error strikes,
// and is removed only when it ends empty; an emptying waits for another
// process's write to the file rather than failing at its first deletion.
#include "DirectoryFixture.h"

#include "session/ProgressWindow.h"
#include "tests/data/access/LockingProcess.h"

#include <chrono>
#include <memory>
#include <thread>

using namespace SessionTest;

namespace {

// Records what the window is told; cancels once the bar has been stepped a
// number of times; may run a step of its own when its text changes (as a
// repaint that lets the user start something else would).
class ScriptedProgress : public ProgressWindow {
public:
    void ShowProgress(int maximum, const QString &text) override { log << QStringLiteral("show %1 %2").arg(maximum).arg(text); }
    void StepProgress(int value, const QString &text) override
    {
        // The text follows the value without a space, so a step with an empty text is logged as
        // "step 0", the form the expected lists use.
        log << QStringLiteral("step %1%2").arg(value).arg(text);
        // Counts the calls, not the value passed in, so cancelAfter means a number of steps
        // whatever position the bar shows.
        ++steps;
    }
    void CloseProgress() override { log << QStringLiteral("close"); }
    void SetProgressText(const QString &text) override
    {
        // The text is logged before the hook runs, so whatever the hook sets off appears after it
        // in the log.
        log << text;
        if (onText)
            onText();
    }
    // A negative cancelAfter means the user never cancels. With 2 the answer turns true at the
    // second step and stays true, since steps only grows.
    bool Cancelled() override { return cancelAfter >= 0 && steps >= cancelAfter; }

    QStringList log;
    int steps = 0;
    int cancelAfter = -1;
    // An empty function is skipped, so tests that need no nested action leave it unset.
    std::function<void()> onText;
};

// The expected notices ("folder 40 changed") and one query spell this number out, so changing it
// here means changing them too.
constexpr int32_t kFolder = 40;
constexpr int32_t kOther = 41;
const QString kNotAll = QStringLiteral("Not all items were deleted. One or more of the items in this folder are still in "
                                       "use as ingredients or food items in other documents.");

// Gives each test two empty folders, a fresh scripted window and an empty notice log. The helpers
// write rows straight to the database and count them there, so the results don't rest on the
// session's own answers.
class Deletion : public DirectoryFixture {
protected:
    void SetUp() override
    {
        DirectoryFixture::SetUp();
        progress_ = std::make_shared<ScriptedProgress>();
        SetProgressWindow(progress_);
        AddFolder(kFolder, QStringLiteral("Soups"));
        AddFolder(kOther, QStringLiteral("Stews"));
        // Tests compare the whole log, so anything recorded while the folders were added has to go
        // first.
        log_.clear();
    }
    void TearDown() override
    {
        // The window is withdrawn while the base fixture is still intact, before its own clean-up
        // starts.
        SetProgressWindow(nullptr);
        DirectoryFixture::TearDown();
    }

public:
    // A row in every child table of a document.
    void AddChildRows(int32_t doc)
    {
        // Six of the tables are keyed by Id and the last three by DocID. A table added here needs
        // its counterpart in ChildRows, or its rows go unchecked.
        const QString id = QString::number(doc);
        for (const QString &sql :
             {QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, fooddsid) VALUES (%1, 1, 9, 3)"),
              QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (%1, 'cup', 250)"),
              QStringLiteral("INSERT INTO DocFoodItemsGridCols (Id, ColNo) VALUES (%1, 9)"),
              QStringLiteral("INSERT INTO DocTabs (ID, SeqNo) VALUES (%1, 1)"),
              QStringLiteral("INSERT INTO DocGoals (ID, MinGoal) VALUES (%1, 1)"),
              QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, Value) VALUES (%1, 112, 5)"),
              QStringLiteral("INSERT INTO DocOverrideMappings (DocID, Type) VALUES (%1, 1)"),
              QStringLiteral("INSERT INTO DocNutLabelDefs (DocID, NutID) VALUES (%1, 112)"),
              QStringLiteral("INSERT INTO DocCharacterisingIngredients (DocID, CharacterisingIngredient) VALUES (%1, 'leek')")})
            Db().Execute(sql.arg(id), Variant(int32_t(128)));
    }
    // The rows of a document in each child table, "table=n" joined.
    QString ChildRows(int32_t doc)
    {
        // With one row everywhere the result reads "DocFoods=1 DocMeasures=1 ..." through nine
        // tables. Callers search this text for "=0" or swap "=1" for "=0", so the format matters
        // to them.
        QStringList out;
        for (const char *t : {"DocFoods", "DocMeasures", "DocFoodItemsGridCols", "DocTabs", "DocGoals", "DocNutrients"})
            out << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(
                       Count(QStringLiteral("SELECT * FROM %1 WHERE ID=%2").arg(QLatin1String(t)).arg(doc)));
        for (const char *t : {"DocOverrideMappings", "DocNutLabelDefs", "DocCharacterisingIngredients"})
            out << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(
                       Count(QStringLiteral("SELECT * FROM %1 WHERE DocID=%2").arg(QLatin1String(t)).arg(doc)));
        return out.join(QLatin1Char(' '));
    }
    // What another connection sees: only what was committed.
    QStringList CommittedNames(int32_t folder)
    {
        return Column(path_, QStringLiteral("SELECT Name FROM Documents WHERE FolderId=%1 ORDER BY Name").arg(folder),
                      QStringLiteral("Name"));
    }
    void SetStartUpTemplate(int32_t doc)
    {
        // The property is changed by plain SQL, and the reopening after it means no test depends
        // on a running session noticing the new value.
        Db().Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID=%1").arg(doc), Variant(int32_t(128)));
        Reopen();
    }

protected:
    // Kept here as well as handed over, so that a test can script the window beforehand and read
    // its log afterwards.
    std::shared_ptr<ScriptedProgress> progress_;
};

} // namespace

TEST_F(Deletion, AnEmptyFolderIsRemovedStampedAndAnnounced)
{
    const int32_t stamp = Stamp();
    Boxes boxes;
    // Starts as the opposite of the expected answer, so the check fails if the call leaves it
    // untouched. The other tests choose their starting values likewise.
    bool deleted = false;
    S().DeleteFolder(kFolder, deleted);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(FolderNameOf(kFolder), QStringLiteral("<none>"));
    EXPECT_NE(Stamp(), stamp);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("cache discarded"), QStringLiteral("folder 40 changed")}));
    // The maximum is the number of documents, here 0. The window is opened and closed even though
    // there is nothing to step through.
    EXPECT_EQ(progress_->log, (QStringList{QStringLiteral("show 0 Deleting..."), QStringLiteral("close")}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Deletion, EachPassFreesTheIngredientsTheLastOneUsed)
{
    // Name order is the reverse of the order in which they may go.
    AddDocument(100, kFolder, QStringLiteral("Zucchini slice"));
    // Zucchini slice uses Pastry, which uses Butter. At first only Zucchini slice is free to go;
    // that frees Pastry, and Pastry in turn frees Butter, so three documents take three passes.
    AddDocument(101, kFolder, QStringLiteral("Pastry"));
    AddDocument(102, kFolder, QStringLiteral("Butter"));
    AddFood(100, 101);
    AddFood(101, 102);
    AddFood(100, 5000, Variant(int32_t(1))); // a data-source food keeps nothing
    AddDocument(200, kOther, QStringLiteral("Beef stew"));
    // A bystander in another folder with a row in each child table: a deletion not limited to the
    // right document would show up as a "=0" in its counts.
    AddChildRows(200);
    bool emptied = false;
    S().DeleteFolderContents(kFolder, emptied);
    EXPECT_TRUE(emptied);
    // The text comes before the step, and the step carries the number of documents deleted
    // earlier: 0, 1, 2 against a maximum of 3.
    EXPECT_EQ(progress_->log,
              (QStringList{QStringLiteral("show 3 Deleting..."), QStringLiteral("Deleting Zucchini slice..."),
                           QStringLiteral("step 0"), QStringLiteral("Deleting Pastry..."), QStringLiteral("step 1"),
                           QStringLiteral("Deleting Butter..."), QStringLiteral("step 2"), QStringLiteral("close")}));
    EXPECT_TRUE(CommittedNames(kFolder).isEmpty());
    EXPECT_EQ(Count(QStringLiteral("SELECT * FROM DocFoods WHERE Id IN (100, 101, 102)")), 0);
    EXPECT_EQ(CommittedNames(kOther), QStringList{QStringLiteral("Beef stew")});
    EXPECT_FALSE(ChildRows(200).contains(QStringLiteral("=0"))) << ChildRows(200).toStdString();
    // Emptying announces the documents alone. The discarded cache and the folder notice belong to
    // DeleteFolder.
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("document 100 changed"), QStringLiteral("document 101 changed"),
                                 QStringLiteral("document 102 changed")}));
}

TEST_F(Deletion, AFolderHoldingADocumentARuleKeepsIsNotRemoved)
{
    struct Case {
        const char *rule;
        // The arrangers receive the fixture as Deletion &, so the helpers they call must be
        // public: a test's class derives from Deletion and C++ bars it from protected members
        // through a reference to that base.
        std::function<void(Deletion &)> arrange;
    } const cases[] = {
        {"published",
         [](Deletion &t) {
             Doc d;
             d.id = 100, d.folder = kFolder, d.name = QStringLiteral("Kept"), d.published = true;
             t.AddDocument(d);
         }},
        {"published incrementally",
         [](Deletion &t) {
             Doc d;
             // Only the incremental flag is set, which shows that it protects a document without
             // the published one.
             d.id = 100, d.folder = kFolder, d.name = QStringLiteral("Kept"), d.incremental = true;
             t.AddDocument(d);
         }},
        {"used as a food in another folder",
         [](Deletion &t) {
             t.AddDocument(100, kFolder, QStringLiteral("Kept"));
             t.AddDocument(200, kOther, QStringLiteral("User"));
             // The user sits in the other folder, which this deletion doesn't empty, so no later
             // pass can free the document.
             t.AddFood(200, 100);
         }},
        {"a template of a document in another folder",
         [](Deletion &t) {
             t.AddDocument(100, kFolder, QStringLiteral("Kept"));
             Doc d;
             d.id = 200, d.folder = kOther, d.name = QStringLiteral("User"), d.template_ = Variant(int32_t(100));
             t.AddDocument(d);
         }},
        {"the start-up template",
         [](Deletion &t) {
             t.AddDocument(100, kFolder, QStringLiteral("Kept"));
             // This is the one case that reopens the database, and it stands last. The reset at
             // the end of the loop is a plain update without a reopening, so a case placed after
             // this one could not count on it alone.
             t.SetStartUpTemplate(100);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        // The cases reuse the same ids, so documents and food rows of the previous case have to be
        // cleared first.
        Db().Execute(QStringLiteral("DELETE FROM Documents"), Variant(int32_t(128)));
        Db().Execute(QStringLiteral("DELETE FROM DocFoods"), Variant(int32_t(128)));
        c.arrange(*this);
        // A second document that no rule protects. Each case thereby also shows that what can go
        // does go, and stays gone, although the folder remains.
        AddDocument(101, kFolder, QStringLiteral("Free"));
        log_.clear();
        const int32_t stamp = Stamp();
        Boxes boxes;
        bool deleted = true;
        S().DeleteFolder(kFolder, deleted);
        EXPECT_FALSE(deleted);
        EXPECT_EQ(CommittedNames(kFolder), QStringList{QStringLiteral("Kept")});
        EXPECT_EQ(FolderNameOf(kFolder), QStringLiteral("Soups"));
        // Must be an ASSERT, as the next check reads the first box.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(Boxes::Flat(boxes.shown[0].text), kNotAll);
        // The stamp moves and the folder is announced even though it stays, because its contents
        // have changed.
        EXPECT_NE(Stamp(), stamp);
        // Only the last two notices are compared; notices about deleted documents may come before
        // them.
        EXPECT_EQ(Log().mid(Log().size() - 2),
                  (QStringList{QStringLiteral("cache discarded"), QStringLiteral("folder 40 changed")}));
        Db().Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID=0"), Variant(int32_t(128)));
    }
}

TEST_F(Deletion, RefusalsAreExplainedOnlyWhenAsked)
{
    Doc published;
    // The odd capitals are deliberate: the message is expected to say "Pumpkin soup", so the name
    // is tidied before it is shown.
    published.id = 101, published.name = QStringLiteral("pumpkin SOUP"), published.published = true;
    AddDocument(published);
    AddDocument(102, kFolder, QStringLiteral("Stock"));
    AddDocument(103, kOther, QStringLiteral("Minestrone"));
    AddFood(103, 102);
    AddDocument(104, kFolder, QStringLiteral("Soup base"));
    Doc based;
    based.id = 105, based.name = QStringLiteral("Leek soup"), based.template_ = Variant(int32_t(104));
    AddDocument(based);
    Doc selfBased;
    // A document that names itself as its template. That reference must not count as use, or the
    // document could never be deleted.
    selfBased.id = 106, selfBased.name = QStringLiteral("Own template"), selfBased.template_ = Variant(int32_t(106));
    AddDocument(selfBased);
    AddDocument(107, kFolder, QStringLiteral("Default"));
    SetStartUpTemplate(107);

    struct Case {
        int32_t doc;
        bool may;
        QString message;
    } const cases[] = {
        {107, false, QStringLiteral("Default cannot be deleted. This item is used as the default template when Cibolux is started.")},
        {999, false, QStringLiteral("Document 999 cannot be deleted. This item no longer exists.")},
        {101, false, QStringLiteral("Pumpkin soup cannot be deleted. You cannot delete items which have already been published.")},
        {102, false, QStringLiteral("The document Stock cannot be deleted. It is still in use as a food item or ingredient.")},
        {104, false, QStringLiteral("The Soup base template cannot be deleted. It is still in use as a document template.")},
        {106, true, {}},
        {105, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.doc);
        // The verdict has to be the same with and without show; a box may appear only for a
        // refusal with show set.
        for (bool show : {false, true}) {
            Boxes boxes;
            bool may = !c.may;
            S().CanDeleteDocument(c.doc, may, show);
            EXPECT_EQ(may, c.may);
            if (show && !c.message.isEmpty()) {
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(Boxes::Flat(boxes.shown[0].text), c.message);
            } else {
                EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
            }
        }
    }
    EXPECT_TRUE(S().IsDocPublished(101));
    EXPECT_FALSE(S().IsDocPublished(999));
    EXPECT_TRUE(S().IsUsedAsIngredient(102));
    EXPECT_TRUE(S().IsUsedAsTemplate(104));
    EXPECT_FALSE(S().IsUsedAsTemplate(106));
}

TEST_F(Deletion, ADocumentGoesWithItsRowsAndIsAnnouncedWithoutANewStamp)
{
    AddDocument(100, kFolder, QStringLiteral("Pumpkin soup"));
    AddDocument(101, kFolder, QStringLiteral("Leek soup"));
    AddChildRows(100);
    AddChildRows(101);
    // Document 101 has the same child rows as 100, so its counts, read before the deletion, serve
    // both as the expected result for 101 and as the pattern for 100.
    const QString kept = ChildRows(101);
    const int32_t stamp = Stamp();
    bool deleted = false;
    S().DeleteDocument(100, deleted, true);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(DocNameOf(100), QStringLiteral("<none>"));
    // Turning each "=1" into "=0" demands that all nine tables lose their row. The copy is needed
    // because replace changes the string it is called on.
    EXPECT_EQ(ChildRows(100), QString(kept).replace(QStringLiteral("=1"), QStringLiteral("=0")));
    EXPECT_EQ(ChildRows(101), kept);
    // Unlike deleting a folder, deleting one document leaves the stamp alone.
    EXPECT_EQ(Stamp(), stamp);
    EXPECT_EQ(Log(), QStringList{QStringLiteral("document 100 changed")});
    EXPECT_FALSE(S().DocExists(100));
    auto table = S().DocumentsTable();
    // The session's documents table must miss the row too, not just DocExists.
    table->SeekRow(QStringLiteral("="), Variant(int32_t(100)));
    EXPECT_TRUE(table->NoMatch());

    // A second attempt finds nothing to delete and says so only when asked.
    Boxes boxes;
    // The variable still holds true from the first call, so the false below proves that the
    // refusal was written.
    S().DeleteDocument(100, deleted, false);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Log().size(), 1);
}

TEST_F(Deletion, CancelKeepsTheDeletionsMadeSoFar)
{
    for (int i = 1; i <= 5; ++i)
        AddDocument(100 + i, kFolder, QStringLiteral("Doc %1").arg(i));
    // Doc 1 and Doc 2 are deleted and stepped, which brings steps to 2; the cancel is then seen
    // before Doc 3 is touched.
    progress_->cancelAfter = 2;
    bool emptied = true;
    S().DeleteFolderContents(kFolder, emptied);
    EXPECT_FALSE(emptied);
    // Read through another connection, so the two deletions were committed by the cancel and not
    // just left in an open transaction.
    EXPECT_EQ(CommittedNames(kFolder),
              (QStringList{QStringLiteral("Doc 3"), QStringLiteral("Doc 4"), QStringLiteral("Doc 5")}));
    EXPECT_EQ(Db().TransactionDepth(), 0);
    EXPECT_EQ(progress_->log.last(), QStringLiteral("close"));
}

TEST_F(Deletion, AnEmptyingStartedWhileOneRunsDoesNothing)
{
    AddDocument(101, kFolder, QStringLiteral("Pumpkin soup"));
    AddDocument(102, kFolder, QStringLiteral("Leek soup"));
    AddDocument(201, kOther, QStringLiteral("Beef stew"));
    int nestedCalls = 0;
    bool nestedEmptied = true;
    progress_->onText = [&] {
        // Only the first text change starts the nested emptying. Without the counter, a nested run
        // that did go ahead would change the text itself and call the hook again.
        if (nestedCalls++ == 0)
            S().DeleteFolderContents(kOther, nestedEmptied);
    };
    bool emptied = false;
    S().DeleteFolderContents(kFolder, emptied);
    EXPECT_TRUE(emptied);
    EXPECT_FALSE(nestedEmptied);
    EXPECT_TRUE(CommittedNames(kFolder).isEmpty());
    EXPECT_EQ(CommittedNames(kOther), QStringList{QStringLiteral("Beef stew")});
    // A single close shows that the refused call left the window of the running one alone.
    EXPECT_EQ(progress_->log.count(QStringLiteral("close")), 1);

    // Once the first has ended, the other folder can be emptied.
    progress_->onText = nullptr;
    S().DeleteFolderContents(kOther, emptied);
    EXPECT_TRUE(emptied);
    EXPECT_TRUE(CommittedNames(kOther).isEmpty());
}

TEST_F(Deletion, AnErrorInTheThirdOfFiveDeletionsLeavesAllFive)
{
    for (int i = 1; i <= 5; ++i) {
        AddDocument(100 + i, kFolder, QStringLiteral("Doc %1").arg(i));
        AddChildRows(100 + i);
    }
    const QStringList all = CommittedNames(kFolder);
    // The trigger strikes while document 103 loses its child rows, after 101 and 102 have gone. In
    // SQLite, ABORT undoes just the failing statement and leaves the transaction open, so the
    // first two documents come back only if the deletion rolls back as a whole.
    Raw("CREATE TRIGGER fail_third BEFORE DELETE ON DocTabs WHEN OLD.ID=103 "
        "BEGIN SELECT RAISE(ABORT, 'cx:3218:'); END;");
    log_.clear();
    const int32_t stamp = Stamp();
    bool deleted = true;
    try {
        S().DeleteFolder(kFolder, deleted);
        // Reached only if the call returns normally, so a swallowed error fails the test.
        ADD_FAILURE() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::Locked);
        EXPECT_EQ(e.Source(), DaoErrors::Source());
    }
    EXPECT_EQ(CommittedNames(kFolder), all);
    // The same list is read through the test's own connection, which would show deletions that
    // were still pending.
    EXPECT_EQ(Names(QStringLiteral("SELECT Name FROM Documents WHERE FolderId=40 ORDER BY Name")), all);
    // Document 101 was deleted before the error and 105 was not reached, so equal counts mean that
    // 101 got its rows back. Both being empty would pass as well, hence the count of 1 that
    // follows.
    EXPECT_EQ(ChildRows(101), ChildRows(105));
    EXPECT_EQ(Count(QStringLiteral("SELECT * FROM DocTabs WHERE ID=101")), 1);
    EXPECT_EQ(Db().TransactionDepth(), 0);
    EXPECT_EQ(progress_->log.last(), QStringLiteral("close"));
    // The folder stays, unstamped and unannounced (the notices of the two
    // deletions that were undone went out as they were made).
    EXPECT_EQ(FolderNameOf(kFolder), QStringLiteral("Soups"));
    EXPECT_EQ(Stamp(), stamp);
    EXPECT_FALSE(Log().contains(QStringLiteral("folder 40 changed")));

    // The emptying has ended: the next one runs.
    Raw("DROP TRIGGER fail_third;");
    // Would do nothing if the failed run had left its mark of an emptying in progress, as a nested
    // call does.
    S().DeleteFolder(kFolder, deleted);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(CommittedNames(kFolder).isEmpty());
}

TEST_F(Deletion, AnEmptyingWaitsForAnotherProcesssWriteToEnd)
{
    AddDocument(101, kFolder, QStringLiteral("Pumpkin soup"));
    AddDocument(102, kFolder, QStringLiteral("Leek soup"));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the first
    // deletion meets a busy file.
    auto other = std::make_unique<LockingProcess>(path_, SQLITE_OPEN_READWRITE, [](sqlite3 *db) {
        return sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    });
    // Checked before the thread exists: an ASSERT returns from the test, and destroying a thread
    // that has not been joined ends the program.
    ASSERT_TRUE(other->Locked()) << other->Code();
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        // Destroys the lock holder about a second later, while the emptying below is already under
        // way.
        other.reset();
    });
    bool emptied = false;
    // An error escaping here would skip the join and end the whole test program, so it is turned
    // into an ordinary failure.
    try {
        S().DeleteFolderContents(kFolder, emptied);
    } catch (const CxError &e) {
        ADD_FAILURE() << e.Number() << " " << e.Description().toStdString();
    }
    // The thread uses the local pointer by reference, so it has to finish before the test returns.
    letGo.join();
    EXPECT_TRUE(emptied);
    EXPECT_TRUE(CommittedNames(kFolder).isEmpty());
    EXPECT_EQ(Db().TransactionDepth(), 0);
}
