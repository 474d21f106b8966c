// The EER,EAR,AI,UL, SDT and RDI views: the energy requirement, then one section
// a kind of reference intake the person has; an empty table with advice (or the
// missing reference-values file) when the view finds nothing to show.
#include "AnalysisFakes.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_reference_views_list_the_persons_intakes {

using namespace AnalysisRows;
using AnalysisTest::FakeRDIS;

const QString Advice =
    QStringLiteral("To show these analyses, click the General tab, then set the age, gender and other values.");

QStringList Layout(const GridModel &table)
{
    QStringList rows;
    for (int32_t row = 0; row < table.Rows(); ++row)
        rows << (RowCode(table, row).isEmpty()
                     ? QStringLiteral("# ") + CellText(table, row, NameCol)
                     : RowCode(table, row) + QLatin1Char(' ') + CellText(table, row, NutIdCol) + QLatin1Char(' ') +
                           CellText(table, row, NameCol));
    return rows;
}

class ReferenceViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        nutrients_ = CatalogueNutrients();
        for (int16_t position = 0; position < nutrients_->count(); ++position) {
            Nutrient &n = *nutrients_->items(position);
            n.IsEnabledForView = n.IsEnabledForDB = false;
        }
        for (int32_t id : {3, 18, 1011}) {
            Nutrient &n = *nutrients_->Item2(id);
            n.IsEnabledForView = n.IsEnabledForDB = true;
        }
        ASSERT_TRUE(nutrients_->Item2(1011)->IsEnergyRatio);
        ASSERT_NE(nutrients_->DefaultEnergyForDB(), nullptr);
        eer_ = {QStringLiteral("# EER - Estimated Energy Requirement"),
                QStringLiteral("EER %1 EER").arg(nutrients_->DefaultEnergyForDB()->id)};
    }
    NutrientsRef nutrients_;
    QStringList eer_;
};

TEST_F(ReferenceViews, ListEachKindOfIntakeThePersonHas)
{
    struct Case {
        int32_t view;
        QMap<QString, QList<int32_t>> references;
        QStringList sections; // after the EER rows; empty: nothing found
    };
    const Case cases[] = {
        // A nutrient with several kinds is listed under each; energy ratios stay in view 3.
        {3,
         {{"EAR", {18, 1011}}, {"ul", {18}}, {"AI", {3}}},
         {"# EAR - Estimated Average Requirement", "EAR 18 Sodium", "EAR 1011 Protein", "# AI - Adequate Intake",
          "AI 3 Protein", "# UL - Upper Level of Intake", "UL 18 Sodium"}},
        {3, {{"ul", {3}}, {"rdi", {18}}}, {"# UL - Upper Level of Intake", "UL 3 Protein"}},
        // The SDT view never lists an energy ratio.
        {4,
         {{"SDTMin", {3, 1011}}, {"SDTMax", {18, 1011}}},
         {"# SDT(Min) - Suggested Dietary Target", "SDTMIN 3 Protein", "# SDT(Max) - Suggested Dietary Target",
          "SDTMAX 18 Sodium"}},
        // Upper targets alone, or lower ones only on ratios: nothing found.
        {4, {{"SDTMax", {18}}}, {}},
        {4, {{"SDTMin", {1011}}, {"SDTMax", {3}}}, {}},
        {5, {{"rdi", {18, 1011}}}, {"# RDI - Recommended Dietary Intake", "RDI 18 Sodium", "RDI 1011 Protein"}},
        {5, {{"EAR", {18}}}, {}},
        // A disabled nutrient is not listed.
        {3, {{"EAR", {26}}}, {}},
    };
    for (const Case &c : cases) {
        FakeRDIS rdis;
        for (auto kind = c.references.begin(); kind != c.references.end(); ++kind)
            for (int32_t id : kind.value())
                rdis.references[kind.key()][id] = 1;
        GridModel table;
        const AnalysisViews::ViewMessage message =
            AnalysisViews::ReferenceView(table, c.view, nutrients_.get(), &rdis);
        const QStringList expected = c.sections.isEmpty() ? QStringList() : eer_ + c.sections;
        EXPECT_EQ(Layout(table), expected) << c.view << " " << c.sections.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(message.visible, c.sections.isEmpty()) << c.view;
        EXPECT_EQ(message.text, Advice);
    }
}

TEST_F(ReferenceViews, WithoutReferenceValuesOrCollectionTheTableIsEmptyAndTheAdviceShows)
{
    for (int32_t view : {3, 4, 5}) {
        GridModel table;
        table.SetRows(4);
        AnalysisViews::ViewMessage message = AnalysisViews::ReferenceView(table, view, nutrients_.get(), nullptr);
        EXPECT_EQ(table.Rows(), 0) << view;
        EXPECT_TRUE(message.visible);
        EXPECT_EQ(message.text, Advice);

        FakeRDIS rdis;
        rdis.references[QStringLiteral("rdi")][18] = 1;
        message = AnalysisViews::ReferenceView(table, view, nullptr, &rdis);
        EXPECT_EQ(table.Rows(), 0) << view;
        EXPECT_TRUE(message.visible);
    }
}

TEST_F(ReferenceViews, AMissingReferenceValuesFileIsNamedInPlaceOfTheAdvice)
{
    FakeRDIS rdis;
    rdis.missingFile = QStringLiteral("Australia2006.CXR");
    GridModel table;
    AnalysisViews::ViewMessage message = AnalysisViews::ReferenceView(table, 5, nutrients_.get(), &rdis);
    EXPECT_TRUE(message.visible);
    EXPECT_EQ(message.text, QStringLiteral("Reference values file not found: Australia2006.CXR"));
    EXPECT_EQ(table.Rows(), 0);

    rdis.references[QStringLiteral("rdi")][18] = 1;
    message = AnalysisViews::ReferenceView(table, 5, nutrients_.get(), &rdis);
    EXPECT_FALSE(message.visible);
    EXPECT_EQ(table.Rows(), 4);
}

} // namespace the_reference_views_list_the_persons_intakes
