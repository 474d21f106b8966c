// A folder combo's refill on a folder-changed notice over a database of 500
// folders: when nothing changed (every item kept) and when the first folder was
// renamed (every item filled again). Target: under 10 ms.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "dbadmin/lists/widgets/cxObjectsComboBox.h"

#include "common/diagnostics/AppEvents.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QComboBox>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times how a folder combo, placed on a form and bound to an open session, answers a
// folder-changed notice sent through the application's event hub. A database of 500 added folders
// is built once and reused. Each benchmark places its own combo with folder 1250 selected, sends
// notices in the timed loop, and afterwards checks that the items and the selection survived.
constexpr int kFolders = 500;

// Opens a connection of its own and closes it again, so the change reaches the file without
// passing through the combo's session.
void Execute(const QString &path, const QString &sql, const QVector<Variant> &values = {})
{
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(sql, Variant(int32_t(128)), values);
    db->CloseDB();
}

QString FoldersDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Folders%1.CXB").arg(kFolders));
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count; the finished file is then reused.
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // IDs run from 1000 to 1499 and names from "Folder 000" to "Folder 499"; the padding makes
    // name order match ID order.
    for (int i = 0; i < kFolders; ++i)
        db->Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (?, ?, 0, False)"),
                    Variant(int32_t(128)),
                    {Variant(int32_t(1000 + i)), Variant(QStringLiteral("Folder %1").arg(i, 3, 10, QLatin1Char('0')))});
    db->CloseDB();
    return path;
}

// form is declared after session and so destroyed first, taking its child combo with it while the
// session still exists. Keep that order.
struct PlacedCombo {
    PlacedCombo()
    {
        CreateAppEventHub();
        path = FoldersDatabase();
        session = std::make_unique<DBClass>();
        session->OpenDB2(path);
        combo = new cxObjectsComboBox(&form);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("ObjectType"), Variant(int32_t(4)), Variant(int32_t(0)));
        combo->LoadProperties(bag);
        combo->SetDB2(session.get());
        combo->setId(1250);
    }
    QString path;
    std::unique_ptr<DBClass> session;
    QWidget form;
    cxObjectsComboBox *combo = nullptr;
};

void BM_RefillOnANoticeWithNothingChanged(benchmark::State &state)
{
    PlacedCombo placed;
    for (auto _ : state) {
        AppEventHub->AdviseFolderChanged(0);
        benchmark::DoNotOptimize(placed.combo->id());
    }
    // Checked after the loop, so it costs no measured time. The combo must hold 501 items, one
    // more than the folders added, and still have 1250 selected.
    if (placed.combo->Combo()->count() != kFolders + 1 || placed.combo->id() != 1250)
        state.SkipWithError("the combo lost its folders or its selection");
}
BENCHMARK(BM_RefillOnANoticeWithNothingChanged)->Unit(benchmark::kMillisecond);

void BM_RefillOnANoticeAfterTheFirstFolderWasRenamed(benchmark::State &state)
{
    PlacedCombo placed;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Consecutive rounds write different names, "Folder 000 1" then "Folder 000 0", so the
        // notice follows a real change. Both still sort before "Folder 001". The update is paused
        // out of the timing because it opens and closes the database.
        Execute(placed.path, QStringLiteral("UPDATE Folders SET Name=? WHERE ID=1000"),
                {Variant(QStringLiteral("Folder 000 %1").arg(++round % 2))});
        state.ResumeTiming();
        AppEventHub->AdviseFolderChanged(1000);
        benchmark::DoNotOptimize(placed.combo->id());
    }
    if (placed.combo->Combo()->count() != kFolders + 1 || placed.combo->id() != 1250)
        state.SkipWithError("the combo lost its folders or its selection");
}
BENCHMARK(BM_RefillOnANoticeAfterTheFirstFolderWasRenamed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
