// The Match FDD Foods window as an editor uses it, offscreen, by clicks and
// keys: a description's candidates (best ones in capitals) with its mapping
// ticked, a mapped food that is no candidate on top; ticks stored as the
// description's rows when the editor moves on or closes the window; Accept &
// Next and the Accept All batch with its success line, its one transaction
// and its end however it comes; "-- more --" after a hundred entries; Delete
// All and Mark As Approved; a database that is no study; and the layout.
// The timers' passes are run directly once a test has seen them armed.
#include "MatchWindowInput.h"
#include "MatchingFixture.h"

#include "curation/matching/FDDMappingRows.h"
#include "curation/matching/widgets/FDDBuilder.h"
#include "data/access/Workspace.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace MatchingTest;

namespace {

const QString kUser = FDDMappingRows::UserMappingNote;
const QString kAuto = FDDMappingRows::DefaultMappingNote;

// The rows of the query that are committed, read outside the program's data
// layer, so that a transaction still open in the session is not joined.
int CommittedCount(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt *statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    if (count < 0)
        ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

class MatchWindow : public MatchingDatabase {
protected:
    void SetUp() override
    {
        MatchingDatabase::SetUp();
        InstallSources();
        WriteTerms({});
        study = MakeStudy();
    }
    void TearDown() override
    {
        window.reset();
        MatchingDatabase::TearDown();
    }

    // The window bound to the study and shown, as the menu command leaves it.
    FDDBuilder &OpenWindow(const QString &path = {})
    {
        session = &Open(path.isEmpty() ? study : path);
        window = std::make_unique<FDDBuilder>();
        window->Init(*session);
        window->show();
        return *window;
    }

    // The candidate search the timer would start, once it is armed.
    void Search()
    {
        ASSERT_TRUE(window->GoTimer()->isActive()) << "no search waiting";
        window->GoTimer_Timer();
    }
    // Runs the batch's ticks while it re-arms its timer; how many ran.
    int RunBatch(int most = 1000)
    {
        int ticks = 0;
        while (window->Timer()->isActive() && ticks < most) {
            EXPECT_EQ(window->Timer()->interval(), 20);
            window->Timer_Timer();
            ++ticks;
        }
        return ticks;
    }

    int RowOf(const QString &name) const
    {
        for (int i = 0; i < window->List()->count(); ++i)
            if (window->List()->item(i)->text() == name)
                return i;
        return -1;
    }
    void Click(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        MatchWindowInput::Click(list->viewport(), list->visualItemRect(item).center());
    }
    // Chooses the description with a click, then runs its search.
    void Choose(const QString &name)
    {
        const int row = RowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        Click(window->List(), row);
        Search();
    }
    // The next description, by the arrow key.
    void Next()
    {
        window->List()->setFocus();
        MatchWindowInput::Key(window->List(), Qt::Key_Down);
    }
    // Ticks or unticks a candidate: a click on it, then the space bar.
    void Tick(int row)
    {
        Click(window->List2(), row);
        MatchWindowInput::Key(window->List2(), Qt::Key_Space, QStringLiteral(" "));
    }
    // A button pressed and let go over its middle.
    static void Press(QPushButton *button) { MatchWindowInput::Click(button, button->rect().center()); }
    void ChooseFilter(const QString &filter)
    {
        QComboBox *box = window->ListFilter();
        box->setFocus();
        MatchWindowInput::Key(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && box->currentText() != filter; ++i)
            MatchWindowInput::Key(box, Qt::Key_Down);
        ASSERT_EQ(box->currentText(), filter);
    }

    // The candidates as shown, "[x] " before a ticked one.
    QStringList Candidates() const
    {
        QStringList out;
        for (int i = 0; i < window->List2()->count(); ++i) {
            const QListWidgetItem *entry = window->List2()->item(i);
            out << (entry->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QString()) + entry->text();
        }
        return out;
    }
    QStringList Listed() const
    {
        QStringList out;
        for (int i = 0; i < window->List()->count(); ++i)
            out << window->List()->item(i)->text();
        return out;
    }
    // A description's rows as "SeqNo|FoodName|FoodDSId|FoodId|Qty|Note".
    QStringList Stored(int32_t docId) const
    {
        return Rows(study, QStringLiteral("SELECT SeqNo, FoodName, fooddsid, FoodID, Qty, Note FROM DocFoods "
                                          "WHERE Id=%1 ORDER BY SeqNo")
                               .arg(docId));
    }

    QString study;
    DBClass *session = nullptr;
    std::unique_ptr<FDDBuilder> window;
};

TEST_F(MatchWindow, ADescriptionShowsItsCandidatesWithItsMappingTickedAndKeepsIt)
{
    const int32_t apple = AddDescription(study, QStringLiteral("apple,raw"));
    const int32_t beef = AddDescription(study, QStringLiteral("beef,canned"));
    AddDocFood(study, apple, 0, QStringLiteral("20:2001"), QStringLiteral("nu06: apple, raw  {2-apple,raw}"), kUser);
    AddDocFood(study, apple, 1, QStringLiteral("30:3004"), QStringLiteral("Milk, cow (mine)"), kUser);
    AddDocFood(study, apple, 2, QStringLiteral(":555"), QStringLiteral("Stewed apple"), kUser);
    // Beef uses the apple description as a food: the usage list says so.
    AddDocFood(study, beef, 0, QStringLiteral(":") + QString::number(apple), QStringLiteral("apple,raw"), {},
               QStringLiteral("2 serves"));
    Execute(study, QStringLiteral("UPDATE Documents SET MapTo='30:3001', CalcMethod=1 WHERE ID=%1").arg(apple));

    OpenWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("apple,raw"), QStringLiteral("beef,canned")}));
    // Binding selects the first description; its search waits 100 ms, every later one 50.
    ASSERT_EQ(window->List()->currentRow(), 0);
    EXPECT_EQ(window->GoTimer()->interval(), 100);
    EXPECT_TRUE(window->List2()->count() == 0) << "nothing before the search";
    Search();
    EXPECT_EQ(window->GoTimer()->interval(), 50);
    EXPECT_EQ(window->FoodDesc()->text(), QStringLiteral("apple,raw"));
    EXPECT_EQ(window->FoodName()->text(),
              QStringLiteral("apple,raw --> ") + session->FoodDisplayName(QStringLiteral("30:3001"), true));

    // The mapped foods that are no candidates stand on top, in their rows'
    // order; the best candidates follow in capitals, the others in small letters.
    EXPECT_EQ(Candidates(), (QStringList{
                                QStringLiteral("[x] Milk, cow (mine)"),
                                QStringLiteral("[x] Stewed apple"),
                                QStringLiteral("AU07: APPLE, RAW  {2-APPLE,RAW}"),
                                QStringLiteral("AU07: APPLE, GREEN, RAW  {2-APPLE,RAW}"),
                                QStringLiteral("km09: apple, raw  {2-apple,raw}"),
                                QStringLiteral("[x] nu06: apple, raw  {2-apple,raw}"),
                                QStringLiteral("au99: apple, raw  {2-apple,raw}"),
                                QStringLiteral("usda sr28: apples, raw, with skin  {2-apple,raw}"),
                            }));
    EXPECT_EQ(window->CandidateKeys().mid(0, 3),
              (QStringList{QStringLiteral("30:3004"), QStringLiteral(":555"), QStringLiteral("30:3001")}));
    EXPECT_EQ(window->CandidateIndex(QStringLiteral("20:2001")), 5);
    EXPECT_EQ(window->CandidateIndex(QStringLiteral("20:9999")), -1);
    ASSERT_EQ(window->UsageList()->count(), 1);
    EXPECT_EQ(window->UsageList()->item(0)->text(), QStringLiteral("2 serves - ") + QString::number(beef));

    // A best candidate ticked too; moving on stores every ticked entry as
    // shown, the foods from outside the candidates kept.
    Tick(2);
    Next();
    EXPECT_EQ(window->List()->currentRow(), 1);
    EXPECT_EQ(Stored(apple), (QStringList{
                                 QStringLiteral("0|Milk, cow (mine)|30|3004|1g|$SOURCE=USER"),
                                 QStringLiteral("1|Stewed apple||555|1g|$SOURCE=USER"),
                                 QStringLiteral("2|AU07: APPLE, RAW  {2-APPLE,RAW}|30|3001|1g|$SOURCE=USER"),
                                 QStringLiteral("3|nu06: apple, raw  {2-apple,raw}|20|2001|1g|$SOURCE=USER"),
                             }));
    EXPECT_EQ(boxes.shown.size(), 0u) << boxes.All().toStdString();
}

TEST_F(MatchWindow, TicksAreStoredWhenTheEditorMovesOnAndUntickingAllUnmaps)
{
    const int32_t bread = AddDescription(study, QStringLiteral("bread,white"));
    AddDescription(study, QStringLiteral("milk,full cream"));
    OpenWindow();
    Choose(QStringLiteral("bread,white"));
    const QStringList shown = Candidates();
    ASSERT_EQ(shown, (QStringList{QStringLiteral("AU07: BREAD, WHITE  {2-BREAD,WHITE}"),
                                  QStringLiteral("nu06: bread, wholemeal  {1-bread,white}")}));
    Tick(0);
    Tick(1);
    Next();
    // Each ticked entry as it was shown, in the list's order.
    EXPECT_EQ(Stored(bread), (QStringList{
                                 QStringLiteral("0|AU07: BREAD, WHITE  {2-BREAD,WHITE}|30|3005|1g|$SOURCE=USER"),
                                 QStringLiteral("1|nu06: bread, wholemeal  {1-bread,white}|20|2004|1g|$SOURCE=USER"),
                             }));
    ChooseFilter(QStringLiteral("User Mapped"));
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("bread,white")});

    // Both unticked and the editor moves on: no rows are left.
    ChooseFilter(QStringLiteral("All"));
    Choose(QStringLiteral("bread,white"));
    EXPECT_EQ(Candidates().mid(0, 2), (QStringList{QStringLiteral("[x] ") + shown[0], QStringLiteral("[x] ") + shown[1]}));
    Tick(0);
    Tick(1);
    Next();
    EXPECT_EQ(Stored(bread), QStringList());
    ChooseFilter(QStringLiteral("Not Mapped"));
    EXPECT_TRUE(Listed().contains(QStringLiteral("bread,white")));

    // The editor's own text is matched, and what is ticked then belongs to the
    // selected description.
    Choose(QStringLiteral("bread,white"));
    window->FoodDesc()->setFocus();
    window->FoodDesc()->selectAll();
    MatchWindowInput::Type(window->FoodDesc(), QStringLiteral("milk,full cream"));
    EXPECT_EQ(window->List2()->count(), 0) << "each keystroke starts the wait again";
    Search();
    ASSERT_GE(window->List2()->count(), 1);
    EXPECT_EQ(window->CandidateKeys().value(0), QStringLiteral("30:3004"));
    Tick(0);
    Next();
    EXPECT_EQ(Stored(bread),
              QStringList{QStringLiteral("0|AU07: MILK, COW, FULL CREAM  {2-MILK,FULL CREAM}|30|3004|1g|$SOURCE=USER")});
}

TEST_F(MatchWindow, ThePriorityAndTheTermSubstitutionsSteerTheSearch)
{
    WriteTerms({{{}, QStringLiteral("raw"), QStringLiteral("2"), QStringLiteral("fresh"), {}}});
    AddDescription(study, QStringLiteral("salmon,raw"));
    OpenWindow();
    Search();
    const QString weak = QStringLiteral("nu06: salmon, fresh  {1-salmon,raw}");
    const QString best = QStringLiteral("NU06: SALMON, FRESH  {2-SALMON,RAW}");
    EXPECT_EQ(Candidates(), QStringList{weak}) << "the rule is of priority 2";

    // Priority 2 lets "raw" find "fresh"; each change starts a new search.
    QComboBox *priority = window->PriorityDD();
    EXPECT_EQ(priority->currentText(), QStringLiteral("1"));
    priority->setFocus();
    MatchWindowInput::Key(priority, Qt::Key_Down);
    ASSERT_EQ(priority->currentText(), QStringLiteral("2"));
    EXPECT_EQ(window->Matcher()->priority, 2);
    EXPECT_EQ(window->List2()->count(), 0);
    Search();
    EXPECT_EQ(Candidates(), QStringList{best});

    // Without the substitutions the rule is not used, whatever the priority.
    ASSERT_TRUE(window->AllowTermSubs()->isChecked());
    MatchWindowInput::Click(window->AllowTermSubs(), window->AllowTermSubs()->rect().center());
    ASSERT_FALSE(window->AllowTermSubs()->isChecked());
    Search();
    EXPECT_FALSE(window->Matcher()->AllowTermSubs);
    EXPECT_EQ(Candidates(), QStringList{weak});
}

TEST_F(MatchWindow, AcceptAndNextTakesTheBestCandidatesOnlyWhereNothingIsMapped)
{
    const int32_t apple = AddDescription(study, QStringLiteral("apple,raw"));
    const int32_t beef = AddDescription(study, QStringLiteral("beef,canned"));
    const int32_t bread = AddDescription(study, QStringLiteral("bread,white"));
    AddDocFood(study, beef, 0, QStringLiteral("20:2002"), QStringLiteral("kept as it was"), {});
    OpenWindow();
    Search();

    Press(window->AcceptCmd());
    // Written with the data sources' own names, in the best candidates' order.
    EXPECT_EQ(Stored(apple), (QStringList{QStringLiteral("0|Apple, raw|30|3001|1g|$SOURCE=AUTO"),
                                          QStringLiteral("1|Apple, green, raw|30|3002|1g|$SOURCE=AUTO")}));
    EXPECT_EQ(window->List()->currentRow(), 1) << "on to the next";
    Search();
    // A description with rows of its own gets nothing, but is counted.
    Press(window->AcceptCmd());
    EXPECT_EQ(Stored(beef), QStringList{QStringLiteral("0|kept as it was|20|2002|1g|")});
    EXPECT_EQ(window->ProcessedCount(), 2);
    EXPECT_EQ(window->SuccessCount(), 2);
    EXPECT_EQ(window->List()->currentRow(), 2);
    Search();
    // The last one stays selected.
    Press(window->AcceptCmd());
    EXPECT_EQ(window->List()->currentRow(), 2);
    EXPECT_EQ(Stored(bread).size(), 1);

    // Once the editor has unticked a default mapping, accepting writes it anew:
    // what counts is what the database holds now.
    Choose(QStringLiteral("apple,raw"));
    EXPECT_EQ(Candidates().mid(0, 2), (QStringList{QStringLiteral("[x] AU07: APPLE, RAW  {2-APPLE,RAW}"),
                                                   QStringLiteral("[x] AU07: APPLE, GREEN, RAW  {2-APPLE,RAW}")}));
    Tick(0);
    Tick(1);
    Press(window->AcceptCmd());
    EXPECT_EQ(Stored(apple), (QStringList{QStringLiteral("0|Apple, raw|30|3001|1g|$SOURCE=AUTO"),
                                          QStringLiteral("1|Apple, green, raw|30|3002|1g|$SOURCE=AUTO")}));
}

TEST_F(MatchWindow, AcceptAllMapsTheListInOneTransactionAndSaysHowWellItDid)
{
    // Sorted by name, the five without best candidates come first.
    for (int i = 1; i <= 5; ++i)
        AddDescription(study, QStringLiteral("Apple,aaa%1").arg(i));
    for (int i = 1; i <= 20; ++i)
        AddDescription(study, QStringLiteral("Apple,raw,%1").arg(i, 2, 10, QLatin1Char('0')));
    OpenWindow();
    ChooseFilter(QStringLiteral("Not Mapped"));
    ASSERT_EQ(window->List()->count(), 25);
    const QString autoRows = QStringLiteral("SELECT COUNT(*) FROM DocFoods WHERE Note LIKE '$SOURCE=AUTO'");

    Press(window->StartCmd());
    EXPECT_EQ(window->StartCmd()->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(window->BatchTransactionOpen());
    EXPECT_TRUE(window->ProgressBar()->isVisible());
    EXPECT_EQ(window->ProgressBar()->Max(), 25);
    EXPECT_EQ(Candidates(), QStringList{QStringLiteral("started ")});
    EXPECT_TRUE(window->PauseCmd()->isEnabled());
    EXPECT_FALSE(window->PauseCmd()->isVisible());

    // The line shows after the 10th and the 20th description, and at the end.
    EXPECT_EQ(RunBatch(9), 9);
    EXPECT_EQ(window->successbox()->text(), QString());
    RunBatch(1);
    EXPECT_EQ(window->successbox()->text(), QStringLiteral("success=50% (5 of 10)"));
    RunBatch(5);
    EXPECT_EQ(window->successbox()->text(), QStringLiteral("success=50% (5 of 10)"));
    EXPECT_EQ(window->ProgressBar()->value(), 15);
    // Nothing is committed while the batch runs.
    EXPECT_EQ(CommittedCount(study, autoRows), 0);
    RunBatch(5);
    EXPECT_EQ(window->successbox()->text(), QStringLiteral("success=75% (15 of 20)"));
    EXPECT_EQ(RunBatch(), 6) << "five more descriptions, then the end";
    EXPECT_EQ(window->successbox()->text(), QStringLiteral("success=80% (20 of 25)"));

    EXPECT_FALSE(window->BatchTransactionOpen());
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(window->StartCmd()->text(), QStringLiteral("Accept All"));
    EXPECT_FALSE(window->ProgressBar()->isVisible());
    // Each mapped description took the two best foods of data source 30.
    EXPECT_EQ(CommittedCount(study, autoRows), 40);
    // The list is loaded again: only those without best candidates are left.
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("Apple,aaa1"), QStringLiteral("Apple,aaa2"),
                                     QStringLiteral("Apple,aaa3"), QStringLiteral("Apple,aaa4"),
                                     QStringLiteral("Apple,aaa5")}));
    ASSERT_EQ(window->NoMatchList()->count(), 5);
    EXPECT_EQ(window->NoMatchList()->item(0)->text(), QStringLiteral("Apple,aaa1 ---- NO MATCH"));
    EXPECT_FALSE(window->NoMatchList()->isVisible());

    // An empty list: the batch ends at its first tick and says so.
    ChooseFilter(QStringLiteral("User Mapped"));
    Press(window->StartCmd());
    EXPECT_EQ(RunBatch(), 1);
    EXPECT_EQ(window->successbox()->text(), QStringLiteral("success=0% (0 of 0)"));
    EXPECT_EQ(Workspace::Level(), 0);
}

TEST_F(MatchWindow, StopHaltAndClosingEachCommitWhatWasAccepted)
{
    for (int i = 1; i <= 6; ++i)
        AddDescription(study, QStringLiteral("Apple,raw,%1").arg(i));
    const QString rows = QStringLiteral("SELECT COUNT(DISTINCT Id) FROM DocFoods");

    // Stop commits and reloads the list.
    OpenWindow();
    Press(window->StartCmd());
    RunBatch(2);
    Press(window->StartCmd());
    EXPECT_FALSE(window->Timer()->isActive());
    EXPECT_EQ(window->StartCmd()->text(), QStringLiteral("Accept All"));
    EXPECT_FALSE(window->PauseCmd()->isEnabled());
    EXPECT_EQ(Candidates(), QStringList{}) << "the list reload clears the notes";
    EXPECT_EQ(CommittedCount(study, rows), 2);
    EXPECT_EQ(Workspace::Level(), 0);

    // A reload halts the batch, still showing Stop, its transaction open...
    ChooseFilter(QStringLiteral("Not Mapped"));
    Press(window->StartCmd());
    RunBatch(1);
    ChooseFilter(QStringLiteral("All"));
    EXPECT_FALSE(window->Timer()->isActive());
    EXPECT_EQ(window->StartCmd()->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(window->BatchTransactionOpen());
    EXPECT_EQ(CommittedCount(study, rows), 2);
    // ...until the window closes, which keeps what was accepted.
    window->close();
    EXPECT_EQ(CommittedCount(study, rows), 3);
    EXPECT_EQ(Workspace::Level(), 0);
    window.reset();

    // Closing in the middle of a running batch does the same.
    OpenWindow();
    ChooseFilter(QStringLiteral("Not Mapped"));
    Press(window->StartCmd());
    RunBatch(2);
    window->close();
    EXPECT_FALSE(window->Timer()->isActive());
    EXPECT_EQ(CommittedCount(study, rows), 5);
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(boxes.shown.size(), 0u) << boxes.All().toStdString();
}

TEST_F(MatchWindow, ClosingKeepsTheLastTicksAndALineWithoutAFoodIsNoChoice)
{
    const int32_t apple = AddDescription(study, QStringLiteral("apple,raw"));
    AddDocFood(study, apple, 0, QStringLiteral("30:3001"), QStringLiteral("AU07: APPLE, RAW  {2-APPLE,RAW}"), kUser);
    OpenWindow();
    Search();
    // A batch's note names no food: ticking it costs the description nothing.
    Press(window->StartCmd());
    ASSERT_EQ(Candidates(), QStringList{QStringLiteral("started ")});
    Tick(0);
    Press(window->StartCmd());
    EXPECT_EQ(Stored(apple).size(), 1);
    EXPECT_EQ(Stored(apple).value(0).section(QLatin1Char('|'), 3, 3), QStringLiteral("3001")) << "still mapped";

    // The last ticks are kept when the editor closes the window.
    Click(window->List(), 0);
    Search();
    Tick(window->CandidateIndex(QStringLiteral("20:2001")));
    window->close();
    EXPECT_EQ(Stored(apple), (QStringList{QStringLiteral("0|AU07: APPLE, RAW  {2-APPLE,RAW}|30|3001|1g|$SOURCE=USER"),
                                          QStringLiteral("1|nu06: apple, raw  {2-apple,raw}|20|2001|1g|$SOURCE=USER")}));
}

TEST_F(MatchWindow, WeakerCandidatesEndWithMoreAfterAHundredEntries)
{
    struct Case {
        int best;       // foods that match both terms ("Pear, raw, kind N")
        int weaker;     // foods that match the base keyword only ("Pear, dried, kind N")
        int shown;      // entries of the list
        int morePlace;  // where "-- more --" stands; -1 for nowhere
    };
    const Case cases[] = {
        {3, 4, 7, -1},
        {30, 150, 102, 101},
        {100, 5, 102, 101},
        // List-1 candidates are never cut; no weaker one follows them.
        {120, 5, 121, 120},
        {101, 0, 101, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.best << " best, " << c.weaker << " weaker");
        SourceSpec pears{30, QStringLiteral("AUSNUT 2007 Foods"), {}};
        for (int i = 0; i < c.best; ++i)
            pears.foods.push_back({QStringLiteral("Pear, raw, kind %1").arg(i), 5000 + i});
        for (int i = 0; i < c.weaker; ++i)
            pears.foods.push_back({QStringLiteral("Pear, dried, kind %1").arg(i), 7000 + i});
        for (const QString &file : QDir(folder.path()).entryList({QStringLiteral("DS*.CXS")}))
            QFile::remove(folder.Path(file));
        InstallSources({pears, {5, QStringLiteral("USDA SR28"), {{QStringLiteral("Tea, black"), 501}}}});
        const QString path = Path(QStringLiteral("quelt_pears_%1_%2.cxb").arg(c.best).arg(c.weaker));
        MakeStudy(QFileInfo(path).fileName());
        const int32_t pear = AddDescription(path, QStringLiteral("pear,raw"));
        session = &Open(path);
        InstallSources({pears, {5, QStringLiteral("USDA SR28"), {{QStringLiteral("Tea, black"), 501}}}});
        window = std::make_unique<FDDBuilder>();
        window->Init(*session);
        window->show();
        Search();

        EXPECT_EQ(window->List2()->count(), c.shown);
        const int more = Candidates().indexOf(QStringLiteral("-- more --"));
        EXPECT_EQ(more, c.morePlace);
        if (more < 0)
            continue;
        EXPECT_EQ(window->CandidateKeys().value(more), QString()) << "names no food";
        // Ticked, it is no part of the mapping.
        Tick(more);
        Tick(0);
        window->close();
        const QStringList stored = Rows(path, QStringLiteral("SELECT FoodID FROM DocFoods WHERE Id=%1").arg(pear));
        EXPECT_EQ(stored, QStringList{QStringLiteral("5000")});
        window.reset();
    }
}

TEST_F(MatchWindow, DeleteAllAndMarkAsApprovedWorkOnWhatIsListed)
{
    const int32_t apple = AddDescription(study, QStringLiteral("apple,raw"));
    const int32_t beef = AddDescription(study, QStringLiteral("beef,canned"));
    const int32_t bread = AddDescription(study, QStringLiteral("bread,white"));
    AddDocFood(study, apple, 0, QStringLiteral("30:3001"), QStringLiteral("Apple, raw"), kAuto);
    AddDocFood(study, beef, 0, QStringLiteral("30:3003"), QStringLiteral("Beef in gravy, canned"), kAuto);
    AddDocFood(study, bread, 0, QStringLiteral("30:3005"), QStringLiteral("AU07: BREAD, WHITE"), kUser);
    OpenWindow();
    EXPECT_FALSE(window->MarkAsApprovedCmd()->isEnabled()) << "not under All";

    // Mark As Approved under Default Mappings: No first, then Yes.
    ChooseFilter(QStringLiteral("Default Mappings"));
    ASSERT_TRUE(window->MarkAsApprovedCmd()->isEnabled());
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("apple,raw"), QStringLiteral("beef,canned")}));
    {
        SessionTest::Boxes no([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultNo; });
        Press(window->MarkAsApprovedCmd());
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_EQ(SessionTest::Boxes::Flat(no.shown[0].text), QStringLiteral("WARNING: Are you sure...?"));
    }
    EXPECT_EQ(session->FolderIdFromName(QStringLiteral("Foods-Approved")), -1);
    Press(window->MarkAsApprovedCmd());
    const int32_t approved = session->FolderIdFromName(QStringLiteral("Foods-Approved"));
    ASSERT_NE(approved, -1);
    EXPECT_EQ(session->DocFolderID(apple), approved);
    EXPECT_EQ(session->DocFolderID(beef), approved);
    EXPECT_EQ(session->DocFolderID(bread), kFoodsFolderId);
    EXPECT_EQ(Listed(), QStringList());
    ChooseFilter(QStringLiteral("All"));
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("bread,white")});
    EXPECT_FALSE(window->MarkAsApprovedCmd()->isEnabled());
    // The folder is made once and used again.
    ChooseFilter(QStringLiteral("User Mapped"));
    Press(window->MarkAsApprovedCmd());
    EXPECT_EQ(session->DocFolderID(bread), approved);

    // Delete All asks, deletes every default mapping and leaves the list as shown.
    Execute(study, QStringLiteral("UPDATE Documents SET FolderID=100 WHERE ID IN (%1, %2, %3)").arg(apple).arg(beef).arg(bread));
    ChooseFilter(QStringLiteral("Default Mappings"));
    ASSERT_EQ(window->List()->count(), 2);
    boxes.shown.clear();
    Press(window->DeleteAllCmd());
    EXPECT_EQ(boxes.Count(QStringLiteral("all default mappings will be deleted")), 1);
    EXPECT_EQ(Stored(apple), QStringList());
    EXPECT_EQ(Stored(beef), QStringList());
    EXPECT_EQ(Stored(bread).size(), 1);
    EXPECT_EQ(window->List()->count(), 2) << "not reloaded";
}

TEST_F(MatchWindow, ADatabaseThatIsNoStudyListsNothing)
{
    const QString other = MakeStudy(QStringLiteral("Foods.CXB"));
    AddDescription(other, QStringLiteral("apple,raw"));
    OpenWindow(other);
    EXPECT_EQ(boxes.Count(QStringLiteral("invalid database.")), 2) << "binding, then the list load";
    EXPECT_EQ(window->List()->count(), 0);
    EXPECT_FALSE(window->GoTimer()->isActive()) << "no candidate search";
    Press(window->AcceptCmd());
    EXPECT_EQ(Rows(other, QStringLiteral("SELECT COUNT(*) FROM DocFoods")), QStringList{QStringLiteral("0")});
}

TEST_F(MatchWindow, TheListsFollowTheWindowsEdges)
{
    OpenWindow();
    struct Case {
        int width, height;
    };
    for (const Case &c : {Case{1000, 800}, Case{1400, 1100}, Case{120, 90}}) {
        window->resize(c.width, c.height);
        for (int i = 0; i < 100 && window->size() != QSize(c.width, c.height); ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(window->size(), QSize(c.width, c.height));
        QWidget *usage = window->UsageList();
        QWidget *list = window->List();
        QWidget *list2 = window->List2();
        EXPECT_EQ(usage->x(), 0);
        EXPECT_EQ(usage->y(), std::max(0, window->height() - usage->height()));
        EXPECT_EQ(usage->width(), list->width());
        EXPECT_EQ(list->x(), 0);
        EXPECT_EQ(list->height(), std::max(0, usage->y() - list->y()));
        EXPECT_EQ(list2->width(), std::max(0, window->width() - list2->x()));
        EXPECT_EQ(list2->height(), std::max(0, window->height() - list2->y()));
    }
}

} // namespace
