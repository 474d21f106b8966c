// The small members beside the commit and the accept action: tagged entries of a
// row's note, the text after a double colon, quantities joined and split, a cell
// like its neighbour, the same food above or below and a row's probe categories.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

// One call of TakeNoteEntry: the tag to look for and the note it is taken from, then the value and
// the remaining note expected back.
struct NoteEntryCase {
    QString tag;
    QString note;
    QString value;
    QString rest;
};

TEST(NoteEntries, TakingAnEntryGivesItsValueAndTheRestOfTheNote)
{
    // The tag is found whatever its case. The entry is taken out up to and including its ";" and
    // leaves one blank, and the ends are trimmed. In "fresh; BRAND:Acme; sliced" that blank joins
    // the two around the entry, hence three blanks before "sliced"; at the start or end of a note
    // nothing of it remains.
    const NoteEntryCase cases[] = {
        {QStringLiteral("BRAND"), QStringLiteral("BRAND:Acme; fresh"), QStringLiteral("Acme"), QStringLiteral("fresh")},
        {QStringLiteral("brand"), QStringLiteral("fresh; BRAND:Acme; sliced"), QStringLiteral("Acme"),
         QStringLiteral("fresh;   sliced")},
        {QStringLiteral("BRAND"), QStringLiteral("HOW_MADE:fried; BRAND:DK;"), QStringLiteral("DK"),
         QStringLiteral("HOW_MADE:fried;")},
        // An entry needs its closing ";".
        {QStringLiteral("BRAND"), QStringLiteral("BRAND:Acme"), QString(), QStringLiteral("BRAND:Acme")},
        {QStringLiteral("BRAND"), QStringLiteral("no entries"), QString(), QStringLiteral("no entries")},
        {QStringLiteral("BRAND"), QStringLiteral("BRAND:;"), QString(), QString()},
    };
    for (const NoteEntryCase &c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        // Both results start with a text so that a call that leaves them alone is noticed: without
        // a match the value must be emptied and the rest must be the whole note.
        QString rest = QStringLiteral("left over");
        QString value = QStringLiteral("left over");
        FoodItemsGridEditor::TakeNoteEntry(c.tag, c.note, rest, value);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(NoteEntries, WritingAnEntryPutsItFirstAndAnEmptyValueRemovesIt)
{
    // The rest of the note gets a closing ";" as well. TakeNoteEntry does not find an entry that
    // lacks it.
    EXPECT_EQ(FoodItemsGridEditor::SetNoteEntry(QStringLiteral("BRAND"), QStringLiteral("Acme"), QStringLiteral("fresh")),
              QStringLiteral("BRAND:Acme; fresh;"));
    // The old entry is removed before the new one goes in front, also when its tag is written in
    // another case, so the note never holds two brands.
    EXPECT_EQ(FoodItemsGridEditor::SetNoteEntry(QStringLiteral("BRAND"), QStringLiteral("Best"),
                                                QStringLiteral("fresh; brand:Acme;")),
              QStringLiteral("BRAND:Best; fresh;"));
    // Removing adds no ";": the rest comes back as TakeNoteEntry leaves it.
    EXPECT_EQ(FoodItemsGridEditor::SetNoteEntry(QStringLiteral("BRAND"), QString(), QStringLiteral("BRAND:Acme; fresh")),
              QStringLiteral("fresh"));
    EXPECT_EQ(FoodItemsGridEditor::SetNoteEntry(QStringLiteral("BRAND"), QString(), QStringLiteral("fresh")),
              QStringLiteral("fresh"));
}

TEST(NoteEntries, OnlyOneDoubleColonGivesTheTextAfterIt)
{
    // An empty result has several causes: no "::", nothing after it, or more than one of them. A
    // caller cannot tell these apart by the result.
    EXPECT_EQ(FoodItemsGridEditor::TextAfterDoubleColon(QStringLiteral("toast::wholemeal")), QStringLiteral("wholemeal"));
    EXPECT_EQ(FoodItemsGridEditor::TextAfterDoubleColon(QStringLiteral("toast::")), QString());
    EXPECT_EQ(FoodItemsGridEditor::TextAfterDoubleColon(QStringLiteral("a::b::c")), QString());
    EXPECT_EQ(FoodItemsGridEditor::TextAfterDoubleColon(QStringLiteral("toast")), QString());
    EXPECT_EQ(FoodItemsGridEditor::TextAfterDoubleColon(QString()), QString());
}

TEST(Quantities, AmountAndMeasureJoinWithABlankButGramsDirectly)
{
    // Only "g", in either case, follows the number directly; "%" gets a blank like other measures.
    // When the amount or the measure is missing, the other stands alone without a stray blank.
    const std::tuple<QString, QString, QString> cases[] = {
        {QStringLiteral("2"), QStringLiteral("cup"), QStringLiteral("2 cup")},
        {QStringLiteral("100"), QStringLiteral("g"), QStringLiteral("100g")},
        {QStringLiteral("100"), QStringLiteral("G"), QStringLiteral("100G")},
        {QStringLiteral("2"), QString(), QStringLiteral("2")},
        {QString(), QStringLiteral("cup"), QStringLiteral("cup")},
        {QString(), QStringLiteral("100%"), QStringLiteral("100%")},
        {QStringLiteral("50"), QStringLiteral("%"), QStringLiteral("50 %")},
    };
    for (const auto &[amount, measure, joined] : cases)
        EXPECT_EQ(FoodItemsGridEditor::JoinQuantity(amount, measure), joined) << amount.toStdString();
}

TEST(Quantities, SplittingTakesTheLeadingNumberOnlyOnce)
{
    // The number may have a leading sign and a point or a comma as its decimal mark, which is kept
    // as written. In "2-3 cups" it ends at the "-", and what follows is the measure even though it
    // holds another digit. Both parts come back without outer blanks.
    const std::tuple<QString, QString, QString> cases[] = {
        {QStringLiteral(" 2.5 cups "), QStringLiteral("2.5"), QStringLiteral("cups")},
        {QStringLiteral("-1,5kg"), QStringLiteral("-1,5"), QStringLiteral("kg")},
        // A sign only leads.
        {QStringLiteral("2-3 cups"), QStringLiteral("2"), QStringLiteral("-3 cups")},
        {QStringLiteral("cup"), QString(), QStringLiteral("cup")},
    };
    for (const auto &[text, amount, measure] : cases) {
        QString a;
        QString m;
        FoodItemsGridEditor::SplitAmountAndMeasure(text, a, m);
        EXPECT_EQ(a, amount) << text.toStdString();
        EXPECT_EQ(m, measure) << text.toStdString();
    }
}

TEST_F(EditingGrid, ACellIsLikeItsNeighbourAboveOrBelowIgnoringCase)
{
    // Tea in row 3 differs from MILK above it and from the empty cell below. The empty cell in row
    // 4 is like no neighbour, whatever stands around it.
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk")}, GridRow{.food = QStringLiteral("MILK")},
                      GridRow{.food = QStringLiteral("Tea")}, GridRow{}});
    EXPECT_TRUE(FoodItemsGridEditor::IsSameAsNeighbour(cells(), 1, Column::Food)) << "the row below";
    EXPECT_TRUE(FoodItemsGridEditor::IsSameAsNeighbour(cells(), 2, Column::Food)) << "the row above";
    EXPECT_FALSE(FoodItemsGridEditor::IsSameAsNeighbour(cells(), 3, Column::Food));
    EXPECT_FALSE(FoodItemsGridEditor::IsSameAsNeighbour(cells(), 4, Column::Food)) << "an empty cell";
}

TEST_F(EditingGrid, TheSameFoodIsAnEarlierOrLaterFoodRowWithItsQuickListText)
{
    // A row counts as the same food when it has a food name and its quick-list text matches,
    // ignoring case. For "toast" these are rows 1, 3 and 6: rows 4 and 7 have no food name, and
    // rows 2 and 5 start with "- ".
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Bread"), .desc = QStringLiteral("toast")},
                      GridRow{.food = QStringLiteral("Butter"), .desc = QStringLiteral("- toast")},
                      GridRow{.food = QStringLiteral("Rye"), .desc = QStringLiteral("TOAST")},
                      GridRow{.desc = QStringLiteral("toast")},
                      GridRow{.desc = QStringLiteral("- toast")},
                      GridRow{.food = QStringLiteral("Bagel"), .desc = QStringLiteral("toast")},
                      GridRow{.desc = QStringLiteral("toast")}});
    // Upward the topmost match wins, row 1 and not the nearer row 3; downward it is the nearest,
    // so from row 1 the answer is 3 and not 6. The starting row itself needs no food name, as row
    // 4 shows.
    EXPECT_EQ(editor().FindSameFoodAbove(4), 1) << "the topmost";
    EXPECT_EQ(editor().FindSameFoodBelow(4), 6);
    EXPECT_EQ(editor().FindSameFoodBelow(1), 3) << "an ingredient row is no food row";
    EXPECT_EQ(editor().FindSameFoodAbove(1), -1);
    // Row 7 is the last one written; -1 stands for no match in both directions.
    EXPECT_EQ(editor().FindSameFoodBelow(7), -1) << "nothing below the used rows";
    EXPECT_EQ(editor().FindSameFoodAbove(5), -1) << "an ingredient row has none";
    EXPECT_EQ(editor().FindSameFoodBelow(5), -1);
}

TEST_F(EditingGrid, AFoodWithNoStoredQuestionsAsksOnlyWhatWasAdded)
{
    // Three things must hold before anything is asked: the row is below the heading row 0, has a
    // food name and is no addition. Row 1 alone meets them.
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Bread"), .desc = QStringLiteral("toast")},
                      GridRow{.food = QStringLiteral("Butter"), .desc = QStringLiteral("+ butter")},
                      GridRow{.desc = QStringLiteral("tea")}});
    EXPECT_EQ(editor().ProbeCategoriesText(1), QStringLiteral("Anything_Added"));
    EXPECT_EQ(editor().ProbeCategoriesText(2), QString()) << "an addition";
    EXPECT_EQ(editor().ProbeCategoriesText(3), QString()) << "no food name";
    EXPECT_EQ(editor().ProbeCategoriesText(0), QString());
}

} // namespace
} // namespace FoodGridEditingTest
