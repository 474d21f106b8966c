// The one shared progress dialog of long operations that have no window of
// their own: shown over an owner (the main window when none is given), stepped,
// re-captioned, restarted for another phase and closed. Stepping, captioning and
// restarting do nothing while the dialog is not shown, so callers need not ask.
#pragma once

#include <QString>
#include <cstdint>

class ProgressDlg;
class QWidget;

namespace ProgressMod {

// A window named "ProgressDlg" is loaded.
bool IsProgressShown();
// Shows the dialog modeless over the owner, centred on it, with a fresh bar of
// that maximum and the text; the bar advances itself once a second when asked to.
// In developer mode a dialog already loaded is reported ("PM98982").
void ShowProgress(int32_t maximum, const QString &text, QWidget *owner = nullptr, bool autoIncrement = false);
void SetProgressText(const QString &text);
// A new phase: the bar starts again at 0 of maximum; an empty text keeps the line.
void RestartProgress(int32_t maximum, const QString &text);
// Position -1 advances one step; an empty text keeps the line.
void StepProgress(int32_t position, const QString &text);
// Hides and unloads the dialog and repaints the window it was shown over.
void CloseProgress();

// The shared dialog while it is loaded, else null.
ProgressDlg *Dialog();

} // namespace ProgressMod
