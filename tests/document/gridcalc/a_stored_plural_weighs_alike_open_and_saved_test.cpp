// Quantities as pasted or written by an earlier version, "2 slices" of a
// recipe whose measure is "slice (1/8 of the cake)", "1-1/2 slices", "½ slice",
// "12½ g": the open grid's pass and the saved document's own calculation weigh
// them alike, through the one rule that names the food's measure.
#include "GridCalcFixture.h"

#include "document/DocumentClass.h"
#include "document/DocumentStoreService.h"
#include "nutrients/composition/Composition.h"
#include "session/DocumentStore.h"

using namespace GridCalcTest;

namespace {

class StoredPlurals : public GridCalcFixture {
protected:
    void SetUp() override
    {
        // A document's own measures are read through the program's store.
        InstallDocumentStore();
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddCake();
        AddMeasure(kCake, QStringLiteral("slice (1/8 of the cake)"), 25);
        Reread();
    }
    void TearDown() override
    {
        GridCalcFixture::TearDown();
        SetDocumentStore(nullptr);
    }
};

TEST_F(StoredPlurals, WeighAsTypedInTheOpenGridAndTheSavedDocument)
{
    const QVector<GridRow> content = {
        GridRow{.food = QStringLiteral("Cake"), .qty = QStringLiteral("2 slices"), .key = QStringLiteral("50")},
        GridRow{.food = QStringLiteral("Cake"), .qty = QStringLiteral("1-1/2 slices"), .key = QStringLiteral("50")},
        GridRow{.food = QStringLiteral("Cake"), .qty = QStringLiteral("½ slice"), .key = QStringLiteral("50")},
        GridRow{.food = QStringLiteral("Flour"), .qty = QStringLiteral("12½ g"), .key = Flour},
    };
    QVector<Row> stored;
    for (const GridRow &g : content)
        stored << Row{g.key, g.qty};
    AddDocument(94, stored, {}, 2);
    Reread();

    SetRows(content);
    grid->setStyle(1);
    grid->Refresh2(true, true);
    ASSERT_TRUE(grid->DocAnalysis());
    // 50 g, 37.5 g and 12.5 g of cake, and 12.5 g of flour.
    EXPECT_FLOAT_EQ(float(grid->NutrientValue(Weight, QStringLiteral("PerDay"))), 112.5f);
    for (int32_t row = 1; row <= int32_t(content.size()); ++row)
        EXPECT_EQ(grid->RowErrorCode(row), 0) << "row " << row;

    DocumentClass doc;
    doc.SetDB2(control->SharedSession());
    bool opened = false;
    doc.OpenDoc(94, false, true, opened);
    ASSERT_TRUE(opened);
    int16_t code = -1;
    doc.Recalc(code);
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(doc.Analysis());
    for (const int32_t id : {Weight, Protein, Fat, Water}) {
        const double byGrid = grid->NutrientValue(id, QStringLiteral("PerDay"));
        const double byCalculator = doc.Analysis()->Nutrient(id);
        EXPECT_NEAR(byGrid, byCalculator, 1e-4 * std::max(1.0, std::fabs(byCalculator))) << "nutrient " << id;
    }
}

} // namespace
