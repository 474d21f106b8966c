// Blocks of the grid: their texts as one clip string (TAB between cells, CR
// between rows) or a two-dimensional array of strings, and clearing texts, looks
// or cell data over the grid, its scrollable cells or the selection.
#include "ui/grid/GridModelImpl.h"

#include "common/CxError.h"

namespace {

// Rows of a clip string. Clip strings from other programs end rows with CR LF or
// LF and often end the last row too; that last terminator starts no row.
QStringList clipRows(const QString &clip)
{
    // A row is cut at each terminator and whatever follows the last one is added at the end:
    // "a\r\nb\n" gives "a" and "b", while "a\r\rb" gives "a", an empty row and "b".
    QStringList rows;
    qsizetype start = 0;
    for (qsizetype i = 0; i < clip.size(); ++i) {
        const QChar ch = clip[i];
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        rows << clip.mid(start, i - start);
        if (ch == QLatin1Char('\r') && i + 1 < clip.size() && clip[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // An empty clip still yields one empty row, so SetBlockText with it empties the block's top
    // left cell and leaves the others.
    if (start < clip.size() || rows.isEmpty())
        rows << clip.mid(start);
    return rows;
}

QString elementText(const Variant &value)
{
    return value.IsNull() || value.IsEmpty() ? QString() : value.ToString();
}

// Whether a cell's format record says nothing any more and can go.
bool isPlain(const GridCellFormat &f)
{
    // Clear drops the record when this holds, so a field added to GridCellFormat has to be tested
    // here too, or its value would be lost with the record. Data holding Null is not Empty and
    // keeps the record.
    return f.data.IsEmpty() && !f.back.isValid() && !f.fore.isValid() && f.fontName.isEmpty() && f.fontSize == 0
        && !f.bold && !f.strike && f.checked == GridCodes::NoCheckbox && f.alignment == 0 && f.picture.isNull();
}

} // namespace

QString GridModel::BlockText(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const
{
    const GridBlock b = d->orderedBlock(row1, col1, row2, col2);
    QString clip;
    for (int32_t r = b.row1; r <= b.row2; ++r) {
        if (r > b.row1)
            clip += QLatin1Char('\r');
        for (int32_t c = b.col1; c <= b.col2; ++c) {
            if (c > b.col1)
                clip += QLatin1Char('\t');
            clip += d->text(r, c);
        }
    }
    return clip;
}

// The clip is laid over the block from its top left cell. Texts beyond the block are dropped and
// cells the clip does not reach keep theirs: "a\tb\rc" over a block of two by two writes three
// cells and leaves the lower right one alone.
void GridModel::SetBlockText(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QString &clip)
{
    const GridBlock b = d->orderedBlock(row1, col1, row2, col2);
    const QStringList lines = clipRows(clip);
    std::vector<std::tuple<int32_t, int32_t, QString>> writes;
    for (qsizetype i = 0; i < lines.size() && b.row1 + i <= b.row2; ++i) {
        const QStringList texts = lines[i].split(QLatin1Char('\t'));
        for (qsizetype j = 0; j < texts.size() && b.col1 + j <= b.col2; ++j)
            writes.emplace_back(b.row1 + int32_t(i), b.col1 + int32_t(j), texts[j]);
    }
    writeBlockTexts(b.row1, b.col1, b.row2, b.col2, writes);
}

VariantArray GridModel::BlockArray(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const
{
    const GridBlock b = d->orderedBlock(row1, col1, row2, col2);
    VariantArray values(VarType::String, {{0, b.row2 - b.row1 + 1}, {0, b.col2 - b.col1 + 1}});
    // Elements are stored row by row, both dimensions counting from 0: for a block of two rows and
    // three columns the first cell of the second row goes to position 3.
    size_t position = 0;
    for (int32_t r = b.row1; r <= b.row2; ++r)
        for (int32_t c = b.col1; c <= b.col2; ++c)
            values.SetItem(position++, d->text(r, c));
    return values;
}

void GridModel::SetBlockArray(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const VariantArray &values)
{
    const GridBlock b = d->orderedBlock(row1, col1, row2, col2);
    if (values.Dimensions() == 0)
        return;
    if (values.Dimensions() > 2)
        throw CxError(CxErr::InvalidProcedureCall);
    // A one-dimensional array fills the block's first row.
    const bool flat = values.Dimensions() == 1;
    const int32_t rowCount = flat ? 1 : values.Bounds()[0].count;
    const int32_t colCount = values.Bounds()[flat ? 0 : 1].count;
    // Every element is read before a cell changes, so that an element that is no
    // text leaves the block as it was.
    std::vector<std::tuple<int32_t, int32_t, QString>> writes;
    for (int32_t i = 0; i < rowCount && b.row1 + i <= b.row2; ++i)
        for (int32_t j = 0; j < colCount && b.col1 + j <= b.col2; ++j) {
            // LBound numbers the dimensions from 1, Bounds() from 0. Adding the lower bound lets
            // arrays start anywhere: with indexes 1 to 3, element 1 goes to the block's first
            // column.
            const Variant &value = flat ? values.At(values.LBound(1) + j)
                                        : values.At({values.LBound(1) + i, values.LBound(2) + j});
            writes.emplace_back(b.row1 + i, b.col1 + j, elementText(value));
        }
    writeBlockTexts(b.row1, b.col1, b.row2, b.col2, writes);
}

// Shared end of SetBlockText and SetBlockArray. The texts are moved out of writes, so the caller's
// list is used up. Signals go out after the last write, so a slot that reads the block sees it
// complete.
void GridModel::writeBlockTexts(int32_t row1, int32_t col1, int32_t row2, int32_t col2,
                                std::vector<std::tuple<int32_t, int32_t, QString>> &writes)
{
    std::vector<std::pair<int32_t, int32_t>> changed;
    for (auto &[r, c, text] : writes) {
        QString &cellText = d->cell(r, c).text;
        // A cell that already has the text is not reported, and a block where no text differs
        // sends no signal at all.
        if (cellText == text)
            continue;
        cellText = std::move(text);
        changed.emplace_back(r, c);
    }
    if (changed.empty())
        return;
    cellsChanged(row1, col1, row2, col2);
    for (const auto &[r, c] : changed)
        emit CellChanged(r, c);
}

QString GridModel::Clip() const
{
    int32_t row1, col1, row2, col2;
    if (!d->selectionBlock(row1, col1, row2, col2))
        return {};
    return BlockText(row1, col1, row2, col2);
}

void GridModel::SetClip(const QString &clip)
{
    int32_t row1, col1, row2, col2;
    if (d->selectionBlock(row1, col1, row2, col2))
        SetBlockText(row1, col1, row2, col2, clip);
}

void GridModel::Clear(int16_t where, int16_t what)
{
    // The range test relies on ClearEverything being the lowest code and ClearData the highest. It
    // comes before the block is worked out, so a bad code throws even when nothing is selected.
    if (what < GridCodes::ClearEverything || what > GridCodes::ClearData)
        throw CxError(CxErr::InvalidPropertyValue);
    GridBlock b{};
    switch (where) {
    case GridCodes::ClearEverywhere:
        b = {0, 0, Rows() - 1, Cols() - 1};
        break;
    case GridCodes::ClearScrollable:
        b = {d->fixedRows, d->fixedCols, Rows() - 1, Cols() - 1};
        break;
    case GridCodes::ClearSelection:
        if (!d->selectionBlock(b.row1, b.col1, b.row2, b.col2))
            return;
        break;
    default:
        throw CxError(CxErr::InvalidPropertyValue);
    }
    // Reached by an empty grid, whose last row or column is -1, and by a grid without scrollable
    // cells: three rows, all fixed, give row1 3 and row2 2.
    if (b.row1 > b.row2 || b.col1 > b.col2)
        return;
    const bool text = what == GridCodes::ClearEverything || what == GridCodes::ClearText;
    const bool looks = what == GridCodes::ClearEverything || what == GridCodes::ClearFormatting;
    const bool data = what == GridCodes::ClearEverything || what == GridCodes::ClearData;
    std::vector<std::pair<int32_t, int32_t>> changed;
    const bool wholeRows = b.col1 == 0 && b.col2 == Cols() - 1;
    for (int32_t r = b.row1; r <= b.row2; ++r) {
        GridRowInfo &row = d->rows[size_t(r)];
        if (row.cells.empty() && !d->isSourced(row))
            continue;
        if (row.cells.empty()) {
            // A row that still reads its source holds no data and no looks but the
            // source's pictures and fore colours; it gets cells of its own only when
            // some of those stay.
            bool sourceLooks = false;
            for (int32_t c = b.col1; c <= b.col2 && !sourceLooks; ++c)
                sourceLooks = !d->picture(r, c).isNull() || d->fore(r, c).isValid();
            if (!text && (!looks || !sourceLooks))
                continue;
            if (text && wholeRows && (looks || !sourceLooks)) {
                // The texts are looked up before ownCells is set, while the row still reads its
                // source. The row then needs no cells, since no text and no looks remain in it.
                for (int32_t c = b.col1; c <= b.col2; ++c)
                    if (!d->text(r, c).isEmpty())
                        changed.emplace_back(r, c);
                row.ownCells = true;
                continue;
            }
        }
        d->materialise(row);
        std::vector<GridCell> &cells = row.cells;
        for (int32_t c = b.col1; c <= b.col2; ++c) {
            GridCell &cell = cells[size_t(c)];
            if (text && !cell.text.isEmpty()) {
                cell.text.clear();
                changed.emplace_back(r, c);
            }
            if (!cell.format)
                continue;
            if (looks) {
                // The data shares the record with the looks, so it is set aside while the record
                // is reset; the next step removes it when data is cleared too.
                Variant kept = std::move(cell.format->data);
                *cell.format = GridCellFormat();
                cell.format->data = std::move(kept);
            }
            if (data)
                cell.format->data = Variant();
            if (isPlain(*cell.format))
                cell.format.reset();
        }
    }
    // Sent even when no text changed, since looks may have; CellChanged follows for the emptied
    // texts alone.
    cellsChanged(b.row1, b.col1, b.row2, b.col2);
    for (const auto &[r, c] : changed)
        emit CellChanged(r, c);
}
