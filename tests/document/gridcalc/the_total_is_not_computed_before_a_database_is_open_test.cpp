// A recalculation that falls due while no database is open (its open still
// showing a message, say) has no nutrients to compute with: it computes
// nothing and reports nothing; once a database is open the next one computes.
#include "GridCalcFixture.h"

#include "TestSupport.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"

using namespace GridCalcTest;

namespace {

class TotalWithoutADatabase : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        QObject::connect(grid.get(), &FoodItemsGridCore::StatusMsgChanged, [this](QString &text) { statuses << text; });
    }
    ManualGridTimer &Timer() { return static_cast<ManualGridTimer &>(grid->RecalcTimer()); }
    int PassesStarted() const { return int(statuses.count(QStringLiteral("Recalculating..."))); }

    QStringList statuses;
};

} // namespace

TEST_F(TotalWithoutADatabase, IsLeftUntilADatabaseIsOpen)
{
    const NutrientsRef open = CurrentNutrients;
    ASSERT_TRUE(open);
    CurrentNutrients.reset();
    {
        TestSupport::ExpectReports reports;
        grid->ScheduleRecalc();
        Timer().Advance(200);
        EXPECT_EQ(reports.Count(), 0) << reports.Signatures().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(PassesStarted(), 0);
    EXPECT_FALSE(Timer().IsRunning());
    CurrentNutrients = open;
    grid->ScheduleRecalc();
    Timer().Advance(200);
    EXPECT_EQ(PassesStarted(), 1);
}
