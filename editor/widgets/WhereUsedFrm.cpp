// The Where Used window: placement kept under "WhereUsedWindow", the tree laid
// out from the rules in WhereUsedHosts, its open requests passed to the host.
#include "editor/widgets/WhereUsedFrm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "editor/WhereUsedHosts.h"
#include "editor/widgets/DocWhereUsedCtl.h"

#include <QCloseEvent>

namespace {

// Hosts one DocWhereUsedCtl and sends loading, resizing, closing and the tree's open requests
// through run, which hands each body to DebugMod::RunEntryPoint with the module and procedure
// name. The constructor makes the tree first, because layoutTree uses tree_ and a resize event can
// call it. WhereUsedHosts works out the tree's place in twips, and this window converts to and
// from pixels. The caption depends on the database control, so SetDB has to come before
// SetSearchDocID for the document's name to appear.
const QString kWhereUsedFrmModule = QStringLiteral("WhereUsedFrm");

QString settingsSection()
{
    return QString::fromLatin1(WhereUsedHosts::kWindowSettingsSection);
}

} // namespace

WhereUsedFrm::WhereUsedFrm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WhereUsedFrm"));
    setWindowTitle(QString::fromLatin1(WhereUsedHosts::kWindowCaption));
    // Closing only hides the window, so the same object can be shown again; its parent or its host
    // has to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 4245, 5640)).size());

    tree_ = new DocWhereUsedCtl(this);
    tree_->setObjectName(QStringLiteral("DocWhereUsedCtl"));
    // The id travels by reference through both signals, so what a directly connected host writes
    // to it reaches the tree's own emit.
    connect(tree_, &DocWhereUsedCtl::OpenDocument, this, [this](int32_t &docid) {
        run(QStringLiteral("DocWhereUsedCtl_OpenDocument"), [&] { emit OpenDocument(docid); });
    });

    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
    // Qt holds back resize events while a widget is hidden, so the tree gets its first place here.
    layoutTree();
}

WhereUsedFrm::~WhereUsedFrm() = default;

void WhereUsedFrm::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, kWhereUsedFrmModule, procedure, body);
}

void WhereUsedFrm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    // No size or place of its own: the present size, centred, until the user moves it.
    Win32API::RestoreWindowPlacement(this, settingsSection(), true, -1, -1, -1, -1, true);
}

void WhereUsedFrm::SetDB(DBCC *control)
{
    tree_->SetDB(control);
}

void WhereUsedFrm::SetSearchDocID(int32_t docid)
{
    tree_->SetSearchFoodID(QString::number(docid));
    DBCC *control = tree_->DB();
    // The caption is made once, from the control present now; a later SetDB leaves it as it is.
    setWindowTitle(WhereUsedHosts::WindowCaption(control != nullptr, control ? control->DocName(docid) : QString()));
}

void WhereUsedFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void WhereUsedFrm::layoutTree()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // At 15 twips per pixel a width of 283 pixels goes in as 4245 twips, and the box that comes
    // back is divided by the same 15.
    const WhereUsedHosts::Box place = WhereUsedHosts::WindowTreePlace(width() * tx, height() * ty, tx, ty);
    tree_->setGeometry(place.left / tx, place.top / ty, place.width / tx, place.height / ty);
}

void WhereUsedFrm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    run(QStringLiteral("Form_Resize"), [this] { layoutTree(); });
}

void WhereUsedFrm::closeEvent(QCloseEvent *event)
{
    run(QStringLiteral("Form_Unload"), [this] {
        Win32API::SaveWindowPlacement(this, settingsSection());
        emit Closed();
    });
    event->accept();
}
