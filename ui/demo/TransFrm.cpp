// The "TRANS" window.
#include "ui/demo/TransFrm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QLabel>

namespace {
const QString kTransFrmModule = QStringLiteral("TransFrm");
}

TransFrm::TransFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TransFrm"));
    setWindowTitle(QStringLiteral("Form1"));
    // Just the size of the converted rectangle is used; its origin of 0, 0 does not place the
    // window.
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1980, 705)).size());

    label1_ = new QLabel(QStringLiteral("TRANS"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont big(QStringLiteral("MS Sans Serif"));
    big.setPointSize(24);
    big.setBold(true);
    label1_->setFont(big);
    label1_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(90, 135, 1815, 510)));

    // Preparation comes last, so that it meets a window whose label already has its parent, font
    // and geometry; run earlier, it would find no label to work on.
    DebugMod::RunEntryPoint(-1, kTransFrmModule, QStringLiteral("Form_Load"), [this] { GlobalX::PrepareDialog(this); });
}

void TransFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}
