// Speed of loading a meal's checklist of 2,000 nodes: 200 food groups of nine
// foods each under 20 top-level headings (2,000 rows of DocChecklistNodesC in
// one template), read for a diet record made from that template. The load
// through the session (query and tree) and the tree alone from rows already
// read are timed; the target is under 100 ms for the whole load.
#include "BenchSandbox.h"

#include "data/access/TransactionScope.h"
#include "document/DocumentClass.h"
#include "interview/dietaryhistory/DietHistoryTables.h"
#include "interview/dietaryhistory/MealChecklist.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int32_t kChecklistTemplate = 900;
constexpr int32_t kChecklistRecord = 1000;
constexpr int kHeadings = 20;
constexpr int kGroupsPerHeading = 10;
constexpr int kFoodsPerGroup = 9;
// Worked out: a heading, its ten groups and their 90 foods make 101 rows, and the final
// subtraction takes one food off each heading, so 20 * 101 - 20 = 2,000. The insert loop has to
// leave out the same food, or the check after the timed load fails.
constexpr int kChecklistNodes = kHeadings * (1 + kGroupsPerHeading * (1 + kFoodsPerGroup)) - kHeadings;

// Builds the database at the first call and returns its path. Later calls find the file and return
// at once, so both benchmarks read the same rows and neither depends on which of them runs first.
QString ChecklistDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Checklist.CXB"));
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    ProgramDatabase::AddStandardTemplates(*db);
    ProgramSchema::CreateTable(*db, DietHistoryTables::ChecklistNodesTable());
    {
        // All the inserts share one transaction, which is committed and out of scope before the
        // database is closed.
        TransactionScope<MyDatabase> transaction(*db);
        const auto document = [&](int32_t id, const QString &name, int32_t folder, const Variant &templateId) {
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                       "VALUES (?, ?, ?, ?, 2)"),
                        Variant(int32_t(128)), {Variant(id), Variant(name), Variant(folder), templateId});
        };
        document(kChecklistTemplate, QStringLiteral("@Diet history"), ProgramDatabase::TemplatesFolderId,
                 Variant::Null());
        // The record holds no checklist rows of its own. Its BasedOnTemplateID is 900, the
        // document the nodes are stored under, so a load for record 1000 has to find them by way
        // of the template.
        document(kChecklistRecord, QStringLiteral("Jo Citizen"), ProgramDatabase::MyDocumentsFolderId,
                 Variant(kChecklistTemplate));
        int32_t id = 0;
        int32_t seqNo = 0;
        // Inserts one node and returns its NodeID, which the caller passes on as the parent of the
        // next level; a parent is therefore inserted before its children. SeqNo and NodeID both
        // count up from 1 in step, so the row order is heading, group, foods, next group.
        const auto node = [&](const QString &name, int16_t level, const Variant &parent) {
            db->Execute(QStringLiteral("INSERT INTO DocChecklistNodesC (DocID, SeqNo, Name, level, NodeID, "
                                       "ParentNodeID, AdditionsID) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                        Variant(int32_t(128)),
                        {Variant(kChecklistTemplate), Variant(++seqNo), Variant(name), Variant(level),
                         Variant(++id), parent});
            return id;
        };
        // Twenty headings of ten groups, each group with nine foods: 2,000 rows.
        for (int h = 0; h < kHeadings; ++h) {
            const int32_t heading = node(QStringLiteral("Heading %1").arg(h), 0, Variant::Null());
            for (int g = 0; g < kGroupsPerHeading; ++g) {
                const int32_t group = node(QStringLiteral("Group %1.%2").arg(h).arg(g), 1, Variant(heading));
                // The first group of each heading gets eight foods instead of nine. That gives 1 +
                // 10 + 89 = 100 rows under a heading and 2,000 for the twenty, as kChecklistNodes
                // expects.
                for (int f = 0; f < kFoodsPerGroup - (g == 0 ? 1 : 0); ++f)
                    node(QStringLiteral("Food %1.%2.%3").arg(h).arg(g).arg(f), 2, Variant(group));
            }
        }
        transaction.Commit();
    }
    db->CloseDB();
    return path;
}

// Opens the session and the record once, before the loop, so an iteration times only
// MealChecklist::Init and the reading of the tree's count. Init runs again on the same checklist
// object each time, so the final count also shows that repeated loads do not pile up nodes.
void BM_LoadChecklistFromTheTemplate(benchmark::State &state)
{
    auto session = std::make_shared<DBClass>();
    session->OpenDB2(ChecklistDatabase());
    DocumentClass record;
    record.SetDB2(session);
    bool opened = false;
    record.OpenDoc(kChecklistRecord, false, true, opened);
    // Without an open record there is nothing to time, so the benchmark is marked as failed and
    // left before its loop starts.
    if (!opened) {
        state.SkipWithError("the record was not opened");
        return;
    }
    MealChecklist checklist;
    for (auto _ : state) {
        checklist.Init(&record, QStringLiteral("Brekfast"));
        benchmark::DoNotOptimize(checklist.Tree().Count());
    }
    // A load that came back short, or that raised a message box, would give a meaningless time, so
    // either one turns the result into an error.
    if (checklist.Tree().Count() != kChecklistNodes || BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("the checklist did not hold every row");
    state.counters["nodes"] = checklist.Tree().Count();
    session->CloseDB();
}
BENCHMARK(BM_LoadChecklistFromTheTemplate)->Unit(benchmark::kMillisecond);

void BM_BuildChecklistTreeFromRows(benchmark::State &state)
{
    auto session = std::make_shared<DBClass>();
    session->OpenDB2(ChecklistDatabase());
    // The rows are read once by the template's own ID, and the session is closed before the loop.
    // LoadRows then works from memory alone, and the difference from the other benchmark is the
    // cost of going through the session.
    const std::vector<ChecklistRow> rows = MealChecklist::ReadRows(*session, kChecklistTemplate);
    session->CloseDB();
    MealChecklist checklist;
    for (auto _ : state) {
        checklist.LoadRows(rows);
        benchmark::DoNotOptimize(checklist.Tree().Count());
    }
    state.counters["nodes"] = checklist.Tree().Count();
}
BENCHMARK(BM_BuildChecklistTreeFromRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The sandbox is entered before any benchmark runs, because the database builder takes its
    // path from BenchSandbox::Root().
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
