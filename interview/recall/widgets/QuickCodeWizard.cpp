// The pass guide. Its tabs share the strip's width, so the five of them fit the
// narrow window; the web pane lies over the pass frames on the strip's client
// area, in the design layout as after a resize under "-tiven".
#include "interview/recall/widgets/QuickCodeWizard.h"

#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "interview/recall/GuidancePages.h"
#include "ui/controls/Web.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const QString kQuickCodeWizardModule = QStringLiteral("QuickCodeWizard");

constexpr int kPassCount = 5;
// The window's size as it loads, in twips.
constexpr int kQuickCodeWidthTwips = 2200;
constexpr int kQuickCodeHeightTwips = 4000;
// Between the strip's edge and the controls on its client area.
constexpr int kPassClientMargin = 2;

// The line of each pass frame, as the study wrote them.
const char *const kPassFrameTexts[] = {
    "Pass 1: Start first thing in the morning and recall foods eaten thoughout the day. Enter foods eaten, one per "
    "line in the Description column. Do not be overly concerned about times and meals at this stage.",
    "Pass 2: Organise foods eaten into time adnd place. Also insert additional foods at this time if recalled. To "
    "add a time, click on the Time column adjacent to he first food at that time, then type the time.",
    "Pass 3: Review and add other foods that have been eaten and missed in the first two pases. To insert press "
    "Ctrl+I, then enter food.",
    "Pass 4: Probing questions; start at begining and work though each food... ",
    "Pass 5: Final review....",
    "Pass 6: <does not exist in model>",
};
constexpr int kStartNowFrame = 3;

// A tab strip whose tabs share its width, however narrow the window.
class PassTabStrip : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const QSize natural = QTabBar::tabSizeHint(index);
        if (count() == 0 || width() <= 0)
            return natural;
        const int share = width() / count();
        // The last tab takes what the division leaves.
        const int tabWidth = index == count() - 1 ? width() - share * (count() - 1) : share;
        return QSize(tabWidth, natural.height());
    }
    QSize minimumTabSizeHint(int index) const override { return QSize(1, QTabBar::tabSizeHint(index).height()); }
};

QColor passFrameBackColour()
{
    return MainModule::PopupBackColour.isValid() ? MainModule::PopupBackColour : QColor(250, 250, 250);
}

QColor passFrameTextColour()
{
    return MainModule::PromptTextColour.isValid() ? MainModule::PromptTextColour : QColor(0, 0, 128);
}

} // namespace

QuickCodeWizard::QuickCodeWizard(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("QuickCodeWizard"));
    setWindowTitle(QStringLiteral("QuickCode"));
    setAttribute(Qt::WA_DeleteOnClose);

    pass_ = new PassTabStrip(this);
    pass_->setObjectName(QStringLiteral("Pass"));
    // The web pane and the frames cover the client area; a base line would run along the window's foot.
    pass_->setDrawBase(false);
    pass_->setUsesScrollButtons(false);
    pass_->setExpanding(false);
    for (int i = 1; i <= kPassCount; ++i)
        pass_->addTab(QString::number(i));

    for (int i = 0; i < static_cast<int>(passFrames_.size()); ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("PassFrame"));
        frame->setProperty("Index", i);
        frame->setFrameStyle(QFrame::NoFrame);
        frame->setAutoFillBackground(true);
        QPalette colours = frame->palette();
        colours.setColor(QPalette::Window, passFrameBackColour());
        colours.setColor(QPalette::WindowText, passFrameTextColour());
        frame->setPalette(colours);
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(6, 6, 6, 6);
        auto *label = new QLabel(QString::fromLatin1(kPassFrameTexts[i]), frame);
        label->setObjectName(QStringLiteral("PassLabel"));
        label->setProperty("Index", i);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The frames' lines are plain text: "<does not exist in model>" is shown as written.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        if (i == kStartNowFrame) {
            // The study's button leads nowhere yet.
            auto *startNow = new QPushButton(QStringLiteral("Start Now"), frame);
            startNow->setObjectName(QStringLiteral("StartNowCmd"));
            startNow->setAutoDefault(false);
            layout->addWidget(startNow, 0, Qt::AlignLeft);
        }
        layout->addStretch(1);
        passFrames_[static_cast<size_t>(i)] = frame;
    }

    web_ = new Web(this);
    web_->setObjectName(QStringLiteral("Web"));

    // The size it loads with, and the design layout on it.
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kQuickCodeWidthTwips, kQuickCodeHeightTwips)).size());
    placeControls();

    connect(pass_, &QTabBar::currentChanged, this, [this] {
        DebugMod::RunEntryPoint(-1, kQuickCodeWizardModule, QStringLiteral("Pass_Click"), [this] { Pass_Click(); });
    });
    // A click on the tab already chosen shows its page again, after a link in it was followed.
    connect(pass_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == pass_->currentIndex())
            DebugMod::RunEntryPoint(-1, kQuickCodeWizardModule, QStringLiteral("Pass_Click"),
                                    [this] { Pass_Click(); });
    });

    DebugMod::RunEntryPoint(-1, kQuickCodeWizardModule, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

QWidget *QuickCodeWizard::PassFrame(int index) const
{
    if (index < 0 || index >= static_cast<int>(passFrames_.size()))
        return nullptr;
    return passFrames_[static_cast<size_t>(index)];
}

void QuickCodeWizard::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void QuickCodeWizard::Form_Load()
{
    folder_ = RecallGuidance::GuidanceFolder();
    // The first tab is chosen already, so its page is shown here.
    pass_->setCurrentIndex(0);
    Pass_Click();
}

void QuickCodeWizard::Pass_Click()
{
    const int pass = pass_->currentIndex() + 1;
    if (pass < 1)
        return;
    web_->Navigate2(RecallGuidance::PassPage(folder_, pass));
}

void QuickCodeWizard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kQuickCodeWizardModule, QStringLiteral("Form_Resize"), [this] { Form_Resize(); });
}

void QuickCodeWizard::Form_Resize()
{
    // Without "-tiven" the window keeps its design layout.
    if (!MainModule::TivenLayoutMode)
        return;
    placeControls();
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, passFrames_[1]->palette().color(QPalette::Window));
    setPalette(colours);
}

void QuickCodeWizard::placeControls()
{
    pass_->setGeometry(0, 0, width(), height());
    const int tabRow = pass_->sizeHint().height();
    const QRect client(pass_->x() + kPassClientMargin, pass_->y() + tabRow + kPassClientMargin,
                       GlobalX::NonNegative(pass_->width() - 2 * kPassClientMargin),
                       GlobalX::NonNegative(pass_->height() - tabRow - 2 * kPassClientMargin));
    for (QWidget *frame : passFrames_) {
        frame->setGeometry(client);
        frame->raise();
    }
    web_->setGeometry(client);
    web_->raise();
}
