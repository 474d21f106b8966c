// Speed of the food-name list at its cap: 11,999 food documents and a data
// source of 20,000 foods (31,999 names). Targets: a forced rebuild within twice
// the time of reading the same query straight through SQLite plus the walk of
// the data source's names into the same arrays; and a call that finds the list
// current (one requery of the stamp) as fast at 31,999 names as at 100.
// Settings, data and temporary folders sit in a throw-away folder, and any
// message box fails the run.
#include "BenchSandbox.h"
#include "common/ControlLookups.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/DAODBEngine.h"
#include "data/access/JetText.h"
#include "session/DataSources.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

// Compares the program's food-name list with a plain SQLite reading of the same data. databaseOf
// makes a database file once per size, openSession opens it as a session, and the benchmarks then
// call LoadFoodNames with and without force, or fill the same arrays by hand. BenchSource adds its
// foods through the data source server that main installs before the first run. The lists are
// parallel arrays with an extra first entry, so each check counts names as size minus one.
constexpr int32_t kFoodTemplate = 101;
constexpr int32_t kKitchen = 10;
// databaseOf writes 101, 10 and 31 as literals in its first SQL statements, so a change to one of
// these three constants has to be made there too.
constexpr int32_t kSourceId = 31;


// 20,000 foods in name order.
class BenchSource {
public:
    // Numbers are padded to five digits so that text order and number order agree, from Food 00001
    // to Food 20000.
    BenchSource()
    {
        for (int i = 1; i <= 20000; ++i)
            names_ << QStringLiteral("Food %1").arg(i, 5, 10, QLatin1Char('0'));
    }
    QString name() const { return QStringLiteral("Bench foods"); }
    // Appends to the three lists and clears nothing, so entries already there keep their places.
    // Keys are the source id and a number counted from 1: 31:1 up to 31:20000.
    void GetNames(QStringList &names, QStringList &keys, QStringList &folderNames) const
    {
        const QString head = QString::number(kSourceId) + QLatin1Char(':');
        for (qsizetype i = 0; i < names_.size(); ++i) {
            names.append(names_.at(i));
            keys.append(head + QString::number(i + 1));
            folderNames.append(QString());
        }
    }

private:
    QStringList names_;
};

class BenchServer : public DataSourceServer {
public:
    BenchSource source;
    bool selected = true;
    void RefreshDataSources(const QString &) override {}
    QString dsname(int32_t id) override { return id == kSourceId ? source.name() : QString(); }
    int32_t DSRevision(int32_t id) override { return id == kSourceId ? 1 : 0; }
    QString FindFoodID(const QString &, const QVector<int32_t> &) override { return {}; }
    void GetFoodNames(Publics::FoodNameArrays &arrays, const QVector<int32_t> &dataSourceIds) override
    {
        DataSourceServer::GetFoodNames(arrays, dataSourceIds);
        source.GetNames(arrays.names, arrays.keys, arrays.folders);
        // Entries from before the append keep their source name; only the new tail is filled, and
        // the resizes below do the same for status and icons. One index stands for one food across
        // all the arrays, so they have to end at equal length.
        while (arrays.dataSources.size() < arrays.names.size())
            arrays.dataSources.append(source.name());
        arrays.status.resize(static_cast<size_t>(arrays.names.size()), 0xD01);
        arrays.icons.resize(static_cast<size_t>(arrays.names.size()), 4);
    }
};

class BenchSources : public DataSourceAccess {
public:
    BenchServer server;
    DataSourceServer *Server() override { return &server; }
};

// SQLite keeps collations and functions per connection, so each raw handle needs them before it
// runs a statement that relies on them; without them such a statement fails.
void registerRules(sqlite3 *db)
{
    sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr,
                             [](void *, int la, const void *a, int lb, const void *b) {
                                 return JetText::CompareUtf8(static_cast<const char *>(a), la,
                                                             static_cast<const char *>(b), lb);
                             });
    sqlite3_create_function(db, "cx_genguid", 0, SQLITE_UTF8, nullptr,
                            [](sqlite3_context *context, int, sqlite3_value **) {
                                const QByteArray guid = QUuid::createUuid().toString().toUpper().toUtf8();
                                // SQLITE_TRANSIENT makes SQLite copy the text, because guid is
                                // gone when the callback returns.
                                sqlite3_result_text(context, guid.constData(), static_cast<int>(guid.size()),
                                                    SQLITE_TRANSIENT);
                            },
                            nullptr, nullptr);
}

// A current database of that many food documents; with data sources, the
// bench source is selected.
QString databaseOf(int documents, bool withDataSource)
{
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count; the map lets those calls, and other benchmarks with the same arguments,
    // reuse one file.
    static std::map<std::pair<int, bool>, QString> made;
    auto it = made.find({documents, withDataSource});
    if (it != made.end())
        return it->second;
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Names%1%2.CXB").arg(documents).arg(withDataSource));
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    const Variant fail(int32_t(128));
    db->Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (10, 'Kitchen', 0, "
                               "False)"),
                fail);
    db->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType, Icon) VALUES "
                               "(101, 1, 0, 'Food', 1, 11)"),
                fail);
    if (withDataSource)
        db->Execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (31, 'Bench "
                                   "foods', True)"),
                    fail);
    // Closed before the raw handle opens the file for writing, so that the two connections do not
    // compete for it.
    db->CloseDB();
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    registerRules(raw);
    // k counts from 1 to the number of documents, so one statement inserts them all. The
    // multiplication scatters the names against the ids: i = 1 gives Dish 07919 1, and i = 13
    // gives 102947, which the modulo cuts to 2947 and the padding makes 02947, hence Dish 02947
    // 13. QString::arg leaves the doubled percent signs alone, and the replace turns them into
    // SQLite's modulo operator.
    const QByteArray insert =
        QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i<%1) "
                       "INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType, SourceID) "
                       "SELECT 500000+i, %2, %3, 'Dish ' || substr('0000' || ((i*7919) %% 100000), -5, 5) || ' ' || i, "
                       "1, 'S' || i FROM k;")
            .arg(documents)
            .arg(kKitchen)
            .arg(kFoodTemplate)
            .replace(QStringLiteral("%%"), QStringLiteral("%"))
            .toUtf8();
    sqlite3_exec(raw, insert.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    made.emplace(std::make_pair(documents, withDataSource), path);
    return path;
}

bool openSession(DBClass &session, const QString &path, benchmark::State &state)
{
    session.OpenDB2(path);
    if (session.iserror() || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the database did not open cleanly");
        return false;
    }
    return true;
}

void BM_ForcedLoadFoodNamesAtTheCap(benchmark::State &state)
{
    const QString path = databaseOf(11999, true);
    DBClass session;
    if (!openSession(session, path, state))
        return;
    for (auto _ : state) {
        bool reloaded = false;
        session.LoadFoodNames(true, reloaded);
        benchmark::DoNotOptimize(reloaded);
    }
    const Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
    // The expected count is 11,999 documents plus 20,000 source foods; the template document is
    // not among them.
    if (cache.names.size() - 1 != 31999 || BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("the list does not hold 31,999 names");
    state.counters["names"] = static_cast<double>(cache.names.size() - 1);
    session.CloseDB();
}
BENCHMARK(BM_ForcedLoadFoodNamesAtTheCap)->Unit(benchmark::kMillisecond);

// The same rows through SQLite itself into the same arrays, then the walk of
// the data source's names: the yardstick of the forced rebuild.
void BM_RawQueryAndNameWalk(benchmark::State &state)
{
    const QString path = databaseOf(11999, true);
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    registerRules(raw);
    // Each dish joins to template 101, which supplies the kind Food and the icon 11. The
    // template's own row drops out because it lies in folder 1.
    const QByteArray sql = QStringLiteral("SELECT d.ID, d.Name, f.Name, d.BasedOnTemplateID, t.Name, t.Icon, "
                                          "d.SourceID FROM (Documents AS d INNER JOIN Documents AS t ON "
                                          "d.BasedOnTemplateID = t.ID) INNER JOIN Folders AS f ON d.FolderId = f.ID "
                                          "WHERE t.DocType=1 AND d.FolderId<>1 AND d.FolderId<>2 AND (f.Name IS NULL "
                                          "OR substr(f.Name,1,1)<>'_') ORDER BY d.Name")
                               .toUtf8();
    BenchSource source;
    Publics::FoodNameArrays a;
    auto text = [](sqlite3_stmt *s, int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)),
                                 sqlite3_column_bytes(s, column));
    };
    for (auto _ : state) {
        // Every pass starts from fresh arrays holding just the first entry, so no rows are carried
        // over from the pass before.
        a = Publics::FoodNameArrays{};
        a.names = a.keys = a.folders = a.dataSources = QStringList{QString()};
        a.status.assign(1, 0);
        a.icons.assign(1, 0);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(raw, sql.constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            a.names.append(text(s, 1));
            a.keys.append(QString::number(sqlite3_column_int(s, 0)));
            a.folders.append(text(s, 2));
            a.dataSources.append(QString());
            const QString kind = text(s, 4);
            a.status.push_back((kind.compare(QLatin1String("Food"), Qt::CaseInsensitive) == 0 ? 1 : 8) | 0xC80);
            a.icons.push_back(sqlite3_column_int(s, 5));
        }
        sqlite3_finalize(s);
        // Mirrors what BenchServer::GetFoodNames appends and pads; if the two drift apart, the
        // yardstick no longer measures the same work.
        source.GetNames(a.names, a.keys, a.folders);
        while (a.dataSources.size() < a.names.size())
            a.dataSources.append(source.name());
        a.status.resize(static_cast<size_t>(a.names.size()), 0xD01);
        a.icons.resize(static_cast<size_t>(a.names.size()), 4);
        benchmark::DoNotOptimize(a.names.size());
    }
    if (a.names.size() - 1 != 31999)
        state.SkipWithError("the yardstick does not hold 31,999 names");
    sqlite3_close(raw);
}
BENCHMARK(BM_RawQueryAndNameWalk)->Unit(benchmark::kMillisecond);

// Arg: the names the list holds (100 documents alone, or the cap).
void BM_LoadFoodNamesWhenCurrent(benchmark::State &state)
{
    const int names = static_cast<int>(state.range(0));
    const QString path = names == 100 ? databaseOf(100, false) : databaseOf(11999, true);
    DBClass session;
    if (!openSession(session, path, state))
        return;
    // Opening the session must already have filled the list, so the first timed call finds it
    // current.
    if (Publics::SharedFoodNames().names.size() - 1 != names) {
        state.SkipWithError("the list does not hold the names asked for");
        return;
    }
    for (auto _ : state) {
        // Starts as true so that LoadFoodNames has to clear it; a call that left it alone would be
        // taken for a rebuild.
        bool reloaded = true;
        session.LoadFoodNames(false, reloaded);
        if (reloaded) {
            state.SkipWithError("a current list was rebuilt");
            break;
        }
    }
    session.CloseDB();
}
BENCHMARK(BM_LoadFoodNamesWhenCurrent)->Arg(100)->Arg(31999)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSandbox::Enter();
    // Has to be in place before any session opens, since the benchmarks at the cap count on its
    // foods.
    SetDataSources(std::make_shared<BenchSources>());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetDataSources(nullptr);
    return 0;
}
