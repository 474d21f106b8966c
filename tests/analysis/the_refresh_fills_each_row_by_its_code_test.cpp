// The row walk of a refresh: each row's data from its code, the value in the
// selected unit, the person's references, the goals and the label references of
// the catalogue's nutrients; headings and ingredient rows left alone; waiting
// input stops the walk after the current row, and the next walk starts over.
#include "AnalysisFakes.h"
#include "TestSupport.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "analysis/AnalysisRefresh.h"
#include "analysis/AnalysisRows.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>
#include <optional>

namespace the_refresh_fills_each_row_by_its_code {

using namespace AnalysisTest;
using namespace AnalysisRefresh;

// Runs WalkRows over a real GridModel, with fakes supplying the values, the person's references
// and the goals. The RowWalk fixture wires them into one RowSources; each test then changes a fake
// or takes a source away and walks, through Walk for a single row or directly for several. The
// numbers share one encoding: -32 is unknown, and an amount known only to be at least x is -32 -
// x, a form the ratios in the row data keep.
constexpr int32_t Sodium = 18;

// Sources are read through the fixture's own members, so a test may change values, rdis or goals
// between two walks without wiring them again.
class RowWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        nutrients = CatalogueNutrients();
        AnalysisRows::ResetGrid(table);
        table.SetRows(0);
        // Looks the value up at the moment of the call and records the id, so tests can check
        // which nutrients were asked for and in what order. An id without an entry reads as
        // unknown.
        sources.value = [this](int32_t nutId) {
            asked << nutId;
            return values.value(nutId, NV::Unknown);
        };
        sources.references = rdis.get();
        sources.goals = GoalsCalls(&goals);
        sources.nutrients = nutrients.get();
    }

    // One row of the code about the nutrient; its row data afterwards.
    Variant Walk(const QString &code, int32_t nutId = Sodium)
    {
        // Emptying the table first keeps the row data of an earlier call from passing as the
        // result of this one.
        table.SetRows(0);
        Nutrient nutrient;
        nutrient.id = nutId;
        AnalysisRows::AddNutrientRow(table, 0, code, &nutrient, QStringLiteral("Name"), QStringLiteral("mg"));
        const WalkResult result = WalkRows(table, sources, {});
        EXPECT_FALSE(result.interrupted);
        return table.RowData(0);
    }

    NutrientsRef nutrients;
    GridModel table;
    QMap<int32_t, float> values;
    QList<int32_t> asked;
    std::shared_ptr<FakeRDIS> rdis = std::make_shared<FakeRDIS>();
    FakeGoals goals;
    // Holds plain pointers into the members above. Declared last, it is destroyed first and does
    // not outlive what it points to.
    RowSources sources;
};

TEST_F(RowWalk, ReferenceRowsHoldTheValueAgainstTheirReference)
{
    struct Case {
        const char *code;
        float v;
        const char *kind; // reference kind, or "min"/"max" for goals
        float reference;
        float rowData;
    };
    // A ratio is value divided by reference: 20 against 40 gives 0.5. The partial -44 means at
    // least 12, so 12 / 40 = 0.3 is stored as -32.3. An unknown value or an unknown reference
    // gives plain -32. BN has no reference and takes a hundredth of the value, 35 becoming 0.35,
    // while N passes its value through.
    const Case cases[] = {
        {"RDI", 20, "rdi", 40, 0.5f},
        {"RDI", 40, "rdi", 40, 1.0f},
        {"RDI", -44, "rdi", 40, -32.3f}, // at least 12 gives at least 0.3
        {"RDI", -32, "rdi", 40, -32},
        {"rdi", 20, "rdi", -32, -32},    // codes are compared without regard to case
        {"EAR", 12, "EAR", 8, 1.5f},
        {"AI", 5, "AI", 10, 0.5f},
        {"UL", 12, "ul", 10, 1.2f},
        {"SDTMIN", 3, "SDTMin", 6, 0.5f},
        {"SDTMAX", 9, "SDTMax", 6, 1.5f},
        {"BGMIN", 5, "min", 10, 0.5f},
        {"BGMAX", 15, "max", 10, 1.5f},
        {"BGMAX", 15, "max", -32, -32},
        {"BN", 35, "", 0, 0.35f},
        {"N", 12.5f, "", 0, 12.5f},
        {"N", -32, "", 0, -32},
    };
    for (const Case &c : cases) {
        values = {{Sodium, c.v}};
        // References left from the case before would otherwise still be there for a case that sets
        // none, such as BN or N.
        rdis->references.clear();
        goals.minimums.clear();
        goals.maximums.clear();
        const QString kind = QString::fromLatin1(c.kind);
        if (kind == QLatin1String("min"))
            goals.minimums[Sodium] = c.reference;
        else if (kind == QLatin1String("max"))
            goals.maximums[Sodium] = c.reference;
        else if (!kind.isEmpty())
            rdis->references[kind][Sodium] = c.reference;
        const Variant data = Walk(QString::fromLatin1(c.code));
        // The type matters as much as the number, because RowValue in the cell drawing reads a
        // Variant that is not a single as unknown.
        ASSERT_EQ(data.Type(), VarType::Single) << c.code << " " << c.v;
        EXPECT_NEAR(data.ToSingle(), c.rowData, 1e-5) << c.code << " " << c.v;
    }
}

// The value itself is known here, 20, so the -32 comes from the missing reference alone.
TEST_F(RowWalk, WithoutReferenceValuesOrGoalsTheRatiosAreUnknown)
{
    values = {{Sodium, 20}};
    sources.references = nullptr;
    sources.goals = GoalsCalls();
    for (const char *code : {"RDI", "EAR", "AI", "UL", "SDTMIN", "SDTMAX", "BGMIN", "BGMAX", "EER"})
        EXPECT_FLOAT_EQ(Walk(QString::fromLatin1(code)).ToSingle(), -32) << code;
}

TEST_F(RowWalk, AnEnergyRequirementRowComparesTheDefaultEnergyAndNamesItsWeight)
{
    // The row is written with nutrient id -1, so the energy has to come from the collection's
    // default energy nutrient; asked.last() confirms that id was looked up. Measured, 10000 /
    // 12420.2 gives 0.80514; otherwise 10000 / 9000 gives 1.11111. The walk also rewrites the name
    // cell, replacing the "Name" that Walk put there.
    const int32_t energy = nutrients->DefaultEnergyForDB()->id;
    values = {{energy, 10000}};
    rdis->eerm = 12420.2f;
    rdis->deer = 9000;
    for (const bool measured : {true, false}) {
        rdis->isEERM = measured;
        const Variant data = Walk(QStringLiteral("EER"), -1);
        EXPECT_NEAR(data.ToSingle(), measured ? 0.80514f : 1.11111f, 1e-5);
        EXPECT_EQ(table.TextMatrix(0, AnalysisRows::NameCol), measured ? QStringLiteral("EERM") : QStringLiteral("DEER"));
    }
    EXPECT_EQ(asked.last(), energy);

    // Without reference values the row is unknown and named as the weight of a
    // body-mass index of 22; without a collection there is no energy to compare.
    sources.references = nullptr;
    EXPECT_FLOAT_EQ(Walk(QStringLiteral("EER"), -1).ToSingle(), -32);
    EXPECT_EQ(table.TextMatrix(0, AnalysisRows::NameCol), QStringLiteral("DEER"));
    sources.references = rdis.get();
    rdis->isEERM = true;
    sources.nutrients = nullptr;
    EXPECT_FLOAT_EQ(Walk(QStringLiteral("EER"), -1).ToSingle(), -32);
}

// These codes take their reference from the nutrient in the catalogue, not from the person: 2000 /
// 8700 = 0.22989. An unknown reference, or no collection at all, leaves an empty string where the
// other ratio rows store -32.
TEST_F(RowWalk, LabelReferenceRowsAreEmptyTextWithoutAReference)
{
    const int32_t energy = 1;
    nutrients->Item2(energy)->AnzfaDI = 8700;
    nutrients->Item2(energy)->AnzfaRDI = -32;
    values = {{energy, 2000}};
    EXPECT_NEAR(Walk(QStringLiteral("DI"), energy).ToSingle(), 0.22989f, 1e-5);
    const Variant none = Walk(QStringLiteral("REFRDI"), energy);
    EXPECT_EQ(none.Type(), VarType::String);
    EXPECT_EQ(none.ToString(), QString());
    sources.nutrients = nullptr;
    EXPECT_EQ(Walk(QStringLiteral("DI"), energy).Type(), VarType::String);
}

// Row 1 is given its share before the walk and must still hold it afterwards. All three rows count
// in rowsDone, even though the walk puts data in none of them.
TEST_F(RowWalk, HeadingAndIngredientRowsAndUnknownCodesAreLeftAlone)
{
    Nutrient sodium;
    sodium.id = Sodium;
    AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Minerals"));
    AnalysisRows::AddNutrientRow(table, 1, QStringLiteral("ILIST"), nullptr, QStringLiteral("Flour"), QString());
    AnalysisRows::AddNutrientRow(table, 2, QStringLiteral("XYZ"), &sodium, QStringLiteral("Odd"), QString());
    table.SetRowData(1, Variant(66.67f));
    values = {{Sodium, 5}};

    // Has to exist before the walk, which reports the unknown code once, with a signature that
    // ends in that code.
    TestSupport::ExpectReports expected;
    const WalkResult result = WalkRows(table, sources, {});
    EXPECT_FALSE(result.interrupted);
    EXPECT_EQ(result.rowsDone, 3);
    EXPECT_TRUE(table.RowData(0).IsEmpty());
    EXPECT_FLOAT_EQ(table.RowData(1).ToSingle(), 66.67f);
    EXPECT_TRUE(table.RowData(2).IsEmpty());
    EXPECT_EQ(table.TextMatrix(1, AnalysisRows::NameCol), QStringLiteral("Flour"));
    ASSERT_EQ(expected.Count(), 1);
    EXPECT_TRUE(expected.Signatures().first().endsWith(QStringLiteral("A-SU8291XYZ")))
        << expected.Signatures().first().toStdString();
}

// The callback is asked after a row has been filled: answering true at row 3 leaves rows 0 to 3
// done, hence rowsDone 4. Row 0 holds the value 0, which is data and not an empty Variant.
TEST_F(RowWalk, WaitingInputStopsTheWalkAfterTheRowAndTheNextWalkStartsOver)
{
    for (int32_t row = 0; row < 8; ++row) {
        Nutrient nutrient;
        // This nutrient is gone before the walk begins, so the walk depends on the id that the row
        // keeps in its cell.
        nutrient.id = 100 + row;
        values[100 + row] = float(row);
        AnalysisRows::AddNutrientRow(table, row, QStringLiteral("N"), &nutrient, QStringLiteral("Name"), QString());
    }
    const WalkResult stopped = WalkRows(table, sources, [](int32_t row) { return row == 3; });
    EXPECT_TRUE(stopped.interrupted);
    EXPECT_EQ(stopped.rowsDone, 4);
    for (int32_t row = 0; row < 8; ++row)
        EXPECT_EQ(table.RowData(row).IsEmpty(), row > 3) << row;

    // With the record emptied, the second walk must ask for 100 to 103 again, which shows that it
    // does not resume at row 4.
    asked.clear();
    const WalkResult done = WalkRows(table, sources, [](int32_t) { return false; });
    EXPECT_FALSE(done.interrupted);
    EXPECT_EQ(asked, QList<int32_t>({100, 101, 102, 103, 104, 105, 106, 107}));
    EXPECT_FLOAT_EQ(table.RowData(7).ToSingle(), 7);
}

} // namespace the_refresh_fills_each_row_by_its_code
