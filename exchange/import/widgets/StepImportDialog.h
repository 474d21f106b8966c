// The window every food-table import runs in: the task-list pane, a progress
// bar, Cancel and a one-shot timer that starts the run once the modal window
// shows. The dialogs of the single imports only say which steps to run and how
// the window is framed; the run itself is SteppedRun's.
#pragma once

#include "exchange/import/SteppedRun.h"

#include <QDialog>
#include <QRect>
#include <QSize>

class ProgressBarEx;
class ProgressPane;
class QPushButton;
class QTimer;

// Where the controls lie, in twips of the window's inside.
struct StepImportLayout {
    QSize window;
    QRect pane;
    QRect bar;
    QRect cancel;
    // An ordinary window (sizeable, minimise and maximise, its own taskbar
    // button, placed where the system chooses); else a fixed dialog over its owner.
    bool ordinaryWindow = false;
    // Centred on its owner; else where the system places a new window.
    bool centredOnOwner = true;
};

class StepImportDialog : public QDialog, public ImportTaskList, public ImportProgressBar, public ImportEventPump {
    Q_OBJECT
public:
    StepImportDialog(const QString &objectName, const QString &caption, const StepImportLayout &layout);
    ~StepImportDialog() override;

    ProgressPane *Progress() const { return progress_; }
    ProgressBarEx *ProgressBar() const { return progressBar_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }
    QTimer *Timer() const { return timer_; }

    // The form and each of its controls disabled, the controls' own first.
    Q_INVOKABLE void DisableUI();

    // The run this window shows, while it runs; null before and after.
    SteppedRun *Run() const { return run_; }

    // ImportTaskList, ImportProgressBar, ImportEventPump
    void Start(const QString &labels) override;
    void NextTask() override;
    void Show(int32_t max) override;
    void Increment() override;
    void Hide() override;
    void Repaint() override;
    void Pump() override;

protected:
    // Shows the window modally over the owner and runs the steps from the
    // timer's first tick; returns once the run is over and the window hidden.
    void RunModally(QWidget *owner, SteppedRun &run, const QVector<SteppedRun::Step> &steps,
                    bool closingMessage = true);

    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void formLoad();
    void timerTick();

    StepImportLayout layout_;
    ProgressPane *progress_;
    ProgressBarEx *progressBar_;
    QPushButton *cancelCmd_;
    QTimer *timer_;
    SteppedRun *run_ = nullptr;
    QVector<SteppedRun::Step> steps_;
    bool closingMessage_ = true;
    bool running_ = false;
};
