// The print preview's rules: the preview toolbar's keys in any case, the page
// buttons that never step outside the pages produced, and their enabled states.
#include "TestSupport.h"

#include "mainwin/rules/PrintPreviewRules.h"

#include <gtest/gtest.h>

namespace printing_preview_pages_and_buttons_test {
namespace {

using namespace PrintPreviewRules;

// Table-driven checks of plain functions, with no window or printer involved. Toolbar keys become
// a PreviewButton, and a page step returns an optional page that is empty where the step would
// leave the report. The enabled flags are then checked against the same limits, so a button and
// its step have to agree.
TEST(PrintPreviewButtons, KeysCompareWithoutRegardToCase)
{
    const struct {
        const char *key;
        PreviewButton button;
        bool needsPrinter;
    } cases[] = {
        {"Print", PreviewButton::Print, true},
        {"SETUP", PreviewButton::Setup, true},
        {"nextpage", PreviewButton::NextPage, false},
        {"PreviousPage", PreviewButton::PreviousPage, false},
        {"copy", PreviewButton::Copy, false},
        {"Edit", PreviewButton::Edit, false},
        {"CLOSE", PreviewButton::Close, false},
        {"Zoom", PreviewButton::Unknown, false},
        {"", PreviewButton::Unknown, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PreviewToolbarAction(QLatin1String(c.key)), c.button) << c.key;
        // Asked with the button from the table, not with the result above, so a wrong key does not
        // fail this check too.
        EXPECT_EQ(NeedsPrinter(c.button), c.needsPrinter) << c.key;
    }
}

TEST(PrintPreviewButtons, PagesStepWithinThePagesProduced)
{
    // A three-page report.
    EXPECT_EQ(NextPage(1, 3), 2);
    EXPECT_EQ(NextPage(2, 3), 3);
    EXPECT_EQ(NextPage(3, 3), std::nullopt) << "the last page";
    // A comparison for equality with the count alone would let page 4 of 3 step on to 5.
    EXPECT_EQ(NextPage(4, 3), std::nullopt) << "never further past the end";
    EXPECT_EQ(NextPage(1, 1), std::nullopt) << "a one-page report";
    EXPECT_EQ(PreviousPage(3), 2);
    EXPECT_EQ(PreviousPage(2), 1);
    EXPECT_EQ(PreviousPage(1), std::nullopt) << "the first page";
    // Stepping back from page 0 must not give -1.
    EXPECT_EQ(PreviousPage(0), std::nullopt);
}

TEST(PrintPreviewButtons, PageButtonsFollowThePageShown)
{
    // Page 0 of 0 is a report without pages, where both buttons stay off.
    const struct {
        int page;
        int count;
        bool next;
        bool previous;
    } cases[] = {
        {1, 3, true, false}, {2, 3, true, true}, {3, 3, false, true}, {1, 1, false, false}, {0, 0, false, false},
    };
    for (const auto &c : cases) {
        const PageButtons states = PageButtonStates(c.page, c.count);
        EXPECT_EQ(states.nextEnabled, c.next) << c.page << " of " << c.count;
        EXPECT_EQ(states.previousEnabled, c.previous) << c.page << " of " << c.count;
    }
}

} // namespace
} // namespace printing_preview_pages_and_buttons_test
