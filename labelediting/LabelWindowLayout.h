// Where the label window puts its editing pane, splitter bar and preview, in
// twips, and the texts and defaults the window takes from its settings: its
// first place on the screen, the stored pane width and its caption. The window
// (widgets/LabelForm) converts the places to pixels.
#pragma once

#include "common/TwipsRect.h"

#include <QString>
#include <cstdint>

namespace LabelWindowLayout {

inline constexpr char WindowSection[] = "LabelWindow";
inline constexpr char FormSection[] = "LabelForm";
inline constexpr char LeftPaneWidthName[] = "LeftPaneWidth";
inline constexpr int32_t DefaultWidth = 5760;
inline constexpr int32_t DefaultHeight = 4320;
inline constexpr int32_t DefaultLeftPaneWidth = 3000;
// A narrower stored width is laid out at this one (and stays stored as it was).
inline constexpr int32_t LeastLeftPaneWidth = 100;
inline constexpr int32_t PaneMargin = 20;

// The window's place with no stored placement: half across the screen, a
// tenth down, 5760 by 4320.
TwipsRect DefaultPlacement(int32_t screenWidth, int32_t screenHeight);

struct Input {
    int32_t scaleLeft = 0;
    int32_t scaleTop = 0;
    int32_t scaleWidth = 0;
    int32_t scaleHeight = 0;
    // "LeftPaneWidth" as stored.
    int32_t storedPaneWidth = DefaultLeftPaneWidth;
    int32_t splitterWidth = 75;
};

struct Layout {
    // The pane width used: the stored one, at least LeastLeftPaneWidth.
    int32_t paneWidth = 0;
    TwipsRect splitter;
    TwipsRect pane;
    TwipsRect preview;
};

Layout ArrangePanes(const Input &input);

// What a splitter dropped at that left edge stores: whole twips, never negative.
int32_t StoredPaneWidth(double splitterLeft);

// The caption for a document of that name, and whether a window captioned
// `current` takes it (a change in letter case only is not taken).
QString Caption(const QString &docName);
bool TakesCaption(const QString &current, const QString &next);

} // namespace LabelWindowLayout
