// Loading the nutrient collection from a definitions database: lookups by id,
// position, USDA number and NUTTAB id, the reading rules, optional and missing
// columns, a busy file, and a missing file with its Retry and Cancel.
#include "ModelDbFixtures.h"

#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace DefinitionsDatabaseLoadsTest {

using namespace ModelDb;

namespace {
// Loads Nutrients collections from definitions files that each test writes into its own
// ProgramFolder, and compares them with expected ids and field values. Most tests go through
// loadFrom, which installs the definitions reader before Init; the tests that expect Init to throw
// make the same calls themselves, so that they can still examine the collection afterwards.
// quickload starts as true so that the check after Init proves that Init cleared it. The message
// tests clear the recorded messages first, because that list is shared with the rest of the
// program.
NutrientsRef loadFrom(const QString &path)
{
    NutrientsDB::InstallDefinitionsReader();
    auto nutrients = std::make_shared<Nutrients>();
    bool quickload = true;
    nutrients->Init(path, quickload);
    EXPECT_FALSE(quickload);
    return nutrients;
}

// Walks the collection by position, not by id, so the result shows the order in which the records
// were loaded.
std::vector<int32_t> idsInLoadingOrder(const Nutrients &nutrients)
{
    std::vector<int32_t> ids;
    for (int16_t i = 0; i < nutrients.count(); ++i)
        ids.push_back(nutrients.items(i)->id);
    return ids;
}

// Positions matter to the tests below: index 5 is 1068 and index 7 is Protein, id 3.
const std::vector<int32_t> kLoadingOrder = {112, 111, 1, 1067, 1069, 1068, 0, 3, 4, 8, 110, 5, 68, 27, 18, 9, 1005, 260};
// 750 stands here but not in kLoadingOrder: the label list can name an id that has no loaded
// record.
const std::vector<int32_t> kLabelOrder = {112, 3, 4, 8, 110, 5, 27, 18, 750};
} // namespace

TEST(DefinitionsDatabaseLoads, LooksUpByIdPositionUsdaNumberAndNuttabId)
{
    ProgramFolder folder;
    auto nutrients = loadFrom(folder.WriteDefinitions());

    EXPECT_EQ(idsInLoadingOrder(*nutrients), kLoadingOrder);
    EXPECT_EQ(nutrients->Item2(3)->Name, "Protein");
    EXPECT_EQ(nutrients->Item(QStringLiteral("18"))->Units, "mg");
    EXPECT_TRUE(nutrients->Exists(QStringLiteral("1005")));
    EXPECT_FALSE(nutrients->Exists2(750));  // ids 500 to 999 are never loaded
    EXPECT_FALSE(nutrients->Exists2(261));  // its category is not in the groups table
    EXPECT_EQ(nutrients->items(7)->id, 3);

    // The first definition of a number or id in loading order wins.
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(268)->id, 112);
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(205)->id, 5);
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(203)->id, 3);
    // A number without a definition gives null, not an exception, so callers must test the result.
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(-1), nullptr);
    EXPECT_EQ(nutrients->NutrienFromNuttabID(QStringLiteral("CHOAVL"))->id, 5);
    EXPECT_EQ(nutrients->NutrienFromNuttabID(QStringLiteral("PROT"))->id, 3);
    // NUTTAB ids are compared with their letter case: PROT finds id 3, prot finds nothing.
    EXPECT_EQ(nutrients->NutrienFromNuttabID(QStringLiteral("prot")), nullptr);
    EXPECT_EQ(nutrients->NutrienFromNuttabID(QString()), nullptr);

    // The label list takes every panel row by label order, the skipped id too.
    EXPECT_EQ(nutrients->LabelNuts()->Ids(), kLabelOrder);
}

TEST(DefinitionsDatabaseLoads, CompletesEveryRecordByTheReadingRules)
{
    ProgramFolder folder;
    auto nutrients = loadFrom(folder.WriteDefinitions());

    // The reference points into the collection, so nutrients has to outlive it.
    const Nutrient &protein = *nutrients->Item2(3);
    EXPECT_EQ(protein.CategoryName, "Macro-Nutrients");
    EXPECT_EQ(protein.CategoryID, 2);
    EXPECT_EQ(protein.ShortName, "Protein");
    EXPECT_EQ(protein.Abbreviation, "Protein");
    EXPECT_EQ(protein.FullName, "Protein (g)");
    EXPECT_EQ(protein.LabelName, "Protein");
    EXPECT_EQ(protein.DecimalPlaces, 1);
    // The f suffix is needed: the comparison is exact, and a double 0.1 differs from the float
    // 0.1.
    EXPECT_EQ(protein.ANZFALabelMinValue, 0.1f);
    EXPECT_EQ(protein.ANZFALabelDecimalPlaces, 1);
    EXPECT_EQ(protein.ANZFALabelMinValue2, 0.1f);
    // NutrientNoValue marks a missing value; id 4 below has 70 in the same field. Code that
    // calculates with it must test for the marker first.
    EXPECT_EQ(protein.AnzfaDI, NutrientNoValue);
    EXPECT_EQ(protein.ParentNutID, -1);
    EXPECT_TRUE(protein.IsMandatoryNutrient);
    EXPECT_TRUE(protein.IsEnabledForView);
    // Definitions alone put nothing in use; this flag is set from the rows of a program database.
    EXPECT_FALSE(protein.IsEnabledForDB);
    EXPECT_EQ(protein.DataType, NutrientDataType::Amount);

    EXPECT_EQ(nutrients->Item2(4)->ANZFALabelMinValue2, 0.01f);
    EXPECT_EQ(nutrients->Item2(4)->AnzfaDI, 70.0f);
    EXPECT_EQ(nutrients->Item2(8)->LabelParentNutID, 4);
    // 1057 is not among the loaded ids, so CalcNutID may point at a record the collection cannot
    // return.
    EXPECT_EQ(nutrients->Item2(27)->CalcNutID, 1057);

    const Nutrient &calculated = *nutrients->Item2(1005);
    EXPECT_TRUE(calculated.IsCalculated);
    EXPECT_FALSE(calculated.IsEnabledForEdit);

    const Nutrient &component = *nutrients->Item2(260);
    EXPECT_TRUE(component.IsCharacterisingComponent);
    EXPECT_FALSE(nutrients->Item2(3)->IsCharacterisingComponent);
    EXPECT_EQ(component.DataType, NutrientDataType::YesNo);
    // Quotes, ampersands and angle brackets must arrive exactly as stored, neither escaped nor
    // stripped.
    EXPECT_EQ(component.Name, "Fish & 'chips' <b> >= 5g");
    EXPECT_EQ(component.LabelStatement, "Contains 'fish' & <chips> >= 5%");
    // This yes/no record's full name is the bare name, where Protein gets its units added:
    // "Protein (g)".
    EXPECT_EQ(component.FullName, component.Name);
    EXPECT_EQ(nutrients->Item2(9)->Description, "Fats 'n' oils & more: <18:1> >= 5%");
}

TEST(DefinitionsDatabaseLoads, ATableWithoutDataTypeOrDecimalPlacesStillLoads)
{
    ProgramFolder folder;
    NutrientsDB::SeedOptions options;
    options.optionalColumns = false;
    auto nutrients = loadFrom(folder.WriteDefinitions(options));

    // An assertion, because with an empty collection the loop below would check nothing and still
    // pass.
    ASSERT_EQ(nutrients->count(), int16_t(kLoadingOrder.size()));
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        // Without the column even id 260, a YesNo record in the full table, falls back to Amount.
        EXPECT_EQ(nutrients->items(i)->DataType, NutrientDataType::Amount);
        // The fallback is 2, also for Protein, which has 1 when the column is there.
        EXPECT_EQ(nutrients->items(i)->DecimalPlaces, 2);
    }
}

TEST(DefinitionsDatabaseLoads, WithoutTheRowOrderColumnTheDisplayOrdersStillDecide)
{
    ProgramFolder folder;
    NutrientsDB::SeedOptions options;
    options.rowOrderColumn = false;
    auto nutrients = loadFrom(folder.WriteDefinitions(options));
    // Ties may come in any order here; the categories and display orders hold.
    std::vector<int32_t> ids = idsInLoadingOrder(*nutrients);
    // Stops the test before begin() + 3 and ids[5] could reach past the end of a short list.
    ASSERT_EQ(ids.size(), kLoadingOrder.size());
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.begin() + 3), (std::vector<int32_t>{112, 111, 1}));
    // Positions 3 and 4, held by 1067 and 1069 in the full order, are left unchecked because they
    // may swap.
    EXPECT_EQ(ids[5], 1068);
    EXPECT_EQ(ids.back(), 260);
}

TEST(DefinitionsDatabaseLoads, AMissingRequiredColumnFailsTheLoadWithTheEnginesError)
{
    ProgramFolder folder;
    const QString path = folder.WriteDefinitions();
    {
        // The block closes and releases this connection before Init opens the same file.
        auto db = DAODBEngine::OpenDatabase(path);
        db->TableDefs()->Item(QStringLiteral("Nutrients"))->Fields()->Delete(QStringLiteral("CalcNutID"));
        db->CloseDB();
    }
    auto nutrients = std::make_shared<Nutrients>();
    NutrientsDB::InstallDefinitionsReader();
    bool quickload = false;
    try {
        nutrients->Init(path, quickload);
        FAIL() << "the load went on without CalcNutID";
    } catch (const CxError &e) {
        // The engine's own number and source reach the caller, not a replacement error from the
        // loader.
        EXPECT_EQ(e.Number(), 3265);
        EXPECT_EQ(e.Source(), "DAO");
    }
    // A load that fails leaves the collection empty, not half filled.
    EXPECT_EQ(nutrients->count(), 0);
}

TEST(DefinitionsDatabaseLoads, AFileHeldByAnotherProgramForAMomentIsWaitedForQuietly)
{
    ProgramFolder folder;
    const QString path = folder.WriteDefinitions();
    GlobalX::ClearRecordedMessages();

    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Outside WAL mode an exclusive transaction shuts out readers on other connections too, so the
    // load below meets a locked file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Gives the file free after two seconds, while the main thread is already trying to load. The
    // handle is captured by value and closed here, so the test must not use it again.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
    });

    NutrientsRef nutrients;
    try {
        nutrients = loadFrom(path);
    } catch (...) {
        // Joined on the failure path as well: destroying a std::thread that is still joinable ends
        // the whole process.
        release.join();
        throw;
    }
    release.join();
    EXPECT_EQ(nutrients->count(), int16_t(kLoadingOrder.size()));
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

TEST(DefinitionsDatabaseLoads, CancelAtAMissingFileRefusesTheLoadNamingThePath)
{
    ProgramFolder folder;
    // Only the path is built; nothing is written there, so the first attempt to open the file
    // fails.
    const QString path = folder.File(NutrientsDB::DefinitionsFileName);
    GlobalX::ClearRecordedMessages();
    RecordedChecks checks;

    auto nutrients = std::make_shared<Nutrients>();
    NutrientsDB::InstallDefinitionsReader();
    bool quickload = false;
    try {
        nutrients->Init(path, quickload);
        FAIL() << "a load without its file succeeded";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::PathFileAccessError);
        // Only the beginning is compared; the text after the blank line may vary.
        EXPECT_TRUE(e.Description().startsWith("Cibolux cannot open nutrient data file:\r\n" + path + "\r\n\r\n"))
            << e.Description().toStdString();
    }
    // One question, naming the whole path; no failed check, no report.
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages()[0].Buttons(), GlobalX::Msg::RetryCancel);
    EXPECT_TRUE(GlobalX::RecordedMessages()[0].text.contains(path)) << GlobalX::RecordedMessages()[0].text.toStdString();
    EXPECT_TRUE(checks.Tags().isEmpty());
    EXPECT_EQ(nutrients->count(), 0);
}

TEST(DefinitionsDatabaseLoads, RetryAfterTheFileIsRestoredLoadsNormally)
{
    ProgramFolder folder;
    const QString path = folder.File(NutrientsDB::DefinitionsFileName);
    const QString aside = folder.File(QStringLiteral("saved.MDB"));
    // The definitions are written under another name, so that the first attempt finds no file at
    // path.
    NutrientsDB::WriteDefinitionsDatabase(aside, FixtureCategories(), FixtureRows());

    int asked = 0;
    QString question;
    // The presenter captures local variables by reference, so the previous one has to be back in
    // place before this test returns.
    auto previous = GlobalX::SetMessagePresenter([&](const GlobalX::ComposedMessage &box) {
        ++asked;
        question = box.text;
        // The file is put in place before Retry is answered, so the second attempt finds it and no
        // second question follows.
        QFile::rename(aside, path);
        return GlobalX::Msg::ResultRetry;
    });
    NutrientsRef nutrients;
    try {
        nutrients = loadFrom(path);
    } catch (...) {
        // Also restored when the load throws; otherwise later messages would call a lambda whose
        // captured variables are gone.
        GlobalX::SetMessagePresenter(previous);
        throw;
    }
    GlobalX::SetMessagePresenter(previous);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(question.contains("cannot open nutrient data file:")) << question.toStdString();
    EXPECT_EQ(nutrients->count(), int16_t(kLoadingOrder.size()));
}

TEST(DefinitionsDatabaseLoads, TheProgramFolderCopyIsFoundWhateverItsLetterCase)
{
    ProgramFolder folder;
    NutrientsDB::WriteDefinitionsDatabase(folder.File(QStringLiteral("NUTRIENTS.mdb")), FixtureCategories(),
                                          FixtureRows());
    EXPECT_EQ(NutrientsDB::DefinitionsPath(), folder.File(QStringLiteral("NUTRIENTS.mdb")));
    folder.WriteDefinitions();
    // NUTRIENTS.mdb is still in the folder, so the exact spelling is preferred to a match that
    // differs in case. The two can only exist side by side where file names are case sensitive.
    EXPECT_EQ(NutrientsDB::DefinitionsPath(), folder.File(QStringLiteral("Nutrients.MDB")));
}

} // namespace DefinitionsDatabaseLoadsTest
