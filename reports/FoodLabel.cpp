// The food label's layout. The label is sized first: as wide as the panel
// needs, at most the printable width, with the right margin moved in so that
// every later block wraps within it. Each block's area on the hit map runs from
// the end of the previous area to the position the block leaves.
#include "reports/FoodLabel.h"

#include "reports/LabelStatements.h"
#include "reports/NutritionPanel.h"
#include "reports/ReportCore.h"
#include "reports/surface/PrintSurface.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "labels/LabelSpec.h"

#include <QLocale>
#include <QStringList>

namespace LabelLayout {

namespace {

constexpr int32_t TitleBorder = 4;

// Runs one of the label's procedures: an error of the model or the surface ends
// it, reported, and what it drew stays on the page.
template <class Body>
void LabelGuarded(const char *procedure, Body &&body)
{
    try {
        body();
    } catch (const CxError &error) {
        WER::ReportRuntimeError(QStringLiteral("CXPrinter"), QString::fromLatin1(procedure), 0, error);
    }
}

// A width in twips as the whole, non-negative number a format string takes.
int32_t WholeTwips(double twips)
{
    return GlobalX::NonNegative(RoundTwips(twips));
}

} // namespace

bool IsShowTitle(LabelSpec *spec)
{
    return spec ? spec->ShowTitle() : true;
}

bool IsShowNIP(LabelSpec *spec)
{
    return spec ? spec->ShowNIP() : true;
}

bool IsShowIngredientStatement(LabelSpec *spec)
{
    return spec ? spec->ShowIngredientStatement() : true;
}

bool IsShowStorageInstructions(LabelSpec *spec)
{
    return spec ? spec->ShowStorageInstructions() : true;
}

bool IsShowPreparationInstructions(LabelSpec *spec)
{
    return spec ? spec->ShowPreparationInstructions() : true;
}

bool IsShowUserInfo(LabelSpec *spec)
{
    return spec ? spec->ShowUserInfo() : true;
}

void PrintLabel(LabelSpec *spec, ReportCore &core, PrintSurface &surface)
{
    LabelGuarded("PrintLabel", [&] {
        if (!spec) {
            // The caller has started the document and ends it: ending it here as
            // well would make the caller's end, and with it an export, fail.
            if (!surface.IsDocOpen())
                surface.StartDoc();
            surface.setParagraph(QStringLiteral("No label specifications defined."));
            return;
        }

        float width = float(MeasureNIPWidth(spec, core, surface));
        const double printable = surface.PageWidth() - surface.MarginLeft() - surface.MarginRight();
        if (width > printable)
            width = float(printable);
        surface.setMarginRight(WholeTwips(surface.PageWidth() - surface.MarginLeft() - width));

        core.MarkSectionArea(surface, QString(), width, surface.CurrentY(), -1);
        PrintLabelTitle(*spec, core, surface, width);
        core.MarkSectionArea(surface, QStringLiteral("_TITLE"), width, -1, -1);

        if (IsShowNIP(spec))
            PrintNutritionPanel(*spec, core, surface, width);
        if (IsShowIngredientStatement(spec)) {
            surface.setCurrentY(surface.CurrentY() + surface.TextHeight(QStringLiteral("A")) / 10);
            LabelStatements::PrintIngredientStatement(*spec, core, surface, false, true, width);
            core.MarkSectionArea(surface, QStringLiteral("_INGRED"), width, -1, -1);
        }
        LabelStatements::PrintCharacterisingComponents(*spec, core, surface);
        core.MarkSectionArea(surface, QStringLiteral("_CC"), width, -1, -1);
        LabelStatements::PrintAllergenStatements(*spec, core, surface);
        core.MarkSectionArea(surface, QStringLiteral("_ALLERGENS"), width, -1, -1);
        LabelStatements::PrintAdvisories(*spec, core, surface);
        core.MarkSectionArea(surface, QStringLiteral("_ADVISORIES"), width, -1, -1);
        if (IsShowPreparationInstructions(spec))
            LabelStatements::PrintPreparationInstructions(*spec, core, surface);
        if (IsShowStorageInstructions(spec)) {
            LabelStatements::PrintStorageInstructions(*spec, core, surface);
            core.MarkSectionArea(surface, QStringLiteral("_SI"), width, -1, -1);
        }
        if (spec->ShowLabelFootnotes())
            LabelStatements::PrintLabelFootnotes(*spec, core, surface);
        if (IsShowUserInfo(spec)) {
            PrintUserInfo(*spec, core, surface);
            core.MarkSectionArea(surface, QStringLiteral("_INFO"), width, -1, -1);
        }
    });
}

void PrintLabelTitle(LabelSpec &spec, ReportCore &, PrintSurface &surface, float width)
{
    LabelGuarded("PrintLabelTitle", [&] {
        // A line feed in the name or the description starts a row of its own.
        surface.setTableSep(QStringLiteral("\t\n"));
        const bool showTitle = IsShowTitle(&spec);
        QString text = showTitle ? spec.LabelName() : QString();
        const bool hasName = !text.isEmpty();
        if (spec.ShowLabelDescription()) {
            const QString description = spec.LabelDescription();
            if (!description.isEmpty()) {
                if (!text.isEmpty())
                    text += QLatin1Char('\n');
                text += description;
            }
        }
        surface.StartTable();
        surface.setTableBorder(TitleBorder);
        surface.AddTable(QLatin1Char('<') + QString::number(WholeTwips(width)), QString(), text);
        // Only the name is large and bold: with the title hidden, the description
        // that takes the first row keeps the label's own font.
        if (hasName) {
            surface.setTableCell(TableCellSetting::FontSize, 1, PrintSurface::AllCols, surface.FontSize() * 2);
            surface.setTableCell(TableCellSetting::FontBold, 1, PrintSurface::AllCols, true);
        }
        const int32_t rows = surface.TableCell(TableCellSetting::Rows).toInt();
        if (rows > 0) {
            const double height =
                surface.TableCell(TableCellSetting::RowHeight, rows, PrintSurface::AllCols).toDouble();
            surface.setTableCell(TableCellSetting::RowHeight, rows, PrintSurface::AllCols, height * 1.1);
        }
        surface.EndTable();
    });
}

void PrintUserInfo(LabelSpec &spec, ReportCore &core, PrintSurface &surface)
{
    LabelGuarded("PrintUserInfo", [&] {
        QString name = core.LogonName();
        for (const char *shared : {"User", "Guest", "Administrator"})
            if (name.compare(QLatin1String(shared), Qt::CaseInsensitive) == 0)
                name.clear();
        const int32_t infoCase = spec.InfoCase();
        QString text = QStringLiteral("Date: ") + QLocale().toString(core.Today(), QLocale::LongFormat);
        ReportCore::ApplyCase(text, infoCase);
        if (!name.isEmpty()) {
            QString line = QStringLiteral("User name: ") + name;
            ReportCore::ApplyCase(line, infoCase);
            text += QLatin1Char('\n') + line;
        }
        surface.setCalcParagraph(QStringLiteral("A"));
        surface.setSpaceBefore(surface.TextHei() / 4);
        surface.setSpaceAfter(0);
        surface.setParagraph(QString());
        LabelStatements::PrintStyledParagraph(surface, text);
        surface.setSpaceBefore(0);
    });
}

} // namespace LabelLayout
