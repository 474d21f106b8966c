// The progress window the session shows while it upgrades a database, writes
// the upgrade report or empties a folder. The UI support library fills it with
// its shared progress dialog at start-up; the least default, which shows
// nothing, stays for tests and programs without windows.
#pragma once

#include <QString>
#include <memory>

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void ShowProgress(int maximum, const QString &text) { (void)maximum, (void)text; }
    // A value of -1 advances one step; an empty text leaves the text shown.
    virtual void StepProgress(int value, const QString &text) { (void)value, (void)text; }
    virtual void CloseProgress() {}
    // A further phase in the window already shown: a new maximum from 0, its
    // clock restarted; an empty text leaves the text shown.
    virtual void RestartProgress(int maximum, const QString &text) { (void)maximum, (void)text; }
    // For work the user may stop: the text above the bar, a repaint that also
    // lets the Cancel button be pressed, and whether it was. The least default
    // has no button.
    virtual void SetProgressText(const QString &text) { (void)text; }
    virtual void Refresh() {}
    virtual bool Cancelled() { return false; }
};

// The UI support library's window once installed, else the least default.
ProgressWindow &InstalledProgressWindow();
// Null goes back to the least default.
void SetProgressWindow(std::shared_ptr<ProgressWindow> window);
