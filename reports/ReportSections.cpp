// The standard report's sections. A pane's caption both heads its section and
// names its flag, so a renamed pane keeps a flag of its own. Tables are drawn by
// the analysis and food-table routines, the graphs by the graph section; the
// label side draws the panel and the ingredient list.
#include "reports/ReportSections.h"

#include "reports/AnalysisTable.h"
#include "reports/LabelStatements.h"
#include "reports/PrintSettings.h"
#include "reports/ReportGraphSection.h"
#include "reports/ReportCore.h"
#include "reports/ReportEditor.h"
#include "reports/ReportFoodTables.h"
#include "reports/surface/PrintSurface.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "document/DocumentClass.h"
#include "document/grid/FoodItemsPrintView.h"
#include "values/NutVal.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Values of ReportEditor::Style that decide which sections PrintReportSections offers.
constexpr int32_t RecipeStyle = 1;
constexpr int32_t RecordStyle = 2;

// Reads a yes/no print setting. The default is handed over twice, as text to the lookup and as a
// bool to the conversion, and the two must agree.
bool setting(const ReportCore &core, const QString &key, bool defaultValue)
{
    return PrintSettings::IsTrue(core.Settings().GetPrintSetting(QString(), key,
                                                                 defaultValue ? QStringLiteral("True")
                                                                              : QStringLiteral("False"),
                                                                 PrintSettings::TypeBoolean),
                                 defaultValue);
}

// Text that is not a whole number counts as 1. So " 2 " gives 2, while "abc" or an empty text
// gives 1; a number outside the expected choices is returned as it is and left to the caller.
int32_t nutrientsSetting(const ReportCore &core)
{
    const QString text =
        core.Settings().GetPrintSetting(QString(), QStringLiteral("Nutrients"), QStringLiteral("1"),
                                        PrintSettings::TypeInteger);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 1;
}

// Used for the room a heading asks for: with a text height of 240, ten lines come to 2400.
int32_t lineHeights(const ReportCore &core, const PrintSurface &surface, int count)
{
    return core.TextHeightOf(surface, QStringLiteral("A")) * count;
}

// Answers 0 when the editor has no document, which callers treat like any type they do not test
// for.
int16_t doctype(ReportEditor &editor)
{
    const auto document = editor.DocC();
    return document ? document->doctype() : 0;
}

QString wholeNumber(NutVal value)
{
    return CalcFunctions::FormatNutVal(value, QStringLiteral("?"), 0, -1);
}

void printDescriptionSection(ReportEditor &editor, PrintSurface &surface)
{
    PrintSectionHeading(surface, editor.TabName(6), 0);
    surface.setParagraph(QString());
    surface.setParagraph(editor.Description());
    surface.setParagraph(QString());
}

void printPaneTextSection(PrintSurface &surface, const QString &caption, const QString &text)
{
    surface.setParagraph(QString());
    PrintSectionHeading(surface, caption, 0);
    surface.setParagraph(QString());
    surface.setParagraph(text);
}

// The foods table prints for every style; the yield and serves lines follow only for a recipe.
void printFoodItemsSection(ReportCore &core, ReportEditor &editor, PrintSurface &surface)
{
    PrintSectionHeading(surface, editor.TabName(1), 0);
    surface.setParagraph(QString());
    PrintFoodItemsTable(core, surface, editor);
    surface.setParagraph(QString());
    if (editor.Style() != RecipeStyle)
        return;

    ::fi *view = editor.FoodItems();
    // Without a food-items view all four values are unknown. YieldLine and ServesLine then return
    // empty texts and neither line is printed.
    const NutVal serves = view ? view->NumServes2() : NV::Unknown;
    const NutVal serveWeight = view ? view->ServeWeight() : NV::Unknown;
    const NutVal yield = view ? view->yieldpercent2() : NV::Unknown;
    const NutVal finalWeight = view ? view->YieldWeight() : NV::Unknown;
    surface.setParagraph(QString());
    const QString yieldLine = YieldLine(yield, finalWeight);
    if (!yieldLine.isEmpty())
        surface.setParagraph(yieldLine);
    const QString servesLine = ServesLine(serves, serveWeight);
    if (!servesLine.isEmpty())
        surface.setParagraph(servesLine);
    surface.setParagraph(QString());
}

// Turns the Nutrients setting into the row and column selections of the analysis table. Setting 0
// gives 1038 rows when references are included and the document type is not 1, otherwise 8;
// setting 2 gives 8 with its own columns; anything else, including unreadable text, keeps the
// starting pair of 16 and 8711.
void printAnalysisSummarySection(ReportCore &core, ReportEditor &editor, PrintSurface &surface)
{
    surface.setParagraph(QString());
    PrintSectionHeading(surface, QStringLiteral("Analysis Summary"), lineHeights(core, surface, 10));
    surface.setParagraph(QString());
    const bool includeReferences = setting(core, QStringLiteral("IncludeRDIsGoals"), true);
    int32_t rows = 16;
    int32_t columns = 8711;
    switch (nutrientsSetting(core)) {
    case 0:
        rows = includeReferences && doctype(editor) != 1 ? 1038 : 8;
        break;
    case 2:
        rows = 8;
        columns = 1031;
        break;
    default:
        break;
    }
    float width = 0;
    AnalysisTable::PrintAnalysisTable(core, surface, rows, columns, false, width);
}

void printAllergensSection(ReportCore &core, PrintSurface &surface)
{
    surface.setParagraph(QString());
    PrintSectionHeading(surface, QStringLiteral("Allergens"), lineHeights(core, surface, 10));
    surface.setParagraph(QString());
    float width = 0;
    AnalysisTable::PrintAnalysisTable(core, surface, 256, 4, false, width);
}

void printNutritionPanelSection(ReportCore &core, PrintSurface &surface, float panelWidth)
{
    surface.setParagraph(QString());
    // The panel is read as one box: the heading asks for room for all of it
    // (and the paragraph after the heading) where that is more than ten lines,
    // so that no page break leaves its last rows alone under a repeated caption.
    const int32_t lines = lineHeights(core, surface, 10);
    // Rounded up below so that a fraction of a twip is not lost. With lines of 240 and a panel of
    // 3100.5, the sum is 3340.5 and the heading asks for 3341, more than the ten-line minimum of
    // 2400.
    const double panel = core.NutritionPanelHeight(surface, panelWidth) + lineHeights(core, surface, 1);
    PrintSectionHeading(surface, QStringLiteral("Nutrition Information Panel"),
                        std::max<int32_t>(lines, int32_t(std::ceil(panel))));
    surface.setParagraph(QString());
    core.PrintNutritionPanel(surface, panelWidth);
}

// Document type 2 is governed by the food list flag and never prints a statement; other types have
// separate flags for list and statement.
void printIngredientListSection(ReportCore &core, ReportEditor &editor, PrintSurface &surface, float panelWidth)
{
    bool showList = false;
    bool showStatement = false;
    if (doctype(editor) == 2) {
        showList = core.IsSectionSelected(QStringLiteral("Food List (Percentages)"));
    } else {
        showList = core.IsSectionSelected(QStringLiteral("Ingredient List (Percentages)"));
        showStatement = core.IsSectionSelected(QStringLiteral("Ingredient Statement"));
    }
    // Leaves before anything is printed, so a section with neither part selected shows no heading.
    if (!showList && !showStatement)
        return;
    surface.setParagraph(QString());
    PrintSectionHeading(surface, QStringLiteral("Ingredient List"), lineHeights(core, surface, 10));
    surface.setParagraph(QString());
    if (LabelSpec *spec = core.mLabelSpec())
        LabelStatements::PrintIngredientStatement(*spec, core, surface, showList, showStatement, panelWidth);
}

// Uses the same routine as the ingredient list, with the list always on, the statement always off
// and a width of 0.
void printFoodListSection(ReportCore &core, PrintSurface &surface)
{
    surface.setParagraph(QString());
    PrintSectionHeading(surface, QStringLiteral("Food List"), lineHeights(core, surface, 10));
    surface.setParagraph(QString());
    if (LabelSpec *spec = core.mLabelSpec())
        LabelStatements::PrintIngredientStatement(*spec, core, surface, true, false, 0);
}

using ContributionsTable =
    std::function<void(ReportCore &, PrintSurface &, const int16_t &, int16_t &, const std::vector<int32_t> &)>;

// The list in consecutive slices, one table each, until it is covered or a
// table has no room for two nutrient columns.
void printContributionsSection(ReportCore &core, PrintSurface &surface, const QString &caption,
                               const ContributionsTable &table)
{
    PrintSectionHeading(surface, caption, 0);
    std::vector<int32_t> list;
    core.GetNutrientList(list, nutrientsSetting(core) == 1, setting(core, QStringLiteral("IncludeRDIsGoals"), true));
    // An empty list is handled apart because size() is unsigned and subtracting one would wrap
    // round. With no entry or a single one, upper is 0 and no table is printed.
    const auto upper = static_cast<int16_t>(list.empty() ? 0 : list.size() - 1);
    int16_t start = 0;
    while (start < upper) {
        surface.setParagraph(QString());
        // Set to start beforehand, so a table that leaves it alone counts as having no room. It is
        // a separate variable because start is passed by reference and must not change during the
        // call.
        int16_t last = start;
        table(core, surface, start, last, list);
        // Each table must move last forward or the loop would never end. Stopping here keeps the
        // tables already printed and tells the user.
        if (last <= start) {
            GlobalX::InformationBox(QStringLiteral("Insufficient space to print Nutrients"), QString());
            return;
        }
        start = static_cast<int16_t>(last + 1);
    }
}

// Does nothing when the surface is already in landscape, so a second contributions section follows
// the first without a forced page break.
void turnToLandscape(PrintSurface &surface, bool forceLandscape)
{
    if (forceLandscape && surface.Orientation() != 1) {
        surface.setOrientation(1);
        surface.NewPage();
    }
}

} // namespace

// Empty when either value is unknown or the yield is exactly 100, where there is no loss or gain
// to report. The weight before cooking is worked back from the yield: 450 g at 90 percent gives
// 450 * 100 / 90 = 500, printed as 90% of 500g.
QString YieldLine(float yieldPercent, float yieldWeight)
{
    if (CalcFunctions::IsUnknownNutVal(yieldPercent) || CalcFunctions::IsUnknownNutVal(yieldWeight) || yieldPercent == 100)
        return {};
    const NutVal ingredientsWeight =
        CalcFunctions::DivNutVal(CalcFunctions::MultNutVal(yieldWeight, 100), yieldPercent);
    return QStringLiteral("Yields ") + wholeNumber(yieldWeight) + QStringLiteral("g ") + QStringLiteral("  (") +
           wholeNumber(yieldPercent) + QStringLiteral("% of ") + wholeNumber(ingredientsWeight) +
           QStringLiteral("g)");
}

// Empty when either value is unknown. Four serves of 125 g print as "Makes 4 Serves (125g per
// serve)"; the singular is used only for exactly 1.
QString ServesLine(float serves, float serveWeight)
{
    if (CalcFunctions::IsUnknownNutVal(serves) || CalcFunctions::IsUnknownNutVal(serveWeight))
        return {};
    return QStringLiteral("Makes ") + wholeNumber(serves) +
           (serves == 1 ? QStringLiteral(" Serve") : QStringLiteral(" Serves")) + QStringLiteral(" (") +
           wholeNumber(serveWeight) + QStringLiteral("g per serve)");
}

// Prints the caption in capitals, bold and 1.2 times the current size, so 10 becomes 12, and gives
// size, weight and colour back afterwards. The requiredHeight is what the caller wants kept on the
// same page beneath the caption; 0 asks for room for the caption alone.
void PrintSectionHeading(PrintSurface &surface, const QString &caption, int32_t requiredHeight)
{
    const auto size = static_cast<float>(surface.FontSize());
    const bool wasBold = surface.FontBold();
    surface.setParagraph(QString());
    surface.setFontSize(size * 1.2);
    surface.setFontBold(true);
    // Taken after the blank paragraph, which has already used some of the page. The caption is
    // then measured in the enlarged bold font, so the font must be set before this point.
    const double room = surface.PageHeight() - surface.CurrentY() - surface.MarginBottom();
    surface.setCalcParagraph(caption);
    // With 2398 twips left, a request for 2400 starts a new page whatever the caption's height.
    if (requiredHeight + surface.TextHei() > room)
        surface.NewPage();
    const QColor colour = surface.TextColor();
    if (surface.ColorMode() == 2)
        surface.setTextColor(QColor(255, 155, 155));
    surface.setParagraph(caption.toUpper());
    surface.setTextColor(colour);
    surface.setFontSize(size);
    surface.setFontBold(wasBold);
    surface.setParagraph(QString());
}

// Prints the selected sections in a fixed order, or nothing when no editor is bound. Pane sections
// also need their tab visible, and the text panes are skipped when empty so that no bare heading
// appears.
void PrintReportSections(ReportCore &core, PrintSurface &surface)
{
    ReportEditor *editor = core.Doc();
    if (!editor)
        return;
    const int32_t style = editor->Style();

    // The flag is a fixed text while the heading takes the caption of tab 6, and the tab's
    // visibility is not tested.
    if (core.IsSectionSelected(QStringLiteral("Description")) && !editor->Description().isEmpty())
        printDescriptionSection(*editor, surface);
    if (editor->IsTabVisible(1) && core.IsSectionSelected(editor->TabName(1)))
        printFoodItemsSection(core, *editor, surface);
    if (editor->IsTabVisible(2) && !editor->Method().isEmpty() && core.IsSectionSelected(editor->TabName(2)))
        printPaneTextSection(surface, editor->TabName(2), editor->Method());
    if (editor->IsTabVisible(7) && !editor->Notes().isEmpty() && core.IsSectionSelected(editor->TabName(7)))
        printPaneTextSection(surface, editor->TabName(7), editor->Notes());
    if (core.IsSectionSelected(QStringLiteral("Analysis Summary")))
        printAnalysisSummarySection(core, *editor, surface);
    if (core.IsSectionSelected(QStringLiteral("Allergens")))
        printAllergensSection(core, surface);
    if (style != RecipeStyle && core.IsSectionSelected(QStringLiteral("Graphs")))
        PrintGraphsSection(core, surface);

    // Measured once and shared by the panel and the ingredient list, so both are given the same
    // width.
    const auto panelWidth = static_cast<float>(core.MeasureNIPWidth(surface));
    if (style == RecipeStyle && core.IsSectionSelected(QStringLiteral("Nutrient Information Panel")))
        printNutritionPanelSection(core, surface, panelWidth);
    if (style == RecipeStyle)
        printIngredientListSection(core, *editor, surface, panelWidth);
    // Only a record in the Cibolux variant reaches this; recipes handle their lists in
    // printIngredientListSection.
    if (style == RecordStyle && MainModule::IsCibolux() &&
        core.IsSectionSelected(QStringLiteral("Food List (Percentages)")))
        printFoodListSection(core, surface);

    // Remembered before either contributions section can turn the page, and restored at the end so
    // the caller finds the surface's orientation unchanged.
    const int32_t orientation = surface.Orientation();
    const bool forceLandscape = setting(core, QStringLiteral("ForceLandscape"), true);
    if (style == RecordStyle && editor->IsTabVisible(1) &&
        core.IsSectionSelected(QStringLiteral("Contributions by Day/Meal"))) {
        turnToLandscape(surface, forceLandscape);
        printContributionsSection(core, surface, QStringLiteral("Contributions by Day/Meal"), PrintContributionsByDay);
    }
    // Open to every style, unlike the table by day and meal, which is kept to records. When both
    // are selected, the surface is usually in landscape already and this one simply continues.
    if (editor->IsTabVisible(1) && core.IsSectionSelected(QStringLiteral("Contributions by Food"))) {
        turnToLandscape(surface, forceLandscape);
        printContributionsSection(core, surface, QStringLiteral("Contributions by Food"), PrintContributionsTable);
    }
    surface.setOrientation(orientation);
}
