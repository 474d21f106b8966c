// The label side of a report: the label model a build makes of its document,
// the food label and the nutrition panel printed on a surface, and the panel's
// width. The label engine installs its own; until then a label says that no
// label is defined and the panel measures nothing.
#pragma once

#include <QString>
#include <memory>

class DocumentClass;
class PrintSurface;
class ReportCore;

// The label model of one document, made for one build and dropped at its end.
class LabelModel {
public:
    virtual ~LabelModel() = default;
    // The label's font.
    virtual QString FontNAme() const = 0;
    virtual double FontSize() const = 0;
    virtual bool FontBold() const = 0;
    virtual bool FontItalic() const = 0;
};

class LabelPrinting {
public:
    virtual ~LabelPrinting() = default;
    // A model bound to the document; none when none can be made.
    virtual std::unique_ptr<LabelModel> NewLabelSpec(const std::shared_ptr<DocumentClass> &document);
    // The food label of the core's document on the surface. Least: the line
    // "No label specifications defined." in Arial 10.
    virtual void PrintLabel(ReportCore &core, PrintSurface &surface);
    // The nutrition panel at a width; it sets the core's panel copies. Least:
    // nothing is printed and the copies stay.
    virtual void PrintNutritionPanel(ReportCore &core, PrintSurface &surface, double width);
    // The width in whole twips the panel needs in the surface's font, measured
    // only. Least: 0.
    virtual int32_t MeasureNIPWidth(ReportCore &core, PrintSurface &surface);
    // The ingredients (or a record's foods) with their weight percentages when
    // showList, and the ingredient statement when showStatement, at a width
    // (0: the page's). Least: nothing is printed.
    virtual void PrintIngredientStatement(ReportCore &core, PrintSurface &surface, bool showList, bool showStatement,
                                          double width);
};

// The label side once installed, else the least one.
LabelPrinting &InstalledLabelPrinting();
// Null goes back to the least one.
void SetLabelPrinting(std::shared_ptr<LabelPrinting> printing);
