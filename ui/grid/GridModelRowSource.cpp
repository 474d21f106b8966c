// Sourced rows: a row that stands for a key of the grid's row source takes its
// texts, pictures and fore colours from the source. In this form the cells are
// copied from the source when the key is given.
#include "ui/grid/GridModelImpl.h"

void GridModel::SetRowSource(std::shared_ptr<const GridRowSource> source)
{
    d->rowSource = std::move(source);
}

const GridRowSource *GridModel::RowSource() const
{
    return d->rowSource.get();
}

void GridModel::SetRowSourceKey(int32_t row, int32_t key)
{
    GridRowInfo &info = d->rowAt(row);
    info.sourceKey = key;
    if (key < 0 || !d->rowSource)
        return;
    for (int32_t c = 0; c < Cols(); ++c) {
        GridCell &cell = d->cell(row, c);
        cell.text = d->rowSource->Text(key, c);
        const QImage picture = d->rowSource->Picture(key, c);
        const QColor fore = d->rowSource->ForeColor(key, c);
        if (!picture.isNull() || fore.isValid() || cell.format) {
            cell.Format().picture = picture;
            cell.Format().fore = fore;
        }
    }
    cellsChanged(row, 0, row, Cols() - 1);
}

int32_t GridModel::RowSourceKey(int32_t row) const
{
    return d->rowAt(row).sourceKey;
}
