// The document total after the rows are summed: based on another food, zero
// or unknown; nutrient groups based on their own food; the values and notes
// typed into the overrides pane; the document's own ingredient statement and
// final moisture.
#include "GridCalcFixture.h"

#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"

#include <QHash>
#include <QSignalSpy>

using namespace GridCalcTest;

namespace {

// The overrides pane as the user filled it: values per 100 g (or per the
// weight held as id 0) and notes.
class FakeOverridesPane : public OverridesPane {
public:
    QString DataSource() const override { return dataSource; }
    int16_t count() const override { return int16_t(values.size()); }
    double NutrientValue(int32_t NutId, float weight) const override
    {
        // NV::Unknown means the user typed no value for this nutrient, which is different from an
        // override of zero.
        if (!values.contains(NutId))
            return NV::Unknown;
        const double held = values.value(NutId);
        // A weight of -1 asks for the value as typed. The four ids listed are returned unscaled
        // whatever the weight.
        if (weight == -1 || NutId == 70 || NutId == 151 || NutId == 163 || NutId == 164)
            return held;
        // With no id 0 the basis is 100 g: 10 held for a 250 g total gives 25. With 200 held as id
        // 0 the same 10 would give 12.5.
        return held * weight / values.value(0, 100);
    }
    QString NutrientNote(int32_t NutId) const override { return notes.value(NutId); }

    QString dataSource = QStringLiteral("doc");
    QHash<int32_t, double> values;
    QHash<int32_t, QString> notes;
};

// The grid, the document control and the pane are joined by the data source name "doc". Tests set
// document properties or pane values first and then call Recalc, which runs a whole pass and
// returns the finished total.
class TotalBasis : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        grid->setDataSource(QStringLiteral("doc"), docControl);
        // The editor keeps the pane's address, so the pane is a fixture member, and values that a
        // test sets later are seen by the next pass.
        editor.panes = {&pane};
    }

    // Sugar (no protein, fat or water) in grams; the total starts as the rows'
    // sum would be, so the steps after the sum can be seen on their own.
    std::shared_ptr<Composition> Recalc(float sugarGrams)
    {
        // Zero grams is laid out as one blank row, not as a sugar row of "0 g".
        if (sugarGrams > 0)
            SetRows({{QStringLiteral("Sugar"), QStringLiteral("%1 g").arg(sugarGrams), Sugar}});
        else
            SetRows({GridRow{}});
        auto sum = std::make_shared<Composition>();
        sum->SetNutrients2Zero();
        sum->SetNutrient(0, sugarGrams);
        grid->SetDocAnalysis(sum);
        // The first argument drops the rows' compositions and the second runs the pass at once
        // instead of waiting for the timer, so the total can be read straight after.
        grid->Refresh2(true, true);
        return grid->DocAnalysis();
    }

    void Set(const QString &key, const Variant &value) { docControl->setDataProperty(key, value); }

    FakeOverridesPane pane;
};

TEST_F(TotalBasis, AnotherFoodIsCalculatedForTheTotalsWeight)
{
    Set(QStringLiteral("CalcMethod"), Variant(int16_t(1)));
    Set(QStringLiteral("MapToID"), Variant(Flour));
    struct Case {
        float grams;
        float weight;
    };
    // At 250 g the flour gives 25 g of protein and 30 g of water. A total of 0 g leaves no weight
    // to calculate for, so 100 g is used, with 10 g and 12 g.
    for (const Case c : {Case{250, 250}, Case{0, 100}}) {
        const std::shared_ptr<Composition> total = Recalc(c.grams);
        ASSERT_NE(total, nullptr);
        EXPECT_FLOAT_EQ(total->Weight(), c.weight);
        EXPECT_FLOAT_EQ(total->Nutrient(Protein), c.weight / 10);
        EXPECT_FLOAT_EQ(total->Nutrient(Water), c.weight * 0.12f);
        EXPECT_EQ(total->NutrientDerivation(Protein), DerivationCode::Mapped);
        EXPECT_EQ(total->foodid(), Flour);
    }
}

TEST_F(TotalBasis, ZeroAndUnknownBasesGive100Grams)
{
    struct Case {
        int16_t method;
        NutVal protein;
        int32_t derivation;
    };
    // Method 2 gives a known zero marked as mapped; method 3 gives the unknown value marked as
    // missing. In both cases the rows' 250 g are given up for 100 g.
    for (const Case c : {Case{2, 0, DerivationCode::Mapped}, Case{3, NV::Unknown, DerivationCode::Missing}}) {
        Set(QStringLiteral("CalcMethod"), Variant(c.method));
        const std::shared_ptr<Composition> total = Recalc(250);
        ASSERT_NE(total, nullptr);
        EXPECT_FLOAT_EQ(total->Weight(), 100) << c.method;
        EXPECT_EQ(total->Nutrient(Protein), c.protein) << c.method;
        EXPECT_EQ(total->NutrientDerivation(Protein), c.derivation) << c.method;
    }
}

TEST_F(TotalBasis, AGroupBasedOnAnotherFoodTakesItsValues)
{
    // The first argument is the nutrient group and the second the method; method 1 takes the
    // values from the food set by the next call. The rows' weight of 250 g has to survive, since
    // only the group is replaced.
    docControl->Doc()->setCalcMethod2(2, 1);
    docControl->Doc()->setMappedToID2(2, Lentils);
    // Carotenoids have no rule of their own for a method; the pass goes on.
    docControl->Doc()->setCalcMethod2(8, 2);
    // One signal shows that the pass reached its end despite the group without a rule.
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    const std::shared_ptr<Composition> total = Recalc(250);
    ASSERT_NE(total, nullptr);
    EXPECT_FLOAT_EQ(total->Nutrient(GlycaemicIndex), 30);
    EXPECT_FLOAT_EQ(total->Weight(), 250);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TotalBasis, AnOverrideIsScaledToTheTotalAndMarked)
{
    pane.values = {{Protein, 10}};
    pane.notes = {{Fat, QStringLiteral("from the label")}};
    // Starts at -1 so that the later check for 0 also fails if the signal never arrives.
    NutVal proteinAtA = -1;
    QObject::connect(grid.get(), &FoodItemsGridCore::AnalysisChangedA,
            [&] { proteinAtA = grid->DocAnalysis()->Nutrient(Protein); });
    const std::shared_ptr<Composition> total = Recalc(250);
    ASSERT_NE(total, nullptr);
    EXPECT_FLOAT_EQ(proteinAtA, 0) << "the editor hears of the total before the pane's values";
    // The pane holds 10 per 100 g and the total weighs 250 g, hence 25. Sugar brings no protein,
    // so the whole amount comes from the pane.
    EXPECT_FLOAT_EQ(total->Nutrient(Protein), 25);
    EXPECT_EQ(total->NutrientDerivation(Protein), DerivationCode::Override);
    EXPECT_FLOAT_EQ(total->Weight(), 250) << "the weight is never overridden";
    EXPECT_EQ(total->NutrientMessage(Fat), QStringLiteral("from the label"));
    EXPECT_FLOAT_EQ(total->Nutrient(Fat), 0) << "a note alone keeps the value";
    EXPECT_NE(total->NutrientDerivation(Fat), DerivationCode::Override);
}

TEST_F(TotalBasis, OnlyThePaneBoundToTheSameDocumentCounts)
{
    FakeOverridesPane other;
    other.dataSource = QStringLiteral("another");
    // The wrong pane stands first in the list and holds another amount: picking it would give 125
    // instead of 25. The right one is spelt "DOC", so the names have to match without regard to
    // case.
    other.values = {{Protein, 50}};
    pane.dataSource = QStringLiteral("DOC");
    pane.values = {{Protein, 10}};
    editor.panes = {&other, &pane};
    EXPECT_EQ(grid->FindOverridesPane(), &pane);
    EXPECT_FLOAT_EQ(Recalc(250)->Nutrient(Protein), 25);
    // With no matching pane the search returns null and the pass has to carry on, leaving the
    // sugar's own protein of 0.
    editor.panes = {&other};
    EXPECT_EQ(grid->FindOverridesPane(), nullptr);
    EXPECT_FLOAT_EQ(Recalc(250)->Nutrient(Protein), 0);
}

// 200 g of half water and half sugar at a final moisture of 60 %: 100 g dry
// weigh 250 g with 150 g of water. The water ingredient takes the 50 g gained,
// unless the user overrode the water.
TEST_F(TotalBasis, OverriddenWaterKeepsFinalMoistureOnTheTotal)
{
    struct Case {
        bool overridden;
        float waterIngredient;
    };
    for (const Case c : {Case{false, 150}, Case{true, 100}}) {
        SCOPED_TRACE(c.overridden ? "water overridden" : "water calculated");
        pane.values.clear();
        if (c.overridden)
            pane.values = {{Water, 50}}; // 100 g on 200 g, as calculated
        Set(QStringLiteral("Moisture"), Variant(60.0f));
        SetRows({{QStringLiteral("Sugar"), QStringLiteral("200 g"), Sugar}});
        // Builds a composition with every nutrient at zero except weight and water, and a
        // declaration name by which it can be found in an ingredient list.
        auto part = [](const char *name, float grams, float water) {
            auto x = std::make_shared<Composition>();
            x->SetNutrients2Zero();
            x->SetNutrient(Weight, grams);
            x->SetNutrient(Water, water);
            x->IList()->SetDeclarationName(QString::fromLatin1(name));
            return x;
        };
        // The row as calculated before: the pass keeps it.
        auto row = part("", 200, 100);
        // The two parts add up to the row: 100 g of water and 100 g of sugar make 200 g with 100 g
        // of water.
        row->IList()->AddC(part("Water", 100, 100));
        row->IList()->AddC(part("Sugar", 100, 0));
        // Has to follow SetRows and be followed by RecalcDocument: Refresh2 with its first
        // argument true would drop this composition and calculate the row as plain sugar.
        grid->RowCompositions[1] = row;
        grid->RecalcDocument(false);

        const std::shared_ptr<Composition> total = grid->DocAnalysis();
        ASSERT_NE(total, nullptr);
        EXPECT_NEAR(total->Weight(), 250, 0.01);
        EXPECT_NEAR(total->Nutrient(Water), 150, 0.01);
        // Weight and water come out the same in both cases, so only the derivation and the
        // ingredient's weight tell them apart.
        EXPECT_EQ(total->NutrientDerivation(Water) == DerivationCode::Override, c.overridden);
        const std::shared_ptr<IList> list = total->IList();
        // Stays -1 when no ingredient has the name, which the assertion below turns into a failure
        // before the index is used.
        int32_t water = -1;
        for (int32_t i = 0; i < list->count(); ++i)
            if (list->iname(i) == QLatin1String("Water"))
                water = i;
        ASSERT_GE(water, 0) << "the water ingredient is listed";
        EXPECT_NEAR(list->iNutVal(water, Weight), c.waterIngredient, 0.01);
    }
}

TEST_F(TotalBasis, TheDocumentsOwnStatementReplacesTheIngredientList)
{
    // The blanks at both ends are there to be trimmed; the space after the comma has to stay.
    Set(QStringLiteral("IListSubIngredientStatement"), Variant(QStringLiteral("  flour, sugar ")));
    Set(QStringLiteral("IListSubIngredientStatementLT5"), Variant(QStringLiteral("sugar")));
    Set(QStringLiteral("DeclarationGroup"), Variant(QStringLiteral("Cereals")));
    Set(QStringLiteral("DeclarationName"), Variant(QStringLiteral("Sweet dough")));
    const std::shared_ptr<Composition> total = Recalc(250);
    ASSERT_NE(total, nullptr);
    const std::shared_ptr<IList> list = total->IList();
    EXPECT_EQ(list->CompoundIngredientListGE5(), QStringLiteral("flour, sugar"));
    EXPECT_EQ(list->CompoundIngredientListLT5(), QStringLiteral("sugar"));
    EXPECT_EQ(list->DeclarationGroup(), QStringLiteral("Cereals"));
    EXPECT_EQ(list->DeclarationName(), QStringLiteral("Sweet dough"));
}

} // namespace
