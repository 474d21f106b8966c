// What hosts reach by name: the document control loads and stores the grid
// through its Update and reads Dirty (which commits an open edit, keeping it);
// the editor's late-bound members; DataSource stored only when set; DisableUI
// and Parent; and the sub-recipe pane gets this grid once start-up installs it.
#include "FoodGridControlFixture.h"

#include "document/grid/widgets/FoodItemsGridService.h"
#include "document/widgets/SubRecipeUC.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace FoodGridControlTest;

namespace {

using HostCalls = BoundControl;

// Opens a template through the document control and checks that the grid ends up bound to it and
// unmodified.
TEST_F(HostCalls, TheDocumentControlLoadsTheGridThroughUpdate)
{
    // The binding is dropped first, so the one found after the open can only have been made by the
    // open itself.
    foodItems->Core().BindDocumentControl(nullptr);
    // A pane without Update would make the open fail with "no such member".
    ASSERT_TRUE(docControl->OpenDoc(kTemplate, true));
    EXPECT_EQ(foodItems->Core().BoundDocumentControl(), docControl);
    EXPECT_FALSE(docControl->Dirty());
}

TEST_F(HostCalls, ReadingDirtyByNameCommitsTheOpenEditKeepingIt)
{
    // The recorder is emptied so that only calls caused by the property read remain. The cast to a
    // reference throws if the editing object is not the recording one.
    dynamic_cast<RecordingEditing &>(foodItems->Core().Editing()).Calls.clear();
    (void)foodItems->property("Dirty").toBool();
    // Reading the property has a side effect: exactly one commit, with False as its argument.
    EXPECT_EQ(Calls(*foodItems), QStringList{QStringLiteral("CommitCellEdit False")});
}

// Writes the property by name and checks the core's flag, Dirty2 and a single Change signal.
TEST_F(HostCalls, WritingDirtyByNameMarksTheGridAndRaisesChange)
{
    QSignalSpy changed(foodItems, &FooditemsArray::Change);
    ASSERT_TRUE(foodItems->setProperty("Dirty", true));
    EXPECT_TRUE(foodItems->Core().Dirty());
    EXPECT_TRUE(foodItems->property("Dirty2").toBool());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(HostCalls, TheEditorsLateBoundMembersAnswer)
{
    ASSERT_TRUE(foodItems->setProperty("Style", 1));
    EXPECT_EQ(foodItems->Core().Style(), 1);
    // Starts at a value no expectation accepts, so the 1 below has to come from the call.
    int style = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "Style", Q_RETURN_ARG(int, style)));
    EXPECT_EQ(style, 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "setIsModifyDesign", Q_ARG(bool, true)));
    EXPECT_TRUE(foodItems->property("IsModifyDesign").toBool());
    // Starts as the opposite of the core's answer, so a call that left it unwritten would fail the
    // comparison.
    bool recalculating = !foodItems->Core().IsRecalculating();
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "IsRecalculating", Q_RETURN_ARG(bool, recalculating)));
    EXPECT_EQ(recalculating, foodItems->Core().IsRecalculating());
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "CancelRefresh"));
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "Refresh2", Q_ARG(bool, true), Q_ARG(bool, true)));
    double value = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "NutrientValue", Q_RETURN_ARG(double, value), Q_ARG(int32_t, 0),
                                          Q_ARG(QString, QStringLiteral("Total"))));
    EXPECT_EQ(value, foodItems->Core().NutrientValue(0, QStringLiteral("Total")));
    QObject *parent = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "Parent", Q_RETURN_ARG(QObject *, parent)));
    EXPECT_EQ(parent, &form);
}

// Follows DataSource through store, clear and rebind on one control, each step starting from the
// state the last one left.
TEST_F(HostCalls, DataSourceIsStoredOnlyWhenSetAndBindsByName)
{
    EXPECT_EQ(foodItems->WriteProperties().value(QStringLiteral("DataSource")).toString(), QStringLiteral("doc"));
    foodItems->ReadProperties(QString());
    EXPECT_TRUE(foodItems->WriteProperties().isEmpty());
    EXPECT_EQ(foodItems->Core().BoundDocumentControl(), nullptr);
    // The name is stored as "doc" but given here in capitals, so finding the document control must
    // not depend on case.
    foodItems->ReadProperties(QStringLiteral("DOC"));
    EXPECT_EQ(foodItems->Core().BoundDocumentControl(), docControl);
}

TEST_F(HostCalls, DisableUIDisablesTheControlAndEveryPart)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(foodItems, "DisableUI"));
    EXPECT_FALSE(foodItems->isEnabled());
    // The search is recursive, so parts nested inside the pane are checked along with direct
    // children.
    for (QWidget *part : foodItems->findChildren<QWidget *>())
        EXPECT_FALSE(part->isEnabled()) << part->objectName().toStdString();
}

TEST(SubRecipePaneGrid, StartUpGivesTheSubRecipePaneThisGrid)
{
    // The installation comes before the pane is constructed, since the pane has to hold its grid
    // as soon as it exists.
    InstallFoodItemsGrid();
    {
        SubRecipeUC pane;
        auto *grid = pane.findChild<FooditemsArray *>(QStringLiteral("FoodItemsGrid"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->DataSource(), QStringLiteral("doc"));
        EXPECT_FALSE(grid->isVisibleTo(&pane));
    }
    // The factory is process-wide and is cleared only after the inner block has destroyed the pane
    // and its grid, so later tests start without it.
    SetSubRecipeGridFactory(nullptr);
}

} // namespace
