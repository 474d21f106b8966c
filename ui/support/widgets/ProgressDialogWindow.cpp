// The session's progress window over ProgressMod.
#include "ui/support/widgets/ProgressDialogWindow.h"

#include "ui/support/widgets/ProgressDlg.h"
#include "ui/support/widgets/ProgressMod.h"

#include "common/diagnostics/DebugMod.h"

void ProgressDialogWindow::ShowProgress(int maximum, const QString &text)
{
    ProgressMod::ShowProgress(maximum, text, nullptr, false);
}

void ProgressDialogWindow::StepProgress(int value, const QString &text)
{
    // A value of -1 moves the bar one step on, stopping at its maximum; an empty text keeps the
    // message.
    ProgressMod::StepProgress(value, text);
}

void ProgressDialogWindow::CloseProgress()
{
    // This deletes the dialog, and Cancelled() answers false from then on, so read it before
    // closing.
    ProgressMod::CloseProgress();
}

void ProgressDialogWindow::RestartProgress(int maximum, const QString &text)
{
    ProgressMod::RestartProgress(maximum, text);
}

void ProgressDialogWindow::SetProgressText(const QString &text)
{
    ProgressMod::SetProgressText(text);
}

void ProgressDialogWindow::Refresh()
{
    ProgressDlg *dialog = ProgressMod::Dialog();
    if (!dialog || !dialog->isVisible())
        return;
    dialog->repaint();
    // Handling events can run code that closes and deletes the dialog, so do not use the pointer
    // after this call.
    DebugMod::SafeDoEvents();
}

bool ProgressDialogWindow::Cancelled()
{
    const ProgressDlg *dialog = ProgressMod::Dialog();
    return dialog && dialog->Cancelled();
}
