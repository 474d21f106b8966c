// Speed of the session's own open of a version-19 database (OpenDB2: engine
// open, checks, settings record, session recordsets, edition, data-source
// check) with 1,000 and 10,000 documents; the target for 10,000 is well under
// 200 ms. The close is timed apart. Settings, data and temporary folders sit in
// a throw-away folder, and any message box fails the run.
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/DAODBEngine.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

QTemporaryDir &sandbox()
{
    static QTemporaryDir dir;
    return dir;
}

void enterSandbox()
{
    const QString root = sandbox().path();
    for (const char *sub : {"/tmp", "/program", "/program/Data"})
        QDir().mkpath(root + QString::fromLatin1(sub));
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
    Win32API::SetSettingsFolders(root + QStringLiteral("/settings/user"), root + QStringLiteral("/settings/machine"));
    GlobalX::SetDataRootOverride(root + QStringLiteral("/data"));
    GlobalX::SetProgramFolderOverride(root + QStringLiteral("/program"));
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Nutrients.MDB"), root + QStringLiteral("/program/Nutrients.MDB"));
    MainModule::SetProgramName(QStringLiteral("cibolux"));
}

int boxesShown = 0;

// A version-19 database of that many documents (three food items, two
// measures, a nutrient override and a grid column each), made once.
QString databaseOf(int documents)
{
    static std::map<int, QString> made;
    auto it = made.find(documents);
    if (it != made.end())
        return it->second;
    const QString path = sandbox().filePath(QStringLiteral("Bench%1.CXB").arg(documents));
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::SampleContent content;
    content.folders = 20;
    content.documents = documents;
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, content);
    db->CloseDB();
    made.emplace(documents, path);
    return path;
}

void BM_SessionOpen(benchmark::State &state)
{
    const QString path = databaseOf(static_cast<int>(state.range(0)));
    DBClass session;
    for (auto _ : state) {
        session.OpenDB2(path);
        state.PauseTiming();
        if (session.iserror() || boxesShown != 0) {
            state.SkipWithError("the database did not open cleanly");
            break;
        }
        session.CloseDB();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SessionOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SessionClose(benchmark::State &state)
{
    const QString path = databaseOf(static_cast<int>(state.range(0)));
    DBClass session;
    for (auto _ : state) {
        state.PauseTiming();
        session.OpenDB2(path);
        if (session.iserror() || boxesShown != 0) {
            state.SkipWithError("the database did not open cleanly");
            break;
        }
        state.ResumeTiming();
        session.CloseDB();
    }
}
BENCHMARK(BM_SessionClose)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    enterSandbox();
    GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &box) {
        ++boxesShown;
        return box.DefaultResult();
    });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
