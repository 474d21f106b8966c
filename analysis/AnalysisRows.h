// The analysis table's shape: ten columns (0 to 7 hidden; 8 the name, 9 the drawn
// value), entry rows with a row code and the nutrient they are about, heading
// rows with an empty code, and the place of a value on a bar segment. The view
// builders, the row walk and the ingredient rows all write through these.
#pragma once

#include "nutrients/model/Nutrient.h"
#include "values/NutVal.h"

#include <QColor>
#include <QString>
#include <cstdint>

class GridModel;

namespace AnalysisRows {

constexpr int32_t CodeCol = 0;
constexpr int32_t NutIdCol = 1;
constexpr int32_t PercentCol = 4;
constexpr int32_t UnitsCol = 7;
constexpr int32_t NameCol = 8;
constexpr int32_t ValueCol = 9;
constexpr int32_t ColCount = 10;

// RGB(40, 128, 255): the caption colour of heading rows.
QColor HeadingColour();
// The system's window background, which entry rows take.
QColor WindowBackgroundColour();

// Ten columns, 0 to 7 hidden, 8 900 twips wide, 9 10 twips right-centred, the
// last one stretching to the table's edge (the view's ExtendLastCol). The row
// count is left to the builders.
void ResetGrid(GridModel &table);
// An entry row at row (the table grows to row + 1 when it is shorter): the code,
// the nutrient's id ("-1" without one), the units, the trimmed name, one blank
// in the value cell, the window background, outline level 1.
void AddNutrientRow(GridModel &table, int32_t row, const QString &code, const Nutrient *nutrient,
                    const QString &name, const QString &units);
// A heading row: codes and value empty, the caption in the heading colour.
void AddHeadingRow(GridModel &table, int32_t row, const QString &caption);

// The row's code (column 0) and a cell's text.
QString RowCode(const GridModel &table, int32_t row);
QString CellText(const GridModel &table, int32_t row, int32_t col);

// Where value lies on the bar segment from..to that stands for low..high: 0 to 1
// of the whole bar, by the encoded-value operations (a value below low, and a
// range that is zero or unknown, give from); a partial value gives a partial
// position.
float BarPosition(float low, float high, float from, float to, NutVal value);

} // namespace AnalysisRows
