// The label window's layout: the pane left of the splitter, the preview right
// of it, every size kept at 0 or more however small the window.
#include "labelediting/LabelWindowLayout.h"

#include <algorithm>
#include <cmath>

namespace LabelWindowLayout {

TwipsRect DefaultPlacement(int32_t screenWidth, int32_t screenHeight)
{
    return {static_cast<int32_t>(std::lround(screenWidth * 0.5)), static_cast<int32_t>(std::lround(screenHeight * 0.1)),
            DefaultWidth, DefaultHeight};
}

Layout ArrangePanes(const Input &input)
{
    Layout out;
    const int32_t w = std::max(LeastLeftPaneWidth, std::max(0, input.storedPaneWidth));
    out.paneWidth = w;
    out.splitter = {input.scaleLeft + w, input.scaleTop, input.splitterWidth, input.scaleHeight};
    out.pane = {input.scaleLeft + PaneMargin, input.scaleTop + PaneMargin, std::max(0, w - 2 * PaneMargin),
                std::max(0, input.scaleHeight - 2 * PaneMargin)};
    const int32_t x = w + input.splitterWidth;
    out.preview = {x, input.scaleTop, std::max(0, input.scaleWidth - x), input.scaleHeight};
    return out;
}

int32_t StoredPaneWidth(double splitterLeft)
{
    return std::max<int32_t>(0, static_cast<int32_t>(std::lround(splitterLeft)));
}

QString Caption(const QString &docName)
{
    return docName + QStringLiteral(" label");
}

bool TakesCaption(const QString &current, const QString &next)
{
    return current.compare(next, Qt::CaseInsensitive) != 0;
}

} // namespace LabelWindowLayout
