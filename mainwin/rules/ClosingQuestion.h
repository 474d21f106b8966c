// The question every close of the main window passes: whether the window may
// close, given what is open, what blocks it and how the close was asked for.
// The window answers the questions and runs the saves; the order and the
// outcome are decided here.
#pragma once

#include <QString>
#include <cstdint>

namespace MainWinRules {

// Close causes: the close box, the program (File > Close), the session
// ending, the process asked to terminate.
namespace CloseCause {
constexpr int16_t CloseBox = 0;
constexpr int16_t Program = 1;
constexpr int16_t SessionEnd = 2;
constexpr int16_t Terminate = 3;
} // namespace CloseCause

class ClosingSides {
public:
    virtual ~ClosingSides() = default;
    // An error report or a forced close is under way.
    virtual bool IsReportingOrClosing() = 0;
    // The open database's path; empty when none is open.
    virtual QString DatabasePath() = 0;
    virtual bool IsFocusBlocked() = 0;
    virtual bool IsInterviewMode() = 0;
    virtual bool IsInterviewInProgress() = 0;
    // The editor's autosave of the interview's document.
    virtual void AutoSave() = 0;
    // "RecoverType" of "General".
    virtual void WriteRecoverType(const QString &value) = 0;
    // "Are you sure you want to stop the current interview ...": true for Yes.
    virtual bool AskStopInterview() = 0;
    virtual bool SaveToServer() = 0;
    // "Unable to save changes. Close anyway?": true for Yes.
    virtual bool AskCloseAnyway() = 0;
    virtual bool IsWebDatabase() = 0;
    // Settles the open document; true when cancelled or the save failed.
    virtual bool SaveChanges(bool prompt) = 0;
    // Brings the File menu back in line after a cancelled save.
    virtual void RefreshFileMenu() = 0;
    virtual bool IsModified() = 0;
    // "Save changes for <database>?": 6 Yes, 7 No, 2 Cancel.
    virtual int AskSaveWebChanges() = 0;
    virtual void SetRevertToServerVersionOnClose() = 0;
};

// Runs the question; cancel comes back true to keep the window open. Cancel
// is left as it came on the early ways out (a report under way, no database).
void QueryUnload(ClosingSides &sides, bool &cancel, int16_t unloadMode);

} // namespace MainWinRules
