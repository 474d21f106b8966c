// Which changes reload the document list: another folder, or an all-folders
// view each time; a document changed in the shown folder (or anywhere while all
// folders show), never one the list changes itself; the deferred reload goes
// back to the folder last asked for.
#include "dbadmin/browser/DocumentListRules.h"

#include <gtest/gtest.h>

namespace {

using namespace DocumentList;

// One call on RefreshRules, so that a whole sequence of calls can be written as a table row.
struct Step {
    enum Kind { FolderID, SetFolder, DocumentChangedIn, Apply } kind;
    // A folder id, or -1 or -2 for the views over all folders; Apply ignores it and the table
    // writes 0.
    int32_t value;
    // The expected return value, true when the call asks for a reload; the other two kinds leave
    // it unread.
    bool schedules; // for FolderID and DocumentChangedIn
};

struct RulesCase {
    const char *name;
    std::vector<Step> steps;
    // The folder RefreshRules reports after the last step, whether or not that step was an Apply.
    int32_t shownAtEnd;
};

class ReloadRules : public ::testing::TestWithParam<RulesCase> {};

// Plays the steps on one RefreshRules object, so each expectation depends on all the steps before
// it. Failure messages give the step counted from 0.
TEST_P(ReloadRules, ScheduleAndShow)
{
    const RulesCase &c = GetParam();
    RefreshRules rules;
    int i = 0;
    for (const Step &step : c.steps) {
        switch (step.kind) {
        case Step::FolderID: EXPECT_EQ(rules.SetFolderID(step.value), step.schedules) << c.name << " step " << i; break;
        case Step::SetFolder: rules.SetFolder(step.value); break;
        case Step::DocumentChangedIn:
            EXPECT_EQ(rules.DocumentChanged(step.value), step.schedules) << c.name << " step " << i;
            break;
        case Step::Apply: rules.ApplyPendingFolder(); break;
        }
        ++i;
    }
    EXPECT_EQ(rules.FolderID(), c.shownAtEnd) << c.name;
}

// In "back to the pending folder", 3 is asked for and applied, SetFolder puts 5 in its place, and
// the next Apply returns to 3: Apply follows SetFolderID, not SetFolder. "hidden too each time"
// has no Apply and still expects -2 at the end. A changed document's folder of -1 means the
// document is gone; it matches no single folder such as 20, but reloads a view over all folders.
INSTANTIATE_TEST_SUITE_P(
    Table, ReloadRules,
    ::testing::Values(
        RulesCase{"same folder twice", {{Step::FolderID, 20, true}, {Step::Apply, 0, false}, {Step::FolderID, 20, false}}, 20},
        RulesCase{"all folders each time", {{Step::FolderID, -1, true}, {Step::Apply, 0, false}, {Step::FolderID, -1, true}}, -1},
        RulesCase{"hidden too each time", {{Step::FolderID, -2, true}, {Step::FolderID, -2, true}}, -2},
        RulesCase{"three changes, the last shows",
                  {{Step::FolderID, 20, true}, {Step::FolderID, 21, true}, {Step::FolderID, 22, true}, {Step::Apply, 0, false}},
                  22},
        RulesCase{"back to the pending folder",
                  {{Step::FolderID, 3, true}, {Step::Apply, 0, false}, {Step::SetFolder, 5, false}, {Step::Apply, 0, false}},
                  3},
        RulesCase{"a save in the shown folder", {{Step::FolderID, 20, true}, {Step::Apply, 0, false}, {Step::DocumentChangedIn, 20, true}}, 20},
        RulesCase{"a save elsewhere", {{Step::FolderID, 20, true}, {Step::Apply, 0, false}, {Step::DocumentChangedIn, 21, false}}, 20},
        RulesCase{"a save anywhere under all folders", {{Step::FolderID, -1, true}, {Step::Apply, 0, false}, {Step::DocumentChangedIn, 21, true}}, -1},
        RulesCase{"a document gone under all folders", {{Step::FolderID, -2, true}, {Step::Apply, 0, false}, {Step::DocumentChangedIn, -1, true}}, -2},
        RulesCase{"a document gone from a folder", {{Step::FolderID, 20, true}, {Step::Apply, 0, false}, {Step::DocumentChangedIn, -1, false}}, 20}));

// The same change in folder 20 is reported twice, first with the flag set and then without it. The
// second answer must be true, which shows that the flag only mutes notices and does not lose the
// shown folder.
TEST(ReloadRules, TheListsOwnChangesAreNotNoticed)
{
    RefreshRules rules;
    rules.SetFolderID(20);
    rules.ApplyPendingFolder();
    rules.ignoreDocumentChanged = true;
    EXPECT_FALSE(rules.DocumentChanged(20));
    rules.ignoreDocumentChanged = false;
    EXPECT_TRUE(rules.DocumentChanged(20));
}

// Two conditions must hold together: the display is the name alone and a single folder is shown,
// so -1 and -2 refuse even with kNameOnly. A new name needs something other than blanks, but
// blanks around it do not rule it out.
TEST(RenameRule, OnlyWhereTheTextIsTheBareName)
{
    EXPECT_TRUE(CanRename(kNameOnly, 20));
    EXPECT_FALSE(CanRename(kNameAndId, 20));
    EXPECT_FALSE(CanRename(kIdAndName, 20));
    EXPECT_FALSE(CanRename(kNameOnly, -1));
    EXPECT_FALSE(CanRename(kNameOnly, -2));
    EXPECT_FALSE(AcceptsNewName(QStringLiteral("   ")));
    EXPECT_TRUE(AcceptsNewName(QStringLiteral(" Apple tart ")));
}

// What stays and what is selected after Delete over five items "1".."5".
struct DeletionCase {
    const char *name;
    std::vector<int32_t> selectedIds;
    // Counted from 0, while ids start at 1: id 4 is in row 3.
    int currentRow;
    bool forGood;
    // Ids whose deletion the callback turns down. Each must also be in selectedIds, because the
    // expected removal count is the difference of the two sizes.
    std::vector<int32_t> refused;
    std::vector<int32_t> remaining;
    // A row in the remaining list, not in the original one; nullopt when no item is left to
    // select.
    std::optional<int> selectRow;
};

class DeletionSelection : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(DeletionSelection, RemovesAndSelects)
{
    const DeletionCase &c = GetParam();
    // Ids run in row order, so an id is its row plus 1, and an item is marked selected when the
    // case lists its id.
    std::vector<ListedItem> items;
    for (int32_t id = 1; id <= 5; ++id)
        items.push_back({id, std::find(c.selectedIds.begin(), c.selectedIds.end(), id) != c.selectedIds.end()});
    std::vector<int32_t> asked;
    // Stands in for the real deletion: it notes each id it is asked about and returns false for a
    // refused one, which then has to stay in the list.
    const DeletionOutcome outcome = RunDeletion(items, c.currentRow, c.forGood, [&](int32_t id) {
        asked.push_back(id);
        return std::find(c.refused.begin(), c.refused.end(), id) == c.refused.end();
    });
    std::vector<int32_t> remaining;
    for (const ListedItem &item : outcome.remaining)
        remaining.push_back(item.id);
    // Every selected item is asked about once, in list order, and a refusal does not stop the ones
    // after it. The table must therefore give selectedIds in ascending order.
    EXPECT_EQ(asked, c.selectedIds) << c.name;
    EXPECT_EQ(remaining, c.remaining) << c.name;
    EXPECT_EQ(outcome.selectRow, c.selectRow) << c.name;
    EXPECT_EQ(outcome.removed, static_cast<int>(c.selectedIds.size() - c.refused.size())) << c.name;
}

// The first two cases differ only in forGood: with id 4 gone from row 3, a move selects row 2 (id
// 3), while deleting for good selects row 3, now id 5. A move does not step back from every row:
// "second moved" stays on row 1, now id 3. Deleting the last item for good leaves four rows, so
// row 4 becomes 3. With 2, 3 and 4 selected and 3 refused, the remaining items are 1, 3, 5 and row
// 1 is the refused item.
INSTANTIATE_TEST_SUITE_P(
    Table, DeletionSelection,
    ::testing::Values(DeletionCase{"fourth moved", {4}, 3, false, {}, {1, 2, 3, 5}, 2},
                      DeletionCase{"fourth deleted for good", {4}, 3, true, {}, {1, 2, 3, 5}, 3},
                      DeletionCase{"second moved", {2}, 1, false, {}, {1, 3, 4, 5}, 1},
                      DeletionCase{"last deleted for good", {5}, 4, true, {}, {1, 2, 3, 4}, 3},
                      DeletionCase{"three for good, one refused", {2, 3, 4}, 2, true, {3}, {1, 3, 5}, 1},
                      DeletionCase{"two moved, the current refused", {1, 2}, 0, false, {1}, {1, 3, 4, 5}, 0},
                      DeletionCase{"none allowed: the selection stays", {4, 5}, 4, false, {4, 5}, {1, 2, 3, 4, 5}, 4},
                      DeletionCase{"all five moved", {1, 2, 3, 4, 5}, 0, false, {}, {}, std::nullopt}));

// The name appears only when the count is 1; with 3 the same name is passed and the text gives the
// count instead. The whole text is compared, including the \r\n breaks and the blank before the
// first one.
TEST(DeletionQuestions, OneItemOrAll)
{
    EXPECT_EQ(MoveToDeletedItemsQuestion(1, QStringLiteral("Apple pie")),
              QStringLiteral("Are you sure you want to delete \r\nApple pie?"));
    EXPECT_EQ(MoveToDeletedItemsQuestion(3, QStringLiteral("Apple pie")),
              QStringLiteral("Are you sure you want to delete all 3 items?"));
    EXPECT_EQ(DeleteForGoodQuestion(1, QStringLiteral("Apple pie")),
              QStringLiteral("Are you sure you want to permanently delete \r\nApple pie?\r\n\r\n"
                             "Note: You cannot undo this action."));
    EXPECT_EQ(DeleteForGoodQuestion(3, QStringLiteral("Apple pie")),
              QStringLiteral("Are you sure you want to permanently delete all 3 items?\r\n\r\n"
                             "Note: You cannot undo this action."));
}

// Rows count from 0 and the tip from 1, so row 3 reads as 4. Without a row the tip is empty;
// QString() compares equal to any empty string, null or not.
TEST(PositionTip, FourOfTwelve)
{
    EXPECT_EQ(PositionTip(3, 12), QStringLiteral("4 of 12"));
    EXPECT_EQ(PositionTip(std::nullopt, 12), QString());
}

} // namespace
