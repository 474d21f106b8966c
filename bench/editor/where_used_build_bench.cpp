// How long the where-used tree takes to build a food's uses to its 500-node cap:
// the builder alone over uses held in memory, and the tree control as a host
// refreshes it over a program database, one query, name and icon a node. The
// uses form a tree of 1,365 documents, each used by four others, so the build
// always reaches the cap and leaves the rest behind placeholders.
#include "BenchSandbox.h"

#include "common/Variant.h"
#include "common/diagnostics/AppEvents.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "dbcontrol/DBCC.h"
#include "editor/WhereUsedNodes.h"
#include "editor/widgets/DocWhereUsedCtl.h"
#include "OffscreenBenchMain.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// Documents kBase + 1 to kBase + kDocuments, clear of the templates' ids.
constexpr int32_t kBase = 100000;
constexpr int32_t kDocuments = 1365;
constexpr int kUsers = 4;
constexpr int32_t kRecipeTemplate = 11;

// The documents that use document kBase + d: kBase + 4d - 2 up to kBase + 4d + 1,
// within the range.
QVector<int32_t> UsersOf(int32_t document)
{
    const int32_t d = document - kBase;
    QVector<int32_t> users;
    for (int32_t u = kUsers * d - 2; u <= kUsers * d + 1; ++u) {
        if (u > d && u <= kDocuments)
            users << kBase + u;
    }
    return users;
}

class MemoryUses : public WhereUsedSource {
public:
    QVector<WhereUsedRow> Uses(const QString &foodKey) override
    {
        QVector<WhereUsedRow> rows;
        for (int32_t u : UsersOf(foodKey.toInt()))
            rows.append({QString::number(u), QStringLiteral("100 g")});
        return rows;
    }
    QString DisplayName(const QString &foodKey) override
    {
        return QStringLiteral("Recipe ") + QString::number(foodKey.toInt() - kBase);
    }
    QString Icon(const QString &) override { return QStringLiteral("1"); }
};

void BM_BuildInMemory(benchmark::State &state)
{
    MemoryUses uses;
    WhereUsedTree tree(uses);
    for (auto _ : state) {
        tree.Build(QString::number(kBase + 1));
        benchmark::DoNotOptimize(tree.Count());
    }
    state.counters["nodes"] = tree.Count();
}
BENCHMARK(BM_BuildInMemory)->Unit(benchmark::kMillisecond);

// The documents and their uses in a new program database, made once.
QString UsesDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("WhereUsed.CXB"));
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::AddStandardTemplates(*db);
    db->BeginTrans();
    for (int32_t d = kBase + 1; d <= kBase + kDocuments; ++d) {
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                   "VALUES (?, ?, ?, ?, 1)"),
                    Variant(int32_t(128)),
                    {Variant(d), Variant(QStringLiteral("Recipe %1").arg(d - kBase)),
                     Variant(ProgramDatabase::MyDocumentsFolderId), Variant(kRecipeTemplate)});
    }
    for (int32_t d = kBase + 1; d <= kBase + kDocuments; ++d) {
        for (int32_t u : UsersOf(d)) {
            db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, Qty) VALUES (?, ?, ?, ?)"),
                        Variant(int32_t(128)), {Variant(u), Variant(int16_t(1)), Variant(d), Variant(QStringLiteral("100 g"))});
        }
    }
    db->CommitTrans();
    db->CloseDB();
    return path;
}

void BM_RefreshOverDatabase(benchmark::State &state)
{
    CreateAppEventHub();
    QWidget form;
    auto *control = new DBCC(&form);
    control->setObjectName(QStringLiteral("DB"));
    control->hide();
    control->SetDatabasePath(UsesDatabase());
    auto *tree = new DocWhereUsedCtl(&form);
    tree->LoadProperties(PropertyBag());
    tree->setGeometry(0, 0, 320, 600);
    form.resize(320, 600);
    form.show();
    tree->SetDB(control);
    tree->SetSearchFoodID(QString::number(kBase + 1));
    tree->Refresh();
    if (tree->count() <= WhereUsedNodes::NodeCap || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the tree did not reach its cap");
        return;
    }
    for (auto _ : state) {
        tree->Refresh();
        benchmark::DoNotOptimize(tree->count());
    }
    state.counters["nodes"] = tree->count();
    control->SetDatabasePath(QString());
}
BENCHMARK(BM_RefreshOverDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
