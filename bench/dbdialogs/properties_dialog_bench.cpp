// The Database Properties dialog over a database of 30 templates with 40
// installed data sources and the built-in nutrients: binding every page (the
// dialog made, bound and each tab shown once) and a save of every page in one
// transaction. Targets: 300 ms and 200 ms.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "tests/datasources/DataSourceTestSupport.h"

#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/widgets/DBPropertiesDlg.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QLineEdit>
#include <QTabBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Lays down one database and its data sources in the sandbox, then times the dialog over them.
// Each benchmark builds an OpenDatabase, which has PropertiesDatabase() make or find the files,
// refreshes the shared registry and only then hands the path to a DBCC. The timed loops start
// after Valid() has passed, so this setup stays out of the figures. Both benchmarks use the same
// file, so what one saves is there when it is next opened.
constexpr int kTemplates = 30;
constexpr int kDataSources = 40;
// Used both as the file name without its extension and as the stored RefDataSourcePathName, which
// keeps the two in step.
const QString kReference = QStringLiteral("Nutrient Reference Values for Australia and New Zealand");

void Execute(const QString &path, const QString &sql, const QVector<Variant> &values = {})
{
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(sql, Variant(int32_t(128)), values);
    db->CloseDB();
}

QString PropertiesDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Properties.CXB"));
    // The file's presence is the only sign that setup was done. The library may call a benchmark
    // function several times while it settles the iteration count, and those calls get the same
    // file back, with saved changes in it.
    if (QFile::exists(path))
        return path;
    const QString data = GlobalX::DataFolder();
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Data/") + kReference + QStringLiteral(".CXX"),
                data + QLatin1Char('/') + kReference + QStringLiteral(".CXX"));
    for (int i = 0; i < kDataSources; ++i) {
        // Ids run from 2000 to 2039. The two-digit padding makes text order match number order:
        // Source 09 sorts before Source 10.
        DataSourceTest::Builder builder(2000 + i, QStringLiteral("Source %1").arg(i, 2, 10, QLatin1Char('0')));
        builder.Add(QStringLiteral("Milk"), 1).Value(0, 100.0f);
        builder.WriteTo(data, QStringLiteral("s%1.CXS").arg(i));
    }
    ProgramDatabase::CreateFile(path);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    for (int i = 0; i < kTemplates; ++i)
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType, TemplateRanking) "
                                   "VALUES (?, ?, ?, 1, ?)"),
                    Variant(int32_t(128)),
                    {Variant(int32_t(100 + i)), Variant(ProgramDatabase::TemplatesFolderId),
                     Variant(QStringLiteral("Template %1").arg(i, 2, 10, QLatin1Char('0'))), Variant(int16_t(i + 1))});
    // The step of two selects 2000, 2002 and so on up to 2038, so 20 of the 40 sources are chosen
    // and 20 are not.
    for (int i = 0; i < kDataSources; i += 2)
        db->Execute(QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) VALUES (?, 'x', True)"),
                    Variant(int32_t(128)), {Variant(int32_t(2000 + i))});
    // Template 100 is the first one inserted above, so the start-up template exists.
    db->Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID = 100, RefDataSourcePathName = ?"),
                Variant(int32_t(128)), {Variant(kReference)});
    db->CloseDB();
    return path;
}

struct OpenDatabase {
    OpenDatabase()
    {
        // Static because each benchmark call makes a new OpenDatabase, while the services are
        // installed once per process.
        static bool installed = false;
        if (!installed) {
            installed = true;
            InstallDataSourceServices();
        }
        path = PropertiesDatabase();
        SharedServer()->Registry().Refresh(GlobalX::DataFolder());
        control = std::make_unique<DBCC>();
        control->SetDatabasePath(path);
    }
    bool Valid() const
    {
        // Tests for at least kDataSources, so other sources in the folder, such as the copied
        // reference, do not fail it.
        return control->DBClass() && !control->DBClass()->iserror() &&
               SharedServer()->Registry().count() >= kDataSources;
    }
    QString path;
    std::unique_ptr<DBCC> control;
};

void ShowEveryTab(DBPropertiesDlg &dialog)
{
    for (int i = 0; i < dialog.Tabs()->count(); ++i)
        dialog.Tabs()->setCurrentIndex(i);
}

void BM_BindEveryPage(benchmark::State &state)
{
    OpenDatabase open;
    if (!open.Valid()) {
        state.SkipWithError("the database or its data sources did not open");
        return;
    }
    for (auto _ : state) {
        // Declared inside the loop, so destroying the dialog is part of each measured round.
        DBPropertiesDlg dialog;
        dialog.SetDB(open.control.get());
        dialog.show();
        ShowEveryTab(dialog);
        benchmark::DoNotOptimize(dialog.Tabs()->count());
    }
    state.counters["nutrients"] = double(open.control->DBClass()->Nutrients()->count());
}
BENCHMARK(BM_BindEveryPage)->Unit(benchmark::kMillisecond);

void BM_SaveEveryPage(benchmark::State &state)
{
    OpenDatabase open;
    if (!open.Valid()) {
        state.SkipWithError("the database or its data sources did not open");
        return;
    }
    // Declared after open and so destroyed before it, while the DBCC it was given still exists.
    DBPropertiesDlg dialog;
    dialog.SetDB(open.control.get());
    dialog.show();
    ShowEveryTab(dialog);
    auto *description = dialog.findChild<QLineEdit *>(QStringLiteral("DescriptionBox"));
    int round = 0;
    // Only the difference is tested after the loop, so boxes counted earlier do not fail this run.
    const int boxesBefore = BenchSandbox::BoxesShown();
    for (auto _ : state) {
        // The counter gives each round a text unlike the one before, Kitchen 1 and then Kitchen 2,
        // so Apply() has a changed description to store.
        description->setText(QStringLiteral("Kitchen %1").arg(++round));
        dialog.Apply();
    }
    if (BenchSandbox::BoxesShown() != boxesBefore)
        state.SkipWithError("the save showed a message");
}
BENCHMARK(BM_SaveEveryPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
