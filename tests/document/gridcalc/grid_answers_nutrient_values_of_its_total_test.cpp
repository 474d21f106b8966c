// What the summary, goals, graphs and reports read of the grid: the document
// total in every unit of the NutrientValue contract, its derivation codes and
// intake percentages, and the members the editor and print view use.
#include "GridCalcFixture.h"

#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"

#include <QSignalSpy>

using namespace GridCalcTest;

namespace {

// Marks an answer that can't be given. The tests mostly compare it exactly, so the grid has to
// hand back this very value and not the result of a calculation that used it.
constexpr float U = NV::Unknown;

// The total is handed to the grid directly instead of being calculated from rows, so the expected
// numbers follow only from that total, the document's properties and the nutrient definitions.
class GridValues : public GridCalcFixture {
protected:
    // A total of the weight with protein at 10 g per 100 g.
    std::shared_ptr<Composition> SetTotal(float grams)
    {
        auto total = std::make_shared<Composition>();
        total->SetNutrient(Weight, grams);
        // A tenth of the weight keeps protein at 10 g per 100 g for whatever weight is passed: 400
        // g holds 40 g, 250 g holds 25 g.
        total->SetNutrient(Protein, grams / 10);
        grid->SetDocAnalysis(total);
        // The grid keeps this same object, so a test can change it afterwards and compare pointers
        // with what the grid returns.
        return total;
    }
    void SetProperty(const char *key, const Variant &value)
    {
        docControl->setDataProperty(QString::fromUtf8(key), value);
    }
};

TEST_F(GridValues, EveryUnitOfTheContract)
{
    SetTotal(400);
    SetProperty("VolumeML", 250.0f);
    SetProperty("VolumeG", 260.0f);
    // The energy nutrient is taken from the loaded definitions, because the per megajoule unit
    // depends on which one is the default. With 2000 kJ in the total, 1 MJ is half of it, hence 20
    // of the 40 g protein.
    const NutrientRef energy = control->Nutrients()->DefaultEnergyForDB();
    ASSERT_NE(energy, nullptr);
    grid->DocAnalysis()->SetNutrient(energy->id, 2000);

    struct Case {
        const char *unit;
        double value;
    } cases[] = {
        {"Per100g", 10},
        {"per100G", 10}, // units compare without regard to case
        {"PerDay", 40},
        {"Total", 40},
        {"", 40},
        {"Per100ml", 10.4}, // 100 mL of 250 mL weighing 260 g is 104 g
        {"PER100ML", 10.4},
        {"1MJ", 20}, // 40 g in 2000 kJ
        {"EERM", U},
        {"Per100kg", U},
    };
    // The tolerance allows for float amounts such as 10.4. Unit names outside the contract must
    // give the unknown marker and not fall back to the total, which is what an empty unit means.
    for (const auto &c : cases)
        EXPECT_NEAR(grid->NutrientValue(Protein, QString::fromUtf8(c.unit)), c.value, 1e-4) << c.unit;

    // The analyses class and the panes reach it by name.
    double byName = 0;
    // The call is matched by method name and argument types at run time, so a changed signature
    // would still compile and fail only here. The direct connection runs it at once, so the result
    // is filled in when the call returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(grid.get(), "NutrientValue", Qt::DirectConnection, Q_RETURN_ARG(double, byName),
                                          Q_ARG(int32_t, Protein), Q_ARG(QString, QStringLiteral("Per100g"))));
    EXPECT_EQ(byName, 10);
}

TEST_F(GridValues, WithoutADefaultEnergyNutrientPerMegajouleIsUnknown)
{
    SetTotal(400);
    // An energy amount is present, so the unknown answer below comes from the missing definition
    // and not from a missing amount.
    grid->DocAnalysis()->SetNutrient(1, 2000);
    // A database that defines none of the energy nutrients.
    const std::shared_ptr<Nutrients> nutrients = control->Nutrients();
    // The definitions to keep are gathered in a separate dictionary, so the one being walked is
    // not altered during the walk. The label nutrients are passed back unchanged.
    NutrientDictionary kept = NewNutrientDictionary();
    nutrients->Definitions().ForEach([&](const QString &key, const NutrientRef &n) {
        if (n->id != 1 && n->id != 111 && n->id != 112)
            kept.Add(key, n);
    });
    nutrients->LoadFrom(kept, nutrients->LabelNuts());
    ASSERT_EQ(nutrients->DefaultEnergyForDB(), nullptr);
    EXPECT_EQ(grid->NutrientValue(Protein, QStringLiteral("1MJ")), U);
    EXPECT_NEAR(grid->NutrientValue(Protein, QStringLiteral("Per100g")), 10, 1e-5) << "the other units still answer";
}

TEST_F(GridValues, PerServeFollowsTheServeMode)
{
    SetTotal(400);
    // Each click switches between the two serve modes, so the order of the clicks matters: the
    // first gives number of serves, the second returns to serve weight. The same text box is read
    // differently in each.
    grid->ServesButton_Click(); // number of serves
    ASSERT_TRUE(grid->IsNumberOfServes());
    grid->SetServesText(QStringLiteral("4"));
    EXPECT_NEAR(grid->NutrientValue(Protein, QStringLiteral("PerServe")), 10, 1e-5) << "a quarter";
    grid->SetServesText(QString());
    EXPECT_EQ(grid->NutrientValue(Protein, QStringLiteral("PerServe")), U) << "serves not known";

    grid->ServesButton_Click(); // serve weight
    grid->SetServesText(QStringLiteral("150"));
    // The serve's share of the weight is applied to the total: 150 / 400 of 40 g is 15 g.
    EXPECT_NEAR(grid->NutrientValue(Protein, QStringLiteral("PerServe")), 15, 1e-5) << "150 g of the 400 g";
}

TEST_F(GridValues, WithoutATotalNothingIsKnown)
{
    ASSERT_EQ(grid->DocAnalysis(), nullptr);
    for (const char *unit : {"Per100g", "Per100ml", "PerDay", "PerServe", "Total", "1MJ", "EERM", ""})
        EXPECT_EQ(grid->NutrientValue(Protein, QString::fromUtf8(unit)), U) << unit;
    EXPECT_EQ(grid->NutrientDerivation(Protein), 4);
    EXPECT_EQ(grid->IList(), nullptr);

    // The editor's document analysis is then a composition of unknowns.
    const std::shared_ptr<Composition> unknown = grid->NutrientsC();
    // Unlike the total itself, this is never null here, so the caller can read nutrients from it
    // without a check.
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Nutrient(Weight), U);
    EXPECT_EQ(unknown->Nutrient(Protein), U);
    const std::vector<float> values = grid->Nutrients();
    // The list is indexed by nutrient id, with room for ids 0 to 300. The size is asserted first
    // because the next line indexes without a bounds check.
    ASSERT_EQ(values.size(), 301u);
    EXPECT_EQ(values[Protein], U);

    // A volume that is not set gives no amount for 100 mL.
    SetTotal(400);
    EXPECT_EQ(grid->NutrientValue(Protein, QStringLiteral("Per100ml")), U);
}

TEST_F(GridValues, TheTotalsCodesListAndIntakePercentages)
{
    auto total = SetTotal(250);
    total->SetNutrientDerivation(Protein, DerivationCode::Override);
    EXPECT_EQ(grid->NutrientDerivation(Protein), DerivationCode::Override);
    EXPECT_EQ(grid->IList(), total->IList());
    EXPECT_EQ(grid->NutrientsC(), total);
    EXPECT_EQ(grid->Nutrients()[Protein], 25);

    // This is the shared definition, so the intakes set on it are the ones the grid divides by. An
    // empty unit takes the whole total, 25 g, while the per 100 g unit takes 10 g.
    NutrientRef protein = control->Nutrients()->Item2(Protein);
    ASSERT_NE(protein, nullptr);
    protein->AnzfaRDI = 50;
    protein->AnzfaDI = 20;
    EXPECT_NEAR(grid->NutrientRDIPercent(Protein, QString()), 50, 1e-4);     // 25 of 50
    EXPECT_NEAR(grid->NutrientDIPercent(Protein, QStringLiteral("Per100g")), 50, 1e-4); // 10 of 20
    // An unknown reference intake must give an unknown percentage, not a quotient made with the
    // marker.
    protein->AnzfaRDI = NV::Unknown;
    EXPECT_EQ(grid->NutrientRDIPercent(Protein, QString()), U);
}

TEST_F(GridValues, UnitsThatApplyToTheLayout)
{
    struct Case {
        int32_t style;
        const char *unit;
        bool enabled;
    } cases[] = {
        {1, "Per100g", true},  {1, "PerDay", false},  {1, "Total", false},    {0, "Per100g", false},
        {0, "PerDay", true},   {0, "PerServe", true}, {0, "total", true},     {0, "Per100ml", false},
        {1, "1MJ", false},     {0, "", false},        {2, "PerServe", true}, // any style but 1 is a recipe
    };
    // The style is set anew for each case because the same unit can change its answer with it: per
    // 100 g applies only to style 1, per day only to the others.
    for (const auto &c : cases) {
        grid->setStyle(c.style);
        EXPECT_EQ(grid->isenabled(QString::fromUtf8(c.unit)), c.enabled) << c.style << " " << c.unit;
    }
}

TEST_F(GridValues, APaneNamesTheGridAsItsNutrientSource)
{
    grid->setObjectName(QStringLiteral("FoodItemsGrid"));
    QObject pane;
    EXPECT_FALSE(grid->IsNutrientSourceOf(&pane)) << "no such property";
    // The match is between this property's text and the grid's object name, so renaming the grid
    // without updating its panes would break the link.
    pane.setProperty("NutrientSource", QStringLiteral("FoodItemsGrid"));
    EXPECT_TRUE(grid->IsNutrientSourceOf(&pane));
    pane.setProperty("NutrientSource", QStringLiteral("OtherGrid"));
    EXPECT_FALSE(grid->IsNutrientSourceOf(&pane));
    EXPECT_FALSE(grid->IsNutrientSourceOf(nullptr));
}

TEST_F(GridValues, StyleHidesTheRecordColumnsOfARecipeOnly)
{
    // A stored design that shows the meal but hides the day.
    rows.SetColHidden(FoodItemsGridCore::Day, true);
    // An unusual width, so that the later check can tell that hiding a column leaves its width
    // alone.
    rows.SetColWidth(FoodItemsGridCore::Meal, 1234);
    grid->setStyle(1);
    EXPECT_EQ(grid->Style(), 1);
    EXPECT_TRUE(grid->ColHidden(FoodItemsGridCore::Day)) << "not shown again";
    EXPECT_FALSE(grid->ColHidden(FoodItemsGridCore::Meal));

    grid->setStyle(0);
    for (const int16_t col : {FoodItemsGridCore::Day, FoodItemsGridCore::Meal, FoodItemsGridCore::Time,
                              FoodItemsGridCore::Freq})
        EXPECT_TRUE(grid->ColHidden(col)) << col;
    EXPECT_EQ(grid->ColWidth(FoodItemsGridCore::Meal), 1234) << "widths stay";
    EXPECT_FALSE(grid->ColHidden(FoodItemsGridCore::Food));
}

TEST_F(GridValues, CancelSelectionCollapsesOntoAVisibleCell)
{
    SetRows({{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100 g"), .key = Flour}});
    // The selection runs from row 2 to row 5. It must collapse onto the end where the cursor
    // stands, not onto the far end.
    rows.SetSelection(2, FoodItemsGridCore::Food, 5, FoodItemsGridCore::Note);
    grid->CancelSelection();
    EXPECT_EQ(rows.Row(), 2);
    EXPECT_EQ(rows.Col(), FoodItemsGridCore::Food);
    EXPECT_EQ(rows.RowSel(), 2);
    EXPECT_EQ(rows.ColSel(), FoodItemsGridCore::Food);

    // On a hidden column the cursor moves right to the next visible one.
    for (const int32_t col : {FoodItemsGridCore::Time, FoodItemsGridCore::CompoundFlag})
        rows.SetColHidden(col, true);
    rows.SetSelection(3, FoodItemsGridCore::Time, 6, FoodItemsGridCore::Note);
    grid->CancelSelection();
    EXPECT_EQ(rows.Row(), 3);
    EXPECT_EQ(rows.Col(), FoodItemsGridCore::Description);
    EXPECT_EQ(rows.RowSel(), 3);
    // Whatever raises this count during the call has to lower it again, so it is back at zero
    // after both calls.
    EXPECT_EQ(grid->ChangeSuppressCount, 0);

    // Nothing visible to the right: it stops on the last column.
    rows.SetColHidden(FoodItemsGridCore::SelectedNutrient, true);
    rows.SetCursor(1, FoodItemsGridCore::SelectedNutrient);
    // The search for a visible column must stop here even though this column is itself hidden, or
    // the cursor would leave the grid.
    grid->CancelSelection();
    EXPECT_EQ(rows.Col(), FoodItemsGridCore::SelectedNutrient);
}

TEST_F(GridValues, CellsCaptionsAndWidthsForThePrintView)
{
    SetRows({{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100 g"), .key = Flour, .day = QStringLiteral("Mon")},
             {.food = QStringLiteral("Lentil soup"), .qty = QStringLiteral("1 cup"), .key = QStringLiteral("12")}});
    EXPECT_EQ(grid->ItemQuantity(1), QStringLiteral("100 g"));
    EXPECT_EQ(grid->ItemDay(1), QStringLiteral("Mon"));
    EXPECT_EQ(grid->CellValue(2, FoodItemsGridCore::Food).ToString(), QStringLiteral("Lentil soup"));
    EXPECT_EQ(grid->RowFoodID(1), Flour);
    // The heading row and the row just past the last both answer with an empty key, so callers
    // need not check the range at either end.
    EXPECT_EQ(grid->RowFoodID(0), QString());
    EXPECT_EQ(grid->RowFoodID(rows.Rows()), QString());
    EXPECT_EQ(grid->RowFoodSource(1), QStringLiteral("Garden foods"));
    EXPECT_EQ(grid->RowFoodSource(3), QString()) << "an empty key";

    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    // The width is changed before the caption because the caption marks the grid dirty. The single
    // change counted at the end therefore belongs to the caption.
    grid->setColWidth(FoodItemsGridCore::Note, 2000);
    EXPECT_EQ(grid->ColWidth(FoodItemsGridCore::Note), 2000);
    EXPECT_FALSE(grid->Dirty()) << "a width is not an edit";
    grid->setColHeader(FoodItemsGridCore::Note, QStringLiteral("Remarks"));
    EXPECT_EQ(grid->ColHeader(FoodItemsGridCore::Note), QStringLiteral("Remarks"));
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(GridValues, LabelNutrientsLiveInTheDocument)
{
    auto list = std::make_shared<NutList>();
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    grid->setNutLabelDefs(list);
    EXPECT_EQ(grid->NutLabelDefs(), list);
    EXPECT_EQ(docControl->Doc()->NutLabelDefs(), list);
    EXPECT_EQ(changes.count(), 1);

    // Without a document control the list is gone, which shows that the grid reads it through the
    // document and keeps no copy. The getters must still answer when nothing is bound.
    grid->BindDocumentControl(nullptr);
    EXPECT_EQ(grid->NutLabelDefs(), nullptr);
    EXPECT_FALSE(grid->IsLiquid());
}

} // namespace
