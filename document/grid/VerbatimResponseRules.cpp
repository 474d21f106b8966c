// The verbatim answer dialog's caret rule and its question's layout.
#include "document/grid/VerbatimResponseRules.h"

#include <algorithm>

VerbatimSelection VerbatimAnswerSelection(const QString &text, int32_t position)
{
    VerbatimSelection selection;
    selection.start = std::clamp(position, int32_t(0), int32_t(text.size()));
    // A line break is CR LF; a bare LF ends a line too.
    qsizetype lineBreak = text.indexOf(QLatin1Char('\n'), selection.start);
    if (lineBreak < 0)
        return selection;
    if (lineBreak > selection.start && text.at(lineBreak - 1) == QLatin1Char('\r'))
        --lineBreak;
    selection.length = int32_t(lineBreak) - selection.start;
    return selection;
}

VerbatimPromptLayout LayOutVerbatimPrompt(int32_t promptTop, int32_t promptHeight, const QRect &answer)
{
    VerbatimPromptLayout layout;
    layout.prompt = QRect(answer.left(), promptTop, answer.width(), std::max(int32_t(0), promptHeight));
    const int32_t bottom = answer.top() + answer.height();
    const int32_t top = promptTop + layout.prompt.height() + promptTop;
    layout.answer = QRect(answer.left(), top, answer.width(), std::max(int32_t(0), bottom - top));
    return layout;
}
