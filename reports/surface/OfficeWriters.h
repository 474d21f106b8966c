// The flow of a rendering as a Word document and as an Excel workbook, each a
// new file in a folder the caller gives, named after the document and made
// unique (see docx/NewFile.h). The .docx holds the paragraphs with their runs
// and the tables with their cells in the report's font; the .xlsx lays the
// flow into its first sheet as a spreadsheet reads the report's HTML and
// formats the block A1:D20 as a table.
#pragma once

#include "docx/DocxDocument.h"
#include "docx/NewFile.h"
#include "reports/surface/KeptPage.h"

#include <QString>
#include <vector>

namespace ReportSurface {

// ---- Word

// The flow as a Word document in font (bold and italic runs kept; a table's
// caption row bold). title becomes the package's title.
Docx::Document DocxOfFlow(const std::vector<FlowBlock> &flow, const FontSpec &font, const QString &title = QString());

// Writes the flow as "<documentName>.docx" (made unique) in folder; the path,
// or "" with failure filled.
QString WriteNewDOCXFile(const QString &folder, const QString &documentName, const std::vector<FlowBlock> &flow,
                         const FontSpec &font, Docx::FileFailure *failure = nullptr);

// ---- Excel

// The flow laid out as rows and columns from A1, as the HTML lies in a sheet:
// one row per paragraph (its runs' text in column A; bold when every run with
// text is bold), per caption row and per table row (one column per cell). Only
// the first maxRows rows and maxColumns columns are kept.
using SheetRows = std::vector<std::vector<FlowCell>>;
SheetRows SheetOfFlow(const std::vector<FlowBlock> &flow, int maxRows = 20, int maxColumns = 4);

// The table block of the sheet, 1-based: the last row runs down column B from
// row 6 while its text is not empty, less one (an empty B6 gives 5); the last
// column runs along row 5 from column C (an empty C5 gives 2, column B).
int SheetLastRow(const SheetRows &sheet);
int SheetLastColumn(const SheetRows &sheet);

// Writes the sheet of the flow as "<documentName>.xlsx" (made unique) in
// folder: the cells of A1:D20 as text in font, then the block's borders (a
// box around A1 to the last cell; top edges of rows 2 and 5; inside lines
// from A5), A1 at 1.4 times the size, A2 bold, and the captions B5 to the
// last column bold, wrapped and aligned to the top. The path, or "" with
// failure filled.
QString WriteNewXLSXFile(const QString &folder, const QString &documentName, const std::vector<FlowBlock> &flow,
                         const FontSpec &font, Docx::FileFailure *failure = nullptr);

} // namespace ReportSurface
