// The information panel by pointer: resting on a nutrient's name opens it with
// the nutrient's figures after 300 ms, leaving the names closes it, headings
// and rows without a nutrient open none; choosing rows raises Change, shows
// the name on the message line and opens one heading at a time.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "ui/controls/TabStrip2.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>

namespace the_information_panel_follows_the_pointer {

using namespace AnalysisPaneTest;

// Calcium in the shipped database.
constexpr int32_t Calcium = 22;

class InformationPanel : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        ASSERT_TRUE(Nutrients()->Exists2(Calcium));
        Nutrients()->Item2(Calcium)->DecimalPlaces = 1;
        Nutrients()->Item2(Calcium)->Description.clear();
        PlaceAndBind();
        QTest::qWait(60);
        GridView *grid = pane_->Analyses();
        // Until the pane lays itself out, the table goes where no button covers it.
        if (grid->pos() == QPoint(0, 0))
            grid->setGeometry(8, 40, 300, 420);
        // The tabs of a recipe's analysis, as the refresh makes them.
        TabStrip2 *tabs = pane_->CXTabStrip();
        if (tabs->TabIndexFromKey(QStringLiteral("100g")) < 0) {
            tabs->RemoveAllTabs();
            int16_t position = 0;
            for (const char *key : {"100g", "1MJ", "Total"}) {
                tabs->SetTabCaption(position, QString::fromLatin1(key));
                tabs->SetTabKey(position++, QString::fromLatin1(key));
            }
        }
        source_.values[Calcium] = 12;
        rdis_->references[QStringLiteral("EAR")][Calcium] = 8;
        rdis_->references[QStringLiteral("rdi")][Calcium] = 10;
        goals_.minimums[Calcium] = 5;
        goals_.maximums[Calcium] = 20;

        // Row 0 a heading, rows 1 to 24 calcium, row 25 a row without a nutrient.
        GridModel &table = Table();
        table.SetFixedRows(0);
        table.SetFixedCols(0);
        AnalysisRows::ResetGrid(table);
        table.SetColWidth(AnalysisRows::NameCol, 1800);
        grid->SetExtendLastCol(true);
        table.SetRows(0);
        AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Minerals"));
        const NutrientRef calcium = Nutrients()->Item2(Calcium);
        for (int32_t row = 1; row <= 24; ++row)
            AnalysisRows::AddNutrientRow(table, row, QStringLiteral("N"), calcium.get(), calcium->Name, calcium->Units);
        AnalysisRows::AddNutrientRow(table, 25, QStringLiteral("N"), nullptr, QStringLiteral("Spare"), {});
        grid->SetTopRow(0);
    }

    GridView *Grid() const { return pane_->Analyses(); }
    QPoint NameOf(int32_t row) const { return Grid()->CellRectPixels(row, AnalysisRows::NameCol).center(); }
    QPoint ValueOf(int32_t row) const { return Grid()->CellRectPixels(row, AnalysisRows::ValueCol).center(); }
    void PointAt(const QPoint &viewportPoint) { QTest::mouseMove(Grid()->viewport(), viewportPoint); }
    bool PanelShown() const { return pane_->InfoPane()->isVisible(); }
    QStringList Lines() const { return pane_->Info()->text().split(QLatin1Char('\n')); }
    // The nutrient's value as the pane reads it in the selected unit.
    float Value() const { return Summaries2TestAccess::AnalysisValue(*pane_, Calcium); }
};

TEST_F(InformationPanel, RestingOnANameOpensThePanelWithTheNutrientsFigures)
{
    PointAt(NameOf(3));
    QTest::qWait(150);
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return PanelShown(); }, 1000));

    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.at(0), Nutrients()->Item2(Calcium)->Name);
    const QString units = Nutrients()->Item2(Calcium)->Units;
    ASSERT_FLOAT_EQ(Value(), 12.0f);
    EXPECT_EQ(lines.at(1), QStringLiteral("100g: 12.0") + units);
    EXPECT_EQ(lines.at(2), QStringLiteral("EAR: 8.0") + units + QStringLiteral(" (150%)"));
    EXPECT_EQ(lines.at(3), QStringLiteral(" RDI: 10.0") + units + QStringLiteral(" (120%)"));
    EXPECT_EQ(lines.at(4), QStringLiteral(" Goal: 5.0 - 20.0") + units);
    // Under the row, indented, never wider than 2880 twips of text.
    const QRect cell = Grid()->CellRectPixels(3, AnalysisRows::ValueCol);
    const QPoint cellBottom = Grid()->viewport()->mapTo(pane_, cell.bottomLeft());
    EXPECT_GT(pane_->InfoPane()->y(), cellBottom.y());
    EXPECT_LE(pane_->Info()->width(), Grid()->TwipsToPixelsX(2880));
    EXPECT_GT(pane_->Info()->width(), 0);

    // Pointing at the value beside it closes the panel within the 500 ms watch.
    PointAt(ValueOf(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PanelShown(); }, 1000));
    // Coming back to the same row opens it again.
    PointAt(NameOf(3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return PanelShown(); }, 1000));
}

TEST_F(InformationPanel, LeavingTheNameBeforeTheDelayKeepsThatRowClosedUntilAnotherIsEntered)
{
    PointAt(NameOf(5));
    QTest::qWait(100);
    PointAt(ValueOf(5));
    QTest::qWait(400);
    EXPECT_FALSE(PanelShown());
    // Back on the same name, and along it: the delay does not start again.
    PointAt(NameOf(5));
    PointAt(NameOf(5) + QPoint(6, 0));
    QTest::qWait(450);
    EXPECT_FALSE(PanelShown());
    PointAt(NameOf(6));
    EXPECT_TRUE(QTest::qWaitFor([&] { return PanelShown(); }, 1000));
}

TEST_F(InformationPanel, NearTheBottomThePanelSitsAboveTheRow)
{
    // The lowest calcium row in view (in a small font the spare row below it shows too).
    const int32_t last = std::min(Grid()->BottomRow(), int32_t(24));
    ASSERT_GT(last, 5);
    PointAt(NameOf(last));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PanelShown(); }, 1000));
    const QRect cell = Grid()->CellRectPixels(last, AnalysisRows::ValueCol);
    const QPoint cellTop = Grid()->viewport()->mapTo(pane_, cell.topLeft());
    EXPECT_LT(pane_->InfoPane()->geometry().bottom(), cellTop.y());
}

TEST_F(InformationPanel, OnlyOneGoalGivesItsOwnLineAndAWideDescriptionIsWrapped)
{
    goals_.maximums.remove(Calcium);
    rdis_->references.clear();
    Summaries2TestAccess::SetNutrientInfo(*pane_, 2);
    EXPECT_TRUE(Lines().contains(QStringLiteral("Goal: > 5.0") + Nutrients()->Item2(Calcium)->Units));
    goals_.maximums[Calcium] = 20;
    goals_.minimums.remove(Calcium);
    Summaries2TestAccess::SetNutrientInfo(*pane_, 2);
    EXPECT_TRUE(Lines().contains(QStringLiteral(" Goal: < 20.0") + Nutrients()->Item2(Calcium)->Units));

    // A description wider than the panel comes in lines no wider than the text.
    Nutrients()->Item2(Calcium)->Description =
        QStringLiteral("Calcium builds bones and teeth and is found in milk, cheese, tinned fish and leafy "
                       "greens; the body takes up more of it from dairy foods than from plants.");
    pane_->Info()->resize(Grid()->TwipsToPixelsX(2880), 10);
    Summaries2TestAccess::SetNutrientInfo(*pane_, 2);
    const QStringList lines = Lines();
    const int blank = int(lines.indexOf(QString()));
    ASSERT_GT(blank, 0);
    ASSERT_GT(lines.size(), blank + 2);
    const QFontMetricsF metrics(pane_->InfoPane()->font());
    for (int i = blank + 1; i < lines.size(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(lines.at(i)), pane_->Info()->width()) << lines.at(i).toStdString();
}

TEST_F(InformationPanel, HeadingsAndRowsWithoutANutrientOpenNoPanel)
{
    for (int32_t row : {0, 25}) {
        if (!Grid()->RowIsVisible(row))
            Grid()->ShowCell(row, AnalysisRows::NameCol);
        PointAt(NameOf(row));
        QTest::qWait(450);
        EXPECT_FALSE(PanelShown()) << row;
        EXPECT_TRUE(pane_->Info()->text().isEmpty()) << row;
    }
}

TEST_F(InformationPanel, ChoosingRowsRaisesChangeAndShowsTheirNames)
{
    QSignalSpy changes(pane_, &Summaries2::Change);
    GridModel &table = Table();
    table.SetRow(4);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pane_->Msg()->text(), Nutrients()->Item2(Calcium)->Name);

    table.SetRow(0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pane_->Msg()->text(), QStringLiteral("Click a nutrient for more information."));

    table.SetRow(25);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(pane_->Msg()->text(), QStringLiteral("?"));

    AnalysisRows::AddNutrientRow(table, 26, QStringLiteral("ILIST"), nullptr, QStringLiteral("  Flour  "), {});
    table.SetRow(26);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(pane_->Msg()->text(), QStringLiteral("Flour"));
}

TEST_F(InformationPanel, ChoosingAHeadingOpensItAndClosesTheOthers)
{
    // Two categories: headings at rows 0 and 4, their rows under them.
    GridModel &table = Table();
    table.SetRows(0);
    const NutrientRef calcium = Nutrients()->Item2(Calcium);
    for (int32_t row = 0; row < 8; ++row) {
        if (row % 4 == 0) {
            AnalysisRows::AddHeadingRow(table, row, row == 0 ? QStringLiteral("Minerals") : QStringLiteral("Other"));
            table.SetRowOutlineLevel(row, 1);
            table.SetIsSubtotal(row, true);
        } else {
            AnalysisRows::AddNutrientRow(table, row, QStringLiteral("N"), calcium.get(), calcium->Name, calcium->Units);
            table.SetRowOutlineLevel(row, 2);
        }
    }
    table.SetRow(4);
    EXPECT_EQ(table.IsCollapsed(0), GridCodes::OutlineCollapsed);
    EXPECT_EQ(table.IsCollapsed(4), GridCodes::OutlineExpanded);
    table.SetRow(0);
    EXPECT_EQ(table.IsCollapsed(0), GridCodes::OutlineExpanded);
    EXPECT_EQ(table.IsCollapsed(4), GridCodes::OutlineCollapsed);
    // A row under the open heading leaves the outline as it is.
    table.SetRow(2);
    EXPECT_EQ(table.IsCollapsed(0), GridCodes::OutlineExpanded);
    EXPECT_EQ(table.IsCollapsed(4), GridCodes::OutlineCollapsed);
}

} // namespace the_information_panel_follows_the_pointer
