// The grid's information line through a recall interview: the interview makes
// no total, yet the line counts the rows the list holds as they are recalled,
// never "0 rows" beside a list of foods.
#include "RecallInterviewSupport.h"

namespace the_info_line_counts_the_rows_an_interview_holds {
namespace {

using namespace StartupTest;

class InterviewInfoLine : public RecallInterviewSandbox {};

TEST_F(InterviewInfoLine, CountsTheRowsRecalledSoFar)
{
    WalkToTheDetailPassFood(QStringLiteral("toast"));
    if (HasFatalFailure())
        return;
    const int32_t rows = Core().UsedRowCount() - 1;
    ASSERT_GE(rows, 1) << Trace("the recalled rows");
    // A move to another cell shows the line again, as the user steps through the list.
    QTest::keyClick(KeyTarget(), Qt::Key_Escape);
    Core().Model().Select(1, FoodItemsGridCore::Column::Quantity, 1, FoodItemsGridCore::Column::Quantity);
    QApplication::processEvents();
    EXPECT_EQ(Core().InfoText(), QString::number(rows) + QStringLiteral(" rows ")) << Trace("the info line");
}

} // namespace
} // namespace the_info_line_counts_the_rows_an_interview_holds
