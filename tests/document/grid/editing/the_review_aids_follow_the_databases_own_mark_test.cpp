// In a database marked for post-interview review the grid checks its rows again
// after a load and after every commit, paste, delete, row-kind change, undo,
// redo and inserted row, offers the "PIP Warnings" submenu, and asks no answer
// in the respondent's words; in any other database none of this happens.
#include "ReviewGridFixture.h"

#include <functional>

namespace FoodGridEditingTest {
namespace {

using Menu = FoodItemsGridEditor::MenuToPop;

// A dialog that only counts how often it was shown.
class CountingDialog : public GridVerbatimDialog {
public:
    int shown = 0;
    // Leaves the text and the cancelled state untouched, so the count is all a test can learn from
    // it.
    void ShowModal() override { ++shown; }
};

// The edits of the rows, in order, and the warnings a marked database has after each.
struct RowEdit {
    const char *what;
    std::function<void()> run;
    // The whole list after the step, not just what it added. An entry reads row:column=value, so
    // "2:16=1" is the value 1 in column 16, the Note, of row 2.
    QStringList warnings;
};

// The same rows edited in turn; Base gives the database, marked or not.
template <typename Base>
class ReviewedEdits : public Base {
protected:
    // The base is a template parameter, so its members are reached through "this->"; without it
    // the compiler would not look for them there.
    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure())
            return;
        clipboard = std::make_shared<TestClipboard>();
        this->edit().SetClipboard(clipboard);
        // Row 1 starts with a note that gives a warning once the rows are checked, and row 2
        // starts without a note.
        this->WriteReviewRows({{"Tea", "Tea,Black", "1 cup", "see above"}, {"milk", "Milk,Cow", "1 cup"}});
    }

    // The steps run once each and in this order, because every list of warnings builds on the
    // edits before it: the undo and the redo act on the row-kind change, and the last two steps
    // count on the rows it left.
    QVector<RowEdit> Steps()
    {
        FoodItemsGridEditor &e = this->edit();
        return {
            {"a load",
             [this] {
                 // The rows are written to the document first, since the second call loads them
                 // back from it, and that load is the one that checks them.
                 this->view->Update(this->docControl, true);
                 this->view->Update(this->docControl);
             },
             {"1:16=1"}},
            {"a commit",
             [this, &e] {
                 this->Place(2, Column::Note);
                 e.BeginCellEdit(QStringLiteral("next one"), false);
                 e.CommitCellEdit(false);
             },
             {"1:16=1", "2:16=1"}},
            {"a paste",
             [this, &e] {
                 // Row 3 has no food, and the note pasted there gives the value 2, where the notes
                 // on the two foods give 1.
                 clipboard->text = QStringLiteral("hot");
                 this->Place(3, Column::Note);
                 e.EditPaste();
             },
             {"1:16=1", "2:16=1", "3:16=2"}},
            {"a delete",
             [this, &e] {
                 // Empties the note but keeps the row, so the warnings on rows 2 and 3 keep their
                 // numbers.
                 this->Place(1, Column::Note);
                 e.EditDelete();
             },
             {"2:16=1", "3:16=2"}},
            {"a row-kind change",
             [this, &e] {
                 // The milk becomes an ingredient, but the new warning falls on the Tea in row 1
                 // above it.
                 this->Place(2, Column::Description);
                 e.SetSelectionAsIngredients();
             },
             {"1:11=4", "2:16=1", "3:16=2"}},
            {"an undo", [&e] { e.EditUndo(); }, {"2:16=1", "3:16=2"}},
            {"a redo", [&e] { e.EditRedo(); }, {"1:11=4", "2:16=1", "3:16=2"}},
            {"a row deleted",
             [this, &e] {
                 this->Place(3, Column::Food);
                 e.EditDeleteRow();
             },
             {"1:11=4", "2:16=1"}},
            {"a row inserted",
             [this, &e] {
                 // The new row pushes the milk from row 2 to 3 and parts it from the Tea: the
                 // warning on row 1 goes, and the ingredient gets one of its own, "3:11=128",
                 // beside the one for its note.
                 this->Place(2, Column::Food);
                 e.EditInsert();
             },
             {"3:11=128", "3:16=1"}},
        };
    }

    std::shared_ptr<TestClipboard> clipboard;
};

using MarkedEdits = ReviewedEdits<ReviewGrid>;
using UnmarkedEdits = ReviewedEdits<UnmarkedReviewGrid>;

TEST_F(MarkedEdits, TheRowsAreCheckedAgainAfterEveryChange)
{
    // Writing the rows in SetUp does not check them, although row 1 already holds a note that
    // gives a warning.
    EXPECT_TRUE(Warnings().isEmpty()) << "nothing has run yet";
    for (const RowEdit &step : Steps()) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(Warnings(), step.warnings);
    }
    // The ingredient moved down a row, its shading and colour with it.
    EXPECT_EQ(cells().CellBackColor(3, Column::Note), QColor(222, 222, 222));
    EXPECT_EQ(cells().CellForeColor(3, Column::Description), QColor(100, 0, 0));
    // The inserted row is painted white and does not keep the shading of the ingredient that stood
    // there.
    EXPECT_EQ(cells().CellBackColor(2, Column::Note), QColor(255, 255, 255));
}

// Runs the same edits as the marked database, so the mark is the only difference between the two
// results.
TEST_F(UnmarkedEdits, NoChangeChecksTheRows)
{
    QStringList &messages = CollectStatus();
    for (const RowEdit &step : Steps()) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_TRUE(Warnings().isEmpty());
    }
    // A default QColor means that no colour was ever set, unlike the white that a check gives a
    // plain row.
    EXPECT_EQ(cells().CellBackColor(3, Column::Note), QColor());
    EXPECT_EQ(cells().CellForeColor(3, Column::Description), QColor());
    // The list is a live reference, so it is emptied to leave only the message from F9.
    messages.clear();
    int key = 120; // F9
    view->UserControl_KeyDown(key, 0);
    EXPECT_EQ(messages, QStringList{"No warnings."});
}

// F9 tells two states apart: "No warnings." before the rows have been checked at all, and "No more
// warnings." once a check has run, even if it found nothing.
TEST_F(ReviewGrid, ALoadBeforeAnyEditIsARun)
{
    QStringList &messages = CollectStatus();
    int key = 120; // F9
    view->UserControl_KeyDown(key, 0);
    EXPECT_EQ(messages, QStringList{"No warnings."});
    view->Update(docControl);
    messages.clear();
    view->UserControl_KeyDown(key, 0);
    EXPECT_EQ(messages, QStringList{"No more warnings."}) << "an empty record has none, but has been checked";
}

TEST_F(ReviewGrid, TheEditMenuOffersTheWarningsSubmenu)
{
    WriteReviewRows(
        {{"Tea", "Tea,Black", "", "see above"}, {"Tea", "Tea,Green", "", "hot $$ok"}, {"Tea", "Tea,Herbal"}});
    // Runs the check by hand, because writing the rows does not, and the menu's state depends on
    // the warnings found.
    edit().UpdatePIPWarnings(1, -1);
    // Resolving needs a warning in the very cell, while the resolved toggle needs one anywhere in
    // the row or a row already marked "$$ok". Row 3 has neither, so both are disabled there.
    const struct {
        int32_t row, col;
        bool resolveEnabled, resolvedEnabled, resolvedChecked;
    } cases[] = {
        {1, Column::Note, true, true, false},
        {1, Column::Food, false, true, false}, // a warning elsewhere in the row
        {2, Column::Food, false, true, true},  // resolved, with no warning
        {3, Column::Food, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ":" << c.col);
        Place(c.row, c.col);
        EXPECT_EQ(edit().FoodItemsGrid_MouseUp(2, 0, c.row, c.col), Menu::Edit);
        for (const char *shown : {"PIPWarningsMenu", "PIPSep", "PIPShowAsResolvedToggle"})
            EXPECT_TRUE(MenuItemOf(*view, shown).visible) << shown;
        EXPECT_EQ(MenuItemOf(*view, "PIPResolveCmd").enabled, c.resolveEnabled);
        EXPECT_EQ(MenuItemOf(*view, "PIPShowAsResolvedToggle").enabled, c.resolvedEnabled);
        EXPECT_EQ(MenuItemOf(*view, "PIPShowAsResolvedToggle").checked, c.resolvedChecked);
        EXPECT_TRUE(MenuItemOf(*view, "PIPFollowupToggle").enabled);
    }
}

// Uses a note that gives a warning in a marked database. The Edit menu still opens; only the
// review entries are hidden.
TEST_F(UnmarkedReviewGrid, TheEditMenuHidesTheWarningsSubmenu)
{
    WriteReviewRows({{"Tea", "Tea,Black", "", "see above"}});
    Place(1, Column::Note);
    EXPECT_EQ(edit().FoodItemsGrid_MouseUp(2, 0, 1, Column::Note), Menu::Edit);
    for (const char *hidden : {"PIPWarningsMenu", "PIPSep", "PIPShowAsResolvedToggle"})
        EXPECT_FALSE(MenuItemOf(*view, hidden).visible) << hidden;
}

TEST_F(ReviewGrid, NoAnswerInTheRespondentsWordsIsAsked)
{
    auto dialog = std::make_shared<CountingDialog>();
    edit().SetVerbatimDialog(dialog);
    bool cancelled = true;
    // The entry that was passed in comes back unchanged as the answer, without the HOW_MADE tag
    // added to it.
    EXPECT_EQ(edit().AskVerbatimResponse(QStringLiteral("How was it made?"), QStringLiteral("BRAND:Acme"),
                                         QStringLiteral("HOW_MADE"), true, cancelled),
              QStringLiteral("BRAND:Acme"));
    EXPECT_EQ(dialog->shown, 0);
}

// The counterpart of the test above: the same call in an unmarked database does show the dialog,
// once.
TEST_F(UnmarkedReviewGrid, AnAnswerInTheRespondentsWordsIsAsked)
{
    auto dialog = std::make_shared<CountingDialog>();
    edit().SetVerbatimDialog(dialog);
    bool cancelled = true;
    edit().AskVerbatimResponse(QStringLiteral("How was it made?"), QStringLiteral("BRAND:Acme"),
                               QStringLiteral("HOW_MADE"), true, cancelled);
    EXPECT_EQ(dialog->shown, 1);
}

} // namespace
} // namespace FoodGridEditingTest
