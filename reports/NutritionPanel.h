// The nutrition information panel of a food label and of a standard report: a
// boxed header with the servings lines, the nutrient table with its caption row
// and a daily-intake message, every text read from the label model, sized to a
// width and marked on the label's hit map; and the width the panel needs.
#pragma once

#include <QString>

#include <cstdint>

class LabelSpec;
class PrintSurface;
class ReportCore;

namespace LabelLayout {

// The nutrient table's column format and caption strings: the name, then per
// serving, then the daily intake (only with per serving), then per 100 g or
// per 100 mL.
struct PanelColumns {
    QString format;
    QString caption;
};
PanelColumns NutrientTableColumns(bool perServe, bool dailyIntake, bool per100ml);

// The whole panel from the surface's current position down, width twips wide;
// nothing at all when the spec lists no nutrient. Copies the spec's less-than
// and calories options into the core for the report's own values.
void PrintNutritionPanel(LabelSpec &spec, ReportCore &core, PrintSurface &surface, float width);
// The header box, then the nutrient table and the message.
void PrintNutritionPanelHeader(LabelSpec &spec, ReportCore &core, PrintSurface &surface, float width);
void PrintNutritionPanelTable(LabelSpec &spec, ReportCore &core, PrintSurface &surface, float width);
// The width in whole twips a panel needs in the surface's font: a name column
// and two quantity columns, with a daily-intake column when the bound editor's
// document shows one. Without a spec the names are measured in title case.
int32_t MeasureNIPWidth(LabelSpec *spec, ReportCore &core, const PrintSurface &surface);

} // namespace LabelLayout
