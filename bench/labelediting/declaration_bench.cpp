// Speed of the ingredient declarations. Targets: one keystroke's store of the
// declaration (the nine property writes into the document) under 0.2 ms; the
// group list over 10,000 documents under 20 ms. The keystroke's request for a
// recalculation only restarts the grid's timer and is left out.
#include "BenchSandbox.h"
#include "document/DocumentClass.h"
#include "labelediting/DeclarationRules.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Plays the keystrokes on a document in memory, with no session attached. Each iteration adds one
// character to the statement, builds the full set of property writes from the fields and stores
// them all, whichever field changed.
void BM_StoreDeclarationKeystroke(benchmark::State &state)
{
    DocumentClass doc;
    DeclarationRules::DeclarationFields fields;
    fields.type = DeclarationRules::CompoundFromOverrides;
    fields.rateText = QStringLiteral("0");
    fields.group = QStringLiteral("Dairy");
    fields.name = QStringLiteral("Custard mix");
    fields.statementGE5 = QStringLiteral("{milk} solids, sugar, thickener (1442), egg, flavour, colour (160b)");
    fields.lt5Choice = DeclarationRules::AlternativeDeclaration;
    fields.statementLT5 = QStringLiteral("{milk}");
    const QString typed = QStringLiteral(" and salt");
    int i = 0;
    for (auto _ : state) {
        fields.statementGE5 += typed.at(i++ % typed.size());
        for (const DeclarationRules::PropertyWrite &write : DeclarationRules::DeclarationWrites(fields))
            doc.setDataProperty(write.first, write.second);
        // Keeps the text from growing with the number of iterations. Once it reaches 1,501
        // characters it is cut to 60, and 1,441 more keystrokes bring it back, so the time is an
        // average over short and long statements.
        if (fields.statementGE5.size() > 1500)
            fields.statementGE5.truncate(60);
    }
}
BENCHMARK(BM_StoreDeclarationKeystroke)->Unit(benchmark::kMicrosecond);

QString GroupedDatabase(int documents)
{
    const QString path = BenchSandbox::SampleDatabase(documents);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // Documents whose ID divides by 5 are left out. Of the 40 remainders, 8 are multiples of 5, so
    // the update gives at most 32 groups: ID 42 goes into "Group 2" and ID 45 is passed over.
    // Running it again on the same file writes the same values.
    db->Execute(QStringLiteral("UPDATE Documents SET DeclarationGroup = 'Group ' & (ID MOD 40) WHERE ID MOD 5 <> 0"),
                Variant(int32_t(128)));
    db->CloseDB();
    return path;
}

void BM_GroupList(benchmark::State &state)
{
    const int documents = static_cast<int>(state.range(0));
    DBClass session;
    session.OpenDB2(GroupedDatabase(documents));
    if (session.iserror() || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the database did not open cleanly");
        return;
    }
    qsizetype groups = 0;
    for (auto _ : state) {
        const QStringList list = DeclarationRules::DeclarationGroups(session);
        groups = list.size();
        benchmark::DoNotOptimize(list);
    }
    // An empty or nearly empty list would be quick to make and say nothing about the target, so it
    // counts as a failure.
    if (groups < 2)
        state.SkipWithError("no groups were listed");
    state.counters["groups"] = static_cast<double>(groups);
    session.CloseDB();
}
BENCHMARK(BM_GroupList)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Entered before the benchmarks run, since the sample database comes from the sandbox.
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
