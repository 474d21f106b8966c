// Speed of a document's way to and from the program database: one save of a
// 200-row recipe (the documents row and every child table in one transaction),
// one full read of it, and a thousand quick reads of it. The database is a
// version-19 file with its standard folders, in a throw-away folder.
#include "BenchSandbox.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Fixed IDs let the recipe row name its template and let Read open the recipe without looking
// either one up.
constexpr int32_t kTemplate = 11;
constexpr int32_t kRecipe = 7001;
constexpr int kRows = 200;

// A recipe of 200 food rows with a measure and an override, based on a
// template of the templates folder, made once.
QString RecipeDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Recipe200.CXB"));
    // Existence alone marks the file as made, so later benchmarks reopen the same recipe,
    // including whatever earlier saves wrote to it.
    if (QFile::exists(path))
        return path;
    ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    const Variant created(DateValue::FromDateTime(QDateTime(QDate(2024, 3, 1), QTime(8, 0))));
    const QString addDocument = QStringLiteral(
        "INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, DateCreated) VALUES (?, ?, ?, ?, 1, ?)");
    // The template row goes in before the recipe row, whose BasedOnTemplateID of 11 points to it;
    // the template's own is Null.
    db->Execute(addDocument, Variant(int32_t(128)),
                {Variant(kTemplate), Variant(QStringLiteral("Recipe")), Variant(ProgramDatabase::TemplatesFolderId),
                 Variant::Null(), created});
    db->Execute(addDocument, Variant(int32_t(128)),
                {Variant(kRecipe), Variant(QStringLiteral("Bakery loaf")), Variant(ProgramDatabase::MyDocumentsFolderId),
                 Variant(kTemplate), created});
    // The counter fills every varying column: i = 3 gives SeqNo 3, FoodID 1003, "Ingredient 3", "3
    // g" and a weight of 3.
    for (int i = 1; i <= kRows; ++i)
        db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodDSID, FoodID, FoodName, Qty, Weight) "
                                   "VALUES (?, ?, 1, ?, ?, ?, ?)"),
                    Variant(int32_t(128)),
                    {Variant(kRecipe), Variant(int16_t(i)), Variant(int32_t(1000 + i)),
                     Variant(QStringLiteral("Ingredient %1").arg(i)), Variant(QStringLiteral("%1 g").arg(i)),
                     Variant(float(i))});
    db->Execute(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (?, 'slice', 35)"),
                Variant(int32_t(128)), {Variant(kRecipe)});
    db->Execute(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value], Status) VALUES (?, 208, 250, 0)"),
                Variant(int32_t(128)), {Variant(kRecipe)});
    // The filling connection is closed before the path goes back, as the session opens the file
    // itself.
    db->CloseDB();
    return path;
}

struct OpenRecipe {
    OpenRecipe()
    {
        session->OpenDB2(RecipeDatabase());
        doc.SetDB2(session);
    }
    ~OpenRecipe() { session->CloseDB(); }
    // ok starts false, so a read counts only when OpenDoc sets it; a message box counted by the
    // sandbox fails the read too.
    bool Read(bool full)
    {
        bool ok = false;
        doc.OpenDoc(kRecipe, false, full, ok);
        return ok && BenchSandbox::BoxesShown() == 0;
    }
    // Declared before doc, so it is built first and destroyed last; the destructor body closes the
    // database while both still exist.
    std::shared_ptr<DBClass> session = std::make_shared<DBClass>();
    DocumentClass doc;
};

void BM_SaveRecipe(benchmark::State &state)
{
    OpenRecipe recipe;
    // The untimed full read gives Save a loaded document to write.
    if (!recipe.Read(true)) {
        state.SkipWithError("the recipe did not open");
        return;
    }
    for (auto _ : state) {
        bool saved = false;
        recipe.doc.Save(saved, false, true, 0);
        if (!saved) {
            // SkipWithError marks the run as failed but doesn't leave a range-based loop, hence
            // the break.
            state.SkipWithError("the recipe was not saved");
            break;
        }
    }
}
BENCHMARK(BM_SaveRecipe)->Unit(benchmark::kMillisecond);

void BM_FullReadRecipe(benchmark::State &state)
{
    // Making and opening the database falls outside the loop and is not timed.
    OpenRecipe recipe;
    for (auto _ : state)
        if (!recipe.Read(true)) {
            state.SkipWithError("the recipe did not open");
            break;
        }
}
BENCHMARK(BM_FullReadRecipe)->Unit(benchmark::kMillisecond);

// One iteration is 1000 reads, so the milliseconds reported equal microseconds per read: 50 ms
// means 50 µs each.
void BM_ThousandQuickReads(benchmark::State &state)
{
    OpenRecipe recipe;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            if (!recipe.Read(false)) {
                // A break would end just the inner loop, so return leaves both.
                state.SkipWithError("the recipe did not open");
                return;
            }
}
BENCHMARK(BM_ThousandQuickReads)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Entered before the run, because RecipeDatabase builds its path from the sandbox's Root.
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
