// The web help windows: the pane fills the client area, the placement is
// restored on load (the design size centred on first use) and saved on unload,
// which is never refused.
#include "support/HelpWindows.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "support/WebHelpPane.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include <functional>

// Builds a tool window around one web help pane; a Design value and a pane maker passed up by the
// two small subclasses supply what differs. The constructor sizes the window, makes the pane and
// only then runs Form_Load, so a saved placement can replace the design size. Load, resize and
// unload all go through run(), which hands them to DebugMod under the design's module tag. Closing
// saves the placement and then emits Unloaded.
WebHelpWindow::WebHelpWindow(const Design &design, PaneMaker makePane, QWidget *owner)
    : ToolWindow(design.name, owner), design_(design)
{
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close box
    // named here are asked for.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(design_.caption);
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, design_.widthTwips, design_.heightTwips)).size());
    // The maker runs while the subclass is still unbuilt, so it may use the window only as a
    // WebHelpWindow.
    pane_ = makePane(this);
    pane_->setGeometry(rect());
    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void WebHelpWindow::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, design_.moduleTag, procedure, body);
}

void WebHelpWindow::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void WebHelpWindow::Form_Load()
{
    GlobalX::PrepareDialog(this);
    Win32API::RestoreWindowPlacement(this, design_.placementSection);
}

void WebHelpWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    run(design_.resizeProcedure, [this] { Form_Resize(); });
}

void WebHelpWindow::Form_Resize()
{
    // pane_ is null until the maker returns, so a resize arriving earlier is passed over.
    if (pane_)
        pane_->setGeometry(rect());
}

void WebHelpWindow::closeEvent(QCloseEvent *event)
{
    run(QStringLiteral("Form_Unload"), [this] { Form_Unload(); });
    event->accept();
}

void WebHelpWindow::Form_Unload()
{
    // Saved before the signal, so a slot called directly finds the placement stored.
    Win32API::SaveWindowPlacement(this, design_.placementSection);
    emit Unloaded();
}

namespace {

WebHelpPane *makeDynamicHelpPane(QWidget *window)
{
    auto *pane = new DynamicHelpUC(window);
    pane->setObjectName(QStringLiteral("DynamicHelpUC"));
    return pane;
}

WebHelpPane *makeQuickFactsPane(QWidget *window)
{
    auto *pane = new QuickHelpCtl(window);
    pane->setObjectName(QStringLiteral("QuickHelpCtl"));
    return pane;
}

} // namespace

DynamicHelpFrm::DynamicHelpFrm(QWidget *owner)
    : WebHelpWindow({QStringLiteral("DynamicHelpFrm"), QStringLiteral("Help"), 6960, 5865,
                     QStringLiteral("DynamicHelp\\Window"), QStringLiteral("DynamicHelpFrm"),
                     QStringLiteral("Form_Resize")},
                    makeDynamicHelpPane, owner)
{
}

DynamicHelpUC *DynamicHelpFrm::DynamicHelp() const
{
    // The cast holds because the constructor passes makeDynamicHelpPane; another maker needs a
    // matching change here.
    return static_cast<DynamicHelpUC *>(Pane());
}

QuickHelp::QuickHelp(QWidget *owner)
    : WebHelpWindow({QStringLiteral("QuickHelp"), QString(), 7680, 4635, QStringLiteral("QuickHelp\\Window"),
                     QStringLiteral("QuickFacts"), QStringLiteral("FORM_Resize")},
                    makeQuickFactsPane, owner)
{
}

QuickHelpCtl *QuickHelp::QuickFacts() const
{
    return static_cast<QuickHelpCtl *>(Pane());
}
