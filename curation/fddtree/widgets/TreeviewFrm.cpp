// The tree window over the shared tree controls, in its design's size.
#include "curation/fddtree/widgets/TreeviewFrm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "curation/fddtree/widgets/FDDTreeControls.h"

#include <QPointer>

namespace {

const QString kTreeviewFrmModule = QStringLiteral("TreeviewFrm");
// The window's size in twips, as designed.
constexpr int32_t kTreeviewFrmWidthTwips = 9525;
constexpr int32_t kTreeviewFrmHeightTwips = 7455;

// The QPointer turns null by itself when the window is destroyed, so a closed window is never
// reached through it.
QPointer<TreeviewFrm> &treeviewFrmShown()
{
    static QPointer<TreeviewFrm> shown;
    return shown;
}

} // namespace

TreeviewFrm::TreeviewFrm(QWidget *parent)
    : QWidget(parent, Qt::Window), controls_(new FDDTreeControls(this, FDDTreeHostRules::Window(), kTreeviewFrmModule))
{
    setObjectName(kTreeviewFrmModule);
    setWindowTitle(QStringLiteral("Form1"));
    // The controls already exist when the size is set, as resizeEvent uses them. A hidden window
    // gets its resize event only on being shown, hence the direct layout call after this.
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kTreeviewFrmWidthTwips, kTreeviewFrmHeightTwips)).size());
    LayoutTree();
}

TreeviewFrm::~TreeviewFrm() = default;

void TreeviewFrm::Init(DBClass &session)
{
    // The empty keyword stands for every name. Binding loads nothing, so an open window keeps its
    // present nodes until the next load.
    controls_->Bind(&session, QString());
    LayoutTree();
}

void TreeviewFrm::populatetreeview()
{
    controls_->Load(QString());
}

TreeviewFrm *TreeviewFrm::ShowFor(DBClass &session)
{
    QPointer<TreeviewFrm> &shown = treeviewFrmShown();
    if (!shown) {
        // Made without a parent, the window has no owner to delete it; the delete-on-close
        // attribute does so and thereby empties the pointer for the next call.
        shown = new TreeviewFrm();
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    shown->Init(session);
    shown->show();
    // Showing a window that is already open does not bring it forward, so it is raised and
    // activated too.
    shown->raise();
    shown->activateWindow();
    return shown;
}

const FDDTree &TreeviewFrm::Model() const
{
    return controls_->Tree();
}

QTreeWidget *TreeviewFrm::View() const
{
    return controls_->View();
}

void TreeviewFrm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kTreeviewFrmModule, QStringLiteral("Form_Resize"), [this] { LayoutTree(); });
}

void TreeviewFrm::LayoutTree()
{
    controls_->LayoutTree();
}
