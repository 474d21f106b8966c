// The cross-contact pane holds its one label at its design place in twips.
#include "labelediting/widgets/CrossContactUC.h"

#include "common/widgets/ControlHelpers.h"

#include <QLabel>

// Builds a fixed-size pane whose single label is a child widget, placed from a rectangle given in
// twips.
CrossContactUC::CrossContactUC(QWidget *parent) : UserControl(QStringLiteral("CrossContactUC"), parent)
{
    setObjectName(QStringLiteral("CrossContactUC"));
    auto *label = new QLabel(QStringLiteral("cross contact pane: follow-on from (precursor product); residue %, "
                                            "homogenous etc (as per VITAL procedure)"),
                             this);
    label->setObjectName(QStringLiteral("Label1"));
    // At 15 twips to the pixel the pane is 645 by 240 pixels.
    resize(9675 / 15, 3600 / 15);
    label->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(45, 90, 8520, 330)));
}
