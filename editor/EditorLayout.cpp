// The document editor's layout arithmetic. Every computed place is rounded to a
// whole twip (halves to the even neighbour) and no size or content offset goes
// below 0, so an editor narrower than its analysis panel still lays out cleanly.
#include "editor/EditorLayout.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace EditorLayout {

namespace {

const QString kWindowSection = QStringLiteral("Window");
const QString kAnalysisWidthValue = QStringLiteral("AnalysisWidth");

// The arithmetic runs in double, which holds every 32-bit value exactly, so a
// huge stored width cannot overflow; the result is brought back into range.
int32_t Whole(double value)
{
    const double rounded = std::nearbyint(value);
    if (rounded <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (rounded >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

int32_t NonNegativeWhole(double value)
{
    return GlobalX::NonNegative(Whole(value));
}

void MoveTo(Place &place, int32_t left, int32_t top, int32_t width, int32_t height)
{
    place.left = left;
    place.top = top;
    place.width = width;
    place.height = height;
}

} // namespace

Result Resize(const Input &in)
{
    Result r;
    r.showSummary = in.showSummary;
    if (!in.linked || !in.hasDatabaseControl || !in.databaseOpen)
        return r;
    r.ran = true;

    const bool interview = in.interviewMode;
    if (interview)
        r.showSummary = false;
    const bool summary = r.showSummary;

    r.analysisBarCloseBtn.visible = false;
    r.moveSlider.visible = summary;

    const int32_t analysisWidth = GlobalX::NonNegative(in.analysisWidth);
    const int32_t sliderLeft = NonNegativeWhole(double(in.scaleWidth) - in.moveSliderWidth - analysisWidth);
    MoveTo(r.moveSlider, sliderLeft, in.scaleTop, in.moveSliderWidth, in.height);

    r.rect.visible = !interview;
    MoveTo(r.rect, in.scaleLeft, in.scaleTop, summary ? NonNegativeWhole(double(sliderLeft) - 1) : in.scaleWidth,
           in.scaleHeight);

    // The content area inside the frame's border.
    const double borderX = double(in.borderWidth) * in.twipsPerPixelX;
    const double borderY = double(in.borderWidth) * in.twipsPerPixelY;
    const int32_t left = Whole(in.scaleLeft + borderX);
    int32_t top = Whole(in.scaleTop + borderY);
    const int32_t width = NonNegativeWhole(double(summary ? sliderLeft : in.scaleWidth) - 2 * borderX);
    int32_t height = NonNegativeWhole(double(in.scaleHeight) - 2 * borderY);

    // The title bar and one pixel under it; in interview mode it is hidden and takes no room.
    r.label.visible = !interview;
    r.label.left = left;
    r.label.top = top;
    r.label.width = width;
    if (!interview) {
        top = Whole(double(top) + in.labelHeight + in.twipsPerPixelY);
        height = NonNegativeWhole(double(height) - in.labelHeight - in.twipsPerPixelY);
    }

    r.tabStrip.left = left;
    r.tabStrip.top = top;
    r.tabStrip.width = width;
    top = Whole(double(top) + in.tabStripHeight);
    int32_t paneHeight = NonNegativeWhole(double(height) - in.tabStripHeight);

    if (summary) {
        MoveTo(r.summaries, Whole(double(sliderLeft) + in.moveSliderWidth), in.scaleTop, analysisWidth,
               in.scaleHeight);
        r.summaries.visible = true;
        r.summaries.toFront = true;
        r.analysisBarCloseBtn.left = Whole(double(in.width) - in.analysisBarCloseBtnWidth);
        r.analysisBarCloseBtn.top = 30;
        r.analysisBarCloseBtn.toFront = true;
    } else {
        r.summaries.visible = false;
    }

    // The warnings sit at the bottom of the pane's room and take it from the pane
    // only while there is something to warn about.
    r.warnings.left = Whole(double(left) + 50);
    r.warnings.top = Whole(double(top) + GlobalX::NonNegative(Whole(double(paneHeight) - in.warningsHeight)));
    r.warnings.width = NonNegativeWhole(double(width) - 50);
    if (in.warningCount > 0 && !interview) {
        r.warnings.visible = true;
        r.warnings.toFront = true;
        paneHeight = NonNegativeWhole(double(paneHeight) - in.warningsHeight);
    } else {
        r.warnings.visible = false;
    }

    // A hidden editor sizes every pane, so that one shown later already fits.
    const auto placed = [&in](Pane pane) { return in.paneVisible[static_cast<int>(pane)] || !in.editorVisible; };

    if (placed(Pane::General)) {
        MoveTo(r.pane(Pane::General), left, top, width, paneHeight);
        r.uid.visible = in.developerMode;
        r.applyUserIdConfig = true;

        const int32_t fields = std::min(width, kGeneralFieldsMaxWidth);
        const int32_t nameWidth = NonNegativeWhole(double(fields) - in.nameBoxLeft - 50);
        r.nameBox.width = nameWidth;
        r.uid.left = Whole(double(in.nameBoxLeft) + nameWidth + 100);

        const bool foodRecord = in.style == 2;
        r.iListPane.visible = !foodRecord;
        r.personInfo.visible = foodRecord;

        double y = interview ? double(in.userIdBox0Top) + in.userIdBox0Height + 20
                             : double(in.basedOnBoxTop) + in.basedOnBoxHeight + 20;
        r.bLabel.visible = !interview && !in.menuvo;
        r.basedOnBox.visible = !interview && !in.menuvo;
        r.changeTemplateCmd.visible = !interview && !in.menuvo;

        r.iListPane.left = 0;
        r.iListPane.top = Whole(y);
        r.iListPane.width = fields;
        if (!foodRecord)
            y += in.iListPaneHeight;
        r.personInfo.left = 0;
        r.personInfo.top = r.iListPane.top;
        r.personInfo.width = fields;
        if (foodRecord)
            y += in.personInfoHeight;

        r.interviewFrame.left = left;
        r.interviewFrame.top = Whole(y);
        r.interviewFrame.width = width;
        r.interviewFrame.visible = interview;
        r.interviewFrame.toFront = true;
        if (interview)
            y += in.interviewFrameHeight;

        const int32_t descriptionTop = Whole(y + 50);
        r.dLabel.top = descriptionTop;
        const int32_t descriptionHeight =
            std::clamp(NonNegativeWhole(double(paneHeight) - descriptionTop - 50 - in.docInfoHeight),
                       kDescriptionMinHeight, kDescriptionMaxHeight);
        MoveTo(r.descriptionBox, in.descriptionBoxLeft, descriptionTop,
               NonNegativeWhole(double(fields) - in.descriptionBoxLeft - 50), descriptionHeight);
        // The information line under the description spans the whole pane.
        r.docInfo.left = 0;
        r.docInfo.top = Whole(double(descriptionTop) + descriptionHeight);
        r.docInfo.width = NonNegativeWhole(double(width) - 50);
    }

    if (placed(Pane::FoodItemsGrid))
        MoveTo(r.pane(Pane::FoodItemsGrid), left, top, width, paneHeight);
    r.pane(Pane::FoodItemsGrid).toFront = true;
    r.nutrientBtn.visible = false;
    for (Pane pane : {Pane::MeasuresCC, Pane::NotesBox, Pane::MethodBox, Pane::DescriptionPane, Pane::Advanced,
                      Pane::Settings}) {
        if (placed(pane))
            MoveTo(r.pane(pane), left, top, width, paneHeight);
    }
    if (placed(Pane::OverridesGrid)) {
        MoveTo(r.pane(Pane::OverridesGrid), Whole(double(left) + 100), top, NonNegativeWhole(double(width) - 200),
               paneHeight);
        r.pane(Pane::OverridesGrid).toFront = true;
    }
    if (placed(Pane::GoalsGrid))
        MoveTo(r.pane(Pane::GoalsGrid), 0, 0, width, paneHeight);
    return r;
}

int32_t ReadAnalysisWidth()
{
    return GlobalX::NonNegative(Win32API::ReadSettingLong(kWindowSection, kAnalysisWidthValue, kDefaultAnalysisWidth));
}

void StoreAnalysisWidth(int32_t width)
{
    Win32API::WriteSetting(kWindowSection, kAnalysisWidthValue, Variant(width));
}

std::optional<int32_t> SplitterMouseDown(int button, double x)
{
    if (button != 1)
        return std::nullopt;
    return Whole(x);
}

std::optional<Place> SplitterMouseMove(int button, double x, int32_t grab, int32_t sliderLeft, int32_t sliderWidth,
                                       int32_t scaleTop, int32_t scaleWidth, int32_t scaleHeight)
{
    if (button != 1)
        return std::nullopt;
    int32_t newLeft = Whole(double(sliderLeft) + x - grab);
    const double rightStop = double(scaleWidth) - sliderWidth - kSplitterMargin;
    if (newLeft < kSplitterMargin)
        newLeft = kSplitterMargin;
    else if (newLeft > rightStop)
        newLeft = NonNegativeWhole(rightStop);
    Place place;
    MoveTo(place, newLeft, scaleTop, sliderWidth, scaleHeight);
    place.toFront = true;
    return place;
}

std::optional<SplitterDrop> SplitterMouseUp(int button, int32_t sliderLeft, int32_t sliderWidth, int32_t scaleWidth)
{
    if (button != 1)
        return std::nullopt;
    SplitterDrop drop;
    drop.sliderLeft = std::max(sliderLeft, int32_t(0));
    drop.analysisWidth = NonNegativeWhole(double(scaleWidth) - (double(drop.sliderLeft) + sliderWidth));
    return drop;
}

} // namespace EditorLayout
