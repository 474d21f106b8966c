// A commit whose row calculation raises an error closes the editor before the
// error goes on: the grid can be edited and saved again, and what the commit
// wrote stays under its one undo step.
#include "EditingFixture.h"

#include "common/CxError.h"
#include "session/DocumentCalculation.h"

namespace FoodGridEditingTest {
namespace {

using namespace CalcTest;

// A calculator that raises an error while the test asks it to and gives unknown
// values otherwise.
class FailingRowCalculator : public DocumentCalculator {
public:
    explicit FailingRowCalculator(const bool &failing) : mFailing(failing) {}
    float CalcNutrient(int32_t, const QString &, const QString &, const QString &) override { return -32; }
    void CalcAmt(Composition &c, const QString &, const QString &, const QString &, const QString &, float,
                 const QString &, QString &, QString &, float &, int32_t &mapstatus, int32_t &errorcode,
                 const std::shared_ptr<CxObject> &, bool) override
    {
        if (mFailing)
            throw CxError(CxErr::DivisionByZero);
        c.SetNutrients2Unknown();
        mapstatus = 0;
        errorcode = 0;
    }

private:
    const bool &mFailing;
};

class FailingRowCalculation : public DocumentCalculation {
public:
    explicit FailingRowCalculation(const bool &failing) : mFailing(failing) {}
    std::shared_ptr<CxObject> NewDocCalc(DBClass &) override
    {
        return std::make_shared<FailingRowCalculator>(mFailing);
    }

private:
    const bool &mFailing;
};

// The bound grid over a database whose calculator the test makes fail.
class FailingCalculationGrid : public BoundEditingGrid {
protected:
    void OpenSession() override
    {
        SetDocumentCalculation(std::make_shared<FailingRowCalculation>(failing));
        BoundEditingGrid::OpenSession();
    }
    bool failing = false;
};

TEST_F(FailingCalculationGrid, TheEditorClosesBeforeTheErrorGoesOnAndOneUndoTakesTheWriteBack)
{
    WriteRows(*view, {GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("1 cup"), .key = Milk}});
    Place(1, Column::Quantity);
    edit().BeginCellEdit(QStringLiteral("2"), false);
    ASSERT_TRUE(edit().IsEditing());
    edit().EditBox().SetText(QStringLiteral("200"));
    view->SetDirty(false);
    ChangeCounter changes(*view);

    failing = true;
    EXPECT_THROW(edit().CommitCellEdit(false), CxError);
    failing = false;

    EXPECT_FALSE(edit().IsEditing());
    EXPECT_FALSE(edit().EditBox().Visible());
    EXPECT_FALSE(edit().MeasuresList().Visible());
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(view->Dirty());
    EXPECT_EQ(view->FoodQty(1), QStringLiteral("200 cup")) << "what was written stays, on the row's measure";
    EXPECT_TRUE(view->IsRecalcTimerRunning()) << "the total is asked for again";

    // Editable: a new edit opens and commits.
    Place(1, Column::Note);
    edit().BeginCellEdit(QStringLiteral("n"), false);
    ASSERT_TRUE(edit().IsEditing());
    edit().CommitCellEdit(false);
    EXPECT_EQ(cells().TextMatrix(1, Column::Note), QStringLiteral("n"));

    // Savable: the save commits first and meets nothing.
    EXPECT_NO_THROW(view->Update(docControl, true, true));

    // The note's step, then the quantity's.
    edit().UndoAction();
    edit().UndoAction();
    EXPECT_EQ(view->FoodQty(1), QStringLiteral("1 cup"));
}

} // namespace
} // namespace FoodGridEditingTest
