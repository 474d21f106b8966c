// A refresh of the pane over the shipped database: the rows a view laid out get
// their values against the person's references and goals; waiting input stops
// the walk and the next refresh starts over; the Label view ends with the
// ingredients by weight, rebuilt at each refresh; the Ingredient List view is a
// tree whose name column leaves room for the bars.
#include "PaneFixture.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "analysis/AnalysisRows.h"
#include "nutrients/composition/IList.h"
#include "ui/controls/TabStrip2.h"

#include <QLabel>

namespace the_table_refresh_fills_the_pane {

using namespace AnalysisPaneTest;
using AnalysisRows::NameCol;

constexpr int32_t Sodium = 18;
constexpr int32_t Iron = 33;

void AddRow(GridModel &table, const QString &code, int32_t nutId, const QString &name)
{
    Nutrient nutrient;
    nutrient.id = nutId;
    AnalysisRows::AddNutrientRow(table, table.Rows(), code, &nutrient, name, QStringLiteral("mg"));
}

CompositionRef Ingredient(const QString &name, float weight)
{
    CompositionRef c = MakeComposition({{0, weight}});
    c->IList()->SetDeclarationName(name);
    return c;
}

class TableRefresh : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        PlaceAndBind();
        pane_->Analyses()->setGeometry(0, 30, 400, 300);
        AnalysisRows::ResetGrid(Table());
        Table().SetRows(0);
    }
    float Data(int32_t row) const { return Table().RowData(row).ToSingle(); }
};

TEST_F(TableRefresh, RowsGetTheirValuesAgainstReferencesAndGoals)
{
    const int32_t energy = Nutrients()->DefaultEnergyForDB()->id;
    AnalysisRows::AddHeadingRow(Table(), 0, QStringLiteral("Minerals"));
    AddRow(Table(), "RDI", Sodium, "Sodium");
    AddRow(Table(), "UL", Iron, "Iron");
    AddRow(Table(), "BGMIN", Sodium, "Sodium");
    AddRow(Table(), "BGMAX", Iron, "Iron");
    AddRow(Table(), "N", Sodium, "Sodium");
    AddRow(Table(), "EER", -1, "EER");
    Summaries2TestAccess::PrepareView(*pane_, Summaries2::AllComponentsView, false);
    source_.values = {{Sodium, 20}, {Iron, 12}, {energy, 10000}};
    source_.unitValues["Per100g"][Sodium] = 5;
    rdis_->references["rdi"][Sodium] = 10;
    rdis_->references["ul"][Iron] = 10;
    rdis_->eerm = 12420.2f;
    goals_.minimums[Sodium] = 10;
    goals_.maximums[Iron] = 8;

    Summaries2TestAccess::RefreshAnalyses(*pane_);
    EXPECT_TRUE(Table().RowData(0).IsEmpty());
    EXPECT_FLOAT_EQ(Data(1), 0.5f);
    EXPECT_FLOAT_EQ(Data(2), 1.2f);
    EXPECT_FLOAT_EQ(Data(3), 0.5f);
    EXPECT_FLOAT_EQ(Data(4), 1.5f);
    EXPECT_FLOAT_EQ(Data(5), 5);
    EXPECT_NEAR(Data(6), 0.80514f, 1e-5);
    EXPECT_EQ(Table().TextMatrix(6, NameCol), QStringLiteral("EERM"));
    EXPECT_EQ(source_.unitCodesAsked.first(), QStringLiteral("Per100g"));
    EXPECT_EQ(pane_->Msg()->text(), QStringLiteral("Click a nutrient to view more information."));

    // The references are read afresh: the person's details change, the row follows.
    rdis_->references["rdi"][Sodium] = 40;
    rdis_->isEERM = false;
    rdis_->deer = 10000;
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    EXPECT_FLOAT_EQ(Data(1), 0.125f);
    EXPECT_FLOAT_EQ(Data(6), 1);
    EXPECT_EQ(Table().TextMatrix(6, NameCol), QStringLiteral("DEER"));

    // Rebound without reference values or goals, the reference rows are unknown.
    pane_->Init(Session(), &source_, nullptr, nullptr);
    Summaries2TestAccess::PrepareView(*pane_, Summaries2::AllComponentsView, false);
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    for (int32_t row : {1, 2, 3, 4, 6})
        EXPECT_FLOAT_EQ(Data(row), -32) << row;
    EXPECT_EQ(Table().TextMatrix(6, NameCol), QStringLiteral("DEER"));
}

TEST_F(TableRefresh, InputWaitingAfterRowThreeStopsTheWalkAndTheNextStartsOver)
{
    for (int32_t row = 0; row < 8; ++row) {
        AddRow(Table(), "N", 100 + row, QStringLiteral("Nutrient %1").arg(row));
        source_.values[100 + row] = float(row + 1);
    }
    Summaries2TestAccess::PrepareView(*pane_, Summaries2::AllComponentsView, false);
    // The user presses a key while the fourth row is read.
    Win32API::SetInputProbe([this] { return source_.valueCalls >= 4 && source_.valueCalls < 100; });
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    for (int32_t row = 0; row < 8; ++row)
        EXPECT_EQ(Table().RowData(row).IsEmpty(), row > 3) << row;
    EXPECT_EQ(source_.valueCalls, 4);

    source_.valueCalls = 100;
    source_.unitCodesAsked.clear();
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    for (int32_t row = 0; row < 8; ++row)
        EXPECT_FLOAT_EQ(Data(row), float(row + 1)) << row;
    EXPECT_EQ(source_.valueCalls, 108);
}

TEST_F(TableRefresh, TheKeyThatAskedForTheRefreshLetsItFinishAndAKeyWhileItRunsStopsIt)
{
    for (int32_t row = 0; row < 8; ++row) {
        AddRow(Table(), "N", 100 + row, QStringLiteral("Nutrient %1").arg(row));
        source_.values[100 + row] = float(row + 1);
    }
    Summaries2TestAccess::PrepareView(*pane_, Summaries2::AllComponentsView, false);
    // The probe that watches the application's keys, not a scripted one.
    Win32API::SetInputProbe(nullptr);
    Win32API::WatchInput();
    QObject target;
    const auto pressAKey = [&target] {
        QEvent press(QEvent::KeyPress);
        QCoreApplication::sendEvent(&target, &press);
    };
    pressAKey();
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    EXPECT_EQ(source_.valueCalls, 8) << "the key typed before the refresh is not input still to come";
    for (int32_t row = 0; row < 8; ++row)
        EXPECT_FLOAT_EQ(Data(row), float(row + 1)) << row;

    // The user presses a key while the fourth value is read.
    source_.onValue = [&pressAKey](int calls) {
        if (calls == 12)
            pressAKey();
    };
    source_.values[103] = 40;
    source_.values[104] = 50;
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    source_.onValue = nullptr;
    EXPECT_EQ(source_.valueCalls, 12) << "the walk stops after the row it was reading";
    EXPECT_FLOAT_EQ(Data(3), 40);
    EXPECT_FLOAT_EQ(Data(4), 5) << "the rows after it wait for the next refresh";
    EXPECT_TRUE(pane_->RefreshTimer()->isActive()) << "the refresh is asked for again";
}

TEST_F(TableRefresh, TheLabelViewEndsWithTheIngredientsByWeightRebuiltEachTime)
{
    AddRow(Table(), "N", Sodium, "Sodium");
    AddRow(Table(), "DI", Sodium, "Sodium");
    // The Ingredient List view was last set to list by sodium.
    Summaries2TestAccess::PrepareView(*pane_, Summaries2::LabelView, true, Sodium);
    auto recipe = std::make_shared<::IList>();
    recipe->AddC(Ingredient("Water", 100));
    recipe->AddC(Ingredient("Flour", 200));
    source_.ingredients = recipe;

    for (int pass = 0; pass < 2; ++pass) {
        Summaries2TestAccess::RefreshAnalyses(*pane_);
        ASSERT_EQ(Names(), QStringList({"Sodium", "Sodium", "Ingredients", "Flour", "Water"})) << pass;
        EXPECT_EQ(AnalysisRows::RowCode(Table(), 2), QString());
        EXPECT_NEAR(Data(3), 66.67f, 0.01f);
        EXPECT_NEAR(Data(4), 33.33f, 0.01f);
        // The Ingredient List view keeps its own nutrient.
        EXPECT_EQ(pane_->ByNutrientId(), Sodium);
        EXPECT_FALSE(pane_->IsIngredientView());
    }
    // A recipe that loses an ingredient shows one row fewer, not stale ones.
    recipe->Remove(recipe->Item(1)->IList()->key());
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    EXPECT_EQ(Names(), QStringList({"Sodium", "Sodium", "Ingredients", "Flour"}));
}

TEST_F(TableRefresh, TheIngredientListIsATreeWhoseNamesLeaveRoomForTheBars)
{
    Summaries2TestAccess::PrepareView(*pane_, Summaries2::IngredientListView, false);
    auto recipe = std::make_shared<::IList>();
    CompositionRef filling = Ingredient("Filling", 40);
    filling->IList()->AddC(Ingredient("Apple", 50));
    filling->IList()->AddC(Ingredient("Sugar", 50));
    recipe->AddC(filling);
    recipe->AddC(Ingredient("Pastry", 60));
    source_.ingredients = recipe;

    Summaries2TestAccess::RefreshAnalyses(*pane_);
    EXPECT_TRUE(pane_->IsIngredientView());
    ASSERT_EQ(Names(), QStringList({"Pastry", "Filling", "Apple", "Sugar"}));
    EXPECT_EQ(Table().RowOutlineLevel(2), 1);
    EXPECT_NEAR(Data(2), 20, 1e-4);
    EXPECT_EQ(Table().OutlineCol(), NameCol);
    const int32_t tableWidth = int32_t(pane_->Analyses()->PixelsToTwipsX(pane_->Analyses()->width()));
    const int32_t fitted = Table().ColWidth(NameCol);
    EXPECT_GT(fitted, 0);
    EXPECT_LT(fitted, tableWidth - 900);

    // A name longer than the table: the column stops 900 twips short of its edge.
    recipe->AddC(Ingredient(QStringLiteral("Flour of a very long name ").repeated(10), 10));
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    EXPECT_EQ(Table().Rows(), 5);
    EXPECT_EQ(Table().ColWidth(NameCol), tableWidth - 900);
}

TEST_F(TableRefresh, FindsTheHostsControlsByName)
{
    EXPECT_EQ(Summaries2TestAccess::FindParentControl(*pane_, "db"), db_);
    EXPECT_EQ(Summaries2TestAccess::FindParentControl(*pane_, QString()), nullptr);
    EXPECT_EQ(Summaries2TestAccess::FindParentControl(*pane_, "Nothing"), nullptr);
}

} // namespace the_table_refresh_fills_the_pane
