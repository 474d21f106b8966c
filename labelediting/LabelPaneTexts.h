// Two rules of the label editing pane that need no window: the compliance
// warning built from the panel's three serving boxes, and the 50-character
// limit of the storage instructions (a key refused, a longer text cut back).
#pragma once

#include <QString>
#include <cstdint>

namespace LabelPaneTexts {

// Empty when all three are shown; else the warning naming the missing ones in
// the order per-serving column, serving size, servings per package.
QString ComplianceText(bool showPerServe, bool showServeSize, bool showServesPerPack);

inline constexpr int32_t StorageInstructionsLimit = 50;

struct CutText {
    QString text;
    int32_t caret = 0;
    bool cut = false;
};
// The text as the box keeps it: its first 50 characters, the caret where it
// was (inside the kept text), nothing selected.
CutText CutStorageInstructions(const QString &text, int32_t caret);

// A typed character refused at that length: anything but backspace once the
// whole text holds 50 characters or more. Delete is a key of its own, not a
// typed character, so it is never refused.
bool RefusesTypedCharacter(int32_t textLength, QChar typed);

} // namespace LabelPaneTexts
