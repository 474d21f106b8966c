// The closing question as a table: for each open database, interview state and
// close cause, what is asked, what is saved or written, and whether the
// window stays open.
#include "mainwin/rules/ClosingQuestion.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace ClosingTheMainWindowAsksWhatIsDueTest {
namespace {

using namespace MainWinRules;

// Answers as the case says and notes every call that does something.
class Sides : public ClosingSides {
public:
    // The starting values describe an ordinary open database: no interview, no web database,
    // nothing modified, and a server that saves. A case changes only what it is about, so altering
    // a default here changes the meaning of the rows that leave it alone.
    bool reporting = false;
    QString path = QStringLiteral("/home/user/Kitchen.CXB");
    bool blocked = false;
    bool interviewMode = false;
    bool inProgress = false;
    bool stopInterview = true;
    bool serverSaves = true;
    bool closeAnyway = false;
    bool web = false;
    // SaveChanges hands this back: true means the save did not go through and the window has to
    // stay.
    bool saveCancelled = false;
    bool modified = false;
    // The numbers are those of the table's rows: 6 is Yes, 7 is No and 2 is Cancel.
    int webAnswer = 6;
    QStringList calls;

    // The plain state queries leave no trace in calls, so QueryUnload may repeat or reorder them
    // without failing a row for that alone.
    bool IsReportingOrClosing() override { return reporting; }
    QString DatabasePath() override { return path; }
    bool IsFocusBlocked() override { return blocked; }
    bool IsInterviewMode() override { return interviewMode; }
    bool IsInterviewInProgress() override { return inProgress; }
    void AutoSave() override { calls << QStringLiteral("AutoSave"); }
    void WriteRecoverType(const QString &value) override { calls << QStringLiteral("RecoverType=") + value; }
    bool AskStopInterview() override
    {
        calls << QStringLiteral("AskStop");
        return stopInterview;
    }
    bool SaveToServer() override
    {
        calls << QStringLiteral("SaveToServer");
        return serverSaves;
    }
    bool AskCloseAnyway() override
    {
        calls << QStringLiteral("AskCloseAnyway");
        return closeAnyway;
    }
    bool IsWebDatabase() override { return web; }
    bool SaveChanges(bool prompt) override
    {
        // The two spellings let the table tell a save that may ask the user from one that does
        // not: the web rows expect the bare form, the others the prompt.
        calls << (prompt ? QStringLiteral("SaveChanges(prompt)") : QStringLiteral("SaveChanges"));
        return saveCancelled;
    }
    void RefreshFileMenu() override { calls << QStringLiteral("RefreshFileMenu"); }
    bool IsModified() override { return modified; }
    int AskSaveWebChanges() override
    {
        calls << QStringLiteral("AskWeb");
        return webAnswer;
    }
    void SetRevertToServerVersionOnClose() override { calls << QStringLiteral("Revert"); }
};

// One row: setUp adjusts a fresh Sides, cause goes to QueryUnload, and cancel and calls are what
// must come out. setUp is a plain function pointer, so a row's lambda cannot capture anything.
struct Case {
    const char *name;
    void (*setUp)(Sides &);
    int16_t cause;
    bool cancel;
    QStringList calls;
};

TEST(ClosingQuestion, DecidesAsTheTableSays)
{
    // Rows with two conditions pin the order of the checks. A missing database wins over a modal
    // window, so a cleared path with blocked set still closes. A modal window wins over a running
    // interview, so blocked with inProgress and cause 2 refuses and never reaches AutoSave. Causes
    // 2 and 3 are the session end and SIGTERM; in a running interview they save and write a
    // recover type in place of asking.
    const Case cases[] = {
        {"no database open closes without a question", [](Sides &s) { s.path.clear(); }, 0, false, {}},
        {"no database open, session ending", [](Sides &s) { s.path.clear(); s.blocked = true; }, 2, false, {}},
        {"a report under way lets it close", [](Sides &s) { s.reporting = true; }, 0, false, {}},
        {"a modal window refuses silently", [](Sides &s) { s.blocked = true; }, 0, true, {}},
        {"a modal window refuses the session end too", [](Sides &s) { s.blocked = true; s.interviewMode = true;
             s.inProgress = true; }, 2, true, {}},
        {"an ordinary document is offered for saving", [](Sides &) {}, 0, false, {"SaveChanges(prompt)"}},
        {"the session end asks the same question", [](Sides &) {}, 2, false, {"SaveChanges(prompt)"}},
        {"Cancel keeps the window and refreshes the File menu", [](Sides &s) { s.saveCancelled = true; }, 1, true,
         {"SaveChanges(prompt)", "RefreshFileMenu"}},
        {"an interview not running closes unasked", [](Sides &s) { s.interviewMode = true; }, 0, false, {}},
        {"an interview ended by SIGTERM", [](Sides &s) { s.interviewMode = true; s.inProgress = true; }, 3, false,
         {"AutoSave", "RecoverType=TASKMANAGER"}},
        {"an interview ended with the session", [](Sides &s) { s.interviewMode = true; s.inProgress = true; }, 2,
         false, {"AutoSave", "RecoverType=APPWINDOW"}},
        {"No to stopping the interview keeps the window",
         [](Sides &s) { s.interviewMode = true; s.inProgress = true; s.stopInterview = false; }, 0, true,
         {"AskStop"}},
        {"Yes and a server save closes", [](Sides &s) { s.interviewMode = true; s.inProgress = true; }, 1, false,
         {"AskStop", "SaveToServer"}},
        {"a failing server save, Close anyway No",
         [](Sides &s) { s.interviewMode = true; s.inProgress = true; s.serverSaves = false; }, 0, true,
         {"AskStop", "SaveToServer", "AskCloseAnyway"}},
        {"a failing server save, Close anyway Yes",
         [](Sides &s) { s.interviewMode = true; s.inProgress = true; s.serverSaves = false; s.closeAnyway = true; },
         0, false, {"AskStop", "SaveToServer", "AskCloseAnyway"}},
        {"a web database saves without a question", [](Sides &s) { s.web = true; }, 0, false, {"SaveChanges"}},
        {"a web database's failed save keeps the window", [](Sides &s) { s.web = true; s.saveCancelled = true; }, 0,
         true, {"SaveChanges", "RefreshFileMenu"}},
        {"web changes to send: Yes and a server save",
         [](Sides &s) { s.web = true; s.modified = true; }, 0, false, {"SaveChanges", "AskWeb", "SaveToServer"}},
        {"web changes to send: Yes and a failing server save",
         [](Sides &s) { s.web = true; s.modified = true; s.serverSaves = false; }, 0, true,
         {"SaveChanges", "AskWeb", "SaveToServer"}},
        {"web changes to send: No reverts to the server's version",
         [](Sides &s) { s.web = true; s.modified = true; s.webAnswer = 7; }, 0, false,
         {"SaveChanges", "AskWeb", "Revert"}},
        {"web changes to send: Cancel keeps the window",
         [](Sides &s) { s.web = true; s.modified = true; s.webAnswer = 2; }, 0, true, {"SaveChanges", "AskWeb"}},
        {"a modified mark outside a web database is not asked about",
         [](Sides &s) { s.modified = true; }, 0, false, {"SaveChanges(prompt)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sides sides;
        c.setUp(sides);
        // Starts false, so a row that expects true passes only if QueryUnload sets it.
        bool cancel = false;
        QueryUnload(sides, cancel, c.cause);
        EXPECT_EQ(cancel, c.cancel);
        // The whole list is compared, so an extra, missing or reordered call fails the row. A
        // failing server save, for instance, must give AskStop, SaveToServer, AskCloseAnyway in
        // that order.
        EXPECT_EQ(sides.calls, c.calls);
    }
}

TEST(ClosingQuestion, TheEarlyWaysOutLeaveCancelAsItCame)
{
    Sides sides;
    sides.path.clear();
    // The table starts from false and could not notice a false being written. Starting from true
    // shows that the exit taken with no database leaves the flag untouched, so the caller has to
    // give it a value beforehand.
    bool cancel = true;
    QueryUnload(sides, cancel, 0);
    EXPECT_TRUE(cancel);
}

} // namespace
} // namespace ClosingTheMainWindowAsksWhatIsDueTest
