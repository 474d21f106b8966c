// The grid's recipe-tool commands: "Find Quantity...", "Scale To..." and the
// weight-change button beside the yield box. Each opens its dialog through the
// tool-windows port and applies what the user chose.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "document/widgets/DocumentControl.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QLocale>

namespace {

const QString kGridRecipeCommandsModule = QStringLiteral("FooditemsArray");

// Each handler hands its own number, with the module and handler name, to RunEntryPoint.
constexpr int32_t kProcFindQtyCmd = 1413101;
constexpr int32_t kProcEditScaleCmd = 1413201;
constexpr int32_t kProcYieldWizard = 1413202;

} // namespace

void FoodItemsGridCore::FindQtyCmd_Click()
{
    DebugMod::RunEntryPoint(kProcFindQtyCmd, kGridRecipeCommandsModule, QStringLiteral("FindQtyCmd_Click"), [&] {
        DocumentControl *control = BoundDocumentControl();
        // Without a document there is nothing to search, so the command ends without a message.
        if (!control || !control->Doc())
            return;
        mToolWindows->FindQuantity(control->Doc().get());
    });
}

void FoodItemsGridCore::EditScaleCmd_Click()
{
    DebugMod::RunEntryPoint(kProcEditScaleCmd, kGridRecipeCommandsModule, QStringLiteral("EditScaleCmd_Click"), [&] {
        const float current = NumServes();
        // The present number of serves is the divisor of the scale factor, so it must be known
        // before the user is asked for a new one.
        if (CalcFunctions::IsUnknownNutVal(current)) {
            GlobalX::InformationBox(QStringLiteral("Cannot scale: number of serves is not known."));
            return;
        }
        const float wanted = mToolWindows->AskServes();
        // An unknown answer leaves both boxes untouched and starts no calculation.
        if (CalcFunctions::IsUnknownNutVal(wanted))
            return;
        const QLocale c = QLocale::c();
        // Going from 4 to 10 serves gives 10 / 4 = 2.5, and a yield weight of 800 then becomes
        // 2000.
        const float factor = CalcFunctions::DivNutVal(wanted, current);
        if (IsNumberOfServes())
            WriteServesBox(CalcFunctions::SingleToText(wanted, c));
        // A percentage yield is a share of the raw weight, so it holds for any batch size and is
        // not multiplied.
        if (!IsYieldPercent()) {
            const float weight = CalcFunctions::MultNutVal(YieldBoxValue(), factor);
            WriteYieldBox(CalcFunctions::FormatNutVal(weight, QStringLiteral("?"), 3, -1, c));
        }
        // Asked for after both boxes are written, so that one pass picks up the two changes
        // together.
        ScheduleRecalc();
    });
}

void FoodItemsGridCore::YieldWizard_Click()
{
    DebugMod::RunEntryPoint(kProcYieldWizard, kGridRecipeCommandsModule, QStringLiteral("YieldWizard_Click"), [&] {
        if (!IsYieldPercent())
            return;
        // RawTotalWeight is the weight SumRows stored before applying any yield. Opening the
        // dialog again therefore starts from the same raw weight and does not apply the loss
        // twice: 1000 g raw at 80 percent is 800 g each time.
        const float percent = mToolWindows->AskYield(DB(), RawTotalWeight(), YieldPercent());
        if (CalcFunctions::IsUnknownNutVal(percent))
            return;
        WriteYieldBox(CalcFunctions::FormatNutVal(percent, QStringLiteral("?"), -1, -1, QLocale::c()));
    });
}
