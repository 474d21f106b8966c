// The preview toolbar's dispatch and the page buttons' rules.
#include "mainwin/rules/PrintPreviewRules.h"

#include <utility>

namespace PrintPreviewRules {

PreviewButton PreviewToolbarAction(const QString &key)
{
    static const std::pair<const char *, PreviewButton> buttons[] = {
        {"Print", PreviewButton::Print},       {"Setup", PreviewButton::Setup},
        {"NextPage", PreviewButton::NextPage}, {"PreviousPage", PreviewButton::PreviousPage},
        {"Copy", PreviewButton::Copy},         {"Edit", PreviewButton::Edit},
        {"Close", PreviewButton::Close},
    };
    // The whole key has to match a name, letter case aside, so "nextpage" finds NextPage while
    // "Next" finds nothing.
    for (const auto &[name, button] : buttons)
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return button;
    // An empty or unlisted key ends here, which leaves the caller a value to test instead of an
    // error.
    return PreviewButton::Unknown;
}

bool NeedsPrinter(PreviewButton button)
{
    return button == PreviewButton::Print || button == PreviewButton::Setup;
}

// With page 3 shown and 5 produced this gives 4; with page 5 shown it gives nothing.
std::optional<int> NextPage(int previewPage, int lastPageProduced)
{
    // Never past the last page produced, even when the shown page is already beyond it.
    if (previewPage < lastPageProduced)
        return previewPage + 1;
    return std::nullopt;
}

std::optional<int> PreviousPage(int previewPage)
{
    // Page 1 is the lowest page, so 2 gives 1, while 1, 0 or a negative number gives nothing.
    if (previewPage > 1)
        return previewPage - 1;
    return std::nullopt;
}

PageButtons PageButtonStates(int previewPage, int pageCount)
{
    // The order follows PageButtons: next, then previous. This compares with the page count,
    // whereas NextPage compares with the last page produced, so the two agree only when callers
    // pass equal numbers.
    return {previewPage < pageCount, previewPage > 1};
}

QString NoPrinterMessage()
{
    return QStringLiteral("No printer is installed.");
}

} // namespace PrintPreviewRules
