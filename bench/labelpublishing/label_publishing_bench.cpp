// Speed of label publishing over 200 recipes of 10 food rows whose panels have
// 10 lines: one publication to a label database followed by the update of the
// program database's own tables, and the changes report against those tables.
// The recipes' analyses come from a calculator that answers at once, so the
// figures are the publishing's own.
#include "BenchSandbox.h"
#include "data/access/MyDatabase.h"
#include "labelpublishing/ChangesReport.h"
#include "labelpublishing/PublishLabels.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DocumentCalculation.h"

#include <QCoreApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kRecipes = 200;
constexpr int kRows = 10;
constexpr int32_t kFolder = 7001;
constexpr int32_t kTemplate = 7000;

class QuickCalculator : public DocumentCalculator {
public:
    explicit QuickCalculator(std::vector<int32_t> ids) : ids_(std::move(ids)) {}
    float CalcNutrient(int32_t, const QString &, const QString &, const QString &) override { return -32; }
    void CalcAmt(Composition &c, const QString &, const QString &foodKey, const QString &, const QString &, float,
                 const QString &, QString &, QString &, float &, int32_t &, int32_t &errorcode,
                 const std::shared_ptr<CxObject> &, bool) override
    {
        c.SetNutrient(NutrientIds::Weight, 500);
        const int32_t doc = foodKey.toInt();
        for (size_t i = 0; i < ids_.size(); ++i)
            c.SetNutrient(ids_[i], float((doc % 97) + i) * 1.25f);
        errorcode = 0;
    }

private:
    std::vector<int32_t> ids_;
};

class QuickCalculation : public DocumentCalculation {
public:
    explicit QuickCalculation(std::vector<int32_t> ids) : ids_(std::move(ids)) {}
    std::shared_ptr<CxObject> NewDocCalc(DBClass &) override { return std::make_shared<QuickCalculator>(ids_); }

private:
    std::vector<int32_t> ids_;
};

// The first ten stored nutrients other than the weight: the panel of every recipe.
std::vector<int32_t> panelIds(const NutrientsRef &nutrients)
{
    std::vector<int32_t> ids;
    for (int16_t i = 0; nutrients && i < nutrients->count() && ids.size() < kRows; ++i) {
        const Nutrient &n = *nutrients->items(i);
        if (n.id != NutrientIds::Weight && n.id < NutrientIds::StoredCount)
            ids.push_back(n.id);
    }
    return ids;
}

struct Shop {
    Shop()
    {
        path = BenchSandbox::SampleDatabase(0);
        {
            auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
            db->Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) "
                                       "VALUES (7001, 'Bakery', 0, False, True)"));
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (7000, 'Recipe', "
                                       "(SELECT MIN(ID) FROM Folders WHERE FolderType=1), 1)"));
            db->BeginTrans();
            for (int r = 0; r < kRecipes; ++r) {
                const int32_t id = 8000 + r;
                db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                           "SourceID, ServeType, ServeValue, IsShowDIInNIP) VALUES (%1, 'Recipe %2', "
                                           "%3, %4, 1, 'S%2', 'Weight', 50, True)")
                                .arg(id)
                                .arg(r, 3, 10, QLatin1Char('0'))
                                .arg(kFolder)
                                .arg(kTemplate));
                for (int row = 1; row <= kRows; ++row)
                    db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (%1, %2, "
                                               "'Food %2', '10 g')")
                                    .arg(id)
                                    .arg(row));
            }
            db->CommitTrans();
            db->CloseDB();
        }
        // The panel and the calculator follow the catalogue the session loads.
        probe->OpenDB2(path);
        const std::vector<int32_t> ids = panelIds(probe->Nutrients());
        probe->CloseDB();
        SetDocumentCalculation(std::make_shared<QuickCalculation>(ids));
        session->OpenDB2(path);
        const NutrientsRef nutrients = session->Nutrients();
        auto labelNuts = std::make_shared<NutList>();
        for (int32_t id : ids) {
            Nutrient &n = *nutrients->Item2(id);
            n.IsEnabledForView = n.IsEnabledForDB = true;
            labelNuts->Add(id);
        }
        for (int16_t i = 0; i < nutrients->count(); ++i)
            nutrients->items(i)->IsMandatoryNutrient = false;
        for (size_t i = 0; i < 3 && i < ids.size(); ++i)
            nutrients->Item2(ids[i])->IsMandatoryNutrient = true;
        nutrients->SetLabelNuts(labelNuts);
        session->CreateLabelInfoTables(*session->DB(), false);
    }
    ~Shop()
    {
        session->CloseDB();
        SetDocumentCalculation(nullptr);
    }

    QString path;
    std::shared_ptr<DBClass> probe = std::make_shared<DBClass>();
    std::shared_ptr<DBClass> session = std::make_shared<DBClass>();
};

// Made at the first use and closed before the application object goes.
std::unique_ptr<Shop> theShop;
Shop &shop()
{
    if (!theShop)
        theShop = std::make_unique<Shop>();
    return *theShop;
}

void BM_PublishToLabelDatabaseAndProgramDatabase(benchmark::State &state)
{
    Shop &s = shop();
    const QString labels = BenchSandbox::Root().filePath(QStringLiteral("Bakery labels.MDB"));
    int32_t documents = 0;
    for (auto _ : state) {
        auto destination = OpenLabelDatabase(*s.session, labels);
        PublishLabelsSettings settings;
        settings.destination = destination;
        documents = PublishLabels(*s.session, settings).documentCount;
        destination->CloseDB();
        settings.destination = s.session->DB();
        PublishLabels(*s.session, settings);
    }
    if (documents != kRecipes || BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("not every recipe was published");
}
BENCHMARK(BM_PublishToLabelDatabaseAndProgramDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChangesReport(benchmark::State &state)
{
    Shop &s = shop();
    PublishLabelsSettings publish;
    publish.destination = s.session->DB();
    PublishLabels(*s.session, publish);
    qsizetype characters = 0;
    for (auto _ : state) {
        QString text;
        QTextStream stream(&text);
        PublishLabelsSettings settings;
        settings.changesReport = &stream;
        settings.compareWith = s.session->DB();
        PublishLabels(*s.session, settings);
        stream.flush();
        characters = text.size();
    }
    if (characters == 0 || BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("no report was written");
}
BENCHMARK(BM_ChangesReport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    theShop.reset();
    benchmark::Shutdown();
    return 0;
}
