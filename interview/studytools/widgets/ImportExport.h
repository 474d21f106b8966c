// The "Data Manager" window: a small modal batch window over ImportExportXLS
// that the database utilities window opens with its database and action 0.
// It shows itself first and starts the action from a timer a moment later, so
// that the window is on screen before the long work begins, and hides itself
// when the action ends.
#pragma once

#include <QDialog>
#include <cstdint>

class DBClass;
class ImportExportXLS;
class QTimer;

class ImportExport : public QDialog {
    Q_OBJECT

public:
    explicit ImportExport(QWidget *owner = nullptr);

    // Keeps the action, binds the control to the session (which refills its
    // keyword list) and shows the window modally over the owner; returns when
    // the action is over. Action 0 imports the keyword workbooks and product
    // files of a folder; no other action is defined.
    void PerformAction(QObject *owner, DBClass &session, int32_t action);

    Q_INVOKABLE void DisableUI();

    ImportExportXLS *Control() const { return control_; }
    QTimer *Timer() const { return timer_; }
    int32_t Action() const { return action_; }

protected:
    // The window has no close box: Escape does not close it either.
    void reject() override {}

private:
    void Timer_Timer();

    ImportExportXLS *control_;
    QTimer *timer_;
    int32_t action_ = 0;
};

// The utilities window's Data Manager: the window over the owner, running
// action 0 on the session, gone when it returns.
void ShowDataManagerWindow(QObject *owner, DBClass &session);
