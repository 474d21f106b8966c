// The analysis table of the bound document: the columns it keeps of those asked
// (a diet record's per-day and reference columns, a recipe's per-serve and per
// 100 g ones), its rows, one AddTable call with every column widened to its
// widest text, and the footnotes that go with it.
#include "reports/AnalysisTable.h"

#include "reports/ReportCore.h"
#include "reports/ReportEditor.h"
#include "reports/surface/PrintSurface.h"

#include "analysis/reference/ReferenceFacades.h"
#include "document/grid/FoodItemsPrintView.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutVal.h"
#include "values/NutValText.h"

#include <QColor>
#include <QLocale>
#include <algorithm>
#include <memory>

namespace AnalysisTable {

namespace {

using CalcFunctions::IsUnknownNutVal;

// Extra width in twips added to each measured text, so a column fitted to its longest cell is
// still wider than the text itself.
constexpr double CellMargin = 180;
const QColor CaptionShade(240, 140, 240);
const QColor FootnoteShade(255, 255, 255);

bool known(float value)
{
    return !IsUnknownNutVal(value);
}

// Cuts trailing whitespace only; leading blanks stay and count towards the width of the cell. A
// text of nothing but blanks comes back empty.
QString trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// A document without a goal list counts as one with no goals, so callers can compare with 0 and
// need no null test of their own.
int16_t goalCount(const std::shared_ptr<mingoals> &goals)
{
    return goals ? goals->count() : 0;
}

int16_t goalCount(const std::shared_ptr<maxgoals> &goals)
{
    return goals ? goals->count() : 0;
}

// The label's own nutrients ("NutLabelDefs"); an empty list without one.
std::shared_ptr<NutList> labelNutrients(ReportEditor &editor)
{
    // A property that holds no object, or none of this type, ends in a new empty list. The result
    // is therefore never null, and callers dereference it without a test.
    const Variant value = editor.Properties(QStringLiteral("NutLabelDefs"));
    std::shared_ptr<NutList> list = value.IsObject() ? value.ObjectAs<NutList>() : nullptr;
    return list ? list : std::make_shared<NutList>();
}

// The row bits are alternatives: the first one that fits takes the nutrient, and the rest are not
// looked at. Which bits count depends on the document, since a recipe stops at the style test
// while a diet record goes on to the reference values and goals.
bool isAnalysisRow(ReportEditor &editor, const Nutrient &nutrient, int32_t rows, const NutList &labelList)
{
    // These exclusions come before any row bit, so no selection can bring back a nutrient that is
    // switched off for the view or the database.
    if (!nutrient.IsEnabledForView || !nutrient.IsEnabledForDB || nutrient.IsCharacterisingComponent)
        return false;
    const int32_t id = nutrient.id;
    const bool allergen = nutrient.IsAllergen;
    if (HasFlag(rows, Row::Allergen) && allergen)
        return true;
    // Allergen and NotAllergen together take every nutrient that passed the test above, in both
    // kinds of document.
    if (HasFlag(rows, Row::NotAllergen) && !allergen)
        return true;
    // Style 2 is the diet record. Elsewhere only the summary and label bits are left to decide,
    // and an allergen can still come in through either of them.
    if (editor.Style() != 2) {
        return (HasFlag(rows, Row::SummaryView) && nutrient.ShowInSummaryView) ||
               (HasFlag(rows, Row::LabelNutrient) && (nutrient.IsMandatoryNutrient || labelList.Exists(id)));
    }
    // In a diet record an allergen gets in by the Allergen bit alone, even when it is marked for
    // the summary view.
    if (allergen)
        return false;
    if (HasFlag(rows, Row::SummaryView) && nutrient.ShowInSummaryView)
        return true;
    if (HasFlag(rows, Row::EnergyRatio) && nutrient.IsEnergyRatio)
        return true;
    // The facades are asked only for the kinds the selection names.
    const int32_t referenceRows =
        Row::HasRDI | Row::HasEAR | Row::HasAI | Row::HasUL | Row::HasSDTMin | Row::HasSDTMax;
    if (HasFlag(rows, referenceRows)) {
        // Without reference values the test falls through to the goals below; it doesn't reject
        // the nutrient.
        if (const std::shared_ptr<RDIS> rdis = editor.RDIS()) {
            if ((HasFlag(rows, Row::HasRDI) && known(rdis->rdi(id))) ||
                (HasFlag(rows, Row::HasEAR) && known(rdis->EAR(id))) ||
                (HasFlag(rows, Row::HasAI) && known(rdis->AI(id))) ||
                (HasFlag(rows, Row::HasUL) && known(rdis->ul(id))) ||
                (HasFlag(rows, Row::HasSDTMin) && known(rdis->SDTMin(id))) ||
                (HasFlag(rows, Row::HasSDTMax) && known(rdis->SDTMax(id))))
                return true;
        }
    }
    if (HasFlag(rows, Row::HasMinGoal))
        if (const std::shared_ptr<mingoals> goals = editor.mingoals(); goals && known(goals->MinGoal(id)))
            return true;
    if (HasFlag(rows, Row::HasMaxGoal))
        if (const std::shared_ptr<maxgoals> goals = editor.maxgoals(); goals && known(goals->MaxGoal(id)))
            return true;
    return false;
}

} // namespace

// Narrows the requested column bits to those the document can fill. A diet record asked for
// Avg/Day and RDI, with RDI values present, gets the format "<~1800|>1000|>1200|>1000" and the
// header "|Avg/Day|RDI|RDI(%)"; the header opens with "|" because the name column has no caption.
Columns AnalysisColumns(ReportCore &core, int32_t rows, int32_t columns, bool IsLabelStyle)
{
    Columns c;
    c.format = QStringLiteral("<~1800");
    ReportEditor *editor = core.Doc();
    if (!editor)
        return c;
    const bool isDiet = editor->Style() == 2;
    // Format, caption and bit grow together, so a column can't be in one and missing from another.
    // The order of the calls is the order of the columns, and the row cells have to follow the
    // same order.
    const auto keep = [&c](int32_t bit, const QString &format, const QString &caption) {
        c.format += format;
        c.header += caption;
        c.shown |= bit;
    };
    const auto asked = [columns](int32_t bit) { return HasFlag(columns, bit); };
    // One reference bit stands for two columns, the value and its percentage, so its caption must
    // hold two entries as well.
    const QString referenceFormat = QStringLiteral("|>1200|>1000");

    // Avg/Day replaces the per-serve and per 100 g group. With 0x801 a diet record gets Avg/Day
    // and then AI, and the per 100 mL test on the same 0x800 bit is not reached.
    const bool perDay = isDiet && asked(Column::AvgPerDay);
    if (perDay)
        keep(Column::AvgPerDay, QStringLiteral("|>1000"), QStringLiteral("|Avg/Day"));
    if (!perDay) {
        bool perServe = false;
        if (asked(Column::PerServe)) {
            ::fi *items = IsLabelStyle ? nullptr : editor->FoodItems();
            // The label style shows the serving column unconditionally; the plain style needs food
            // items with a known number of serves.
            perServe = IsLabelStyle || (items && known(items->NumServes2()));
        }
        if (perServe)
            keep(Column::PerServe, QLatin1Char('|') + ColumnFormat(1200, IsLabelStyle),
                 IsLabelStyle ? QStringLiteral("|Average Quantity per Serving") : QStringLiteral("|Quantity per Serving"));
        // Daily intake is stated per serving, so it is dropped whenever the serving column is,
        // even if asked for.
        if (perServe && asked(Column::DailyIntake)) {
            keep(Column::DailyIntake, QLatin1Char('|') + ColumnFormat(1500, IsLabelStyle),
                 QStringLiteral("|% Daily Intake (per Serving)"));
            c.hasDailyIntake = true;
        }
        if (asked(Column::Per100g))
            keep(Column::Per100g, QLatin1Char('|') + ColumnFormat(1200, IsLabelStyle),
                 IsLabelStyle                     ? QStringLiteral("|Average Quantity per 100g")
                 : HasFlag(rows, Row::Allergen) ? QStringLiteral("|Presence")
                                                  : QStringLiteral("|Quantity per 100g"));
        if (asked(Column::Per100mL))
            keep(Column::Per100mL, QLatin1Char('|') + ColumnFormat(1300, IsLabelStyle),
                 QStringLiteral("|Average Quantity per 100mL"));
    }
    // A recipe has to leave here: its per 100 mL bit has the same value as AI and would otherwise
    // add the AI columns too.
    if (!isDiet)
        return c;

    if (asked(Column::EAR))
        keep(Column::EAR, referenceFormat, QStringLiteral("|EAR|EAR(%)"));
    // RDI is the one reference kind checked for data first; the others are kept as soon as they
    // are asked for.
    if (asked(Column::RDI) && HasReferenceValues(core, ReferenceKind::RDI))
        keep(Column::RDI, referenceFormat, QStringLiteral("|RDI|RDI(%)"));
    if (asked(Column::AI))
        keep(Column::AI, referenceFormat, QStringLiteral("|AI|AI(%)"));
    if (asked(Column::UL))
        keep(Column::UL, referenceFormat, QStringLiteral("|UL|UL(%)"));
    if (asked(Column::SDTMin))
        keep(Column::SDTMin, referenceFormat, QStringLiteral("|SDT-Min|(%)"));
    if (asked(Column::SDTMax))
        keep(Column::SDTMax, referenceFormat, QStringLiteral("|SDT-Max|(%)"));
    // HasFlag is true when either bit is set, so the goals are fetched for their own column or for
    // the range, and otherwise count as 0.
    const int16_t minGoals = asked(Column::MinGoal | Column::GoalRange) ? goalCount(editor->mingoals()) : 0;
    const int16_t maxGoals = asked(Column::MaxGoal | Column::GoalRange) ? goalCount(editor->maxgoals()) : 0;
    if (asked(Column::MinGoal) && minGoals > 0)
        keep(Column::MinGoal, referenceFormat, QStringLiteral("|Min.Goal|Min.Goal(%)"));
    if (asked(Column::MaxGoal) && maxGoals > 0)
        keep(Column::MaxGoal, referenceFormat, QStringLiteral("|Max.Goal|Max.Goal(%)"));
    // One kind of goal is enough for the range column.
    if (asked(Column::GoalRange) && (minGoals > 0 || maxGoals > 0))
        keep(Column::GoalRange, QStringLiteral("|<800|>800"), QStringLiteral("|Goal|Goal(%)"));
    if (asked(Column::Alerts))
        keep(Column::Alerts, QStringLiteral("|<1500"), QStringLiteral("|Alerts"));
    return c;
}

// Fetches the label list on each call. The table printing below reads it once and uses the inner
// test directly for its loop.
bool IsAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t rows)
{
    ReportEditor *editor = core.Doc();
    if (!editor)
        return false;
    return isAnalysisRow(*editor, nutrient, rows, *labelNutrients(*editor));
}

void PrintAnalysisTable(ReportCore &core, PrintSurface &surface, int32_t rows, int32_t columns, bool IsLabelStyle,
                        float &TableWidth)
{
    ReportEditor *editor = core.Doc();
    if (!editor)
        return;
    const std::shared_ptr<::Nutrients> nutrients = editor->Nutrients();
    const Columns c = AnalysisColumns(core, rows, columns, IsLabelStyle);

    // Rows a fifth of a line apart.
    const double spaceBefore = surface.SpaceBefore();
    // Both spacings are saved for the case without rows; after a drawn table they are left at 0.
    const double spaceAfter = surface.SpaceAfter();
    // TextHei measures this paragraph, so it must be set before the row spacing is derived from
    // it.
    surface.setCalcParagraph(QStringLiteral("A"));
    surface.setSpaceBefore(0);
    surface.setSpaceAfter(surface.TextHei() / 5);
    surface.setTableBorder(7);
    // Cells end at "|" and rows at ";", matching the text BuildAnalysisRow returns.
    surface.setTableSep(QStringLiteral("|;"));

    const std::shared_ptr<NutList> labelList = labelNutrients(*editor);
    int32_t LastParentId = -1;
    QString body;
    int32_t rowCount = 0;
    // A null nutrient list ends the loop at once and leads to the same exit as a selection that
    // matches nothing.
    for (int16_t i = 0; nutrients && i < nutrients->count(); ++i) {
        const NutrientRef nutrient = nutrients->items(i);
        if (!nutrient || !isAnalysisRow(*editor, *nutrient, rows, *labelList))
            continue;
        // Takes the kept columns, not the requested ones; otherwise a row could carry cells the
        // format has no column for. LastParentId is carried from row to row, so the nutrients must
        // be visited in list order.
        body += BuildAnalysisRow(core, *nutrient, c.shown, IsLabelStyle, LastParentId);
        ++rowCount;
    }
    if (rowCount == 0) {
        // Nothing drawn: the paragraphs after it keep their spacing.
        surface.setSpaceBefore(spaceBefore);
        surface.setSpaceAfter(spaceAfter);
        return;
    }

    surface.StartTable();
    surface.AddTable(c.format, c.header, body, CaptionShade);
    surface.setTableCell(TableCellSetting::ColAutoFit, PrintSurface::AllRows, PrintSurface::AllCols, false);
    // Read back from the surface because a bit in the shown set may stand for two columns.
    const int32_t columnCount = surface.TableCell(TableCellSetting::Cols).toInt();
    const int32_t bodyRows = surface.TableCell(TableCellSetting::Rows).toInt();
    double width = 0;
    for (int32_t j = 1; j <= columnCount; ++j) {
        const double formatWidth = surface.TableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, j).toDouble();
        // Row 0 is the caption row and body rows start at 1, so the caption takes part in the
        // fitting.
        const auto measure = [&](int32_t row) {
            return core.TextWidthOf(surface, trimmedRight(surface.TableCell(TableCellSetting::Text, row, j).toString())) +
                   CellMargin;
        };
        double widest = measure(0);
        for (int32_t k = 1; k <= bodyRows; ++k)
            widest = std::max(widest, measure(k));
        // The format width is the minimum. At 1200, a widest text of 1150 gives 1150 + 180 = 1330
        // and widens the column, while one of 900 gives 1080 and leaves it at 1200.
        const double fitted = std::max(formatWidth, widest);
        surface.setTableCell(TableCellSetting::ColAutoFit, PrintSurface::AllRows, j, true);
        surface.setTableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, j, fitted);
        width += fitted;
    }
    // Added to the caller's value, not assigned, so the caller must initialise it.
    TableWidth += float(width);
    surface.EndTable();
    surface.setSpaceBefore(0);
    surface.setSpaceAfter(0);

    const bool isDiet = editor->Style() == 2;
    if (!isDiet && IsLabelStyle && c.hasDailyIntake) {
        // One cell exactly as wide as the table above it.
        surface.setTableBorder(4);
        const double size = surface.FontSize();
        surface.setFontSize(size * 8 / 10);
        // The format string is just the width. It is written in the C locale so that a decimal
        // comma from the user's settings can't get into it.
        surface.AddTable(CalcFunctions::SingleToText(float(width), QLocale::c()), QString(),
                         QStringLiteral("Percentage Daily Intakes are based on an average adult diet of 8700 kJ. "
                                        "Your daily intakes may be higher or lower depending on your energy needs."),
                         QColor(), FootnoteShade);
        surface.setFontSize(size);
    }
    // Tests the columns actually kept, but asks for RDI values whichever reference column is
    // shown: a person with only EAR values gets no line.
    if (isDiet && HasFlag(c.shown, Column::AnyReference) && HasReferenceValues(core, ReferenceKind::RDI)) {
        const std::shared_ptr<RDIS> rdis = editor->RDIS();
        const QString person = rdis ? rdis->PersonDetails() : QString();
        if (!person.isEmpty()) {
            const double size = surface.FontSize();
            // Three quarters of the current size, 12 becoming 9 for example; the saved size is put
            // back after the line so later text is unaffected.
            surface.setFontSize(size * 3 / 4);
            surface.setParagraph(QStringLiteral("NRVs based on: ") + person);
            surface.setFontSize(size);
        }
    }
    surface.setCalcParagraph(QString());
    surface.setY1(surface.Y1() + 50);
    surface.setParagraph(QStringLiteral(" "));
}

} // namespace AnalysisTable
