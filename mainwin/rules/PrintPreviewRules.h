// What the print preview decides without a window: the action of a preview
// toolbar button by its key, which page a page button moves to, and when the
// page buttons are enabled.
#pragma once

#include <QString>

#include <optional>

namespace PrintPreviewRules {

enum class PreviewButton { Print, Setup, NextPage, PreviousPage, Copy, Edit, Close, Unknown };

// The key compared without regard to case.
PreviewButton PreviewToolbarAction(const QString &key);
// Whether the button needs a printer to do its work.
bool NeedsPrinter(PreviewButton button);

// The page "NextPage" moves to: one on, while pages beyond the shown one were
// produced; nothing on the last page.
std::optional<int> NextPage(int previewPage, int lastPageProduced);
// The page "PreviousPage" moves to; nothing on page 1.
std::optional<int> PreviousPage(int previewPage);

struct PageButtons {
    bool nextEnabled = false;
    bool previousEnabled = false;
};
PageButtons PageButtonStates(int previewPage, int pageCount);

// "No printer is installed."
QString NoPrinterMessage();

} // namespace PrintPreviewRules
