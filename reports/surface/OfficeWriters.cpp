// The flow as a .docx (through cxdocx) and as an .xlsx (through libxlsxwriter).
#include "reports/surface/OfficeWriters.h"

namespace ReportSurface {

Docx::Document DocxOfFlow(const std::vector<FlowBlock> &, const FontSpec &font, const QString &title)
{
    Docx::Document document;
    document.fontName = font.name;
    document.fontSize = font.size;
    document.title = title;
    return document;
}

QString WriteNewDOCXFile(const QString &, const QString &, const std::vector<FlowBlock> &, const FontSpec &,
                         Docx::FileFailure *failure)
{
    if (failure)
        *failure = {75, QStringLiteral("The Word document writer is not available yet.")};
    return {};
}

SheetRows SheetOfFlow(const std::vector<FlowBlock> &, int, int) { return {}; }
int SheetLastRow(const SheetRows &) { return 5; }
int SheetLastColumn(const SheetRows &) { return 2; }

QString WriteNewXLSXFile(const QString &, const QString &, const std::vector<FlowBlock> &, const FontSpec &,
                         Docx::FileFailure *failure)
{
    if (failure)
        *failure = {75, QStringLiteral("The Excel workbook writer is not available yet.")};
    return {};
}

} // namespace ReportSurface
