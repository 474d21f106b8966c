// What the surface's paragraph and table code share: laid-out lines, and the
// table as it is kept between StartTable and EndTable and after drawing (rows
// appended later join it): columns from the format string, the caption row,
// body rows of cells with their marks taken off, and the TableCell settings
// that change nothing visible, kept for reading back.
#pragma once

#include "reports/surface/PrintSurface.h"

#include <map>
#include <tuple>

namespace ReportSurface {

struct SurfaceCell {
    QString text;
    bool bold = false;
    bool italic = false;
    double fontSize = 0; // points; 0 the table's font
};

struct SurfaceRow {
    std::vector<SurfaceCell> cells;
    double height = 0; // twips; 0 the cells' own height
    bool topRule = true;
};

} // namespace ReportSurface

// A paragraph's or a cell's lines as laid out: pieces of one font and colour.

struct PrintSurface::Piece {
    QString text;
    ReportSurface::FontSpec font;
    QColor colour;
    double width = 0;
    double ascent = 0;
};

struct PrintSurface::Line {
    std::vector<Piece> pieces;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double height() const { return ascent + descent; }
};

struct PrintSurface::Table {
    using Cell = ReportSurface::SurfaceCell;
    using Row = ReportSurface::SurfaceRow;
    std::vector<QChar> alignments;
    std::vector<double> widths;
    std::vector<bool> noWrap;
    bool hasCaption = false;
    Row caption;
    std::vector<Row> rows;
    QColor headerShade;
    QColor bodyShade;
    std::map<std::tuple<int32_t, int32_t, int32_t>, QVariant> kept;
    bool drawn = false;
    size_t flowIndex = 0;

    size_t columnCount() const { return widths.size(); }
    Row *row(int32_t index) // 0 the caption row, 1 the first body row
    {
        if (index == 0)
            return &caption;
        return index >= 1 && size_t(index) <= rows.size() ? &rows[size_t(index - 1)] : nullptr;
    }
    const Row *row(int32_t index) const { return const_cast<Table *>(this)->row(index); }
};
