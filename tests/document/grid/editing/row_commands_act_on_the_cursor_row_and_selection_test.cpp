// The row commands of the edit menu: deleting the cursor row whatever the
// selection, filling a cell down, scaling a recipe's serves and yield, opening
// the document a row names, and the phrases speech input enters.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

// The scale dialog answered with a number of serves.
class ScaleAnswer : public GridToolWindows {
public:
    // The answer is fixed when the dialog is made, so a test knows the new number of serves before
    // the command runs.
    explicit ScaleAnswer(float serves) : mServes(serves) {}
    float AskServes() override
    {
        ++asked;
        return mServes;
    }
    // Stays 0 when the command gives up before opening the dialog, which the refusal test relies
    // on.
    int asked = 0;

private:
    float mServes;
};

class RowCommands : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100g")},
                          {.food = QStringLiteral("Milk"), .qty = QStringLiteral("200g")},
                          {.food = QStringLiteral("Sugar"), .qty = QStringLiteral("5g")},
                          {.food = QStringLiteral("Salt"), .qty = QStringLiteral("1g")}});
    }
    // Food texts of rows 1 to last, read straight from the cells; row 0 is left out because the
    // written foods begin at row 1.
    QStringList foods(int32_t last)
    {
        QStringList names;
        for (int32_t r = 1; r <= last; ++r)
            names << cells().TextMatrix(r, Column::Food);
        return names;
    }
};

TEST_F(RowCommands, DeleteRowTakesOnlyTheCursorRow)
{
    // The cursor is on row 3 and the selection reaches up to row 1, so a delete by selection would
    // take three rows. Only Sugar goes, and Salt moves up into row 3.
    Place(3, Column::Food, 1, Column::Quantity);
    editor().DeleteRowCmd_Click();
    EXPECT_EQ(foods(3), (QStringList{QStringLiteral("Flour"), QStringLiteral("Milk"), QStringLiteral("Salt")}));
}

TEST_F(RowCommands, FillCopiesTheCursorCellDownTheSelection)
{
    // The cursor's end of the selection is the source: row 1 holds 100g and rows 2 and 3 receive
    // it. Row 4 lies just outside and shows where the fill stops.
    Place(1, Column::Quantity, 3, Column::Quantity);
    editor().EditFillDownCmd_Click();
    for (int32_t r = 1; r <= 3; ++r)
        EXPECT_EQ(cells().TextMatrix(r, Column::Quantity), QStringLiteral("100g")) << r;
    EXPECT_EQ(cells().TextMatrix(4, Column::Quantity), QStringLiteral("1g"));

    // Upwards nothing is written.
    Place(4, Column::Food, 2, Column::Food);
    editor().EditFillDownCmd_Click();
    EXPECT_EQ(foods(4), (QStringList{QStringLiteral("Flour"), QStringLiteral("Milk"), QStringLiteral("Sugar"),
                                     QStringLiteral("Salt")}));
}

TEST_F(RowCommands, OpenAsksTheHostForTheRowsDocument)
{
    // The request carries the row's key text, not its food name, so the handler must receive "50"
    // and never "Milk".
    cells().SetTextMatrix(2, Column::FoodKey, QStringLiteral("50"));
    QList<std::pair<QString, bool>> requests;
    QObject::connect(grid.get(), &FoodItemsGridCore::RequestOpenDocument,
                     [&](const QString &path, bool newWindow) { requests.append({path, newWindow}); });
    Place(2, Column::Food);
    editor().EditOpen_Click();
    editor().EditOpenInNewWindow_Click();
    // A fatal check, because the next lines index both entries.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0], std::make_pair(QStringLiteral("50"), false));
    EXPECT_EQ(requests[1], std::make_pair(QStringLiteral("50"), true));
}

// Letter case is ignored but the whole phrase has to match: "tea" is no meal although "Morning
// Tea" is one, and two day names together are not a day.
TEST_F(RowCommands, DayAndMealNamesAreKnownWords)
{
    for (const char *day : {"Monday", "sunday", "WEDNESDAY"})
        EXPECT_TRUE(editor().IsDayName(QString::fromLatin1(day))) << day;
    for (const char *meal : {"breakfast", "Morning Tea", "supper"})
        EXPECT_TRUE(editor().IsMealName(QString::fromLatin1(meal))) << meal;
    for (const char *neither : {"tea", "mon", "monday tuesday", ""}) {
        EXPECT_FALSE(editor().IsDayName(QString::fromLatin1(neither))) << neither;
        EXPECT_FALSE(editor().IsMealName(QString::fromLatin1(neither))) << neither;
    }
}

class RowCommandsOfRecipe : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it is checked
        // here before the view is used.
        if (HasFatalFailure())
            return;
        WriteRows(*view, {{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100g"), .key = CalcTest::Flour}});
    }
};

// The factor is new serves over old, 8 / 4 = 2, so a yield of 500 becomes 1000, written with three
// decimals. Both buttons are clicked first, and the assertions make sure that the texts mean a
// number of serves and a weight.
TEST_F(RowCommandsOfRecipe, ScalingFourServesToEightDoublesAFinalWeight)
{
    auto dialog = std::make_shared<ScaleAnswer>(8);
    view->SetToolWindows(dialog);
    view->ServesButton_Click();
    ASSERT_TRUE(view->IsNumberOfServes());
    view->SetServesText(QStringLiteral("4"));
    view->YieldButton_Click();
    ASSERT_FALSE(view->IsYieldPercent());
    view->SetYieldText(QStringLiteral("500"));
    edit().EditScaleCmd_Click();
    EXPECT_EQ(dialog->asked, 1);
    EXPECT_EQ(view->ServesText(), QStringLiteral("8"));
    EXPECT_EQ(view->YieldText(), QStringLiteral("1000.000"));
}

// The yield button is not clicked here, so the yield is still a percentage. A percentage does not
// depend on the size of the batch: serves go from 4 to 8 while 80 stays 80.
TEST_F(RowCommandsOfRecipe, AYieldPercentIsNotScaled)
{
    view->SetToolWindows(std::make_shared<ScaleAnswer>(8));
    view->ServesButton_Click();
    view->SetServesText(QStringLiteral("4"));
    ASSERT_TRUE(view->IsYieldPercent());
    view->SetYieldText(QStringLiteral("80"));
    edit().EditScaleCmd_Click();
    EXPECT_EQ(view->ServesText(), QStringLiteral("8"));
    EXPECT_EQ(view->YieldText(), QStringLiteral("80"));
}

// The serves text is left empty, so there is no number to divide by. The command must find this
// out before it asks: one message, no dialog and an unchanged text.
TEST_F(RowCommandsOfRecipe, UnknownServesAreNotScaled)
{
    auto dialog = std::make_shared<ScaleAnswer>(8);
    view->SetToolWindows(dialog);
    view->ServesButton_Click();
    ASSERT_TRUE(view->IsNumberOfServes());
    edit().EditScaleCmd_Click();
    EXPECT_EQ(dialog->asked, 0);
    EXPECT_EQ(ShownMessages(), QStringList{QStringLiteral("Cannot scale: number of serves is not known.")});
    EXPECT_EQ(view->ServesText(), QString());
}

// Row 1 already holds Flour, so a row is put in above it for the day and Flour moves to row 2. The
// cursor ends on row 3, below both.
TEST_F(RowCommandsOfRecipe, ADaySpokenOnAFoodRowStartsANewDayAboveIt)
{
    Place(1, Column::Food);
    edit().EnterSpokenText(QStringLiteral("Monday"));
    EXPECT_EQ(cells().TextMatrix(1, Column::Day), QStringLiteral("Monday"));
    EXPECT_EQ(view->FoodName(1), QString());
    EXPECT_EQ(view->FoodName(2), QStringLiteral("Flour"));
    EXPECT_EQ(cells().Row(), 3);
    EXPECT_TRUE(view->Dirty());
}

TEST_F(RowCommandsOfRecipe, AMealSpokenOnAnEmptyRowNamesIt)
{
    // Only row 1 was written, so row 3 is empty and can take the meal name itself. The name is
    // kept as spoken, in lower case, and the cursor moves on two rows.
    Place(3, Column::Food);
    edit().EnterSpokenText(QStringLiteral("morning tea"));
    EXPECT_EQ(cells().TextMatrix(3, Column::Meal), QStringLiteral("morning tea"));
    EXPECT_EQ(view->MealName(4), QString());
    EXPECT_EQ(cells().Row(), 5);
}

// "tea" is neither a day nor a meal name, so it replaces the food's text. Flour's key has to go
// with the old name, or the row would still point to Flour; the quantity stays and the cursor
// moves one row down.
TEST_F(RowCommandsOfRecipe, AnyOtherPhraseNamesTheRowsFoodWithoutAKey)
{
    Place(1, Column::Food);
    edit().EnterSpokenText(QStringLiteral("tea"));
    EXPECT_EQ(cells().TextMatrix(1, Column::Food), QStringLiteral("tea"));
    EXPECT_EQ(cells().TextMatrix(1, Column::FoodKey), QString());
    EXPECT_EQ(cells().TextMatrix(1, Column::Quantity), QStringLiteral("100g"));
    EXPECT_EQ(cells().Row(), 2);
}

} // namespace
} // namespace FoodGridEditingTest
