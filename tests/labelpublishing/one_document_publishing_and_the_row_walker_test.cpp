// Publishing one saved recipe into its database's label tables leaves every
// other document's rows, and the all-documents form gives the same tables each
// time; the document row walker's initialisation is a fatal report and its
// text is always empty.
#include "PublishedRecipes.h"

#include "tests/support/TestSupport.h"
#include "labelpublishing/SpecPublisher.h"
#include "labelpublishing/XMLSerializer.h"

namespace PublishTest {
namespace {

// Records the maximum and the position for the checks. The value -1 means that the publisher has
// not set anything yet, and SetMax puts the position back to 0, so one object can follow several
// runs in turn.
struct CountingProgress : PublishProgress {
    int32_t max = -1, value = -1;
    void SetMax(int32_t m) override { max = m, value = 0; }
    int32_t Max() const override { return max; }
    void start() override {}
    void SetValue(int32_t v) override { value = v; }
    void Increment() override { ++value; }
    void SetActionName(const QString &) override {}
};

// Each test starts from a full publication into the program's own database, numeric columns
// included. A later one-document publication leaves those columns Null, which makes a rewritten
// row easy to tell from an untouched one.
class OneDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddSharedRecipes(db);
        // The one-document publisher finds nutrient columns by name only.
        db.Labels().Def(Id::Energy).OriginalName = QStringLiteral("Energy");
        program = db.Session().DB();
        // The tables take their column names from OriginalName, so the name has to be changed
        // before this call. It gives Energy_PerServe here, where the unchanged name gives
        // EnergyKJ_PerServe.
        db.Session().CreateLabelInfoTables(*program, true);
        PublishLabelsSettings settings;
        settings.destination = program;
        PublishLabels(db.Session(), settings);
    }
    // Loads a saved recipe through the session. A failed load is recorded as a test failure, but
    // the document is still returned, since EXPECT_TRUE does not stop the caller.
    std::shared_ptr<DocumentClass> open(int32_t id)
    {
        auto doc = std::make_shared<DocumentClass>();
        doc->SetDB2(&db.Session());
        bool ok = false;
        doc->OpenDoc(id, false, true, ok);
        EXPECT_TRUE(ok);
        return doc;
    }
    // Gives the panel lines as text, such as "1002|1|Energy|100". The ORDER BY is needed because a
    // replaced document's rows may come back at another place. Sorted by DocID, Bread has the
    // indexes 0 to 3, Apple juice 4 and 5, and Crumble 6 and 7.
    QStringList lines(const QString &table = QStringLiteral("cx_labelnutrients"),
                      const QString &value = QStringLiteral("PerServeValue"))
    {
        return Rows(*program, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY DocID, SeqNo"),
                    {QStringLiteral("DocID"), QStringLiteral("SeqNo"), QStringLiteral("NutrientName"),
                     value});
    }

    // Declared before program, so it is destroyed after it: the fixture lets go of its database
    // handle while the database object still exists.
    PublishingDatabase db;
    std::shared_ptr<MyDatabase> program;
};

TEST_F(OneDocument, ReplacesOnlyItsOwnRowsWithoutTheNumericColumns)
{
    // Saved before the document is opened, so the loaded copy carries the new label name.
    db.Execute(QStringLiteral("UPDATE Documents SET LabelName='Sourdough' WHERE ID=1001"));
    SpecPublisher().PublishSpecificationFromDoc(open(kBread));
    // Bread's row shows the new name and has lost its folder, which this publisher leaves Null
    // although the full run had stored it. The other two rows keep their folders, so they were not
    // written again.
    EXPECT_EQ(Rows(*program, QStringLiteral("SELECT * FROM cx_labels ORDER BY DocID"),
                   {QStringLiteral("DocID"), QStringLiteral("LabelName"), QStringLiteral("Folder"),
                    QStringLiteral("Energy_PerServe")}),
              (QStringList{QStringLiteral("1001|Sourdough|<null>|500kJ (119Cal)"),
                           QStringLiteral("1002|Apple Juice|Bakery|100kJ (24Cal)"),
                           QStringLiteral("1004|Crumble|_x|200kJ (48Cal)")}));
    // The four Bread lines are new, as their empty PerServeValue shows.
    EXPECT_EQ(lines().mid(0, 4), (QStringList{QStringLiteral("1001|1|Energy|<null>"), QStringLiteral("1001|2|Protein|<null>"),
                                             QStringLiteral("1001|3|Fat, Total|<null>"),
                                             QStringLiteral("1001|4|Sodium|<null>")}));
    // Index 4 is the first line of Apple juice. It still holds the number 100 from the full run.
    EXPECT_EQ(lines().mid(4, 1), QStringList{QStringLiteral("1002|1|Energy|100")});
}

TEST_F(OneDocument, LeavesNoRowInTheSecondLinesTable)
{
    program->Execute(QStringLiteral("CREATE TABLE cx_labelnutrients2 (DocID LONG, RefID TEXT(255), RefID2 TEXT(255), "
                                    "NutrientName TEXT(50), SeqNo SHORT, PerServe TEXT(50), Per100g TEXT(50), "
                                    "Per100ml TEXT(50), DailyIntakePercent TEXT(50))"));
    // Stands for a line left by an earlier publication of Bread. Publishing Bread alone must
    // remove it and must not put new lines in its place.
    program->Execute(QStringLiteral("INSERT INTO cx_labelnutrients2 (DocID, NutrientName) VALUES (1001, 'Energy')"));
    SpecPublisher().PublishSpecificationFromDoc(open(kBread));
    EXPECT_TRUE(Rows(*program, QStringLiteral("SELECT * FROM cx_labelnutrients2"), {QStringLiteral("DocID")}).isEmpty());
    // Exactly four lines, so the old ones were deleted before the new ones were added and none is
    // doubled.
    EXPECT_EQ(Rows(*program, QStringLiteral("SELECT * FROM cx_labelnutrients WHERE DocID=1001"), {QStringLiteral("SeqNo")}),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

TEST_F(OneDocument, AMissingNutrientColumnRollsBackAndIsReported)
{
    // Collects the error reports for the checks below. The publisher catches the failure and
    // reports it, so the call itself returns normally.
    TestSupport::ExpectReports reports;
    const QStringList before = lines();
    // Set after the tables were made, so the publisher looks for columns that are not there and
    // fails partway through its update.
    db.Labels().Def(Id::Fat).IsMandatoryNutrient = true; // no Fat columns in cx_labels
    db.Execute(QStringLiteral("UPDATE Documents SET LabelName='Sourdough' WHERE ID=1001"));
    SpecPublisher().PublishSpecificationFromDoc(open(kBread));
    // This compares the numeric column too. Had the lines been deleted and written again without a
    // rollback, PerServeValue would now be Null for Bread and the lists would differ.
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(Rows(*program, QStringLiteral("SELECT * FROM cx_labels WHERE DocID=1001"), {QStringLiteral("LabelName")}),
              QStringList{QStringLiteral("Bread Label")});
    // Ends the test when the count is wrong, because the next line reads the first signature.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures()[0].contains(QStringLiteral("-F-SpecPublisher.UpdateXX-E3265")))
        << reports.Signatures()[0].toStdString();
}

TEST_F(OneDocument, TwoAllDocumentRunsGiveTheSameTables)
{
    program->Execute(QStringLiteral("CREATE TABLE cx_labelnutrients2 (DocID LONG, RefID TEXT(255), RefID2 TEXT(255), "
                                    "NutrientName TEXT(50), SeqNo SHORT, PerServe TEXT(50), Per100g TEXT(50), "
                                    "Per100ml TEXT(50), DailyIntakePercent TEXT(50))"));
    CountingProgress progress;
    SpecPublisher().PublishAllSpecifications(db.Session(), progress);
    // The text column PerServe is compared because the second table has no PerServeValue column.
    const QString t1 = QStringLiteral("cx_labelnutrients"), t2 = QStringLiteral("cx_labelnutrients2"),
                  v = QStringLiteral("PerServe");
    const QStringList first = lines(t1, v) + lines(t2, v);
    // The second run meets tables that are already filled, so rows that were added without
    // clearing the old ones would show up as doubled lines.
    SpecPublisher().PublishAllSpecifications(db.Session(), progress);
    EXPECT_EQ(lines(t1, v) + lines(t2, v), first);
    EXPECT_EQ(lines(t2, v), lines(t1, v));
    // Two lines of Apple juice, four of Bread and two of Crumble.
    EXPECT_EQ(lines(t1, v).size(), 2 + 4 + 2);
    EXPECT_EQ(progress.max, 3);
    // One step a document. SetMax starts the second run at 0 again; without that the position
    // would be 6.
    EXPECT_EQ(progress.value, 3);
}

TEST(TheRowWalker, MakesItsFatalReportAndReadsEmpty)
{
    PublishingDatabase db;
    db.AddRecipe(2001, QStringLiteral("Scone"), Folder::Marked, {{Id::Energy, 300}});
    // Inserted in reverse order of SeqNo; both rows must be counted for the recipe.
    db.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (2001, 2, 'Milk', '1 cup')"));
    db.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (2001, 1, 'Flour', '2 cups')"));
    TestSupport::ExpectReports reports;
    XMLSerializer serializer;
    // A text set beforehand must not come back from xml(), which the check below expects to be
    // empty.
    serializer.setxml(QStringLiteral("<x/>"));
    serializer.Init(&db.Session(), 2001);
    // The two initialisation calls together make one report, not one each.
    serializer.Init1();
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures()[0].contains(QStringLiteral("F-XMLS873461"))) << reports.Signatures()[0].toStdString();
    EXPECT_EQ(serializer.xml(), QString());
    // Where the report returns, the rows are walked and nothing is written.
    EXPECT_EQ(serializer.WalkedTables(), (QStringList{QStringLiteral("Documents:1"), QStringLiteral("DocFoods:2"),
                                                      QStringLiteral("DocMeasures:0"), QStringLiteral("DocNutrients:0")}));
}

} // namespace
} // namespace PublishTest
