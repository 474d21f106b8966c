// The food-description tree over a database of 2,600 names under 40 base
// keywords, enough for the load to stop at its 3,000-node cap: the control's
// load with bubble leaves and merge nodes (its fold of frying fats included),
// the window's load followed by each of its four commands, and the control's
// Init, which also draws the tree. Target: under 100 ms each.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "curation/fddtree/FDDTree.h"
#include "curation/fddtree/widgets/FDDTreeview.h"
#include "session/DBClass.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kFddBenchTemplate = QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT");
constexpr int32_t kFddBenchFoodsFolder = 6;

// Keyword, style, cooking and a last term: fried foods name their fats, the
// others a few qualifiers that group alike, so merging has siblings to join;
// and each style with a leaf of its own beside those.
QStringList fddBenchNames()
{
    const QStringList cooking = {"fried", "baked", "boiled", "raw"};
    const QStringList fats = {"butter", "olive oil", "margarine"};
    const QStringList plain = {"plain", "salted", "other"};
    QStringList names;
    for (int keyword = 0; keyword < 40; ++keyword)
        for (int style = 0; style < 5; ++style) {
            // A style named alone: the window groups it beside the cooking subtrees.
            names << QStringLiteral("Food%1,Style %2,plain").arg(keyword, 2, 10, QLatin1Char('0')).arg(style);
            for (const QString &how : cooking)
                for (const QString &last : how == QLatin1String("fried") ? fats : plain)
                    names << QStringLiteral("Food%1,Style %2,%3,%4")
                                 .arg(keyword, 2, 10, QLatin1Char('0'))
                                 .arg(style)
                                 .arg(how, last);
        }
    return names;
}

QString fddBenchDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("FDD Tree.CXB"));
    if (QFile::exists(path))
        return path;
    QFile::copy(kFddBenchTemplate, path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->BeginTrans();
    int32_t id = 5000;
    for (const QString &name : fddBenchNames())
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                   "VALUES (?, ?, ?, 11, 1)"),
                    Variant(int32_t(128)), {Variant(id++), Variant(name), Variant(kFddBenchFoodsFolder)});
    db->CommitTrans();
    db->CloseDB();
    return path;
}

// One session for the whole run, closed before the application goes.
std::unique_ptr<DBClass> &fddBenchSessionSlot()
{
    static std::unique_ptr<DBClass> session;
    return session;
}

DBClass &fddBenchSession()
{
    std::unique_ptr<DBClass> &session = fddBenchSessionSlot();
    if (!session) {
        session = std::make_unique<DBClass>();
        session->OpenDB2(fddBenchDatabase());
    }
    return *session;
}

void BM_ControlLoadsAndReworksTheCappedTree(benchmark::State &state)
{
    DBClass &session = fddBenchSession();
    FDDTree tree(FDDTreeHostRules::Control());
    for (auto _ : state) {
        tree.populatetreeview(session, QString());
        benchmark::DoNotOptimize(tree.Nodes().Count());
    }
    state.counters["made"] = tree.NodeCounter();
    state.counters["left"] = tree.Nodes().Count();
}
BENCHMARK(BM_ControlLoadsAndReworksTheCappedTree)->Unit(benchmark::kMillisecond);

void BM_WindowLoadsAndRunsEveryCommand(benchmark::State &state)
{
    DBClass &session = fddBenchSession();
    FDDTree tree(FDDTreeHostRules::Window());
    for (auto _ : state) {
        tree.populatetreeview(session, QString());
        tree.BubbleLeaves();
        tree.FixSubsets();
        tree.FixSingleNodes();
        tree.MergeNodes();
        benchmark::DoNotOptimize(tree.Nodes().Count());
    }
    state.counters["made"] = tree.NodeCounter();
    state.counters["left"] = tree.Nodes().Count();
}
BENCHMARK(BM_WindowLoadsAndRunsEveryCommand)->Unit(benchmark::kMillisecond);

void BM_ControlInitLoadsReworksAndDraws(benchmark::State &state)
{
    DBClass &session = fddBenchSession();
    FDDTreeview control;
    control.resize(400, 300);
    for (auto _ : state) {
        control.Init(&session, QString());
        benchmark::DoNotOptimize(control.Model().Nodes().Count());
    }
}
BENCHMARK(BM_ControlInitLoadsReworksAndDraws)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const int result = RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
    if (std::unique_ptr<DBClass> &session = fddBenchSessionSlot()) {
        session->CloseDB();
        session.reset();
    }
    return result;
}
