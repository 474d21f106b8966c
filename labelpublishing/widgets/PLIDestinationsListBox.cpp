// The destinations list's frame: the grid follows the control's size.
#include "labelpublishing/widgets/PLIDestinationsListBox.h"

#include "common/widgets/ControlHelpers.h"
#include "ui/grid/widgets/GridView.h"

// Fills the control with a single grid, which resizeEvent stretches to the full rectangle. The
// constructor creates the grid as a child, so it exists before any resize and Qt deletes it with
// the control.
PLIDestinationsListBox::PLIDestinationsListBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PLIDestinationsListBox"));
    listBoxDest_ = new GridView(this);
    listBoxDest_->setObjectName(QStringLiteral("ListBoxDest"));
}

void PLIDestinationsListBox::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void PLIDestinationsListBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    listBoxDest_->setGeometry(rect());
}
