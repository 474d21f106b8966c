// The tree control of the Edit Keywords window over the shared tree controls.
#include "curation/fddtree/widgets/FDDTreeview.h"

#include "curation/fddtree/widgets/FDDTreeControls.h"

FDDTreeview::FDDTreeview(QWidget *parent)
    : UserControl(QStringLiteral("FDDTreeview"), parent),
      controls_(new FDDTreeControls(this, FDDTreeHostRules::Control(), QStringLiteral("FDDTreeview")))
{
}

FDDTreeview::~FDDTreeview() = default;

void FDDTreeview::Init(::DBClass *session, const QString &baseKeyword)
{
    // Bind comes first because Populate reads the bound session and keyword. A failing load leaves
    // before the layout step.
    controls_->Bind(session, baseKeyword);
    controls_->Populate();
    controls_->LayoutTree();
}

void FDDTreeview::populatetreeview(const QString &baseKeyword)
{
    // Needs a session from an earlier Init, and does not replace the bound keyword that the
    // "populate" button uses.
    controls_->Load(baseKeyword);
}

const FDDTree &FDDTreeview::Model() const
{
    return controls_->Tree();
}

QTreeWidget *FDDTreeview::View() const
{
    return controls_->View();
}

void FDDTreeview::Layout()
{
    controls_->LayoutTree();
}
