// The text blocks of a food label and the ingredient list of a report: the
// ingredient table and statement, the characterising components, the allergen
// and advisory statements, the instructions and footnotes, each printed as a
// styled paragraph whose braced runs are bold. The food label calls them in
// label order; the standard report's ingredient sections call the first.
#pragma once

#include <QString>

class LabelSpec;
class PrintSurface;
class ReportCore;

namespace LabelStatements {

// The ingredients (or a diet record's foods) of the label's document, heaviest
// first with their weight percentages, when showList; the ingredient statement
// headed "INGREDIENTS: " when showStatement. The width is not used.
void PrintIngredientStatement(LabelSpec &spec, ReportCore &core, PrintSurface &surface, bool showList,
                              bool showStatement, double width = 0);
// The table form alone: "Ingredient|Weight(%)", one row per ingredient.
void PrintIngredientList(LabelSpec &spec, ReportCore &core, PrintSurface &surface);

// The characterising components as their own paragraph, unless appended to
// the ingredient statement.
void PrintCharacterisingComponents(LabelSpec &spec, ReportCore &core, PrintSurface &surface);
// The contains and may-contain paragraphs (bold) unless appended to the
// ingredient statement, and the unknown-status paragraph in red.
void PrintAllergenStatements(LabelSpec &spec, ReportCore &core, PrintSurface &surface);
void PrintAdvisories(LabelSpec &spec, ReportCore &core, PrintSurface &surface);
// Each in its own case; an empty text sends nothing to the surface.
void PrintPreparationInstructions(LabelSpec &spec, ReportCore &core, PrintSurface &surface);
void PrintStorageInstructions(LabelSpec &spec, ReportCore &core, PrintSurface &surface);
void PrintLabelFootnotes(LabelSpec &spec, ReportCore &core, PrintSurface &surface);

// The text, a blank when it is not empty, then the sentence and "." when the
// sentence is not empty.
QString AppendSentence(const QString &text, const QString &sentence);

// One paragraph: text between "{" and "}" in bold, the braces not printed. A
// "}" without a "{" ends nothing; an unclosed "{" stays bold to the end. Bold
// and text colour return to what they were.
void PrintStyledParagraph(PrintSurface &surface, const QString &text);

// A one-paragraph document on surface A, sized to the report control (its
// width and height in twips, its font size in points), shown in place of
// surface B. Needs neither a bound document nor a label model.
void PrintText(ReportCore &core, const QString &text, double controlWidth, double controlHeight,
               double controlFontSize);

} // namespace LabelStatements
