// How long the Food/Ingredient Tree takes to rebuild a tree of 500 nodes four
// levels deep (the top, 5 recipes, 30 sub-recipes and 464 foods) with a
// nutrient selected: the row builder alone over the compositions, and the tree
// control's whole rebuild over an editor on a program database, the grid
// written and its columns sized.
#include "BenchSandbox.h"

#include "common/diagnostics/AppEvents.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "links/tree/IngredientTreeRows.h"
#include "links/tree/widgets/XListCtl.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/XList.h"
#include "OffscreenBenchMain.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kTreeBenchProtein = 3;
constexpr int kTreeBenchRecipes = 5;
constexpr int kTreeBenchSubRecipes = 6;
constexpr int kTreeBenchNodes = 500;

CompositionRef TreeBenchNode(const QString &label, const QString &foodKey, int16_t docType, float grams)
{
    auto c = std::make_shared<Composition>();
    c->SetNutrients2Zero();
    c->SetNutrient(0, grams);
    c->SetNutrient(kTreeBenchProtein, grams / 10);
    c->SetLabel(label);
    c->Setfoodid(foodKey);
    c->Setdoctype(docType);
    return c;
}

// The top, 5 recipes of 6 sub-recipes each, and the foods shared out among
// the 30 sub-recipes until the tree holds 500 nodes.
CompositionRef TreeOf500Nodes()
{
    const int foods = kTreeBenchNodes - 1 - kTreeBenchRecipes - kTreeBenchRecipes * kTreeBenchSubRecipes;
    const int subRecipes = kTreeBenchRecipes * kTreeBenchSubRecipes;
    CompositionRef top = TreeBenchNode(QStringLiteral("Banquet"), QStringLiteral("1"), 1, 0);
    int food = 0;
    for (int r = 0; r < kTreeBenchRecipes; ++r) {
        CompositionRef recipe = TreeBenchNode(QStringLiteral("Course %1").arg(r), QString::number(10 + r), 1, 0);
        for (int s = 0; s < kTreeBenchSubRecipes; ++s) {
            const int index = r * kTreeBenchSubRecipes + s;
            CompositionRef sub = TreeBenchNode(QStringLiteral("Dish %1").arg(index), QString::number(100 + index), 1, 0);
            const int share = foods / subRecipes + (index < foods % subRecipes ? 1 : 0);
            for (int f = 0; f < share; ++f, ++food)
                sub->Add(TreeBenchNode(QStringLiteral("Food %1").arg(food), QStringLiteral("1001:%1").arg(food), 4,
                                       float(10 + food % 90)),
                         false);
            recipe->Add(sub, false);
        }
        top->Add(recipe, false);
    }
    return top;
}

class TreeBenchNames : public IngredientTree::NodeNames {
public:
    QString DocName(int32_t) override { return {}; }
    QString FoodName(const QString &) override { return {}; }
    int32_t DocOwnIcon(int32_t) override { return 1; }
};

// The tree control on the form of an editor bound to a database of sample
// content, the editor's document given the 500-node analysis.
class TreeOnEditor {
public:
    TreeOnEditor()
    {
        CreateAppEventHub();
        form_.resize(1000, 700);
        control_ = new DBCC(&form_);
        control_->setObjectName(QStringLiteral("DB"));
        control_->hide();
        control_->SetDatabasePath(BenchSandbox::SampleDatabase(10));
        editor_ = new CiboluxCC1(&form_);
        editor_->setObjectName(QStringLiteral("Doc"));
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("DB"), QString());
        editor_->LoadProperties(bag);
        editor_->Init();
        editor_->Update(control_);
        editor_->setGeometry(0, 0, form_.width(), form_.height());
        tree_ = new IngredientTree::XListCtl(&form_);
        tree_->setGeometry(0, 0, 420, 600);
        form_.show();
        editor_->Doc()->Doc()->setFoodItems(editor_->FoodItemsGrid());
        analysis_ = TreeOf500Nodes();
        editor_->Doc()->Doc()->setLiveAnalysis(analysis_);
        tree_->SetDoc(editor_);
        int32_t protein = kTreeBenchProtein;
        emit editor_->SelectedNutrientChanged(protein);
        tree_->Timer()->stop();
    }
    IngredientTree::XListCtl &Tree() { return *tree_; }
    const CompositionRef &Analysis() const { return analysis_; }

private:
    QWidget form_;
    DBCC *control_ = nullptr;
    CiboluxCC1 *editor_ = nullptr;
    IngredientTree::XListCtl *tree_ = nullptr;
    CompositionRef analysis_;
};

TreeOnEditor &SharedTree()
{
    static TreeOnEditor tree;
    return tree;
}

void BM_BuildTheRowsOf500Nodes(benchmark::State &state)
{
    const CompositionRef top = SharedTree().Analysis();
    TreeBenchNames names;
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<IngredientTree::Row> built =
            IngredientTree::RowBuilder(names, kTreeBenchProtein).Build(top);
        rows = built.size();
        benchmark::DoNotOptimize(built.data());
    }
    if (rows != size_t(kTreeBenchNodes))
        state.SkipWithError("the builder did not give every node");
    state.counters["nodes"] = double(rows);
}
BENCHMARK(BM_BuildTheRowsOf500Nodes)->Unit(benchmark::kMillisecond);

void BM_RebuildTheTreeOf500Nodes(benchmark::State &state)
{
    IngredientTree::XListCtl &tree = SharedTree().Tree();
    tree.Refresh();
    const GridModel &grid = *tree.Grid()->Model();
    if (grid.Rows() != kTreeBenchNodes + 1 || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the tree did not show every node");
        return;
    }
    for (auto _ : state)
        tree.Refresh();
    state.counters["rows"] = grid.Rows() - 1;
}
BENCHMARK(BM_RebuildTheTreeOf500Nodes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
