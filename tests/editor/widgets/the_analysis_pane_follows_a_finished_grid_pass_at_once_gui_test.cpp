// The analysis pane shows the grid's new total at the next turn of the event
// loop after the grid's pass: the grid already waited for the typing to pause.
// Other requests (a change of the person's details, typed) keep the pane's
// 20 ms wait, which gathers a burst of them into one refresh.
#include "EditorFixture.h"

#include "analysis/widgets/PersonInfo.h"
#include "analysis/widgets/Summaries2.h"
#include "document/grid/widgets/FooditemsArray.h"

#include <QTest>
#include <QTimer>

namespace AnalysisPaneFollowsTheGridsPassTest {
namespace {

using EditorTest::EditorFixture;

class PaneAfterAPass : public EditorFixture {
protected:
    QTimer *RefreshTimer() const { return editor->Summaries()->RefreshTimer(); }
    void Settle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !RefreshTimer()->isActive(); }, 3000));
    }
};

TEST_F(PaneAfterAPass, TheGridsFinishedPassIsShownAtTheNextTurnAndOtherRequestsStillWait)
{
    Open(EditorTest::kDietTemplate, true);
    ASSERT_NO_FATAL_FAILURE(Settle());

    editor->FoodItemsGrid()->Refresh2(false, true);
    EXPECT_TRUE(RefreshTimer()->isActive());
    EXPECT_EQ(RefreshTimer()->interval(), 0) << "no wait after the grid's pass";
    ASSERT_NO_FATAL_FAILURE(Settle());

    emit editor->PersonInfo()->DataChange();
    EXPECT_TRUE(RefreshTimer()->isActive());
    EXPECT_EQ(RefreshTimer()->interval(), 20) << "a typed change of the person's details waits";
}

} // namespace
} // namespace AnalysisPaneFollowsTheGridsPassTest
