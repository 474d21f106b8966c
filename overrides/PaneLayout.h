// The overrides pane's arrangement in twips without its widgets: the "Base
// analysis on:" line at the top, the grid with the category list at its left
// while the tree is longer than the grid, the per-group rows and the moisture
// line below it; in the Menuvo variant the grid alone. The pane measures its
// texts, asks the grid whether a height shows every row, and converts.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct PaneRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool visible = true;
    int32_t Right() const { return left + width; }
    friend bool operator==(const PaneRect &, const PaneRect &) = default;
};

struct PaneLayoutInput {
    // The pane's inner area.
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    // A document control with an open database behind it.
    bool hasDatabase = false;
    bool cibolux = true;
    bool menuvo = false;
    // The parts' own sizes.
    int32_t topAreaHeight = 450;     // AdvancedPaneTop
    int32_t baseOnSetHeight = 0;     // AdvancedPaneBottomB
    int32_t moistureAreaHeight = 510; // AdvancedPaneBottomA
    int32_t warningHeight = 285;     // WarningMsg
    bool warnings = false;
    int32_t categoryListWidth = 2265; // NutrientCategories
    // The "Base analysis on:" line.
    int32_t labelWidth = 0;           // BaseAnalysisOnLabel
    int32_t calcMethodsWidth = 5000;  // CalcMethods as it is
    int32_t calcMethodsHeight = 315;
    int32_t calcMethodsTextWidth = 0; // the selected entry's text in the pane's font
    int32_t browseWidth = 330;        // BrowseFoodsCmd
    // Rows below the header; the grid at a height shows its first and last rows.
    int32_t gridRows = 0;
    std::function<bool(int32_t height)> showsAllRows;
};

struct PaneLayout {
    // False when the pane had no database: only the "Base analysis on:" line moved.
    bool arranged = false;
    PaneRect topArea;        // AdvancedPaneTop
    PaneRect calcMethods;    // CalcMethods (inside the top area)
    PaneRect browse;         // BrowseFoodsCmd (inside the top area)
    PaneRect categoryList;   // NutrientCategories
    PaneRect grid;           // grid
    PaneRect baseOnSet;      // AdvancedPaneBottomB
    PaneRect moistureArea;   // AdvancedPaneBottomA
    PaneRect warningStrip;   // WarningMsg (never shown)
};

namespace OverridesLayout {

PaneLayout Resize(const PaneLayoutInput &in);

// The width of a "Base analysis on:" list: its text plus 700, at least 5000,
// at most the room (never below 0).
int32_t CalcMethodsWidth(int32_t textWidth, int32_t room);

// A click on a category of the list: the first category row of that name
// (without regard to case). cursorRow is its first nutrient, or the row itself
// when it is the last; the category row goes to the top.
struct CategoryJump {
    bool found = false;
    int32_t categoryRow = -1;
    int32_t cursorRow = -1;
    int32_t cursorCol = 4;
};
// names[r] and rowData[r] for rows 0 (the header) to the last.
CategoryJump JumpToCategory(const std::vector<int32_t> &rowData, const std::vector<QString> &names,
                            const QString &selected);

} // namespace OverridesLayout
