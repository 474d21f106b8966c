// The nutrition information panel as three stacked tables: the header box
// (title and servings lines, separated by tab and line feed so that "|" and ";"
// in those texts print as they are), the nutrient table (one row per panel
// nutrient under one caption row) and, with the daily-intake column, the
// message box. The tables are as wide as the panel; h / 5 of spacing parts them.
#include "reports/NutritionPanel.h"

#include "reports/ReportCore.h"
#include "reports/ReportEditor.h"
#include "reports/surface/PrintSurface.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "labels/LabelSpec.h"
#include "session/DatabaseControls.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <charconv>

namespace LabelLayout {

namespace {

// Runs one of the panel's procedures: an error of the model or the surface ends
// it, reported, and what it drew stays on the page.
template <class Body>
void PanelGuarded(const char *procedure, Body &&body)
{
    // The panel procedures call one another and each has its own guard. An error in the nutrient
    // table therefore ends only that table, and the header procedure carries on after its call.
    try {
        body();
    } catch (const CxError &error) {
        WER::ReportRuntimeError(QStringLiteral("CXPrinter"), QString::fromLatin1(procedure), 0, error);
    }
}

// The border of the header and message boxes, and of the nutrient table when gridlines are off.
constexpr int32_t PanelBox = 4;
constexpr int32_t PanelGrid = 7;

// The height of "A" as a paragraph in the surface's current font.
double MeasuredLineHeight(PrintSurface &surface)
{
    surface.setCalcParagraph(QStringLiteral("A"));
    return surface.TextHei();
}

// A single as its shortest text, as a plain number in a format string.
QString PlainNumber(float value)
{
    // to_chars ignores the locale, so the decimal sign is "." everywhere: 5040.5 gives "5040.5".
    // It writes no terminating zero, so the length comes from the returned end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double RowHeight(const PrintSurface &surface, int32_t row)
{
    return surface.TableCell(TableCellSetting::RowHeight, row, PrintSurface::AllCols).toDouble();
}

void SetRowHeight(PrintSurface &surface, int32_t row, double height)
{
    surface.setTableCell(TableCellSetting::RowHeight, row, PrintSurface::AllCols, height);
}

// Only blanks at the end go; leading blanks stay and count in the measured width of a name.
QString WithoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

// Format and caption grow together, so their columns match one to one. The caption starts with
// "|", which leaves the name column's heading empty. Per serving with daily intake and per 100 g
// gives four columns: "<~1800|<~1200|<~1500|<~1200". PrintNutritionPanelTable later replaces the
// name column's width, and usually the others.
PanelColumns NutrientTableColumns(bool perServe, bool dailyIntake, bool per100ml)
{
    PanelColumns c{QStringLiteral("<~1800"), QString()};
    if (perServe) {
        c.format += QStringLiteral("|<~1200");
        c.caption += QStringLiteral("|Average Quantity per Serving");
    }
    if (perServe && dailyIntake) {
        c.format += QStringLiteral("|<~1500");
        c.caption += QStringLiteral("|% Daily Intake (per Serving)");
    }
    if (per100ml) {
        c.format += QStringLiteral("|<1300");
        c.caption += QStringLiteral("|Average Quantity per 100mL");
    } else {
        c.format += QStringLiteral("|<~1200");
        c.caption += QStringLiteral("|Average Quantity per 100g");
    }
    return c;
}

void PrintNutritionPanel(LabelSpec &spec, ReportCore &core, PrintSurface &surface, float width)
{
    PanelGuarded("PrintNutritionPanel", [&] {
        // Tested before the options are copied, so a spec without nutrients leaves the core's
        // copies as they were.
        if (spec.NutrientCount() == 0)
            return;
        ReportEditor *editor = core.Doc();
        WER::ReportAssert(editor != nullptr, QStringLiteral("CXP2839823981"));
        // Each check repeats the null tests of the one before, so a missing editor or DB makes the
        // condition false instead of being dereferenced.
        WER::ReportAssert(editor && editor->DB() != nullptr, QStringLiteral("CXP2839823982"));
        WER::ReportAssert(editor && editor->DB() && editor->DB()->DBClass() != nullptr, QStringLiteral("CXP2839823983"));
        core.Panel().mIsShowLessThan = spec.IsShowLessThan();
        core.Panel().mIsShowCalories = spec.IsShowCalories();
        PrintNutritionPanelHeader(spec, core, surface, width);
    });
}

void PrintNutritionPanelHeader(LabelSpec &spec, ReportCore &core, PrintSurface &surface, float width)
{
    PanelGuarded("PrintNutritionPanelHeader", [&] {
        const double h = MeasuredLineHeight(surface);
        surface.setSpaceBefore(0);
        surface.setSpaceAfter(h / 5);

        surface.StartTable();
        surface.setTableSep(QStringLiteral("\t\n"));
        // One left-aligned column in whole twips: a width of 5040 gives "<5040", and a negative
        // width becomes 0.
        const QString format = QLatin1Char('<') + QString::number(std::max(0, RoundTwips(width)));
        surface.setTableBorder(PanelBox);
        const double y0 = surface.CurrentY();
        surface.AddTable(format, QString(), QStringLiteral("NUTRITION INFORMATION"), QColor(), QColor(), true);
        surface.setTableCell(TableCellSetting::FontBold, 1, PrintSurface::AllCols, true);
        // The title row's height splits the box into two marked areas. With the top at 1000 and a
        // title of 300, the title area is 1000 to 1300 and the servings area starts at 1300.
        const double h1 = RowHeight(surface, 1);
        if (spec.IsShowServesPerPack())
            surface.AddTable(format, QString(), QStringLiteral("Servings per package:   ") + spec.ServesPerPack(),
                             QColor(), QColor(), true);
        if (spec.IsShowServeSize())
            surface.AddTable(format, QString(), QStringLiteral("Serving size:   ") + spec.ServeSize(), QColor(),
                             QColor(), true);
        // With at least one servings line, the last row is set to 1.2 times the title row's
        // height, for example 360 for 300. A box holding the title alone is left as it is.
        const int32_t rows = surface.TableCell(TableCellSetting::Rows).toInt();
        if (rows > 1)
            SetRowHeight(surface, rows, RowHeight(surface, 1) * 24 / 20);
        surface.EndTable();

        core.MarkSectionArea(surface, QStringLiteral("_NIPTITLE"), width, y0, y0 + h1);
        core.MarkSectionArea(surface, QStringLiteral("_NIPSERVES"), width, y0 + h1, -1);

        PrintNutritionPanelTable(spec, core, surface, width);
        // The table procedure clears this itself when it runs to its end; here it is also cleared
        // after an error stopped that procedure early.
        surface.setSpaceAfter(0);
    });
}

// Adds the rows first, then sizes columns and rows from what the open table holds, and closes it
// last. The sizing has to stay between the last AddTable and EndTable.
void PrintNutritionPanelTable(LabelSpec &spec, ReportCore &core, PrintSurface &surface, float width)
{
    PanelGuarded("PrintNutritionPanelTable", [&] {
        const bool perServe = spec.IsShowPerServeColumn();
        // Daily intake needs the per-serving column, the same rule as in NutrientTableColumns, so
        // that a row has as many cells as the format has columns.
        const bool dailyIntake = perServe && spec.IsShowDailyIntakeColumn();
        const bool per100ml = spec.IsShowPer100ml();
        const PanelColumns table = NutrientTableColumns(perServe, dailyIntake, per100ml);
        const QString &format = table.format;
        const QString &caption = table.caption;

        const double h = MeasuredLineHeight(surface);
        surface.setSpaceBefore(0);
        surface.setSpaceAfter(h / 5);
        surface.setTableBorder(PanelGrid);
        surface.setTableSep(QStringLiteral("|;"));
        const double y0 = surface.CurrentY();
        surface.StartTable();

        const int32_t n = spec.NutrientCount();
        for (int32_t i = 0; i < n; ++i) {
            // The cells follow the column order of NutrientTableColumns; a change to one needs the
            // same change in the other.
            QString row = spec.NutrientName(i);
            if (perServe)
                row += QLatin1Char('|') + spec.NutrientPerServeValue(i);
            if (dailyIntake)
                row += QLatin1Char('|') + spec.NutrientDailyIntakePercent(i);
            row += QLatin1Char('|') + (per100ml ? spec.NutrientPer100mlValue(i) : spec.NutrientPer100gValue(i));
            surface.AddTable(format, caption, row);
        }
        surface.setTableCell(TableCellSetting::RowSpacing, PrintSurface::AllRows, PrintSurface::AllCols, 0);
        const bool gridlines = spec.IsShowNIPGridlines();
        surface.setTableBorder(gridlines ? PanelGrid : PanelBox);

        // Body row i + 1 holds nutrient i; a child row has no rule above it.
        const int32_t bodyRows = surface.TableCell(TableCellSetting::Rows).toInt();
        // Indexed by table row, with entry 0 unused. The row growth below looks one row ahead, at
        // most to bodyRows, which stays inside this size.
        std::vector<bool> isChild(size_t(bodyRows) + 2, false);
        for (int32_t i = 0; i < n && i < bodyRows; ++i) {
            // The answer is text, not a flag: "True" in any letter case marks a child, and
            // anything else, including an empty string, does not.
            if (spec.NutrientHasParent(i).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
                isChild[size_t(i + 1)] = true;
                surface.setTableCell(TableCellSetting::TopRule, i + 1, PrintSurface::AllCols, false);
            }
        }

        // The longest name in the body sets the first column. The caption row is not measured, as
        // its first cell is empty.
        int32_t nameWidth = 0;
        for (int32_t row = 1; row <= bodyRows; ++row) {
            const QString name = surface.TableCell(TableCellSetting::Text, row, 1).toString();
            nameWidth = std::max(nameWidth, core.TextWidthOf(surface, WithoutTrailingBlanks(name)));
        }
        // Leaves 180 twips beyond the longest name, so 1500 gives 1680.
        const int32_t column1 = nameWidth + 180;
        surface.setTableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, 1, column1);
        const int32_t columns = surface.TableCell(TableCellSetting::Cols).toInt();
        // Names stay on one line because their column was sized to fit them; the quantity columns
        // may wrap.
        surface.setTableCell(TableCellSetting::NoWrap, PrintSurface::AllRows, 1, true);
        for (int32_t c = 2; c <= columns; ++c)
            surface.setTableCell(TableCellSetting::NoWrap, PrintSurface::AllRows, c, false);

        // Shares what the names leave among the other columns, and the test keeps the division
        // from being by zero. A width of 5040 with a first column of 1680 leaves 3360, so three
        // quantity columns get 1120 each.
        if (columns > 1) {
            const int32_t rest = RoundTwips(double(width) - column1);
            const int32_t share = RoundTwips(double(rest) / double(columns - 1));
            // When the names take up the whole width nothing is left to share, and the other
            // columns keep the widths from the format.
            if (share > 0) {
                int32_t used = 0;
                for (int32_t c = 2; c < columns; ++c) {
                    surface.setTableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, c, share);
                    used += share;
                }
                // The last column takes the remainder rather than the share, so rounding does not
                // change the total.
                surface.setTableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, columns,
                                     std::max(0, rest - used));
            }
        }

        if (bodyRows >= 2) {
            // Taken once before the loop, so row 2's own growth does not feed into the later rows.
            const double g = 0.1 * RowHeight(surface, 2);
            for (int32_t row = 0; row <= bodyRows; ++row) {
                // The caption and the last row grow, and with gridlines so does each row not
                // followed by a child. For a parent, its child and another parent, rows 0, 2 and 3
                // grow, while row 1 stays tight against its child.
                const bool grows =
                    row == 0 || row == bodyRows || (gridlines && row < bodyRows && !isChild[size_t(row + 1)]);
                if (grows)
                    SetRowHeight(surface, row, RowHeight(surface, row) + g);
            }
        }
        // Read after the growth and before the table closes, so the line between the caption and
        // table areas lies at the caption's final height.
        const double h0 = RowHeight(surface, 0);
        surface.EndTable();

        core.MarkSectionArea(surface, QStringLiteral("_NIPCAPTION"), width, -1, y0 + h0);
        core.MarkSectionArea(surface, QStringLiteral("_NIPTABLE"), width, y0 + h0, -1);
        surface.setSpaceBefore(0);
        surface.setSpaceAfter(0);

        if (spec.IsShowDailyIntakeColumn()) {
            surface.setTableBorder(PanelBox);
            // The message prints at 80 percent of the current size, so 10 becomes 8; the size is
            // put back once its table is closed.
            const double fontSize = surface.FontSize();
            surface.setFontSize(fontSize * 8 / 10);
            surface.StartTable();
            surface.AddTable(PlainNumber(width), QString(), LabelSpec::DailyIntakeMessage());
            SetRowHeight(surface, 1, RowHeight(surface, 1) * 1.2);
            surface.setTableCell(TableCellSetting::CellAlign, 1, 1, 6);
            surface.EndTable();
            surface.setFontSize(fontSize);
        }
        surface.setCalcParagraph(QString());
    });
}

// Adds up sample texts instead of laying out a table. The quantity width counts twice, for per
// serving and per 100: 1700 for the name, 1600 per quantity and 1400 for daily intake make 6300,
// or 4900 without daily intake.
int32_t MeasureNIPWidth(LabelSpec *spec, ReportCore &core, const PrintSurface &surface)
{
    QString name = QStringLiteral("Carbohydrate");
    // The case is applied before measuring because it changes the width of the text.
    ReportCore::ApplyCase(name, spec ? spec->NutrientCase() : 3);
    const int32_t w1 = core.TextWidthOf(surface, name + QStringLiteral("     x"));
    const int32_t w2 = core.TextWidthOf(surface, QStringLiteral("Average Quantity     "));
    const ReportEditor *editor = core.Doc();
    // Whether daily intake counts is read from the editor and not from the spec; without an editor
    // it adds 0.
    const int32_t w3 =
        editor && editor->IsShowDIInNIP() ? core.TextWidthOf(surface, QStringLiteral("% Daily Intake     ")) : 0;
    return w1 + w2 + w3 + w2;
}

} // namespace LabelLayout
