/*
 * Turns grid cells into the values that editing and saving work with, and back, keeping no state
 * of its own: ids pass through text, a name is joined from its term cells, and the deleted mark is
 * read from a cell's font.
 */
#include "curation/keywords/KeywordGridRows.h"

#include "common/diagnostics/WER.h"
#include "ui/grid/GridModel.h"

namespace KeywordGridRows {

namespace {

// A whole number written as text (or held as one); -1 for anything else.
int32_t wholeNumberOrMinusOne(const Variant &value)
{
    if (value.IsEmpty() || value.IsNull())
        return -1;
    bool ok = false;
    // Parsing to 64 bits first lets the range check catch what does not fit: " 42 " gives 42,
    // while "3000000000" parses but gives -1.
    const qlonglong number = value.ToString().trimmed().toLongLong(&ok);
    if (!ok || number < INT32_MIN || number > INT32_MAX)
        return -1;
    return static_cast<int32_t>(number);
}

} // namespace

QString CellText(const GridModel &grid, int32_t row, int32_t col)
{
    const bool rowInside = row >= 0 && row < grid.Rows();
    const bool colInside = col >= 0 && col < grid.Cols();
    // Each bound reports under its own tag, so a row of -1 fails the first check only.
    WER::ReportAssert(row >= 0, QStringLiteral("KWL376487264"));
    WER::ReportAssert(row < grid.Rows(), QStringLiteral("KWL376487265"));
    WER::ReportAssert(col >= 0, QStringLiteral("KWL376487261"));
    WER::ReportAssert(col < grid.Cols(), QStringLiteral("KWL376487262"));
    if (!rowInside || !colInside)
        return {};
    return grid.TextMatrix(row, col);
}

void SetCellText(GridModel &grid, int32_t row, int32_t col, const QString &text)
{
    grid.SetTextMatrix(row, col, text);
}

int32_t RowDocId(const GridModel &grid, int32_t row)
{
    return wholeNumberOrMinusOne(grid.RowData(row));
}

void SetRowDocId(GridModel &grid, int32_t row, int32_t id)
{
    // An id of -1 is stored as "-1" and so reads back as no document.
    grid.SetRowData(row, Variant(QString::number(id)));
}

QString RowName(const GridModel &grid, int32_t row)
{
    QString name = grid.TextMatrix(row, KeywordGridColumns::FirstTerm);
    // "Apple", "", "raw" gives "Apple,raw". An empty first term still gets the comma (",raw"), so
    // the name is empty only when every term cell is.
    for (int32_t col = KeywordGridColumns::FirstTerm + 1; col < grid.Cols(); ++col) {
        const QString term = grid.TextMatrix(row, col);
        if (!term.isEmpty())
            name += QLatin1Char(',') + term;
    }
    return name;
}

QString RowDescription(const GridModel &grid, int32_t row)
{
    return grid.TextMatrix(row, KeywordGridColumns::Description);
}

int32_t RowSourceDocId(const GridModel &grid, int32_t row)
{
    return wholeNumberOrMinusOne(Variant(grid.TextMatrix(row, KeywordGridColumns::SourceDocId)));
}

bool IsRowDeleted(const GridModel &grid, int32_t row)
{
    return grid.CellFontStrikethru(row, KeywordGridColumns::Marker);
}

} // namespace KeywordGridRows
