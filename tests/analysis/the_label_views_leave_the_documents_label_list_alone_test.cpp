// The Label and Daily Intakes (%) views: the label's nutrients, their daily
// intakes and RDIs, listed from the label list completed by the mandatory (or
// every panel) nutrient, while the list given, the document's own, keeps
// exactly what it held.
#include "AnalysisFakes.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "nutrients/model/NutList.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace the_label_views_leave_the_documents_label_list_alone {

using namespace AnalysisRows;

QStringList Layout(const GridModel &table)
{
    QStringList rows;
    for (int32_t row = 0; row < table.Rows(); ++row)
        rows << (RowCode(table, row).isEmpty()
                     ? QStringLiteral("# ") + CellText(table, row, NameCol)
                     : RowCode(table, row) + QLatin1Char(' ') + CellText(table, row, NutIdCol));
    return rows;
}

// The catalogue with nothing on the panel but these: sodium (18) and fibre (26)
// may show on it, protein (3) and fat (4) must, carbohydrate (5) must but is
// disabled, and the weight (0) is enabled but off the panel.
class LabelViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        nutrients_ = CatalogueNutrients();
        for (int16_t position = 0; position < nutrients_->count(); ++position) {
            Nutrient &n = *nutrients_->items(position);
            n.IsEnabledForView = n.IsEnabledForDB = n.IsMandatoryNutrient = n.CanShowInNIP = false;
            n.AnzfaDI = n.AnzfaRDI = -32;
        }
        for (int32_t id : {0, 3, 4, 5, 18, 26}) {
            Nutrient &n = *nutrients_->Item2(id);
            n.IsEnabledForView = n.IsEnabledForDB = id != 5;
            n.IsMandatoryNutrient = id == 3 || id == 4 || id == 5;
            n.CanShowInNIP = id != 0;
        }
    }
    // The ids as the views walk them: in loading order.
    QStringList Entries(const QString &code, std::vector<int32_t> ids) const
    {
        auto position = [&](int32_t id) {
            for (int16_t p = 0; p < nutrients_->count(); ++p)
                if (nutrients_->items(p)->id == id)
                    return p;
            return int16_t(-1);
        };
        std::sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) { return position(a) < position(b); });
        QStringList rows;
        for (int32_t id : ids)
            rows << code + QLatin1Char(' ') + QString::number(id);
        return rows;
    }
    NutrientsRef nutrients_;
};

TEST_F(LabelViews, LabelViewListsTheListedAndMandatoryPanelNutrients)
{
    const NutList document{26};
    GridModel table;
    AnalysisViews::LabelView(table, nutrients_.get(), &document);
    EXPECT_EQ(Layout(table), QStringList({"# NIP Nutrients", "N 0"}) + Entries(QStringLiteral("N"), {3, 4, 26}));
    EXPECT_EQ(document, (NutList{26}));
}

TEST_F(LabelViews, DailyIntakesViewListsEveryPanelNutrientWithItsReferences)
{
    nutrients_->Item2(3)->AnzfaDI = 50;
    nutrients_->Item2(5)->AnzfaDI = 310;   // disabled: no daily intake row
    nutrients_->Item2(18)->AnzfaRDI = 920; // added to the copy, so listed
    nutrients_->Item2(5)->AnzfaRDI = 300;  // in the document's list though disabled
    const NutList document{5, 26};
    GridModel table;
    AnalysisViews::DailyIntakesView(table, nutrients_.get(), &document);
    EXPECT_EQ(Layout(table), QStringList({"# NIP Nutrients", "N 0"}) + Entries(QStringLiteral("N"), {3, 4, 5, 18, 26}) +
                                 QStringList({"# Daily Intake(%)", "DI 3", "# RDI(%) - Recommended Dietary Intake"}) +
                                 Entries(QStringLiteral("REFRDI"), {5, 18}));
    EXPECT_EQ(document, (NutList{5, 26}));
}

TEST_F(LabelViews, TheDocumentsListHoldsWhatItHeldAfterBothViews)
{
    const auto document = std::make_shared<NutList>(std::initializer_list<int32_t>{26});
    AnalysisTest::FakeAnalysisSource source;
    source.labelDefs = document;
    const NutList before = *document;
    GridModel table;
    for (int pass = 0; pass < 2; ++pass) {
        AnalysisViews::LabelView(table, nutrients_.get(), AnalysisSourceCalls(&source).NutLabelDefs().get());
        AnalysisViews::DailyIntakesView(table, nutrients_.get(), AnalysisSourceCalls(&source).NutLabelDefs().get());
    }
    EXPECT_EQ(source.labelDefs, document);
    EXPECT_EQ(*document, before);
    // Sodium may show on the panel but the user never chose it: the label view
    // still leaves it out after the daily intakes view was shown.
    AnalysisViews::LabelView(table, nutrients_.get(), document.get());
    EXPECT_FALSE(Layout(table).contains(QStringLiteral("N 18")));
}

TEST_F(LabelViews, WithoutALabelListTheViewsWorkOnAListOfTheirOwn)
{
    GridModel table;
    AnalysisViews::LabelView(table, nutrients_.get(), nullptr);
    EXPECT_EQ(Layout(table), QStringList({"# NIP Nutrients", "N 0"}) + Entries(QStringLiteral("N"), {3, 4}));

    AnalysisViews::DailyIntakesView(table, nutrients_.get(), nullptr);
    EXPECT_EQ(Layout(table), QStringList({"# NIP Nutrients", "N 0"}) + Entries(QStringLiteral("N"), {3, 4, 18, 26}) +
                                 QStringList({"# Daily Intake(%)"}));
}

TEST_F(LabelViews, AListHoldingTheWeightShowsItTwiceInTheDailyIntakesView)
{
    const NutList document{0};
    GridModel table;
    AnalysisViews::DailyIntakesView(table, nutrients_.get(), &document);
    EXPECT_EQ(Layout(table).mid(0, 3), QStringList({"# NIP Nutrients", "N 0", "N 0"}));
}

TEST_F(LabelViews, WithoutACollectionBothShowOneEmptyRow)
{
    const NutList document{26};
    for (auto build : {&AnalysisViews::LabelView, &AnalysisViews::DailyIntakesView}) {
        GridModel table;
        table.SetRows(4);
        build(table, nullptr, &document);
        ASSERT_EQ(table.Rows(), 1);
        EXPECT_EQ(CellText(table, 0, NameCol), QString());
    }
}

} // namespace the_label_views_leave_the_documents_label_list_alone
