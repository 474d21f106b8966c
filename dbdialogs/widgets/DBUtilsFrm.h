// The "Database Utilities" window: numbered maintenance steps for study
// databases, run one at a time on the main window's current session with the
// bar shown while a step runs. Modeless and owned by the main window, which
// calls Init each time it opens it.
#pragma once

#include <QDialog>
#include <functional>

class DBClass;
class ProgressBarEx;
class QListWidget;
class QPushButton;
class UtilityTasks;

class DBUtilsFrm : public QDialog {
    Q_OBJECT

public:
    // `currentSession` answers the main window's session at the time of a run.
    DBUtilsFrm(QWidget *owner, std::function<DBClass *()> currentSession);

    // Keeps the session for the window's own actions and lists the steps.
    void Init(DBClass &session);

    QListWidget *List() const { return list_; }
    QPushButton *UtilCmd() const { return run_; }
    ProgressBarEx *ProgressBar() const { return bar_; }

    // Runs the selected step; a task's error is reported here and the bar hidden.
    void UtilCmd_Click();

    // Opens every program template of the templates folder once, which brings
    // it up to the current schema; one that cannot be written is passed over.
    void UpgradeDatabaseTemplates_Click();
    // Overwrites the documents' names and texts after two questions; only for
    // a run started with "-ide".
    void ObfuscatedataCmd();

private:
    void runSelected(DBClass &session, int32_t code);

    std::function<DBClass *()> currentSession_;
    DBClass *kept_ = nullptr;
    QListWidget *list_ = nullptr;
    QPushButton *run_ = nullptr;
    ProgressBarEx *bar_ = nullptr;
};
