// The overrides grid as a user sees it over time: a folded category stays
// folded in the next document, a widened Override column keeps its width while
// the name column goes back to its own, the top row comes back after a
// rebuild, and a trace's lanes are painted over the Result cells.
#include "OverridesPaneFixture.h"

#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"

#include <QImage>

namespace OverridesTreeTest {
namespace {

using namespace OverridesPaneTest;

class Tree : public OverridesTab {
protected:
    int32_t CategoryRow(const QString &name) const
    {
        for (int32_t r = 1; r < cells()->Rows(); ++r)
            if (cells()->RowData(r).ToInt32() == -1 && cells()->TextMatrix(r, ColName) == name)
                return r;
        return -1;
    }
    // The grid as painted, in the viewport's pixels.
    QImage Painted() const
    {
        grid()->ApplyPendingResize();
        return grid()->viewport()->grab().toImage();
    }
    void Marks(int32_t row, std::initializer_list<int32_t> lanes) const
    {
        VariantArray a(VarType::Long, 0, int32_t(lanes.size()) - 1);
        int32_t i = 0;
        for (int32_t lane : lanes)
            a.Set(i++, Variant(lane));
        cells()->SetCellData(row, ColResult, Variant(std::move(a)));
    }
};

TEST_F(Tree, AFoldedCategoryStaysFoldedInTheNextDocument)
{
    const int32_t vitamins = CategoryRow(QStringLiteral("Vitamins"));
    ASSERT_GT(vitamins, 0);
    cells()->SetIsCollapsed(vitamins, GridCodes::OutlineCollapsed);

    AddStored(kRecipe + 1);
    Reread();
    Open(kRecipe + 1);
    ASSERT_GT(CategoryRow(QStringLiteral("Vitamins")), 0);
    EXPECT_EQ(cells()->IsCollapsed(CategoryRow(QStringLiteral("Vitamins"))), GridCodes::OutlineCollapsed);

    cells()->SetIsCollapsed(CategoryRow(QStringLiteral("Vitamins")), GridCodes::OutlineExpanded);
    pane()->Refresh2();
    EXPECT_EQ(cells()->IsCollapsed(CategoryRow(QStringLiteral("Vitamins"))), GridCodes::OutlineExpanded);
}

TEST_F(Tree, AWidenedOverrideColumnSurvivesARebuildAndTheNameColumnDoesNot)
{
    cells()->SetColWidth(ColOverride, 1200);
    cells()->SetColWidth(ColName, 4000);
    emit grid()->AfterUserResize(0, ColOverride);
    pane()->Refresh2();
    EXPECT_EQ(cells()->ColWidth(ColOverride), 1200);
    EXPECT_EQ(cells()->ColWidth(ColName), 2500);
}

TEST_F(Tree, TheTopRowComesBackAfterARebuild)
{
    ASSERT_GT(cells()->Rows(), 42);
    grid()->SetTopRow(40);
    pane()->Refresh2();
    EXPECT_EQ(grid()->TopRow(), 40);
}

TEST_F(Tree, OneLaneRunsFromTheTracedRowToItsContributor)
{
    // Rows 3 to 5: the traced nutrient (line down), a row crossed, a contributor (line up).
    for (bool derivedContributor : {false, true}) {
        SCOPED_TRACE(derivedContributor);
        auto analysis = std::make_shared<Composition>();
        if (derivedContributor)
            analysis->SetNutrientDerivation(cells()->RowData(5).ToInt32(), DerivationCode::FirstDerived);
        doc()->Doc()->setLiveAnalysis(analysis);
        pane()->ClearLaneMarks();
        Marks(3, {9});
        Marks(4, {12});
        Marks(5, {6});
        grid()->SetTopRow(1);
        const QImage image = Painted();
        const QRect r3 = grid()->CellRectPixels(3, ColResult);
        const QRect r5 = grid()->CellRectPixels(5, ColResult);
        ASSERT_FALSE(r3.isEmpty());
        const QColor orange(255, 155, 0);
        const int x = r3.left() + 4;
        const int mid3 = r3.top() + int(std::lround(r3.height() / 2.0));
        const int mid5 = r5.top() + int(std::lround(r5.height() / 2.0));
        // One line from mid row 3 to mid row 5, crossed only by the grid's lines between the rows.
        int gaps = 0;
        for (int y = mid3; y < mid5; ++y)
            gaps += image.pixelColor(x, y) != orange;
        EXPECT_LE(gaps, 2 * grid()->GridLineWidth());
        EXPECT_EQ(image.pixelColor(x, grid()->CellRectPixels(4, ColResult).center().y()), orange);
        EXPECT_NE(image.pixelColor(x, r3.top() + 1), orange);
        EXPECT_NE(image.pixelColor(x, r5.bottom() - 1), orange);
        // The arrow head starts four pixels right of the lane on the traced row.
        EXPECT_EQ(image.pixelColor(x + 5, mid3), orange);
        // The contributor's tick: left of the lane for a stored value, right for a derived one.
        EXPECT_EQ(image.pixelColor(x - 3, mid5) == orange, !derivedContributor);
        EXPECT_EQ(image.pixelColor(x + 3, mid5) == orange, derivedContributor);
    }
}

TEST_F(Tree, ThreeLanesStandFifteenPixelsApart)
{
    pane()->ClearLaneMarks();
    Marks(3, {12, 12, 12});
    grid()->SetTopRow(1);
    const QImage image = Painted();
    const QRect r = grid()->CellRectPixels(3, ColResult);
    const int mid = r.center().y();
    const QColor colours[] = {QColor(255, 155, 0), QColor(255, 0, 150), QColor(155, 255, 0)};
    for (int lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE(lane);
        EXPECT_EQ(image.pixelColor(r.left() + 4 + 15 * lane, mid), colours[lane]);
    }
}

TEST_F(Tree, MovingIntoADerivedResultDrawsTheInnerDerivationFirst)
{
    // Protein (3) derived from fat (4) and water (7); fat itself derived from water.
    auto analysis = std::make_shared<Composition>();
    analysis->AttemptToDeriveMissingValues();
    analysis->SetOverrideValue(CalcTest::Fat, 1, DerivationCode::FirstDerived, false,
                               std::make_shared<NutList>(NutList{CalcTest::Water}));
    analysis->SetOverrideValue(CalcTest::Protein, 2, DerivationCode::FirstDerived, false,
                               std::make_shared<NutList>(NutList{CalcTest::Fat, CalcTest::Water}));
    pane()->SetDefaultAnalyses(analysis);
    ClickCell(RowOf(CalcTest::Protein), ColResult);
    auto lanes = [this](int32_t id) {
        const Variant data = cells()->CellData(RowOf(id), ColResult);
        std::vector<int32_t> out;
        if (data.IsArray())
            for (const Variant &v : data.Array().Items())
                out.push_back(v.ToInt32());
        return out;
    };
    // Fat's own lane (0) marks it traced and water a contributor; the outer lane 1
    // marks protein traced and fat and water contributors.
    const std::vector<int32_t> fat = lanes(CalcTest::Fat);
    const std::vector<int32_t> water = lanes(CalcTest::Water);
    const std::vector<int32_t> protein = lanes(CalcTest::Protein);
    ASSERT_GE(fat.size(), 2u);
    ASSERT_EQ(water.size(), 2u);
    ASSERT_EQ(protein.size(), 2u);
    EXPECT_EQ(fat[0] & 3, 1);
    EXPECT_EQ(water[0] & 3, 2);
    EXPECT_EQ(protein[0] & 3, 0);
    EXPECT_EQ(protein[1] & 3, 1);
    EXPECT_EQ(fat[1] & 3, 2);
    EXPECT_EQ(water[1] & 3, 2);
    EXPECT_TRUE(cells()->CellFontBold(RowOf(CalcTest::Water), ColOverride));
    EXPECT_EQ(pane()->TraceDepth(), 0);

    // A nutrient that is not derived leaves the lanes as they are.
    const std::vector<int32_t> before = lanes(CalcTest::Fat);
    ClickCell(RowOf(CalcTest::Water), ColResult);
    EXPECT_EQ(lanes(CalcTest::Fat), before);
}

} // namespace
} // namespace OverridesTreeTest
