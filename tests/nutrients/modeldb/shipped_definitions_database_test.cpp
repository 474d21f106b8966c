// The "Nutrients.MDB" that the build writes beside the program reads back as
// the built-in catalogue, record for record and in catalogue order, with the
// built-in label list; a seed stored in another order reads back the same.
#include "ModelDbFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/catalogue/LabelNutList.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ShippedDefinitionsDatabaseTest {

namespace {
// The path comes from a compile-time macro, which has to expand to a string literal because
// QStringLiteral accepts nothing else.
const QString kShipped = QStringLiteral(CX_SHIPPED_NUTRIENTS_MDB);

// Returns a new collection on each call and installs the definitions reader before Init, so no
// test depends on another having run first.
NutrientsRef loadFrom(const QString &path)
{
    NutrientsDB::InstallDefinitionsReader();
    auto nutrients = std::make_shared<Nutrients>();
    bool quickload = false;
    nutrients->Init(path, quickload);
    return nutrients;
}

// The expected side of the comparisons, built by LoadNutrients without opening the database file.
// The static is filled on the first call and then shared by every test in the process, so it is
// handed out as const.
const NutrientDictionary &catalogue()
{
    static const NutrientDictionary loaded = [] {
        NutrientDictionary d = NewNutrientDictionary();
        LoadNutrients(d);
        return d;
    }();
    return loaded;
}

// Turns a failed IsEqual into a readable message. Each entry of NutrientFields pairs a name with a
// variant of member pointers, and the generic lambda lets std::visit compare whatever type that
// pointer has. The result is the first differing field in table order, or an empty string when no
// listed field differs.
QString firstDifference(const Nutrient &a, const Nutrient &b)
{
    for (const NutrientField &field : NutrientFields()) {
        const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
        if (!same)
            return QString::fromLatin1(field.name);
    }
    return {};
}

// Compares by position, so a right row in the wrong place fails too. The count is asserted first
// because the loop uses the same index on both collections. ASSERT_EQ needs a void function and
// leaves only this one, so the caller carries on after a failed count.
void expectCatalogue(const Nutrients &nutrients)
{
    ASSERT_EQ(nutrients.count(), 475);
    for (int16_t i = 0; i < nutrients.count(); ++i) {
        const Nutrient &read = *nutrients.items(i);
        const Nutrient &built = *catalogue().At(i);
        EXPECT_TRUE(read.IsEqual(built)) << "row " << i << " (id " << built.id << ") differs in "
                                         << firstDifference(read, built).toStdString();
    }
}
} // namespace

// Existence is asserted before the file kind is looked at. The kind is expected to be SQLite even
// though the file name ends in MDB.
TEST(ShippedDefinitionsDatabase, IsBesideTheProgram)
{
    ASSERT_TRUE(QFileInfo::exists(kShipped)) << kShipped.toStdString();
    EXPECT_EQ(DAODBEngine::KindOfFile(kShipped), DAODBEngine::FileKind::Sqlite);
}

TEST(ShippedDefinitionsDatabase, ReadsBackAsTheWholeCatalogueInRowOrder)
{
    auto nutrients = loadFrom(kShipped);
    expectCatalogue(*nutrients);
    // Both ends are pinned to literal values, because a comparison with catalogue() alone would
    // also pass if the two sides changed together. Index 474 is the last of 475 rows and holds id
    // 199, so a row's position is not its id.
    EXPECT_EQ(nutrients->items(0)->Name, "Weight");
    EXPECT_EQ(nutrients->items(474)->id, 199);
}

TEST(ShippedDefinitionsDatabase, ItsLabelListIsTheBuiltInOne)
{
    auto nutrients = loadFrom(kShipped);
    NutListRef builtIn;
    LoadLabelNutList(builtIn);
    // Compares the id lists themselves, so the order of the label entries counts as well as their
    // presence.
    EXPECT_EQ(nutrients->LabelNuts()->Ids(), builtIn->Ids());
}

TEST(ShippedDefinitionsDatabase, HoldsTheCategoriesAndTheOtherTablesOfTheFile)
{
    // The last argument opens the file read-only, so the test cannot alter the file that the other
    // tests read.
    auto db = DAODBEngine::OpenDatabase(kShipped, false, true);
    // The alias n gives the count a column name that FValue can ask for. The recordset is closed
    // before returning, so none is left open when the database is closed.
    auto count = [&db](const QString &table) {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM ") + table, RecordsetType::Snapshot);
        const int n = rs->FValue(QStringLiteral("n")).ToInt32();
        rs->CloseRS();
        return n;
    };
    EXPECT_EQ(count(QStringLiteral("Nutrients")), 475);
    EXPECT_EQ(count(QStringLiteral("NutrientGroups")), 26);
    EXPECT_EQ(count(QStringLiteral("Measures")), 8);
    // These two tables must be present but empty. The existence check names a missing table in the
    // failure output before the count query runs against it.
    for (const QString &table : {QStringLiteral("RetentionFactorProfiles"), QStringLiteral("RetentionFactors")}) {
        EXPECT_TRUE(GlobalDBFunctions::TableExists(*db, table)) << table.toStdString();
        EXPECT_EQ(count(table), 0) << table.toStdString();
    }
    auto rs = db->OpenRecordset(QStringLiteral("SELECT GroupType FROM NutrientGroups WHERE Name='Characterising Components'"),
                                RecordsetType::Snapshot);
    // Asserted, not expected, because the next line reads a field of the current row and needs one
    // to be there.
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->FValue(QStringLiteral("GroupType")).ToInt32(), 4);
    rs->CloseRS();
    db->CloseDB();
}

// The table below is in SeqNo order, the order of the query, and not in id order: cup has id 1 but
// comes last. Factors count in grams for weights and millilitres for volumes, so kg is 1000 and
// cup is 250. Note that tb (15) and tbsp (20) are separate units with separate ids.
TEST(ShippedDefinitionsDatabase, ShipsTheStandardUnitsUnderTheIdsOlderDatabasesNameThemBy)
{
    struct Unit {
        int32_t id;
        const char *name;
        float factor;
        bool volume;
    };
    const Unit expected[] = {{5, "g", 1, false},   {10, "kg", 1000, false}, {13, "ml", 1, true},
                             {11, "l", 1000, true}, {18, "tsp", 5, true},    {16, "tb", 15, true},
                             {17, "tbsp", 20, true}, {1, "cup", 250, true}};
    auto db = DAODBEngine::OpenDatabase(kShipped, false, true);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Measures ORDER BY SeqNo"), RecordsetType::Snapshot);
    // The recordset advances in step with the expected list, so a missing or extra row shifts the
    // later comparisons. Running out of rows stops the test, with the unit's name in the message.
    for (const Unit &u : expected) {
        ASSERT_FALSE(rs->EOF_()) << u.name;
        EXPECT_EQ(rs->FValue(QStringLiteral("measureid")).ToInt32(), u.id) << u.name;
        EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QString::fromLatin1(u.name));
        EXPECT_FLOAT_EQ(rs->FValue(QStringLiteral("ConvFactor")).ToSingle(), u.factor) << u.name;
        EXPECT_EQ(rs->FValue(QStringLiteral("isvolume")).ToBool(), u.volume) << u.name;
        // There is no separate expectation for weight: each unit must be exactly one of weight or
        // volume.
        EXPECT_EQ(rs->FValue(QStringLiteral("IsWeight")).ToBool(), !u.volume) << u.name;
        EXPECT_TRUE(rs->FValue(QStringLiteral("Enabled")).ToBool()) << u.name;
        EXPECT_FALSE(rs->FValue(QStringLiteral("FullName")).IsNull()) << u.name;
        rs->MoveNext();
    }
    // Reaching the end after the eight expected units proves that the table has no ninth row.
    EXPECT_TRUE(rs->EOF_());
    rs->CloseRS();
    db->CloseDB();
}

TEST(ShippedDefinitionsDatabase, TextsWithQuotesAmpersandsAndComparisonsSurviveByteForByte)
{
    auto nutrients = loadFrom(kShipped);
    int checked = 0;
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const Nutrient &built = *catalogue().At(i);
        // The built-in text decides whether a nutrient is examined, so a character lost in the
        // file cannot hide its own row. One match is enough to compare all four texts of that
        // nutrient.
        for (const QString *text : {&built.Name, &built.ShortName, &built.Description, &built.LabelStatement}) {
            if (text->contains(QLatin1Char('\'')) || text->contains(QLatin1Char('&')) ||
                text->contains(QLatin1Char('<')) || text->contains(QStringLiteral(">="))) {
                // Counts matching texts, not nutrients: a nutrient with a quote in both Name and
                // Description adds two and is compared twice.
                ++checked;
                EXPECT_EQ(nutrients->items(i)->Name.toUtf8(), built.Name.toUtf8());
                EXPECT_EQ(nutrients->items(i)->ShortName.toUtf8(), built.ShortName.toUtf8());
                EXPECT_EQ(nutrients->items(i)->Description.toUtf8(), built.Description.toUtf8());
                EXPECT_EQ(nutrients->items(i)->LabelStatement.toUtf8(), built.LabelStatement.toUtf8());
            }
        }
    }
    // Keeps the test from passing with nothing compared, should the catalogue stop holding such
    // texts.
    EXPECT_GT(checked, 20);
}

// With the rows stored backwards, a reader that took them in storage order would put id 199 first
// and fail at row 0. The label list is compared as well, since its order must not follow the
// storage order either.
TEST(ShippedDefinitionsDatabase, ASeedStoredLastRowFirstStillReadsBackInCatalogueOrder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Nutrients.MDB"));
    NutrientsDB::SeedOptions options;
    options.reverseRowOrder = true;
    NutrientsDB::WriteCatalogueDatabase(path, options);

    auto nutrients = loadFrom(path);
    expectCatalogue(*nutrients);
    NutListRef builtIn;
    LoadLabelNutList(builtIn);
    EXPECT_EQ(nutrients->LabelNuts()->Ids(), builtIn->Ids());
}

// The first write puts a different, valid set of rows at the same path. A count of exactly 475
// after the second write shows that the fixture rows were neither kept nor added to.
TEST(ShippedDefinitionsDatabase, WritingAgainReplacesTheFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Nutrients.MDB"));
    NutrientsDB::WriteDefinitionsDatabase(path, ModelDb::FixtureCategories(), ModelDb::FixtureRows());
    NutrientsDB::WriteCatalogueDatabase(path);
    EXPECT_EQ(loadFrom(path)->count(), 475);
    // Nothing of the working file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace ShippedDefinitionsDatabaseTest
