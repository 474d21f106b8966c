// The tree's clipboard text and files from its grid.
#include "links/tree/IngredientTreeOutput.h"

#include "common/FilesAndPaths.h"
#include "reports/surface/PrintSurface.h"
#include "reports/surface/SurfaceWriters.h"
#include "ui/grid/GridModel.h"

#include <QLocale>
#include <QStringList>

namespace IngredientTree {

// Turns the tree's grid into clipboard text and into report files. GridText joins the cells
// directly, while WriteGridFile starts a document on a surface of its own, has DrawGridTable put
// one table on it, ends it and hands the flow or the pages to the format's writer. The table
// travels as three strings for format, caption and body, so all three must list the same columns
// in the same order. The grid is only read.
const QString kSaveFilter = QStringLiteral("Web page (*.htm)|*.htm|Adobe Acrobat (*.pdf)|*.pdf|"
                                           "Rich Text Format (*.rtf)|*.rtf|Image File (*.png)|*.png");
const QString kSaveTitle = QStringLiteral("Save As");
const QString kExistingFileMessage = QStringLiteral("A file with this name already exists.");
const QString kRefusedFileKindMessage = QStringLiteral("Cibolux cannot save the tree as this kind of file.");

namespace {

// The table's cells are split at tabs and rows at line feeds, which no label
// holds; any that came in are shown as blanks.
const QString kTreeTableSeparators = QStringLiteral("\t\n");
// Three non-breaking blanks a level, which every writer keeps.
const QString kTreeTableIndent = QString(3, QChar(0x00A0));

QString tableCellText(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

} // namespace

SaveFormat SaveFormatOf(const QString &path)
{
    // Lower case makes "TREE.HTM" a web page; the whole extension is compared, so "html" is
    // refused.
    const QString extension = GlobalX::FileExtension(path).toLower();
    if (extension == QLatin1String("htm"))
        return SaveFormat::WebPage;
    if (extension == QLatin1String("pdf"))
        return SaveFormat::Pdf;
    if (extension == QLatin1String("rtf"))
        return SaveFormat::RichText;
    if (extension == QLatin1String("png"))
        return SaveFormat::Picture;
    return SaveFormat::Refused;
}

QString GridText(const GridModel &grid)
{
    QStringList rows;
    rows.reserve(grid.Rows());
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int32_t c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells.join(QLatin1Char('\t'));
    }
    // Joining puts no line feed after the last row.
    return rows.join(QLatin1Char('\n'));
}

void DrawGridTable(const GridModel &grid, PrintSurface &surface)
{
    std::vector<int32_t> columns;
    double totalWidth = 0;
    for (int32_t c = 0; c < grid.Cols(); ++c)
        if (grid.IsColVisible(c)) {
            // Keeps the grid's own column numbers, because the format, caption and body loops
            // below all run over this list.
            columns.push_back(c);
            totalWidth += grid.ColWidth(c);
        }
    if (columns.empty())
        return;
    const double printable = surface.PageWidth() - surface.MarginLeft() - surface.MarginRight();
    // Columns are only ever shrunk: 12000 twips on a printable 9000 give 0.75, so a column of 4000
    // becomes 3000. The test for a total above 0 keeps zero-width columns from causing a division
    // by zero when the margins leave no room.
    const double scale = totalWidth > printable && totalWidth > 0 ? printable / totalWidth : 1.0;

    QStringList format;
    for (int32_t c : columns) {
        const bool right = (grid.ColAlignment(c) & Qt::AlignRight) != 0;
        // The C locale writes plain digits; a user's locale could put a group separator into the
        // width.
        format << (right ? QStringLiteral(">") : QStringLiteral("<")) +
                      QLocale::c().toString(qRound(grid.ColWidth(c) * scale));
    }
    QStringList caption;
    if (grid.Rows() > 0 && !grid.RowHidden(0))
        for (int32_t c : columns)
            caption << tableCellText(grid.TextMatrix(0, c));
    QStringList body;
    // Row 0 is the header and never goes into the body, even when it is hidden and the caption
    // stays empty.
    for (int32_t r = 1; r < grid.Rows(); ++r) {
        if (!grid.IsRowShown(r))
            continue;
        QStringList cells;
        for (int32_t c : columns) {
            QString text = tableCellText(grid.TextMatrix(r, c));
            // Only the outline column is indented: a label at level 2 gets six non-breaking
            // blanks.
            if (c == grid.OutlineCol())
                text.prepend(kTreeTableIndent.repeated(std::max(0, grid.RowOutlineLevel(r))));
            cells << text;
        }
        body << cells.join(QLatin1Char('\t'));
    }
    // The surface belongs to the caller, so its own separator is put back after the table.
    const QString separators = surface.TableSep();
    surface.setTableSep(kTreeTableSeparators);
    surface.AddTable(format.join(QLatin1Char('\t')) + QLatin1Char('\n'), caption.join(QLatin1Char('\t')),
                     body.join(QLatin1Char('\n')));
    surface.setTableSep(separators);
}

bool WriteGridFile(const GridModel &grid, const QString &path, SaveFormat format, const QString &title,
                   QString *failure)
{
    PrintSurface surface;
    surface.setDocName(title);
    surface.StartDoc();
    DrawGridTable(grid, surface);
    surface.EndDoc();
    switch (format) {
    case SaveFormat::WebPage:
        return ReportSurface::WriteHTMLFile(path, surface.Flow(), title, failure);
    case SaveFormat::RichText:
        return ReportSurface::WriteRTFFile(path, surface.Flow(), failure);
    case SaveFormat::Pdf:
        return ReportSurface::WritePDFFile(path, surface.Pages(), title, failure);
    // Both kinds end in the refusal below: no writer runs, and false is returned with the message.
    case SaveFormat::Picture:
    case SaveFormat::Refused:
        break;
    }
    if (failure)
        *failure = kRefusedFileKindMessage;
    return false;
}

} // namespace IngredientTree
