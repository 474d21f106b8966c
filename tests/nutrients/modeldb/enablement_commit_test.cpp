// Writing the nutrients in use back to a program database: rows of defined ids
// follow their definitions, rows of ids the definitions no longer have are
// switched off, enabled definitions without a row get one; the collection's
// derived tables wait for the next preparation.
#include "ModelDbFixtures.h"

#include "data/access/MyRecordset.h"
#include "nutrients/modeldb/NutrientsDatabase.h"

#include <gtest/gtest.h>

namespace EnablementCommitTest {

using namespace ModelDb;

namespace {

class EnablementCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.WriteDefinitions();
        db_ = NewProgramDatabase(folder_.File(QStringLiteral("test.CXB")));
    }
    void TearDown() override { db_->CloseDB(); }

    NutrientsRef prepare()
    {
        DatabaseNutrientSession session(db_);
        return NutrientsDB::LoadFor(session);
    }
    void commit(Nutrients &nutrients)
    {
        DatabaseNutrientSession session(db_);
        NutrientsDB::Commit(nutrients, session);
    }
    std::optional<std::pair<bool, bool>> flags(int32_t id) { return ProgramFlags(*db_, id); }

    ProgramFolder folder_;
    std::shared_ptr<MyDatabase> db_;
};

const auto kOn = std::make_optional(std::make_pair(true, true));
const auto kOff = std::make_optional(std::make_pair(false, false));
const auto kViewOnly = std::make_optional(std::make_pair(true, false));

} // namespace

TEST_F(EnablementCommit, ExistingNewAndOrphanRows)
{
    // The orphan comes first: it must not shift any definition's row.
    AddProgramRow(*db_, {.id = 4321, .view = true, .edit = true});
    AddProgramRow(*db_, {.id = 3, .view = true, .edit = true});
    AddProgramRow(*db_, {.id = 4, .view = false, .edit = false});
    auto nutrients = prepare();
    // The copy gave every definitions row a row; drop those the test wants new.
    db_->Execute(QStringLiteral("DELETE FROM Nutrients WHERE id IN (18, 1067, 27)"), Variant(128));

    nutrients->Item2(3)->IsEnabledForDB = false;
    nutrients->Item2(4)->IsEnabledForDB = true;
    nutrients->Item2(18)->IsEnabledForDB = true;
    nutrients->Item2(1067)->IsEnabledForDB = true;
    commit(*nutrients);

    EXPECT_EQ(flags(4321), kOff);
    EXPECT_EQ(flags(3), kOff);
    EXPECT_EQ(flags(4), kOn);
    EXPECT_EQ(flags(18), kOn);          // a new row
    EXPECT_EQ(flags(1067), kViewOnly);  // calculated: shown, never edited
    EXPECT_EQ(flags(27), std::nullopt); // not in use, no row: none is made
    EXPECT_EQ(flags(750), kOff);        // a row of an id that is never loaded

    EXPECT_FALSE(nutrients->Item2(18)->IsModified);
    EXPECT_FALSE(nutrients->Item2(3)->IsModified);
    EXPECT_TRUE(nutrients->Item2(27)->IsModified);

    auto rs = db_->OpenRecordset(QStringLiteral("SELECT Name FROM Nutrients WHERE id=18"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), "Sodium");
    rs->CloseRS();
}

TEST_F(EnablementCommit, ADefinitionThatCannotBeEnabledIsOffInItsRowButOnInANewRow)
{
    auto nutrients = prepare();
    nutrients->Item2(9)->IsEnabledForDB = true;
    commit(*nutrients);
    EXPECT_EQ(flags(9), kOff); // the copy gave it a row

    db_->Execute(QStringLiteral("DELETE FROM Nutrients WHERE id = 9"), Variant(128));
    commit(*nutrients);
    EXPECT_EQ(flags(9), kOn);
}

TEST_F(EnablementCommit, TheDerivedTablesWaitForTheNextPreparation)
{
    AddProgramRow(*db_, {.id = 112, .view = true, .edit = true});
    AddProgramRow(*db_, {.id = 3, .view = true, .edit = true});
    auto nutrients = prepare();
    ASSERT_EQ(nutrients->DefaultEnergyForDB()->id, 112);

    nutrients->Item2(112)->IsEnabledForDB = false;
    nutrients->Item2(3)->IsEnabledForDB = false;
    nutrients->Item2(1)->IsEnabledForDB = true;
    commit(*nutrients);
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, 112);
    EXPECT_TRUE(nutrients->IsEnabledNutrient(3));
    EXPECT_FALSE(nutrients->Item2(3)->IsEnabledForDB); // the flags themselves stay as set

    auto reopened = prepare();
    EXPECT_EQ(reopened->DefaultEnergyForDB()->id, 1);
    EXPECT_FALSE(reopened->IsEnabledNutrient(3));
    EXPECT_TRUE(reopened->Item2(1)->IsEnabledForDB);
}

namespace {
// A session of its own kind, seen through the adapter the real session uses.
struct CountingSession {
    explicit CountingSession(std::shared_ptr<MyDatabase> db) : inner(std::move(db)) {}
    std::shared_ptr<MyDatabase> DB() const { return inner.DB(); }
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t type) { return inner.OpenRecordset(source, type); }
    void EditRecord(MyRecordset &rs)
    {
        ++edits;
        inner.EditRecord(rs);
    }
    void UpdateRecord(MyRecordset &rs)
    {
        ++saves;
        inner.UpdateRecord(rs);
    }
    DatabaseNutrientSession inner;
    int edits = 0;
    int saves = 0;
};
} // namespace

TEST_F(EnablementCommit, EditsAndSavesEveryRowThroughTheSession)
{
    auto nutrients = prepare();
    db_->Execute(QStringLiteral("DELETE FROM Nutrients WHERE id = 18"), Variant(128));
    nutrients->Item2(18)->IsEnabledForDB = true;
    const int rows = ProgramRowCount(*db_);

    CountingSession counting(db_);
    NutrientSessionOf<CountingSession> session(counting);
    NutrientsDB::Commit(*nutrients, session);
    EXPECT_EQ(counting.edits, rows);
    EXPECT_EQ(counting.saves, rows + 1);
    EXPECT_EQ(flags(18), kOn);
}

} // namespace EnablementCommitTest
