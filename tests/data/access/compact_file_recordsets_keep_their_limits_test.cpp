// Recordsets of a Compact file (".CXDL") keep their limits: a snapshot walks its
// cache forward only and refuses what needs the rows in hand, and values set on
// a cursor are dropped when it moves before Update.
#include "DatabaseFixtures.h"

#include "data/access/DaoErrors.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace CompactFileLimitsTest {

// Builds a fresh Foods database in a temporary directory for each test, puts a recordset through
// calls a Compact file restricts, then checks the stored rows. The helper storedName reads a name
// through a snapshot of its own, so what it returns doesn't depend on the cursor under test.
class CompactFileLimits : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("limits.cxdl")));
        Fixtures::MakeFoods(*db);
    }
    QString storedName(int id)
    {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM Foods WHERE ID=%1").arg(id), RecordsetType::Snapshot);
        return rs->FValue(QStringLiteral("Name")).ToString();
    }
    // Declared before db because members are destroyed in reverse order: the database handle goes
    // first, then the directory with its file.
    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> db;
};

int32_t errorNumberOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const CxError &e) {
        return e.Number();
    }
    // 0 means that no CxError came; an exception of another type isn't caught here and fails the
    // test.
    return 0;
}

TEST_F(CompactFileLimits, ASnapshotRefusesWhatNeedsItsRowsInHand)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods ORDER BY ID"), RecordsetType::Snapshot);
    // Leaves the snapshot on ID 2, so a refused call that moved it to another row would show in
    // the name read afterwards.
    rs->MoveNext();
    const struct {
        const char *what;
        std::function<void()> action;
    } refused[] = {
        {"BOF", [&] { (void)rs->BOF(); }},
        {"MovePrevious", [&] { rs->MovePrevious(); }},
        {"FindFirst", [&] { rs->FindFirst(QStringLiteral("ID = 1")); }},
        {"the field count", [&] { (void)rs->Fields()->count(); }},
        {"Edit", [&] { rs->Edit(); }},
        {"AddNew", [&] { rs->AddNew(); }},
        {"Update", [&] { rs->Update(); }},
    };
    for (const auto &r : refused)
        EXPECT_EQ(errorNumberOf(r.action), DaoErr::NotSupported) << r.what;
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("green APPLE")) << "the snapshot stays where it was";
    EXPECT_EQ(storedName(2), QStringLiteral("green APPLE"));
}

TEST_F(CompactFileLimits, AValueSetIsDroppedWhenTheCursorMovesBeforeUpdate)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods ORDER BY ID"), RecordsetType::Dynaset);
    rs->Edit();
    rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("changed")));
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()->Item(Variant(QStringLiteral("Name")))->value().ToString(), QStringLiteral("green APPLE"));
    // The move has already dropped "changed", so this call has nothing to write and must not
    // throw. Rows 1 and 2 are both checked, since a stray write could land on the row edited or on
    // the row reached.
    rs->Update();
    EXPECT_EQ(storedName(1), QStringLiteral("Apple pie"));
    EXPECT_EQ(storedName(2), QStringLiteral("green APPLE"));
}

} // namespace CompactFileLimitsTest
