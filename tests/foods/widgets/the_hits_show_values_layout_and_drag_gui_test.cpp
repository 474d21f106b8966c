// The food search list's hit grid: value cells of value mode, sorting by a
// header click, a cancelled nutrient-cache update, the layout of the grid
// inside its border, and the drag of the current food with the right button.
#include "FoodListFixture.h"

#include "common/OLEDragDropObject.h"
#include "common/SettingsStore.h"
#include "ui/controls/DragPayloadMime.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QMimeData>
#include <QMouseEvent>

namespace the_hits_show_values_layout_and_drag_gui_test {

using FoodListTest::FoodListFixture;

// Works on the grid as a user does: the helpers find a cell's rectangle and send mouse events to
// the viewport at its centre, so a click or drag passes through the list's own handlers. Rows are
// found by the key in column 3, because sorting and searching move them.
class TheHits : public FoodListFixture {
protected:
    // The grid row holding the key, or -1.
    int32_t RowOfKey(const QString &key) const
    {
        for (int32_t row = 1; row < Grid().Rows(); ++row)
            if (Grid().TextMatrix(row, 3) == key)
                return row;
        return -1;
    }
    // Needs a visible header, so the list must be in value mode; names mode gives row 0 no height
    // and the rectangle would be empty. The assertion ends only this helper, not the test that
    // called it.
    void ClickHeader(int32_t col)
    {
        const QRect cell = list_->Foods()->CellRectPixels(0, col);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(list_->Foods()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    void MoveHolding(Qt::MouseButton button, int32_t row)
    {
        QWidget *viewport = list_->Foods()->viewport();
        const QPoint at = list_->Foods()->CellRectPixels(row, 1).center();
        // A move has no button that caused it, so the button goes in as one held down. The event
        // is sent and not posted, so it has been handled when the helper returns.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
};

// FakeValues gives one number for all three measures, so columns 4 to 6 must agree. The name in
// each row decides the case: 1001 has a number, 1002 a status value, and 1012, "Banana bread", is
// absent from the map and so yields -32, shown as "?".
TEST_F(TheHits, ValueCellsShowTwoDecimalsStatusWordsAndAQuestionMarkForNoValue)
{
    OpenShippedDatabase();
    // Set before the search, so that the first fill of the cells already finds them.
    build_->values->values = {{1001, 12.345f}, {1002, NV::Trace}};
    Place(1);
    list_->setNutrient(QStringLiteral("5"));
    text_->setText(QStringLiteral("bread"));
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(build_->builds, 1);
    const int32_t white = RowOfKey(QStringLiteral("1001"));
    const int32_t wholemeal = RowOfKey(QStringLiteral("1002"));
    const int32_t banana = RowOfKey(QStringLiteral("1012"));
    ASSERT_GT(white, 0);
    ASSERT_GT(wholemeal, 0);
    ASSERT_GT(banana, 0);
    for (int32_t col : {4, 5, 6}) {
        EXPECT_EQ(Grid().TextMatrix(white, col), QStringLiteral("12.35")) << col;
        EXPECT_EQ(Grid().TextMatrix(wholemeal, col), QStringLiteral("Trace")) << col;
        EXPECT_EQ(Grid().TextMatrix(banana, col), QStringLiteral("?")) << col;
    }
    // A new nutrient refills the cells through the nutrient timer.
    build_->values->values = {{1001, 3.0f}};
    list_->setNutrient(QStringLiteral("6"));
    EXPECT_EQ(list_->Nutrient(), QStringLiteral("6"));
    // Runs the event loop so that the nutrient timer can fire; ListChanged belongs to search
    // passes and is not waited for here.
    QTest::qWait(400);
    EXPECT_EQ(Grid().TextMatrix(white, 4), QStringLiteral("3.00"));
    // 1002 is no longer in the map, so "Trace" must give way to "?" and not stay from the fill
    // before.
    EXPECT_EQ(Grid().TextMatrix(wholemeal, 4), QStringLiteral("?"));
}

// The list's DataSource still says "DB", but no control of that name is on the form. Row 1 exists
// before any search, because the empty grid starts with 100 rows.
TEST_F(TheHits, WithoutADatabaseControlValueModeShowsAQuestionMarkInTheFirstValueColumnOnly)
{
    Place(1);
    list_->setNutrient(QStringLiteral("5"));
    QTest::qWait(400);
    EXPECT_EQ(Grid().TextMatrix(1, 4), QStringLiteral("?"));
    EXPECT_EQ(Grid().TextMatrix(1, 5), QString());
    EXPECT_EQ(Grid().TextMatrix(1, 6), QString());
}

TEST_F(TheHits, ColumnsFollowTheMode)
{
    Place(1);
    // Widths in twips: name, folder and three value columns show; columns 0, 3 (the key) and 7 are
    // hidden.
    const int32_t valueWidths[] = {0, 2880, 1440, 0, 750, 750, 750, 0};
    for (int32_t col = 0; col < 8; ++col)
        EXPECT_EQ(Grid().ColWidth(col), valueWidths[col]) << col;
    EXPECT_EQ(Grid().Rows(), 100);
    EXPECT_EQ(Grid().TextMatrix(0, 1), QStringLiteral("Food"));
    EXPECT_EQ(Grid().TextMatrix(0, 6), QStringLiteral("100gDW"));
    EXPECT_EQ(Grid().ColAlignment(4), int(Qt::AlignRight | Qt::AlignVCenter));
    list_->setMode(0);
    // Column 1 is left out because it takes the grid's whole width in names mode, as the border
    // test checks.
    for (int32_t col : {0, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(Grid().ColWidth(col), 0) << col;
    EXPECT_EQ(Grid().RowHeight(0), 0);
    EXPECT_EQ(Grid().ColAlignment(1), int(Qt::AlignLeft | Qt::AlignVCenter));
}

// The first click after a search sorts ascending and each further click turns the order round.
TEST_F(TheHits, HeaderClicksSortAscendingThenDescendingAndNothingWhileSearching)
{
    OpenShippedDatabase();
    Place(1);
    list_->setNutrient(QStringLiteral("5"));
    text_->setText(QStringLiteral("milk"));
    ASSERT_TRUE(WaitForList());
    QStringList names = Names();
    // With fewer names the two orders would hardly differ and the test would show little.
    ASSERT_GE(names.size(), 3);
    QStringList ascending = names;
    std::sort(ascending.begin(), ascending.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList descending(ascending.rbegin(), ascending.rend());

    ClickHeader(1);
    EXPECT_EQ(Names(), ascending);
    ClickHeader(1);
    EXPECT_EQ(Names(), descending);
    ClickHeader(1);
    EXPECT_EQ(Names(), ascending);

    // A search pending: the header does nothing.
    ClickHeader(1);
    // The fourth click leaves the list descending, so a click that was obeyed during the search
    // below would show up as ascending.
    ASSERT_EQ(Names(), descending);
    list_->setFilter(QStringLiteral("milk"));
    ClickHeader(1);
    EXPECT_EQ(Names(), descending);
}

// A cancelled build returns no values and sets the cancelled flag. The list answers by switching
// on bit 0x80 of its exclusions and storing CancelFirstUse as false, and the search itself still
// completes.
TEST_F(TheHits, ACancelledValueCacheUpdateLeavesTheOwnDocumentsOutAndWritesCancelFirstUseOnce)
{
    OpenShippedDatabase();
    // Must be set before value mode and a nutrient ask for the cache, or the first build would
    // succeed.
    build_->cancel = true;
    Place(1);
    list_->setNutrient(QStringLiteral("5"));
    // The default passed is true, so a setting that was never written reads as true here.
    EXPECT_TRUE(Win32API::ReadSettingBool(list_->RegKey(), QStringLiteral("CancelFirstUse"), true));
    text_->setText(QStringLiteral("milk"));
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(build_->builds, 1);
    EXPECT_TRUE(list_->SearchExcludeStatusSettings() & 0x80);
    EXPECT_FALSE(Win32API::ReadSettingBool(list_->RegKey(), QStringLiteral("CancelFirstUse"), true));
    // The cache is not asked again for the rest of the list's life.
    Win32API::WriteSettingBool(list_->RegKey(), QStringLiteral("CancelFirstUse"), true);
    list_->setFilter(QStringLiteral("rice"));
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(build_->builds, 1);
    EXPECT_TRUE(Win32API::ReadSettingBool(list_->RegKey(), QStringLiteral("CancelFirstUse"), true));
}

TEST_F(TheHits, TheCurrentRowIsTheHighlightedOneHoweverItBecameCurrent)
{
    OpenShippedDatabase();
    Place();
    text_->setText(QStringLiteral("bread"));
    ASSERT_TRUE(WaitForList());
    // The header and three hits, since row 3 is chosen below.
    ASSERT_GE(Grid().Rows(), 4);
    // Gathers every selected row instead of testing one, so a highlight left behind on an earlier
    // row fails the comparison too.
    auto selectedRows = [this] {
        QVector<int32_t> rows;
        for (int32_t row = 1; row < Grid().Rows(); ++row)
            if (Grid().IsRowSelected(row))
                rows << row;
        return rows;
    };
    EXPECT_EQ(selectedRows(), QVector<int32_t>{1}) << "the first hit, chosen by the search";
    list_->setListIndex(3);
    EXPECT_EQ(selectedRows(), QVector<int32_t>{3}) << "moved by the host";
    text_->setText(QStringLiteral("milk"));
    ASSERT_TRUE(WaitForList());
    // Compared with the list's own index and not a fixed row, as what matters is that highlight
    // and current row agree.
    EXPECT_EQ(selectedRows(), QVector<int32_t>{list_->ListIndex()}) << "after a new search";
    // Names only: nothing to scroll sideways to.
    EXPECT_EQ(list_->Foods()->ScrollBars(), 2);
}

TEST_F(TheHits, NamesModeGridSitsInsideTheBorderAndAboveTheBottomBar)
{
    Place(0);
    ASSERT_TRUE(list_->IsShowBorder());
    const double dpi = list_->logicalDpiX();
    // There are 1440 twips to an inch, so at 96 dpi the inset of 50 + 24 twips is about 4.9
    // pixels. The tolerances below allow for rounding to whole pixels.
    auto px = [&](double twips) { return twips * dpi / 1440.0; };
    const QRect grid = list_->Foods()->geometry();
    const QRect bar = list_->BottomFrame()->geometry();
    EXPECT_NEAR(grid.x(), px(50 + 24), 1.0);
    EXPECT_NEAR(grid.y(), px(50), 1.0);
    EXPECT_NEAR(bar.y() - (grid.y() + grid.height()), px(48), 1.0);
    // The inset is taken off on both sides, and two rounded edges allow twice the tolerance.
    EXPECT_NEAR(grid.width(), list_->width() - 2 * px(50 + 24), 2.0);
    // isVisible is true only if the form itself is shown, which Place has waited for.
    EXPECT_TRUE(list_->findChild<QWidget *>(QStringLiteral("rect"))->isVisible());
    EXPECT_FALSE(list_->OptionsCmd()->isVisible());
    EXPECT_FALSE(list_->Prompt()->isVisible());
    // The name column fills the grid.
    EXPECT_NEAR(Grid().ColWidth(1), list_->Foods()->PixelsToTwipsX(list_->Foods()->viewport()->width()), 20);

    list_->setIsShowBorder(false);
    // The new size makes the list lay itself out again. Without the border the 24 twips go and
    // only the 50 remain, about 3.3 pixels instead of 4.9.
    list_->resize(list_->width() + 10, list_->height());
    QCoreApplication::processEvents();
    EXPECT_NEAR(list_->Foods()->geometry().x(), px(50), 1.0);
}

TEST_F(TheHits, ARightDragOffersTheFoodAndALeftDragNothing)
{
    OpenShippedDatabase();
    Place();
    text_->setText(QStringLiteral("bread"));
    ASSERT_TRUE(WaitForList());
    ASSERT_GT(Grid().Rows(), 1);
    int drags = 0;
    QByteArray payload;
    Qt::DropActions actions;
    // Stands in for the real drag, which would hold the test in its own event loop. The runner is
    // shared by all lists, and it copies the payload out while the data is at hand.
    FoodList2::SetDragRunner([&](QMimeData *data, Qt::DropActions allowed) {
        ++drags;
        payload = data->data(DragPayloadMime::MimeType());
        actions = allowed;
    });
    MoveHolding(Qt::LeftButton, 1);
    EXPECT_EQ(drags, 0);
    MoveHolding(Qt::RightButton, 1);
    // Taken out before the first assertion that can end the test, because the runner refers to
    // local variables that are gone once the test returns.
    FoodList2::SetDragRunner(nullptr);
    ASSERT_EQ(drags, 1);
    EXPECT_EQ(actions, Qt::DropActions(Qt::CopyAction));
    EXPECT_TRUE(DragPayloadMime::FormatRegistered());
    // The payload is read back through the class that a drop target would use, so the test covers
    // the bytes and not just that a drag began.
    OLEDragDropObject dropped;
    dropped.FromByteArray(payload);
    ASSERT_TRUE(dropped.IsValid());
    EXPECT_EQ(dropped.dbpath(), db_->DatabasePath());
    ASSERT_EQ(dropped.count(), 1);
    // Ids count from 1, and the one dragged is the key cell of the row under the pointer.
    EXPECT_EQ(dropped.id(1), Grid().TextMatrix(1, 3));
    // The hover colour follows the pointer.
    EXPECT_EQ(Grid().CellBackColor(1, 1), QColor(230, 230, 230));
}

} // namespace the_hits_show_values_layout_and_drag_gui_test

namespace the_hits_show_values_layout_and_drag_gui_test {

// An error inside a timer's handler has no caller to return to, so it has to appear as a report
// that names both the list and the handler.
TEST_F(TheHits, AnErrorInTheNutrientTimerIsReportedUnderTheListAndTheTimer)
{
    OpenShippedDatabase();
    Place(1);
    list_->setNutrient(QStringLiteral("5"));
    text_->setText(QStringLiteral("bread"));
    ASSERT_TRUE(WaitForList());
    ASSERT_GT(Grid().Rows(), 1);
    // Damages the key cell only after the search has finished, so the error arises in the refill
    // of the values.
    Grid().SetTextMatrix(1, 3, QStringLiteral("not a key"));
    // Has to exist before the timer fires in order to collect its report.
    TestSupport::ExpectReports reports;
    // Setting the nutrient it already has is enough to have the cells filled again.
    list_->setNutrient(QStringLiteral("5"));
    QTest::qWait(400);
    // Fatal, because back() below needs at least one report.
    ASSERT_GE(reports.Count(), 1);
    const QString all = reports.Signatures().join(QLatin1Char('\n')) + reports.Reports().back().Text;
    EXPECT_TRUE(all.contains(QStringLiteral("FoodList2"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("NutrientTimer_Timer"))) << all.toStdString();
}

// The rows hold their own copies of the names, so emptying the shared cache changes neither the
// grid nor FoodName; only the next search sees the empty cache.
TEST_F(TheHits, RowsKeepTheNamesOfTheirPassWhenTheCacheIsEmptied)
{
    OpenShippedDatabase();
    Place();
    text_->setText(QStringLiteral("rice"));
    ASSERT_TRUE(WaitForList());
    const QStringList shown = Names();
    ASSERT_GE(shown.size(), 3);
    // The cache emptied (a refresh of the database) under the shown rows.
    Publics::ResetGlobalArrays();
    EXPECT_EQ(Names(), shown);
    EXPECT_EQ(list_->FoodName(), shown.first());
    // An empty cache is checked at once; the database holds no food names of its own.
    list_->setFilter(QStringLiteral("rice"));
    ASSERT_TRUE(WaitForList());
    // The count includes the header row, so 1 means no hits.
    EXPECT_EQ(list_->ListCount(), 1);
}

} // namespace the_hits_show_values_layout_and_drag_gui_test

namespace the_hits_show_values_layout_and_drag_gui_test {

TEST_F(TheHits, ANameWithoutAnIconIsListedWithoutAPictureAndWithoutAReport)
{
    OpenShippedDatabase();
    // Index 0 of the cache arrays is a blank entry, so 1 is the first name. The change comes after
    // the database is opened, since that refills the cache, and before the search that reads it.
    Publics::SharedFoodNames().icons[1] = 0; // "Bread, white", as a template without an icon gives it
    Place();
    text_->setText(QStringLiteral("bread, white"));
    ASSERT_TRUE(WaitForList());
    // The header row and the one hit.
    ASSERT_EQ(list_->ListCount(), 2);
    EXPECT_EQ(list_->FoodName(), QStringLiteral("Bread, white"));
    EXPECT_TRUE(Grid().CellPicture(1, 1).isNull());
}

} // namespace the_hits_show_values_layout_and_drag_gui_test

namespace the_hits_show_values_layout_and_drag_gui_test {

// Differs from a click on the header, whose first sort after a search is ascending.
TEST_F(TheHits, TheSortMemberSortsDescendingFirstAfterANewFilterThenAlternates)
{
    OpenShippedDatabase();
    Place(1);
    list_->setNutrient(QStringLiteral("5"));
    text_->setText(QStringLiteral("milk"));
    ASSERT_TRUE(WaitForList());
    QStringList ascending = Names();
    ASSERT_GE(ascending.size(), 3);
    std::sort(ascending.begin(), ascending.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const QStringList descending(ascending.rbegin(), ascending.rend());
    list_->Sort(1, false);
    EXPECT_EQ(Names(), descending);
    list_->Sort(1, false);
    EXPECT_EQ(Names(), ascending);
    // With true as the second argument the third call still turns ascending into descending.
    list_->Sort(1, true);
    EXPECT_EQ(Names(), descending);
    EXPECT_EQ(Grid().Col(), 1);
    // Reads whichever row the sort left current, so the check holds without knowing where that row
    // went.
    EXPECT_EQ(list_->ListItem(), Grid().TextMatrix(Grid().Row(), 1));
}

} // namespace the_hits_show_values_layout_and_drag_gui_test
