// A right click on the analysis table opens its menu at the pointer with the
// three profile entries, enabled by the selection and the view, and leaves the
// selection where it was.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"

#include <QAction>
#include <QMenu>

namespace the_list_menu_follows_the_selection {

using namespace AnalysisPaneTest;

class ListMenu : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        PlaceAndBind();
    }
    void TearDown() override
    {
        pane_->ListMenu()->hide();
        PaneFixture::TearDown();
    }
    // A heading, three nutrient rows, a heading and an RDI row, the heading current,
    // in the given view.
    void prepare(int32_t view)
    {
        pane_->setView(view);
        pane_->Analyses()->setGeometry(0, 40, 300, 300);
        GridModel &table = Table();
        AnalysisRows::ResetGrid(table);
        table.SetRows(0);
        AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Macronutrients"));
        for (int32_t row = 1; row <= 3; ++row)
            AnalysisRows::AddNutrientRow(table, row, QStringLiteral("N"), Nutrients()->items(int16_t(row)).get(),
                                         QStringLiteral("x"), {});
        AnalysisRows::AddHeadingRow(table, 4, QStringLiteral("Minerals"));
        AnalysisRows::AddNutrientRow(table, 5, QStringLiteral("RDI"), nullptr, QStringLiteral("y"), {});
    }
    QPoint rowPoint(int32_t row) const { return pane_->Analyses()->CellRectPixels(row, 8).center(); }
    void click(int32_t row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(pane_->Analyses()->viewport(), Qt::LeftButton, modifiers, rowPoint(row));
    }
    void rightClick(int32_t row)
    {
        pane_->ListMenu()->hide();
        QTest::mousePress(pane_->Analyses()->viewport(), Qt::RightButton, {}, rowPoint(row));
        QTest::mouseRelease(pane_->Analyses()->viewport(), Qt::RightButton, {}, rowPoint(row));
        QCoreApplication::processEvents();
    }
    QAction *entry(const char *name) const
    {
        return pane_->ListMenu()->findChild<QAction *>(QString::fromLatin1(name));
    }
    // Add, Remove, Edit: "+" enabled, "-" disabled.
    QString enabling() const
    {
        QString marks;
        for (const char *name : {"ViewAddToSummaryCmd", "ViewRemoveFromSummary", "SelectSummaryCmd"})
            marks += entry(name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
        return marks;
    }
};

TEST_F(ListMenu, ItOpensAtThePointerWithTheThreeProfileEntries)
{
    prepare(2);
    click(2);
    rightClick(4);
    QMenu *menu = pane_->ListMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), pane_->Analyses()->viewport()->mapToGlobal(rowPoint(4)));
    QStringList shown;
    for (const QAction *a : menu->actions())
        if (a->isVisible())
            shown << a->text();
    EXPECT_EQ(shown, QStringList({QStringLiteral("&Add to Profile"), QStringLiteral("&Remove from Profile"),
                                  QStringLiteral("&Edit Profile")}));
    // The right click leaves the selection on row 2.
    EXPECT_EQ(Table().Row(), 2);
    EXPECT_EQ(Table().RowSel(), 2);
    EXPECT_EQ(enabling(), QStringLiteral("+-+"));
}

TEST_F(ListMenu, TheEntriesFollowTheSelectionAndTheView)
{
    struct Case {
        int32_t view, from, to;
        const char *marks;
    };
    const Case cases[] = {
        // Right after the view is built its first row, a heading, is current.
        {2, -1, -1, "--+"}, {1, -1, -1, "-++"},
        {2, 1, 3, "+-+"},   {0, 3, 1, "+-+"}, {2, 0, 2, "--+"}, {2, 3, 5, "--+"},
        {1, 2, 3, "-++"},   {1, 0, 0, "-++"},
    };
    for (const Case &c : cases) {
        prepare(c.view);
        if (c.from >= 0) {
            click(c.from);
            click(c.to, Qt::ShiftModifier);
        }
        rightClick(c.to < 0 ? 2 : c.to);
        ASSERT_TRUE(pane_->ListMenu()->isVisible());
        EXPECT_EQ(enabling(), QString::fromLatin1(c.marks))
            << "view " << c.view << ", rows " << c.from << " to " << c.to;
    }
}

} // namespace the_list_menu_follows_the_selection
