/*
 * Puts an AnswerSummary on screen: the tree view displays the model's nodes, and the user's ticks
 * and clicks are handed to the model. An event filter on the tree and its viewport turns focus
 * changes into signals and a right-click into the pop-up menu, whose single item takes its text
 * from the model at each showing. Binding a checklist control also hands its inner checklist to
 * the model.
 */
#include "interview/dietaryhistory/widgets/TIVENSummaryCtl.h"

#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/widgets/InterviewTreeView.h"
#include "interview/dietaryhistory/widgets/TIVENMealChecklistCtl.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

namespace {

const QString kSummaryCtlModule = QStringLiteral("TIVENSummaryCtl");

// The tree's design place, kept without the interview layout switch.
constexpr int kSummaryTreeLeft = 90;
constexpr int kSummaryTreeTop = 45;
// At 15 twips per pixel the tree measures 250 by 175 pixels and stands 6 from the left and 3 from
// the top.
constexpr int kSummaryTreeWidth = 3750;
constexpr int kSummaryTreeHeight = 2625;

} // namespace

TIVENSummaryCtl::TIVENSummaryCtl(QWidget *parent) : UserControl(kSummaryCtlModule, parent), summary_(this)
{
    setObjectName(kSummaryCtlModule);
    tree_ = new InterviewTreeView(this);
    tree_->setObjectName(QStringLiteral("TreeView"));
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    tree_->setGeometry(kSummaryTreeLeft / tx, kSummaryTreeTop / ty, kSummaryTreeWidth / tx, kSummaryTreeHeight / ty);
    tree_->setCheckBoxes(true);
    tree_->setRootIsDecorated(false);
    tree_->setInterviewTree(&summary_.Tree());
    tree_->installEventFilter(this);
    // Focus events arrive at the tree itself but mouse presses at its viewport, so both need the
    // filter.
    tree_->viewport()->installEventFilter(this);

    menu_ = new QMenu(QStringLiteral("main"), this);
    menu_->setObjectName(QStringLiteral("main"));
    // The text only holds the place: showPopup replaces it before the menu opens.
    menu_->addAction(QStringLiteral("m"))->setObjectName(QStringLiteral("m"));

    connect(tree_, &InterviewTreeView::CheckChangedByUser, this, [this](InterviewNode *node, bool checked) {
        Guard(QStringLiteral("TreeView_NodeCheck"), [&] { summary_.UserChangedCheck(node, checked); });
    });
    connect(tree_, &InterviewTreeView::NodeClickedByUser, this, [this](InterviewNode *node) {
        Guard(QStringLiteral("TreeView_NodeClick"), [&] { summary_.UserClickedNode(node); });
    });
}

bool TIVENSummaryCtl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tree_ && event->type() == QEvent::FocusIn)
        Guard(QStringLiteral("TreeView_GotFocus"), [this] { emit GotFocus1(); });
    else if (watched == tree_ && event->type() == QEvent::FocusOut)
        Guard(QStringLiteral("TreeView_LostFocus"), [this] { emit LostFocus1(); });
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // As the platform's tree does, the right button leaves the selection where it is.
            const QPoint at = mouse->globalPosition().toPoint();
            Guard(QStringLiteral("TreeView_MouseDown"), [&] { showPopup(at); });
            // Swallowing the press keeps it from the tree, which would otherwise select the node
            // under the mouse.
            return true;
        }
    }
    // Focus events go on from here too, so the tree still handles them after the signal is raised.
    return UserControl::eventFilter(watched, event);
}

void TIVENSummaryCtl::setTIVENChecklist(TIVENMealChecklistCtl *checklist)
{
    checklist_ = checklist;
    // The control and the model must follow the same checklist, so both are set together; a null
    // control is passed on as null.
    summary_.setTIVENChecklist(checklist ? &checklist->Checklist() : nullptr);
}

void TIVENSummaryCtl::showPopup(const QPoint &globalPos)
{
    const std::optional<QString> caption = summary_.PopupCaption();
    if (!caption)
        return;
    // The item shows the texts as they are: an "&" is no mnemonic.
    menu_->actions().constFirst()->setText(QString(*caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // popup returns at once, unlike exec, so the event filter is not held up while the menu is
    // open.
    menu_->popup(globalPos);
}

void TIVENSummaryCtl::Layout()
{
    if (MainModule::TivenLayoutMode)
        tree_->setGeometry(rect());
}

void TIVENSummaryCtl::AmbientChanged(const QString &propertyName)
{
    if (MainModule::TivenLayoutMode && propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}
