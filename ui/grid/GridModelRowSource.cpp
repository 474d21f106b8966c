// Sourced rows: a row that stands for a key of the grid's row source reads its
// texts, pictures and fore colours from the source and holds no cells until one
// of them is written; the storage's readers and writers do the rest.
#include "ui/grid/GridModelImpl.h"

void GridModel::SetRowSource(std::shared_ptr<const GridRowSource> source)
{
    d->rowSource = std::move(source);
    if (Rows() > 0 && Cols() > 0)
        cellsChanged(0, 0, Rows() - 1, Cols() - 1);
}

const GridRowSource *GridModel::RowSource() const
{
    return d->rowSource.get();
}

void GridModel::SetRowSourceKey(int32_t row, int32_t key)
{
    GridRowInfo &info = d->rowAt(row);
    // The row stands for the key from now on, whatever it held; -1 leaves it an
    // empty row of its own.
    info.sourceKey = key < 0 ? -1 : key;
    info.ownCells = false;
    if (!info.cells.empty())
        info.cells.clear();
    if (d->redraw != GridCodes::RedrawOff && !d->cols.empty())
        cellsChanged(row, 0, row, int32_t(d->cols.size()) - 1);
}

int32_t GridModel::RowSourceKey(int32_t row) const
{
    return d->rowAt(row).sourceKey;
}
