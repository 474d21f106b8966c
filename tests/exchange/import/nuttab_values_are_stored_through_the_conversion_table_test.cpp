// A NUTTAB food's nutrient values are stored only for the nutrients of the
// conversion table that the nutrient definitions know, scaled by the table's
// factor; a status or a text that reads as unknown is stored empty. Afterwards
// exactly the weight and the nutrients holding a stored value are enabled.
#include "NuttabImportFixture.h"

namespace nuttab_import {

TEST_F(NuttabImportTest, NuttabValuesAreStoredThroughTheConversionTable)
{
    // Each case is one value row of the same food. FAT shows the scaling, 32.4 * 2.5 = 81. The
    // factor 0 makes a known 0 even of an empty value, whereas with the factor 1 an empty value
    // stays empty. Trace depends on its factor: 0 with one, empty without.
    const struct {
        const char *name;
        const char *nutrient; // NUTTAB id in the value row
        const char *value;
        int32_t id;           // the nutrient stored; -1: no row
        const char *stored;
    } cases[] = {
        {"a number", "PROT", "0.85", 3, "0.85"},
        {"scaled by the factor 2.5", "FAT", "32.4", 4, "81"},
        {"an empty factor: as read", "MOIS", "15.87", 7, "15.87"},
        {"factor 0: a known 0", "NA", "643", 18, "0"},
        {"factor 0 on an empty value: a known 0", "K", nullptr, 19, "0"},
        {"Y: a status, stored empty", "CA", "Y", 22, "<null>"},
        {"an empty value: empty", "MG", nullptr, 21, "<null>"},
        {"a negative number: empty", "P", "-5", 23, "<null>"},
        {"a word of another first letter: empty", "ZN", "about 3", 25, "<null>"},
        {"Trace with a factor: the arithmetic's 0", "CU", "Trace", 47, "0"},
        {"Trace without a factor: a status, empty", "SE", "Trace", 48, "<null>"},
        {"not in the conversion table: not read", "FE", "1.2", -1, nullptr},
        {"unknown to the definitions: no row", "NOSUCHNUT", "4", -1, nullptr},
    };
    NuttabSource::Tables tables;
    tables.foods = {{"01A10010", "BUTTER, SALTED"}};
    // An empty factor is not the same as 0: MOIS keeps its 15.87, while NA becomes 0. FE is left
    // out on purpose, and NOSUCHNUT is in this table but not among the nutrient definitions.
    tables.factors = {{"PROT", Variant(1.0)}, {"FAT", Variant(2.5)}, {"MOIS", Variant::Null()},
                      {"NA", Variant(0.0)},   {"K", Variant(0.0)},   {"CA", Variant(1.0)},
                      {"MG", Variant(1.0)},   {"P", Variant(1.0)},   {"ZN", Variant(1.0)},
                      {"CU", Variant(1.0)},   {"SE", Variant::Null()},
                      {"NOSUCHNUT", Variant(1.0)}};
    for (const auto &c : cases)
        tables.values.push_back({"01A10010", c.nutrient, c.value});
    RunImport<PellagoImport>(tables);
    EXPECT_EQ(boxes_.All().toStdString(), "Finished importing from Nuttab Sample.");

    const auto stored = StoredValues();
    // Counts the rows expected, 11 of the 13 cases. Compared with the number stored, it catches
    // rows that no case asked for.
    size_t rows = 0;
    for (const auto &c : cases) {
        if (c.id < 0)
            continue;
        ++rows;
        const auto it = stored.find({kButter, c.id});
        // This must stop the test, because the next line reads through the iterator and would be
        // invalid at the end of the map.
        ASSERT_NE(it, stored.end()) << c.name;
        EXPECT_EQ(it->second.toStdString(), c.stored) << c.name;
    }
    EXPECT_EQ(stored.size(), rows) << "no row for a nutrient the import does not read";

    // The weight and every nutrient with a row, also one whose value is empty.
    EXPECT_EQ(EnabledInTable().join(u',').toStdString(), "0,3,4,7,18,19,21,22,23,25,47,48");
    // Nutrient 22 has a row with an empty value and is enabled; 24 has no row and is not.
    EXPECT_TRUE(session_.Nutrients()->IsEnabledNutrient(22)) << "the open session sees it too";
    EXPECT_FALSE(session_.Nutrients()->IsEnabledNutrient(24));
}

TEST_F(NuttabImportTest, NuttabEmptySourceRunsEveryStepEmptiesTheValuesAndLeavesOnlyTheWeightEnabled)
{
    // Both tables get a row first, so that the counts of 0 after the run prove an emptying and not
    // a table that was empty from the start.
    session_.ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value]) VALUES (12, 3, 1.5)"));
    session_.ExecuteSQL(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, Qty) VALUES (11, 1, 12, '10G')"));
    // Some nutrients must be enabled beforehand, or the check at the end would not show that the
    // run switched them off.
    ASSERT_FALSE(EnabledInTable().isEmpty());
    const int folders = Count(QStringLiteral("SELECT Count(*) AS N FROM Folders"));
    const int documents = Count(QStringLiteral("SELECT Count(*) AS N FROM Documents"));

    auto run = RunImport<PellagoImport>(NuttabSource::Tables{});
    EXPECT_TRUE(run->Finished());
    // All seven steps are counted although none of them finds a row to import.
    EXPECT_EQ(tasks_.done, 7);
    EXPECT_EQ(boxes_.All().toStdString(), "Finished importing from Nuttab Sample.");
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocNutrients")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocFoods")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Folders")), folders);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents")), documents);
    // Nutrient 0 is the weight. It stays enabled without any stored value.
    EXPECT_EQ(EnabledInTable(), QStringList{QStringLiteral("0")});
}

TEST_F(NuttabImportTest, NuttabSourceWithoutItsConversionTableKeepsTheValuesStored)
{
    session_.ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value]) VALUES (12, 3, 1.5)"));
    NuttabSource::Tables tables;
    tables.foods = {{"01A10010", "BUTTER"}};
    // The source then lacks the table the factors come from, so the nutrient step fails.
    tables.withConversionTable = false;
    auto run = RunImport<PellagoImport>(tables);
    EXPECT_TRUE(run->Failed());
    // Only the start is compared, up to the step's name; the reason that follows is left open.
    EXPECT_TRUE(boxes_.All().startsWith(QStringLiteral("Unable to finish \"Importing nutrient profiles\".")))
        << boxes_.All().toStdString();
    // The old value must still be there after the failure, so a source that cannot be read costs
    // the user no stored data.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocNutrients WHERE Id=12")), 1);
}

TEST_F(NuttabImportTest, NuttabEnablementIsNotWrittenHalfGatheredOnceTheRunIsCancelled)
{
    session_.ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value]) VALUES (12, 3, 1.5)"));
    const QStringList before = EnabledInTable();
    // The inserted row would by itself enable two nutrients, the weight and 3. More than two
    // before the call, 4 among them, means that a write of what was gathered would change the list
    // and be noticed.
    ASSERT_GT(before.size(), 2);
    ASSERT_TRUE(before.contains(QStringLiteral("4")));
    MyDatabase &source = Source(NuttabSource::Tables{});
    auto run = NewRun();
    PellagoImport import(*run, source);
    // The run is cancelled before the step is called directly, so the step itself has to notice it
    // and write nothing.
    run->Cancel();
    import.UpdateEnabledNutrients();
    EXPECT_EQ(EnabledInTable(), before);
    // The session keeps its own view of what is enabled, so it is checked apart from the table.
    EXPECT_TRUE(session_.Nutrients()->IsEnabledNutrient(4)) << "nor in the open session";
}

} // namespace nuttab_import
