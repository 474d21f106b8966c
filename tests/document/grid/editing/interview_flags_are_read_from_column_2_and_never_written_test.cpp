// The recall interview keeps each row's flags as a signed number in column 2's
// text, stored with the rows. Editing reads them (pending probes, unconfirmed
// times, due meal questions), but only the interview writes them: outside one
// every write leaves the text as it was.
#include "EditingFixture.h"

#include "tests/common/CommonTestSupport.h"

namespace FoodGridEditingTest {
namespace {

// The helpers write the cells directly. Outside an interview the editor's own setters leave the
// text alone, so they could not prepare a row.
class InterviewFlags : public EditingGrid {
protected:
    void SetFlags(int32_t row, const QString &text) { cells().SetTextMatrix(row, Column::Spare, text); }
    QString FlagsText(int32_t row) const { return grid->Model().TextMatrix(row, Column::Spare); }
    void SetQuickList(int32_t row, const QString &text) { cells().SetTextMatrix(row, Column::Description, text); }
    void SetMeal(int32_t row, const QString &text) { cells().SetTextMatrix(row, Column::Meal, text); }
};

TEST_F(InterviewFlags, TheNumberReadsWithItsSignAndItsBits)
{
    grid->SetRowCount(10);
    // The sign and the bits are read apart: -8194 gives the flags 8192 + 2, and 16385 is 16384 +
    // 1, where the bit 16384 means that the time is not confirmed. Text that is not a whole number
    // reads as 0, which leaves the time confirmed. The magnitude of INT32_MIN does not fit in 32
    // bits and is held at INT32_MAX; that value contains the time bit, hence the last false.
    const struct {
        const char *text;
        int32_t raw;
        int32_t flags;
        bool positive;
        bool timeConfirmed;
    } cases[] = {
        {"", 0, 0, false, true},           {"abc", 0, 0, false, true},
        {"-8194", -8194, 8194, false, true}, {"16385", 16385, 16385, true, false},
        {" 12 ", 12, 12, true, true},      {"1.5", 0, 0, false, true},
        {"-2147483648", INT32_MIN, INT32_MAX, false, false},
    };
    for (const auto &c : cases) {
        SetFlags(2, QString::fromLatin1(c.text));
        EXPECT_EQ(editor().RawRowFlags(2), c.raw) << c.text;
        EXPECT_EQ(editor().GetRowFlags(2), c.flags) << c.text;
        EXPECT_EQ(editor().IsRowFlagsPositive(2), c.positive) << c.text;
        EXPECT_EQ(editor().IsTimeConfirmed(2), c.timeConfirmed) << c.text;
    }
    SetFlags(2, QStringLiteral("16385"));
    // All the bits asked for must be set: 0x4001 is exactly 16385, while 3 also asks for bit 2,
    // which is missing.
    EXPECT_TRUE(editor().HasRowFlags(2, 0x4001));
    EXPECT_FALSE(editor().HasRowFlags(2, 3));
    SetFlags(2, QStringLiteral("-8194"));
    // 8194 holds both 2 and 8192, and the category 2 comes first.
    EXPECT_EQ(grid->FirstProbeCategory(editor().GetRowFlags(2)), 2) << "ingredients before additions";
}

TEST_F(InterviewFlags, RowsOutsideTheDataRowsHaveNoFlagsAndReadingThemIsAsserted)
{
    grid->SetRowCount(10);
    // With a row count of 10 the data rows are 1 to 9. Row 0 is given flags on purpose, so that
    // its answers come from its place and not from an empty cell.
    SetFlags(0, QStringLiteral("4096"));
    // A mask of 0 asks for no bits, so any data row would have them; false here can only come from
    // the row check.
    EXPECT_FALSE(editor().HasRowFlags(0, 0));
    EXPECT_FALSE(editor().HasRowFlags(10, 0));
    EXPECT_FALSE(editor().HasPendingProbes(0));
    EXPECT_FALSE(editor().NeedsBeforeMealProbe(10));
    // Set up before the two reads that report. The four questions above answer false for such
    // rows, whereas the plain reads return 0 and report as well.
    CommonTest::ExpectReports reports;
    EXPECT_EQ(editor().RawRowFlags(0), 0);
    EXPECT_EQ(editor().GetRowFlags(10), 0);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FooditemsArray.RawRo")));
}

TEST_F(InterviewFlags, EveryWriteLeavesTheStoredTextAsItWas)
{
    grid->SetRowCount(10);
    // "-5" would show a change of sign or of bits, and the empty text would show a 0 written where
    // nothing was.
    SetFlags(2, QStringLiteral("-5"));
    SetFlags(3, QString());
    for (int32_t row : {2, 3}) {
        const QString before = FlagsText(row);
        editor().SetRawRowFlags(row, 77);
        editor().SetRowFlags(row, 0x4001);
        editor().ChangeRowFlags(row, 8, true);
        editor().ChangeRowFlags(row, 1, false);
        editor().SetTimeConfirmed(row, false);
        editor().SetTimeConfirmed(row, true);
        editor().SetRowFlagsSign(row, true);
        editor().SetRowFlagsSign(row, false);
        EXPECT_EQ(FlagsText(row), before) << row;
    }
}

TEST_F(InterviewFlags, PendingProbesBelongToFoodRowsAndTheTimeBitIsNone)
{
    grid->SetRowCount(10);
    // A row needs quick-list text, no meal name and a bit other than 16384. The sign does not
    // count, so -8194 is pending as well.
    const struct {
        const char *what;
        const char *quickList;
        const char *meal;
        const char *flags;
        bool pending;
    } cases[] = {
        {"a brand to ask", "toast", "", "512", true},
        {"asked before", "toast", "", "-8194", true},
        {"only the time", "toast", "", "16384", false},
        {"a meal header", "toast", "Lunch", "2", false},
        {"no quick-list text", "", "", "2", false},
        {"nothing to ask", "toast", "", "", false},
    };
    // Row 4 serves all the cases; each one overwrites all three cells, so nothing carries over.
    for (const auto &c : cases) {
        SetQuickList(4, QString::fromLatin1(c.quickList));
        SetMeal(4, QString::fromLatin1(c.meal));
        SetFlags(4, QString::fromLatin1(c.flags));
        EXPECT_EQ(editor().HasPendingProbes(4), c.pending) << c.what;
    }
}

TEST_F(InterviewFlags, EveryListedRowMustHaveItsTimeConfirmed)
{
    grid->SetRowCount(10);
    // Row 2 is listed by its quick-list text and row 3 by its meal, while row 5 has neither and is
    // passed over.
    SetQuickList(2, QStringLiteral("toast"));
    SetMeal(3, QStringLiteral("Lunch"));
    SetFlags(5, QStringLiteral("16384"));
    EXPECT_TRUE(editor().AreAllTimesConfirmed()) << "an unlisted row's time does not count";
    // 16385 includes the time bit, and the minus sign does not hide it.
    SetFlags(3, QStringLiteral("-16385"));
    EXPECT_FALSE(editor().AreAllTimesConfirmed());
    // Row 3 loses its time bit before row 2 gets one, so the second false is due to the food row
    // alone.
    SetFlags(3, QStringLiteral("1"));
    SetFlags(2, QStringLiteral("16384"));
    EXPECT_FALSE(editor().AreAllTimesConfirmed());
}

// Meals: Breakfast (one food), Morning Tea (one food), Lunch (two foods and an
// ingredient), Supper (one food), each with its before-meal question pending.
TEST_F(InterviewFlags, TheBeforeMealQuestionIsDueForTheFirstTheLastAndEveryMealOfTwoFoods)
{
    WriteRows(*grid, {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    const struct {
        int32_t row;
        const char *meal;
        const char *quickList;
    } rows[] = {{1, "Breakfast", ""}, {2, "", "toast"},  {3, "Morning Tea", ""}, {4, "", "coffee"},
                {5, "", "- milk"},    {6, "Lunch", ""},  {7, "", "sandwich"},  {8, "", "apple"},
                {9, "Supper", ""},    {10, "", "tea"}};
    for (const auto &r : rows) {
        SetMeal(r.row, QString::fromLatin1(r.meal));
        SetQuickList(r.row, QString::fromLatin1(r.quickList));
        // Only the meal headers get bit 1, the before-meal question. "- milk" in row 5 is an
        // ingredient and does not count, so Morning Tea has one food, while rows 7 and 8 give
        // Lunch two.
        if (*r.meal)
            SetFlags(r.row, QStringLiteral("1"));
    }
    EXPECT_TRUE(editor().NeedsBeforeMealProbe(1)) << "the first meal";
    EXPECT_FALSE(editor().NeedsBeforeMealProbe(3)) << "one food between two meals";
    EXPECT_TRUE(editor().NeedsBeforeMealProbe(6)) << "two foods";
    EXPECT_TRUE(editor().NeedsBeforeMealProbe(9)) << "the last meal";
    EXPECT_FALSE(editor().NeedsBeforeMealProbe(2)) << "no meal header";
    // The 2 leaves another bit set on Lunch but clears bit 1, so no question is due despite its
    // two foods.
    SetFlags(6, QStringLiteral("2"));
    EXPECT_FALSE(editor().NeedsBeforeMealProbe(6)) << "its question asked";
}

TEST_F(InterviewFlags, AnIngredientAsksItsParentFoodsNextCategory)
{
    WriteRows(*grid, {{}, {}, {}, {}});
    SetQuickList(1, QStringLiteral("- flour"));
    SetQuickList(2, QStringLiteral("cake"));
    SetFlags(2, QStringLiteral("-8194"));
    SetQuickList(3, QStringLiteral("- flour"));
    SetQuickList(4, QStringLiteral("+ cream"));
    // The search goes up past other parts: from row 4 over "- flour" in row 3 to "cake" in row 2,
    // whose 8194 gives 2 as its first category.
    EXPECT_EQ(editor().ParentProbeCategories(3), 2);
    EXPECT_EQ(editor().ParentProbeCategories(4), 2);
    EXPECT_EQ(editor().ParentProbeCategories(2), 2) << "a food is its own parent";
    EXPECT_EQ(editor().ParentProbeCategories(1), 0) << "no food above";
}

TEST(InterviewTexts, HomeMadeFoodsAskForTheirIngredients)
{
    // The words must follow the comma at once and end the name: a blank after the comma or at the
    // end gives 0. The flag 2 is the ingredients category.
    const struct {
        const char *name;
        int32_t flag;
    } cases[] = {{"Cake,homemade", 2},  {"Soup,Home Recipe", 2}, {"Cake, homemade", 0},
                 {"homemade cake", 0}, {"Cake,homemade ", 0},   {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(FoodItemsGridEditor::HomemadeProbeFlag(QString::fromLatin1(c.name)), c.flag) << c.name;
}

TEST(InterviewTexts, TheTextHelpersCutAtTheirMarkAndKeepTheBlanks)
{
    EXPECT_EQ(FoodItemsGridEditor::TextBeforeComma(QStringLiteral("Rice , white")), QStringLiteral("Rice "));
    EXPECT_EQ(FoodItemsGridEditor::TextBeforeComma(QStringLiteral("Rice")), QStringLiteral("Rice"));
    EXPECT_EQ(FoodItemsGridEditor::TextBeforeComma(QStringLiteral(",Rice")), QString());
    EXPECT_EQ(FoodItemsGridEditor::TextBeforeDoubleDash(QStringLiteral("Toast --buttered-- ")),
              QStringLiteral("Toast "));
    EXPECT_EQ(FoodItemsGridEditor::TextBeforeDoubleDash(QStringLiteral("Toast - white")),
              QStringLiteral("Toast - white"));

    // The delimiter is found in either case of letters, as "AND" shows. Parts that are empty or
    // only blanks are dropped, but the others keep their blanks, as " lunch" does. An empty
    // delimiter leaves the text in one piece.
    const struct {
        const char *text;
        const char *delimiter;
        QStringList parts;
    } cases[] = {
        {"breakfast, lunch,  ,dinner", ",", {"breakfast", " lunch", "dinner"}},
        {"eggANDtoastandjam", "and", {"egg", "toast", "jam"}},
        {",, ,", ",", {}},
        {"", ",", {}},
        {"tea", "", {"tea"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FoodItemsGridEditor::SplitNonEmpty(QString::fromLatin1(c.text), QString::fromLatin1(c.delimiter)),
                  c.parts)
            << c.text;
}

} // namespace
} // namespace FoodGridEditingTest

namespace FoodGridEditingTest {
namespace {

class InterviewFlagsInAnInterview : public InterviewGrid {};

TEST_F(InterviewFlagsInAnInterview, AreWrittenPositiveAndTheMealQuestionsMarkedDone)
{
    ASSERT_TRUE(view->IsInterviewMode());
    view->SetRowCount(10);
    cells().SetTextMatrix(2, Column::Spare, QStringLiteral("-5"));
    // Inside an interview the write goes through: 0x4001 is stored as the decimal text 16385, and
    // the minus of the old -5 is gone.
    edit().SetRowFlags(2, 0x4001);
    EXPECT_EQ(cells().TextMatrix(2, Column::Spare), QStringLiteral("16385"));
    cells().SetTextMatrix(3, Column::Meal, QStringLiteral("Breakfast"));
    // Done means that a bit is cleared: 3 holds the before-meal question (1) and the meal review
    // (2), so the two calls take the flags from 3 to 2 and then to 0.
    edit().SetRowFlags(3, 3);
    EXPECT_FALSE(edit().IsBeforeMealDone(3));
    edit().SetBeforeMealDone(3, true);
    EXPECT_TRUE(edit().IsBeforeMealDone(3));
    EXPECT_FALSE(edit().IsMealReviewDone(3));
    edit().SetMealReviewDone(3, true);
    EXPECT_EQ(edit().GetRowFlags(3), 0);
    EXPECT_TRUE(edit().InterviewRow().IsEmpty());
    // The pass is kept in the same column of the caption row, with the sign telling whether the
    // recall runs: stopping it turns 1024 into -1024, and RecallPass still reads 1024.
    view->SetRecallPass(1024);
    view->SetRecallRunning(false);
    EXPECT_EQ(cells().TextMatrix(0, Column::Spare), QStringLiteral("-1024"));
    EXPECT_EQ(view->RecallPass(), 1024);
    EXPECT_FALSE(view->IsRecallRunning());
}

TEST_F(InterviewFlagsInAnInterview, EndWhenTheGridIsUnbound)
{
    // Without its document control the grid leaves the interview, and the setters write nothing
    // again: row 2 stays empty, and the pass reads 1 in spite of the 4096 just set.
    view->BindDocumentControl(nullptr);
    EXPECT_FALSE(view->IsInterviewMode());
    view->SetRowCount(10);
    edit().SetRowFlags(2, 8);
    view->SetRecallPass(4096);
    EXPECT_EQ(cells().TextMatrix(2, Column::Spare), QString());
    EXPECT_EQ(view->RecallPass(), 1);
}

} // namespace
} // namespace FoodGridEditingTest
