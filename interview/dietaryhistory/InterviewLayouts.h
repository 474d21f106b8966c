// Where the interview's frames and question controls put their children, in
// twips, as pure functions of their sizes: the wizard (a tab strip over one
// page per meal and the welcome page), the meal page (checklist or summary on
// the left, the splitter, the question pane on the right at the stored width
// TIVEN\RPW), and the label-over-body layout of the question controls. Also
// the wizard's tabs and the welcome page's text.
#pragma once

#include "common/TwipsRect.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace MealsWizardLayout {

// "Welcome", then the meals "Brekfast", "Lunch", "Dinner", "Snacks",
// "Beverages" (the meal names under which answers are kept), and in design
// mode "Additions".
QStringList TabCaptions(bool designMode);
inline const QString AdditionsTab = QStringLiteral("Additions");
// The welcome page's label: "Welcome to TIVEN", the interview's title and "To begin, click Start.".
QString WelcomeText();

struct Layout {
    TwipsRect tabStrip;
    std::vector<TwipsRect> pages; // page k belongs to tab position k + 2
    int visiblePage = -1;         // the page shown; -1 on the welcome tab
    TwipsRect welcome;
    bool welcomeVisible = false;
};

// selectedTab is the 1-based position of the selected tab (1 the welcome tab).
Layout LayoutPages(int32_t scaleWidth, int32_t scaleHeight, int32_t tabStripHeight, int selectedTab, int pageCount);

} // namespace MealsWizardLayout

namespace MealPageLayout {

inline const QString SettingsSection = QStringLiteral("TIVEN");
inline const QString RightPaneWidthKey = QStringLiteral("RPW");

// The stored width of the right pane; the width right of the splitter where
// none is stored.
int32_t StoredRightPaneWidth(int32_t defaultWidth);
// What releasing the splitter stores: the width right of it (never below 0).
int32_t RightPaneWidthAfterMove(int32_t scaleWidth, int32_t splitterRight);
void StoreRightPaneWidth(int32_t width);

struct Input {
    int32_t scaleWidth = 0;
    int32_t scaleHeight = 0;
    int32_t scaleTop = 0;
    int32_t summaryTop = 585;      // the summary's present top
    int32_t splitterWidth = 75;
    int32_t rightPaneWidth = 0;    // StoredRightPaneWidth
    bool allTabSelected = true;    // "All" shows the checklist, "Selected" the summary
    bool panesFocused = false;     // the question pane stands where the help stood
};

struct Layout {
    TwipsRect splitter;
    TwipsRect checklist;           // the summary takes the same place
    TwipsRect rightPane;           // the question pane and the help label
    bool checklistVisible = true;  // with its label "Checklist"
    bool summaryVisible = false;   // with its label "Summary"
    bool promptsVisible = false;
    bool helpVisible = true;
    // Both labels go to left 0; the splitter is brought to the front.
};

// A right pane wider than the page puts the splitter at the left edge, and the
// checklist and the summary get the width 0.
Layout LayoutPanes(const Input &input);

} // namespace MealPageLayout

namespace QuestionControlLayout {

struct Layout {
    TwipsRect label;   // the caption, at its own height
    TwipsRect body;    // the tree, list or box below it
    int32_t controlHeight = 0;
};

// The refinement and additions questions: the tree fills the height under the caption.
Layout LabelOverTree(int32_t innerWidth, int32_t innerHeight, int32_t labelHeight);
// The frequency and quantity questions: the body keeps its height and the
// control takes the caption's and the body's.
Layout LabelOverBlock(int32_t innerWidth, int32_t labelHeight, int32_t bodyHeight);
// The frequency list's height: row 0's height times the rows.
inline int32_t FrequencyListHeight(int32_t rowHeight, int rows) { return rowHeight * rows; }
// The quantity question's box of amount, measure and their lists.
constexpr int32_t QuantityBoxHeight = 1770;

} // namespace QuestionControlLayout
