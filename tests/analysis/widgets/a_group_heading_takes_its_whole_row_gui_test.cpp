// A group heading of the analysis table ("Macro-Nutrients", "Energy Ratios",
// "NIP Nutrients") holds no value: in a pane of ordinary width
// it shows whole across its row, however narrow the name column its view's
// names need, and is cut with "…" only where the pane is narrower than it.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"

#include <QFontMetrics>

namespace a_group_heading_takes_its_whole_row {

using namespace AnalysisPaneTest;

class GroupHeadings : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
    }
    // The heading rows of the view shown: an empty code, a caption.
    std::vector<int32_t> Headings() const
    {
        std::vector<int32_t> rows;
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row).isEmpty() &&
                !AnalysisRows::CellText(Table(), row, AnalysisRows::NameCol).trimmed().isEmpty())
                rows.push_back(row);
        return rows;
    }
    int TextWidth(const QString &text) const
    {
        return QFontMetrics(pane_->Analyses()->font()).horizontalAdvance(text);
    }
};

TEST_F(GroupHeadings, ShowWholeAcrossTheRowInAPaneOfOrdinaryWidth)
{
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    form_.resize(220, 480);
    const struct {
        Summaries2::Views view;
        const char *name;
    } views[] = {
        {Summaries2::ProfileView, "Profile"},     {Summaries2::GeneralView, "General"},
        {Summaries2::LabelView, "Label"},         {Summaries2::DailyIntakesView, "Daily Intakes"},
        {Summaries2::AllComponentsView, "All Components"},
    };
    GridView *grid = pane_->Analyses();
    for (const auto &v : views) {
        SCOPED_TRACE(v.name);
        pane_->setView(v.view);
        RefreshNow(true);
        QCoreApplication::processEvents();
        const std::vector<int32_t> headings = Headings();
        ASSERT_FALSE(headings.empty()) << Names().join('|').toStdString();
        for (const int32_t row : headings) {
            const QString caption = AnalysisRows::CellText(Table(), row, AnalysisRows::NameCol);
            ASSERT_LT(TextWidth(caption) + 8, grid->viewport()->width()) << caption.toStdString() << " has room";
            EXPECT_FALSE(grid->CellTextIsCut(row, AnalysisRows::NameCol))
                << caption.toStdString() << " in a name column of "
                << grid->CellRectPixels(row, AnalysisRows::NameCol).width() << " pixels";
        }
    }
}

TEST_F(GroupHeadings, AreCutWhereThePaneIsNarrowerThanThem)
{
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    pane_->setView(Summaries2::ProfileView);
    RefreshNow(true);
    int32_t macro = -1;
    for (const int32_t row : Headings())
        if (AnalysisRows::CellText(Table(), row, AnalysisRows::NameCol) == QStringLiteral("Macro-Nutrients"))
            macro = row;
    ASSERT_GE(macro, 0) << Names().join('|').toStdString();
    GridView *grid = pane_->Analyses();
    form_.resize(TextWidth(QStringLiteral("Macro-Nutrients")) / 2 + 40, 480);
    QCoreApplication::processEvents();
    ASSERT_LT(grid->viewport()->width(), TextWidth(QStringLiteral("Macro-Nutrients")));
    EXPECT_TRUE(grid->CellTextIsCut(macro, AnalysisRows::NameCol));
}

} // namespace a_group_heading_takes_its_whole_row
