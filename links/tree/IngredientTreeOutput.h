// What the Food/Ingredient Tree gives out, read from its grid: the whole grid as
// text for the clipboard, and the file Save writes by the chosen extension (a
// web page, RTF or PDF of one table of the shown rows, through the report
// surface's writers; a picture is the control's own affair). Any other
// extension is refused before anything is written.
#pragma once

#include <QString>

class GridModel;
class PrintSurface;

namespace IngredientTree {

// The Save dialog's filter, "Description|pattern" by pairs.
extern const QString kSaveFilter;
extern const QString kSaveTitle;
extern const QString kExistingFileMessage;
extern const QString kRefusedFileKindMessage;

enum class SaveFormat { WebPage, Pdf, RichText, Picture, Refused };
// By the file's extension, any case: "htm", "pdf", "rtf" and "png".
SaveFormat SaveFormatOf(const QString &path);

// Every cell of every row, the header row and hidden cells included: a tab
// between cells, a line feed between rows.
QString GridText(const GridModel &grid);

// One table of the grid's shown rows and columns on a started document: the
// header row as the caption where it is shown, each label indented by its
// level, the columns as wide as in the grid unless the page is narrower.
void DrawGridTable(const GridModel &grid, PrintSurface &surface);

// Writes a web page, RTF or PDF of the grid (titled) through the report
// writers, beside the file and renamed over it; false with the reason.
bool WriteGridFile(const GridModel &grid, const QString &path, SaveFormat format, const QString &title,
                   QString *failure = nullptr);

} // namespace IngredientTree
