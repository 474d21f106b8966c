#include "curation/fddtree/widgets/FDDTreeview.h"

FDDTreeview::FDDTreeview(QWidget *parent) : UserControl(QStringLiteral("FDDTreeview"), parent) {}

FDDTreeview::~FDDTreeview() = default;

void FDDTreeview::Init(::DBClass *session, const QString &baseKeyword)
{
    (void)session;
    (void)baseKeyword;
}
