// Writing a record while another copy of the program writes the same file:
// another user's write conflict (3197) is tried again, an edit for 3 seconds
// with no pause, an update once; every other error reaches the caller as the
// engine raised it. The engine's answers are scripted; a lock held by a real
// second connection shows that the layer's lock error is not retried.
#include "DirectoryFixture.h"

#include "data/access/MyField.h"
#include "session/RecordWriteRetries.h"

#include <QElapsedTimer>

using namespace SessionTest;

namespace {

// Answers Edit and Update from a script: 0 succeeds, anything else raises that
// number (with a description telling the attempt); once the script runs out
// the last answer repeats.
class ScriptedRecord {
public:
    ScriptedRecord(std::vector<int32_t> edits, std::vector<int32_t> updates)
        : edits_(std::move(edits)), updates_(std::move(updates))
    {
    }
    void Edit() { answer(edits_, editCalls++, "edit"); }
    void Update() { answer(updates_, updateCalls++, "update"); }

    int editCalls = 0;
    int updateCalls = 0;

private:
    static void answer(const std::vector<int32_t> &script, int call, const char *what)
    {
        const int32_t n = script.empty() ? 0 : script[std::min<size_t>(call, script.size() - 1)];
        if (n != 0)
            throw CxError(n, QStringLiteral("%1 attempt %2").arg(QLatin1String(what)).arg(call + 1),
                          QStringLiteral("DAO.Recordset"));
    }
    std::vector<int32_t> edits_;
    std::vector<int32_t> updates_;
};

constexpr int32_t kConflict = 3197;

struct Outcome {
    int32_t number = 0; // 0 when nothing was raised
    QString description;
    QString source;
};

template <class Step>
Outcome run(Step step)
{
    try {
        step();
    } catch (const CxError &e) {
        return {e.Number(), e.Description(), e.Source()};
    }
    return {};
}

class RecordWrites : public DirectoryFixture {};

} // namespace

TEST(RecordWriteRetries, EditAndUpdateRetryOnlyTheWriteConflict)
{
    struct Case {
        const char *what;
        std::vector<int32_t> edits;
        std::vector<int32_t> updates;
        int editCalls;
        int updateCalls;
        int32_t raised;
        const char *description;
    } const cases[] = {
        {"edit succeeds at once", {0}, {0}, 1, 1, 0, ""},
        {"edit conflicts twice, then succeeds", {kConflict, kConflict, 0}, {0}, 3, 1, 0, ""},
        {"edit conflicts, then meets another error", {kConflict, DaoErr::Locked}, {0}, 2, 0, DaoErr::Locked,
         "edit attempt 2"},
        {"edit's first error is not a conflict", {DaoErr::Locked, 0}, {0}, 1, 0, DaoErr::Locked, "edit attempt 1"},
        {"update conflicts once, then succeeds", {0}, {kConflict, 0}, 1, 2, 0, ""},
        {"update conflicts twice", {0}, {kConflict, kConflict, 0}, 1, 2, kConflict, "update attempt 2"},
        {"update conflicts, then meets another error", {0}, {kConflict, DaoErr::DuplicateKey}, 1, 2,
         DaoErr::DuplicateKey, "update attempt 2"},
        {"update's error is not a conflict", {0}, {DaoErr::DuplicateKey, 0}, 1, 1, DaoErr::DuplicateKey,
         "update attempt 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRecord record(c.edits, c.updates);
        const Outcome o = run([&] {
            RecordWriteRetries::Edit(record);
            RecordWriteRetries::Update(record);
        });
        EXPECT_EQ(record.editCalls, c.editCalls);
        EXPECT_EQ(record.updateCalls, c.updateCalls);
        EXPECT_EQ(o.number, c.raised);
        if (c.raised != 0) {
            EXPECT_EQ(o.description, QString::fromUtf8(c.description));
            EXPECT_EQ(o.source, QStringLiteral("DAO.Recordset"));
        }
    }
}

TEST(RecordWriteRetries, AConflictThatLastsEndsTheEditAfterThreeSeconds)
{
    ScriptedRecord record({kConflict}, {});
    QElapsedTimer clock;
    clock.start();
    const Outcome o = run([&] { RecordWriteRetries::Edit(record); });
    const qint64 ms = clock.elapsed();
    EXPECT_EQ(o.number, kConflict);
    EXPECT_GE(ms, 3000);
    EXPECT_LT(ms, 3500);
    // No pause between attempts: far more than one a millisecond's sleep allows.
    EXPECT_GT(record.editCalls, 3000);
}

TEST_F(RecordWrites, RecordsetsOpenAsAskedAndADefaultIsADynaset)
{
    for (auto [asked, opened] : {std::pair{0, RecordsetType::Dynaset}, std::pair{RecordsetType::Dynaset, RecordsetType::Dynaset},
                                 std::pair{RecordsetType::Snapshot, RecordsetType::Snapshot},
                                 std::pair{RecordsetType::Table, RecordsetType::Table}}) {
        auto rs = S().OpenRecordset(QStringLiteral("Folders"), asked);
        EXPECT_EQ(rs->Type(), opened) << asked;
        // Optimistic locking for everything that can be written.
        if (opened != RecordsetType::Snapshot) {
            EXPECT_FALSE(rs->LockEdits()) << asked;
        }
        rs->CloseRS();
    }
}

TEST_F(RecordWrites, AnEditAndUpdateThroughTheSessionSaveTheRow)
{
    AddFolder(40, QStringLiteral("Soups"));
    auto rs = S().OpenRecordset(QStringLiteral("SELECT * FROM Folders WHERE ID=40"));
    S().EditRecord(*rs);
    rs->Fields()->Item(QStringLiteral("Name"))->setValue(Variant(QStringLiteral("Stews")));
    S().UpdateRecord(*rs);
    rs->CloseRS();
    EXPECT_EQ(FolderNameOf(40), QStringLiteral("Stews"));
}

TEST_F(RecordWrites, EditingPastTheLastRowIsTheCallersError)
{
    auto rs = S().OpenRecordset(QStringLiteral("SELECT * FROM Folders WHERE ID=-1"));
    const QStringList reports = WithReports([&] { EXPECT_THROW(S().EditRecord(*rs), CxError); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("DBC87871"))) << reports[0].toStdString();
    rs->CloseRS();
}

TEST_F(RecordWrites, AFileAnotherConnectionLocksGivesTheLayersLockErrorOnce)
{
    AddFolder(40, QStringLiteral("Soups"));
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path_).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    QElapsedTimer clock;
    clock.start();
    const Outcome o = run([&] { S().RenameFolder(40, QStringLiteral("Mine")); });
    const qint64 ms = clock.elapsed();
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(o.number, DaoErr::Locked);
    // One busy wait of the layer, not a retry of it.
    EXPECT_LT(ms, 5500);
    EXPECT_EQ(FolderNameOf(40), QStringLiteral("Soups"));
    EXPECT_TRUE(log_.isEmpty());
}
