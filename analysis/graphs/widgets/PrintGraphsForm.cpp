// The print graphs form: its designed size and its one graph, and a resize that
// leaves the graph where the report engine put it.
#include "analysis/graphs/widgets/PrintGraphsForm.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

PrintGraphsForm::PrintGraphsForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PrintGraphsForm"));
    setWindowTitle(QStringLiteral("Internal Print Graphs Form"));
    setGeometry(GlobalX::TwipsRectInPixels(this, QRect(60, 345, 7605, 7185)));
    graph_ = new CXGraph(this);
    graph_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(120, 120, 3435, 1500)));
    run(QStringLiteral("Form_Load"), [this] { GlobalX::PrepareDialog(this); });
}

PrintGraphsForm::~PrintGraphsForm() = default;

void PrintGraphsForm::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("PrintGraphs"), procedure, body);
}

void PrintGraphsForm::DisableUI() { GlobalX::DisableControlAndChildren(this); }

void PrintGraphsForm::resizeEvent(QResizeEvent *event)
{
    run(QStringLiteral("Form_Resize"), [] {});
    QWidget::resizeEvent(event);
}
