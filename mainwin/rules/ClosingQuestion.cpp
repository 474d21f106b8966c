// The closing question of the main window. A refused close leaves the window,
// its document and its database as they were, apart from what a save saved.
#include "mainwin/rules/ClosingQuestion.h"

namespace MainWinRules {

namespace {

constexpr int kYes = 6;
constexpr int kCancel = 2;

} // namespace

void QueryUnload(ClosingSides &sides, bool &cancel, int16_t unloadMode)
{
    if (sides.IsReportingOrClosing())
        return;
    if (sides.DatabasePath().isEmpty())
        return;
    // Every way below ends in keep open or close; an error on the way keeps it open.
    cancel = true;
    if (sides.IsFocusBlocked())
        return;

    if (sides.IsInterviewMode()) {
        if (!sides.IsInterviewInProgress()) {
            cancel = false;
            return;
        }
        if (unloadMode == CloseCause::SessionEnd || unloadMode == CloseCause::Terminate) {
            sides.AutoSave();
            sides.WriteRecoverType(unloadMode == CloseCause::Terminate ? QStringLiteral("TASKMANAGER")
                                                                       : QStringLiteral("APPWINDOW"));
            cancel = false;
            return;
        }
        if (!sides.AskStopInterview())
            return;
        if (sides.SaveToServer() || sides.AskCloseAnyway())
            cancel = false;
        return;
    }

    if (sides.IsWebDatabase()) {
        if (sides.SaveChanges(false)) {
            sides.RefreshFileMenu();
            return;
        }
        if (!sides.IsModified()) {
            cancel = false;
            return;
        }
        // The database's own changes still to go to the server.
        const int answer = sides.AskSaveWebChanges();
        if (answer == kCancel)
            return;
        if (answer == kYes) {
            cancel = !sides.SaveToServer();
            return;
        }
        sides.SetRevertToServerVersionOnClose();
        cancel = false;
        return;
    }

    if (sides.SaveChanges(true)) {
        sides.RefreshFileMenu();
        return;
    }
    cancel = false;
}

} // namespace MainWinRules
