// The prompt bar's layout pass: texts from the top down, each hidden when
// empty, then the buttons, then the bar's size from what it holds.
#include "document/grid/PromptBarLayout.h"

#include <algorithm>

using namespace PromptBarMetrics;

PromptBarLayout LayOutPromptBar(const PromptBarContent &content, const PromptTextMeasurer &measurer)
{
    PromptBarLayout layout;
    const bool hasMessage = !content.message.isEmpty();
    const bool hasInfo = !content.info.isEmpty();

    layout.message = QRect(QPoint(Margin, Margin), measurer.WrappedSize(content.message, WrapWidth));
    layout.messageShown = hasMessage;
    int32_t bottom = hasMessage ? Margin + layout.message.height() : Margin;

    layout.separatorShown = hasMessage && hasInfo;
    if (layout.separatorShown) {
        layout.separatorLeft = Margin;
        layout.separatorRight = layout.message.width();
        layout.separatorTop = bottom + SeparatorGap;
        bottom += 2 * SeparatorGap;
    }

    layout.info = QRect(QPoint(Margin, bottom), measurer.WrappedSize(content.info, WrapWidth));
    layout.infoShown = hasInfo;
    if (hasInfo)
        bottom += layout.info.height();

    int32_t contentWidth = layout.message.width();
    if ((hasInfo && layout.info.width() > contentWidth) || !hasMessage)
        contentWidth = layout.info.width();

    layout.frameShown = content.buttonShown[0] || content.buttonShown[1];
    // A short text must not cut the buttons off: the bar is at least as wide as
    // the buttons shown, their right edge no further out than the texts' would be.
    if (layout.frameShown)
        contentWidth = std::max(contentWidth, content.buttonsRight + FrameInset - Margin);

    bottom += SeparatorGap;
    layout.frame = QRect(content.scaleLeft + FrameInset, bottom, std::max(0, contentWidth + FrameExtraWidth),
                         content.frameHeight);

    layout.size = QSize(contentWidth + ExtraWidth,
                        content.scaleTop + bottom + (layout.frameShown ? content.frameHeight : FrameInset) + FrameInset);
    layout.border = QRect(QPoint(content.scaleLeft, content.scaleTop), layout.size);
    return layout;
}

int32_t PromptButtonWidth(int32_t captionWidth)
{
    return std::max(captionWidth + ButtonPadding, MinButtonWidth);
}

int32_t PromptButtonAfter(const QRect &button0)
{
    return button0.left() + button0.width() + ButtonGap;
}
