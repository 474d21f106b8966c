// How the keyword grid keeps one food-description name a row: the hidden data
// columns, the description, the terms from column 7, the document link in the
// row data and the deleted mark as strike-through. The editing commands, the
// change log and the save all read and write rows through these functions.
#pragma once

#include <QString>
#include <cstdint>

class GridModel;

namespace KeywordGridColumns {
constexpr int32_t Marker = 0;
constexpr int32_t SourceDocId = 1;
constexpr int32_t LoadedName = 2;
constexpr int32_t MapTo = 3;
constexpr int32_t SourceId = 4;
constexpr int32_t SourceId2 = 5;
constexpr int32_t Description = 6;
constexpr int32_t FirstTerm = 7;
// The grid widens to this after loading, so that at least 13 term columns stand ready.
constexpr int32_t MinimumCols = 20;
// Empty rows kept below the names for new ones.
constexpr int32_t SpareRows = 100;
} // namespace KeywordGridColumns

namespace KeywordGridRows {
// A cell's text; a cell outside the grid reports an assertion under the grid's
// location tags and reads as the empty text.
QString CellText(const GridModel &grid, int32_t row, int32_t col);
void SetCellText(GridModel &grid, int32_t row, int32_t col, const QString &text);
// The row's document id, -1 when its row data is empty or not a whole number.
int32_t RowDocId(const GridModel &grid, int32_t row);
void SetRowDocId(GridModel &grid, int32_t row, int32_t id);
// Column 7, then "," and each non-empty term after it: gaps between terms vanish.
QString RowName(const GridModel &grid, int32_t row);
QString RowDescription(const GridModel &grid, int32_t row);
// Column 1 as a document id: -1 when empty or not a whole number.
int32_t RowSourceDocId(const GridModel &grid, int32_t row);
// Whether the row carries the deleted mark (its column-0 cell is struck through).
bool IsRowDeleted(const GridModel &grid, int32_t row);
// Names, terms and comments are the same when they differ only in letter case.
inline bool SameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace KeywordGridRows
