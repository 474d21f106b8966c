/*
 * Keeps a caption above a check-box tree that displays the RefinementQuestion's own nodes. The
 * user's ticks go to the model, whose NodeCheck is passed on as this control's signal; a new
 * question sets the caption and then places both parts again.
 */
#include "interview/dietaryhistory/widgets/TIVENRefineCtl.h"

#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/widgets/InterviewTreeView.h"
#include "interview/dietaryhistory/widgets/SmartLabel.h"

#include <cmath>

TIVENRefineCtl::TIVENRefineCtl(QWidget *parent) : UserControl(QStringLiteral("TIVENRefineCtl"), parent)
{
    setObjectName(QStringLiteral("TIVENRefineCtl"));
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    label_ = new SmartLabel(this);
    label_->setGeometry(135 / tx, 180 / ty, 2625 / tx, 195 / ty);
    tree_ = new InterviewTreeView(this);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setGeometry(45 / tx, 585 / ty, 3210 / tx, 2040 / ty);
    // Text only: no lines, no expand buttons, an indentation of 2 twips.
    tree_->setRootIsDecorated(false);
    // Divided as floating point and then rounded: at 15 twips per pixel 0.13 becomes 0, at 1 twip
    // per pixel the result is 2.
    tree_->setIndentation(static_cast<int>(std::lround(2.0 / tx)));
    tree_->setInterviewTree(&question_.Tree());
    setFocusProxy(tree_);
    resize(4800 / tx, 3600 / ty);

    connect(&question_, &RefinementQuestion::QuestionChanged, this, [this] {
        // The text is set before the arranging, since the tree stands under the caption.
        label_->SetText(question_.Question(), width());
        ArrangeControls();
    });
    connect(&question_, &RefinementQuestion::NodeCheck, this, &TIVENRefineCtl::NodeCheck);
    connect(tree_, &InterviewTreeView::CheckChangedByUser, this, [this](InterviewNode *node, bool checked) {
        Guard(QStringLiteral("TreeView_NodeCheck"), [&] { question_.UserChangedCheck(node, checked); });
    });
}

void TIVENRefineCtl::setMealChecklist(MealChecklist *checklist)
{
    question_.setChecklist(checklist);
    tree_->setCheckBoxes(true);
}

void TIVENRefineCtl::AmbientChanged(const QString &propertyName)
{
    if (MainModule::TivenLayoutMode && propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}

void TIVENRefineCtl::Layout()
{
    // Without the switch a resize leaves the parts where they are until the next QuestionChanged,
    // which arranges them in either case.
    if (MainModule::TivenLayoutMode)
        ArrangeControls();
}

void TIVENRefineCtl::ArrangeControls() { PlaceCaptionOverTree(this, label_, tree_); }
