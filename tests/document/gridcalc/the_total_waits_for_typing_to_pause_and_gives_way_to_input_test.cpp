// The recalculation pass as the user meets it: it waits until typing pauses,
// gives way to a key press without losing the rows it already calculated,
// completes percentage recipes with their balance row, and says what it is
// doing on the status and info lines.
#include "GridCalcFixture.h"

#include "common/InputProbe.h"
#include "common/diagnostics/DebugMod.h"
#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"

#include <QSignalSpy>

using namespace GridCalcTest;

namespace {

// Time stands still until a test advances the timer, and the status texts are collected in order,
// so a test can tell exactly when a pass started, stopped or finished. Tests that only need a pass
// to complete begin with StartingTotal; the others lay out real rows.
class RecalcPass : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        // The grid may not exist after a fatal failure, so the signal is connected only once the
        // base fixture is known to be complete.
        if (HasFatalFailure())
            return;
        // The signal passes its text by reference; the list stores a copy, so a later change to
        // the sender's string does not alter what was recorded.
        QObject::connect(grid.get(), &FoodItemsGridCore::StatusMsgChanged, [this](QString &text) { statuses << text; });
    }

    // The cast is unchecked and relies on the fixture having given the grid a ManualGridTimer.
    ManualGridTimer &Timer() { return static_cast<ManualGridTimer &>(grid->RecalcTimer()); }

    // The rows read and calculate (a check of the fixture).
    bool RowsAreCalculated()
    {
        SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour}});
        const bool calculated = !grid->RowIsEmpty(1);
        // Leaves one blank row behind, so a test has to lay out its own rows after this check.
        SetRows({{}});
        return calculated;
    }

    // A total the pass can finish on even before the rows are summed.
    std::shared_ptr<Composition> StartingTotal(float weight)
    {
        auto total = std::make_shared<Composition>();
        total->SetNutrients2Zero();
        // Id 0 is the weight. With every other nutrient at zero the total is complete enough for
        // the steps that follow the sum.
        total->SetNutrient(0, weight);
        grid->SetDocAnalysis(total);
        return total;
    }

    // The match is on the whole text, so the message of a stopped pass is not counted as a start.
    int PassesStarted() const { return int(statuses.count(QStringLiteral("Recalculating..."))); }

    QStringList statuses;
};

TEST_F(RecalcPass, EditsEvery100msHoldThePassOffUntil200msAfterTheLast)
{
    StartingTotal(0);
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    // The edits fall at 0, 100, ... 500 ms and the loop ends at 600, so 100 ms have passed since
    // the last one. Another 99 make 199, one short of the wait, and the final 1 starts the pass.
    for (int edit = 0; edit < 6; ++edit) {
        grid->ScheduleRecalc();
        Timer().Advance(100);
    }
    EXPECT_EQ(PassesStarted(), 0);
    EXPECT_TRUE(grid->IsRecalculating());
    Timer().Advance(99);
    EXPECT_EQ(PassesStarted(), 0);
    Timer().Advance(1);
    EXPECT_EQ(PassesStarted(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(grid->IsRecalculating());
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_EQ(statuses.last(), QString()) << "the tick clears the status line";
    // A long further wait shows that the timer fires once for a burst of edits and does not
    // repeat.
    Timer().Advance(1000);
    EXPECT_EQ(PassesStarted(), 1);
}

TEST_F(RecalcPass, AKeyPressMidLoopKeepsTheRowsCalculatedAndOnePassCompletes)
{
    ASSERT_TRUE(RowsAreCalculated()) << "the grid calculates its rows";
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("50 g"), Milk},
             {QStringLiteral("Sugar"), QStringLiteral("20 g"), Sugar}});
    bool pressed = false;
    // The key arrives after row 1's own calculation has looked at the input.
    int looksAfterRow1 = 0;
    // Looks are counted only once row 1 has a composition, and the second of them reports a key.
    // The pressed flag makes this happen a single time, so the pass that follows can run to its
    // end.
    Win32API::SetInputProbe([&] {
        if (!pressed && grid->RowCompositions[1] && ++looksAfterRow1 == 2) {
            pressed = true;
            return true;
        }
        return false;
    });
    DebugMod::DeveloperMode = true;
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    grid->ScheduleRecalc();
    Timer().Advance(200);
    // Switched back before the first assertion: a failed ASSERT leaves the test at once and would
    // otherwise leave this global setting on for later tests.
    DebugMod::DeveloperMode = false;

    ASSERT_TRUE(pressed);
    const std::shared_ptr<Composition> first = grid->RowCompositions[1];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(grid->RowCompositions[3], nullptr) << "the pass stopped after the row it was on";
    EXPECT_EQ(changed.count(), 0);
    // The stopped pass has started the timer again by itself; the test schedules nothing more.
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_TRUE(grid->IsRecalculating());
    EXPECT_EQ(statuses.last(), QStringLiteral("Recalculating [stopped]..."));

    Timer().Advance(200);
    EXPECT_EQ(changed.count(), 1);
    // Both pointers have to be the same object. Equal values would not show that row 1 was spared
    // a second calculation.
    EXPECT_EQ(grid->RowCompositions[1], first) << "kept, not calculated again";
    ASSERT_NE(grid->DocAnalysis(), nullptr);
    // All three rows are in the total: 100 + 50 + 20.
    EXPECT_FLOAT_EQ(grid->DocAnalysis()->Weight(), 170);
    EXPECT_FALSE(grid->IsRecalculating());
}

TEST_F(RecalcPass, AForegroundPassStartedWhileOneIsPendingTakesItsPlace)
{
    StartingTotal(0);
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    QSignalSpy before(grid.get(), &FoodItemsGridCore::BeforeRecalc);
    grid->ScheduleRecalc();
    // The direct call has to stop the waiting timer. Otherwise the long advance below would start
    // a second pass for the same edit.
    grid->RecalcDocument(false);
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(before.count(), 0) << "only background passes ask first";
    Timer().Advance(1000);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(PassesStarted(), 1);
}

// A box shown inside a pass runs a nested event loop in which the timer may
// fire: the tick waits again rather than start a second pass inside the first.
TEST_F(RecalcPass, ATickDuringAPassOnlyWaitsAgain)
{
    StartingTotal(0);
    int passesSeenInside = -1;
    QObject::connect(grid.get(), &FoodItemsGridCore::AnalysisChangedA, [&] {
        // The signal comes again in the second pass. Without this return the handler would
        // schedule yet another pass and overwrite the count taken in the first.
        if (passesSeenInside >= 0)
            return;
        grid->ScheduleRecalc();
        // Makes the timer due while the outer pass is still running, as a nested event loop would.
        Timer().Advance(200);
        passesSeenInside = PassesStarted();
    });
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    grid->RecalcDocument(false);
    EXPECT_EQ(passesSeenInside, 1);
    EXPECT_EQ(changed.count(), 1);
    // The tick was put off, not lost: the timer still runs, and the next 200 ms bring the second
    // pass.
    EXPECT_TRUE(Timer().IsRunning());
    Timer().Advance(200);
    EXPECT_EQ(PassesStarted(), 2);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(RecalcPass, CancelRefreshStopsThePendingPassAndTheTotalStaysPending)
{
    StartingTotal(0);
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    grid->ScheduleRecalc();
    grid->CancelRefresh();
    Timer().Advance(1000);
    EXPECT_EQ(changed.count(), 0);
    // Nothing is running now, but the total does not yet reflect the edit, so the grid goes on
    // answering true until a pass completes.
    EXPECT_TRUE(grid->IsRecalculating());
    grid->Refresh2(false, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(grid->IsRecalculating());
    // Idle, the grid answers as the editor does while it opens a document.
    editor.loading = true;
    EXPECT_TRUE(grid->IsRecalculating());
}

TEST_F(RecalcPass, Refresh2WaitsForTheTimerOrRunsAtOnceAndDropsEveryRowWithRecalcAll)
{
    StartingTotal(0);
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    // An empty composition stands in for a calculated row, to show that it is dropped before any
    // pass has run.
    grid->RowCompositions[2] = std::make_shared<Composition>();
    grid->Refresh2(true, false);
    EXPECT_EQ(grid->RowCompositions[2], nullptr);
    // Dropping the compositions must leave one entry for every grid row, because the vector is
    // indexed by row number.
    EXPECT_EQ(grid->RowCompositions.size(), size_t(rows.Rows()));
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_EQ(changed.count(), 0);
    // The pass scheduled above is absorbed by this one, so only one change is reported.
    grid->Refresh2(false, true);
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_EQ(changed.count(), 1);

    grid->BindDocumentControl(nullptr);
    grid->Refresh2(false, true);
    EXPECT_EQ(changed.count(), 1) << "nothing without a document";
}

TEST_F(RecalcPass, WithoutADocumentTheInfoLineSaysSoAndNoTotalIsMade)
{
    grid->BindDocumentControl(nullptr);
    QSignalSpy changed(grid.get(), &FoodItemsGridCore::AnalysisChanged);
    grid->RecalcDocument(false);
    EXPECT_EQ(grid->InfoText(), QStringLiteral("** No Document **"));
    EXPECT_TRUE(grid->InfoFlagged());
    EXPECT_EQ(changed.count(), 0);
    // The pass still opens and clears the status line, so no message is left standing when it
    // gives up early.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Recalculating..."), QString()}));
    EXPECT_FALSE(grid->IsRecalculating());
}

TEST_F(RecalcPass, AWeightlessRecipeIsUnknownAt100Grams)
{
    StartingTotal(0);
    grid->Refresh2(true, true);
    const std::shared_ptr<Composition> total = grid->DocAnalysis();
    ASSERT_NE(total, nullptr);
    EXPECT_FLOAT_EQ(total->Weight(), 100);
    // The starting total had protein 0 at 0 g. Nothing can be said per 100 g of a recipe without
    // weight, so the result has to be unknown, not zero.
    EXPECT_EQ(total->Nutrient(Protein), NV::Unknown);
    EXPECT_EQ(total->doctype(), 1) << "the document's icon";
}

TEST_F(RecalcPass, TheRowWorkIsOneCalculatorPass)
{
    StartingTotal(0);
    bool inPass = false;
    // Looks at the calculator from inside the pass, since by the time Refresh2 returns the pass is
    // closed again.
    QObject::connect(grid.get(), &FoodItemsGridCore::AnalysisChangedA, [&] { inPass = calculator().IsInPass(); });
    grid->Refresh2(true, true);
    EXPECT_TRUE(inPass);
    EXPECT_FALSE(calculator().IsInPass());

    ASSERT_TRUE(RowsAreCalculated()) << "the grid calculates its rows";
    AddDocument(40, {{Flour, QStringLiteral("100 g")}});
    Reread();
    // The two rows differ in amount but name the same recipe, so one calculation has to serve both
    // 50 g and 30 g.
    SetRows({{QStringLiteral("Bread"), QStringLiteral("50 g"), QStringLiteral("40")},
             {QStringLiteral("Bread"), QStringLiteral("30 g"), QStringLiteral("40")}});
    grid->Refresh2(true, true);
    EXPECT_EQ(calculator().PassCalculations(), 1) << "the recipe both rows name is calculated once";
    EXPECT_FALSE(calculator().IsInPass());
}

// The first data row balances a percentage recipe to 100 %.
TEST_F(RecalcPass, TheBalanceRowCompletesAPercentageRecipe)
{
    ASSERT_TRUE(RowsAreCalculated()) << "the grid calculates its rows";
    struct Case {
        QStringList quantities;
        QString balance;
    };
    // The balance is 100 less the other rows, whatever the first row held: 25 + 10 leave 65.00%,
    // and 62.5 + 0 leave 37.50%. In the last case 70 + 40 already exceed 100, so the cell is
    // emptied instead of showing a negative share.
    const Case cases[] = {
        {{QStringLiteral("60%"), QStringLiteral("25%"), QStringLiteral("10%")}, QStringLiteral("65.00%")},
        {{QStringLiteral("1%"), QStringLiteral("62.5%"), QStringLiteral("0%")}, QStringLiteral("37.50%")},
        {{QStringLiteral("10%"), QStringLiteral("70%"), QStringLiteral("40%")}, QString()},
    };
    for (const Case &c : cases) {
        SetRows({{QStringLiteral("Flour"), c.quantities[0], Flour},
                 {QStringLiteral("Milk"), c.quantities[1], Milk},
                 {QStringLiteral("Sugar"), c.quantities[2], Sugar}});
        EXPECT_TRUE(grid->IsPercentRecipe());
        grid->Refresh2(true, true);
        EXPECT_EQ(rows.TextMatrix(1, FoodItemsGridCore::Quantity), c.balance) << c.quantities.join(' ').toStdString();
    }
}

// A "%" row beside a row in grams is no percentage recipe: the first row's
// quantity is the user's and stays.
TEST_F(RecalcPass, AMixedRecordKeepsItsFirstRowsQuantity)
{
    ASSERT_TRUE(RowsAreCalculated()) << "the grid calculates its rows";
    SetRows({{QStringLiteral("Flour"), QStringLiteral("200 g"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("50%"), Milk}});
    EXPECT_FALSE(grid->IsPercentRecipe());
    EXPECT_FALSE(grid->AllQuantitiesPercent());
    grid->Refresh2(true, true);
    // Had the record been balanced, the 50% row would have turned this cell into 50.00%.
    EXPECT_EQ(rows.TextMatrix(1, FoodItemsGridCore::Quantity), QStringLiteral("200 g"));
    ASSERT_NE(grid->RowCompositions[1], nullptr);
    EXPECT_FLOAT_EQ(grid->RowCompositions[1]->Weight(), 200);
}

TEST_F(RecalcPass, TheInfoLineCountsTheRowsAndWhileDaysShowTheDays)
{
    ASSERT_TRUE(RowsAreCalculated()) << "the grid calculates its rows";
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("50 g"), Milk}});
    rows.SetColHidden(FoodItemsGridCore::Day, true);
    grid->Refresh2(true, true);
    EXPECT_EQ(grid->InfoText(), QStringLiteral("2 rows "));
    EXPECT_FALSE(grid->InfoFlagged());
    rows.SetColHidden(FoodItemsGridCore::Day, false);
    // Rewrites the info line alone, without another pass, so the day count appears as soon as the
    // column is shown. The trailing blank belongs to the text.
    grid->ShowRowCountInfo();
    EXPECT_EQ(grid->InfoText(), QStringLiteral("%1 days, 2 rows ").arg(grid->numdays()));
}

TEST_F(RecalcPass, TheInfoLineCountsOneRowAsOneRow)
{
    ASSERT_TRUE(RowsAreCalculated()) << "the grid calculates its rows";
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour}});
    rows.SetColHidden(FoodItemsGridCore::Day, true);
    grid->Refresh2(true, true);
    EXPECT_EQ(grid->InfoText(), QStringLiteral("1 row "));
    // A record of one day, its heading and its food counted as rows as ever.
    GridRow monday;
    monday.day = QStringLiteral("Mon");
    // The heading counts as a row of its own, which is why one food under one day reads as 2 rows
    // while the day stays singular.
    SetRows({monday, {QStringLiteral("Flour"), QStringLiteral("100 g"), Flour}});
    rows.SetColHidden(FoodItemsGridCore::Day, false);
    grid->Refresh2(true, true);
    ASSERT_EQ(grid->numdays(), 1);
    EXPECT_EQ(grid->InfoText(), QStringLiteral("1 day, 2 rows "));
}

TEST_F(RecalcPass, ClearingARowDropsItsCompositionAndEmptyQuantitiesArePercent)
{
    ASSERT_TRUE(RowsAreCalculated()) << "the grid calculates its rows";
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("50 g"), Milk}});
    grid->Refresh2(true, true);
    ASSERT_NE(grid->RowCompositions[1], nullptr);
    // Food, quantity and key are all cleared, so that nothing is left from which the row could be
    // calculated.
    for (int32_t col : {FoodItemsGridCore::Food, FoodItemsGridCore::Quantity, FoodItemsGridCore::FoodKey})
        rows.SetTextMatrix(1, col, QString());
    // Compositions are not dropped wholesale here, so the pass itself has to notice that row 1 is
    // now empty. Only the milk's 50 g remain.
    grid->RecalcDocument(false);
    EXPECT_EQ(grid->RowCompositions[1], nullptr);
    EXPECT_FLOAT_EQ(grid->DocAnalysis()->Weight(), 50);
    rows.SetTextMatrix(2, FoodItemsGridCore::Quantity, QString());
    // Both quantities are empty now. No row contradicts the percent rule, yet there is no
    // percentage either, so the two questions get different answers and cannot stand in for each
    // other.
    EXPECT_TRUE(grid->AllQuantitiesPercent());
    EXPECT_FALSE(grid->IsPercentRecipe());
}

// A percentage recipe in the food-record layout is not balanced: the first
// row's quantity is the user's.
TEST_F(RecalcPass, APercentRecordInTheFoodRecordLayoutIsNotBalanced)
{
    SetRows({{QStringLiteral("Flour"), QStringLiteral("60%"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("25%"), Milk},
             {QStringLiteral("Sugar"), QStringLiteral("10%"), Sugar}});
    grid->setStyle(1);
    grid->Refresh2(true, true);
    EXPECT_EQ(rows.TextMatrix(1, FoodItemsGridCore::Quantity), QStringLiteral("60%"));
    // Back in the recipe layout the same rows are balanced: 100 - 25 - 10 = 65, written over the
    // user's 60%.
    grid->setStyle(0);
    grid->Refresh2(true, true);
    EXPECT_EQ(rows.TextMatrix(1, FoodItemsGridCore::Quantity), QStringLiteral("65.00%"));
}

// The recipe's yield acts on the summed rows: 80 % of 500 g weighs 400 g; a
// final weight of 800 g of 1000 g is a yield of 80 %; outside the recipe layout
// nothing is applied.
TEST_F(RecalcPass, TheYieldScalesTheRecipeFromItsRawWeight)
{
    SetRows({{QStringLiteral("Flour"), QStringLiteral("300 g"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("200 g"), Milk}});
    grid->setStyle(0);
    ASSERT_TRUE(grid->IsYieldPercent());
    grid->SetYieldText(QStringLiteral("80"));
    grid->Refresh2(true, true);
    // The raw weight stays at the sum of the rows while the total shrinks, so the yield can be
    // worked out from it in either direction.
    EXPECT_FLOAT_EQ(grid->RawTotalWeight(), 500);
    EXPECT_FLOAT_EQ(grid->DocAnalysis()->Weight(), 400);
    EXPECT_FLOAT_EQ(grid->YieldWeight(), 400);
    // The yield takes away weight but no protein: 30 + 8 = 38 g are now held in 400 g, which is
    // 9.5 per 100 g.
    EXPECT_FLOAT_EQ(float(grid->NutrientValue(Protein, QStringLiteral("Per100g"))), (30 + 8) / 4.0f);

    SetRows({{QStringLiteral("Flour"), QStringLiteral("600 g"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("400 g"), Milk}});
    // The click switches the yield from percent to weight, so the "800" entered next is read as
    // grams.
    grid->YieldButton_Click();
    ASSERT_FALSE(grid->IsYieldPercent());
    grid->SetYieldText(QStringLiteral("800"));
    grid->Refresh2(true, true);
    EXPECT_FLOAT_EQ(grid->RawTotalWeight(), 1000);
    EXPECT_FLOAT_EQ(grid->DocAnalysis()->Weight(), 800);
    EXPECT_FLOAT_EQ(grid->YieldPercent(), 80);

    grid->setStyle(1);
    grid->Refresh2(true, true);
    // The 800 is still entered, but in this layout the total is the plain sum of 600 and 400.
    EXPECT_FLOAT_EQ(grid->DocAnalysis()->Weight(), 1000);
}

} // namespace
