// What an export costs: 1,000 recipes of 10 shipped sample food items each,
// exported with the deep tables into a new file (the target: under 10 s).
#include "BenchSandbox.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/services/DataSourceServices.h"
#include "document/calc/DocumentCalculationService.h"
#include "exchange/export/ExportFile.h"
#include "exchange/export/ExportSchema.h"
#include "exchange/export/ExportWriter.h"
#include "exchange/export/InstalledSources.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times one deep export with Google Benchmark. main sets the sandbox path, makes the folders and
// installs the services before the benchmark runs. The benchmark gets its source from
// thousandRecipes, which fills a copy of the shipped template, opens it and keeps the session in a
// global. WriteExportFile passes the output database to a lambda, where ExportWriter writes from
// that session into it. main closes the session once the benchmarks are done.
QString sandbox;
std::unique_ptr<DBClass> session;

DBClass *thousandRecipes()
{
    // A session that failed to open is kept as well, so a later call returns null at once instead
    // of building the database again.
    if (session)
        return session->iserror() ? nullptr : session.get();
    const QString folder = sandbox + QStringLiteral("/documents");
    const QString path = folder + QStringLiteral("/Recipes.CXB");
    QFile::copy(QStringLiteral(CX_BINARY_DIR "/Templates/Australia - Standard.CXT"), path);
    // QFile::copy carries the permissions over, so a read-only template would give a copy that
    // cannot take the inserts.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QFile::copy(QStringLiteral(CX_BINARY_DIR "/Data/USDA SR28.CXS"), folder + QStringLiteral("/USDA SR28.CXS"));
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        // One transaction spans all 11,000 inserts: 1,000 documents and 10,000 food rows.
        db->BeginTrans();
        const int32_t foods[] = {1001, 1077};
        for (int32_t doc = 0; doc < 1000; ++doc) {
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID, DocType) "
                                       "VALUES (%1, 3, 'Recipe %1', 11, 1)")
                            .arg(10000 + doc));
            // Odd rows take foods[1], even rows foods[0]: row 1 is 10g of food 1077, row 2 is 20g
            // of food 1001.
            for (int seq = 1; seq <= 10; ++seq)
                db->Execute(QStringLiteral("INSERT INTO DocFoods (ID, SeqNo, FoodID, FoodDSID, FoodName, Qty) "
                                           "VALUES (%1, %2, %3, 1028, 'food', '%4g')")
                                .arg(10000 + doc)
                                .arg(seq)
                                .arg(foods[seq % 2])
                                .arg(10 * seq));
        }
        db->CommitTrans();
        db->CloseDB();
    }
    session = std::make_unique<DBClass>();
    session->OpenDB2(path);
    return session->iserror() ? nullptr : session.get();
}

void exportingAThousandRecipesWithDeepTables(benchmark::State &state)
{
    DBClass *db = thousandRecipes();
    if (!db) {
        state.SkipWithError("the database could not be made");
        return;
    }
    const QString templatePath = QStringLiteral(CX_BINARY_DIR "/") + ExportSchema::TemplateFileName();
    const QString destination = sandbox + QStringLiteral("/documents/Export.MDB");
    for (auto _ : state) {
        // Listing the installed sources is part of the measured time; making the recipes is not,
        // as it happens before the loop.
        ExportWriting::ExportOptions options;
        options.installedSources = ExportWriting::InstalledSourcesOfServer();
        const ExportFile::Result r = ExportFile::WriteExportFile(templatePath, destination, [&](MyDatabase &out) {
            ExportWriting::ExportWriter writer(*db, out, *db->Nutrients(), options);
            return writer.WriteAll();
        });
        if (r.outcome != ExportFile::Outcome::Written)
            state.SkipWithError("the export failed");
    }
}
BENCHMARK(exportingAThousandRecipesWithDeepTables)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchSandbox::Enter();
    sandbox = BenchSandbox::Root().path();
    QDir().mkpath(sandbox + QStringLiteral("/documents"));
    QDir().mkpath(sandbox + QStringLiteral("/program/Data"));
    InstallDataSourceServices();
    InstallDocumentCalculation();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (session)
        session->CloseDB();
    // Left to static destruction, the session would outlive app, which ends when main returns.
    session.reset();
    return 0;
}
