// What the analysis table's value cell draws for one row: the reference band,
// the scale ticks, the percentage bar with its colour, and the right-aligned
// text with its colour and white box, fitted to the cell. Worked out from the
// row's code, its row data and, for ratio rows, the nutrient and the person's
// dietary targets; the pane paints the plan, so every rule here is tested
// without a window.
#pragma once

#include "common/Variant.h"
#include "values/NutVal.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>

class Nutrient;
class RDIS;

namespace AnalysisCells {

// The 0 to 300 % and 0 to 150 % scales: a fraction of the cell's width for each
// 100 %. These constants, not a third and two thirds, place the bars.
constexpr float WideScale = 0.333f;
constexpr float NarrowScale = 0.666f;

QColor SeparatorColour();     // the line under every cell
QColor BorderColour();        // the left border of a bar cell
QColor ScaleColour();         // asked of the tick routine (which uses its own)
QColor NormalBarColour();     // RGB(200, 200, 255)
QColor WarningBarColour();    // RGB(255, 150, 150)
QColor EnergyBarColour();     // RGB(200, 200, 200), the "EER" rows
QColor NormalTextColour();    // RGB(50, 50, 255)
QColor WarningTextColour();   // RGB(250, 50, 50)
QColor TextBoxColour();       // white, behind amount and appended ingredient texts

struct CellPlan {
    // Band, ticks, bar and left border are drawn only in a bar row.
    bool barRow = false;
    // The band in status colour 0 from bandLow to bandHigh of the width, status
    // colour 1 elsewhere.
    float bandLow = 0;
    float bandHigh = 1;
    // tickCount + 1 ticks; the one at wideTick (-1: none) is 2 pixels wide.
    int32_t tickCount = 0;
    int32_t wideTick = -1;
    // The bar's end as an encoded fraction of the width (unknown: no bar).
    NutVal barFraction = NV::Unknown;
    QColor barColour;
    QString text;
    bool textWarning = false;
    bool whiteBox = false;

    QColor TextColour() const { return textWarning ? WarningTextColour() : NormalTextColour(); }
    // Where the bar ends as drawn: 0 for none, cut at 1, the cell's right edge.
    float BarExtent() const;
};

// The width of a text in the font the value cell is drawn in, in twips.
using TextWidthFn = std::function<double(const QString &)>;

struct CellInputs {
    QString code;           // column 0, compared without regard to case
    Variant rowData;        // the row's data; anything but a single reads as unknown
    QString units;          // column 7, the unit text of "N" rows
    QString betweenText;    // column 2, set between an amount and its unit
    bool isIngredientView = false;
    bool recalculating = false;
    // "BN" rows only: the row's nutrient (null when the collection lacks it or
    // there is none, which ends the drawing of the cell with an error) and the
    // person's references (null for none).
    const Nutrient *nutrient = nullptr;
    RDIS *references = nullptr;
    TextWidthFn textWidth;
    // The room for the text in twips: the cell less the white box's margin. A
    // text wider than that would lose its leading digits at the cell's left
    // edge, so the plan shortens it; below 0 the room is not limited.
    double textRoom = -1;
};

// The row value a cell draws from: the row data when it is a single, else unknown.
NutVal RowValue(const Variant &rowData);

// The plan for the value cell (column 9). A "BN" row without its nutrient raises
// the runtime's "Object variable not set" error, which the painting turns into a
// trace record.
CellPlan PlanValueCell(const CellInputs &inputs);

// The texts of the value cell: a ratio as a whole percentage ("81%", ">30%",
// "?%"); an ingredient share with 3, 2 or 1 decimals by its size ("0.500%",
// "5.25%", "45.2%"); an amount with 3 decimals and its unit padded to the width
// of "mg" so that the numbers of consecutive rows line up ("12.500 mg").
QString PercentText(NutVal ratio);
QString IngredientText(NutVal share);
QString AmountText(NutVal amount, const QString &units, const QString &betweenText, const TextWidthFn &textWidth,
                   int16_t decimals = 3);

// The text made to fit its room: an amount with fewer decimals (2, 1, none)
// while it is too wide, and any text that still does not fit as a run of "#",
// as many as fit (at least one), so that no cell shows a number cut short.
QString FittedText(const QString &text, const CellInputs &inputs, NutVal amount);

} // namespace AnalysisCells
