// The picture viewer's window.
#include "ui/demo/VDDFrm.h"

#include "ui/controls/ImagesUC.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"

namespace {
const QString kVDDFrmModule = QStringLiteral("VDDFrm");
}

VDDFrm::VDDFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VDDFrm"));
    setWindowTitle(QStringLiteral("Form1"));
    // The viewer is made before the window is resized, because resizeEvent uses imagesUC_ without
    // a null test.
    imagesUC_ = new ImagesUC(this);
    imagesUC_->setObjectName(QStringLiteral("ImagesUC"));
    imagesUC_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(336, 288, 4476, 4668)));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 9975, 6195)).size());
}

void VDDFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void VDDFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The viewer takes the window's whole rectangle, so the geometry set in the constructor holds
    // just until the first resize event arrives.
    DebugMod::RunEntryPoint(-1, kVDDFrmModule, QStringLiteral("Form_Resize"),
                            [this] { imagesUC_->setGeometry(rect()); });
}
