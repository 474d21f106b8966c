// The control's layout pass in twips: the grid above the bottom pane, the info
// line across the pane, and the recipe controls shown only in the recipe layout.
// The control applies what it returns to its children.
#include "document/grid/FooditemsArrayCore.h"

#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"

namespace {

// Design positions in the pane that the pass measures from.
constexpr int32_t kInfoTop = 48;
constexpr int32_t kInfoHeight = 225;
constexpr int32_t kYieldButtonTop = 360;
constexpr int32_t kYieldButtonHeight = 285;
// The serves button's left edge: the margin on both sides of the info line.
constexpr int32_t kLeftMargin = 96;
constexpr int32_t kNutrientToggleWidth = 465;

// The food-record layout keeps only the info line's strip of the pane.
constexpr int32_t kMarginHeight = kYieldButtonTop;
constexpr int32_t kFullPaneHeight = kInfoTop + kYieldButtonHeight + kYieldButtonTop;

} // namespace

FoodItemsLayout FooditemsArrayCore::Resize(int32_t clientWidth, int32_t clientHeight)
{
    FoodItemsLayout layout;
    DebugMod::RunEntryPoint(-1, QStringLiteral("FooditemsArray"), QStringLiteral("Resize"), [&] {
        const bool foodRecord = Style() == 1;
        const int32_t paneHeight = foodRecord ? kMarginHeight : kFullPaneHeight;
        const int32_t width = GlobalX::NonNegative(clientWidth);
        const int32_t paneTop = GlobalX::NonNegative(clientHeight - paneHeight);
        layout.pane = QRect(0, paneTop, width, paneHeight);
        layout.paneColour = QColor(245, 245, 245);
        layout.grid = QRect(0, 0, width, paneTop);

        if (!BoundDocumentControl() || !DB())
            return;
        layout.bound = true;
        layout.recipeControlsShown = !foodRecord;
        layout.info = QRect(kLeftMargin, kInfoTop, GlobalX::NonNegative(GlobalX::NonNegative(width - kLeftMargin) - kLeftMargin),
                            kInfoHeight);
        layout.nutrientToggleLeft = GlobalX::NonNegative(width - kNutrientToggleWidth - 100);

        WER::ReportAssert(Model().Cols() >= 16, QStringLiteral("fia98982983"));
        if (Model().Cols() < 17) {
            Model().SetCols(18);
            Model().SetColHidden(SelectedNutrient, true);
        }
        FitNoteColumn(Day);
        KickPromptTimer();
    });
    return layout;
}
