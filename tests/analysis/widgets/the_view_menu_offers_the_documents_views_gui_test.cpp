// The view button and the drop-down button open the view menu with the views
// of the bound document's kind, the current view checked and the database's
// categories listed once; choosing a view or a category sets the view.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "ui/grid/GridModel.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace the_view_menu_offers_the_documents_views {

using namespace AnalysisPaneTest;

// The tests set the kind of document through source_.style, open the menu with a real mouse event
// and read which of its entries are visible. Entries that don't apply are hidden and not removed,
// so visibility is what counts, not existence.
class ViewMenu : public PaneFixture {
protected:
    void TearDown() override
    {
        // Closes a menu the test left open while the pane still exists.
        pane_->ProfilesMenu()->hide();
        PaneFixture::TearDown();
    }
    void pressViewButton(Qt::MouseButton button = Qt::LeftButton)
    {
        pane_->ProfilesMenu()->hide();
        // A press without a release is enough, because the button opens its menu on the press. The
        // menu is hidden first, as an open popup would take the event.
        QTest::mousePress(pane_->AnalysesViewButton(), button);
        QCoreApplication::processEvents();
    }
    // The view entries shown, by index.
    QList<int32_t> offeredViews() const
    {
        QList<int32_t> shown;
        // LastViewEntry is itself a valid index, hence the <=. The result is in ascending order,
        // so the tests can compare whole lists.
        for (int32_t index = 0; index <= Summaries2::LastViewEntry; ++index)
            if (pane_->Profiles(index)->isVisible())
                shown << index;
        return shown;
    }
    QStringList shownCategories() const
    {
        QStringList names;
        // Only visible entries are listed, so this list can be shorter than Categories().
        for (const QAction *entry : pane_->Categories())
            if (entry->isVisible())
                names << entry->text();
        return names;
    }
    // The click lands where the entry is drawn, which needs an open menu. A failed ASSERT returns
    // from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void choose(QAction *entry)
    {
        QMenu *menu = pane_->ProfilesMenu();
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QCoreApplication::processEvents();
    }
};

TEST_F(ViewMenu, ARecipeIsOfferedItsViewsAndTheIngredientList)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    source_.style = 0;
    pane_->setView(2);
    pressViewButton();
    QMenu *menu = pane_->ProfilesMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), pane_->AnalysesViewButton()->mapToGlobal(QPoint(0, pane_->AnalysesViewButton()->height())));
    // View 0 is offered only when energy is enabled, which the test asks the pane instead of
    // assuming it.
    const bool energy = Summaries2TestAccess::IsEnergyEnabled(*pane_);
    QList<int32_t> expected = {1, 2, 7, 8, 9};
    if (energy)
        expected.prepend(0);
    EXPECT_EQ(offeredViews(), expected);
    EXPECT_EQ(pane_->Profiles(8)->text(), QStringLiteral("Ingredient List"));
    // Exactly one entry is checked, the one of the current view; hidden entries are looked at too.
    for (int32_t index = 0; index <= Summaries2::LastViewEntry; ++index)
        EXPECT_EQ(pane_->Profiles(index)->isChecked(), index == 2) << index;
}

TEST_F(ViewMenu, AFoodRecordIsOfferedTheReferenceViewsAndTheFoodList)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    source_.style = 1;
    pane_->setView(6);
    // Any mouse button opens it; so does the drop-down button.
    pressViewButton(Qt::RightButton);
    ASSERT_TRUE(pane_->ProfilesMenu()->isVisible());
    // Against a recipe, views 3 to 6 come in and 7 and 9 go. Entry 8 serves both kinds and only
    // changes its text.
    QList<int32_t> expected = {1, 2, 3, 4, 5, 6, 8};
    if (Summaries2TestAccess::IsEnergyEnabled(*pane_))
        expected.prepend(0);
    EXPECT_EQ(offeredViews(), expected);
    EXPECT_EQ(pane_->Profiles(8)->text(), QStringLiteral("Food List"));
    EXPECT_TRUE(pane_->Profiles(6)->isChecked());

    pane_->ProfilesMenu()->hide();
    // The kind changes while the pane stays bound, so the menu has to look at the source again
    // each time it opens, not once at binding.
    source_.style = 0;
    QTest::mouseClick(pane_->DropDownBtn(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(pane_->ProfilesMenu()->isVisible());
    EXPECT_EQ(pane_->Profiles(8)->text(), QStringLiteral("Ingredient List"));
    EXPECT_TRUE(pane_->Profiles(9)->isVisible());
}

TEST_F(ViewMenu, WithoutASourceOnlyTheCheckMarkMoves)
{
    // PlaceAndBind is left out, so the pane has no source. The form therefore has to be shown
    // here, before a mouse press can reach the button.
    pane_->LoadProperties(PropertyBag());
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    pane_->setView(4);
    pressViewButton();
    // With no document kind to go by, no view is hidden.
    EXPECT_EQ(offeredViews(), QList<int32_t>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(pane_->Profiles(4)->isChecked());
    EXPECT_TRUE(shownCategories().isEmpty());
}

TEST_F(ViewMenu, CategoriesAreListedOnceHoweverOftenTheMenuOpens)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    pressViewButton();
    const QStringList first = shownCategories();
    // Counts hidden entries as well, so entries added again on the second opening would show even
    // if they were invisible.
    const qsizetype entries = pane_->Categories().size();
    ASSERT_GT(first.size(), 3);
    EXPECT_TRUE(pane_->ProfilesMenu()->findChild<QAction *>(QStringLiteral("sep"))->isVisible());
    // Compares neighbours without regard to case, so the same category twice in a row is caught
    // even when its spelling differs in capitals.
    for (int i = 1; i < first.size(); ++i)
        EXPECT_NE(first.at(i).toLower(), first.at(i - 1).toLower()) << first.at(i).toStdString();

    pressViewButton();
    EXPECT_EQ(shownCategories(), first);
    EXPECT_EQ(pane_->Categories().size(), entries);
}

TEST_F(ViewMenu, ChoosingAViewSetsItAndMovesTheCheckMark)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    source_.style = 0;
    pane_->setView(2);
    pressViewButton();
    ASSERT_NO_FATAL_FAILURE(choose(pane_->Profiles(7)));
    EXPECT_FALSE(pane_->ProfilesMenu()->isVisible());
    EXPECT_EQ(pane_->View(), 7);
    pressViewButton();
    // The mark is checked on the reopened menu; choosing the view closed the first one.
    EXPECT_TRUE(pane_->Profiles(7)->isChecked());
    EXPECT_FALSE(pane_->Profiles(2)->isChecked());
}

TEST_F(ViewMenu, ACategoryShowsAllComponentsFromItsLastHeading)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    // The table is kept low, so that the 60 rows laid below don't fit and it has to scroll to
    // bring a far heading to the top.
    pane_->Analyses()->setGeometry(0, 40, 300, 200);
    pressViewButton();
    ASSERT_FALSE(pane_->Categories().isEmpty());
    QAction *entry = pane_->Categories().at(1);
    // The entry's data, not its shown text, is the category name used for the headings.
    const QString category = entry->data().toString();

    // A table whose category heading comes twice, the second one further down.
    GridModel &table = Table();
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Other"));
    AnalysisRows::AddHeadingRow(table, 1, category);
    for (int32_t row = 2; row < 30; ++row)
        AnalysisRows::AddNutrientRow(table, row, QStringLiteral("N"), nullptr, QStringLiteral("x"), {});
    // The second heading differs in capitals and outer spaces, so it is found only by a comparison
    // that ignores both.
    AnalysisRows::AddHeadingRow(table, 30, QStringLiteral(" ") + category.toUpper() + QStringLiteral(" "));
    for (int32_t row = 31; row < 60; ++row)
        AnalysisRows::AddNutrientRow(table, row, QStringLiteral("N"), nullptr, QStringLiteral("x"), {});

    ASSERT_NO_FATAL_FAILURE(choose(entry));
    EXPECT_EQ(pane_->View(), 2);
    // The current row and the top row are the last heading of that name.
    const int32_t row = Table().Row();
    ASSERT_GE(row, 0);
    EXPECT_EQ(pane_->Analyses()->TopRow(), row);
    // An empty row code is what marks a heading; nutrient rows have a code such as "N". Column 8
    // holds the heading's text.
    EXPECT_EQ(AnalysisRows::RowCode(Table(), row), QString());
    EXPECT_EQ(Table().TextMatrix(row, 8).trimmed().toLower(), category.toLower());
    // No heading of that name may follow, which proves that the last one was taken and not the
    // first.
    for (int32_t later = row + 1; later < Table().Rows(); ++later)
        EXPECT_FALSE(AnalysisRows::RowCode(Table(), later).isEmpty() &&
                     Table().TextMatrix(later, 8).trimmed().toLower() == category.toLower())
            << later;
}

TEST_F(ViewMenu, TheArrowsAndTheClosedMenuGiveTheTableTheFocus)
{
    OpenShippedDatabase();
    PlaceAndBind();
    pane_->Analyses()->setGeometry(0, 40, 300, 200);
    for (QPushButton *arrow : {pane_->NextViewButton(), pane_->PreviousViewButton()}) {
        // The arrow gets the focus first, so finding it on the table afterwards is the work of the
        // click.
        arrow->setFocus();
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_TRUE(pane_->Analyses()->hasFocus()) << arrow->objectName().toStdString();
    }
    pressViewButton();
    ASSERT_TRUE(pane_->ProfilesMenu()->isVisible());
    // The focus is moved off the table, so that it has to come back when Escape closes the menu.
    pane_->DropDownBtn()->setFocus();
    QTest::keyClick(pane_->ProfilesMenu(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane_->ProfilesMenu()->isVisible());
    EXPECT_TRUE(pane_->Analyses()->hasFocus());
}

TEST_F(ViewMenu, TheTopRowOfAViewIsRememberedAfterScrolling)
{
    OpenShippedDatabase();
    PlaceAndBind();
    // The view is set before the rows are laid, so the scrolling below counts for view 5.
    pane_->setView(5);
    pane_->Analyses()->setGeometry(0, 40, 300, 200);
    GridModel &table = Table();
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    for (int32_t row = 0; row < 60; ++row)
        AnalysisRows::AddNutrientRow(table, row, QStringLiteral("N"), nullptr, QStringLiteral("x"), {});
    pane_->Analyses()->setFocus();
    QTest::keyClick(pane_->Analyses(), Qt::Key_PageDown);
    QTest::keyClick(pane_->Analyses(), Qt::Key_PageDown);
    const int32_t top = pane_->Analyses()->TopRow();
    // A top row of 0 would mean that nothing scrolled and the next check would prove little.
    ASSERT_GT(top, 0);
    EXPECT_EQ(Summaries2TestAccess::ViewTopRow(*pane_, 5), top);
    // The top row is kept for each view separately; -1 means that none has been remembered for
    // view 2.
    EXPECT_EQ(Summaries2TestAccess::ViewTopRow(*pane_, 2), -1);
}

} // namespace the_view_menu_offers_the_documents_views
