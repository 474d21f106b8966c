// Quantities as pasted or written by an earlier version, "2 slices" of a
// recipe whose measure is "slice (1/8 of the cake)", "1-1/2 slices", "½ slice",
// "12½ g": the open grid's pass and the saved document's own calculation weigh
// them alike, through the one rule that names the food's measure.
#include "GridCalcFixture.h"

#include "document/DocumentStoreService.h"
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
    ExpectOneTotal(94, content);
    // 50 g, 37.5 g and 12.5 g of cake, and 12.5 g of flour.
    EXPECT_FLOAT_EQ(float(grid->NutrientValue(Weight, QStringLiteral("PerDay"))), 112.5f);
    for (int32_t row = 1; row <= int32_t(content.size()); ++row)
        EXPECT_EQ(grid->RowErrorCode(row), 0) << "row " << row;
}

} // namespace
