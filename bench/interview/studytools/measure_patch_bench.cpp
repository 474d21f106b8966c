// Speed of the unit spellings of the interview rows over 50,000 DocFoods rows:
// 1,250 diet records of 40 rows each, the quantities a mix of misspelt units
// (half the rows are rewritten) and units already spelt as they should be.
// Each run starts from a fresh copy of the study; only the step is timed.
#include "BenchSandbox.h"

#include "data/access/TransactionScope.h"
#include "interview/studytools/PostInterviewProcessingTasks.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <iterator>

namespace {

constexpr int kRecords = 1250;
constexpr int kRowsPerRecord = 40;
// The first four are rewritten, the others left as they are.
const char *const kQuantities[] = {"2 mls", "1.5 kilo", "3 Litres", "100 grams",
                                   "2 ml",  "250 g",    "1 /2 cup", "1 slice"};

// Makes the study once and returns its path; when the file exists it is returned as it stands. The
// benchmark works on copies, so this master keeps its misspelt units.
QString StudyDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("quelt bench.CXB"));
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    {
        TransactionScope<MyDatabase> transaction(*db);
        for (int r = 0; r < kRecords; ++r) {
            const int32_t record = 20000 + r;
            db->Execute(
                QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (?, ?, ?, 2)"),
                Variant(int32_t(128)),
                {Variant(record), Variant(QString::number(100000 + r)), Variant(ProgramDatabase::MyDocumentsFolderId)});
            for (int i = 0; i < kRowsPerRecord; ++i) {
                // Numbers the rows from 0 to 49,999 across all records. A record's 40 rows are
                // five rounds of the eight quantities, so 20 rows in every record are to be
                // rewritten. FoodID and FoodName both use n % 500, so one ID has one name: row 501
                // is food 1001, "Food,Kind 1".
                const int n = r * kRowsPerRecord + i;
                db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodID, FoodName, Qty) "
                                           "VALUES (?,?,80,?,?,?)"),
                            Variant(int32_t(128)),
                            {Variant(record), Variant(int16_t(i + 1)), Variant(int32_t(1000 + n % 500)),
                             Variant(QStringLiteral("Food,Kind %1").arg(n % 500)),
                             Variant(QString::fromLatin1(kQuantities[n % std::size(kQuantities)]))});
            }
        }
        transaction.Commit();
    }
    db->CloseDB();
    return path;
}

void BM_PatchMeasures(benchmark::State &state)
{
    const QString master = StudyDatabase();
    const QString copy = BenchSandbox::Root().filePath(QStringLiteral("quelt run.CXB"));
    // Half of 50,000 rows, 25,000, which holds only while four of the eight quantities are
    // misspelt.
    const int expected = kRecords * kRowsPerRecord / 2;
    for (auto _ : state) {
        state.PauseTiming();
        // The old copy is removed first because QFile::copy refuses to write over an existing
        // file.
        QFile::remove(copy);
        QFile::copy(master, copy);
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        DBClass session;
        session.OpenDB2(copy);
        PostInterviewProcessingTasks tasks;
        tasks.Init(session, nullptr);
        // The step shows a box on every run, so the count is set back each time; otherwise the
        // second iteration would see two boxes and fail the check.
        BenchSandbox::BoxesShown() = 0;
        state.ResumeTiming();

        tasks.PatchMeasures();

        state.PauseTiming();
        // Counts the four new spellings exactly. The rows that already held "2 ml", with its
        // space, are not in the list, so the check would also fail if the step turned them into
        // "2ml": the count would then be 31,250.
        const int patched =
            session.DB()
                ->LookupValue(
                    QStringLiteral("SELECT Count(*) AS n FROM DocFoods WHERE Qty IN ('2ml', '1.5 kg', '3L', '100g')"),
                    {})
                .ToInt32();
        session.CloseDB();
        // Timing resumes before the check so that the next iteration finds a running timer to
        // pause.
        state.ResumeTiming();
        // The one box is the step's "done".
        if (patched != expected || BenchSandbox::BoxesShown() != 1) {
            state.SkipWithError("the step did not rewrite the misspelt units");
            break;
        }
    }
    // The counter gives all the rows the step goes through, not the half it rewrites.
    state.counters["rows"] = kRecords * kRowsPerRecord;
}
// Three iterations are set outright, as each needs a fresh copy that the timer does not see.
BENCHMARK(BM_PatchMeasures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
