// The rows of a query, held in memory as every driver hands them back: per row
// first one identity per base table (so that a row can be written back), then the
// columns, all in one compact cell store.
#pragma once

#include "common/Variant.h"
#include "data/access/CellStore.h"
#include "data/access/ColumnInfo.h"

#include <QStringList>
#include <QVector>

struct RowSet {
    QVector<ColumnInfo> columns;
    QStringList bases; // tables whose rows the result can write back, by their names in the database
    CellStore cells;

    int Stride() const { return static_cast<int>(bases.size() + columns.size()); }
    int RowCount() const { return Stride() == 0 ? 0 : static_cast<int>(cells.size() / Stride()); }
    Variant Cell(int row, int column) const { return cells.Get(static_cast<size_t>(row) * Stride() + bases.size() + column); }
    void SetCell(int row, int column, const Variant &v) { cells.Set(static_cast<size_t>(row) * Stride() + bases.size() + column, v); }
    Variant Identity(int row, int base) const { return cells.Get(static_cast<size_t>(row) * Stride() + base); }
    void SetIdentity(int row, int base, const Variant &v) { cells.Set(static_cast<size_t>(row) * Stride() + base, v); }
};
