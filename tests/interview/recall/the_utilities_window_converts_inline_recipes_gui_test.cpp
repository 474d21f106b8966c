// The database utilities window with the tasks the loader installs: its step
// "Convert 'R1' inline recipes" converts the open database's inline recipes
// with its bar counting both passes, and the fried-foods check that its list
// does not offer moves the bar once per row and changes nothing.
#include "RecallDatabase.h"

#include "dbdialogs/widgets/DBUtilsFrm.h"
#include "interview/recall/widgets/InlineRecipeTasks.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

namespace UtilitiesWindowInlineRecipesTest {
namespace {

using namespace RecallTest;

class UtilitiesWindowInlineRecipes : public RecallDatabase {
protected:
    void SetUp() override
    {
        // A fatal failure or skip in the base SetUp only returns from that call, so it has to be
        // tested here before the session is opened.
        RecallDatabase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallInlineRecipeTasks();
        // The "- " prefix in ql marks Pasta and Beef mince as ingredients of the Lasagne row above
        // them; Apple has no prefix, so it stays outside the recipe.
        AddRows(kRecord, {FoodRow{.ql = "Lasagne", .food = Lasagne, .name = "Lasagne", .qty = "1 serve"},
                          {.ql = "- Pasta", .food = Pasta, .name = "Pasta"},
                          {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince"},
                          {.ql = "Apple", .food = Apple, .name = "Apple"}});
        DBClass &s = Open();
        // The callback captures the session by reference, so the window must not outlive it.
        window = std::make_unique<DBUtilsFrm>(nullptr, [&s]() { return &s; });
        window->Init(s);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        // The empty factory keeps the tasks installed in SetUp from reaching later tests.
        SetUtilityTasksFactory({});
        RecallDatabase::TearDown();
    }

    std::unique_ptr<DBUtilsFrm> window;
};

TEST_F(UtilitiesWindowInlineRecipes, TheConversionStepConvertsTheRecordsInlineRecipes)
{
    QListWidget *list = window->List();
    QListWidgetItem *step = nullptr;
    // The step is found by the number in its user data, so its caption and position in the list
    // can change.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == 4)
            step = list->item(i);
    ASSERT_NE(step, nullptr);
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport, not the
    // list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(step).center());
    QTest::mouseClick(window->UtilCmd(), Qt::LeftButton);

    EXPECT_EQ(Items(kRecord), (QStringList{QStringLiteral("Lasagne|Lasagne,[R 1024]"), QStringLiteral("Apple|Apple")}));
    // The parent's new food name is also the name of the recipe document that received the two
    // ingredient rows.
    const QList<int32_t> recipe = DocumentsNamed(QStringLiteral("Lasagne,[R 1024]"));
    ASSERT_EQ(recipe.size(), 1);
    EXPECT_EQ(Items(recipe.front()), (QStringList{QStringLiteral("Pasta|Pasta"), QStringLiteral("Beef mince|Beef mince")}));
    // Four rows counted in each of two passes give 8.
    EXPECT_EQ(window->ProgressBar()->Max(), 8);
    EXPECT_EQ(window->ProgressBar()->value(), 8);
    EXPECT_FALSE(window->ProgressBar()->isVisible());
    EXPECT_TRUE(database.Boxes().shown.empty()) << database.Boxes().All().toStdString();
}

TEST_F(UtilitiesWindowInlineRecipes, TheFriedFoodsCheckMovesTheBarAndChangesNothing)
{
    const QStringList before = Everything();
    // The list has no item for this step, so the test runs it directly on its own tasks object,
    // borrowing the window's bar.
    std::unique_ptr<UtilityTasks> tasks = NewUtilityTasks();
    tasks->Init(session(), window->ProgressBar());
    EXPECT_EQ(RunUtilityStep(13, *tasks), UtilityAction::None);
    // One pass over the record's four rows gives 4.
    EXPECT_EQ(window->ProgressBar()->Max(), 4);
    EXPECT_EQ(window->ProgressBar()->value(), 4);
    EXPECT_EQ(Everything(), before);
}

} // namespace
} // namespace UtilitiesWindowInlineRecipesTest
