// How long the whole standard report of a large diet record takes on the
// recording surface: a week of meals holding 200 food rows, 60 listed nutrients
// with references and goals from a person, every section on, built through the
// report core's pipeline as the preview builds it.
#include "OffscreenBenchMain.h"
#include "PersonAndGoals.h"
#include "ReportFakes.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "document/DocumentClass.h"
#include "document/grid/FoodItemsPrintView.h"
#include "document/grid/FooditemsArrayCore.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "reports/ReportCore.h"
#include "reports/surface/KeptPage.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds a diet record in memory and times how long the report core takes to rebuild its report
// from it. LargeDietRecord prepares the nutrients, then the grid rows, then the editor that ties
// both to a person and goals, and last hands the editor to the core. The benchmark makes one
// report outside the timing and looks for four headings in it, so a report lacking one of them is
// not measured. Amounts and texts are computed from ids and row numbers or fixed, which keeps the
// runs alike.
constexpr int32_t Days = 7;
constexpr int32_t MealsPerDay = 4;
constexpr int32_t FoodRows = 200;
constexpr int32_t ListedNutrients = 60;

// The diet record and everything the report reads from it, made once.
class LargeDietRecord {
public:
    LargeDietRecord()
    {
        Win32API::SetSettingsFolders(settings_.filePath(QStringLiteral("user")),
                                     settings_.filePath(QStringLiteral("machine")));
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        // Each box is counted and answered with its default result, so no dialog can hold up a
        // pass.
        GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            ++boxes;
            return box.DefaultResult();
        });
        listNutrients();
        buildGrid();
        bindEditor();
        core.setDoc(&editor);
    }
    // The links are undone from the outside in: core to editor, editor to view, view to grid. The
    // private view_ and grid_ are declared after editor and core and so are destroyed before them,
    // which would leave plain pointers to dead objects.
    ~LargeDietRecord()
    {
        core.setDoc(nullptr);
        editor.foodItems = nullptr;
        view_.SetFoodItems(nullptr);
    }

    ReportTest::PersonAndGoalsEditor editor;
    ReportCore core;
    int boxes = 0;

private:
    void listNutrients()
    {
        static const char *const units[] = {"g", "mg", "ug"};
        NutrientDictionary dictionary = NewNutrientDictionary();
        for (int32_t id = 1; id <= ListedNutrients; ++id) {
            NutrientRef n = MakeDefinition(id, QStringLiteral("Nutrient number %1").arg(id));
            n->ShortName = QStringLiteral("N%1").arg(id);
            // The id modulo 3 picks both unit and decimals: id 1 has mg and one decimal, id 2 ug
            // and two, id 3 g and none.
            n->Units = n->FormattedUnit = QLatin1String(units[id % 3]);
            n->DecimalPlaces = int16_t(id % 3);
            n->IsEnabledForView = n->IsEnabledForDB = true;
            n->ShowInSummaryView = true;
            dictionary.Add(NutrientKey(id), n);
        }
        nutrients_ = std::make_shared<Nutrients>();
        nutrients_->LoadFrom(dictionary, {});
        // The grid's row values are read through the program's nutrients.
        CurrentNutrients = nutrients_;
    }

    std::shared_ptr<Composition> composition(int32_t row) const
    {
        auto c = std::make_shared<Composition>();
        // The sum is turned to float before the division, so quarters survive: id 4 in row 20
        // gives (12 + 3) / 4 = 3.75. Amounts for one id repeat every 17 rows.
        for (int32_t id = 1; id <= ListedNutrients; ++id)
            c->SetNutrient(id, float(id * 3 + row % 17) / 4);
        return c;
    }

    // Seven days of four meals, the 200 foods spread over the 28 meals; every
    // row, day and meal rows too, with a composition as the grid totals them.
    void buildGrid()
    {
        using Column = FoodItemsGridCore::Column;
        grid_ = std::make_unique<FooditemsArrayCore>();
        grid_->SetupColumns();
        for (int32_t col : {Column::Day, Column::Meal, Column::Description, Column::Freq, Column::Note})
            grid_->Model().SetColHidden(col, false);
        const int32_t rows = Days + Days * MealsPerDay + FoodRows;
        // The loops below fill 7 + 28 + 200 = 235 rows. Filling starts at row 1, so row 0 and the
        // last ten of the 246 rows get no content from them.
        grid_->SetRowCount(rows + 11);
        static const char *const meals[] = {"Breakfast", "Lunch", "Dinner", "Snacks"};
        int32_t r = 1;
        int32_t food = 0;
        for (int32_t day = 0; day < Days; ++day) {
            grid_->Model().SetTextMatrix(r, Column::Day, QStringLiteral("Day %1").arg(day + 1));
            grid_->RowCompositions[size_t(r)] = composition(r);
            ++r;
            for (int32_t meal = 0; meal < MealsPerDay; ++meal) {
                grid_->Model().SetTextMatrix(r, Column::Meal, QLatin1String(meals[meal]));
                grid_->Model().SetTextMatrix(r, Column::Time, QStringLiteral("%1:00AM").arg(7 + meal));
                grid_->RowCompositions[size_t(r)] = composition(r);
                ++r;
                const int32_t slot = day * MealsPerDay + meal;
                // Taking the running share and subtracting the foods already placed spreads the
                // rounding. Slot 0 gives 200 / 28 = 7 foods, slot 6 gives 1400 / 28 - 42 = 8, and
                // slot 27 brings the total to exactly 200, so no food is lost.
                const int32_t foodsHere = (FoodRows * (slot + 1)) / (Days * MealsPerDay) - food;
                for (int32_t i = 0; i < foodsHere; ++i, ++food, ++r) {
                    grid_->Model().SetTextMatrix(r, Column::Food,
                                                 QStringLiteral("Sample food %1, cooked").arg(food + 1));
                    grid_->Model().SetTextMatrix(r, Column::Quantity, QStringLiteral("%1 g").arg(50 + food % 150));
                    grid_->Model().SetTextMatrix(r, Column::Freq, QStringLiteral("1"));
                    grid_->Model().SetTextMatrix(r, Column::Note,
                                                 food % 5 == 0 ? QStringLiteral("no salt") : QString());
                    grid_->RowCompositions[size_t(r)] = composition(r);
                }
            }
        }
        view_.SetFoodItems(grid_.get());
    }

    // A diet record whose person has an RDI, EAR, AI and UL for most nutrients
    // and goals for some, its totals in the grid's facade.
    void bindEditor()
    {
        editor.db = &control_;
        editor.docName = QStringLiteral("A week of meals");
        editor.SetDocument(-1);
        editor.document->setDataProperty(QStringLiteral("DocType"), Variant(2));
        editor.style = 2;
        editor.description = QStringLiteral("Seven days of recorded meals.");
        editor.notes = QStringLiteral("Weighed at home.");
        editor.tabNames = {QStringLiteral("Analysis"), QStringLiteral("Foods"), QStringLiteral("Method"),
                           QString(), QString(), QString(), QStringLiteral("Description"), QStringLiteral("Notes")};
        // Positions match tabNames: Analysis, Foods, Description and Notes are visible, while
        // Method has a name but is switched off.
        editor.tabVisible = {true, true, false, false, false, false, true, true};
        editor.foodItems = &view_;
        editor.nutrients = nutrients_;
        editor.person.details = QStringLiteral("Female, 35 years");
        for (int32_t id = 1; id <= ListedNutrients; ++id) {
            // Ten times the id's base amount; the references and goals are fractions or multiples
            // of it. Id 30, with a total of 900, gets RDI 990, EAR 810, AI 900, UL 2700 and a
            // minimum goal of 1080, but no maximum.
            const double total = double(id * 3) * 10;
            editor.grid.values[QString()][id] = total;
            // Every fourth nutrient goes without RDI and EAR, so the report also meets missing
            // references.
            if (id % 4 != 0) {
                editor.person.kinds[QStringLiteral("RDI")][id] = float(total * 1.1);
                editor.person.kinds[QStringLiteral("EAR")][id] = float(total * 0.9);
            }
            if (id % 3 == 0)
                editor.person.kinds[QStringLiteral("AI")][id] = float(total);
            if (id % 5 == 0)
                editor.person.kinds[QStringLiteral("UL")][id] = float(total * 3);
            if (id % 6 == 0)
                editor.goals.minimums[id] = float(total * 1.2);
            if (id % 7 == 0)
                editor.goals.maximums[id] = float(total * 0.8);
        }
    }

    QTemporaryDir settings_;
    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
    ReportTest::CatalogueInstalled installedCatalogue_{catalogue_};
    ReportTest::FakeDatabaseControl control_;
    std::shared_ptr<Nutrients> nutrients_;
    std::unique_ptr<FooditemsArrayCore> grid_;
    fi view_;
};

// Compares whole trimmed texts with case, so a heading that is merely part of a longer text does
// not count.
bool drew(const PrintSurface &surface, const QString &text)
{
    for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(surface.Pages()))
        if (t.text.trimmed() == text)
            return true;
    return false;
}

void BM_StandardReportOfALargeDietRecord(benchmark::State &state)
{
    LargeDietRecord record;
    // This untimed build supplies the pages to check and also takes on any first-time cost, so the
    // loop measures repeated builds.
    record.core.BuildReport(false, QString(), 0);
    const PrintSurface &surface = record.core.vsPrinterCtlA();
    for (const char *heading : {"FOODS", "ANALYSIS SUMMARY", "CONTRIBUTIONS BY DAY/MEAL", "CONTRIBUTIONS BY FOOD"})
        if (!drew(surface, QLatin1String(heading))) {
            const std::string missing = std::string("the report has no ") + heading;
            state.SkipWithError(missing.c_str());
            return;
        }
    for (auto _ : state) {
        record.core.BuildReport(false, QString(), 0);
        benchmark::DoNotOptimize(record.core.PageCount());
    }
    state.counters["pages"] = double(record.core.PageCount());
    // Includes boxes from setup and the first build as well as from the timed passes; the number
    // is reported, not treated as a failure.
    state.counters["boxes"] = double(record.boxes);
}
BENCHMARK(BM_StandardReportOfALargeDietRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunBenchmarksOffscreen(argc, argv); }
