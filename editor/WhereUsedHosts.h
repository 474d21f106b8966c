// The rules of the two windows that host the where-used tree beside a document,
// worked out without a window: the Where Used window's caption and the tree's
// place in it, and the relationships panel's toolbar, the view each button
// brings and where the views and the frame go. Places and sizes are twips.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace WhereUsedHosts {

struct Box {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Box &) const = default;
};

// ---- The Where Used window

constexpr const char *kWindowCaption = "Where Used";
constexpr const char *kWindowSettingsSection = "WhereUsedWindow";

// "Where Used (" + name + ")" once the tree has a database control to name the
// document by (an id it does not know gives an empty name); "Where Used" before.
QString WindowCaption(bool hasDatabaseControl, const QString &docName);

// The tree in a client area of that size: two pixels in from every side, its
// width and height never below 0.
Box WindowTreePlace(int32_t clientWidth, int32_t clientHeight, int32_t twipsPerPixelX, int32_t twipsPerPixelY);

// ---- The relationships panel

// Which view a toolbar button brings to the front.
enum class PanelView { Unchanged, CrossList, WhereUsed };

struct ToolbarButton {
    QString key;
    QString toolTip;
    bool separator = false;
};

// The buttons from left to right, separators included.
const std::vector<ToolbarButton> &PanelToolbarButtons();

// The view a click on the button of that key brings (any case): "Print" the
// cross list; "PageSetup", "Save", "Copy" and "PublishToWord" none; any other
// key the where-used tree.
PanelView ViewForButton(const QString &key);

// The toolbar's height at design.
constexpr int32_t kPanelToolbarHeight = 510;

struct PanelPlaces {
    // The place the two views share.
    Box views;
    // The frame line around the area above the toolbar.
    Box frame;
};

// The views two pixels in from the sides and the bottom of the area above the
// toolbar, from its top; the frame around that whole area. No width or height
// below 0.
PanelPlaces PanelLayout(int32_t width, int32_t height, int32_t toolbarHeight, int32_t twipsPerPixelX);

} // namespace WhereUsedHosts
