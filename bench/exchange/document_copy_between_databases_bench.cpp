// What copying documents from another program database costs: 1,000 documents
// of 10 food rows each, gathered, given ids and copied into an empty database;
// and the choice of target ids alone for 10,000 documents, half of whose ids
// the target already uses.
#include "BenchSandbox.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/services/DataSourceServices.h"
#include "exchange/import/DocumentCopy.h"
#include "exchange/import/SteppedRun.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Measures a whole document copy and, apart from it, the renewing of ids. The first benchmark
// builds a source database once, then gives each iteration its own copy of an empty target, on
// which a SteppedRun carries out the steps of a DocumentCopy. The second fills the copy's IdMap by
// hand and times RenewDocIDs alone. Both keep file work and session opening out of the timing, and
// both build their paths from sandbox, which main must set before the benchmarks run.
QString sandbox;

void execute(MyDatabase &db, const QString &sql)
{
    db.Execute(sql, Variant(int32_t(128)));
}

// A source of `documents` recipes in one folder, each with `foods` food rows
// of a data source, on one template.
QString makeSource(int documents, int foods)
{
    // An existing file is reused, and its name holds only the number of documents; a call with the
    // same number but other foods gets the file already made.
    const QString path = sandbox + QStringLiteral("/documents/Source%1.CXB").arg(documents);
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->BeginTrans();
    execute(*db, QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (10, 'Recipes', 0)"));
    // Document 1001 names itself as its template, and the recipes below name it too. It lies in
    // folder 1, outside folder 10 where the recipes are.
    execute(*db, QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID, DocType) "
                                "VALUES (1001, 1, 'Recipe', 1001, 1)"));
    for (int d = 0; d < documents; ++d) {
        const int32_t id = 5000 + d;
        execute(*db, QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID, DocType) "
                                    "VALUES (%1, 10, 'Recipe %2', 1001, 1)")
                         .arg(id)
                         .arg(d));
        // Each document gets the same foods: with ten rows, SeqNo 1 to 10 holds FoodID 100 to 109.
        for (int f = 0; f < foods; ++f)
            execute(*db, QStringLiteral("INSERT INTO DocFoods (ID, SeqNo, FoodID, FoodDSID, FoodName, Qty) "
                                        "VALUES (%1, %2, %3, 5, 'Food %3', '100g')")
                             .arg(id)
                             .arg(f + 1)
                             .arg(100 + f));
    }
    db->CommitTrans();
    db->CloseDB();
    return path;
}

QString emptyTarget()
{
    const QString path = sandbox + QStringLiteral("/documents/Empty.CXB");
    if (!QFile::exists(path))
        ProgramDatabase::CreateFile(path);
    return path;
}

void thousandDocumentsOfTenFoodRows(benchmark::State &state)
{
    const QString sourcePath = makeSource(1000, 10);
    auto source = DAODBEngine::OpenDatabase(sourcePath, false, true, false, false);
    int serial = 0;
    qsizetype copied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh name for each iteration, because QFile::copy does not overwrite and a used
        // target already holds the copied documents.
        const QString target = sandbox + QStringLiteral("/documents/Target%1.CXB").arg(++serial);
        QFile::copy(emptyTarget(), target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto session = std::make_unique<DBClass>();
        session->OpenDB2(target);
        if (session->iserror()) {
            state.SkipWithError("the target could not be opened");
            return;
        }
        state.ResumeTiming();
        // The timed part starts here. run and copy are declared after session, so they are
        // destroyed before the session they were built on.
        SteppedRun run(*session, QStringLiteral("Source"));
        DocumentCopy copy(run, *source);
        // 10 is the ID makeSource gives the recipes' folder.
        copy.BeginImport({10});
        run.Run(copy.ImportSteps(), {}, false);
        copied = copy.IdMap().Size();
        state.PauseTiming();
        if (!run.Finished())
            state.SkipWithError("the copy did not finish");
        session->CloseDB();
        state.ResumeTiming();
    }
    source->CloseDB();
    state.counters["documents"] = double(copied);
}
BENCHMARK(thousandDocumentsOfTenFoodRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void renewingTenThousandIdsHalfTaken(benchmark::State &state)
{
    // The target holds every even id of 2 to 10,000.
    const QString path = sandbox + QStringLiteral("/documents/HalfTaken.CXB");
    // With no fixed iteration count the library may call this function several times, so the file
    // of an earlier call has to go before the ids are inserted again.
    QFile::remove(path);
    ProgramDatabase::CreateFile(path);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->BeginTrans();
        for (int32_t id = 2; id <= 10000; id += 2)
            execute(*db, QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, DocType) VALUES (%1, 3, 'D%1', 1)").arg(id));
        db->CommitTrans();
        db->CloseDB();
    }
    DBClass session;
    session.OpenDB2(path);
    if (session.iserror()) {
        state.SkipWithError("the target could not be opened");
        return;
    }
    SteppedRun run(session, QStringLiteral("Source"));
    // The session's own database stands in as the source: no import is begun, and the map is
    // filled by hand below.
    DocumentCopy copy(run, *session.DB());
    qsizetype moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // RenewDocIDs works on the map itself, so each iteration starts again from 1 to 10,000,
        // each id mapped to itself; 5,000 of them are even and so in the target.
        copy.IdMap().Clear();
        for (int32_t id = 1; id <= 10000; ++id)
            copy.IdMap().Add(id, id);
        state.ResumeTiming();
        copy.RenewDocIDs();
        state.PauseTiming();
        moved = 0;
        // Counts the entries whose target id differs from the source id: 7 mapped to 7 adds 0, 8
        // mapped to another id adds 1. The last iteration's count is reported.
        for (qsizetype i = 0; i < copy.IdMap().Size(); ++i)
            moved += copy.IdMap().KeyAt(i) != copy.IdMap().ValueAt(i) ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["moved"] = double(moved);
    session.CloseDB();
}
BENCHMARK(renewingTenThousandIdsHalfTaken)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchSandbox::Enter();
    sandbox = BenchSandbox::Root().path();
    QDir().mkpath(sandbox + QStringLiteral("/documents"));
    InstallDataSourceServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
