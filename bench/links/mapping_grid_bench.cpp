// Speed of the ingredient mapping window over 5,000 items in a copy of the
// standard template: loading them into the grid as "&Refresh" does (the item
// query, each mapped item's food name, and the rows), with every item listed
// and with the unmapped ones only. Every other item maps to a food document.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "dbcontrol/DBCC.h"
#include "links/widgets/MapIngredientsForm.h"
#include "ui/grid/GridModel.h"

#include <QCheckBox>
#include <QPushButton>
#include <memory>

namespace {

constexpr int kMappingBenchItems = 5000;

QString MappingBenchDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("mapping bench.CXB"));
    if (QFile::exists(path))
        return path;
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, CalcMethod) "
                               "VALUES (900, 'Butter', 6, 1, 0)"));
    for (int n = 0; n < kMappingBenchItems; ++n)
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, CalcMethod, MapTo) "
                                   "VALUES (?, ?, 7, 1, 1, ?)"),
                    Variant(int32_t(128)),
                    {Variant(int32_t(10000 + n)), Variant(QStringLiteral("Ingredient %1").arg(n, 5, 10, QLatin1Char('0'))),
                     n % 2 ? Variant(QStringLiteral("900")) : Variant::Null()});
    db->CommitTrans();
    db->CloseDB();
    return path;
}

struct MappingBenchWindow {
    MappingBenchWindow()
    {
        control.SetDatabasePath(MappingBenchDatabase());
        form.Init(&control);
    }
    DBCC control;
    MapIngredientsForm form;
};

void RunMappingGridLoad(benchmark::State &state, bool unmappedOnly, int expected)
{
    MappingBenchWindow window;
    window.form.ShowNotMappedIngredientsToggle()->setChecked(unmappedOnly);
    for (auto _ : state)
        window.form.RefreshCmd()->click();
    if (window.form.Grid().Rows() != 1 + expected)
        state.SkipWithError("the grid did not list the items");
    state.counters["items"] = expected;
}

void BM_LoadEveryItemIntoTheMappingGrid(benchmark::State &state)
{
    RunMappingGridLoad(state, false, kMappingBenchItems);
}
BENCHMARK(BM_LoadEveryItemIntoTheMappingGrid)->Unit(benchmark::kMillisecond);

void BM_LoadUnmappedItemsIntoTheMappingGrid(benchmark::State &state)
{
    RunMappingGridLoad(state, true, kMappingBenchItems / 2);
}
BENCHMARK(BM_LoadUnmappedItemsIntoTheMappingGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
