// The label publishing page on the wizard frame as a user goes through it: the
// defaults a database without settings opens with, the checks of the format
// and destination steps, the version buttons of an existing destination, a
// publication to a label database and to text files that ends on the finished
// step with the settings stored, every way a publication can stop short (which
// says so in place of the finished line), Stop, and the changes report.
#include "PageFixture.h"

#include "common/FilesAndPaths.h"
#include "dbadmin/GetDBDlg.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"
#include "labelpublishing/LabelDestinations.h"
#include "labelpublishing/widgets/PublishLabellingInfoWizard.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace the_label_publishing_page_checks_its_steps_and_publishes_gui_test {
namespace {

using namespace PublishTest;
using Page = PageOnFrame<PublishLabellingInfoWizard>;

// Hashes the whole content, so comparing a digest from before with one from after shows whether a
// file was written to, without keeping both copies.
QByteArray digest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A container with the two members of the frame a page reaches by name: the
// states it was given, and a stop request that turns true at the nth question.
class StoppingFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int CurrentState READ CurrentState WRITE setCurrentState)
    Q_PROPERTY(bool IsCancel READ IsCancel)

public:
    // Reads as 0 until a state is set, then as the latest one.
    int CurrentState() const { return states.isEmpty() ? 0 : states.last(); }
    void setCurrentState(int state) { states << state; }
    // Reading this property has effects: it counts the question and runs onAsk before the answer
    // is worked out. With stopAt at 5, questions 1 to 4 answer false and the fifth and later ones
    // true; with 0 the answer stays false.
    bool IsCancel()
    {
        ++questions;
        // The callback runs inside the page's own question, which lets a test change the database
        // in the middle of a publication.
        if (onAsk)
            onAsk(questions);
        return stopAt > 0 && questions >= stopAt;
    }

    // Keeps the states in the order they were set, so a test can check one the page merely passed
    // through.
    QList<int> states;
    int questions = 0;
    int stopAt = 0;
    std::function<void(int)> onAsk;
};

// Two recipes lie in the marked folder and one in the unmarked one. A publication with the opening
// ticks therefore holds documents 1 and 2, and "Sketch" joins only when a test ticks its folder.
class LabelPublishingPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_.AddRecipe(1, QStringLiteral("Scones"), Folder::Marked, {{Id::Energy, 1000}, {Id::Protein, 7}});
        db_.AddRecipe(2, QStringLiteral("Damper"), Folder::Marked, {{Id::Energy, 800}, {Id::Protein, 5}});
        db_.AddRecipe(3, QStringLiteral("Sketch"), Folder::Unmarked, {{Id::Energy, 10}});
    }
    // The page register is reached through a static call and outlives the fixture, so the entry
    // under this type name is replaced with an empty one after each test.
    void TearDown() override { Wizard::RegisterPage(QString::fromLatin1(PublishLabellingInfoWizard::TypeName), {}); }

    DBClass &session() { return db_.Session(); }
    // Spells the default path out by hand instead of asking LabelDestinations, so the page's
    // default is checked against an independent value.
    QString defaultDatabase() const
    {
        return db_.Session().DatabaseLocation() + QLatin1Char('/') + db_.Session().DatabaseName() +
               QStringLiteral(" labels.MDB");
    }
    // Gives one string a row with the columns joined, such as "2|Damper". An empty list means that
    // cx_labels is there but holds no rows.
    QStringList programLabels()
    {
        return Rows(*session().DB(), QStringLiteral("SELECT DocID, LabelName FROM cx_labels ORDER BY DocID"),
                    {QStringLiteral("DocID"), QStringLiteral("LabelName")});
    }
    QString stored(const char *key)
    {
        return session().GetUserSetting(QStringLiteral("PLI"), QString::fromLatin1(key), Variant(QStringLiteral("<none>")),
                                        Win32API::SettingType::Text);
    }
    // Which folders of the list are ticked, by name.
    static QStringList ticked(cxObjectsSelListBox *list)
    {
        // The names come in the order of the list's rows, which expected values have to follow.
        QStringList names;
        for (int16_t row = 0; row < list->ListCount(); ++row)
            if (list->Selected(row))
                names << list->List(row);
        return names;
    }

    PublishingDatabase db_;
};

TEST(LabelDestinations, TheDefaultsSitBesideTheDatabaseAndNameIt)
{
    struct Case {
        const char *folder, *name, *database, *files;
    };
    const Case cases[] = {
        {"/data", "Bakery", "/data/Bakery labels.MDB", "/data/Bakerylabels.txt"},
        {"/home/anna/My Recipes", "Cakes 2", "/home/anna/My Recipes/Cakes 2 labels.MDB",
         "/home/anna/My Recipes/Cakes 2labels.txt"},
    };
    for (const Case &c : cases) {
        const LabelDestinations::Defaults d = LabelDestinations::DefaultsFor(c.folder, c.name);
        // The two defaults are spaced differently: "Bakery" gives "Bakery labels.MDB" with a space
        // but "Bakerylabels.txt" without one.
        EXPECT_EQ(d.database, c.database);
        EXPECT_EQ(d.folder, c.files);
    }
}

TEST_F(LabelPublishingPage, ADatabaseWithoutSettingsOpensOnTheFoldersWithTheDefaults)
{
    Page p(session());
    ASSERT_TRUE(p.page);
    PublishLabellingInfoWizard &page = *p.page;
    // The step numbers used throughout these tests: 3 picks the folders, 4 the format, 5 the
    // destination, 6 is ready to start, 7 publishes and 8 is the finished step.
    EXPECT_EQ(page.CurrentStep(), 3);
    EXPECT_EQ(p.frame.windowTitle(), "Publish Labelling Information");
    EXPECT_EQ(p.frame.MainInstruction()->text(), "Publish labelling information");
    EXPECT_FALSE(page.Panes()->isTabVisible(0));
    EXPECT_EQ(page.DestFileName()->text(), defaultDatabase());
    EXPECT_EQ(page.FolderPath()->text(), session().DatabaseLocation() + QStringLiteral("/Documentslabels.txt"));
    EXPECT_TRUE(page.OptionMSAccess()->isChecked());
    EXPECT_FALSE(page.OptionTabFiles()->isChecked());
    EXPECT_TRUE(page.Access2000Btn()->isChecked());
    EXPECT_FALSE(page.Access97Btn()->isChecked());
    EXPECT_EQ(ticked(page.FoldersToPublish()), (QStringList{"Bakery", "Other"})) << "as the folders are marked";
    EXPECT_EQ(page.FoldersToPublish()->ListIndex(), -1);
    EXPECT_FALSE(page.ShowChangesProgressBar()->isVisible());
    EXPECT_EQ(p.frame.CurrentState(), 0) << "the frame keeps the buttons it loaded with";
}

TEST_F(LabelPublishingPage, BothFormatsStoredOffLeaveNoneSelectedAndNextAsksForOne)
{
    // Saved before the page is built, since the page takes its options from the settings as it
    // opens. Without stored settings the Access option comes up ticked, so a stored false has to
    // be told from a missing value.
    session().SaveUserSettingBoolean(QStringLiteral("PLI"), QStringLiteral("LabelPublishingMSAccess"), false);
    session().SaveUserSettingBoolean(QStringLiteral("PLI"), QStringLiteral("LabelPublishingTabFiles"), false);
    AnsweredBoxes boxes;
    Page p(session());
    p.Next();
    ASSERT_EQ(p.page->CurrentStep(), 4);
    EXPECT_FALSE(p.page->OptionMSAccess()->isChecked());
    EXPECT_FALSE(p.page->OptionTabFiles()->isChecked());
    p.Next();
    EXPECT_EQ(boxes.Texts(), QStringList{"Must select export option."});
    EXPECT_EQ(p.page->CurrentStep(), 4);
    EXPECT_EQ(p.frame.CurrentState(), 2);
}

TEST_F(LabelPublishingPage, TheDestinationStepRefusesWhatCannotBePublishedTo)
{
    const QString base = db_.Path(QString());
    // Only "parent" is made, so "/parent/labels" is a new folder in an existing one and is
    // accepted, while "/missing/labels" lacks its parent and is refused.
    QDir().mkpath(base + QStringLiteral("/parent"));
    struct Case {
        bool files;
        QString path;
        const char *said; // "" moves on to the ready step
    };
    const Case cases[] = {
        {false, QStringLiteral("   "), "Path required."},
        {false, base + QStringLiteral("/no such folder/Labels.MDB"), "Folder does not exist."},
        {false, base + QStringLiteral("/Labels.MDB"), ""},
        {true, QStringLiteral(" "), "Path required."},
        {true, base + QStringLiteral("/missing/labels"), "Folder does not exist."},
        {true, base + QStringLiteral("/parent/labels"), ""},
    };
    // A new page for each case keeps a path or a box from one case out of the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        AnsweredBoxes boxes;
        Page p(session());
        p.Next();
        (c.files ? p.page->OptionTabFiles() : p.page->OptionMSAccess())->setChecked(true);
        p.Next();
        ASSERT_EQ(p.page->CurrentStep(), 5);
        EXPECT_EQ(p.page->PictureTabFiles()->isVisible(), c.files);
        EXPECT_EQ(p.page->PictureMSAccess()->isVisible(), !c.files);
        QLineEdit *box = c.files ? p.page->FolderPath() : p.page->DestFileName();
        box->clear();
        // The path is typed key by key as a user would. The cases of blanks alone show that such a
        // path counts as no path.
        QTest::keyClicks(box, c.path);
        p.Next();
        const QString said = QString::fromLatin1(c.said);
        EXPECT_EQ(boxes.Texts(), said.isEmpty() ? QStringList() : QStringList{said});
        // A case with no message has to reach the ready step, 6; a refused one stays on the
        // destination step, 5.
        EXPECT_EQ(p.page->CurrentStep(), said.isEmpty() ? 6 : 5);
    }
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/parent/labels")).isDir()) << "made when Next left the step";
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/missing")));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/Labels.MDB"))) << "nothing is made before publishing";
}

TEST_F(LabelPublishingPage, TheBrowseButtonsTakeTheChosenFileOrItsFolderAndACancelKeepsThePath)
{
    QList<GetDBDlg::FileRequest> asked;
    QString answer;
    // The chooser stands in for the file dialog: it records what the page asked for and returns
    // whatever answer holds at that moment.
    const GetDBDlg::FileChooser previous = GetDBDlg::SetFileChooser([&](const GetDBDlg::FileRequest &r, QWidget *) {
        asked << r;
        return answer;
    });
    Page p(session());
    const QString before = p.page->DestFileName()->text();
    // An empty answer is how the chooser reports a cancel.
    answer.clear();
    QTest::mouseClick(p.page->DestFileBrowse(), Qt::LeftButton);
    EXPECT_EQ(p.page->DestFileName()->text(), before) << "a cancel changes nothing";
    answer = QStringLiteral("/srv/labels/Shop.MDB");
    QTest::mouseClick(p.page->DestFileBrowse(), Qt::LeftButton);
    EXPECT_EQ(p.page->DestFileName()->text(), answer);
    // A path taken from the dialog starts the check for an existing file, just as setting the text
    // does.
    EXPECT_TRUE(p.page->FileExistsTimer()->isActive());
    answer = QStringLiteral("/srv/labels/out/Labels.TXT");
    QTest::mouseClick(p.page->CommandFolderBrowse(), Qt::LeftButton);
    // The dialog asks for a file, but the page keeps the folder it lies in: ".../out/Labels.TXT"
    // becomes ".../out".
    EXPECT_EQ(p.page->FolderPath()->text(), "/srv/labels/out");
    ASSERT_EQ(asked.size(), 3);
    for (const GetDBDlg::FileRequest &r : asked) {
        EXPECT_EQ(r.title, "Publish Labelling Information");
        EXPECT_TRUE(r.save);
    }
    // The first two requests come from the database button and the third from the folder button,
    // hence the index 2 for the text filter.
    EXPECT_TRUE(asked[0].filter.startsWith(QStringLiteral("Microsoft Access database (*.MDB)|*.MDB|")));
    EXPECT_TRUE(asked[2].filter.startsWith(QStringLiteral("Tab Delimited File (*.TXT)|*.TXT|")));
    // The lambda refers to local variables of this test, so it must not stay installed once they
    // are gone.
    GetDBDlg::SetFileChooser(previous);
}

TEST_F(LabelPublishingPage, AnExistingDestinationDisablesTheVersionButtonsWhenTheTimerFires)
{
    const QString existing = db_.Path(QStringLiteral("Existing.MDB"));
    // Closed at once, because the page needs no more than a file lying at that path.
    db_.NewLabelDatabase(existing)->CloseDB();
    Page p(session());
    QGroupBox *frame = p.page->VersionFrame();
    // Lets the check started on opening run out first, so the state read next is the result for
    // the default path.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.page->FileExistsTimer()->isActive(); }, 1000));
    EXPECT_TRUE(frame->isEnabled()) << "the default destination does not exist";
    p.page->DestFileName()->setText(existing);
    // Changing the text only starts the timer. The buttons follow when it fires, so the test waits
    // for them instead of checking straight away.
    EXPECT_TRUE(p.page->FileExistsTimer()->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->isEnabled(); }, 1000));
    EXPECT_FALSE(p.page->Access97Btn()->isEnabled());
    EXPECT_FALSE(p.page->Access2000Btn()->isEnabled());
    // The extra letter makes a path where no file exists, and the next check has to enable the
    // buttons again.
    p.page->DestFileName()->setText(existing + QStringLiteral("x"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->isEnabled() && p.page->Access97Btn()->isEnabled(); }, 1000));
}

TEST_F(LabelPublishingPage, PublishingToALabelDatabaseFinishesStoresTheSettingsAndOffersTheView)
{
    FakeDesktop desktop;
    AnsweredBoxes boxes;
    Page p(session());
    p.NextTo(6);
    ASSERT_EQ(p.page->CurrentStep(), 6);
    // A single Next from the ready step runs the whole publication and lands on step 8; step 7
    // needs no click of its own.
    p.Next();
    EXPECT_EQ(boxes.Texts(), QStringList());
    ASSERT_EQ(p.page->CurrentStep(), 8);
    EXPECT_EQ(p.page->FinishedText()->text(), "Finished publishing data.");
    EXPECT_EQ(p.frame.CurrentState(), 5);
    EXPECT_TRUE(p.page->ViewResultsCmd()->isVisible());
    EXPECT_FALSE(p.page->CommandShowChanges()->isEnabled());

    // The file is named .MDB, yet its content is SQLite.
    EXPECT_EQ(DAODBEngine::KindOfFile(defaultDatabase()), DAODBEngine::FileKind::Sqlite);
    auto published = DAODBEngine::OpenDatabase(defaultDatabase(), false, true);
    // Document 3 is missing because its folder is not ticked.
    EXPECT_EQ(Rows(*published, QStringLiteral("SELECT DocID FROM cx_labels ORDER BY DocID"), {QStringLiteral("DocID")}),
              (QStringList{"1", "2"}));
    published->CloseDB();
    EXPECT_EQ(programLabels().size(), 2) << "the program database holds the same rows";
    EXPECT_EQ(stored("LabelPublishingDestPath"), defaultDatabase());
    EXPECT_EQ(stored("LabelPublishingMSAccess"), "True");

    QTest::mouseClick(p.page->ViewResultsCmd(), Qt::LeftButton);
    EXPECT_EQ(desktop.opened, QStringList{defaultDatabase()});
    EXPECT_EQ(p.frame.CurrentState(), 5) << "the wizard stays on its last page for the user to close";
    EXPECT_TRUE(p.frame.isVisible());
}

TEST_F(LabelPublishingPage, PublishingToTextFilesWritesBothFilesAndOffersNoView)
{
    const QString folder = db_.Path(QStringLiteral("out"));
    AnsweredBoxes boxes;
    Page p(session());
    p.Next();
    p.page->OptionTabFiles()->setChecked(true);
    p.Next();
    p.page->FolderPath()->setText(folder);
    // The folder does not exist yet. It is made when this call leaves the destination step, before
    // the run writes into it.
    p.NextTo(8);
    EXPECT_EQ(boxes.Texts(), QStringList());
    EXPECT_EQ(p.page->FinishedText()->text(), "Finished publishing data.");
    EXPECT_FALSE(p.page->ViewResultsCmd()->isVisible());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"LabelNutrients.TAB", "Labels.TAB"}));
    EXPECT_EQ(stored("LabelPublishingFolderPath"), folder);
    EXPECT_EQ(stored("LabelPublishingTabFiles"), "True");
    // The program database gets its rows for text files as well, since later changes reports
    // compare with them.
    EXPECT_EQ(programLabels().size(), 2);

    // The second database of the same user keeps its own destination.
    PublishingDatabase second;
    // A second database shows that the settings belong to one database: neither the format nor the
    // folder chosen above turns up here.
    Page other(second.Session());
    EXPECT_TRUE(other.page->OptionMSAccess()->isChecked());
    EXPECT_NE(other.page->FolderPath()->text(), folder);
    // This one reopens with what was published.
    Page again(session());
    EXPECT_TRUE(again.page->OptionTabFiles()->isChecked());
    EXPECT_EQ(again.page->FolderPath()->text(), folder);
}

// Each way a publication stops short of publishing ends on the last step saying
// so, with the folder marks stored and nothing else.
TEST_F(LabelPublishingPage, APublicationThatStopsShortSaysItDidNotComplete)
{
    const QString nwind = db_.Path(QStringLiteral("nwind.mdb"));
    // A copy is used so that the shared fixture stays out of reach of the run.
    ASSERT_TRUE(QFile::copy(QStringLiteral(CX_FIXTURES_DIR "/access/nwind.mdb"), nwind));
    const QString garbage = db_.Path(QStringLiteral("garbage.MDB"));
    {
        QFile file(garbage);
        file.open(QIODevice::WriteOnly);
        // The bytes are no database at all, so opening fails each time it is tried.
        file.write(QByteArray(4096, 'x'));
    }
    const QString blocked = db_.Path(QStringLiteral("blocked"));
    // A folder takes the name of the first output file, so the file cannot be created whatever
    // rights the test runs with.
    QDir().mkpath(blocked + QStringLiteral("/Labels.TAB"));

    struct Case {
        const char *what;
        QString destination;
        bool files;
        SessionTest::Boxes::Script script;
        // With "Yes, then No" the first answer tries the same unreadable file again, which fails
        // and brings up a second box, so 2 are counted. A plain No ends after 1.
        int questions; // boxes shown
        const char *first;
    };
    const Case cases[] = {
        {"a genuine Access file", nwind, false, {}, 1,
         "Unable to open database: it is a Microsoft Access file, which this program can read but not write."},
        {"No to opening again", garbage, false, Answer(QStringLiteral("Try again?"), {GlobalX::Msg::ResultNo}), 1,
         "Unable to open database: "},
        {"Yes, then No", garbage, false,
         Answer(QStringLiteral("Try again?"), {GlobalX::Msg::ResultYes, GlobalX::Msg::ResultNo}), 2,
         "Unable to open database: "},
        {"files that cannot be made", blocked, true,
         Answer(QStringLiteral("Unable to create file"), {GlobalX::Msg::ResultCancel}), 1, "Unable to create file Labels.TAB: "},
    };
    const QByteArray nwindBytes = digest(nwind);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The mark goes back to false because the case before stored it as true; otherwise the
        // check on stored ticks below would pass without this case having done anything.
        session().setFolderIsPublishedForLabels(Folder::Unmarked, false);
        AnsweredBoxes boxes(c.script);
        Page p(session());
        p.page->FoldersToPublish()->setSelected(1, true); // "Drafts"
        p.Next();
        (c.files ? p.page->OptionTabFiles() : p.page->OptionMSAccess())->setChecked(true);
        p.Next();
        (c.files ? p.page->FolderPath() : p.page->DestFileName())->setText(c.destination);
        p.NextTo(8);
        // A publication that fails still moves to step 8, so the text there is what tells the user
        // how it ended.
        ASSERT_EQ(p.page->CurrentStep(), 8);
        ASSERT_EQ(int(boxes.shown.size()), c.questions) << boxes.All().toStdString();
        EXPECT_TRUE(boxes.Texts().first().startsWith(QString::fromLatin1(c.first))) << boxes.All().toStdString();
        EXPECT_EQ(p.page->FinishedText()->text(), "Publishing did not complete.");
        EXPECT_FALSE(p.page->ViewResultsCmd()->isVisible());
        EXPECT_EQ(p.frame.CurrentState(), 5);
        EXPECT_TRUE(session().FolderIsPublishedForLabels(Folder::Unmarked)) << "the ticks are stored first";
        // The destination and the program's label rows are written after a completed run, unlike
        // the folder marks, which are stored ahead of it.
        EXPECT_EQ(stored("LabelPublishingDestPath"), "<none>");
        EXPECT_EQ(programLabels(), QStringList()) << "the program database is not updated";
    }
    EXPECT_EQ(digest(nwind), nwindBytes) << "the Access file is never written";
}

TEST_F(LabelPublishingPage, StopDuringPublishingEndsWithoutTheFinishedStep)
{
    StoppingFrame frame;
    auto *page = new PublishLabellingInfoWizard(&frame);
    page->Init(&session());
    // With the third recipe's folder ticked too, Stop leaves two documents undone instead of one.
    page->FoldersToPublish()->setSelected(1, true);
    page->ValidatePublishPage(4);
    page->ValidatePublishPage(5);
    page->ValidatePublishPage(6);
    // The driver asks three times before the run; the run asks before each
    // document: Stop comes before the second.
    frame.stopAt = 5;
    page->ValidatePublishPage(7);
    // The frame goes to 3 for the run and then to 6, the same state an error ends in, and not to
    // the 5 of the finished step.
    EXPECT_EQ(frame.states.mid(frame.states.size() - 2), (QList<int>{3, 6}));
    EXPECT_EQ(page->CurrentStep(), 7);
    EXPECT_TRUE(session().FolderIsPublishedForLabels(Folder::Unmarked));
    EXPECT_EQ(stored("LabelPublishingDestPath"), "<none>");
    EXPECT_EQ(programLabels(), QStringList());
    auto published = DAODBEngine::OpenDatabase(defaultDatabase(), false, true);
    // "Damper" comes first in the run although its number is 2. Question 4 lets it through and
    // question 5 stops the run before the next document.
    EXPECT_EQ(Rows(*published, QStringLiteral("SELECT DocID FROM cx_labels"), {QStringLiteral("DocID")}),
              QStringList{"2"})
        << "the document done before Stop stays";
    published->CloseDB();
}

TEST_F(LabelPublishingPage, AnErrorDuringThePublicationIsReportedAndTheWindowCloses)
{
    const QString parent = db_.Path(QStringLiteral("gone"));
    QDir().mkpath(parent);
    AnsweredBoxes boxes;
    TestSupport::ExpectReports reports;
    Page p(session());
    p.Next();
    p.page->OptionTabFiles()->setChecked(true);
    p.Next();
    p.page->FolderPath()->setText(parent + QStringLiteral("/labels"));
    // Leaving the destination step passes its checks and makes the folder, so the failure can only
    // come later, in the run itself.
    p.Next();
    ASSERT_EQ(p.page->CurrentStep(), 6);
    // The folder made on leaving the destination step goes, with its parent.
    QDir(parent).removeRecursively();
    p.Next();
    // This goes out as an error report and not as a box with a choice, and the finished step is
    // not reached.
    EXPECT_EQ(reports.Count(), 1);
    EXPECT_EQ(p.frame.CurrentState(), 6);
    EXPECT_FALSE(p.frame.isVisible()) << "the window does not stay behind in its busy state";
    EXPECT_EQ(stored("LabelPublishingFolderPath"), "<none>");
}

TEST_F(LabelPublishingPage, ARecipeThatCannotBeLoadedIsNamedOnceAfterThePublication)
{
    StoppingFrame frame;
    auto *page = new PublishLabellingInfoWizard(&frame);
    page->Init(&session());
    for (int step : {4, 5, 6})
        page->ValidatePublishPage(step);
    // Another user deletes "Scones" while the run works on "Damper".
    frame.onAsk = [this](int n) {
        // Question 4 is the one before the first document. By then "Scones" is already on the list
        // of the run; deleted any earlier, it would simply be left out and no message would name
        // it.
        if (n == 4)
            db_.Execute(QStringLiteral("DELETE FROM Documents WHERE ID=1"));
    };
    AnsweredBoxes boxes;
    page->ValidatePublishPage(7);
    EXPECT_EQ(boxes.Texts(), QStringList{"These documents could not be loaded and were not published: Scones"});
    // A recipe that cannot be loaded does not count as a failed publication: the run goes on and
    // finishes with the rest.
    EXPECT_EQ(page->CurrentStep(), 8);
    EXPECT_EQ(page->FinishedText()->text(), "Finished publishing data.");
    EXPECT_EQ(programLabels(), QStringList{"2|Damper"});
}

TEST_F(LabelPublishingPage, TheChangesReportListsTheRecipesAndOpensOnTheDesktop)
{
    {
        // The first publication gives the report something to compare with. The inner scope takes
        // its page and boxes away before the next page opens.
        AnsweredBoxes boxes;
        Page p(session());
        p.NextTo(8);
        ASSERT_EQ(p.page->FinishedText()->text(), "Finished publishing data.");
    }
    // Energy rises from 1000 to 1100 while protein stays at 7, so "Scones" has changed and
    // "Damper" has not.
    db_.SetValues(1, {{Id::Energy, 1100}, {Id::Protein, 7}});
    // Named for what it is, in the folder the user keeps documents in; an
    // earlier report of the same name is kept.
    const QDir documents(Win32API::DefaultFolder());
    const QString named = QFileInfo(db_.Session().DatabasePath()).completeBaseName() + QStringLiteral(" labels changes");
    // Reports left by earlier runs would push the new one to a numbered name, and the exact name
    // is checked below.
    for (const QString &earlier : documents.entryList({named + QStringLiteral("*")}, QDir::Files))
        QFile::remove(documents.filePath(earlier));
    FakeDesktop desktop;
    AnsweredBoxes boxes;
    Page p(session());
    QTest::mouseClick(p.page->CommandShowChanges(), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList());
    const QString report = p.page->ChangesReportPath();
    EXPECT_EQ(desktop.opened, QStringList{report});
    EXPECT_EQ(report, documents.filePath(named + QStringLiteral(".TXT")));
    desktop.opened.clear();
    QTest::mouseClick(p.page->CommandShowChanges(), Qt::LeftButton);
    // The first report still exists, so the second click takes the same name with " (2)" added.
    EXPECT_EQ(p.page->ChangesReportPath(), documents.filePath(named + QStringLiteral(" (2).TXT")));
    EXPECT_EQ(desktop.opened, QStringList{p.page->ChangesReportPath()});
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("LABELLING CHANGES SINCE LAST PUBLISHED"))) << text.toStdString();
    const qsizetype unchanged = text.indexOf(QStringLiteral("UNCHANGED DOCUMENTS"));
    ASSERT_GE(unchanged, 0) << text.toStdString();
    EXPECT_TRUE(text.mid(unchanged).contains(QStringLiteral("Damper (Bakery):"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Scones (Bakery):")), unchanged) << "the changed recipe is reported above";
    EXPECT_FALSE(p.page->ShowChangesProgressBar()->isVisible());
    EXPECT_EQ(p.frame.CurrentState(), 0) << "the report leaves the frame's state";

    // From here on the desktop refuses the file. The list of boxes has been collecting since
    // before the first click, so a single text also proves that the second click raised none.
    desktop.opens = false;
    QTest::mouseClick(p.page->CommandShowChanges(), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Unable to open ") + p.page->ChangesReportPath() + QLatin1Char('.')});
}

TEST_F(LabelPublishingPage, ADatabaseNeverPublishedHasNoChangesToShow)
{
    db_.Execute(QStringLiteral("DROP TABLE cx_labelnutrients"));
    db_.Execute(QStringLiteral("DROP TABLE cx_labels"));
    // The tables were dropped by direct statements, so the session is refreshed before the page is
    // opened on it.
    session().Requery();
    FakeDesktop desktop;
    AnsweredBoxes boxes;
    Page p(session());
    QTest::mouseClick(p.page->CommandShowChanges(), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{"This database has not been published using Cibolux version 3.02 or later."});
    // The page stops at the message, and no report is handed to the desktop.
    EXPECT_EQ(desktop.opened, QStringList());
}

} // namespace
} // namespace the_label_publishing_page_checks_its_steps_and_publishes_gui_test

#include "the_label_publishing_page_checks_its_steps_and_publishes_gui_test.moc"
