// The NUTTAB import runs its seven steps under their task labels, the fourth
// marked done without work; a cancel during the nutrient values leaves the
// documents already written, the values emptied, the later steps not run and
// no closing message.
#include "NuttabImportFixture.h"

namespace nuttab_import {

NuttabSource::Tables threeFoods()
{
    NuttabSource::Tables tables;
    tables.foods = {{"01A10010", "BUTTER"}, {"02B20020", "APPLE"}, {"13R00001", "CAKE"}};
    tables.values = {{"01A10010", "PROT", "0.85"}, {"01A10010", "FAT", "81.1"}, {"02B20020", "PROT", "0.3"},
                     {"02B20020", "FAT", "0.2"},   {"13R00001", "PROT", "5"}};
    tables.factors = {{"PROT", Variant(1.0)}, {"FAT", Variant(1.0)}};
    tables.recipes = {{"13R00001", "01A10010", Variant(50.0), Variant(int32_t(7)), Variant(-10.0)}};
    return tables;
}

TEST_F(NuttabImportTest, NuttabStepsRunUnderTheirSevenLabelsTheFourthWithoutWork)
{
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "older" : "NUTTAB");
        Reopen();
        MyDatabase &source = Source(threeFoods());
        auto run = NewRun();
        std::unique_ptr<PellagoImport> import = older ? std::make_unique<NuttabImport>(*run, source)
                                                      : std::make_unique<PellagoImport>(*run, source);
        const QVector<SteppedRun::Step> steps = import->Steps();
        EXPECT_EQ(SteppedRun::TaskLabels(steps).toStdString(),
                  "Creating folders|Importing documents|Importing nutrient profiles|Importing measures|Importing "
                  "Ingredients|Update Recipe Yeilds|Update enabled nutrients");
        // The measures step alone writes nothing and pumps nothing.
        const int calls = pump_.calls;
        const int documents = Count(QStringLiteral("SELECT Count(*) AS N FROM Documents"));
        steps[3].body();
        EXPECT_EQ(pump_.calls, calls);
        EXPECT_TRUE(bar_.maxima.isEmpty());
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents")), documents);

        run->Run(steps);
        EXPECT_EQ(tasks_.labels, SteppedRun::TaskLabels(steps));
        EXPECT_EQ(tasks_.done, 7);
        // The bar of steps 2, 3, 5 and 6, each with its row count.
        EXPECT_EQ(bar_.maxima, (QList<int32_t>{3, 5, 1, 1}));
        EXPECT_EQ(bar_.increments, 3 + 5 + 1 + 1 + 2) << "and step 7's rows, without a pump";
        EXPECT_EQ(boxes_.All().toStdString(), "Finished importing from Nuttab Sample.");
    }
}

TEST_F(NuttabImportTest, NuttabCancelDuringTheNutrientValuesKeepsTheDocumentsAndRunsNoLaterStep)
{
    session_.ExecuteSQL(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, Qty) VALUES (11, 1, 12, '10G')"));
    const QStringList enabled = EnabledInTable();
    // Pumps: 1 at the start, 3 rows of step 2, 1 after it, then step 3's rows.
    const int thirdValueRow = 1 + 3 + 1 + 3;
    auto run = RunImport<PellagoImport>(threeFoods(), thirdValueRow);
    EXPECT_TRUE(run->Cancelled());
    EXPECT_FALSE(run->Finished());
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    EXPECT_EQ(tasks_.done, 3) << "the label of the cancelled step still advances";
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE FolderId=%1").arg(FoodsFolder())), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocNutrients")), 0) << "emptied, its rows rolled back";
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocFoods")), 1) << "the ingredient step did not run";
    EXPECT_EQ(Column(QStringLiteral("SELECT Icon FROM Documents WHERE ID=%1").arg(kCake), QStringLiteral("Icon")),
              QStringList{QStringLiteral("2")})
        << "the yield step did not run";
    EXPECT_EQ(EnabledInTable(), enabled) << "the enablement step did not run";
}

TEST_F(NuttabImportTest, NuttabCancelBeforeTheFirstStepRunsNone)
{
    auto run = RunImport<PellagoImport>(threeFoods(), 1);
    EXPECT_EQ(tasks_.done, 0);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE ID=%1").arg(kButter)), 0);
}

} // namespace nuttab_import
