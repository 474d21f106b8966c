// The trace of a derived value in the overrides grid: each derivation on the way
// from the value the user points at down to its stored sources gets a lane in the
// Result column, marked on the rows of the derived nutrient and its contributors.
// The marks live in the grid's cells; the pane lends them through LaneCells.
#pragma once

#include "nutrients/model/NutList.h"

#include <QSet>
#include <QVector>
#include <cstdint>
#include <functional>
#include <vector>

// Flags of one lane on one row.
namespace LaneFlag {
constexpr int32_t Traced = 1;      // the derived nutrient's row
constexpr int32_t Contributor = 2; // a row the value was derived from
constexpr int32_t Up = 4;          // the line leaves the top of the cell
constexpr int32_t Down = 8;        // the line leaves the bottom of the cell
} // namespace LaneFlag

// The grid rows as the trace sees them: rows 1 to rowCount - 1 (row 0 the header).
class LaneCells {
public:
    virtual ~LaneCells() = default;
    virtual int32_t rowCount() const = 0;
    // The nutrient id, or -1 for a category row.
    virtual int32_t rowData(int32_t row) const = 0;
    // The Result cell's marks; empty when it holds none.
    virtual QVector<int32_t> marks(int32_t row) const = 0;
    // An empty vector empties the cell.
    virtual void setMarks(int32_t row, const QVector<int32_t> &marks) = 0;
    // The contributor's Override text turns bold.
    virtual void setOverrideBold(int32_t row) = 0;
};

// Rows held in memory, for the tests and the benchmarks.
class LaneTable : public LaneCells {
public:
    // One id a row below the header.
    explicit LaneTable(std::vector<int32_t> ids);
    int32_t rowCount() const override { return int32_t(ids_.size()) + 1; }
    int32_t rowData(int32_t row) const override { return ids_.at(size_t(row - 1)); }
    QVector<int32_t> marks(int32_t row) const override { return marks_.at(size_t(row - 1)); }
    void setMarks(int32_t row, const QVector<int32_t> &marks) override { marks_.at(size_t(row - 1)) = marks; }
    void setOverrideBold(int32_t row) override { bold_.at(size_t(row - 1)) = true; }
    bool isBold(int32_t row) const { return bold_.at(size_t(row - 1)); }

private:
    std::vector<int32_t> ids_;
    std::vector<QVector<int32_t>> marks_;
    std::vector<bool> bold_;
};

class DerivationTrace {
public:
    // The ids a value was derived from, or null when it was not derived.
    using SourcesOf = std::function<NutListRef(int32_t id)>;
    // At most this many nested levels are traced.
    static constexpr int16_t MaxDepth = 9;

    DerivationTrace(LaneCells &cells, SourcesOf sources);

    // Traces the id toward its sources: every source that was itself derived
    // first, then the id's own lane. reset clears the marks and the visited set.
    void TraceDerivation(int32_t id, bool reset, bool towardSources);
    // Gives the id and its sources a lane right of those already crossing their rows.
    void MarkDerivationLane(int32_t id, const NutList *sources);
    // Empties the marks of every row.
    void ClearLaneMarks();

    int16_t depth() const { return depth_; }

    // Moving into a cell starts a new trace only on a Result cell below the
    // header whose nutrient's value was derived, once an analysis is held;
    // anywhere else the lanes stay as they are.
    static bool StartsTrace(int32_t row, int32_t col, int32_t id, bool haveAnalysis, bool derived);

private:
    LaneCells &cells_;
    SourcesOf sources_;
    int16_t depth_ = 0;
    QSet<int32_t> visited_;
};
