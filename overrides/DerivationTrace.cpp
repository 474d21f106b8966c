// The trace walks a derived value's sources depth first, so the innermost
// derivation takes the leftmost lane, and stops after nine nested levels: the
// catalogue's chains are short, and a longer one is a loop the visited set missed.
#include "overrides/DerivationTrace.h"

#include <algorithm>

LaneTable::LaneTable(std::vector<int32_t> ids)
    : ids_(std::move(ids)), marks_(ids_.size()), bold_(ids_.size(), false)
{
}

DerivationTrace::DerivationTrace(LaneCells &cells, SourcesOf sources) : cells_(cells), sources_(std::move(sources)) {}

bool DerivationTrace::StartsTrace(int32_t row, int32_t col, int32_t id, bool haveAnalysis, bool derived)
{
    return col == 5 && row > 0 && id >= 0 && haveAnalysis && derived;
}

void DerivationTrace::ClearLaneMarks()
{
    const int32_t rows = cells_.rowCount();
    for (int32_t row = 1; row < rows; ++row)
        if (!cells_.marks(row).isEmpty())
            cells_.setMarks(row, {});
}

void DerivationTrace::TraceDerivation(int32_t id, bool reset, bool towardSources)
{
    // The guard lowers the depth again on every way out, including the early returns, so depth_ is
    // back at its old value after each call.
    struct Level {
        int16_t &depth;
        explicit Level(int16_t &d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(depth_);
    if (depth_ > MaxDepth)
        return;
    // Only the outermost call should reset. The recursion passes false, as clearing there would
    // wipe the lanes already drawn by inner derivations.
    if (reset) {
        ClearLaneMarks();
        visited_.clear();
    }
    if (visited_.contains(id))
        return;
    const NutListRef sources = sources_ ? sources_(id) : nullptr;
    if (towardSources && sources) {
        // Sources are traced before the id's own lane is placed, so that lane lands to the right
        // of theirs wherever the rows overlap. Stored sources have no list and are skipped.
        for (const int32_t source : sources->Ids())
            if (sources_(source))
                TraceDerivation(source, false, true);
        MarkDerivationLane(id, sources.get());
    }
    // The id is recorded only after its sources, so a cycle back to an id still being traced is
    // ended by the depth limit, not by this set.
    visited_.insert(id);
}

void DerivationTrace::MarkDerivationLane(int32_t id, const NutList *sources)
{
    if (!sources)
        return;
    const int32_t rows = cells_.rowCount();
    auto inTrace = [&](int32_t rowData) { return rowData == id || sources->Exists(rowData); };
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t row = 1; row < rows; ++row) {
        if (inTrace(cells_.rowData(row))) {
            if (first == -1)
                first = row;
            last = row;
        }
    }
    // Neither the id nor its sources are listed in the grid, so there is nothing to connect.
    if (first == -1)
        return;
    // The lane must be free on every row of the span, including rows the line merely passes. If
    // one row uses lane 0 and another lane 1, the new lane is 2.
    int32_t lane = 0;
    for (int32_t row = first; row <= last; ++row) {
        const QVector<int32_t> marks = cells_.marks(row);
        for (int32_t i = int32_t(marks.size()) - 1; i >= 0; --i) {
            if (marks[i] != 0) {
                lane = std::max(lane, i + 1);
                break;
            }
        }
    }
    for (int32_t row = first; row <= last; ++row) {
        QVector<int32_t> marks = cells_.marks(row);
        // Lanes skipped by the resize are filled with 0, which draws nothing.
        if (marks.size() <= lane)
            marks.resize(lane + 1);
        const int32_t rowData = cells_.rowData(row);
        if (rowData == id) {
            marks[lane] = LaneFlag::Traced;
        } else if (rowData != -1 && sources->Exists(rowData)) {
            marks[lane] = LaneFlag::Contributor;
            cells_.setOverrideBold(row);
        }
        // The line flags are added after the role has been assigned, since the assignment would
        // erase them. With the id on row 3 and one source on row 6, the marks are 9, 12, 12 and 6.
        if (row > first)
            marks[lane] |= LaneFlag::Up;
        if (row < last)
            marks[lane] |= LaneFlag::Down;
        cells_.setMarks(row, marks);
    }
}
