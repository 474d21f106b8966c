// The wizard frame. Pages come from a registry of factories by type name, so the
// dialogs that bring pages register them without this library knowing them; the
// frame makes the page when a host starts a run.
#include "ui/support/widgets/Wizard.h"

#include "ui/support/WizardStates.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace {

// Puts a fixed frame around one page: the buttons send action codes to the page, and
// setCurrentState turns a state number into the look of the buttons, the cursor and the
// visibility. RegisterPage fills a registry that Init searches for the page's type, and the page
// made becomes a child of the frame. Next and Back reach the page as codes 1 and 2. In state 3 an
// action is running: Cancel only sets a flag that IsCancel returns, and closing is refused.
// WizardFrameHost owns the frame on behalf of a host.
const QString kWizardModule = QStringLiteral("Wizard");

// The design measures are twips: at 96 dpi, with 15 twips to a pixel, 7980 by 5070 is 532 by 338
// pixels.
constexpr int32_t kDesignWidth = 7980;
constexpr int32_t kDesignHeight = 5070;
constexpr int32_t kTopPaneHeight = 645;
constexpr int32_t kBottomPaneHeight = 465;

std::vector<std::pair<QString, Wizard::PageFactory>> &pageFactories()
{
    // A local static exists from its first use, so pages can register even while other static
    // objects are being constructed.
    static std::vector<std::pair<QString, Wizard::PageFactory>> factories;
    return factories;
}

// Returns a copy, so the factory stays valid if the registry changes while it runs. An unknown
// name gives an empty function, which Init tests for.
Wizard::PageFactory factoryFor(const QString &typeName)
{
    for (const auto &[name, make] : pageFactories())
        if (name.compare(typeName, Qt::CaseInsensitive) == 0)
            return make;
    return {};
}

std::function<double()> &stopwatchClock()
{
    static std::function<double()> clock;
    return clock;
}

QPushButton *makeButton(QWidget *band, const char *name, const QString &caption, const QRect &twips)
{
    auto *button = new QPushButton(caption, band);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default, so one that got the focus would take the Enter key
    // from Next.
    button->setAutoDefault(false);
    button->setGeometry(GlobalX::TwipsRectInPixels(band, twips));
    return button;
}

// The frame as the helper library holds it between InitWizard and UnloadWizard;
// dropping the host unloads the window at once, so it no longer counts as loaded.
class WizardFrameHost : public GlobalX::WizardHost {
public:
    // The frame has no parent, so this host has to delete it. The QPointer turns null if the frame
    // is destroyed elsewhere, which makes the delete harmless and lets Init return null.
    WizardFrameHost() : frame_(new Wizard) {}
    ~WizardFrameHost() override { delete frame_.data(); }
    QWidget *Window() override { return frame_; }
    QWidget *Init(const QString &contentTypeName) override
    {
        QWidget *page = nullptr;
        if (frame_)
            frame_->Init(page, contentTypeName);
        return page;
    }

private:
    QPointer<Wizard> frame_;
};

} // namespace

void Wizard::RegisterPage(const QString &typeName, PageFactory make)
{
    auto &factories = pageFactories();
    for (auto it = factories.begin(); it != factories.end(); ++it) {
        // A name that differs only in case is the same entry: a factory replaces it and an empty
        // one removes it. The return matters after the erase, which invalidates the iterator.
        if (it->first.compare(typeName, Qt::CaseInsensitive) != 0)
            continue;
        if (make)
            it->second = std::move(make);
        else
            factories.erase(it);
        return;
    }
    if (make)
        factories.emplace_back(typeName, std::move(make));
}

GlobalX::WizardHost *Wizard::NewHost()
{
    return new WizardFrameHost;
}

void Wizard::SetStopwatchClockForTests(std::function<double()> seconds)
{
    // IsCancel reads the clock only when it creates a frame's stopwatch, so a clock set later does
    // not reach that frame.
    stopwatchClock() = std::move(seconds);
}

Wizard::Wizard(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Wizard"));
    setWindowTitle(QStringLiteral("."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QSize size = GlobalX::TwipsRectInPixels(this, QRect(0, 0, kDesignWidth, kDesignHeight)).size();
    // The size is fixed, so the panes can be placed once here and need no resize handling.
    setFixedSize(size);

    topPane_ = new QWidget(this);
    topPane_->setObjectName(QStringLiteral("TopPane"));
    topPane_->setBackgroundRole(QPalette::Base);
    topPane_->setAutoFillBackground(true);
    const int bannerHeight = GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1, kTopPaneHeight)).height();
    topPane_->setGeometry(0, 0, size.width(), bannerHeight);
    // The instruction keeps its top-left corner and takes the size of its text.
    const QRect instructionCorner = GlobalX::TwipsRectInPixels(this, QRect(96, 144, 1, 1));
    auto *banner = new QVBoxLayout(topPane_);
    banner->setContentsMargins(instructionCorner.left(), instructionCorner.top(), 0, 0);
    mainInstruction_ = new QLabel(QStringLiteral("."), topPane_);
    mainInstruction_->setObjectName(QStringLiteral("MAININSTRUCTION"));
    mainInstruction_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    QFont instructionFont = mainInstruction_->font();
    instructionFont.setPointSize(12);
    mainInstruction_->setFont(instructionFont);
    banner->addWidget(mainInstruction_, 0, Qt::AlignLeft | Qt::AlignTop);
    banner->addStretch();

    const int bandHeight = GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1, kBottomPaneHeight)).height();
    bottomPane_ = new QWidget(this);
    bottomPane_->setObjectName(QStringLiteral("BottomPane"));
    bottomPane_->setGeometry(0, size.height() - bandHeight, size.width(), bandHeight);
    // The etched line of the button band, along its top edge.
    auto *line = new QFrame(bottomPane_);
    line->setObjectName(QStringLiteral("BottomPane1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, 0, size.width(), 2);
    backCmd_ = makeButton(bottomPane_, "BackCmd", QStringLiteral("&Back"), QRect(4695, 96, 1000, 315));
    backCmd_->setEnabled(false);
    nextCmd_ = makeButton(bottomPane_, "NextCmd", QStringLiteral("&Next"), QRect(5730, 96, 1000, 315));
    nextCmd_->setDefault(true);
    cancelCmd_ = makeButton(bottomPane_, "CancelCmd", QStringLiteral("Cancel"), QRect(6855, 96, 1000, 315));

    connect(nextCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kWizardModule, QStringLiteral("NextCmd_Click"), [&] { nextClicked(); });
    });
    connect(backCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kWizardModule, QStringLiteral("BackCmd_Click"), [&] { backClicked(); });
    });
    connect(cancelCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kWizardModule, QStringLiteral("CancelCmd_Click"), [&] { cancelClicked(); });
    });
    DebugMod::RunEntryPoint(-1, kWizardModule, QStringLiteral("Form_Load"), [&] { GlobalX::PrepareDialog(this); });
}

Wizard::~Wizard() = default;

void Wizard::setCurrentState(int32_t state)
{
    // Setting the state already held does nothing, so the look given by the constructor stands
    // until the state first changes.
    if (state == state_)
        return;
    state_ = state;
    const WizardStates::Look look = WizardStates::LookOfState(state);
    backCmd_->setEnabled(look.backEnabled);
    nextCmd_->setEnabled(look.nextEnabled);
    nextCmd_->setText(look.nextCaption);
    cancelCmd_->setEnabled(look.cancelEnabled);
    cancelCmd_->setText(look.cancelCaption);
    // Child widgets without a cursor of their own inherit the window's, so the page shows the
    // hourglass too.
    if (look.hourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    // Hiding ends the modal show, so the host's ShowWizard returns.
    if (look.hidden)
        hide();
}

void Wizard::setPageAction(int32_t code)
{
    callPageAction(code);
}

void Wizard::Init(QWidget *&page, const QString &typeName)
{
    // Cleared first, so the caller gets null when no page can be made.
    page = nullptr;
    const PageFactory make = factoryFor(typeName);
    QWidget *made = make ? make() : nullptr;
    if (!made) {
        WER::ReportFatal(QStringLiteral("WIZ87874"));
        return;
    }
    // The frame now owns the page and deletes it with itself. setParent also hides a widget, hence
    // the show below.
    made->setParent(this);
    page_ = made;
    page = made;

    const int twipsPerPixel = Win32API::TwipsPerPixelX();
    // PageArea works in twips, so pixel sizes are converted on the way in and the result on the
    // way out. At 15 twips per pixel a banner of 43 pixels goes in as 645 and a band of 31 as 465.
    const QRect scaleArea(0, 0, width() * twipsPerPixel, height() * twipsPerPixel);
    const QRect area = WizardStates::PageArea(scaleArea, (topPane_->y() + topPane_->height()) * twipsPerPixel,
                                              bottomPane_->height() * twipsPerPixel, twipsPerPixel);
    made->setGeometry(GlobalX::TwipsRectInPixels(this, area));
    made->show();
    // The normal arrow over Stop while the window shows the hourglass.
    cancelCmd_->setCursor(Qt::ArrowCursor);
}

// Meant to be polled from a running action. The stopwatch is made on the first call and kept for
// the later ones.
bool Wizard::IsCancel()
{
    if (!stopwatch_) {
        stopwatch_ = std::make_unique<TimerClass>();
        if (stopwatchClock())
            stopwatch_->SetManualClock(stopwatchClock());
    }
    // Pending events run at most about every 0.1 second, which keeps frequent polling cheap.
    // Without them a click on Stop would not be delivered while the action holds the thread. Once
    // a stop is requested, no more events are run here.
    if (stopwatch_->ElapsedTime() > 0.1f && !stopRequested_) {
        DebugMod::SafeDoEvents();
        stopwatch_->Reset();
    }
    return stopRequested_;
}

void Wizard::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void Wizard::closeEvent(QCloseEvent *event)
{
    // The return inside the lambda leaves only the lambda, so the decision is carried out in this
    // variable and applied to the event afterwards.
    bool refused = false;
    DebugMod::RunEntryPoint(-1, kWizardModule, QStringLiteral("Form_QueryUnload"), [&] {
        if (state_ != 3)
            return;
        refused = true;
        GlobalX::InformationBox(QStringLiteral("Waiting for action to end..."), QString());
    });
    if (refused)
        event->ignore();
    else
        event->accept();
}

void Wizard::reject()
{
    // Escape arrives here and takes the Cancel button's path, so in state 3 it asks for a stop
    // instead of closing the dialog. click does nothing on a disabled button, so Escape has no
    // effect then either.
    cancelCmd_->click();
}

void Wizard::nextClicked()
{
    // In state 5 Next only hides the window, which ends the modal show; the page gets no action
    // code.
    if (state_ == 5) {
        hide();
        return;
    }
    callPageAction(1);
}

void Wizard::backClicked()
{
    callPageAction(2);
}

void Wizard::cancelClicked()
{
    // Stop only asks; the page decides when to stop and which state follows.
    if (state_ == 3) {
        // The window stays open and the page is not called; the flag is seen at the next IsCancel.
        stopRequested_ = true;
        return;
    }
    // In the other states Cancel hides the frame without telling the page.
    hide();
}

void Wizard::callPageAction(int32_t code)
{
    // Two failures are told apart: no page present raises ObjectNotSet, and a page widget that
    // does not implement WizardPage raises NoSuchMember. The cast has to be dynamic because
    // factories return a plain QWidget.
    if (!page_)
        throw CxError(CxErr::ObjectNotSet);
    auto *page = dynamic_cast<WizardPage *>(page_.data());
    if (!page)
        throw CxError(CxErr::NoSuchMember);
    page->Action(code);
}
