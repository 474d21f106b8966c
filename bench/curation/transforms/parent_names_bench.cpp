// Speed of moving the parent names (those that begin a longer name) into the
// review folder over 10,000 names: the shared working database of 1,000 base
// keywords of ten names each, and one base keyword holding all 10,000 names as
// the worst case of names that share their beginning. Each run starts from a
// fresh copy; only the clean-up is timed.
#include "FDDBenchDatabase.h"

#include "tests/curation/transforms/FDDTransformsTestAccess.h"

#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <benchmark/benchmark.h>

namespace {

// The template with 10,000 names under the one keyword "Bread": 100 kinds,
// each with 99 styles; a kind is the beginning of its styles.
QString parentNamesOneKeywordDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("fdd10000onekeyword.mdb"));
    if (QFile::exists(path))
        return path;
    const QString shipped = QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT");
    if (!QFile::copy(shipped, path))
        return {};
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    {
        TransactionScope<MyDatabase> transaction(*db);
        int32_t id = 1000;
        for (int kind = 0; kind < 100; ++kind) {
            const QString kindName = QStringLiteral("Bread,kind %1").arg(kind, 3, 10, QLatin1Char('0'));
            for (int style = 0; style < 100; ++style)
                db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, BasedOnTemplateID) "
                                           "VALUES (?, ?, 6, 1, 12)"),
                            Variant(int32_t(128)),
                            {Variant(id++), Variant(style == 0 ? kindName
                                                               : kindName + QStringLiteral(",style %1").arg(style))});
        }
        transaction.Commit();
    }
    db->CloseDB();
    return path;
}

void parentNamesRun(benchmark::State &state, const QString &database)
{
    BenchSandbox::Enter();
    int32_t moved = 0;
    const QString copy = BenchSandbox::Root().filePath(QStringLiteral("parents.mdb"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(database, copy);
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        FDDTransformFunctionsClass fdd;
        FDDTransformsTestAccess::OpenWorkingDatabase(fdd, copy);
        state.ResumeTiming();
        fdd.MoveParentNamesToFix();
        state.PauseTiming();
        auto count = FDDTransformsTestAccess::WorkDB(fdd)->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM Documents AS d, Folders AS f "
                           "WHERE d.FolderID=f.ID AND f.Name='FIX'"));
        moved = count->FValue(QStringLiteral("N")).ToInt32();
        count->CloseRS();
        FDDTransformsTestAccess::CloseWorkingDatabase(fdd);
        state.ResumeTiming();
    }
    state.counters["names"] = 10000;
    state.counters["moved"] = moved;
    state.counters["boxes"] = BenchSandbox::BoxesShown();
}

void BM_MoveParentNamesToFix(benchmark::State &state)
{
    // Each keyword and its three kinds begin longer names: 4,000 move.
    parentNamesRun(state, FDDBench::WorkingDatabase());
}
BENCHMARK(BM_MoveParentNamesToFix)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MoveParentNamesToFixOneKeyword(benchmark::State &state)
{
    // "Bread" is no name here; its 100 kinds move.
    parentNamesRun(state, parentNamesOneKeywordDatabase());
}
BENCHMARK(BM_MoveParentNamesToFixOneKeyword)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
