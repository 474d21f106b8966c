// "Create local copies now...": each data-source food used by a document
// becomes one document "<name> *" of the chosen folder, mapped to the food,
// and every use of the food is pointed at it; copies already there are reused,
// foods that cannot be named are passed over, and a stop keeps what was made.
#include "tests/document/DocumentDatabase.h"
#include "tests/session/FoodNamesTestSupport.h"

#include "dbdialogs/LocalCopies.h"
#include "session/DatabaseControls.h"

#include <QObject>

using namespace DocumentTest;

namespace {

// Gives LocalCopies the session it works on without any window behind it. It shares ownership of
// the session, so the raw pointer from DBClass() stays good for as long as this object lives.
class CopiesControl : public DatabaseControl {
public:
    explicit CopiesControl(std::shared_ptr<::DBClass> session) : session_(std::move(session)) {}
    // Dereferences the session unchecked, so a control may only be built once a database is open.
    QString DatabasePath() const override { return session_->DatabasePath(); }
    ::DBClass *DBClass() const override { return session_.get(); }
    std::shared_ptr<::DBClass> SharedSession() const override { return session_; }
    QObject *ControlObject() override { return &object_; }

private:
    std::shared_ptr<::DBClass> session_;
    QObject object_;
};

// Stops once the given number of pairs is done (never with -1).
class StoppingProgress : public LocalCopiesProgress {
public:
    // With 1, IsStopped() turns true after the first Increment(), as done is then 1. With -1 the
    // test on stopAfter_ fails first, and the run goes to its end.
    explicit StoppingProgress(int stopAfter = -1) : stopAfter_(stopAfter) {}
    void Start(int maximum) override { this->maximum = maximum; }
    void Increment() override { ++done; }
    bool IsStopped() override { return stopAfter_ >= 0 && done >= stopAfter_; }
    int maximum = 0;
    int done = 0;

private:
    int stopAfter_;
};

constexpr int32_t kCopyTemplate = 11;
constexpr int32_t kCopiesFolder = 20;
constexpr int32_t kGardenSource = 3;
// SetUp adds no source under this ID, so a use that names it belongs to a source that is not
// installed.
constexpr int32_t kGoneSource = 77;

class LocalCopiesTest : public ::testing::Test {
protected:
    // Lays down the target folder, the template and one source of three foods before any session
    // is opened. A failed ASSERT here also keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (?, ?, 0, False)"),
                         {kCopiesFolder, QStringLiteral("Local copies")});
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (?, ?, ?, 1)"),
                         {kCopyTemplate, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId});
        // The foods' IDs matter to the tests: 2 has an apostrophe in its name, and 9 is left out
        // so that it can stand for a food the source lacks.
        server->Add(kGardenSource, QStringLiteral("Garden"), QStringLiteral("GRD"),
                    {{1, QStringLiteral("Carrot, raw")}, {2, QStringLiteral("Baker's yeast")}, {3, QStringLiteral("Leek")}});
    }
    // A test may have opened no session or closed it already, hence both checks. Closing happens
    // here, before the fixture's server and database are destroyed.
    void TearDown() override
    {
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }

    // A document holding one row per (food, data source) use.
    void addUser(int32_t id, const QVector<QPair<int32_t, int32_t>> &uses)
    {
        // Every use is stored with the food name "as picked", which marks a row the conversion has
        // not touched: uses() shows it as "3/as picked".
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                        "VALUES (?, ?, ?, ?, 1)"),
                         {id, QStringLiteral("Dish %1").arg(id), ProgramDatabase::MyDocumentsFolderId, kCopyTemplate});
        int16_t seq = 0;
        for (const auto &[food, source] : uses)
            database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, FoodDSID, FoodName, Qty) "
                                            "VALUES (?, ?, ?, ?, ?, '1 g')"),
                             {id, ++seq, food, source, QStringLiteral("as picked")});
    }

    // Returns the number of documents created, not of uses moved. The database is opened only
    // where there is no session yet, so tests add their rows first and then call this.
    int run(StoppingProgress &progress, int32_t folder = kCopiesFolder)
    {
        if (!database.Session())
            database.Open();
        CopiesControl control(database.Session());
        return LocalCopies::RunCommand(control, kCopyTemplate, folder, QString(), progress);
    }
    int run()
    {
        StoppingProgress progress;
        return run(progress);
    }

    // One line per document in the target folder, as name, mapping and calculation method: "Leek
    // *|3:3|1" is food 3 of source 3. Sorting by name makes the order independent of the order of
    // creation.
    QStringList copies()
    {
        return database.Column(QStringLiteral("SELECT Name & '|' & MapTo & '|' & CalcMethod AS R FROM Documents "
                                              "WHERE FolderID=%1 ORDER BY Name")
                                   .arg(kCopiesFolder),
                               QStringLiteral("R"));
    }
    // Each use as "local/named" when it names a document of the database by
    // that document's name, else "<data source>/<name>", in row order.
    QStringList uses()
    {
        // The left join keeps uses whose food is no document here. It matches on the ID alone, and
        // a source's food can have the same number as a document, so the loop below checks the
        // source and name too.
        const QString sql = QStringLiteral("SELECT f.FoodDSID AS S, f.FoodName AS F, d.Name AS D FROM DocFoods AS f "
                                           "LEFT JOIN Documents AS d ON d.ID = f.FoodID ORDER BY f.Id, f.SeqNo");
        // The query runs once per column. Ordering by document and row number gives the three
        // lists the same order, so one index means one use in all of them.
        const QStringList sources = database.Column(sql, QStringLiteral("S"));
        const QStringList names = database.Column(sql, QStringLiteral("F"));
        const QStringList documents = database.Column(sql, QStringLiteral("D"));
        QStringList out;
        // A use counts as moved only if its source is null and its stored name equals the
        // document's. A null source with an outdated name would show as "<null>/" and that name,
        // and fail the comparison.
        for (qsizetype i = 0; i < sources.size(); ++i)
            out << (sources[i] == QLatin1String("<null>") && names[i] == documents[i]
                        ? QStringLiteral("local/named")
                        : sources[i] + QLatin1Char('/') + names[i]);
        return out;
    }
    // Boxes pile up over a test, so only the newest is compared; an empty text means none was
    // shown.
    QString lastBox() { return database.Boxes().shown.empty() ? QString() : Boxes::Flat(database.Boxes().shown.back().text); }

    DocumentDatabase database;
    FoodNamesTest::InstalledServer server;
};

using SessionTest::Boxes;

TEST_F(LocalCopiesTest, TwoFoodsInThreeRowsGiveTwoMappedCopiesAndEveryRowMoves)
{
    // Food 1 is used in two documents, yet the result is two copies: one for each pair of food and
    // source, not one for each row.
    addUser(301, {{1, kGardenSource}, {3, kGardenSource}});
    addUser(302, {{1, kGardenSource}});
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(copies(), (QStringList{QStringLiteral("Carrot, raw *|3:1|1"), QStringLiteral("Leek *|3:3|1")}));
    EXPECT_EQ(uses(), (QStringList(3, QStringLiteral("local/named"))));
    EXPECT_EQ(lastBox(), QStringLiteral("Conversion complete. 2 documents created."));
}

TEST_F(LocalCopiesTest, ARunAfterTheFirstFindsNothingToConvert)
{
    addUser(301, {{3, kGardenSource}});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(lastBox(), QStringLiteral("Conversion complete. 1 document created."));
    // The first run left the use with a null source, so the second has no data-source food to
    // find.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(lastBox(), QStringLiteral("No ingredients need to be converted."));
    EXPECT_EQ(copies().size(), 1);
}

TEST_F(LocalCopiesTest, ANameWithAQuoteIsLookedUpAndStoredAsItIs)
{
    addUser(301, {{2, kGardenSource}, {2, kGardenSource}});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(copies(), QStringList{QStringLiteral("Baker's yeast *|3:2|1")});
    EXPECT_EQ(uses(), (QStringList(2, QStringLiteral("local/named"))));
    // The look-up finds the copy by its quoted name: a new use reuses it.
    database.Session()->CloseDB();
    // The session is closed before this row is added, and the test reopens the file itself because
    // run() only looks at whether a session exists.
    addUser(302, {{2, kGardenSource}});
    database.Open();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(copies().size(), 1);
    EXPECT_EQ(uses(), (QStringList(3, QStringLiteral("local/named"))));
}

TEST_F(LocalCopiesTest, ACopyAlreadyInTheFolderIsReusedAndNotCounted)
{
    // The name and the mapping "3:3" are what a run would have given the copy itself; ID 500 shows
    // below that the use was pointed at this very document.
    database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, MapTo, DocType) VALUES (?, ?, ?, ?, 1)"),
                     {500, QStringLiteral("Leek *"), kCopiesFolder, QStringLiteral("3:3")});
    addUser(301, {{3, kGardenSource}});
    // The use does move, but nothing was created, so the count is 0 and the report is the one for
    // no conversion.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(database.Column(QStringLiteral("SELECT FoodID FROM DocFoods"), QStringLiteral("FoodID")),
              QStringList{QStringLiteral("500")});
    EXPECT_EQ(lastBox(), QStringLiteral("No ingredients need to be converted."));
}

TEST_F(LocalCopiesTest, AFoodTheSourceNoLongerHoldsIsPassedOver)
{
    // The unknown food comes first, so the second use also shows that passing one over does not
    // end the run.
    addUser(301, {{9, kGardenSource}, {1, kGardenSource}});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(uses(), (QStringList{QStringLiteral("3/as picked"), QStringLiteral("local/named")}));
}

TEST_F(LocalCopiesTest, AFoodOfASourceNotInstalledGetsACopyNamedForTheMissingSource)
{
    // Unlike an unknown food of an installed source, this use is converted: the copy's name is
    // built from the pair 77:5, which its mapping keeps.
    addUser(301, {{5, kGoneSource}});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(copies(), QStringList{QStringLiteral("unknown:datasource is missing <77:5> *|77:5|1")});
    EXPECT_EQ(uses(), QStringList{QStringLiteral("local/named")});
}

TEST_F(LocalCopiesTest, AStopKeepsTheCopiesMadeAndReportsThem)
{
    addUser(301, {{1, kGardenSource}, {2, kGardenSource}, {3, kGardenSource}});
    StoppingProgress progress(1);
    EXPECT_EQ(run(progress), 1);
    // The maximum counts all three pairs although only one was done. Which food was copied is left
    // open; only the number is checked.
    EXPECT_EQ(progress.maximum, 3);
    EXPECT_EQ(copies().size(), 1);
    EXPECT_EQ(lastBox(), QStringLiteral("Conversion complete. 1 document created."));
}

TEST_F(LocalCopiesTest, APostInterviewDatabaseIsRefused)
{
    // The column is added here because the test database lacks it, and it is set before run()
    // opens the session.
    database.Execute(QStringLiteral("ALTER TABLE Properties ADD COLUMN IsPIPDatabase BIT"));
    database.Execute(QStringLiteral("UPDATE Properties SET IsPIPDatabase=True"));
    addUser(301, {{1, kGardenSource}});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(lastBox(), QStringLiteral("Cannot perform operation for special databases"));
    EXPECT_EQ(uses(), QStringList{QStringLiteral("3/as picked")});
}

TEST_F(LocalCopiesTest, MissingChoicesStopBeforeAnythingIsMade)
{
    addUser(301, {{1, kGardenSource}});
    database.Open();
    CopiesControl control(database.Session());
    StoppingProgress progress;
    // The folder is passed as a variable because the call can write a new folder's ID back into
    // it, as the next test shows.
    int32_t noFolder = -1;
    // Both choices are absent here, and the box names the template: that check comes first. The
    // result's ran flag tells a refusal from a run that created nothing.
    EXPECT_FALSE(LocalCopies::CreateLocalCopies(control, -1, noFolder, QString(), progress).ran);
    EXPECT_EQ(lastBox(), QStringLiteral("No local documents template has been specified. This must be specified first."));
    EXPECT_FALSE(LocalCopies::CreateLocalCopies(control, kCopyTemplate, noFolder, QStringLiteral("   "), progress).ran);
    EXPECT_EQ(lastBox(),
              QStringLiteral("No local documents folder has been specified or the folder cannot be created."));
    EXPECT_EQ(uses(), QStringList{QStringLiteral("3/as picked")});
}

TEST_F(LocalCopiesTest, AFolderNameTypedButNotYetThereIsCreatedForTheCopies)
{
    addUser(301, {{1, kGardenSource}});
    database.Open();
    CopiesControl control(database.Session());
    StoppingProgress progress;
    int32_t folder = -1;
    // The typed name has a space at each end; the folder is stored without them.
    EXPECT_EQ(LocalCopies::CreateLocalCopies(control, kCopyTemplate, folder, QStringLiteral(" Copied foods "), progress).created,
              1);
    // Fatal on failure, since both queries below are built from this ID.
    ASSERT_NE(folder, -1);
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Name FROM Folders WHERE ID=%1").arg(folder), QStringLiteral("Name")),
              QStringList{QStringLiteral("Copied foods")});
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Name FROM Documents WHERE FolderID=%1").arg(folder),
                              QStringLiteral("Name")),
              QStringList{QStringLiteral("Carrot, raw *")});
}

// The wording depends on the count alone, so no database is needed. The 11 guards against choosing
// the singular by the last digit.
TEST(LocalCopiesReport, SaysHowManyWereMadeInTheRightNumber)
{
    const struct {
        int created;
        const char *text;
    } cases[] = {
        {0, "No ingredients need to be converted."},
        {1, "Conversion complete. 1 document created."},
        {2, "Conversion complete. 2 documents created."},
        {11, "Conversion complete. 11 documents created."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalCopies::ReportText(c.created), QString::fromLatin1(c.text)) << c.created;
}

} // namespace
