/*
 * Builds one meal page and keeps its panes in step. Tab changes, splitter moves and the first
 * focus on the checklist or the summary all end in LayoutPanes, which collects sizes in twips,
 * lets MealPageLayout decide, and applies the result to the widgets. The checklist and the summary
 * share one rectangle, as do the questions and the help label, and visibility flags choose between
 * them. Init must run before the page has a document or answers.
 */
#include "interview/dietaryhistory/widgets/TIVENMeals2.h"

#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "interview/dietaryhistory/InterviewLayouts.h"
#include "interview/dietaryhistory/widgets/DietHistoryPixels.h"
#include "interview/dietaryhistory/widgets/TIVENMealChecklistCtl.h"
#include "interview/dietaryhistory/widgets/TIVENPromptsCtl.h"
#include "interview/dietaryhistory/widgets/TIVENSummaryCtl.h"
#include "ui/controls/HResizer.h"

#include <QLabel>
#include <QTabBar>

#include <algorithm>

namespace {

const QString kMeals2Module = QStringLiteral("TIVENMeals2");

// A label that shows its whole caption on one line, at its design place or
// lower when the row above it ends further down.
QLabel *Meals2Label(QWidget *page, const QString &name, const QString &caption, const TwipsRect &design, int below)
{
    // No layout manager is at work here, so the label gets its final geometry by hand. With a
    // design top of 24 pixels and a row above that ends at 30, the label goes to 30; its width and
    // height grow from the design size when the caption needs more.
    auto *label = new QLabel(caption, page);
    label->setObjectName(name);
    QRect place = DietHistoryPixels::ToPixels(design);
    // moveTop shifts the whole rectangle and keeps its height; setTop would shrink it instead.
    place.moveTop(std::max(place.top(), below));
    place.setWidth(std::max(place.width(), label->sizeHint().width()));
    place.setHeight(std::max(place.height(), label->sizeHint().height()));
    label->setGeometry(place);
    return label;
}

} // namespace

TIVENMeals2::TIVENMeals2(QWidget *parent) : UserControl(kMeals2Module, parent)
{
    using DietHistoryPixels::ToPixels;
    setObjectName(kMeals2Module);
    setAutoFillBackground(true);
    resize(ToPixels(0, 0, 10470, 6120).size());

    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setExpanding(false);
    tabStrip_->addTab(QStringLiteral("All"));
    tabStrip_->addTab(QStringLiteral("Selected"));
    const QSize tabs = tabStrip_->sizeHint();
    tabStrip_->setGeometry(0, 0, std::max(ToPixels(0, 0, 3165, 330).width(), tabs.width()), tabs.height());
    // QRect::bottom() is the last row inside the rectangle, so adding 2 leaves one free row: tabs
    // 26 high end at row 25 and the labels may start at 27.
    const int belowTabs = tabStrip_->geometry().bottom() + 2;

    checkListLabel_ = Meals2Label(this, QStringLiteral("CheckListLabel"), QStringLiteral("Checklist"),
                                  {0, 360, 1455, 240}, belowTabs);
    summaryLabel_ = Meals2Label(this, QStringLiteral("SummaryLabel"), QStringLiteral("Summary"),
                                {2475, 315, 3255, 240}, belowTabs);
    const int belowLabels = std::max(checkListLabel_->geometry().bottom(), summaryLabel_->geometry().bottom()) + 3;

    summary_ = new TIVENSummaryCtl(this);
    summary_->setObjectName(QStringLiteral("Summary"));
    QRect summaryPlace = ToPixels(2520, 585, 3210, 4455);
    summaryPlace.moveTop(std::max(summaryPlace.top(), belowLabels));
    summary_->setGeometry(summaryPlace);

    checklist_ = new TIVENMealChecklistCtl(this);
    checklist_->setObjectName(QStringLiteral("TIVENMealChecklistCtl"));
    QRect checklistPlace = ToPixels(0, 588, 2400, 4464);
    checklistPlace.moveTop(std::max(checklistPlace.top(), belowLabels));
    checklist_->setGeometry(checklistPlace);

    splitter_ = new HResizer(this);
    splitter_->setObjectName(QStringLiteral("HResizerB"));
    splitter_->setGeometry(ToPixels(5895, 270, 75, 3705));

    prompts_ = new TIVENPromptsCtl(this);
    prompts_->setObjectName(QStringLiteral("Prompts"));
    prompts_->setGeometry(ToPixels(6165, 270, 2640, 1815));

    help_ = new QLabel(QStringLiteral("Help for Checklist"), this);
    help_->setObjectName(QStringLiteral("HELP"));
    help_->setWordWrap(true);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help_->setGeometry(ToPixels(6210, 2520, 2625, 2400));
    // Hidden until LayoutPanes first runs and chooses between this label and the questions.
    help_->hide();

    // The page starts on "All", with the help label where the questions will stand.
    summary_->hide();
    summaryLabel_->hide();
    prompts_->hide();

    // Placed as a form loads its controls: each reads its saved properties (none)
    // now, before the page first binds them.
    for (UserControl *control : findChildren<UserControl *>())
        control->LoadProperties(PropertyBag());

    // Connected after the tabs are added, since adding the first tab already emits currentChanged
    // and LayoutPanes uses every pane created above.
    connect(tabStrip_, &QTabBar::currentChanged, this,
            [this](int) { Guard(QStringLiteral("TabStrip_Click"), [this] { LayoutPanes(); }); });
    connect(splitter_, &DraggedResizer::Moved, this,
            [this] { Guard(QStringLiteral("HResizerB_Moved"), [this] { splitterMoved(); }); });
    connect(checklist_, &TIVENMealChecklistCtl::GotFocus1, this, [this] {
        Guard(QStringLiteral("TIVENMealChecklistCtl_GotFocus1"), [this] { panesGotFocus(); });
    });
    connect(summary_, &TIVENSummaryCtl::GotFocus1, this,
            [this] { Guard(QStringLiteral("Summary_GotFocus1"), [this] { panesGotFocus(); }); });
}

void TIVENMeals2::Init(DocumentClass *document, const QString &mealName)
{
    mealName_ = mealName;
    // The order matters. The summary is given the checklist before it loads its answers, and the
    // question pane comes last because its Init asks the summary's model for that checklist. A
    // page can be bound again by calling this once more.
    checklist_->Init(document, mealName);
    summary_->setTIVENChecklist(checklist_);
    summary_->LoadData();
    prompts_->Init(&summary_->Summary());
}

DocumentClass *TIVENMeals2::Doc() const
{
    return checklist_->Doc();
}

void TIVENMeals2::Save()
{
    summary_->Save();
}

void TIVENMeals2::Layout()
{
    // Outside the layout mode this does nothing, but a tab change, a splitter move or a focus
    // event still arranges the panes.
    if (MainModule::TivenLayoutMode)
        LayoutPanes();
}

void TIVENMeals2::LayoutPanes()
{
    using DietHistoryPixels::Place;
    using DietHistoryPixels::ToTwipsX;
    using DietHistoryPixels::ToTwipsY;
    MealPageLayout::Input in;
    in.scaleWidth = ToTwipsX(width());
    in.scaleHeight = ToTwipsY(height());
    in.scaleTop = 0;
    in.summaryTop = ToTwipsY(summary_->y());
    in.splitterWidth = splitter_->Width();
    // Until the user places the splitter, the question pane takes at least the
    // room its frequency list needs to show every caption whole.
    const int32_t shownRight = GlobalX::NonNegative(in.scaleWidth - splitter_->Right());
    // The wish of the frequency list is capped at half the page. On a page 9000 twips wide with
    // 2000 to the right of the splitter and 5000 needed, this gives 4500, and 4500 is the width
    // offered on the next line.
    const int32_t neededRight = std::min(in.scaleWidth / 2, ToTwipsX(prompts_->WidthForFrequencies()));
    in.rightPaneWidth = MealPageLayout::StoredRightPaneWidth(std::max(shownRight, neededRight));
    // Index -1, meaning no current tab, counts as "All" too.
    in.allTabSelected = tabStrip_->currentIndex() <= 0;
    in.panesFocused = panesFocused_;
    const MealPageLayout::Layout out = MealPageLayout::LayoutPanes(in);

    splitter_->SetLeft(out.splitter.left);
    splitter_->SetTop(out.splitter.top);
    // Only the height comes from the layout; the splitter keeps its own width in pixels.
    splitter_->resize(splitter_->width(), DietHistoryPixels::ToPixelsY(out.splitter.height));
    Place(checklist_, out.checklist);
    Place(summary_, out.checklist);
    // Both labels go to the left edge above the shared rectangle but keep the height that the
    // constructor worked out for them.
    checkListLabel_->move(0, checkListLabel_->y());
    summaryLabel_->move(0, summaryLabel_->y());
    checklist_->setVisible(out.checklistVisible);
    checkListLabel_->setVisible(out.checklistVisible);
    summary_->setVisible(out.summaryVisible);
    summaryLabel_->setVisible(out.summaryVisible);
    Place(prompts_, out.rightPane);
    Place(help_, out.rightPane);
    prompts_->setVisible(out.promptsVisible);
    help_->setVisible(out.helpVisible);
    // Raised last so that neither pane covers the splitter and takes its mouse events.
    splitter_->raise();
}

void TIVENMeals2::splitterMoved()
{
    // The width is stored first because LayoutPanes reads it back through StoredRightPaneWidth;
    // the other way round, the panes would be placed with the old width.
    MealPageLayout::StoreRightPaneWidth(
        MealPageLayout::RightPaneWidthAfterMove(DietHistoryPixels::ToTwipsX(width()), splitter_->Right()));
    LayoutPanes();
}

void TIVENMeals2::panesGotFocus()
{
    // Set once and not cleared again in this class, so the page does not fall back to its state
    // before the first focus when the user leaves the panes.
    panesFocused_ = true;
    LayoutPanes();
}
