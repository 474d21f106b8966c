// The rules of the warnings list without a window: an analysis's messages split
// into rows (every error before every warning), their counts, and the caption
// of the summary strip that counts them.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

// The rows and counts one filling of the list gives.
struct WarningRows {
    QStringList rows;
    int32_t errors = 0;
    int32_t warnings = 0;
};

// Where the summary strip, the list's frame and the list go, in twips, for a
// control of the given scale area; the list is relative to its frame.
struct WarningsPlaces {
    QRect strip;
    QRect frame;
    QRect list;
    bool frameVisible = false;
};

namespace WarningsRules {
// The control's height when unfolded, in twips.
constexpr int32_t UnfoldedHeight = 1000;
// Each item holds one message or several joined by "|". Parts are trimmed and
// empty ones dropped; a part beginning "Error:" (that exact case) is an error.
// Errors come first, then warnings, each in the order of items and parts.
WarningRows SplitWarnings(const QStringList &items);

// "1 error", "2 warnings"; empty for a count of 0.
QString CountPhrase(int32_t count, const QString &word);

// The summary strip's caption for a list of rowCount rows with the counts last
// taken, folded or unfolded.
QString SummaryCaption(int rowCount, int32_t errors, int32_t warnings, bool unfolded);

// The places of the children: the strip at the bottom when unfolded with the
// list's frame above it, at the top alone when folded; the list's own border
// falls just outside its frame. Folded, the hidden frame keeps currentFrame.
// px and py are twips a pixel.
WarningsPlaces Places(const QRect &scale, int32_t stripHeight, bool unfolded, const QRect &currentFrame, int32_t px,
                      int32_t py);
} // namespace WarningsRules
