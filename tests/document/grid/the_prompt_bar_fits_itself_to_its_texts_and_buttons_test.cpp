// The interview's prompt bar lays itself out from its texts and buttons, in
// twips: the message wrapped at 4320 twips, the separator only between two
// texts, the buttons under them, and a bar as wide and tall as what it holds.
#include "document/grid/PromptBarLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every character 90 twips wide, lines 240 high, words wrapped greedily at
// blanks; a text that wraps keeps the wrap width, one that fits on a line is
// as wide as it; an empty text is one empty line.
class FixedPitchPromptMeasurer final : public PromptTextMeasurer {
public:
    static constexpr int32_t CharWidth = 90;
    static constexpr int32_t LineHeight = 240;

    QSize WrappedSize(const QString &text, int32_t wrapWidth) const override
    {
        if (text.isEmpty())
            return QSize(0, LineHeight);
        int32_t widest = 0;
        int32_t lines = 0;
        QString line;
        for (const QString &word : text.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && longer.size() * CharWidth > wrapWidth) {
                widest = std::max(widest, int32_t(line.size()) * CharWidth);
                ++lines;
                line = word;
            } else {
                line = longer;
            }
        }
        widest = std::max(widest, int32_t(line.size()) * CharWidth);
        if (lines > 0)
            widest = std::max(widest, wrapWidth);
        return QSize(widest, (lines + 1) * LineHeight);
    }

    int32_t CaptionWidth(const QString &caption) const override { return int32_t(caption.size()) * CharWidth; }
};

PromptBarContent promptBarContent(const QString &message, const QString &info, bool button0 = false,
                                  bool button1 = false)
{
    PromptBarContent content;
    content.message = message;
    content.info = info;
    content.buttonShown[0] = button0;
    content.buttonShown[1] = button1;
    content.buttonsRight = button1 ? 80 + 1440 + 100 + 1440 : (button0 ? 80 + 1440 : 0);
    return content;
}

const QString kLongPromptMessage =
    QStringLiteral("First we will make a list of the foods you ate and drank yesterday. It may help you remember "
                   "what you ate by thinking about where you were, who you were with, or what you were doing.");
// 60 characters: 5400 twips on one line, so it wraps.
const QString kLongPromptInfo = QString(29, QLatin1Char('i')) + QLatin1Char(' ') + QString(30, QLatin1Char('j'));

TEST(PromptBarLayout, TextsStackUnderEachOtherAndTheBarFitsThem)
{
    const FixedPitchPromptMeasurer measure;
    const int32_t line = FixedPitchPromptMeasurer::LineHeight;
    const struct {
        const char *name;
        PromptBarContent content;
        bool messageShown;
        bool separatorShown;
        bool infoShown;
        int32_t infoTop;
        int32_t textBottom;
        int32_t width;
    } cases[] = {
        // A message alone: no separator, the information label hidden.
        {"message only", promptBarContent(QStringLiteral("Did you have anything else?"), QString()), true, false,
         false, 100 + line, 100 + line, 27 * 90 + 202},
        // Both empty: nothing shows, and the width is the empty information label's.
        {"both empty", promptBarContent(QString(), QString()), false, false, false, 100, 100, 0 + 202},
        // Information alone starts where the message would.
        {"information only", promptBarContent(QString(), QStringLiteral("You must sort again to continue.")), false,
         false, true, 100, 100 + line, 32 * 90 + 202},
        // Both: the separator between them, 300 twips of room.
        {"wider information", promptBarContent(QStringLiteral("Thank-you."), QStringLiteral("Press Enter now")), true,
         true, true, 100 + line + 300, 100 + line + 300 + line, 15 * 90 + 202},
        {"narrower information", promptBarContent(QStringLiteral("Did you have anything else?"), QStringLiteral("No")),
         true, true, true, 100 + line + 300, 100 + line + 300 + line, 27 * 90 + 202},
        // A long message wraps at 4320 twips: the bar is 4522 wide.
        {"long message", promptBarContent(kLongPromptMessage, QString()), true, false, false, 100 + 4 * line,
         100 + 4 * line, 4522},
        {"long information", promptBarContent(QStringLiteral("Yes?"), kLongPromptInfo), true, true, true,
         100 + line + 300, 100 + line + 300 + 2 * line, 4522},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PromptBarLayout layout = LayOutPromptBar(c.content, measure);
        EXPECT_EQ(layout.messageShown, c.messageShown);
        EXPECT_EQ(layout.message.topLeft(), QPoint(100, 100));
        EXPECT_EQ(layout.separatorShown, c.separatorShown);
        if (c.separatorShown) {
            // From the margin to the message's width, in the middle of its room.
            EXPECT_EQ(layout.separatorLeft, 100);
            EXPECT_EQ(layout.separatorRight, layout.message.width());
            EXPECT_EQ(layout.separatorTop, 100 + line + 150);
        }
        EXPECT_EQ(layout.infoShown, c.infoShown);
        EXPECT_EQ(layout.info.topLeft(), QPoint(100, c.infoTop));
        EXPECT_LE(layout.message.width(), 4320);
        EXPECT_EQ(layout.size.width(), c.width);
        // Without buttons the frame is hidden and the bar ends 190 below the texts.
        EXPECT_FALSE(layout.frameShown);
        EXPECT_EQ(layout.frame.top(), c.textBottom + 150);
        EXPECT_EQ(layout.size.height(), c.textBottom + 190);
        EXPECT_EQ(layout.border, QRect(QPoint(0, 0), layout.size));
    }
}

TEST(PromptBarLayout, TheButtonFrameSitsUnderTheTextsAcrossTheBar)
{
    const FixedPitchPromptMeasurer measure;
    const struct {
        const char *name;
        bool button0;
        bool button1;
        int32_t scaleLeft;
        int32_t scaleTop;
    } cases[] = {
        {"button 0", true, false, 0, 0},
        {"both buttons", true, true, 0, 0},
        {"button 1 alone", false, true, 0, 0},
        {"moved scale", true, false, 45, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PromptBarContent content = promptBarContent(kLongPromptMessage, QStringLiteral("Press Enter"), c.button0, c.button1);
        content.scaleLeft = c.scaleLeft;
        content.scaleTop = c.scaleTop;
        const PromptBarLayout layout = LayOutPromptBar(content, measure);
        const int32_t textBottom = layout.info.top() + layout.info.height();
        EXPECT_TRUE(layout.frameShown);
        EXPECT_EQ(layout.frame, QRect(c.scaleLeft + 20, textBottom + 150, 4320 + 162, content.frameHeight));
        EXPECT_EQ(layout.size, QSize(4522, c.scaleTop + textBottom + 150 + content.frameHeight + 20));
        EXPECT_EQ(layout.border, QRect(QPoint(c.scaleLeft, c.scaleTop), layout.size));
    }
    // Without a shown button the scale top still counts: scale top + text bottom + 190.
    PromptBarContent none = promptBarContent(QStringLiteral("Thank-you."), QString());
    none.scaleTop = 30;
    EXPECT_EQ(LayOutPromptBar(none, measure).size.height(), 30 + 100 + 240 + 190);
}

TEST(PromptBarLayout, AShortTextNeverCutsTheButtonsOff)
{
    const FixedPitchPromptMeasurer measure;
    // "Thank-you." is 900 twips: the "Save" button alone needs 80 + 1440 in the frame.
    const PromptBarLayout one = LayOutPromptBar(promptBarContent(QStringLiteral("Thank-you."), QString(), true), measure);
    EXPECT_EQ(one.size.width(), 20 + 80 + 1440 + 102);
    EXPECT_GE(one.frame.width(), 80 + 1440);
    const PromptBarLayout two =
        LayOutPromptBar(promptBarContent(QStringLiteral("Thank-you."), QString(), true, true), measure);
    EXPECT_EQ(two.frame.left() + 80 + 1440 + 100 + 1440, two.size.width() - 102);
    // A wider text keeps its own width.
    EXPECT_EQ(LayOutPromptBar(promptBarContent(kLongPromptMessage, QString(), true, true), measure).size.width(), 4522);
}

TEST(PromptBarLayout, AButtonIsItsCaptionAnd300WideAtLeast1440AndButton1Follows100After)
{
    const FixedPitchPromptMeasurer measure;
    const struct {
        QString caption;
        int32_t width;
    } cases[] = {
        {QStringLiteral("No"), 1440},
        {QString(), 1440},
        {QStringLiteral("Resume"), 1440},
        {QStringLiteral("Same As Abov"), 1440},     // 1080 + 300 is still under the least width
        {QStringLiteral("Same As Above"), 1470},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const int32_t width = PromptButtonWidth(measure.CaptionWidth(c.caption));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(PromptButtonAfter(QRect(80, 0, width, 375)), 80 + width + 100);
    }
}

} // namespace
