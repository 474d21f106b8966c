// Where the document editor puts its children, worked out without a window: the
// content area in its frame on the left, the analysis panel behind the splitter
// on the right, the general pane's own fields, and the splitter's drag. All
// places and sizes are twips; the control applies the result to its widgets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace EditorLayout {

// The panes the layout places, each only while it is shown or while the editor
// itself is hidden on its form.
enum class Pane {
    General,
    FoodItemsGrid,
    MeasuresCC,
    NotesBox,
    MethodBox,
    DescriptionPane,
    Advanced,
    Settings,
    OverridesGrid,
    GoalsGrid,
};
constexpr int kPaneCount = 10;

constexpr int32_t kDefaultAnalysisWidth = 3150;
// The splitter stops this far from either edge while it is dragged.
constexpr int32_t kSplitterMargin = 20;
// The general pane's fields stop widening at this pane width.
constexpr int32_t kGeneralFieldsMaxWidth = 7320;
constexpr int32_t kDescriptionMinHeight = 500;
constexpr int32_t kDescriptionMaxHeight = 3000;

// What the layout reads: the editor's state and the sizes its children keep.
// The defaults are the design sizes.
struct Input {
    // Init has linked the editor to the application's events, and it has a
    // database control with an open database; without all three nothing moves.
    bool linked = false;
    bool hasDatabaseControl = false;
    bool databaseOpen = false;

    int32_t scaleLeft = 0;
    int32_t scaleTop = 0;
    int32_t scaleWidth = 0;
    int32_t scaleHeight = 0;
    // The editor's outer size.
    int32_t width = 0;
    int32_t height = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    // The frame rectangle's border, in pixels.
    int32_t borderWidth = 1;

    bool showSummary = true;
    bool interviewMode = false;
    bool developerMode = false;
    // Menuvo documents carry no template choice: the based-on row stays hidden.
    bool menuvo = false;
    // 2 is a food record; anything else lays out a recipe's general pane.
    int32_t style = 1;
    // The editor's own visibility on its form: a hidden editor lays out every pane.
    bool editorVisible = true;
    // Each pane's own visibility.
    std::array<bool, kPaneCount> paneVisible{};
    // The stored analysis width as read (see ReadAnalysisWidth); negative counts as 0.
    int32_t analysisWidth = kDefaultAnalysisWidth;
    int32_t warningCount = 0;

    int32_t moveSliderWidth = 75;
    int32_t analysisBarCloseBtnWidth = 240;
    int32_t labelHeight = 375;
    // The tab strip's height once it stands at its new width: it fits its own
    // height to its row of tabs.
    int32_t tabStripHeight = 0;
    int32_t warningsHeight = 420;
    int32_t iListPaneHeight = 876;
    int32_t personInfoHeight = 3225;
    int32_t interviewFrameHeight = 924;
    int32_t docInfoHeight = 708;
    int32_t nameBoxLeft = 1200;
    int32_t descriptionBoxLeft = 1200;
    int32_t basedOnBoxTop = 1248;
    int32_t basedOnBoxHeight = 330;
    int32_t userIdBox0Top = 480;
    int32_t userIdBox0Height = 288;
};

// One child's new place; what is left unset stays as it was. Children marked
// toFront are raised in this order: Summaries, AnalysisBarCloseBtn, Warnings,
// InterviewFrame, FoodItemsGrid, OverridesGrid.
struct Place {
    std::optional<int32_t> left;
    std::optional<int32_t> top;
    std::optional<int32_t> width;
    std::optional<int32_t> height;
    std::optional<bool> visible;
    bool toFront = false;

    bool Moved() const { return left || top || width || height; }
};

struct Result {
    // False when nothing was laid out (before Init or without an open database).
    bool ran = false;
    // The editor's ShowSummary after the layout: interview mode turns it off
    // (the field only, nothing saved or announced).
    bool showSummary = false;
    // The general pane was placed, so its user-ID fields are configured anew.
    bool applyUserIdConfig = false;

    Place moveSlider;
    Place analysisBarCloseBtn;
    Place rect;
    Place label;
    Place tabStrip;
    Place summaries;
    Place warnings;
    std::array<Place, kPaneCount> panes;
    Place nutrientBtn;

    // The general pane's children.
    Place uid;
    Place nameBox;
    Place iListPane;
    Place personInfo;
    Place bLabel;
    Place basedOnBox;
    Place changeTemplateCmd;
    Place interviewFrame;
    Place dLabel;
    Place descriptionBox;
    Place docInfo;

    Place &pane(Pane p) { return panes[static_cast<int>(p)]; }
    const Place &pane(Pane p) const { return panes[static_cast<int>(p)]; }
};

Result Resize(const Input &in);

// The stored analysis width (Window\AnalysisWidth, per user): 2300 when there
// is none, 0 for a negative one.
int32_t ReadAnalysisWidth();
void StoreAnalysisWidth(int32_t width);

// The splitter's handlers; only the left button alone (1) counts. MouseDown gives
// the grab position, X rounded to a whole twip.
std::optional<int32_t> SplitterMouseDown(int button, double x);
// The splitter's place while dragged, 20 twips inside either edge; nothing else moves.
std::optional<Place> SplitterMouseMove(int button, double x, int32_t grab, int32_t sliderLeft, int32_t sliderWidth,
                                       int32_t scaleTop, int32_t scaleWidth, int32_t scaleHeight);

struct SplitterDrop {
    int32_t sliderLeft = 0; // never left of the editor
    int32_t analysisWidth = 0; // the width to store, never negative
};
std::optional<SplitterDrop> SplitterMouseUp(int button, int32_t sliderLeft, int32_t sliderWidth, int32_t scaleWidth);

} // namespace EditorLayout
