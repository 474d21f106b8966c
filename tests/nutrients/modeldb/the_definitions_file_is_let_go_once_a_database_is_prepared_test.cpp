// The definitions file after a program database's nutrients were prepared: it
// is no longer held, so the file can be changed and the next preparation reads
// and copies what it now holds, for a database open for writing or read-only.
#include "ModelDbFixtures.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyRecordset.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"
#include "nutrients/modeldb/NutrientsDatabase.h"

#include <gtest/gtest.h>

namespace DefinitionsFileLetGoTest {

using namespace ModelDb;

namespace {

// The parameter is true for a database opened read-only and false for one open for writing.
class DefinitionsFileLetGo : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        definitions_ = folder_.WriteDefinitions();
        const QString path = folder_.File(QStringLiteral("test.CXB"));
        db_ = NewProgramDatabase(path);
        AddProgramRow(*db_, {.id = 3, .view = true, .edit = true});
        // The table and its row can only be made while the database is writable, so the read-only
        // variant closes it and opens the same file again.
        if (GetParam()) {
            db_->CloseDB();
            db_ = DAODBEngine::OpenDatabase(path, false, true);
        }
    }
    // The pointer is tested first because it is still null if SetUp failed before creating the
    // database.
    void TearDown() override
    {
        if (db_ && db_->IsOpen())
            db_->CloseDB();
    }
    // The session ends with this call while db_ stays open, so the definitions file has to be free
    // even though the program database is still in use.
    NutrientsRef prepare()
    {
        DatabaseNutrientSession session(db_);
        return NutrientsDB::LoadFor(session);
    }
    // A write of another program: it fails while the file is held.
    void renameInTheDefinitions(const QString &name)
    {
        auto file = DAODBEngine::OpenDatabase(definitions_, false, false, false, false);
        file->Execute(QStringLiteral("UPDATE Nutrients SET Name='") + name + QStringLiteral("' WHERE ID=3"),
                      Variant(int32_t(128)));
        file->CloseDB();
    }
    // Reads the table directly and not the prepared collection, which tells what was copied from
    // what is merely in memory. A missing row gives an empty string.
    QString storedName()
    {
        auto rs = db_->OpenRecordset(QStringLiteral("SELECT Name FROM Nutrients WHERE id=3"), RecordsetType::Snapshot);
        const QString name = rs->EOF_() ? QString() : GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        rs->CloseRS();
        return name;
    }

    ProgramFolder folder_;
    QString definitions_;
    std::shared_ptr<MyDatabase> db_;
};

// Checks the collection and the stored row separately. After the rename both variants see
// "Protein, total" in the collection, but only the writable database stores it; the read-only one
// keeps "Old name 3". Renaming back repeats the cycle, which shows that the second preparation let
// go of the file as well, not just the first.
TEST_P(DefinitionsFileLetGo, TheNextPreparationReadsTheFileAsItNowStands)
{
    const bool readOnly = GetParam();
    EXPECT_EQ(prepare()->Item2(3)->Name, QStringLiteral("Protein"));
    ASSERT_NO_THROW(renameInTheDefinitions(QStringLiteral("Protein, total")));
    EXPECT_EQ(prepare()->Item2(3)->Name, QStringLiteral("Protein, total"));
    EXPECT_EQ(storedName(), readOnly ? QStringLiteral("Old name 3") : QStringLiteral("Protein, total"));

    ASSERT_NO_THROW(renameInTheDefinitions(QStringLiteral("Protein")));
    EXPECT_EQ(prepare()->Item2(3)->Name, QStringLiteral("Protein"));
    EXPECT_EQ(storedName(), readOnly ? QStringLiteral("Old name 3") : QStringLiteral("Protein"));
}

INSTANTIATE_TEST_SUITE_P(ForWritingAndReadOnly, DefinitionsFileLetGo, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             // These become the suffixes of the test names, so they may hold only
                             // letters, digits and underscores.
                             return info.param ? std::string("ReadOnly") : std::string("ForWriting");
                         });

} // namespace
} // namespace DefinitionsFileLetGoTest
