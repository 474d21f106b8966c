// The shared frame of the label publishing pages. The container is reached by
// its members' names, as the pages were always bound to their frame, so a page
// on a plain widget (a test's) simply has no state to set.
#include "labelpublishing/widgets/LabelWizardPage.h"

#include "common/widgets/ControlHelpers.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds the steps and links a page to its frame and to PublishLabels. The constructor gives each
// step a vertical layout, which addToStep relies on when Add or AddText places a control. Host
// searches afresh on each call, so state, captions and the stop request follow the page if it gets
// another parent.
LabelWizardPage::LabelWizardPage(QWidget *parent) : QWidget(parent)
{
    panes_ = new QTabWidget(this);
    panes_->setObjectName(QStringLiteral("Panes"));
    panes_->tabBar()->hide();
    panes_->setDocumentMode(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panes_);
    for (int i = 0; i < kSteps; ++i) {
        auto *step = new QWidget;
        step->setObjectName(QStringLiteral("Step%1").arg(i));
        new QVBoxLayout(step);
        panes_->addTab(step, QStringLiteral("."));
    }
}

namespace {

// Passes the publication's progress calls on to a bar it does not own; the bar must outlive it.
class BarProgress : public PublishProgress {
public:
    explicit BarProgress(ProgressBarEx *bar) : bar_(bar) {}
    void SetMax(int32_t maximum) override { bar_->SetMax(maximum); }
    int32_t Max() const override { return bar_->Max(); }
    void start() override { bar_->start(); }
    void SetValue(int32_t position) override { bar_->SetValue(position); }
    void Increment() override { bar_->Increment(); }
    void SetActionName(const QString &name) override { bar_->SetActionName(name); }
    void Repaint() override { bar_->repaint(); }

private:
    ProgressBarEx *bar_;
};

// Asks the page anew at each question, so a stop request made during a run is seen the next time
// the run asks.
class PageCancel : public PublishCancel {
public:
    explicit PageCancel(const LabelWizardPage *page) : page_(page) {}
    bool IsCancel() override { return page_->IsCancel(); }

private:
    const LabelWizardPage *page_;
};

} // namespace

// The settings come by value, so the pointers to the two local adapters go into this copy and not
// into the caller's. Both adapters live until PublishLabels returns; any progress or cancel the
// caller had set is replaced.
PublishLabelsResult LabelWizardPage::RunPublishLabels(DBClass &session, PublishLabelsSettings settings,
                                                      ProgressBarEx *bar)
{
    BarProgress progress(bar);
    PageCancel cancel(this);
    settings.progress = &progress;
    settings.cancel = &cancel;
    return PublishLabels(session, settings);
}

// Starts at the parent, so the page itself is not considered, and returns the nearest ancestor
// whose class declares CurrentState. A property added only at run time does not count, as the meta
// object does not list it.
QWidget *LabelWizardPage::Host() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (w->metaObject()->indexOfProperty("CurrentState") >= 0)
            return w;
    return nullptr;
}

void LabelWizardPage::setCurrentState(int32_t state)
{
    if (QWidget *frame = Host())
        frame->setProperty("CurrentState", int(state));
}

bool LabelWizardPage::IsCancel() const
{
    QWidget *frame = Host();
    return frame && frame->property("IsCancel").toBool();
}

void LabelWizardPage::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

int LabelWizardPage::CurrentStep() const
{
    return panes_->currentIndex();
}

QWidget *LabelWizardPage::Step(int index) const
{
    return panes_->widget(index);
}

// With step 3 current and step 4 hidden, n = 4 gives 5. An n of 9 or more comes back unchanged,
// and the caller must test for it before using it as a step.
int LabelWizardPage::TargetStep(int n) const
{
    if (n < 0)
        n = 0;
    if (n < kSteps) {
        if (CurrentStep() < n)
            while (n < kSteps - 1 && !panes_->isTabVisible(n))
                ++n;
        else
            while (n > 0 && !panes_->isTabVisible(n))
                --n;
    }
    return n;
}

void LabelWizardPage::SetCaptions(const QString &caption, const QString &instruction)
{
    QWidget *frame = Host();
    if (!frame)
        return;
    frame->setWindowTitle(caption);
    if (auto *label = frame->findChild<QLabel *>(QStringLiteral("MAININSTRUCTION")))
        label->setText(instruction);
}

QLabel *LabelWizardPage::AddText(QWidget *step, const char *name, const QString &text)
{
    auto *label = Add(step, name, new QLabel(text));
    label->setWordWrap(true);
    return label;
}

void LabelWizardPage::addToStep(QWidget *step, QWidget *control)
{
    step->layout()->addWidget(control);
}
