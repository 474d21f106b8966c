// The report's nutrient tables: a value's cell text in the plain style of the
// analysis summary or the label style of a nutrition panel, one row per nutrient
// with its amounts, the person's reference values, the goals and the alerts, and
// the table drawn from them with its columns fitted and its footnotes. All of it
// reads the editor bound to the report core; the report sections call it.
#pragma once

#include <QString>
#include <cstdint>

class Nutrient;
class PrintSurface;
class ReportCore;

namespace AnalysisTable {

// Column bits: which value and reference columns a table shows, and which cells
// its rows carry. 0x800 is per 100 mL in a recipe and the AI in a diet record.
namespace Column {
constexpr int32_t AvgPerDay = 0x1;
constexpr int32_t PerServe = 0x2;
constexpr int32_t Per100g = 0x4;
constexpr int32_t RDI = 0x20;
constexpr int32_t MinGoal = 0x40;
constexpr int32_t MaxGoal = 0x80;
constexpr int32_t GoalRange = 0x100;
constexpr int32_t Alerts = 0x200;
constexpr int32_t DailyIntake = 0x400;
constexpr int32_t Per100mL = 0x800;
constexpr int32_t AI = 0x800;
constexpr int32_t UL = 0x1000;
constexpr int32_t EAR = 0x2000;
constexpr int32_t SDTMin = 0x4000;
constexpr int32_t SDTMax = 0x8000;
// Any reference column of a diet record; with one shown, the person is named.
constexpr int32_t AnyReference = 0xF820;
} // namespace Column

// Row bits: which nutrients become rows.
namespace Row {
constexpr int32_t HasRDI = 0x1;
constexpr int32_t HasMinGoal = 0x2;
constexpr int32_t HasMaxGoal = 0x4;
constexpr int32_t SummaryView = 0x8;
constexpr int32_t NotAllergen = 0x10;
constexpr int32_t EnergyRatio = 0x20;
constexpr int32_t LabelNutrient = 0x80;
constexpr int32_t Allergen = 0x100;
constexpr int32_t HasEAR = 0x400;
constexpr int32_t HasAI = 0x800;
constexpr int32_t HasUL = 0x1000;
constexpr int32_t HasSDTMin = 0x4000;
constexpr int32_t HasSDTMax = 0x8000;
} // namespace Row

// ---- Values

// The cell text of an encoded value. Plain: two decimals and the formatted
// unit. Label: the label's places, "less than " below the label minimum (or
// below 0.01 with the panel's less-than option), and the kilocalories of
// energy in kJ (panel option) or, when asked, the percentage of the labelling
// reference. The panel options are the core's copies from the last panel.
QString FormatAnalysisValue(const ReportCore &core, float value, const Nutrient &nutrient, bool IsLabelStyle,
                            bool IsShowRDIPercent);
// One format entry: "<" (left-aligned) or ">", "~" and the width in twips.
QString ColumnFormat(int32_t width, bool IsLeftAligned);
// Whether the two sets share a bit.
inline bool HasFlag(int32_t flags, int32_t mask)
{
    return (flags & mask) != 0;
}

// ---- Rows

// The row text of a nutrient: its name, then a cell for each shown column in
// the table's order, cells ending at "|" and the row at ";". LastParentId is
// the last row that started a group (-1 before the first row): a nutrient
// that follows its label parent is a child row under it.
QString BuildAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t shown, bool IsLabelStyle,
                         int32_t &LastParentId);
QString PlainAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t shown, int32_t &LastParentId);
QString LabelAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t shown, int32_t &LastParentId);

enum class ReferenceKind { RDI, EAR, AI, UL, SDTMin, SDTMax };
// Whether the person has a value of that kind for any nutrient of the editor.
bool HasReferenceValues(ReportCore &core, ReferenceKind kind);

// ---- The table

// The columns a table keeps for the bound document: the format string (the
// name column first), the caption row, the shown-columns set the rows get,
// and whether the daily-intake column is among them.
struct Columns {
    QString format;
    QString header;
    int32_t shown = 0;
    bool hasDailyIntake = false;
};
Columns AnalysisColumns(ReportCore &core, int32_t rows, int32_t columns, bool IsLabelStyle);
// Whether the nutrient is a row of a table asked for these rows.
bool IsAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t rows);

// Prints the table of the nutrients the row selection takes, with the columns
// the selection asks for that the document can fill, at the surface's current
// position, and adds the table's width to TableWidth. With no such nutrient
// nothing is drawn and the width stays. A recipe's label table with the daily
// intake gets the 8700 kJ footnote; a diet record's reference columns, the
// line that names the person.
void PrintAnalysisTable(ReportCore &core, PrintSurface &surface, int32_t rows, int32_t columns, bool IsLabelStyle,
                        float &TableWidth);

} // namespace AnalysisTable
