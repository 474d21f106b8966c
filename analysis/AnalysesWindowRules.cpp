// The analyses and graphs window's tabs, stored tab and placement rule.
#include "analysis/AnalysesWindowRules.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/Variant.h"

#include <algorithm>

namespace AnalysesWindow {

namespace {

const TabEntry kTabs[TabCount] = {
    {"EARs", "EAR", ""},
    {"AIs", "AI", ""},
    {"ULs", "UL", ""},
    {"RDIs", "RDI", ""},
    {"Min.SDT", "SDTMin", "Minimum Suggested Dietary Targets"},
    {"Max.SDT", "SDTMax", "Maximum Suggested Dietary Targets"},
    {"Min.Goals", "MinGoal", ""},
    {"Max.Goals", "MaxGoal", ""},
    {"PFCA", "PFCA", ""},
    {"PMS", "PMS", ""},
};

int32_t readStored(const QString &name, int32_t defaultValue)
{
    const QString text = Win32API::ReadSetting(SettingsSection(), name, Variant(defaultValue),
                                               Win32API::SettingType::Long);
    return GlobalX::NonNegative(Variant(text).ToInt32());
}

} // namespace

QString SettingsSection() { return QStringLiteral("Graphs\\Window"); }

const TabEntry &Tab(int32_t index) { return kTabs[index >= 1 && index <= TabCount ? index - 1 : 0]; }

int32_t StoredTab(const QString &text)
{
    bool whole = false;
    const int32_t index = text.trimmed().toInt(&whole);
    return whole && index >= 1 && index <= TabCount ? index : 1;
}

Placement DefaultPlacement(int32_t screenWidth, int32_t screenHeight)
{
    return Placement{screenWidth / 2, screenHeight / 10, 5760, 4320};
}

Placement KeepOnScreen(Placement p, int32_t screenWidth, int32_t screenHeight)
{
    if (screenWidth < p.left + p.width) {
        p.left = std::max(0, screenWidth - p.width);
        if (screenWidth < p.left + p.width)
            p.width = std::max(0, screenWidth - p.left);
    }
    if (screenHeight < p.top + p.height) {
        p.top = std::max(0, screenHeight - p.height);
        if (screenHeight < p.top + p.height)
            p.height = std::max(0, screenHeight - p.top);
    }
    return p;
}

Placement PlaceWindow(int32_t screenWidth, int32_t screenHeight)
{
    const Placement defaults = DefaultPlacement(screenWidth, screenHeight);
    Placement stored;
    stored.width = readStored(QStringLiteral("Width"), defaults.width);
    stored.height = readStored(QStringLiteral("Height"), defaults.height);
    stored.left = readStored(QStringLiteral("Left"), defaults.left);
    stored.top = readStored(QStringLiteral("Top"), defaults.top);
    return KeepOnScreen(stored, screenWidth, screenHeight);
}

} // namespace AnalysesWindow
