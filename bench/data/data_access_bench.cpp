// Speed of the data-access layer against the raw SQLite API: reading 100,000
// rows of five columns through a snapshot recordset (the target: at most twice
// the raw time) and a keyed Seek on a table-type recordset (under 5 µs).
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Builds one temporary database of 100,000 foods through the data-access layer, then times reads
// of it. The raw SQLite loop and the snapshot loops run the same query, so their times can be set
// side by side, while the seek benchmark looks up single rows by ID. The database is a shared
// static that main builds before the benchmarks run and closes after them, so filling it falls
// outside the timings.
constexpr int kRows = 100000;
const char *kQuery = "SELECT ID, Name, Energy, Added, IsFavourite FROM Foods";

// Owns the database and the folder it lies in. Members are destroyed in reverse order, so db is
// released before dir deletes the folder; keep dir declared first.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<MyDatabase> db;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("bench.CXB"));
        DAODBEngine::CreateDatabase(path);
        db = DAODBEngine::OpenDatabase(path);
        auto t = db->CreateTableDef(QStringLiteral("Foods"));
        auto id = t->CreateField(QStringLiteral("ID"), Variant(DaoType::Long));
        // The inserts below give no ID and leave the numbering to the engine. The seek benchmark
        // relies on the result running from 1 to kRows.
        id->setAttributes(DaoAttr::AutoIncrField);
        t->Fields()->Append(id);
        t->Fields()->Append(t->CreateField(QStringLiteral("Name"), Variant(DaoType::Text), Variant(50)));
        t->Fields()->Append(t->CreateField(QStringLiteral("Energy"), Variant(DaoType::Double)));
        t->Fields()->Append(t->CreateField(QStringLiteral("Added"), Variant(DaoType::Date)));
        t->Fields()->Append(t->CreateField(QStringLiteral("IsFavourite"), Variant(DaoType::Boolean)));
        // BM_TableSeek_ByPrimaryKey selects the index by this name, so the two must change
        // together.
        auto pk = t->CreateIndex(QStringLiteral("PrimaryKey"));
        pk->setFields(QStringLiteral("+ID"));
        pk->setPrimary(true);
        t->Indexes()->Append(pk);
        db->TableDefs()->Append(t);
        // One transaction around all the inserts spares a commit per row. It must be committed
        // before the raw benchmark reads, since that uses a connection of its own and would not
        // see uncommitted rows.
        db->BeginTrans();
        // The day stays within 01 to 28, valid in any month: i = 29 gives 1 + 29 % 28 = 2, so
        // "2010-03-02 12:00:00", with Energy 43.5 and IsFavourite false.
        for (int i = 0; i < kRows; ++i)
            db->Execute(QStringLiteral("INSERT INTO Foods (Name, Energy, Added, IsFavourite) VALUES (?, ?, ?, ?)"), Variant(128),
                        {Variant(QStringLiteral("Food number %1").arg(i)), Variant(i * 1.5),
                         Variant(QStringLiteral("2010-03-%1 12:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'))),
                         Variant(i % 2 == 0)});
        db->CommitTrans();
    }
};

Fixture &fixture()
{
    // Built on the first call and shared by later ones. The constructor needs the temporary folder
    // and the engine, so main makes the first call once the application object exists.
    static Fixture f;
    return f;
}

void BM_RawSqlite_Read100kRows(benchmark::State &state)
{
    Fixture &f = fixture();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(f.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    int64_t checksum = 0;
    for (auto _ : state) {
        // Prepared and finalized inside the timed loop, as the snapshot benchmarks also open and
        // close their recordset in each iteration.
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, kQuery, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The values as a caller holds them: numbers, and text as QString.
            const int32_t id = sqlite3_column_int(s, 0);
            // fromUtf8 copies the text, which is needed because SQLite's pointer is only good
            // until the next step or finalize.
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)),
                                                   sqlite3_column_bytes(s, 1));
            const double energy = sqlite3_column_double(s, 2);
            const QString added = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 3)),
                                                    sqlite3_column_bytes(s, 3));
            const bool fav = sqlite3_column_int(s, 4) != 0;
            // Uses all five columns so that no read can be optimised away. The total is not
            // comparable with the snapshot benchmarks' sums: the date counts here by its text
            // length, there by its serial number.
            checksum += id + name.size() + static_cast<int64_t>(energy) + added.size() + fav;
        }
        sqlite3_finalize(s);
    }
    benchmark::DoNotOptimize(checksum);
    sqlite3_close(db);
    // Reports rows per second rather than passes: 10 iterations count as 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqlite_Read100kRows)->Unit(benchmark::kMillisecond);

void BM_Snapshot_Read100kRows_ByField(benchmark::State &state)
{
    Fixture &f = fixture();
    int64_t checksum = 0;
    for (auto _ : state) {
        auto rs = f.db->OpenRecordset(QString::fromLatin1(kQuery), RecordsetType::Snapshot);
        auto fields = rs->Fields();
        // The field objects are fetched once per recordset and then read again after each
        // MoveNext, so the row loop pays for no lookup. The positions follow the column order in
        // kQuery.
        auto id = fields->Item(Variant(0)), name = fields->Item(Variant(1)), energy = fields->Item(Variant(2)),
             added = fields->Item(Variant(3)), fav = fields->Item(Variant(4));
        while (!rs->EOF_()) {
            checksum += id->value().ToInt32() + name->value().ToString().size() +
                        static_cast<int64_t>(energy->value().ToDouble()) + static_cast<int64_t>(added->value().ToDate().serial) +
                        fav->value().ToBool();
            rs->MoveNext();
        }
        rs->CloseRS();
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Snapshot_Read100kRows_ByField)->Unit(benchmark::kMillisecond);

void BM_Snapshot_Read100kRows_ByFValue(benchmark::State &state)
{
    Fixture &f = fixture();
    int64_t checksum = 0;
    // The names are built before timing starts, so the loop measures finding a field by name for
    // each value, not making the strings.
    const QString id = QStringLiteral("ID"), name = QStringLiteral("Name"), energy = QStringLiteral("Energy"),
                  added = QStringLiteral("Added"), fav = QStringLiteral("IsFavourite");
    for (auto _ : state) {
        auto rs = f.db->OpenRecordset(QString::fromLatin1(kQuery), RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            checksum += rs->FValue(id).ToInt32() + rs->FValue(name).ToString().size() +
                        static_cast<int64_t>(rs->FValue(energy).ToDouble()) +
                        static_cast<int64_t>(rs->FValue(added).ToDate().serial) + rs->FValue(fav).ToBool();
            rs->MoveNext();
        }
        rs->CloseRS();
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Snapshot_Read100kRows_ByFValue)->Unit(benchmark::kMillisecond);

void BM_TableSeek_ByPrimaryKey(benchmark::State &state)
{
    Fixture &f = fixture();
    auto rs = f.db->OpenRecordset(QStringLiteral("Foods"), RecordsetType::Table);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    // The fixed seed gives the same sequence of IDs in each run, which keeps runs comparable.
    QRandomGenerator rng(42);
    int64_t misses = 0;
    for (auto _ : state) {
        // bounded(kRows) yields 0 to 99,999; adding 1 gives 1 to 100,000, the range of the IDs.
        rs->SeekRow(QStringLiteral("="), Variant(static_cast<int32_t>(1 + rng.bounded(kRows))));
        misses += rs->NoMatch();
    }
    benchmark::DoNotOptimize(misses);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TableSeek_ByPrimaryKey)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the database now, so that the first benchmark to run does not have the filling
    // counted in its time.
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    fixture().db->CloseDB();
    benchmark::Shutdown();
    return 0;
}
namespace {
// Opening alone: the rows read into memory, no value asked for.
void BM_Snapshot_OpenOnly(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        auto rs = f.db->OpenRecordset(QString::fromLatin1(kQuery), RecordsetType::Snapshot);
        rs->CloseRS();
    }
}
// Registration happens during static initialisation, so main runs this benchmark although it
// stands below main.
BENCHMARK(BM_Snapshot_OpenOnly)->Unit(benchmark::kMillisecond);
}
