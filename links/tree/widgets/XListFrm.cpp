// The tree window: its design size and stored place, the tree laid out two
// pixels in from its sides and bottom, the context menu's four commands and
// the unload notice to its host.
#include "links/tree/widgets/XListFrm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"
#include "editor/widgets/CiboluxCC1.h"
#include "links/tree/IngredientTreeLayout.h"
#include "links/tree/widgets/XListCtl.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

using namespace IngredientTree;

namespace {

const QString kXListFrmModule = QStringLiteral("XListFrm");

// Form_Load restores the window's place from this section and closeEvent saves it there, so both
// must use the same one.
QString treeWindowSection()
{
    return QString::fromLatin1(kWindowSettingsSection);
}

} // namespace

// LayoutTree uses tree_ unchecked, so the tree exists before Form_Load and LayoutTree run. The
// earlier resize is harmless: Qt holds back a hidden widget's resize event until it is shown.
XListFrm::XListFrm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("XListFrm"));
    // An accepted close deletes the window, so a holder must not keep a plain pointer past it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kWindowDesignWidth, kWindowDesignHeight)).size());

    tree_ = new IngredientTree::XListCtl(this);
    tree_->setObjectName(QStringLiteral("XListCtl"));
    connect(tree_, &::XListCtl::Changed, this, [this] {
        // The host has nothing to do with the current node.
        run(QStringLiteral("XListCtl_Changed"), [this] { (void)tree_->CurrentFoodID(); });
    });

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ContextMenu"));
    // The first text is both the action's object name and the key RunCommand compares; the second
    // is the caption. "Copy" also yields the procedure name "mnuCopy_Click".
    const std::pair<const char *, const char *> commands[] = {
        {"Copy", "&Copy"}, {"Save", "&Save..."}, {"PageSetup", "Page Set&up..."}, {"Print", "&Print..."}};
    for (const auto &[name, caption] : commands) {
        QAction *action = menu_->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, command = QString::fromLatin1(name)] {
            run(QStringLiteral("mnu") + command + QStringLiteral("_Click"), [this, &command] { RunCommand(command); });
        });
    }
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        run(QStringLiteral("XListCtl_ContextMenu"), [this, at] { menu_->popup(tree_->mapToGlobal(at)); });
    });
    // The grid's own right clicks reach the tree's menu too.
    QWidget *grid = tree_->Grid();
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point is in the grid's coordinates; mapping it through the tree would shift the menu by
    // the grid's offset inside the tree.
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint &at) {
        run(QStringLiteral("XListCtl_ContextMenu"), [this, grid, at] { menu_->popup(grid->mapToGlobal(at)); });
    });

    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
    LayoutTree();
}

XListFrm::~XListFrm() = default;

void XListFrm::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, kXListFrmModule, procedure, body);
}

void XListFrm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    // No fixed defaults: the design size, centred, until the user moves it.
    Win32API::RestoreWindowPlacement(this, treeWindowSection(), true, -1, -1, -1, -1, true);
}

// The old link is cut first, or an earlier editor would go on triggering the layout and rebinding
// the same one would run it twice per analysis.
void XListFrm::SetDoc(CiboluxCC1 *editor)
{
    if (docLink_)
        disconnect(docLink_);
    mDoc = editor;
    if (editor)
        docLink_ = connect(editor, &CiboluxCC1::AnalysisChanged, this,
                           [this] { run(QStringLiteral("mDoc_AnalysisChanged"), [this] { LayoutTree(); }); });
    tree_->SetDoc(editor);
}

CiboluxCC1 *XListFrm::Doc() const
{
    return mDoc;
}

void XListFrm::SetNutId(int32_t nutrientId)
{
    tree_->SetNutId(nutrientId);
}

void XListFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// The match is case-sensitive, and an unknown name does nothing.
void XListFrm::RunCommand(const QString &name)
{
    if (name == QLatin1String("PageSetup")) {
        tree_->PageSetup();
    } else if (name == QLatin1String("Print")) {
        GlobalX::SetAppBusy(true, false);
        // The destructor clears the busy mark even when PrintDetails throws. Save needs no such
        // guard here because it sets its own mark.
        struct BusyOff {
            ~BusyOff() { GlobalX::SetAppBusy(false, false); }
        } busyOff;
        tree_->PrintDetails();
    } else if (name == QLatin1String("Save")) {
        tree_->Save();
    } else if (name == QLatin1String("Copy")) {
        tree_->Copy();
    }
}

// TreePlace works in twips, so the client size is scaled up and the box scaled back, each axis by
// its own factor. At 15 twips per pixel a width of 300 goes in as 4500, and a left edge of 30
// comes back as pixel 2.
void XListFrm::LayoutTree()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const TreeBox box = TreePlace(0, 0, width() * tx, height() * ty, tx, ty);
    tree_->setGeometry(box.left / tx, box.top / ty, box.width / tx, box.height / ty);
}

void XListFrm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    run(QStringLiteral("Form_Resize"), [this] { LayoutTree(); });
}

// The place is saved before the signal, so it is stored even if a handler cancels. Handlers must
// be connected directly: cancel is a local read straight after the emit. It starts false, so
// without a handler the window closes.
void XListFrm::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    run(QStringLiteral("Form_Unload"), [this, &cancel] {
        Win32API::SaveWindowPlacement(this, treeWindowSection());
        emit WindowUnloaded(cancel);
    });
    if (cancel)
        event->ignore();
    else
        event->accept();
}
