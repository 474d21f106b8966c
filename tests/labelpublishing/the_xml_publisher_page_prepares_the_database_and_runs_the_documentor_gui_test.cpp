// The XML documents page on the wizard frame with a fake documentor: the steps
// it passes over, the settings kept from the first page change, the order in
// which the documentor is handed the folders and folders' paths, its progress
// on the bar, the food names and label tables refreshed before it runs, each of
// the six messages that end a publication (which then says it did not
// complete), and the window's close refused while the publication runs.
#include "PageFixture.h"

#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/INIFile.h"
#include "dbadmin/browser/widgets/FoldersLB.h"
#include "labelpublishing/DocFoodNames.h"
#include "labelpublishing/XMLDocumentor.h"
#include "labelpublishing/widgets/PublishXMLDocumentsWizard.h"
#include "session/DataSources.h"
#include "session/LabelPublishing.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

namespace the_xml_publisher_page_prepares_the_database_and_runs_the_documentor_gui_test {
namespace {

using namespace PublishTest;
using Page = PageOnFrame<PublishXMLDocumentsWizard>;

// Records what it is handed and, in Run, reports 0 to 100 per cent.
class FakeDocumentor : public XMLDocumentor {
public:
    // Keeps a reference to the list owned by FakePublishing, so the calls outlast the documentor
    // and the list must live longer than it.
    explicit FakeDocumentor(QStringList &calls) : calls_(calls) {}
    void AddFolderId(int32_t folderId) override { calls_ << QStringLiteral("AddFolderId %1").arg(folderId); }
    void SetDatabasePath(const QString &path) override { calls_ << QStringLiteral("SetDatabasePath ") + path; }
    void SetPublisherFolder(const QString &folder) override { calls_ << QStringLiteral("SetPublisherFolder ") + folder; }
    void SetOutputFolder(const QString &folder) override { calls_ << QStringLiteral("SetOutputFolder ") + folder; }
    void Run() override
    {
        // Recorded before the hook and the failure, so a run that throws still counts as started.
        calls_ << QStringLiteral("Run");
        if (during)
            during();
        // Thrown after the hook but before any progress, so a failed run leaves seen empty.
        if (fails)
            throw CxError(1001, QStringLiteral("The publisher folder holds no style"));
        for (int32_t percent : {0, 50, 100}) {
            emit ProgressPercent(percent);
            emit ProgressDescription(QStringLiteral("Writing"));
            // Read straight after the two signals, so the values match the percentages only if the
            // page moves its bar during the emit and not later from the event loop.
            if (bar)
                seen << bar->value();
        }
    }
    // Called from inside Run, which lets a test look at the page or press its buttons in the
    // middle of a publication.
    std::function<void()> during;
    bool fails = false;
    // Left null, no bar values are collected; a test sets it once the page exists.
    ProgressBarEx *bar = nullptr;
    QList<int32_t> seen;

private:
    QStringList &calls_;
};

class FakePublishing : public LabelPublishing {
public:
    // Stands in for the creation of the real documentor. It either throws, as when the component
    // cannot be created, or builds a new fake, lets the test adjust it through prepare, and only
    // then hands it to the page.
    std::shared_ptr<CxObject> NewXMLDocumentor() override
    {
        if (missing)
            throw CxError(429, QStringLiteral("ActiveX component can't create object"));
        last = std::make_shared<FakeDocumentor>(calls);
        if (prepare)
            prepare(*last);
        return last;
    }
    bool missing = false;
    QStringList calls;
    // A second owner of the documentor, so a test can still read what it saw after the page has
    // let go of it.
    std::shared_ptr<FakeDocumentor> last;
    std::function<void(FakeDocumentor &)> prepare;
};

// Food names as an installed data source 7 gives them; source 8 is not installed.
class FakeServer : public DataSourceServer {
public:
    void RefreshDataSources(const QString &) override {}
    // An empty name is how a source that is not installed shows itself here; only source 7 has
    // one.
    QString dsname(int32_t id) override { return id == 7 ? QStringLiteral("Sample") : QString(); }
    int32_t DSRevision(int32_t) override { return 1; }
    QString FindFoodID(const QString &, const QVector<int32_t> &) override { return {}; }
    QString FoodName(int32_t ds, int32_t food) override
    {
        if (ds != 7)
            return MissingFoodName(ds, food);
        // Food 1 is the milk and any other number the butter, which is enough for the foods 1 and
        // 2 used below.
        return food == 1 ? QStringLiteral("Milk, whole") : QStringLiteral("Butter, salted");
    }
};
class FakeSources : public DataSourceAccess {
public:
    DataSourceServer *Server() override { return &server; }
    FakeServer server;
};

// Sets up what a publication needs before a page is opened: one recipe in each of two folders, the
// fake publishing service, the publisher folder beside the program and an existing output folder.
// A test usually sets a hook, opens the page, calls ready() and then presses Next once more, which
// runs the publication before the call returns.
class XMLPublisherPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_.AddRecipe(1, QStringLiteral("Scones"), Folder::Marked, {{Id::Energy, 1000}, {Id::Protein, 7}});
        db_.AddRecipe(2, QStringLiteral("Damper"), Folder::Other, {{Id::Energy, 800}, {Id::Protein, 5}});
        SetLabelPublishing(publishing_);
        // The publication looks for this folder under the program folder, outside the test
        // database, so one case below can remove it and see the message.
        publisher_ = GlobalX::ProgramFolder() + QStringLiteral("/XMLPublisher");
        QDir().mkpath(publisher_);
        output_ = db_.Path(QStringLiteral("web"));
        QDir().mkpath(output_);
    }
    // Undoes what outlives the fixture. The services, the settings, the developer switch and the
    // registered page belong to the process, so a choice stored by one test would otherwise turn
    // up on the page of the next.
    void TearDown() override
    {
        SetLabelPublishing(nullptr);
        SetDataSources(nullptr);
        IniSettings.InitFromString(QString());
        DebugMod::DeveloperMode = false;
        Wizard::RegisterPage(QString::fromLatin1(PublishXMLDocumentsWizard::TypeName), {});
    }
    DBClass &session() { return db_.Session(); }
    // Ticks the folders of those names, types the output folder and goes to the ready step.
    void ready(Page &p, const QStringList &folders, const QString &output)
    {
        // The visible steps run 0, 3, 5, 6: this move reaches the folder list, the second the
        // output folder and the third the ready step.
        p.Next();
        FoldersLB *list = p.page->FoldersToPublish();
        // Sets each row both ways, so a folder that was already ticked when the page opened is
        // cleared unless it is named. An empty list of names thus unticks all rows.
        for (int16_t row = 0; row < list->ListCount(); ++row)
            list->setSelected(row, folders.contains(list->List(row)));
        p.Next();
        p.page->FolderPath()->setText(output);
        p.Next();
        // In a helper an ASSERT leaves only the helper; the test that called it goes on with the
        // failure recorded.
        ASSERT_EQ(p.page->CurrentStep(), 6);
    }

    PublishingDatabase db_;
    std::shared_ptr<FakePublishing> publishing_ = std::make_shared<FakePublishing>();
    QString publisher_;
    QString output_;
};

TEST_F(XMLPublisherPage, NextAndBackPassOverTheHiddenStepsAndTheFirstChangeStoresTheChoices)
{
    {
        // The inner block destroys the first page and its frame before a second page is opened on
        // the same session, so what the second shows must come from the stored settings.
        AnsweredBoxes boxes;
        Page p(session());
        EXPECT_EQ(p.frame.windowTitle(), "Cibolux XML Publisher");
        EXPECT_EQ(p.frame.MainInstruction()->text(), "Publish Cibolux recipes data for web deployment.");
        struct Move {
            bool next;
            int step, state;
        };
        // Each entry is a direction, then the step and frame state expected after it. From 0 Next
        // lands on 3 and from 3 on 5, so 1, 2 and 4 are passed over, and Back takes the same path
        // in reverse.
        const Move moves[] = {{true, 3, 2}, {false, 0, 1}, {true, 3, 2}, {true, 5, 2}, {false, 3, 2}, {true, 5, 2}};
        EXPECT_EQ(p.page->CurrentStep(), 0);
        EXPECT_EQ(p.frame.CurrentState(), 1);
        for (const Move &m : moves) {
            if (m.next)
                p.Next();
            else
                p.Back();
            EXPECT_EQ(p.page->CurrentStep(), m.step);
            EXPECT_EQ(p.frame.CurrentState(), m.state);
            // Ticked after the step has been reached going forward, so the choice is in place
            // before the move on to step 5 and survives the way back and forth.
            if (m.step == 3 && m.next)
                p.page->FoldersToPublish()->setSelected(0, true);
        }
        p.page->FolderPath()->setText(output_);
        // Leaving step 5 backwards is enough to store the typed folder; the publication never has
        // to run.
        p.Back();
        EXPECT_EQ(boxes.Texts(), QStringList());
        // Cancel: what the page changes stored stays.
        QTest::mouseClick(p.frame.findChild<QPushButton *>(QStringLiteral("CancelCmd")), Qt::LeftButton);
        EXPECT_FALSE(p.frame.isVisible());
    }
    Page again(session());
    EXPECT_EQ(again.page->FolderPath()->text(), output_);
    EXPECT_TRUE(again.page->FoldersToPublish()->Selected(0));
    // Exactly one tick shows that the stored choice decides the selection, with no other folder
    // added to it.
    EXPECT_EQ(again.page->FoldersToPublish()->SelCount(), 1);
}

TEST_F(XMLPublisherPage, ABlankOutputFolderIsRefusedOnLeavingItsStep)
{
    AnsweredBoxes boxes;
    Page p(session());
    p.Next();
    p.Next();
    // Blanks alone count as no path, so the check cannot be a plain test for an empty string.
    p.page->FolderPath()->setText(QStringLiteral("   "));
    p.Next();
    EXPECT_EQ(boxes.Texts(), QStringList{"Path required."});
    EXPECT_EQ(p.page->CurrentStep(), 5);
    p.Back();
    EXPECT_EQ(p.page->CurrentStep(), 3) << "Back is not checked";
}

TEST_F(XMLPublisherPage, ThePublicationHandsTheDocumentorItsFoldersInListOrderThenRuns)
{
    publishing_->prepare = [](FakeDocumentor &) {};
    AnsweredBoxes boxes;
    Page p(session());
    // Set after the page is built because the hook needs its bar. That is early enough, since the
    // documentor is only asked for when the publication starts.
    publishing_->prepare = [&](FakeDocumentor &d) { d.bar = p.page->Progress(); };
    // The names are given in the reverse of the list's order, so the expected calls, Marked before
    // Other, can only come from walking the list.
    ready(p, {QStringLiteral("Other"), QStringLiteral("Bakery")}, output_);
    p.Next();
    EXPECT_EQ(boxes.Texts(), QStringList());
    // Pins the full sequence: folders first, then the database, publisher and output paths, and
    // Run last, when the documentor has all it needs.
    EXPECT_EQ(publishing_->calls,
              (QStringList{QStringLiteral("AddFolderId %1").arg(Folder::Marked), QStringLiteral("AddFolderId %1").arg(Folder::Other),
                           QStringLiteral("SetDatabasePath ") + session().DatabasePath(),
                           QStringLiteral("SetPublisherFolder ") + publisher_, QStringLiteral("SetOutputFolder ") + output_,
                           QStringLiteral("Run")}));
    EXPECT_EQ(publishing_->last->seen, (QList<int32_t>{0, 50, 100})) << "the bar follows the documentor";
    EXPECT_EQ(p.page->CurrentStep(), 8);
    EXPECT_EQ(p.page->FinishedText()->text(), "Finished publishing data.");
    EXPECT_EQ(p.frame.CurrentState(), 5);
    EXPECT_EQ(p.page->Msg()->text(), QString());
    EXPECT_FALSE(p.page->Progress()->isVisible());
    // The ticks are also written back as the folders' marks, which is what the label tables are
    // then filled from.
    EXPECT_TRUE(session().FolderIsPublishedForLabels(Folder::Marked));
    EXPECT_FALSE(session().FolderIsPublishedForLabels(Folder::Unmarked));
    // A row for each of the two recipes with a null date: this publication refreshes the labels
    // but does not record them as published on a day.
    EXPECT_EQ(Rows(*session().DB(), QStringLiteral("SELECT DocID, DatePublished FROM cx_labels ORDER BY DocID"),
                   {QStringLiteral("DocID"), QStringLiteral("DatePublished")}),
              (QStringList{"1|<null>", "2|<null>"}))
        << "the label tables are rewritten without the date";
}

TEST_F(XMLPublisherPage, NoFolderTickedMarksNoneAndStillRuns)
{
    AnsweredBoxes boxes;
    Page p(session());
    ready(p, {}, output_);
    p.Next();
    // With no ticks the documentor receives no folder at all, yet it is still run, so an empty
    // choice is not treated as an error.
    EXPECT_EQ(publishing_->calls.filter(QStringLiteral("AddFolderId")), QStringList());
    EXPECT_TRUE(publishing_->calls.contains(QStringLiteral("Run")));
    EXPECT_FALSE(session().FolderIsPublishedForLabels(Folder::Marked));
    EXPECT_FALSE(session().FolderIsPublishedForLabels(Folder::Other));
    EXPECT_TRUE(session().FolderIsPublishedForLabels(Folder::Underscore)) << "a folder the list leaves out keeps its mark";
}

TEST_F(XMLPublisherPage, AMissingOutputFolderIsCreatedOnTheWay)
{
    // Only the name is made up here; the folder's parent exists, so creating this one level is
    // enough.
    const QString fresh = db_.Path(QStringLiteral("fresh"));
    AnsweredBoxes boxes;
    Page p(session());
    QStringList messages;
    // Takes the message while Run is going on, which proves that the text is up before the
    // documentor starts.
    publishing_->prepare = [&](FakeDocumentor &d) { d.during = [&] { messages << p.page->Msg()->text(); }; };
    ready(p, {QStringLiteral("Bakery")}, fresh);
    // Attached after ready(), so it records only the texts of the publication itself. The signal
    // comes when the text really changes, so setting the same text twice would show once.
    QSignalSpy steps(p.page->Msg(), &QLineEdit::textChanged);
    p.Next();
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_EQ(messages, QStringList{"Publishing..."});
    QStringList shown;
    for (const QList<QVariant> &step : steps)
        shown << step.first().toString();
    // The empty texts are the message being cleared, once after the folder is made and again at
    // the end.
    EXPECT_EQ(shown, (QStringList{"Creating folder...", "", "Updating current database...", "Publishing...", ""}));
    EXPECT_EQ(p.page->FinishedText()->text(), "Finished publishing data.");
}

// Each message ends the publication on the last step, which says it did not
// complete; the documentor is not run.
TEST_F(XMLPublisherPage, EachMessageThatEndsThePublicationSaysItDidNotComplete)
{
    const QString file = db_.Path(QStringLiteral("a file"));
    // Opening for writing creates the file, and the temporary closes it at the end of the
    // statement.
    QFile(file).open(QIODevice::WriteOnly);
    // The parent folder is missing too, so making the last level fails.
    const QString orphan = db_.Path(QStringLiteral("no parent/web"));
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString output;
        // Left empty where the wording is not pinned; the loop then checks only that one message
        // appeared.
        QString said;
        bool ran;
        // Tells how far the publication came: true when the labels had been rewritten before the
        // message ended it.
        bool tablesRefreshed;
    };
    // Together the cases pin the order of the checks. The documentor and the output folder are
    // dealt with before the label tables are touched, while the publisher folder is looked for
    // only after they have been rewritten.
    const Case cases[] = {
        {"no documentor", [this] { publishing_->missing = true; }, output_,
         QStringLiteral("Unable to publish data: ActiveX component can't create object"), false, false},
        {"a file in the way", [] {}, file, QStringLiteral("A file with this name already exists: ") + file, false, false},
        {"a folder that cannot be made", [] {}, orphan, QString(), false, false},
        {"no publisher folder", [this] { QDir(publisher_).removeRecursively(); }, output_,
         QStringLiteral("Folder ") + GlobalX::ProgramFolder() + QStringLiteral("/XMLPublisher does not exist."), false, true},
        {"a run that fails in developer mode",
         [this] {
             // In developer mode a failing run is told in a message box with its error number;
             // without it the same failure becomes an error report, as the next test shows.
             DebugMod::DeveloperMode = true;
             publishing_->prepare = [](FakeDocumentor &d) { d.fails = true; };
         },
         output_, QStringLiteral("Error running Documentor: The publisher folder holds no style (1001)"), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back what an earlier case may have changed, including the removed publisher folder,
        // so the cases do not depend on their order.
        publishing_->missing = false;
        publishing_->prepare = {};
        publishing_->calls.clear();
        QDir().mkpath(publisher_);
        // Starts each case without label rows, so any found afterwards were written by this
        // publication.
        db_.Execute(QStringLiteral("DELETE FROM cx_labels"));
        c.arrange();
        AnsweredBoxes boxes;
        Page p(session());
        ready(p, {QStringLiteral("Bakery")}, c.output);
        p.Next();
        // An ASSERT, because the next check reads the first message and needs one to be there.
        ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
        if (!c.said.isEmpty()) {
            EXPECT_EQ(boxes.Texts().first(), c.said);
        }
        EXPECT_EQ(p.page->CurrentStep(), 8);
        EXPECT_EQ(p.page->FinishedText()->text(), "Publishing did not complete.");
        EXPECT_EQ(p.frame.CurrentState(), 5);
        EXPECT_EQ(publishing_->calls.contains(QStringLiteral("Run")), c.ran);
        // One row when refreshed, since only Scones lies in the ticked folder Bakery; Damper is in
        // Other, which ready() unticks.
        EXPECT_EQ(db_.Column(QStringLiteral("SELECT DocID FROM cx_labels"), QStringLiteral("DocID")).size(),
                  c.tablesRefreshed ? 1 : 0);
        EXPECT_FALSE(p.page->Progress()->isVisible());
        DebugMod::DeveloperMode = false;
    }
}

TEST_F(XMLPublisherPage, ARunThatFailsOutsideDeveloperModeHidesTheWindowAndIsReported)
{
    publishing_->prepare = [](FakeDocumentor &d) { d.fails = true; };
    AnsweredBoxes boxes;
    // Collects the error reports, so the one caused on purpose here can be counted and read.
    TestSupport::ExpectReports reports;
    Page p(session());
    ready(p, {QStringLiteral("Bakery")}, output_);
    p.Next();
    EXPECT_EQ(p.frame.CurrentState(), 6);
    EXPECT_FALSE(p.frame.isVisible());
    ASSERT_EQ(reports.Count(), 1);
    // The signature ends with the place the error was reported from and the number of the thrown
    // CxError, 1001.
    EXPECT_TRUE(reports.Signatures().first().endsWith(QStringLiteral("-F-PublishXMLDocumentsW.Action-E1001")))
        << reports.Signatures().first().toStdString();
    // The flag must be cleared on the failing path as well, because the window refuses to close
    // while a publication is running.
    EXPECT_FALSE(p.page->IsPublishing());
}

TEST_F(XMLPublisherPage, TheWindowStaysOpenWhileThePublicationRuns)
{
    AnsweredBoxes boxes;
    Page p(session());
    bool stillShown = false;
    publishing_->prepare = [&](FakeDocumentor &d) {
        d.during = [&] {
            // Closes the window from within Run, the one moment at which the page has to refuse.
            // The result is kept in a variable and checked after the run.
            p.frame.close();
            stillShown = p.frame.isVisible();
        };
    };
    ready(p, {QStringLiteral("Bakery")}, output_);
    p.Next();
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(boxes.Texts(), QStringList{"Waiting for action to end..."});
    EXPECT_EQ(p.page->FinishedText()->text(), "Finished publishing data.");
    // The same call now succeeds, so the refusal depends on the running publication and not on how
    // the window was closed before.
    p.frame.close();
    EXPECT_FALSE(p.frame.isVisible()) << "once it has ended the window closes";
}

// Unlike closing the window, Cancel is accepted in the middle of a run: it shows no message and
// hides the frame, and the publication still reaches its finished text.
TEST_F(XMLPublisherPage, CancelDuringThePublicationHidesTheWindowAndThePublicationGoesOn)
{
    AnsweredBoxes boxes;
    Page p(session());
    int state = 0;
    publishing_->prepare = [&](FakeDocumentor &d) {
        d.during = [&] {
            // Read before the click, so that it holds the state the running publication had set.
            state = p.frame.CurrentState();
            QTest::mouseClick(p.frame.findChild<QPushButton *>(QStringLiteral("CancelCmd")), Qt::LeftButton);
        };
    };
    ready(p, {QStringLiteral("Bakery")}, output_);
    p.Next();
    EXPECT_EQ(state, 4) << "no stop can be asked for once the documentor exists";
    EXPECT_FALSE(p.frame.isVisible());
    EXPECT_EQ(p.page->FinishedText()->text(), "Finished publishing data.");
    EXPECT_EQ(boxes.Texts(), QStringList());
}

TEST_F(XMLPublisherPage, TheFoodNamesOfTheDocumentsAreBroughtUpToDate)
{
    auto sources = std::make_shared<FakeSources>();
    SetDataSources(sources);
    // The document lies in a folder that is not marked, so the refresh of food names is not
    // limited to folders being published.
    db_.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) VALUES "
                               "(50, 'Menu', ?, ?, 1)"),
                {Folder::Unmarked, kTemplate});
    // One stored food and the name expected after the refresh. A null dataSource makes foodId the
    // ID of another document: 2 is Damper, so the stored Old damper gives way to that name.
    struct Row {
        int seq;
        Variant foodId, dataSource, name;
        const char *after;
    };
    const Row rows[] = {
        {1, 1, 7, QStringLiteral("MILK, WHOLE"), "MILK, WHOLE"},          // case only: kept
        {2, 2, 7, QStringLiteral("Butter"), "Butter, salted"},           // another: taken
        {3, 2, 7, Variant::Null(), "<null>"},                            // none stored: kept
        {4, 2, 8, QStringLiteral("Cheese"), "Cheese"},                   // source not installed: kept
        {5, 2, Variant::Null(), QStringLiteral("Old damper"), "Damper"}, // a document's: taken
    };
    for (const Row &r : rows)
        db_.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, fooddsid, FoodName) VALUES (50, ?, ?, ?, ?)"),
                    {int16_t(r.seq), r.foodId, r.dataSource, r.name});
    int32_t maximum = -1, steps = 0;
    // Called directly, without the page. The first callback receives the number of steps and the
    // second is called for each step.
    DocFoodNames::RefreshDocFoodNames(session(), {[&](int32_t m) { maximum = m; }, [&] { ++steps; }});
    QStringList expected;
    for (const Row &r : rows)
        expected << QString::fromLatin1(r.after);
    // Read back in SeqNo order, the order of the rows above, with a null name shown as <null>.
    EXPECT_EQ(Rows(*session().DB(), QStringLiteral("SELECT FoodName FROM DocFoods WHERE Id=50 ORDER BY SeqNo"),
                   {QStringLiteral("FoodName")}),
              expected);
    EXPECT_EQ(maximum, 4);
    // As many steps as were announced, so a bar driven by the two callbacks ends exactly full.
    EXPECT_EQ(steps, 4);
}

TEST_F(XMLPublisherPage, TheThirdLabelTableIsEmptied)
{
    db_.Execute(QStringLiteral("CREATE TABLE cx_labelnutrients2 (DocID LONG, NutrientName TEXT(50))"));
    // The row belongs to a recipe that is published below, so its absence afterwards shows that
    // the table is emptied and not filled again.
    db_.Execute(QStringLiteral("INSERT INTO cx_labelnutrients2 (DocID, NutrientName) VALUES (1, 'Energy')"));
    AnsweredBoxes boxes;
    Page p(session());
    ready(p, {QStringLiteral("Bakery")}, output_);
    p.Next();
    EXPECT_EQ(db_.Column(QStringLiteral("SELECT DocID FROM cx_labelnutrients2"), QStringLiteral("DocID")), QStringList());
}

} // namespace
} // namespace the_xml_publisher_page_prepares_the_database_and_runs_the_documentor_gui_test
