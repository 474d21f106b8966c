// The label's text blocks on a print surface. Every block goes out as one styled
// paragraph, a fifth of a line below the one before; the ingredient table puts
// the names into their cells after its rows are added, so a name holding a
// table separator keeps its row and its percentage.
#include "reports/LabelStatements.h"

#include "reports/ReportCore.h"
#include "reports/surface/PrintSurface.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "labels/LabelSpec.h"
#include "nutrients/composition/AllergenKeywordModule.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QColor>

namespace LabelStatements {

namespace {

// Goes with the procedure's name into each error report that Guarded makes.
const QString ModuleTag = QStringLiteral("CXPrinter");

// Runs a printer; an error of the model or the surface ends it, reported once,
// and what it printed stays.
template <class Body>
void Guarded(const char *procedure, Body &&body)
{
    // Only CxError is caught, so any other exception type passes on to the caller. The body stops
    // at the throw.
    try {
        body();
    } catch (const CxError &e) {
        WER::ReportRuntimeError(ModuleTag, QString::fromLatin1(procedure), 0, e);
    }
}

// The first spacing separates the label's paragraphs; the second stays 0.
void SetSpacing(PrintSurface &surface, double first)
{
    surface.setSpaceAfter(first);
}

// Sets up the surface for a text block. "A" has to be measured first, because TextHei reads that
// measurement: a height of 240 gives a gap of 48. The separators are "|" between cells and ";"
// between rows, as PrintIngredientTable builds them.
void StatementSetup(PrintSurface &surface)
{
    surface.setCalcParagraph(QStringLiteral("A"));
    surface.setSpaceBefore(0);
    SetSpacing(surface, surface.TextHei() / 5);
    surface.setTableBorder(0);
    surface.setTableSep(QStringLiteral("|;"));
}

void StatementReset(PrintSurface &surface)
{
    surface.setSpaceBefore(0);
    SetSpacing(surface, 0);
}

// Prints the rows in the order the list has, so the caller sorts it first. Each percentage is the
// row's value over the list's total: 50 of 200 gives 25.
void PrintIngredientTable(PrintSurface &surface, IList &list)
{
    const NutVal total = list.Total(0);
    QString body;
    const int32_t rows = list.count();
    for (int32_t i = 0; i < rows; ++i) {
        const NutVal percent = CalcFunctions::MultNutVal(CalcFunctions::DivNutVal(list.iNutVal(i, 0), total), 100);
        // The unrounded percentage decides the decimals: 4.999 still gets two, while 5 and above
        // get one.
        const int16_t decimals = percent < 5 ? 2 : 1;
        // The name's cell stays blank here and is filled below.
        body += QStringLiteral("|") + CalcFunctions::FormatNutVal(percent, QStringLiteral("?"), decimals, -1) +
                QStringLiteral(";");
    }
    surface.StartTable();
    surface.AddTable(QStringLiteral("~3000|>~1440"), QStringLiteral("Ingredient|Weight(%)"), body,
                     ReportCore::HeaderShade(), QColor(255, 255, 255));
    // Body rows count from 1, so ingredient 0 goes to row 1. The cells are filled while the table
    // is still open, before EndTable.
    for (int32_t i = 0; i < rows; ++i)
        surface.setTableCell(TableCellSetting::Text, i + 1, 1, list.iName2(i, nullptr));
    surface.EndTable();
    surface.setParagraph(QString());
}

// The ingredient statement with what the options append to it.
QString IngredientParagraph(LabelSpec &spec)
{
    // An empty statement ends the paragraph here, so the components and allergen texts that would
    // be appended to it are dropped with it.
    QString statement = spec.IngredientStatement(true);
    if (statement.isEmpty())
        return {};
    QString components;
    // PrintCharacterisingComponents tests the same append option the other way round, so the
    // components appear either here or in their own paragraph, not in both.
    if (spec.IsShowCharacterisingComponents() && spec.IsAppendCCToIS()) {
        const QString cc = spec.CharacterisingComponents();
        if (!cc.isEmpty())
            components = cc + QStringLiteral(". ");
    }
    QString extra;
    // PrintAllergenStatements leaves out its contains and may-contain paragraphs under this same
    // option, which keeps them from printing twice.
    if (spec.IsAppendContainsToIS()) {
        if (spec.IsShowContainsStatement()) {
            const QString contains = spec.ContainsAllergenStatement(true);
            if (!contains.isEmpty())
                extra += contains + QStringLiteral(". ");
        }
        if (spec.IsShowContaminantsStatement()) {
            const QString mayContain = spec.ContaminantsStatement(true);
            if (!mayContain.isEmpty())
                extra += mayContain + QStringLiteral(". ");
        }
    }
    // The marks are stripped before anything is joined to the statement, so those put on the
    // appended allergen text further down survive.
    if (!spec.IsEmphasizeAllergens())
        AllergenKeywordModule::StripAllergenKeywordMarks(statement);
    // The case applies to the heading alone; the statement keeps the case the spec gave it.
    QString heading = QStringLiteral("INGREDIENTS: ");
    ReportCore::ApplyCase(heading, spec.IngredientStatementCase());
    QString text = heading + statement + QStringLiteral(".");
    if (!components.isEmpty())
        text += QStringLiteral(" ") + components;
    // The appended allergen statements are bold whatever the emphasis.
    if (!extra.isEmpty())
        AllergenKeywordModule::MarkAllergenKeyword(extra, false);
    // The blank is added even when nothing is appended, so the text can end in one. With statement
    // "Flour, salt", components "Flour 60%" and no allergen text, the heading is followed by
    // "Flour, salt. Flour 60%." and blanks.
    return text + QStringLiteral(" ") + extra;
}

// One cased block that sends nothing at all when its text is empty.
void PrintCasedBlock(PrintSurface &surface, QString text, int32_t caseCode)
{
    if (text.isEmpty())
        return;
    // The text is a by-value copy, so changing its case here leaves the caller's string as it was.
    ReportCore::ApplyCase(text, caseCode);
    surface.setCalcParagraph(QStringLiteral("A"));
    surface.setSpaceBefore(0);
    SetSpacing(surface, surface.TextHei() / 5);
    surface.setTableBorder(0);
    PrintStyledParagraph(surface, text);
    StatementReset(surface);
}

} // namespace

// The list and the statement are independent, and the table comes first when both are asked for.
// Without a document or its analysis the table is skipped, but the statement can still print.
void PrintIngredientStatement(LabelSpec &spec, ReportCore &, PrintSurface &surface, bool showList,
                              bool showStatement, double)
{
    Guarded("PrintIngredientStatement", [&] {
        const std::shared_ptr<DocumentClass> &doc = spec.Doc();
        const std::shared_ptr<Composition> comp = doc ? doc->Analysis() : nullptr;
        StatementSetup(surface);
        if (showList && comp) {
            const IListRef list = comp->IList();
            // Has to come before the table, which takes the rows as they stand.
            list->SortOn(0);
            PrintIngredientTable(surface, *list);
        }
        if (showStatement) {
            // While the statement prints, tab and line feed are the separators instead of "|" and
            // ";". The usual pair is put back before the block ends, also when the statement was
            // empty.
            surface.setTableSep(QStringLiteral("\t\n"));
            const QString text = IngredientParagraph(spec);
            if (!text.isEmpty())
                PrintStyledParagraph(surface, text);
            surface.setTableSep(QStringLiteral("|;"));
        }
        StatementReset(surface);
    });
}

void PrintIngredientList(LabelSpec &spec, ReportCore &core, PrintSurface &surface)
{
    PrintIngredientStatement(spec, core, surface, true, false);
}

void PrintCharacterisingComponents(LabelSpec &spec, ReportCore &, PrintSurface &surface)
{
    Guarded("PrintCharacterisingComponents", [&] {
        StatementSetup(surface);
        if (spec.IsShowCharacterisingComponents() && !spec.IsAppendCCToIS()) {
            const QString text = spec.CharacterisingComponents();
            if (!text.isEmpty())
                PrintStyledParagraph(surface, text);
        }
        StatementReset(surface);
    });
}

void PrintAllergenStatements(LabelSpec &spec, ReportCore &, PrintSurface &surface)
{
    Guarded("PrintAllergenStatements", [&] {
        StatementSetup(surface);
        const bool showContains = spec.IsShowContainsStatement();
        const bool showMayContain = spec.IsShowContaminantsStatement();
        const bool appended = spec.IsAppendContainsToIS();
        // Bold is switched on before PrintStyledParagraph, which takes the current weight as its
        // base. A "}" inside the statement therefore returns to bold, and the whole paragraph
        // stays bold.
        auto boldParagraph = [&](const QString &statement) {
            const QString text = AppendSentence(QString(), statement);
            if (text.isEmpty())
                return;
            surface.setFontBold(true);
            PrintStyledParagraph(surface, text);
            surface.setFontBold(false);
        };
        if (showContains && !appended)
            boldParagraph(spec.ContainsAllergenStatement(true));
        if (showMayContain && !appended)
            boldParagraph(spec.ContaminantsStatement(true));
        // The unknown-status text does not depend on the append option: it prints when either
        // statement is shown, even if both were moved into the ingredient statement.
        if (showContains || showMayContain) {
            const QString text = AppendSentence(QString(), spec.UnknownAllergens());
            if (!text.isEmpty()) {
                // PrintStyledParagraph restores the colour it finds, which is red here, so the
                // earlier colour has to be saved and put back outside it.
                const QColor colour = surface.TextColor();
                surface.setTextColor(QColor(255, 0, 0));
                PrintStyledParagraph(surface, text);
                surface.setTextColor(colour);
            }
        }
        StatementReset(surface);
        surface.setFontBold(false);
    });
}

void PrintAdvisories(LabelSpec &spec, ReportCore &, PrintSurface &surface)
{
    Guarded("PrintAdvisories", [&] {
        StatementSetup(surface);
        const QString text = spec.WarningsAndAdvisoriesStatement();
        if (!text.isEmpty())
            PrintStyledParagraph(surface, text);
        StatementReset(surface);
    });
}

void PrintPreparationInstructions(LabelSpec &spec, ReportCore &, PrintSurface &surface)
{
    Guarded("PrintPreparationInstructions", [&] {
        PrintCasedBlock(surface, spec.PreparationInstructions(), spec.PreparationInstructionsCase());
    });
}

void PrintStorageInstructions(LabelSpec &spec, ReportCore &, PrintSurface &surface)
{
    Guarded("PrintStorageInstructions",
            [&] { PrintCasedBlock(surface, spec.StorageInstructions(), spec.StorageInstructionsCase()); });
}

void PrintLabelFootnotes(LabelSpec &spec, ReportCore &, PrintSurface &surface)
{
    Guarded("PrintLabelFootnotes", [&] { PrintCasedBlock(surface, spec.LabelFootnotes(), spec.LabelFootnotesCase()); });
}

// "A." and "B" give "A. B.", while "A." and an empty sentence give "A. " with the blank kept. With
// an empty text the result is empty exactly when the sentence is, which PrintAllergenStatements
// uses to skip a paragraph.
QString AppendSentence(const QString &text, const QString &sentence)
{
    QString result = text;
    if (!result.isEmpty())
        result += QLatin1Char(' ');
    if (!sentence.isEmpty())
        result += sentence + QLatin1Char('.');
    return result;
}

// Sends the text as runs of one weight and then closes the paragraph. "Milk {powder} 5%" goes out
// as "Milk ", then "powder" in bold, then " 5%" in the starting weight.
void PrintStyledParagraph(PrintSurface &surface, const QString &text)
{
    const bool bold = surface.FontBold();
    const QColor colour = surface.TextColor();
    SetSpacing(surface, surface.TextHei() / 5);
    QString run;
    for (const QChar c : text) {
        if (c == QLatin1Char('{')) {
            // The pending run is sent before the weight changes, or the text ahead of the brace
            // would turn bold too.
            surface.setText(run);
            run.clear();
            surface.setFontBold(true);
        } else if (c == QLatin1Char('}')) {
            surface.setText(run);
            run.clear();
            // Returns to the weight found on entry rather than to plain, so a paragraph that
            // starts bold stays bold.
            surface.setFontBold(bold);
        } else {
            run += c;
        }
    }
    surface.setText(run);
    // Also ends a bold run whose "}" never came, so it does not leak into the next block.
    surface.setFontBold(bold);
    surface.setTextColor(colour);
    surface.setParagraph(QString());
    // Cleared only after the paragraph is closed, so that the gap still applies to it.
    SetSpacing(surface, 0);
}

// Page and font are set before StartDoc, and the paragraph goes between StartDoc and EndDoc. A
// control 5000 wide and 3000 high gives a page of that size and a paper size of 4900 by 2900.
void PrintText(ReportCore &core, const QString &text, double controlWidth, double controlHeight,
               double controlFontSize)
{
    Guarded("PrintText", [&] {
        PrintSurface &surface = core.vsPrinterCtlA();
        surface.setDevice(QStringLiteral("Display"));
        surface.setMarginLeft(50);
        surface.setMarginRight(50);
        surface.setMarginTop(50);
        surface.setMarginBottom(50);
        surface.setPaperWidth(controlWidth - 100);
        surface.setPageWidth(controlWidth);
        surface.setPaperHeight(controlHeight - 100);
        surface.setPageHeight(controlHeight);
        surface.setPageBorder(0);
        surface.setFontSize(controlFontSize);
        surface.setZoom(100);
        surface.StartDoc();
        PrintStyledParagraph(surface, text);
        surface.EndDoc();
        // Without a host the document is still made, but no surface is switched.
        if (ReportCore::Host *host = core.GetHost())
            host->ShowSurfaceA(true);
    });
}

} // namespace LabelStatements
