// What the label's report viewer decides without a window: its toolbar, the
// rectangle its two renderers share under the toolbar, which renderer a view
// mode shows and how the "ScreenView" button and setting read, and the
// messages of publishing for a word processor or a spreadsheet.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace ReportViewerRules {

// The settings prefix of both renderers, and where the view mode is kept.
inline const QString kRegKey = QStringLiteral("LABEL");
inline const QString kViewSection = QStringLiteral("Label");
inline const QString kViewSetting = QStringLiteral("ScreenView");

struct ToolbarButton {
    enum class Kind { Button, Check, Separator };
    QString key;
    QString toolTip;
    Kind kind = Kind::Button;
    // False: shown but never clickable.
    bool available = true;
};
// Left to right.
const std::vector<ToolbarButton> &ToolbarButtons();

struct Box {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Box &) const = default;
};
// The area both renderers cover: the whole width under the toolbar, never a
// negative height when the control is lower than its toolbar.
Box RenderersBox(int32_t controlWidth, int32_t controlHeight, int32_t toolbarHeight);

// The "ScreenView" button: pressed (1) is the screen view, unpressed (0) print.
int ButtonValue(bool screenView);
bool IsScreenViewValue(int buttonValue);
enum class Renderer { Print, Screen };
Renderer VisibleRenderer(bool screenView);

// The messages of publishing.
QString CopyDataFailureMessage(const QString &description, int32_t number);

} // namespace ReportViewerRules
