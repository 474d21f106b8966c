// The graphs section. Each graph is drawn on a print graphs form of its own,
// never shown, named "PRINT" for its stored design: sized from the type that
// design gives it, plotted, copied onto the page as a picture scaled into its
// rectangle and dropped with its form; graphs share nothing. The sizes are whole
// twips; one taller than a 16-bit number of twips is capped at the printable
// height, since no page holds it anyway.
#include "reports/ReportGraphSection.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/PrintGraphsForm.h"
#include "common/widgets/WindowPlacementUi.h"

#include "reports/AnalysisTable.h"
#include "reports/ReportCore.h"
#include "reports/ReportEditor.h"
#include "reports/ReportSections.h"
#include "reports/surface/PrintSurface.h"

#include <QColor>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

using AnalysisTable::ReferenceKind;

// Widest a graph is drawn, in twips: a page with 9026 usable twips gives a graph of 8000, one with
// 7000 gives 7000.
constexpr int32_t MaxGraphWidth = 8000;
constexpr int32_t MaxGraphHeight = 32767;

// One kind of graph. The key selects the graph mode, points is the count used for sizing before
// anything is plotted, flag is the section selection that turns the kind on, and needs, when set,
// is the reference value the person must have. Rows and columns go to PrintAnalysisTable
// unchanged.
struct PrintedKind {
    const char *key;
    const char *caption;
    int32_t points;
    const char *flag;
    std::optional<ReferenceKind> needs;
    int32_t rows;     // 0: no table
    int32_t columns;
};

// The order here is the order on paper. Kinds may share a flag: SDTs and Goals each bring a
// minimums and a maximums graph, and Ratios brings both ratio graphs. Goals and ratios have no
// needs entry, so they depend on their flag alone.
const PrintedKind kKinds[] = {
    {"EAR", "Estimated Average Requirement (EAR)", 10, "EAR", ReferenceKind::EAR, 1024, 8193},
    {"RDI", "Recommended Dietary Intakes (RDI)", 10, "RDI", ReferenceKind::RDI, 1, 33},
    {"AI", "Adequate Intake (AI)", 10, "AI", ReferenceKind::AI, 2048, 2049},
    {"UL", "Upper Level of Intake (UL)", 10, "UL", ReferenceKind::UL, 4096, 4097},
    {"SDTMin", "Suggested Dietary Targets (Minimums)", 10, "SDTs", ReferenceKind::SDTMin, 16384, 16385},
    {"SDTMax", "Suggested Dietary Targets (Maximums)", 10, "SDTs", ReferenceKind::SDTMax, 32768, 32769},
    {"MinGoal", "Goals (Minimums)", 10, "Goals", std::nullopt, 2, 65},
    {"MaxGoal", "Goals (Maximums)", 10, "Goals", std::nullopt, 4, 129},
    {"PFCA", "Ratio Energy from Protein, Fat, Carbohydrate and Alcohol", 4, "Ratios", std::nullopt, 0, 0},
    {"PMS", "Ratio Poly, Mono and Saturated Fats", 4, "Ratios", std::nullopt, 0, 0},
};

// The result points into kKinds and is never owned by the caller. It is null for an unknown key,
// in which case PrintReferenceGraph prints no table.
const PrintedKind *findKind(const QString &key)
{
    for (const PrintedKind &kind : kKinds)
        if (key == QLatin1String(kind.key))
            return &kind;
    return nullptr;
}

// One printed graph with the form it is drawn on, found there by the name
// "CXGraph"; sizes in twips.
class FormGraph {
public:
    FormGraph() : form_(std::make_unique<PrintGraphsForm>())
    {
        // The graph is a child of the form and is deleted with it, so graph_ must not outlive
        // form_. The form has to contain a CXGraph of this name, since the other methods all go
        // through graph_.
        graph_ = form_->findChild<CXGraph *>(QStringLiteral("CXGraph"));
    }
    CXGraph &graph() const { return *graph_; }
    bool IsPie() const { return graph_->IsPie(); }
    bool Is2D() const { return graph_->Is2D(); }
    bool Is3D() const { return graph_->Is3D(); }
    bool IsVerticalBar() const { return graph_->IsVerticalBar(); }
    bool IsHorizontalBar() const { return graph_->IsHorizontalBar(); }
    int32_t Height() const { return graph_->height() * Win32API::TwipsPerPixelY(); }
    // Rounds down to whole pixels, with a minimum of one. At 15 twips per pixel, 4955 becomes 330
    // pixels and Height then answers 4950.
    void setHeight(int32_t twips)
    {
        graph_->resize(graph_->width(), std::max(1, twips / Win32API::TwipsPerPixelY()));
        fitForm();
    }
    void setWidth(int32_t twips)
    {
        graph_->resize(std::max(1, twips / Win32API::TwipsPerPixelX()), graph_->height());
        fitForm();
    }

private:
    // The form grows to hold the graph where it was put.
    void fitForm()
    {
        const QSize need(graph_->x() + graph_->width(), graph_->y() + graph_->height());
        // Takes the larger of the old and needed size in each direction, so the form never shrinks
        // when the graph does.
        form_->resize(form_->size().expandedTo(need));
    }

    std::unique_ptr<PrintGraphsForm> form_;
    CXGraph *graph_ = nullptr;
};

// Height in twips for the graph's current type. With 10 points a 2D horizontal bar graph gets 11 *
// 450 = 4950 and a 3D one 10 * 360 = 3600; pies and vertical bars ignore the points, and a type
// not handled here keeps the height it has. The products are 64-bit so that a large count cannot
// overflow before the cap is tested.
int32_t graphHeight(const FormGraph &graph, int32_t points, const PrintSurface &surface)
{
    int64_t height = graph.Height();
    if (graph.IsPie())
        height = 2880;
    else if ((graph.Is2D() || graph.Is3D()) && graph.IsVerticalBar())
        height = 4320;
    else if (graph.Is2D() && graph.IsHorizontalBar())
        height = (int64_t(points) + 1) * 450;
    else if (graph.Is3D() && graph.IsHorizontalBar())
        height = int64_t(points) * 360;
    // For 2D horizontal bars, 71 points give 32400 and stay, while 72 give 32850 and are capped.
    // Testing before the cast keeps the narrowing below within range.
    if (height > MaxGraphHeight)
        return RoundTwips(surface.PageHeight() - surface.MarginTop() - surface.MarginBottom());
    return int32_t(height);
}

} // namespace

void PrintGraphsSection(ReportCore &core, PrintSurface &surface)
{
    const int32_t width =
        std::min(RoundTwips(surface.PageWidth() - (surface.MarginLeft() + surface.MarginRight())), MaxGraphWidth);
    surface.setParagraph(QString());
    int32_t top = RoundTwips(surface.CurrentY());
    const int32_t left = RoundTwips(surface.MarginLeft());
    for (const PrintedKind &kind : kKinds) {
        if (!core.IsSectionSelected(QLatin1String(kind.flag)))
            continue;
        if (kind.needs && !AnalysisTable::HasReferenceValues(core, *kind.needs))
            continue;
        PrintReferenceGraph(core, surface, QLatin1String(kind.key), kind.points, QLatin1String(kind.caption), left,
                            left + width, top);
        // The heading, picture and table move the position, perhaps onto another page, so the next
        // graph's top is read back from the surface rather than computed.
        top = RoundTwips(surface.CurrentY());
    }
}

// Sizes the graph twice, because the number of points is known only after plotting, and settles
// the page break before the heading so that heading and picture stay together. With graphs
// switched off, left, right and top are unused and the heading follows at the surface's current
// position.
void PrintReferenceGraph(ReportCore &core, PrintSurface &surface, const QString &key, int32_t points,
                         const QString &caption, int32_t left, int32_t right, int32_t top)
{
    const bool showGraphs = core.Settings().ShowNRVGraphs();
    std::unique_ptr<FormGraph> graph;
    int32_t height = 0;
    ReportEditor *editor = core.Doc();
    if (showGraphs) {
        graph = std::make_unique<FormGraph>();
        // Name and mode come before the first sizing, since the stored design for the mode decides
        // the type that graphHeight asks about.
        graph->graph().setRegName(QStringLiteral("PRINT"));
        graph->graph().setShowCaption(false);
        graph->graph().SetGraphMode(key);
        graph->setHeight(graphHeight(*graph, points, surface));
        graph->setWidth(right - left);
        if (editor)
            graph->graph().Plot(editor);
        // If 10 points were assumed but 6 were plotted, a 2D horizontal bar graph goes from 4950
        // to 7 * 450 = 3150 twips.
        height = graphHeight(*graph, graph->graph().NumPoints(), surface);
        graph->setHeight(height);

        surface.setCurrentY(top);
        const int32_t lines = core.TextHeightOf(surface, QStringLiteral("A")) * 2;
        if (lines + height > surface.PageHeight() - surface.CurrentY() - surface.MarginBottom())
            surface.NewPage();
        surface.setCurrentX(left);
    }

    // No extra height is requested, as the room for the graph has been dealt with above.
    PrintSectionHeading(surface, caption, 0);

    if (showGraphs) {
        if (graph->graph().IsShowGraph()) {
            surface.setX1(left);
            surface.setX2(right);
            // Read after the heading, which has moved the position. Y2 depends on Y1, so Y1 must
            // be set first.
            surface.setY1(surface.CurrentY());
            surface.setY2(height + surface.Y1());
            surface.setPicture(graph->graph().GraphPicture());
            surface.setCurrentY(surface.Y2());
        } else {
            surface.setParagraph(QStringLiteral("Unable to show graph - invalid values"));
        }
        surface.setParagraph(QString());
        surface.setParagraph(QString());
        // Frees the form and its graph before the table is printed.
        graph.reset();
    }

    const PrintedKind *kind = findKind(key);
    // The table has its own setting and prints even when graphs are off. The two ratio kinds have
    // zero rows and so never get one.
    if (core.Settings().ShowNRVTables() && kind && kind->rows != 0) {
        float width = 0;
        AnalysisTable::PrintAnalysisTable(core, surface, kind->rows, kind->columns, false, width);
    }
}

void PrintResultsDisclaimer(PrintSurface &surface, int32_t width)
{
    surface.setParagraph(QString());
    const bool wasBold = surface.FontBold();
    surface.setFontBold(true);
    // A width of 1440 is used as it is, while 1439 falls back to 5000.
    const QString format = width >= 1440 ? QString::number(width) : QStringLiteral("5000");
    // A table cell takes its bold from its own mark, not from the surface's
    // font, so the cell is marked as well.
    surface.AddTable(format, QString(),
                     QStringLiteral("{\\b IMPORTANT: THESE RESULTS HAVE BEEN OBTAINED USING THE CIBOLUX SOFTWARE.  YOU "
                                    "SHOULD ALWAYS USE YOUR OWN JUDGEMENT AND KNOWLEDGE AND WHEREVER POSSIBLE "
                                    "OBTAIN INDEPENDENT VERIFICATION OF THESE RESULTS.}"),
                     QColor(), QColor(255, 235, 235));
    surface.setFontBold(wasBold);
}

void PrintParagraph(PrintSurface &surface, const QString &text)
{
    surface.setParagraph(text);
}
