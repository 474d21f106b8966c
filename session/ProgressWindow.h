// The progress window the session shows while it upgrades a database or writes
// the upgrade report. The UI support library installs the real window; the least
// default shows nothing.
#pragma once

#include <QString>
#include <memory>

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void ShowProgress(int maximum, const QString &text) { (void)maximum, (void)text; }
    // A value of -1 advances one step.
    virtual void StepProgress(int value, const QString &text) { (void)value, (void)text; }
    virtual void CloseProgress() {}
};

// The UI support library's window once installed, else the least default.
ProgressWindow &InstalledProgressWindow();
// Null goes back to the least default.
void SetProgressWindow(std::shared_ptr<ProgressWindow> window);
