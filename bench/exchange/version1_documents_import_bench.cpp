// What the version-1 import costs: searching a tree of 1,110 folders, ten of
// them holding documents, and importing 20 documents of 20 food rows from each
// of those ten into a fresh copy of the shipped template, food names linked and
// place holders made.
#include "BenchSandbox.h"
#include "../../tests/document/LegacyDocumentFixtures.h"
#include "datasources/services/Measures.h"
#include "document/DocumentStoreService.h"
#include "exchange/import/Version1Import.h"
#include "session/DBClass.h"
#include "session/DocumentStore.h"
#include "session/StandardMeasures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times the folder search and the document import of Version1Import separately. Both benchmarks
// share one folder tree, written under sandbox by whichever runs first and reused by the other.
// The search runs with a session that has no database open; the import takes the folders found by
// one untimed search and puts their documents into a new template copy in each iteration. main
// sets sandbox and installs the measures and the document store beforehand, and clears both at the
// end.
QString sandbox;

class NoCancel : public Version1CancelFlag {};

QByteArray recipe(int n)
{
    LegacyFixture::Spec layout;
    layout.rows = QStringList{QStringLiteral("Header\tQty")};
    // Twenty consecutive numbers out of 60, moved on by 7 for each document: document 0 names Food
    // 0 to 19, document 8 names Food 56 to 59 and then 0 to 15. No name repeats within a document.
    for (int i = 0; i < 20; ++i)
        layout.rows << QString(10, QLatin1Char('\t')) + QStringLiteral("Food %1").arg((n * 7 + i) % 60) +
                         QStringLiteral("\t100\tg");
    return LegacyFixture::Build(layout).bytes;
}

// 10 x 10 x 10 folders under 10 x 10 and 10; the last of each top folder's
// first branch holds the documents.
QString tree()
{
    const QString root = sandbox + QStringLiteral("/drive");
    if (QDir(root).exists())
        return root;
    int serial = 0;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c) {
                const QString folder = root + QStringLiteral("/a%1/b%2/c%3").arg(a).arg(b).arg(c);
                QDir().mkpath(folder);
                // True for ten of the 1,000 lowest folders, a0/b0/c9 to a9/b0/c9.
                if (b == 0 && c == 9)
                    for (int d = 0; d < 20; ++d) {
                        // serial numbers the files across all folders and also picks their
                        // content: a0 gets Doc0 to Doc19, a9 gets Doc180 to Doc199. It moves on
                        // only after the name has been built from it.
                        QFile file(folder + QStringLiteral("/Doc%1.CXR").arg(serial));
                        if (file.open(QIODevice::WriteOnly))
                            file.write(recipe(serial++));
                    }
            }
    return root;
}

void searchingTheTree(benchmark::State &state)
{
    const QString root = tree();
    DBClass session;
    ImportEventPump pump;
    NoCancel cancel;
    Version1Import search(session, pump, cancel);
    for (auto _ : state) {
        // A new list for each iteration, so the check for ten folders concerns this search alone.
        QStringList found;
        search.SearchFolders(root, found);
        if (found.size() != 10)
            state.SkipWithError("the search did not find the ten folders");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(searchingTheTree)->Unit(benchmark::kMillisecond);

void importingTwoHundredDocuments(benchmark::State &state)
{
    const QString root = tree();
    DBClass probe;
    ImportEventPump pump;
    NoCancel cancel;
    QStringList folders;
    // Done once before the loop, so the search adds nothing to the import's time.
    Version1Import(probe, pump, cancel).SearchFolders(root, folders);
    int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = sandbox + QStringLiteral("/documents/Foods%1.CXB").arg(++serial);
        QFile::copy(QStringLiteral(CX_BINARY_DIR "/Templates/Australia - Standard.CXT"), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Declared inside the loop so that each import starts with a new session on an unused
        // database; run, declared later, is destroyed before it.
        DBClass session;
        session.OpenDB2(path);
        if (session.iserror()) {
            state.SkipWithError("the template cannot be opened");
            return;
        }
        state.ResumeTiming();
        Version1Import run(session, pump, cancel);
        if (run.ImportDocuments(folders) != Version1Import::Outcome::Finished)
            state.SkipWithError(run.ErrorText().toStdString().c_str());
        state.PauseTiming();
        session.CloseDB();
        // The database has to be closed before its file is removed; the next iteration uses a new
        // name.
        QFile::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(importingTwoHundredDocuments)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchSandbox::Enter();
    sandbox = BenchSandbox::Root().path();
    QDir().mkpath(sandbox + QStringLiteral("/documents"));
    SetStandardMeasures(std::make_shared<MeasuresService>());
    InstallDocumentStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The shared services are released while app still exists.
    SetDocumentStore(nullptr);
    SetStandardMeasures(nullptr);
    return 0;
}
