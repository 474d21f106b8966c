// The retention-factors window over the grid: its group list (a group split by
// another is listed twice), a choice written into the selected rows, "Next"
// walking the rows, the row position's limits, and closing by its close box.
#include "GridToolsSupport.h"

#include "document/calc/RetentionFactorProfiles.h"
#include "document/gridcalc/widgets/CostsGrid.h"
#include "document/gridcalc/widgets/GridToolDialogs.h"
#include "document/gridcalc/widgets/RetentionFactorLists.h"
#include "document/gridcalc/widgets/RetentionFactorsDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace GridCalcTest;

namespace {

// Puts four profiles in two food groups behind a grid of seven flour rows, with real tool windows
// and a recorder for the undo steps. Rows 1 to 7 hold food and later ones are empty, which the
// tests on limits and on a row without a food rely on.
class RetentionFactorsWindowTest : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Profiles in the collection's order: beans twice, then carrots, then beans again.
        profiles->Item(HalfProteinProfile)->NamePart = QStringLiteral("BEANS");
        profiles->Item(HalfProteinProfile)->ProcessPart = QStringLiteral("BOILED");
        AddProfile(21, QStringLiteral("BEANS"), QStringLiteral("STEAMED"));
        AddProfile(22, QStringLiteral("CARROTS"), QStringLiteral("BOILED"));
        // Lower case on purpose: the group still counts as beans, and the lists show "Beans" and
        // "Fried".
        AddProfile(23, QStringLiteral("beans"), QStringLiteral("fried"));
        // Shared with the grid, so a test can read the steps the grid has recorded.
        undo = std::make_shared<RecordingUndo>();
        grid->SetUndoRecorder(undo);
        grid->SetToolWindows(std::make_shared<GridToolDialogs>(&form));
        QVector<GridRow> content;
        for (int i = 1; i <= 7; ++i)
            content.push_back({QStringLiteral("Flour %1").arg(i), QStringLiteral("100 g"), Flour});
        SetRows(content);
    }
    void AddProfile(int32_t id, const QString &food, const QString &process)
    {
        auto profile = std::make_shared<RetentionFactorProfile>();
        profile->Setid(id);
        profile->NamePart = food;
        profile->ProcessPart = process;
        profiles->AddProfile(profile);
    }
    // Null while no window is open. A closed window is still found until its deferred deletion has
    // been carried out.
    RetentionFactorsDlg *Window() const { return form.findChild<RetentionFactorsDlg *>(); }
    // Keeps the list's order and its repeated entries, since both are part of what the tests
    // compare.
    static QStringList Entries(const QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // The text has to name exactly one entry, so "Beans", listed twice, cannot be clicked this
    // way. A failed assertion leaves only this helper, and the calling test goes on.
    static void ClickEntry(QListWidget *list, const QString &text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // The click is given in viewport coordinates, so an entry scrolled out of view would be
        // missed.
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }

    std::shared_ptr<RecordingUndo> undo;
};

TEST_F(RetentionFactorsWindowTest, AGroupSplitByAnotherIsListedTwice)
{
    RFGroups groups;
    EXPECT_EQ(Entries(groups.List()),
              (QStringList{QStringLiteral("Beans"), QStringLiteral("Carrots"), QStringLiteral("Beans")}));
    RFProcess processes;
    // The name is matched without regard to case and across both runs of beans: the two profiles
    // before the carrots and the one after them all appear, followed by the fixed last entry.
    processes.setRFGroup(QStringLiteral("beans"));
    EXPECT_EQ(Entries(processes.List()), (QStringList{QStringLiteral("Boiled"), QStringLiteral("Steamed"),
                                                      QStringLiteral("Fried"), QStringLiteral("No Retention Factor")}));
    // With nothing chosen the id is -1, the same value that "No Retention Factor" writes into a
    // row.
    EXPECT_EQ(processes.RetentionFactorID(), -1);
    QSignalSpy clicks(&processes, &RFProcess::Click);
    processes.setRetentionFactorID(21);
    EXPECT_EQ(processes.RetentionFactorID(), 21);
    EXPECT_EQ(clicks.count(), 0) << "a selection made by code is no choice";
}

TEST_F(RetentionFactorsWindowTest, AProfileChosenOnRowsThreeToSixIsOneUndoStep)
{
    // Selected from the bottom up, from row 6 to row 3, so the grid has to put the ends in order
    // before it writes.
    rows.SetSelection(6, FoodItemsGridCore::Food, 3, FoodItemsGridCore::Food);
    grid->RetentionFactorsCmd_Click();
    RetentionFactorsDlg *window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Retention Factors"));
    // The name of the food that the selected rows share; the rows' own texts are "Flour 3" to
    // "Flour 6".
    EXPECT_EQ(window->Title(), QStringLiteral("Flour"));
    // Attached once the window is open, so that opening it is not counted.
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);

    ClickEntry(window->Groups()->List(), QStringLiteral("Carrots"));
    EXPECT_TRUE(undo->steps.isEmpty()) << "a group alone writes nothing";
    EXPECT_EQ(Entries(window->Processes()->List()),
              (QStringList{QStringLiteral("Boiled"), QStringLiteral("No Retention Factor")}));
    ClickEntry(window->Processes()->List(), QStringLiteral("Boiled"));
    // The whole list of steps is compared: four rows written, one step recorded.
    EXPECT_EQ(undo->steps, QStringList{QStringLiteral("Retention Factor Change")});
    for (int32_t row = 3; row <= 6; ++row)
        EXPECT_EQ(rows.TextMatrix(row, FoodItemsGridCore::ProfileID), QStringLiteral("22")) << row;
    // The row just above the selection keeps its empty profile.
    EXPECT_EQ(rows.TextMatrix(2, FoodItemsGridCore::ProfileID), QString());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(grid->Dirty());

    // Writes -1 over the 22 and does not clear the cell, so a row set to no factor differs from
    // one never given a choice.
    ClickEntry(window->Processes()->List(), QStringLiteral("No Retention Factor"));
    for (int32_t row = 3; row <= 6; ++row)
        EXPECT_EQ(rows.TextMatrix(row, FoodItemsGridCore::ProfileID), QStringLiteral("-1")) << row;
    // The second choice is a step of its own, which makes two.
    EXPECT_EQ(undo->steps.size(), 2);
}

TEST_F(RetentionFactorsWindowTest, NextWalksTheRowsAndTheWindowShowsEachRowsProfile)
{
    rows.SetTextMatrix(3, FoodItemsGridCore::ProfileID, QStringLiteral("21"));
    // No profile has the id 999, so row 4 shows how the window treats an id it cannot find.
    rows.SetTextMatrix(4, FoodItemsGridCore::ProfileID, QStringLiteral("999"));
    rows.SetCursor(2, FoodItemsGridCore::Food);
    grid->ShowRetentionFactorsDlg();
    RetentionFactorsDlg *window = Window();
    ASSERT_NE(window, nullptr);
    // The row position: the header row leaves it as it is, a row below the last
    // used row disables "Next".
    window->setScrollBarMax(7);
    // Row 2 of 7 has rows below it, so "Next" is enabled.
    window->setScrollbarValue(2);
    EXPECT_TRUE(window->NextButton()->isEnabled());
    QTest::mouseClick(window->NextButton(), Qt::LeftButton);
    // One click moves the grid's cursor and the window's position together, from 2 to 3.
    EXPECT_EQ(rows.Row(), 3);
    EXPECT_EQ(window->ScrollbarValue(), 3);
    EXPECT_EQ(window->Groups()->Text(), QStringLiteral("Beans"));
    EXPECT_EQ(window->RetentionFactorID(), 21);
    QTest::mouseClick(window->NextButton(), Qt::LeftButton);
    EXPECT_EQ(rows.Row(), 4);
    EXPECT_EQ(window->Groups()->Text(), QString()) << "an id no profile has shows no group";
    // Showing a row must not write to it: the unknown id is still there, neither cleared nor
    // turned into -1.
    EXPECT_EQ(rows.TextMatrix(4, FoodItemsGridCore::ProfileID), QStringLiteral("999"));

    window->setScrollbarValue(0);
    EXPECT_EQ(window->ScrollbarValue(), 4);
    // Row 7 equals the maximum: a valid position, but with nothing after it.
    window->setScrollbarValue(7);
    EXPECT_FALSE(window->NextButton()->isEnabled()) << "on the last used row";
    // Row 9 lies beyond the maximum of 7, so the position control is disabled along with "Next".
    window->setScrollbarValue(9);
    EXPECT_FALSE(window->IsScrollBarEnabled());
    EXPECT_FALSE(window->NextButton()->isEnabled());
    window->setScrollBarMax(1);
    window->setScrollbarValue(1);
    EXPECT_FALSE(window->IsScrollBarEnabled()) << "one used row";
    EXPECT_FALSE(window->NextButton()->isEnabled());
}

TEST_F(RetentionFactorsWindowTest, ItsCloseBoxLetsTheGridOpenANewOneWhereItWas)
{
    grid->ShowRetentionFactorsDlg();
    RetentionFactorsDlg *window = Window();
    ASSERT_NE(window, nullptr);
    // A size and place of its own, given before closing, so that the reopened window can be
    // compared with it.
    window->move(40, 30);
    window->resize(500, 420);
    window->close();
    // The grid counts the window as closed at once, although the object itself still exists.
    EXPECT_FALSE(grid->IsRetentionFactorsDlgOpen());
    // No event loop is running here to carry out the deletion, so it is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr);

    grid->RetentionFactorsCmd_Click();
    ASSERT_TRUE(grid->IsRetentionFactorsDlgOpen());
    // The saved placement is the outer frame's, so the inner size may differ by the frame.
    EXPECT_NEAR(Window()->width(), 500, 8);
    EXPECT_NEAR(Window()->height(), 420, 8);
    // The form outlives the grid here, so being a child of the form would not remove the window;
    // the grid has to take it along.
    grid.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr) << "the window goes with its grid";
}

TEST_F(RetentionFactorsWindowTest, ARowWithoutAFoodCannotTakeAProfile)
{
    // Only rows 1 to 7 are filled, so row 12 has no food: the title is empty and both lists are
    // disabled.
    rows.SetCursor(12, FoodItemsGridCore::Food);
    grid->ShowRetentionFactorsDlg();
    RetentionFactorsDlg *window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title(), QString());
    EXPECT_FALSE(window->Groups()->List()->isEnabled());
    EXPECT_FALSE(window->Processes()->List()->isEnabled());
}

TEST(CostsGridLayout, TheCaptionsAndTheSampleRow)
{
    EditCostsFrm frame;
    // The grid belongs to the frame, so the reference is good only as long as the frame exists.
    const CostsGrid &costs = *frame.Grid();
    EXPECT_EQ(costs.Rows(), 10);
    EXPECT_EQ(costs.Cols(), 5);
    const QStringList captions{QStringLiteral("Name"), QStringLiteral("Cost ($)"), QStringLiteral("Quantity"),
                               QStringLiteral("Measure"), QStringLiteral("EP factor")};
    const QStringList sample{QStringLiteral("raw mat name 1"), QStringLiteral("$1.209"), QStringLiteral("5"),
                             QStringLiteral("kg"), QStringLiteral("100%")};
    // Row 0 holds the captions, row 1 the sample, and row 2 is the first blank one of the ten.
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(costs.TextMatrix(0, col), captions[col]);
        EXPECT_EQ(costs.TextMatrix(1, col), sample[col]);
        EXPECT_EQ(costs.TextMatrix(2, col), QString());
    }
}

} // namespace
