// The food search list's events, options menu, saved properties, the keyword
// side it hands over to, an interrupted pass, and lists longer than 32,767 names.
#include "FoodListFixture.h"

#include "foods/widgets/FoodListKeywordSide.h"
#include "ui/support/OmImageList.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace the_list_events_and_options_gui_test {

using FoodListTest::FoodListFixture;

class TheListEvents : public FoodListFixture {
protected:
    // The point lies in column 1, which holds the name, in the coordinates of the grid's viewport.
    // Clicks must therefore be sent to that viewport and not to the list.
    QPoint CellCentre(int32_t row) const { return list_->Foods()->CellRectPixels(row, 1).center(); }
};

// A keyword side that records what the list asked of it.
class RecordingKeywordSide : public FoodListKeywordSide {
public:
    // The return value tells the list whether its rows are already settled; on false the list runs
    // its ranked search. An interrupted call returns true even while lists is false.
    bool ListByKeywords(FoodList2 &, const Publics::FoodNameArrays &, bool &interrupted) override
    {
        ++listings;
        // Read before the count goes down: with interruptions at 1 this call reports true and
        // leaves 0, so the next pass runs to its end.
        interrupted = interruptions > 0;
        if (interruptions > 0)
            --interruptions;
        return lists || interrupted;
    }
    void UpdateProbePrompt(FoodList2 &) override { ++prompts; }
    int listings = 0;
    int prompts = 0;
    int interruptions = 0;
    bool lists = false;
};

// Built without a host, a database or a call to Place(), so these are the values the constructor
// alone leaves behind.
TEST_F(TheListEvents, TimersAreStoppedAtCreationAndChildrenNamed)
{
    FoodList2 list;
    for (const char *name : {"FilterTimer", "NutrientTimer", "RowChangeTimer", "FloodingTimer", "ScrollTimer"}) {
        auto *timer = list.findChild<QTimer *>(QString::fromLatin1(name));
        ASSERT_NE(timer, nullptr) << name;
        EXPECT_FALSE(timer->isActive()) << name;
    }
    EXPECT_EQ(list.findChild<QTimer *>(QStringLiteral("NutrientTimer"))->interval(), 200);
    EXPECT_EQ(list.findChild<QTimer *>(QStringLiteral("FloodingTimer"))->interval(), 1200);
    EXPECT_EQ(list.findChild<QTimer *>(QStringLiteral("ScrollTimer"))->interval(), 50);
    for (const char *name : {"Foods", "Prompt", "BottomFrame", "Info", "OptionsCmd", "rect", "NotifyMsg"})
        EXPECT_NE(list.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_FALSE(list.Info()->isEnabled());
    EXPECT_EQ(list.Info()->text(), QStringLiteral("Press Down arrow to select"));
    EXPECT_EQ(list.OptionsCmd()->text(), QStringLiteral("Options >"));
    // The header row is counted, so an empty list has a ListCount of 1.
    EXPECT_EQ(list.ListCount(), 1);
    EXPECT_GE(list.ImageList().ImageCount(), 4);
}

TEST_F(TheListEvents, ClicksOnHitRowsRaiseClickAndADoubleClickDblClick)
{
    OpenShippedDatabase();
    Place();
    text_->setText(QStringLiteral("milk"));
    ASSERT_TRUE(WaitForList());
    // Three rows are the header and two hits. Row 1 is already current through Auto Select First,
    // so only a click on row 2 can show that the click moves the row.
    ASSERT_GE(Grid().Rows(), 3);
    QSignalSpy click(list_, &FoodList2::Click);
    QSignalSpy dblClick(list_, &FoodList2::DblClick);
    QSignalSpy mouseUp(list_, &FoodList2::MouseUp);
    QWidget *viewport = list_->Foods()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, CellCentre(2));
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(dblClick.count(), 0);
    EXPECT_EQ(mouseUp.count(), 1);
    EXPECT_EQ(list_->ListIndex(), 2);
    EXPECT_EQ(list_->FoodName(), Grid().TextMatrix(2, 1));
    // A simulated double click also sends ordinary presses and releases. The click count is
    // therefore checked with a lower bound afterwards, while dblClick must be exactly one.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, CellCentre(2));
    EXPECT_EQ(dblClick.count(), 1);
    // Below the last row counts as a click too.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, viewport->height() - 2));
    EXPECT_GE(click.count(), 2);
}

TEST_F(TheListEvents, TheOptionsMenuShowsTheOptionsAndRaisesMouseUpWhenItCloses)
{
    OpenShippedDatabase();
    Place();
    list_->setIsShowOptionsButton(true);
    // Qt sends no resize event when the size stays the same, so one pixel more in height makes the
    // list lay itself out again with the button switched on.
    list_->resize(list_->width(), list_->height() + 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list_->OptionsCmd()->isVisible());
    QSignalSpy mouseUp(list_, &FoodList2::MouseUp);
    QTest::mouseClick(list_->OptionsCmd(), Qt::LeftButton);
    QMenu *menu = list_->OptionsMenu();
    // The click has returned while the menu is still open, so the menu must be shown without
    // blocking. A menu run in its own event loop would hold the test at the click.
    ASSERT_TRUE(menu->isVisible());
    QStringList items;
    // A checked action gets " *" after its text, so one comparison covers the wording, the order
    // and the check marks of the whole menu.
    for (QAction *action : menu->actions())
        items << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Show Keywords"), QStringLiteral("Auto Select First Item *"),
                                  QStringLiteral("Single Click Select")}));
    menu->hide();
    EXPECT_EQ(mouseUp.count(), 1);
    // Triggering the action raises MouseUp a second time although the menu is already hidden. The
    // spy is not cleared in between, so the count goes from 1 to 2.
    menu->findChild<QAction *>(QStringLiteral("SingleClickSelectToggle"))->trigger();
    EXPECT_EQ(mouseUp.count(), 2);
}

TEST_F(TheListEvents, SavedPropertiesComeBackExceptNutrientAndQuantity)
{
    FoodList2 saved;
    saved.InitNew();
    saved.setDataSource(QStringLiteral("DB"));
    saved.setMode(1);
    saved.setQuantity(QStringLiteral("2 cups"));
    saved.setNutrient(QStringLiteral("7"));
    saved.setFilter(QStringLiteral("rice "));
    const PropertyBag bag = saved.SaveProperties();
    // Both values are written to the bag, the nutrient readable as the number 7 though it was set
    // as text. Quantity still comes back empty below, so it is the loading that leaves it out.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Quantity")).ToString(), QStringLiteral("2 cups"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Nutrient")).ToInt32(), 7);
    FoodList2 loaded;
    loaded.LoadProperties(bag);
    EXPECT_EQ(loaded.DataSource(), QStringLiteral("DB"));
    // The blank at the end has to survive the round trip, because it is part of the filter text.
    EXPECT_EQ(loaded.Filter(), QStringLiteral("rice "));
    EXPECT_EQ(loaded.Mode(), 1);
    EXPECT_EQ(loaded.Quantity(), QString());
    // Setting a filter normally starts this timer, but restoring one from the bag must not leave a
    // search pending.
    EXPECT_FALSE(loaded.FilterTimer()->isActive());
    // The last three values were not set on the saved list, so they show the defaults that a load
    // gives.
    EXPECT_TRUE(loaded.IsShowBorder());
    EXPECT_FALSE(loaded.IsShowAll());
    EXPECT_EQ(loaded.ExcludeDocID(), -1);
}

TEST_F(TheListEvents, TheKeywordSideListsInInterviewModeAndAnInterruptedPassRunsAgainWithoutListChanged)
{
    auto side = std::make_shared<RecordingKeywordSide>();
    // The test keeps its own shared pointer to the side so that it can read the counters and
    // change the answers between passes.
    SetFoodListKeywordSide(side);
    OpenShippedDatabase();
    Place();
    list_->setIsInterviewMode(true);
    // The side does not list: the ranked search runs instead.
    QSignalSpy changed(list_, &FoodList2::ListChanged);
    text_->setText(QStringLiteral("bread"));
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(side->listings, 1);
    // The prompt is refreshed once for each finished pass, even when the side listed nothing. The
    // interrupted pass below adds a listing but no prompt, which gives 3 listings and 2 prompts at
    // the end.
    EXPECT_EQ(side->prompts, 1);
    EXPECT_GT(list_->ListCount(), 1);

    // Interrupted once: no ListChanged for that pass, the status line says so,
    // and the timer runs the pass again.
    side->interruptions = 1;
    side->lists = true;
    changed.clear();
    list_->setFilter(QStringLiteral("milk"));
    // The interrupted pass, 150 ms after the filter (later on a loaded machine).
    ASSERT_TRUE(QTest::qWaitFor([&] { return side->listings >= 2; }, 2000));
    // Exactly 2 means that the repeated pass has not started yet. The checks that follow describe
    // the state between the two passes and hold only until the timer fires again.
    EXPECT_EQ(side->listings, 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(list_->IsFilterComplete());
    EXPECT_TRUE(list_->CanInterruptSearch());
    EXPECT_EQ(list_->Info()->text(), QStringLiteral(" Searching..."));
    // wait() sees only signals raised after it is called, so a ListChanged that has already
    // arrived must be looked for first.
    ASSERT_TRUE(changed.count() > 0 || changed.wait(2000));
    EXPECT_EQ(side->listings, 3);
    EXPECT_EQ(side->prompts, 2);
    EXPECT_TRUE(list_->IsFilterComplete());
    SetFoodListKeywordSide(nullptr);
}

TEST_F(TheListEvents, SmartFilterSettlesOrSchedulesASearchAndFindFilterSearchesAtOnce)
{
    OpenShippedDatabase();
    Place();
    // Found at once: the event carries the filter settled on, and nothing is scheduled.
    QStringList settled;
    // The signal hands over its filter as a non-const reference, so the handler takes it the same
    // way and keeps a copy in settled.
    QObject::connect(list_, &FoodList2::SmartFilterComplete, list_, [&settled](QString &filter) { settled << filter; });
    list_->setSmartFilter(QStringLiteral("bread"));
    // The filter settled on may differ from the text given: "bread" becomes "bread," with the
    // comma that ends a term.
    EXPECT_EQ(settled, QStringList{QStringLiteral("bread,")});
    EXPECT_EQ(list_->Filter(), QStringLiteral("bread,"));
    EXPECT_FALSE(list_->FilterTimer()->isActive());
    // Found by no try: the text becomes the filter and the ordinary search follows.
    list_->setSmartFilter(QStringLiteral("butter chicken"));
    // Still one entry, so a text that no try finds raises no SmartFilterComplete.
    EXPECT_EQ(settled.size(), 1);
    EXPECT_EQ(list_->Filter(), QStringLiteral("butter chicken"));
    EXPECT_TRUE(list_->FilterTimer()->isActive());
    ASSERT_TRUE(WaitForList());
    // No wait stands between this call and the checks, so the search must be finished when
    // FindFilter returns.
    EXPECT_EQ(list_->FindFilter(QStringLiteral("rice")), QStringLiteral("rice"));
    EXPECT_TRUE(list_->IsFilterComplete());
    EXPECT_TRUE(list_->CanInterruptSearch());
    for (const QString &name : Names())
        EXPECT_TRUE(name.contains(QStringLiteral("rice"), Qt::CaseInsensitive)) << name.toStdString();
}

// Row numbers and counts here go beyond 32,767, the largest signed 16-bit value, so one kept in
// such a type would overflow.
TEST_F(TheListEvents, FortyThousandNamesAreSearchedToTheLast)
{
    OpenShippedDatabase();
    QStringList names;
    names.reserve(40000);
    for (int i = 1; i < 40000; ++i)
        names << QStringLiteral("Food number %1").arg(i);
    // The only match is the 40,000th name, so a pass that stops early finds nothing.
    names << QStringLiteral("Quince paste");
    FillNames(names);
    Place();
    list_->setIsShowAll(true);
    text_->setText(QStringLiteral("quince"));
    ASSERT_TRUE(WaitForList(20000));
    ASSERT_EQ(list_->ListCount(), 2);
    EXPECT_EQ(list_->ListIndex(), 1);
    // Keys count up from 1001 in the order of the names, so the last of 40,000 has 1001 + 39999 =
    // 41000.
    EXPECT_EQ(list_->foodid(), QString::number(1001 + 39999));
    EXPECT_EQ(list_->FoodName(), QStringLiteral("Quince paste"));
    text_->setText(QStringLiteral("food"));
    ASSERT_TRUE(WaitForList(20000));
    // The header and the 39,999 numbered foods make 40,000 rows, so the last valid index is 39999.
    ASSERT_EQ(list_->ListCount(), 40000);
    list_->setListIndex(39999);
    EXPECT_EQ(list_->ListIndex(), 39999);
    EXPECT_FALSE(list_->foodid().isEmpty());
}

} // namespace the_list_events_and_options_gui_test

namespace the_list_events_and_options_gui_test {

TEST_F(TheListEvents, ResizingAColumnByItsHeaderRaisesColResize)
{
    Place(1);
    QSignalSpy resized(list_, &FoodList2::ColResize);
    QWidget *viewport = list_->Foods()->viewport();
    const QRect header = list_->Foods()->CellRectPixels(0, 1);
    ASSERT_FALSE(header.isEmpty());
    // QRect::right() is the last pixel inside the cell, so one more lands on the border where the
    // column can be dragged.
    const QPoint edge(header.right() + 1, header.center().y());
    const int before = Grid().ColWidth(1);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, edge);
    // A drag is a move without a button of its own while the left one is held down. The event is
    // built by hand to state both, with the local and the global position of the same point.
    QMouseEvent move(QEvent::MouseMove, edge + QPoint(30, 0), viewport->mapToGlobal(edge + QPoint(30, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, edge + QPoint(30, 0));
    EXPECT_GT(Grid().ColWidth(1), before);
    // One ColResize stands for the whole press, move and release.
    EXPECT_EQ(resized.count(), 1);
}

} // namespace the_list_events_and_options_gui_test
