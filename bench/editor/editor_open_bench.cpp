// How long the document editor takes to open a stored recipe of 200 data-source
// rows: the document read, the panes loaded, the header filled and every row of
// the food-items grid calculated, as the user waits for it after choosing the
// recipe. The database is the calculation benchmarks' one with the recipe added.
#include "BenchSandbox.h"
#include "bench/document/CalcFixture.h"

#include "common/Variant.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "dbcontrol/DBCC.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "nutrients/composition/Composition.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kRecipeId = 8500;
constexpr int kRecipeRows = 200;

// The recipe: 200 rows of the data source's foods, based on the recipe template.
void addRecipe(const QString &path)
{
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                               "VALUES (?, ?, ?, ?, 1)"),
                Variant(int32_t(128)),
                {Variant(kRecipeId), Variant(QStringLiteral("Bench recipe")),
                 Variant(ProgramDatabase::MyDocumentsFolderId), Variant(CalcFixture::RecipeTemplateId)});
    for (int row = 1; row <= kRecipeRows; ++row) {
        const int food = 1 + (row * 17) % CalcFixture::DataSourceFoods;
        const float grams = float(10 + 5 * (row % 9));
        db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, FoodDSID, FoodName, Qty, Weight) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    Variant(int32_t(128)),
                    {Variant(kRecipeId), Variant(int16_t(row)), Variant(int32_t(food)),
                     Variant(CalcFixture::DataSourceId), Variant(QStringLiteral("Bench food %1").arg(food)),
                     Variant(QStringLiteral("%1 g").arg(grams)), Variant(grams)});
    }
    db->CommitTrans();
    db->CloseDB();
}

// The editor "Doc" on a form beside the database control "DB", bound and
// initialised as the main window holds it; Failure() says what went wrong.
class EditorOnRecipeDatabase {
public:
    EditorOnRecipeDatabase()
    {
        const QString folder = BenchSandbox::Root().filePath(QStringLiteral("calc"));
        QDir().mkpath(folder);
        const QString path = CalcFixture::MakeFiles(folder, failure_);
        if (path.isEmpty())
            return;
        static bool added = false;
        if (!added) {
            added = true;
            addRecipe(path);
        }
        InstallDocumentCalculation();
        db_ = new DBCC(&form_);
        db_->setObjectName(QStringLiteral("DB"));
        db_->SetDatabasePath(path);
        if (!db_->DBClass()) {
            failure_ = QStringLiteral("the database did not open");
            return;
        }
        editor_ = new CiboluxCC1(&form_);
        editor_->setObjectName(QStringLiteral("Doc"));
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("DB"), QString());
        editor_->LoadProperties(bag);
        editor_->Init();
        editor_->Update(db_);
        form_.resize(1000, 700);
        editor_->setGeometry(0, 0, 1000, 700);
    }
    ~EditorOnRecipeDatabase()
    {
        delete editor_;
        if (db_)
            db_->SetDatabasePath(QString());
    }
    EditorOnRecipeDatabase(const EditorOnRecipeDatabase &) = delete;
    EditorOnRecipeDatabase &operator=(const EditorOnRecipeDatabase &) = delete;

    QString Failure() const { return failure_; }
    CiboluxCC1 &Editor() { return *editor_; }

private:
    QWidget form_;
    DBCC *db_ = nullptr;
    CiboluxCC1 *editor_ = nullptr;
    QString failure_;
};

// The weight of the recipe's total as the grid calculated it; 0 without one.
double TotalWeight(CiboluxCC1 &editor)
{
    const std::shared_ptr<Composition> total = editor.FoodItemsGrid()->NutrientsC();
    return total ? double(total->Weight()) : 0.0;
}

void BM_OpenStoredRecipe(benchmark::State &state)
{
    EditorOnRecipeDatabase fixture;
    if (!fixture.Failure().isEmpty()) {
        state.SkipWithError(fixture.Failure().toStdString().c_str());
        return;
    }
    CiboluxCC1 &editor = fixture.Editor();
    editor.OpenDoc(kRecipeId);
    if (editor.NameBox()->text() != QStringLiteral("Bench recipe") || TotalWeight(editor) <= 0 ||
        BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the recipe did not open with a calculated total");
        return;
    }
    for (auto _ : state) {
        editor.OpenDoc(kRecipeId);
        benchmark::DoNotOptimize(TotalWeight(editor));
    }
    state.counters["rows"] = kRecipeRows;
    state.counters["grams"] = TotalWeight(editor);
}
BENCHMARK(BM_OpenStoredRecipe)->Unit(benchmark::kMillisecond);

// The grid's calculation of every row of the open recipe alone: the share of
// the calculation in an open.
void BM_RecalculateOpenRecipe(benchmark::State &state)
{
    EditorOnRecipeDatabase fixture;
    if (!fixture.Failure().isEmpty()) {
        state.SkipWithError(fixture.Failure().toStdString().c_str());
        return;
    }
    CiboluxCC1 &editor = fixture.Editor();
    editor.OpenDoc(kRecipeId);
    for (auto _ : state) {
        editor.FoodItemsGrid()->Refresh2(true, true);
        benchmark::DoNotOptimize(TotalWeight(editor));
    }
    state.counters["grams"] = TotalWeight(editor);
}
BENCHMARK(BM_RecalculateOpenRecipe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
