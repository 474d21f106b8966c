// The older food search list on a window, driven as a host drives it: typing
// searches once the filter timer fires and the same text again cancels it,
// wildcards find foods, "Show Keywords" puts blue group rows above the hits and
// a question above the list, every food of a long list can be shown, the value
// columns' edges follow the border, and the chosen food is dragged or refused.
#include "FoodListFixture.h"

#include "common/CxError.h"
#include "common/OLEDragDropObject.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "foods/widgets/FoodList.h"
#include "ui/controls/DragPayloadMime.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

namespace the_older_food_list_finds_groups_and_asks_gui_test {

// Drives the older list inside the fixture's window and reads the results back from its grid.
// SetUp cuts the current list off from the text box and puts an older one in its place, so typed
// text reaches setFilter. A test opens the database if it needs one, calls PlaceOlder to load the
// properties and show the form, then changes the filter and waits for ListChanged, because a
// search runs from the filter timer and not inside setFilter. Row 0 of the grid is the header and
// counts in ListCount, so three hits give 4.
class TheOlderList : public FoodListTest::FoodListFixture {
protected:
    void SetUp() override
    {
        // A fresh profile: no option stored.
        Win32API::SetSettingsFolders(settings_.path() + QStringLiteral("/user"),
                                     settings_.path() + QStringLiteral("/machine"));
        // The settings folders are redirected before the fixture builds its widgets, so options
        // read from here on come from the empty temporary directory.
        FoodListFixture::SetUp();
        // The host's text box drives the older list instead of the current one.
        QObject::disconnect(text_, nullptr, list_, nullptr);
        // The current list is hidden and not deleted, so the fixture's own pointer to it stays
        // valid.
        list_->hide();
        // The form is the parent and deletes the list, so older_ needs no delete of its own.
        older_ = new FoodList(&form_);
        older_->setObjectName(QStringLiteral("FoodsX"));
        form_.layout()->addWidget(older_);
        // older_ is also the context object of the connection, so Qt drops the connection when the
        // list is destroyed.
        QObject::connect(text_, &QLineEdit::textChanged, older_, [this](const QString &t) { older_->setFilter(t); });
    }
    // The runners and the developer flag are static and outlive a test. The runners set below
    // capture locals by reference, so one left in place would refer to dead variables in the next
    // test.
    void TearDown() override
    {
        FoodList::SetDragRunner(nullptr);
        FoodList::SetSpeechRunner(nullptr);
        DebugMod::DeveloperMode = false;
        FoodListFixture::TearDown();
    }
    // Loads the properties from a bag before the form is shown, then waits until the window is
    // exposed, since visibility and cell positions are checked against a window on screen. A
    // failed ASSERT leaves only this helper, not the calling test.
    void PlaceOlder(int32_t mode = 0)
    {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(QStringLiteral("DB")));
        bag.WriteProperty(QStringLiteral("Mode"), Variant(mode), Variant(int32_t(0)));
        older_->LoadProperties(bag);
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    GridModel &OldGrid() const { return *older_->Foods()->Model(); }
    // The spy starts listening at the call, so this must follow the filter change directly. A
    // ListChanged sent earlier is missed and the wait ends with false.
    bool WaitForOlderList(int milliseconds = 5000)
    {
        QSignalSpy changed(older_, &FoodList::ListChanged);
        return changed.wait(milliseconds);
    }
    // Starts at row 1 to skip the header. Keyword group rows are included, as they hold their text
    // in the same column as the food names.
    QStringList OldNames() const
    {
        QStringList names;
        for (int32_t row = 1; row < OldGrid().Rows(); ++row)
            names << OldGrid().TextMatrix(row, 1);
        return names;
    }
    // Each key changes the text, so "ri?e" reaches setFilter as "r", "ri", "ri?" and "ri?e".
    // Clearing first sends an empty filter too, unless the box was already empty.
    void Type(const QString &text)
    {
        text_->clear();
        QTest::keyClicks(text_, text);
    }

    // Belongs to the fixture object, which is new for each test, so no stored option passes from
    // one test to the next.
    QTemporaryDir settings_;
    FoodList *older_ = nullptr;
};

TEST_F(TheOlderList, TheSameTextAgainCancelsTheWaitingSearch)
{
    OpenShippedDatabase();
    PlaceOlder();
    QSignalSpy changed(older_, &FoodList::ListChanged);
    older_->setFilter(QStringLiteral("rice"));
    EXPECT_TRUE(older_->FilterTimer()->isActive());
    EXPECT_EQ(older_->FilterTimer()->interval(), 150);
    // Differs from the waiting text only in case and a trailing space, which the comparison
    // ignores. The timer is stopped, not restarted, and the filter keeps its first spelling.
    older_->setFilter(QStringLiteral("Rice "));
    EXPECT_FALSE(older_->FilterTimer()->isActive());
    // 400 ms is well past the 150 ms interval, so a count of zero means the search was dropped and
    // is not merely late.
    QTest::qWait(400);
    EXPECT_EQ(changed.count(), 0);
    // Just the header row: nothing has been searched yet.
    EXPECT_EQ(older_->ListCount(), 1);
    EXPECT_EQ(older_->Filter(), QStringLiteral("rice"));

    // Another text searches; an empty text is never the same text.
    older_->setFilter(QStringLiteral("milk"));
    ASSERT_TRUE(WaitForOlderList());
    EXPECT_TRUE(older_->IsFilterComplete());
    older_->setFilter(QString());
    // An empty text waits 1 ms instead of 150. The second empty call below must leave the timer
    // running, where a repeated "rice" stopped it.
    EXPECT_EQ(older_->FilterTimer()->interval(), 1);
    older_->setFilter(QString());
    EXPECT_TRUE(older_->FilterTimer()->isActive());
}

TEST_F(TheOlderList, WildcardsFindFoodsAndAQualifierAloneListsBySource)
{
    OpenShippedDatabase();
    PlaceOlder();
    // The question mark stands for one character, so "ri?e" matches "rice", also in the middle of
    // a name as in "Brown rice".
    Type(QStringLiteral("ri?e"));
    ASSERT_TRUE(WaitForOlderList());
    QStringList found = OldNames();
    // Sorted so that the check depends on which foods are found and not on their order in the
    // grid.
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("Brown rice"), QStringLiteral("Rice bran"),
                                  QStringLiteral("Rice, white, boiled")}));
    EXPECT_EQ(older_->ListIndex(), 1);

    Type(QStringLiteral("/nut"));
    ASSERT_TRUE(WaitForOlderList());
    // Every other name comes from the data source "NUTTAB".
    EXPECT_EQ(older_->ListCount(), 1 + KitchenNames().size() / 2);
    EXPECT_EQ(OldGrid().TextMatrix(1, 1), KitchenNames().at(1));
}

TEST_F(TheOlderList, KeywordGroupsStandBlueAboveTheHitsWithTheQuestionAboveTheList)
{
    OpenShippedDatabase();
    // Three names share the start "Bread," and differ after it, which yields the groups.
    // "Milk,cow" must stay out of both the hits and the groups.
    FillNames({QStringLiteral("Bread,white,toasted"), QStringLiteral("Bread,wholemeal"), QStringLiteral("Bread,rye"),
               QStringLiteral("Milk,cow")});
    PlaceOlder();
    EXPECT_FALSE(older_->IsShowKeyWords());
    EXPECT_FALSE(older_->TopFrame()->isVisible());
    Type(QStringLiteral("bread"));
    ASSERT_TRUE(WaitForOlderList());
    EXPECT_EQ(older_->ListCount(), 4);

    // Switching the option searches the same text again at once.
    QSignalSpy changed(older_, &FoodList::ListChanged);
    older_->setIsShowKeyWords(true);
    EXPECT_TRUE(older_->FilterTimer()->isActive());
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(older_->TopFrame()->isVisible());
    // Groups come first, then the hits. Taking "Bread," off "Bread,white,toasted" leaves
    // "white,toasted"; its first part keeps the comma because more follows, while "wholemeal" ends
    // its name and has none.
    EXPECT_EQ(OldNames(), (QStringList{QStringLiteral("white,"), QStringLiteral("wholemeal"), QStringLiteral("rye"),
                                       QStringLiteral("Bread,white,toasted"), QStringLiteral("Bread,wholemeal"),
                                       QStringLiteral("Bread,rye")}));
    // A group row is told from a food by its row data of -1. It has no picture and nothing in
    // column 3, so code that takes a food from a row must check for -1 first.
    for (int32_t row = 1; row <= 3; ++row) {
        EXPECT_EQ(OldGrid().CellForeColor(row, 1), QColor(0, 0, 255)) << row;
        EXPECT_TRUE(OldGrid().CellPicture(row, 1).isNull()) << row;
        EXPECT_EQ(OldGrid().RowData(row).ToInt32(), -1) << row;
        EXPECT_TRUE(OldGrid().TextMatrix(row, 3).isEmpty()) << row;
    }
    // Row 4 is the first real hit, after the header and three groups. The selection nevertheless
    // stands on row 1, a group.
    EXPECT_EQ(OldGrid().RowData(4).ToInt32(), 1);
    EXPECT_EQ(older_->ListIndex(), 1);
    EXPECT_EQ(older_->BaseQName(), QStringLiteral("Bread,"));
    // The question lists the groups in row order, with the trailing comma of "white," removed.
    EXPECT_EQ(older_->Label()->text(),
              QStringLiteral("What kind was it? (Was it white, wholemeal, rye or something else)"));
    EXPECT_EQ(older_->Label()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_GE(older_->Foods()->y(), older_->TopFrame()->geometry().bottom());

    // A search without hits leaves the header alone and turns the label into a message.
    Type(QStringLiteral("zzz"));
    ASSERT_TRUE(WaitForOlderList());
    EXPECT_EQ(older_->ListCount(), 1);
    EXPECT_EQ(older_->Label()->text(), QStringLiteral("No item found... <try again or verbatim reponse>"));
}

TEST_F(TheOlderList, InDeveloperModeThePromptIsReadIntoTheLog)
{
    OpenShippedDatabase();
    FillNames({QStringLiteral("Bread,white")});
    PlaceOlder();
    // Written straight to the store under the list's own section, so the option is on before the
    // first search without going through the setter, which starts a search itself.
    Win32API::WriteSettingBool(older_->RegKey(), QStringLiteral("ShowKeyWords"), true);
    DebugMod::DeveloperMode = true;
    QStringList spoken;
    // Stands in for the speech output and collects the captions. Comparing the whole list below
    // also proves that the prompt is spoken once, not once per key.
    FoodList::SetSpeechRunner([&](const QString &caption) { spoken << caption; });
    Type(QStringLiteral("bread white"));
    ASSERT_TRUE(WaitForOlderList());
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Was that white?")});
    // No group row: the filter already names the only group.
    EXPECT_EQ(OldNames(), QStringList{QStringLiteral("Bread,white")});
}

// Uses 40500 rows because that is beyond 32767, the largest signed 16-bit number, so a row counter
// of that size could not reach the end.
TEST_F(TheOlderList, ShowingAllOfFortyThousandNamesListsTheLast)
{
    OpenShippedDatabase();
    QStringList names;
    for (int i = 0; i < 40500; ++i)
        names << QStringLiteral("Food %1, raw").arg(i);
    FillNames(names);
    PlaceOlder();
    older_->setIsShowAll(true);
    older_->setFilter(QStringLiteral("food"));
    ASSERT_TRUE(WaitForOlderList(20000));
    ASSERT_EQ(older_->ListCount(), 40501);
    EXPECT_EQ(OldGrid().TextMatrix(40500, 1), QStringLiteral("Food 40499, raw"));
    older_->setListIndex(40500);
    // Ids count up from 1001 and row 1 holds name 0, so row 40500 holds name 40499 with id 1001 +
    // 40499 = 41500.
    EXPECT_EQ(older_->foodid(), QString::number(1001 + 40499));
}

TEST_F(TheOlderList, ValueColumnEdgesAreOneLargerWithTheBorderShown)
{
    PlaceOlder(1);
    older_->setIsShowBorder(false);
    const int32_t left = older_->NutrientColLeft();
    const int32_t right = older_->NutrientColRight();
    EXPECT_EQ(left, 2880 + 1440);
    // Without the border the edges are 4320 and 4320 + 3 * 750 = 6570. With it both move by one,
    // to 4321 and 6571, so the width between them stays 2250.
    EXPECT_EQ(right, left + 3 * 750);
    older_->setIsShowBorder(true);
    EXPECT_TRUE(older_->IsShowBorder());
    EXPECT_EQ(older_->NutrientColLeft(), left + 1);
    EXPECT_EQ(older_->NutrientColRight(), right + 1);
    // The grid sits inside the border.
    EXPECT_GT(older_->Foods()->x(), 0);
}

TEST_F(TheOlderList, OptionsReadFalseUntilSetAndAreAllOffered)
{
    PlaceOlder();
    // An empty section name falls back to "FoodList", so options are not stored under a nameless
    // section.
    older_->setRegKey(QString());
    EXPECT_EQ(older_->RegKey(), QStringLiteral("FoodList"));
    EXPECT_FALSE(older_->IsShowKeyWords());
    EXPECT_FALSE(older_->IsAutoSelectFirst());
    EXPECT_FALSE(older_->IsSingleClickSelect());
    EXPECT_FALSE(older_->OptionsCmd()->isVisible());
    older_->setIsShowOptionsButton(true);
    EXPECT_TRUE(older_->OptionsCmd()->isVisible());
    QSignalSpy mouseUp(older_, &FoodList::MouseUp);
    QTest::mouseClick(older_->OptionsCmd(), Qt::LeftButton);
    // The menu may open after the click has returned, so the test polls for it instead of checking
    // at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return older_->OptionsMenu()->isVisible(); }));
    for (QAction *action : older_->OptionsMenu()->actions())
        EXPECT_TRUE(action->isVisible()) << action->text().toStdString();
    // Picked by position: the third entry is the single-click option, as the check below shows.
    // Reordering the menu breaks this line.
    older_->OptionsMenu()->actions().at(2)->trigger();
    older_->OptionsMenu()->hide();
    EXPECT_TRUE(older_->IsSingleClickSelect());
    EXPECT_GE(mouseUp.count(), 2);
}

TEST_F(TheOlderList, TheChosenFoodIsDraggedWithTheRightButtonAndCannotBeSet)
{
    OpenShippedDatabase();
    PlaceOlder();
    Type(QStringLiteral("bread"));
    ASSERT_TRUE(WaitForOlderList());
    ASSERT_GT(older_->ListCount(), 1);
    try {
        // The food id can be read but not assigned. The failure line after it is reached only when
        // the setter does not throw.
        older_->setfoodid(QStringLiteral("1001"));
        ADD_FAILURE() << "the food id was set";
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), 393);
    }
    QByteArray payload;
    int drags = 0;
    // Takes the place of the real drag, which would run its own event loop and block the test
    // until a drop.
    FoodList::SetDragRunner([&](QMimeData *data, Qt::DropActions) {
        ++drags;
        payload = data->data(DragPayloadMime::MimeType());
    });
    QWidget *viewport = older_->Foods()->viewport();
    const QPoint at = older_->Foods()->CellRectPixels(1, 1).center();
    // A move event changes no button, so the held one goes into the buttons argument. The left
    // button comes first and must start nothing; with the right one after it, exactly one drag is
    // expected.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    ASSERT_EQ(drags, 1);
    // Reads the payload back as a drop target would. Ids in it are counted from 1.
    OLEDragDropObject dropped;
    dropped.FromByteArray(payload);
    ASSERT_TRUE(dropped.IsValid());
    EXPECT_EQ(dropped.dbpath(), db_->DatabasePath());
    EXPECT_EQ(dropped.id(1), older_->foodid());
}

TEST_F(TheOlderList, ValuesAreFetchedForTheRowsInViewAndForEveryRowBeforeAValueSort)
{
    OpenShippedDatabase();
    QStringList names;
    // Padded to three digits so that the order by name equals the order by number.
    for (int i = 0; i < 200; ++i)
        names << QStringLiteral("Food %1, raw").arg(i, 3, 10, QLatin1Char('0'));
    FillNames(names);
    // Values fall as names rise: "Food 000" gets 200 and "Food 199" gets 1. Sorting by value
    // therefore reverses the name order and cannot be mistaken for the unsorted list.
    for (int i = 0; i < 200; ++i)
        build_->values->values.insert(1001 + i, float(200 - i));
    form_.resize(900, 300); // every value column in view
    PlaceOlder(1);
    older_->setNutrient(QStringLiteral("5"));
    older_->setFilter(QStringLiteral("food"));
    ASSERT_TRUE(WaitForOlderList());
    ASSERT_EQ(older_->ListCount(), 201);
    EXPECT_EQ(OldGrid().TextMatrix(1, 4), QStringLiteral("200.00"));
    EXPECT_EQ(OldGrid().TextMatrix(1, 5), QStringLiteral("200.00"));
    EXPECT_TRUE(OldGrid().TextMatrix(180, 4).isEmpty()) << "a row out of view";

    // Selecting a far row brings it into view, and its value arrives a little later, hence the
    // wait. Row 180 is food 179, worth 200 - 179 = 21. Row 100 was jumped over and stays empty.
    older_->setListIndex(180);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !OldGrid().TextMatrix(180, 4).isEmpty(); }, 2000));
    EXPECT_EQ(OldGrid().TextMatrix(180, 4), QStringLiteral("21.00"));
    EXPECT_TRUE(OldGrid().TextMatrix(100, 4).isEmpty());

    // A click on a value column's header fills every row first, then sorts.
    const QRect header = older_->Foods()->CellRectPixels(0, 4);
    ASSERT_FALSE(header.isEmpty());
    QTest::mouseClick(older_->Foods()->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
    // Rows with empty cells could not be placed by value, so each one must be filled by the time
    // the sort is done.
    for (int32_t row = 1; row < OldGrid().Rows(); ++row)
        ASSERT_FALSE(OldGrid().TextMatrix(row, 4).isEmpty()) << row;
    EXPECT_EQ(OldGrid().TextMatrix(1, 1), QStringLiteral("Food 199, raw"));
    EXPECT_TRUE(older_->Info()->text().isEmpty());
    // A second click on the same header turns the order round, which puts the value 200 first.
    QTest::mouseClick(older_->Foods()->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
    EXPECT_EQ(OldGrid().TextMatrix(1, 1), QStringLiteral("Food 000, raw"));
}

TEST_F(TheOlderList, ClearEmptiesTheGridHeaderIncluded)
{
    PlaceOlder(1);
    ASSERT_EQ(OldGrid().TextMatrix(0, 1), QStringLiteral("Food"));
    EXPECT_EQ(older_->ListCount(), 100);
    // Before this call the grid has 100 rows without any search. Afterwards the header row
    // remains, but its titles are gone too.
    older_->Clear();
    EXPECT_EQ(older_->ListCount(), 1);
    EXPECT_TRUE(OldGrid().TextMatrix(0, 1).isEmpty());
}

} // namespace the_older_food_list_finds_groups_and_asks_gui_test
