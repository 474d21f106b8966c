// The keys typed into the in-cell editor: the arrows leave the cell at the ends of
// the text (wrapping to the next or previous row) or move in an open list, Page
// keys move the food list by six, Tab goes back to the grid, Ctrl+Backspace
// deletes a word, Esc abandons the edit, and in the Freq column "/", "*" and "-"
// type the daily, weekly and monthly codes and go down a row.
#include "CellEditorSupport.h"

namespace FoodGridEditingTest {
namespace {

// Every test starts from the same two data rows: row 1 holds Toast, "2 slices" and the quick-list
// text "toast", row 2 holds Milk and "1 cup". Several expectations rest on these texts, such as
// the quantity that Esc must bring back and the search made for an empty food box, so a change
// here reaches far. The keys are handed straight to the editor's handlers, without window events.
class EditorKeys : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        grid->SetScreen(&screen);
        WriteRows(*grid, {GridRow{.food = QStringLiteral("Toast"), .qty = QStringLiteral("2 slices"),
                                  .desc = QStringLiteral("toast")},
                          GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("1 cup")}});
    }
    // The grid holds a bare pointer to screen, and screen is destroyed before the base part of the
    // fixture, so the grid has to let go of it first.
    void TearDown() override { grid->SetScreen(nullptr); }
    // The handler changes key in place, and the result tells what became of it: 0 means the editor
    // used the key up, the unchanged code means the text box still gets it.
    int KeyDown(int key, int shift = 0)
    {
        editor().FIGridEditCtrl_KeyDown(key, shift);
        return key;
    }
    // Works as KeyDown does, but the handler may also put another character in place of the one
    // typed: "/" comes back as "D" in the Freq column.
    int KeyPress(QChar character)
    {
        int code = character.unicode();
        editor().FIGridEditCtrl_KeyPress(code);
        return code;
    }
    // The column is x and the row is y, so QPoint(Column::Note, 1) is the Note cell of row 1.
    QPoint Cursor() const { return QPoint(grid->Model().Col(), grid->Model().Row()); }
    FixedCellScreen screen;
};

TEST_F(EditorKeys, RightAndLeftLeaveTheCellOnlyAtTheEndsOfTheText)
{
    Edit(1, Column::Description, QStringLiteral("toast"));
    // A caret after "to", with nothing selected, has text on both sides, so neither arrow may
    // leave the cell.
    editor().EditBox().SetSelection(2, 0);
    EXPECT_EQ(KeyDown(VirtualKey::Right), VirtualKey::Right) << "inside the text the caret moves";
    EXPECT_EQ(KeyDown(VirtualKey::Left), VirtualKey::Left);
    EXPECT_EQ(Cursor(), QPoint(Column::Description, 1));

    // Position 5 is the length of "toast", so Right has no text left to cross and goes on to the
    // Food column.
    editor().EditBox().SetSelection(5, 0);
    EXPECT_EQ(KeyDown(VirtualKey::Right, ShiftState::Shift), 0) << "Shift changes nothing";
    EXPECT_EQ(Cursor(), QPoint(Column::Food, 1));
}

TEST_F(EditorKeys, RightFromTheLastShownColumnWrapsToTheNextRowAndLeftBack)
{
    // In an empty box the caret is at the start and at the end at once, so a single arrow in
    // either direction leaves the cell.
    Edit(1, Column::Note, QString());
    EXPECT_EQ(KeyDown(VirtualKey::Right), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Day, 2)) << "columns 1 to 6 and the nutrient column are hidden";

    editor().HideEditBox();
    Edit(2, Column::Day, QString());
    EXPECT_EQ(KeyDown(VirtualKey::Left), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Note, 1));

    editor().HideEditBox();
    Edit(2, Column::Quantity, QStringLiteral("2"));
    editor().MeasuresList().setVisible(true);
    EXPECT_EQ(KeyDown(VirtualKey::Right), VirtualKey::Right) << "with a list open the arrows stay in the text";
    EXPECT_EQ(Cursor(), QPoint(Column::Quantity, 2));
}

TEST_F(EditorKeys, LeftNeverLandsOnAHiddenColumnThatKeepsItsWidth)
{
    // The column is hidden by its flag while its width stays above 0, which the ASSERT makes sure
    // of. A search for the next column that looked only at widths would stop on Freq; Left has to
    // pass over it to Quantity.
    grid->SetColumnVisible(Column::Freq, false, -1);
    ASSERT_GT(cells().ColWidth(Column::Freq), 0);
    Edit(1, Column::Note, QString());
    EXPECT_EQ(KeyDown(VirtualKey::Left), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Quantity, 1));
}

TEST_F(EditorKeys, UpAndDownWithoutAListLeaveTheCellByARow)
{
    Edit(2, Column::Note, QStringLiteral("n"));
    EXPECT_EQ(KeyDown(VirtualKey::Up), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Note, 1));
    EXPECT_GE(screen.focusCalls, 1) << "the grid has the focus back";
    editor().HideEditBox();
    Edit(1, Column::Note, QStringLiteral("n"));
    // On the first data row Up is still used up, though the cursor has nowhere to go.
    EXPECT_EQ(KeyDown(VirtualKey::Up), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Note, 1)) << "never onto the caption row";
    editor().HideEditBox();
    Edit(1, Column::Note, QStringLiteral("n"));
    EXPECT_EQ(KeyDown(VirtualKey::Down), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Note, 2));
}

TEST_F(EditorKeys, TheArrowAndPageKeysMoveInTheFoodList)
{
    auto list = std::make_shared<CountedFoodList>(9);
    editor().SetFoodList(list);
    Edit(1, Column::Food, QString());
    ASSERT_TRUE(list->Visible());
    ASSERT_EQ(list->ListIndex(), -1);

    struct Step {
        int key;
        int32_t index;
    };
    // Each step starts from the index the one before left, so their order matters. Page Down goes
    // from 0 to 6, and then 12 is held at 9; Page Up goes from 9 to 3, and then -3 is held at 0.
    const Step steps[] = {
        {VirtualKey::Down, 1},     // from nothing to the first food
        {VirtualKey::Down, 2},     {VirtualKey::Up, 1},       {VirtualKey::Up, 0},       {VirtualKey::Up, 0},
        {VirtualKey::PageDown, 6}, {VirtualKey::PageDown, 9}, // past the end: the last entry
        {VirtualKey::Down, 9},     {VirtualKey::PageUp, 3},   {VirtualKey::PageUp, 0},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(KeyDown(s.key), 0) << s.key;
        EXPECT_EQ(list->ListIndex(), s.index) << s.key;
    }
    EXPECT_EQ(Cursor(), QPoint(Column::Food, 1)) << "the keys never reach the grid";
    EXPECT_TRUE(editor().IsEditing());
}

TEST_F(EditorKeys, PageKeysAreDiscardedWithoutAList)
{
    Edit(1, Column::Note, QStringLiteral("n"));
    EXPECT_EQ(KeyDown(VirtualKey::PageDown), 0);
    EXPECT_EQ(KeyDown(VirtualKey::PageUp), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Note, 1));
}

TEST_F(EditorKeys, TheArrowsMoveInTheMeasuresListOrLeaveItsButtonsOnlyWithSomethingToCommit)
{
    Edit(2, Column::Quantity, QString());
    GridMeasuresList &measures = editor().MeasuresList();
    ASSERT_TRUE(measures.Visible());
    // With nothing selected the first Down lands on entry 0 here, whereas in the food list it
    // lands on 1.
    measures.setListIndex(-1);
    EXPECT_EQ(KeyDown(VirtualKey::Down), 0);
    EXPECT_EQ(measures.ListIndex(), 0);
    EXPECT_EQ(KeyDown(VirtualKey::Down), 0);
    EXPECT_EQ(measures.ListIndex(), 1);
    EXPECT_EQ(KeyDown(VirtualKey::Up), 0);
    EXPECT_EQ(measures.ListIndex(), 0);

    // Shown as buttons, the list no longer takes the arrows: they leave the cell, but only when
    // the text can be committed. "2" has no measure and holds the cursor in row 2, while "=[a]"
    // lets Up go to row 1.
    measures.setIsButtonStyle(true);
    measures.setListIndex(-1);
    editor().EditBox().SetText(QStringLiteral("2"));
    EXPECT_EQ(KeyDown(VirtualKey::Down), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Quantity, 2)) << "a plain number waits for its measure";
    EXPECT_EQ(KeyDown(VirtualKey::Up), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Quantity, 2));

    editor().EditBox().SetText(QStringLiteral("=[a]"));
    EXPECT_EQ(KeyDown(VirtualKey::Up), 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Quantity, 1));
}

TEST_F(EditorKeys, TypingALetterTurnsTheMeasuresButtonsIntoTheList)
{
    Edit(2, Column::Quantity, QStringLiteral("2"));
    editor().MeasuresList().setIsButtonStyle(true);
    EXPECT_EQ(KeyPress(QLatin1Char('5')), int('5'));
    EXPECT_TRUE(editor().MeasuresList().IsButtonStyle()) << "a digit keeps the buttons";
    EXPECT_EQ(KeyPress(QLatin1Char('C')), int('C')) << "the letter is typed";
    EXPECT_FALSE(editor().MeasuresList().IsButtonStyle());
}

TEST_F(EditorKeys, CtrlBackspaceDeletesAWordThenItsSeparatorsThenTheWordBefore)
{
    Edit(1, Column::Note, QStringLiteral("apple, pie"));
    // The caret starts at the end. The first press takes "pie", the second the comma and blank,
    // the third "apple", so the caret goes to 7, 5 and 0.
    const char *expected[] = {"apple, ", "apple", ""};
    for (const char *text : expected) {
        EXPECT_EQ(KeyDown(VirtualKey::Back, ShiftState::Ctrl), 0);
        EXPECT_EQ(editor().EditBox().Text(), QString::fromLatin1(text));
        EXPECT_EQ(editor().EditBox().SelStart(), int32_t(qstrlen(text))) << "the caret where the deletion was";
    }
    EXPECT_EQ(KeyPress(QChar(127)), 0) << "the character Ctrl+Backspace types is dropped";
    EXPECT_EQ(KeyDown(VirtualKey::Back), VirtualKey::Back) << "without Ctrl the box deletes one character";
}

TEST_F(EditorKeys, CtrlBackspaceKeepsAtMost100CharactersAfterTheCaret)
{
    const QString longText = QString(120, QLatin1Char('x'));
    Edit(1, Column::Note, longText);
    // There is no word before a caret at 0, yet the key still cuts the text after it from 120
    // characters to 100.
    editor().EditBox().SetSelection(0, 0);
    KeyDown(VirtualKey::Back, ShiftState::Ctrl);
    EXPECT_EQ(editor().EditBox().Text(), QString(100, QLatin1Char('x')));
    editor().HideEditBox();

    Edit(2, Column::Note, QStringLiteral("ham, cheese and bread"));
    // Only the ", " before the caret goes, as separators are a step of their own. The 16
    // characters after it are under the limit and close up to "ham", with the caret at 3.
    editor().EditBox().SetSelection(5, 0); // after the comma and the blank
    KeyDown(VirtualKey::Back, ShiftState::Ctrl);
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("hamcheese and bread"));
    EXPECT_EQ(editor().EditBox().SelStart(), 3);
}

TEST_F(EditorKeys, InTheFreqColumnTheShortcutsTypeTheirCodesAndGoDown)
{
    SyntheticKeys keys(editor());
    Edit(1, Column::Freq, QString());
    EXPECT_EQ(KeyPress(QLatin1Char('/')), int('D'));
    EXPECT_EQ(KeyPress(QLatin1Char('*')), int('W'));
    EXPECT_EQ(KeyPress(QLatin1Char('-')), int('M'));
    // One Down for each shortcut; the Note column below must leave this count at 3.
    EXPECT_EQ(keys.downs, 3);
    editor().HideEditBox();

    Edit(1, Column::Note, QString());
    for (QChar ch : {QLatin1Char('/'), QLatin1Char('*'), QLatin1Char('-')})
        EXPECT_EQ(KeyPress(ch), int(ch.unicode())) << "typed as they are elsewhere";
    EXPECT_EQ(keys.downs, 3);
}

TEST_F(EditorKeys, TabGoesBackToTheGridAsAKeyTheGridHandles)
{
    SyntheticKeys keys(editor());
    Edit(1, Column::Note, QStringLiteral("n"));
    EXPECT_EQ(KeyDown(VirtualKey::Tab), 0);
    EXPECT_EQ(keys.tabs, 1);
    EXPECT_EQ(KeyPress(QChar(VirtualKey::Tab)), 0);
    // A press of Tab can arrive both as a key and as a character. Were the character passed on as
    // well, the grid would get two Tabs for one press.
    EXPECT_EQ(keys.tabs, 1) << "a Tab character only hands the focus back";
}

TEST_F(EditorKeys, EscAbandonsTheEditAndClosesEveryPopup)
{
    Edit(1, Column::Quantity, QStringLiteral("9"));
    // The food list and the calendar are opened by hand over a Quantity cell, so Esc has to close
    // popups that belong to other columns too.
    editor().FoodList().setVisible(true);
    editor().Calendar().setVisible(true);
    EXPECT_EQ(KeyPress(QChar(VirtualKey::Escape)), 0);
    EXPECT_EQ(cells().TextMatrix(1, Column::Quantity), QStringLiteral("2 slices"));
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_FALSE(editor().EditBox().Visible());
    EXPECT_FALSE(editor().FoodList().Visible());
    EXPECT_FALSE(editor().MeasuresList().Visible());
    EXPECT_FALSE(editor().Calendar().Visible());
    EXPECT_GE(screen.focusCalls, 1);
}

TEST_F(EditorKeys, TypingNarrowsTheOpenList)
{
    auto list = std::make_shared<CountedFoodList>(2);
    editor().SetFoodList(list);
    Edit(1, Column::Food, QString());
    // "toast" is the quick-list text SetUp gave row 1.
    EXPECT_EQ(list->Filter(), QStringLiteral("toast")) << "an empty box searches the quick-list text";
    // The count is taken after the opening search, so that only searches caused by typing show up
    // in the comparison.
    const int searches = list->filterSets;
    // The blanks around the word are ignored, which leaves the filter already in force.
    editor().EditBox().SetText(QStringLiteral(" toast "));
    editor().FIGridEditCtrl_Change();
    EXPECT_EQ(list->filterSets, searches) << "the same words search nothing again";
    editor().EditBox().SetText(QStringLiteral("brown bread"));
    editor().FIGridEditCtrl_Change();
    EXPECT_EQ(list->Filter(), QStringLiteral("brown bread"));
    editor().HideEditBox();

    Edit(2, Column::Quantity, QStringLiteral("1 cup"));
    // The amount is split off before the list is narrowed: "2 tb" searches for "tb", not for the
    // whole text.
    editor().EditBox().SetText(QStringLiteral("2 tb"));
    editor().FIGridEditCtrl_Change();
    EXPECT_EQ(editor().MeasuresList().Filter(), QStringLiteral("tb"));
}

} // namespace
} // namespace FoodGridEditingTest
