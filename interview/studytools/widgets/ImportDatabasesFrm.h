// The interview database importer's window, "KOZ Importer": a small tool window
// over its owner with the progress bar, Stop and a line naming the interview
// being imported. A timer drives the run of InterviewImportRun one step a
// tick, so the window stays responsive and Stop takes effect between two
// interview databases: the first tick asks the question and scans, each later
// one imports one database, and the last writes the flag report and closes the
// window. Stop, the close box and the program's close end the run without the
// report and keep everything imported so far. The copy engine is the
// importers' one installed in the database control. The window deletes itself
// once it has closed.
#pragma once

#include "interview/studytools/InterviewImportScan.h"

#include <QString>
#include <QWidget>
#include <memory>

class DBClass;
class ProgressBarEx;
class QLabel;
class QPushButton;
class QTimer;

class ImportDatabasesFrm : public QWidget {
    Q_OBJECT

public:
    // A null engine takes the database control's installed importers.
    explicit ImportDatabasesFrm(std::shared_ptr<InterviewCopyEngine> engine = nullptr);
    ~ImportDatabasesFrm() override;

    // Starts a run into the session's database from the review folders of the
    // source folder: the window shows, owned by the owner (none for null), and
    // the first tick comes 20 ms later. Returns at once.
    void Import(QWidget *owner, std::shared_ptr<DBClass> session, const QString &sourceFolder);
    Q_INVOKABLE void DisableUI();

    ProgressBarEx *Progress() const { return mProgress; }
    QPushButton *StopCmd() const { return mStopCmd; }
    QLabel *Msg() const { return mMsg; }
    QTimer *Timer() const { return mTimer; }
    // The run in hand; null before Import.
    InterviewImportRun *Run() const { return mRun.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void StopCmd_Click();
    void Timer_Timer();
    void tick();
    void unload();
    void reportFailures();

    ProgressBarEx *mProgress;
    QPushButton *mStopCmd;
    QLabel *mMsg;
    QTimer *mTimer;
    std::shared_ptr<InterviewCopyEngine> mEngine;
    std::unique_ptr<StepProgress> mBar;
    std::unique_ptr<InterviewImportRun> mRun;
    bool mStopRequested = false;
    bool mInTick = false;
    bool mClosed = false;
};
