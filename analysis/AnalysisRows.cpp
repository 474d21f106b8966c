// The table's two row writers and the bar segment's interpolation.
#include "analysis/AnalysisRows.h"

#include "ui/grid/GridModel.h"
#include "values/NutValArithmetic.h"

#include <QGuiApplication>
#include <QPalette>

namespace AnalysisRows {

QColor HeadingColour() { return QColor(40, 128, 255); }

QColor WindowBackgroundColour()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Base);
    return QColor(255, 255, 255);
}

void ResetGrid(GridModel &table)
{
    table.SetCols(ColCount);
    for (int32_t col = 0; col <= UnitsCol; ++col)
        table.SetColHidden(col, true);
    table.SetColHidden(NameCol, false);
    table.SetColHidden(ValueCol, false);
    table.SetColWidth(NameCol, 900);
    table.SetColWidth(ValueCol, 10);
    table.SetColAlignment(ValueCol, Qt::AlignRight | Qt::AlignVCenter);
    // The Ingredient List's tree moves the outline into the name column; a view
    // built after it keeps its sections' outline in the hidden code column, so
    // that its names are not indented by their level and cut at the right.
    table.SetOutlineCol(CodeCol);
    table.SetOutlineBar(0);
}

namespace {

void GrowTo(GridModel &table, int32_t row)
{
    if (row >= table.Rows())
        table.SetRows(row + 1);
}

} // namespace

void AddNutrientRow(GridModel &table, int32_t row, const QString &code, const Nutrient *nutrient,
                    const QString &name, const QString &units)
{
    GrowTo(table, row);
    table.SetTextMatrix(row, CodeCol, code);
    table.SetTextMatrix(row, NutIdCol, nutrient ? QString::number(nutrient->id) : QStringLiteral("-1"));
    table.SetTextMatrix(row, UnitsCol, units);
    table.SetTextMatrix(row, NameCol, name.trimmed());
    table.SetTextMatrix(row, ValueCol, QStringLiteral(" "));
    const QColor background = WindowBackgroundColour();
    table.SetCellBackColor(row, NameCol, background);
    table.SetCellBackColor(row, ValueCol, background);
    table.SetCellAlignment(row, NameCol, Qt::AlignLeft | Qt::AlignVCenter);
    table.SetRowOutlineLevel(row, 1);
}

void AddHeadingRow(GridModel &table, int32_t row, const QString &caption)
{
    GrowTo(table, row);
    table.SetTextMatrix(row, CodeCol, QString());
    table.SetTextMatrix(row, NutIdCol, QString());
    table.SetTextMatrix(row, 2, QString());
    table.SetTextMatrix(row, NameCol, caption);
    table.SetTextMatrix(row, ValueCol, QString());
    table.SetCellAlignment(row, NameCol, Qt::AlignLeft | Qt::AlignVCenter);
    table.SetCellAlignment(row, ValueCol, Qt::AlignLeft | Qt::AlignVCenter);
    table.SetCellForeColor(row, NameCol, HeadingColour());
}

QString RowCode(const GridModel &table, int32_t row) { return table.TextMatrix(row, CodeCol); }

QString CellText(const GridModel &table, int32_t row, int32_t col) { return table.TextMatrix(row, col); }

float BarPosition(float low, float high, float from, float to, NutVal value)
{
    using namespace CalcFunctions;
    const float m = NutValMagnitude(value);
    float f = NutValMagnitude(DivNutVal(SubNutVal(m, low), SubNutVal(high, low)));
    if (f > 1)
        f = 1;
    float p = from + (to - from) * f;
    if (IsUnknownNutVal(value) && value != NV::Unknown && p != 0)
        p = AddNutVal(p, NV::Unknown);
    return p;
}

} // namespace AnalysisRows
