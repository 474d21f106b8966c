// The generic wizard window: a banner with the main instruction, one page that
// holds the steps, and Back, Next and Cancel. The page drives the buttons through
// one state number and reads IsCancel during its long actions; the frame passes
// the button presses to the page's Action.
#pragma once

#include "common/widgets/DialogPreparation.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TimerClass;

// What the frame asks of a page besides being a QWidget: Action 1 is Next,
// 2 is Back; other codes are the page's own.
class WizardPage {
public:
    virtual ~WizardPage() = default;
    virtual void Action(int32_t code) = 0;
};

class Wizard : public QDialog {
    Q_OBJECT
    // Pages reach their frame as their container, by member name.
    Q_PROPERTY(int CurrentState READ CurrentState WRITE setCurrentState)
    Q_PROPERTY(bool IsCancel READ IsCancel)

public:
    // Makes a page of one type; the frame takes it as its child.
    using PageFactory = std::function<QWidget *()>;
    // Pages are found by their type name without regard to case. Registering a
    // name again replaces its factory; an empty factory removes it.
    static void RegisterPage(const QString &typeName, PageFactory make);
    // The host through which the helper library's InitWizard, ShowWizard and
    // UnloadWizard run this frame.
    static GlobalX::WizardHost *NewHost();

    explicit Wizard(QWidget *parent = nullptr);
    ~Wizard() override;

    int32_t CurrentState() const { return state_; }
    // Sets buttons, captions, pointer and visibility for the state; writing the
    // state in force again changes nothing.
    void setCurrentState(int32_t state);
    // Hands the code to the page's Action.
    void setPageAction(int32_t code);
    // Makes, places and shows the page of that type and gives it back; an unknown
    // type is a fatal report and leaves the page empty.
    void Init(QWidget *&page, const QString &typeName);
    // Pumps events at most ten times a second during a page's action and tells
    // whether Stop was pressed.
    bool IsCancel();
    Q_INVOKABLE void DisableUI();

    QWidget *Page() const { return page_; }
    QLabel *MainInstruction() const { return mainInstruction_; }

    // Tests run the frames' stopwatches on this clock; null goes back to the
    // monotonic one.
    static void SetStopwatchClockForTests(std::function<double()> seconds);

protected:
    // The title-bar close: refused while a stoppable action runs.
    void closeEvent(QCloseEvent *event) override;
    // Escape presses Cancel.
    void reject() override;

private:
    void nextClicked();
    void backClicked();
    void cancelClicked();
    void callPageAction(int32_t code);

    QWidget *topPane_ = nullptr;
    QLabel *mainInstruction_ = nullptr;
    QWidget *bottomPane_ = nullptr;
    QPushButton *backCmd_ = nullptr;
    QPushButton *nextCmd_ = nullptr;
    QPushButton *cancelCmd_ = nullptr;
    QPointer<QWidget> page_;
    bool stopRequested_ = false;
    int32_t state_ = 0;
    std::unique_ptr<TimerClass> stopwatch_;
};
