// An export of a program database made by code, read back through the data
// layer: a recipe's analysis in its row and per 100 g, foods of a data source
// that is not installed, foods only a template uses, documents whose template
// is gone, and the deep tables left empty when asked.
#include "exchange/export/ExportWriter.h"

#include "ExportTestSupport.h"

#include "../../session/SessionTestSupport.h"
#include "tests/datasources/DataSourceTestSupport.h"

#include "TestSupport.h"
#include "calcbinding/CalcLib.h"
#include "common/ProgramFolders.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "exchange/export/ExportFile.h"
#include "exchange/export/ExportValues.h"
#include "exchange/export/InstalledSources.h"
#include "document/calc/DocumentCalculationService.h"
#include "session/DBClass.h"
#include "session/DocumentCalculation.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace exportFile {

// Builds a program database and a small data source on disk, runs the real export over them and
// queries the file that results. Doc, Item and Exec write through writer_ into the copied
// database; Run closes that connection, opens session_ on the same path, lets an ExportWriter fill
// the new file inside WriteExportFile and opens the result as out_. Value, Number and Count read
// from out_, so they can be used only after a Run that returned true. The services installed in
// SetUp are shared by the whole process, and TearDown withdraws them for the next test.
constexpr int32_t kSource = 500;       // installed beside the database
constexpr int32_t kRecipeTemplate = 11; // the shipped "Recipe" template
constexpr int32_t kMyDocuments = 3;

class ExportFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
        // mkpath also succeeds when the folder is already there.
        QDir().mkpath(GlobalX::ProgramFolder() + QStringLiteral("/Data"));
        InstallDataSourceServices();
        InstallDocumentCalculation();
        path_ = folder_.Path(QStringLiteral("Foods.CXB"));
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path_));
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The second argument of Add is the food's id, so these foods are exported as 500:1 and
        // 500:2. In Value, 4 comes back as total-fat_g and 3 as protein_g.
        DataSourceTest::Builder builder(kSource, QStringLiteral("Test foods"));
        // Per 100 g: 2.5 g of fat and 8 g of protein.
        builder.Add(QStringLiteral("Oil blend"), 1).Value(0, 100.0F).Value(4, 2.5F).Value(3, 8.0F);
        builder.Add(QStringLiteral("Template food"), 2).Value(0, 100.0F).Value(4, 1.0F);
        // Writing the source into the database's folder is all the installing it gets; the tests
        // name it only by its id.
        ASSERT_TRUE(DataSourceTest::WriteFile(folder_.Path(QStringLiteral("Test foods.CXS")), builder.Bytes()));
    }
    // Each database is checked first, because a test may end before it opened one and a stopped
    // export never sets out_. They are closed before the shared services are withdrawn. The food
    // name cache belongs to the class and not to session_, so it would otherwise outlive the test.
    void TearDown() override
    {
        if (out_)
            out_->CloseDB();
        if (writer_)
            writer_->CloseDB();
        if (session_.DB())
            session_.CloseDB();
        DBClass::DiscardFoodNameCache();
        SetDocumentCalculation(nullptr);
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }

    void Exec(const QString &sql)
    {
        // The connection is opened by the first statement and then reused until Run closes it.
        if (!writer_)
            writer_ = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        writer_->Execute(sql, Variant(int32_t(128)));
    }
    // The name goes between the quotes as it stands, so it must not contain an apostrophe. DocType
    // is stored as 1 for every document made here, whatever its template.
    void Doc(int32_t id, const QString &name, int32_t templateId, int32_t folder = kMyDocuments)
    {
        Exec(QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID, DocType) VALUES (%1, %2, '%3', %4, 1)")
                 .arg(id)
                 .arg(folder)
                 .arg(name)
                 .arg(templateId));
    }
    // A source of 0 and an empty name are stored as Null. The second case is how a test gets a
    // food that has no name in the database. Day is not set here, so a diet record needs a
    // statement of its own.
    void Item(int32_t doc, int32_t seq, int32_t foodId, int32_t dsId, const QString &name, const QString &qty)
    {
        Exec(QStringLiteral("INSERT INTO DocFoods (ID, SeqNo, FoodID, FoodDSID, FoodName, Qty) VALUES (%1, %2, %3, %4, %5, '%6')")
                 .arg(doc)
                 .arg(seq)
                 .arg(foodId)
                 .arg(dsId == 0 ? QStringLiteral("NULL") : QString::number(dsId))
                 .arg(name.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + name + QLatin1Char('\''))
                 .arg(qty));
    }

    // A scripted window: records the tasks and raises Stop once the task given starts.
    struct Window : ExportWriting::ExportTaskList, ExportWriting::ExportProgressBar, ExportWriting::ExportPump {
        void SetCurrentTask(int task) override { tasks.append(task); }
        void SetMaximum(int32_t maximum) override { maxima.append(maximum); }
        void SetValue(int32_t) override {}
        // Stop is raised only from inside a pump, the way a click on a button would arrive while
        // the export runs. With stopAtTask at -1 the run is never stopped.
        void Pump() override
        {
            ++pumps;
            if (stopAtTask >= 0 && !tasks.isEmpty() && tasks.last() == stopAtTask)
                stop = true;
        }
        QList<int> tasks;
        QList<int32_t> maxima;
        int pumps = 0;
        int stopAtTask = -1;
        bool stop = false;
    };

    // The export as the wizard runs it: through the file steps into Export.MDB,
    // which is then opened for reading back.
    bool Run(Window *window, bool deep = true)
    {
        // The test's own connection is given up before the session opens the same file, so all
        // inserts are finished by then.
        if (writer_) {
            writer_->CloseDB();
            writer_.reset();
        }
        session_.OpenDB2(path_);
        EXPECT_FALSE(session_.iserror()) << boxes_.All().toStdString();
        ExportWriting::ExportOptions options;
        options.deepTables = deep;
        options.installedSources = ExportWriting::InstalledSourcesOfServer();
        if (window) {
            options.tasks = window;
            options.progress = window;
            options.pump = window;
            // The writer gets the address of the flag, so a value changed during a pump is seen by
            // the run in progress.
            options.stop = &window->stop;
        }
        const QString templateCopy = ExportTest::CopyOfTemplate(folder_, QStringLiteral("Template.MDB"));
        // The leading colons are needed because the fixture class has the same name as the
        // namespace that holds WriteExportFile.
        const ::ExportFile::Result r =
            ::ExportFile::WriteExportFile(templateCopy, exportPath(), [&](MyDatabase &db) {
                // The writer is made inside the callback because its target database exists only
                // there. A false from WriteAll becomes the outcome Stopped.
                ExportWriting::ExportWriter writer(session_, db, *session_.Nutrients(), options);
                return writer.WriteAll();
            });
        // A failure breaks the test, whereas a stop is a proper ending that Run reports as false,
        // leaving out_ unset.
        EXPECT_NE(r.outcome, ::ExportFile::Outcome::Failed) << r.message.toStdString();
        if (r.outcome != ::ExportFile::Outcome::Written)
            return false;
        out_ = DAODBEngine::OpenDatabase(exportPath(), false, true, false, false);
        return true;
    }
    QString exportPath() const { return folder_.Path(QStringLiteral("Export.MDB")); }

    void Export(bool deep = true) { ASSERT_TRUE(Run(nullptr, deep)); }

    Variant Value(const QString &sql) { return out_->LookupValue(sql, {}); }
    // A number read back; NaN for Null, so a missing value fails the comparison.
    double Number(const QString &sql)
    {
        const Variant v = Value(sql);
        return v.IsNull() || v.IsEmpty() ? std::nan("") : v.ToDouble();
    }
    // COUNT(*) gives 0 and not Null for an empty table, so the result is converted without a
    // check.
    int32_t Count(const QString &table, const QString &where = {})
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .ToInt32();
    }

    // Members are destroyed in reverse order, so the databases and the session go before the
    // folder that holds their files.
    SessionTest::Boxes boxes_;
    SessionTest::Folder folder_;
    QString path_;
    DBClass session_;
    std::shared_ptr<MyDatabase> writer_;
    std::shared_ptr<MyDatabase> out_;
};

TEST_F(ExportFile, ARecipeOf400GramsWithTenGramsOfFatHasItsTotalAndItsShareOf100Grams)
{
    Doc(600, QStringLiteral("Dressing"), kRecipeTemplate);
    Item(600, 1, 1, kSource, QStringLiteral("Oil blend"), QStringLiteral("400g"));
    Export();
    // The brackets are required by the dash in the column name. 400 g at 2.5 g per 100 g make 10 g
    // of fat, and at 8 g they make 32 g of protein.
    EXPECT_FLOAT_EQ(Number(QStringLiteral("SELECT [total-fat_g] FROM Documents WHERE DocID=600")), 10.0);
    EXPECT_FLOAT_EQ(Number(QStringLiteral("SELECT protein_g FROM Documents WHERE DocID=600")), 32.0);
    EXPECT_EQ(Value(QStringLiteral("SELECT ErrorCode FROM Documents WHERE DocID=600")).ToInt32(), 0);
    // The share is 10 g * 100 / 400 g = 2.5 g. A recipe fills Per100g and leaves AvgDay Null; a
    // diet record does the reverse.
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT Per100g FROM DocAnalyses WHERE DocID=600 AND NutrientId=4")), 2.5);
    EXPECT_TRUE(Value(QStringLiteral("SELECT AvgDay FROM DocAnalyses WHERE DocID=600 AND NutrientId=4")).IsNull());
    EXPECT_EQ(Value(QStringLiteral("SELECT TemplateName FROM Documents WHERE DocID=600")).ToString(), QStringLiteral("Recipe"));
    EXPECT_EQ(Value(QStringLiteral("SELECT DocType FROM Documents WHERE DocID=600")).ToInt32(), 1);
    // The food item with its own weight and analysis.
    EXPECT_EQ(Value(QStringLiteral("SELECT FoodID FROM DocFoods WHERE DocID=600")).ToString(), QStringLiteral("500:1"));
    EXPECT_FLOAT_EQ(Number(QStringLiteral("SELECT Weight FROM DocFoods WHERE DocID=600")), 400.0);
    EXPECT_FLOAT_EQ(Number(QStringLiteral("SELECT [total-fat_g] FROM DocFoods WHERE DocID=600")), 10.0);
    // The food per 100 g.
    EXPECT_FLOAT_EQ(Number(QStringLiteral("SELECT [total-fat_g] FROM Foods WHERE FoodID='500:1'")), 2.5);
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM Foods WHERE FoodID='500:1'")).ToString(), QStringLiteral("Oil blend"));
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT value FROM FoodAnalyses WHERE FoodID='500:1' AND nutrientid=4")), 2.5);
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM DataSources WHERE dsid=500")).ToString(), QStringLiteral("Test foods"));
}

TEST_F(ExportFile, FoodsOfADataSourceNotInstalledAreNamedByTheirKeyAndFail)
{
    Doc(600, QStringLiteral("Mystery"), kRecipeTemplate);
    // No file for source 12 exists and no name is stored, so neither place can supply a name for
    // the food.
    Item(600, 1, 3456, 12, QString(), QStringLiteral("100g"));
    Export();
    // The source is still listed, with its id as its name and no version, so the key 12:3456 has a
    // row to refer to.
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM DataSources WHERE dsid=12")).ToString(), QStringLiteral("12"));
    EXPECT_TRUE(Value(QStringLiteral("SELECT version FROM DataSources WHERE dsid=12")).IsNull());
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM Foods WHERE FoodID='12:3456'")).ToString(),
              QStringLiteral("Unknown Food 12:3456"));
    EXPECT_EQ(Value(QStringLiteral("SELECT ErrorCode FROM Foods WHERE FoodID='12:3456'")).ToInt32(), 1);
    // Unknown amounts are Null and not zero. The weight is Null too, although the quantity says
    // 100g.
    EXPECT_TRUE(Value(QStringLiteral("SELECT [total-fat_g] FROM Foods WHERE FoodID='12:3456'")).IsNull());
    EXPECT_TRUE(Value(QStringLiteral("SELECT Weight FROM DocFoods WHERE DocID=600")).IsNull());
}

TEST_F(ExportFile, AFoodOnlyATemplateUsesHasAFoodsRowButNoFoodItemRow)
{
    // Templates keep their food items in the same table as documents, under the template's id. The
    // food has to be exported for the template's sake, while the exported food items are those of
    // documents only.
    Item(kRecipeTemplate, 1, 2, kSource, QStringLiteral("Template food"), QStringLiteral("100g"));
    Export();
    EXPECT_EQ(Count(QStringLiteral("Foods"), QStringLiteral("FoodID='500:2'")), 1);
    EXPECT_EQ(Count(QStringLiteral("DocFoods")), 0);
    // No documents at all: the document tables stay empty.
    EXPECT_EQ(Count(QStringLiteral("Documents")), 0);
    EXPECT_EQ(Count(QStringLiteral("DocAnalyses")), 0);
    EXPECT_GT(Count(QStringLiteral("Templates")), 0);
    EXPECT_EQ(Count(QStringLiteral("Folders"), QStringLiteral("FolderID=1 OR FolderID=2")), 0);
}

TEST_F(ExportFile, ADocumentWhoseTemplateIsGoneHasNoRows)
{
    Doc(601, QStringLiteral("Orphan"), 9999);
    // The food comes from an installed source, so only the missing template can be the cause of
    // the missing rows.
    Item(601, 1, 1, kSource, QStringLiteral("Oil blend"), QStringLiteral("100g"));
    Export();
    EXPECT_EQ(Count(QStringLiteral("Documents"), QStringLiteral("DocID=601")), 0);
    EXPECT_EQ(Count(QStringLiteral("DocAnalyses"), QStringLiteral("DocID=601")), 0);
}

TEST_F(ExportFile, WithoutDeepTablesTheAnalysisRowsStayEmpty)
{
    Doc(600, QStringLiteral("Dressing"), kRecipeTemplate);
    Item(600, 1, 1, kSource, QStringLiteral("Oil blend"), QStringLiteral("400g"));
    Export(false);
    EXPECT_EQ(Count(QStringLiteral("FoodAnalyses")), 0);
    EXPECT_EQ(Count(QStringLiteral("DocAnalyses")), 0);
    // The document's own row shows that the export did run, and that the empty tables are not the
    // result of an empty file.
    EXPECT_EQ(Count(QStringLiteral("Documents")), 1);
}

TEST_F(ExportFile, TheFirstNutrientHasAColumnAndDocumentRowsButNoFoodRows)
{
    Doc(600, QStringLiteral("Dressing"), kRecipeTemplate);
    Item(600, 1, 1, kSource, QStringLiteral("Oil blend"), QStringLiteral("400g"));
    Export();
    const Nutrients &nutrients = *session_.Nutrients();
    const QList<int16_t> positions = ExportValues::ExportNutrientPositions(nutrients);
    ASSERT_FALSE(positions.isEmpty());
    // The rest of the test relies on the first exported position being 0, since that nutrient is
    // the one treated differently.
    ASSERT_EQ(positions.first(), 0);
    const int32_t first = nutrients.items(0)->id;
    EXPECT_EQ(Count(QStringLiteral("FoodAnalyses"), QStringLiteral("nutrientid=%1").arg(first)), 0);
    EXPECT_EQ(Count(QStringLiteral("DocAnalyses"), QStringLiteral("NutrientId=%1").arg(first)), 1);
    // With a single food there is one row for each exported nutrient except the first: 40
    // positions would give 39 rows. A second food in this test would upset the count.
    EXPECT_EQ(Count(QStringLiteral("FoodAnalyses")), positions.size() - 1);
    // The nutrient table may list more nutrients than are exported as columns, so only a lower
    // bound is checked.
    EXPECT_EQ(Count(QStringLiteral("NUTRIENTS")) >= positions.size(), true);
}

TEST_F(ExportFile, RunsTheFiveTasksInOrderWithAProgressMaximumForEachAnalysis)
{
    Doc(600, QStringLiteral("Dressing"), kRecipeTemplate);
    Item(600, 1, 1, kSource, QStringLiteral("Oil blend"), QStringLiteral("400g"));
    // The second item uses another food, which makes two foods to analyse; the same food twice
    // would not show whether foods or items are counted.
    Item(600, 2, 2, kSource, QStringLiteral("Template food"), QStringLiteral("100g"));
    Window window;
    ASSERT_TRUE(Run(&window));
    EXPECT_EQ(window.tasks, (QList<int>{0, 1, 2, 3, 4, 5}));
    // Two foods, one document, two food items.
    EXPECT_EQ(window.maxima, (QList<int32_t>{2, 1, 2}));
}

TEST_F(ExportFile, StopDuringTheFoodAnalysesEndsTheRunThere)
{
    // Twelve documents with twelve different foods take both passes beyond ten, where the window
    // is pumped, yet not as far as twenty. Each pass therefore pumps at most once.
    for (int32_t i = 0; i < 12; ++i) {
        Doc(600 + i, QStringLiteral("Doc %1").arg(i), kRecipeTemplate);
        Item(600 + i, 1, 100 + i, 12, QString(), QStringLiteral("100g"));
    }
    Window window;
    // The pump among the documents comes while an earlier task is current and leaves Stop alone;
    // the one among the foods raises it, and tasks 3 to 5 never start.
    window.stopAtTask = 2;
    EXPECT_FALSE(Run(&window));
    EXPECT_EQ(window.tasks, (QList<int>{0, 1, 2}));
    // One pump after ten documents, then Stop at the one after ten foods: no file is left.
    EXPECT_EQ(window.pumps, 2);
    EXPECT_FALSE(QFile::exists(exportPath()));
    // The filter matches any name containing Export.MDB, so a partial file with a longer name
    // built on it would be found too.
    EXPECT_EQ(folder_.Files().filter(QStringLiteral("Export.MDB")), QStringList());
}

TEST_F(ExportFile, ADietRecordOfThreeDaysWritesItsAverageDay)
{
    constexpr int32_t kFoodRecordTemplate = 10;
    Doc(700, QStringLiteral("Three days"), kFoodRecordTemplate);
    // The marker %1 stands twice in the statement and both places get the day, as the sequence
    // number and in 'Day 1'. The quantities are 100, 200 and 300 g.
    for (int day = 1; day <= 3; ++day)
        Exec(QStringLiteral("INSERT INTO DocFoods (ID, SeqNo, Day, FoodID, FoodDSID, FoodName, Qty) VALUES (700, %1, 'Day %1', 1, 500, 'Oil blend', '%2g')")
                 .arg(day)
                 .arg(day * 100));
    Export();
    // 600 g over three days: 200 g a day, 5 g of fat.
    EXPECT_EQ(Value(QStringLiteral("SELECT DocType FROM Documents WHERE DocID=700")).ToInt32(), 2);
    // The document's row holds the average day and not the total: 600 g contain 15 g of fat, which
    // over three days is 5 g.
    EXPECT_FLOAT_EQ(Number(QStringLiteral("SELECT [total-fat_g] FROM Documents WHERE DocID=700")), 5.0);
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT AvgDay FROM DocAnalyses WHERE DocID=700 AND NutrientId=4")), 5.0);
    EXPECT_TRUE(Value(QStringLiteral("SELECT Per100g FROM DocAnalyses WHERE DocID=700 AND NutrientId=4")).IsNull());
}

// The shipped sample foods: a recipe of 200 g of butter and 200 g of whole milk.
TEST_F(ExportFile, ARecipeOfTheShippedSampleFoodsHasItsProteinAndFatAndTheSampleDataSource)
{
    // The source file goes beside the database, as the made-up one does in SetUp.
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS"),
                            folder_.Path(QStringLiteral("USDA SR28.CXS"))));
    Doc(800, QStringLiteral("Butter milk"), kRecipeTemplate);
    Item(800, 1, 1001, 1028, QStringLiteral("Butter,salted"), QStringLiteral("200g"));
    Item(800, 2, 1077, 1028, QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"), QStringLiteral("200g"));
    ASSERT_TRUE(Run(nullptr));
    EXPECT_NEAR(Number(QStringLiteral("SELECT protein_g FROM Documents WHERE DocID=800")), 8.0, 1e-4);
    // Milk at 3.25% gives 6.5 g of fat in 200 g, which leaves 162.22 g for the butter. A tolerance
    // is used because the sum is built from single-precision amounts.
    EXPECT_NEAR(Number(QStringLiteral("SELECT [total-fat_g] FROM Documents WHERE DocID=800")), 168.72, 1e-3);
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM DataSources WHERE dsid=1028")).ToString(), QStringLiteral("USDA SR28"));
}

} // namespace exportFile
