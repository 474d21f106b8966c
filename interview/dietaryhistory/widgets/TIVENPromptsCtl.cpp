/*
 * Shows the questions that belong to the node clicked in the answer summary and stacks them as
 * numbered steps. The summary's AfterNodeClick decides which question controls are visible;
 * ArrangeSteps then reads that visibility and the controls' heights, and places the questions,
 * their step numbers and the two button bars. Next and Back only move the summary to another node.
 * The visible state of the question controls is the sole record of what is being asked, so it must
 * be set before steps are arranged or Next is enabled.
 */
#include "interview/dietaryhistory/widgets/TIVENPromptsCtl.h"

#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/FrequencyChoices.h"
#include "interview/dietaryhistory/widgets/ChoiceList.h"
#include "interview/dietaryhistory/widgets/TIVENAdditions.h"
#include "interview/dietaryhistory/widgets/TIVENFreqCtl.h"
#include "interview/dietaryhistory/widgets/TIVENQtyCtl.h"
#include "interview/dietaryhistory/widgets/TIVENRefineCtl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QString kPromptsModule = QStringLiteral("TIVENPromptsCtl");
// The question column's left edge at design; the step numbers fill the margin.
constexpr int kPromptsLeftEdge = 225;
constexpr int kPromptsBarHeight = 420;

QRect promptsPixels(const TwipsRect &r)
{
    // Whole-number division drops any part of a pixel: at 15 twips per pixel, 225 becomes 15 and
    // 420 becomes 28.
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    return QRect(r.left / tx, r.top / ty, r.width / tx, r.height / ty);
}

QPushButton *promptsButton(QWidget *bar, const QString &name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, bar);
    button->setObjectName(name);
    button->setGeometry(promptsPixels({left, 45, 1050, 315}));
    return button;
}

QFrame *promptsBar(QWidget *pane, const QString &name)
{
    auto *bar = new QFrame(pane);
    bar->setObjectName(name);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setGeometry(promptsPixels({kPromptsLeftEdge, 0, 4500, kPromptsBarHeight}));
    return bar;
}

} // namespace

TIVENPromptsCtl::TIVENPromptsCtl(QWidget *parent) : UserControl(kPromptsModule, parent)
{
    setObjectName(QStringLiteral("TIVENPromptsCtl"));
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();

    navigationPane_ = promptsBar(this, QStringLiteral("NavigationPane"));
    backCmd_ = promptsButton(navigationPane_, QStringLiteral("BackCmd"), QStringLiteral("Back"), 0);
    nextCmd_ = promptsButton(navigationPane_, QStringLiteral("NextCmd"), QStringLiteral("Next"), 1170);
    helpCmd_ = promptsButton(navigationPane_, QStringLiteral("HelpCmd"), QStringLiteral("Help"), 2610);

    freq_ = new TIVENFreqCtl(this);
    freq_->setObjectName(QStringLiteral("Freq"));
    qty_ = new TIVENQtyCtl(this);
    qty_->setObjectName(QStringLiteral("Qty"));
    refiner_ = new TIVENRefineCtl(this);
    refiner_->setObjectName(QStringLiteral("Refiner"));
    additions_ = new TIVENAdditions(this);
    additions_->setObjectName(QStringLiteral("Additions"));
    // This sets the left edge for good: arrangeOnce reads it back from the frequency control's x
    // on each pass.
    for (QWidget *question : {static_cast<QWidget *>(freq_), static_cast<QWidget *>(qty_),
                              static_cast<QWidget *>(refiner_), static_cast<QWidget *>(additions_)})
        question->move(kPromptsLeftEdge / tx, question->y());

    QFont stepFont(QStringLiteral("MS Sans Serif"));
    stepFont.setPointSizeF(12);
    stepFont.setBold(true);
    for (size_t i = 0; i < stepLbl_.size(); ++i) {
        // The text is a placeholder that lets sizeHint give the height of one digit. arrangeOnce
        // later changes text, place and width but keeps this height.
        auto *label = new QLabel(QStringLiteral("1"), this);
        label->setObjectName(QStringLiteral("StepLbl"));
        label->setProperty("Index", static_cast<int>(i));
        label->setFont(stepFont);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(kPromptsLeftEdge / tx, label->sizeHint().height());
        stepLbl_[i] = label;
    }

    bNavPane_ = promptsBar(this, QStringLiteral("BNavPane"));
    bNextCmd_ = promptsButton(bNavPane_, QStringLiteral("BNextCmd"), QStringLiteral("Next"), 45);
    resize(4800 / tx, 7200 / ty);

    // The buttons exist before Init has supplied a summary, hence the null check.
    connect(backCmd_, &QPushButton::clicked, this, [this] {
        Guard(QStringLiteral("BackCmd_Click"), [this] {
            if (mSummaryCtl)
                mSummaryCtl->GotoPrevious();
        });
    });
    connect(nextCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("NextCmd_Click"), [this] { NextQuestion(); }); });
    connect(bNextCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("BNextCmd_Click"), [this] { NextQuestion(); }); });
    // Placing these controls can make them report a new size in the middle of an arrangement;
    // ArrangeSteps expects such nested calls.
    connect(freq_, &TIVENFreqCtl::Resized, this,
            [this] { Guard(QStringLiteral("Freq_Resized"), [this] { ArrangeSteps(); }); });
    connect(qty_, &TIVENQtyCtl::Resized, this,
            [this] { Guard(QStringLiteral("qty_Resized"), [this] { ArrangeSteps(); }); });
}

void TIVENPromptsCtl::Init(AnswerSummary *summary)
{
    // Init can run again for the same pane. Without dropping the old connections, one click would
    // be handled twice, or a former summary would still steer the pane. Disconnecting a connection
    // that was never made does no harm.
    disconnect(afterClickConnection_);
    disconnect(afterUpdateConnection_);
    mSummaryCtl = summary;
    freq_->setSummaryChecklist(summary);
    qty_->setSummaryChecklist(summary);
    additions_->setSummaryChecklist(summary);
    // The checklist is taken from the summary at this moment, so it must already be set there.
    refiner_->setMealChecklist(summary ? summary->TIVENChecklist() : nullptr);
    if (!summary)
        return;
    // Direct, so the questions have changed by the time the emitting call returns, and the node
    // pointer is used only during that call.
    afterClickConnection_ = connect(
        summary, &AnswerSummary::AfterNodeClick, this,
        [this](InterviewNode *node) {
            Guard(QStringLiteral("mSummaryCtl_AfterNodeClick"), [this, node] { mSummaryCtl_AfterNodeClick(node); });
        },
        Qt::DirectConnection);
    afterUpdateConnection_ = connect(
        summary, &AnswerSummary::AfterUpdate, this,
        [this](InterviewNode *) { Guard(QStringLiteral("mSummaryCtl_AfterUpdate"), [this] { UpdateNextEnabled(); }); },
        Qt::DirectConnection);
}

void TIVENPromptsCtl::mSummaryCtl_AfterNodeClick(InterviewNode *node)
{
    // A null node is passed on as it is; the number of additions also has a say in what is asked.
    const QuestionPane::Questions shown = QuestionPane::ChooseQuestions(
        node, mSummaryCtl ? mSummaryCtl->TIVENChecklist() : nullptr, additions_->count());
    freq_->setVisible(shown.frequency);
    qty_->setVisible(shown.quantity);
    additions_->setVisible(shown.additions);
    refiner_->setVisible(shown.refinement);
    ArrangeSteps();
}

QuestionPane::Questions TIVENPromptsCtl::shownQuestions() const
{
    QuestionPane::Questions shown;
    // isHidden tells whether the control itself was hidden. isVisible would also be false whenever
    // a parent is hidden, for instance on a meal page whose tab is not selected, and every
    // question would then seem absent.
    shown.frequency = !freq_->isHidden();
    shown.quantity = !qty_->isHidden();
    shown.refinement = !refiner_->isHidden();
    shown.additions = !additions_->isHidden();
    return shown;
}

void TIVENPromptsCtl::Layout()
{
    if (MainModule::TivenLayoutMode)
        ArrangeSteps();
}

void TIVENPromptsCtl::ArrangeSteps()
{
    // A call that arrives during an arrangement only leaves a note for the running loop. Starting
    // a second one here would move controls that the first is still placing.
    if (arranging_) {
        arrangeAgain_ = true;
        return;
    }
    // The destructor clears the flag on every way out. If an exception left it set, all later
    // calls would return early and the pane would stay frozen.
    struct Arranging {
        bool &flag;
        explicit Arranging(bool &f) : flag(f) { flag = true; }
        ~Arranging() { flag = false; }
    } arranging(arranging_);
    // A question's new height is final after one more pass; a few more would
    // only mean that two of them keep answering each other.
    for (int pass = 0; pass < 4; ++pass) {
        // Cleared before each pass, so it shows only what that pass caused. If pass 1 gives the
        // frequency control a new width and it answers with Resized, pass 2 works with the new
        // height; when no answer comes, the loop ends. A request left after the fourth pass is
        // dropped.
        arrangeAgain_ = false;
        arrangeOnce();
        if (!arrangeAgain_)
            break;
    }
}

void TIVENPromptsCtl::arrangeOnce()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    bNavPane_->hide();

    QuestionPane::StepsInput input;
    // The layout is worked out in twips, so pixel sizes are scaled up here, for example 320 pixels
    // by 15 to 4800, and the results are scaled down again below.
    input.innerWidth = width() * tx;
    input.innerHeight = height() * ty;
    input.leftEdge = freq_->x() * tx;
    input.twipsPerPixelY = ty;
    input.navigationHeight = navigationPane_->height() * ty;
    input.bottomBarHeight = bNavPane_->height() * ty;
    // These are the heights as they stand now; setting the geometry below may change them, which
    // is what the further passes are for.
    input.frequencyHeight = freq_->height() * ty;
    input.quantityHeight = qty_->height() * ty;
    input.shown = shownQuestions();
    const QuestionPane::StepsLayout steps = QuestionPane::ArrangeSteps(input);

    navigationPane_->setGeometry(promptsPixels(steps.navigation));
    freq_->setGeometry(promptsPixels(steps.frequency));
    qty_->setGeometry(promptsPixels(steps.quantity));
    refiner_->setGeometry(promptsPixels(steps.refinement));
    additions_->setGeometry(promptsPixels(steps.additions));
    bNavPane_->setGeometry(promptsPixels(steps.bottomBar));
    bNavPane_->setVisible(steps.bottomBarVisible);
    for (size_t i = 0; i < stepLbl_.size(); ++i) {
        QLabel *label = stepLbl_[i];
        const QuestionPane::StepLabel &step = steps.steps[i];
        // A step not in use keeps its old text and place and is merely hidden.
        if (step.visible) {
            label->setText(step.caption);
            label->setGeometry(step.left / tx, step.top / ty, step.width / tx, label->height());
        }
        label->setVisible(step.visible);
    }
    // Comes last because the set of visible questions decides, together with the two answers,
    // whether Next is allowed.
    UpdateNextEnabled();
}

void TIVENPromptsCtl::UpdateNextEnabled()
{
    // Both Next buttons share one state, worked out again after each arrangement and each
    // AfterUpdate of the summary.
    const bool enabled = QuestionPane::NextEnabled(shownQuestions(), freq_->value(), qty_->value());
    nextCmd_->setEnabled(enabled);
    bNextCmd_->setEnabled(enabled);
}

void TIVENPromptsCtl::NextQuestion()
{
    // The summary moves on first, so the search below sees the questions of the new node. The
    // first visible one of frequency, quantity and refinement takes the focus; when only the
    // additions are shown, the focus is left alone.
    if (mSummaryCtl)
        mSummaryCtl->GotoNext();
    for (QWidget *question : {static_cast<QWidget *>(freq_), static_cast<QWidget *>(qty_),
                              static_cast<QWidget *>(refiner_)}) {
        if (!question->isHidden()) {
            question->setFocus();
            return;
        }
    }
}

int TIVENPromptsCtl::WidthForFrequencies() const
{
    const ChoiceList *list = freq_->FreqList();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    // Measures the captions of both list modes, so the width asked for does not depend on which of
    // them is in use.
    for (const auto mode : {FrequencyChoices::ListMode::Times, FrequencyChoices::ListMode::Share})
        for (const FrequencyChoices::Choice &choice : FrequencyChoices::List(mode))
            widest = std::max(widest, metrics.horizontalAdvance(choice.caption));
    // The item's own margins, the list's frame and room for its scroll bar.
    const int itemMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int listWidth = widest + itemMargins + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    // Swaps the list's present width for the needed one and keeps whatever surrounds it. With
    // captions up to 120 pixels, margins of 6, frames of 2 and a scroll bar of 17, the list needs
    // 145; a pane of 300 holding a list of 200 then asks for 300 - 200 + 145 = 245. The result is
    // in pixels.
    return width() - list->width() + listWidth;
}
