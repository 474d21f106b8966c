// A NUTTAB table's recipe rows become the ingredient rows of the recipe
// documents, in grams, numbered over the whole table, with their retention
// factors; each recipe's yield comes from the largest weight change of its rows.
// A row whose recipe is no imported food is passed over and logged, and a table
// of more rows than the ingredient numbers can count is refused before anything
// stored is emptied.
#include "NuttabImportFixture.h"

#include "common/diagnostics/DebugMod.h"

namespace nuttab_import {

// Each recipe row holds the recipe's code, the ingredient's code, the grams, the retention factor
// and the weight change in percent. The rows are deliberately not grouped by recipe: PIE's two
// stand apart, so numbering per recipe would show. "13r00003" is in small letters and must still
// find TART.
NuttabSource::Tables bakery()
{
    NuttabSource::Tables tables;
    // The recipes are foods of the table too; that is what gives them documents to hang their
    // ingredients on.
    tables.foods = {{"01A10010", "BUTTER"}, {"02B20020", "APPLE"}, {"13R00001", "CAKE"}, {"13R00002", "PIE"},
                    {"13R00003", "TART"}};
    tables.recipes = {
        {"13R00001", "01A10010", Variant(12.5), Variant(int32_t(5019)), Variant(-20.0)},
        {"13R00001", "02B20020", Variant(100.0), Variant(int32_t(7)), Variant(5.0)},
        // A recipe that is no food of the table.
        {"13R00009", "02B20020", Variant(40.0), Variant(int32_t(7)), Variant(3.0)},
        {"13R00002", "02B20020", Variant(250.0), Variant(int32_t(0)), Variant(0.0)},
        {"13r00003", "01A10010", Variant(0.333), Variant::Null(), Variant(-20.0)},
        {"13R00002", "01A10010", Variant(30.0), Variant(int32_t(12)), Variant(0.0)},
    };
    return tables;
}

TEST_F(NuttabImportTest, NuttabRecipeRowsBecomeIngredientRowsNumberedOverTheWholeTable)
{
    // The log written into a folder of the test's own, for this run only.
    struct LogHere {
        SessionTest::Folder folder;
        LogHere()
        {
            // The folder is set before logging is switched on, so nothing is written to the usual
            // place.
            DebugMod::SetTempFolderForTests(folder.path());
            DebugMod::LogToFile = true;
        }
        // The destructor undoes both settings in reverse order, also when a failed assertion
        // leaves the test early. They are shared by the whole program, and later tests would
        // otherwise log into a deleted folder.
        ~LogHere()
        {
            DebugMod::LogToFile = false;
            DebugMod::SetTempFolderForTests(QString());
        }
    } logHere;
    RunImport<PellagoImport>(bakery());
    EXPECT_EQ(boxes_.All().toStdString(), "Finished importing from Nuttab Sample.");

    // The third source row belongs to no imported recipe and uses up no number: PIE's first row,
    // fourth in the source, gets 3. The last source row, the sixth, gets 5.
    const struct {
        int32_t seqNo, recipe, food;
        const char *qty, *retention;
    } cases[] = {
        {1, kCake, kButter, "12.5G", "<null>"}, // 5019: no retention factor
        {2, kCake, kApple, "100G", "7"},
        {3, kPie, kApple, "250G", "<null>"},    // 0: none
        {4, kTart, kButter, "0.333G", "<null>"},
        {5, kPie, kButter, "30G", "12"},
    };
    const QString rows = QStringLiteral("SELECT * FROM DocFoods ORDER BY SeqNo");
    // The number of rows is checked first, because value(i) beyond the end of a list gives an
    // empty string rather than an error.
    ASSERT_EQ(Column(rows, QStringLiteral("SeqNo")).size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        // Runs the query again for each field. The order by SeqNo keeps position i on the same row
        // each time.
        auto at = [&](const char *field) { return Column(rows, QString::fromLatin1(field)).value(int(i)).toStdString(); };
        EXPECT_EQ(at("SeqNo"), std::to_string(c.seqNo));
        EXPECT_EQ(at("Id"), std::to_string(c.recipe)) << c.seqNo;
        EXPECT_EQ(at("FoodID"), std::to_string(c.food)) << c.seqNo;
        EXPECT_EQ(at("fooddsid"), "<null>") << c.seqNo;
        EXPECT_EQ(at("Qty"), c.qty) << c.seqNo;
        EXPECT_EQ(at("RetentionFactorID"), c.retention) << c.seqNo;
    }
    // The row of 13R00009 is met by two steps, the ingredients and the yields, and each must log
    // that it passed it over.
    QFile log(DebugMod::LogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("Importing Ingredients: passed over the ingredient 02B20020 of 13R00009")))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("Update Recipe Yeilds: passed over the recipe 13R00009")))
        << logged.toStdString();
}

TEST_F(NuttabImportTest, NuttabRecipeYieldsComeFromTheLargestWeightChange)
{
    RunImport<PellagoImport>(bakery());
    // The yield is 100 plus the largest change, compared with its sign: for CAKE 5 beats -20 and
    // gives 105, for TART -20 stands alone and gives 80. PIE's changes are both 0, which stores no
    // yield rather than 100.
    const struct {
        const char *name;
        int32_t id;
        const char *yield, *icon;
        bool recipe;
    } cases[] = {
        {"changes -20 and 5: 105", kCake, "105", "3", true},
        {"a largest change of 0: none", kPie, "<null>", "3", true},
        {"-20 alone: 80", kTart, "80", "3", true},
        {"an ingredient only: no yield", kButter, "<null>", "2", false},
    };
    for (const auto &c : cases) {
        const QString row = QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(c.id);
        // Joining the column also checks the number of rows: no row would give an empty text and
        // two rows a text with a bar in it.
        EXPECT_EQ(Column(row, QStringLiteral("yieldvalue")).join(u'|').toStdString(), c.yield) << c.name;
        EXPECT_EQ(Column(row, QStringLiteral("Icon")).join(u'|').toStdString(), c.icon) << c.name;
        EXPECT_EQ(Column(row, QStringLiteral("BasedOnTemplateID")).join(u'|').toInt(),
                  c.recipe ? Template("Recipe") : Template("Food"))
            << c.name;
    }
    // The id is built from the food code 13R00009: the digits 13, the character code of R, 82, and
    // the digits 00009.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE ID=138200009")), 0)
        << "a recipe that is no food gets no document";
}

TEST_F(NuttabImportTest, NuttabRecipeRowsBeyondWhatTheNumbersCountAreRefusedBeforeAnythingIsEmptied)
{
    // An ingredient row stored before the run. It must outlast the refusal, which shows that the
    // count is checked before the table is emptied.
    session_.ExecuteSQL(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, Qty) VALUES (11, 1, 12, '10G')"));
    NuttabSource::Tables tables;
    tables.foods = {{"01A10010", "BUTTER"}, {"13R00001", "CAKE"}};
    // One row above the limit: 32766 + 1 = 32767 copies of the same row, the number the message
    // must name.
    tables.recipes.assign(PellagoImport::kMaxIngredientRows + 1,
                          {"13R00001", "01A10010", Variant(1.0), Variant(int32_t(7)), Variant(0.0)});
    auto run = RunImport<PellagoImport>(tables);
    EXPECT_TRUE(run->Failed());
    EXPECT_EQ(boxes_.All().toStdString(),
              "Unable to finish \"Importing Ingredients\". The recipes hold 32767 ingredient rows; at most 32766 can "
              "be imported.");
    EXPECT_EQ(Column(QStringLiteral("SELECT Qty FROM DocFoods"), QStringLiteral("Qty")), QStringList{QStringLiteral("10G")});
}

TEST_F(NuttabImportTest, NuttabRecipeRowsUpToWhatTheNumbersCountAreAllImported)
{
    NuttabSource::Tables tables;
    tables.foods = {{"01A10010", "BUTTER"}, {"13R00001", "CAKE"}};
    // Exactly the limit, to pin the boundary from its other side.
    tables.recipes.assign(PellagoImport::kMaxIngredientRows,
                          {"13R00001", "01A10010", Variant(1.0), Variant(int32_t(7)), Variant(0.0)});
    MyDatabase &source = Source(tables);
    auto run = NewRun();
    // The two steps are called by hand, foods first: a recipe row whose recipe is not yet an
    // imported food would be passed over, and the count below would be 0.
    PellagoImport import(*run, source);
    import.ImportFoods();
    import.ImportIngredients();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocFoods")), PellagoImport::kMaxIngredientRows);
    // The count and the highest number are both 32766, so the numbering neither skips nor starts
    // late.
    EXPECT_EQ(Column(QStringLiteral("SELECT Max(SeqNo) AS N FROM DocFoods"), QStringLiteral("N")),
              QStringList{QStringLiteral("32766")});
}

TEST_F(NuttabImportTest, NuttabRecipeRowWithAMisshapenFoodCodeStopsTheRunAndTakesBackEveryStep)
{
    NuttabSource::Tables tables = bakery();
    // The code has one digit before its letter instead of two. It comes last, after rows that are
    // fit to be stored, so the test can show that none of them remains.
    tables.recipes.push_back({"13R00001", "2B20020", Variant(5.0), Variant::Null(), Variant(0.0)});
    // Counted before the run, since the target already holds documents of its own.
    const int documents = Count(QStringLiteral("SELECT Count(*) AS N FROM Documents"));
    auto run = RunImport<PellagoImport>(tables);
    EXPECT_TRUE(run->Failed());
    EXPECT_EQ(boxes_.All().toStdString(), "Unable to finish \"Importing Ingredients\". The food code \"2B20020\" is "
                                          "not two digits, a letter or digit and five digits.");
    // A run that goes through counts 7.
    EXPECT_EQ(tasks_.done, 4) << "the steps after it do not run";
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocFoods")), 0) << "its rows rolled back";
    // A half-import is no import: the foods the earlier steps made go back too.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents")), documents);
    // An empty list means there is no such document at all; a document with an empty Icon would
    // give one "<null>".
    EXPECT_EQ(Column(QStringLiteral("SELECT Icon FROM Documents WHERE ID=%1").arg(kCake), QStringLiteral("Icon")),
              QStringList{});
}

} // namespace nuttab_import
