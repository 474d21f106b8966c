/*
 * Joins the additions question to its caption and its tree with check boxes. Node changes reach
 * the tree view through the view's own connections to the question's tree, while a new question
 * text sets the caption and arranges both controls. Ticks and clicks go the other way, through
 * Guard into the question, whose NodeClick and NodeCheck are passed on as this control's signals.
 * Resizes and font changes are followed only in TivenLayoutMode; a changed question is arranged in
 * either mode.
 */
#include "interview/dietaryhistory/widgets/TIVENAdditions.h"

#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/widgets/InterviewTreeView.h"
#include "interview/dietaryhistory/widgets/SmartLabel.h"

TIVENAdditions::TIVENAdditions(QWidget *parent) : UserControl(QStringLiteral("TIVENAdditions"), parent)
{
    setObjectName(QStringLiteral("TIVENAdditions"));
    label_ = new SmartLabel(this);
    tree_ = new InterviewTreeView(this);
    tree_->setObjectName(QStringLiteral("TreeView"));
    // Set before the tree is given, so that its items are built once, with their boxes.
    tree_->setCheckBoxes(true);
    tree_->setInterviewTree(&question_.Tree());
    setFocusProxy(tree_);
    // 4800 by 3600 twips is 320 by 240 pixels at 15 twips a pixel.
    resize(4800 / Win32API::TwipsPerPixelX(), 3600 / Win32API::TwipsPerPixelY());

    connect(&question_, &AdditionsQuestion::QuestionChanged, this, [this] {
        label_->SetText(question_.Question(), width());
        ArrangeControls();
    });
    connect(&question_, &AdditionsQuestion::NodeClick, this, &TIVENAdditions::NodeClick);
    connect(&question_, &AdditionsQuestion::NodeCheck, this, &TIVENAdditions::NodeCheck);
    connect(tree_, &InterviewTreeView::CheckChangedByUser, this, [this](InterviewNode *node, bool checked) {
        Guard(QStringLiteral("TreeView_NodeCheck"), [&] { question_.UserChangedCheck(node, checked); });
    });
    connect(tree_, &InterviewTreeView::NodeClickedByUser, this, [this](InterviewNode *node) {
        Guard(QStringLiteral("TreeView_NodeClick"), [&] { question_.UserClickedNode(node); });
    });
}

void TIVENAdditions::setAdditionID(int32_t id)
{
    question_.setAdditionID(id);
}

void TIVENAdditions::ReadProperties(const PropertyBag &)
{
    if (MainModule::TivenLayoutMode)
        question_.Tree().SetPathSeparator(QStringLiteral(", "));
}

void TIVENAdditions::AmbientChanged(const QString &propertyName)
{
    if (MainModule::TivenLayoutMode && propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}

void TIVENAdditions::Layout()
{
    if (MainModule::TivenLayoutMode)
        ArrangeControls();
}

void TIVENAdditions::ArrangeControls() { PlaceCaptionOverTree(this, label_, tree_); }
