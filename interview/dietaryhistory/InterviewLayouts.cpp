/*
 * Computes rectangles for the wizard, the meal page and the question controls from sizes passed
 * in, and touches no window itself. Differences that could fall below zero are clamped, so a
 * cramped frame yields empty panes instead of negative sizes. The one value kept between runs is
 * the right pane's width, which goes through the settings store and comes back to LayoutPanes as
 * an input.
 */
#include "interview/dietaryhistory/InterviewLayouts.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"

namespace MealsWizardLayout {

QStringList TabCaptions(bool designMode)
{
    QStringList tabs = {QStringLiteral("Welcome"), QStringLiteral("Brekfast"), QStringLiteral("Lunch"),
                        QStringLiteral("Dinner"),  QStringLiteral("Snacks"),   QStringLiteral("Beverages")};
    if (designMode)
        tabs << AdditionsTab;
    return tabs;
}

QString WelcomeText()
{
    return QStringLiteral("Welcome to TIVEN\nDiet History Interview\nTo begin, click Start.");
}

Layout LayoutPages(int32_t scaleWidth, int32_t scaleHeight, int32_t tabStripHeight, int selectedTab, int pageCount)
{
    Layout out;
    out.tabStrip = {0, 0, scaleWidth, tabStripHeight};
    const int32_t top = out.tabStrip.top + out.tabStrip.height;
    const TwipsRect page = {0, top, scaleWidth, GlobalX::NonNegative(scaleHeight - top)};
    // A negative count must become 0 before the cast, which would otherwise turn it into a huge
    // size.
    out.pages.assign(static_cast<size_t>(std::max(pageCount, 0)), page);
    // With five pages, tab 4 shows page 2, while tab 7 would need page 5 and gives -1.
    out.visiblePage = selectedTab >= 2 && selectedTab - 2 < pageCount ? selectedTab - 2 : -1;
    out.welcome = page;
    out.welcomeVisible = selectedTab == 1;
    return out;
}

} // namespace MealsWizardLayout

namespace MealPageLayout {

int32_t StoredRightPaneWidth(int32_t defaultWidth)
{
    return Win32API::ReadSettingLong(SettingsSection, RightPaneWidthKey, defaultWidth);
}

int32_t RightPaneWidthAfterMove(int32_t scaleWidth, int32_t splitterRight)
{
    // LayoutPanes undoes this sum: in a page 9000 wide, a splitter ending at 6000 stores 3000, and
    // with a splitter 75 wide that puts its left edge back at 5925.
    return GlobalX::NonNegative(scaleWidth - splitterRight);
}

void StoreRightPaneWidth(int32_t width)
{
    Win32API::WriteSetting(SettingsSection, RightPaneWidthKey, Variant(width));
}

Layout LayoutPanes(const Input &input)
{
    using GlobalX::NonNegative;
    Layout out;
    const int32_t top = input.summaryTop;
    const int32_t height = NonNegative(input.scaleHeight - top);
    out.splitter = {NonNegative(input.scaleWidth - input.rightPaneWidth - input.splitterWidth), input.scaleTop,
                    input.splitterWidth, input.scaleHeight};
    out.checklist = {0, top, NonNegative(out.splitter.left), height};
    out.checklistVisible = input.allTabSelected;
    out.summaryVisible = !input.allTabSelected;
    const int32_t right = out.splitter.left + out.splitter.width;
    // Measured from the splitter, not copied from the input: a stored width of 10000 in a page of
    // 9000 clamps the splitter to 0, and the pane gets 9000 - 75 = 8925.
    out.rightPane = {right, top, NonNegative(input.scaleWidth - right), height};
    out.promptsVisible = input.panesFocused;
    out.helpVisible = !input.panesFocused;
    return out;
}

} // namespace MealPageLayout

namespace QuestionControlLayout {

Layout LabelOverTree(int32_t innerWidth, int32_t innerHeight, int32_t labelHeight)
{
    Layout out;
    out.label = {0, 0, innerWidth, labelHeight};
    // A caption taller than the control leaves a body of height 0, still placed below the caption.
    out.body = {0, labelHeight, innerWidth, GlobalX::NonNegative(innerHeight - labelHeight)};
    out.controlHeight = innerHeight;
    return out;
}

Layout LabelOverBlock(int32_t innerWidth, int32_t labelHeight, int32_t bodyHeight)
{
    Layout out;
    out.label = {0, 0, innerWidth, labelHeight};
    out.body = {0, labelHeight, innerWidth, bodyHeight};
    out.controlHeight = labelHeight + bodyHeight;
    return out;
}

} // namespace QuestionControlLayout
