// The graphs a report draws and designs: each printed graph on a print graphs
// form of its own, found there by the name "CXGraph", and "Design Graphs" as a
// modal Graphs window whose graph keeps its settings under "PRINT".
#include "reports/ReportGraphs.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphForm.h"
#include "analysis/graphs/widgets/PrintGraphsForm.h"
#include "common/widgets/WindowPlacementUi.h"
#include "reports/ReportEditor.h"

#include <QPointer>

namespace {

// One printed graph: its form lives as long as the graph, never shown.
class FormPrintGraph : public PrintGraph {
public:
    FormPrintGraph() : form_(std::make_unique<PrintGraphsForm>())
    {
        graph_ = form_->findChild<CXGraph *>(QStringLiteral("CXGraph"));
    }
    QString RegName() const override { return graph_->RegName(); }
    void setRegName(const QString &name) override { graph_->setRegName(name); }
    bool ShowCaption() const override { return graph_->ShowCaption(); }
    void setShowCaption(bool show) override { graph_->setShowCaption(show); }
    QString GraphMode() const override { return graph_->GraphMode(); }
    void setGraphMode(const QString &key) override { graph_->SetGraphMode(key); }
    bool IsPie() const override { return graph_->IsPie(); }
    bool Is2D() const override { return graph_->Is2D(); }
    bool Is3D() const override { return graph_->Is3D(); }
    bool IsVerticalBar() const override { return graph_->IsVerticalBar(); }
    bool IsHorizontalBar() const override { return graph_->IsHorizontalBar(); }
    int32_t Height() const override { return graph_->height() * Win32API::TwipsPerPixelY(); }
    void setHeight(int32_t twips) override
    {
        graph_->resize(graph_->width(), std::max(1, twips / Win32API::TwipsPerPixelY()));
        fitForm();
    }
    int32_t Width() const override { return graph_->width() * Win32API::TwipsPerPixelX(); }
    void setWidth(int32_t twips) override
    {
        graph_->resize(std::max(1, twips / Win32API::TwipsPerPixelX()), graph_->height());
        fitForm();
    }
    void Plot(ReportEditor &editor) override { graph_->Plot(&editor); }
    int32_t NumPoints() const override { return graph_->NumPoints(); }
    bool IsShowGraph() const override { return graph_->IsShowGraph(); }
    QImage GraphPicture() const override { return graph_->GraphPicture(); }

private:
    // The form grows to hold the graph where it was put.
    void fitForm()
    {
        const QSize need(graph_->x() + graph_->width(), graph_->y() + graph_->height());
        form_->resize(form_->size().expandedTo(need));
    }

    std::unique_ptr<PrintGraphsForm> form_;
    CXGraph *graph_ = nullptr;
};

} // namespace

bool ReportGraphs::CanDesignGraphs() const { return true; }

void ReportGraphs::DesignGraphs(QWidget *owner, ReportEditor &editor)
{
    auto *window = new GraphForm(&editor, owner);
    window->Graph()->setRegName(QStringLiteral("PRINT"));
    window->Refresh2();
    GraphForm::ShowModal(window);
}

std::unique_ptr<PrintGraph> ReportGraphs::NewPrintGraph() { return std::make_unique<FormPrintGraph>(); }
