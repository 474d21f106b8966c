// The stress test's action table and the Word publishing texts.
#include "mainwin/rules/ToolCommandRules.h"

#include "common/TextConversions.h"

#include <utility>

namespace ToolCommandRules {

// Names are compared whole, so "DoSaveAs" cannot be taken for "DoSave". "OpenDoc" is listed
// although it runs nothing: without its entry it would fall through to the navigation pane.
StressTestAction StressTestActionFor(const QString &name)
{
    // In this order: the first name that matches wins.
    static const std::pair<const char *, StressTestAction> actions[] = {
        {"Print", StressTestAction::PrintPreviewOnAndOff},
        {"OpenDoc", StressTestAction::Nothing},
        {"ShowDBpropertiesDlg", StressTestAction::DatabaseProperties},
        {"ShowGraphs", StressTestAction::Graphs},
        {"DoSaveAs", StressTestAction::SaveAs},
        {"DoSave", StressTestAction::Save},
        {"Export", StressTestAction::Export},
        {"Import", StressTestAction::Export},
        {"ModifyDoc", StressTestAction::ModifyDocument},
        {"CycleTabs", StressTestAction::CycleTabs},
    };
    for (const auto &[actionName, action] : actions)
        if (name.compare(QLatin1String(actionName), Qt::CaseInsensitive) == 0)
            return action;
    // An unlisted name, the empty one included, is no error here; it is left to the navigation
    // pane.
    return StressTestAction::NavigationPane;
}

QString SaveBeforePublishingQuestion(const QString &documentName)
{
    // SentenceCase changes its argument in place, so it works on a copy and the caller's name
    // stays as it was.
    QString name = documentName;
    GlobalX::SentenceCase(name);
    // The line breaks are part of the text: one inside the sentence, then an empty line before
    // "Save now?".
    return QStringLiteral("You must save ") + name + QStringLiteral(" before\r\nit can be published for the first time.") +
           QStringLiteral("\r\n\r\nSave now?");
}

} // namespace ToolCommandRules
