// The older NUTTAB import reads no folder list: its first step finds a folder
// "Foods" in any case of letters or adds one, announcing it once before the
// foods go in, and a second import finds the folder it made. An empty value
// of a known nutrient is stored empty and still enables the nutrient.
#include "NuttabImportFixture.h"

namespace nuttab_import {

// Each case alters the template's folders, runs the import once and compares the folder list
// before and after. Only the number of folders added differs: 1 when Foods is gone, 0 when it is
// there as FOODS.
TEST_F(NuttabImportTest, NuttabOlderImportAddsAFoldersFoodsOnlyWhenNoneHasThatName)
{
    const struct {
        const char *name;
        const char *change; // made to the template's folder "Foods" first
        int added;
    } cases[] = {
        {"no Foods: one folder more", "DELETE FROM Folders WHERE Name='Foods'", 1},
        {"FOODS: none added", "UPDATE Folders SET Name='FOODS' WHERE Name='Foods'", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The folder change of one case must not count in the next, so each begins with Reopen and
        // takes its own lists afterwards.
        Reopen();
        session_.ExecuteSQL(QString::fromUtf8(c.change));
        // Both lists are read after the change and before the import, in the order of ID, so they
        // can be compared place by place later.
        const QStringList before = Column(QStringLiteral("SELECT ID FROM Folders ORDER BY ID"), QStringLiteral("ID"));
        const QStringList names = Column(QStringLiteral("SELECT Name FROM Folders ORDER BY ID"), QStringLiteral("Name"));
        NuttabSource::Tables tables;
        tables.foods = {{"01A10010", "BUTTER"}, {"02B20020", "APPLE"}};
        // Its folders are never read, not even one with a database folder's id.
        tables.folders = {{5, "Mixed dishes"}, {901, "Dairy"}};
        // Emptied just before the run, so that the checks below see the notices of the import
        // alone.
        notices_.clear();
        auto run = RunImport<NuttabImport>(tables);
        EXPECT_TRUE(run->Finished()) << boxes_.All().toStdString();
        const QStringList after = Column(QStringLiteral("SELECT ID FROM Folders ORDER BY ID"), QStringLiteral("ID"));
        EXPECT_EQ(after.size(), before.size() + c.added);
        const int32_t foods = FoodsFolder();
        // The id goes into the expected notice and the query below; -1 means no folder was found,
        // and the case stops there.
        ASSERT_NE(foods, -1);
        if (c.added) {
            // An id that was not there before proves a new folder, not an old one renamed.
            EXPECT_FALSE(before.contains(QString::number(foods)));
            // Comparing the whole list allows exactly one notice, and its 0 steps place it before
            // the progress of the foods.
            EXPECT_EQ(notices_, QStringList{QStringLiteral("folder %1 changed after 0 steps").arg(foods)})
                << "announced once, before the foods go in";
        } else {
            EXPECT_TRUE(notices_.isEmpty()) << notices_.join(u';').toStdString();
            // FOODS must stay in capitals: finding it in another case of letters does not rename
            // it.
            EXPECT_EQ(Column(QStringLiteral("SELECT Name FROM Folders ORDER BY ID"), QStringLiteral("Name")), names)
                << "every folder keeps its name";
        }
        // Both foods lie in the folder found by name, none in 5 or 901 of the source's own list.
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE FolderId=%1").arg(foods)), 2);
    }
}

TEST_F(NuttabImportTest, NuttabOlderImportNeedsNoFolderListAndFindsItsFoldersFoodsAgain)
{
    // With the template's folder gone, the first import has to make one, which the second must
    // then find.
    session_.ExecuteSQL(QStringLiteral("DELETE FROM Folders WHERE Name='Foods'"));
    NuttabSource::Tables tables;
    tables.withFolders = false;
    tables.foods = {{"01A10010", "BUTTER"}};
    auto first = RunImport<NuttabImport>(tables);
    EXPECT_TRUE(first->Finished()) << boxes_.All().toStdString();
    const int32_t foods = FoodsFolder();
    // The count is taken after the first import, so it already includes the folder that import
    // added.
    const int folders = Count(QStringLiteral("SELECT Count(*) AS N FROM Folders"));
    notices_.clear();
    auto second = RunImport<NuttabImport>(tables);
    EXPECT_TRUE(second->Finished()) << boxes_.All().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Folders")), folders);
    EXPECT_EQ(FoodsFolder(), foods);
    EXPECT_TRUE(notices_.isEmpty());
    // The one food is imported twice, yet its document is still in the folder of the first run.
    EXPECT_EQ(Column(QStringLiteral("SELECT FolderId FROM Documents WHERE ID=%1").arg(kButter), QStringLiteral("FolderId")),
              QStringList{QString::number(foods)});
}

TEST_F(NuttabImportTest, NuttabOlderImportStoresAnEmptyValueEmptyAndEnablesItsNutrient)
{
    // The factor decides what an empty value becomes: with 1 it stays empty, with 0 it is stored
    // as 0.
    const struct {
        const char *name;
        Variant factor;
        const char *stored;
    } cases[] = {
        {"factor 1: empty", Variant(1.0), "<null>"},
        {"factor 0: 0", Variant(0.0), "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        NuttabSource::Tables tables;
        tables.foods = {{"01A10010", "BUTTER"}};
        // The empty value stands before the 0.85, so a stop at it would show as a missing protein
        // value.
        tables.values = {{"01A10010", "VITC", nullptr}, {"01A10010", "PROT", "0.85"}};
        tables.factors = {{"VITC", c.factor}, {"PROT", Variant(1.0)}};
        auto run = RunImport<NuttabImport>(tables);
        EXPECT_TRUE(run->Finished()) << boxes_.All().toStdString();
        const auto stored = StoredValues();
        // The entry has to exist before its value is read by key in the next line.
        ASSERT_EQ(stored.count({kButter, 20}), 1u);
        EXPECT_EQ(stored.at({kButter, 20}).toStdString(), c.stored);
        EXPECT_EQ(stored.at({kButter, 3}).toStdString(), "0.85") << "the import went on";
        // Nutrient 20 is VITC; it is in the list in both cases, even where the value stored for it
        // is empty.
        EXPECT_EQ(EnabledInTable().join(u',').toStdString(), "0,3,20");
    }
}

} // namespace nuttab_import
