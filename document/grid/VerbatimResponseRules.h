// The verbatim answer dialog's rules without its window: where the caret goes
// in the note's entries and what it selects, so that typing replaces the asked
// entry's old answer; and how the question above the answer box pushes the box
// down. The dialog (VerbatimResponseFrm) applies them.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

// A selection in a text: its start (0-based caret position) and length.
struct VerbatimSelection {
    int32_t start = 0;
    int32_t length = 0;
};

// The caret at the position (clamped to the text), and the rest of its line
// selected when a line break follows it; nothing selected otherwise.
VerbatimSelection VerbatimAnswerSelection(const QString &text, int32_t position);

struct VerbatimPromptLayout {
    QRect prompt;
    QRect answer;
};

// The question takes the answer box's left edge and width at its own top, with
// the height its wrapped text needs; the box starts below it after a gap as
// large as the question's top margin and keeps its bottom edge (its height
// never below 0).
VerbatimPromptLayout LayOutVerbatimPrompt(int32_t promptTop, int32_t promptHeight, const QRect &answer);
