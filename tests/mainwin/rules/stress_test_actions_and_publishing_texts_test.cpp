// The stress test's action names in any case, the names that go on to the
// navigation pane, and the texts of the Word publishing commands.
#include "TestSupport.h"

#include "mainwin/rules/ToolCommandRules.h"

#include <gtest/gtest.h>

namespace stress_test_actions_and_publishing_texts_test {
namespace {

using namespace ToolCommandRules;

// Checks two text rules by table and by example: which action a stress test name stands for, and
// how a document name is worded in the question before publishing. Several names may share one
// action, as Import does with Export.
TEST(StressTestActions, NamesCompareWithoutRegardToCase)
{
    // Names are compared whole, not by their beginning: "Print" toggles the preview, but "Printer"
    // goes on to the navigation pane.
    const struct {
        const char *name;
        StressTestAction action;
    } cases[] = {
        {"print", StressTestAction::PrintPreviewOnAndOff},
        {"Print", StressTestAction::PrintPreviewOnAndOff},
        {"OpenDoc", StressTestAction::Nothing},
        {"ShowDBPropertiesDlg", StressTestAction::DatabaseProperties},
        {"ShowGraphs", StressTestAction::Graphs},
        {"DoSaveAs", StressTestAction::SaveAs},
        {"dosave", StressTestAction::Save},
        {"Export", StressTestAction::Export},
        {"Import", StressTestAction::Export},
        {"ModifyDoc", StressTestAction::ModifyDocument},
        {"CycleTabs", StressTestAction::CycleTabs},
        {"Check2", StressTestAction::NavigationPane},
        {"Email", StressTestAction::NavigationPane},
        {"RenameDoc", StressTestAction::NavigationPane},
        {"DeleteDoc", StressTestAction::NavigationPane},
        {"Printer", StressTestAction::NavigationPane},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StressTestActionFor(QLatin1String(c.name)), c.action) << c.name;
}

TEST(WordPublishingTexts, TheNewDocumentIsNamedInSentenceCase)
{
    // The first letter stays a capital and the rest is lowered, so APPLE PIE becomes Apple pie.
    EXPECT_EQ(SaveBeforePublishingQuestion(QStringLiteral("APPLE PIE")),
              QStringLiteral("You must save Apple pie before\r\nit can be published for the first time.\r\n\r\nSave now?"));
    // An empty name has no first letter to keep; the text stays whole, with two spaces where the
    // name would stand.
    EXPECT_EQ(SaveBeforePublishingQuestion(QString()),
              QStringLiteral("You must save  before\r\nit can be published for the first time.\r\n\r\nSave now?"));
}

} // namespace
} // namespace stress_test_actions_and_publishing_texts_test
