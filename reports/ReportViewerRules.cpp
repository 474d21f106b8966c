// The report viewer's rules: its buttons, its layout, its view mode and the
// messages of publishing.
#include "reports/ReportViewerRules.h"

#include <algorithm>

namespace ReportViewerRules {

// Built on the first call and shared by reference afterwards. Separators have an empty key, so a
// key names a button but cannot tell one separator from another.
const std::vector<ToolbarButton> &ToolbarButtons()
{
    using Kind = ToolbarButton::Kind;
    static const std::vector<ToolbarButton> buttons{
        {QStringLiteral("Print"), QStringLiteral("Print"), Kind::Button, true},
        {QStringLiteral("Setup"), QStringLiteral("Page Setup"), Kind::Button, true},
        {QString(), QString(), Kind::Separator, true},
        {QStringLiteral("Copy"), QStringLiteral("Copy to clipboard"), Kind::Button, true},
        {QString(), QString(), Kind::Separator, true},
        {QStringLiteral("Edit"), QStringLiteral("Publish to Word"), Kind::Button, true},
        {QStringLiteral("Excel"), QStringLiteral("Publish to Excel"), Kind::Button, true},
        // The browser display has no path that starts it: the button stays greyed.
        {QStringLiteral("DisplayinBrowser"), QStringLiteral("Publish as web page"), Kind::Button, false},
        {QString(), QString(), Kind::Separator, true},
        {QStringLiteral("ScreenView"), QStringLiteral("Screen View"), Kind::Check, true},
    };
    return buttons;
}

// A control of 800 by 600 with a toolbar of 40 gives {0, 40, 800, 560}. With a height of 30 the
// box keeps its top at 40 and its height becomes 0.
Box RenderersBox(int32_t controlWidth, int32_t controlHeight, int32_t toolbarHeight)
{
    return {0, toolbarHeight, std::max(0, controlWidth), std::max(0, controlHeight - toolbarHeight)};
}

int ButtonValue(bool screenView)
{
    return screenView ? 1 : 0;
}

// The inverse of ButtonValue for 0 and 1; a value such as 2 or -1 reads as the print view.
bool IsScreenViewValue(int buttonValue)
{
    return buttonValue == 1;
}

Renderer VisibleRenderer(bool screenView)
{
    return screenView ? Renderer::Screen : Renderer::Print;
}

// The description "Busy" with the number -5 reads "Unable to copy data: Busy (-5)".
QString CopyDataFailureMessage(const QString &description, int32_t number)
{
    return QStringLiteral("Unable to copy data: ") + description + QStringLiteral(" (") + QString::number(number) +
           QLatin1Char(')');
}

} // namespace ReportViewerRules
