// The stress test: a developer window that drives the main window unattended. It
// opens documents one after another and runs the ticked actions on each, while
// plain message boxes close themselves and yes/no questions answer yes. It can
// inject errors into document saves, raise a test error, writes a heartbeat and
// closes the program once a newer build has been published.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class StressTestTarget;
class TimerClass;

class StressTestFrm : public QWidget {
    Q_OBJECT

public:
    // Named "StressTestFrm"; a tool window owned by the target's window.
    explicit StressTestFrm(QWidget *parent = nullptr);
    ~StressTestFrm() override;

    // Keeps the target, starts the test when asked, then shows the window modeless
    // over the target's window. Loads the window on first use.
    static StressTestFrm *ShowStressTestWizard(StressTestTarget *target, bool start);
    // The loaded window, if any.
    static StressTestFrm *Loaded();

    void Start();
    void Stop();
    void DisableUI();
    bool IsRunning() const { return running_; }
    QString Status() const;

    // The settings of the window (the runtime's own per-user settings, not the
    // program's store): application name and the published build's location.
    static QString SettingsApplication();
    // The published copy of the program that the build check compares with; "" for none.
    static QString PublishedBuildPath();
    // True when the published copy was modified later than the running program;
    // an empty path, a missing file or any other failure counts as not newer.
    static bool IsPublishedBuildNewer(const QString &publishedPath, const QString &runningPath);

    // Tests reach the controls by these.
    QPushButton *StartCmd() const { return startCmd_; }
    QPushButton *StopCmd() const { return stopCmd_; }
    QPushButton *SimulateErrorCmd() const { return simulateErrorCmd_; }
    QPushButton *InjectErrorCmd() const { return injectErrorCmd_; }
    QCheckBox *CheckBox(const QString &name) const;
    // Every check box in the order of the controls, hidden ones included.
    QList<QCheckBox *> CheckBoxes() const { return checkBoxes_; }
    QLineEdit *DelayBox() const { return delay_; }
    QRadioButton *RandomOption() const { return random_; }
    QRadioButton *RepeatOption() const { return repeat_; }
    QRadioButton *SequentialOption() const { return sequential_; }
    QTimer *CycleTimer() const { return cycleTimer_; }
    QTimer *KeepAwakeTimer() const { return keepAwakeTimer_; }

    // One cycle of the test (the cycle timer's tick).
    void RunCycle();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    QCheckBox *addCheckBox(QWidget *parent, const QString &name, const QString &caption, bool checked, bool hidden);
    void runCycleBody();
    void simulateError();
    void toggleInjectErrors();
    void showInjectCaption();
    bool targetVisible() const;
    void saveSettings();
    void restoreSettings();
    void keepAwake();
    bool buildCheckSaysClose();
    void setStatus(const QString &text);

    StressTestTarget *target_ = nullptr;
    // The target's window: when it goes away the target is gone with it.
    QPointer<QWidget> targetWindow_;
    bool running_ = false;
    // A cycle is under way (its actions pump events, so a tick may arrive inside it).
    bool inCycle_ = false;
    QList<QCheckBox *> checkBoxes_;
    TimerClass *stopwatch_ = nullptr;
    QLabel *status_ = nullptr;
    QLineEdit *delay_ = nullptr;
    QPushButton *startCmd_ = nullptr;
    QPushButton *stopCmd_ = nullptr;
    QPushButton *simulateErrorCmd_ = nullptr;
    QPushButton *injectErrorCmd_ = nullptr;
    QRadioButton *random_ = nullptr;
    QRadioButton *repeat_ = nullptr;
    QRadioButton *sequential_ = nullptr;
    QRadioButton *folderView_ = nullptr;
    QRadioButton *searchView_ = nullptr;
    QTimer *cycleTimer_ = nullptr;
    QTimer *keepAwakeTimer_ = nullptr;
};
