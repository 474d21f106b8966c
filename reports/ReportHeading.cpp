// The report heading: measured first so that the rule can be drawn under the
// place where the title will stand (under its last line when it wraps), then
// printed, the surface's font and spacing given back for the sections.
#include "reports/ReportHeading.h"

#include "reports/ReportCore.h"
#include "reports/surface/PrintSurface.h"

namespace {

constexpr double RuleThickness = 30;

} // namespace

void PrintReportHeading(ReportCore &core, PrintSurface &surface)
{
    const QString title = core.Title();
    const double size = surface.FontSize();
    surface.setFontSize(size * 2);
    const bool wasBold = surface.FontBold();
    surface.setFontBold(true);
    surface.setTextAlign(0);

    surface.setCalcParagraph(title);
    const double spacing = surface.TextHei() / 4;
    surface.setSpaceBefore(spacing);
    surface.setSpaceAfter(spacing);
    surface.setCalcParagraph(title);

    surface.setBrushColor(QColor(0, 0, 0));
    surface.DrawRectangle(surface.X1(), surface.Y2(), surface.X2(), surface.Y2() + RuleThickness);
    surface.setBrushColor(QColor(255, 255, 255));
    surface.setParagraph(title);

    surface.setFontSize(size);
    surface.setFontBold(wasBold);
    surface.setSpaceBefore(0);
    surface.setSpaceAfter(0);
    surface.setTextAlign(0);
    surface.setTextAlign(6);
    surface.setBrushColor(QColor(0, 0, 0));
}
