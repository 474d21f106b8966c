/*
 * Joins the checklist model to a tree view: the view shows the model's tree, and what the user
 * does there is passed back to the model. Ticks and node clicks arrive as signals, while focus
 * changes and digit keys are picked up by an event filter on the tree. Handlers run inside Guard
 * under the name of their event. The tree keeps its design place unless the interview layout
 * switch is on, in which case it fills the control.
 */
#include "interview/dietaryhistory/widgets/TIVENMealChecklistCtl.h"

#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/widgets/InterviewTreeView.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QString kChecklistModule = QStringLiteral("TIVENMealChecklistCtl");

// The tree's design place, kept without the interview layout switch.
constexpr int kChecklistTreeLeft = 135;
constexpr int kChecklistTreeTop = 135;
constexpr int kChecklistTreeWidth = 4020;
constexpr int kChecklistTreeHeight = 1050;

} // namespace

TIVENMealChecklistCtl::TIVENMealChecklistCtl(QWidget *parent)
    : UserControl(kChecklistModule, parent), checklist_(this)
{
    setObjectName(kChecklistModule);
    tree_ = new InterviewTreeView(this);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setCheckBoxes(true);
    // Text only: no branch buttons beside the top-level nodes.
    tree_->setRootIsDecorated(false);
    // The further display option: the selection covers the whole row.
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setAllColumnsShowFocus(true);
    // Design sizes are in twips and the divisions truncate. At 15 twips per pixel the tree stands
    // at 135 / 15 = 9 and measures 268 by 70 pixels.
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    tree_->setGeometry(kChecklistTreeLeft / tx, kChecklistTreeTop / ty, kChecklistTreeWidth / tx,
                       kChecklistTreeHeight / ty);
    tree_->setInterviewTree(&checklist_.Tree());
    // Focus and key events go to the tree, not to this control, so they have to be caught here
    // before the tree handles them.
    tree_->installEventFilter(this);

    connect(tree_, &InterviewTreeView::CheckChangedByUser, this, [this](InterviewNode *node, bool checked) {
        Guard(QStringLiteral("Treeview_NodeCheck"), [&] { checklist_.UserChangedCheck(node, checked); });
    });
    connect(tree_, &InterviewTreeView::NodeClickedByUser, this, [this](InterviewNode *node) {
        Guard(QStringLiteral("Treeview_NodeClick"), [&] { checklist_.UserClickedNode(node); });
    });
}

void TIVENMealChecklistCtl::Init(DocumentClass *document, const QString &mealName)
{
    checklist_.Init(document, mealName);
}

void TIVENMealChecklistCtl::ReadProperties(const PropertyBag &bag)
{
    (void)bag;
    if (!MainModule::TivenLayoutMode)
        return;
    checklist_.ResetPassOneCutoffs();
    checklist_.Tree().SetPathSeparator(QStringLiteral(", "));
}

void TIVENMealChecklistCtl::Layout()
{
    if (MainModule::TivenLayoutMode)
        tree_->setGeometry(rect());
}

bool TIVENMealChecklistCtl::eventFilter(QObject *watched, QEvent *event)
{
    // Focus changes are only announced; the event still goes on to the tree.
    if (watched == tree_ && event->type() == QEvent::FocusIn)
        Guard(QStringLiteral("Treeview_GotFocus"), [this] { emit GotFocus1(); });
    else if (watched == tree_ && event->type() == QEvent::FocusOut)
        Guard(QStringLiteral("Treeview_LostFocus"), [this] { emit LostFocus1(); });
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const int digit = key->key() - Qt::Key_0;
        // Key_0 to Key_9 are consecutive, so the 7 key gives 7 and a letter falls outside 0 to 9.
        // The keypad flag is masked out so that both sets of digits count, while Shift, Ctrl or
        // Alt rules the key out.
        if (digit >= 0 && digit <= 9 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            bool used = false;
            Guard(QStringLiteral("Treeview_KeyPress"), [&] { used = checklist_.DigitKey(digit); });
            if (used) {
                // The selection moves on to the next node shown.
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                // This event passes through the same filter again; Key_Down is no digit, so it
                // reaches the tree.
                QCoreApplication::sendEvent(tree_, &down);
            }
            // A plain digit is swallowed even when the model had no use for it, so the tree's own
            // keyboard search never sees one.
            return true;
        }
    }
    return UserControl::eventFilter(watched, event);
}

void TIVENMealChecklistCtl::AmbientChanged(const QString &propertyName)
{
    if (MainModule::TivenLayoutMode && propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}
