// Speed of the inline recipes' conversion over 20,000 DocFoods rows: 500
// recall records of 40 rows each, a few dishes in each recorded with their
// "- " ingredient rows under them, the other rows plain foods. Each run starts
// from a fresh copy of the database; only the conversion is timed. The argument
// is the number of dishes in a record (four ingredient rows each); with none
// the run only walks the rows twice.
#include "BenchSandbox.h"

#include "tests/datasources/DataSourceTestSupport.h"

#include "data/access/TransactionScope.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "interview/recall/InlineRecipesManager.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int32_t kSource = 1001;
constexpr int kRecords = 500;
constexpr int kRowsPerRecord = 40;
// A dish takes five rows, its own and four ingredients, so a record of 40 rows has room for eight
// dishes. The largest argument used, 4, fills rows 0 to 19 and leaves 20 plain rows.
constexpr int kIngredientsPerDish = 4;
// Food 1 asks for its ingredients; the others ask nothing.
constexpr int kFoods = 40;

// Each number of dishes has its own folder, since the file names inside are the same for every
// argument. mkpath also succeeds when the folder is already there.
QString folderFor(int dishes)
{
    const QString folder = BenchSandbox::Root().filePath(QStringLiteral("recall%1").arg(dishes));
    QDir().mkpath(folder);
    return folder;
}

// The data source and the records, made once per number of dishes.
QString RecallDatabase(int dishes)
{
    const QString folder = folderFor(dishes);
    const QString path = QDir(folder).filePath(QStringLiteral("Recall.CXB"));
    // The database file alone marks the work as done, and it is created after the data source has
    // been written. A failed write therefore returns an empty path and leaves no database for a
    // later call to take as finished.
    if (QFile::exists(path))
        return path;
    DataSourceTest::Builder foods(kSource, QStringLiteral("Recall foods"));
    for (int food = 1; food <= kFoods; ++food)
        foods.Add(QStringLiteral("Food %1").arg(food), food).Value(0, 100.0f).questions = food == 1 ? 2 : 0;
    if (!DataSourceTest::WriteFile(QDir(folder).filePath(QStringLiteral("Recall.CXS")), foods.Bytes()))
        return {};

    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    ProgramDatabase::AddStandardTemplates(*db);
    {
        TransactionScope<MyDatabase> transaction(*db);
        const char *const meals[] = {"Breakfast", "Lunch", "Dinner", "Snack"};
        for (int r = 0; r < kRecords; ++r) {
            const int32_t record = 20000 + r;
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                       "VALUES (?, ?, ?, 10, 2)"),
                        Variant(int32_t(128)),
                        {Variant(record), Variant(QStringLiteral("R %1").arg(record)),
                         Variant(ProgramDatabase::MyDocumentsFolderId)});
            for (int i = 0; i < kRowsPerRecord; ++i) {
                // The dishes open the record, each with its ingredients under it.
                const int dishRow = i / (1 + kIngredientsPerDish);
                // With two dishes, rows 0 to 4 are dish 0 and rows 5 to 9 are dish 1; row 5 is a
                // head because 5 % 5 is 0, and from row 10 on the rows are plain.
                const bool inDish = dishRow < dishes;
                const bool head = inDish && i % (1 + kIngredientsPerDish) == 0;
                // The remainder runs from 0 to 38, so the other rows get foods 2 to 40. Food 1,
                // the one with questions, appears only as the head of a dish.
                const int food = head ? 1 : 2 + (r + i) % (kFoods - 1);
                const QString name = QStringLiteral("Food %1").arg(food);
                // The rows of a dish all take their meal from dishRow, so the ingredients stay in
                // the meal of their head, while plain rows cycle through the four meals by i. Only
                // Reserved5 carries the "- " mark: in record 20000 with two dishes, row 6 is
                // Lunch, with FoodName "Food 8" and Reserved5 "- Food 8".
                db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, Day, Meal, fooddsid, FoodID, FoodName, "
                                           "Qty, Reserved5) VALUES (?,?,?,?,?,?,?,?,?)"),
                            Variant(int32_t(128)),
                            {Variant(record), Variant(int16_t(i + 2)), Variant(QStringLiteral("1")),
                             Variant(QString::fromLatin1(meals[(inDish ? dishRow : i) % 4])), Variant(kSource),
                             Variant(int32_t(food)), Variant(name),
                             Variant(head ? QStringLiteral("1 serve") : QStringLiteral("100 g")),
                             Variant(inDish && !head ? QStringLiteral("- ") + name : name)});
            }
        }
        transaction.Commit();
    }
    db->CloseDB();
    return path;
}

// Copies the master for each iteration, because the conversion changes the database it works on
// and a second pass over the same file would not meet the same rows. The copying, opening,
// counting and closing all happen while the timer is paused.
void BM_ConvertInlineRecipes(benchmark::State &state)
{
    const int dishes = int(state.range(0));
    const QString master = RecallDatabase(dishes);
    if (master.isEmpty()) {
        state.SkipWithError("the database was not made");
        return;
    }
    const QString copy = QDir(folderFor(dishes)).filePath(QStringLiteral("Run.CXB"));
    InstallDataSourceServices();
    const int expected = kRecords * dishes;
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite an existing file, so the copy of the previous iteration
        // has to go first.
        QFile::remove(copy);
        QFile::copy(master, copy);
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        DBClass session;
        session.OpenDB2(copy);
        InlineRecipesManager manager;
        manager.Init(session);
        state.ResumeTiming();

        manager.ConvertAllInlineRecipesToStandardRecipes(2);

        state.PauseTiming();
        // Recipes are counted as the documents in folder 5. The count must equal 500 times the
        // number of dishes, so 4 dishes need 2,000 and 0 dishes need an empty folder.
        const int made = session.DB()
                             ->LookupValue(QStringLiteral("SELECT Count(*) AS n FROM Documents WHERE FolderID=?"),
                                           {Variant(int32_t(5))})
                             .ToInt32();
        // The session is closed here so that the next iteration can replace the file.
        session.CloseDB();
        // The timer runs again before the check, since the next iteration begins by pausing it and
        // the library expects a running timer there.
        state.ResumeTiming();
        if (made != expected || BenchSandbox::BoxesShown() != 0) {
            state.SkipWithError("the conversion did not make one recipe for each dish");
            // SkipWithError only marks the run as failed; the break is what ends the loop. The
            // shared server is still released below.
            break;
        }
    }
    state.counters["recipes"] = expected;
    ReleaseSharedServer();
}
// The fixed count keeps the library from choosing its own number of iterations from the timed
// part, each of which would also need an untimed copy of the database.
BENCHMARK(BM_ConvertInlineRecipes)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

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
