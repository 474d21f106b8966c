// The import window's controls, its timer, Cancel and close box.
#include "exchange/import/widgets/StepImportDialog.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressControlSupport.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int32_t kProcStepImportTimer = 342061;

Qt::WindowFlags frameFlags(bool ordinaryWindow)
{
    if (ordinaryWindow)
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowCloseButtonHint;
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

} // namespace

StepImportDialog::StepImportDialog(const QString &objectName, const QString &caption, const StepImportLayout &layout)
    : QDialog(nullptr, frameFlags(layout.ordinaryWindow)), layout_(layout), progress_(new ProgressPane(this)),
      progressBar_(new ProgressBarEx(this)), cancelCmd_(new QPushButton(this)), timer_(new QTimer(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    const QSize inside = GlobalX::TwipsRectInPixels(this, QRect(QPoint(0, 0), layout.window)).size();
    if (layout.ordinaryWindow)
        resize(inside);
    else
        setFixedSize(inside);

    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setGeometry(GlobalX::TwipsRectInPixels(this, layout.pane));
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    progressBar_->setGeometry(GlobalX::TwipsRectInPixels(this, layout.bar));
    progressBar_->hide();
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setText(QStringLiteral("Cancel"));
    cancelCmd_->setGeometry(GlobalX::TwipsRectInPixels(this, layout.cancel));
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setSingleShot(true);
    timer_->setInterval(10);

    connect(cancelCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, this->objectName(), QStringLiteral("CancelCmd_Click"), [this] {
            if (run_)
                run_->Cancel();
        });
    });
    connect(timer_, &QTimer::timeout, this, [this] {
        if (DebugMod::ReportingOrClosing) {
            // Nothing is imported once the program closes; the window only
            // goes, so that the caller returns.
            timer_->stop();
            hide();
            return;
        }
        DebugMod::RunEntryPoint(kProcStepImportTimer, this->objectName(), QStringLiteral("Timer_Timer"), [this] { timerTick(); });
    });
    formLoad();
}

StepImportDialog::~StepImportDialog() = default;

void StepImportDialog::formLoad()
{
    DebugMod::RunEntryPoint(-1, objectName(), QStringLiteral("Form_Load"), [this] {
        // Cancel keeps the arrow while the rest of the window shows the hourglass.
        cancelCmd_->setCursor(Qt::ArrowCursor);
        GlobalX::PrepareDialog(this);
    });
}

void StepImportDialog::DisableUI()
{
    try {
        ProgressControls::DisableWithChildren(this);
    } catch (...) {
        // Disabling is best effort: a control that refuses stays as it is.
    }
}

void StepImportDialog::RunModally(QWidget *owner, SteppedRun &run, const QVector<SteppedRun::Step> &steps,
                                  bool closingMessage)
{
    run_ = &run;
    steps_ = steps;
    closingMessage_ = closingMessage;
    run.SetTaskList(this);
    run.SetProgressBar(this);
    run.SetEventPump(this);
    if (owner && layout_.centredOnOwner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    timer_->start();
    exec();
    timer_->stop();
    run_ = nullptr;
}

void StepImportDialog::timerTick()
{
    // One run per window: the timer is off before anything can pump.
    timer_->stop();
    if (!run_ || run_->HasStarted())
        return;
    GlobalX::SetBusy(this, true);
    running_ = true;
    // However the run ends, the hourglass goes and the window hides, so the
    // caller's modal display ends: the run does so before its closing message,
    // and a run that stopped early or threw leaves it to this.
    const auto endRun = [this] {
        running_ = false;
        GlobalX::SetBusy(this, false);
        hide();
    };
    try {
        run_->Run(steps_, endRun, closingMessage_);
    } catch (...) {
        endRun();
        throw;
    }
    endRun();
}

void StepImportDialog::closeEvent(QCloseEvent *event)
{
    if (!event->spontaneous()) {
        // A close from code is no cancel (QDialog's own would reject, which is).
        event->accept();
        return;
    }
    if (run_)
        run_->Cancel();
    // While a step runs the window stays until the step has seen the flag,
    // which is at its next row; the run then hides it.
    if (running_)
        event->ignore();
    else
        event->accept();
}

void StepImportDialog::reject()
{
    // Escape is Cancel; the run hides the window itself.
    if (run_)
        run_->Cancel();
    if (!running_)
        QDialog::reject();
}

void StepImportDialog::Start(const QString &labels)
{
    progress_->SetTaskLabels(labels);
    progress_->start();
}

void StepImportDialog::NextTask()
{
    progress_->NextTask();
}

void StepImportDialog::Show(int32_t max)
{
    progressBar_->show();
    progressBar_->SetMax(max);
    progressBar_->SetValue(0);
}

void StepImportDialog::Increment()
{
    progressBar_->Increment();
}

void StepImportDialog::Hide()
{
    progressBar_->hide();
    repaint();
}

void StepImportDialog::Repaint()
{
    repaint();
}

void StepImportDialog::Pump()
{
    DebugMod::SafeDoEvents();
}
