// Speed of the catering run over a KitchenHand file of 5,000 ingredients and
// 1,000 recipes of 10 items each, beside a copy of the standard template with
// its "Ingredient" and "Recipe" templates in folder 16: the first run, which
// makes every document, and a second run with nothing changed outside.
#include "BenchSandbox.h"

#include "links/CateringSynchronisation.h"
#include "links/LinkRunHost.h"

#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBenchIngredients = 5000;
constexpr int kBenchRecipes = 1000;
constexpr int kBenchItemsPerRecipe = 10;

class SilentRunHost : public LinkRunHost {
public:
    void SetTasks(const QString &) override {}
    void StartTasks() override {}
    void NextTask() override {}
    void ShowWindow() override {}
    void Repaint() override {}
    void HideWindow() override {}
    void ShowProgress(bool) override {}
    void SetProgressMax(int32_t maximum) override { max_ = maximum; }
    int32_t ProgressMax() const override { return max_; }
    void SetProgressValue(int32_t value) override { value_ = value; }
    int32_t ProgressValue() const override { return value_; }
    void DoEvents() override {}
    bool IsCancelled() const override { return cancelled_; }
    void SetCancelled(bool cancelled) override { cancelled_ = cancelled; }
    void ErrorBox(const QString &text) override { errors << text; }
    void InformationBox(const QString &, const QString &) override {}

    QStringList errors;

private:
    int32_t max_ = 0;
    int32_t value_ = 0;
    bool cancelled_ = false;
};

QString benchFolder()
{
    static const QString folder = [] {
        QDir(BenchSandbox::Root().path()).mkpath(QStringLiteral("catering"));
        return BenchSandbox::Root().filePath(QStringLiteral("catering"));
    }();
    return folder;
}

// The outside file, written once.
QString kitchenHandFile()
{
    const QString path = benchFolder() + QStringLiteral("/KHDATA.MDB");
    if (QFile::exists(path))
        return path;
    DAODBEngine::CreateDatabase(path);
    auto db = DAODBEngine::OpenDatabase(path);
    db->Execute(QStringLiteral("CREATE TABLE R_Ingredient (C_ID LONG, C_Desc TEXT(100), C_Code TEXT(20), "
                               "C_LastModified DATETIME, C_MeasDesc TEXT(50), C_EPWt DOUBLE)"),
                Variant(int32_t(128)));
    db->Execute(QStringLiteral("CREATE TABLE R_Recipe (C_ID LONG, C_Desc TEXT(100), C_Code TEXT(20), "
                               "C_LastModified DATETIME, C_Portion DOUBLE)"),
                Variant(int32_t(128)));
    db->Execute(QStringLiteral("CREATE TABLE R_RecipeItem (C_RecipeId LONG, C_Position LONG, C_IngredientId LONG, "
                               "C_NetQty DOUBLE)"),
                Variant(int32_t(128)));
    const Variant stamp(DateValue::FromDateTime(QDateTime(QDate(2024, 3, 1), QTime(9, 0))));
    db->BeginTrans();
    for (int i = 1; i <= kBenchIngredients; ++i)
        db->Execute(QStringLiteral("INSERT INTO R_Ingredient VALUES (?, ?, ?, ?, ?, ?)"), Variant(int32_t(128)),
                    {Variant(int32_t(i)), Variant(QStringLiteral("Ingredient %1 ").arg(i)),
                     Variant(QStringLiteral("I%1").arg(i)), stamp, Variant(QStringLiteral("kg")), Variant(0.001 * i)});
    for (int r = 1; r <= kBenchRecipes; ++r) {
        db->Execute(QStringLiteral("INSERT INTO R_Recipe VALUES (?, ?, ?, ?, ?)"), Variant(int32_t(128)),
                    {Variant(int32_t(r)), Variant(QStringLiteral("Recipe %1").arg(r)), Variant::Null(), stamp,
                     Variant(4.0)});
        for (int k = 0; k < kBenchItemsPerRecipe; ++k)
            db->Execute(QStringLiteral("INSERT INTO R_RecipeItem VALUES (?, ?, ?, ?)"), Variant(int32_t(128)),
                        {Variant(int32_t(r)), Variant(int32_t(k)),
                         Variant(int32_t((r * 7 + k * 13) % kBenchIngredients + 1)), Variant(0.5 + k)});
    }
    db->CommitTrans();
    db->CloseDB();
    return path;
}

// The program database with its templates in folder 16, made once and copied
// for every run.
QString programDatabase()
{
    const QString path = benchFolder() + QStringLiteral("/catering master.CXB");
    if (QFile::exists(path))
        return path;
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (16, 'Linked Templates', 0)"),
                Variant(int32_t(128)));
    int32_t id = 916001;
    for (const QString &name : {QStringLiteral("Ingredient"), QStringLiteral("Recipe")}) {
        auto source = db->OpenRecordset(
            QStringLiteral("SELECT * FROM Documents WHERE Name = '%1' AND FolderID = %2")
                .arg(name)
                .arg(ProgramDatabase::TemplatesFolderId),
            RecordsetType::Dynaset);
        auto target = db->OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset);
        target->AddNew();
        for (int c = 0; c < source->FieldCount(); ++c)
            target->SetFieldValue(c, source->FieldValue(c));
        target->Fields()->Item(Variant(QStringLiteral("ID")))->setValue(Variant(id++));
        target->Fields()->Item(Variant(QStringLiteral("FolderID")))->setValue(Variant(int32_t(16)));
        target->Update();
        target->CloseRS();
        source->CloseRS();
    }
    db->CloseDB();
    return path;
}

QString freshCopy()
{
    const QString path = benchFolder() + QStringLiteral("/catering run.CXB");
    QFile::remove(path);
    QFile::copy(programDatabase(), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

bool runOnce(benchmark::State &state, DBClass &session, const QString &outside, bool expectWrites)
{
    SilentRunHost host;
    bool updated = false;
    CateringSynchronisation::SynchKHOrCW(session, host, outside, false, updated);
    if (!host.errors.isEmpty() || updated != expectWrites) {
        state.SkipWithError((host.errors.isEmpty() ? QStringLiteral("unexpected updated flag") : host.errors.first())
                                .toUtf8()
                                .constData());
        return false;
    }
    return true;
}

void BM_CateringFirstRun(benchmark::State &state)
{
    BenchSandbox::Enter();
    const QString outside = kitchenHandFile();
    for (auto _ : state) {
        state.PauseTiming();
        DBClass session;
        session.OpenDB2(freshCopy());
        state.ResumeTiming();
        if (!runOnce(state, session, outside, true))
            break;
        state.PauseTiming();
        session.CloseDB();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CateringFirstRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CateringRunWithNothingChanged(benchmark::State &state)
{
    BenchSandbox::Enter();
    const QString outside = kitchenHandFile();
    DBClass session;
    session.OpenDB2(freshCopy());
    SilentRunHost host;
    bool updated = false;
    CateringSynchronisation::SynchKHOrCW(session, host, outside, false, updated);
    for (auto _ : state) {
        if (!runOnce(state, session, outside, false))
            break;
    }
    session.CloseDB();
}
BENCHMARK(BM_CateringRunWithNothingChanged)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
