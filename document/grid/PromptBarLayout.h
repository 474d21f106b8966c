// Where the parts of the interview's prompt bar go, in twips: the message
// wrapped at 4320 and sized to its text, the separator and the information line
// under it, the button frame, and the bar's own size, which follows its texts.
// The prompt bar widget (PromptCtl) measures with its fonts through
// PromptTextMeasurer and places what this computes.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

// Measures texts as the bar's labels and buttons draw them, in twips.
class PromptTextMeasurer {
public:
    virtual ~PromptTextMeasurer() = default;
    // The size of a label that wraps the text at the width and then fits itself
    // to it: as wide as the text when it fits on one line, else the wrap width
    // (wider only for a word that cannot be broken), by the height of its lines.
    virtual QSize WrappedSize(const QString &text, int32_t wrapWidth) const = 0;
    // The width of a button's caption on one line.
    virtual int32_t CaptionWidth(const QString &caption) const = 0;
};

namespace PromptBarMetrics {
constexpr int32_t Margin = 100;
constexpr int32_t WrapWidth = 4320;
// Above and below the separator, and between the texts and the buttons.
constexpr int32_t SeparatorGap = 150;
// The frame sits 20 in from the bar's left edge; the bar is 2 wider than its
// content and margins, so the border never overdraws the frame.
constexpr int32_t FrameInset = 20;
constexpr int32_t FrameExtraWidth = 162;
constexpr int32_t ExtraWidth = 202;
// What a button is wider than its caption, and its least width.
constexpr int32_t ButtonPadding = 300;
constexpr int32_t MinButtonWidth = 1440;
constexpr int32_t ButtonGap = 100;
// The design of the buttons inside the frame: button 0 starts under the texts.
constexpr int32_t ButtonLeft = Margin - FrameInset;
constexpr int32_t ButtonHeight = 375;
constexpr int32_t FrameHeight = 390;
} // namespace PromptBarMetrics

// What the layout reads of the bar.
struct PromptBarContent {
    QString message;
    QString info;
    // The recorded button flags: the frame takes room when either is set.
    bool buttonShown[2] = {false, false};
    int32_t frameHeight = PromptBarMetrics::FrameHeight;
    // The right edge inside the frame of the rightmost button shown (0 none).
    int32_t buttonsRight = 0;
    // The bar's scale origin.
    int32_t scaleLeft = 0;
    int32_t scaleTop = 0;
};

// Where everything goes, in the bar's own twips.
struct PromptBarLayout {
    QRect message;
    bool messageShown = false;
    // A horizontal line from left to right at top.
    int32_t separatorLeft = 0;
    int32_t separatorRight = 0;
    int32_t separatorTop = 0;
    bool separatorShown = false;
    QRect info;
    bool infoShown = false;
    QRect frame;
    bool frameShown = false;
    // The bar's size and its border, which covers all of it.
    QSize size;
    QRect border;
};

PromptBarLayout LayOutPromptBar(const PromptBarContent &content, const PromptTextMeasurer &measurer);

// A button's width for a caption of that width.
int32_t PromptButtonWidth(int32_t captionWidth);
// Where button 1 starts when button 0 is at that place.
int32_t PromptButtonAfter(const QRect &button0);
