// What the tool commands decide without a window: the stress test's action
// names and what each runs, and the texts of the Word publishing commands.
#pragma once

#include <QString>

namespace ToolCommandRules {

enum class StressTestAction {
    PrintPreviewOnAndOff,
    Nothing,
    DatabaseProperties,
    Graphs,
    SaveAs,
    Save,
    Export,
    ModifyDocument,
    CycleTabs,
    NavigationPane, // the name goes on to the navigation pane unchanged
};

// The action of a stress-test name, compared without regard to case; "Import"
// runs the export, as the stress test has always done.
StressTestAction StressTestActionFor(const QString &name);
// The bounds, in milliseconds, of the random pauses after the preview opens
// and after it closes again.
constexpr int kPauseInPreviewMs = 5000;
constexpr int kPauseAfterPreviewMs = 2000;

// The question before the first publication of a new document; the name is
// given in sentence case ("APPLE PIE" asks about "Apple pie").
QString SaveBeforePublishingQuestion(const QString &documentName);
} // namespace ToolCommandRules
