// The common-dialog control. The container's font is its ambient font: when the
// container's font changes, the control copies its face and size and hands the
// font to any child it has.
#include "ui/support/widgets/CommonDialogs.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "session/CabinetSetup.h"

#include <QEvent>

namespace {
// Opens the cabinet setup wizard and keeps the control's font in step with its parent's. An event
// filter on the parent reports font changes, and a change of parent moves the filter to the new
// one. The wizard call and the font update both run through DebugMod::RunEntryPoint under this
// module name.
const QString kCommonDialogsModule = QStringLiteral("CommonDialogs");
}

CommonDialogs::CommonDialogs(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CommonDialogs"));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 870, 615)).size());
    // The parent was set by the base constructor, before changeEvent of this class could be
    // reached, so the first watch is started by hand.
    watchContainer();
}

void CommonDialogs::xShowCabinetFileSetupWizard(QWidget *ownerfrm)
{
    DebugMod::RunEntryPoint(-1, kCommonDialogsModule, QStringLiteral("xShowCabinetFileSetupWizard"),
                            [&] { InstalledHelpAndInstallation().ShowCabinetSetupWizard(ownerfrm); });
}

void CommonDialogs::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

bool CommonDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watched_ && event->type() == QEvent::FontChange)
        DebugMod::RunEntryPoint(-1, kCommonDialogsModule, QStringLiteral("UserControl_AmbientChanged"),
                                [&] { takeContainerFont(); });
    return QWidget::eventFilter(watched, event);
}

void CommonDialogs::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchContainer();
    QWidget::changeEvent(event);
}

void CommonDialogs::watchContainer()
{
    // Without this test an unchanged parent would have its filter removed and installed again.
    if (watched_ == parentWidget())
        return;
    // watched_ is a QPointer, so it is null if the old container has been destroyed.
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = parentWidget();
    if (watched_)
        watched_->installEventFilter(this);
}

void CommonDialogs::takeContainerFont()
{
    // watched_ is set here, since the event filter has just matched it. Changing the control's own
    // font does not come back to this method, because the filter sits on the container.
    const QFont ambient = watched_->font();
    QFont own = font();
    GlobalX::CopyAmbientFont(&own, &ambient);
    setFont(own);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        GlobalX::ApplyFontToControl(child, &ambient, window());
}
