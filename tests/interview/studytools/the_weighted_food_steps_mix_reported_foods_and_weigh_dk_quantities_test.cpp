// The weighted foods of "don't know" and "other" answers: an empty local food
// "<head>,DK" becomes 100 g of the foods reported under its head, shared as
// often as each was reported; the same for "<head>,Other". The quantity "DK"
// becomes a measure of the foods reported with it, weighed from their other
// reported quantities.
#include "StudyDatabase.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/Workspace.h"
#include "document/calc/DocumentCalculationService.h"
#include "tests/common/PrintQString.h"
#include "tests/support/TestSupport.h"

#include <QLocale>

namespace the_weighted_food_steps_mix_reported_foods {
namespace {

using namespace StudyTest;

// Refuses every row added to DocFoods after the first.
const QString kWeightedOneRowOnly = QStringLiteral(
    "CREATE TRIGGER OneRowOnly BEFORE INSERT ON DocFoods WHEN (SELECT COUNT(*) FROM DocFoods) > 0 "
    "BEGIN SELECT RAISE(ABORT, 'refused'); END");

// While one lives, numbers are the user's German ones, in Qt and in the C runtime.
class WeightedGermanNumbers {
public:
    // Both members are initialised before this body runs, so before_ already holds the earlier
    // default locale when the German one replaces it. Taking the copy after setDefault would make
    // the destructor restore German.
    WeightedGermanNumbers() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~WeightedGermanNumbers() { QLocale::setDefault(before_); }

private:
    TestSupport::CommaNumericLocale comma_;
    QLocale before_;
};

// The steps read from one database and write to another: reports and quantities go into a single
// diet record of the study, while the weighted foods and the DK measures are read back from the
// local foods database.
class WeightedFoodSteps : public StudyDatabase {
protected:
    void SetUp() override
    {
        // The base class has to set up the study first, because AddRecord writes into it.
        StudyDatabase::SetUp();
        // The weights of quantities come from the document calculation.
        InstallDocumentCalculation();
        record_ = AddRecord(QStringLiteral("12345"));
    }

    // Rows of the study's diet record naming the food, pointing at a local food
    // (data source 80 unless another is given).
    void Report(const QString &name, int count, int32_t food, const QString &note = {}, int dataSource = 80)
    {
        // The food key joins data source and id, so food 601 is reported as "80:601".
        const FoodRow row{name, QStringLiteral("1 serve"), {}, note,
                          QString::number(dataSource) + QLatin1Char(':') + QString::number(food)};
        AddRows(StudyPath(), record_, QVector<FoodRow>(count, row));
    }
    // A row of the diet record with a quantity; the food key as FoodRow takes it.
    void Quantity(const QString &qty, const QString &food)
    {
        // "501" is a key by id alone, "12:502" names a data source too, and an empty key leaves
        // the row without a food.
        AddRows(StudyPath(), record_, {{QStringLiteral("Bread"), qty, {}, {}, food}});
    }

    // A weighted food's rows: SeqNo, name, quantity, food, data source, day, meal, note.
    QStringList Ingredients(int32_t food)
    {
        // Generated rows have no data source, day or meal, which shows as three empty fields
        // between the food id and the note.
        return Rows(LocalFoodsPath(), QStringLiteral("SELECT SeqNo, FoodName, Qty, FoodID, fooddsid, Day, Meal, Note "
                                                     "FROM DocFoods WHERE Id=%1 ORDER BY SeqNo")
                                          .arg(food));
    }
    // Leaves out the food id, for tests in which the name, share and note are enough to tell the
    // rows.
    QStringList Shares(int32_t food)
    {
        return Rows(LocalFoodsPath(),
                    QStringLiteral("SELECT SeqNo, FoodName, Qty, Note FROM DocFoods WHERE Id=%1 ORDER BY SeqNo")
                        .arg(food));
    }
    QStringList DKMeasures()
    {
        // A measure with no weight yet shows an empty middle field, as in "501||$AUTO$".
        return Rows(LocalFoodsPath(), QStringLiteral("SELECT Id, EPWeight, Description FROM DocMeasures "
                                                     "WHERE Measure='DK' ORDER BY Id"));
    }

    int32_t record_ = 0;
};

TEST_F(WeightedFoodSteps, ADKFoodBecomesTheFoodsReportedUnderItsHeadInSharesOfTheirReports)
{
    // Stored texts don't follow the user's decimal comma.
    WeightedGermanNumbers german;
    const int32_t dk = AddLocalFood(QStringLiteral("Bread,White,DK"));
    const int32_t sliced = AddLocalFood(QStringLiteral("Bread,White,Sliced"));
    const int32_t toast = AddLocalFood(QStringLiteral("Bread,White,Toast"));
    Report(QStringLiteral("Bread,White,Sliced"), 30, sliced);
    Report(QStringLiteral("Bread,White,Toast"), 10, toast);
    // Not counted: the weighted food itself, also qualified or branded, the
    // other kind, and rows that a step generated.
    Report(QStringLiteral("Bread,White,DK"), 4, dk);
    // The ids here differ from the weighted food's own, so the name has to give these rows away as
    // reports of it.
    Report(QStringLiteral("Bread,White,DK,<-x->"), 4, 901);
    Report(QStringLiteral("Bread,White,DK::Acme"), 4, 902);
    Report(QStringLiteral("Bread,White,Other"), 4, 903);
    // By its name this row would count. The marker in its note keeps it out, so that generated
    // rows don't feed later weightings.
    Report(QStringLiteral("Bread,White,Roll"), 4, 904, QStringLiteral("$AUTO-DK$  R=4"));
    Open();
    tasks->GenerateDKFoodWeightings();

    // 30 and 10 make 40 counted reports, so the shares are 30/40 and 10/40 of 100 g. Had just one
    // of the excluded groups of four been counted, the first share would be 30/44, or 68.182 g.
    // Generated rows are numbered from 0, and R holds the number of reports.
    const QStringList expected{
        QStringLiteral("0|Bread,White,Sliced|75.000 g|%1||||$AUTO-DK$  R=30").arg(sliced),
        QStringLiteral("1|Bread,White,Toast|25.000 g|%1||||$AUTO-DK$  R=10").arg(toast),
    };
    EXPECT_EQ(Ingredients(dk), expected);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
    EXPECT_EQ(boxes.Count(QStringLiteral("invalid dsid")), 0);
    EXPECT_EQ(progress.maxima, QList<int32_t>{1});
    EXPECT_EQ(progress.increments, 1);

    // A second run empties the food and builds it again.
    Open();
    tasks->GenerateDKFoodWeightings();
    // The same two rows again show that the run replaces its earlier rows; appending would leave
    // four.
    EXPECT_EQ(Ingredients(dk), expected);
}

TEST_F(WeightedFoodSteps, TheHeadIsTheNameBeforeTheLastKindOfItsBase)
{
    TestSupport::ExpectReports reports;
    // In "Cereal,DK,Flakes" the head is "Cereal", and what follows the kind doesn't narrow the
    // match: "Cereal,Oat" counts as well. Read as patterns, "#" would match the 5 of "51" and
    // "[iced]" the single letter i, so the pizza and the cake would each get two rows of 50 g.
    // Rows are not sorted by name, as Plum comes before Fig.
    const struct {
        const char *food;
        std::vector<std::pair<const char *, int>> reported;
        QStringList shares;
    } cases[] = {
        {"Cereal,DK,Flakes",
         {{"Cereal,Corn,Flakes", 3}, {"Cereal,Oat", 1}},
         {"0|Cereal,Corn,Flakes|75.000 g|$AUTO-DK$  R=3", "1|Cereal,Oat|25.000 g|$AUTO-DK$  R=1"}},
        {"Jam,dk", {{"Jam,Plum", 2}, {"Jam,Fig", 1}},
         {"0|Jam,Plum|66.667 g|$AUTO-DK$  R=2", "1|Jam,Fig|33.333 g|$AUTO-DK$  R=1"}},
        // The qualifier is no part of the head; the weighted food's own
        // qualified and branded reports are not counted.
        {"Tea,DK,<-herbal->",
         {{"Tea,Green", 1}, {"Tea,DK", 2}, {"Tea,DK,<-mint->", 2}, {"Tea,DK::Lipton", 2}},
         {"0|Tea,Green|100.000 g|$AUTO-DK$  R=1"}},
        // Pattern characters of a name are plain text.
        {"Pizza,#1,DK", {{"Pizza,#1,Large", 1}, {"Pizza,51,Large", 1}}, {"0|Pizza,#1,Large|100.000 g|$AUTO-DK$  R=1"}},
        {"Cake,[iced],DK", {{"Cake,[iced],Slice", 1}, {"Cake,i,Slice", 1}},
         {"0|Cake,[iced],Slice|100.000 g|$AUTO-DK$  R=1"}},
        {"Rice,DK", {}, {}},
        // The kind stands only in the brand: the food has no head.
        {"Soup::Acme,DK", {{"Soup,Tomato", 1}}, {}},
    };
    std::vector<int32_t> foods;
    int32_t reportedId = 500;
    // All the foods are built in a single run, so each case needs a head of its own; with a shared
    // head, the reports of one case would count in another.
    for (const auto &c : cases) {
        foods.push_back(AddLocalFood(QString::fromLatin1(c.food)));
        for (const auto &[name, count] : c.reported)
            Report(QString::fromLatin1(name), count, ++reportedId);
    }
    Open();
    tasks->GenerateDKFoodWeightings();
    for (size_t i = 0; i < foods.size(); ++i) {
        SCOPED_TRACE(cases[i].food);
        EXPECT_EQ(Shares(foods[i]), cases[i].shares);
    }
    // The run makes one report for the whole table, and the foods that can be built are filled all
    // the same.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("PIPT62832")));
}

TEST_F(WeightedFoodSteps, DeletedTemplatedRecordsAndHandMadeFoodsArePassedOver)
{
    // These foods share one name, so the name can't be what rules them out. The first two differ
    // from an ordinary local food by their folder, and the third is a plain document added without
    // a template.
    const int32_t deleted = AddLocalFood(QStringLiteral("Bread,White,DK"), ProgramDatabase::DeletedItemsFolderId);
    const int32_t templated = AddLocalFood(QStringLiteral("Bread,White,DK"), 1);
    const int32_t record =
        AddDocument(LocalFoodsPath(), QStringLiteral("Bread,White,DK"), ProgramDatabase::MyDocumentsFolderId);
    const int32_t byHand = AddLocalFood(QStringLiteral("Bread,White,DK"));
    AddRows(LocalFoodsPath(), byHand, {{QStringLiteral("Bread,White,Toast"), QStringLiteral("100 g"), {},
                                        QStringLiteral("by hand"), QStringLiteral("77")}});
    Report(QStringLiteral("Bread,White,Sliced"), 3, 601);
    Open();
    tasks->GenerateDKFoodWeightings();
    for (const int32_t food : {deleted, templated, record})
        EXPECT_TRUE(Ingredients(food).isEmpty()) << food;
    // A food that already has rows is left alone unless they came from an earlier run: "by hand"
    // lacks the "$AUTO-DK$" marker. The row keeps the number 1 it was added with.
    EXPECT_EQ(Shares(byHand), QStringList{QStringLiteral("1|Bread,White,Toast|100 g|by hand")});
    // A maximum of 0 shows that the four are ruled out before the loop starts, not skipped inside
    // it.
    EXPECT_EQ(progress.maxima, QList<int32_t>{0});
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
}

TEST_F(WeightedFoodSteps, ADeveloperRunStopsAfterSixteenFoods)
{
    for (int i = 1; i <= 20; ++i) {
        // The number is padded to two digits so that the order by name is also the order of
        // adding: Food02 before Food10.
        const QString head = QStringLiteral("Food%1").arg(i, 2, 10, QLatin1Char('0'));
        AddLocalFood(head + QStringLiteral(",DK"));
        Report(head + QStringLiteral(",Plain"), 1, 700 + i);
    }
    Open();
    // The switch is global to the process, so it is turned off again before other tests run.
    DebugMod::DeveloperMode = true;
    tasks->GenerateDKFoodWeightings();
    DebugMod::DeveloperMode = false;
    QStringList first16;
    for (int i = 1; i <= 16; ++i)
        first16 << QStringLiteral("Food%1,DK").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(Rows(LocalFoodsPath(), QStringLiteral("SELECT DISTINCT d.Name FROM DocFoods f INNER JOIN Documents d "
                                                    "ON d.ID=f.Id ORDER BY d.Name")),
              first16);
    // The maximum is set from all 20 foods before the limit applies, so the progress of such a run
    // ends at 16 of 20.
    EXPECT_EQ(progress.maxima, QList<int32_t>{20});
    EXPECT_EQ(progress.increments, 16);
}

TEST_F(WeightedFoodSteps, AReportedFoodOfAnotherDataSourceIsToldAndAddedAllTheSame)
{
    const int32_t dk = AddLocalFood(QStringLiteral("Bread,White,DK"));
    Report(QStringLiteral("Bread,White,Sliced"), 3, 42, {}, 12);
    Report(QStringLiteral("Bread,White,Toast"), 1, 601);
    Open();
    tasks->GenerateDKFoodWeightings();
    // One message for the food, though three rows report it.
    EXPECT_EQ(boxes.Count(QStringLiteral("invalid dsid")), 1);
    EXPECT_EQ(Ingredients(dk), (QStringList{QStringLiteral("0|Bread,White,Sliced|75.000 g|42||||$AUTO-DK$  R=3"),
                                            QStringLiteral("1|Bread,White,Toast|25.000 g|601||||$AUTO-DK$  R=1")}));
}

TEST_F(WeightedFoodSteps, AnOtherFoodIsBuiltLikeADKFoodAndLeavesTheDKFoodsAlone)
{
    const int32_t dk = AddLocalFood(QStringLiteral("Bread,White,DK"));
    const int32_t other = AddLocalFood(QStringLiteral("Bread,White,Other"));
    Report(QStringLiteral("Bread,White,Sliced"), 30, 601);
    Report(QStringLiteral("Bread,White,Toast"), 10, 602);
    Report(QStringLiteral("Bread,White,Other,<-x->"), 4, 603);
    Report(QStringLiteral("Bread,White,DK,Sliced"), 4, 604);
    Report(QStringLiteral("Bread,White,Roll"), 4, 605, QStringLiteral("$AUTO-Other$  R=4"));
    Open();
    tasks->GenerateDKFoodWeightings();
    // Taken between the two runs, so that the later comparison shows what the second step did to
    // the DK food.
    const QStringList dkRows = Shares(dk);
    tasks->GenerateOtherFoodWeightings();
    const QStringList expected{QStringLiteral("0|Bread,White,Sliced|75.000 g|$AUTO-Other$  R=30"),
                               QStringLiteral("1|Bread,White,Toast|25.000 g|$AUTO-Other$  R=10")};
    EXPECT_EQ(Shares(other), expected);
    EXPECT_EQ(Shares(dk), dkRows);
    // Two empty lists would also compare equal, so the DK rows must be shown to exist.
    EXPECT_FALSE(dkRows.isEmpty());
    Open();
    tasks->GenerateOtherFoodWeightings();
    EXPECT_EQ(Shares(other), expected);
}

TEST_F(WeightedFoodSteps, AWriteThatFailsRollsTheRunBackAfterTheEarlierRunWasEmptied)
{
    const int32_t dk = AddLocalFood(QStringLiteral("Bread,White,DK"));
    Report(QStringLiteral("Bread,White,Sliced"), 3, 601);
    Report(QStringLiteral("Bread,White,Toast"), 1, 602);
    Open();
    tasks->GenerateDKFoodWeightings();
    // Without rows from an earlier run, the empty result at the end would prove nothing.
    ASSERT_EQ(Ingredients(dk).size(), 2);
    tasks.reset();
    // The trigger comes after the first run, whose second row it would have refused. In the next
    // run the old rows are deleted, the first insert finds an empty table and passes, and the
    // second is refused.
    RawSqlite(LocalFoodsPath(), kWeightedOneRowOnly);
    Open();
    EXPECT_THROW(tasks->GenerateDKFoodWeightings(), CxError);
    // Level 0 means that the failed run left no transaction open. The emptying is not part of what
    // is rolled back; otherwise the two old rows would be back.
    EXPECT_EQ(Workspace::Level(), 0);
    tasks.reset();
    // The earlier run's rows went for good; the first row of this one went back.
    EXPECT_TRUE(Ingredients(dk).isEmpty());
}

TEST_F(WeightedFoodSteps, FoodsReportedWithTheQuantityDKGetADKMeasureOnce)
{
    const struct {
        const char *qty;
        const char *food;
    } rows[] = {
        {"DK", "501"}, {"1 dk", "501"}, {"DK cup", "501"}, // one measure for the three
        {"2 DK", "12:502"},                                 // a data-source food
        {"100 g", "503"},                                   // a known quantity
        {"dk", "504"},                                      // already has one
        {"DK", ""},                                         // names no food
    };
    for (const auto &r : rows)
        Quantity(QString::fromLatin1(r.qty), QString::fromLatin1(r.food));
    // This measure has its own weight and description, and both must survive the run.
    LocalFoods(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) "
                              "VALUES (504, 'DK', 40, 'by hand')"));
    Open();
    tasks->AppendDKQuantitiesAsCommonMeasures();
    // Food 501 gets a measure without a weight, marked "$AUTO$"; filling in the weight is left to
    // GenerateDKQuantityEPWeights. Foods 502 and 503 get none.
    const QStringList expected{QStringLiteral("501||$AUTO$"), QStringLiteral("504|40|by hand")};
    EXPECT_EQ(DKMeasures(), expected);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    // Seven rows make three steps, so progress doesn't count rows.
    EXPECT_EQ(progress.maxima, QList<int32_t>{3});
    EXPECT_EQ(progress.increments, 3);
    Open();
    tasks->AppendDKQuantitiesAsCommonMeasures();
    EXPECT_EQ(DKMeasures(), expected);
}

TEST_F(WeightedFoodSteps, ADKMeasureWeighsTheMeanOfTheFoodsKnownQuantities)
{
    WeightedGermanNumbers german;
    // TCount leaves out the DK rows but includes quantities that can't be weighed, which Missing
    // counts. The mean divides by the weighed ones only: 50 g and 100 g give 150/2 = 75, not
    // 150/3. With 10, 60 and 20 the stored weight is the mean 30, not the median 20. An even count
    // takes the middle of the two central values: (15 + 30)/2 = 22.5. With nothing weighed the
    // weight stays empty, although the text shows -32.
    const struct {
        std::vector<const char *> quantities;
        const char *weight;
        const char *statistics;
    } cases[] = {
        {{"50 g", "100 g", "2 slices", "DK"}, "75",
         " TCount=3 Missing=1 total weight=150 avg=75 median=75 min=50 max=100"},
        {{"DK", "1 dk"}, "", " TCount=0 Missing=0 total weight=0 avg=-32 median=-32 min=0 max=0"},
        {{"10 g", "60 g", "20 g"}, "30", " TCount=3 Missing=0 total weight=90 avg=30 median=20 min=10 max=60"},
        {{"30 g", "45 g", "15 g", "10 g"}, "25",
         " TCount=4 Missing=0 total weight=100 avg=25 median=22.5 min=10 max=45"},
        {{"40 g"}, "40", " TCount=1 Missing=0 total weight=40 avg=40 median=40 min=40 max=40"},
    };
    std::vector<int32_t> foods;
    for (const auto &c : cases) {
        // The food is a document of the study, while its DK measure is stored in the local foods
        // database under the same id.
        const int32_t food = AddDocument(StudyPath(), QStringLiteral("Bread,%1").arg(foods.size()),
                                         ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
        foods.push_back(food);
        for (const char *qty : c.quantities)
            Quantity(QString::fromLatin1(qty), QString::number(food));
        // Inserted as AppendDKQuantitiesAsCommonMeasures leaves a new measure: no weight, and
        // "$AUTO$" as its description, which the run replaces with the statistics.
        LocalFoods(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, Description) VALUES (?, 'DK', '$AUTO$')"),
                   {Variant(food)});
    }
    // A row of a data-source food with the same id is not the local food's.
    Quantity(QStringLiteral("900 g"), QStringLiteral("12:") + QString::number(foods[2]));
    Open();
    tasks->GenerateDKQuantityEPWeights();
    QStringList expected;
    // DKMeasures sorts by id, so this order relies on later foods getting higher ids.
    for (size_t i = 0; i < foods.size(); ++i)
        expected << QStringLiteral("%1|%2|%3")
                        .arg(foods[i])
                        .arg(QString::fromLatin1(cases[i].weight), QString::fromLatin1(cases[i].statistics));
    EXPECT_EQ(DKMeasures(), expected);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
    EXPECT_EQ(progress.maxima, QList<int32_t>{int32_t(foods.size())});
    EXPECT_EQ(progress.increments, int(foods.size()));
}

TEST_F(WeightedFoodSteps, AWeightThatCannotBeStoredRollsEveryWeightBack)
{
    std::vector<int32_t> foods;
    for (const char *qty : {"50 g", "10 g"}) {
        const int32_t food = AddDocument(StudyPath(), QString::fromLatin1(qty), ProgramDatabase::MyDocumentsFolderId,
                                         kRecipeTemplate, 1);
        foods.push_back(food);
        Quantity(QString::fromLatin1(qty), QString::number(food));
        LocalFoods(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, Description) VALUES (?, 'DK', '$AUTO$')"),
                   {Variant(food)});
    }
    // The first update passes because no weight is stored yet; from then on every update is
    // refused, so the second food fails.
    RawSqlite(LocalFoodsPath(), QStringLiteral("CREATE TRIGGER OneWeightOnly BEFORE UPDATE ON DocMeasures "
                                               "WHEN (SELECT COUNT(*) FROM DocMeasures WHERE EPWeight IS NOT NULL) > 0 "
                                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Open();
    EXPECT_THROW(tasks->GenerateDKQuantityEPWeights(), CxError);
    EXPECT_EQ(Workspace::Level(), 0);
    tasks.reset();
    // Both measures are as they were inserted, so the weights of a run share one transaction and
    // the first doesn't outlive the failure of the second.
    EXPECT_EQ(DKMeasures(), (QStringList{QStringLiteral("%1||$AUTO$").arg(foods[0]),
                                         QStringLiteral("%1||$AUTO$").arg(foods[1])}));
}

TEST_F(WeightedFoodSteps, WithoutTheLocalFoodsTheStepsSaySoAndChangeNothing)
{
    QFile::remove(LocalFoodsPath());
    // Gives the quantity step a row it would otherwise act on, so that doing nothing isn't just a
    // lack of input.
    Quantity(QStringLiteral("DK"), QStringLiteral("501"));
    Open();
    tasks->GenerateDKFoodWeightings();
    tasks->AppendDKQuantitiesAsCommonMeasures();
    tasks->GenerateDKQuantityEPWeights();
    tasks->GenerateOtherFoodWeightings();
    EXPECT_EQ(boxes.Count(QStringLiteral("needs the local foods database")), 4);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);
    // No maximum was ever set, so each step turns back before it starts counting its work.
    EXPECT_TRUE(progress.maxima.isEmpty());
}

} // namespace
} // namespace the_weighted_food_steps_mix_reported_foods
