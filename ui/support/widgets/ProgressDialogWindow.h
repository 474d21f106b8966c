// The session's progress window as the shared progress dialog: upgrades,
// upgrade reports, change reports and folder emptying show their progress in it.
#pragma once

#include "session/ProgressWindow.h"

class ProgressDialogWindow : public ProgressWindow {
public:
    // Shown over the main window when it is loaded; the bar does not advance by itself.
    void ShowProgress(int maximum, const QString &text) override;
    void StepProgress(int value, const QString &text) override;
    void CloseProgress() override;
    void RestartProgress(int maximum, const QString &text) override;
    void SetProgressText(const QString &text) override;
    // Paints the dialog and lets pending events, a click on Cancel among them, be handled.
    void Refresh() override;
    bool Cancelled() override;
};
