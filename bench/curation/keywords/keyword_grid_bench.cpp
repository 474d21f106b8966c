// Speed of the keyword grid over one keyword of 2,000 names of two to six
// terms, in a copy of the standard template: loading the keyword into the grid
// (query, rows, looks and the first snapshot), a recolouring pass (from
// uncoloured cells, and again over coloured ones), and an undo step (a change
// recorded, and Undo reading a snapshot back).
#include "BenchSandbox.h"

#include "curation/keywords/KeywordGrid.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times loading, recolouring and undo on a real KeywordGrid bound to a database session.
// KeywordDatabase builds the file on its first call and later calls reuse it; each benchmark then
// opens its own session and grid through LoadedKeyword. Except for the load benchmark, each one
// checks the row count before timing, so a short load is reported as an error and not as a fast
// result. main must enter the sandbox before the benchmarks run, because the database path lies
// under its root.
constexpr int kNames = 2000;

QString KeywordDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("fdd bench.CXB"));
    if (QFile::exists(path))
        return path;
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"), path);
    // The copy can inherit read-only permissions from the template, and the inserts below need to
    // write.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // One transaction spans all the inserts, so there is a single commit and not one for each row.
    db->BeginTrans();
    const char *const kinds[] = {"Packaged", "Homemade", "Takeaway", "dk", "Other", "Fresh", "Frozen", "Canned"};
    for (int n = 0; n < kNames; ++n) {
        QStringList terms = {QStringLiteral("Drink"), QStringLiteral("Group%1").arg(n / 40, 2, 10, QLatin1Char('0'))};
        // Adds n % 5 terms to the two fixed ones, giving two to six. For n = 43 the name is
        // "Drink,Group01,dk 1,Other 3,Fresh 7".
        for (int t = 0; t < n % 5; ++t)
            terms << QStringLiteral("%1 %2").arg(QLatin1String(kinds[(n + t) % 8])).arg(n % (7 + t));
        // Every third name has a null Description, and neighbours share a MapTo: n = 4 and n = 5
        // both get 10002.
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, Description, MapTo, SourceID2) "
                                   "VALUES (?, ?, 6, 1, ?, ?, ?)"),
                    Variant(int32_t(128)),
                    {Variant(int32_t(10000 + n)), Variant(terms.join(QLatin1Char(','))),
                     n % 3 ? Variant(QStringLiteral("F B1")) : Variant::Null(), Variant(QString::number(10000 + n / 2)),
                     Variant(QString::number(n))});
    }
    db->CommitTrans();
    db->CloseDB();
    return path;
}

struct LoadedKeyword {
    LoadedKeyword()
    {
        session.OpenDB2(KeywordDatabase());
        grid.SetDB(&session);
        // The benchmarks that never call LoadGrid themselves rely on this call to fill the grid.
        grid.SetBaseKeyWord(QStringLiteral("Drink"));
    }
    ~LoadedKeyword() { session.CloseDB(); }
    // Declared before the grid, which is given its address, so it is destroyed after the grid.
    DBClass session;
    KeywordGrid grid;
};

bool LoadedAll(benchmark::State &state, KeywordGrid &grid)
{
    // One heading row, the names, then the spare rows.
    if (grid.Grid().Rows() == 1 + kNames + KeywordGridColumns::SpareRows)
        return true;
    state.SkipWithError("the keyword did not load its 2,000 names");
    return false;
}

void BM_LoadKeyword(benchmark::State &state)
{
    LoadedKeyword keyword;
    for (auto _ : state)
        keyword.grid.LoadGrid();
    // Checked after the loop; the result is ignored because SkipWithError already marks the run as
    // failed.
    LoadedAll(state, keyword.grid);
    state.counters["names"] = kNames;
}
BENCHMARK(BM_LoadKeyword)->Unit(benchmark::kMillisecond);

void BM_RecolourUncolouredTerms(benchmark::State &state)
{
    LoadedKeyword keyword;
    GridModel &g = keyword.grid.Grid();
    if (!LoadedAll(state, keyword.grid))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // RecolourTerms leaves its colours behind, so they are cleared, untimed, before each pass.
        g.SetRangeForeColor(1, KeywordGridColumns::FirstTerm, g.Rows() - 1, g.Cols() - 1, QColor());
        state.ResumeTiming();
        keyword.grid.RecolourTerms();
    }
}
BENCHMARK(BM_RecolourUncolouredTerms)->Unit(benchmark::kMillisecond);

void BM_RecolourColouredTerms(benchmark::State &state)
{
    LoadedKeyword keyword;
    if (!LoadedAll(state, keyword.grid))
        return;
    // This untimed pass makes the first timed one start from coloured cells too.
    keyword.grid.RecolourTerms();
    for (auto _ : state)
        keyword.grid.RecolourTerms();
}
BENCHMARK(BM_RecolourColouredTerms)->Unit(benchmark::kMillisecond);

void BM_RecordUndoStep(benchmark::State &state)
{
    LoadedKeyword keyword;
    if (!LoadedAll(state, keyword.grid))
        return;
    keyword.grid.RecolourTerms();
    int n = 0;
    for (auto _ : state) {
        // Rows 1 to 2000 are taken in turn and n keeps growing, so a row visited again gets a new
        // text: row 1 gets "0", then "2000".
        keyword.grid.Grid().SetTextMatrix(1 + n % kNames, KeywordGridColumns::FirstTerm + 1, QString::number(n));
        keyword.grid.SaveUndoStep();
        ++n;
    }
}
BENCHMARK(BM_RecordUndoStep)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedo(benchmark::State &state)
{
    LoadedKeyword keyword;
    if (!LoadedAll(state, keyword.grid))
        return;
    keyword.grid.RecolourTerms();
    keyword.grid.Grid().SetTextMatrix(1, KeywordGridColumns::FirstTerm + 1, QStringLiteral("changed"));
    // Records the one change that the loop undoes and redoes; each pass ends where it began.
    keyword.grid.SaveUndoStep();
    for (auto _ : state) {
        keyword.grid.Undo();
        keyword.grid.Redo();
    }
    // Two steps a pass, shown as a rate: a pass of 2 ms gives 1,000 steps a second.
    state.counters["steps"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMillisecond);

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
