// Speed of the browser's document list. Targets: a reload of 10,000 documents in
// All Folders (the query, fetching every row, and the display texts) under
// 100 ms; the word filter of three words over 10,000 names under 5 ms.
// Settings, data and temporary folders sit in a throw-away folder.
#include "BenchSandbox.h"
#include "dbadmin/browser/DocumentListRules.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kBenchTemplate = 990001;

// The sample database with every document based on a template of its own, so
// that the All Folders view lists them all; half of them carry a user id.
QString BrowsedDatabase(int documents)
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Browsed%1.CXB").arg(documents));
    if (QFile::exists(path))
        return path;
    if (!QFile::copy(BenchSandbox::SampleDatabase(documents), path))
        return {};
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Icon, Name, DocType) VALUES (") +
                    QString::number(kBenchTemplate) + QStringLiteral(", ") +
                    QString::number(ProgramDatabase::TemplatesFolderId) + QStringLiteral(", 1, 'Bench template', 1)"),
                Variant(int32_t(128)));
    db->Execute(QStringLiteral("UPDATE Documents SET BasedOnTemplateID=") + QString::number(kBenchTemplate) +
                    QStringLiteral(" WHERE ID<>") + QString::number(kBenchTemplate),
                Variant(int32_t(128)));
    db->Execute(QStringLiteral("UPDATE Documents SET SourceID='P-' & ID WHERE DocType=1"), Variant(int32_t(128)));
    db->CloseDB();
    return path;
}

void BM_RefreshAllFolders(benchmark::State &state)
{
    const int documents = static_cast<int>(state.range(0));
    DBClass session;
    session.OpenDB2(BrowsedDatabase(documents));
    if (session.iserror() || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the database did not open cleanly");
        return;
    }
    const DocumentList::Clock noTime = [] { return 0.0; };
    size_t listed = 0;
    for (auto _ : state) {
        DocumentList::BatchLoader loader;
        loader.Start(DocumentList::FetchRows(&session, DocumentList::kAllFolders), QString(),
                     DocumentList::kIdAndName);
        QStringList texts;
        texts.reserve(documents);
        loader.LoadBatch(noTime, [&](const DocumentList::Row &, const QString &text) { texts.append(text); });
        listed = static_cast<size_t>(texts.size());
        benchmark::DoNotOptimize(texts);
    }
    if (listed < static_cast<size_t>(documents))
        state.SkipWithError("not every document was listed");
    state.counters["listed"] = static_cast<double>(listed);
    session.CloseDB();
}
BENCHMARK(BM_RefreshAllFolders)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FilterThreeWords(benchmark::State &state)
{
    const QString kinds[] = {QStringLiteral("Chicken soup"), QStringLiteral("Pea soup with ham"),
                             QStringLiteral("Apple pie"), QStringLiteral("Leek and potato soup, chicken stock"),
                             QStringLiteral("Sweetpie (old)"), QStringLiteral("Soup of the day: chicken/leek")};
    QStringList names;
    for (int i = 0; i < 10000; ++i)
        names << kinds[i % 6] + QStringLiteral(" %1").arg(i);
    const QStringList words = DocumentList::FilterWords(QStringLiteral("soup chicken leek"));
    int kept = 0;
    for (auto _ : state) {
        kept = 0;
        for (const QString &name : names)
            kept += DocumentList::MatchesFilter(name, words) ? 1 : 0;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_FilterThreeWords)->Unit(benchmark::kMillisecond);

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
