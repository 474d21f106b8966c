// The run every import shares, without a window: steps in order, once; Cancel
// before the first step or at a chosen row; a step's rows rolled back when it
// is cancelled; the whole run taken back when a step fails, with the windows
// told once it is; and nothing at all once the program closes.
#include "ShippedTemplateCopy.h"
#include "../../session/SessionTestSupport.h"

#include "TestSupport.h"
#include "common/CxError.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/Workspace.h"
#include "exchange/import/SteppedRun.h"

#include <QFile>
#include <gtest/gtest.h>

namespace stepped_run {

// Cancels the run on its nth pump; counts them all.
class CancellingPump : public ImportEventPump {
public:
    // A cancelAt of -1 never matches, because the count starts at 0 and only rises, so such a pump
    // only counts.
    CancellingPump(SteppedRun &run, int cancelAt) : run_(run), cancelAt_(cancelAt) {}
    void Pump() override
    {
        // The count rises before the comparison, so cancelAt is 1-based. Equality makes the cancel
        // fire on one pump only, while later pumps are still counted.
        if (++pumps == cancelAt_)
            run_.Cancel();
    }
    int pumps = 0;

private:
    SteppedRun &run_;
    int cancelAt_;
};

// Records what the run tells its task list. Each Start call adds one entry holding the whole label
// string, so the length of started also shows how often the list was set up.
class Tasks : public ImportTaskList {
public:
    void Start(const QString &labels) override { started << labels; }
    void NextTask() override { ++done; }
    QStringList started;
    int done = 0;
};

// Gives each test its own copy of the shipped template with an empty ImportedRows table, so row
// counts start at 0 and tests can't see each other's writes.
class SteppedRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = ImportTest::CopyOfShippedTemplate(folder_);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
        session_.ExecuteSQL(QStringLiteral("CREATE TABLE ImportedRows (n INTEGER);"));
    }
    // The flag is static and outlives the fixture. Clearing it here keeps a test that left early
    // from making the runs of later tests do nothing.
    void TearDown() override
    {
        DebugMod::ReportingOrClosing = false;
        session_.CloseDB();
    }

    int rows()
    {
        auto rs = session_.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM ImportedRows;"), 0);
        const int n = rs->FValue(QStringLiteral("n")).ToInt32();
        rs->CloseRS();
        return n;
    }

    // A step writing five rows in one transaction, testing the flag before each.
    SteppedRun::Step writingStep(SteppedRun &run, const QString &label, QStringList &ran)
    {
        // The label is captured by value, but run and ran by reference, so both must outlive the
        // step. The flag is tested before each insert: a cancel raised in the pump of row 3 ends
        // the loop before row 4. The body then returns normally, and it is InTransaction that
        // rolls the rows back, without an exception.
        return {label, [this, &run, &ran, label] {
                    ran << label;
                    run.BeginRows(5);
                    run.InTransaction([&] {
                        for (int i = 1; i <= 5 && !run.Cancelled(); ++i) {
                            session_.ExecuteSQL(QStringLiteral("INSERT INTO ImportedRows (n) VALUES (%1);").arg(i));
                            run.RowDone();
                        }
                    });
                    run.EndRows();
                }};
    }

    // Also called from the folder listener below, in the middle of a run, so it shows what a
    // window would find at the moment it hears the notice.
    int folders(const QString &name)
    {
        auto rs = session_.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM Folders WHERE Name='%1';").arg(name), 0);
        const int n = rs->FValue(QStringLiteral("n")).ToInt32();
        rs->CloseRS();
        return n;
    }

    // Before the session, which takes the hub it finds.
    AppEvents *hub_ = CreateAppEventHub();
    SessionTest::Boxes boxes_;
    SessionTest::Folder folder_;
    QString path_;
    // Declared last and so destroyed first, while the folder holding its file and the box recorder
    // still exist.
    DBClass session_;
};

TEST_F(SteppedRunTest, EveryStepRunsInOrderOnceAndTheSourceIsNamedAtTheEnd)
{
    SteppedRun run(session_, QStringLiteral("usda-sr28"));
    Tasks tasks;
    CancellingPump pump(run, -1);
    run.SetTaskList(&tasks);
    run.SetEventPump(&pump);
    QStringList ran;
    bool hidden = false;
    const QVector<SteppedRun::Step> steps = {{QStringLiteral("First"), [&] { ran << QStringLiteral("First"); }},
                                             {QStringLiteral("Second"), [&] { ran << QStringLiteral("Second"); }},
                                             {QStringLiteral("Third"), [&] {
                                                  // These steps are used again below by everyStep,
                                                  // when the box of the first run is already recorded.
                                                  // By then this run has started and finished, so the
                                                  // check is skipped; it applies only while the first
                                                  // run is under way.
                                                  if (!run.HasStarted() || !run.Finished()) {
                                                      EXPECT_TRUE(boxes_.shown.empty()) << "the message comes after";
                                                  }
                                                  ran << QStringLiteral("Third");
                                              }}};
    run.Run(steps, [&] {
        hidden = true;
        EXPECT_TRUE(boxes_.shown.empty()) << "the window hides before the message";
    });
    EXPECT_EQ(ran.join(QLatin1Char(',')).toStdString(), "First,Second,Third");
    // One entry means Start was called once, with the labels joined by a bar.
    EXPECT_EQ(tasks.started, QStringList{QStringLiteral("First|Second|Third")});
    EXPECT_EQ(tasks.done, 3);
    EXPECT_EQ(pump.pumps, 3) << "once when the labels show, then after every step but the first";
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(run.Finished());
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes_.shown[0].text).toStdString(), "Finished importing from usda-sr28.");

    // The same object is run again with the same steps, so a second pass would raise ran to 6 and
    // add a second box.
    run.Run(steps);
    EXPECT_EQ(ran.size(), 3) << "a run that has started never starts again";
    ran.clear();
    EXPECT_EQ(boxes_.shown.size(), 1u);

    // A new object is needed here, as the first one can't run again.
    SteppedRun everyStep(session_, QStringLiteral("x"));
    CancellingPump counted(everyStep, -1);
    everyStep.SetEventPump(&counted);
    // With this set, the first step is followed by a pump too: one for the labels and three for
    // the steps make 4.
    everyStep.SetPumpAfterFirstStep(true);
    everyStep.Run(steps, {}, false);
    EXPECT_EQ(counted.pumps, 4);
    EXPECT_EQ(boxes_.shown.size(), 1u) << "no closing message when the dialog shows none";
}

TEST_F(SteppedRunTest, CancelBeforeTheFirstStepRunsNothingAndSaysNothing)
{
    SteppedRun run(session_, QStringLiteral("source"));
    QStringList ran;
    bool hidden = false;
    // The flag is set before Run and must survive its start; a Run that cleared it would execute
    // both steps.
    run.Cancel();
    run.Run({writingStep(run, QStringLiteral("One"), ran), writingStep(run, QStringLiteral("Two"), ran)},
            [&] { hidden = true; });
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(hidden) << "the window still closes";
    EXPECT_FALSE(run.Finished());
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(SteppedRunTest, CancelAtTheThirdRowRollsTheStepBackAndSkipsTheRest)
{
    SteppedRun run(session_, QStringLiteral("source"));
    QStringList ran;
    // The first pump is the one after the labels show; rows pump after themselves.
    CancellingPump pump(run, 1 + 3);
    // Pump 1 follows the labels and pumps 2 to 4 follow rows 1 to 3, so the cancel lands once the
    // third row is written. Row 4 is never tried and step Two never starts.
    run.SetEventPump(&pump);
    run.Run({writingStep(run, QStringLiteral("One"), ran), writingStep(run, QStringLiteral("Two"), ran)});
    EXPECT_EQ(ran, QStringList{QStringLiteral("One")});
    EXPECT_EQ(rows(), 0) << "the three rows written before the flag are rolled back";
    EXPECT_TRUE(run.Cancelled());
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(SteppedRunTest, AStepThatFinishedStaysWhenALaterOneIsCancelled)
{
    SteppedRun run(session_, QStringLiteral("source"));
    QStringList ran;
    // 1 after the labels, 5 rows of the first step, none after it, then the second's rows.
    CancellingPump pump(run, 1 + 5 + 2);
    // Pump 8 is the cancelling one: 1 for the labels, 2 to 6 for the rows of One, 7 and 8 for the
    // first two rows of Two. Only the two rows of the open step go, which leaves 5. A cancel keeps
    // finished steps, where a failure takes them back.
    run.SetEventPump(&pump);
    run.Run({writingStep(run, QStringLiteral("One"), ran), writingStep(run, QStringLiteral("Two"), ran)});
    EXPECT_EQ(ran.size(), 2);
    EXPECT_EQ(rows(), 5);
}

TEST_F(SteppedRunTest, AStepThatFailsIsRolledBackNamedAndEndsTheRun)
{
    SteppedRun run(session_, QStringLiteral("source"));
    QStringList ran;
    const QVector<SteppedRun::Step> steps = {
        {QStringLiteral("Importing documents"), [&] {
             ran << QStringLiteral("failing");
             run.InTransaction([&] {
                 session_.ExecuteSQL(QStringLiteral("INSERT INTO ImportedRows (n) VALUES (1);"));
                 // The exception leaves through InTransaction, which undoes the insert, and ends
                 // in Run, which puts the step's label and this text into one message. It doesn't
                 // reach the caller of Run.
                 throw CxError(13, QStringLiteral("Type mismatch in food number 0A001."));
             });
         }},
        {QStringLiteral("Later"), [&] { ran << QStringLiteral("later"); }}};
    run.Run(steps);
    EXPECT_EQ(ran, QStringList{QStringLiteral("failing")});
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(run.Failed());
    EXPECT_FALSE(run.Finished());
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes_.shown[0].text).toStdString(),
              "Unable to finish \"Importing documents\". Type mismatch in food number 0A001.");
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing")), 0) << "a failed import is never called finished";
    // The session must still take writes after the failure: the count goes from 0 to 1.
    session_.ExecuteSQL(QStringLiteral("INSERT INTO ImportedRows (n) VALUES (9);"));
    EXPECT_EQ(rows(), 1) << "no transaction is left open";
}

// A step that fails takes back the whole run, the steps before it included,
// so that no half-import stays. The windows hear of folders once the work is
// taken back, never of folders that then vanish: a step's own notice waits
// for the end, and one the session gave at once is given again.
TEST_F(SteppedRunTest, AStepThatFailsTakesBackTheStepsBeforeItAndTheWindowsHearOfItAfterwards)
{
    struct Heard {
        int32_t folder;
        int level;         // the workspace's transactions open as it was heard
        int importedThere; // the folder "Imported" as the listener would list it
    };
    QVector<Heard> heard;
    QObject listener;
    // The listener is the context object of the connection and is declared after heard, so it is
    // destroyed first and the lambda can't write to a vector that is gone.
    QObject::connect(hub_, &AppEvents::FolderChanged, &listener, [&](int32_t id) {
        heard << Heard{id, Workspace::Level(), folders(QStringLiteral("Imported"))};
    });
    SteppedRun run(session_, QStringLiteral("source"));
    QStringList ran;
    int32_t made = -1;
    const QVector<SteppedRun::Step> steps = {
        writingStep(run, QStringLiteral("One"), ran),
        {QStringLiteral("Creating folders"), [&] {
             QString name;
             // With true as the last argument the session sends its own notice for the new folder
             // at once, inside the run. The second run below passes false and hears only the
             // notice of the step.
             session_.FolderAddNew(name, made, QStringLiteral("Imported"), true);
             // The id 0 tells this held notice apart from the session's, which carries the id of
             // the new folder.
             run.AdviseFolderChanged(0);
         }},
        {QStringLiteral("Importing documents"), [&] {
             session_.ExecuteSQL(QStringLiteral("INSERT INTO ImportedRows (n) VALUES (6);"));
             throw CxError(13, QStringLiteral("Type mismatch in food number 0A001."));
         }},
    };
    run.Run(steps);
    EXPECT_TRUE(run.Failed());
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes_.shown[0].text).toStdString(),
              "Unable to finish \"Importing documents\". Type mismatch in food number 0A001.");
    EXPECT_EQ(rows(), 0) << "the first step's rows are taken back";
    EXPECT_EQ(folders(QStringLiteral("Imported")), 0) << "the second step's folder is taken back";
    EXPECT_EQ(Workspace::Level(), 0);

    // A value of -1 would mean that the folder was never made, and the checks below would prove
    // nothing.
    ASSERT_GE(made, 0);
    QVector<int> heldNotice, sessionNotice;
    // Each notice adds two numbers, the transaction level and the folder count. One notice is
    // therefore a list of 2 and two notices a list of 4, whose second half starts at index 2.
    for (const Heard &h : heard) {
        if (h.folder == 0)
            heldNotice << h.level << h.importedThere;
        if (h.folder == made)
            sessionNotice << h.level << h.importedThere;
    }
    EXPECT_EQ(heldNotice, (QVector<int>{0, 0})) << "the step's notice, once, after the work was taken back";
    ASSERT_EQ(sessionNotice.size(), 4) << "the session's notice at once, then again";
    EXPECT_EQ(sessionNotice.mid(2), (QVector<int>{0, 0})) << "the second after the work was taken back";

    // A run that ends well gives the step's notice once its work is kept.
    heard.clear();
    // The first folder "Imported" was taken back, so making it again must leave exactly one. The
    // notice has to find it there at level 0, with the transaction already closed.
    SteppedRun kept(session_, QStringLiteral("source"));
    kept.Run({{QStringLiteral("Creating folders"), [&] {
                   QString name;
                   int32_t id = -1;
                   session_.FolderAddNew(name, id, QStringLiteral("Imported"), false);
                   kept.AdviseFolderChanged(0);
               }}});
    EXPECT_TRUE(kept.Finished()) << boxes_.All().toStdString();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].level, 0);
    EXPECT_EQ(heard[0].importedThere, 1);
}

TEST_F(SteppedRunTest, ARunOnAProgramThatHasBegunToCloseDoesNothing)
{
    SteppedRun run(session_, QStringLiteral("source"));
    Tasks tasks;
    run.SetTaskList(&tasks);
    QStringList ran;
    // The flag is set by hand around the run. Neither the step nor the task list may be touched,
    // so even the labels stay unshown.
    DebugMod::ReportingOrClosing = true;
    run.Run({writingStep(run, QStringLiteral("One"), ran)});
    DebugMod::ReportingOrClosing = false;
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(tasks.started.isEmpty());
    EXPECT_TRUE(boxes_.shown.empty());
}

} // namespace stepped_run
