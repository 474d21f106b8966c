// The Query view's arrangement in twips without its widgets: the options pane, the
// food pane and the analysis pane side by side between two resizers, the nutrient
// button over the list's value columns, and the two pane widths the user drags,
// kept per user in section "Query". The view measures its texts and converts.
#pragma once

#include <cstdint>

struct TwipRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool visible = true;
    int32_t Right() const { return left + width; }
};

struct NutrientButtonInput {
    // The caption followed by "aaaa", measured in the view's font.
    int32_t captionWidth = 0;
    TwipRect foodList;
    // The value columns' edges, counted from the list's left edge.
    int32_t nutrientColLeft = 0;
    int32_t nutrientColRight = 0;
    int32_t optionsCmdTop = 0;
    TwipRect nameBox;
    int32_t twipsPerPixelX = 15;
};

struct QueryLayoutInput {
    // The view's inner area.
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t twipsPerPixelX = 15;
    int32_t twipsPerPixelY = 15;
    // As stored: either may be negative or beyond the view.
    int32_t rightPaneWidth = 3000;
    int32_t leftPaneWidth = 3000;
    bool optionsShown = true;
    // Sizes as designed.
    int32_t frameBorderWidth = 1;
    int32_t leftResizerWidth = 75;
    int32_t rightResizerWidth = 75;
    int32_t foodListTop = 672;
    int32_t nameBoxHeight = 330;
    int32_t optionsCmdWidth = 1008;
    int32_t optionsTitleHeight = 420;
    int32_t analysisLabelHeight = 420;
    int32_t bottomFrameHeight = 645;
    // What the food list tells once it is sized: its name column and value columns.
    int32_t nameColWidth = 0;
    int32_t nutrientColLeft = 0;
    int32_t nutrientColRight = 0;
    int32_t nutrientCaptionWidth = 0;
};

struct QueryLayout {
    TwipRect leftResizer;   // HResizerL
    TwipRect rightResizer;  // HResizer
    TwipRect foodFrame;     // rect
    TwipRect foodList;      // FoodsLB
    TwipRect nameBox;       // NameBox
    TwipRect optionsCmd;    // OptionsCmd
    TwipRect analysis;      // Analysis
    TwipRect analysisLabel; // AnalysisLabel
    TwipRect optionsFrame;  // REctL
    TwipRect optionsTitle;  // TLFrame
    TwipRect dataSources;   // DataSources
    TwipRect bottomFrame;   // BLFrame
    TwipRect nutrientBtn;   // NutrientBtn
};

// v as a whole number, 0 when negative.
int32_t NonNegativeTwips(double v);

QueryLayout ArrangePanes(const QueryLayoutInput &in);
TwipRect ArrangeNutrientButton(const NutrientButtonInput &in);

namespace QueryPaneWidths {
// Read afresh at every arrangement; text that is no number gives 3000.
int32_t RightPaneWidth();
int32_t LeftPaneWidth();
// The right resizer's release: the view's width less its Right, 0 when negative.
void SaveRightPaneWidth(int32_t viewWidth, int32_t resizerRight);
// The left resizer's release: its Left, unbounded.
void SaveLeftPaneWidth(double resizerLeft);
} // namespace QueryPaneWidths
