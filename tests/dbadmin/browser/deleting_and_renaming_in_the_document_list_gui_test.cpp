// Delete and Rename from the document list as a user gives them: the questions
// for one item or several, what is moved to the deleted items or deleted for
// good, what gets selected afterwards, the documents the database refuses to
// let go, and renaming in place where the item shows the bare name.
#include "DocumentListWidgetSupport.h"

#include "session/DBClass.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace DeletingAndRenamingTest {
namespace {

using namespace DocumentListTest;
using SessionTest::Boxes;

// Drives the document list with clicks and keys over a test database and compares the outcome in
// up to four places: the message boxes caught by Boxes, the rows of the Documents table, the texts
// left in the list, and the UserAction signals in actions_. A deletion test shows a folder,
// selects rows, creates its Boxes before giving the command, then checks. The first signal
// argument tells what happened: 1 for a rename, 3 for deleting for good, 4 for a move to the
// deleted items. The parameterised fixtures derive from this one and share its spy and helpers.
class DeleteAndRename : public DocumentListWidgetTest {
protected:
    void SetUp() override
    {
        DocumentListWidgetTest::SetUp();
        // The spy counts from here on, so nothing the base set-up causes is in it. Tests that
        // expect a count of 1 or 0 also rely on showing a folder and clicking rows sending no
        // UserAction.
        actions_ = std::make_unique<QSignalSpy>(&view_, &DocumentsView::UserAction);
    }
    void selectRows(std::initializer_list<int> rows)
    {
        bool first = true;
        for (int row : rows) {
            // The plain first click replaces any earlier selection and the Ctrl clicks add to it.
            // The row given last ends up current, so {1, 0} and {0, 1} select the same rows but
            // differ in the current one.
            ClickRow(view_, row, first ? Qt::KeyboardModifiers() : Qt::ControlModifier);
            first = false;
        }
    }
    // The edit box hands its text over once the event loop runs.
    void commitEdit()
    {
        // Needs an open edit box, since editor() is null without one; callers assert editing()
        // first.
        QTest::keyClick(editor(), Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_FALSE(editing());
    }
    QLineEdit *editor() { return DocsOf(view_)->findChild<QLineEdit *>(); }
    // A closed editor may be gone or just hidden, and both count as not editing. The null test has
    // to come first.
    bool editing() { return editor() && editor()->isVisible(); }
    QString nameOf(int32_t id)
    {
        const QStringList names =
            column(QStringLiteral("SELECT Name FROM Documents WHERE ID=") + QString::number(id), QStringLiteral("Name"));
        // A missing row reads as "<gone>", which is how exists() tells a document deleted for good
        // from one merely moved: the moved one keeps its row and name.
        return names.isEmpty() ? QStringLiteral("<gone>") : names.front();
    }
    bool exists(int32_t id) { return nameOf(id) != QStringLiteral("<gone>"); }

    std::unique_ptr<QSignalSpy> actions_;
};

TEST_F(DeleteAndRename, OneDocumentGoesToTheDeletedItems)
{
    show(kDesserts);
    Boxes boxes;
    ClickRow(view_, RowOf(view_, QStringLiteral("Pie crust")));
    press(Qt::Key_Delete);
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(Boxes::Flat(boxes.shown[0].text), QStringLiteral("Are you sure you want to delete Pie crust?"));
    EXPECT_EQ(folderOf(kPieCrust), kDeletedItems);
    EXPECT_EQ(Texts(view_), QStringList{"Apple pie"});
    EXPECT_EQ(SelectedTexts(view_), QStringList{"Apple pie"});
    ASSERT_EQ(actions_->count(), 1);
    EXPECT_EQ(actions_->at(0).at(0).toInt(), 4);
    // A deletion leaves the second argument empty, where a rename puts the document's id.
    EXPECT_EQ(actions_->at(0).at(1).toString(), QString());
}

// One folder to delete from, whether deleting there is permanent, and the item expected to be
// selected once Item 04 has left.
struct FiveCase {
    int32_t folder;
    bool forGood;
    const char *selectedAfter;
};

class FiveItems : public DeleteAndRename, public ::testing::WithParamInterface<FiveCase> {};

TEST_P(FiveItems, TheFourthGoesAndTheSelectionMoves)
{
    const FiveCase &c = GetParam();
    addItems(c.folder, 5, 300);
    show(c.folder);
    ASSERT_EQ(view_.count(), 5);
    Boxes boxes;
    // Rows count from 0 and the ids from 300, so row 3 is Item 04 with id 303.
    ClickRow(view_, 3);
    view_.DocDelete();
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    if (c.forGood) {
        EXPECT_EQ(boxes.shown[0].Buttons(), GlobalX::Msg::YesNoCancel);
        EXPECT_EQ(boxes.shown[0].Icon(), 0);
        EXPECT_EQ(Boxes::Flat(boxes.shown[0].text),
                  QStringLiteral("Are you sure you want to permanently delete Item 04? Note: You cannot undo this action."));
        EXPECT_FALSE(exists(303));
    } else {
        EXPECT_EQ(folderOf(303), kDeletedItems);
    }
    EXPECT_EQ(view_.count(), 4);
    EXPECT_EQ(SelectedTexts(view_), QStringList{QString::fromUtf8(c.selectedAfter)});
    ASSERT_EQ(actions_->count(), 1);
    EXPECT_EQ(actions_->at(0).at(0).toInt(), c.forGood ? 3 : 4);
}

// The selection moves in opposite directions: after a move it falls back to the item before, Item
// 03, and after a permanent deletion it goes on to the item after, Item 05.
INSTANTIATE_TEST_SUITE_P(Table, FiveItems,
                         ::testing::Values(FiveCase{kSpare, false, "Item 03"}, FiveCase{kDeletedItems, true, "Item 05"}));

TEST_F(DeleteAndRename, OfThreeInTheDeletedItemsTheIngredientStays)
{
    addDocument(310, QStringLiteral("Gone A"), kDeletedItems, Variant(kBasicRecipe), Variant(2));
    addDocument(311, QStringLiteral("Gone B"), kDeletedItems, Variant(kBasicRecipe), Variant(2));
    addDocument(312, QStringLiteral("Gone C"), kDeletedItems, Variant(kBasicRecipe), Variant(2));
    // Makes Gone B part of Apple pie, which is what keeps it from being deleted while its two
    // neighbours go.
    useAsIngredient(311, kApplePie);
    show(kDeletedItems);
    selectRows({0, 1, 2});
    Boxes boxes;
    press(Qt::Key_Delete);
    // The question gives the number selected, 3, although only two of them can go; the refusal of
    // Gone B comes in a box of its own.
    EXPECT_EQ(boxes.Count(QStringLiteral("Are you sure you want to permanently delete all 3 items? "
                                         "Note: You cannot undo this action.")),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("cannot be deleted")), 1) << boxes.All().toStdString();
    EXPECT_FALSE(exists(310));
    EXPECT_TRUE(exists(311));
    EXPECT_FALSE(exists(312));
    EXPECT_EQ(Texts(view_), QStringList{"Gone B"});
    // One signal stands for the whole batch, and a refused document in it does not hold the signal
    // back.
    ASSERT_EQ(actions_->count(), 1);
    EXPECT_EQ(actions_->at(0).at(0).toInt(), 3);
}

struct RefusalCase {
    int32_t folder;
    int answer;
};

class AnsweredNo : public DeleteAndRename, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AnsweredNo, NothingChanges)
{
    const RefusalCase &c = GetParam();
    addItems(c.folder, 2, 320);
    show(c.folder);
    selectRows({0, 1});
    // Gives the case's answer to whatever box comes up, in place of the default answer that lets
    // the other tests' deletions go ahead.
    Boxes boxes([&](const GlobalX::ComposedMessage &) { return c.answer; });
    view_.DocDelete();
    EXPECT_EQ(boxes.Count(QStringLiteral("all 2 items?")), 1) << boxes.All().toStdString();
    EXPECT_EQ(view_.count(), 2);
    EXPECT_EQ(folderOf(320), c.folder);
    EXPECT_EQ(folderOf(321), c.folder);
    EXPECT_EQ(actions_->count(), 0);
}

// Cancel is paired with the deleted items alone, because the question for a permanent deletion is
// the one checked above to have Yes, No and Cancel.
INSTANTIATE_TEST_SUITE_P(Table, AnsweredNo,
                         ::testing::Values(RefusalCase{kSpare, GlobalX::Msg::ResultNo},
                                           RefusalCase{kDeletedItems, GlobalX::Msg::ResultNo},
                                           RefusalCase{kDeletedItems, GlobalX::Msg::ResultCancel}));

// Of two templates selected, the one the program starts with may not go: it
// stays, with its reason, and only the other is moved.
TEST_F(DeleteAndRename, EachSelectedDocumentIsAskedWhetherItMayGo)
{
    show(kTemplates);
    ASSERT_EQ(Texts(view_), (QStringList{"Basic recipe", "Plain recipe"}));
    // The start-up template last, so it is the current item.
    selectRows({1, 0});
    Boxes boxes;
    press(Qt::Key_Delete);
    EXPECT_EQ(boxes.Count(QStringLiteral("Are you sure you want to delete all 2 items?")), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("This item is used as the default template")), 1) << boxes.All().toStdString();
    EXPECT_EQ(folderOf(kBasicRecipe), kTemplates);
    EXPECT_EQ(folderOf(kPlainRecipe), kDeletedItems);
    EXPECT_EQ(Texts(view_), QStringList{"Basic recipe"});
    ASSERT_EQ(actions_->count(), 1);
    EXPECT_EQ(actions_->at(0).at(0).toInt(), 4);
}

TEST_F(DeleteAndRename, WhenNoneMayGoNothingIsReported)
{
    useAsIngredient(kPieCrust, kChickenSoup);
    useAsIngredient(kApplePie, kPeaSoup);
    show(kDesserts);
    selectRows({0, 1});
    Boxes boxes;
    view_.DocDelete();
    // Two refused documents give two boxes, one for each, not a single box for the batch.
    EXPECT_EQ(boxes.Count(QStringLiteral("cannot be deleted")), 2) << boxes.All().toStdString();
    EXPECT_EQ(folderOf(kApplePie), kDesserts);
    EXPECT_EQ(folderOf(kPieCrust), kDesserts);
    EXPECT_EQ(view_.count(), 2);
    // A signal needs at least one document to have really gone; compare the test above, where one
    // of two is moved and one signal is sent.
    EXPECT_EQ(actions_->count(), 0);
}

TEST_F(DeleteAndRename, OneRefusedDocumentIsNotAskedAbout)
{
    show(kTemplates);
    ClickRow(view_, 0);
    Boxes boxes;
    view_.DocDelete();
    // Exactly one box, the reason. With a single document the refusal replaces the question,
    // whereas a selection of several is still asked about as a whole.
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("This item is used as the default template")), 1);
    EXPECT_EQ(actions_->count(), 0);
}

TEST_F(DeleteAndRename, ShiftDeleteDoesNothing)
{
    show(kDesserts);
    ClickRow(view_, 0);
    Boxes boxes;
    press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(view_.count(), 2);
}

TEST_F(DeleteAndRename, F2TypeEnterRenames)
{
    show(kDesserts);
    ClickRow(view_, RowOf(view_, QStringLiteral("Apple pie")));
    press(Qt::Key_F2);
    ASSERT_TRUE(editing());
    // Selecting all makes the typed text replace the old name, whatever part of it the editor had
    // selected on opening.
    editor()->selectAll();
    QTest::keyClicks(editor(), QStringLiteral("Apple tart"));
    EXPECT_EQ(editor()->text(), QStringLiteral("Apple tart"));
    commitEdit();
    EXPECT_EQ(nameOf(kApplePie), QStringLiteral("Apple tart"));
    EXPECT_TRUE(Texts(view_).contains(QStringLiteral("Apple tart")));
    ASSERT_EQ(actions_->count(), 1);
    EXPECT_EQ(actions_->at(0).at(0).toInt(), 1);
    // A rename reports the id as text, then the new name.
    EXPECT_EQ(actions_->at(0).at(1).toString(), QString::number(kApplePie));
    EXPECT_EQ(actions_->at(0).at(2).toString(), QStringLiteral("Apple tart"));
    // The list's own rename does not reload it.
    QSignalSpy reloads(DocsOf(view_)->model(), &QAbstractItemModel::modelReset);
    // Leaves time for a delayed reload to arrive and be counted.
    QTest::qWait(200);
    EXPECT_EQ(reloads.count(), 0);
}

TEST_F(DeleteAndRename, ABlankNameKeepsTheOldOne)
{
    show(kDesserts);
    ClickRow(view_, RowOf(view_, QStringLiteral("Pie crust")));
    // F2 with Shift opens the editor just as plain F2 does, unlike Delete, which Shift disables.
    press(Qt::Key_F2, Qt::ShiftModifier);
    ASSERT_TRUE(editing());
    editor()->setText(QStringLiteral("   "));
    commitEdit();
    EXPECT_EQ(nameOf(kPieCrust), QStringLiteral("Pie crust"));
    EXPECT_TRUE(Texts(view_).contains(QStringLiteral("Pie crust")));
    // A name of spaces alone is dropped without a signal, so listeners hear only of renames that
    // changed the database.
    EXPECT_EQ(actions_->count(), 0);
}

// A folder and a display type that together make the item's text more than the bare name.
struct InertCase {
    int32_t folder;
    int showType;
};

class RenameInert : public DeleteAndRename, public ::testing::WithParamInterface<InertCase> {};

TEST_P(RenameInert, F2AndTheMenuDoNothing)
{
    const InertCase &c = GetParam();
    show(kDesserts);
    view_.SetShowType(c.showType);
    view_.setFolderID(c.folder);
    // The rows must be in before row 0 can be clicked, and the view has just been given its
    // display type and folder anew.
    WaitLoaded(view_);
    ClickRow(view_, 0);
    press(Qt::Key_F2);
    EXPECT_FALSE(editing());
    view_.DocRename();
    EXPECT_FALSE(editing());
    // The right click brings up the context menu, and the enabled states below are read after it.
    ClickRow(view_, 0, {}, Qt::RightButton);
    auto *rename = view_.findChild<QAction *>(QStringLiteral("RenameCmd"));
    auto *remove = view_.findChild<QAction *>(QStringLiteral("DeleteCmd"));
    EXPECT_FALSE(rename->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    // Closes the popup so that it does not stay open into the next case.
    if (auto *menu = view_.findChild<QMenu *>(QStringLiteral("DocumentsContextMenu")))
        menu->hide();
}

// The first two cases add an id to the name, as in "P-17 -- Apple pie"; the last two add the
// folder, as in "Apple pie [Desserts]". Editing such text in place would mix the addition into the
// name.
INSTANTIATE_TEST_SUITE_P(Table, RenameInert,
                         ::testing::Values(InertCase{kDesserts, DocumentList::kNameAndId},
                                           InertCase{kDesserts, DocumentList::kIdAndName},
                                           InertCase{DocumentList::kAllFolders, DocumentList::kNameOnly},
                                           InertCase{DocumentList::kAllFoldersWithHidden, DocumentList::kNameOnly}));

} // namespace
} // namespace DeletingAndRenamingTest
